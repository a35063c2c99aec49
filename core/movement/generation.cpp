// The generation driver and the two generators that cannot fail: Mitchell
// (North-South stationary, East-West up a table, boards down a table) and the
// "Howell 234" round robin in which all tables share one board set a round.
#include "core/movement/generation.h"

#include "core/movement/howell_std.h"
#include "core/records/movement_rules.h"
#include "core/records/pair_numbers.h"
#include "core/state/conversion.h"
#include "core/state/evening_choices.h"
#include "core/state/setup_rules.h"

namespace tavolario {
namespace {

void writeEntry(Setup& setup, int table, int slot, int64_t board, int ns, int ew) {
    setup.movement.table[table][slot] = {static_cast<int16_t>(board), static_cast<int16_t>(ns),
                                         static_cast<int16_t>(ew)};
}

int64_t mitchellRounds(int64_t tables) {
    return rulesOf(MovementKind::Mitchell).rounds(tables).proposed;
}

void generateMitchellChecked(Setup& setup, Dialogs& ui, int32_t T, int32_t B) {
    const bool even = T % 2 == 0;
    const int32_t R = static_cast<int32_t>(mitchellRounds(T));
    setup.movement.kind = MovementKind::Mitchell;
    setup.movement.size = {T, static_cast<int32_t>(pairsOf(T)), R, B, (even ? T : R) * B};
    setup.movement.addedRound = false;
    writeRoundsField(setup, text(R));
    std::array<int, kTableRows> ew{};
    for (int table = 0; table < T; ++table)
        ew[table] = mitchellEastWestPair(table);
    for (int r = 0; r < R; ++r) {
        for (int table = 0; table < T; ++table) {
            const int set = (table + r) % T;
            for (int k = 0; k < B; ++k)
                writeEntry(setup, table, r * B + k, set * B + k + 1, table + 1, ew[table]);
        }
        // With an even number of tables the East-West pairs skip one table
        // halfway, so that they never meet the boards they have played.
        const int moves = even && r == T / 2 - 1 ? 2 : 1;
        for (int m = 0; m < moves; ++m) {
            const int last = ew[T - 1];
            for (int table = T - 1; table > 0; --table)
                ew[table] = ew[table - 1];
            ew[0] = last;
        }
    }
    // The even form shows no message of its own: the question about saving
    // the files follows at once. The order of the messages is what the
    // director sees, so it is kept.
    if (!even) ui.message("Il Torneo è stato generato", "NOTIFICA");
}

void generateHowell234Checked(Setup& setup, Dialogs& ui, int32_t T, int32_t B) {
    const int32_t P = static_cast<int32_t>(pairsOf(T));
    const int32_t R = static_cast<int32_t>(rulesOf(MovementKind::Howell234).rounds(T).proposed);
    setup.pairs = text(P);
    writeRoundsField(setup, text(R));
    setup.movement.kind = MovementKind::Howell234;
    setup.movement.size = {T, P, R, B, R * B};
    setup.movement.addedRound = false;
    std::array<int, kTableRows> ns{}, ew{};
    ns[0] = P;
    for (int table = 1; table < T; ++table)
        ns[table] = P - table;
    for (int table = 0; table < T; ++table)
        ew[table] = table + 1;
    const int step = B / T;
    for (int r = 0; r < R; ++r) {
        for (int table = 0; table < T; ++table) {
            for (int k = 0; k < B; ++k) {
                writeEntry(setup, table, r * B + k, (step * table + k) % B + r * B + 1, ns[table], ew[table]);
            }
        }
        if (T < 2) continue;
        const int oldNs1 = ns[1];
        const int oldEwLast = ew[T - 1];
        for (int table = T - 1; table > 0; --table)
            ew[table] = ew[table - 1];
        ew[0] = oldNs1;
        for (int table = 1; table < T - 1; ++table)
            ns[table] = ns[table + 1];
        ns[T - 1] = oldEwLast;
    }
    ui.message("Il Torneo è stato generato", "NOTIFICA");
}

}  // namespace

bool movementFits(int64_t tables, int64_t boardsPerRound, int64_t rounds, Dialogs& ui) {
    std::string refusal;
    if (tables > kMaxTables) {
        refusal = tooManyTablesMessage();
    } else if (tables < 1) {
        refusal = "Numero di tavoli non valido";
    } else if (boardsPerRound < 1) {
        refusal = "Numero di boards per turno non valido";
    } else if (rounds * boardsPerRound > kSlotsPerTable) {
        refusal = tooManyBoardsMessage();
    }
    if (!refusal.empty()) ui.message(refusal, "NOTIFICA");
    return refusal.empty();
}

bool generateMitchell(Setup& setup, Dialogs& ui) {
    const int32_t T = toInt(setup.tables);
    const int32_t B = toInt(setup.boardsPerRound);
    if (!movementFits(T, B, mitchellRounds(T), ui)) return false;
    generateMitchellChecked(setup, ui, T, B);
    return true;
}

bool generateHowell234(Setup& setup, Dialogs& ui) {
    const int32_t T = toInt(setup.tables);
    const int32_t B = toInt(setup.boardsPerRound);
    if (!movementFits(T, B, rulesOf(MovementKind::Howell234).rounds(T).proposed, ui)) return false;
    generateHowell234Checked(setup, ui, T, B);
    return true;
}

std::optional<HowellRequest> checkHowellStd(Setup& setup, Dialogs& ui) {
    const int32_t T = toInt(setup.tables);
    const int32_t B = toInt(setup.boardsPerRound);
    setup.pairs = text(wrap32(pairsOf(T)));
    const int32_t R = toInt(setup.rounds);
    setup.progressPosition = 0;
    const RoundsRule rounds = rulesOf(MovementKind::HowellStd).rounds(T);
    if (R > rounds.most) {
        ui.message("Troppi turni", "NOTIFICA");
        return std::nullopt;
    }
    if (R < rounds.fewest) {
        ui.message("Troppo pochi turni", "NOTIFICA");
        return std::nullopt;
    }
    if (!movementFits(T, B, R, ui)) return std::nullopt;
    return HowellRequest{T, B, R};
}

bool runHowellStd(Setup& setup, Dialogs& ui, HowellMethod method) {
    const std::optional<HowellRequest> request = checkHowellStd(setup, ui);
    return request &&
           generateHowellStd(setup, request->tables, request->boardsPerRound, request->rounds, ui, method);
}

namespace {

// The rounds the kind plays at the tables of the setup, for the choices of
// the evening; nothing while the fields do not convert (the generator then
// says so itself).
std::optional<int> roundsFor(const Setup& setup, MovementKind kind, int tables) {
    int32_t rounds = 0;
    switch (kind) {
        case MovementKind::Mitchell:
            return static_cast<int>(mitchellRounds(tables));
        case MovementKind::Howell234:
            return static_cast<int>(rulesOf(MovementKind::Howell234).rounds(tables).proposed);
        case MovementKind::HowellStd:
            if (tryToInt(setup.rounds, rounds)) return rounds;
    }
    return std::nullopt;
}

// Puts the evening's choices into the movement just built, and keeps the
// pairs field at the pairs that play.
void finishChoices(Setup& setup, const EveningChoice& choice) {
    applyEveningChoice(setup.movement, choice);
    if (choice.absentPair != 0) setup.pairs = text(setup.movement.size.pairs - 1);
}

// The choices of a "Howell std" whose search is done: checked already
// before the search started.
EveningChoice howellChoice(const Setup& setup, Dialogs& ui) {
    int32_t tables = 0;
    if (!tryToInt(setup.tables, tables)) return {};
    const std::optional<int> rounds = roundsFor(setup, MovementKind::HowellStd, tables);
    if (!rounds) return {};
    return eveningChoiceOf(setup, MovementKind::HowellStd, tables, *rounds, ui).value_or(EveningChoice{});
}

}  // namespace

GenerationStep startMovement(Setup& setup, Dialogs& ui) {
    const std::optional<MovementKind> kind = movementKindOf(setup.movementKind);
    if (!kind) {
        // The kinds as they are typed, so that a slip can be put right.
        ui.message(std::string("TORNEO NON PREVISTO: \"") + setup.movementKind + "\" (i tipi sono \"" +
                       movementKindText(MovementKind::Mitchell) + "\", \"" +
                       movementKindText(MovementKind::HowellStd) + "\" e \"" +
                       movementKindText(MovementKind::Howell234) + "\")",
                   "ERRORE");
        return {};
    }
    EveningChoice choice;
    int32_t tables = 0;
    if (tryToInt(setup.tables, tables)) {
        if (const std::optional<int> rounds = roundsFor(setup, *kind, tables)) {
            const std::optional<EveningChoice> asked = eveningChoiceOf(setup, *kind, tables, *rounds, ui);
            if (!asked) return {};
            choice = *asked;
        }
    }
    const std::string pairsTyped = setup.pairs;
    GenerationStep step;
    switch (*kind) {
        case MovementKind::Howell234:
            step = {generateHowell234(setup, ui), std::nullopt};
            break;
        case MovementKind::Mitchell:
            step = {generateMitchell(setup, ui), std::nullopt};
            break;
        case MovementKind::HowellStd:
            step = {false, checkHowellStd(setup, ui)};
            // The search comes back to the same fields: the odd pairs stay typed.
            if (choice.absentPair != 0) setup.pairs = pairsTyped;
            return step;
    }
    if (step.generated) finishChoices(setup, choice);
    return step;
}

bool finishHowellStd(Setup& setup, HowellOutcome& outcome, Dialogs& ui) {
    const EveningChoice choice = howellChoice(setup, ui);
    const bool built = applyHowellOutcome(setup, outcome, ui);
    if (built) finishChoices(setup, choice);
    setup.progressPosition = 0;
    ui.progress(0);
    return built;
}

bool generateMovement(Setup& setup, Dialogs& ui) {
    const GenerationStep step = startMovement(setup, ui);
    bool built = step.generated;
    if (step.search) {
        const HowellRequest& size = *step.search;
        const EveningChoice choice = howellChoice(setup, ui);
        built = generateHowellStd(setup, size.tables, size.boardsPerRound, size.rounds, ui);
        if (built) finishChoices(setup, choice);
    }
    if (movementKindOf(setup.movementKind) == MovementKind::HowellStd) {
        setup.progressPosition = 0;
        ui.progress(0);
    }
    return built;
}

}  // namespace tavolario
