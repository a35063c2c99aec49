// Grid and card entry on the fixture tournament: what each typed cell
// stores, what is refused, and the walk of the cards.
#include "core/commands/manual_entry.h"
#include "core/records/score_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/commands/evening.h"
#include "core/commands/result_commands.h"
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/movement/generation.h"
#include "core/scoring/evening_status.h"
#include "core/state/conversion.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;

// Copies the fixture into a scratch folder and loads it per table.
std::unique_ptr<Tournament> loadFixture(const ScratchFolder& folder, Dialogs& ui) {
    // Each call copies the per-table fixture into its own folder and reads the IN files, then the
    // OUT files per table. EXPECT is used rather than ASSERT because gtest's fatal assertions only
    // compile in functions returning void.
    testing::copyFixture("mitchell-per-table", folder);
    auto t = freshTournament();
    t->setup.tournamentFolder = folder.text();
    t->setup.perTable = true;
    EXPECT_TRUE(loadInFiles(*t, ui));
    EXPECT_TRUE(loadOutFilesByTable(*t, ui));
    return t;
}

// The grid row of a board at a table.
GridRow& gridRowOf(Tournament& t, int board, int table) {
    // The first two grid cells hold board and table as text padded with three spaces, so board 1
    // at table 2 matches "   1" and "   2".
    for (GridRow& r : t.edit.gridRows) {
        if (r[0] == "   " + std::to_string(board) && r[1] == "   " + std::to_string(table)) return r;
    }
    // Throws instead of returning a dangling reference, so a missing row fails the test that asked
    // for it.
    throw std::runtime_error("no row");
}

class ManualEntry : public ::testing::Test {
  protected:
    // A fresh copy for every test, so files written by one test never reach another.
    void SetUp() override { t = loadFixture(folder, ui); }
    GridRow& row(int board, int table) { return gridRowOf(*t, board, table); }
    ScratchFolder folder;
    RecordingDialogs ui;
    std::unique_ptr<Tournament> t;
};

// Column 4 holds N/S points and column 5 E/O points: a passed-out board lists "p", and an assigned
// 16040 lists as 60 and 40 across the two columns.
TEST_F(ManualEntry, ListingShowsThePointsOfEveryKindOfResult) {
    EXPECT_EQ(row(1, 1)[4], "420");
    EXPECT_EQ(row(2, 1)[4], "p");
    EXPECT_EQ(row(2, 2)[4], "60");
    EXPECT_EQ(row(2, 2)[5], "40");
    EXPECT_EQ(row(1, 2)[5], "50");
    EXPECT_EQ(row(3, 3)[5], "620");
}

