// The season ranking's sheet, its printed page as canvas calls and its web
// page.
#include <gtest/gtest.h>

#include <climits>

#include "core/reports/page_geometry.h"
#include "core/reports/season_reports.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingCanvas;

SeasonEvening eveningOf(const std::string& date, const std::string& club) {
    return {0, "/tornei/" + date, club, "Martedì", date, "Mitchell", {}};
}

// Four option sets pass over the same rows and evenings, so the subtitle and the heading of column
// 4 can only come from the options. Only the first evening names a club, yet every case expects
// that name.
TEST(SeasonSheet, SaysThePeriodTheEveningsAndTheSchemeAndKeepsTheUnrankedApart) {
    const std::vector<SeasonEvening> evenings = {eveningOf("2026-10-06", "Circolo del Ponte"),
                                                 eveningOf("2026-10-13", ""), eveningOf("2026-10-20", "")};
    // The first two rows share place 1 with the same figure, and the last has place 0. The figures
    // come out with a comma and two decimals: 58.126 rounds to "58,13", and 61 becomes "61,00".
    const std::vector<SeasonRow> rows = {{1, "Rossi - Bianchi", 3, 1, 58.126},
                                         {1, "Verdi - Neri", 3, 0, 58.126},
                                         {0, "Pirò - Caffè", 1, 0, 61}};
    struct Case {
        SeasonRankOptions options;
        const char* subtitle;
        const char* figure;
    };
    // Dates are given as year-month-day and printed as day/month/year. Set only the start and the
    // subtitle says "Dal"; set only the end and it says "Fino al"; set neither and it says "Tutte
    // le serate". The third value is the one `byPlayer` reads. The `best` set asks for the 3 best
    // evenings and a minimum of 2. INT_MAX in `all` gives the all-evenings wording. The points
    // list of `points` is printed with decimal commas, so 6.5 becomes "6,5".
    SeasonRankOptions best{"2026-09-01", "2026-12-31", false, SeasonScheme::BestAverage, 3, 2, {}};
    SeasonRankOptions all{"", "", true, SeasonScheme::BestAverage, INT_MAX, 1, {}};
    SeasonRankOptions sum{"2026-10-01", "", false, SeasonScheme::PercentSum, 10, 1, {}};
    SeasonRankOptions points{"", "2026-12-31", false, SeasonScheme::PointsPerPlace, 10, 1, {10, 8, 6.5}};
    const Case cases[] = {
        {best,
         "Dal 01/09/2026 al 31/12/2026, 3 serate - media delle 3 serate migliori, classificati con almeno 2 "
         "serate",
         "Media %"},
        {all, "Tutte le serate, 3 serate - media delle percentuali di tutte le serate", "Media %"},
        {sum, "Dal 01/10/2026, 3 serate - somma delle percentuali", "Somma %"},
        {points,
         "Fino al 31/12/2026, 3 serate - punti per piazzamento (10, 8, 6,5), i pari merito dividono i punti",
         "Punti"},
    };
    for (const Case& c : cases) {
        const SeasonSheet sheet = seasonSheet(rows, evenings, c.options);
        EXPECT_EQ(sheet.subtitle, c.subtitle);
        EXPECT_EQ(sheet.heading[4], c.figure);
        // Only `all` ranks players, so it alone expects "Giocatore" in place of "Coppia".
        EXPECT_EQ(sheet.heading[1], c.options.byPlayer ? "Giocatore" : "Coppia");
        EXPECT_EQ(sheet.club, "Circolo del Ponte");
    }
    const SeasonSheet sheet = seasonSheet(rows, evenings, best);
    EXPECT_EQ(sheet.title, "Classifica del campionato - Coppie");
    // The row at place 0 stays in the sheet, but its place shows as "-" rather than a number.
    ASSERT_EQ(sheet.lines.size(), 3u);
    EXPECT_EQ(sheet.lines[0], (std::array<std::string, 5>{"1", "Rossi - Bianchi", "3", "1", "58,13"}));
    // The tied row repeats place "1"; the place after a tie is not left out.
    EXPECT_EQ(sheet.lines[1][0], "1");  // the place shared
    EXPECT_EQ(sheet.lines[2], (std::array<std::string, 5>{"-", "Pirò - Caffè", "1", "0", "61,00"}));
}

