// IN files: dealer and vulnerability of every board, the per-table and
// per-pair writers, and the reader that rebuilds the loaded tournament.
#include "core/files/in_files.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "core/files/file_set.h"
#include "core/files/folder_layout.h"
#include "core/files/line_checks.h"
#include "core/files/text_lines.h"
#include "core/movement/movement_queries.h"
#include "core/records/pair_numbers.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

// Dealer and vulnerability of boards 1 to 16, repeating every 16 boards.
constexpr const char* kVulnerableNS[16] = {"false", "true",  "false", "true", "true",  "false",
                                           "true",  "false", "false", "true", "false", "true",
                                           "true",  "false", "true",  "false"};
// Both tables are read through nsVulnerableOf and ewVulnerableOf at index (board - 1) mod 16, so
// board 17 takes the entry of board 1.
constexpr const char* kVulnerableEW[16] = {"false", "false", "true",  "true", "false", "true",
                                           "true",  "false", "true",  "true", "false", "false",
                                           "true",  "false", "false", "true"};

// The % operator in C++ can give a negative remainder, so adding the modulus and taking % again
// keeps the result in 0 .. modulus-1. For example, value -1 and modulus 4 give -1, then 3, then 3,
// so dealerOf(0) returns 'W'.
int positiveModulo(int value, int modulus) {
    return ((value % modulus) + modulus) % modulus;
}

// How the first table's file shows the boards per round: the lines that its
// first pairs play before the pairs change.
struct RoundDetector {
    bool firstSeen = false;
    bool changed = false;
    int savedNs = 0;
    int savedEw = 0;
    int boardsPerRound = 0;

    // This counts the lines after the first one, up to and including the first line whose pairs
    // differ. For example, lines with pairs 1-2, 1-2, 1-2, then 3-4: the count goes 0, 1, 2, 3 and
    // stops there, giving 3 boards per round. If the pairs never change, the count is the number
    // of lines minus one.
    void see(int ns, int ew) {
        if (firstSeen && !changed) ++boardsPerRound;
        const bool differs = ns != savedNs || ew != savedEw;
        // A first line with pairs 0 and 0 does not differ from the initial saved values, so it is
        // not taken as the first pairs.
        if (!firstSeen) {
            if (differs) {
                firstSeen = true;
                savedNs = ns;
                savedEw = ew;
            }
        } else if (differs) {
            changed = true;
        }
    }
};

// Reads one IN_T line into a record; false (after the message) when the
// line breaks the bounds of the store.
bool readInLine(const std::string& line, BoardResult& r, const std::string& file, int lineNumber,
                Dialogs& ui) {
    std::vector<std::string> fields;
    // At most seven fields are taken, and anything after the seventh comma is ignored. nextField
    // returns line.size()+1 at the end, which stops the loop, so a shorter line leaves fewer than
    // seven fields.
    for (size_t cursor = 0; cursor <= line.size() && fields.size() < 7;) {
        std::string field;
        cursor = nextField(line, cursor, field);
        fields.push_back(field);
    }
    if (fields.size() < 7) return invalidLine(ui, file, lineNumber);
    // A non-number field makes toInt throw ConversionError. readInFiles catches it and rethrows it
    // with the file and line added.
    const int table = toInt(fields[0]);
    const int board = toInt(fields[1]);
    const int ns = toInt(fields[2]);
    const int ew = toInt(fields[3]);
    // The table number is only checked against the 16-bit range it is stored in. Board and pair
    // numbers are checked against the store bounds.
    if (!boardFits(board) || !pairFits(ns) || !pairFits(ew) || !fitsScore(table)) {
        return invalidLine(ui, file, lineNumber);
    }
    // The dealer and the vulnerability are written back into the OUT files
    // and read from there again: anything else would make those unreadable.
    if (fields[4].size() != 1 || dealerSeat(fields[4][0]) < 0 || !isVulnerabilityText(fields[5]) ||
        !isVulnerabilityText(fields[6])) {
        return invalidLine(ui, file, lineNumber);
    }
    // The checks above keep every value inside int16_t range, so these casts do not wrap.
    r.table = static_cast<int16_t>(table);
    r.board = static_cast<int16_t>(board);
    r.nsPair = static_cast<int16_t>(ns);
    r.ewPair = static_cast<int16_t>(ew);
    r.dealer = fields[4][0];
    r.nsVulnerable = fields[5];
    r.ewVulnerable = fields[6];
    return true;
}

