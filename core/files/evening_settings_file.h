// "Serata.txt": the evening's settings beside its IN files, one
// "key = value" a line, in UTF-8. A line the program does not know is kept
// when the file is written again; a value it cannot take is named with its
// file and line and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/records/evening_settings.h"

namespace tavolario {

// A line of "Serata.txt" that could not be taken: its number (from 1) and why.
struct SettingsProblem {
    int line = 0;
    std::string text;  // "Serata.txt, riga 4: ..."
};

struct SettingsReading {
    EveningSettings settings;
    std::vector<SettingsProblem> problems;
};

// Reads the bytes of "Serata.txt".
SettingsReading readEveningSettings(const std::string& bytes);

// The bytes of "Serata.txt" for settings, lines ended by CR LF.
std::string eveningSettingsText(const EveningSettings& settings);

// "2026-12-13" when text is a date of the calendar in that form or as
// "13/12/2026"; empty otherwise.
std::string isoDateOf(const std::string& text);

}  // namespace tavolario
