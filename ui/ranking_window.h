// The ranking window ("Risultati"): the ranking by matchpoints or by Voti as
// the last ranking command left it, in a grid over the core's ranking rows.
#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QTableView>
#include <QWidget>
#include <vector>

#include "core/records/row_models.h"

namespace tavolario::ui {

// The ranking rows as a grid under their heading row: the heading and the
// positions are the fixed cells, in orange; the others in a light peach.
class RankingModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RankingModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setRows(const std::vector<RankingRow>& rows);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The heading row, as the grid's header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The ranking row's column that a grid column shows.
    size_t shownColumn(int section) const { return columns_[static_cast<size_t>(section)]; }

  private:
    // Names, and the note, to the left; the figures to the right.
    static int alignment(size_t column);

    std::vector<RankingRow> rows_;
    std::vector<size_t> columns_{0, 1, 2, 3, 4};
};

class TRisultati : public QWidget {
    Q_OBJECT
  public:
    explicit TRisultati(QWidget* parent = nullptr);
    // Fills the grid with the rows (heading first) and shows the window; a
    // ranking of an evening still in play says so in the title.
    // The rows under the event's heading (club, event, date) when there is one.
    // The footnote's lines (what the penalty and the notes mean) under the grid.
    void showRanking(const std::vector<RankingRow>& rows, const std::string& heading = "",
                     const std::string& event = "", const std::vector<std::string>& footnote = {});
    const RankingModel& model() const { return model_; }

  private:
    RankingModel model_;
    QTableView* StringGrid1;
    QLabel* LabelEvento;
    QLabel* LabelNote;
};

}  // namespace tavolario::ui
