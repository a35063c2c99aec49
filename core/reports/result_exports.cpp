// The PBN and CSV exports: the PBN game of each board with its tags and its
// traveller as a PBN table (each column as wide as its widest value, named
// with its width and alignment in the table's tag), the ranking as the
// first board's total table; the CSV ranking field by field.
#include "core/reports/result_exports.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/files/pbn_file.h"
#include "core/files/text_lines.h"
#include "core/movement/movement_check.h"
#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"
#include "core/records/tournament.h"
#include "core/reports/formatting.h"
#include "core/scoring/duplicate_score.h"
#include "core/scoring/evening_status.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

// Stored text (UTF-8 or Windows-1252) in ISO-8859-1, the character set of
// PBN: a character beyond it becomes '?', and whole says false.
std::string latin1(const std::string& bytes, bool& whole) {
    const std::string utf8 = toDisplayText(bytes);
    std::string out;
    whole = true;
    for (size_t k = 0; k < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[k]);
        if (lead < 0x80) {
            out += utf8[k++];
            continue;
        }
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const unsigned code = length == 2 && k + 1 < utf8.size()
                                  ? ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[k + 1]) & 0x3Fu)
                                  : 0x100;
        whole = whole && code <= 0xFF;
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        k += length;
    }
    return out;
}

// A number with two decimals and a decimal point, or "-" for none (-1).
std::string decimal(float value) {
    return value < 0 ? "-" : format("%.2f", static_cast<double>(value));
}

// "2026.12.13" for "2026-12-13", as PBN writes dates; unknown parts as "?".
std::string pbnDate(const std::string& isoDate) {
    const bool iso = isoDate.size() == 10 && isoDate[4] == '-' && isoDate[7] == '-';
    if (!iso) return "????.??.??";
    std::string date = isoDate;
    date[4] = date[7] = '.';
    return date;
}

struct Column {
    const char* name;
    bool right;  // aligned right, as numbers are
};
using Row = std::vector<std::string>;

