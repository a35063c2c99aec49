// A procedural penalty the director gives one pair: matchpoints or a
// fraction of a board's top, taken off that pair's total alone.
#pragma once

#include <optional>
#include <string>

namespace tavolario {

struct Penalty {
    int pair = 0;        // the pair number
    std::string amount;  // "2", "1,5" (matchpoints) or "1/4" (of a top)
    std::string reason;
    bool operator==(const Penalty&) const = default;
};

// The matchpoints a penalty's amount takes off, the top of a board being
// top; nothing for an amount that is neither a number of matchpoints (a
// comma or a point before the decimals) nor a fraction "a/b" of a top.
std::optional<double> penaltyMatchpoints(const std::string& amount, double top);

}  // namespace tavolario
