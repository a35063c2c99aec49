// "Proiezione": the provisional ranking on a second screen for the playing
// room, in large type, a page of rows at a time; the round and the counts
// over it, the club's name when set. It shows nothing of any board (no
// contract, traveller or auction), opens no dialog, and Esc closes it.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "core/records/evening_status.h"
#include "core/records/row_models.h"
#include "core/records/tournament.h"

namespace tavolario::ui {

class TProiezione : public QWidget {
    Q_OBJECT
  public:
    explicit TProiezione(const Tournament& t, QWidget* parent = nullptr);
    // Full screen on the screen the options choose (the last one by default).
    void showOnScreen();
    // Shows the ranking rows of the evening in place, from the first page.
    void showRanking(const EveningStatus& status);
    // The page shown, from 0, and how many there are.
    int page() const { return page_; }
    int pages() const;
    // Moves to the next page, after the last back to the first.
    void nextPage();
    // The rows on screen, their cells joined by spaces, for the tests.
    std::vector<QString> rowTexts() const;

  protected:
    // A new size (full screen arrives after the window is shown, or another
    // screen) lays the page out again for its height.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showPage();

    const Tournament& t_;
    std::vector<RankingRow> rows_;
    int page_ = 0;
    QTimer turn_;
    QLabel* LabelClub;
    QLabel* LabelTitolo;
    QLabel* LabelNote;
    QGridLayout* rowsGrid_;
    std::vector<QLabel*> rowLabels_;
    size_t cellsPerRow_ = 4;
};

}  // namespace tavolario::ui
