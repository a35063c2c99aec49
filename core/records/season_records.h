// The club's season as the program keeps it beside the tournament folders:
// the register of players, and every evening closed with its ranking, from
// which the season rankings are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavolario {

// One player of the club's register. The federation code, when given, is
// the player's alone.
struct Player {
    int64_t id = 0;  // 0: not yet in the register
    std::string surname;
    std::string name;
    std::string code;   // federation code; empty: none
    std::string email;  // empty: none
    bool active = true;
    bool operator==(const Player&) const = default;
};

// One pair's line of a closed evening, as its ranking gave it.
struct SeasonPairResult {
    int pairNumber = 0;
    std::string names;  // as "Coppie.txt" gave them: "Rossi - Bianchi"
    double percent = 0;
    double matchpoints = 0;
    int place = 0;        // from 1, shared by pairs with the same figure
    int boards = 0;       // boards played (assigned ones included)
    std::string list;     // "NS" or "EO" for a Mitchell with two winners; empty for one list
    int64_t player1 = 0;  // the players of the register, when known; 0: not linked
    int64_t player2 = 0;
    bool operator==(const SeasonPairResult&) const = default;
};

// One closed evening: where it was read, what it was, and its ranking.
struct SeasonEvening {
    int64_t id = 0;
    std::string folder;
    std::string club;
    std::string event;
    std::string date;  // "2026-12-13"
    std::string kind;  // the movement: "Mitchell", "Howell std", ...
    std::vector<SeasonPairResult> pairs;
    bool operator==(const SeasonEvening&) const = default;
};

// How the season ranks the pairs or the players of the evenings of a period.
enum class SeasonScheme {
    BestAverage,     // the average percentage of the best N evenings, with at least M
    PercentSum,      // the sum of the percentages
    PointsPerPlace,  // points by place from a table, tied places sharing them
};

struct SeasonRankOptions {
    std::string from;  // "2026-09-01"; empty: from the first
    std::string to;    // empty: to the last
    bool byPlayer = false;
    SeasonScheme scheme = SeasonScheme::BestAverage;
    int best = 10;               // BestAverage: the evenings counted
    int minimum = 1;             // BestAverage: the evenings needed to be ranked
    std::vector<double> points;  // PointsPerPlace: the points of the 1st, 2nd, ... place
};

// One line of a season ranking.
struct SeasonRow {
    int place = 0;  // from 1, shared by equal figures; 0: not ranked (too few evenings)
    std::string name;
    int counted = 0;  // evenings counted
    int dropped = 0;  // evenings played and not counted
    double figure = 0;
    bool operator==(const SeasonRow&) const = default;
};

// A season ranking as the window shows it and the printed and published
// reports give it: its title, the period and scheme under it, the column
// headings and one line of texts per row.
struct SeasonSheet {
    std::string title;                              // "Classifica del campionato - Coppie"
    std::string club;                               // of the last evening counted; empty: none given
    std::string subtitle;                           // the period, the evenings and the scheme
    std::array<std::string, 5> heading;             // "Pos.", "Coppia", "Serate", "Scartate", "Media %"
    std::vector<std::array<std::string, 5>> lines;  // place ("-": not ranked), name, counted, dropped, figure
};

}  // namespace tavolario
