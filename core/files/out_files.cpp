// OUT files: the twelve fields of a result line and its auction part, read
// per table or per pair into the result and auction stores, and written back.
#include "core/files/out_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "core/files/calls.h"
#include "core/files/file_set.h"
#include "core/files/folder_layout.h"
#include "core/files/in_files.h"
#include "core/files/line_checks.h"
#include "core/files/text_lines.h"
#include "core/records/score_codes.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

// The fields of one OUT line before they are stored.
struct OutLine {
    std::array<std::string, 12> fields;
    std::string auctionPart;  // everything after the comma that ends the score
    bool endedAtScore = false;
    int table = 0, board = 0, ns = 0, ew = 0;
};

// Splits and converts an OUT line; false (after the message) when it has
// fewer than twelve fields or numbers beyond the stores.
bool parseOutLine(const std::string& line, OutLine& out, const std::string& file, int lineNumber,
                  Dialogs& ui) {
    size_t cursor = 0;
    for (size_t i = 0; i < out.fields.size(); ++i) {
        if (cursor > line.size()) return invalidLine(ui, file, lineNumber);
        cursor = nextField(line, cursor, out.fields[i]);
    }
    out.endedAtScore = cursor > line.size();
    out.auctionPart = out.endedAtScore ? "" : line.substr(cursor);
    out.table = toInt(out.fields[0]);
    out.board = toInt(out.fields[1]);
    out.ns = toInt(out.fields[2]);
    out.ew = toInt(out.fields[3]);
    if (!boardFits(out.board) || !pairFits(out.ns) || !pairFits(out.ew) || !fitsScore(out.table)) {
        return invalidLine(ui, file, lineNumber);
    }
    return true;
}

// Stores the outcome fields of a line (contract to bidding) into a record.
bool storeOutcome(const OutLine& line, BoardResult& r, const std::string& file, int lineNumber, Dialogs& ui) {
    const std::string& contract = line.fields[7];
    int32_t result = 0;
    if (!contract.empty() && contract != kPassedOutContract) result = toInt(line.fields[8]);
    const std::string& scoreField = line.fields[11];
    int32_t score = 0;
    if (!scoreField.empty() &&
        (std::isdigit(static_cast<unsigned char>(scoreField[0])) || scoreField[0] == '-')) {
        score = toInt(scoreField);
    }
    if (!fitsScore(result) || !fitsScore(score)) return invalidLine(ui, file, lineNumber);
    // An empty contract is a board not played (score 0) or an assigned
    // result; any other score there would be scored as nonsense.
    if (contract.empty() && score != 0 && !isAssignedScore(score)) return invalidLine(ui, file, lineNumber);
    r.contract = contract;
    r.result = static_cast<int16_t>(result);
    const std::string& declarer = line.fields[9];
    r.declarer =
        !declarer.empty() && std::string("NESOW").find(declarer[0]) != std::string::npos ? declarer[0] : '?';
    r.lead = !line.fields[10].empty() && line.fields[10][0] == ' ' ? "" : line.fields[10];
    r.score = static_cast<int16_t>(score);
    r.bidding = line.auctionPart;
    r.recorded = true;
    return true;
}

// Clears every outcome a reading left in the records and every auction:
// what a new reading does not find was not played.
void resetOutcomes(LoadedResults& loaded) {
    for (auto& table : loaded.boardResults) {
        for (BoardResult& r : table) {
            r.score = 0;
            r.result = 0;
            r.contract.clear();
            r.lead.clear();
            r.bidding.clear();
            r.recorded = false;
            if (r.declarer != '\0') r.declarer = '?';
        }
    }
    loaded.auctions = {};
}

// The reading, when any file was found.
std::optional<LoadedResults> finishReading(LoadedResults& read, Dialogs& ui, int found, int expected,
                                           const std::string& pattern) {
    if (found == 0) {
        // A word of kind Missing: the command that asked may say it in its own message.
        ui.problem(ProblemKind::Missing, "NON ESISTONO FILES " + pattern, "ATTENZIONE");
        return std::nullopt;
    }
    if (found < expected) ui.problem(ProblemKind::Missing, "MANCANO ALCUNI FILES " + pattern, "ATTENZIONE");
    return std::move(read);
}

