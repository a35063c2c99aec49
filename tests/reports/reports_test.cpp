// The text reports byte for byte, and the printed layouts as canvas calls.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/commands/evening_settings_commands.h"
#include "core/commands/result_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/movement/generation.h"
#include "core/reports/hand_reports.h"
#include "core/reports/movement_reports.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/rankings.h"
#include "core/state/page_canvas.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::FixedPrinter;
using testing::freshTournament;
using testing::Message;
using testing::RecordingCanvas;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::setUp;
using testing::slurp;
using testing::spit;

// Files that saved reports must equal byte for byte, kept in the source tree.
const std::filesystem::path kExpected =
    std::filesystem::path(TAVOLARIO_SOURCE_DIR) / "tests/fixtures/reports";

// Pair q gets rank q+1, 10.5·q MP and 50+q percent. orderByMP is reversed, so the last pair comes
// first. outRead is set because printing the results refuses without it.
std::unique_ptr<Tournament> rankedTournament(int pairs) {
    auto t = freshTournament();
    testing::editEvening(*t).results.size.pairs = pairs;
    for (int q = 0; q < pairs; ++q) {
        t->scores.standings[q] = {static_cast<float>(q + 1), 10.5f * q, 50.0f + q, 0};
        t->scores.orderByMP[q] = pairs - 1 - q;
        testing::editEvening(*t).names[q] =
            std::string(" Coppia ") + std::to_string(q + 1) + std::string(31, ' ');
    }
    testing::editEvening(*t).outRead = true;
    return t;
}

// Rows follow orderByMP, with two decimals for MP and percent. The long second name is cut so its
// numbers stay in the first row's columns.
TEST(ResultsFile, ByteForByte) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    testing::editEvening(*t).results.size.pairs = 2;
    t->scores.standings[0] = {12, 123.5f, 61.75f, 0};
    t->scores.standings[1] = {101, 7.5f, 100, 0};
    t->scores.orderByMP = {0, 1};
    testing::editEvening(*t).names[0] = "ALFA - BETA" + std::string(29, ' ');
    testing::editEvening(*t).names[1] = " Verdi - Neri Lunghissimo Cognome Davvero";
    testing::editEvening(*t).outRead = true;
    const std::string path = (folder.path() / "risultati.txt").string();
    saveResults(*t, path, ui);
    const std::string expected =
        "             ZE.MO Tavolario V 1.0\r\n\r\n\r\n \r\n"
        "               Classifica Finale\r\n\r\n \r\n"
        "   POS.   ID         NOME COPPIA           MP      %\r\n \r\n"
        "    1     12   ALFA - BETA               123.50   61.75\r\n"
        "    2    101    Verdi - Neri Lunghissimo  7.50   100.00\r\n";
    EXPECT_EQ(slurp(path), expected);
    // An empty path is taken as a cancelled dialog and shows nothing; only the missing folder's
    // error is recorded.
    saveResults(*t, "", ui);  // cancelled dialog
    saveResults(*t, "/nonexistent-tavolario/x.txt", ui);
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Apertura file: /nonexistent-tavolario/x.txt (la cartella non esiste)", "ERRORE"}}));
    // A folder where the file should be: said as such.
    ui.messages.clear();
    // A folder standing under the file's name gets its own reason in the error.
    std::filesystem::create_directory(folder.path() / "Classifica.txt");
    saveResults(*t, (folder.path() / "Classifica.txt").string(), ui);
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Sostituzione file: " + (folder.path() / "Classifica.txt").string() + " (è una cartella)",
                   "ERRORE"}}));

    // Accented names are counted in characters: the numbers stay in their column.
    testing::editEvening(*t).names[0] = " Niccolò Caffè - Pirò Müller" + std::string(12, ' ');
    testing::editEvening(*t).names[1] = " Gianfranco Pellegrinò - Sù";
    saveResults(*t, path, ui);
    const std::string accented = slurp(path);
    EXPECT_NE(accented.find("    1     12    Niccolò Caffè - Pirò Mül 123.50   61.75\r\n"), std::string::npos)
        << accented;
    EXPECT_NE(accented.find("    2    101    Gianfranco Pellegrinò -   7.50   100.00\r\n"), std::string::npos)
        << accented;
}

