// The "Campionato" window: the choices of the ranking above, its sheet
// below; each button calls one core command on the club's database.
#include "ui/season_window.h"

#include <QBrush>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <iterator>

#include "core/commands/season_commands.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {

// Wraps the swap in a model reset, so attached views drop their old rows and columns before the
// new sheet's line and heading counts are read.
void SeasonModel::setSheet(SeasonSheet sheet) {
    beginResetModel();
    sheet_ = std::move(sheet);
    endResetModel();
}

// The sheet is a flat table, so any valid parent has no children; each sheet line is one row.
int SeasonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sheet_.lines.size());
}

// Column count comes from the heading row, not from the lines, so every line is read up to the
// heading's width.
int SeasonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sheet_.heading.size());
}

// A line whose first cell is "-" belongs to someone without a position: it is drawn in grey on its
// own background colour, while the position column keeps the fixed colour on every line.
QVariant SeasonModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes past the current lines, which a view may still hold just after a reset to a
    // shorter sheet.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& line = sheet_.lines[static_cast<size_t>(index.row())];
    const bool unranked = line[0] == "-";
    switch (role) {
        case Qt::DisplayRole:
            return shownText(line[static_cast<size_t>(index.column())]);
        case Qt::BackgroundRole:
            if (index.column() == 0) return QBrush(shownColour(colours::kRankingFixed));
            return QBrush(shownColour(unranked ? colours::kSeasonUnranked : colours::kRankingBody));
        case Qt::ForegroundRole:
            return unranked ? QVariant(QColor(Qt::darkGray)) : QVariant();
        case Qt::TextAlignmentRole:
            // Column 1 holds the names and reads left-aligned; positions and figures in the other
            // columns line up on the right.
            return index.column() == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                       : int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

// Only the horizontal header has text; the vertical header is hidden by the window, and
// out-of-range sections give an empty value.
QVariant SeasonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return shownText(sheet_.heading[static_cast<size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return section == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Builds the choices box (dates, pairs or players, scheme and its parameters), the button row, the
// title label and the grid, then wires the choices so the shown ranking follows them; object names
// let other code find these widgets by name.
TCampionato::TCampionato(const Tournament& t, ClubDatabase& database, Dialogs& ui, WindowDialogs& dialogs,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), t_(t), database_(database), ui_(ui), dialogs_(dialogs) {
    setWindowTitle("Campionato");
    closeOnEscape(this);
    resize(560, 600);

    auto* choices = new QGroupBox("Classifica", this);
    auto* grid = new QGridLayout(choices);
    EditDal = new QLineEdit(choices);
    EditDal->setObjectName("EditDal");
    EditDal->setPlaceholderText("gg/mm/aaaa");
    EditDal->setToolTip("Vuoto: dalla prima serata");
    EditAl = new QLineEdit(choices);
    EditAl->setObjectName("EditAl");
    EditAl->setPlaceholderText("gg/mm/aaaa");
    EditAl->setToolTip("Vuoto: fino all'ultima serata");
    EditDal->setMinimumWidth(100);
    EditAl->setMinimumWidth(100);
    grid->addWidget(new QLabel("Dal", choices), 0, 0);
    grid->addWidget(EditDal, 0, 1);
    grid->addWidget(new QLabel("Al", choices), 0, 2);
    grid->addWidget(EditAl, 0, 3);
    ButCoppie = new QRadioButton("Coppie", choices);
    ButCoppie->setObjectName("ButCoppie");
    ButCoppie->setChecked(true);
    ButGiocatori = new QRadioButton("Giocatori", choices);
    ButGiocatori->setObjectName("ButGiocatori");
    grid->addWidget(ButCoppie, 0, 4);
    grid->addWidget(ButGiocatori, 0, 5);

    ComboSchema = new QComboBox(choices);
    ComboSchema->setObjectName("ComboSchema");
    ComboSchema->addItems(
        {"Media delle serate migliori", "Somma delle percentuali", "Punti per piazzamento"});
    grid->addWidget(new QLabel("Punteggio", choices), 1, 0);
    grid->addWidget(ComboSchema, 1, 1, 1, 3);

    SpinMigliori = new QSpinBox(choices);
    SpinMigliori->setObjectName("SpinMigliori");
    // Zero is shown as "tutte" and is turned into INT_MAX by typedOptions, so every evening played
    // counts.
    SpinMigliori->setRange(0, 999);
    SpinMigliori->setSpecialValueText("tutte");
    SpinMigliori->setToolTip(
        "Le serate che contano per ciascuno: le migliori; \"tutte\": tutte le serate giocate");
    SpinMinimo = new QSpinBox(choices);
    SpinMinimo->setObjectName("SpinMinimo");
    // At least one evening is always required, so the spin box cannot go below 1.
    SpinMinimo->setRange(1, 999);
    SpinMinimo->setToolTip("Chi ha giocato meno serate compare in fondo, senza posizione");
    LabelMigliori = new QLabel("Serate migliori", choices);
    LabelMinimo = new QLabel("Minimo serate", choices);
    grid->addWidget(LabelMigliori, 2, 0);
    grid->addWidget(SpinMigliori, 2, 1);
    grid->addWidget(LabelMinimo, 2, 2);
    grid->addWidget(SpinMinimo, 2, 3);
    EditPunti = new QLineEdit("10,8,6,5,4,3,2,1", choices);
    EditPunti->setObjectName("EditPunti");
    EditPunti->setToolTip(
        "I punti del 1°, 2°, 3°... posto; i pari merito dividono i punti dei posti che occupano");
    LabelPunti = new QLabel("Punti per posto", choices);
    grid->addWidget(LabelPunti, 3, 0);
    grid->addWidget(EditPunti, 3, 1, 1, 3);

    auto* buttons = new QHBoxLayout();
    // The captions and handlers are parallel arrays: entry k of each makes one button, and the
    // handler's bool result is dropped by the click lambda.
    const std::pair<const char*, const char*> captions[] = {
        {"ButMostra", "Mostra"}, {"ButStampa", "Stampa"}, {"ButPubblica", "Pubblica"}};
    bool (TCampionato::*const handlers[])() = {&TCampionato::ButMostraClick, &TCampionato::ButStampaClick,
                                               &TCampionato::ButPubblicaClick};
    for (size_t k = 0; k < std::size(captions); ++k) {
        auto* button = new QPushButton(captions[k].second, this);
        button->setObjectName(captions[k].first);
        connect(button, &QPushButton::clicked, this, [this, handler = handlers[k]] { (this->*handler)(); });
        buttons->addWidget(button);
    }
    buttons->addStretch();

    LabelTitolo = new QLabel(this);
    LabelTitolo->setObjectName("LabelTitolo");
    LabelTitolo->setWordWrap(true);
    LabelTitolo->setTextFormat(Qt::PlainText);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->horizontalHeader()->setStyleSheet(headerStyle(colours::kRankingFixed, "#b05800"));
    StringGrid1->horizontalHeader()->setHighlightSections(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addLayout(buttons);
    layout->addWidget(LabelTitolo);
    layout->addWidget(StringGrid1);

    // A choice made from a list shows its ranking at once; dates and points
    // are taken on "Mostra", once typed.
    connect(ComboSchema, &QComboBox::currentIndexChanged, this, [this] {
        // The scheme's own fields are shown or hidden first, so the redrawn window matches the new
        // scheme.
        schemeChosen();
        // The isVisible test keeps a change made while the window is hidden from opening the
        // database and computing a ranking nobody sees.
        if (isVisible()) ButMostraClick();
    });
    connect(ButGiocatori, &QRadioButton::toggled, this, [this] {
        if (isVisible()) ButMostraClick();
    });
    // Each step of a spin box fires valueChanged, so every arrow click recomputes the ranking.
    for (QSpinBox* spin : {SpinMigliori, SpinMinimo})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (isVisible()) ButMostraClick();
        });
    // Typed fields are taken only on Return, not on every keystroke, since a half-typed date or
    // point list would not parse.
    for (QLineEdit* field : {EditDal, EditAl, EditPunti})
        connect(field, &QLineEdit::returnPressed, this, [this] { ButMostraClick(); });
    // Run once here so the fields shown at the start match the first scheme.
    schemeChosen();
}

// Index 0 shows the best-evenings and minimum fields, index 2 the points per place, and index 1
// neither.
void TCampionato::schemeChosen() {
    const bool best = ComboSchema->currentIndex() == 0;
    const bool points = ComboSchema->currentIndex() == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelMigliori, SpinMigliori, LabelMinimo, SpinMinimo})
        w->setVisible(best);
    LabelPunti->setVisible(points);
    EditPunti->setVisible(points);
}

