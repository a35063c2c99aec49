// Round trips over many random tournaments: the IN files give back the
// movement, the OUT files give back every result and auction in both file
// modes, the pair names survive the editor, and the grid saved unchanged
// changes no record.
#include <gtest/gtest.h>

#include <random>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/manual_entry.h"
#include "core/files/calls.h"
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/files/pair_names.h"
#include "core/movement/generation.h"
#include "core/records/score_codes.h"
#include "core/scoring/duplicate_score.h"
#include "core/state/display_text.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingDialogs;
using testing::ScratchFolder;

// One movement size to build: kind is the text handed to testing::setUp, and a rounds of 0 is
// passed as an empty string (see the setUp call in the first test).
struct Size {
    const char* kind;
    int tables, boardsPerRound, rounds;  // rounds only for "Howell std"
};

// Sizes of every kind that generate at once, small and as large as the stores hold.
const Size kSizes[] = {{"Mitchell", 3, 2, 0},     {"Mitchell", 8, 3, 0},   {"Mitchell", 24, 2, 0},
                       {"Mitchell", 13, 3, 0},    {"Howell 234", 2, 6, 0}, {"Howell 234", 4, 5, 0},
                       {"Howell std", 3, 2, 4},   {"Howell std", 5, 2, 9}, {"Howell std", 7, 3, 13},
                       {"Howell std", 10, 1, 19}, {"Howell std", 4, 1, 7}, {"Howell std", 24, 1, 47}};

