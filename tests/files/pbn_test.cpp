// Hand records in PBN: what a dealing machine's file gives, what is refused
// and why, and the folder's analysis cache read back only for its own deals.
#include "core/files/pbn_file.h"

#include <gtest/gtest.h>

namespace tavolario {
namespace {

// Hands run North, East, South, West from the seat before the colon, suits spades to clubs; the
// third hand, South's, has no diamonds.
const std::string kDeal1 = "N:Q9842.T.JT32.KT9 3.965.AK9654.543 AJ65.AQJ74..AJ62 KT7.K832.Q87.Q87";
// Starts from East, so the first hand is East's and the last North's.
const std::string kDeal2 = "E:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";

std::string file(const std::string& deal1, const std::string& deal2) {
    return "% from the dealing machine\r\n[Event \"Martedì\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n"
           "[Vulnerable \"None\"]\r\n[Deal \"" +
           deal1 + "\"]\r\n\r\n[Board \"2\"]\r\n[Dealer \"S\"]\r\n[Vulnerable \"NS\"]\r\n[Deal \"" + deal2 +
           "\"]\r\n";
}

// Board 2 is dealt by East by its number, but the file says S: the reading notes the difference
// and still takes the deal.
TEST(Pbn, ReadsTheDealsFromAnySeatAndNamesWhatDiffersFromTheBoardNumber) {
    const PbnReading reading = readPbn(file(kDeal1, kDeal2), "serata.pbn", 21);
    ASSERT_TRUE(reading.refusal.empty()) << reading.refusal;
    ASSERT_EQ(reading.deals.size(), 2u);
    const Deal& first = reading.deals.at(1);
    EXPECT_EQ(first.hands[0][0], "Q9842");
    EXPECT_EQ(first.hands[2][2], "");  // South's void in diamonds
    // Written back it starts from North again and matches the source byte for byte.
    EXPECT_EQ(pbnDeal(first), kDeal1);
    // Board 2 starts with East: East holds the top cards, North the twos.
    const Deal& second = reading.deals.at(2);
    EXPECT_EQ(second.hands[1][0], "AKQJ");
    // North is listed last in a deal from East; index 3 holds its clubs.
    EXPECT_EQ(second.hands[0][3], "5432");
    EXPECT_EQ(reading.differences,
              std::vector<std::string>{"board 2: mazziere S nel file, E dal numero del board"});
}

TEST(Pbn, ARefusalNamesTheFileTheLineAndTheBoard) {
    struct Case {
        std::string bytes;
        int boards;
        std::string refusal;
    };
    // North's spades lose the 2, leaving 12 cards.
    const std::string twelve = "N:Q984.T.JT32.KT9 3.965.AK9654.543 AJ65.AQJ74..AJ62 KT7.K832.Q87.Q87";
    // West's last club becomes the 2, which South already holds.
    const std::string twice = "N:Q9842.T.JT32.KT9 3.965.AK9654.543 AJ65.AQJ74..AJ62 KT7.K832.Q87.Q82";
    // The 1-board case refuses board 2 at its tag line; the duplicate case renames board 2's tag
    // to board 1.
    const Case cases[] = {
        {file(twelve, kDeal2), 21, "f.pbn, riga 6, board 1: la mano di Nord ha 12 carte"},
        {file(twice, kDeal2), 21, "f.pbn, riga 6, board 1: la carta 2 di fiori compare due volte"},
        {file(kDeal1, kDeal2), 1,
         "f.pbn, riga 8, board 2: il torneo non gioca questo board (i boards sono 1)"},
        {file(kDeal1, "N:AKQ.AKQ.AKQ.AKQX - - -"), 21, "f.pbn, riga 11, board 2: la carta 'X' non esiste"},
        {"[Board \"x\"]\r\n", 21, "f.pbn, riga 1: numero di board non valido: \"x\""},
        {"[Deal \"" + kDeal1 + "\"]\r\n", 21, "f.pbn, riga 1: smazzata senza [Board]"},
        {file(kDeal1, kDeal1).replace(file(kDeal1, kDeal1).find("[Board \"2\"]"), 11, "[Board \"1\"]"), 21,
         "f.pbn, riga 8, board 1: il board compare due volte"},
        {"niente\r\n", 21, "f.pbn: nessuna smazzata trovata"},
    };
    for (const Case& c : cases) {
        const PbnReading reading = readPbn(c.bytes, "f.pbn", c.boards);
        EXPECT_EQ(reading.refusal, c.refusal);
        // A refusal drops the deals read before it too.
        EXPECT_TRUE(reading.deals.empty());
    }
}

TEST(Pbn, TheAnalysisIsReadBackOnlyForTheDealsItWasMadeFor) {
    // With a board count of 0 both deals are read, as the round trip below needs.
    const PbnReading reading = readPbn(file(kDeal1, kDeal2), "f.pbn", 0);
    std::map<int, DoubleDummy> analysis;
    DoubleDummy dd;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int strain = 0; strain < kDdStrains; ++strain)
            dd.tricks[seat][strain] = (seat * 5 + strain) % 14;
    }
    dd.par = {"6S", "NS", 980};
    analysis[1] = dd;
    // A default analysis is written as ParContract "Pass".
    analysis[2] = DoubleDummy{};  // passed out
    const std::string bytes = pbnText(reading.deals, &analysis);
    EXPECT_NE(bytes.find("[ParContract \"NS 6S\"]\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("[ParContract \"Pass\"]\r\n"), std::string::npos);
    // Written and read back, the analysis equals the map it came from.
    EXPECT_EQ(readAnalysis(bytes, reading.deals), analysis);
    // Another set of deals: board 1's analysis no longer holds.
    std::map<int, Deal> other = reading.deals;
    // Swapping two hands changes board 1's deal, so its stored analysis no longer matches and is
    // skipped, while board 2's is kept.
    std::swap(other[1].hands[0], other[1].hands[1]);
    const std::map<int, DoubleDummy> kept = readAnalysis(bytes, other);
    EXPECT_EQ(kept.count(1), 0u);
    EXPECT_EQ(kept.count(2), 1u);
}

// Escaped quotes and backslashes in tags, ';' and '{...}' comments, even one holding a [Board]
// tag, and column specs with widths and a leading '-' that is not part of the name.
TEST(Pbn, GamesAreReadWithTheirTagsAndTables) {
    const std::string bytes =
        "% PBN 2.1\r\n% EXPORT\r\n\r\n"
        "[Event \"Coppa \\\"Dante\\\" \\\\ 2\"]\r\n[Board \"1\"]\r\n"
        "; a comment\r\n"
        "[ScoreTable \"PairId_NS\\2R;PairId_EW\\3R;Contract\\4L;-MP_NS\\4R\"]\r\n"
        " 1 101 4S    3.00 ; the first table\r\n"
        "{ a commentary\r\n[Board \"9\"] inside it\r\n}\r\n"
        " 2 102 Pass  1.00\r\n"
        "[TotalScoreTable \"Rank\\2R;Names\\20L\"]\r\n"
        " 1 \"Rossi \\\"Toto\\\" - Bianchi\"\r\n"
        " 2 \"\"\r\n"
        "\r\n\r\n"
        "[Board \"2\"]\r\n[Deal \"" +
        kDeal1 + "\"]\r\n";
    const std::vector<PbnGame> games = readPbnGames(bytes);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].tags.at("Event"), "Coppa \"Dante\" \\ 2");
    EXPECT_EQ(games[0].tags.at("Board"), "1");
    // A game's line is that of its first tag, after two comment lines and a blank.
    EXPECT_EQ(games[0].line, 4);
    const PbnTable& scores = games[0].tables.at("ScoreTable");
    EXPECT_EQ(scores.columns, (std::vector<std::string>{"PairId_NS", "PairId_EW", "Contract", "MP_NS"}));
    EXPECT_EQ(scores.column("MP_NS"), 3);
    // A column not in the table gives -1.
    EXPECT_EQ(scores.column("Lead"), -1);
    // The trailing ';' comment is not a cell.
    EXPECT_EQ(scores.rows, (std::vector<std::vector<std::string>>{{"1", "101", "4S", "3.00"},
                                                                  {"2", "102", "Pass", "1.00"}}));
    EXPECT_EQ(games[0].tables.at("TotalScoreTable").rows,
              (std::vector<std::vector<std::string>>{{"1", "Rossi \"Toto\" - Bianchi"}, {"2", ""}}));
    EXPECT_EQ(games[1].tags.at("Deal"), kDeal1);
    EXPECT_TRUE(games[1].tables.empty());
    EXPECT_EQ(pbnQuoted("Rossi \"Toto\" \\ 2"), "\"Rossi \\\"Toto\\\" \\\\ 2\"");
    // The deals' reader passes over the tables.
    const PbnReading reading = readPbn(bytes, "f.pbn", 0);
    EXPECT_TRUE(reading.refusal.empty()) << reading.refusal;
    EXPECT_EQ(reading.deals.size(), 1u);
}

}  // namespace
}  // namespace tavolario
