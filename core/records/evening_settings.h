// What an evening is beyond its IN files, kept in "Serata.txt" beside them:
// the kind and sizes of the movement, the file mode, the event with its
// club, date and director, the pair that is absent when the pairs are odd,
// the rounds in which a Mitchell's pairs swap seats, and whether a Mitchell
// has one winner or two.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/movement_kind.h"
#include "core/records/penalty.h"

namespace tavolario {

struct EveningSettings {
    std::optional<MovementKind> kind;
    int tables = 0;  // 0: not said
    int rounds = 0;
    int boardsPerRound = 0;
    std::optional<bool> perTable;  // file mode "Tavoli" (true) or "Coppie"
    std::string club;
    std::string event;
    std::string date;  // "2026-12-13"
    std::string director;
    int absentPair = 0;               // the pair number whose lines are a sit-out; 0: none
    std::vector<int> switchedRounds;  // from 1: the rounds in which a Mitchell's pairs swap seats
    bool twoWinners = false;          // a Mitchell ranked North-South and East-West apart
    // An assigned 60 % or 40 % scored by the Laws: the better (worse) of it
    // and the pair's own percentage on its played boards.
    bool adjustedByAverage = false;
    std::vector<Penalty> penalties;  // in the order they were given
    // The lines of the file that the program does not know, written again
    // as they were.
    std::vector<std::string> otherLines;
    bool operator==(const EveningSettings&) const = default;
};

// "13/12/2026" for "2026-12-13"; any other text as it is.
std::string shownDate(const std::string& isoDate);

// The heading of every sheet: "Circolo del Ponte — Torneo del martedì —
// 13/12/2026", of the parts that are set; empty when none is.
std::string eventHeading(const EveningSettings& settings);

}  // namespace tavolario
