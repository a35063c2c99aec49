// The key every secondary window shares: Esc closes it, as the close box does.
#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tavolario::ui {

inline void closeOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace tavolario::ui
