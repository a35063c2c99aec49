// One evening at a time: moving between folders within one run shows, saves
// and prints only the folder's own data; a second program on a folder can
// look but not save; a save never undoes what another program wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/commands/hands_commands.h"
#include "core/commands/live_commands.h"
#include "core/commands/manual_entry.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/commands/view_commands.h"
#include "core/files/corrections_file.h"
#include "core/files/processes.h"
#include "core/files/safe_file.h"
#include "core/state/conversion.h"
#include "files/test_disk.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

// Types North-South points into a grid row as a correction that takes its
// contract out: a score with no contract to disagree with.
void typeScore(Tournament& t, size_t row, const std::string& points) {
    // The row is taken by reference, so clearing and setting cells edits the tournament's own grid
    // in place, as if typed by hand; the tests use rows from 1, below the grid's size.
    GridRow& cells = t.edit.gridRows[row];
    // Contract, tricks, declarer, lead and East-West points are all emptied, so the saved row
    // carries a bare North-South score and no field can disagree with it.
    for (const GridColumn c : {kGridContract, kGridTricks, kGridDeclarer, kGridLead, kGridEwPoints})
        cells[c].clear();
    // Only the North-South side is set; East-West stays empty, so the score is given from one side
    // alone.
    cells[kGridNsPoints] = points;
}

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// A played "Howell std" of 5 tables per pair, with names, in folder.
void playedEvening(const ScratchFolder& folder, bool names = true) {
    // Each call starts from a new tournament, so nothing from an earlier evening in the same test
    // reaches the folder.
    auto t = freshTournament();
    // A dialog that answers yes lets generation save the IN files into the folder, hence the Saved
    // outcome checked below.
    RecordingDialogs ui(true);
    testing::setUp(*t, "Howell std", "5", "2", "9");
    setTournamentFolder(*t, folder.text());
    // A fatal assertion inside this helper returns only from the helper; the test goes on, with
    // the failure already recorded.
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    // The simulated tables play the movement into the folder; with names false no Coppie.txt is
    // written, which the test on folders without names relies on.
    ASSERT_TRUE(sim::playTournament({folder.text(), 7, false, names}, ui));
}

// The same evening where only the first result of every pair's file has come in.
void partialEvening(const ScratchFolder& folder) {
    // Played without names, so the partial folder also differs from a full one in its pairs file.
    playedEvening(folder, false);
    // Five Howell tables give ten pairs, so the loop covers OUT_1.txt to OUT_10.txt.
    for (int pair = 1; pair <= 10; ++pair) {
        const auto file = folder.path() / ("OUT_" + std::to_string(pair) + ".txt");
        const std::string bytes = slurp(file);
        // The second CRLF ends the second line. For "A\r\nB\r\nC\r\n" the first is found at 1, the
        // search from 3 finds 4, and substr(0, 6) keeps "A\r\nB\r\n".
        size_t end = bytes.find("\r\n");
        if (end != std::string::npos) end = bytes.find("\r\n", end + 2);
        // A file with fewer than two line ends is left whole.
        if (end != std::string::npos) spit(file, bytes.substr(0, end + 2));
    }
}

// EXPECT rather than ASSERT here, since gtest's fatal assertions only work in functions returning
// void.
std::string publishedPage(Tournament& t, const ScratchFolder& out) {
    RecordingDialogs ui;
    // Both calls in a test write the same file name, so each comparison reads a page just
    // rewritten by one tournament.
    const auto page = out.path() / "Risultati.html";
    EXPECT_TRUE(publishResults(t, page.string(), ui));
    return slurp(page);
}

// The reference is a fresh tournament that has only ever read the partial folder; the other has
// read the full one first.
TEST(OneEvening, AFolderRankedAfterAnotherShowsOnlyItsOwnAuctionsAndPage) {
    ScratchFolder a, b, out;
    playedEvening(a);
    partialEvening(b);
    // `alone` never sees folder a, so whatever it shows is what folder b alone holds.
    auto alone = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*alone, b.text());
    ASSERT_TRUE(rankByMatchpoints(*alone, ui));

    auto t = freshTournament();
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    // A bidding view is stepped on folder a's reading, so a view position carried across the
    // folder change would make the lead shown below differ.
    stepBiddingResult(*t, 1);
    setTournamentFolder(*t, b.text());
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    // Auctions, board results, ranking, shown lead and published page must all equal the fresh
    // tournament's, so none of a's reading is left after switching to b.
    EXPECT_EQ(t->evening->results.auctions, alone->evening->results.auctions);
    EXPECT_EQ(t->evening->results.boardResults, alone->evening->results.boardResults);
    EXPECT_EQ(t->rankingRows, alone->rankingRows);
    EXPECT_EQ(showBoardResult(*t).lead, showBoardResult(*alone).lead);
    EXPECT_EQ(publishedPage(*t, out), publishedPage(*alone, out));
}

// Folder a has pair names and folder c has none, so a name kept from a would show up in c's
// ranking or editor.
TEST(OneEvening, AFolderWithoutNamesHasNoNamesAndTheEditorStartsEmpty) {
    ScratchFolder a, c;
    playedEvening(a);
    playedEvening(c, false);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    openPairNames(*t);
    // A name is typed into the editor and left unsaved, to check that the editor of the next
    // folder does not inherit it.
    t->edit.pairEditorRows[1][1] = "Rossi - Bianchi";
    ASSERT_NE(t->evening->names[0], "");

    // Switching folders goes straight to c, with the typed name still pending.
    setTournamentFolder(*t, c.text());
    ui.messages.clear();
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    // text() is joined directly to file names, so it ends in a separator; the missing pairs file
    // is only a note, and the ranking still succeeds.
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Non trovato il file Coppie.txt: " + c.text() +
                                                      "Coppie.txt (non esiste): le coppie restano senza nomi",
                                                  "NOTA"}}));
    for (const std::string& name : t->evening->names)
        EXPECT_EQ(name, "");
    // The first ranking row is the heading; column 2 holds the names, and find_first_not_of(' ')
    // being npos means empty or spaces only.
    for (const RankingRow& row : std::vector<RankingRow>(t->rankingRows.begin() + 1, t->rankingRows.end()))
        EXPECT_EQ(row[2].find_first_not_of(' '), std::string::npos) << row[2];
    openPairNames(*t);
    // One heading row and one row per each of the ten pairs.
    ASSERT_EQ(t->edit.pairEditorRows.size(), 11u);
    EXPECT_EQ(t->edit.pairEditorRows[1][1], "");
}

