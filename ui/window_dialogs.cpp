// The save-file and print dialogs of the toolkit.
#include "ui/window_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>

namespace tavolario::ui {

std::string QtWindowDialogs::chooseFile(const SaveRequest& request) {
    // In the tournament folder when there is one, with the command's own name.
    QString start = QString::fromStdString(request.folder.empty() ? initialFolder_ : request.folder);
    if (!start.isEmpty() && !QDir(start).exists()) start = QString::fromStdString(initialFolder_);
    start = QFileInfo(QDir(start), QString::fromStdString(request.name)).filePath();
    const QString filter = QString::fromStdString(request.filter);
    QFileDialog dialog(parent_, "Salva", start, filter + ";;Tutti i files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmReplace);
    const qsizetype dot = filter.lastIndexOf("*.");
    if (dot >= 0) dialog.setDefaultSuffix(filter.mid(dot + 2).chopped(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    lastChosen_ = dialog.selectedFiles().front().toStdString();
    return lastChosen_;
}

std::string QtWindowDialogs::chooseFileToOpen() {
    QFileDialog dialog(parent_, "Apri", QString::fromStdString(initialFolder_),
                       "Testo (*.txt);;Smazzate (*.pbn);;Tutti i files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().front().toStdString();
}

PageCanvas* QtWindowDialogs::choosePrinter(int& copies, const std::string& pdfPath) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(kPrinterDotsPerInch);
    printer_->setFullPage(true);
    // The job, and the PDF when printed to a file, take the report's own name
    // ("Classifica", "Cartellini"); the printer stays the one the system chose.
    const QFileInfo pdf(QString::fromStdString(pdfPath));
    printer_->setDocName(pdfPath.empty() ? QString("Stampa di ZEMO Tavolario V20") : pdf.completeBaseName());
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
