// The pair-names editor ("Coppie"): the pairs of the tournament with their
// names, typed here and saved to or loaded from a file.
#pragma once

#include <QAbstractTableModel>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {

// The editor rows as a grid: the pair numbers, and the names that can be typed.
class PairNamesModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit PairNamesModel(Tournament& t, QObject* parent = nullptr) : QAbstractTableModel(parent), t_(t) {}
    // Shows the rows as the core left them.
    void refresh();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    Tournament& t_;
};

class TCoppie : public QWidget {
    Q_OBJECT
  public:
    TCoppie(Tournament& t, Dialogs& ui, WindowDialogs& dialogs, QWidget* parent = nullptr);
    // Shows the editor with the rows "Input Coppie" numbered.
    void showPairs();
    PairNamesModel& model() { return model_; }
    // Where the names the editor offers come from (the players of the
    // club's register), asked each time the editor is shown.
    void setRegisterNames(std::function<std::vector<std::string>()> names) {
        registerNames_ = std::move(names);
    }
    // The names offered as the director types, "Cognome Nome".
    QStringList offeredNames() const { return offered_.stringList(); }
    QTableView* grid() const { return StringGrid1; }
    // "Salva" and "Carica": true when the names were saved or loaded.
    bool ButSaveClick();
    bool ButCaricaClick();

  protected:
    // Closing (the close box, Esc) with names typed and not saved asks first.
    void closeEvent(QCloseEvent* event) override;

  private:
    Tournament& t_;
    Dialogs& ui_;
    WindowDialogs& dialogs_;
    PairNamesModel model_;
    QStringListModel offered_;
    std::function<std::vector<std::string>()> registerNames_;
    QTableView* StringGrid1;
};

}  // namespace tavolario::ui