// A 4-table, 7-round, 1-board "Howell std" with its names, saved in folder.
std::unique_ptr<Tournament> fourTableHowell(const ScratchFolder& folder) {
    auto t = freshTournament();
    // A dialog answering yes, so generation also saves the IN files into the folder.
    RecordingDialogs ui(true);
    setUp(*t, "Howell std", "4", "1", "7");
    t->setup.tournamentFolder = folder.text();
    EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    std::string names;
    for (int p = 1; p <= 7; ++p)
        names += " Coppia numero " + std::to_string(p) + "\r\n";
    // Seven names end with CRLF and an eighth has no line end; the scorecards test checks that it
    // is still read.
    spit(folder.path() / "Coppie.txt", names + " Ultima senza fine riga");
    return t;
}

// The whole file must equal the fixture. The rows below spell out table 1 round by round; after
// the last round both next tables are 0.
TEST(TableCards, FourTableHowellByteForByte) {
    ScratchFolder folder;
    auto t = fourTableHowell(folder);
    RecordingDialogs ui;
    const std::string path = (folder.path() / "centri.txt").string();
    saveTableCards(*t, path, ui);
    const std::string text = slurp(path);
    EXPECT_EQ(text, slurp(kExpected / "centre-cards-howell-4x7x1.txt"));
    // Table 1, round by round: NS, EW, boards, next table of NS, next table of EW.
    const int rows[7][6] = {{1, 4, 5, 2, 3, 1}, {2, 5, 6, 3, 3, 1}, {3, 6, 7, 4, 1, 2}, {4, 6, 2, 1, 3, 2},
                            {5, 7, 3, 2, 1, 3}, {6, 5, 7, 1, 3, 4}, {7, 3, 4, 1, 0, 0}};
    for (const auto& r : rows) {
        // 80 bytes hold each formatted row with its CRLF.
        char line[80];
        std::snprintf(line, sizeof line, "  %3d      %3d       %3d%15d      %3d     %3d\r\n", r[0], r[1],
                      r[2], r[3], r[4], r[5]);
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// In the extended 3-table movement, added rounds 5 and 7 at table 1 show pairs 1 and 3 on one
// board each, 10 then 9, as in the movement test's added slots. The last round has no next table.
TEST(TableCards, AddedRoundShowsOneBoardARound) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.extendRounds = true;
    setUp(*t, "Howell std", "3", "2", "4");
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Generated);
    const std::string path = (folder.path() / "centri.txt").string();
    saveTableCards(*t, path, ui);
    const std::string text = slurp(path);
    EXPECT_NE(text.find("    5        1         3             10        1       1\r\n"), std::string::npos);
    EXPECT_NE(text.find("    7        1         3              9        0       0\r\n"), std::string::npos);
}

// Names come from Coppie.txt in the tournament folder. Without that file the cards are still saved
// after one NOTA, with the pair number alone, as in "Coppia N. 6".
TEST(Scorecards, ByteForByteWithTheAddedRound) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.extendRounds = true;
    setUp(*t, "Howell std", "3", "2", "4");
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Generated);
    t->setup.tournamentFolder = folder.text();
    const std::string path = (folder.path() / "cartellini.txt").string();
    // Without names (normal before they are typed) the cards are saved without them, after a note.
    ASSERT_TRUE(saveScorecards(*t, path, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "NOTA");
    EXPECT_NE(slurp(path).find("Coppia N. 6"), std::string::npos);
    spit(folder.path() / "Coppie.txt", " Rossi - Bianchi\r\n Verdi - Neri\r\n");
    // With two names the whole file must equal the fixture. Saving leaves the round count at 7.
    saveScorecards(*t, path, ui);
    EXPECT_EQ(slurp(path), slurp(kExpected / "scorecards-howell-3x4x2-added.txt"));
    EXPECT_EQ(t->setup.movement.size.rounds, 7);
}

