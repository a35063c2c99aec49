// The exports of the evening's results: the PBN file read back by the
// program's own PBN reader agrees with the evening and its ranking; shared
// places, the two lists and the penalties in both files; the CSV fields a
// spreadsheet splits right; an evening still in play is not exported.
#include "core/reports/result_exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/pbn_file.h"
#include "core/records/pair_numbers.h"
#include "core/reports/formatting.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;

// A Mitchell of 4 tables and 8 boards played by the simulated tables on
// dealt hands, with sample names, on the evening of 13 December 2026.
class PlayedEvening : public ::testing::Test {
  protected:
    void SetUp() override {
        RecordingDialogs yes(true);
        testing::setUp(*t, "Mitchell", "4", "2");
        t->setup.club = "Circolo del Ponte";
        t->setup.event = "Martedì sera";
        t->setup.date = "2026-12-13";
        // The folder is set before generation so the generated files, the played results and the
        // later Risultati.pbn all land in the scratch folder.
        setTournamentFolder(*t, folder.text());
        ASSERT_EQ(generateTournament(*t, yes), GenerationOutcome::Saved);
        play.folder = folder.text();
        play.names = true;
        // The dialogs built with true answer every question, so neither generation nor play stops
        // to ask; names = true has the simulated tables enter the sample names that the ranking
        // and the PBN Names column later carry.
        ASSERT_TRUE(sim::playTournament(play, yes, &dealing));
    }
    ScratchFolder folder;
    std::unique_ptr<Tournament> t = freshTournament();
    testing::FixedSolver solver;
    // dealing holds the solver declared just above it, so that member must stay declared first:
    // members are built in declaration order.
    sim::Dealing dealing{5, solver};
    sim::PlayOptions play;
};

// Looks a column up by name instead of by position, and gives "(manca <column>)" when the column
// is absent (column() below zero) or the row is shorter, so a failing comparison names the lacking
// column instead of reading past the row.
std::string cell(const PbnTable& table, const std::vector<std::string>& row, const std::string& column) {
    const int at = table.column(column);
    return at >= 0 && static_cast<size_t>(at) < row.size() ? row[static_cast<size_t>(at)]
                                                           : "(manca " + column + ")";
}

