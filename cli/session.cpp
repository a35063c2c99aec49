// The session: each line is a command of the command line or a step of the
// manual-entry windows, run on one program state in the order given.
#include "session.h"

#include <iostream>
#include <map>

#include "command_line.h"
#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/evening_settings_commands.h"
#include "core/commands/folder_lock.h"
#include "core/commands/result_commands.h"

namespace tavolario::cli {
namespace {

// A whole number typed as a step's argument; nothing when it is not one.
std::optional<int> number(const std::string& word) {
    // Accepts only one to six digits, with no sign or blank, so std::stoi never goes past int
    // range (at most 999999) and never throws: "12" gives 12, while "-3", "1a", "" and "1234567"
    // give nothing.
    if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(word);
}

// Status 2 marks a line written in the wrong form, kept apart from the 1 of a step that ran and
// failed.
int usage(const std::string& text) {
    std::cerr << "tavolario-cli session: " << text << "\n";
    return 2;
}

// Prints the card the card entry shows: board, pairs and points.
void printCard(const Tournament& t) {
    // One comma-separated line on standard output, for example "scheda,3,5,12,420" for board 3,
    // pairs 5 and 12, 420 points.
    std::cout << "scheda," << t.edit.card.board << "," << t.edit.card.nsPair << "," << t.edit.card.ewPair
              << "," << t.edit.card.points << "\n";
}

int gridSet(Program& p, const std::vector<std::string>& args) {
    // The word a script types for each grid column; a word not in the map prints the form.
    static const std::map<std::string, GridColumn> columns = {
        {"ns", kGridNsPoints},   {"ew", kGridEwPoints},       {"contract", kGridContract},
        {"result", kGridTricks}, {"declarer", kGridDeclarer}, {"lead", kGridLead},
        {"split", kGridSplit}};
    const char* const form = "grid-set TAVOLO BOARD ns|ew|contract|result|declarer|lead|split VALORE";
    // Exactly four words: table, board, column word and value, with table and board plain numbers.
    if (args.size() != 4 || !columns.count(args[2])) return usage(form);
    const std::optional<int> table = number(args[0]), board = number(args[1]);
    if (!table || !board) return usage(form);
    if (typeGridEntry(*p.t, *table, *board, columns.at(args[2]), args[3])) return 0;
    return usage("la griglia non ha il board " + args[1] + " al tavolo " + args[0]);
}

// grid-split TAVOLO BOARD [PUNTI_NS PUNTI_EO] and grid-weighted TAVOLO
// BOARD [PERCENTUALE PUNTI_NS]...: the grid's "Punteggio diviso/ponderato..." for the row of
// board at table; without points, "Togli".
int gridSplit(Program& p, const std::vector<std::string>& args, bool weighted) {
    const char* const form = weighted ? "grid-weighted TAVOLO BOARD [PERCENTUALE PUNTI_NS]..."
                                      : "grid-split TAVOLO BOARD [PUNTI_NS PUNTI_EO]";
    // grid-split takes 2 words (clear) or 4; grid-weighted takes 2 plus whole pairs of words, up
    // to kMaxWeightedParts pairs. "grid-weighted 3 7 60% 420 40 -50" has six words, so two parts.
    if (args.size() < 2 || (!weighted && args.size() != 2 && args.size() != 4) ||
        (weighted && (args.size() % 2 != 0 || args.size() > 2 + 2 * kMaxWeightedParts)))
        return usage(form);
    const std::optional<int> table = number(args[0]), board = number(args[1]);
    if (!table || !board) return usage(form);
    // The row is looked up first, so a missing row comes back as a wrong form (2) before any field
    // is built.
    if (!splitEntryFields(*p.t, *table, *board))
        return usage("la griglia non ha il board " + args[1] + " al tavolo " + args[0]);
    SplitFields fields;
    fields.weighted = weighted;
    if (!weighted && args.size() == 4) {
        fields.nsPoints = args[2];
        fields.ewPoints = args[3];
    }
    // Pair k goes to slot (k-2)/2: words 2 and 3 fill slot 0, words 4 and 5 fill slot 1. A
    // trailing % is dropped, so "60%" and "60" read alike; slots not reached stay as built.
    for (size_t k = 2; weighted && k + 1 < args.size(); k += 2) {
        std::string percent = args[k];
        if (!percent.empty() && percent.back() == '%') percent.pop_back();
        fields.percents[(k - 2) / 2] = percent;
        fields.points[(k - 2) / 2] = args[k + 1];
    }
    return typeSplitEntry(*p.t, *table, *board, fields, p.ui) ? 0 : 1;
}

// A score typed against its contract was typed on purpose in a script: the
// question is printed and answered "Sì".
int gridSave(Program& p) {
    // Yes is the answer only for this save; it goes back to no so later steps get the default
    // again. The status is 0 only when the rows were both stored and written.
    p.ui.answer(true);
    const GridSaveResult saved = saveGridEntry(*p.t, p.ui);
    p.ui.answer(false);
    return saved.stored && saved.written ? 0 : 1;
}

int cardNext(Program& p, const std::vector<std::string>& args) {
    // Points given on the line replace the card's points field before the save, as if typed on the
    // card.
    if (args.size() > 1) return usage("card-next [PUNTI]");
    if (args.size() == 1) p.t->edit.card.points = args[0];
    // The same yes-only-for-the-save rule as grid-save; after a save the card holds the next
    // result, which is printed.
    p.ui.answer(true);
    const bool saved = saveCardEntry(*p.t, p.ui);
    p.ui.answer(false);
    if (!saved) return 1;
    printCard(*p.t);
    return 0;
}

int namesSet(Program& p, const std::vector<std::string>& args) {
    // Exactly two words: a name with blanks must be quoted on the line so that splitWords keeps it
    // as one word.
    const std::optional<int> pair = args.size() == 2 ? number(args[0]) : std::nullopt;
    if (!pair) return usage("names-set COPPIA NOME");
    if (typePairName(*p.t, *pair, args[1])) return 0;
    return usage("nessuna coppia " + args[0] + " nel movimento");
}

// Runs a manual-entry step; nothing when the first word names none.
std::optional<int> runStep(Program& p, const std::vector<std::string>& words) {
    // words is never empty here, because runSession skips empty lines before calling.
    const std::string& step = words[0];
    const std::vector<std::string> args(words.begin() + 1, words.end());
    const bool bare = args.empty();
    // A step that takes no arguments treats any extra word as a wrong form.
    if (step == "grid-open") return bare ? (openManualEntry(*p.t, p.ui) ? 0 : 1) : usage("grid-open");
    if (step == "grid-set") return gridSet(p, args);
    if (step == "grid-split") return gridSplit(p, args, false);
    if (step == "grid-weighted") return gridSplit(p, args, true);
    if (step == "grid-save") return bare ? gridSave(p) : usage("grid-save");
    if (step == "grid-discard") {
        // "Non salvare": what the grid and the card hold typed goes.
        if (!bare) return usage("grid-discard");
        discardTyping(*p.t);
        return 0;
    }
    if (step == "card-start") {
        if (!bare) return usage("card-start");
        if (!startCardEntry(*p.t, p.ui)) return 1;
        printCard(*p.t);
        return 0;
    }
    if (step == "card-next") return cardNext(p, args);
    if (step == "names-set") return namesSet(p, args);
    if (step == "penalty") {
        // penalty COPPIA PUNTI|1/4 [MOTIVO...]: "1/4" of a top or matchpoints; 0 takes it away.
        if (args.size() < 2) return usage("penalty COPPIA PUNTI|1/4 [MOTIVO]");
        // The words after the points are joined with single blanks into the reason.
        std::string reason;
        for (size_t k = 2; k < args.size(); ++k)
            reason += (k > 2 ? " " : "") + args[k];
        // A penalty needs the IN files: when the evening in place has none read, they are read
        // first, and a failed reading ends the step with 1.
        if (!p.t->evening->inRead && !loadInFilesOrSay(*p.t, p.ui)) return 1;
        return setPenalty(*p.t, args[0], args[1], reason, p.ui) ? 0 : 1;
    }
    if (step == "names-load") {
        if (args.size() > 1) return usage("names-load [FILE]");
        // With fewer than two editor rows, the rows are numbered before loading; without a file
        // word, the folder's Coppie.txt is read.
        if (p.t->edit.pairEditorRows.size() < 2) openPairNames(*p.t);
        const std::string file = bare ? p.t->setup.tournamentFolder + "Coppie.txt" : args[0];
        return loadPairNames(*p.t, file, p.ui) ? 0 : 1;
    }
    if (step == "names-save") {
        if (!bare) return usage("names-save");
        // The folder's own names file is always the target, so savePairNames applies its folder
        // checks.
        return savePairNames(*p.t, p.t->setup.tournamentFolder + "Coppie.txt", p.ui) ? 0 : 1;
    }
    // Nothing tells runSession to hand the words to the command line's own commands.
    return std::nullopt;
}

}  // namespace

bool splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    bool inWord = false;
    char quote = '\0';
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != '\0') {
            if (c == quote) {
                quote = '\0';
            } else if (c == '\\' && quote == '"' && i + 1 < line.size() &&
                       (line[i + 1] == '"' || line[i + 1] == '\\')) {
                // Inside double quotes a backslash escapes only a quote or a backslash; any other
                // backslash stays in the word. Inside single quotes every character is kept as it
                // is.
                word += line[++i];
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\'' || c == '"') {
            quote = c;
            // Opening a quote already starts a word, so "" or '' yields an empty word.
            inWord = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    // The words split so far stay in words even when a quote is left open.
    return quote == '\0';
}

int runSession(std::istream& in, Program& program) {
    // The session keeps its folder while it is current, as the windows do.
    program.t->claim.keep = true;
    bool allSucceeded = true;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines are counted too, so the numbers in messages match the script's lines.
        ++lineNumber;
        std::vector<std::string> words;
        int status = 0;
        // A line with an open quote is not run at all.
        if (!splitWords(line, words)) {
            status = usage("riga " + std::to_string(lineNumber) + ": virgolette non chiuse");
        } else if (words.empty() || words[0].front() == '#') {
            continue;
        } else if (const std::optional<int> step = runStep(program, words)) {
            status = *step;
        } else {
            status = runWords(words, program, true);
        }
        // The line's standard output is flushed before any failure note goes to standard error.
        std::cout.flush();
        // A failed line does not stop the session: the lines after it still run, and only the
        // final status records the failure.
        if (status != 0) {
            allSucceeded = false;
            std::cerr << "tavolario-cli session: riga " << lineNumber << " non riuscita (" << status << ")\n";
        }
    }
    // The folder is released once every line has run, whatever their statuses.
    releaseFolder(*program.t);
    return allSucceeded ? 0 : 1;
}

}  // namespace tavolario::cli
