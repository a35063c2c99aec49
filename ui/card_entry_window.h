// The card entry ("Scheda"): the results one card at a time, board by board,
// where the director types the North-South points or a code.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/commands/evening.h"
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
    // "Inizio" on a reading of the folder made beforehand on a worker.
    bool startFrom(const FolderReading* reading);
    // "Prossima": stores the card and shows the next; false when it was not stored.
    bool ButProssimaClick();
    // "Vai": the card of the board and table typed beside it.
    bool ButVaiClick();
    // Shows the card the core left.
    void showCard();
    // Puts what is typed on the card on screen into the edit session, for
    // a command that is about to ask about the typing.
    void commitTyping();
    // After the evening was read again: the card as the walk now shows it.
    void followEvening();

  protected:
    // Closing (the close box, Esc) with points typed and not stored asks first.
    void closeEvent(QCloseEvent* event) override;

  private:
    // The typed fields go to the core's card before a command reads them.
    void takeFields();
    // Asks about the card typed: true once saved or dropped.
    bool settleCard();
    // Returns true when the fields differ from the card as it was shown.
    bool typed();

    Tournament& t_;
    Dialogs& ui_;
    std::function<void()> afterStore_;
    QLineEdit* EditBoard;
    QLineEdit* EditNS;
    QLineEdit* EditEW;
    QLineEdit* EditPunti;
    QCheckBox* CheckPass;
    QCheckBox* CheckArbitro;
    QLabel* LabelPlace;
    QLineEdit* EditVaiBoard;
    QLineEdit* EditVaiTavolo;
};

}  // namespace tavolario::ui
