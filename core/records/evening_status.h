// Where play stands: for every table and round, how many of the round's
// boards have a result there, and over the evening how many results are in,
// which round most tables are playing and which tables are behind.
#pragma once

#include <string>
#include <vector>

namespace tavolario {

enum class RoundState {
    Complete,  // every board of the round has its result
    Partial,   // some have
    Missing,   // none, while a later round at the table has results
    NotDue,    // none, and nothing later either
    SitOut,    // the absent pair's round at the table: nobody plays there
};

struct StatusCell {
    int done = 0;  // the round's boards with a result at the table
    int due = 0;   // the round's boards at the table
    RoundState state = RoundState::NotDue;
};

struct EveningStatus {
    int tables = 0;
    int rounds = 0;
    std::vector<std::vector<StatusCell>> cells;  // [table][round], both from 0
    int results = 0;                             // results in
    int expected = 0;                            // results the movement plays
    int currentRound = 0;                        // from 1: the round most tables are on; 0 before any result
    std::vector<int> lateTables;                 // from 1: the tables still on an earlier round
    // [table]: when its results last came ("21:43"), known when each table
    // has its own OUT file; empty before its first result or when unknown.
    std::vector<std::string> lastSent;
    bool complete() const { return results == expected; }  // vacuously, with no movement read
    bool started() const { return results > 0; }
};

// The title of a ranking once every result is in.
inline constexpr const char* kFinalTitle = "Classifica Finale";

}  // namespace tavolario
