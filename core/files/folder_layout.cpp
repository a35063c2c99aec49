// The patterns of the exchange files' names, and which names make an evening.
#include "core/files/folder_layout.h"

namespace tavolario {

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

bool isExchangeFileName(const std::string& name) {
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
    for (const char* file : {kPairNamesFile, kCorrectionsFile, kDealsFile, kAnalysisFile, kSettingsFile}) {
        if (name == file) return true;
    }
    return isExchangeFileName(name);
}

}  // namespace tavolario
