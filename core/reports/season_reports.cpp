// The season ranking's sheet, its printed page and its web page. The sheet
// holds every text, so the window, the paper and the page say the same.
#include "core/reports/season_reports.h"

#include <algorithm>
#include <climits>

#include "core/records/evening_settings.h"
#include "core/reports/formatting.h"
#include "core/reports/page_geometry.h"
#include "core/reports/results_page.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

// "12,50": two decimals and a decimal comma, as the rankings show a figure.
std::string figureText(double figure) {
    std::string text = format("%.2f", figure);
    // Every '.' becomes a comma, so 12.5 formats as "12.50" and leaves as "12,50".
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// "10, 8, 6,5": the points of the places as a director reads them.
std::string pointsText(const std::vector<double>& points) {
    std::string text;
    for (const double p : points) {
        if (!text.empty()) text += ", ";
        // "%g" drops trailing zeros, so 10 stays "10" and 6.5 becomes "6,5"; the separator goes
        // only before the second and later points, and no points give an empty text.
        std::string one = format("%g", p);
        std::replace(one.begin(), one.end(), '.', ',');
        text += one;
    }
    return text;
}

// The dates given choose the opening: both give "Dal ... al ...", only the start "Dal ...", only
// the end "Fino al ...", neither "Tutte le serate"; then comes the count, with 0 and 1 worded on
// their own, e.g. ", 3 serate".
std::string periodText(const SeasonRankOptions& o, size_t evenings) {
    std::string period = !o.from.empty() && !o.to.empty()
                             ? "Dal " + shownDate(o.from) + " al " + shownDate(o.to)
                         : !o.from.empty() ? "Dal " + shownDate(o.from)
                         : !o.to.empty()   ? "Fino al " + shownDate(o.to)
                                           : std::string("Tutte le serate");
    return period + (evenings == 0   ? ", nessuna serata registrata"
                     : evenings == 1 ? ", 1 serata"
                                     : ", " + std::to_string(evenings) + " serate");
}

std::string schemeText(const SeasonRankOptions& o) {
    // PercentSum and PointsPerPlace return at once; BestAverage, and any value not named here,
    // leaves the switch for the average text below.
    switch (o.scheme) {
        case SeasonScheme::PercentSum:
            return "somma delle percentuali";
        case SeasonScheme::PointsPerPlace:
            return "punti per piazzamento (" + pointsText(o.points) + "), i pari merito dividono i punti";
        case SeasonScheme::BestAverage:
            break;
    }
    // INT_MAX stands for every evening; best 5 with minimum 3 gives "media delle 5 serate
    // migliori, classificati con almeno 3 serate", the minimum named only when above 1.
    std::string text = o.best == INT_MAX ? std::string("media delle percentuali di tutte le serate")
                       : o.best == 1     ? std::string("la migliore serata")
                                         : "media delle " + std::to_string(o.best) + " serate migliori";
    if (o.minimum > 1) text += ", classificati con almeno " + std::to_string(o.minimum) + " serate";
    return text;
}

const char* figureHeading(SeasonScheme scheme) {
    switch (scheme) {
        case SeasonScheme::PercentSum:
            return "Somma %";
        case SeasonScheme::PointsPerPlace:
            return "Punti";
        case SeasonScheme::BestAverage:
            break;
    }
    return "Media %";
}

// The line pitch of the printed sheet is the height of a sample text in the font set last, so each
// pitch follows the latest setFontHeight.
int sampleHeight(PageCanvas& canvas) {
    return canvas.textHeight("Hi there!");
}

// The line's number columns, right-aligned in a fixed pitch.
std::string numbersText(const std::array<std::string, 5>& line) {
    // Only columns 2 to 4 are printed here; right-aligned in widths 6, 8 and 9, they line up only
    // in the fixed-pitch font set before the rows.
    return format("%6s  %8s  %9s", line[2].c_str(), line[3].c_str(), line[4].c_str());
}

}  // namespace

SeasonSheet seasonSheet(const std::vector<SeasonRow>& rows, const std::vector<SeasonEvening>& evenings,
                        const SeasonRankOptions& options) {
    SeasonSheet sheet;
    sheet.title = std::string("Classifica del campionato - ") + (options.byPlayer ? "Giocatori" : "Coppie");
    for (const SeasonEvening& e : evenings)
        if (!e.club.empty()) sheet.club = e.club;
    sheet.subtitle = periodText(options, evenings.size()) + " - " + schemeText(options);
    sheet.heading = {"Pos.", options.byPlayer ? "Giocatore" : "Coppia", "Serate", "Scartate",
                     figureHeading(options.scheme)};
    for (const SeasonRow& row : rows)
        sheet.lines.push_back({row.place == 0 ? std::string("-") : std::to_string(row.place), row.name,
                               std::to_string(row.counted), std::to_string(row.dropped),
                               figureText(row.figure)});
    return sheet;
}