// Folder b is left empty, so anything typed on a's card could only come from the card itself.
TEST(OneEvening, AnotherFolderLeavesNoCardTypedBehind) {
    ScratchFolder a, b;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    // Opening the card entry on a fills in a card, checked non-empty next.
    ASSERT_TRUE(openCardEntry(*t, ui));
    ASSERT_FALSE(t->edit.card.points.empty());
    setTournamentFolder(*t, b.text());
    // The card of the folder left is gone with it: nothing waits to be saved,
    // and no reading of the new folder is held back for it.
    EXPECT_FALSE(typingOf(t->edit).any());
    // With nothing typed left, settling succeeds without asking or saving.
    EXPECT_TRUE(settleTyping(*t, ui));
}

// Folder b holds only the IN files of a four-table Mitchell, generated and saved but never played.
TEST(OneEvening, AFolderOfInFilesAloneForgetsTheResultsReadBefore) {
    ScratchFolder a, b, out;
    playedEvening(a);
    auto only = freshTournament();
    RecordingDialogs yes(true);
    testing::setUp(*only, "Mitchell", "4", "3");
    setTournamentFolder(*only, b.text());
    ASSERT_EQ(generateTournament(*only, yes), GenerationOutcome::Saved);

    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    // A full Howell reading of a is loaded first, so the checks below show it is dropped rather
    // than kept.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    setTournamentFolder(*t, b.text());
    ui.messages.clear();
    // The ranking fails for lack of OUT files, but the folder's IN files are still read.
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    const std::string noOutFiles = ": " + b.text() + "OUT_*.txt (non esistono)";
    EXPECT_EQ(ui.messages.back(), (Message{"Non letti i files *.OUT" + noOutFiles, "ATTENZIONE"}));
    // The movement kind is now b's Mitchell, not a's Howell: the old results were replaced, not
    // kept beside the new ones.
    EXPECT_EQ(t->evening->results.kind, MovementKind::Mitchell);

    const Message readFirst{"Prima leggere i files *.OUT", "ATTENZIONE"};
    ui.messages.clear();
    EXPECT_FALSE(rankByVoti(*t, ui));
    // The ranking by voti adds the same missing-files detail to its refusal, while the two views
    // below give the refusal text alone.
    EXPECT_EQ(ui.messages.back(), (Message{readFirst.text + noOutFiles, readFirst.caption}));
    ui.messages.clear();
    EXPECT_FALSE(showDetails(*t, ui));
    EXPECT_FALSE(showBidding(*t, ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{readFirst, readFirst}));
    ui.messages.clear();
    // With no ranking left from a, saving the ranking is refused and the file is never created.
    EXPECT_FALSE(saveResults(*t, (out.path() / "Classifica.txt").string(), ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Prima fare la classifica", "ATTENZIONE"}}));
    EXPECT_FALSE(std::filesystem::exists(out.path() / "Classifica.txt"));
    // The ranking made on folder a is gone too.
    EXPECT_TRUE(t->rankingRows.empty());
}

// The empty folder has no IN files, so the grid cannot open there.
TEST(OneEvening, TheGridOpensOnlyOnItsOwnReadingAndNeverSavesAnotherFolder) {
    ScratchFolder a, empty;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(openManualEntry(*t, ui));
    // More than one row means the grid holds board lines besides its first row.
    ASSERT_GT(t->edit.gridRows.size(), 1u);

    setTournamentFolder(*t, empty.text());
    ui.messages.clear();
    EXPECT_FALSE(openManualEntry(*t, ui));
    EXPECT_EQ(
        ui.messages,
        (std::vector<Message>{
            {"FILES IN del Torneo NON TROVATI: " + empty.text() + "IN_T1.txt (non esiste)", "ERRORE"}}));
    // A failed open clears a's grid instead of leaving it on screen for the new folder.
    EXPECT_TRUE(t->edit.gridRows.empty());
    EXPECT_FALSE(saveGridEntry(*t, ui).written);
    // Saving the cleared grid writes nothing, and the empty folder stays empty, so a's rows never
    // land in it.
    EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

// A seven-table Mitchell is generated in memory, with no folder set, before folder a is read.
TEST(OneEvening, AMovementGeneratedForAnotherEveningLeavesTheReadOneAlone) {
    ScratchFolder a;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    testing::setUp(*t, "Mitchell", "7", "2");
    // With no folder and the default dialog, generation ends at Generated, not Saved.
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Generated);
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(openManualEntry(*t, ui));
    // A copy of the results as read, before any correction, to compare with a later fresh reading.
    const LoadedResults read = t->evening->results;
    typeScore(*t, 1, "1430");
    // The save goes into folder a, with the pairs and boards read there, not the Mitchell
    // generated before.
    ASSERT_TRUE(saveGridEntry(*t, ui).written);

    auto back = freshTournament();
    // A fresh tournament reads what the save actually wrote.
    setTournamentFolder(*back, a.text());
    ASSERT_TRUE(rankByMatchpoints(*back, ui));
    int corrected = 0;
    for (int table = 0; table < 5; ++table) {
        for (int line = 0; line < 18; ++line) {
            const BoardResult& was = read.boardResults[table][line];
            const BoardResult& now = back->evening->results.boardResults[table][line];
            // Board and pairs must match the first reading in every line, so the save kept folder
            // a's layout rather than the generated movement's.
            EXPECT_EQ(std::tie(now.board, now.nsPair, now.ewPair),
                      std::tie(was.board, was.nsPair, was.ewPair));
            // Only lines that became 1430 and were not 1430 before count, so a board that already
            // scored 1430 is not counted.
            if (now.score == 1430 && was.score != 1430) ++corrected;
        }
    }
    // Exactly one line changed, the one typed in row 1.
    EXPECT_EQ(corrected, 1);
}

TEST(OneEvening, CardEntryReadsTheInFilesOfAFreshRun) {
    ScratchFolder a;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(startCardEntry(*t, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(t->edit.card.board, "1");
    EXPECT_NE(t->edit.card.nsPair, "");
}

TEST(OneEvening, ASecondProgramOnALockedFolderMayLookButNotSave) {
    ScratchFolder a;
    playedEvening(a);
    auto first = freshTournament(), second = freshTournament();
    // With claim.keep set on both, opening the grid leaves a lock file in the folder; the next
    // test, without it, sees no lock refusal.
    first->claim.keep = second->claim.keep = true;
    RecordingDialogs ui1, ui2;
    setTournamentFolder(*first, a.text());
    setTournamentFolder(*second, a.text());
    ASSERT_TRUE(openManualEntry(*first, ui1));
    EXPECT_TRUE(std::filesystem::exists(a.path() / "Tavolario-in-uso.txt"));

    // The second program reads despite the lock, and is only warned that the folder is in use.
    ASSERT_TRUE(rankByMatchpoints(*second, ui2));  // looking is allowed
    ASSERT_FALSE(ui2.messages.empty());
    EXPECT_EQ(ui2.messages[0].caption, "ATTENZIONE");
    EXPECT_NE(ui2.messages[0].text.find("è in uso da"), std::string::npos) << ui2.messages[0].text;
    ASSERT_TRUE(openManualEntry(*second, ui2));
    // Bytes before the refused save, to prove it touched nothing.
    const std::string before = slurp(a.path() / "OUT_1.txt");
    typeScore(*second, 1, "2000");
    ui2.messages.clear();
    // The refusal comes as a single error saying nothing was saved.
    EXPECT_FALSE(saveGridEntry(*second, ui2).written);
    ASSERT_EQ(ui2.messages.size(), 1u);
    EXPECT_EQ(ui2.messages[0].caption, "ERRORE");
    EXPECT_NE(ui2.messages[0].text.find("nulla è stato salvato"), std::string::npos);
    EXPECT_EQ(slurp(a.path() / "OUT_1.txt"), before);
    RecordingDialogs quiet;
    // The setup files and the pairs file are refused too, not only the grid.
    EXPECT_FALSE(saveTournamentFiles(*second, quiet));
    EXPECT_FALSE(savePairNames(*second, a.text() + "Coppie.txt", quiet));

    typeScore(*first, 1, "2000");
    // The holder of the lock still saves normally.
    EXPECT_TRUE(saveGridEntry(*first, ui1).written);
    // Releasing removes the lock file, so the second program may now write.
    releaseFolder(*first);
    EXPECT_FALSE(std::filesystem::exists(a.path() / "Tavolario-in-uso.txt"));
    ui2.messages.clear();
    ui2.saveChoice = SaveChoice::Discard;  // what it typed could not be saved
    // Re-opening reads the folder again, now with the first program's 2000, and drops the second's
    // unsaved typing.
    ASSERT_TRUE(openManualEntry(*second, ui2));
    typeScore(*second, 2, "100");
    // Saved after a new reading, with the lock free, the second program's write goes through.
    EXPECT_TRUE(saveGridEntry(*second, ui2).written);
    releaseFolder(*second);
}

TEST(OneEvening, ASaveNeverUndoesWhatAnotherProgramWroteSinceTheReading) {
    ScratchFolder a;
    playedEvening(a);
    // Neither sets claim.keep, so both read and save the folder with no lock check in the way.
    auto first = freshTournament(), second = freshTournament();
    RecordingDialogs ui;
    for (Tournament* t : {first.get(), second.get()}) {
        setTournamentFolder(*t, a.text());
        ASSERT_TRUE(openManualEntry(*t, ui));
    }
    typeScore(*first, 1, "2000");
    // The first program's save changes the folder after the second program read it.
    ASSERT_TRUE(saveGridEntry(*first, ui).written);
    // The first program's own second save goes through: it read what it wrote.
    typeScore(*first, 2, "110");
    ASSERT_TRUE(saveGridEntry(*first, ui).written);

    typeScore(*second, 3, "50");
    ui.messages.clear();
    // The second program's save is refused because the folder changed since its reading, and
    // nothing is written.
    EXPECT_FALSE(saveGridEntry(*second, ui).written);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("cambiato da un altro programma"), std::string::npos);
    // Column 2 of grid row 1 holds the number of the OUT file that row is saved in; that file must
    // still hold the first program's 2000.
    EXPECT_NE(slurp(a.path() / ("OUT_" + std::to_string(std::stoi(first->edit.gridRows[1][2])) + ".txt"))
                  .find(",2000,"),
              std::string::npos);
    // Read again, the second program saves over what is there now.
    ui.saveChoice = SaveChoice::Discard;
    // Discarding drops the stale typing, and re-opening reads the folder as it is now.
    ASSERT_TRUE(openManualEntry(*second, ui));
    typeScore(*second, 3, "50");
    // Typed on the fresh reading, the same score now saves.
    EXPECT_TRUE(saveGridEntry(*second, ui).written);
}

TEST(OneEvening, ALockLeftByAProgramThatEndedIsTakenOverWithANote) {
    ScratchFolder a;
    playedEvening(a);
    // The lock names this very machine, so only its process number can show the holder is gone.
    const std::string machine = machineName();
    // A process number no process has: above the system's largest.
    spit(a.path() / "Tavolario-in-uso.txt",
         std::string("utente=mario\r\nmacchina=") + machine +
             "\r\nprocesso=2147483000\r\ndal=12/12/2026 21:00\r\nchiave=1\r\n");
    auto t = freshTournament();
    // The tournament keeps the lock it takes, so the lock file must then name this process.
    t->claim.keep = true;
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    // Taking the lock succeeds without a question, but with a single notice naming the former
    // holder.
    EXPECT_TRUE(claimFolder(*t, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "AVVISO");
    EXPECT_NE(ui.messages[0].text.find("mario"), std::string::npos);
    // The lock file now names this process, so the claim was written, not just granted.
    EXPECT_NE(slurp(a.path() / "Tavolario-in-uso.txt").find("processo=" + std::to_string(currentProcess())),
              std::string::npos);
    // Released so the lock does not outlive the test.
    releaseFolder(*t);
}

// The lock file another machine's copy of the program keeps in a folder,
// refreshed last at lastSign.
void otherMachinesLock(const ScratchFolder& folder, const std::string& user, const std::string& machine,
                       const std::string& since, std::chrono::system_clock::time_point lastSign) {
    // The file's contents name the holder; its modification time is read as the holder's last sign
    // of life, which the next test shows in its question.
    const auto path = folder.path() / "Tavolario-in-uso.txt";
    spit(path, "utente=" + user + "\r\nmacchina=" + machine + "\r\nprocesso=412\r\ndal=" + since +
                   "\r\nchiave=77\r\n");
    // file_clock::from_sys converts system time to the filesystem clock, so the lock's time is
    // exactly lastSign.
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(lastSign));
}

// Regular files only: subfolders, such as one set aside, do not show up in the comparison.
std::map<std::string, std::string> filesOf(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // Keyed by file name, so two maps compare equal only when the same files have the same
        // bytes.
        if (entry.is_regular_file()) files[entry.path().filename().string()] = slurp(entry.path());
    }
    return files;
}

TEST(OneEvening, AnotherMachinesLockIsTakenOnlyAfterTheQuestionThatNamesItsHolder) {
    ScratchFolder a;
    playedEvening(a);
    // Its last sign of life half a second into a second a while ago.
    const auto lastSign = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) -
                          std::chrono::seconds(95) + std::chrono::milliseconds(500);
    // to_time_t keeps whole seconds, so `sign` names the second lastSign falls in; a program
    // rounding the half second up would show one second more.
    const std::time_t signed_ = std::chrono::system_clock::to_time_t(lastSign);
    // A sign from today shows its time alone, otherwise date and time: run 40 seconds after
    // midnight, 95 seconds back is the day before and the date appears.
    const std::string sign = localTimeText("%d/%m/%Y", signed_) == localTimeText("%d/%m/%Y")
                                 ? localTimeText("%H:%M:%S", signed_)
                                 : localTimeText("%d/%m/%Y %H:%M:%S", signed_);
    // The lock is dated today, and the expected question shows only its time.
    otherMachinesLock(a, "mario", "PC-SALA", localTimeText("%d/%m/%Y") + " 20:15", lastSign);
    // Its exact bytes, to check later that a refusal leaves them untouched.
    const std::string theirs = slurp(a.path() / "Tavolario-in-uso.txt");
    const std::string question =
        "La cartella è in uso da mario su PC-SALA dalle 20:15 (ultimo segnale " + sign +
        "). Prenderla comunque? L'altro programma non potrà più salvare i files della "
        "serata: prenderla solo se quel programma è fermo o quel computer è spento.";
    auto t = freshTournament();
    t->claim.keep = true;
    setTournamentFolder(*t, a.text());

    // No: the folder stays the other machine's, for reading and for saving.
    RecordingDialogs no(false);
    // Answered no, the claim fails after exactly one question that names the holder, its start and
    // its last sign.
    EXPECT_FALSE(claimFolder(*t, no));
    EXPECT_EQ(no.questions, (std::vector<Message>{{question, "ATTENZIONE"}}));
    EXPECT_FALSE(mayWriteFolder(*t, no));
    // Asked again by the write check, the same question comes a second time: the earlier no is not
    // remembered.
    ASSERT_EQ(no.questions.size(), 2u);
    EXPECT_EQ(no.messages.back().caption, "ERRORE");
    EXPECT_NE(no.messages.back().text.find("in uso da mario su PC-SALA"), std::string::npos);
    // A refusal leaves the other machine's lock byte for byte and writes no log.
    EXPECT_EQ(slurp(a.path() / "Tavolario-in-uso.txt"), theirs);
    EXPECT_FALSE(std::filesystem::exists(a.path() / "Correzioni.txt"));

    // Yes: taken, with a line in the folder's log.
    RecordingDialogs yes(true);
    // Answered yes, the write check takes the lock, writes this process into it and gives a
    // notice.
    EXPECT_TRUE(mayWriteFolder(*t, yes));
    EXPECT_NE(slurp(a.path() / "Tavolario-in-uso.txt").find("processo=" + std::to_string(currentProcess())),
              std::string::npos);
    EXPECT_EQ(yes.messages.back().caption, "AVVISO");
    // Taking the folder adds one line to the corrections log, naming the former holder and its
    // last sign as shown in the question.
    const std::vector<std::string> log = readCorrections(a.text());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("  Cartella  presa da "), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(": era in uso da mario su PC-SALA dalle 20:15 (ultimo segnale " + sign + ")"),
              std::string::npos)
        << log[0];

    // Held, the lock shows its sign of life: refreshed while the program runs.
    const auto lock = a.path() / "Tavolario-in-uso.txt";
    // The lock's time is set an hour back so that a refresh is visible.
    std::filesystem::last_write_time(lock,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The refresh moves the lock's time to now, well within a minute.
    keepFolderAlive(*t);
    EXPECT_LT(std::filesystem::file_time_type::clock::now() - std::filesystem::last_write_time(lock),
              std::chrono::minutes(1));

    // Now this program's: it saves, until another machine takes the folder
    // in its turn. Then it stops without writing, and asks nothing.
    ASSERT_TRUE(openManualEntry(*t, yes));
    typeScore(*t, 1, "1430");
    // Another machine takes the folder after the grid was opened, with its sign of life set to
    // now.
    otherMachinesLock(a, "luigi", "PC-CASSA", localTimeText("%d/%m/%Y %H:%M"),
                      std::chrono::system_clock::now());
    // A snapshot of every file, the lock included, to show the save below changes nothing.
    const auto before = filesOf(a);
    yes.messages.clear();
    yes.questions.clear();
    // The save stops without asking anything, since the folder is no longer this program's.
    EXPECT_FALSE(saveGridEntry(*t, yes).written);
    EXPECT_EQ(filesOf(a), before);
    EXPECT_TRUE(yes.questions.empty());
    ASSERT_FALSE(yes.messages.empty());
    EXPECT_EQ(yes.messages.back().caption, "ERRORE");
    // rfind with position 0 only matches at the start, so this checks the message begins with the
    // new holder's name.
    EXPECT_EQ(yes.messages.back().text.rfind(
                  "La cartella del torneo non è più di questo programma: l'ha presa luigi su PC-CASSA", 0),
              0u)
        << yes.messages.back().text;
}

TEST(OneEvening, OnlyAnotherMachinesProgramIsOfferedToBeTakenOver) {
    // Each case is a lock file that must not be offered for taking.
    struct Case {
        const char* name;
        std::string lock;
    };
    // One lock file is not in the expected key=value form; the other names this machine and this
    // very process, which is running.
    const Case cases[] = {
        {"another program's file", "in uso\r\n"},
        {"a copy running on this machine", "utente=anna\r\nmacchina=" + machineName() +
                                               "\r\nprocesso=" + std::to_string(currentProcess()) +
                                               "\r\ndal=13/12/2026 20:15\r\nchiave=5\r\n"},
    };
    // Each case gets its own folder and played evening, so one case leaves nothing behind for the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder a;
        playedEvening(a);
        spit(a.path() / "Tavolario-in-uso.txt", c.lock);
        auto t = freshTournament();
        t->claim.keep = true;
        setTournamentFolder(*t, a.text());
        RecordingDialogs yes(true);
        // Write permission is refused, no question is asked, and the lock file is left as it was.
        EXPECT_FALSE(mayWriteFolder(*t, yes));
        EXPECT_TRUE(yes.questions.empty());
        EXPECT_EQ(slurp(a.path() / "Tavolario-in-uso.txt"), c.lock);
    }
}

