// Reading and writing "Serata.txt".
#include "core/files/evening_settings_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/files/folder_layout.h"
#include "core/files/text_lines.h"

namespace tavolario {
namespace {

// Written as the first line by eveningSettingsText, and skipped on reading only when a trimmed
// line matches it exactly.
constexpr const char* kHeader = "# Serata di Tavolario: una impostazione per riga, chiave = valore";

// Strips only spaces and tabs from both ends, so "  tavoli = 12 \t" becomes "tavoli = 12"; a line
// of nothing but blanks gives "".
std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A whole number from 0 to most, or -1.
int wholeNumber(const std::string& value, int most) {
    // Rejects empty text, more than four characters, and any non-digit such as a sign or a comma.
    // With at most four digits, atoi stays within int. For example, "0012" gives 12, and "25" with
    // most 24 gives -1.
    if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int n = std::atoi(value.c_str());
    return n <= most ? n : -1;
}

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

// Accepts exactly ten characters in one of two layouts. Each numeric part goes through digits,
// which gives -1 on any non-digit, so the range checks below refuse it. For example, "13/12/2026"
// sets d=13, m=12, y=2026 and returns "2026-12-13".
std::string isoDateOf(const std::string& text) {
    int y = 0, m = 0, d = 0;
    const auto digits = [&](size_t from, size_t n) {
        const std::string part = text.substr(from, n);
        return part.find_first_not_of("0123456789") == std::string::npos ? std::atoi(part.c_str()) : -1;
    };
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    } else if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        d = digits(0, 2), m = digits(3, 2), y = digits(6, 4);
    } else {
        return "";
    }
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // There is no upper bound on the year apart from its four digits, so the snprintf result stays
    // ten characters.
    if (y < 1900 || m < 1 || m > 12 || d < 1) return "";
    // February gets 29 days only in leap years: 2024 allows day 29, while 1900 (divisible by 100
    // but not 400) and 2023 do not.
    if (d > kDays[m - 1] + (m == 2 && leapYear(y) ? 1 : 0)) return "";
    char iso[48];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", y, m, d);
    return iso;
}

