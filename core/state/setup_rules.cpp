// Start-up defaults and the setup rules: choice lists, proposed values, and
// the pairs, rounds, hands played and boards used derived from them.
#include "core/state/setup_rules.h"

#include <filesystem>

#include "core/records/movement_rules.h"
#include "core/state/conversion.h"
#include "core/state/dialogs.h"

namespace tavolario {
namespace {

// Joins the numbers from through to, both included, one per line; for example (3, 5) gives
// "3\n4\n5", and from above to gives an empty text.
std::string numberList(int from, int to) {
    std::string list;
    for (int n = from; n <= to; ++n) {
        if (!list.empty()) list += "\n";
        list += text(n);
    }
    return list;
}

int32_t num(const std::string& field) {
    return toInt(field);
}

// Recomputes everything that follows the tables and rounds fields: roundsValue from the rounds
// text, pairs from the tables text, and hands played and boards used, which both come out as
// rounds times boards per round.
void deriveFromRounds(Setup& setup) {
    SetupFields& f = setup;
    setup.roundsValue = num(f.rounds);
    f.pairs = text(wrap32(pairsOf(num(f.tables))));
    // The product is taken in 64 bits and then passed through wrap32, so large typed values cannot
    // overflow int32 mid-multiply; 9 rounds of 2 boards gives "18".
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.boardsPerRound)} * setup.roundsValue));
}

// Writes the rounds the kind proposes for the tables in the field.
void writeProposedRounds(Setup& setup, const MovementRules& rules) {
    writeRoundsField(setup, text(wrap32(rules.rounds(num(setup.tables)).proposed)));
}

// Offers the boards per round of the kind at the tables in the field, when it has a rule for them.
void offerBoardsPerRound(SetupFields& f, const MovementRules& rules, int64_t tables) {
    // When the kind has no rule for that many tables, the boards choices and the current boards
    // per round stay as they were.
    const std::optional<ChoiceRange> boards = rules.boardsPerRound(tables);
    if (!boards) return;
    f.boardsPerRoundChoices = numberList(boards->from, boards->to);
    f.boardsPerRound = text(boards->proposed);
}

}  // namespace

std::string folderSeparator() {
    return std::string(1, static_cast<char>(std::filesystem::path::preferred_separator));
}

void startSetup(Setup& setup, const std::string& tournamentsFolder) {
    // Resetting the whole record first means no field or flag from an earlier setup survives into
    // the defaults.
    setup = Setup{};
    SetupFields& f = setup;
    const MovementRules& rules = rulesOf(kStartKind);
    f.movementKind = movementKindText(kStartKind);
    f.tables = text(rules.tables.proposed);
    // The boards per round must be in place before the rounds are written, because writing the
    // rounds runs EditTurniChange, which multiplies by the boards field.
    offerBoardsPerRound(f, rules, rules.tables.proposed);
    f.tablesChoices = numberList(rules.tables.from, rules.tables.to);
    f.pairs = text(wrap32(pairsOf(rules.tables.proposed)));
    const int32_t rounds = wrap32(rules.rounds(rules.tables.proposed).proposed);
    writeRoundsField(setup, text(rounds));
    // writeRoundsField leaves roundsValue alone, so it is set here to match the field.
    setup.roundsValue = rounds;
    f.handsPlayed = text(wrap32(int64_t{rounds} * num(f.boardsPerRound)));
    // Hands played and boards used are the same product, so the text is copied.
    f.boardsUsed = f.handsPlayed;
    f.perTable = false;
    f.neuberg = true;
    f.tournamentFolder = tournamentsFolder;
}

void writeRoundsField(Setup& setup, const std::string& rounds) {
    setup.rounds = rounds;
    // Each rounds write goes through here so that the two totals never lag the field.
    EditTurniChange(setup);
}

void ComboTorneoChange(Setup& setup) {
    SetupFields& f = setup;
    // An unknown kind text leaves the tables, their choices, the boards and the rounds untouched,
    // yet the derived fields are still recomputed below.
    if (const std::optional<MovementKind> kind = movementKindOf(f.movementKind)) {
        const MovementRules& rules = rulesOf(*kind);
        f.tablesChoices = numberList(rules.tables.from, rules.tables.to);
        f.tables = text(rules.tables.proposed);
        offerBoardsPerRound(f, rules, rules.tables.proposed);
        writeProposedRounds(setup, rules);
    }
    // Runs after writeRoundsField so that roundsValue and pairs match the rounds and tables just
    // written.
    deriveFromRounds(setup);
}

void ComboTavChange(Setup& setup) {
    SetupFields& f = setup;
    const int32_t tables = num(f.tables);
    f.pairs = text(wrap32(pairsOf(tables)));
    if (const std::optional<MovementKind> kind = movementKindOf(f.movementKind)) {
        const MovementRules& rules = rulesOf(*kind);
        offerBoardsPerRound(f, rules, tables);
        writeProposedRounds(setup, rules);
    }
    setup.roundsValue = num(f.rounds);
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.boardsPerRound)} * setup.roundsValue));
}

// Changes only the two totals; the rounds and roundsValue stay as they are.
void ComboBxTChange(Setup& setup) {
    SetupFields& f = setup;
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
}

void EditTurniChange(Setup& setup) {
    SetupFields& f = setup;
    // An empty rounds field leaves both totals as they are instead of computing them from it.
    if (f.rounds.empty()) return;
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
}

void MostraTabella1Click(Setup& setup, Dialogs& ui) {
    // The notice appears only when the option is turned on, never when it is turned off.
    setup.showSummaryTable = !setup.showSummaryTable;
    if (setup.showSummaryTable)
        ui.message("Al comando \"Genera Howell\" mostra la tabella riassuntiva", "NOTIFICA");
}

void EstendiTurni1Click(Setup& setup, Dialogs& ui) {
    setup.extendRounds = !setup.extendRounds;
    if (setup.extendRounds) {
        ui.message(
            "Al torneo Howell con 3 tavoli, 4 turni e 2 boards per turno viene aggiunto un turno con 3 "
            "boards",
            "NOTIFICA");
    }
}

std::string showTableCaption(const Setup& setup) {
    // The caption names what choosing the option would do next, so it reads the opposite of the
    // current flag.
    return setup.showSummaryTable ? "Nascondi Tabella" : "Mostra Tabella";
}

std::string extendRoundsCaption(const Setup& setup) {
    return setup.extendRounds ? "Togli Estensione" : "Estendi Turni";
}

}  // namespace tavolario
