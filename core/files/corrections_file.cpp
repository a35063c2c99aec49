// Appending rewrites the whole log through the safe replacement: a save
// cut short leaves the log as it was, never half a line.
#include "core/files/corrections_file.h"

#include <sstream>

#include "core/files/text_lines.h"

namespace tavolario {

std::vector<std::string> readCorrections(const std::string& folder) {
    std::string bytes;
    if (readWholeFile(folder + kCorrectionsFile, bytes) != FileRead::Read) return {};
    std::istringstream in(bytes);
    LineReader reader(in);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line)) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

bool appendCorrections(const std::string& folder, const std::vector<std::string>& lines, Dialogs& ui,
                       Disk& disk) {
    if (lines.empty()) return true;
    const std::string path = folder + kCorrectionsFile;
    std::string bytes;
    const FileRead read = readWholeFile(path, bytes);
    if (read != FileRead::Read && read != FileRead::Missing) {
        ui.message(
            refusedFileMessage(kCorrectionsFile, read) + "\nLe correzioni sono salvate ma non registrate.",
            "ATTENZIONE");
        return false;
    }
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    bytes += joinCrLfLines(lines);
    if (replaceFileSafely(path, bytes, disk)) return true;
    ui.message(std::string("Non scritto il file ") + kCorrectionsFile +
                   "\nLe correzioni sono salvate ma non registrate.",
               "ATTENZIONE");
    return false;
}

}  // namespace tavolario
