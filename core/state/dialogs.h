// The one way the core talks to the person at the desk: a message box with a
// text and an upper-case caption, a Yes/No question, and the progress bar.
#pragma once

#include <optional>
#include <string>

namespace tavolario {

// What kind of thing a reader found wrong with a file, so that the one who
// asked for the reading can tell a note from a failure without reading the
// words.
enum class ProblemKind {
    Other,        // anything else a reader says
    Missing,      // a file that is not there (some OUT files, the names)
    Mismatch,     // a score that is not its contract's: kept as written
    Interrupted,  // the last save was cut short: told by the command before it reads
};

// What a Yes/No question asks, so that a front end where nobody is there
// to answer (a script) can tell the questions apart without their words.
enum class QuestionKind {
    Other,            // any other question
    MoveAside,        // moving the files of an earlier evening into a subfolder
    TakeOverFolder,   // taking the tournament folder from a program on another machine
    PutBackPrevious,  // putting back the files an interrupted save was replacing
};

// The answers to the question about typing that a command would lose.
enum class SaveChoice { Save, Discard, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows a modal message with one OK button.
    virtual void message(const std::string& text, const std::string& caption) = 0;
    // A reader's word about a file, with its kind; shown as a message
    // unless the one who asked for the reading collects them.
    virtual void problem(ProblemKind kind, const std::string& text, const std::string& caption) {
        (void)kind;
        message(text, caption);
    }
    // Asks a Yes/No question; returns true for Yes.
    virtual bool ask(const std::string& text, const std::string& caption) = 0;
    // Asks a Yes/No question of a kind; shown as any other unless the front
    // end answers that kind its own way.
    virtual bool confirm(QuestionKind kind, const std::string& text, const std::string& caption) {
        (void)kind;
        return ask(text, caption);
    }
    // Asks whether to put back the files an interrupted save was replacing:
    // a Yes/No question. Nothing where nobody can answer for the director
    // (a script): the files then stay as they are.
    virtual std::optional<bool> askToPutBack(const std::string& text, const std::string& caption) {
        return confirm(QuestionKind::PutBackPrevious, text, caption);
    }
    // Moves the progress bar to a position from 0 to 100.
    virtual void progress(int position) = 0;
    // Returns true once the person has asked to interrupt a long search.
    virtual bool cancelRequested() { return false; }
    // Asks what to do with typing not yet saved before a command goes on:
    // "Salva", "Non salvare" or "Annulla". Where nobody can answer (a
    // script), the text is shown with the refusal and the command does
    // not go on.
    virtual SaveChoice askToSave(const std::string& text, const std::string& caption) {
        message(text + " Nulla è stato letto: salvare o scartare prima quanto digitato.", caption);
        return SaveChoice::Cancel;
    }
};

// What a running search reports and asks: the progress bar from 0 to 100,
// and whether the person wants it stopped. A search on a worker thread
// calls it from that thread.
class SearchWatch {
  public:
    virtual ~SearchWatch() = default;
    virtual void progress(int position) = 0;
    virtual bool cancelRequested() = 0;
};

// A search that nobody watches and nobody stops.
struct QuietWatch : SearchWatch {
    void progress(int) override {}
    bool cancelRequested() override { return false; }
};

// What a save dialog proposes: the folder it opens in (the tournament
// folder), the command's own file name and its type of file.
struct SaveRequest {
    std::string folder;
    std::string name;
    std::string filter = "Testo (*.txt)";
    bool confirmReplace = true;  // choosing a file that exists asks first
};

// What "Nuovo Torneo" asks: the event's name and its date ("2026-12-13").
struct NewEvening {
    std::string event;
    std::string date;
};

// The dialog of "Nuovo Torneo", opened on the proposed answers; nothing when
// the person cancels.
class NewEveningDialog {
  public:
    virtual ~NewEveningDialog() = default;
    virtual std::optional<NewEvening> askNewEvening(const NewEvening& proposed) = 0;
};

// The save-file dialog the saving commands ask for the file to write.
class SaveFileDialog {
  public:
    virtual ~SaveFileDialog() = default;
    // Asks for a file to write as the request proposes; returns the chosen
    // path, empty when cancelled.
    virtual std::string chooseFile(const SaveRequest& request) = 0;
};

// The open-file dialog: asks for a file to read.
class OpenFileDialog {
  public:
    virtual ~OpenFileDialog() = default;
    // Returns the chosen path, empty when cancelled.
    virtual std::string chooseFileToOpen() = 0;
    // The same, showing first the files of filter ("CSV (*.csv)").
    virtual std::string chooseFileOfType(const std::string& filter) {
        (void)filter;
        return chooseFileToOpen();
    }
};

}  // namespace tavolario
