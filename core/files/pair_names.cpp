// The pair-names file and editor. A stored name keeps the leading space the
// editor writes, and is cut or padded to 40 bytes.
#include "core/files/pair_names.h"

#include <algorithm>
#include <vector>

#include "core/files/safe_file.h"
#include "core/files/text_lines.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

bool readNames(Tournament& t, Dialogs& ui, int pairs, bool takeUnterminatedLast) {
    std::string bytes;
    if (!readWholeFile(t.setup.tournamentFolder + "Coppie.txt", bytes)) {
        ui.message("Non trovato il file Coppie.txt", "ERRORE");
        return false;
    }
    SplitText split = splitLines(bytes);
    if (takeUnterminatedLast && split.unterminatedTail) split.lines.push_back(split.tail);
    const int count = std::min({pairs, kMaxPairIndexes, static_cast<int>(split.lines.size())});
    for (int i = 0; i < count; ++i)
        t.pairNames[i] = fitToWidth(split.lines[i] + " ", kNameWidth);
    return true;
}

}  // namespace

bool readPairNames(Tournament& t, Dialogs& ui) {
    return readNames(t, ui, t.ResultSize.pairs, false);
}

bool reloadPairNamesForMovement(Tournament& t, Dialogs& ui) {
    return readNames(t, ui, t.MovementSize.pairs, true);
}

void showPairNumbers(Tournament& t) {
    const int pairs = std::clamp(t.MovementSize.pairs, 0, kMaxPairIndexes);
    t.pairEditorRows.resize(pairs + 1);
    t.pairEditorRows[0] = {"   #", "      Nomi della coppia"};
    const bool mitchell = t.setup.movementKind == "Mitchell";
    const int half = pairs / 2;
    for (int row = 1; row <= pairs; ++row) {
        t.pairEditorRows[row][0] = text(mitchell && row > half ? row - half + 100 : row);
    }
}

void savePairEditor(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return;
    std::vector<std::string> lines;
    for (size_t row = 1; row < t.pairEditorRows.size(); ++row)
        lines.push_back(" " + t.pairEditorRows[row][1]);
    if (!replaceFileSafely(path, joinCrLfLines(lines))) ui.message("Apertura file", "ERRORE");
}

void loadPairEditor(Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return;
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        ui.message("Apertura file", "ERRORE");
        return;
    }
    SplitText split = splitLines(bytes);
    if (split.unterminatedTail) split.lines.push_back(split.tail);
    for (size_t row = 1; row < t.pairEditorRows.size(); ++row) {
        t.pairEditorRows[row][1] = row - 1 < split.lines.size() ? split.lines[row - 1] : "";
    }
}

}  // namespace tavolario
