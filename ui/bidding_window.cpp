// The bidding window: board and pair buttons on a green ground, the fields of
// the result, and the auction grid drawn with each call's seconds under it in
// small red figures.
#include "ui/bidding_window.h"

#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/commands/view_commands.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

// Each auction column is 36 pixels wide. The grid's fixed width and the note's maximum width are
// both built from this value: 4 × 36 + 2 = 146.
constexpr int kColumnWidth = 36;
// Each auction row is 24 pixels tall. That leaves room for the 11-pixel call and, 14 pixels down,
// the 7-pixel seconds in one cell.
constexpr int kRowHeight = 24;

// Draws a cell as the bidding window does: the background, the call in bold
// black a little to the right as it is shorter, the seconds in red beneath.
class AuctionCell : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole cell itself and does not call the base painter. The cell's background
    // brush, call text and seconds all come from the model through its roles. save and restore
    // keep the font and pen changes from leaking into the next cell painted.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const QRect cell = option.rect;
        painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QBrush>());
        const QString call = index.data(Qt::DisplayRole).toString();
        QFont bold = option.font;
        bold.setBold(true);
        bold.setPixelSize(11);
        painter->setFont(bold);
        painter->setPen(Qt::black);
        // Shorter calls start further right, 3 pixels for each character under four. For example,
        // "P" (1 character) starts at (4 − 1) × 3 + 2 = 11, "1NT" starts at 5, and "XX" starts at
        // 8.
        const int left = (4 - static_cast<int>(call.size())) * 3 + 2;
        painter->drawText(cell.adjusted(left, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, call);
        const QString time = index.data(AuctionModel::kTimeRole).toString();
        // An empty time string draws nothing under the call, so a cell with no seconds shows only
        // its call.
        if (!time.isEmpty()) {
            QFont small = option.font;
            small.setPixelSize(7);
            painter->setFont(small);
            painter->setPen(shownColour(colours::kCallTime));
            // The seconds sit 14 pixels below the cell's top and 10 from its left. That places
            // them under the bold call, still inside the 24-pixel row.
            painter->drawText(cell.adjusted(10, 14, 0, 0), Qt::AlignLeft | Qt::AlignTop, time);
        }
        painter->restore();
    }
};

// Builds a field of the result. Only a typed field can be edited, and it is 40 pixels wide.
// Shown-only fields are read-only and 60 wide, and the constructor narrows some of them
// afterwards.
QLineEdit* field(QWidget* parent, const char* name, bool typed = false) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(!typed);
    edit->setMaximumWidth(typed ? 40 : 60);
    return edit;
}

// Builds the small square "+"/"−" step button, fixed at 22 × 22 so it sits beside a narrow field.
QPushButton* button(QWidget* parent, const char* caption, const char* name) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setFixedSize(22, 22);
    return push;
}

}  // namespace

// Copies the whole view and resets the model around the copy, so the grid repaints every cell from
// view_.
void AuctionModel::setView(const BiddingView& view) {
    beginResetModel();
    view_ = view;
    endResetModel();
}

// The model is a flat table: any valid parent has no children. The top level always has
// kAuctionRows rows.
int AuctionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kAuctionRows;
}

// There are four columns, one per seat of the auction.
int AuctionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant AuctionModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the rows and four columns return an empty value. This guard runs before
    // view_.auction is indexed with the converted row and column.
    if (!index.isValid() || index.row() >= kAuctionRows || index.column() >= 4) return {};
    const BiddingCell& cell =
        view_.auction[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(cell.call);
        case kTimeRole:
            return QString::fromUtf8(cell.time);
        // The background arrives as a brush, which AuctionCell fills over the whole cell rect.
        case Qt::BackgroundRole:
            return QBrush(shownColour(cell.background));
        default:
            return {};
    }
}

