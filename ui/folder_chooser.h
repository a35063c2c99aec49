// The folder chooser ("Scelta Torneo"): the mounted file systems, when there
// are several, a tree of folders and a button to make a new one; a click
// makes the folder the tournament folder.
#pragma once

#include <QComboBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>
#include <functional>
#include <string>

namespace tavolario::ui {

class TSceltaCartella : public QWidget {
    Q_OBJECT
  public:
    // chosen is called with the clicked folder and the folder the list stands in.
    TSceltaCartella(std::function<void(const std::string& folder, const std::string& listFolder)> chosen,
                    QWidget* parent = nullptr);
    // Shows the chooser opened on folder.
    void openAt(const QString& folder);
    // Shows the chooser on the drive selected in the drive box.
    void openAtDrive();
    // A click on the entry of path (what the tests and the mouse do).
    void DirectoryListBox1Click(const QString& path);
    // "Nuova cartella": the folder name is made inside the selected folder
    // (the root when none is) and chosen; false when it cannot be made.
    bool newFolder(const QString& name);
    QTreeView* tree() const { return DirectoryListBox1; }

  private:
    std::function<void(const std::string&, const std::string&)> chosen_;
    QComboBox* DriveComboBox1;
    QTreeView* DirectoryListBox1;
    QPushButton* ButNuova;
    QFileSystemModel* model_;
};

}  // namespace tavolario::ui