// The eighth name, which has no line end, still reaches pair 8's card.
TEST(Scorecards, MitchellNumbersAndTheLastNameWithoutLineEnd) {
    ScratchFolder folder;
    auto t = fourTableHowell(folder);
    RecordingDialogs ui;
    const std::string path = (folder.path() / "cartellini.txt").string();
    saveScorecards(*t, path, ui);
    const std::string text = slurp(path);
    EXPECT_NE(text.find("  Coppia N. 8  -   Ultima senza fine riga                  \r\n"),
              std::string::npos);
    EXPECT_NE(text.find("    1     1   NS                 2           5 \r\n"), std::string::npos);

    auto m = freshTournament();
    setUp(*m, "Mitchell", "5", "1");
    ASSERT_EQ(generateTournament(*m, ui), GenerationOutcome::Generated);
    m->setup.tournamentFolder = folder.text();
    saveScorecards(*m, path, ui);
    const std::string mitchell = slurp(path);
    // In the Mitchell, pair 101 takes the sixth name, the one after the five NS pairs, and its
    // first seat is EW.
    EXPECT_NE(mitchell.find("  Coppia N. 101  -   Coppia numero 6"), std::string::npos);
    EXPECT_NE(mitchell.find("    1     1   EW                 1           1 \r\n"), std::string::npos);
}

TEST(DrawRanking, HeaderOnceAndAPageBreakPastTheBottom) {
    // 44 pairs fill more than one page; the header texts are drawn once, at y 85, 160 and 300.
    auto t = rankedTournament(44);
    RecordingCanvas canvas;
    drawRanking(rankedPairs(*t, false), canvas);
    ASSERT_GE(canvas.texts.size(), 4u);
    EXPECT_EQ(canvas.texts[0].x, 600);
    EXPECT_EQ(canvas.texts[0].y, 85);
    EXPECT_EQ(canvas.texts[0].text, "ZE.MO Tavolario V 1.0\n\n\n");
    EXPECT_EQ(canvas.texts[1].y, 160);
    EXPECT_EQ(canvas.texts[2].y, 300);
    EXPECT_EQ(canvas.texts[2].font, "Courier");
    EXPECT_EQ(canvas.texts[2].text, "      POS.  ID                  NOME COPPIA");
    EXPECT_EQ(canvas.texts[3].x, 1500);  // "MP" and "%" over their numbers
    EXPECT_EQ(canvas.texts[3].y, 300);
    const auto& first = canvas.texts[4];
    EXPECT_EQ(first.y, 85 * 5);
    EXPECT_EQ(first.text, "            1      44 " + std::string(50 - t->evening->names[43].size(), ' ') +
                              t->evening->names[43]);
    EXPECT_EQ(canvas.texts[5].x, 1500);
    EXPECT_EQ(canvas.texts[5].text, "451.50     93.00");
    // Rows at lines 5 .. 46; the row after the one at y 3910 goes to a new page at line 2.
    const auto& lastOnFirstPage = canvas.texts[4 + 2 * 41];
    EXPECT_EQ(lastOnFirstPage.y, 3910);
    EXPECT_EQ(lastOnFirstPage.page, 0);
    const auto& firstOnSecondPage = canvas.texts[4 + 2 * 42];
    EXPECT_EQ(firstOnSecondPage.page, 1);
    EXPECT_EQ(firstOnSecondPage.y, 170);
    EXPECT_EQ(canvas.texts.size(), 4u + 2 * 44);
}

TEST(DrawRanking, NumbersNeverPrintOverALongName) {
    auto t = rankedTournament(2);
    testing::editEvening(*t).names[1] = " " + std::string(39, 'W');  // ranked first
    RecordingCanvas canvas;
    drawRanking(rankedPairs(*t, false), canvas);
    const int width = 55 * 3 / 5;  // one character of the rows' font
    const auto& name = canvas.texts[4];
    const auto& numbers = canvas.texts[5];
    ASSERT_EQ(numbers.text.substr(0, 5), "10.50");
    // A character of the rows' font is 55 × 3 / 5 = 33 units wide. The numbers must start at least
    // one character past the 40-character name, at the same x as the heading and every other row.
    EXPECT_GE(numbers.x, name.x + static_cast<int>(name.text.size()) * width + width);
    EXPECT_EQ(canvas.texts[3].x, numbers.x);
    EXPECT_EQ(canvas.texts[7].x, numbers.x);  // one column for every row
}

