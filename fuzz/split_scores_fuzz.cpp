// Fuzzes the split and weighted scores: the input is
// Punteggi-divisi-ponderati.txt, read over one board played at 7 tables
// (table t: pairs t and t + 7) and scored by matchpoints and Voti.
#include "core/files/split_scores_file.h"
#include "core/scoring/matchpoints.h"
#include "fuzz_support.h"

using namespace tavolario;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadedResults results;
    results.size = {7, 14, 1, 1, 1, 1};
    for (int table = 0; table < 7; ++table) {
        BoardResult& r = results.boardResults[table][0];
        r.table = static_cast<int16_t>(table + 1);
        r.board = 1;
        r.nsPair = static_cast<int16_t>(table + 1);
        r.ewPair = static_cast<int16_t>(table + 8);
        r.score = static_cast<int16_t>(table * 110 - 300);
        r.contract = "4P";
        r.recorded = true;
    }
    results.splitScores =
        readSplitScores(std::string(reinterpret_cast<const char*>(data), size), results).scores;
    ScoreTables scores;
    computeMatchpoints(scores, results, true);
    computeVoti(scores, results);
    return 0;
}
