// Each pair or player gathers one figure an evening (its percentage, or the
// points of its place), and the scheme makes one figure of them.
#include "core/scoring/season_ranking.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace tavolario {
namespace {

// Strips spaces and tabs from both ends; text that is all blanks gives "".
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One figure is pushed for each evening line that counts for this entrant's key, in the order the
// evenings are given.
struct Entrant {
    std::string name;
    std::vector<double> figures;  // one an evening
};

// The entrants a pair's line counts for: the pair, or its players.
std::vector<std::pair<std::string, std::string>> entrantsOf(
    const SeasonPairResult& pair, const std::map<int64_t, const Player*>& registered, bool byPlayer) {
    // By pair, the key and the name are both the trimmed names text, and blank names give no
    // entrant. By player, both registered ids give "#id" keys, so a player is matched by id
    // whatever the spelling. Otherwise the names text is split into players.
    std::vector<std::pair<std::string, std::string>> keys;  // key, name
    const std::string names = trimmed(pair.names);
    if (!byPlayer) {
        if (!names.empty()) keys.emplace_back(names, names);
        return keys;
    }
    const auto linked = [&registered](int64_t id) -> const Player* {
        const auto found = registered.find(id);
        return found == registered.end() ? nullptr : found->second;
    };
    const Player* first = linked(pair.player1);
    const Player* second = linked(pair.player2);
    // Both players must be registered. If only one is, both fall back to the names as written.
    if (first != nullptr && second != nullptr) {
        for (const Player* p : {first, second})
            keys.emplace_back("#" + std::to_string(p->id), trimmed(p->surname + " " + p->name));
        return keys;
    }
    for (const std::string& name : pairPlayerNames(names))
        keys.emplace_back(name, name);
    return keys;
}

// Figures are compared at hundredths. For example, 54.996 and 55.004 both become 5500, so they
// tie.
long long shown(double figure) {
    return std::llround(figure * 100);
}

}  // namespace

// Averages the points of the places the tied pairs take up, and a place past the table's end is
// worth 0. With table {10, 8, 6}, place 2 shared by 2 gives (8+6)/2 = 7, and place 3 shared by 2
// gives (6+0)/2 = 3.
double placePoints(const std::vector<double>& table, int place, int sharing) {
    if (place < 1 || sharing < 1) return 0;
    double sum = 0;
    for (int k = place; k < place + sharing; ++k)
        sum += k <= static_cast<int>(table.size()) ? table[static_cast<size_t>(k - 1)] : 0;
    return sum / sharing;
}

// Only the first " - " separates: "A - B" gives {"A", "B"}, text without it gives one name, and
// blank halves are dropped.
std::vector<std::string> pairPlayerNames(const std::string& names) {
    std::vector<std::string> players;
    const size_t dash = names.find(" - ");
    const std::string first = trimmed(names.substr(0, dash));
    if (!first.empty()) players.push_back(first);
    if (dash != std::string::npos) {
        const std::string second = trimmed(names.substr(dash + 3));
        if (!second.empty()) players.push_back(second);
    }
    return players;
}

std::vector<SeasonRow> rankSeason(const std::vector<SeasonEvening>& evenings,
                                  const std::vector<Player>& players, const SeasonRankOptions& options) {
    std::map<int64_t, const Player*> registered;
    for (const Player& p : players)
        registered[p.id] = &p;
    std::map<std::string, Entrant> entrants;
    for (const SeasonEvening& evening : evenings) {
        // How many pairs share each place of each list.
        std::map<std::pair<std::string, int>, int> sharing;
        for (const SeasonPairResult& pair : evening.pairs)
            ++sharing[{pair.list, pair.place}];
        for (const SeasonPairResult& pair : evening.pairs) {
            const double figure =
                options.scheme == SeasonScheme::PointsPerPlace
                    ? placePoints(options.points, pair.place, sharing[{pair.list, pair.place}])
                    : pair.percent;
            // By player, each of the two players gets the pair's whole figure.
            for (const auto& entrant : entrantsOf(pair, registered, options.byPlayer)) {
                Entrant& e = entrants[entrant.first];
                // The name is overwritten on every evening, so the last evening's spelling is the
                // one shown.
                e.name = entrant.second;
                e.figures.push_back(figure);
            }
        }
    }
    std::vector<SeasonRow> rows;
    for (auto& entry : entrants) {
        Entrant& e = entry.second;
        const int played = static_cast<int>(e.figures.size());
        SeasonRow row{1, e.name, played, 0, 0};
        // BestAverage sorts the figures high to low and averages the best options.best of them, at
        // least one. Figures 60, 55, 50, 45 with best 3 give 55. An entrant with fewer than
        // options.minimum evenings gets place 0. Every other scheme sums all its figures.
        if (options.scheme == SeasonScheme::BestAverage) {
            std::sort(e.figures.begin(), e.figures.end(), std::greater<>());
            row.counted = std::min(played, std::max(options.best, 1));
            row.dropped = played - row.counted;
            row.figure =
                std::accumulate(e.figures.begin(), e.figures.begin() + row.counted, 0.0) / row.counted;
            if (played < options.minimum) row.place = 0;
        } else {
            row.figure = std::accumulate(e.figures.begin(), e.figures.end(), 0.0);
        }
        rows.push_back(row);
    }
    // Rows with place 0 go last, then rows are ordered by figure at hundredths, highest first,
    // then by name.
    std::sort(rows.begin(), rows.end(), [](const SeasonRow& a, const SeasonRow& b) {
        if ((a.place == 0) != (b.place == 0)) return a.place != 0;
        if (shown(a.figure) != shown(b.figure)) return shown(a.figure) > shown(b.figure);
        return a.name < b.name;
    });
    // Equal figures at hundredths share a place and the next place skips (1, 2, 2, 4). The loop
    // stops at the first place-0 row, since those are all at the end.
    for (size_t k = 0; k < rows.size() && rows[k].place != 0; ++k)
        rows[k].place = k > 0 && shown(rows[k].figure) == shown(rows[k - 1].figure) ? rows[k - 1].place
                                                                                    : static_cast<int>(k + 1);
    return rows;
}

}  // namespace tavolario