// Draws one element, each equally likely, and advances the shared generator, so every draw depends
// on all the draws made before it.
std::string pick(std::mt19937& random, const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

// Both bounds are inclusive: between(random, 0, 3) yields 0, 1, 2 or 3.
int between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// An auction part as the terminals write it: calls with their milliseconds,
// sometimes a missing time or a last call without one.
std::string randomAuction(std::mt19937& random) {
    std::string part;
    // Zero calls leaves the part empty; otherwise items are comma-joined as call,time,call,time
    // and so on.
    const int calls = between(random, 0, 12);
    for (int k = 0; k < calls; ++k) {
        if (!part.empty()) part += ",";
        part += encodeCall(between(random, 0, kCallRedouble));
        // One time in four the last call ends the part with no time field after it.
        if (k + 1 == calls && between(random, 0, 3) == 0) break;
        // One time in six the time is an empty field, giving two commas in a row; otherwise it is
        // 0 to 60000 milliseconds.
        part +=
            "," + (between(random, 0, 5) == 0 ? std::string() : std::to_string(between(random, 0, 60000)));
    }
    return part;
}

// Fills every loaded record with a random result of one of the four kinds.
void playRandomly(Tournament& t, std::mt19937& random) {
    // Four suit symbols plus NT; pick chooses among them evenly.
    const std::vector<std::string> strains = {suitSymbols()[0], suitSymbols()[1], suitSymbols()[2],
                                              suitSymbols()[3], "NT"};
    Evening& evening = testing::editEvening(t);
    for (int table = 0; table < loadedTables(t); ++table) {
        for (int line = 0; line < loadedLines(t); ++line) {
            BoardResult& r = evening.results.boardResults[table][line];
            // A board of 0 marks a slot with no board: it is left untouched here and skipped by
            // the auction check in the first test.
            if (r.board == 0) continue;
            // Every field the cases below may leave unset is reset first, so a value from an
            // earlier result cannot leak into the new one.
            r.result = 0;
            r.lead.clear();
            r.bidding.clear();
            r.declarer = '?';
            r.recorded = true;
            // Cases 0, 1 and 2 each come one time in six; the contract case takes 3, 4 and 5, so
            // half of all results are played contracts.
            switch (between(random, 0, 5)) {
                case 0:
                    r.contract = kPassedOutContract;
                    r.score = 0;
                    r.bidding = "Pass,100,Pass,200,Pass,300,Pass,400";
                    break;
                case 1:
                    r.contract.clear();
                    r.score = 0;
                    break;
                case 2:
                    r.contract.clear();
                    // An assigned score is packed from two random values, each from 0 to 99, into
                    // the 16-bit score field.
                    r.score = static_cast<int16_t>(
                        encodeAssignedScore(between(random, 0, 99), between(random, 0, 99)));
                    break;
                default:
                    const int level = between(random, 1, 7);
                    r.contract =
                        std::to_string(level) + pick(random, strains) + pick(random, {"", "", "X", "XX"});
                    // The result runs from every trick lost to every trick won: at level 3 it is
                    // -9 (no tricks) to +4 (all 13).
                    r.result = static_cast<int16_t>(between(random, -(6 + level), 7 - level));
                    r.declarer = "NESW"[between(random, 0, 3)];
                    r.lead = pick(random, {"A", "K", "Q", "J", "T", "9", "2"}) +
                             suitSymbols()[between(random, 0, 3)];
                    // The score the contract makes, as a terminal writes it.
                    const bool ns = r.declarer == 'N' || r.declarer == 'S';
                    // Only the declaring side's vulnerability counts, and it is stored as the text
                    // "true".
                    const int made = duplicateScore(
                        *contractOf(r.contract), (ns ? r.nsVulnerable : r.ewVulnerable) == "true", r.result);
                    // Scores are kept from North-South's side, so an East-West declarer making 420
                    // is stored as -420.
                    r.score = static_cast<int16_t>(ns ? made : -made);
                    r.bidding = randomAuction(random);
            }
        }
    }
}

// Reads the folder into a fresh tournament in the file mode.
std::unique_ptr<Tournament> readBack(const ScratchFolder& folder, bool perTable, Dialogs& ui) {
    // EXPECT rather than ASSERT, so the tournament is returned even after a failed load and the
    // comparisons that follow show what went wrong.
    auto back = testing::freshTournament();
    back->setup.tournamentFolder = folder.text();
    back->setup.perTable = perTable;
    EXPECT_TRUE(loadInFiles(*back, ui));
    EXPECT_TRUE(loadOutFiles(*back, ui));
    return back;
}

TEST(RoundTrip, InAndOutFilesGiveBackTheMovementAndEveryResult) {
    // A fixed seed makes every run draw the same tournaments.
    std::mt19937 random(2026);
    for (const Size& size : kSizes) {
        // Each size runs in both file modes; writeInFiles is given the opposite of perTable.
        for (const bool perTable : {true, false}) {
            SCOPED_TRACE(std::string(size.kind) + " " + std::to_string(size.tables) +
                         (perTable ? " T" : " P"));
            ScratchFolder folder;
            RecordingDialogs ui;
            auto t = testing::freshTournament();
            testing::setUp(*t, size.kind, std::to_string(size.tables), std::to_string(size.boardsPerRound),
                           size.rounds ? std::to_string(size.rounds) : "");
            t->setup.tournamentFolder = folder.text();
            t->setup.perTable = perTable;
            ASSERT_TRUE(generateMovement(t->setup, ui));
            // Cleared so that the emptiness check after reading back sees only messages from
            // writing and reading.
            ui.messages.clear();  // "Il Torneo è stato generato"
            ASSERT_TRUE(writeInFiles(t->setup.movement, folder.text(), !perTable, ui));
            ASSERT_TRUE(loadInFiles(*t, ui));
            const GeneratedMovement& m = t->setup.movement;
            ASSERT_EQ(t->evening->results.size.tables, m.size.tables);
            for (int table = 0; table < m.size.tables; ++table) {
                for (int slot = 0; slot < kSlotsPerTable; ++slot) {
                    const MovementEntry& e = m.table[table][slot];
                    const BoardResult& r = t->evening->results.boardResults[table][slot];
                    // The movement has kSlotsPerTable slots per table, but only the first
                    // boardsPerTable are loaded.
                    if (slot >= t->evening->results.size.boardsPerTable) continue;
                    // std::tie compares board and both pairs in a single assertion.
                    ASSERT_EQ(std::tie(r.board, r.nsPair, r.ewPair), std::tie(e.board, e.nsPair, e.ewPair));
                    ASSERT_EQ(r.dealer, dealerOf(e.board));
                    ASSERT_EQ(r.nsVulnerable, nsVulnerableOf(e.board));
                }
            }

            // The generator carries on from size to size, so reordering kSizes changes every
            // result drawn after the change.
            playRandomly(*t, random);
            ASSERT_TRUE(writeOutFiles(t->evening->results, t->setup.tournamentFolder, t->setup.perTable, ui));
            auto back = readBack(folder, perTable, ui);
            // The streamed text is built only when the check fails, so front() is read only when
            // messages is not empty.
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
            for (int table = 0; table < loadedTables(*t); ++table) {
                for (int line = 0; line < loadedLines(*t); ++line) {
                    const BoardResult& a = t->evening->results.boardResults[table][line];
                    const BoardResult& b = back->evening->results.boardResults[table][line];
                    ASSERT_TRUE(a == b) << "table " << table + 1 << " line " << line + 1 << ": " << a.contract
                                        << "/" << a.bidding << " read as " << b.contract << "/" << b.bidding;
                    if (a.board == 0) continue;
                    Auction expected;
                    // The expected auction is decoded from the same bidding text that was written;
                    // the second argument is true when that text is empty.
                    decodeAuction(a.bidding, a.bidding.empty(), a.dealer, expected, ui);
                    // Auctions are looked up by North-South pair and board.
                    ASSERT_EQ(back->evening->results.auctions.at(a.nsPair, a.board), expected);
                }
            }

            // The grid saved as listed changes no record, and writes the same files again.
            const LoadedResults listed = back->evening->results;
            ASSERT_TRUE(saveGrid(*back, ui).stored);
            EXPECT_TRUE(back->evening->results == listed);
        }
    }
}

TEST(RoundTrip, PairNamesSurviveTheEditorAndTheReader) {
    std::mt19937 random(12);
    // Accented and non-Latin letters, suit symbols, an apostrophe, a space and a hyphen all go
    // through saving and reading.
    const std::vector<std::string> parts = {"Rossi",    "Caffè",  "Pirò", "Müller", "♠♥♦♣",
                                            "D'Angelo", "Nguyễn", "Ø",    " ",      "-"};
    for (int round = 0; round < 20; ++round) {
        ScratchFolder folder;
        RecordingDialogs ui;
        auto t = testing::freshTournament();
        // From 3 to 24 tables, with one board per round.
        testing::setUp(*t, "Mitchell", std::to_string(between(random, 3, 24)), "1");
        ASSERT_TRUE(generateMitchell(t->setup, ui));
        ui.messages.clear();  // "Il Torneo è stato generato"
        openPairNames(*t);
        std::vector<std::string> names;
        // Rows are read from 1, so names[k] belongs to row k + 1.
        for (size_t row = 1; row < t->edit.pairEditorRows.size(); ++row) {
            std::string name;
            // Parts are added until the name holds at least 30 bytes; multibyte parts can push it
            // well past 30.
            while (name.size() < 30)
                name += pick(random, parts);
            names.push_back(name);
            t->edit.pairEditorRows[row][1] = name;
        }
        const std::string path = folder.text() + "Coppie.txt";
        ASSERT_TRUE(savePairEditor(*t, path, ui));
        // Every name is blanked, so what the editor holds afterwards can only have come from the
        // file.
        for (auto& row : t->edit.pairEditorRows)
            row[1].clear();
        ASSERT_TRUE(loadPairNames(*t, path, ui));
        // The pair count is set before reading names from the tournament folder.
        testing::editEvening(*t).results.size.pairs = t->setup.movement.size.pairs;
        t->setup.tournamentFolder = folder.text();
        ASSERT_TRUE(loadPairNames(*t, ui));
        for (size_t k = 0; k < names.size(); ++k) {
            EXPECT_EQ(t->edit.pairEditorRows[k + 1][1], names[k]);
            // The evening keeps each name with one space on each side, fitted to kNameWidth.
            EXPECT_EQ(t->evening->names[k], fitToWidth(" " + names[k] + " ", kNameWidth));
        }
        // Nothing said but, for the names longer than the store, where they are cut.
        for (const auto& m : ui.messages)
            EXPECT_EQ(m.text.rfind("Nomi salvati. ", 0), 0u) << m.text;
    }
}

}  // namespace
}  // namespace tavolario