// A sheet of many rows, one name far longer than the others.
SeasonSheet longSheet(int rows) {
    SeasonSheet sheet;
    sheet.title = "Classifica del campionato - Giocatori";
    sheet.club = "Circolo del Ponte";
    sheet.subtitle = "Tutte le serate, 9 serate - somma delle percentuali";
    sheet.heading = {"Pos.", "Giocatore", "Serate", "Scartate", "Somma %"};
    for (int k = 1; k <= rows; ++k)
        sheet.lines.push_back({std::to_string(k),
                               k == 7 ? std::string(70, 'W') : "Giocatore " + std::to_string(k), "9", "0",
                               "512,25"});
    return sheet;
}

// `canvas.page` counts from zero, so at least 1 means two or more pages. The heading "Giocatore"
// must be drawn once on each page, and each of the 90 names exactly once.
TEST(PrintedSeasonRanking, EveryRowOnceHeadingsOnEveryPageAndNoNumberOverAName) {
    RecordingCanvas canvas;
    const SeasonSheet sheet = longSheet(90);
    drawSeasonSheet(sheet, canvas);
    ASSERT_GE(canvas.page, 1);  // more rows than one page holds
    int names = 0, headings = 0, nameEnd = 0, numbersX = INT_MAX;
    std::vector<int> pagesWithHeadings;
    for (const RecordingCanvas::Text& shown : canvas.texts) {
        if (shown.text == "Giocatore") {
            ++headings;
            pagesWithHeadings.push_back(shown.page);
        }
        // `rfind(prefix, 0) == 0` is a starts-with test. The trailing space keeps the bare heading
        // "Giocatore" out of the name count.
        if (shown.text.rfind("Giocatore ", 0) == 0 || shown.text == std::string(70, 'W')) {
            ++names;
            nameEnd = std::max(nameEnd, shown.x + canvas.textWidth(shown.text));
            // No name may be drawn lower than kPageBottom + 200.
            EXPECT_LE(shown.y, kPageBottom + 200) << shown.text;
        }
        // This keeps the leftmost x of any figure text, which must clear the right end of every
        // name.
        if (shown.text.find("512,25") != std::string::npos) numbersX = std::min(numbersX, shown.x);
    }
    EXPECT_EQ(names, 90);
    EXPECT_EQ(headings, canvas.page + 1);
    for (int page = 0; page <= canvas.page; ++page)
        EXPECT_NE(std::find(pagesWithHeadings.begin(), pagesWithHeadings.end(), page),
                  pagesWithHeadings.end());
    EXPECT_GT(numbersX, nameEnd);
    // The first text drawn is not checked. The next three must be the title, the club and the
    // subtitle, in that order, ahead of the headings.
    EXPECT_EQ(canvas.texts[1].text, "Classifica del campionato - Giocatori");
    EXPECT_EQ(canvas.texts[2].text, "Circolo del Ponte");
    EXPECT_EQ(canvas.texts[3].text, "Tutte le serate, 9 serate - somma delle percentuali");
    EXPECT_LT(canvas.texts[3].y, canvas.texts[4].y);  // above the headings
}

// A row whose place is "-" gets the row class "fuori". Angle brackets and ampersands in names must
// be escaped.
TEST(SeasonPage, EscapesTheNamesAndSaysWhenThePeriodHasNoEvening) {
    SeasonSheet sheet = longSheet(2);
    sheet.lines[1][1] = "<b>Pirò</b> & Caffè";
    sheet.lines.push_back({"-", "Neri", "1", "0", "40,00"});
    const std::string page = seasonPage(sheet);
    // The title and the period head the page; the ranking is its main part.
    EXPECT_NE(page.find("<body>\n<header>\n<h1>"), std::string::npos);
    EXPECT_LT(page.find("</header>\n<main>\n"), page.find("<table"));
    EXPECT_NE(page.find("</table></div>\n</main>\n</body>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"nome\">&lt;b&gt;Pirò&lt;/b&gt; &amp; Caffè</td>"), std::string::npos);
    EXPECT_NE(page.find("<tr class=\"fuori\"><td>-</td><td class=\"nome\">Neri</td>"), std::string::npos);
    EXPECT_EQ(page.find("Nessuna serata"), std::string::npos);
    // With no lines left, the table gives way to the "no evening in the period" sentence.
    sheet.lines.clear();
    EXPECT_NE(seasonPage(sheet).find("Nessuna serata registrata nel periodo."), std::string::npos);
}

}  // namespace
}  // namespace tavolario
