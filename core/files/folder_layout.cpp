// The patterns of the exchange files' names, and which names make an evening.
#include "core/files/folder_layout.h"

#include <algorithm>
#include <set>

namespace tavolario {

// The number is written with std::to_string and no padding: table 3 gives "IN_T3.txt" and table 12
// gives "IN_T12.txt".
std::string inTableFile(int table) {
    return "IN_T" + std::to_string(table) + ".txt";
}

std::string inPairFile(int pair) {
    return "IN_" + std::to_string(pair) + ".txt";
}

std::string outTableFile(int table) {
    return "OUT_T" + std::to_string(table) + ".txt";
}

std::string outPairFile(int pair) {
    return "OUT_" + std::to_string(pair) + ".txt";
}

namespace {

// 1 .. pairs, then the North-South numbers beyond, in order.
template <typename NorthSouthOf>
std::vector<int> fileNumbers(int pairs, int tables, int slots, NorthSouthOf northSouth) {
    // Pair numbers 1 .. pairs always come first, even when no slot seats them. The set then sorts
    // the higher North-South numbers and drops repeats. For example, with pairs 10 and North-South
    // seats holding 101, 103 and 101 again, the result is 1 .. 10, 101, 103.
    std::vector<int> numbers;
    for (int pair = 1; pair <= pairs; ++pair)
        numbers.push_back(pair);
    std::set<int> beyond;
    for (int table = 0; table < tables; ++table) {
        for (int slot = 0; slot < slots; ++slot) {
            const int ns = northSouth(table, slot);
            // Numbers up to pairs are already listed above, so only the higher ones are gathered.
            if (ns > pairs) beyond.insert(ns);
        }
    }
    numbers.insert(numbers.end(), beyond.begin(), beyond.end());
    return numbers;
}

}  // namespace

std::vector<int> pairFileNumbers(const GeneratedMovement& m) {
    return fileNumbers(m.size.pairs, movementTables(m), kSlotsPerTable,
                       [&](int table, int slot) { return int{m.table[table][slot].nsPair}; });
}

std::vector<int> pairFileNumbers(const LoadedResults& loaded) {
    // The loaded sizes are clamped to the store bounds, so a size read from a file cannot index
    // past boardResults. A negative size gives 0 and an empty loop.
    const int tables = std::clamp(loaded.size.tables, 0, kTableRows);
    const int pairs = std::clamp(loaded.size.pairs, 0, kMaxPairIndexes);
    return fileNumbers(pairs, tables, kSlotsPerTable,
                       [&](int table, int slot) { return int{loaded.boardResults[table][slot].nsPair}; });
}

bool isExchangeFileName(const std::string& name) {
    // A name passes when it is one of these prefixes, then one to three digits, then ".txt".
    // "OUT_T12.txt" passes, but "IN_1234.txt", "IN_T.txt" and "IN_T5.TXT" do not.
    for (const std::string start : {"IN_T", "IN_", "OUT_T", "OUT_"}) {
        if (name.size() <= start.size() + 4 || name.compare(0, start.size(), start) != 0 ||
            name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        const std::string number = name.substr(start.size(), name.size() - start.size() - 4);
        if (!number.empty() && number.size() <= 3 &&
            number.find_first_not_of("0123456789") == std::string::npos)
            return true;
    }
    return false;
}

bool isEveningFileName(const std::string& name) {
    // These names are compared exactly, case included. Any other name falls through to the
    // exchange-file patterns.
    for (const char* file : {kPairNamesFile, kCorrectionsFile, kDealsFile, kAnalysisFile, kSettingsFile,
                             kPbnExportFile, kCsvExportFile}) {
        if (name == file) return true;
    }
    return isExchangeFileName(name);
}

}  // namespace tavolario
