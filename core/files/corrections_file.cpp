// Reading the log and adding to it: the whole log is rewritten through the
// safe replacement, alone or in the set of the OUT files, so that a save cut
// short leaves it as it was, never half a line.
#include "core/files/corrections_file.h"

#include <sstream>

#include "core/files/file_set.h"
#include "core/files/text_lines.h"

namespace tavolario {

CorrectionLog readCorrectionLog(const std::string& folder, Disk& disk) {
    WholeFile file = disk.read(folder + kCorrectionsFile);
    CorrectionLog log;
    log.read = file.read;
    if (file.read != FileRead::Read) {
        log.problem = refusedFileMessage(kCorrectionsFile, file);
        return log;
    }
    log.bytes = std::move(file.bytes);
    std::istringstream in(log.bytes);
    LineReader reader(in);
    for (std::string line; reader.next(line);) {
        if (!line.empty()) log.lines.push_back(line);
    }
    return log;
}

std::vector<std::string> readCorrections(const std::string& folder) {
    return readCorrectionLog(folder).lines;
}

std::string withLinesAppended(const std::string& existingBytes, const std::vector<std::string>& lines) {
    std::string bytes = existingBytes;
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    return bytes + joinCrLfLines(lines);
}

bool correctionLogEntry(const std::string& folder, const std::vector<std::string>& lines,
                        std::vector<std::pair<std::string, std::string>>& set, std::string& problem,
                        Disk& disk) {
    problem.clear();
    if (lines.empty()) return true;
    const CorrectionLog log = readCorrectionLog(folder, disk);
    if (!log.problem.empty()) {
        problem = log.problem;
        return false;
    }
    set.emplace_back(kCorrectionsFile, withLinesAppended(log.bytes, lines));
    return true;
}

bool appendCorrections(const std::string& folder, const std::vector<std::string>& lines, Dialogs& ui,
                       Disk& disk) {
    std::vector<std::pair<std::string, std::string>> entry;
    std::string problem;
    if (!correctionLogEntry(folder, lines, entry, problem, disk)) {
        ui.message(problem + "\nLe correzioni sono salvate ma non registrate.", "ATTENZIONE");
        return false;
    }
    SaveFailure failure;
    if (entry.empty() || replaceFileSafely(folder + entry[0].first, entry[0].second, failure, disk))
        return true;
    ui.message(fileNotWrittenMessage(failure) + "\nLe correzioni sono salvate ma non registrate.",
               "ATTENZIONE");
    return false;
}

bool isFolderNote(const std::string& line) {
    // "13/12/2026 20:15:00  Cartella  ..." and "...  Ripristino  ...".
    const size_t stamp = std::string("dd/mm/yyyy hh:mm:ss").size();
    if (line.size() < stamp) return false;
    return line.compare(stamp, 12, "  Cartella  ") == 0 || line.compare(stamp, 14, "  Ripristino  ") == 0;
}

}  // namespace tavolario
