// The file, folder, print and new evening dialogs of the windows, behind an interface
// that the tests answer without a person: one save-file dialog shared by its
// commands, which proposes the name last chosen, and the print dialog.
#pragma once

#include <QPrinter>
#include <QWidget>
#include <memory>
#include <string>

#include "core/state/dialogs.h"
#include "core/state/page_canvas.h"
#include "ui/painter_canvas.h"

namespace tavolario::ui {

class WindowDialogs : public SaveFileDialog,
                      public OpenFileDialog,
                      public PrintDialog,
                      public NewEveningDialog {
  public:
    // The folder the file dialogs open in when a command names none, set by the folder chooser.
    virtual void setInitialFolder(const std::string& folder) = 0;
    // The path of the file last chosen in the save dialog, for the status line.
    virtual std::string lastSaved() const = 0;
};

// Names the print job after the report ("Cartellini" of ".../Cartellini.pdf")
// and proposes pdfPath, in the tournament folder, as the file the print
// dialog writes when the director prints to a file.
void proposePdfFile(QPrinter& printer, const std::string& pdfPath);

// The dialogs of the toolkit.
class QtWindowDialogs : public WindowDialogs {
  public:
    explicit QtWindowDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::string chooseFile(const SaveRequest& request) override;
    std::string chooseFileToOpen() override;
    std::string chooseFileOfType(const std::string& filter) override;
    std::optional<NewEvening> askNewEvening(const NewEvening& proposed) override;
    PageCanvas* choosePrinter(int& copies, const std::string& pdfPath) override;
    std::string lastSaved() const override { return lastChosen_; }
    void setInitialFolder(const std::string& folder) override { initialFolder_ = folder; }

  private:
    QWidget* parent_;
    std::string initialFolder_;
    std::string lastChosen_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace tavolario::ui