TEST_F(PlayedEvening, ThePbnExportReadsBackAsTheEveningAndItsRanking) {
    RecordingDialogs ui;
    ASSERT_TRUE(exportResults(*t, ExportFormat::Pbn, ui));
    EXPECT_EQ(ui.messages.back(),
              (Message{"Risultati esportati in PBN: " + folder.text() + "Risultati.pbn", "AVVISO"}));
    const std::string bytes = slurp(folder.path() / "Risultati.pbn");
    // rfind with start 0 can only match at offset 0, so this checks that the file begins with both
    // header lines, each ended by CRLF.
    ASSERT_EQ(bytes.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);

    // The reader of the dealing machine's files takes the deals back as they are.
    const PbnReading reading = readPbn(bytes, "Risultati.pbn", loadedBoards(*t));
    ASSERT_TRUE(reading.refusal.empty()) << reading.refusal;
    EXPECT_TRUE(reading.differences.empty());
    ASSERT_EQ(reading.deals.size(), 8u);
    EXPECT_EQ(reading.deals, t->evening->hands.deals);

    const std::vector<PbnGame> games = readPbnGames(bytes);
    ASSERT_EQ(games.size(), 8u);
    // The ranking is recomputed here, so TotalScoreTable is checked row by row against the same
    // order, positions and percentages.
    const std::vector<RankedPair> ranked = rankedPairs(*t, false);
    // The total table sits only in the first game; the board loop below checks that later games
    // lack it.
    ASSERT_EQ(games[0].tables.count("TotalScoreTable"), 1u);
    const PbnTable& total = games[0].tables.at("TotalScoreTable");
    ASSERT_EQ(total.rows.size(), ranked.size());
    std::map<std::string, std::string> totals;  // pair number: its total matchpoints
    for (size_t k = 0; k < ranked.size(); ++k) {
        const std::vector<std::string>& row = total.rows[k];
        EXPECT_EQ(cell(total, row, "Rank"), text(ranked[k].position));
        EXPECT_EQ(cell(total, row, "PairId"), text(static_cast<int>(ranked[k].pairNumber)));
        // PBN percentages use a decimal point and two places, where the CSV writes a comma.
        EXPECT_EQ(cell(total, row, "TotalPercentage"),
                  format("%.2f", static_cast<double>(ranked[k].percent)));
        EXPECT_EQ(cell(total, row, "Names"), trimmed(ranked[k].name));
        // Totals stay as text, keyed by pair number as written, to be compared below with the sum
        // of the per-board matchpoints.
        totals[cell(total, row, "PairId")] = cell(total, row, "TotalScoreMP");
    }

    // Each board: its tags, and a traveller row for each table, whose
    // matchpoints add up, pair by pair, to the totals of the ranking.
    std::map<std::string, double> added;
    for (size_t g = 0; g < games.size(); ++g) {
        const PbnGame& game = games[g];
        // Games come in board order, so game g carries board g + 1.
        const int board = static_cast<int>(g) + 1;
        EXPECT_EQ(game.tags.at("Board"), text(board));
        EXPECT_EQ(game.tags.at("Event"), "Marted\xEC sera");  // ISO-8859-1
        EXPECT_EQ(game.tags.at("Site"), "Circolo del Ponte");
        // The setup's date "2026-12-13" comes out with dots instead of dashes.
        EXPECT_EQ(game.tags.at("Date"), "2026.12.13");
        EXPECT_EQ(game.tags.at("Dealer"), dealerText(board));
        EXPECT_EQ(game.tags.at("Vulnerable"), vulnerabilityText(board));
        EXPECT_EQ(game.tables.count("TotalScoreTable"), g == 0 ? 1u : 0u);
        const PbnTable& traveller = game.tables.at("ScoreTable");
        // Counts every table and line whose result is for this board; the traveller must have
        // exactly one row per such result.
        int played = 0;
        for (int table = 0; table < loadedTables(*t); ++table) {
            for (int line = 0; line < loadedLines(*t); ++line)
                played += t->evening->results.boardResults[table][line].board == board;
        }
        ASSERT_EQ(traveller.rows.size(), static_cast<size_t>(played)) << "board " << board;
        for (const std::vector<std::string>& row : traveller.rows) {
            ASSERT_EQ(row.size(), traveller.columns.size());
            // The pair number from the row is turned into the index that boardPercent is kept by,
            // so the row's percentage is checked against the scores held by the tournament.
            const int ns = pairIndexOf(std::stoi(cell(traveller, row, "PairId_NS")), 4);
            EXPECT_EQ(cell(traveller, row, "Percentage_NS"),
                      format("%.2f", static_cast<double>(t->scores.boardPercent[board - 1][ns])));
            EXPECT_NE(std::string("NESW").find(cell(traveller, row, "Declarer")), std::string::npos);
            // Every row credits both sides, so each pair's matchpoints are gathered from all the
            // boards it played.
            added[cell(traveller, row, "PairId_NS")] += std::stod(cell(traveller, row, "MP_NS"));
            added[cell(traveller, row, "PairId_EW")] += std::stod(cell(traveller, row, "MP_EW"));
        }
    }
    // Same size: no pair shows up in the travellers without a ranking row, nor the other way
    // round.
    ASSERT_EQ(added.size(), totals.size());
    for (const auto& pair : totals)
        EXPECT_NEAR(added[pair.first], std::stod(pair.second), 0.05) << "coppia " << pair.first;
}

