// The three movement kinds and their texts, which appear only where the
// program meets the person or a file: the setup field and the IN reader.
#pragma once

#include <optional>
#include <string>

namespace tavolario {

enum class MovementKind { Mitchell, HowellStd, Howell234 };

// "Mitchell", "Howell std" or "Howell 234".
const char* movementKindText(MovementKind kind);

// The kind a setup text names exactly, or nothing for any other text.
std::optional<MovementKind> movementKindOf(const std::string& text);

}  // namespace tavolario
