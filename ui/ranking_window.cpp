// The ranking window: five columns, one row per pair under the heading row,
// the grid as tall as the pairs need.
#include "ui/ranking_window.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>

#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

constexpr int kRowHeight = 24;
const int kColumnWidths[5] = {33, 47, 129, 38, 37};

}  // namespace

void RankingModel::setRows(const std::vector<RankingRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::tuple_size_v<RankingRow>);
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const bool fixed = index.row() == 0 || index.column() == 0;
    switch (role) {
        case Qt::DisplayRole:
            return shownText(rows_[index.row()][index.column()]);
        case Qt::BackgroundRole:
            return QBrush(shownColour(fixed ? colours::kRankingFixed : colours::kRankingBody));
        case Qt::TextAlignmentRole:
            return index.column() == 2 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                       : int(Qt::AlignRight | Qt::AlignVCenter);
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
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->move(0, 0);
}

void TRisultati::showRanking(const std::vector<RankingRow>& rows) {
    model_.setRows(rows);
    int width = 4;
    for (int column = 0; column < 5; ++column) {
        // The names take the room they need, never less than the grid gives them.
        StringGrid1->resizeColumnToContents(column);
        StringGrid1->setColumnWidth(column,
                                    std::max(StringGrid1->columnWidth(column), kColumnWidths[column]));
        width += StringGrid1->columnWidth(column);
    }
    const int pairs = std::max(static_cast<int>(rows.size()) - 1, 0);
    const int height = pairs * kRowHeight + 54;
    StringGrid1->resize(width, height);
    resize(width, height + 30);
    show();
    raise();
}

}  // namespace tavolario::ui