TEST_F(ManualEntry, EachTypedCellStoresItsResult) {
    struct Case {
        int board, table;
        const char* ns;
        const char* ew;
        const char* contract;
        int score;
        char declarer;
    };
    // Each case types both point cells and checks the stored record. For example, "p" overrides
    // the 100 beside it and gives Tutti Pass with score 0; "R" gives an empty contract; 450
    // against 4♠ keeps the contract and declarer S; and "60"/"40" gives 16040, which is 10000 +
    // 60×100 + 40.
    const Case cases[] = {
        {1, 1, "p", "100", "Tutti Pass", 0, 'X'},
        {1, 1, "R", "", "", 0, 'X'},
        {1, 1, "450", "", "4♠", 450, 'S'},
        {1, 1, "", "50", "4♠", -50, 'S'},
        {1, 1, "60", "40", "", 16040, 'X'},
        // Both points taken out: the contract scores the board again.
        {1, 1, "", "", "4♠", 420, 'S'},
        {2, 2, "420", "", "*", 420, 'X'},
        {2, 2, "", "", "", 0, 'X'},
        // The code of an assigned result typed as points is that result, not
        // 16040 points; an assigned result has no declarer.
        {1, 1, "16040", "", "", 16040, 'X'},
        // Adjusted scores as directors say them.
        {1, 1, "A+", "", "", 16040, 'X'},
        {1, 1, "", "A+", "", 14060, 'X'},
        {1, 1, "A=", "", "", 15050, 'X'},
        {1, 1, "a-", "", "", 14060, 'X'},
        {1, 1, "A+A+", "", "", 16060, 'X'},
        {1, 1, "", "A-A-", "", 14040, 'X'},
        // A passed-out board corrected to a score is played.
        {2, 1, "420", "", "*", 420, 'X'},
        {2, 1, "", "50", "*", -50, 'X'},
    };
    // A score typed against the contract is confirmed ("Sì").
    RecordingDialogs yes(true);
    // Every case loads its own folder, so no earlier case's saved file changes the record a later
    // case starts from.
    for (const Case& c : cases) {
        ScratchFolder caseFolder;
        auto t = loadFixture(caseFolder, ui);
        // typeGridCell takes a row index, found here as the row's offset from the start of the
        // contiguous gridRows.
        const size_t at = static_cast<size_t>(&gridRowOf(*t, c.board, c.table) - t->edit.gridRows.data());
        // Both cells are typed even when empty, so a blank cell clears what the fixture listed
        // there.
        ASSERT_TRUE(typeGridCell(*t, at, kGridNsPoints, c.ns));
        ASSERT_TRUE(typeGridCell(*t, at, kGridEwPoints, c.ew));
        // The yes dialog confirms the cases whose points disagree with the record's contract, such
        // as 450 on 4♠.
        ASSERT_TRUE(saveGrid(*t, yes).stored) << c.ns << "/" << c.ew;
        // Records are indexed by table, then by the line in that table's file: board 2 is the
        // second line at table 1, while every other case sits on a table's first line.
        const int line = c.board == 2 && c.table == 1 ? 1 : 0;  // board 2 is the second line of table 1
        const BoardResult& r = t->evening->results.boardResults[c.table - 1][line];
        EXPECT_EQ(r.contract, c.contract) << c.ns << "/" << c.ew;
        EXPECT_EQ(r.score, c.score) << c.ns << "/" << c.ew;
        EXPECT_EQ(r.declarer, c.declarer) << c.ns << "/" << c.ew;
        EXPECT_FALSE(t->evening->outRead);
        // A second load from the folder proves the result reached the OUT file, not only memory.
        auto back = freshTournament();
        back->setup.tournamentFolder = caseFolder.text();
        back->setup.perTable = true;
        ASSERT_TRUE(loadInFiles(*back, ui) && loadOutFilesByTable(*back, ui));
        EXPECT_EQ(back->evening->results.boardResults[c.table - 1][line].score, c.score);
        EXPECT_EQ(back->evening->results.boardResults[c.table - 1][line].contract, c.contract);
    }
}

// Saving an unchanged grid must keep every record, including the Tutti Pass board's bidding, which
// the grid does not show.
TEST_F(ManualEntry, SavingTheGridUnchangedKeepsEveryRecord) {
    const LoadedResults before = t->evening->results;
    ASSERT_EQ(before.boardResults[0][1].contract, "Tutti Pass");
    ASSERT_FALSE(before.boardResults[0][1].bidding.empty());
    const GridSaveResult saved = saveGrid(*t, ui);
    ASSERT_TRUE(saved.stored && saved.written);
    EXPECT_TRUE(t->evening->results == before);
    // A cell retyped with the text it already listed counts as no change.
    row(2, 1)[4] = "p";  // typed again as it stood: still unchanged
    ASSERT_TRUE(saveGrid(*t, ui).stored);
    EXPECT_TRUE(t->evening->results == before);
}