// A save of every OUT file of folder, each with a line end more, cut short
// after its first `renamed` files: its process has ended, and the new files
// it had not yet renamed are still beside the old ones.
void cutSaveOfOutFiles(const ScratchFolder& folder, int renamed) {
    // The test disk stops renaming after a set count, as if the writing process were killed.
    testing::TestDisk dying;
    dying.renamesBeforeDeath = 1 + renamed;  // the marker, then the files
    // The set writes into the folder through the dying disk, so the write stops part-way.
    FileSet set(folder.text(), dying);
    for (const std::string& name : eveningFilesIn(folder.text())) {
        // Only OUT files go in, each with one more line end, so new and old content differ by
        // exactly "\r\n".
        if (name.rfind("OUT_", 0) == 0) set.add(name, slurp(folder.path() / name) + "\r\n");
    }
    // With `renamed` at 6, seven renames are allowed: the marker and six OUT files, leaving four
    // still old.
    set.write();
    // The temporary files this process leaves carry its number followed by "@".
    const std::string mine = std::to_string(currentProcess()) + "@";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.find(mine);
        // Renaming them to a number no process has makes the save look like one from a process
        // that has ended, not from this running test.
        if (at != std::string::npos)
            std::filesystem::rename(entry.path(), folder.path() / (name.substr(0, at) + "2147483000@" +
                                                                   name.substr(at + mine.size())));
    }
}

