// The split and weighted score dialog: two kinds, their fields, and the
// buttons "OK", "Togli" (no split or weighted score) and "Annulla". The
// fields are read by the core when the row takes them.
#include "ui/split_score_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/shown_text.h"

namespace tavolario::ui {

TPunteggioDiviso::TPunteggioDiviso(const SplitFields& fields, QWidget* parent)
    : QDialog(parent), shown_(fields) {
    setWindowTitle("Punteggio diviso/ponderato");
    setObjectName("PunteggioDiviso");
    auto* place = new QLabel(shownText(fields.place), this);
    QFont bold = place->font();
    bold.setBold(true);
    place->setFont(bold);
    RadioDiviso = new QRadioButton("Diviso: ogni linea il suo punteggio", this);
    RadioDiviso->setObjectName("RadioDiviso");
    RadioPonderato = new QRadioButton("Ponderato: parti di più punteggi", this);
    RadioPonderato->setObjectName("RadioPonderato");
    (fields.weighted ? RadioPonderato : RadioDiviso)->setChecked(true);
    connect(RadioDiviso, &QRadioButton::toggled, this, [this] { kindChanged(); });

    auto* split = new QGroupBox("Punteggio diviso", this);
    auto* splitGrid = new QGridLayout(split);
    EditPuntiNS = new QLineEdit(shownText(fields.nsPoints), split);
    EditPuntiNS->setObjectName("EditPuntiNS");
    EditPuntiEO = new QLineEdit(shownText(fields.ewPoints), split);
    EditPuntiEO->setObjectName("EditPuntiEO");
    splitGrid->addWidget(new QLabel("Punti N/S, come li segna N/S (620)", split), 0, 0);
    splitGrid->addWidget(EditPuntiNS, 0, 1);
    splitGrid->addWidget(new QLabel("Punti E/O, come li segna E/O (-170)", split), 1, 0);
    splitGrid->addWidget(EditPuntiEO, 1, 1);

    auto* weighted = new QGroupBox("Punteggio ponderato (parti che fanno 100%)", this);
    auto* weightedGrid = new QGridLayout(weighted);
    weightedGrid->addWidget(new QLabel("%", weighted), 0, 0);
    weightedGrid->addWidget(new QLabel("Punti N/S", weighted), 0, 1);
    for (size_t k = 0; k < EditPunti.size(); ++k) {
        EditPercento[k] = new QLineEdit(shownText(fields.percents[k]), weighted);
        EditPercento[k]->setObjectName(QString("EditPercento%1").arg(k + 1));
        EditPunti[k] = new QLineEdit(shownText(fields.points[k]), weighted);
        EditPunti[k]->setObjectName(QString("EditPunti%1").arg(k + 1));
        weightedGrid->addWidget(EditPercento[k], static_cast<int>(k) + 1, 0);
        weightedGrid->addWidget(EditPunti[k], static_cast<int>(k) + 1, 1);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText("Annulla");
    auto* remove = buttons->addButton("Togli", QDialogButtonBox::DestructiveRole);
    remove->setObjectName("ButTogli");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, [this] {
        removed_ = true;
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addWidget(RadioDiviso);
    layout->addWidget(split);
    layout->addWidget(RadioPonderato);
    layout->addWidget(weighted);
    layout->addWidget(buttons);
    kindChanged();
}

void TPunteggioDiviso::kindChanged() {
    const bool weighted = RadioPonderato->isChecked();
    EditPuntiNS->parentWidget()->setEnabled(!weighted);
    EditPunti[0]->parentWidget()->setEnabled(weighted);
}

SplitFields TPunteggioDiviso::fields() const {
    SplitFields typed;
    typed.place = shown_.place;
    typed.weighted = RadioPonderato->isChecked();
    if (removed_) return typed;
    if (!typed.weighted) {
        typed.nsPoints = typedText(EditPuntiNS->text());
        typed.ewPoints = typedText(EditPuntiEO->text());
        return typed;
    }
    for (size_t k = 0; k < EditPunti.size(); ++k) {
        typed.percents[k] = typedText(EditPercento[k]->text());
        typed.points[k] = typedText(EditPunti[k]->text());
    }
    return typed;
}

}  // namespace tavolario::ui
