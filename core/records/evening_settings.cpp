// The texts of an evening's settings shown on the sheets.
#include "core/records/evening_settings.h"

namespace tavolario {

std::string shownDate(const std::string& isoDate) {
    // The date counts as ISO only at exactly ten characters with dashes at positions 4 and 7. Any
    // other text, including an empty one, is returned unchanged.
    const bool iso = isoDate.size() == 10 && isoDate[4] == '-' && isoDate[7] == '-';
    if (!iso) return isoDate;
    // Characters 8–9 (day), 5–6 (month) and 0–3 (year) are rearranged with slashes.
    return isoDate.substr(8, 2) + "/" + isoDate.substr(5, 2) + "/" + isoDate.substr(0, 4);
}

std::string eventHeading(const EveningSettings& settings) {
    std::string heading;
    // Empty parts are skipped, so the separator only ever stands between two present parts.
    for (const std::string& part : {settings.club, settings.event, shownDate(settings.date)}) {
        if (part.empty()) continue;
        heading += (heading.empty() ? "" : " — ") + part;
    }
    return heading;
}

}  // namespace tavolario