TEST_F(ManualEntry, ARefusedRowStoresNothingAndWritesNoFile) {
    const std::string before = testing::slurp(folder.path() / "OUT_T1.txt");
    struct Case {
        const char* ns;
        const char* ew;
        const char* table;
        std::string refusal;  // after "Dati non corretti: board 3, tavolo T, "
    };
    // Refusal texts shared among the cases below.
    const std::string notScored = "nessun contratto fa questi punti (multipli di 10, fino a 7600)";
    const std::string firstCharacter =
        "deve cominciare con una cifra, P (passato) o R (riposo); i punti di E/O vanno in Punti E/O";
    const std::string percentages = "punti scritti in entrambe le colonne: come percentuali vanno da 0 a 99";
    const Case cases[] = {
        {"-50", "", "   3", "Punti N/S: " + firstCharacter},
        // More than any contract scores.
        {"40000", "", "   3", "Punti N/S: " + notScored},
        {"9990", "", "   3", "Punti N/S: " + notScored},
        {"425", "", "   3", "Punti N/S: " + notScored},  // no contract scores it
        {"", "7610", "   3", "Punti E/O: " + notScored},
        {"60", "140", "   3", "Punti E/O: " + percentages},
        {"140", "60", "   3", "Punti N/S: " + percentages},
        {"A+", "420", "   3", "Punti E/O: un punteggio arbitrale in una colonna e altro scritto nell'altra"},
        {"x", "", "   3", "Punti N/S: " + firstCharacter},
        {"p", "", "   26", "Tav: tavolo non valido"}};
    for (const Case& c : cases) {
        ui.messages.clear();
        // A valid change in an earlier row: since one refused row stops the whole save, board 1
        // must still read 4♠ and the file must stay byte for byte the same.
        row(1, 1)[4] = "p";  // a sound change before the refused row
        // The last row is board 3 at table 1, which is why every refusal names board 3.
        GridRow& refused = t->edit.gridRows.back();
        const GridRow keep = refused;
        // The table is written padded like the listing; substr(3) strips the three spaces to build
        // the expected message.
        refused[1] = c.table;
        refused[4] = c.ns;
        refused[5] = c.ew;
        const GridSaveResult result = saveGrid(*t, ui);
        EXPECT_FALSE(result.stored) << c.ns;
        EXPECT_EQ(ui.messages, (std::vector<Message>{{"Dati non corretti: board 3, tavolo " +
                                                          std::string(c.table).substr(3) + ", " + c.refusal,
                                                      "ERRORE"}}))
            << c.ns;
        // failedRow points at the refused row, here the last index.
        EXPECT_EQ(result.failedRow, static_cast<int>(t->edit.gridRows.size()) - 1);
        EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "4♠");
        EXPECT_EQ(testing::slurp(folder.path() / "OUT_T1.txt"), before);
        // Restored so the next case starts from the listed row.
        refused = keep;
    }
    // A point text that does not convert at all throws ConversionError rather than producing a
    // refusal message, and the record keeps its 420.
    row(1, 1)[4] = "4x0";
    EXPECT_THROW(saveGrid(*t, ui), ConversionError);
    EXPECT_EQ(t->evening->results.boardResults[0][0].score, 420);
}