bool movementGenerated(const GeneratedMovement& m, Dialogs& ui) {
    if (m.generated()) return true;
    ui.message("Torneo non generato", "ERRORE");
    return false;
}

}  // namespace

// Board 1 gives N, 2 gives E, 4 gives W, and 5 gives N again.
char dealerOf(int board) {
    return "NESW"[positiveModulo(board - 1, 4)];
}
std::string nsVulnerableOf(int board) {
    return kVulnerableNS[positiveModulo(board - 1, 16)];
}
std::string ewVulnerableOf(int board) {
    return kVulnerableEW[positiveModulo(board - 1, 16)];
}

std::string inLine(int table, const MovementEntry& e) {
    // The table index is 0-based, so it is written plus one. For example, index 0 with board 5 and
    // pairs 3 and 4 starts "1,5,3,4,N,".
    return text(table + 1) + "," + text(e.board) + "," + text(e.nsPair) + "," + text(e.ewPair) + "," +
           dealerOf(e.board) + "," + nsVulnerableOf(e.board) + "," + ewVulnerableOf(e.board);
}

std::vector<std::string> inFileLines(const GeneratedMovement& m, int table) {
    std::vector<std::string> lines;
    const int slots = slotsPerTable(m);
    for (int j = 0; j < slots; ++j)
        lines.push_back(inLine(table, m.table[table][j]));
    return lines;
}

std::vector<std::pair<std::string, std::string>> inFileSet(const GeneratedMovement& m, bool pairFiles) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int table = 0; table < movementTables(m); ++table)
        files.emplace_back(inTableFile(table + 1), joinCrLfLines(inFileLines(m, table)));
    const int slots = slotsPerTable(m);
    // Each pair's file takes only the entries where that pair sits North-South. The outer loop
    // runs over slots and the inner one over tables, so lines follow slot order.
    for (const int pair : pairFiles ? pairFileNumbers(m) : std::vector<int>{}) {
        std::vector<std::string> lines;
        for (int j = 0; j < slots; ++j) {
            for (int table = 0; table < movementTables(m); ++table) {
                if (m.table[table][j].nsPair == pair) lines.push_back(inLine(table, m.table[table][j]));
            }
        }
        files.emplace_back(inPairFile(pair), joinCrLfLines(lines));
    }
    return files;
}

// The files of with are added after the IN files to the same FileSet, so they are written as one
// set with them. The set's note is shown whether or not the write succeeded.
bool writeInFiles(const GeneratedMovement& m, const std::string& folder, bool pairFiles, Dialogs& ui,
                  Disk& disk, const std::vector<std::pair<std::string, std::string>>& with) {
    if (!movementGenerated(m, ui)) return false;
    FileSet set(folder, disk);
    for (auto& [name, bytes] : inFileSet(m, pairFiles))
        set.add(name, std::move(bytes));
    for (const auto& [name, bytes] : with)
        set.add(name, bytes);
    const bool written = set.write();
    if (!set.note().empty()) ui.message(set.note(), "AVVISO");
    if (!written) ui.message(set.failureMessage("Apertura file"), "ERRORE");
    return written;
}

// After a comma the cursor moves past it. At the end of the line, or at a line feed, it returns
// line.size()+1, and callers test for that with cursor > line.size(). For example, on "1,2" cursor
// 0 gives "1" and returns 2, then cursor 2 gives "2" and returns 4. A trailing comma yields one
// more, empty, field.
size_t nextField(const std::string& line, size_t cursor, std::string& out) {
    out.clear();
    while (cursor < line.size() && line[cursor] != ',' && line[cursor] != '\n')
        out += line[cursor++];
    if (cursor < line.size() && line[cursor] == ',') return cursor + 1;
    return line.size() + 1;
}

