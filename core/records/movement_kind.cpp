// Texts of the movement kinds.
#include "core/records/movement_kind.h"

namespace tavolario {

const char* movementKindText(MovementKind kind) {
    switch (kind) {
        case MovementKind::Mitchell:
            return "Mitchell";
        case MovementKind::HowellStd:
            return "Howell std";
        case MovementKind::Howell234:
            return "Howell 234";
    }
    // Reached only by a value outside the three enumerators; it gives an empty text.
    return "";
}

std::optional<MovementKind> movementKindOf(const std::string& text) {
    // The comparison is exact and case-sensitive against movementKindText's own texts, so the two
    // functions stay inverse. A text such as "howell std" or one with extra spaces yields nothing.
    for (const MovementKind kind :
         {MovementKind::Mitchell, MovementKind::HowellStd, MovementKind::Howell234}) {
        if (text == movementKindText(kind)) return kind;
    }
    return std::nullopt;
}

}  // namespace tavolario