// autoFillBackground is needed for the palette's Window colour to paint the green ground.
// WindowText white makes the plain labels readable on it.
TLicitaXboard::TLicitaXboard(Tournament& t, Dialogs& ui, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(t), ui_(ui) {
    setWindowTitle("Licita");
    closeOnEscape(this);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, shownColour(colours::kBiddingGround));
    green.setColor(QPalette::WindowText, Qt::white);
    setPalette(green);

    // The board field is the only editable field. It starts at "1" so Enter or the step buttons
    // have a board to begin from.
    EditBoard = field(this, "EditBoard", true);
    EditBoard->setText("1");
    EditCoppia1 = field(this, "EditCoppia1");
    EditCoppia2 = field(this, "EditCoppia2");
    EditMano = field(this, "EditMano");
    EditTav = field(this, "EditTav");
    EditContr = field(this, "EditContr");
    EditRis = field(this, "EditRis");
    EditAttacco = field(this, "EditAttacco");
    // Five fields are narrowed to 40 pixels. The contract and lead fields keep 60, because they
    // span two grid columns.
    for (QLineEdit* shortField : {EditCoppia1, EditCoppia2, EditMano, EditTav, EditRis})
        shortField->setMaximumWidth(40);
    auto* ButBoardP = button(this, "+", "ButBoardP");
    auto* ButBoadM = button(this, "-", "ButBoadM");
    auto* ButCoppiaP = button(this, "+", "ButCoppiaP");
    auto* ButCoppiaM = button(this, "-", "ButCoppiaM");
    connect(ButBoardP, &QPushButton::clicked, this, [this] { ButBoardPClick(); });
    connect(ButBoadM, &QPushButton::clicked, this, [this] { ButBoadMClick(); });
    connect(ButCoppiaP, &QPushButton::clicked, this, [this] { ButCoppiaPClick(); });
    connect(ButCoppiaM, &QPushButton::clicked, this, [this] { ButCoppiaMClick(); });
    // Enter in the board field shows the board typed.
    connect(EditBoard, &QLineEdit::returnPressed, this, [this] { stepBoard(0); });
    // Hidden until showBoardResult finds the view has no result.
    LabelNessun = new QLabel("Nessun risultato", this);
    LabelNessun->setObjectName("LabelNessun");
    LabelNessun->setVisible(false);
    // The director's split or weighted score at this table, in words.
    LabelArbitro = new QLabel(this);
    LabelArbitro->setObjectName("LabelArbitro");
    LabelArbitro->setWordWrap(true);
    LabelArbitro->setStyleSheet("color: #a00; font-weight: bold;");
    LabelArbitro->setVisible(false);
    LabelNota = new QLabel(this);
    LabelNota->setObjectName("LabelNota");
    LabelNota->setWordWrap(true);
    // Capped at the grid's width, so the wrapped note stays no wider than the auction beneath it.
    LabelNota->setMaximumWidth(4 * kColumnWidth + 2);
    LabelNota->setStyleSheet("background: #fff3c4; color: black; padding: 3px;");
    LabelNota->setVisible(false);

    // The grid is display only: no headers, editing, selection, focus or scroll bars. Its fixed
    // size always shows all kAuctionRows rows of four columns.
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    // The delegate is parented to the grid, so it is deleted with the grid.
    StringGrid1->setItemDelegate(new AuctionCell(StringGrid1));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For example, the width is 4 × 36 + 2 = 146, and the height is kAuctionRows × 24 + 2.
    StringGrid1->setFixedSize(4 * kColumnWidth + 2, kAuctionRows * kRowHeight + 2);

    // The fields occupy five rows. Board sits with its buttons; both pairs sit with theirs; hand
    // with table; contract with declarer; and the lead, each with its label in column 0.
    auto* fields = new QGridLayout();
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(3);
    fields->addWidget(new QLabel("Board", this), 0, 0);
    fields->addWidget(EditBoard, 0, 1);
    fields->addWidget(ButBoardP, 0, 2);
    fields->addWidget(ButBoadM, 0, 3);
    fields->addWidget(new QLabel("Coppia", this), 1, 0);
    fields->addWidget(EditCoppia1, 1, 1);
    fields->addWidget(EditCoppia2, 1, 2, 1, 2);
    fields->addWidget(ButCoppiaP, 1, 4);
    fields->addWidget(ButCoppiaM, 1, 5);
    fields->addWidget(new QLabel("Mano", this), 2, 0);
    fields->addWidget(EditMano, 2, 1);
    fields->addWidget(new QLabel("Tav.", this), 2, 2, 1, 2, Qt::AlignRight);
    fields->addWidget(EditTav, 2, 4, 1, 2);
    fields->addWidget(new QLabel("Contr.", this), 3, 0);
    fields->addWidget(EditContr, 3, 1, 1, 2);
    fields->addWidget(new QLabel("Gioca", this), 3, 3, 1, 1, Qt::AlignRight);
    fields->addWidget(EditRis, 3, 4, 1, 2);
    fields->addWidget(new QLabel("Att.", this), 4, 0);
    fields->addWidget(EditAttacco, 4, 1, 1, 2);
    LabelMani = new QLabel(this);
    LabelMani->setObjectName("LabelMani");
    LabelMani->setTextFormat(Qt::RichText);
    LabelMani->setStyleSheet("background: white; padding: 4px;");
    auto* column = new QVBoxLayout();
    column->addLayout(fields);
    column->addWidget(LabelNessun);
    column->addWidget(LabelArbitro);
    column->addWidget(LabelNota);
    // Under the fields come the no-result, ruling and note labels. Below them sits the grid
    // centred, and the stretch keeps everything packed to the top.
    column->addWidget(StringGrid1, 0, Qt::AlignHCenter);
    column->addStretch();
    // The four hands of the board beside the auction, when the folder has them.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(column);
    layout->addWidget(LabelMani, 0, Qt::AlignTop);
    // This is only a starting size; showBoardResult calls adjustSize after the labels change
    // visibility.
    resize(182, 391);
}

