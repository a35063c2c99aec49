// The card entry ("Scheda"): the results one card at a time, board by board,
// where the director types the North-South points or a code.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario::ui {

class TFormScheda : public QWidget {
    Q_OBJECT
  public:
    TFormScheda(Tournament& t, Dialogs& ui, QWidget* parent = nullptr);
    // "Inizio": reads the OUT files per table and shows the first card.
    void ButInizioClick();
    // "Prossima": stores the card and shows the next.
    void ButProssimaClick();
    // Shows the card the core left.
    void showCard();

  private:
    // The typed fields go to the core's card before a command reads them.
    void takeFields();

    Tournament& t_;
    Dialogs& ui_;
    QLineEdit* EditBoard;
    QLineEdit* EditNS;
    QLineEdit* EditEW;
    QLineEdit* EditPunti;
    QCheckBox* CheckPass;
    QCheckBox* CheckArbitro;
};

}  // namespace tavolario::ui
