// "Stato della Serata": where play stands at every table, round by round,
// the counts, the round most tables are on and the tables behind, with a
// status line for a file the last reading had to leave for later.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "core/records/evening_status.h"

namespace tavolario::ui {

class TStatoSerata : public QWidget {
    Q_OBJECT
  public:
    explicit TStatoSerata(QWidget* parent = nullptr);
    // Shows the status the core computed, and what is pending (none when empty).
    void showStatus(const EveningStatus& status, const std::string& pending);
    QTableWidget* grid() const { return StringGrid1; }
    QString countsText() const { return LabelConteggi->text(); }
    QString pendingText() const { return LabelAttesa->text(); }

  private:
    QTableWidget* StringGrid1;
    QLabel* LabelConteggi;
    QLabel* LabelRitardo;
    QLabel* LabelAttesa;
};

}  // namespace tavolario::ui