// A copy of the movement with no outcome, for a reader to fill.
LoadedResults freshReading(const LoadedResults& movement) {
    LoadedResults read = movement;
    resetOutcomes(read);
    return read;
}

// Reads the result lines of one OUT file, after its header; calls store for
// each with its 0-based position among the result lines. The terminals end
// every line they write: a last line without its line end is a write cut
// short, not taken as a result. Lines after an empty line are not read, and
// the reading says so.
template <typename Store>
bool readResultLines(std::istream& in, const std::string& file, Dialogs& ui, Store store) {
    LineReader reader(in);
    std::string text;
    if (!reader.next(text)) return true;  // not even the header
    while (reader.next(text)) {
        const int lineNumber = reader.number();
        if (text.empty()) {
            warnOfLinesAfterEmptyLine(reader, file, ui);
            break;
        }
        if (reader.cut()) return invalidLine(ui, file, lineNumber);
        if (!reader.ended()) {
            ui.message(
                "Riga interrotta, risultato non letto: " + file + ", riga " + std::to_string(lineNumber),
                "ATTENZIONE");
            break;
        }
        // A field that is not a number ends the command, told where it was.
        try {
            OutLine line;
            if (!parseOutLine(text, line, file, lineNumber, ui)) return false;
            if (!store(line, lineNumber - 2, lineNumber)) return false;
        } catch (const ConversionError& error) {
            throw ConversionError(error, file + ", riga " + std::to_string(lineNumber));
        }
    }
    return true;
}

std::string optionalChar(char c) {
    return c == '\0' ? std::string() : std::string(1, c);
}

}  // namespace

bool decodeAuction(const std::string& auctionPart, bool lineEndedAtScore, char dealer, Auction& auction,
                   Dialogs& ui) {
    auction.calls.assign(std::max(dealerSeat(dealer), 0), kCallFiller);
    auction.seconds.assign(auction.calls.size(), -1);
    bool decoded = true;
    for (size_t cursor = 0; !lineEndedAtScore;) {
        std::string call;
        cursor = nextField(auctionPart, cursor, call);
        if (call.empty()) break;
        const int code = decodeCall(call);
        if (code == kCallEnd) {
            ui.message("Errore nella lettura della licita", "ERRORE");
            decoded = false;
            break;
        }
        auction.calls.push_back(code);
        if (cursor > auctionPart.size()) {
            auction.seconds.push_back(-1);
            break;
        }
        std::string time;
        cursor = nextField(auctionPart, cursor, time);
        const bool timed = !time.empty() && std::isdigit(static_cast<unsigned char>(time[0]));
        auction.seconds.push_back(timed ? toInt(time) / 1000 : -1);
        if (cursor > auctionPart.size()) break;
    }
    auction.calls.push_back(kCallEnd);
    auction.seconds.push_back(-1);
    return decoded;
}

