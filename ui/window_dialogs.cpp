// The save-file, print and new evening dialogs of the toolkit.
#include "ui/window_dialogs.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPushButton>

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

std::string QtWindowDialogs::chooseFileOfType(const std::string& filter) {
    QFileDialog dialog(parent_, "Apri", QString::fromStdString(initialFolder_),
                       QString::fromStdString(filter) + ";;Tutti i files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().front().toStdString();
}

std::optional<NewEvening> QtWindowDialogs::askNewEvening(const NewEvening& proposed) {
    QDialog dialog(parent_);
    dialog.setWindowTitle("Nuovo Torneo");
    auto* form = new QFormLayout(&dialog);
    auto* event = new QLineEdit(QString::fromStdString(proposed.event), &dialog);
    event->setObjectName("NuovoEvento");
    event->setPlaceholderText("Torneo del martedì");
    event->setMinimumWidth(240);
    form->addRow("Evento", event);
    auto* date =
        new QDateEdit(QDate::fromString(QString::fromStdString(proposed.date), Qt::ISODate), &dialog);
    date->setObjectName("NuovaData");
    date->setDisplayFormat("dd/MM/yyyy");
    date->setCalendarPopup(true);
    form->addRow("Data", date);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("Crea");
    buttons->button(QDialogButtonBox::Cancel)->setText("Annulla");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return NewEvening{event->text().toStdString(), date->date().toString(Qt::ISODate).toStdString()};
}

void proposePdfFile(QPrinter& printer, const std::string& pdfPath) {
    if (pdfPath.empty()) {
        printer.setDocName("Stampa di ZEMO Tavolario V20");
        return;
    }
    const QString path = QString::fromStdString(pdfPath);
    printer.setDocName(QFileInfo(path).completeBaseName());
#ifndef Q_OS_WIN
    // A file name makes the printer a PDF writer; the printer the system
    // chose is put back, so the dialog still opens on it and shows the file
    // beside "Print to File", ready for when the director prints to a file.
    // (The Windows dialog would take the name for its own "Stampa su file",
    // which writes the driver's format, not a PDF: there the name stays the
    // job's, and "Microsoft Print to PDF" asks for the file.)
    const QString systemPrinter = printer.printerName();
    printer.setOutputFileName(path);
    if (!systemPrinter.isEmpty()) printer.setPrinterName(systemPrinter);
#endif
}

PageCanvas* QtWindowDialogs::choosePrinter(int& copies, const std::string& pdfPath) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(kPrinterDotsPerInch);
    printer_->setFullPage(true);
    proposePdfFile(*printer_, pdfPath);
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