TEST_F(ManualEntry, AResultEditedWholeIsScoredStoredAndLogged) {
    GridRow& edited = row(1, 1);
    const size_t at = static_cast<size_t>(&edited - t->edit.gridRows.data());
    // Listed in the letters of the windows.
    ASSERT_EQ(edited[kGridContract], "4P");
    ASSERT_EQ(edited[kGridLead], "KC");
    // Typed in lower case; the stored record comes back as 3NT, E and 5♦.
    ASSERT_TRUE(typeGridCell(*t, at, kGridContract, "3nt"));
    ASSERT_TRUE(typeGridCell(*t, at, kGridTricks, "+1"));
    ASSERT_TRUE(typeGridCell(*t, at, kGridDeclarer, "e"));
    ASSERT_TRUE(typeGridCell(*t, at, kGridLead, "5q"));
    // East-West made 3NT+1, not vulnerable on board 1: the points follow.
    EXPECT_EQ(edited[kGridNsPoints], "");
    // The points are computed, not typed: 3NT not vulnerable is 100 + 300 game bonus, plus 30 for
    // one overtrick, making 430 to E/O, stored as -430 from N/S's side.
    EXPECT_EQ(edited[kGridEwPoints], "430");
    // Computed points agree with the contract, so the save raises no confirmation question.
    EXPECT_FALSE(gridRowScoreDiffers(*t, at));
    const GridSaveResult saved = saveGrid(*t, ui);
    ASSERT_TRUE(saved.stored && saved.written);
    EXPECT_TRUE(ui.questions.empty());

    auto back = freshTournament();
    back->setup.tournamentFolder = folder.text();
    back->setup.perTable = true;
    ASSERT_TRUE(loadInFiles(*back, ui) && loadOutFilesByTable(*back, ui));
    const BoardResult& r = back->evening->results.boardResults[0][0];
    EXPECT_EQ(r.contract, "3NT");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.declarer, 'E');
    EXPECT_EQ(r.lead, "5♦");
    EXPECT_EQ(r.score, -430);
    // The other record at table 1 survives the rewrite of the file unchanged.
    EXPECT_EQ(back->evening->results.boardResults[0][1], t->evening->results.boardResults[0][1]);

    // The log names the one result changed, before and after.
    const std::string log = testing::slurp(folder.path() / "Correzioni.txt");
    EXPECT_NE(log.find("  Immissione  tavolo 1, board 1, coppie 1-101: 4♠= S 420 (attacco K♥) -> "
                       "3NT+1 E -430 (attacco 5♦)\r\n"),
              std::string::npos)
        << log;
    // One changed result, so exactly one line in the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);

    {
        // The auction stays the one bid at the table, said as such beside the
        // result that replaced it; its seats by their Italian names.
        ASSERT_TRUE(rankByMatchpoints(*t, ui));
        // Ranking first, then publishing, so the page has the board's auction to show.
        const std::filesystem::path corrected = folder.path() / "Corretta.html";
        ASSERT_TRUE(publishResults(*t, corrected.string(), ui));
        const std::string html = testing::slurp(corrected);
        const size_t auction = html.find("<div class=\"licita\" id=\"licita-1-1\">");
        ASSERT_NE(auction, std::string::npos);
        const std::string board1 = html.substr(auction, html.find("</div>", auction) - auction);
        EXPECT_NE(board1.find(
                      "<p class=\"corretta\">Licita giocata al tavolo; contratto corretto dall&#39;arbitro: "
                      "3SA+1 Est.</p>"),
                  std::string::npos)
            << board1;
        EXPECT_NE(board1.find(">Nord</th>"), std::string::npos);
        EXPECT_NE(board1.find(">Ovest</th>"), std::string::npos);
        EXPECT_EQ(board1.find(">W</th>"), std::string::npos);
        // Named by the evening, not by its folder, with its content in one landmark.
        const std::string title =
            html.substr(html.find("<title>"), html.find("</title>") - html.find("<title>"));
        // rfind at position 0 checks that the title starts with the evening's heading.
        EXPECT_EQ(title.rfind("<title>Risultati — ", 0), 0u) << title;
        EXPECT_EQ(title.find(folder.path().filename().string()), std::string::npos) << title;
        // The ranking must lie inside main, which opens right after the header closes.
        EXPECT_LT(html.find("</header>\n<main>\n"), html.find("<h2 id=\"classifica\">"));
        EXPECT_NE(html.find("</main>\n</body>"), std::string::npos);
    }

    // A pass typed as the contract passes the board out; the grid lists
    // the evening saved.
    ASSERT_EQ(t->edit.gridRows, t->edit.gridRowsListed);
    // Typing pass as the contract clears the contract cell and puts "p" in the N/S points.
    ASSERT_TRUE(typeGridCell(*t, at, kGridContract, "pass"));
    const GridRow& passed = t->edit.gridRows[at];
    EXPECT_EQ(passed[kGridNsPoints], "p");
    EXPECT_EQ(passed[kGridContract], "");
    ASSERT_TRUE(saveGrid(*t, ui).written);
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "Tutti Pass");
    const std::string longer = testing::slurp(folder.path() / "Correzioni.txt");
    // The new log starts with the whole previous log: the save appends and never rewrites earlier
    // lines.
    EXPECT_EQ(longer.rfind(log, 0), 0u);  // appended, the first line kept
    EXPECT_NE(longer.find("-> Tutti Pass\r\n"), std::string::npos);

    // The page lists them under the rankings.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    const std::filesystem::path page = folder.path() / "Risultati.html";
    ASSERT_TRUE(publishResults(*t, page.string(), ui));
    const std::string html = testing::slurp(page);
    // The corrections section comes after the ranking by score.
    EXPECT_LT(html.find("id=\"classifica-voti\""), html.find("<h2 id=\"rettifiche\">Rettifiche</h2>"));
    // In the page's own notation: no trump as SA, the declarer by its seat's name.
    EXPECT_NE(
        html.find("coppie 1-101: 4♠= Sud 420 (attacco K<span class=\"rosso\">♥</span>) -&gt; 3SA+1 Est -430 "
                  "(attacco 5<span class=\"rosso\">♦</span>)</li>"),
        std::string::npos)
        << html.substr(html.find("<ul class=\"rettifiche\">"), 600);
    EXPECT_NE(html.find("3SA+1 Est -430 (attacco 5<span class=\"rosso\">♦</span>) -&gt; Tutti Pass</li>"),
              std::string::npos);

    // The log's notes about the folder are the director's, not the players'.
    testing::spit(
        folder.path() / "Correzioni.txt",
        longer + "13/12/2026 20:15:00  Cartella  presa da anna su SALA: era in uso da mario su BAR\r\n" +
            "13/12/2026 20:16:00  Ripristino  rimessi i file di prima del salvataggio interrotto\r\n");
    ASSERT_TRUE(publishResults(*t, page.string(), ui));
    const std::string again = testing::slurp(page);
    EXPECT_EQ(again.find("presa da"), std::string::npos);
    EXPECT_EQ(again.find("rimessi i file"), std::string::npos);
    EXPECT_NE(again.find("-&gt; Tutti Pass</li>"), std::string::npos);
}