std::optional<LoadedResults> readOutFilesByTable(const LoadedResults& movement, FileSource& files,
                                                 Dialogs& ui) {
    LoadedResults read = freshReading(movement);
    int found = 0;
    for (int table = 0; table < loadedTables(read); ++table) {
        const std::string file = outTableFile(table + 1);
        const std::unique_ptr<std::istream> in = files.open(file);
        if (!in && files.refused(file)) return std::nullopt;
        if (!in) continue;
        ++found;
        int slot = 0;  // the first of the table's slots no line has passed yet
        const bool stored =
            readResultLines(*in, file, ui, [&](const OutLine& line, int index, int lineNumber) {
                const char dealer = line.fields[4].empty() ? '\0' : line.fields[4][0];
                if (index >= kSlotsPerTable || dealerSeat(dealer) < 0)
                    return invalidLine(ui, file, lineNumber);
                // The line must be the result of one of the IN files' slots
                // after the previous line's: that table, that board, those
                // pairs. The terminals write every slot in turn; a file saved
                // by hand leaves out the results not yet entered.
                auto matches = [&](const BoardResult& r) {
                    return r.board != 0 && r.board == line.board && r.nsPair == line.ns &&
                           r.ewPair == line.ew;
                };
                while (slot < loadedLines(read) && !matches(read.boardResults[table][slot]))
                    ++slot;
                if (slot >= loadedLines(read) || line.table != table + 1)
                    return unexpectedResult(ui, file, lineNumber);
                BoardResult& r = read.boardResults[table][slot++];
                if (!storeOutcome(line, r, file, lineNumber, ui)) return false;
                r.table = static_cast<int16_t>(line.table);
                r.board = static_cast<int16_t>(line.board);
                r.nsPair = static_cast<int16_t>(line.ns);
                r.ewPair = static_cast<int16_t>(line.ew);
                r.dealer = dealer;
                r.nsVulnerable = line.fields[5];
                r.ewVulnerable = line.fields[6];
                return decodeAuction(line.auctionPart, line.endedAtScore, dealer,
                                     read.auctions.at(line.ns, line.board), ui);
            });
        if (!stored) return std::nullopt;
    }
    // A table where only the absent pair would sit has no terminal to write its file.
    int expected = 0;
    for (int table = 0; table < loadedTables(read); ++table) {
        for (int line = 0; line < loadedLines(read); ++line) {
            const BoardResult& r = read.boardResults[table][line];
            if (r.board == 0 || isSitOut(read, r)) continue;
            ++expected;
            break;
        }
    }
    return finishReading(read, ui, found, expected, "OUT_T*");
}

std::optional<LoadedResults> readOutFilesByPair(const LoadedResults& movement, FileSource& files,
                                                Dialogs& ui) {
    LoadedResults read = freshReading(movement);
    int found = 0;
    const std::vector<int> numbers = pairFileNumbers(read);
    // The absent pair has no terminal to write its file.
    const int pairs =
        static_cast<int>(numbers.size()) -
        (read.absentPair != 0 && std::count(numbers.begin(), numbers.end(), read.absentPair) ? 1 : 0);
    std::set<const BoardResult*> filled;
    for (const int pair : numbers) {
        const std::string file = outPairFile(pair);
        const std::unique_ptr<std::istream> in = files.open(file);
        if (!in && files.refused(file)) return std::nullopt;
        if (!in) continue;
        ++found;
        const bool stored = readResultLines(*in, file, ui, [&](const OutLine& line, int, int lineNumber) {
            if (line.table < 1 || line.table > kTableRows) return invalidLine(ui, file, lineNumber);
            const int table = line.table - 1;
            BoardResult* match = nullptr;
            for (int l = 0; table < loadedTables(read) && l < loadedLines(read) && match == nullptr; ++l) {
                BoardResult& r = read.boardResults[table][l];
                if (r.nsPair == line.ns && r.ewPair == line.ew && r.board == line.board) match = &r;
            }
            if (match == nullptr) return unexpectedResult(ui, file, lineNumber);
            // Two results for one slot: neither is taken for the other.
            if (!filled.insert(match).second) {
                ui.message("Due risultati per il board " + text(line.board) + " al tavolo " +
                               text(line.table) + ": " + file + ", riga " + text(lineNumber),
                           "ERRORE");
                return false;
            }
            if (dealerSeat(match->dealer) < 0) return invalidLine(ui, file, lineNumber);
            if (!storeOutcome(line, *match, file, lineNumber, ui)) return false;
            return decodeAuction(line.auctionPart, line.endedAtScore, match->dealer,
                                 read.auctions.at(line.ns, line.board), ui);
        });
        if (!stored) return std::nullopt;
    }
    return finishReading(read, ui, found, pairs, "OUT_*");
}

std::optional<LoadedResults> readOutFiles(const LoadedResults& movement, bool perTable, FileSource& files,
                                          Dialogs& ui) {
    return perTable ? readOutFilesByTable(movement, files, ui) : readOutFilesByPair(movement, files, ui);
}

