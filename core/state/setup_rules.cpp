// Start-up defaults and the setup rules: choice lists, proposed values, and
// the pairs, rounds, hands played and boards used derived from them.
#include "core/state/setup_rules.h"

#include <filesystem>

#include "core/records/movement_kind.h"
#include "core/state/conversion.h"
#include "core/state/dialogs.h"

namespace tavolario {
namespace {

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

void deriveFromRounds(Tournament& t) {
    SetupFields& f = t.setup;
    t.roundsValue = num(f.rounds);
    f.pairs = text(wrap32(2LL * num(f.tables)));
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.boardsPerRound)} * t.roundsValue));
}

void writeMitchellRounds(Tournament& t) {
    const int32_t tables = num(t.setup.tables);
    writeRoundsField(t, text(tables % 2 == 0 ? wrap32(int64_t{tables} - 1) : tables));
}

void writeHowellRounds(Tournament& t) {
    writeRoundsField(t, text(wrap32(2LL * num(t.setup.tables) - 1)));
}

}  // namespace

std::string folderSeparator() {
    return std::string(1, static_cast<char>(std::filesystem::path::preferred_separator));
}

void startUp(Tournament& t, const std::string& currentDirectory) {
    const std::string sep = folderSeparator();
    t.programFolder = currentDirectory;
    t.helpFilePath = t.programFolder + sep + "Help" + sep + "DEZUVURUVADER.HLP";
    t.tournamentsFolder = t.programFolder + sep + "Tornei" + sep;
    t.outFilesRead = false;
    t.inFilesSaved = false;
    SetupFields& f = t.setup;
    f.movementKind = movementKindText(MovementKind::HowellStd);
    f.tables = "5";
    f.boardsPerRound = "2";
    f.tablesChoices = numberList(3, 21);
    f.boardsPerRoundChoices = numberList(1, 6);
    f.pairs = "10";
    writeRoundsField(t, "9");
    t.roundsValue = 9;
    f.handsPlayed = "18";
    f.boardsUsed = "18";
    f.perTable = false;
    f.neuberg = true;
    f.tournamentFolder = t.tournamentsFolder;
}

void writeRoundsField(Tournament& t, const std::string& rounds) {
    t.setup.rounds = rounds;
    EditTurniChange(t);
}

void ComboTorneoChange(Tournament& t) {
    SetupFields& f = t.setup;
    const std::optional<MovementKind> kind = movementKindOf(f.movementKind);
    if (kind == MovementKind::Howell234) {
        f.tablesChoices = numberList(2, 4);
        f.tables = "2";
        f.boardsPerRoundChoices = numberList(4, 9);
        f.boardsPerRound = "6";
        writeHowellRounds(t);
    } else if (kind == MovementKind::Mitchell) {
        f.tablesChoices = numberList(5, 24);
        f.tables = "5";
        f.boardsPerRoundChoices = numberList(1, 6);
        f.boardsPerRound = "4";
        writeMitchellRounds(t);
    } else if (kind == MovementKind::HowellStd) {
        f.tablesChoices = numberList(3, 21);
        f.tables = "5";
        f.boardsPerRoundChoices = numberList(1, 6);
        f.boardsPerRound = "2";
        writeHowellRounds(t);
    }
    deriveFromRounds(t);
}

void ComboTavChange(Tournament& t) {
    SetupFields& f = t.setup;
    const int32_t tables = num(f.tables);
    f.pairs = text(wrap32(2LL * num(f.tables)));
    const std::optional<MovementKind> kind = movementKindOf(f.movementKind);
    if (kind == MovementKind::Howell234) {
        if (tables == 2) {
            f.boardsPerRoundChoices = numberList(4, 9);
            f.boardsPerRound = "6";
        } else if (tables == 3) {
            f.boardsPerRoundChoices = numberList(3, 7);
            f.boardsPerRound = "3";
        } else if (tables == 4) {
            f.boardsPerRoundChoices = numberList(4, 5);
            f.boardsPerRound = "4";
        }
        writeHowellRounds(t);
    } else if (kind == MovementKind::Mitchell) {
        f.boardsPerRoundChoices = numberList(1, 6);
        f.boardsPerRound = "4";
        writeMitchellRounds(t);
    } else if (kind == MovementKind::HowellStd) {
        f.boardsPerRoundChoices = numberList(1, 6);
        f.boardsPerRound = "2";
        writeHowellRounds(t);
    }
    t.roundsValue = num(f.rounds);
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.boardsPerRound)} * t.roundsValue));
}

void ComboBxTChange(Tournament& t) {
    SetupFields& f = t.setup;
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
}

void EditTurniChange(Tournament& t) {
    SetupFields& f = t.setup;
    if (f.rounds.empty()) return;
    f.handsPlayed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
    f.boardsUsed = text(wrap32(int64_t{num(f.rounds)} * num(f.boardsPerRound)));
}

void MostraTabella1Click(Tournament& t, Dialogs& ui) {
    t.showSummaryTable = !t.showSummaryTable;
    if (t.showSummaryTable)
        ui.message("Al comando \"Genera Howell\" mostra la tabella riassuntiva", "NOTIFICA");
}

void EstendiTurni1Click(Tournament& t, Dialogs& ui) {
    t.extendRounds = !t.extendRounds;
    if (t.extendRounds) {
        ui.message(
            "Al torneo Howell con 3 tavoli, 4 turni e 2 boards per turno viene aggiunto un turno con 3 "
            "boards",
            "NOTIFICA");
    }
}

std::string showTableCaption(const Tournament& t) {
    return t.showSummaryTable ? "Nascondi Tabella" : "Mostra Tabella";
}

std::string extendRoundsCaption(const Tournament& t) {
    return t.extendRounds ? "Togli Estensione" : "Estendi Turni";
}

}  // namespace tavolario
