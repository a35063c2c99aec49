// Hand records in PBN: the deals of a dealing machine's file ([Board],
// [Dealer], [Vulnerable] and [Deal] tags; any other tag is passed over),
// checked card by card; the folder's own copies, "Smazzate.pbn" with the
// deals and "Smazzate-analisi.pbn" with their double dummy analysis; and
// every game of a PBN file with its tags and tables, as a scoring program's
// export of results holds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/folder_layout.h"
#include "core/records/hand_records.h"
#include "core/state/dialogs.h"

namespace tavolario {

// What reading a PBN file gave: the deals by board, or the refusal (file,
// line and board named, in Italian); and the boards whose dealer or
// vulnerability differ from their number's, which the number overrides.
struct PbnReading {
    std::map<int, Deal> deals;
    std::string refusal;                   // empty when the file was read
    std::vector<std::string> differences;  // "board 3: mazziere E nel file, S dal numero del board"
};

// Reads the PBN bytes of file (its name for the messages); a board number
// above boards (when boards > 0) is refused. Each deal then carries its
// board number's dealer and vulnerability.
PbnReading readPbn(const std::string& bytes, const std::string& file, int boards);

// The board's dealer ("N" .. "W") and vulnerability ("None", "NS", "EW",
// "All") from its number.
std::string dealerText(int board);
std::string vulnerabilityText(int board);

// The PBN deal text of a deal, North first: "N:AK.Q2.T98.AKQJ2 ...".
std::string pbnDeal(const Deal& deal);

// The tags of a board's double dummy analysis: its tricks, its optimum
// score and its par contract.
std::vector<std::string> pbnAnalysisLines(const DoubleDummy& dd);

// The bytes of "Smazzate.pbn": each deal with its board, dealer and
// vulnerability from the number; with analysis, the double dummy tricks,
// the optimum score and the par contract of each board analysed.
std::string pbnText(const std::map<int, Deal>& deals, const std::map<int, DoubleDummy>* analysis);

// A table of a PBN game: the columns its tag names (the column "Rank" of
// "Rank\2R"), and its rows, one text per column as written ("-" where a
// value is empty), a quoted value without its quotes.
struct PbnTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // Returns the index of the column named name, or -1.
    int column(const std::string& name) const;
};

// One game of a PBN file: its tags, their values with the escapes undone,
// and its tables by tag name ("ScoreTable", "TotalScoreTable").
struct PbnGame {
    std::map<std::string, std::string> tags;
    std::map<std::string, PbnTable> tables;
    int line = 0;  // of its first tag
};

// Reads every game of PBN bytes. A game ends at an empty line; a table is
// the tag whose name ends in "Table" and the lines after it up to the next
// tag; comments and the lines of other sections (auction, play) are passed
// over. Nothing is checked here: readPbn checks the deals.
std::vector<PbnGame> readPbnGames(const std::string& bytes);

// Returns text as a PBN string value: quoted, with '"' and '\' escaped.
std::string pbnQuoted(const std::string& text);

// Reads the analysis of "Smazzate-analisi.pbn": for each board whose deal
// there is the deal given, its tricks and par; the others are not taken.
std::map<int, DoubleDummy> readAnalysis(const std::string& bytes, const std::map<int, Deal>& deals);

}  // namespace tavolario