TEST_F(PlayedEvening, AnEveningStillInPlayIsNotExported) {
    // Playing again with rounds limited to two leaves the evening incomplete, and the refusal
    // message counts 16 results of the 24 expected.
    play.rounds = 2;
    RecordingDialogs quiet;
    ASSERT_TRUE(sim::playTournament(play, quiet, &dealing));
    // Both formats go through the same completeness check and must refuse the same way: false, and
    // a last message captioned ATTENZIONE.
    for (const ExportFormat format : {ExportFormat::Pbn, ExportFormat::Csv}) {
        RecordingDialogs ui;
        EXPECT_FALSE(exportResults(*t, format, ui));
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().caption, "ATTENZIONE");
        EXPECT_NE(ui.messages.back().text.find("La serata non è completa (Risultati: 16 di 24)"),
                  std::string::npos)
            << ui.messages.back().text;
    }
    // Refusing writes nothing: neither file exists afterwards.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Risultati.pbn"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Risultati.csv"));
}

// A two-winner ranking made by hand: a place shared on each line, a name
// with the separator and quotes of both formats, and a penalty.
std::vector<RankedPair> twoLists() {
    // Short names for the two lists; the first four pairs sit on the North-South line and the last
    // on East-West, each line starting again from place 1.
    const RankingList ns = RankingList::NorthSouth, ew = RankingList::EastWest;
    return {
        {1, 0, 1, "Rossi; \"Ciccio\" - Bianchi", 30.5f, 63.54f, 0, ns, false, 0, ""},
        {2, 1, 2, "Verdi - Neri", 24, 50, 0, ns, true, 0, ""},
        {2, 2, 3, "Caffè - Pirò", 24, 50, 0, ns, true, 0, ""},
        {4, 3, 4, "", 17.5f, 36.46f, 0, ns, false, 1.5f, ""},
        {1, 4, 101, "Gialli - Blu", 26, 54.17f, 0, ew, false, 0, ""},
    };
}

TEST(ResultExports, SharedPlacesLinesAndPenaltiesInTheCsv) {
    // The CSV begins with the UTF-8 byte-order mark and uses semicolons, comma decimals and CRLF;
    // the Linea and Penalità columns appear because two lists and a penalty are present. The
    // penalty is written negated (1.5 becomes -1,50), pairs without one leave the last field
    // empty, and the name holding a semicolon and quotes is quoted with each inner quote doubled.
    EXPECT_EQ(csvRankingText(twoLists()),
              "\xEF\xBB\xBFLinea;Posizione;Coppia;Nomi;Punti MP;Percentuale;Penalità\r\n"
              "Nord-Sud;1;1;\"Rossi; \"\"Ciccio\"\" - Bianchi\";30,50;63,54;\r\n"
              "Nord-Sud;2;2;Verdi - Neri;24,00;50,00;\r\n"
              "Nord-Sud;2;3;Caffè - Pirò;24,00;50,00;\r\n"
              "Nord-Sud;4;4;;17,50;36,46;-1,50\r\n"
              "Est-Ovest;1;101;Gialli - Blu;26,00;54,17;\r\n");
    // One list and no penalty: neither column.
    std::vector<RankedPair> one = twoLists();
    // Dropping the East-West pair and putting the rest on one list with no penalty has both
    // optional columns left out.
    one.pop_back();
    for (RankedPair& p : one) {
        p.list = RankingList::All;
        p.penalty = 0;
    }
    const std::string csv = csvRankingText(one);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "\xEF\xBB\xBFPosizione;Coppia;Nomi;Punti MP;Percentuale");
    // The shared place 2 is written as it is, and with no Penalità column the row ends without a
    // trailing separator.
    EXPECT_NE(csv.find("\r\n2;3;Caffè - Pirò;24,00;50,00\r\n"), std::string::npos);
}

