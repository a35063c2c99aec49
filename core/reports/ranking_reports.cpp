// Ranking reports: the text file with its fixed header and columns, and the
// printed ranking whose line spacing follows the height of the font in force.
#include "core/reports/ranking_reports.h"

#include <algorithm>

#include "core/files/safe_file.h"
#include "core/reports/formatting.h"

namespace tavolario {
namespace {

int rankedPairs(const Tournament& t) {
    return std::clamp(t.ResultSize.pairs, 0, kMaxPairIndexes);
}

int sampleHeight(PageCanvas& canvas) {
    return canvas.textHeight("Hi there!");
}

}  // namespace

void writeResultsFile(const Tournament& t, const std::string& path, Dialogs& ui) {
    std::string text;
    for (const char* heading :
         {"           ZE.MO Tavolario V 1.0\n\n\n", "             Classifica Finale\n\n",
          " POS.   ID         NOME COPPIA           MP      %\n"}) {
        text += format("  %s \n", heading);
    }
    const ScoreTables& s = t.scores;
    for (int k = 0; k < rankedPairs(t); ++k) {
        const int q = s.orderByMP[k];
        const Standing& standing = s.standings[q];
        text += format("%5d  %5d   %25.25s %5.2f   %5.2f\n", k + 1, static_cast<int>(standing.pairNumber),
                       t.pairNames[q].c_str(), static_cast<double>(standing.mpTotal),
                       static_cast<double>(standing.percent));
    }
    if (!replaceFileSafely(path, withCrLf(text))) ui.message("Apertura file", "ERRORE");
}

void saveResults(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (!t.outFilesRead) {
        ui.message("Prima fare la classifica", "ATTENZIONE");
        return;
    }
    if (path.empty()) return;
    writeResultsFile(t, path, ui);
}

void drawRanking(const Tournament& t, PageCanvas& canvas) {
    canvas.setFontHeight(75);
    canvas.textOut(600, (sampleHeight(canvas) + 10) * 1, "ZE.MO Tavolario V 1.0\n\n\n");
    canvas.setFontHeight(70);
    canvas.textOut(750, (sampleHeight(canvas) + 10) * 2, "Classifica Finale");
    canvas.setFontHeight(65);
    canvas.setFontName("Courier");
    canvas.textOut(20, (sampleHeight(canvas) + 10) * 4,
                   "      POS.  ID                  NOME COPPIA                               MP       %");
    canvas.setFontHeight(55);
    int line = 5;
    const ScoreTables& s = t.scores;
    for (int k = 0; k < rankedPairs(t); ++k) {
        const int q = s.orderByMP[k];
        const Standing& standing = s.standings[q];
        if (canvas.penY() > 3900) {
            canvas.newPage();
            line = 2;
        }
        canvas.textOut(20, (sampleHeight(canvas) + 30) * line,
                       format("        %5d   %5d %50s", k + 1, static_cast<int>(standing.pairNumber),
                              t.pairNames[q].c_str()));
        canvas.textOut(1500, (sampleHeight(canvas) + 30) * line,
                       format("%5.2f     %5.2f", static_cast<double>(standing.mpTotal),
                              static_cast<double>(standing.percent)));
        ++line;
    }
}

void printReport(PageCanvas& canvas, int copies, const std::function<void(PageCanvas&)>& draw) {
    canvas.beginJob("Stampa di ZEMO Tavolario V20");
    for (int copy = 0; copy < std::max(copies, 1); ++copy) {
        if (copy > 0) canvas.newPage();
        draw(canvas);
    }
    canvas.endJob();
}

bool canPrintResults(const Tournament& t, Dialogs& ui) {
    if (t.outFilesRead) return true;
    ui.message("Prima leggere i files *.OUT", "ATTENZIONE");
    return false;
}

}  // namespace tavolario