// A 0-pair ranking draws five texts a copy. With 2 copies, a page call comes between them, all
// inside one begin and end. Once outRead is cleared, nothing is drawn and a warning is shown.
TEST(PrintReport, CopiesStartOnANewPage) {
    auto t = rankedTournament(0);
    RecordingCanvas canvas;
    FixedPrinter printer{&canvas, 2};
    RecordingDialogs ui;
    ASSERT_TRUE(printResults(*t, ui, printer));
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"begin Stampa di ZEMO Tavolario V20", "text", "text", "text", "text",
                                        "text", "page", "text", "text", "text", "text", "text", "end"}));
    testing::editEvening(*t).outRead = false;
    canvas.calls.clear();
    EXPECT_FALSE(printResults(*t, ui, printer));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Prima leggere i files *.OUT", "ATTENZIONE"}}));
    EXPECT_TRUE(canvas.calls.empty());
}

// A 3-table Mitchell saved with its files. Coppie.txt gives names in line order, the fourth going
// to EW pair 101. Left cards stand at x 150 and right cards at 1550.
TEST(DrawScorecards, EveryTitleInOneSizeAndALongNameWrappedWhole) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui(true);
    setUp(*t, "Mitchell", "3", "2");
    t->setup.tournamentFolder = folder.text();
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    // Pair 1 and 2 share a group, so do pair 3 and 101; each name fills its 40 bytes.
    const std::string names[] = {"Mariagrazia Bonaccorsi - Massimiliano F",
                                 "Pierluigi Casiraghi - Annamaria Bonfant", "B",
                                 "Castiglioni-Bevilacqua-Montefeltro-Orsi"};
    std::string coppie;
    for (const std::string& name : names)
        coppie += " " + name + "\r\n";
    spit(folder.path() / "Coppie.txt", coppie);
    RecordingCanvas canvas;
    FixedPrinter printer{&canvas, 1};
    ASSERT_TRUE(printScorecards(*t, ui, printer));
    // The PDF proposed to the printer is named inside the tournament folder.
    EXPECT_EQ(printer.proposedPdf, folder.text() + "Cartellini.pdf");
    // A card's title: its lines at its left edge, one under the other.
    const auto titleOf = [&](int x, const std::string& first) {
        // Finds the first text equal to first at x, then takes it and the texts after it while
        // they stay at that x in Arial of height 60.
        std::vector<const RecordingCanvas::Text*> lines;
        for (size_t k = 0; k < canvas.texts.size(); ++k) {
            if (canvas.texts[k].text != first || canvas.texts[k].x != x) continue;
            for (size_t j = k; j < canvas.texts.size() && canvas.texts[j].x == x &&
                               canvas.texts[j].font == "Arial" && canvas.texts[j].fontHeight == 60;
                 ++j)
                lines.push_back(&canvas.texts[j]);
            break;
        }
        return lines;
    };
    struct Card {
        int x;
        std::vector<std::string> lines;
    };
    const Card cards[] = {
        {150, {"Coppia N. 1", "Mariagrazia Bonaccorsi -", "Massimiliano F"}},
        {1550, {"Coppia N. 2", "Pierluigi Casiraghi - Annamaria", "Bonfant"}},
        {150, {"Coppia N. 3  -   B"}},
        // A word wider than the card goes on across lines, never half a character.
        {1550, {"Coppia N. 101", "Castiglioni-Bevilacqua-Montefeltr", "o-Orsi"}},
    };
    for (const Card& card : cards) {
        const auto lines = titleOf(card.x, card.lines[0]);
        std::vector<std::string> texts;
        // A title line may take 1200 units, at 60 × 3 / 5 = 36 a character: 33 characters, so
        // "Castiglioni-Bevilacqua-Montefeltr" (33) fits and the word breaks there. Lines stand 60
        // apart.
        for (size_t k = 0; k < lines.size(); ++k) {
            texts.push_back(lines[k]->text);
            // Within its half of the page, one title line under the other.
            EXPECT_LE(static_cast<int>(lines[k]->text.size()) * 60 * 3 / 5, 1200) << lines[k]->text;
            EXPECT_EQ(lines[k]->y, lines[0]->y + 60 * static_cast<int>(k)) << lines[k]->text;
        }
        EXPECT_EQ(texts, card.lines);
    }
    // Beside a long title the short one's columns wait for it: each group's
    // headings and seats stand level on both cards.
    for (const auto& shown : canvas.texts) {
        // Each Courier text on the left card needs some text on the right half (x above 1400) at
        // the same y and page.
        if (shown.font != "Courier" || shown.x != 150) continue;
        bool level = false;
        for (const auto& other : canvas.texts)
            level = level || (other.x > 1400 && other.y == shown.y && other.page == shown.page);
        EXPECT_TRUE(level) << shown.text << " at " << shown.y;
    }
}