TEST(OneEvening, ASaveCutShortAsksToPutBackTheFilesItWasReplacing) {
    const std::string question =
        "L'ultimo salvataggio dei files è stato interrotto a metà: 10 files. Nuovi, già sostituiti: "
        "OUT_1.txt, "
        "OUT_2.txt, OUT_3.txt, OUT_4.txt, OUT_5.txt e altri 1. Di prima, non ancora sostituiti: OUT_6.txt, "
        "OUT_7.txt, OUT_8.txt, OUT_9.txt. Rimettere i file di prima? Sì: tornano tutti come erano prima del "
        "salvataggio. No: il salvataggio viene completato con i files nuovi.";
    // Both answers are tried, each in a new folder and a new tournament.
    for (const bool putBack : {true, false}) {
        SCOPED_TRACE(putBack ? "Yes" : "No");
        ScratchFolder a;
        playedEvening(a);
        // Files before the cut save, to compare against after putting back.
        const auto before = filesOf(a);
        // Six files replaced and four not: the ten-file question lists the new ones as five names
        // and one more, and the old ones by name.
        cutSaveOfOutFiles(a, 6);
        auto t = freshTournament();
        t->claim.keep = true;
        setTournamentFolder(*t, a.text());
        RecordingDialogs ui(putBack);
        // The ranking still succeeds after the question is settled.
        ASSERT_TRUE(rankByMatchpoints(*t, ui));
        EXPECT_EQ(ui.questions, (std::vector<Message>{{question, "ATTENZIONE"}}));
        // Once settled, no interrupted save remains, and the kept folder is gone.
        EXPECT_TRUE(interruptedSaveFiles(a.text()).empty());
        EXPECT_FALSE(std::filesystem::exists(a.path() / kKeptFolder));
        auto now = filesOf(a);
        // The lock taken by this tournament was not in the folder before, so it is left out of the
        // comparison.
        now.erase("Tavolario-in-uso.txt");
        if (putBack) {
            // As before the save, with the log saying so.
            const std::string logged = now["Correzioni.txt"];
            now.erase("Correzioni.txt");
            EXPECT_EQ(now, before);
            EXPECT_NE(
                logged.find("  Ripristino  rimessi i file di prima del salvataggio interrotto, 10 files: "
                            "OUT_1.txt, OUT_2.txt, OUT_3.txt, OUT_4.txt, OUT_5.txt e altri 5\r\n"),
                std::string::npos)
                << logged;
            EXPECT_EQ(ui.messages.front(),
                      (Message{"Rimessi i file di prima del salvataggio interrotto: 10 files (OUT_1.txt, "
                               "OUT_2.txt, OUT_3.txt, OUT_4.txt, OUT_5.txt e altri 5).",
                               "AVVISO"}));
        } else {
            // No keeps the new files: every OUT file ends in the extra line end the cut save
            // added.
            for (const auto& [name, bytes] : before) {
                if (name.rfind("OUT_", 0) == 0) {
                    // operator[] yields an empty string for a missing name, so a lost OUT file
                    // also fails here.
                    EXPECT_EQ(now[name], bytes + "\r\n") << name;
                }
            }
            EXPECT_EQ(ui.messages.front().text,
                      "Il salvataggio interrotto è stato completato: ora i files sono tutti quelli nuovi.");
        }
        // Settled: the next command asks nothing.
        ui.questions.clear();
        // A second ranking finds nothing left to settle and asks nothing.
        ASSERT_TRUE(rankByMatchpoints(*t, ui));
        EXPECT_TRUE(ui.questions.empty());
        releaseFolder(*t);
    }
}

