// The "Giocatori" window: a search field over a grid of the register and
// one button per command, each calling one core command on the club's
// database and showing the register as the command left it.
#include "ui/players_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>

#include "core/commands/season_commands.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

// The header captions. Their count is the model's column count, and their order matches the switch
// in data(), where the default case is the "Attivo" column.
const char* const kColumns[] = {"N.", "Cognome", "Nome", "Codice", "E-mail", "Attivo"};

}  // namespace

// Takes the list by value and moves it in, inside a reset so the views drop their old rows.
void PlayersModel::setPlayers(std::vector<Player> players) {
    beginResetModel();
    players_ = std::move(players);
    endResetModel();
}

int PlayersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(players_.size());
}

int PlayersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kColumns));
}

QVariant PlayersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The row bound was checked just above, so this index is in range.
    const Player& p = players_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case 0:
                return QString::number(p.id);
            case 1:
                return shownText(p.surname);
            case 2:
                return shownText(p.name);
            case 3:
                return shownText(p.code);
            case 4:
                return shownText(p.email);
            default:
                return p.active ? QString("sì") : QString("no");
        }
    }
    // Every column of an inactive player is greyed, not only "Attivo".
    if (role == Qt::ForegroundRole && !p.active) return QColor(Qt::gray);
    // Only the number column is right-aligned; the others keep the view's default.
    if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Only the horizontal captions are given; out-of-range sections get an empty variant.
QVariant PlayersModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return QString(kColumns[section]);
}

// The form starts from the player's fields. The returned player is a copy of the one given, so
// fields without an edit, such as id, pass through unchanged. Cancel gives nullopt.
std::optional<Player> QtPlayerForms::askPlayer(const Player& player, const std::string& title) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(QString::fromStdString(title));
    auto* form = new QFormLayout(&dialog);
    // Each call adds one labelled row with a named line edit, owned by the dialog.
    const auto field = [&](const char* name, const std::string& value, const char* caption) {
        auto* edit = new QLineEdit(shownText(value), &dialog);
        edit->setObjectName(name);
        edit->setMinimumWidth(240);
        form->addRow(caption, edit);
        return edit;
    };
    QLineEdit* surname = field("EditCognome", player.surname, "Cognome");
    QLineEdit* name = field("EditNome", player.name, "Nome");
    QLineEdit* code = field("EditCodice", player.code, "Codice federale");
    QLineEdit* email = field("EditEmail", player.email, "E-mail");
    auto* active = new QCheckBox("Attivo", &dialog);
    active->setChecked(player.active);
    form->addRow("", active);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("Salva");
    buttons->button(QDialogButtonBox::Cancel)->setText("Annulla");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // The edits are read after exec, while the dialog and its children still exist in this scope.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    Player changed = player;
    // Each text field is trimmed and converted by typedText before it is stored.
    changed.surname = typedText(surname->text().trimmed());
    changed.name = typedText(name->text().trimmed());
    changed.code = typedText(code->text().trimmed());
    changed.email = typedText(email->text().trimmed());
    changed.active = active->isChecked();
    return changed;
}

// Returns 0 to keep first or 1 to keep second, as an index into the pair; nullopt on "Annulla".
std::optional<int> QtPlayerForms::chooseKept(const Player& first, const Player& second) {
    QDialog dialog(parent_);
    dialog.setWindowTitle("Unisci giocatori");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("La stessa persona in due schede: quale resta nell'anagrafica?", &dialog));
    auto* keepFirst = new QRadioButton(shownText(playerLabel(first)), &dialog);
    auto* keepSecond = new QRadioButton(shownText(playerLabel(second)), &dialog);
    (keptProposed(first, second) == 0 ? keepFirst : keepSecond)->setChecked(true);
    layout->addWidget(keepFirst);
    layout->addWidget(keepSecond);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("Avanti");
    buttons->button(QDialogButtonBox::Cancel)->setText("Annulla");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Both radio buttons share a parent, so they are auto-exclusive and exactly one is checked
    // here.
    return keepFirst->isChecked() ? 0 : 1;
}