TEST(ResultExports, SharedPlacesAndLinesInThePbnTotalTable) {
    Evening evening;
    evening.results.size.boards = 1;
    const std::vector<PbnGame> games =
        readPbnGames(pbnResults(evening, ScoreTables{}, twoLists(), "Serata").bytes);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].tags.at("Event"), "Serata");
    EXPECT_EQ(games[0].tags.count("Site"), 0u);
    EXPECT_EQ(games[0].tags.at("Date"), "????.??.??");
    EXPECT_EQ(games[0].tables.count("ScoreTable"), 0u);  // nobody played it
    const PbnTable& total = games[0].tables.at("TotalScoreTable");
    // Direction appears between Rank and PairId because the ranking holds two lists; it comes out
    // as NS or EW.
    EXPECT_EQ(total.columns, (std::vector<std::string>{"Rank", "Direction", "PairId", "Names", "TotalScoreMP",
                                                       "TotalPercentage"}));
    // Names are converted to single-byte ISO-8859-1 characters, the one holding a semicolon and
    // quotes is kept as is inside its cell, and numbers use dots.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "NS", "1", "Rossi; \"Ciccio\" - Bianchi", "30.50", "63.54"},
        {"2", "NS", "2", "Verdi - Neri", "24.00", "50.00"},
        {"2", "NS", "3", "Caff\xE8 - Pir\xF2", "24.00", "50.00"},
        {"4", "NS", "4", "", "17.50", "36.46"},
        {"1", "EW", "101", "Gialli - Blu", "26.00", "54.17"},
    };
    EXPECT_EQ(total.rows, rows);
}

// Each name as written in ISO-8859-1, whether it was written whole, and its
// row's Names column padded by the characters written, not the bytes stored.
TEST(ResultExports, PbnNamesOutsideTheCharacterSetAreReportedAndPaddedAsWritten) {
    struct Case {
        // Both stored forms must come out the same, as the first two cases show.
        std::string stored;   // UTF-8, or Windows-1252 as an older file holds it
        std::string written;  // ISO-8859-1, quoted
        bool whole;
    };
    // The third and fourth names hold characters ISO-8859-1 lacks; each such character is written
    // as "?" and the pair is counted as not written whole.
    const Case cases[] = {
        {"Caffè - Pirò", "\"Caff\xE8 - Pir\xF2\"", true},
        {"Caff\xE8 - Pir\xF2", "\"Caff\xE8 - Pir\xF2\"", true},
        {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82w - Dvo\xC5\x99\xC3\xA1k \xE2\x82\xAC",
         "\"?ukasz ?\xF3?w - Dvo?\xE1k ?\"", false},
        {"Rossi - \xF0\x9F\x82\xA1", "\"Rossi - ?\"", false},
        {"A - B", "\"A - B\"", true},
    };
    std::vector<RankedPair> ranked;
    for (const Case& c : cases) {
        // k is the place, the index and the pair number at once (pair k + 1), so pairsNotWhole can
        // be checked against the case's position.
        const int k = static_cast<int>(ranked.size());
        ranked.push_back(
            {k + 1, k, static_cast<float>(k + 1), c.stored, 10, 50, 0, RankingList::All, false, 0, ""});
    }
    Evening evening;
    evening.results.size.boards = 1;
    evening.settings.club = "Circolo \xE2\x99\xA0";  // ♠
    // The event fits ISO-8859-1 and the club does not, so only siteNotWhole is set, and the club
    // is written with "?" for the missing character.
    evening.settings.event = "Martedì";
    const PbnExport pbn = pbnResults(evening, ScoreTables{}, ranked, "Serata");
    // pairsNotWhole holds pair numbers, in ranking order: the third and fourth cases.
    EXPECT_EQ(pbn.pairsNotWhole, (std::vector<int>{3, 4}));
    EXPECT_FALSE(pbn.eventNotWhole);
    EXPECT_TRUE(pbn.siteNotWhole);
    EXPECT_NE(pbn.bytes.find("[Site \"Circolo ?\"]\r\n"), std::string::npos);
    // The width is measured on the written form, where each character is one byte, so it counts
    // characters, not the longer UTF-8 bytes stored; the Names column header carries this width.
    const size_t widest = std::string("\"?ukasz ?\xF3?w - Dvo?\xE1k ?\"").size();
    EXPECT_NE(pbn.bytes.find("Names\\" + std::to_string(widest) + "L"), std::string::npos);
    for (size_t k = 0; k < std::size(cases); ++k) {
        // A row is place, pair, quoted name padded with spaces to the widest written name, then
        // matchpoints and percentage with two decimals; a stored name with more bytes than
        // characters must get the same padding as the characters it writes.
        const std::string row = std::to_string(k + 1) + " " + std::to_string(k + 1) + " " + cases[k].written +
                                std::string(widest - cases[k].written.size(), ' ') + " 10.00 50.00\r\n";
        // The leading CRLF has the row match only from the start of a line.
        EXPECT_NE(pbn.bytes.find("\r\n" + row), std::string::npos) << k;
        EXPECT_EQ(std::count(pbn.pairsNotWhole.begin(), pbn.pairsNotWhole.end(), static_cast<int>(k + 1)),
                  cases[k].whole ? 0 : 1)
            << k;
    }
}