// Collects the choices into the core's options; only the points-per-place scheme can fail here,
// when its list does not parse, and then nullopt stops the caller.
std::optional<SeasonRankOptions> TCampionato::typedOptions() {
    SeasonRankOptions o;
    o.from = typedText(EditDal->text().trimmed());
    o.to = typedText(EditAl->text().trimmed());
    o.byPlayer = ButGiocatori->isChecked();
    const SeasonScheme schemes[] = {SeasonScheme::BestAverage, SeasonScheme::PercentSum,
                                    SeasonScheme::PointsPerPlace};
    // The clamp maps an index of -1 (no current item) to the first scheme instead of reading
    // before the array.
    o.scheme = schemes[std::clamp(ComboSchema->currentIndex(), 0, 2)];
    // For example, 0 becomes INT_MAX (all evenings), while 5 stays 5.
    o.best = SpinMigliori->value() == 0 ? INT_MAX : SpinMigliori->value();
    o.minimum = SpinMinimo->value();
    if (o.scheme == SeasonScheme::PointsPerPlace) {
        const std::optional<std::vector<double>> points =
            placePointsOf(typedText(EditPunti->text()), "Punti per posto", ui_);
        if (!points) return std::nullopt;
        o.points = *points;
    }
    return o;
}

// Shows and raises the window first, then computes the ranking, so the window comes forward even
// when the ranking fails.
void TCampionato::showSeason() {
    show();
    raise();
    ButMostraClick();
}

