// The register of players as a CSV file, UTF-8, for a spreadsheet or
// another club: a header "cognome,nome,codice,email,attivo", then one
// player a line; "attivo" is "sì" or "no" (also 1 and 0; empty: sì).
#pragma once

#include <string>
#include <vector>

#include "core/records/season_records.h"

namespace tavolario {

inline constexpr const char* kPlayersCsvHeader = "cognome,nome,codice,email,attivo";

struct PlayersCsv {
    std::vector<Player> players;
    std::string error;       // "riga 4: manca il cognome"; empty when every line was read
    std::vector<int> lines;  // the number of each player's line, for what the register refuses
};

// Reads the whole text; on the first bad line (also one that is not UTF-8,
// as a spreadsheet saves Latin-1), names it and gives no players.
PlayersCsv parsePlayersCsv(const std::string& text);

// The file of players, with its header, lines ended by "\n".
std::string playersCsvText(const std::vector<Player>& players);

}  // namespace tavolario
