// Nothing misread: a pipe or a device at a file's name never hangs a command,
// a line the IN files do not announce at its place is refused, a cut last
// OUT line is a missing result and not another score, lines after an empty
// one are named, and the interrupted-save marker is read only as the
// program's own small file.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/commands/evening.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/safe_file.h"
#include "core/files/text_lines.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// Copies the named fixture into the scratch folder and points a fresh tournament at it through the
// setup commands, choosing per-table or per-pair files.
std::unique_ptr<Tournament> fixture(const ScratchFolder& folder, const char* name, bool perTable) {
    testing::copyFixture(name, folder);
    auto t = freshTournament();
    setTournamentFolder(*t, folder.text());
    setFileMode(*t, perTable);
    return t;
}

#if !defined(_WIN32)
// Each file is replaced in turn by a FIFO or by a link to /dev/zero. Ranking must return rather
// than block, and its first message must name the file. A bad Coppie.txt still lets the ranking
// come out; a bad OUT or IN file does not.
TEST(Misread, APipeOrADeviceAtAFileNameIsRefusedWithItsNameAndNeverWaitedOn) {
    struct Case {
        const char* file;
        bool ranks;  // the ranking still comes out (only the names are missing)
    };
    for (const Case& c : {Case{"Coppie.txt", true}, Case{"OUT_T2.txt", false}, Case{"IN_T2.txt", false}}) {
        for (const bool device : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (device ? " as a link to /dev/zero" : " as a pipe"));
            ScratchFolder folder;
            auto t = fixture(folder, "mitchell-per-table", true);
            const auto path = folder.path() / c.file;
            // Removed first because mkfifo and create_symlink both fail when the name already
            // exists.
            std::filesystem::remove(path);
            if (device) {
                std::filesystem::create_symlink("/dev/zero", path);
            } else {
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            }
            RecordingDialogs ui;
            EXPECT_EQ(rankByMatchpoints(*t, ui), c.ranks);
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages[0],
                      (Message{"Il file " + std::string(c.file) + " non è un file normale: non viene letto",
                               "ERRORE"}));
        }
    }
    // The marker of an interrupted save, too, is only ever a file of the folder.
    ScratchFolder folder;
    auto t = fixture(folder, "mitchell-per-table", true);
    // A FIFO at the marker's name yields an empty list instead of a wait.
    ASSERT_EQ(mkfifo((folder.path() / kSaveMarker).c_str(), 0600), 0);
    EXPECT_TRUE(interruptedSave(folder.text()).empty());
}
#endif

TEST(Misread, ThePerTableReaderTakesOnlyResultsOfTheInFilesSlotsInTheirOrder) {
    // Table 1 of the fixture plays boards 1, 2, 3 with pairs 1 and 101, 103, 102.
    const std::string header = "prefisso\r\n";
    const std::string line1 = "1,1,1,101,N,false,false,4♠,0,S,K♥,420,\r\n";
    const std::string line2 = "1,2,1,103,E,true,false,Tutti Pass,0,?,,0,\r\n";
    const std::string line3 = "1,3,1,102,S,false,true,3NTX,-2,W,2♣,500,\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        int refusedLine;
    };
    const Case cases[] = {
        {"a board the table does not play", header + "1,40,1,101,N,false,false,4♠,0,S,K♥,420,\r\n", 2},
        {"pair 3 North-South at table 1", header + "1,1,3,101,N,false,false,4♠,0,S,K♥,420,\r\n", 2},
        {"a line twice", header + line1 + line1 + line3, 3},
        {"two lines swapped", header + line2 + line1 + line3, 3},
        {"a line of table 2", header + "2,2,2,102,E,true,false,,0,?,,0,\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        auto t = fixture(folder, "mitchell-per-table", true);
        // Only OUT_T1 is replaced; the other tables keep the fixture's files.
        spit(folder.path() / "OUT_T1.txt", c.bytes);
        RecordingDialogs ui;
        EXPECT_FALSE(rankByMatchpoints(*t, ui));
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages[0], (Message{"Risultato non previsto dai files IN: OUT_T1.txt, riga " +
                                               std::to_string(c.refusedLine),
                                           "ERRORE"}));
    }
    // A file saved by hand leaves out the results not yet entered: the
    // lines after the gap are the results of their own slots.
    ScratchFolder folder;
    auto t = fixture(folder, "mitchell-per-table", true);
    spit(folder.path() / "OUT_T1.txt", header + line1 + line3);
    RecordingDialogs ui;
    EXPECT_TRUE(rankByMatchpoints(*t, ui));
    const auto& table1 = t->evening->results.boardResults[0];
    // Slot 2 stays unrecorded, while slot 3 takes the third line's contract.
    EXPECT_EQ(std::make_tuple(table1[0].recorded, table1[1].recorded, table1[2].recorded),
              std::make_tuple(true, false, true));
    EXPECT_EQ(table1[2].contract, "3NTX");
}

