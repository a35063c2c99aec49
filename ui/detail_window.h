// The detail window ("Dettaglio"): the whole tournament board by pair, one
// row per board and one column per pair, in the view its buttons choose.
#pragma once

#include <QAbstractTableModel>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>

#include "core/records/tournament.h"

namespace tavolario::ui {

// The core's detail grid: its heading row and column are the view's
// headers, which stay in place while the results scroll.
class DetailModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DetailModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setGrid(DetailGrid grid);
    const DetailGrid& grid() const { return grid_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    DetailGrid grid_;
};

class TDettaglio : public QWidget {
    Q_OBJECT
  public:
    explicit TDettaglio(const Tournament& t, QWidget* parent = nullptr);
    // Sizes and shows the window on the percentage view.
    void showDetail();
    // The five views, one per button.
    void fillPercentView();
    void fillMatchpointView();
    void fillPointsView();
    void fillContractView();
    void fillVotiView();
    const DetailModel& model() const { return model_; }

  private:
    void fill(DetailView view);

    const Tournament& t_;
    DetailModel model_;
    QTableView* StringGrid1;
    QRadioButton* RadioPercent = nullptr;
};

}  // namespace tavolario::ui
