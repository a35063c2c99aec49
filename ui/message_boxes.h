// The core's messages as modal boxes: the Italian text, the upper-case
// caption, an icon by caption, OK or Yes/No; and the progress bar.
#pragma once

#include <QMessageBox>
#include <QProgressBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/state/dialogs.h"

namespace tavolario::ui {

// The question about typing not saved: "Salva", "Non salvare", "Annulla".
std::unique_ptr<QMessageBox> typingQuestion(const std::string& text, const std::string& caption,
                                            QWidget* parent);

// Asks about what a window holds typed and not saved: "Salva" runs save,
// "Non salvare" runs discard. True when the window may go on; false on
// "Annulla" or when the save was not done (the typing stays).
bool settleWindowTyping(Dialogs& ui, const std::string& question, const std::function<bool()>& save,
                        const std::function<void()>& discard);

class MessageBoxes : public Dialogs {
  public:
    explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void message(const std::string& text, const std::string& caption) override;
    bool ask(const std::string& text, const std::string& caption) override;
    SaveChoice askToSave(const std::string& text, const std::string& caption) override;
    void progress(int position) override;

    // The window the boxes belong to, and the bar that shows the progress.
    void attach(QWidget* parent, QProgressBar* bar) {
        parent_ = parent;
        bar_ = bar;
    }
    // Runs before the next question is shown (the summary of a search).
    std::function<void()> beforeQuestion;
    // Run around every box, while it waits for its answer (the live
    // following holds its readings back meanwhile).
    std::function<void()> boxOpened;
    std::function<void()> boxClosed;

  private:
    // Calls boxOpened now and boxClosed at the end of the scope.
    struct OpenBox {
        explicit OpenBox(const MessageBoxes& boxes) : boxes(boxes) {
            if (boxes.boxOpened) boxes.boxOpened();
        }
        ~OpenBox() {
            if (boxes.boxClosed) boxes.boxClosed();
        }
        const MessageBoxes& boxes;
    };
    QWidget* parent_;
    QProgressBar* bar_ = nullptr;
};

}  // namespace tavolario::ui
