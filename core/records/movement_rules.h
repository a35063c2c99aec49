// The rules of each movement kind, one row per kind, read by the setup
// rules of the main window, generation, the IN reader and the command line:
// the tables offered, the boards per round offered for a number of tables,
// the rounds a number of tables plays, and the added round of the small Howell.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/records/limits.h"
#include "core/records/movement_kind.h"

namespace tavolario {

// A list of whole numbers offered in a drop-down, from .. to, and the one proposed.
struct ChoiceRange {
    int from = 0;
    int to = 0;
    int proposed = 0;
};

// The rounds a kind plays at a number of tables: the rounds proposed, and
// the fewest and most the director may choose ("Howell std" only).
struct RoundsRule {
    int64_t proposed = 0;
    int64_t fewest = 0;
    int64_t most = 0;
};

struct MovementRules {
    MovementKind kind;
    ChoiceRange tables;
    bool roundsChosen;  // the director sets the rounds; otherwise the tables decide them
    // The boards per round offered at a number of tables; nothing where the
    // kind changes nothing.
    std::optional<ChoiceRange> (*boardsPerRound)(int64_t tables);
    // The rounds played at a number of tables.
    RoundsRule (*rounds)(int64_t tables);
};

// Every pair plays, two at a table.
inline constexpr int64_t pairsOf(int64_t tables) {
    return 2 * tables;
}

namespace movement_rules {

inline constexpr ChoiceRange kUsualBoards{1, 6, 0};

inline std::optional<ChoiceRange> mitchellBoards(int64_t) {
    return ChoiceRange{kUsualBoards.from, kUsualBoards.to, 4};
}
inline std::optional<ChoiceRange> howellBoards(int64_t) {
    return ChoiceRange{kUsualBoards.from, kUsualBoards.to, 2};
}
// All tables share one set of boards a round: the boards must split evenly enough.
inline std::optional<ChoiceRange> howell234Boards(int64_t tables) {
    switch (tables) {
        case 2:
            return ChoiceRange{4, 9, 6};
        case 3:
            return ChoiceRange{3, 7, 3};
        case 4:
            return ChoiceRange{4, 5, 4};
        default:
            return std::nullopt;
    }
}
// East-West pairs move up a table a round; with an even number of tables
// they skip one halfway and meet one table fewer.
inline RoundsRule mitchellRounds(int64_t tables) {
    const int64_t rounds = tables % 2 == 0 ? tables - 1 : tables;
    return {rounds, rounds, rounds};
}
// Every pair meets every other at most once: at most pairs - 1 rounds.
inline RoundsRule howellRounds(int64_t tables) {
    return {pairsOf(tables) - 1, tables, pairsOf(tables) - 1};
}
inline RoundsRule roundRobinRounds(int64_t tables) {
    return {pairsOf(tables) - 1, pairsOf(tables) - 1, pairsOf(tables) - 1};
}

}  // namespace movement_rules

inline constexpr std::array<MovementRules, 3> kMovementRules{{
    {MovementKind::Mitchell,
     {5, kMaxTables, 5},
     false,
     movement_rules::mitchellBoards,
     movement_rules::mitchellRounds},
    {MovementKind::HowellStd, {3, 21, 5}, true, movement_rules::howellBoards, movement_rules::howellRounds},
    {MovementKind::Howell234,
     {2, 4, 2},
     false,
     movement_rules::howell234Boards,
     movement_rules::roundRobinRounds},
}};

// Returns the rules of a kind.
inline const MovementRules& rulesOf(MovementKind kind) {
    for (const MovementRules& rules : kMovementRules) {
        if (rules.kind == kind) return rules;
    }
    return kMovementRules[0];
}

// The kind the program starts with; its rules give the tables, boards and rounds.
inline constexpr MovementKind kStartKind = MovementKind::HowellStd;

// The added round: with the option "Estendi Turni", the "Howell std" of
// these sizes gets one more round of kAddedRoundBoards boards.
struct AddedRoundSize {
    int tables;
    int rounds;
    int boardsPerRound;
};
inline constexpr AddedRoundSize kAddedRoundSize{3, 4, 2};
inline constexpr int kAddedRoundBoards = 3;

// Returns true when a "Howell std" of these sizes gets the added round.
inline constexpr bool takesAddedRound(int64_t tables, int64_t rounds, int64_t boardsPerRound) {
    return tables == kAddedRoundSize.tables && rounds == kAddedRoundSize.rounds &&
           boardsPerRound == kAddedRoundSize.boardsPerRound;
}

}  // namespace tavolario
