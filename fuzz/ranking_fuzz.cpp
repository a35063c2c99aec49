// Fuzzes the whole ranking sequence: read the IN and OUT files and the pair
// names, score by matchpoints and Voti, build the ranking rows and the
// results file. The first byte chooses the file mode and Neuberg; the rest
// holds IN_T1..IN_T4, the OUT files of the mode and Coppie.txt, separated by
// byte 0x01.
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/files/pair_names.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "fuzz_support.h"

using namespace tavolario;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static Tournament t;
    t.evening = noEvening();
    t.setup.perTable = (data[0] & 1) != 0;
    t.setup.neuberg = (data[0] & 2) != 0;
    std::vector<std::string> names;
    for (int k = 1; k <= 4; ++k)
        names.push_back("IN_T" + std::to_string(k) + ".txt");
    for (int k = 1; k <= (t.setup.perTable ? 4 : 8); ++k)
        names.push_back((t.setup.perTable ? "OUT_T" : "OUT_") + std::to_string(k) + ".txt");
    names.push_back("Coppie.txt");
    MemoryFiles files;
    fuzz::fillFiles(files, fuzz::chunks(data + 1, size - 1), names);
    fuzz::SilentDialogs ui;
    try {
        const std::optional<LoadedResults> movement = readInFiles(files, ui);
        if (!movement) return 0;
        std::optional<LoadedResults> results = readOutFiles(*movement, t.setup.perTable, files, ui);
        if (!results) return 0;
        auto evening = std::make_shared<Evening>();
        evening->results = std::move(*results);
        evening->names = readPairNames(files, evening->results.size.pairs, ui).value_or(PairNames{});
        t.evening = evening;
        computeMatchpoints(t.scores, t.evening->results, t.setup.neuberg);
        computeVoti(t.scores, t.evening->results);
        rankingRows(rankedPairs(t, false), false);
        rankingRows(rankedPairs(t, true), true);
        resultsFileText(rankedPairs(t, false));
    } catch (const ConversionError&) {
    }
    return 0;
}