std::string outLine(int table, const BoardResult& r) {
    return text(table + 1) + "," + text(r.board) + "," + text(r.nsPair) + "," + text(r.ewPair) + "," +
           optionalChar(r.dealer) + "," + r.nsVulnerable + "," + r.ewVulnerable + "," + r.contract + "," +
           text(r.result) + "," + optionalChar(r.declarer) + "," + r.lead + "," + text(r.score) + "," +
           r.bidding;
}

namespace {

std::string tableFileBytes(const LoadedResults& loaded, int table) {
    std::vector<std::string> lines;
    for (int l = 0; l < loadedLines(loaded); ++l) {
        const BoardResult& r = loaded.boardResults[table][l];
        if (r.board != 0 && r.recorded) lines.push_back(outLine(table, r));
    }
    return joinCrLfLines({"prefisso da sistemare"}) + joinCrLfLines(lines);
}

std::string pairFileBytes(const LoadedResults& loaded, int pair) {
    std::vector<std::string> lines;
    for (int l = 0; l < loadedLines(loaded); ++l) {
        for (int table = 0; table < loadedTables(loaded); ++table) {
            const BoardResult& r = loaded.boardResults[table][l];
            if (r.board != 0 && r.recorded && r.nsPair == pair) lines.push_back(outLine(table, r));
        }
    }
    return joinCrLfLines({"prefisso dei files OUT_*"}) + joinCrLfLines(lines);
}

// Writes the OUT files of a file mode with alsoWrite; writeFailure is the
// message of a file that could not be written.
bool writeOutSet(const LoadedResults& loaded, const std::string& folder, bool perTable, Dialogs& ui,
                 const AlsoWritten& alsoWrite, Disk& disk, const std::string& writeFailure) {
    FileSet set(folder, disk);
    for (auto& [name, bytes] : outFileSet(loaded, perTable))
        set.add(name, std::move(bytes));
    for (const auto& [name, bytes] : alsoWrite)
        set.add(name, bytes);
    const bool written = set.write();
    if (!set.note().empty()) ui.message(set.note(), "AVVISO");
    if (!written) ui.message(set.failureMessage(writeFailure), "ERRORE");
    return written;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> outFileSet(const LoadedResults& loaded, bool perTable) {
    std::vector<std::pair<std::string, std::string>> files;
    if (perTable) {
        for (int table = 0; table < loadedTables(loaded); ++table)
            files.emplace_back(outTableFile(table + 1), tableFileBytes(loaded, table));
    } else {
        for (const int pair : pairFileNumbers(loaded))
            files.emplace_back(outPairFile(pair), pairFileBytes(loaded, pair));
    }
    return files;
}

bool writeOutFilesByTable(const LoadedResults& loaded, const std::string& folder, Dialogs& ui,
                          const AlsoWritten& alsoWrite, Disk& disk) {
    return writeOutSet(loaded, folder, true, ui, alsoWrite, disk, "Di scrittura del file OUT");
}

bool writeOutFilesByPair(const LoadedResults& loaded, const std::string& folder, Dialogs& ui,
                         const AlsoWritten& alsoWrite, Disk& disk) {
    return writeOutSet(loaded, folder, false, ui, alsoWrite, disk, "Apertura file");
}

std::vector<std::string> outFileNames(const LoadedResults& loaded, bool perTable) {
    std::vector<std::string> names;
    if (!perTable) {
        for (const int pair : pairFileNumbers(loaded))
            names.push_back(outPairFile(pair));
        return names;
    }
    for (int n = 1; n <= loadedTables(loaded); ++n)
        names.push_back(outTableFile(n));
    return names;
}

bool writeOutFiles(const LoadedResults& loaded, const std::string& folder, bool perTable, Dialogs& ui,
                   const AlsoWritten& alsoWrite, Disk& disk) {
    return perTable ? writeOutFilesByTable(loaded, folder, ui, alsoWrite, disk)
                    : writeOutFilesByPair(loaded, folder, ui, alsoWrite, disk);
}

}  // namespace tavolario
