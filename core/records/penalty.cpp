// The matchpoints of a penalty's amount.
#include "core/records/penalty.h"

#include <cstdlib>

namespace tavolario {
namespace {

// A decimal number of at most 6 digits, with a comma or a point; nothing otherwise.
std::optional<double> decimal(std::string text) {
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789.,") != std::string::npos)
        return std::nullopt;
    for (char& c : text)
        if (c == ',') c = '.';
    if (text.find('.') != text.rfind('.') || text == ".") return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::optional<double> penaltyMatchpoints(const std::string& amount, double top) {
    const size_t slash = amount.find('/');
    if (slash == std::string::npos) return decimal(amount);
    const std::optional<double> over = decimal(amount.substr(0, slash));
    const std::optional<double> under = decimal(amount.substr(slash + 1));
    if (!over || !under || *under == 0) return std::nullopt;
    return *over / *under * top;
}

}  // namespace tavolario