// The line after the header is appended again at the end of OUT_1, so one slot gets two results.
TEST(Misread, TwoResultsForOneSlotInThePerPairFilesAreReported) {
    ScratchFolder folder;
    auto t = fixture(folder, "howell-per-pair", false);
    const std::string bytes = slurp(folder.path() / "OUT_1.txt");
    // second is the offset just past the header's CR LF, and firstResult is the next line together
    // with its own CR LF.
    const size_t second = bytes.find("\r\n") + 2;
    const std::string firstResult = bytes.substr(second, bytes.find("\r\n", second) + 2 - second);
    spit(folder.path() / "OUT_1.txt", bytes + firstResult);
    RecordingDialogs ui;
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].caption, "ERRORE");
    // rfind at position 0 checks only that the text starts with this prefix; the rest of it names
    // the board.
    EXPECT_EQ(ui.messages[0].text.rfind("Due risultati per il board ", 0), 0u) << ui.messages[0].text;
}

// A first ranking sets the reference results, then an empty line is inserted into OUT_T2.
TEST(Misread, LinesAfterAnEmptyLineAreNamedAndCrAloneEndsALine) {
    ScratchFolder folder;
    auto t = fixture(folder, "mitchell-per-table", true);
    spit(folder.path() / "Coppie.txt", " Rossi - Bianchi\r\n");
    RecordingDialogs ui;
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    const LoadedResults whole = t->evening->results;
    std::string bytes = slurp(folder.path() / "OUT_T2.txt");
    const size_t cut = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
    spit(folder.path() / "OUT_T2.txt", bytes.substr(0, cut) + "\r\n" + bytes.substr(cut));
    ui.messages.clear();
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    EXPECT_EQ(
        ui.messages,
        (std::vector<Message>{{"Righe dopo una riga vuota non lette: OUT_T2.txt, riga 4", "ATTENZIONE"}}));

    // The same file with CR alone as its line ends reads as it did.
    std::string crOnly;
    // Every LF is dropped, so a CR alone ends each line, and the results must equal those of the
    // first reading.
    for (const char c : bytes) {
        if (c != '\n') crOnly += c;
    }
    spit(folder.path() / "OUT_T2.txt", crOnly);
    ui.messages.clear();
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(t->evening->results == whole);
}

TEST(Misread, AScoreThatIsNotItsContractsIsListedButKept) {
    ScratchFolder folder;
    auto t = fixture(folder, "mitchell-per-table", true);
    spit(folder.path() / "Coppie.txt", " Rossi - Bianchi\r\n");
    const std::string bytes = slurp(folder.path() / "OUT_T1.txt");
    std::string wrong = bytes;
    // ",420," is five bytes, so the replacement swaps only the score of table 1's first result.
    wrong.replace(wrong.find(",420,"), 5, ",450,");
    spit(folder.path() / "OUT_T1.txt", wrong);
    RecordingDialogs ui;
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    // The count of mismatches, here 1, comes first. The contract shows as 4P=, with the written
    // 450 next to the expected 420.
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{{"Punteggi diversi dal contratto (1): tavolo 1, board 1, coppie "
                                     "1-101: 4P= scritto 450, atteso 420",
                                     "ATTENZIONE"}}));
    // The written score is kept, not corrected.
    EXPECT_EQ(t->evening->results.boardResults[0][0].score, 450);
    std::vector<std::string> problems;
    // verifyScores reports the same mismatch in problems and returns false; once the original
    // bytes are back, it returns true.
    EXPECT_FALSE(verifyScores(*t, ui, problems));
    EXPECT_EQ(problems,
              std::vector<std::string>{"tavolo 1, board 1, coppie 1-101: 4P= scritto 450, atteso 420"});
    spit(folder.path() / "OUT_T1.txt", bytes);
    EXPECT_TRUE(verifyScores(*t, ui, problems));
}

