// The projector's options, written into the live options as they change.
#include "ui/projector_options.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>

#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {

// As a Qt::Window it opens as its own top-level window; the widgets below are its children.
TImpostaProiezione::TImpostaProiezione(Tournament& t, QWidget* parent) : QWidget(parent, Qt::Window), t_(t) {
    setWindowTitle("Proiezione - impostazioni");
    closeOnEscape(this);
    SpinRighe = new QSpinBox(this);
    SpinRighe->setObjectName("SpinRighe");
    SpinRighe->setRange(4, 40);
    SpinSecondi = new QSpinBox(this);
    SpinSecondi->setObjectName("SpinSecondi");
    SpinSecondi->setRange(2, 120);
    EditCircolo = new QLineEdit(this);
    EditCircolo->setObjectName("EditCircolo");
    ComboSchermo = new QComboBox(this);
    ComboSchermo->setObjectName("ComboSchermo");
    auto* form = new QFormLayout(this);
    form->addRow("Righe per pagina", SpinRighe);
    form->addRow("Secondi per pagina", SpinSecondi);
    form->addRow("Nome del circolo", EditCircolo);
    form->addRow("Schermo", ComboSchermo);
    // Each change goes straight into t_.live with no Apply step; setValue in showOptions also
    // fires valueChanged, writing back the value just read.
    connect(SpinRighe, &QSpinBox::valueChanged, this, [this](int rows) { t_.live.rowsPerPage = rows; });
    connect(SpinSecondi, &QSpinBox::valueChanged, this,
            [this](int seconds) { t_.live.secondsPerPage = seconds; });
    // textEdited fires only on typing, so setText in showOptions writes nothing back.
    connect(EditCircolo, &QLineEdit::textEdited, this,
            [this](const QString& name) { t_.live.clubName = typedText(name); });
    // Item 0 is the last-screen choice and is stored as -1; item k+1 stores screen k.
    connect(ComboSchermo, &QComboBox::activated, this, [this](int index) { t_.live.screen = index - 1; });
    resize(360, 160);
}

void TImpostaProiezione::showOptions() {
    SpinRighe->setValue(t_.live.rowsPerPage);
    SpinSecondi->setValue(t_.live.secondsPerPage);
    EditCircolo->setText(shownText(t_.live.clubName));
    // The list is rebuilt on each showing because screens can be added or removed between
    // showings.
    ComboSchermo->clear();
    ComboSchermo->addItem("L'ultimo schermo");
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int k = 0; k < screens.size(); ++k)
        ComboSchermo->addItem(QString("Schermo %1 (%2)").arg(k + 1).arg(screens[k]->name()));
    // With two screens the combo holds three items: screen 1 shows item 2, screen -1 shows item 0,
    // and a stored screen 3 (3+1 = 4, not below 3) falls back to item 0 without changing t_.live,
    // since setCurrentIndex does not fire activated.
    ComboSchermo->setCurrentIndex(t_.live.screen + 1 < ComboSchermo->count() ? t_.live.screen + 1 : 0);
    show();
    raise();
}

}  // namespace tavolario::ui
