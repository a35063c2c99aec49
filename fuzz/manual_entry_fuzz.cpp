// Fuzzes manual entry: on a played "Howell std" of 5 tables (per pair or per
// table), each input types cells of the grid (points, contract, tricks,
// declarer, lead) and stores them as "Salva" does, then writes the OUT
// files of the file mode to memory.
// Rows that are refused must leave every result as it was; stored rows must
// read back from the files written as exactly the results they stored.
#include <cstdlib>

#include "core/commands/evening.h"
#include "core/commands/manual_entry.h"
#include "core/commands/result_commands.h"
#include "core/files/out_files.h"
#include "core/state/conversion.h"
#include "played_evening.h"

using namespace tavolario;

namespace {

bool sameOutcomes(const LoadedResults& a, const LoadedResults& b) {
    for (int table = 0; table < kTableRows; ++table) {
        for (int line = 0; line < kSlotsPerTable; ++line) {
            const BoardResult& x = a.boardResults[table][line];
            const BoardResult& y = b.boardResults[table][line];
            if (x.board != y.board || x.nsPair != y.nsPair || x.ewPair != y.ewPair || x.score != y.score ||
                x.contract != y.contract)
                return false;
            // A played contract keeps its tricks, declarer and lead.
            const bool played = !x.contract.empty() && x.contract[0] >= '1' && x.contract[0] <= '7';
            if (played && (x.result != y.result || x.declarer != y.declarer || x.lead != y.lead))
                return false;
        }
    }
    return true;
}

// The evening read from its folder, with the grid open on it.
struct OpenGrid {
    fuzz::PlayedEvening played;
    Tournament t;
    LoadedResults movement;  // the IN files' reading, before any outcome
};

std::unique_ptr<OpenGrid> openGrid(bool perTable) {
    auto grid = std::make_unique<OpenGrid>();
    grid->played = fuzz::playEvening("entry", perTable);
    fuzz::SilentDialogs ui;
    MemoryFiles files = fuzz::filesWith(grid->played, grid->played.outFiles);
    std::optional<Evening> evening = readInStep(files, ui);
    if (!evening) std::abort();
    grid->movement = evening->results;
    if (!readOutStep(*evening, files, perTable, ui)) std::abort();
    Tournament& t = grid->t;
    startProgram(t, "/");
    setFileMode(t, perTable);
    if (!replaceEvening(t, std::make_shared<const Evening>(std::move(*evening))) ||
        t.edit.gridRows.size() < 2)
        std::abort();
    return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::unique_ptr<OpenGrid> grids[2] = {openGrid(false), openGrid(true)};
    const OpenGrid& grid = *grids[data[0] & 1];
    static Tournament t;
    t.setup.perTable = grid.t.setup.perTable;
    t.evening = grid.t.evening;
    t.edit = grid.t.edit;
    fuzz::SilentDialogs ui;
    // Each typed cell: a byte for the row and the column (points, contract,
    // tricks, declarer or lead), then the text up to byte 0x01, typed as the
    // grid types it.
    const std::vector<std::string> parts = fuzz::chunks(data + 1, size - 1);
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        const auto choice = static_cast<unsigned char>(part[0]);
        const size_t row = 1 + (choice >> 3) % (t.edit.gridRows.size() - 1);
        const auto column =
            static_cast<GridColumn>(kGridNsPoints + (choice & 7) % (kGridColumns - kGridNsPoints));
        if (!typeGridCell(t, row, column, part.substr(1, 12))) __builtin_trap();
    }
    LoadedResults after = t.evening->results;
    GridSaveResult stored;
    try {
        stored = storeGridRows(t, after, ui);
    } catch (const ConversionError&) {
        return 0;  // said at the command's boundary, nothing stored
    }
    if (!stored.stored) return 0;
    // What is stored is written, and the files written read back as it.
    MemoryFiles files;
    files.files = grid.played.otherFiles;
    for (const auto& [name, bytes] : outFileSet(after, t.setup.perTable))
        files.files[name] = bytes;
    const std::optional<LoadedResults> back = readOutFiles(grid.movement, t.setup.perTable, files, ui);
    if (!back || !sameOutcomes(after, *back)) __builtin_trap();
    return 0;
}
