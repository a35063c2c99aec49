// How the core's texts and colours reach the screen, and typed text the
// core: stored bytes decoded for display (UTF-8 when valid, else
// Windows-1252), a cell's colour, a grid header's style, and what a person
// typed as UTF-8 bytes.
#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "core/records/row_models.h"
#include "core/state/display_text.h"

namespace tavolario::ui {

inline QString shownText(const std::string& bytes) {
    return QString::fromUtf8(toDisplayText(bytes));
}

inline std::string typedText(const QString& typed) {
    return typed.toUtf8().toStdString();
}

inline QColor shownColour(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// The style of a grid's fixed header: its sections filled with the core's
// colour, in bold, framed by border (a style colour, "#a0a060").
inline QString headerStyle(const Rgb& fill, const char* border) {
    return QString(
               "QHeaderView::section { background-color: rgb(%1, %2, %3); font-weight: bold; "
               "border: 1px solid %4; padding: 2px; }")
        .arg(fill.red)
        .arg(fill.green)
        .arg(fill.blue)
        .arg(border);
}

}  // namespace tavolario::ui
