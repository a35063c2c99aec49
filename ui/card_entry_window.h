// The card entry ("Scheda"): the results one card at a time, board by board,
// where the director types the North-South points or a code.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario::ui {

class TFormScheda : public QWidget {
    Q_OBJECT
  public:
    // afterStore runs after each stored card, for the grid beside to follow.
    TFormScheda(Tournament& t, Dialogs& ui, std::function<void()> afterStore, QWidget* parent = nullptr);
    // "Inizio": reads the OUT files and shows the first card; false, and
    // nothing shown, when they could not be read.
    bool ButInizioClick();
    // "Prossima": stores the card and shows the next.
    void ButProssimaClick();
    // Shows the card the core left.
    void showCard();

  private:
    // The typed fields go to the core's card before a command reads them.
    void takeFields();

    Tournament& t_;
    Dialogs& ui_;
    std::function<void()> afterStore_;
    QLineEdit* EditBoard;
    QLineEdit* EditNS;
    QLineEdit* EditEW;
    QLineEdit* EditPunti;
    QCheckBox* CheckPass;
    QCheckBox* CheckArbitro;
};

}  // namespace tavolario::ui
