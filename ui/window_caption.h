// A window's caption shown whole: the title bar holds the title beside the
// system's icon and buttons, so a window narrower than both would cut the
// event's name and date off the end.
#pragma once

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tavolario::ui {

// Sets the title and widens the window, never past the screen, until the
// title bar has room for it (the title in bold, as title bars draw it,
// and the icon and three buttons).
inline void showCaption(QWidget* window, const QString& title) {
    constexpr int kIconAndButtons = 140;
    window->setWindowTitle(title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    int wanted = QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtons;
    if (const QScreen* screen = window->screen())
        wanted = std::min(wanted, screen->availableGeometry().width());
    if (window->width() < wanted) window->resize(wanted, window->height());
}

}  // namespace tavolario::ui