// Printing refuses until the IN files are saved. After generating and saving with two names, the
// texts are checked in drawing order.
TEST(DrawScorecards, TwoCardsAGroupAndGroupsMoveToANewPage) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui(true);
    setUp(*t, "Mitchell", "7", "1");
    t->setup.tournamentFolder = folder.text();
    RecordingCanvas canvas;
    FixedPrinter printer{&canvas, 1};
    EXPECT_FALSE(printScorecards(*t, ui, printer));
    EXPECT_EQ(ui.messages.back(), (Message{"Prima salvare i files *.IN", "ATTENZIONE"}));
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    spit(folder.path() / "Coppie.txt", " A\r\n B\r\n");
    ASSERT_TRUE(printScorecards(*t, ui, printer));
    const auto& texts = canvas.texts;
    // Heading of the first group: rules, versions, titles, columns, rules.
    EXPECT_EQ(texts[0].x, 150);
    EXPECT_EQ(texts[0].y, 50);
    EXPECT_EQ(texts[1].x, 1550);
    // The event heads each card at its left edge; here the date alone.
    EXPECT_EQ(texts[2].text, eventHeadingOf(*t));
    EXPECT_EQ(texts[2].x, 150);
    EXPECT_EQ(texts[2].y, 150);
    EXPECT_EQ(texts[2].fontHeight, 45);
    EXPECT_EQ(texts[4].text, "Coppia N. 1  -   A");
    EXPECT_EQ(texts[5].text, "Coppia N. 2  -   B");
    const std::string columns = texts[6].text;
    EXPECT_EQ(texts[6].font, "Courier");
    EXPECT_EQ(texts[6].y, 300);
    // Every value of a seat stands centred under its heading word: the
    // first round of pair 1 is table 1, NS, board 1, against 101.
    const auto middleOf = [&](const RecordingCanvas::Text& shown) {
        // Centre of a text: its width, length × height × 3/5, halved. Heading centres use the
        // column line's 55-unit font from x 150, and the 17-unit tolerance is about half a 33-unit
        // character.
        return shown.x + static_cast<int>(shown.text.size()) * shown.fontHeight * 3 / 5 / 2;
    };
    const auto headingMiddle = [&](const std::string& word) {
        return 150 + static_cast<int>(2 * columns.find(word) + word.size()) * 55 * 3 / 5 / 2;
    };
    const std::pair<const char*, const char*> seat[] = {
        {"TURNO", "1"}, {"TAV", "1"}, {"POS", "NS"}, {"BOARDS", "1"}, {"VS", "101"}};
    for (size_t k = 0; k < std::size(seat); ++k) {
        const RecordingCanvas::Text& value = texts[10 + k];
        EXPECT_EQ(value.text, seat[k].second);
        EXPECT_EQ(value.y, 405);
        EXPECT_NEAR(middleOf(value), headingMiddle(seat[k].first), 17) << seat[k].first;
    }
    EXPECT_EQ(texts[15].y, 450);                 // the rule under the seat
    EXPECT_EQ(texts[16].x, texts[10].x + 1400);  // the right card, the left one moved across
    // Every title in the same face, whichever group it heads.
    for (const auto& shown : texts) {
        // Titles are recognised by their "Coppia N." start, whatever pair they name.
        if (shown.text.rfind("Coppia N.", 0) == 0) {
            EXPECT_EQ(shown.font, "Arial") << shown.text;
        }
    }
    // Seven rounds take the first group to line 22, so 51 x 22 units must remain for the next one.
    int pages = 0;
    // At each page change, the space left under the last text, 3900 minus its y, must be less than
    // 51 × 22 = 1122, and the new page must start at y 50.
    for (const auto& c : canvas.calls)
        pages += c == "page";
    EXPECT_GE(pages, 1);
    for (size_t i = 1; i < texts.size(); ++i) {
        if (texts[i].page != texts[i - 1].page) {
            EXPECT_LT(3900 - texts[i - 1].y, 51 * 22);
            EXPECT_EQ(texts[i].y, 50);
        }
    }
}

