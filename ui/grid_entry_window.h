// The grid entry ("Immissione"): every result of the loaded tournament, one
// row per board played at a table, where the director types the points.
#pragma once

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

#include "ui/table_editing.h"

namespace tavolario::ui {

// The grid rows over the core's listing, its heading row as the header: the
// points, contract, tricks, declarer and lead are typed; pairs and points
// are shown on blue (North-South) and pink (East-West), points that are not
// the contract's score on amber.
class GridEntryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridEntryModel(Tournament& t, QObject* parent = nullptr) : QAbstractTableModel(parent), t_(t) {}
    void refresh();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // True while rows have been typed and not saved.
    bool changed() const { return typingOf(t_.edit).gridRows > 0; }

  private:
    Tournament& t_;
};

class TImmissione : public QWidget {
    Q_OBJECT
  public:
    // afterSave runs after a save, for the ranking to be made again when it is shown.
    TImmissione(Tournament& t, Dialogs& ui, std::function<void()> afterSave, QWidget* parent = nullptr);
    // Shows the rows the core listed.
    void showRows();
    // After a card was stored or the evening read again: the rows again,
    // when the grid is shown.
    void followStore();
    // Puts a cell still open in its editor into the rows, for a command
    // that is about to ask about the typing.
    void commitTyping() { commitOpenEditor(StringGrid1); }
    GridEntryModel& model() { return model_; }
    QTableView* grid() const { return StringGrid1; }
    void ButLeggiClick();
    // "Salva": true when the rows were stored and written.
    bool ButSalvaClick();
    // "Punteggio diviso/ponderato...": the dialog for the row under the
    // cursor; true when the director gave (or took away) a score that reads.
    bool ButDivisoClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Enter moves to the same column of the next row, ready to type.
    void editBelow();

    Tournament& t_;
    Dialogs& ui_;
    std::function<void()> afterSave_;
    GridEntryModel model_;
    QTableView* StringGrid1;
};

}  // namespace tavolario::ui
