// Ranking reports: the window's rows, the text file with its fixed header
// and columns, and the printed ranking whose line spacing follows the height
// of the font in force.
#include "core/reports/ranking_reports.h"

#include <algorithm>

#include "core/reports/formatting.h"
#include "core/reports/page_geometry.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

int sampleHeight(PageCanvas& canvas) {
    return canvas.textHeight("Hi there!");
}

bool anyPenalty(const std::vector<RankedPair>& ranked) {
    return std::any_of(ranked.begin(), ranked.end(), [](const RankedPair& p) { return p.penalty != 0; });
}

bool anyNote(const std::vector<RankedPair>& ranked) {
    return std::any_of(ranked.begin(), ranked.end(), [](const RankedPair& p) { return !p.note.empty(); });
}

// The penalty as every ranking shows it: "-2.00"; empty without one.
std::string penaltyText(const RankedPair& p) {
    return p.penalty != 0 ? "-" + format("%.2f", static_cast<double>(p.penalty)) : "";
}

// What follows the percentage on a line of the file or of the page: the
// penalty and the note, each in its column when some pair has one.
std::string penaltyAndNote(const RankedPair& p, bool penalties, bool notes) {
    std::string text;
    if (penalties) text += format("   %6s", penaltyText(p).c_str());
    if (notes && !p.note.empty()) text += "   " + p.note;
    text.erase(text.find_last_not_of(' ') + 1);  // nothing after the last figure
    return text;
}

// One list of the results file: its heading, then its pairs; the penalty
// and note columns only when a pair of the ranking has one.
std::string listText(const std::vector<RankedPair>& ranked, RankingList list, const std::string& title) {
    const bool penalties = anyPenalty(ranked), notes = anyNote(ranked);
    std::string text;
    const std::string columns = std::string(" POS.   ID         NOME COPPIA           MP      %") +
                                (penalties ? "        Pen." : "") +
                                (notes ? (penalties ? "   Note" : "      Note") : "") + "\n";
    for (const std::string& heading :
         {std::string("           ZE.MO Tavolario V 1.0\n\n\n"), "             " + title + "\n\n", columns}) {
        text += format("  %s \n", heading.c_str());
    }
    for (const RankedPair& p : ranked) {
        if (p.list != list) continue;
        // The name counted in characters, for the columns after it to stay in line.
        const std::string mp = format("%5.2f", static_cast<double>(p.mpTotal));
        const std::string percent = format("%5.2f", static_cast<double>(p.percent));
        // The penalty and the note in one column, whatever the width of the figures before them.
        std::string extra = penaltyAndNote(p, penalties, notes);
        if (!extra.empty())
            extra = std::string(11 - std::min<size_t>(mp.size() + percent.size(), 11), ' ') + extra;
        text += format("%5d  %5d   ", p.position, static_cast<int>(p.pairNumber)) +
                characterField(p.name, 25) + " " + mp + "   " + percent + extra + "\n";
    }
    return text;
}

}  // namespace

namespace {

std::vector<std::string> footnote(bool penalties, bool notes, bool byVoti) {
    std::vector<std::string> foot;
    if (penalties)
        foot.push_back(byVoti ? "Penalità: Voti tolti dalla media (la stessa parte di top tolta "
                                "alla percentuale)"
                              : "Penalità: punti match tolti dall'arbitro (tolti anche dalla percentuale)");
    if (notes) foot.push_back(kRankingNoteLegend);
    return foot;
}

}  // namespace

std::vector<std::string> rankingFootnote(const std::vector<RankedPair>& ranked, bool byVoti) {
    return footnote(anyPenalty(ranked), anyNote(ranked), byVoti);
}

std::vector<std::string> rankingRowsFootnote(const std::vector<RankingRow>& rows) {
    if (rows.empty()) return {};
    return footnote(!rows[0][kRankingPenalty].empty(), !rows[0][kRankingNote].empty(),
                    rows[0][3] == "   ---");
}

std::vector<RankingRow> rankingRows(const std::vector<RankedPair>& ranked, bool byVoti) {
    std::vector<RankingRow> rows;
    rows.push_back({"Posiz.", "Id Coppia", "        Nomi coppia", byVoti ? "   ---" : "Pti MP",
                    byVoti ? " Voti" : " Perc", anyPenalty(ranked) ? "Penalità" : "",
                    anyNote(ranked) ? "Note" : ""});
    RankingList list = RankingList::All;
    for (const RankedPair& p : ranked) {
        // With two winners each list opens with its own title row.
        if (p.list != list) rows.push_back({"", "", rankingListTitle(p.list), "", "", "", ""});
        list = p.list;
        rows.push_back({text(p.position), shortestDecimal(p.pairNumber), p.name,
                        byVoti ? "   ---" : twoDecimals(p.mpTotal),
                        twoDecimals(byVoti ? p.votiAverage : p.percent), penaltyText(p), p.note});
    }
    return rows;
}

