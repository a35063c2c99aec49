// What the fuzz targets that drive the program's commands share: a played
// "Howell std" of 5 tables in a folder of their own, with the OUT files as
// the tables wrote them, to put back before every input.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/safe_file.h"
#include "fuzz_support.h"
#include "sim/table_terminals.h"

namespace tavolario::fuzz {

struct PlayedEvening {
    std::string folder;
    bool perTable = false;
    std::map<std::string, std::string> outFiles;  // as the tables wrote them
};

// Generates and plays the evening (with names) in a new folder named for
// the process, per table or per pair.
inline PlayedEvening playEvening(const std::string& name, bool perTable) {
    PlayedEvening e;
    e.perTable = perTable;
    const std::string leaf =
        "tavolario-" + name + "-" + std::to_string(::getpid()) + (perTable ? "-t" : "-p");
    e.folder = (std::filesystem::temp_directory_path() / leaf).string() + "/";
    std::filesystem::create_directories(e.folder);
    Tournament t;
    startProgram(t, "/");
    struct Yes : SilentDialogs {
        bool ask(const std::string&, const std::string&) override { return true; }
    } ui;
    setMovementKind(t, "Howell std", ui);
    setTables(t, "5", ui);
    setBoardsPerRound(t, "2", ui);
    setRounds(t, "9", ui);
    setTournamentFolder(t, e.folder);
    setFileMode(t, perTable);
    generateTournament(t, ui);
    sim::playTournament({e.folder, 1, perTable, true}, ui);
    for (const std::string& file : exchangeFilesIn(e.folder)) {
        std::string bytes;
        if (file.rfind("OUT_", 0) == 0 && readWholeFile(e.folder + file, bytes) == FileRead::Read)
            e.outFiles[file] = bytes;
    }
    return e;
}

// Puts files back into the evening's folder.
inline void putBack(const PlayedEvening& e, const std::map<std::string, std::string>& files) {
    for (const auto& [file, bytes] : files)
        replaceFileSafely(e.folder + file, bytes);
}

}  // namespace tavolario::fuzz
