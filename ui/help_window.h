// The manual ("Sommario"): an Italian guide shipped inside the program,
// shown in a window of its own that does not block the main window.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace tavolario::ui {

class THelp : public QWidget {
    Q_OBJECT
  public:
    explicit THelp(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace tavolario::ui
