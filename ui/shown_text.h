// How the core's texts and colours reach the screen, and typed text the
// core: stored bytes decoded for display (UTF-8 when valid, else
// Windows-1252), a cell's colour, and what a person typed as UTF-8 bytes.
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

}  // namespace tavolario::ui
