// The card entry window: board, pairs and points of one result, the codes
// the director may type, and the two buttons.
#include "ui/card_entry_window.h"

#include <QCloseEvent>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/manual_entry.h"
#include "ui/message_boxes.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {

// afterStore is moved in and kept, to be called after every store attempt.
TFormScheda::TFormScheda(Tournament& t, Dialogs& ui, std::function<void()> afterStore, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(t), ui_(ui), afterStore_(std::move(afterStore)) {
    setWindowTitle("Scheda");
    closeOnEscape(this);
    auto* title = new QLabel("Board N:", this);
    QFont large = title->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 6);
    title->setFont(large);
    EditBoard = new QLineEdit(this);
    EditBoard->setObjectName("EditBoard");
    EditBoard->setFont(large);
    EditBoard->setMaximumWidth(70);
    EditNS = new QLineEdit(this);
    EditNS->setObjectName("EditNS");
    EditEW = new QLineEdit(this);
    EditEW->setObjectName("EditEW");
    // The East-West pair follows from the board and North-South pair. takeFields never reads it
    // back.
    EditEW->setReadOnly(true);  // shown only
    EditPunti = new QLineEdit(this);
    EditPunti->setObjectName("EditPunti");
    CheckPass = new QCheckBox("Tutti passano", this);
    CheckPass->setObjectName("CheckPass");
    CheckArbitro = new QCheckBox("Intervento arbitro", this);
    CheckArbitro->setObjectName("CheckArbitro");
    // Hidden, but showCard still sets it from the card's director flag, and takeFields does not
    // read it.
    CheckArbitro->setVisible(false);
    auto* ButInizio = new QPushButton("Inizio", this);
    ButInizio->setObjectName("ButInizio");
    auto* ButProssima = new QPushButton("Prossima", this);
    ButProssima->setObjectName("ButProssima");
    // Default button, so Enter on a field not otherwise connected presses "Prossima".
    ButProssima->setDefault(true);
    connect(ButInizio, &QPushButton::clicked, this, [this] { ButInizioClick(); });
    connect(ButProssima, &QPushButton::clicked, this, [this] { ButProssimaClick(); });
    // Enter in the points stores the card and moves on, the same as "Prossima".
    connect(EditPunti, &QLineEdit::returnPressed, this, [this] { ButProssimaClick(); });
    // Enter in the board or the pair moves on to the next field, as in the points it stores.
    connect(EditBoard, &QLineEdit::returnPressed, this, [this] { EditNS->setFocus(); });
    // Enter in the North-South field moves on to the points, selected so new typing replaces them.
    connect(EditNS, &QLineEdit::returnPressed, this, [this] {
        EditPunti->setFocus();
        EditPunti->selectAll();
    });
    LabelPlace = new QLabel(this);
    LabelPlace->setObjectName("LabelPlace");
    EditVaiBoard = new QLineEdit(this);
    EditVaiBoard->setObjectName("EditVaiBoard");
    EditVaiBoard->setMaximumWidth(50);
    EditVaiTavolo = new QLineEdit(this);
    EditVaiTavolo->setObjectName("EditVaiTavolo");
    EditVaiTavolo->setMaximumWidth(50);
    auto* ButVai = new QPushButton("Vai", this);
    ButVai->setObjectName("ButVai");
    connect(ButVai, &QPushButton::clicked, this, [this] { ButVaiClick(); });
    connect(EditVaiBoard, &QLineEdit::returnPressed, this, [this] { EditVaiTavolo->setFocus(); });
    // Enter in the table field jumps, so board, Enter, table, Enter reaches a card.
    connect(EditVaiTavolo, &QLineEdit::returnPressed, this, [this] { ButVaiClick(); });

    auto* heading = new QHBoxLayout();
    heading->addWidget(title);
    heading->addWidget(EditBoard);
    heading->addStretch();
    heading->addWidget(LabelPlace);
    auto* fields = new QFormLayout();
    fields->addRow("Coppia NS", EditNS);
    fields->addRow("Coppia EW", EditEW);
    fields->addRow("Punteggio", EditPunti);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(ButInizio);
    buttons->addWidget(ButProssima);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(fields);
    layout->addWidget(CheckPass);
    layout->addWidget(new QLabel("1xxyy : Interv,Arbitr. con xx%  e  yy%", this));
    layout->addWidget(new QLabel("0 : mano non giocata", this));
    layout->addWidget(new QLabel("A+ A= A- : arbitrale 60%, 50%, 40%", this));
    layout->addLayout(buttons);
    auto* jump = new QHBoxLayout();
    jump->addWidget(new QLabel("Vai al board", this));
    jump->addWidget(EditVaiBoard);
    jump->addWidget(new QLabel("tavolo", this));
    jump->addWidget(EditVaiTavolo);
    jump->addWidget(ButVai);
    jump->addStretch();
    layout->addLayout(jump);
    resize(320, 340);
}

