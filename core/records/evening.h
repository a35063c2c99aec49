// One evening as the program read it from its tournament folder: the
// movement of the IN files, the results of the OUT files, the pair names,
// the hands and the stamps of every file read. It is one value, shared and
// never changed: a reading or a save makes the next one, which replaces it
// whole.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/records/board_result.h"
#include "core/records/evening_settings.h"
#include "core/records/hand_records.h"
#include "core/records/limits.h"

namespace tavolario {

// The names of the pairs by pair index, as "Coppie.txt" gives them.
using PairNames = std::array<std::string, kMaxPairIndexes>;

// What a file of the tournament folder held when the program read it: its
// size and a hash of its bytes, or that it was not there. A save compares
// them with the file as it is before replacing it.
struct FileStamp {
    bool present = false;
    uint64_t size = 0;
    uint64_t hash = 0;
    bool operator==(const FileStamp&) const = default;
};
using FileStamps = std::map<std::string, FileStamp>;

struct Evening {
    std::string folder;  // where it was read, with its trailing separator
    LoadedResults results;
    bool inRead = false;       // the movement comes from the folder's IN files
    bool outRead = false;      // the OUT files of the file mode were read
    EveningSettings settings;  // "Serata.txt", when the folder has one
    bool settingsRead = false;
    PairNames names{};
    HandRecords hands;  // the deals of "Smazzate.pbn" and their analysis, when the folder has them
    FileStamps stamps;  // the folder's files as this reading found them
    // Lines of the split and weighted scores' file that did not read, so
    // that their rulings are left out (said when read); an evening with any
    // is not recorded in the season until they are mended.
    int rulingsLeftOut = 0;
};

using EveningPtr = std::shared_ptr<const Evening>;

// An evening with nothing read.
inline EveningPtr noEvening() {
    return std::make_shared<const Evening>();
}

}  // namespace tavolario