TEST(OneEvening, AMovementSavedOverAnotherEveningAsksAndKeepsThatEveningAside) {
    ScratchFolder folder;
    {
        // A ten-table Mitchell is played in the folder, with a log and two deal files added, as
        // the evening to be set aside.
        auto ten = freshTournament();
        RecordingDialogs yes(true);
        testing::setUp(*ten, "Mitchell", "10", "2");
        setTournamentFolder(*ten, folder.text());
        ASSERT_EQ(generateTournament(*ten, yes), GenerationOutcome::Saved);
        ASSERT_TRUE(sim::playTournament({folder.text(), 2, false, true}, yes));
        spit(folder.path() / "Correzioni.txt", "13/12/2026 21:40:00  Immissione  tavolo 1: correzione\r\n");
        spit(folder.path() / "Smazzate.pbn", "[Board \"1\"]\r\n");
        spit(folder.path() / "Smazzate-analisi.pbn", "[Board \"1\"]\r\n");
    }
    // directory_iterator counts every entry, subfolders included, so a folder set aside would
    // change the count too.
    const auto before = std::filesystem::directory_iterator(folder.path());
    const size_t files = static_cast<size_t>(std::distance(before, std::filesystem::directory_iterator()));
    auto six = freshTournament();
    testing::setUp(*six, "Mitchell", "6", "2");
    setTournamentFolder(*six, folder.text());
    RecordingDialogs no(false);
    // Answered no, the six-table movement is generated but not saved.
    ASSERT_EQ(generateTournament(*six, no), GenerationOutcome::Generated);
    // Saving it over the ten-table evening asks first; answered no, nothing is saved.
    EXPECT_FALSE(saveTournamentFiles(*six, no));
    ASSERT_EQ(no.questions.size(), 2u);
    EXPECT_EQ(no.questions[1].caption, "NOTA");
    EXPECT_EQ(
        no.questions[1].text.rfind("La cartella del torneo contiene i files di un altro movimento (IN_1.txt, "
                                   "IN_10.txt, ",
                                   0),
        0u)
        << no.questions[1].text;
    EXPECT_FALSE(six->setup.inFilesSaved);
    EXPECT_EQ(static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.path()),
                                                std::filesystem::directory_iterator())),
              files);  // nothing written, nothing moved

    RecordingDialogs yes(true);
    // Answered yes, the earlier evening is moved aside before the six-table movement is saved.
    ASSERT_TRUE(saveTournamentFiles(*six, yes));
    // The old seventh table's IN file is gone and the six-table movement writes none, and no OUT
    // files of the old play remain.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "IN_T7.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT_1.txt"));
    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The only subfolder is the one the earlier evening went into.
        if (entry.is_directory()) aside = entry.path();
    }
    ASSERT_EQ(aside.filename().string().rfind("Precedente-", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(aside / "IN_T10.txt"));
    EXPECT_TRUE(std::filesystem::exists(aside / "OUT_10.txt"));
    EXPECT_TRUE(std::filesystem::exists(aside / "IN_T1.txt"));  // the old first table, not overwritten
    // The whole earlier evening goes aside together: names, corrections, deals.
    for (const char* name : {"Coppie.txt", "Correzioni.txt", "Smazzate.pbn", "Smazzate-analisi.pbn"}) {
        EXPECT_TRUE(std::filesystem::exists(aside / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    }

    // Played and saved again, the same movement asks nothing: its OUT files are its own.
    ASSERT_TRUE(sim::playTournament({folder.text(), 3, false, false}, yes));
    yes.questions.clear();
    // Its OUT files belong to its own movement, so saving again asks nothing.
    ASSERT_TRUE(saveTournamentFiles(*six, yes));
    EXPECT_TRUE(yes.questions.empty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "OUT_1.txt"));
    auto ranked = freshTournament();
    setTournamentFolder(*ranked, folder.text());
    ASSERT_TRUE(rankByMatchpoints(*ranked, yes));
    EXPECT_EQ(ranked->rankingRows.size(), 13u);  // the heading and the 12 pairs of 6 tables
}

TEST(OneEvening, CentreCardsNeedAMovement) {
    ScratchFolder out;
    auto t = freshTournament();
    RecordingDialogs ui;
    // Generation fails and leaves no movement.
    testing::setUp(*t, "Howell std", "5", "2", "3");  // too few rounds: not generated
    EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::NotGenerated);
    ui.messages.clear();
    // Table cards are refused with an error and the file is not created.
    EXPECT_FALSE(saveTableCards(*t, (out.path() / "CentriTavolo.txt").string(), ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Torneo non generato", "ERRORE"}}));
    EXPECT_FALSE(std::filesystem::exists(out.path() / "CentriTavolo.txt"));
}

// Every command that reads the folder again, as the menus and the command
// line call them.
struct Reading {
    // The name is used as the trace label when a check fails.
    const char* name;
    // Each command runs on a tournament and dialogs and reports whether it succeeded.
    std::function<bool(Tournament&, Dialogs&)> run;
};

std::vector<Reading> readingCommands() {
    // Each lambda adapts one command to the shared signature, so the test can loop over all eight.
    return {
        {"Classifica per MP", [](Tournament& t, Dialogs& ui) { return rankByMatchpoints(t, ui); }},
        {"Classifica per Voti", [](Tournament& t, Dialogs& ui) { return rankByVoti(t, ui); }},
        {"Classifica provvisoria", [](Tournament& t, Dialogs& ui) { return rankProvisionally(t, ui); }},
        {"Legge i files degli scores", [](Tournament& t, Dialogs& ui) { return readScores(t, ui); }},
        {"Immissione da Griglia", [](Tournament& t, Dialogs& ui) { return openManualEntry(t, ui); }},
        {"Immissione da Scheda", [](Tournament& t, Dialogs& ui) { return startCardEntry(t, ui); }},
        {"Leggi della griglia", [](Tournament& t, Dialogs& ui) { return reloadGridEntry(t, ui); }},
        {"Smazzate", [](Tournament& t, Dialogs& ui) { return openHands(t, ui); }},
    };
}

TEST(OneEvening, ACorrectionTypedInTheGridSurvivesEveryReadingCommand) {
    ScratchFolder a;
    playedEvening(a);
    // Each command gets a fresh tournament on the same folder, restored to the played evening at
    // the end of each round.
    for (const Reading& command : readingCommands()) {
        SCOPED_TRACE(command.name);
        auto t = freshTournament();
        RecordingDialogs ui;
        setTournamentFolder(*t, a.text());
        ASSERT_TRUE(openManualEntry(*t, ui));
        const size_t row = 1;
        // Contract, tricks and declarer are typed into row 1, leaving a pending correction.
        ASSERT_TRUE(typeGridCell(*t, row, kGridContract, "4SA"));
        ASSERT_TRUE(typeGridCell(*t, row, kGridTricks, "0"));
        ASSERT_TRUE(typeGridCell(*t, row, kGridDeclarer, "N"));
        const GridRow typed = t->edit.gridRows[row];
        // Evenings are compared by pointer: an unchanged pointer means nothing was read again.
        const EveningPtr before = t->evening;

        // "Annulla", or a script that cannot be asked: nothing is read, and
        // the typing is still there to be saved.
        ui.messages.clear();
        ui.questions.clear();
        // The default dialog answers the save-or-discard question by cancelling, so the command
        // stops before reading.
        EXPECT_FALSE(command.run(*t, ui));
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_EQ(ui.questions.size(), 1u);
        // The question counts the pending typing as one grid row.
        EXPECT_NE(ui.questions[0].text.find("1 riga della griglia"), std::string::npos)
            << ui.questions[0].text;
        EXPECT_EQ(t->evening, before);
        EXPECT_EQ(t->edit.gridRows[row], typed);
        // Script says no to every question and only records messages, so the command must refuse
        // with a message alone.
        struct Script : Dialogs {  // nobody to answer: refused with a message
            void message(const std::string& text, const std::string&) override { said.push_back(text); }
            bool ask(const std::string&, const std::string&) override { return false; }
            void progress(int) override {}
            std::vector<std::string> said;
        } script;
        EXPECT_FALSE(command.run(*t, script));
        ASSERT_EQ(script.said.size(), 1u);
        // A single message says nothing was read, and the typed row stays.
        EXPECT_NE(script.said[0].find("Nulla è stato letto"), std::string::npos) << script.said[0];
        EXPECT_EQ(t->edit.gridRows[row], typed);

        // "Salva": the correction is saved first, then the command reads it.
        ui.saveChoice = SaveChoice::Save;
        ui.answer = true;  // the score that follows the contract needs no confirming
        // The result is not checked; what counts is that a fresh reading finds the correction
        // saved.
        command.run(*t, ui);
        auto back = freshTournament();
        setTournamentFolder(*back, a.text());
        // A new tournament on the same folder shows the saved contract and declarer.
        ASSERT_TRUE(openManualEntry(*back, ui));
        EXPECT_EQ(back->edit.gridRows[row][kGridContract], "4SA");
        EXPECT_EQ(back->edit.gridRows[row][kGridDeclarer], "N");
        playedEvening(a);  // the next command starts from the evening as played
    }
}

TEST(OneEvening, NonSalvareDropsTheTypingAndTheReadingGoesOn) {
    ScratchFolder a;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    // Bytes of OUT_1.txt before the discarded typing, to show discarding writes nothing.
    ASSERT_TRUE(openManualEntry(*t, ui));
    const std::string before = slurp(a.path() / "OUT_1.txt");
    typeScore(*t, 1, "2000");
    ui.saveChoice = SaveChoice::Discard;
    // Discard lets the ranking go on instead of stopping on the pending typing.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    // gridRowsListed holds the rows as read, so equality means the typed score was thrown away.
    EXPECT_EQ(t->edit.gridRows, t->edit.gridRowsListed);
    EXPECT_FALSE(t->rankingRows.empty());
    // Discarding writes nothing to the folder.
    EXPECT_EQ(slurp(a.path() / "OUT_1.txt"), before);
}

TEST(OneEvening, AReadingNeverRewritesTheSetupNorDropsTheHands) {
    ScratchFolder a;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui(true);
    setTournamentFolder(*t, a.text());
    // The setup is filled after the folder is set, with a movement that differs from the folder's
    // five-table Howell.
    testing::setUp(*t, "Mitchell", "7", "3");
    const SetupFields setup = t->setup;
    // The ranking reads the folder's evening but does not copy it into the setup fields.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    EXPECT_EQ(t->setup.tables, setup.tables);
    EXPECT_EQ(t->setup.movementKind, setup.movementKind);
    EXPECT_EQ(t->setup.rounds, setup.rounds);
    // The hands read with the evening stay when the scores are read again.
    t->evening = changedEvening(*t, [](Evening& e) { e.hands.deals[1] = Deal{}; });
    ASSERT_TRUE(readScores(*t, ui));
    // count checks only that deal 1 is still there after the scores are read again.
    EXPECT_EQ(t->evening->hands.deals.count(1), 1u);
    EXPECT_EQ(t->setup.tables, setup.tables);
}

TEST(OneEvening, AMoveOfAnEarlierEveningCutShortIsFinishedByTheNextCommandWithAWord) {
    ScratchFolder a;
    playedEvening(a);
    const std::vector<std::string> names = eveningFilesIn(a.text());
    testing::TestDisk dying;
    // Killed after four renames, the move has started but most evening files are still in place.
    dying.renamesBeforeDeath = 4;  // the marker and three files, then the program is killed
    setAside(a.text(), names, "Precedente-20261213-201530", dying);
    // The cut move left evening files in the folder.
    ASSERT_FALSE(eveningFilesIn(a.text()).empty());

    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    // The ranking finishes the move instead of ranking, then stops: no evening is left in the
    // folder.
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].caption, "AVVISO");
    EXPECT_NE(ui.messages[0].text.find("ora è completato"), std::string::npos) << ui.messages[0].text;
    // All evening files have now left the folder.
    EXPECT_TRUE(eveningFilesIn(a.text()).empty());
    // eveningFilesIn takes folder text ending in a separator, hence the added "/"; the folder
    // aside holds the same list.
    EXPECT_EQ(eveningFilesIn((a.path() / "Precedente-20261213-201530").string() + "/"), names);
}