void TFormScheda::showCard() {
    const CardFields& card = t_.edit.card;
    EditBoard->setText(shownText(card.board));
    EditNS->setText(shownText(card.nsPair));
    EditEW->setText(shownText(card.ewPair));
    EditPunti->setText(shownText(card.points));
    CheckPass->setChecked(card.allPass);
    CheckArbitro->setChecked(card.directorFlag);
    const CardPlace place = cardPlace(t_);
    // A place number of 0 or less leaves the label blank, for example when no card is being
    // walked.
    LabelPlace->setText(place.number > 0 ? QString("Scheda %1 di %2").arg(place.number).arg(place.count)
                                         : "");
    show();
    raise();
    // Focus ends on the points with their text selected, ready for the next score to overwrite.
    EditPunti->setFocus();
    EditPunti->selectAll();
}

void TFormScheda::takeFields() {
    // Only board, North-South pair, points and all-pass go back to the core's card.
    t_.edit.card.board = typedText(EditBoard->text());
    t_.edit.card.nsPair = typedText(EditNS->text());
    t_.edit.card.points = typedText(EditPunti->text());
    t_.edit.card.allPass = CheckPass->isChecked();
}

bool TFormScheda::ButInizioClick() {
    // What is on screen reaches the edit session before startCardEntry, which may ask about it.
    commitTyping();
    return startFrom(nullptr);
}

bool TFormScheda::startFrom(const FolderReading* reading) {
    // On failure the window is neither filled nor shown.
    if (!startCardEntry(t_, ui_, reading)) return false;
    showCard();
    return true;
}

bool TFormScheda::ButProssimaClick() {
    // The fields must be copied into the card before saveCardEntry reads it.
    takeFields();
    const bool stored = saveCardEntry(t_, ui_);
    // Runs whether or not the card was stored, so the grid beside follows either way.
    if (afterStore_) afterStore_();
    // A refused card keeps the typed fields on screen for correction.
    if (stored) showCard();
    return stored;
}

bool TFormScheda::ButVaiClick() {
    // What was typed on the card on screen is asked about first, as on closing.
    if (typed() && !settleCard()) return false;  // the card stays as typed
    // The jump happens only when the core accepts the typed board and table.
    if (!jumpToCard(t_, typedText(EditVaiBoard->text()), typedText(EditVaiTavolo->text()), ui_)) return false;
    showCard();
    return true;
}

bool TFormScheda::settleCard() {
    // Saving goes through "Prossima", so afterStore runs as on any store. Dropping puts back the
    // card as it was last shown, so the typing is lost.
    return settleWindowTyping(
        ui_, cardSaveQuestion(t_), [this] { return ButProssimaClick(); },
        [this] { t_.edit.card = t_.edit.cardShown; });  // the card as the walk showed it
}

bool TFormScheda::typed() {
    // A hidden window's fields are not read, so stale widget text cannot overwrite the card.
    if (isVisible()) takeFields();
    return typingOf(t_.edit).card;
}

void TFormScheda::commitTyping() {
    // Like typed(), reads the fields only while the window is visible.
    if (isVisible()) takeFields();
}

void TFormScheda::followEvening() {
    // Only a visible window is refreshed, because showCard would otherwise open it.
    if (isVisible()) showCard();
}

void TFormScheda::closeEvent(QCloseEvent* event) {
    // An ignored event keeps the window open with the typing left as it was.
    if (isVisible() && typed() && !settleCard()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace tavolario::ui
