// Fuzzes manual entry: on a played "Howell std" of 5 tables (per pair or per
// table), each input types cells of the grid (points, contract, tricks,
// declarer, lead) and saves.
// A save that is refused must leave every result as it was; a save that is
// written must read back as exactly the results it stored.
#include <cstdlib>
#include <filesystem>

#include "core/commands/entry_commands.h"
#include "core/commands/manual_entry.h"
#include "core/commands/result_commands.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const fuzz::PlayedEvening evenings[2] = {fuzz::playEvening("entry", false),
                                                    fuzz::playEvening("entry", true)};
    const fuzz::PlayedEvening& e = evenings[data[0] & 1];
    fuzz::putBack(e, e.outFiles);
    std::filesystem::remove(e.folder + "Correzioni.txt");  // the log of the last input
    static Tournament t, back;
    startProgram(t, "/");
    fuzz::SilentDialogs ui;
    setTournamentFolder(t, e.folder);
    setFileMode(t, e.perTable);
    if (!openManualEntry(t, ui) || t.edit.gridRows.size() < 2) std::abort();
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
    const LoadedResults before = t.evening->results;
    const GridSaveResult saved = saveGridEntry(t, ui);
    if (!saved.stored || !saved.written) {
        if (!sameOutcomes(t.evening->results, before)) __builtin_trap();
        return 0;
    }
    startProgram(back, "/");
    setTournamentFolder(back, e.folder);
    setFileMode(back, e.perTable);
    if (!openManualEntry(back, ui) || !back.evening->outRead) __builtin_trap();
    if (!sameOutcomes(t.evening->results, back.evening->results)) __builtin_trap();
    return 0;
}
