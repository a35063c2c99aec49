// Pair names: the file "Coppie.txt" of the tournament folder, one line per
// pair index, and the rows of the pair-names editor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/file_source.h"
#include "core/files/whole_file.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Reads "Coppie.txt" from files: the names of the first pairs, the last
// line also without a line end; the pairs the file does not reach have no
// name. Nothing (after the message) when it is missing.
std::optional<PairNames> readPairNames(FileSource& files, int pairs, Dialogs& ui);

// "Input Coppie": the editor rows numbered for the pairs of the generated
// movement (of the loaded results when none was generated in this run),
// with the names typed or loaded before.
std::vector<PairEditorRow> pairNumberRows(const Tournament& t);

// "Salva" of the editor: writes the names column to path, each name after
// one space; nothing when the dialog was cancelled (empty path). False when
// the file could not be written.
bool savePairEditor(const Tournament& t, const std::string& path, Dialogs& ui);

// "Carica" of the editor: loads the names column from path, without the
// space that saving put before each name; rows after the end of the file are
// emptied: the rows as they then read. Nothing when the dialog was cancelled
// or (after the message) the file could not be read.
// A file the person chose may be reached through a link; the folder's own
// names file never is (links Refused).
std::optional<std::vector<PairEditorRow>> loadPairEditor(const Tournament& t, const std::string& path,
                                                         Dialogs& ui, Links links = Links::Followed);

}  // namespace tavolario
