// IN files: dealer and vulnerability of every board, the per-table and
// per-pair writers, and the reader that rebuilds the loaded tournament.
#include "core/files/in_files.h"

#include <algorithm>

#include "core/files/safe_file.h"
#include "core/movement/movement_queries.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

// Dealer and vulnerability of boards 1 to 16, repeating every 16 boards.
constexpr const char* kVulnerableNS[16] = {"false", "true",  "false", "true", "true",  "false", "true",  "false",
                                           "false", "true",  "false", "true", "true",  "false", "true",  "false"};
constexpr const char* kVulnerableEW[16] = {"false", "false", "true",  "true", "false", "true",  "true",  "false",
                                           "true",  "true",  "false", "false", "true", "false", "false", "true"};

int positiveModulo(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

bool movementGenerated(const Tournament& t, Dialogs& ui) {
    if (t.MovementSize.tables != 0) return true;
    ui.message("Torneo non generato", "ERRORE");
    return false;
}

}  // namespace

char dealerOf(int board) { return "NESW"[positiveModulo(board - 1, 4)]; }
std::string nsVulnerableOf(int board) { return kVulnerableNS[positiveModulo(board - 1, 16)]; }
std::string ewVulnerableOf(int board) { return kVulnerableEW[positiveModulo(board - 1, 16)]; }

std::string inLine(int table, const MovementEntry& e) {
    return text(table + 1) + "," + text(e.board) + "," + text(e.nsPair) + "," + text(e.ewPair) + "," +
           dealerOf(e.board) + "," + nsVulnerableOf(e.board) + "," + ewVulnerableOf(e.board);
}

std::vector<std::string> inFileLines(const Tournament& t, int table) {
    std::vector<std::string> lines;
    const int slots = slotsPerTable(t);
    for (int j = 0; j < slots; ++j) lines.push_back(inLine(table, t.movement[table][j]));
    return lines;
}

bool writeInFilesByTable(const Tournament& t, const std::string& folder, Dialogs& ui) {
    if (!movementGenerated(t, ui)) return false;
    for (int table = 0; table < t.MovementSize.tables && table < kTableRows; ++table) {
        const std::string path = folder + "IN_T" + text(table + 1) + ".txt";
        if (!replaceFileSafely(path, joinLines(inFileLines(t, table)))) {
            ui.message("Apertura file", "ERRORE");
            return false;
        }
    }
    return true;
}

bool writeInFilesByPair(const Tournament& t, const std::string& folder, Dialogs& ui) {
    if (!movementGenerated(t, ui)) return false;
    const int slots = slotsPerTable(t);
    const int tables = std::min(t.MovementSize.tables, kTableRows);
    for (int pair = 1; pair <= t.MovementSize.pairs; ++pair) {
        std::vector<std::string> lines;
        for (int j = 0; j < slots; ++j) {
            for (int table = 0; table < tables; ++table) {
                if (t.movement[table][j].nsPair == pair) lines.push_back(inLine(table, t.movement[table][j]));
            }
        }
        if (!replaceFileSafely(folder + "IN_" + text(pair) + ".txt", joinLines(lines))) {
            ui.message("Apertura file", "ERRORE");
            return false;
        }
    }
    return true;
}

bool saveTournamentFiles(Tournament& t, Dialogs& ui) {
    const std::string folder = t.setup.tournamentFolder;
    if (!writeInFilesByTable(t, folder, ui)) return false;
    if (!t.setup.perTable && !writeInFilesByPair(t, folder, ui)) return false;
    t.inFilesSaved = true;
    ui.message("I Files del Torneo sono stati salvati", "AVVISO");
    return true;
}

}  // namespace tavolario