// NT shows as SA and EW as EO; scores are signed and stated for NS, and an empty Par reads "tutti
// passano". Board 5's vulnerability repeats board 2's.
TEST(HandRecords, ParAndVulnerabilityInWords) {
    const std::pair<Par, std::string> pars[] = {
        {{"4SX", "NS", -100}, "4\xE2\x99\xA0X NS, -100 NS"},
        {{"3NT", "EW", -600}, "3SA EO, -600 NS"},
        {{"6H", "NS", 980}, "6\xE2\x99\xA5 NS, +980 NS"},
        {{}, "tutti passano"},
    };
    for (const auto& [par, shown] : pars)
        EXPECT_EQ(parText(par), shown);
    const std::string words[] = {"nessuno in zona", "NS in zona", "EO in zona", "tutti in zona",
                                 "NS in zona"};
    for (int board = 1; board <= 5; ++board)
        EXPECT_EQ(vulnerabilityWords(board), words[board - 1]) << board;
}

// Seven identical deals; six fit a page, so board 7 opens page 1 at the first title's y. Only
// board 2 has an analysis, so only one par line is drawn, its NT shown as SA.
TEST(DrawHands, SixBoardsAPageWithTheirTricksInColumns) {
    HandRecords hands;
    for (int board = 1; board <= 7; ++board) {
        Deal deal;
        deal.board = board;
        deal.hands = {{{"AKQJ", "AKQ", "AKQ", "AKQ"},
                       {"T98", "JT98", "JT9", "JT9"},
                       {"765", "765", "8765", "876"},
                       {"432", "432", "432", "5432"}}};
        hands.deals[board] = deal;
    }
    DoubleDummy dd;
    dd.tricks[0] = {13, 13, 13, 10, 13};
    dd.par = {"7NT", "NS", 1520};
    hands.analysis[2] = dd;
    RecordingCanvas canvas;
    drawHands(hands, canvas);
    std::vector<RecordingCanvas::Text> titles, tricks;
    for (const auto& shown : canvas.texts) {
        if (shown.text.rfind("Board ", 0) == 0) titles.push_back(shown);
        if (shown.text == "Par: 7SA NS, +1520 NS") tricks.push_back(shown);
    }
    ASSERT_EQ(titles.size(), 7u);
    EXPECT_EQ(titles[1].text, "Board 2   Mazziere Est, NS in zona");
    EXPECT_EQ(titles[5].page, 0);
    EXPECT_EQ(titles[6].page, 1);
    EXPECT_EQ(titles[6].y, titles[0].y);  // the seventh starts the next page where the first did
    EXPECT_EQ(tricks.size(), 1u);         // only the analysed board has a par
    EXPECT_EQ(std::count_if(canvas.texts.begin(), canvas.texts.end(),
                            [](const auto& shown) { return shown.text == "Ovest (0)"; }),
              7);
    // North's row: 13 and 10 centred under the same column as the heading above them.
    auto middle = [](const RecordingCanvas::Text& shown) {
        // Half a text's width: length × height × 3/10.
        return shown.x + static_cast<int>(shown.text.size()) * shown.fontHeight * 3 / 10;
    };
    const auto at = [&](const std::string& text, int page) {
        return *std::find_if(canvas.texts.begin(), canvas.texts.end(),
                             [&](const auto& shown) { return shown.text == text && shown.page == page; });
    };
    // The 10 in North's row shares its centre with the heading text above its column.
    EXPECT_EQ(middle(at("10", 0)), middle(at("\xE2\x99\xA6", 0)));
}

}  // namespace
}  // namespace tavolario