TEST(Misread, TheMarkerIsTheProgramsOwnSmallFileOrNothing) {
    ScratchFolder folder, elsewhere;
#if !defined(_WIN32)
    // Through a link it is not read: a link to another file would list its lines.
    spit(elsewhere.path() / "lista.txt", "OUT_1.txt\r\n");
    std::filesystem::create_symlink(elsewhere.path() / "lista.txt", folder.path() / kSaveMarker);
    EXPECT_TRUE(interruptedSave(folder.text()).empty());
    std::filesystem::remove(folder.path() / kSaveMarker);
#endif
    // Only names of the program's own files count.
    spit(folder.path() / kSaveMarker, "OUT_T1.txt\r\n../../etc/passwd\r\nIN_3.txt\r\nqualcosa\r\n");
    // Of the four lines only IN_3 and OUT_T1 are kept, and they come back with IN_3 first rather
    // than in the file's order.
    EXPECT_EQ(interruptedSave(folder.text()), (std::vector<std::string>{"IN_3.txt", "OUT_T1.txt"}));
    // A huge marker is not read at all.
    std::string huge;
    // 200000 lines of 11 bytes make 2,200,000 bytes.
    for (int i = 0; i < 200000; ++i)
        huge += "OUT_1.txt\r\n";
    spit(folder.path() / kSaveMarker, huge);
    EXPECT_TRUE(interruptedSave(folder.text()).empty());
}

// All the OUT files of the folder, by name.
std::map<std::string, std::string> outFiles(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // Keeps names that start with OUT_ and are at most 11 characters, such as OUT_T1.txt with
        // 10. Longer OUT_ names are skipped.
        if (name.rfind("OUT_", 0) == 0 && name.size() < 12) files[name] = slurp(entry.path());
    }
    return files;
}

// Two seeds give two result sets. Two writer threads replay them 15 times each while a reader
// ranks again and again, and every successful ranking must equal one of the two reference
// rankings.
TEST(Misread, TwoTablesWritingAtOnceAndAReadingMeanwhileNeverMixTwoSets) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs yes(true);
    testing::setUp(*t, "Howell std", "5", "2", "9");
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, yes), GenerationOutcome::Saved);
    // The two sets the two runs write, and the ranking each gives.
    std::map<std::string, std::string> sets[2];
    std::vector<RankingRow> rankings[2];
    for (int k = 0; k < 2; ++k) {
        RecordingDialogs quiet;
        ASSERT_TRUE(sim::playTournament({folder.text(), static_cast<uint32_t>(k + 1), false, false}, quiet));
        sets[k] = outFiles(folder);
        auto reader = freshTournament();
        setTournamentFolder(*reader, folder.text());
        ASSERT_TRUE(rankByMatchpoints(*reader, quiet));
        rankings[k] = reader->rankingRows;
    }
    // If the two rankings were equal, a mixed set could not be told apart from a whole one.
    ASSERT_NE(rankings[0], rankings[1]);
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0}, read{0};
    std::thread reader([&] {
        while (!done) {
            auto t = freshTournament();
            RecordingDialogs quiet;
            setTournamentFolder(*t, folder.text());
            // A reading that fails is skipped and not counted.
            if (!rankByMatchpoints(*t, quiet)) continue;
            ++read;
            if (t->rankingRows != rankings[0] && t->rankingRows != rankings[1]) ++mixed;
        }
    });
    std::vector<std::thread> writers;
    for (uint32_t seed : {1u, 2u}) {
        writers.emplace_back([&, seed] {
            for (int run = 0; run < 15; ++run) {
                RecordingDialogs quiet;
                sim::playTournament({folder.text(), seed, false, false}, quiet);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    done = true;
    reader.join();
    // The number of readings is printed only when the check fails.
    EXPECT_EQ(mixed, 0) << "of " << read << " readings";
    const auto last = outFiles(folder);
    // The folder must end with one whole set, and with no interrupted-save marker left behind.
    EXPECT_TRUE(last == sets[0] || last == sets[1]);
    EXPECT_TRUE(interruptedSave(folder.text()).empty());
}

}  // namespace
}  // namespace tavolario
