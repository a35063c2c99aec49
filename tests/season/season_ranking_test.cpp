// The season rankings worked by hand on four pairs over three evenings, and
// the players' CSV file.
#include <gtest/gtest.h>

#include "core/files/players_csv.h"
#include "core/scoring/season_ranking.h"

namespace tavolario {
namespace {

// Sets only names, percent and place. Every other field of the result keeps its default.
SeasonPairResult pair(const std::string& names, double percent, int place) {
    SeasonPairResult p;
    p.names = names;
    p.percent = percent;
    p.place = place;
    return p;
}

// Rossi - Bianchi (A), Verdi - Neri (B), Gallo - Conti (C), Ferri - Russo (D).
const std::string A = "Rossi - Bianchi", B = "Verdi - Neri", C = "Gallo - Conti", D = "Ferri - Russo";

// Second place is shared on the first evening, D misses the second evening and B the third.
// Schemes that count evenings differently therefore order the four pairs differently.
std::vector<SeasonEvening> threeEvenings() {
    return {
        {1,
         "/t/1",
         "",
         "",
         "2026-10-01",
         "",
         {pair(A, 60, 1), pair(B, 55, 2), pair(C, 55, 2), pair(D, 40, 4)}},
        {2, "/t/2", "", "", "2026-10-08", "", {pair(B, 62, 1), pair(A, 50, 2), pair(C, 45, 3)}},
        {3, "/t/3", "", "", "2026-10-15", "", {pair(A, 58, 1), pair(C, 52, 2), pair(D, 48, 3)}},
    };
}

SeasonRankOptions options(SeasonScheme scheme, int best = 10, int minimum = 1,
                          std::vector<double> points = {}) {
    SeasonRankOptions o;
    o.scheme = scheme;
    o.best = best;
    o.minimum = minimum;
    o.points = std::move(points);
    return o;
}

// One parameterised case: its options and the whole expected table, in order.
struct RankCase {
    const char* title;
    SeasonRankOptions options;
    std::vector<SeasonRow> rows;
};

}  // namespace

// This lives outside the anonymous namespace, in the namespace of SeasonRow, where
// argument-dependent lookup lets gtest find it. It prints a mismatched row as its fields.
void PrintTo(const SeasonRow& row, std::ostream* out) {
    *out << row.place << " | " << row.name << " | " << row.counted << " | " << row.dropped << " | "
         << row.figure;
}

namespace {

// Gives each parameterised case its title in gtest's failure output.
void PrintTo(const RankCase& c, std::ostream* out) {
    *out << c.title;
}

class SeasonRankingTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(SeasonRankingTest, RanksTheHandWorkedEvenings) {
    // Each case ranks the same three evenings with an empty register. Only the options change.
    EXPECT_EQ(rankSeason(threeEvenings(), {}, GetParam().options), GetParam().rows) << GetParam().title;
}

// Each expected row reads place, name, evenings counted, evenings dropped, figure, and a place of
// 0 marks a pair below the minimum. In the sum case A gets 60 + 50 + 58 = 168, and C gets 55 + 45
// + 52 = 152.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SeasonRankingTest,
    ::testing::Values(
        // A: 60, 58 of 60, 50, 58; B: 55, 62; C: 55, 52 of 55, 45, 52; D: 40, 48.
        RankCase{"best 2",
                 options(SeasonScheme::BestAverage, 2, 2),
                 {{1, A, 2, 1, 59}, {2, B, 2, 0, 58.5}, {3, C, 2, 1, 53.5}, {4, D, 2, 0, 44}}},
        // Those with two evenings of three are not ranked, and come after.
        RankCase{"best 2, at least 3",
                 options(SeasonScheme::BestAverage, 2, 3),
                 {{1, A, 2, 1, 59}, {2, C, 2, 1, 53.5}, {0, B, 2, 0, 58.5}, {0, D, 2, 0, 44}}},
        RankCase{"sum",
                 options(SeasonScheme::PercentSum),
                 {{1, A, 3, 0, 168}, {2, C, 3, 0, 152}, {3, B, 2, 0, 117}, {4, D, 2, 0, 88}}},
        // The first evening's shared 2nd place gives B and C (8 + 6) / 2 each.
        RankCase{"points",
                 options(SeasonScheme::PointsPerPlace, 10, 1, {10, 8, 6, 4}),
                 {{1, A, 3, 0, 28}, {2, C, 3, 0, 21}, {3, B, 2, 0, 17}, {4, D, 2, 0, 10}}},
        // Only three places carry points: D's first 4th place gives none;
        // B and C end equal and share the 2nd place.
        RankCase{"points of three places",
                 options(SeasonScheme::PointsPerPlace, 10, 1, {3, 2, 1}),
                 {{1, A, 3, 0, 8}, {2, C, 3, 0, 4.5}, {2, B, 2, 0, 4.5}, {4, D, 2, 0, 1}}}));

// Ranking goes by figure alone: equal sums of 55 both take 1st, and C is 3rd because two places
// were used.
TEST(SeasonRanking, EqualFiguresShareThePlaceAndTheNextSkips) {
    const std::vector<SeasonEvening> evenings = {
        {1, "/t/1", "", "", "2026-10-01", "", {pair(A, 55, 1), pair(B, 55, 1), pair(C, 50, 3)}}};
    EXPECT_EQ(rankSeason(evenings, {}, options(SeasonScheme::PercentSum)),
              (std::vector<SeasonRow>{{1, A, 1, 0, 55}, {1, B, 1, 0, 55}, {3, C, 1, 0, 50}}));
}

TEST(SeasonRanking, PointsOfSharedPlacesAreAveragedOverThePlacesCovered) {
    struct Case {
        int place, sharing;
        double points;
    };
    const std::vector<double> table = {10, 8, 6, 4};
    // Pairs sharing a place split the points of every place they cover. Three sharing 1st get (10
    // + 8 + 6) / 3 = 8. Two sharing 4th get (4 + 0) / 2 = 2, since the table stops at 4th, and a
    // lone 5th gets nothing.
    for (const Case c :
         {Case{1, 1, 10}, Case{2, 2, 7}, Case{1, 3, 8}, Case{3, 2, 5}, Case{4, 2, 2}, Case{5, 1, 0}})
        EXPECT_DOUBLE_EQ(placePoints(table, c.place, c.sharing), c.points) << c.place << " x" << c.sharing;
}

// A linked player takes the register's surname and first name, not the pair's text. Unlinked pair
// names are split into their two players, so Verdi and Neri each gather 40 + 50 = 90 across two
// partners. Equal figures here come in name order.
TEST(SeasonRanking, PlayersGoByTheRegisterWhenLinkedAndByThePairsNamesOtherwise) {
    SeasonPairResult linked = pair("Rossi M. - Bianchi", 60, 1);
    linked.player1 = 7;
    linked.player2 = 8;
    const std::vector<SeasonEvening> evenings = {
        {1, "/t/1", "", "", "2026-10-01", "", {linked, pair("Verdi - Neri", 40, 2)}},
        {2, "/t/2", "", "", "2026-10-08", "", {pair("Gallo - Verdi", 50, 1), pair("Conti - Neri", 50, 1)}},
    };
    const std::vector<Player> players = {{7, "Rossi", "Mario", "", "", true},
                                         {8, "Bianchi", "", "", "", true}};
    SeasonRankOptions o = options(SeasonScheme::PercentSum);
    o.byPlayer = true;
    EXPECT_EQ(rankSeason(evenings, players, o), (std::vector<SeasonRow>{{1, "Neri", 2, 0, 90},
                                                                        {1, "Verdi", 2, 0, 90},
                                                                        {3, "Bianchi", 1, 0, 60},
                                                                        {3, "Rossi Mario", 1, 0, 60},
                                                                        {5, "Conti", 1, 0, 50},
                                                                        {5, "Gallo", 1, 0, 50}}));
}

TEST(PlayersCsv, ReadsWhatItWritesAccentsQuotesAndAll) {
    const std::vector<Player> players = {{0, "Pirò", "Niccolò", "FIGB123", "nico@esempio.it", true},
                                         {0, "D'Amico, jr.", "Ugo \"il Grande\"", "", "", false}};
    const std::string text = playersCsvText(players);
    EXPECT_EQ(text.substr(0, text.find('\n')), "cognome,nome,codice,email,attivo");
    const PlayersCsv read = parsePlayersCsv(text);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.players, players);
    EXPECT_EQ(read.lines, (std::vector<int>{2, 3}));
}