// The default RecordingDialogs answers no, so the first save is refused at the question and writes
// neither the OUT file nor the log.
TEST_F(ManualEntry, AScoreAgainstItsContractIsShownAndConfirmed) {
    const std::string before = testing::slurp(folder.path() / "OUT_T1.txt");
    const size_t at = static_cast<size_t>(&row(1, 1) - t->edit.gridRows.data());
    EXPECT_FALSE(gridRowScoreDiffers(*t, at));
    ASSERT_TRUE(typeGridCell(*t, at, kGridNsPoints, "450"));
    EXPECT_TRUE(gridRowScoreDiffers(*t, at));
    // Only a question is asked, no error message, and the failed row is the edited one.
    const GridSaveResult refused = saveGrid(*t, ui);  // "No"
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.failedRow, static_cast<int>(at));
    EXPECT_EQ(ui.questions, (std::vector<Message>{{"Punteggio diverso dal contratto: tavolo 1, board 1. "
                                                   "Salvare comunque?",
                                                   "ATTENZIONE"}}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(testing::slurp(folder.path() / "OUT_T1.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Correzioni.txt"));
    // Answering yes stores the 450 while keeping the 4♠ contract.
    ui.answer = true;
    ASSERT_TRUE(saveGrid(*t, ui).written);
    EXPECT_EQ(t->evening->results.boardResults[0][0].score, 450);
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "4♠");
}

