// What the fuzz targets that drive the program's commands share: a played
// "Howell std" of 5 tables, made once in a folder of their own and then
// held in memory, every file as the program and the tables wrote it, so
// that each input is read and written without touching the disk.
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
    std::map<std::string, std::string> outFiles;    // as the tables wrote them
    std::map<std::string, std::string> otherFiles;  // IN files, settings, names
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
    for (const auto& entry : std::filesystem::directory_iterator(e.folder)) {
        const std::string file = entry.path().filename().string();
        std::string bytes;
        if (!entry.is_regular_file() || readWholeFile(e.folder + file, bytes) != FileRead::Read) continue;
        (file.rfind("OUT_", 0) == 0 ? e.outFiles : e.otherFiles)[file] = bytes;
    }
    std::filesystem::remove_all(e.folder);
    return e;
}

// The evening's files in memory, with outFiles in place of the tables' own.
inline MemoryFiles filesWith(const PlayedEvening& e, const std::map<std::string, std::string>& outFiles) {
    MemoryFiles files;
    files.files = e.otherFiles;
    files.files.insert(outFiles.begin(), outFiles.end());
    return files;
}

}  // namespace tavolario::fuzz
