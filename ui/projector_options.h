// "Opzioni > Proiezione...": the projector's rows a page, seconds a page,
// the club's name over the ranking and the screen it goes on; each change
// holds at once for the next page shown.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include "core/records/tournament.h"

namespace tavolario::ui {

class TImpostaProiezione : public QWidget {
    Q_OBJECT
  public:
    explicit TImpostaProiezione(Tournament& t, QWidget* parent = nullptr);
    // Shows the options as they stand, with the screens there are now.
    void showOptions();

  private:
    Tournament& t_;
    QSpinBox* SpinRighe;
    QSpinBox* SpinSecondi;
    QLineEdit* EditCircolo;
    QComboBox* ComboSchermo;
};

}  // namespace tavolario::ui
