// The register of the club's players ("Giocatori"): found by typing, added,
// changed, two records of one person merged, read from and written to CSV.
#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/records/season_records.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "ui/club_database.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {

// The players found, one per row: number, surname, name, code, e-mail,
// active; those no longer active in grey.
class PlayersModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit PlayersModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setPlayers(std::vector<Player> players);
    const std::vector<Player>& players() const { return players_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<Player> players_;
};

// The two questions of the window that need more than Yes or No: the
// player's form, and which of two records stays.
class PlayerForms {
  public:
    virtual ~PlayerForms() = default;
    // The form titled title, opened on player; nothing when cancelled.
    virtual std::optional<Player> askPlayer(const Player& player, const std::string& title) = 0;
    // Which of the two stays (0 or 1), the core's proposal chosen first; nothing when cancelled.
    virtual std::optional<int> chooseKept(const Player& first, const Player& second) = 0;
};

// The toolkit's dialogs for them.
class QtPlayerForms : public PlayerForms {
  public:
    explicit QtPlayerForms(QWidget* parent) : parent_(parent) {}
    std::optional<Player> askPlayer(const Player& player, const std::string& title) override;
    std::optional<int> chooseKept(const Player& first, const Player& second) override;

  private:
    QWidget* parent_;
};

class TGiocatori : public QWidget {
    Q_OBJECT
  public:
    TGiocatori(const Tournament& t, ClubDatabase& database, Dialogs& ui, WindowDialogs& dialogs,
               QWidget* parent = nullptr);
    // Shows the window with the players the search field finds.
    void showPlayers();
    // The forms the buttons open (the tests answer them).
    void setForms(PlayerForms* forms) { forms_ = forms; }
    const PlayersModel& model() const { return model_; }
    QTableView* grid() const { return StringGrid1; }
    QLineEdit* searchField() const { return EditCerca; }

    // The buttons: true when the register changed or the file was written.
    bool ButNuovoClick();
    bool ButModificaClick();
    bool ButUnisciClick();
    bool ButImportaClick();
    bool ButEsportaClick();

  private:
    // The players of the search again, the one with id selected when found.
    void refresh(int64_t selected = 0);
    std::vector<Player> selectedPlayers() const;

    const Tournament& t_;
    ClubDatabase& database_;
    Dialogs& ui_;
    WindowDialogs& dialogs_;
    QtPlayerForms qtForms_;
    PlayerForms* forms_;
    PlayersModel model_;
    QLineEdit* EditCerca;
    QTableView* StringGrid1;
    QLabel* LabelConta;
};

}  // namespace tavolario::ui
