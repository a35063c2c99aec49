// The ranking window: five columns, one row per pair under the heading,
// which stays in place; the window as tall as the pairs need, never taller
// than the screen, the rows scrolling beyond.
#include "ui/ranking_window.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/records/evening_status.h"
#include "ui/shown_text.h"
#include "ui/window_caption.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

// One height for the header, every row and the window's height computed in showRanking.
constexpr int kRowHeight = 24;
// Minimum widths indexed by ranking column (through shownColumn), not by the view's position, so
// hidden penalty or note columns do not shift them.
const int kColumnWidths[7] = {33, 47, 129, 38, 37, 52, 60};

}  // namespace

// columns_ maps each shown section to a ranking column and is recomputed with the rows inside the
// reset, so the view never sees the two out of step.
void RankingModel::setRows(const std::vector<RankingRow>& rows) {
    beginResetModel();
    rows_ = rows;
    columns_ = shownRankingColumns(rows_);
    endResetModel();
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    // rows_[0] is the heading row, so nine rows give eight pairs; an empty list gives none.
    return parent.isValid() || rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1;
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Header texts come from the heading row, through the same column mapping as the data.
    if (orientation != Qt::Horizontal || rows_.empty() || section < 0 || section >= columnCount()) return {};
    const size_t column = columns_[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) return shownText(rows_[0][column]);
    if (role == Qt::TextAlignmentRole) return alignment(column);
    return {};
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    // The penalty and note columns only when a pair has one.
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// The names column and the note read from the left, the numbers from the right.
int RankingModel::alignment(size_t column) {
    return column == 2 || column == kRankingNote ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                 : int(Qt::AlignRight | Qt::AlignVCenter);
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const bool fixed = index.column() == 0;
    switch (role) {
        case Qt::DisplayRole:
            // The +1 skips the heading row, and the column is mapped through columns_.
            return shownText(
                rows_[static_cast<size_t>(index.row()) + 1][columns_[static_cast<size_t>(index.column())]]);
        case Qt::BackgroundRole:
            // Column 0 (the position) takes the fixed colour, the rest the body colour.
            return QBrush(shownColour(fixed ? colours::kRankingFixed : colours::kRankingBody));
        case Qt::TextAlignmentRole:
            return alignment(columns_[static_cast<size_t>(index.column())]);
        default:
            return {};
    }
}

TRisultati::TRisultati(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Risultati");
    closeOnEscape(this);
    resize(305, 569);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    StringGrid1->horizontalHeader()->setStyleSheet(headerStyle(colours::kRankingFixed, "#b05800"));
    StringGrid1->horizontalHeader()->setFixedHeight(kRowHeight);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // No horizontal scroll bar: showRanking widens the window to fit all columns instead.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LabelEvento = new QLabel(this);
    LabelEvento->setObjectName("LabelEvento");
    LabelEvento->setTextFormat(Qt::PlainText);
    LabelEvento->setAlignment(Qt::AlignCenter);
    LabelEvento->setContentsMargins(4, 4, 4, 4);
    QFont bold = LabelEvento->font();
    bold.setBold(true);
    LabelEvento->setFont(bold);
    LabelEvento->hide();
    // What the penalty and the notes mean, under the grid, when a pair has one.
    LabelNote = new QLabel(this);
    LabelNote->setObjectName("LabelNote");
    LabelNote->setTextFormat(Qt::PlainText);
    LabelNote->setWordWrap(true);
    LabelNote->setContentsMargins(4, 4, 4, 4);
    LabelNote->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LabelEvento);
    layout->addWidget(StringGrid1);
    layout->addWidget(LabelNote);
}

void TRisultati::showRanking(const std::vector<RankingRow>& rows, const std::string& heading,
                             const std::string& event, const std::vector<std::string>& footnote) {
    model_.setRows(rows);
    QString words;
    for (const std::string& line : footnote)
        words += (words.isEmpty() ? "" : "\n") + shownText(line);
    LabelNote->setText(words);
    LabelNote->setVisible(!words.isEmpty());
    // An empty or final heading leaves the plain title; any other heading is appended, then the
    // event.
    QString title = heading.empty() || heading == kFinalTitle ? QString("Risultati")
                                                              : "Risultati - " + shownText(heading);
    if (!event.empty()) title += " — " + shownText(event);
    setWindowTitle(title);
    LabelEvento->setText(shownText(event));
    LabelEvento->setVisible(!event.empty());
    int width = 4;
    for (int column = 0; column < model_.columnCount(); ++column) {
        // The names take the room they need, never less than the grid gives them.
        StringGrid1->resizeColumnToContents(column);
        // Each column takes its content width or its minimum, whichever is larger: names needing
        // 100 pixels still get 129.
        StringGrid1->setColumnWidth(
            column, std::max(StringGrid1->columnWidth(column), kColumnWidths[model_.shownColumn(column)]));
        width += StringGrid1->columnWidth(column);
    }
    // As tall as the rows, within the screen; the rows scroll beyond it.
    const int pairs = model_.rowCount();
    // One row height for the header plus one for each pair, both frames, 2 more and the event
    // label when shown: ten pairs, frame 1 and no event give 11*24 + 2 + 2 = 268.
    int wanted = (pairs + 1) * kRowHeight + 2 * StringGrid1->frameWidth() + 2 +
                 (event.empty() ? 0 : LabelEvento->sizeHint().height());
    if (!words.isEmpty()) {
        // The note is fixed to the grid's width so heightForWidth returns its height as it wraps
        // there.
        LabelNote->setFixedWidth(width + 2 * StringGrid1->frameWidth());
        wanted += LabelNote->heightForWidth(width + 2 * StringGrid1->frameWidth());
    }
    const QScreen* screen = this->screen();
    // Leaves 60 pixels of the screen's available height unused; 700 when the window has no screen.
    const int room = screen != nullptr ? screen->availableGeometry().height() - 60 : 700;
    const int height = std::min(wanted, room);
    // When the height is clipped a vertical scroll bar appears, so the width grows by its width to
    // keep the columns uncovered.
    if (height < wanted) width += StringGrid1->verticalScrollBar()->sizeHint().width();
    resize(width + 2 * StringGrid1->frameWidth(), height);
    showCaption(this, title);
    show();
    // show alone may leave an already open window behind others; raise brings it to the front.
    raise();
}

}  // namespace tavolario::ui
