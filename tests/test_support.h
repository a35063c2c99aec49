// What the tests share: a recorder of messages in place of the message
// boxes, a fresh tournament state, and a scratch folder per test.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "core/state/double_dummy.h"
#include "core/state/page_canvas.h"

namespace tavolario::testing {

struct Message {
    std::string text;
    std::string caption;
    bool operator==(const Message&) const = default;
};

// Shows a message as "CAPTION: text" in test failures.
inline void PrintTo(const Message& m, std::ostream* out) {
    *out << m.caption << ": " << m.text;
}

// Records every drawing call; a text is as high as the font in force.
class RecordingCanvas : public PageCanvas {
  public:
    struct Text {
        int page, x, y, fontHeight;
        std::string font, text;
    };
    void beginJob(const std::string& title) override { calls.push_back("begin " + title); }
    void endJob() override { calls.push_back("end"); }
    void newPage() override {
        ++page;
        y = 0;
        calls.push_back("page");
    }
    void setFontHeight(int height) override { fontHeight = height; }
    void setFontName(const std::string& name) override { font = name; }
    void setDefaultCharset() override {}
    int textHeight(const std::string&) override { return fontHeight; }
    // Fixed pitch: each byte three fifths of the font height wide.
    int textWidth(const std::string& text) override {
        return static_cast<int>(text.size()) * fontHeight * 3 / 5;
    }
    void textOut(int x, int ty, const std::string& text) override {
        texts.push_back({page, x, ty, fontHeight, font, text});
        y = ty;
        calls.push_back("text");
    }
    int penY() const override { return y; }

    int page = 0, y = 0, fontHeight = 10;
    std::string font = "default";
    std::vector<Text> texts;
    std::vector<std::string> calls;
};

// A print dialog that always chooses the same canvas and copies.
struct FixedPrinter : PrintDialog {
    FixedPrinter(PageCanvas* canvas, int copies) : canvas(canvas), copies(copies) {}
    PageCanvas* choosePrinter(int& chosenCopies, const std::string& pdfPath) override {
        proposedPdf = pdfPath;
        chosenCopies = copies;
        return canvas;
    }
    PageCanvas* canvas;
    int copies;
    std::string proposedPdf;
};

class RecordingDialogs : public Dialogs {
  public:
    explicit RecordingDialogs(bool answer = false) : answer(answer) {}
    void message(const std::string& text, const std::string& caption) override {
        messages.push_back({text, caption});
    }
    bool ask(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        return answer;
    }
    SaveChoice askToSave(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        return saveChoice;
    }
    void progress(int position) override { lastProgress = position; }
    bool cancelRequested() override { return cancel; }

    bool answer;
    SaveChoice saveChoice = SaveChoice::Cancel;  // the answer about typing not saved
    bool cancel = false;
    int lastProgress = -1;
    std::vector<Message> messages;
    std::vector<Message> questions;
};

// A tournament state as start-up leaves it, with the program folder "/gare".
std::unique_ptr<Tournament> freshTournament();

// The evening of t made a new value that the test may change before it
// reads it: a fixture built by hand.
Evening& editEvening(Tournament& t);

// A new empty folder under the system's temporary folder, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The folder text with a trailing separator, as the program sets it.
    std::string text() const { return path_.string() + "/"; }
    std::filesystem::path path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Reads a whole file as bytes (empty when missing).
std::string slurp(const std::filesystem::path& path);
// Writes bytes to a file.
void spit(const std::filesystem::path& path, const std::string& bytes);

// Copies a folder of tests/fixtures into a scratch folder, over any files of the same names.
void copyFixture(const std::string& name, const ScratchFolder& folder);

// Sets kind, tables, boards per round (each with its rule) and, if not
// empty, the rounds, as a director would in the main window.
void setUp(Tournament& t, const std::string& kind, const std::string& tables,
           const std::string& boardsPerRound, const std::string& rounds = "");

// A stand-in for the double dummy library: 3NT for North-South on odd
// boards, 4S for East-West on even ones, so that the simulated tables bid
// and play real contracts; refuses when it is not to be asked.
struct FixedSolver : DoubleDummySolver {
    std::optional<std::vector<DoubleDummy>> solve(const std::vector<Deal>& deals, SearchWatch&) override {
        if (refuse) return std::nullopt;
        std::vector<DoubleDummy> solved;
        for (const Deal& deal : deals) {
            DoubleDummy dd;
            const bool odd = deal.board % 2 != 0;
            for (int seat = 0; seat < kSeats; ++seat)
                dd.tricks[static_cast<size_t>(seat)] =
                    seat % 2 == 0 ? std::array<int, kDdStrains>{odd ? 9 : 3, 2, 3, 4, 5}
                                  : std::array<int, kDdStrains>{4, odd ? 5 : 10, 4, 3, 2};
            dd.par = odd ? Par{"3NT", "NS", 400} : Par{"4S", "EW", -420};
            solved.push_back(dd);
        }
        return solved;
    }
    bool refuse = false;
};

}  // namespace tavolario::testing
