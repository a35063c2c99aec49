// The pair-names file and editor. A stored name keeps the leading space the
// editor writes, and is cut or padded to 40 bytes.
#include "core/files/pair_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "core/files/file_set.h"
#include "core/files/file_source.h"
#include "core/files/folder_layout.h"
#include "core/files/text_lines.h"
#include "core/files/whole_file.h"
#include "core/records/pair_numbers.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

// The pairs the editor numbers: those of the generated movement, or of the
// loaded results when no movement was generated in this run.
struct EditorPairs {
    int pairs = 0;
    bool mitchell = false;
};

EditorPairs editorPairs(const Tournament& t) {
    if (t.setup.movement.generated())
        return {movementPairs(t.setup.movement), t.setup.movement.kind == MovementKind::Mitchell};
    return {loadedPairs(t), t.evening->results.kind == MovementKind::Mitchell};
}

}  // namespace

std::optional<PairNames> readPairNames(FileSource& files, int pairs, Dialogs& ui) {
    const std::unique_ptr<std::istream> in = files.open(kPairNamesFile);
    if (!in && files.refused(kPairNamesFile)) return std::nullopt;
    if (!in) {
        // Normal before the names are typed: a note, and the pairs go without names.
        ui.problem(ProblemKind::Missing,
                   std::string("Non trovato il file ") + kPairNamesFile + ": " + files.where(kPairNamesFile) +
                       " (non esiste): le coppie restano senza nomi",
                   "NOTA");
        return std::nullopt;
    }
    PairNames names{};
    LineReader reader(*in);
    const int count = std::clamp(pairs, 0, kMaxPairIndexes);
    std::string line;
    for (int i = 0; i < count && reader.next(line); ++i) {
        // Control bytes (a tab apart) are nothing a name shows anywhere.
        std::erase_if(line, [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\t'; });
        names[i] = fitToWidth(line + " ", kNameWidth);
    }
    return names;
}

std::vector<PairEditorRow> pairNumberRows(const Tournament& t) {
    const EditorPairs editor = editorPairs(t);
    std::vector<PairEditorRow> rows = t.edit.pairEditorRows;
    rows.resize(editor.pairs + 1);
    rows[0] = {"   #", "      Nomi della coppia"};
    for (int row = 1; row <= editor.pairs; ++row)
        rows[row][0] = text(pairNumberOfIndex(row - 1, editor.pairs, editor.mitchell));
    return rows;
}

bool savePairEditor(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return false;
    std::vector<std::string> lines;
    for (size_t row = 1; row < t.edit.pairEditorRows.size(); ++row)
        lines.push_back(" " + t.edit.pairEditorRows[row][1]);
    SaveFailure failure;
    if (!replaceFileSafely(path, joinCrLfLines(lines), failure)) {
        ui.message(fileNotWrittenMessage(failure), "ERRORE");
        return false;
    }
    // The file keeps every name whole, but the rankings and the sheets show
    // what fits the store: the director hears which names will be cut.
    std::string cut;
    int cuts = 0;
    for (size_t row = 1; row < t.edit.pairEditorRows.size(); ++row) {
        const std::string& name = t.edit.pairEditorRows[row][1];
        if (name.size() + 1 <= kNameWidth) continue;
        if (++cuts <= 5)
            cut += "\ncoppia " + trimmed(t.edit.pairEditorRows[row][0]) + ": «" +
                   trimmed(fitToWidth(" " + name, kNameWidth)) + "»";
    }
    if (cuts > 0)
        ui.message(
            "Nomi salvati. " +
                std::string(cuts == 1 ? "Un nome è troppo lungo" : text(cuts) + " nomi sono troppo lunghi") +
                ": classifiche, cartellini e pagina ne mostrano solo l'inizio:" + cut +
                (cuts > 5 ? "\ne altri " + text(cuts - 5) : ""),
            "ATTENZIONE");
    return true;
}

std::optional<std::vector<PairEditorRow>> loadPairEditor(const Tournament& t, const std::string& path,
                                                         Dialogs& ui, Links links) {
    if (path.empty()) return std::nullopt;
    std::vector<PairEditorRow> rows = t.edit.pairEditorRows;
    const WholeFile file = readWhole(path, kMaxFileBytes, links);
    if (file.read != FileRead::Read) {
        const std::string refused = refusedFileMessage(path, file);
        ui.message(refused.empty() ? "Apertura file: " + path + " (non esiste)" : refused, "ERRORE");
        return std::nullopt;
    }
    std::istringstream in(file.bytes);
    LineReader reader(in);
    for (size_t row = 1; row < rows.size(); ++row) {
        std::string name;
        if (!reader.next(name)) name.clear();
        // Saving writes one space before every name; loading takes it off
        // again, so that a name survives any number of saves and loads.
        if (!name.empty() && name.front() == ' ') name.erase(0, 1);
        rows[row][1] = name;
    }
    return rows;
}

}  // namespace tavolario
