// The season ranking ("Campionato"): the period, pairs or players, the
// scheme, and the ranking of the evenings closed in the club's database,
// printed ("Stampa") or written as a web page ("Pubblica").
#pragma once

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QWidget>

#include "core/records/season_records.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "ui/club_database.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {

// The lines of the season sheet under its column headings; the ranked
// rows on white, those with too few evenings in grey.
class SeasonModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit SeasonModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setSheet(SeasonSheet sheet);
    const SeasonSheet& sheet() const { return sheet_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    SeasonSheet sheet_;
};

class TCampionato : public QWidget {
    Q_OBJECT
  public:
    TCampionato(const Tournament& t, ClubDatabase& database, Dialogs& ui, WindowDialogs& dialogs,
                QWidget* parent = nullptr);
    // Shows the window with the ranking of the choices on screen.
    void showSeason();
    const SeasonModel& model() const { return model_; }

    // "Mostra", "Stampa", "Pubblica": true when the ranking was shown,
    // printed or written.
    bool ButMostraClick();
    bool ButStampaClick();
    bool ButPubblicaClick();

    QLineEdit* EditDal;
    QLineEdit* EditAl;
    QRadioButton* ButCoppie;
    QRadioButton* ButGiocatori;
    QComboBox* ComboSchema;
    QSpinBox* SpinMigliori;
    QSpinBox* SpinMinimo;
    QLineEdit* EditPunti;

  private:
    // The options as the fields hold them; nothing when the points are no numbers (said).
    std::optional<SeasonRankOptions> typedOptions();
    // Shows only the fields of the scheme chosen.
    void schemeChosen();

    const Tournament& t_;
    ClubDatabase& database_;
    Dialogs& ui_;
    WindowDialogs& dialogs_;
    SeasonModel model_;
    QTableView* StringGrid1;
    QLabel* LabelTitolo;
    QLabel* LabelMigliori;
    QLabel* LabelMinimo;
    QLabel* LabelPunti;
};

}  // namespace tavolario::ui