// Each line is trimmed and split at its first '='. For single-valued keys a later line overwrites
// an earlier one, while penalita lines accumulate. A refused value leaves the field as it was
// before that line.
SettingsReading readEveningSettings(const std::string& bytes) {
    SettingsReading reading;
    EveningSettings& s = reading.settings;
    std::istringstream in(bytes);
    LineReader reader(in);
    for (std::string line; reader.next(line);) {
        const int number = reader.number();
        // A byte order mark before the first line is the editor's, not the key's.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string whole = trimmed(line);
        if (whole.empty() || whole == kHeader) continue;
        const size_t equals = whole.find('=');
        // A line with no '=' gets an empty key, matches nothing below, and is kept untouched in
        // otherLines.
        const std::string key = equals == std::string::npos ? "" : trimmed(whole.substr(0, equals));
        const std::string value = equals == std::string::npos ? "" : trimmed(whole.substr(equals + 1));
        std::string refusal;
        // Takes value only in least..most. For example, "tavoli = 0" gets 0 from wholeNumber,
        // which is below least 1, so the refusal reads "da 1 a 24".
        const auto number0to = [&](int most, int& into, int least) {
            const int n = wholeNumber(value, most);
            if (n < least)
                refusal = "'" + value + "' non è un numero da " + std::to_string(least) + " a " +
                          std::to_string(most);
            else
                into = n;
        };
        if (key == "movimento") {
            const std::optional<MovementKind> kind = movementKindOf(value);
            if (kind)
                s.kind = kind;
            else
                refusal = "movimento '" + value + "' sconosciuto (Mitchell, Howell std, Howell 234)";
        } else if (key == "tavoli") {
            number0to(24, s.tables, 1);
        } else if (key == "turni") {
            number0to(49, s.rounds, 1);
        } else if (key == "board_per_turno") {
            number0to(49, s.boardsPerRound, 1);
        } else if (key == "files") {
            if (value == "Tavoli" || value == "Coppie")
                s.perTable = value == "Tavoli";
            else
                refusal = "files '" + value + "': Tavoli o Coppie";
        } else if (key == "circolo") {
            s.club = value;
        } else if (key == "evento") {
            s.event = value;
        } else if (key == "data") {
            // The date is assigned even when invalid, so a bad date clears an earlier good one. An
            // empty value gives an empty date with no refusal.
            s.date = isoDateOf(value);
            if (s.date.empty() && !value.empty())
                refusal = "data '" + value + "' non valida (per esempio 2026-12-13)";
        } else if (key == "direttore") {
            s.director = value;
        } else if (key == "coppia_assente") {
            // Least is 0 here because eveningSettingsText always writes coppia_assente, including
            // 0.
            number0to(200, s.absentPair, 0);
        } else if (key == "turni_cambiati") {
            std::vector<int> rounds;
            std::istringstream words(value);
            // The loop stops at the first bad word. The list replaces switchedRounds only when
            // every word passed, sorted and without duplicates: "3 1 3" becomes {1, 3}, and an
            // empty value gives an empty list.
            for (std::string word; words >> word && refusal.empty();) {
                const int round = wholeNumber(word, 49);
                if (round < 1)
                    refusal = "turno '" + word + "' non valido in turni_cambiati";
                else
                    rounds.push_back(round);
            }
            if (refusal.empty()) {
                std::sort(rounds.begin(), rounds.end());
                rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
                s.switchedRounds = rounds;
            }
        } else if (key == "punteggi_arbitrali") {
            if (value == "fissi" || value == "media")
                s.adjustedByAverage = value == "media";
            else
                refusal = "punteggi_arbitrali '" + value + "': fissi o media";
        } else if (key == "penalita") {
            // "penalita = 4 1/4 Ritardo": the pair, the amount, the reason.
            std::istringstream words(value);
            Penalty penalty;
            std::string pair;
            // "4 1/4 Ritardo" gives pair "4", amount "1/4", and reason "Ritardo" (the rest of the
            // line after leading blanks). A missing amount is then judged by penaltyMatchpoints.
            words >> pair >> penalty.amount;
            std::getline(words >> std::ws, penalty.reason);
            penalty.pair = wholeNumber(pair, 200);
            if (penalty.pair < 1 || !penaltyMatchpoints(penalty.amount, 1))
                refusal =
                    "penalita '" + value + "': la coppia, poi i punti (2 o 1,5) o la parte di top (1/4)";
            else
                s.penalties.push_back(penalty);
        } else if (key == "vincitori") {
            if (value == "1" || value == "2")
                s.twoWinners = value == "2";
            else
                refusal = "vincitori '" + value + "': 1 o 2";
        } else {
            // The untrimmed line is stored, after the first line's byte order mark is removed, so
            // it is written back as read.
            s.otherLines.push_back(line);
        }
        // A line whose value was refused is written back as it stands: the
        // director's words are not lost to a default.
        if (!refusal.empty()) s.otherLines.push_back(line);
        // Each refusal gives exactly one problem, carrying the line number counted by LineReader.
        if (!refusal.empty())
            reading.problems.push_back(
                {number, std::string(kSettingsFile) + ", riga " + std::to_string(number) + ": " + refusal});
    }
    return reading;
}

// The header comes first. kind and perTable are written only when set, and counts only when
// positive. Text fields, coppia_assente, turni_cambiati, vincitori and punteggi_arbitrali are
// written even when empty or default. Penalties follow, then otherLines last, all joined with CR
// LF.
std::string eveningSettingsText(const EveningSettings& s) {
    std::vector<std::string> lines{kHeader};
    const auto put = [&](const char* key, const std::string& value) {
        lines.push_back(std::string(key) + " = " + value);
    };
    if (s.kind) put("movimento", movementKindText(*s.kind));
    if (s.tables > 0) put("tavoli", std::to_string(s.tables));
    if (s.rounds > 0) put("turni", std::to_string(s.rounds));
    if (s.boardsPerRound > 0) put("board_per_turno", std::to_string(s.boardsPerRound));
    if (s.perTable) put("files", *s.perTable ? "Tavoli" : "Coppie");
    put("circolo", s.club);
    put("evento", s.event);
    put("data", s.date);
    put("direttore", s.director);
    put("coppia_assente", std::to_string(s.absentPair));
    std::string rounds;
    // Rounds are joined by single spaces, so {2, 5} becomes "2 5", which the reader splits back
    // into words.
    for (const int r : s.switchedRounds)
        rounds += (rounds.empty() ? "" : " ") + std::to_string(r);
    put("turni_cambiati", rounds);
    put("vincitori", s.twoWinners ? "2" : "1");
    put("punteggi_arbitrali", s.adjustedByAverage ? "media" : "fissi");
    for (const Penalty& p : s.penalties)
        put("penalita", std::to_string(p.pair) + " " + p.amount + (p.reason.empty() ? "" : " " + p.reason));
    for (const std::string& other : s.otherLines)
        lines.push_back(other);
    return joinCrLfLines(lines);
}

}  // namespace tavolario
