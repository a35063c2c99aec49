// The absent pair, the arrow switch and the settings written with a movement.
#include "core/state/evening_choices.h"

#include <algorithm>

#include "core/records/pair_numbers.h"
#include "core/state/conversion.h"

namespace tavolario {

int defaultAbsentPair(MovementKind kind, int tables) {
    // The default absent pair depends on the movement. With 7 tables, a Mitchell proposes pair 7
    // and any other movement proposes pair 14.
    return kind == MovementKind::Mitchell ? tables : 2 * tables;
}

int proposedSwitchRounds(int rounds) {
    // Five rounds or fewer switch one round, six to nine switch two, and more switch three.
    return rounds <= 5 ? 1 : rounds <= 9 ? 2 : 3;
}

bool isPairOfMovement(MovementKind kind, int tables, int pair) {
    // In a Mitchell, the north-south pairs are numbered 1 to tables. The east-west pairs are
    // numbered from kFirstMitchellEastWestPair, one per table. Other movements use 1 to 2 ×
    // tables.
    if (kind == MovementKind::Mitchell)
        return (pair >= 1 && pair <= tables) ||
               (pair >= kFirstMitchellEastWestPair && pair < kFirstMitchellEastWestPair + tables);
    return pair >= 1 && pair <= 2 * tables;
}

std::optional<EveningChoice> eveningChoiceOf(const Setup& setup, MovementKind kind, int tables, int rounds,
                                             Dialogs& ui) {
    EveningChoice choice;
    int32_t pairs = 0, absent = 0, switched = 0;
    // An empty field means no absent pair, and "0" means the same. A negative number, or a number
    // that is no pair of this movement, stops the choice with a message.
    if (!setup.absentPair.empty() && (!tryToInt(setup.absentPair, absent) || absent < 0 ||
                                      (absent != 0 && !isPairOfMovement(kind, tables, absent)))) {
        ui.message("La coppia assente " + setup.absentPair + " non è una coppia del movimento", "NOTIFICA");
        return std::nullopt;
    }
    // The pairs field keeps what an earlier movement wrote there: only one
    // short of two a table says that a pair is absent.
    const bool pairsTyped = tryToInt(setup.pairs, pairs);
    if (absent != 0) {
        choice.absentPair = absent;
    } else if (pairsTyped && pairs == 2 * tables - 1) {
        choice.absentPair = defaultAbsentPair(kind, tables);
    }
    if (!setup.switchRounds.empty() && (!tryToInt(setup.switchRounds, switched) || switched < 0)) {
        ui.message("Cambio di linea: '" + setup.switchRounds + "' non è un numero di turni", "NOTIFICA");
        return std::nullopt;
    }
    // The switch checks run in order, and the first failure gives a message and returns nothing.
    // The switch count must then be below the rounds: with 7 rounds, at most 6 can switch.
    if (switched > 0 && kind != MovementKind::Mitchell) {
        ui.message("Il cambio di linea è solo per il Mitchell", "NOTIFICA");
        return std::nullopt;
    }
    if (switched > 0 && switched >= rounds) {
        ui.message("Cambio di linea: al più " + text(rounds - 1) + " turni su " + text(rounds), "NOTIFICA");
        return std::nullopt;
    }
    // Two winners require a Mitchell without a line switch. The message names whichever condition
    // failed.
    if (setup.twoWinners && (kind != MovementKind::Mitchell || switched > 0)) {
        ui.message(kind != MovementKind::Mitchell ? "Due vincitori solo nel Mitchell"
                                                  : "Un Mitchell con cambio di linea ha un solo vincitore",
                   "NOTIFICA");
        return std::nullopt;
    }
    choice.switchRounds = switched;
    return choice;
}

void applyEveningChoice(GeneratedMovement& m, const EveningChoice& choice) {
    const int boardsPerRound = m.size.boardsPerRound;
    m.absentPair = choice.absentPair;
    m.switchedRounds.clear();
    const int rounds = m.size.rounds;
    // Only the last switchRounds rounds swap their north-south and east-west pairs. With 7 rounds
    // and 2 switched, r runs over 5 and 6, recording rounds 6 and 7.
    for (int r = rounds - choice.switchRounds; r < rounds; ++r) {
        // A switch count larger than the rounds starts r below zero. Those rounds are skipped
        // rather than indexed.
        if (r < 0) continue;
        m.switchedRounds.push_back(r + 1);
        for (int table = 0; table < movementTables(m); ++table) {
            for (int k = 0; k < boardsPerRound; ++k) {
                const int slot = r * boardsPerRound + k;
                // A round's boards sit in consecutive slots. For example, with 3 boards a round,
                // round 6 uses slots 15 to 17. Slots past kSlotsPerTable are not stored and are
                // skipped.
                if (slot >= kSlotsPerTable) continue;
                MovementEntry& e = m.table[table][slot];
                std::swap(e.nsPair, e.ewPair);
            }
        }
    }
}

EveningSettings settingsOfSetup(const Setup& setup) {
    EveningSettings s;
    const GeneratedMovement& m = setup.movement;
    if (m.generated()) {
        s.kind = m.kind;
        s.tables = m.size.tables;
        s.rounds = m.size.rounds;
        s.boardsPerRound = m.size.boardsPerRound;
        s.absentPair = m.absentPair;
        s.switchedRounds = m.switchedRounds;
        // When a movement is generated, two winners are kept only for a Mitchell with no switched
        // rounds, whatever the setup says. Without a movement, the setup's choice is taken as it
        // is.
        s.twoWinners = setup.twoWinners && m.kind == MovementKind::Mitchell && m.switchedRounds.empty();
    } else {
        s.twoWinners = setup.twoWinners;
    }
    s.perTable = setup.perTable;
    s.adjustedByAverage = setup.adjustedByAverage;
    s.club = setup.club;
    s.event = setup.event;
    s.date = setup.date;
    s.director = setup.director;
    return s;
}

EveningSettings shownSettings(const Tournament& t) {
    // Settings read from the evening's files are preferred. The setup is used only when none have
    // been read.
    if (t.evening->settingsRead) return t.evening->settings;
    return settingsOfSetup(t.setup);
}

std::string todayIsoDate() {
    return localTimeText("%Y-%m-%d");
}

}  // namespace tavolario
