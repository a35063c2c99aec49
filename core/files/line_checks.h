// Bounds that every reader of the exchange files checks before a line's
// numbers address the stores, and the message of a line that breaks them.
#pragma once

#include <string>

#include "core/files/text_lines.h"
#include "core/records/board_result.h"
#include "core/records/pair_numbers.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Board numbers 1 .. 49.
inline bool boardFits(int board) {
    return board >= 1 && board <= kMaxBoards;
}
// North-South pair numbers 1 .. 50 (pair indexes 0 .. 49).
inline bool nsPairFits(int pair) {
    return pair >= 1 && pair <= kMaxPairIndexes;
}
// East-West pair numbers 1 .. 50, or Mitchell numbers 101 .. 125, whose
// index (n - 101) + tables stays below 50 for up to 25 tables.
inline bool ewPairFits(int pair) {
    return nsPairFits(pair) || (isMitchellEastWest(pair) && pair < mitchellEastWestPair(kTableRows));
}
// Any pair number a seat may hold: a Mitchell that switches its pairs seats
// its East-West numbers North-South in the switched rounds.
inline bool pairFits(int pair) {
    return ewPairFits(pair);
}
// Scores and results are 16-bit.
inline bool fitsScore(long long value) {
    return value >= -32768 && value <= 32767;
}

// Returns the seat 0 .. 3 of a dealer letter N, E, S, W, or -1 for any other.
inline int dealerSeat(char dealer) {
    switch (dealer) {
        case 'N':
            return 0;
        case 'E':
            return 1;
        case 'S':
            return 2;
        case 'W':
            return 3;
        default:
            return -1;
    }
}

// Returns true for the two vulnerability texts, "true" and "false".
inline bool isVulnerabilityText(const std::string& text) {
    return text == "true" || text == "false";
}

// Shows "Riga non valida: FILE, riga N" and returns false.
inline bool invalidLine(Dialogs& ui, const std::string& file, int lineNumber) {
    ui.message("Riga non valida: " + file + ", riga " + std::to_string(lineNumber), "ERRORE");
    return false;
}

// Shows "Risultato non previsto dai files IN: FILE, riga N" and returns false.
inline bool unexpectedResult(Dialogs& ui, const std::string& file, int lineNumber) {
    ui.message("Risultato non previsto dai files IN: " + file + ", riga " + std::to_string(lineNumber),
               "ERRORE");
    return false;
}

// After an empty line, where a reading stops: warns when lines follow it,
// naming the first, since they are not read.
inline void warnOfLinesAfterEmptyLine(LineReader& reader, const std::string& file, Dialogs& ui) {
    for (std::string line; reader.next(line);) {
        if (line.empty()) continue;
        ui.message(
            "Righe dopo una riga vuota non lette: " + file + ", riga " + std::to_string(reader.number()),
            "ATTENZIONE");
        return;
    }
}

}  // namespace tavolario