// A table: its tag naming each column with its width and alignment
// ("PairId_NS\2R"), then a line per row, each value padded to its column.
// The values are already in ISO-8859-1, one byte a character: widths are
// counted as the characters are written.
void addTable(std::vector<std::string>& lines, const std::string& tag, const std::vector<Column>& columns,
              const std::vector<Row>& rows) {
    std::vector<size_t> widths(columns.size(), 1);
    for (const Row& row : rows) {
        for (size_t c = 0; c < columns.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    std::string header;
    for (size_t c = 0; c < columns.size(); ++c)
        header += (c > 0 ? ";" : "") + std::string(columns[c].name) + "\\" +
                  text(static_cast<int64_t>(widths[c])) + (columns[c].right ? "R" : "L");
    lines.push_back("[" + tag + " \"" + header + "\"]");
    for (const Row& row : rows) {
        std::string line;
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string padding(widths[c] - row[c].size(), ' ');
            line += (c > 0 ? " " : "") + (columns[c].right ? padding + row[c] : row[c] + padding);
        }
        // The last column's padding is no part of the row.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
}

const std::vector<Column> kScoreColumns = {
    {"Table", true},         {"Round", true},     {"PairId_NS", true}, {"PairId_EW", true},
    {"Contract", false},     {"Declarer", false}, {"Result", true},    {"Score_NS", true},
    {"Score_EW", true},      {"MP_NS", true},     {"MP_EW", true},     {"Percentage_NS", true},
    {"Percentage_EW", true},
};

// The contract, declarer and tricks of a result as PBN writes them: "4S",
// "3NTX", "Pass"; "?" where the result was typed as points alone, "-" for
// an assigned score.
std::array<std::string, 3> playedColumns(const BoardResult& r) {
    switch (scoreCodeOf(r.contract, r.score)) {
        case ScoreCode::PassedOut:
            return {"Pass", "-", "-"};
        case ScoreCode::Assigned:
        case ScoreCode::NotPlayed:
            return {"-", "-", "-"};
        case ScoreCode::Played:
            break;
    }
    const std::optional<Contract> contract = contractOf(r.contract);
    if (!contract) return {"?", "?", "?"};
    const char* const strains[] = {"C", "D", "H", "S", "NT"};
    const char* const doublings[] = {"", "X", "XX"};
    // The files write West as "O" (Ovest) or "W"; a declarer not written is unknown.
    std::string declarer = "?";
    if (r.declarer == 'O' || r.declarer == 'W') declarer = "W";
    if (r.declarer == 'N' || r.declarer == 'E' || r.declarer == 'S') declarer = std::string(1, r.declarer);
    return {
        text(contract->level) + strains[contract->strain] + doublings[static_cast<int>(contract->doubling)],
        declarer, text(6 + contract->level + r.result)};
}

// The row of one table's result: its points on the side that scored them.
Row scoreRow(const BoardResult& r, int table, int round, const ScoreTables& scores, int tables) {
    const std::array<std::string, 3> played = playedColumns(r);
    std::string nsScore = "-", ewScore = "-";
    const ScoreCode code = scoreCodeOf(r.contract, r.score);
    if (code == ScoreCode::Played || code == ScoreCode::PassedOut) {
        if (r.score >= 0) nsScore = text(r.score);
        if (r.score <= 0) ewScore = text(-r.score);
    }
    const int b = r.board - 1, ns = pairIndexOf(r.nsPair, tables), ew = pairIndexOf(r.ewPair, tables);
    const bool inside =
        b >= 0 && b < kMaxBoards && ns >= 0 && ns < kMaxPairIndexes && ew >= 0 && ew < kMaxPairIndexes;
    auto mark = [&](const BoardPairTable<float>& table, int pair) {
        return inside ? decimal(table[static_cast<size_t>(b)][static_cast<size_t>(pair)]) : std::string("-");
    };
    return {text(table),
            text(round),
            text(r.nsPair),
            text(r.ewPair),
            played[0],
            played[1],
            played[2],
            nsScore,
            ewScore,
            mark(scores.boardMP, ns),
            mark(scores.boardMP, ew),
            mark(scores.boardPercent, ns),
            mark(scores.boardPercent, ew)};
}

// The board's traveller: every table with its result, in the order of the
// listing (line by line, table by table); sit-outs and boards not played
// have none.
std::vector<Row> travellerRows(const LoadedResults& results, const ScoreTables& scores, int board) {
    const std::vector<int> rounds = roundsOfLines(results);
    std::vector<Row> rows;
    for (int line = 0; line < loadedLines(results); ++line) {
        for (int table = 0; table < loadedTables(results); ++table) {
            const BoardResult& r =
                results.boardResults[static_cast<size_t>(table)][static_cast<size_t>(line)];
            if (r.board != board || !hasResult(r) || isSitOut(results, r) ||
                scoreCodeOf(r.contract, r.score) == ScoreCode::NotPlayed)
                continue;
            rows.push_back(
                scoreRow(r, table + 1, rounds[static_cast<size_t>(line)], scores, results.size.tables));
        }
    }
    return rows;
}

// The ranking: place (shared places alike), the line with two winners,
// pair, names, total matchpoints and percentage; the pairs whose names
// were not written whole go to notWhole.
void addTotalTable(std::vector<std::string>& lines, const std::vector<RankedPair>& ranked,
                   std::vector<int>& notWhole) {
    const bool twoLists = std::any_of(ranked.begin(), ranked.end(),
                                      [](const RankedPair& p) { return p.list != RankingList::All; });
    std::vector<Column> columns = {{"Rank", true}};
    if (twoLists) columns.push_back({"Direction", false});
    for (const Column& c : {Column{"PairId", true}, Column{"Names", false}, Column{"TotalScoreMP", true},
                            Column{"TotalPercentage", true}})
        columns.push_back(c);
    std::vector<Row> rows;
    for (const RankedPair& p : ranked) {
        Row row = {text(p.position)};
        if (twoLists) row.push_back(p.list == RankingList::EastWest ? "EW" : "NS");
        bool whole = true;
        const std::string names = latin1(trimmed(p.name), whole);
        if (!whole) notWhole.push_back(static_cast<int>(p.pairNumber));
        for (const std::string& value :
             {text(static_cast<int>(p.pairNumber)), pbnQuoted(names), decimal(p.mpTotal), decimal(p.percent)})
            row.push_back(value);
        rows.push_back(row);
    }
    addTable(lines, "TotalScoreTable", columns, rows);
}

// A number with two decimals and a decimal comma.
std::string commaDecimal(float value) {
    std::string number = format("%.2f", static_cast<double>(value));
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

}  // namespace

PbnExport pbnResults(const Evening& evening, const ScoreTables& scores, const std::vector<RankedPair>& ranked,
                     const std::string& eventName) {
    PbnExport pbn;
    const EveningSettings& settings = evening.settings;
    bool whole = true;
    const std::string event = latin1(settings.event.empty() ? eventName : settings.event, whole);
    pbn.eventNotWhole = !whole;
    const std::string site = latin1(settings.club, whole);
    pbn.siteNotWhole = !whole;
    std::vector<std::string> lines = {"% PBN 2.1", "% EXPORT",
                                      "%Content-type: text/x-pbn; charset=ISO-8859-1", "%Creator: Tavolario"};
    const LoadedResults& results = evening.results;
    for (int board = 1; board <= loadedBoards(results); ++board) {
        lines.push_back("");
        lines.push_back("[Event " + pbnQuoted(event) + "]");
        if (!settings.club.empty()) lines.push_back("[Site " + pbnQuoted(site) + "]");
        lines.push_back("[Date \"" + pbnDate(settings.date) + "\"]");
        lines.push_back("[Board \"" + text(board) + "\"]");
        lines.push_back("[Dealer \"" + dealerText(board) + "\"]");
        lines.push_back("[Vulnerable \"" + vulnerabilityText(board) + "\"]");
        const auto deal = evening.hands.deals.find(board);
        if (deal != evening.hands.deals.end()) lines.push_back("[Deal \"" + pbnDeal(deal->second) + "\"]");
        lines.push_back("[Scoring \"MP\"]");
        const auto analysed = evening.hands.analysis.find(board);
        if (deal != evening.hands.deals.end() && analysed != evening.hands.analysis.end()) {
            for (std::string& line : pbnAnalysisLines(analysed->second))
                lines.push_back(std::move(line));
        }
        const std::vector<Row> traveller = travellerRows(results, scores, board);
        if (!traveller.empty()) addTable(lines, "ScoreTable", kScoreColumns, traveller);
        if (board == 1) addTotalTable(lines, ranked, pbn.pairsNotWhole);
    }
    pbn.bytes = joinCrLfLines(lines);
    return pbn;
}

std::string csvField(const std::string& text) {
    const bool plain = text.find_first_of(";\"\r\n") == std::string::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::string csvRankingText(const std::vector<RankedPair>& ranked) {
    const bool twoLists = std::any_of(ranked.begin(), ranked.end(),
                                      [](const RankedPair& p) { return p.list != RankingList::All; });
    const bool penalties =
        std::any_of(ranked.begin(), ranked.end(), [](const RankedPair& p) { return p.penalty != 0; });
    auto line = [&](const std::string& list, std::vector<std::string> fields, const std::string& penalty) {
        if (twoLists) fields.insert(fields.begin(), list);
        if (penalties) fields.push_back(penalty);
        std::string joined;
        for (size_t k = 0; k < fields.size(); ++k)
            joined += (k > 0 ? ";" : "") + csvField(fields[k]);
        return joined;
    };
    // The byte order mark tells a spreadsheet that the names are UTF-8.
    std::vector<std::string> lines = {
        "\xEF\xBB\xBF" +
        line("Linea", {"Posizione", "Coppia", "Nomi", "Punti MP", "Percentuale"}, "Penalità")};
    for (const RankedPair& p : ranked) {
        lines.push_back(
            line(p.list == RankingList::EastWest ? "Est-Ovest" : "Nord-Sud",
                 {text(p.position), text(static_cast<int>(p.pairNumber)), trimmed(toDisplayText(p.name)),
                  commaDecimal(p.mpTotal), commaDecimal(p.percent)},
                 p.penalty != 0 ? "-" + commaDecimal(p.penalty) : ""));
    }
    return joinCrLfLines(lines);
}

}  // namespace tavolario
