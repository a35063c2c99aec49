// The generation driver and the two generators that cannot fail: Mitchell
// (North-South stationary, East-West up a table, boards down a table) and the
// "Howell 234" round robin in which all tables share one board set a round.
#include "core/movement/generation.h"

#include "core/movement/howell_std.h"
#include "core/records/movement_rules.h"
#include "core/records/pair_numbers.h"
#include "core/state/conversion.h"
#include "core/state/setup_rules.h"

namespace tavolario {
namespace {

void writeEntry(Tournament& t, int table, int slot, int64_t board, int ns, int ew) {
    t.movement.table[table][slot] = {static_cast<int16_t>(board), static_cast<int16_t>(ns),
                                     static_cast<int16_t>(ew)};
}

int64_t mitchellRounds(int64_t tables) {
    return rulesOf(MovementKind::Mitchell).rounds(tables).proposed;
}

void generateMitchellChecked(Tournament& t, Dialogs& ui, int32_t T, int32_t B) {
    const bool even = T % 2 == 0;
    const int32_t R = static_cast<int32_t>(mitchellRounds(T));
    t.movement.kind = MovementKind::Mitchell;
    t.movement.size = {T, static_cast<int32_t>(pairsOf(T)), R, B, (even ? T : R) * B};
    t.movement.addedRound = false;
    writeRoundsField(t, text(R));
    std::array<int, kTableRows> ew{};
    for (int table = 0; table < T; ++table)
        ew[table] = mitchellEastWestPair(table);
    for (int r = 0; r < R; ++r) {
        for (int table = 0; table < T; ++table) {
            const int set = (table + r) % T;
            for (int k = 0; k < B; ++k)
                writeEntry(t, table, r * B + k, set * B + k + 1, table + 1, ew[table]);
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

void generateHowell234Checked(Tournament& t, Dialogs& ui, int32_t T, int32_t B) {
    const int32_t P = static_cast<int32_t>(pairsOf(T));
    const int32_t R = static_cast<int32_t>(rulesOf(MovementKind::Howell234).rounds(T).proposed);
    t.setup.pairs = text(P);
    writeRoundsField(t, text(R));
    t.movement.kind = MovementKind::Howell234;
    t.movement.size = {T, P, R, B, R * B};
    t.movement.addedRound = false;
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
                writeEntry(t, table, r * B + k, (step * table + k) % B + r * B + 1, ns[table], ew[table]);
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

bool generateMitchell(Tournament& t, Dialogs& ui) {
    const int32_t T = toInt(t.setup.tables);
    const int32_t B = toInt(t.setup.boardsPerRound);
    if (!movementFits(T, B, mitchellRounds(T), ui)) return false;
    generateMitchellChecked(t, ui, T, B);
    return true;
}

bool generateHowell234(Tournament& t, Dialogs& ui) {
    const int32_t T = toInt(t.setup.tables);
    const int32_t B = toInt(t.setup.boardsPerRound);
    if (!movementFits(T, B, rulesOf(MovementKind::Howell234).rounds(T).proposed, ui)) return false;
    generateHowell234Checked(t, ui, T, B);
    return true;
}

std::optional<HowellRequest> checkHowellStd(Tournament& t, Dialogs& ui) {
    const int32_t T = toInt(t.setup.tables);
    const int32_t B = toInt(t.setup.boardsPerRound);
    t.setup.pairs = text(wrap32(pairsOf(T)));
    const int32_t R = toInt(t.setup.rounds);
    t.progressPosition = 0;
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

bool runHowellStd(Tournament& t, Dialogs& ui, HowellMethod method) {
    const std::optional<HowellRequest> request = checkHowellStd(t, ui);
    return request &&
           generateHowellStd(t, request->tables, request->boardsPerRound, request->rounds, ui, method);
}

GenerationStep startMovement(Tournament& t, Dialogs& ui) {
    const std::optional<MovementKind> kind = movementKindOf(t.setup.movementKind);
    if (!kind) {
        ui.message("TORNEO NON PREVISTO", "ERRORE");
        return {};
    }
    switch (*kind) {
        case MovementKind::Howell234:
            return {generateHowell234(t, ui), std::nullopt};
        case MovementKind::Mitchell:
            return {generateMitchell(t, ui), std::nullopt};
        case MovementKind::HowellStd:
            break;
    }
    return {false, checkHowellStd(t, ui)};
}

bool finishHowellStd(Tournament& t, HowellOutcome& outcome, Dialogs& ui) {
    const bool built = applyHowellOutcome(t, outcome, ui);
    t.progressPosition = 0;
    ui.progress(0);
    return built;
}

bool generateMovement(Tournament& t, Dialogs& ui) {
    const GenerationStep step = startMovement(t, ui);
    bool built = step.generated;
    if (step.search) {
        const HowellRequest& size = *step.search;
        built = generateHowellStd(t, size.tables, size.boardsPerRound, size.rounds, ui);
    }
    if (movementKindOf(t.setup.movementKind) == MovementKind::HowellStd) {
        t.progressPosition = 0;
        ui.progress(0);
    }
    return built;
}

}  // namespace tavolario