TEST_F(ManualEntry, AnOutcomeThatDoesNotReadIsRefused) {
    struct Case {
        GridColumn column;
        const char* value;
        const char* refusal;  // after "Dati non corretti: board 1, tavolo 1, "
    };
    const Case cases[] = {
        {kGridContract, "4Z", "Contratto: contratto non valido (per esempio 4P, 3SA, 2CX)"},
        {kGridContract, "8NT", "Contratto: contratto non valido (per esempio 4P, 3SA, 2CX)"},
        {kGridTricks, "+4", "Ris.: risultato non valido per il contratto (per esempio =, +1, -2)"},
        {kGridTricks, "", "Ris.: risultato non valido per il contratto (per esempio =, +1, -2)"},
        {kGridDeclarer, "Q", "Dich.: dichiarante non valido (N, E, S oppure O)"},
        {kGridLead, "Z♥", "Attacco: attacco non valido (per esempio KC o K♥)"},
    };
    // Every case edits board 1 at table 1 and restores it afterwards, so each refusal stands
    // alone.
    const size_t at = static_cast<size_t>(&row(1, 1) - t->edit.gridRows.data());
    for (const Case& c : cases) {
        const GridColumn column = c.column;
        const char* value = c.value;
        const GridRow keep = t->edit.gridRows[at];
        ui.messages.clear();
        // The return value is ignored: the bad text is taken by the cell and refused only when the
        // grid is saved.
        typeGridCell(*t, at, column, value);
        const GridSaveResult result = saveGrid(*t, ui);
        EXPECT_FALSE(result.stored) << value;
        EXPECT_EQ(result.failedRow, static_cast<int>(at));
        EXPECT_EQ(ui.messages,
                  (std::vector<Message>{
                      {std::string("Dati non corretti: board 1, tavolo 1, ") + c.refusal, "ERRORE"}}))
            << value;
        t->edit.gridRows[at] = keep;
    }
    // Tricks or a declarer without a contract are refused too.
    GridRow& cells = t->edit.gridRows[at];
    // Contract, tricks and lead are cleared, but the declarer stays, so the row still has an
    // outcome without a contract.
    for (const GridColumn c : {kGridContract, kGridTricks, kGridLead})
        cells[c].clear();
    ui.messages.clear();
    EXPECT_FALSE(saveGrid(*t, ui).stored);
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Dati non corretti: board 1, tavolo 1, Contratto: manca il contratto", "ERRORE"}}));
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "4♠");
}

TEST_F(ManualEntry, ATableNumberOutOfRangeIsRefusedBeforeAnyArithmetic) {
    // Every one of these is refused with the text echoed back as typed, including the lowest int,
    // which must not pass through any arithmetic before the range check.
    for (const char* table : {"-2147483648", "0", "26"}) {
        SCOPED_TRACE(table);
        t->edit.gridRows[1][1] = table;
        t->edit.gridRows[1][4] = "420";
        ui.messages.clear();
        EXPECT_FALSE(saveGrid(*t, ui).stored);
        EXPECT_EQ(ui.messages, (std::vector<Message>{{"Dati non corretti: board 1, tavolo " +
                                                          std::string(table) + ", Tav: tavolo non valido",
                                                      "ERRORE"}}));
    }
}