// Three steps in order (options, store, sheet); if any fails it returns false before touching the
// title or grid, so the previous ranking stays shown.
bool TCampionato::ButMostraClick() {
    const std::optional<SeasonRankOptions> options = typedOptions();
    if (!options) return false;
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return false;
    std::optional<SeasonSheet> sheet = seasonRankingSheet(*store, *options, ui_);
    if (!sheet) return false;
    const QString title = shownText(sheet->title);
    // For example, title "X", club "Y" and subtitle "Z" give "X - Y" over "Z"; with no club the
    // first line is just "X".
    LabelTitolo->setText((sheet->club.empty() ? title : title + " - " + shownText(sheet->club)) + "\n" +
                         shownText(sheet->subtitle));
    setWindowTitle("Campionato - " + QString::fromStdString(database_.path()));
    model_.setSheet(std::move(*sheet));
    // Columns are first sized to their contents; then only the names column stretches to absorb
    // spare width, with last-section stretching turned off.
    StringGrid1->resizeColumnsToContents();
    StringGrid1->horizontalHeader()->setStretchLastSection(false);
    StringGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return true;
}

bool TCampionato::ButStampaClick() {
    const std::optional<SeasonRankOptions> options = typedOptions();
    // The store is asked for only when the options parsed, and the && below keeps *options from
    // being read unless the store exists, which needs the options.
    SeasonStore* store = options ? database_.store(ui_) : nullptr;
    return store != nullptr && printSeasonRanking(*store, *options, t_.tournamentsFolder, ui_, dialogs_);
}

bool TCampionato::ButPubblicaClick() {
    const std::optional<SeasonRankOptions> options = typedOptions();
    SeasonStore* store = options ? database_.store(ui_) : nullptr;
    // Publishing takes the same options and folder as printing; only the core command differs.
    return store != nullptr && publishSeasonRanking(*store, *options, t_.tournamentsFolder, ui_, dialogs_);
}

}  // namespace tavolario::ui