void drawSeasonSheet(const SeasonSheet& sheet, PageCanvas& canvas) {
    canvas.setFontHeight(75);
    canvas.textOut(600, (sampleHeight(canvas) + 10) * 1, "ZE.MO Tavolario V 1.0");
    canvas.setFontHeight(70);
    canvas.textOut(300, (sampleHeight(canvas) + 10) * 2, sheet.title);
    canvas.setFontHeight(55);
    // The club, then the period and the scheme, each on a line of its own.
    int y = (sampleHeight(canvas) + 10) * 3 + 40;
    // Empty texts are skipped without moving y, so a missing club leaves no blank line.
    for (const std::string& under : {sheet.club, sheet.subtitle}) {
        if (under.empty()) continue;
        canvas.textOut(300, y, under);
        y += sampleHeight(canvas) + 10;
    }
    // Courier is set before any width is measured, so the column positions fit the font the rows
    // are drawn in.
    canvas.setFontName("Courier");
    canvas.setFontHeight(55);
    // The numbers start after the longest name, never over it.
    int nameEnd = canvas.textWidth(sheet.heading[1]);
    for (const auto& line : sheet.lines)
        nameEnd = std::max(nameEnd, canvas.textWidth(line[1]));
    const int nameX = 20 + canvas.textWidth("  Pos.  ");
    // The numbers never start left of 1500; a longer name pushes them right by its width plus two
    // spaces.
    const int numbersX = std::max(1500, nameX + nameEnd + canvas.textWidth("  "));
    const auto headings = [&](int y) {
        canvas.textOut(20, y, format("  %4s", sheet.heading[0].c_str()));
        canvas.textOut(nameX, y, sheet.heading[1]);
        canvas.textOut(numbersX, y, numbersText(sheet.heading));
    };
    int line = 6;
    headings((sampleHeight(canvas) + 30) * line++);
    for (const auto& row : sheet.lines) {
        // The pen position is checked before each row, so once it is past kPageBottom the row goes
        // to a fresh page under repeated headings.
        if (canvas.penY() > kPageBottom) {
            canvas.newPage();
            line = 2;
            headings((sampleHeight(canvas) + 30) * line++);
        }
        const int y = (sampleHeight(canvas) + 30) * line++;
        canvas.textOut(20, y, format("  %4s", row[0].c_str()));
        canvas.textOut(nameX, y, row[1]);
        canvas.textOut(numbersX, y, numbersText(row));
    }
}

std::string seasonPage(const SeasonSheet& sheet) {
    // Display conversion runs first, so whatever it produces is escaped as well.
    const auto html = [](const std::string& text) { return escapeHtml(toDisplayText(text)); };
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        html(sheet.title) + (sheet.club.empty() ? "" : " - " + html(sheet.club)) +
        "</title>\n<style>\n"
        "body{font-family:\"DejaVu Sans\",Arial,sans-serif;margin:0 auto;max-width:48em;padding:0 .6em;"
        "color:#123}\n"
        "h1{font-size:1.5em;margin:.6em 0 .2em}p.sotto{color:#456;margin:.2em 0 .8em}\n"
        ".scorri{overflow-x:auto}table{border-collapse:collapse;margin:.3em 0;width:100%}\n"
        "th,td{border:1px solid #bcd;padding:.2em .5em;text-align:right;white-space:nowrap}\n"
        "th{background:#dfe}td.nome,th.nome{text-align:left;white-space:normal}\n"
        "tr:nth-child(even) td{background:#f6faf8}tr.fuori td{color:#789;font-style:italic}\n"
        "@media (max-width:40em){body{font-size:14px}th,td{padding:.1em .25em}}\n"
        "@media print{body{font-size:9pt}}\n"
        "</style>\n</head>\n<body>\n<header>\n<h1>" +
        html(sheet.title) + "</h1>\n";
    if (!sheet.club.empty()) out += "<p class=\"sotto\"><b>" + html(sheet.club) + "</b></p>\n";
    out += "<p class=\"sotto\">" + html(sheet.subtitle) + "</p>\n</header>\n<main>\n";
    // The scorri wrapper lets the table scroll sideways on a narrow phone instead of squeezing its
    // columns.
    out += "<div class=\"scorri\"><table id=\"campionato\">\n<tr>";
    for (size_t k = 0; k < sheet.heading.size(); ++k)
        out += (k == 1 ? "<th class=\"nome\">" : "<th>") + html(sheet.heading[k]) + "</th>";
    out += "</tr>\n";
    for (const auto& line : sheet.lines) {
        // Those with too few evenings stand apart, below the ranked ones.
        out += line[0] == "-" ? "<tr class=\"fuori\">" : "<tr>";
        for (size_t k = 0; k < line.size(); ++k)
            out += (k == 1 ? "<td class=\"nome\">" : "<td>") + html(line[k]) + "</td>";
        out += "</tr>\n";
    }
    // With no lines the table keeps its headings and shows one message row spanning all five
    // columns.
    if (sheet.lines.empty())
        out += "<tr><td class=\"nome\" colspan=\"5\">Nessuna serata registrata nel periodo.</td></tr>\n";
    out += "</table></div>\n</main>\n</body>\n</html>\n";
    return out;
}

}  // namespace tavolario