// The forms are parented to this window, and forms_ starts pointing at them; the commands always
// go through forms_.
TGiocatori::TGiocatori(const Tournament& t, ClubDatabase& database, Dialogs& ui, WindowDialogs& dialogs,
                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      t_(t),
      database_(database),
      ui_(ui),
      dialogs_(dialogs),
      qtForms_(this),
      forms_(&qtForms_) {
    setWindowTitle("Giocatori");
    closeOnEscape(this);
    resize(640, 480);
    EditCerca = new QLineEdit(this);
    EditCerca->setObjectName("EditCerca");
    EditCerca->setPlaceholderText("Cognome, nome, codice o e-mail");
    EditCerca->setClearButtonEnabled(true);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->setToolTip("Doppio clic: modifica. Ctrl+clic su due giocatori: Unisci.");
    LabelConta = new QLabel(this);
    LabelConta->setObjectName("LabelConta");

    auto* top = new QHBoxLayout();
    top->addWidget(new QLabel("Cerca", this));
    top->addWidget(EditCerca);
    auto* buttons = new QHBoxLayout();
    // Captions and handlers are parallel arrays, so entry k of each must name the same button.
    const std::pair<const char*, const char*> captions[] = {
        {"ButNuovo", "Nuovo"},         {"ButModifica", "Modifica"},   {"ButUnisci", "Unisci"},
        {"ButImporta", "Importa CSV"}, {"ButEsporta", "Esporta CSV"},
    };
    // Each handler returns bool, so each can share this member-pointer type and be called from the
    // loop's lambda.
    bool (TGiocatori::*const handlers[])() = {&TGiocatori::ButNuovoClick, &TGiocatori::ButModificaClick,
                                              &TGiocatori::ButUnisciClick, &TGiocatori::ButImportaClick,
                                              &TGiocatori::ButEsportaClick};
    for (size_t k = 0; k < std::size(captions); ++k) {
        auto* button = new QPushButton(captions[k].second, this);
        button->setObjectName(captions[k].first);
        connect(button, &QPushButton::clicked, this, [this, handler = handlers[k]] { (this->*handler)(); });
        buttons->addWidget(button);
        // A stretch after the third button, "Unisci", separates the editing buttons from the CSV
        // ones.
        if (k == 2) buttons->addStretch();
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(StringGrid1);
    layout->addWidget(LabelConta);
    layout->addLayout(buttons);
    // Each change to the search text queries the store again.
    connect(EditCerca, &QLineEdit::textChanged, this, [this] { refresh(); });
    // A double click first selects the clicked row, so "Modifica" finds exactly one player chosen.
    connect(StringGrid1, &QTableView::doubleClicked, this, [this] { ButModificaClick(); });
}

void TGiocatori::showPlayers() {
    refresh();
    // The title shows the database path; the store itself is opened by refresh.
    setWindowTitle("Giocatori - " + QString::fromStdString(database_.path()));
    show();
    raise();
}

// When the store cannot be had, or the search fails, the grid keeps what it showed before. A
// selected value of 0 selects nothing; otherwise the row with that id is selected and scrolled
// into view.
void TGiocatori::refresh(int64_t selected) {
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return;
    const std::optional<std::vector<Player>> found = findPlayers(*store, typedText(EditCerca->text()), ui_);
    if (!found) return;
    model_.setPlayers(*found);
    StringGrid1->resizeColumnsToContents();
    // The e-mail column takes the spare width.
    StringGrid1->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    const int shown = model_.rowCount();
    // For example, a search with three matches shows "3 giocatori trovati"; an empty search shows
    // the plain count.
    LabelConta->setText(EditCerca->text().isEmpty() ? QString("%1 giocatori").arg(shown)
                                                    : QString("%1 giocatori trovati").arg(shown));
    for (int row = 0; row < shown; ++row) {
        if (selected != 0 && model_.players()[static_cast<size_t>(row)].id == selected) {
            StringGrid1->selectRow(row);
            StringGrid1->scrollTo(model_.index(row, 0));
        }
    }
}

// Copies of the selected rows, in the order selectedRows gives, which need not be top to bottom.
std::vector<Player> TGiocatori::selectedPlayers() const {
    std::vector<Player> chosen;
    for (const QModelIndex& index : StringGrid1->selectionModel()->selectedRows())
        chosen.push_back(model_.players()[static_cast<size_t>(index.row())]);
    return chosen;
}

bool TGiocatori::ButNuovoClick() {
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return false;
    // A surname typed in the search is the new player's, ready to be completed.
    Player proposed;
    // The search text becomes the proposed surname, trimmed and converted.
    proposed.surname = typedText(EditCerca->text().trimmed());
    const std::optional<Player> player = forms_->askPlayer(proposed, "Nuovo giocatore");
    if (!player) return false;
    const std::optional<int64_t> id = addPlayer(*store, *player, ui_);
    if (!id) return false;
    // The search is cleared so the new player cannot be filtered out, and the new id is selected.
    EditCerca->clear();
    refresh(*id);
    return true;
}

bool TGiocatori::ButModificaClick() {
    const std::vector<Player> chosen = selectedPlayers();
    // The selection is checked before the store is opened, so a wrong selection never touches the
    // database.
    if (chosen.size() != 1) {
        ui_.message("Selezionare il giocatore da modificare.", "ATTENZIONE");
        return false;
    }
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return false;
    const std::optional<Player> player = forms_->askPlayer(chosen.front(), "Modifica giocatore");
    // When the form is cancelled or the edit fails, the grid is left as it was.
    if (!player || !editPlayer(*store, *player, ui_)) return false;
    refresh(player->id);
    return true;
}

bool TGiocatori::ButUnisciClick() {
    const std::vector<Player> chosen = selectedPlayers();
    // Exactly two rows are required; a third would make the merge ambiguous.
    if (chosen.size() != 2) {
        ui_.message("Selezionare (Ctrl+clic) le due schede della stessa persona da unire.", "ATTENZIONE");
        return false;
    }
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return false;
    const std::optional<int> kept = forms_->chooseKept(chosen[0], chosen[1]);
    if (!kept) return false;
    // The other index is 1 minus kept. For example, kept 1 keeps chosen[1] and merges chosen[0]
    // into it.
    const Player& stays = chosen[static_cast<size_t>(*kept)];
    const Player& goes = chosen[static_cast<size_t>(1 - *kept)];
    if (!mergePlayersAsked(*store, stays, goes, ui_)) return false;
    // After the merge the player kept is selected by its id.
    refresh(stays.id);
    return true;
}

bool TGiocatori::ButImportaClick() {
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return false;
    const std::string path = dialogs_.chooseFileOfType("CSV (*.csv)");
    // An empty path means the chooser was cancelled, and nothing is imported.
    if (path.empty() || !importPlayers(*store, path, ui_)) return false;
    refresh();
    return true;
}

bool TGiocatori::ButEsportaClick() {
    SeasonStore* store = database_.store(ui_);
    if (store == nullptr) return false;
    // The chooser proposes "Giocatori.csv" in the tournaments folder.
    const std::string path = dialogs_.chooseFile({t_.tournamentsFolder, "Giocatori.csv", "CSV (*.csv)"});
    if (path.empty() || !exportPlayers(*store, path, ui_)) return false;
    // The count shown is the rows now in the grid; this text stays until the next refresh replaces
    // it.
    LabelConta->setText(QString("%1 giocatori · anagrafica scritta in %2")
                            .arg(model_.rowCount())
                            .arg(QString::fromStdString(path)));
    return true;
}

}  // namespace tavolario::ui