// The cards walk each board first, then its tables by the line the board holds in each table's
// file.
TEST_F(ManualEntry, CardsWalkEachBoardInLineThenTableOrder) {
    openCardEntry(*t, ui);
    EXPECT_EQ(t->edit.card.board, "1");
    EXPECT_EQ(t->edit.card.nsPair, "1");
    EXPECT_EQ(t->edit.card.points, "420");
    // Zero points plus all-pass turns the first card into a Tutti Pass.
    t->edit.card.points = "0";
    t->edit.card.allPass = true;
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "Tutti Pass");
    // Board 1 is the second line at table 3 but the third at table 2, so table 3 comes next.
    EXPECT_EQ(t->edit.card.nsPair,
              "3");  // board 1 at table 3 (line 2 of table 3 comes before table 2's line 3)
    EXPECT_EQ(t->edit.card.points, "430");
    EXPECT_FALSE(t->edit.card.allPass);
    // 16040 is an assigned result: it is stored with an empty contract at table 3's second line.
    t->edit.card.points = "16040";
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    EXPECT_EQ(t->evening->results.boardResults[2][1].contract, "");
    EXPECT_EQ(t->edit.card.nsPair, "2");
    // Points against the record's contract are confirmed first.
    t->edit.card.points = "-620";
    EXPECT_FALSE(saveCardAndAdvance(*t, ui));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "Punteggio diverso dal contratto: tavolo 2, board 1. Salvare comunque?");
    EXPECT_EQ(t->edit.card.nsPair, "2");
    ui.answer = true;
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    // Table 2, third line: the confirmed score is stored.
    EXPECT_EQ(t->evening->results.boardResults[1][2].score, -620);
    EXPECT_FALSE(t->evening->outRead);
    // Board 2 at table 2 holds an assigned result: the director flag is set.
    EXPECT_EQ(t->edit.card.board, "2");
    EXPECT_EQ(t->edit.card.nsPair, "2");
    // A card opening on an assigned result sets the director flag and lists the assigned code as
    // its points.
    EXPECT_TRUE(t->edit.card.directorFlag);
    EXPECT_EQ(t->edit.card.points, "16040");
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    EXPECT_EQ(t->edit.card.nsPair, "1");
    EXPECT_TRUE(t->edit.card.allPass);  // board 2 at table 1 was passed out
    EXPECT_FALSE(t->edit.card.directorFlag);
    // An adjusted score on the card, as in the grid.
    const std::string board = t->edit.card.board, ns = t->edit.card.nsPair;
    t->edit.card.points = "A=";
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    // A= is 15050, the same code the grid stores: 10000 + 50×100 + 50.
    EXPECT_EQ(t->evening->results.boardResults[0][1].score, 15050);
    EXPECT_EQ(t->evening->results.boardResults[0][1].contract, "");
    t->edit.card.board = board;
    t->edit.card.nsPair = ns;
    // Corrected to a score, it is played.
    t->edit.card.points = "110";
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    // Points alone on a passed-out board make it played, with its contract unknown ("?").
    EXPECT_EQ(t->evening->results.boardResults[0][1].contract, "?");
    EXPECT_EQ(t->evening->results.boardResults[0][1].score, 110);

    // A pair that plays no such card is refused before anything is stored.
    t->edit.card.nsPair = "9";
    EXPECT_FALSE(saveCardAndAdvance(*t, ui));
    EXPECT_EQ(ui.messages.back(), (Message{"Scheda corrente non trovata", "ERRORE"}));
    t->edit.card.nsPair = "2";
    // Beyond 16 bits, no assigned code, more than any contract scores, or no multiple of 10.
    for (const char* points : {"40000", "25000", "9990", "-7610", "425"}) {
        t->edit.card.points = points;
        EXPECT_FALSE(saveCardAndAdvance(*t, ui)) << points;
        EXPECT_EQ(ui.messages.back(), (Message{"Dati non corretti", "ERRORE"})) << points;
    }
    t->edit.card.points = "";
    // Empty points throw instead of being refused.
    EXPECT_THROW(saveCardAndAdvance(*t, ui), ConversionError);
    // The card is looked up before its points are read.
    t->edit.card.nsPair = "9";
    t->edit.card.points = "x";
    EXPECT_FALSE(saveCardAndAdvance(*t, ui));
    EXPECT_EQ(ui.messages.back(), (Message{"Scheda corrente non trovata", "ERRORE"}));
}