std::string resultsFileText(const std::vector<RankedPair>& ranked, const std::string& title) {
    std::string text;
    // With two winners, each list in the layout of the one list, its title
    // naming the line.
    std::vector<RankingList> lists{RankingList::All};
    if (!ranked.empty() && ranked.front().list != RankingList::All)
        lists = {RankingList::NorthSouth, RankingList::EastWest};
    for (const RankingList list : lists) {
        if (list == RankingList::EastWest) text += "\n";
        const std::string listTitle =
            list == RankingList::All ? title : title + " - " + rankingListTitle(list);
        text += listText(ranked, list, listTitle);
    }
    const std::vector<std::string> foot = rankingFootnote(ranked, false);
    if (!foot.empty()) text += "\n";
    for (const std::string& line : foot)
        text += "  " + line + "\n";
    return withCrLf(text);
}

namespace {

// The first text of a ranking row: position, pair number, name right-aligned.
std::string rankingRowText(const RankedPair& p) {
    return format("        %5d   %5d %50s", p.position, static_cast<int>(p.pairNumber), p.name.c_str());
}

// Where the matchpoints and percentages start: at x 1500, or further right
// when a long name would reach them, so that no number prints over a name.
// Measured in the rows' font, the same for every row.
int numbersColumn(const std::vector<RankedPair>& ranked, PageCanvas& canvas) {
    int inkEnd = 0;
    for (const RankedPair& p : ranked) {
        std::string text = rankingRowText(p);
        text.erase(text.find_last_not_of(' ') + 1);
        inkEnd = std::max(inkEnd, 20 + canvas.textWidth(text));
    }
    return std::max(1500, inkEnd + canvas.textWidth("  "));
}

}  // namespace

void drawRanking(const std::vector<RankedPair>& ranked, PageCanvas& canvas, const std::string& title,
                 const std::string& event) {
    canvas.setFontHeight(75);
    canvas.textOut(600, (sampleHeight(canvas) + 10) * 1, "ZE.MO Tavolario V 1.0\n\n\n");
    canvas.setFontHeight(70);
    canvas.textOut(title == kFinalTitle ? 750 : 300, (sampleHeight(canvas) + 10) * 2, title);
    if (!event.empty()) {
        canvas.setFontHeight(55);
        canvas.textOut(300, (sampleHeight(canvas) + 10) * 3 + 40, event);
    }
    canvas.setFontName("Courier");
    canvas.setFontHeight(55);
    const int numbers = numbersColumn(ranked, canvas);
    canvas.setFontHeight(65);
    // The column headings stand over their columns: "MP" and "%" over the numbers.
    const int headingY = (sampleHeight(canvas) + 10) * 4;
    canvas.textOut(20, headingY, "      POS.  ID                  NOME COPPIA");
    canvas.textOut(numbers, headingY, "   MP      %");
    // The penalty and the note start at one place on every line, whatever
    // the width of the matchpoints before them.
    canvas.setFontHeight(55);
    const int extras = numbers + canvas.textWidth("100.00     100.00");
    const bool penalties = anyPenalty(ranked), notes = anyNote(ranked);
    canvas.setFontHeight(65);
    if (penalties || notes)
        canvas.textOut(extras, headingY,
                       std::string(penalties ? "     Pen." : "") + (notes ? "   Note" : ""));
    canvas.setFontHeight(55);
    int line = 5;
    RankingList list = RankingList::All;
    for (const RankedPair& p : ranked) {
        if (canvas.penY() > kPageBottom) {
            canvas.newPage();
            line = 2;
        }
        if (p.list != list) {
            // With two winners each list opens with its title.
            if (list != RankingList::All) ++line;
            canvas.textOut(20, (sampleHeight(canvas) + 30) * line,
                           std::string("  ") + rankingListTitle(p.list));
            ++line;
            list = p.list;
        }
        canvas.textOut(20, (sampleHeight(canvas) + 30) * line, rankingRowText(p));
        canvas.textOut(
            numbers, (sampleHeight(canvas) + 30) * line,
            format("%5.2f     %5.2f", static_cast<double>(p.mpTotal), static_cast<double>(p.percent)));
        const std::string extra = penaltyAndNote(p, penalties, notes);
        if (!extra.empty()) canvas.textOut(extras, (sampleHeight(canvas) + 30) * line, extra);
        ++line;
    }
    ++line;  // a line between the pairs and the words under them
    for (const std::string& words : rankingFootnote(ranked, false)) {
        if (canvas.penY() > kPageBottom) {
            canvas.newPage();
            line = 2;
        }
        canvas.textOut(20, (sampleHeight(canvas) + 30) * line, words);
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

}  // namespace tavolario