namespace {

// The four hands round the table as rich text, each suit by the letter the
// windows use for it (P, C, Q, F), hearts and diamonds in red.
QString handsText(const Deal& deal) {
    // The four suits, in the order of the deal's suit index, as bold letters. Hearts and diamonds
    // are in red.
    static const char* const kSymbols[kSuits] = {"<b>P</b>", "<b><font color=\"#c00\">C</font></b>",
                                                 "<b><font color=\"#c00\">Q</font></b>", "<b>F</b>"};
    auto hand = [&](int seat) {
        // Each hand is headed by the seat's letter from "NESO", chosen by its index 0 to 3.
        QString text = QString("<b>%1</b><br>").arg(QString("NESO")[seat]);
        for (int suit = 0; suit < kSuits; ++suit) {
            // The rank "T" is written out as "10". An empty suit shows an em dash instead of an
            // empty line.
            QString ranks = QString::fromStdString(deal.hands[seat][suit]).replace("T", "10");
            text += QString(kSymbols[suit]) + " " + (ranks.isEmpty() ? "&mdash;" : ranks) + "<br>";
        }
        return text;
    };
    // This is a 3 × 3 table. Seat 0 is top centre, seat 3 middle left, seat 1 middle right and
    // seat 2 bottom centre, with the middle cell left empty.
    return "<table cellpadding=\"3\"><tr><td></td><td>" + hand(0) + "</td><td></td></tr><tr><td>" + hand(3) +
           "</td><td></td><td>" + hand(1) + "</td></tr><tr><td></td><td>" + hand(2) +
           "</td><td></td></tr></table>";
}

}  // namespace

// Asks the core for the current result's view and copies each field from it. The no-result, ruling
// and note labels are shown only when they have text or apply. The grid model is then reset, and
// the hands are looked up by the bidding board. Finally the window is refitted and raised.
void TLicitaXboard::showBoardResult() {
    const BiddingView view = tavolario::showBoardResult(t_);
    EditBoard->setText(shownText(view.board));
    EditCoppia1->setText(shownText(view.nsPair));
    EditCoppia2->setText(shownText(view.ewPair));
    EditMano->setText(shownText(view.hand));
    EditTav->setText(shownText(view.table));
    EditContr->setText(shownText(view.contract));
    EditRis->setText(shownText(view.declarer));
    EditAttacco->setText(shownText(view.lead));
    LabelNessun->setVisible(!view.hasResult);
    LabelArbitro->setText(shownText(view.ruling));
    LabelArbitro->setVisible(!view.ruling.empty());
    LabelNota->setText(shownText(view.auctionNote));
    LabelNota->setVisible(!view.auctionNote.empty());
    model_.setView(view);
    // The deal is looked up by the board the bidding state stands on, not by the text in the board
    // field.
    const auto deal = t_.evening->hands.deals.find(t_.bidding.board);
    LabelMani->setText(deal == t_.evening->hands.deals.end() ? QString() : handsText(deal->second));
    // A board with no deal in the folder leaves the hands label empty and hidden.
    LabelMani->setVisible(deal != t_.evening->hands.deals.end());
    // adjustSize runs after all the visibility changes, so the window grows or shrinks with the
    // labels shown.
    adjustSize();
    show();
    raise();
}

void TLicitaXboard::stepBoard(int step) {
    // The typed board and the step go to the core. The window is redrawn only when the core
    // reports that it moved.
    if (stepBiddingBoard(t_, ui_, typedText(EditBoard->text()), step)) showBoardResult();
}

void TLicitaXboard::ButBoardPClick() {
    stepBoard(1);
}

void TLicitaXboard::ButBoadMClick() {
    stepBoard(-1);
}

void TLicitaXboard::ButCoppiaPClick() {
    // Moves to the next result of the same board. The window is redrawn whether or not the step
    // changed anything.
    stepBiddingResult(t_, 1);
    showBoardResult();
}

void TLicitaXboard::ButCoppiaMClick() {
    // Moves to the previous result, again redrawing unconditionally.
    stepBiddingResult(t_, -1);
    showBoardResult();
}

}  // namespace tavolario::ui
