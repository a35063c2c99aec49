// "Punteggio diviso/ponderato": the dialog of the grid entry for the row
// under the cursor, where the director gives a split score (each line its
// own points) or a weighted one (shares of a few scores), or takes it away.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "core/commands/manual_entry.h"

namespace tavolario::ui {

class TPunteggioDiviso : public QDialog {
    Q_OBJECT
  public:
    explicit TPunteggioDiviso(const SplitFields& fields, QWidget* parent = nullptr);
    // The fields as typed; all empty after "Togli".
    SplitFields fields() const;

  private:
    // Enables the fields of the kind chosen.
    void kindChanged();

    SplitFields shown_;
    bool removed_ = false;
    QRadioButton* RadioDiviso;
    QRadioButton* RadioPonderato;
    QLineEdit* EditPuntiNS;
    QLineEdit* EditPuntiEO;
    std::array<QLineEdit*, kMaxWeightedParts> EditPercento{};
    std::array<QLineEdit*, kMaxWeightedParts> EditPunti{};
};

}  // namespace tavolario::ui