TEST(OneEvening, AMoveCutShortIsFinishedByTheLiveViewsTooAndNoSaveGoesAmongItsFiles) {
    ScratchFolder a;
    playedEvening(a);
    const std::vector<std::string> names = eveningFilesIn(a.text());
    testing::TestDisk dying;
    dying.renamesBeforeDeath = 4;
    setAside(a.text(), names, "Precedente-20261213-201530", dying);
    // A writer that has not read the folder (the tables) is refused.
    FileSet set(a.text());
    set.add("OUT_1.txt", "prefisso dei files OUT_*\r\n");
    set.add("OUT_2.txt", "prefisso dei files OUT_*\r\n");
    // The write is refused with MoveUnfinished while the move is cut short.
    EXPECT_FALSE(set.write());
    EXPECT_EQ(set.failure().kind, SaveFailureKind::MoveUnfinished);
    // Where play stands: the move is finished first, and said.
    const LiveRead live = readLive(a.text(), false);
    EXPECT_FALSE(live.evening);
    EXPECT_NE(live.pending.find("ora è completato"), std::string::npos) << live.pending;
    EXPECT_TRUE(eveningFilesIn(a.text()).empty());
}

TEST(OneEvening, TheSameFolderSpelledAnotherWayKeepsTheTypingAndAnotherOneAsksFirst) {
    ScratchFolder a, b;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(openManualEntry(*t, ui));
    typeScore(*t, 1, "1430");
    // The folder reached through its parent: another spelling of the same path.
    const std::string roundabout = (a.path() / ".." / a.path().filename()).string();
    // The same folder is not a leave, so no question comes and the typing stays.
    EXPECT_TRUE(mayLeaveFolder(*t, roundabout, ui));
    setTournamentFolder(*t, roundabout);
    EXPECT_EQ(t->edit.gridRows[1][kGridNsPoints], "1430");
    // Another folder with typing pending is refused under the default cancel, and the typing
    // remains.
    EXPECT_FALSE(mayLeaveFolder(*t, b.text(), ui));  // "Annulla"
    EXPECT_EQ(t->edit.gridRows[1][kGridNsPoints], "1430");
    ui.saveChoice = SaveChoice::Save;
    // With Save the typing is written first, then leaving is allowed.
    EXPECT_TRUE(mayLeaveFolder(*t, b.text(), ui));
    // The save also goes into the folder's corrections log, which records the typed score.
    EXPECT_NE(slurp(a.path() / "Correzioni.txt").find("1430"), std::string::npos);
}

