// The movement check: every movement the generators make is sound, and each
// kind of broken IN file is named.
#include "core/movement/movement_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/files/in_files.h"
#include "core/movement/generation.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingDialogs;

// The IN_T files of a generated movement, held in memory.
MemoryFiles inFilesOf(const GeneratedMovement& m) {
    MemoryFiles files;
    // Numbers the files from 1 and ends every line with CRLF.
    for (int table = 0; table < movementTables(m); ++table) {
        std::string bytes;
        for (const std::string& line : inFileLines(m, table))
            bytes += line + "\r\n";
        files.files["IN_T" + std::to_string(table + 1) + ".txt"] = bytes;
    }
    return files;
}

// Reading must succeed. If it fails, the EXPECT records it and an empty list is returned.
std::vector<std::string> problemsOf(MemoryFiles& files) {
    RecordingDialogs ui;
    const std::optional<LoadedResults> loaded = readInFiles(files, ui);
    EXPECT_TRUE(loaded.has_value());
    return loaded ? movementProblems(*loaded) : std::vector<std::string>{};
}

// Covers one extended Howell std, three Howell 234 sizes, each Mitchell up to 24 tables and 3
// boards that fits a table's slots, and Howell std from 3 to 11 tables at every round count. Sizes
// the Howell search cannot solve are skipped, so at least 80 must still be checked.
TEST(MovementCheck, EveryGeneratedMovementIsSound) {
    struct Size {
        const char* kind;
        int tables, boardsPerRound, rounds;
        bool extend = false;
    };
    std::vector<Size> sizes = {{"Howell std", 3, 2, 4, true},
                               {"Howell 234", 2, 6, 0},
                               {"Howell 234", 3, 3, 0},
                               {"Howell 234", 4, 4, 0}};
    for (int tables = 3; tables <= 24; ++tables) {
        for (int boards = 1; boards <= 3; ++boards) {
            // Even tables play one round fewer than their count: 24 tables at 2 boards need 23 × 2
            // = 46 slots, and 13 tables at 3 boards need 39.
            if ((tables % 2 == 0 ? tables - 1 : tables) * boards <= kSlotsPerTable)
                sizes.push_back({"Mitchell", tables, boards, 0});
        }
    }
    for (int tables = 3; tables <= 11; ++tables) {
        for (int rounds = tables; rounds <= 2 * tables - 1; ++rounds)
            sizes.push_back({"Howell std", tables, 1, rounds});
    }
    int checked = 0;
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::string(size.kind) + " " + std::to_string(size.tables) + "/" +
                     std::to_string(size.rounds));
        auto t = testing::freshTournament();
        // Zero rounds become an empty field, leaving the rounds to the Mitchell and Howell 234
        // generators.
        testing::setUp(*t, size.kind, std::to_string(size.tables), std::to_string(size.boardsPerRound),
                       size.rounds ? std::to_string(size.rounds) : "");
        t->setup.extendRounds = size.extend;
        RecordingDialogs ui;
        if (!generateMovement(t->setup, ui)) continue;  // a "Howell std" size without a movement
        MemoryFiles files = inFilesOf(t->setup.movement);
        EXPECT_EQ(problemsOf(files), std::vector<std::string>{});
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

TEST(MovementCheck, EachBrokenFolderIsNamed) {
    // The 4-table, 7-round "Howell std" with one board a round, per table.
    auto t = testing::freshTournament();
    testing::setUp(*t, "Howell std", "4", "1", "7");
    RecordingDialogs ui;
    ASSERT_TRUE(generateMovement(t->setup, ui));
    const MemoryFiles sound = inFilesOf(t->setup.movement);
    // getline keeps the CR of each CRLF line, so the last character is cut and the lines are
    // edited as plain text.
    auto lines = [&](int table) {
        std::vector<std::string> out;
        std::istringstream in(sound.files.at("IN_T" + std::to_string(table) + ".txt"));
        for (std::string line; std::getline(in, line);)
            out.push_back(line.substr(0, line.size() - 1));
        return out;
    };
    // Copies the sound folder and swaps in one table's file, rebuilt from the given lines with
    // CRLF ends.
    auto with = [&](int table, const std::vector<std::string>& tableLines) {
        MemoryFiles broken = sound;
        std::string bytes;
        for (const std::string& line : tableLines)
            bytes += line + "\r\n";
        broken.files["IN_T" + std::to_string(table) + ".txt"] = bytes;
        return broken;
    };
    struct Case {
        const char* problem;
        MemoryFiles files;
    };
    std::vector<std::string> t2 = lines(2);
    std::vector<std::string> atTwoTables = t2, boardTwice = lines(1), shortTable = t2;
    atTwoTables[0] = "2,3,4,2,S,false,true";  // pair 4 already sits at table 1 in round 1
    boardTwice[1] = "1,2,5,6,E,true,false";   // pairs 5 and 6 play board 2 again
    std::vector<std::string> meetTwice = lines(1);
    meetTwice[2] = "1,4,5,6,W,true,true";  // pairs 5 and 6 meet again in round 3
    // Drops table 2's last round, leaving 6 lines against table 1's 7.
    shortTable.pop_back();
    std::vector<std::string> unplayed = lines(1);
    unplayed[0] = "1,40,4,5,E,true,false";  // board 2 once less, board 40 once
    MemoryFiles withoutPair8 = sound;       // pair 8 replaced by pair 1 everywhere
    // Each replacement keeps the length and leaves no ",8," at that place, so the search resumes
    // there without looping.
    for (auto& [name, bytes] : withoutPair8.files) {
        for (size_t at = bytes.find(",8,"); at != std::string::npos; at = bytes.find(",8,", at))
            bytes.replace(at, 3, ",1,");
    }
    const Case cases[] = {
        {"Turno 1: la coppia 4 siede ai tavoli 1, 2", with(2, atTwoTables)},
        {"La coppia 5 gioca il board 2 2 volte", with(1, boardTwice)},
        {"Le coppie 5 e 6 si incontrano 2 volte", with(1, meetTwice)},
        {"Il board 40 è giocato 1 volta, gli altri 4", with(1, unplayed)},
        {"Il file IN_T2.txt ha 6 righe, IN_T1.txt ne ha 7", with(2, shortTable)},
        {"La coppia 8 non gioca mai", withoutPair8},
    };
    // Each case is copied because problemsOf takes its files by non-const reference.
    for (const Case& constant : cases) {
        Case c = constant;
        const std::vector<std::string> problems = problemsOf(c.files);
        // The expected problem need only be among those found; other problems may be listed too.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.problem << " not among " << ::testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace tavolario