TEST_F(ManualEntry, CardsReadTheOutFilesOfTheFileModeOrDoNotOpen) {
    // "Coppie" mode in a folder of per-table files: nothing to read, nothing
    // written, and the results read before are forgotten with their reading.
    const std::string before = testing::slurp(folder.path() / "OUT_T1.txt");
    // The pairs file mode looks for OUT_*.txt, which this folder does not hold; the results read
    // earlier are dropped, the card stays empty, and nothing is written.
    t->setup.perTable = false;
    t->edit.card = {};
    EXPECT_FALSE(openCardEntry(*t, ui));
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Non letti i files *.OUT: " + folder.text() + "OUT_*.txt (non esistono)", "ATTENZIONE"}}));
    EXPECT_FALSE(t->evening->outRead);
    EXPECT_EQ(t->evening->results.size.tables, 3);
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "");
    EXPECT_TRUE(t->evening->results.auctions.auctions.empty());
    EXPECT_EQ(t->edit.card.board, "");
    EXPECT_EQ(testing::slurp(folder.path() / "OUT_T1.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT_1.txt"));

    // Back in per-table mode the cards open silently on the first result.
    t->setup.perTable = true;
    ui.messages.clear();
    EXPECT_TRUE(openCardEntry(*t, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(t->edit.card.points, "420");
}

TEST_F(ManualEntry, TheLastCardStaysAfterItIsStored) {
    openCardEntry(*t, ui);
    // Eight saves walk the cards up to the last one, board 3 at table 1.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    EXPECT_EQ(t->edit.card.board, "3");
    EXPECT_EQ(t->edit.card.nsPair, "1");
    t->edit.card.points = "00";
    ASSERT_TRUE(saveCardAndAdvance(*t, ui));
    // After the last card is stored the card does not advance, so the typed points remain on it.
    EXPECT_EQ(t->edit.card.points, "00");
    EXPECT_EQ(t->evening->results.boardResults[0][2].contract, "3NTX");
    EXPECT_EQ(t->evening->results.boardResults[0][2].score, 0);
}

TEST_F(ManualEntry, SavingRefillsTablesBoardsAndPairsFromTheGeneratedMovement) {
    RecordingDialogs quiet;
    t->setup.tables = "3";
    t->setup.boardsPerRound = "1";
    t->setup.movementKind = "Mitchell";
    // Regenerates the movement the fixture came from, so the save can refill the table and pair
    // numbers.
    ASSERT_TRUE(generateMitchell(t->setup, quiet));  // the movement the fixture was written from
    // Corrupts the table and N/S pair of table 2's third record; the save puts back the movement's
    // 2 and 2.
    testing::editEvening(*t).results.boardResults[1][2].nsPair = 9;
    testing::editEvening(*t).results.boardResults[1][2].table = 7;
    ASSERT_TRUE(saveGrid(*t, ui).stored);
    EXPECT_EQ(t->evening->results.boardResults[1][2].nsPair, 2);
    EXPECT_EQ(t->evening->results.boardResults[1][2].table, 2);
    EXPECT_EQ(t->evening->results.boardResults[1][2].score, -50);  // the row matches the record again
    EXPECT_EQ(t->evening->results.size.boardsPerTable, 3);
}

TEST(EncodeAssignedScore, IsTenThousandPlusTheTwoPercentages) {
    // 16040 = 10000 + 60×100 + 40.
    EXPECT_EQ(encodeAssignedScore(60, 40), 16040);
}

TEST(ManualEntryStatus, ARowSavedAsNotPlayedIsAResultAndOnlyRecordedLinesAreWritten) {
    ScratchFolder folder;
    RecordingDialogs ui;
    testing::copyFixture("mitchell-per-table", folder);
    // Table 1 has sent its first result only.
    const std::string header = "prefisso da sistemare\r\n";
    const std::string first =
        "1,1,1,101,N,false,false,4♠,0,S,K♥,420,1♠,1200,Pass,800,4♠,3000,Pass,400,Pass,700,"
        "Pass,300\r\n";
    testing::spit(folder.path() / "OUT_T1.txt", header + first);
    auto t = freshTournament();
    t->setup.tournamentFolder = folder.text();
    t->setup.perTable = true;
    ASSERT_TRUE(loadInFiles(*t, ui));
    ASSERT_TRUE(loadOutFilesByTable(*t, ui));
    // Seven results: the fixture's other tables are complete, and table 1 has sent one.
    EXPECT_EQ(eveningStatus(t->evening->results).results, 7);

    // Board 2 at table 1 was not played: the director saves it so.
    gridRowOf(*t, 2, 1)[kGridNsPoints] = "R";
    ASSERT_TRUE(saveGrid(*t, ui).written);
    const EveningStatus status = eveningStatus(t->evening->results);
    EXPECT_EQ(status.results, 8);
    EXPECT_FALSE(status.complete());
    // Board 3 at table 1 is still to come: it has no line.
    EXPECT_EQ(testing::slurp(folder.path() / "OUT_T1.txt"),
              header + first + "1,2,1,103,E,true,false,,0,X,,0,\r\n");
    // Reading the rewritten file again gives the same 8 results with no warning.
    ASSERT_TRUE(loadOutFilesByTable(*t, ui));
    EXPECT_EQ(eveningStatus(t->evening->results).results, 8);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

}  // namespace
}  // namespace tavolario