TEST(OneEvening, AWriterStalledMidRenameNeverGivesAMixedRankingAndIsNamed) {
    ScratchFolder a;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    // A good ranking is kept to check that a failed one leaves it alone.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    const std::vector<RankingRow> before = t->rankingRows;

    // Another writer puts a whole new set of OUT files in place, and stalls
    // after the first of its renames.
    testing::TestDisk stalling;
    // The writer stalls after two renames, leaving one new OUT file among the old ones.
    stalling.stallRename = 2;  // the marker, the first file, then it waits
    FileSet slow(a.text(), stalling);
    for (const std::string& name : eveningFilesIn(a.text())) {
        // Every OUT file gets new content, so a ranking read now would mix old and new.
        if (name.rfind("OUT_", 0) == 0) slow.add(name, "prefisso dei files OUT_*\r\n");
    }
    // The thread captures by reference, so slow and stalling must outlive it until the join.
    std::thread writer([&] { slow.write(); });
    // The check runs only once the writer is known to be stalled mid-rename.
    ASSERT_TRUE(stalling.waitUntilStalled());
    ui.messages.clear();
    // The ranking refuses and says another program is saving, rather than reading the mixed set.
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find("Un altro programma sta salvando"), std::string::npos)
        << ui.messages.back().text;
    EXPECT_EQ(t->rankingRows, before);  // the last good ranking stays
    ui.messages.clear();
    // Reading the scores is refused the same way.
    EXPECT_FALSE(readScores(*t, ui));  // "Legge i files degli scores" too
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages[0].text.find("Un altro programma sta salvando"), std::string::npos)
        << ui.messages[0].text;
    // The stall must be released before the join, or the join would wait forever.
    stalling.release();
    writer.join();
}

