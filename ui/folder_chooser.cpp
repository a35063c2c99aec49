// The folder chooser: a tree of folders only, with a drive selector that
// lists the mounted file systems when there is more than one.
#include "ui/folder_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QStorageInfo>

#include "ui/window_keys.h"

namespace tavolario::ui {

TSceltaCartella::TSceltaCartella(std::function<void(const std::string&, const std::string&)> chosen,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), chosen_(std::move(chosen)) {
    setWindowTitle("Scelta Torneo");
    closeOnEscape(this);
    resize(260, 354);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DriveComboBox1->setGeometry(4, 8, 252, 22);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly())
            DriveComboBox1->addItem(volume.rootPath());
    }
    DriveComboBox1->setVisible(DriveComboBox1->count() > 1);
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        DirectoryListBox1->hideColumn(column);
    DirectoryListBox1->header()->hide();
    const int top = DriveComboBox1->isVisible() ? 34 : 8;
    DirectoryListBox1->setGeometry(4, top, 252, 316 - top);
    connect(DirectoryListBox1, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { DirectoryListBox1Click(model_->filePath(index)); });
    connect(DriveComboBox1, &QComboBox::currentTextChanged, this, [this] { openAtDrive(); });
    ButNuova = new QPushButton("Nuova cartella", this);
    ButNuova->setObjectName("ButNuova");
    ButNuova->setGeometry(4, 322, 120, 26);
    connect(ButNuova, &QPushButton::clicked, this, [this] {
        bool given = false;
        const QString name = QInputDialog::getText(
            this, "Nuova cartella", "Nome della cartella:", QLineEdit::Normal, QString(), &given);
        if (given && !name.trimmed().isEmpty() && !newFolder(name))
            QMessageBox::critical(this, "ERRORE", "Creazione cartella: " + name.trimmed());
    });
}

bool TSceltaCartella::newFolder(const QString& name) {
    const QString folder = name.trimmed();
    if (folder.isEmpty()) return false;
    const QModelIndex current = DirectoryListBox1->currentIndex();
    const QDir parent(current.isValid() ? model_->filePath(current) : QDir::rootPath());
    if (!parent.mkpath(folder)) return false;
    DirectoryListBox1Click(parent.filePath(folder));
    return true;
}

void TSceltaCartella::openAt(const QString& folder) {
    const QModelIndex index = model_->index(QDir::cleanPath(folder));
    if (index.isValid()) {
        DirectoryListBox1->setCurrentIndex(index);
        DirectoryListBox1->expand(index);
        DirectoryListBox1->scrollTo(index);
    }
    show();
    raise();
}

void TSceltaCartella::openAtDrive() {
    openAt(DriveComboBox1->count() > 0 ? DriveComboBox1->currentText() : QDir::rootPath());
}

void TSceltaCartella::DirectoryListBox1Click(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QModelIndex index = model_->index(clean);
    if (index.isValid()) DirectoryListBox1->setCurrentIndex(index);
    // The list stands in the folder that holds the clicked entry.
    const QString listFolder = QFileInfo(clean).isRoot() ? clean : QFileInfo(clean).absolutePath();
    chosen_(QDir::toNativeSeparators(clean).toStdString(),
            QDir::toNativeSeparators(listFolder).toStdString());
}

}  // namespace tavolario::ui