// One faulty line aborts the whole read. The error gives that line's number, with the header
// counted as 1, and no players or line numbers are returned.
TEST(PlayersCsv, ABadLineIsNamedWithItsNumberAndNothingIsRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The header ends in CR LF, so a Windows line ending must be accepted on it.
    const std::string header = "cognome,nome,codice,email,attivo\r\n";
    for (const Case c : {
             Case{"Rossi,Mario,,,sì\nBianchi,Ugo,,\n", "riga 3: ci vogliono 5 campi, ce ne sono 4"},
             Case{"Rossi,Mario,,,sì\n,Ugo,,,sì\n", "riga 3: manca il cognome"},
             Case{"Rossi,Mario,,,forse\n", "riga 2: attivo deve essere sì o no, non \"forse\""},
             Case{"Rossi,Mario,,rossi.it,1\n", "riga 2: l'e-mail \"rossi.it\" non è un indirizzo"},
             Case{"Rossi,Mario,A1,,1\nVerdi,Luca,A1,,1\n", "riga 3: il codice A1 è già di Rossi Mario"},
             Case{"\"Rossi,Mario,,,1\n", "riga 2: virgolette non chiuse"},
             // Latin-1, as a spreadsheet saves it unless told otherwise.
             Case{"Rossi,Mario,,,1\nPir\xf2,Nicol\xf2,,,no\n",
                  "riga 3: non è testo UTF-8: salvarlo come CSV UTF-8"},
         }) {
        const PlayersCsv read = parsePlayersCsv(header + c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_TRUE(read.players.empty()) << c.text;
        EXPECT_TRUE(read.lines.empty()) << c.text;
    }
    EXPECT_EQ(parsePlayersCsv("nome,cognome\n").error,
              "riga 1: l'intestazione deve essere \"cognome,nome,codice,email,attivo\"");
}

}  // namespace
}  // namespace tavolario