TEST(OneEvening, ASaveKilledBeforeItsLogIsFinishedByTheNextReading) {
    ScratchFolder a;
    playedEvening(a);
    auto t = freshTournament();
    RecordingDialogs ui;
    setTournamentFolder(*t, a.text());
    ASSERT_TRUE(openManualEntry(*t, ui));
    const std::string log = "13/12/2026 21:40:00  Immissione  tavolo 1: 420 -> 1430\r\n";
    // The OUT files renamed, then the writer killed before the log.
    testing::TestDisk dying;
    // Killed right after its last OUT file is renamed, the save leaves only the log still under
    // its temporary name.
    FileSet set(a.text(), dying);
    std::vector<std::string> outs;
    for (const std::string& name : eveningFilesIn(a.text())) {
        if (name.rfind("OUT_", 0) != 0) continue;
        outs.push_back(name);
        // Each OUT file gets an extra line end, so the new content is told apart from the old.
        set.add(name, slurp(a.path() / name) + "\r\n");
    }
    // Added after every OUT file, so it is the one file not yet in place when the save dies.
    set.add(kCorrectionsFile, log);
    // One rename for the marker and one per OUT file; the log's rename never happens.
    dying.renamesBeforeDeath = 1 + static_cast<int>(outs.size());  // the marker and every OUT file
    // The result is not checked: this save is meant to stop part-way.
    set.write();
    // Its process has ended: the temporary files it left carry its number.
    const std::string mine = std::to_string(currentProcess()) + "@";
    // Temporary files are given a process number no process has, as the save of an ended process
    // would leave them.
    for (const auto& entry : std::filesystem::directory_iterator(a.path())) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.find(mine);
        if (at != std::string::npos)
            std::filesystem::rename(entry.path(), a.path() / (name.substr(0, at) + "2147483000@" +
                                                              name.substr(at + mine.size())));
    }
    // The folder had no log before, and the new one still sits under its temporary name.
    ASSERT_FALSE(std::filesystem::exists(a.path() / kCorrectionsFile));

    // Asked whether to put back the OUT files as they were, No: the save is finished.
    ui.messages.clear();
    // The ranking settles the cut save first; the default dialog answers No, so the save is
    // completed.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    ASSERT_EQ(ui.questions.size(), 1u);
    // The question lists the log as the only file not yet replaced.
    EXPECT_NE(ui.questions[0].text.find("Di prima, non ancora sostituiti: Correzioni.txt."),
              std::string::npos)
        << ui.questions[0].text;
    EXPECT_NE(ui.questions[0].text.find("No: il salvataggio viene completato con i files nuovi."),
              std::string::npos);
    // The log is now in place with its full line, beside the OUT files it records.
    EXPECT_EQ(slurp(a.path() / kCorrectionsFile), log);  // the results and their log, together
    EXPECT_TRUE(interruptedSave(a.text()).empty());      // the set is whole: nothing left unsure
    EXPECT_FALSE(std::filesystem::exists(a.path() / kKeptFolder));
    bool said = false;
    // The completion notice may come anywhere among the messages, so all of them are searched.
    for (const testing::Message& m : ui.messages)
        said = said ||
               m.text == "Il salvataggio interrotto è stato completato: ora i files sono tutti quelli nuovi.";
    EXPECT_TRUE(said);
}
}  // namespace
}  // namespace tavolario
