// The boards-by-round window ("Boards turni"): the summary grid of a
// "Howell std" search, board sets down the side, rounds across the top.
#pragma once

#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

namespace tavolario::ui {

class TBoardsXturni : public QWidget {
    Q_OBJECT
  public:
    explicit TBoardsXturni(QWidget* parent = nullptr);
    // Shows the grid texts: row 0 holds the round numbers, column 0 the board sets.
    void showSummary(const std::vector<std::vector<std::string>>& texts);
    QTableWidget* grid() const { return StringGrid1; }

  private:
    QTableWidget* StringGrid1;
};

}  // namespace tavolario::ui
