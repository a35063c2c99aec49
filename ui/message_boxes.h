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

  private:
    QWidget* parent_;
    QProgressBar* bar_ = nullptr;
};

}  // namespace tavolario::ui
