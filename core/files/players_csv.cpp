// Reading and writing the players' CSV: fields separated by commas, quoted
// with double quotes when they hold a comma or a quote (doubled inside).
#include "core/files/players_csv.h"

#include <optional>

#include "core/state/display_text.h"

namespace tavolario {
namespace {

// The fields of one line; nothing when a quote is left open or stray.
std::optional<std::vector<std::string>> splitFields(const std::string& line) {
    // Starts with one empty field, and each comma outside quotes opens the next: "a,,b" gives
    // three fields, the middle one empty, and an empty line gives one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (k + 1 < line.size() && line[k + 1] == '"') {
                // Two quotes inside a quoted field stand for one; k steps over the second.
                fields.back() += '"';
                ++k;
            } else {
                quoted = false;
                // A closing quote must end the line or come right before a comma, so "ab"c is
                // refused.
                if (k + 1 < line.size() && line[k + 1] != ',') return std::nullopt;
            }
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '"' && fields.back().empty()) {
            // A quote opens a quoted field only at the field's start; anywhere else, even after
            // leading spaces, it is kept as a character.
            quoted = true;
        } else {
            fields.back() += c;
        }
    }
    // Lines are split before this, so a quoted field never spans two lines.
    if (quoted) return std::nullopt;
    return fields;
}

std::string trimmedField(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // The length runs from the first to the last non-blank: "  ab " gives first 2 and last 3, so
    // substr(2, 2) is "ab".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<bool> activeOf(const std::string& text) {
    // Only these exact spellings are read, and an empty field counts as active.
    if (text.empty() || text == "sì" || text == "si" || text == "SÌ" || text == "SI" || text == "1")
        return true;
    if (text == "no" || text == "NO" || text == "0") return false;
    return std::nullopt;
}

std::string quoted(const std::string& field) {
    if (field.find_first_of(",\"") == std::string::npos) return field;
    std::string text = "\"";
    for (const char c : field)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

}  // namespace

PlayersCsv parsePlayersCsv(const std::string& text) {
    PlayersCsv csv;
    size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a spreadsheet's byte order mark
    int number = 0;
    // Clears what was read so far, so a refused file gives no players, and names the line counted
    // at the moment of the call.
    const auto refuse = [&csv, &number](const std::string& why) {
        csv.players.clear();
        csv.lines.clear();
        csv.error = "riga " + std::to_string(number) + ": " + why;
        return csv;
    };
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without '\n' is still read; a final '\n' leaves start at the end of the text
        // and stops the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Lines ended by "\r\n", as a spreadsheet writes them, lose the '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isValidUtf8(line)) return refuse("non è testo UTF-8: salvarlo come CSV UTF-8");
        if (number == 1) {
            // Compared after trimming, so only blanks around the header are tolerated.
            if (trimmedField(line) != kPlayersCsvHeader)
                return refuse(std::string("l'intestazione deve essere \"") + kPlayersCsvHeader + "\"");
            continue;
        }
        // Blank lines are skipped but still counted, so the numbers in errors and in lines match
        // the file.
        if (trimmedField(line).empty()) continue;
        const std::optional<std::vector<std::string>> fields = splitFields(line);
        if (!fields) return refuse("virgolette non chiuse");
        if (fields->size() != 5)
            return refuse("ci vogliono 5 campi, ce ne sono " + std::to_string(fields->size()));
        Player player;
        player.surname = trimmedField((*fields)[0]);
        player.name = trimmedField((*fields)[1]);
        player.code = trimmedField((*fields)[2]);
        player.email = trimmedField((*fields)[3]);
        if (player.surname.empty()) return refuse("manca il cognome");
        if (!player.email.empty() && player.email.find('@') == std::string::npos)
            return refuse("l'e-mail \"" + player.email + "\" non è un indirizzo");
        const std::optional<bool> active = activeOf(trimmedField((*fields)[4]));
        if (!active) return refuse("attivo deve essere sì o no, non \"" + trimmedField((*fields)[4]) + "\"");
        player.active = *active;
        for (const Player& earlier : csv.players) {
            // Only a non-empty code must be unique; any number of players may have no code.
            if (!player.code.empty() && earlier.code == player.code)
                return refuse("il codice " + player.code + " è già di " + earlier.surname + " " +
                              earlier.name);
        }
        csv.players.push_back(player);
        csv.lines.push_back(number);
    }
    // The count is zero only for empty text or a lone byte order mark; it is set to 1 so that the
    // error names the header's line.
    if (number == 0) {
        number = 1;
        return refuse(std::string("manca l'intestazione \"") + kPlayersCsvHeader + "\"");
    }
    return csv;
}

std::string playersCsvText(const std::vector<Player>& players) {
    std::string text = std::string(kPlayersCsvHeader) + "\n";
    for (const Player& p : players)
        text += quoted(p.surname) + "," + quoted(p.name) + "," + quoted(p.code) + "," + quoted(p.email) +
                "," + (p.active ? "sì" : "no") + "\n";
    return text;
}

}  // namespace tavolario