TEST_F(PlayedEvening, NamesThePbnCannotHoldAreToldAndTheExportGoesOn) {
    std::string names;
    // The first name holds characters outside ISO-8859-1, the second only characters inside it;
    // each line starts with a space and ends with CRLF, one per pair.
    for (const char* name : {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82w - Dvo\xC5\x99\xC3\xA1k \xE2\x82\xAC",
                             "Caff\xC3\xA8 - Pir\xC3\xB2", "Greco - Bruno", "Gallo - Conti", "Ricci - Marino",
                             "Costa - Giordano", "Romano - Colombo", "De Luca - Mancini"})
        names += std::string(" ") + name + "\r\n";
    // The names file is rewritten after the fixture's play, so the export takes its names from it,
    // as the warning's text shows.
    testing::spit(folder.path() / "Coppie.txt", names);
    RecordingDialogs ui;
    ASSERT_TRUE(exportResults(*t, ExportFormat::Pbn, ui));
    // Unwritable names do not stop the export: it succeeds, gives its usual notice, and then adds
    // a warning.
    ASSERT_GE(ui.messages.size(), 2u);
    const std::string path = folder.text() + "Risultati.pbn";
    EXPECT_EQ(ui.messages[ui.messages.size() - 2],
              (Message{"Risultati esportati in PBN: " + path, "AVVISO"}));
    // The warning quotes the pair number and its name as stored, not with the "?" written in the
    // file.
    EXPECT_EQ(
        ui.messages.back(),
        (Message{path + ": nomi non scritti per intero (coppia 1: \xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82w - "
                        "Dvo\xC5\x99\xC3\xA1k \xE2\x82\xAC), perché il formato PBN ha solo i caratteri "
                        "ISO-8859-1: gli altri sono scritti come \"?\".",
                 "ATTENZIONE"}));
    const std::string bytes = slurp(folder.path() / "Risultati.pbn");
    EXPECT_NE(bytes.find("\"?ukasz ?\xF3?w - Dvo?\xE1k ?\""), std::string::npos);
    EXPECT_NE(bytes.find("charset=ISO-8859-1"), std::string::npos);
    // Names it can hold: no word.
    testing::spit(folder.path() / "Coppie.txt", " Caff\xC3\xA8 - Pir\xC3\xB2\r\n");
    RecordingDialogs quiet;
    ASSERT_TRUE(exportResults(*t, ExportFormat::Pbn, quiet));
    EXPECT_EQ(quiet.messages.back().caption, "AVVISO");
}

TEST(ResultExports, CsvFieldsAreQuotedOnlyWhenASpreadsheetWouldSplitThem) {
    // A field is quoted only when it holds the separator, a quote, a line break or a leading
    // space; inner quotes are doubled. A comma is left bare because the separator is the
    // semicolon, and an empty field stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Rossi - Bianchi", "Rossi - Bianchi"},
        {"Rossi; Bianchi", "\"Rossi; Bianchi\""},
        {"D'Amico \"Toto\"", "\"D'Amico \"\"Toto\"\"\""},
        {"due\r\nrighe", "\"due\r\nrighe\""},
        {" spazio", "\" spazio\""},
        {"Caffè, Pirò", "Caffè, Pirò"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace tavolario
