// The detail window: five buttons across the top choose the view, the grid
// shows it with the colours the core gave every cell; the board numbers and
// the pair numbers stay in place while a large evening scrolls.
#include "ui/detail_window.h"

#include <QAbstractButton>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/commands/view_commands.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

constexpr int kColumnWidth = 40;
constexpr int kRowHeight = 24;
const QColor kSilver(192, 192, 192);

QFont cellFont(DetailCellStyle style) {
    QFont font;
    font.setPixelSize(9);
    if (style == DetailCellStyle::Result || style == DetailCellStyle::Against) font.setBold(true);
    if (style == DetailCellStyle::Against) font.setPixelSize(8);
    return font;
}

// Draws the grid's corner, above the board numbers and left of the pairs.
class CornerText : public QObject {
  public:
    CornerText(QObject* parent, QString text) : QObject(parent), text_(std::move(text)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        painter.fillRect(corner->rect(), kSilver);
        painter.setPen(Qt::gray);
        painter.drawRect(corner->rect().adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.setFont(cellFont(DetailCellStyle::Heading));
        painter.drawText(corner->rect().adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text_);
        return true;
    }

  private:
    QString text_;
};

// Draws a cell as the detail grid does: its background, and the text two
// pixels in from the top-left corner, never shortened.
class DetailCellDrawing : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        painter->setClipRect(option.rect);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

}  // namespace

void DetailModel::setGrid(DetailGrid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int DetailModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.rows - 1, 0);
}

int DetailModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.columns - 1, 0);
}

QVariant DetailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const DetailCell& cell = grid_.at(index.row() + 1, index.column() + 1);
    switch (role) {
        case Qt::DisplayRole:
            return shownText(cell.text);
        case Qt::BackgroundRole:
            return QBrush(shownColour(cell.background));
        case Qt::ForegroundRole:
            return QBrush(shownColour(cell.style == DetailCellStyle::Against ? colours::kAgainst
                                                                             : colours::kResultText));
        case Qt::FontRole:
            return cellFont(cell.style);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignTop);
        default:
            return {};
    }
}

QVariant DetailModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool across = orientation == Qt::Horizontal;
    if (section < 0 || section >= (across ? columnCount() : rowCount())) return {};
    const DetailCell& cell = across ? grid_.at(0, section + 1) : grid_.at(section + 1, 0);
    switch (role) {
        case Qt::DisplayRole:
            return shownText(cell.text);
        case Qt::FontRole:
            return cellFont(cell.style);
        case Qt::BackgroundRole:
            return QBrush(shownColour(cell.background));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

TDettaglio::TDettaglio(const Tournament& t, QWidget* parent) : QWidget(parent, Qt::Window), t_(t) {
    setWindowTitle("Dettaglio");
    closeOnEscape(this);

    auto* views = new QGroupBox(this);
    auto* buttons = new QHBoxLayout(views);
    const struct {
        const char* caption;
        const char* name;
        void (TDettaglio::*fill)();
    } choices[] = {
        {"%", "RadioPercent", &TDettaglio::fillPercentView},
        {"MP", "RadioMP", &TDettaglio::fillMatchpointView},
        {"P.ti", "RadioPunti", &TDettaglio::fillPointsView},
        {"C.to", "RadioContratto", &TDettaglio::fillContractView},
        {"Voti", "RadioVoti", &TDettaglio::fillVotiView},
    };
    for (const auto& choice : choices) {
        auto* radio = new QRadioButton(choice.caption, views);
        radio->setObjectName(choice.name);
        radio->setLayoutDirection(Qt::RightToLeft);  // the caption left of the button
        connect(radio, &QRadioButton::toggled, this, [this, fill = choice.fill](bool on) {
            if (on) (this->*fill)();
        });
        buttons->addWidget(radio);
        if (RadioPercent == nullptr) RadioPercent = radio;
    }
    buttons->addStretch();

    QFont bold = font();
    bold.setBold(true);
    auto* pairs = new QLabel("COPPIE", this);
    pairs->setFont(bold);
    auto* boards = new QLabel("B\nO\nA\nR\nD\nS", this);
    boards->setFont(bold);
    boards->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    StringGrid1->setItemDelegate(new DetailCellDrawing(StringGrid1));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    for (QHeaderView* header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setStyleSheet(
            "QHeaderView::section { background-color: silver; border: 1px solid gray; padding-left: 2px; }");
    }
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setMinimumSectionSize(kRowHeight);
    StringGrid1->horizontalHeader()->setFixedHeight(kRowHeight);
    StringGrid1->verticalHeader()->setFixedWidth(kColumnWidth);
    if (auto* corner = StringGrid1->findChild<QAbstractButton*>())
        corner->installEventFilter(new CornerText(this, "  #"));

    auto* gridRow = new QHBoxLayout();
    gridRow->addWidget(boards);
    gridRow->addWidget(StringGrid1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(views);
    layout->addWidget(pairs);
    layout->addLayout(gridRow, 1);
}

void TDettaglio::showDetail() {
    // Open on the percentage view; choosing it again fills it again.
    if (RadioPercent->isChecked()) {
        fillPercentView();
    } else {
        RadioPercent->setChecked(true);
    }
    const int pairs = std::max(model_.grid().columns - 1, 0);
    const int boards = std::max(model_.grid().rows - 2, 0);
    // As large as the whole grid when the screen has room; otherwise it scrolls.
    int columnsWidth = 0;
    for (int column = 0; column < pairs; ++column)
        columnsWidth += StringGrid1->columnWidth(column);
    QSize size(columnsWidth + 70 + 50 + 20, boards * kRowHeight + 78 + 85);
    if (const QScreen* screen = this->screen()) {
        // The title bar and the borders are outside the size: bounded by the
        // screen less them, the whole window shows, its bottom scroll bar too.
        const QRect room = screen->availableGeometry();
        const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(16, 40);
        if (size.width() > room.width() - frame.width())
            size.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        size = size.boundedTo(room.size() - frame);
        resize(size);
        if (!room.contains(QRect(pos(), size + frame))) move(room.topLeft());
    } else {
        resize(size);
    }
    show();
    raise();
}

void TDettaglio::fill(DetailView view) {
    model_.setGrid(detailView(t_, view));
    // Every column as wide as its longest text ("3NTX+1"), never narrower than the grid's own.
    const DetailGrid& grid = model_.grid();
    for (int column = 1; column < grid.columns; ++column) {
        int width = kColumnWidth;
        for (int row = 0; row < grid.rows; ++row) {
            const DetailCell& cell = grid.at(row, column);
            const QFontMetrics metrics(cellFont(cell.style));
            for (const QString& line : shownText(cell.text).split('\n'))
                width = std::max(width, metrics.horizontalAdvance(line) + 6);
        }
        StringGrid1->setColumnWidth(column - 1, width);
    }
}

void TDettaglio::fillPercentView() {
    fill(DetailView::Percent);
}

void TDettaglio::fillMatchpointView() {
    fill(DetailView::Matchpoints);
}

void TDettaglio::fillPointsView() {
    fill(DetailView::Points);
}

void TDettaglio::fillContractView() {
    fill(DetailView::Contract);
}

void TDettaglio::fillVotiView() {
    fill(DetailView::Voti);
}

}  // namespace tavolario::ui
