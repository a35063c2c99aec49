// The boards-by-round window: a grid of pairings, with the round numbers as
// its fixed first row and the board sets as its fixed first column.
#include "ui/boards_by_round_window.h"

#include <QHeaderView>
#include <QLabel>

#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

// Minimum column width; showSummary never lets a column go narrower than this.
constexpr int kColumnWidth = 34;
// Fixed row height, also used to work out the grid's height in showSummary.
constexpr int kRowHeight = 22;

// Places the label at absolute coordinates. The window has no layout, so the position is final.
QLabel* boldLabel(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->move(x, y);
    return label;
}

}  // namespace

TBoardsXturni::TBoardsXturni(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Boards turni");
    closeOnEscape(this);
    resize(600, 457);
    // "T u r n i" is a heading above the round row. "Boards" is written down the left edge one
    // letter at a time, each 16 pixels lower: y = 40, 56, … 120.
    boldLabel("T u r n i", this, 48, 0);
    const QString boards = "Boards";
    for (int k = 0; k < boards.size(); ++k)
        boldLabel(boards.mid(k, 1), this, 2, 40 + 16 * k);
    // This 15 × 17 grid is only the initial shape; showSummary resets the row and column counts.
    StringGrid1 = new QTableWidget(15, 17, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(16, 16, 569, 409);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TBoardsXturni::showSummary(const std::vector<std::vector<std::string>>& texts) {
    // Empty texts leave the grid as it was, and the window is not shown.
    if (texts.empty()) return;
    // Row 0 and column 0 become header labels, so the body is one smaller each way. For example, 5
    // rows of 4 texts give a 4 × 3 grid.
    const int rows = static_cast<int>(texts.size()) - 1;
    const int columns = static_cast<int>(texts.front().size()) - 1;
    // clear drops the old items and header labels before the new counts are set.
    StringGrid1->clear();
    StringGrid1->setRowCount(rows);
    StringGrid1->setColumnCount(columns);
    QStringList rounds, sets;
    for (int c = 1; c <= columns; ++c)
        rounds << QString::fromStdString(texts[0][c]);
    for (int r = 1; r <= rows; ++r) {
        sets << QString::fromStdString(texts[r][0]);
        for (int c = 1; c <= columns; ++c) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(texts[r][c]));
            cell->setTextAlignment(Qt::AlignCenter);
            StringGrid1->setItem(r - 1, c - 1, cell);
        }
    }
    StringGrid1->setHorizontalHeaderLabels(rounds);
    StringGrid1->setVerticalHeaderLabels(sets);
    // Every cell's whole text ("13-14"), never narrower than the grid's columns.
    int columnsWidth = 0;
    // Each column is fitted to its texts, then widened to 34 if narrower. The final widths are
    // summed for the window.
    for (int c = 0; c < columns; ++c) {
        StringGrid1->resizeColumnToContents(c);
        StringGrid1->setColumnWidth(c, std::max(StringGrid1->columnWidth(c), kColumnWidth));
        columnsWidth += StringGrid1->columnWidth(c);
    }
    // The window fits the grid, as the search sets its size.
    const int width = StringGrid1->verticalHeader()->width() + columnsWidth + 4;
    const int height = StringGrid1->horizontalHeader()->height() + rows * kRowHeight + 4;
    StringGrid1->setGeometry(16, 16, width, height);
    resize(width + 32, height + 32);
    show();
    raise();
}

}  // namespace tavolario::ui
