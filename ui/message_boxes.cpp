// Modal message boxes and the progress bar for the core.
#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "core/state/conversion.h"

namespace tavolario::ui {
namespace {

// The caption alone picks the icon: "ERRORE" and the application's title give the critical icon,
// "ATTENZIONE" the warning, "NOTA" the question mark, and any other caption, an empty one
// included, the information icon.
QMessageBox::Icon iconFor(const std::string& caption) {
    if (caption == "ERRORE" || caption == kApplicationTitle) return QMessageBox::Critical;
    if (caption == "ATTENZIONE") return QMessageBox::Warning;
    if (caption == "NOTA") return QMessageBox::Question;
    return QMessageBox::Information;
}

}  // namespace

// A box with the single OK button. The OpenBox guard is made after the box and before exec, so
// boxOpened and boxClosed bracket exactly the time the box waits for its answer.
void MessageBoxes::message(const std::string& text, const std::string& caption) {
    QMessageBox box(iconFor(caption), QString::fromStdString(caption), QString::fromUtf8(text),
                    QMessageBox::Ok, parent_);
    const OpenBox open(*this);
    box.exec();
}

bool MessageBoxes::ask(const std::string& text, const std::string& caption) {
    // Only yes/no questions run this hook; message and askToSave never call it.
    if (beforeQuestion) beforeQuestion();
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromUtf8(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // Yes is the default button, so Enter answers "Sì"; every result other than Yes, however the
    // box is left, counts as no.
    box.setDefaultButton(QMessageBox::Yes);
    box.button(QMessageBox::Yes)->setText("Sì");
    box.button(QMessageBox::No)->setText("No");
    const OpenBox open(*this);
    return box.exec() == QMessageBox::Yes;
}

// The box is returned without being shown: the caller runs exec and owns it. Cancel is the escape
// button, so Esc and the close box both answer "Annulla".
std::unique_ptr<QMessageBox> typingQuestion(const std::string& text, const std::string& caption,
                                            QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Question, QString::fromStdString(caption), QString::fromUtf8(text),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    box->button(QMessageBox::Save)->setText("Salva");
    box->button(QMessageBox::Discard)->setText("Non salvare");
    box->button(QMessageBox::Cancel)->setText("Annulla");
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

// Save returns whatever save() reports, so a failed save gives false. Discard runs discard and
// gives true. Cancel breaks out of the switch and reaches the final false.
bool settleWindowTyping(Dialogs& ui, const std::string& question, const std::function<bool()>& save,
                        const std::function<void()>& discard) {
    switch (ui.askToSave(question, "NOTA")) {
        case SaveChoice::Save:
            return save();
        case SaveChoice::Discard:
            discard();
            return true;
        case SaveChoice::Cancel:
            break;
    }
    return false;
}

SaveChoice MessageBoxes::askToSave(const std::string& text, const std::string& caption) {
    const OpenBox open(*this);
    // The temporary box lives until the end of this statement. Any result other than Save or
    // Discard becomes Cancel.
    switch (typingQuestion(text, caption, parent_)->exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
    }
}

void MessageBoxes::progress(int position) {
    // Progress is dropped until attach has given a bar.
    if (bar_ != nullptr) bar_->setValue(position);
}

}  // namespace tavolario::ui
