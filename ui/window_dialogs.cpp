// The save-file and print dialogs of the toolkit.
#include "ui/window_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>

namespace tavolario::ui {

std::string QtWindowDialogs::chooseFile(const std::string& proposed) {
    const std::string name = proposed.empty() ? lastChosen_ : proposed;
    QString start = QString::fromStdString(initialFolder_);
    if (!name.empty()) start = QFileInfo(QDir(start), QString::fromStdString(name)).filePath();
    QFileDialog dialog(parent_, "Salva", start, "Testo (*.txt);;Tutti i files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    const std::string chosen = dialog.selectedFiles().front().toStdString();
    lastChosen_ = QFileInfo(QString::fromStdString(chosen)).fileName().toStdString();
    return chosen;
}

std::string QtWindowDialogs::chooseFileToOpen() {
    QFileDialog dialog(parent_, "Apri", QString::fromStdString(initialFolder_),
                       "Testo (*.txt);;Tutti i files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().front().toStdString();
}

PageCanvas* QtWindowDialogs::choosePrinter(int& copies) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(kPrinterDotsPerInch);
    printer_->setFullPage(true);
    printer_->setDocName("Stampa di ZEMO Tavolario V20");
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // The layouts draw every copy themselves, each after a new page.
    copies = std::max(printer_->copyCount(), 1);
    printer_->setCopyCount(1);
    canvas_ = std::make_unique<PainterCanvas>(*printer_);
    return canvas_.get();
}

}  // namespace tavolario::ui