std::optional<LoadedResults> readInFiles(FileSource& files, Dialogs& ui) {
    // The records are read afresh: nothing of an earlier reading survives,
    // and a failure of any kind, the conversion error included, returns
    // before anything is handed back.
    auto records = std::make_unique<BoardResults>();
    RoundDetector detector;
    MovementKind kind = MovementKind::HowellStd;
    int tables = 0;
    int highestBoard = 0;
    int longestTable = 0;
    int firstTableLines = 0;
    // Files IN_T1.txt, IN_T2.txt and so on are opened in turn. After the loop, tables counts those
    // read.
    for (;; ++tables) {
        const std::string file = inTableFile(tables + 1);
        const std::unique_ptr<std::istream> in = files.open(file);
        if (!in) {
            // A file that is there but refused by the source ends the whole reading with nothing.
            if (files.refused(file)) return std::nullopt;
            // After the first table, a missing file is the normal end of the series.
            if (tables > 0) break;
            ui.problem(ProblemKind::Missing, "Apertura file IN: " + files.where(file) + " (non esiste)",
                       "ERRORE");
            return std::nullopt;
        }
        // The check comes after opening, so one file too many is reported rather than skipped.
        // Exactly kTableRows files are accepted.
        if (tables >= kTableRows) {
            ui.message(tooManyTableFilesMessage(file), "ERRORE");
            return std::nullopt;
        }
        int line = 0;
        LineReader reader(*in);
        for (std::string content; reader.next(content);) {
            if (content.empty()) {
                warnOfLinesAfterEmptyLine(reader, file, ui);
                break;
            }
            // More lines than kSlotsPerTable, or a line the reader cut, makes the whole file
            // unreadable.
            if (line >= kSlotsPerTable || reader.cut()) {
                invalidLine(ui, file, reader.number());
                return std::nullopt;
            }
            BoardResult& r = (*records)[tables][line];
            // resetOutcomes in the OUT reader resets the declarer to '?' only where it is not
            // '\0', so this marks the slot as one that an IN line filled.
            r.declarer = '?';
            try {
                if (!readInLine(content, r, file, reader.number(), ui)) return std::nullopt;
            } catch (const ConversionError& error) {
                throw ConversionError(error, file + ", riga " + std::to_string(reader.number()));
            }
            highestBoard = std::max(highestBoard, int{r.board});
            // Only table 1's lines decide the movement kind and the boards per round.
            if (tables == 0) {
                // A Mitchell's East-West numbers start at 101; in the rounds
                // that switch its lines, they sit North-South.
                if (isMitchellEastWest(r.ewPair) || isMitchellEastWest(r.nsPair))
                    kind = MovementKind::Mitchell;
                detector.see(r.nsPair, r.ewPair);
            }
            ++line;
        }
        if (tables == 0) firstTableLines = line;
        longestTable = std::max(longestTable, line);
    }
    if (firstTableLines < 2 || detector.boardsPerRound == 0) {
        invalidLine(ui, "IN_T1.txt", 1);
        return std::nullopt;
    }
    const int K = detector.boardsPerRound;
    LoadedResults loaded;
    loaded.boardResults = std::move(*records);
    loaded.kind = kind;
    loaded.size.tables = tables;
    loaded.size.pairs = 2 * tables;
    loaded.size.boardsPerRound = K;
    // This is the highest board number seen at any table, not a count of distinct boards.
    loaded.size.boards = highestBoard;
    // Integer division drops any remainder: 27 lines with K 3 give 9 rounds, and so do 28 lines.
    loaded.size.rounds = longestTable / K;
    loaded.size.boardsPerTable = longestTable;
    return loaded;
}

}  // namespace tavolario
