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
