// The bidding window ("Licita"): one result at a time, how a board went at
// one table, with the auction in four columns and the seconds of each call.
#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario::ui {

// The auction grid over the core's bidding view: the call of a cell is its
// text, the seconds under it are kTimeRole.
class AuctionModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kTimeRole = Qt::UserRole + 1;
    explicit AuctionModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setView(const BiddingView& view);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    BiddingView view_;
};

class TLicitaXboard : public QWidget {
    Q_OBJECT
  public:
    TLicitaXboard(Tournament& t, Dialogs& ui, QWidget* parent = nullptr);
    // Shows the window with the result the core stands on.
    void showBoardResult();
    // "+" and "-" by the board, "+" and "-" by the pairs.
    void ButBoardPClick();
    void ButBoadMClick();
    void ButCoppiaPClick();
    void ButCoppiaMClick();
    const AuctionModel& model() const { return model_; }

  private:
    void stepBoard(int step);

    Tournament& t_;
    Dialogs& ui_;
    AuctionModel model_;
    QLineEdit* EditBoard;
    QLineEdit* EditCoppia1;
    QLineEdit* EditCoppia2;
    QLineEdit* EditMano;
    QLineEdit* EditTav;
    QLineEdit* EditContr;
    QLineEdit* EditRis;
    QLineEdit* EditAttacco;
    QLabel* LabelNota = nullptr;
    QLabel* LabelNessun;
    QLabel* LabelArbitro = nullptr;
    QLabel* LabelMani;
    QTableView* StringGrid1;
};

}  // namespace tavolario::ui
