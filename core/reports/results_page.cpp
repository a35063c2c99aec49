// The results page: self-contained HTML with inline CSS and no script. The
// anchors are #classifica, #classifica-voti, #coppia-<pair>, #board-<board>
// and #licita-<board>-<NS pair>, so that a club can link to them.
#include "core/reports/results_page.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/files/calls.h"
#include "core/files/corrections_file.h"
#include "core/files/pbn_file.h"
#include "core/movement/movement_check.h"
#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"
#include "core/reports/formatting.h"
#include "core/reports/hand_reports.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/auction_contract.h"
#include "core/scoring/duplicate_score.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

// The log's lines about the results, without its notes about the folder.
std::vector<std::string> resultCorrections(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (!isFolderNote(line)) kept.push_back(line);
    }
    return kept;
}

const char* const kStyle = R"(
body{font-family:"DejaVu Sans",Arial,sans-serif;margin:0 auto;max-width:60em;padding:0 .6em;color:#123}
h1{font-size:1.5em;margin:.6em 0 .2em}h2{font-size:1.2em;margin:1.2em 0 .3em;border-bottom:2px solid #2a7}
h3{font-size:1em;margin:1em 0 .3em}nav a{margin-right:.8em}ul.rettifiche{font-size:.9em;padding-left:1.2em}p.provvisoria{background:#fff3c4;border:1px solid #e0b000;padding:.4em .6em}
.scorri{overflow-x:auto}table{border-collapse:collapse;margin:.3em 0}
th,td{border:1px solid #bcd;padding:.15em .4em;text-align:right;white-space:nowrap}
th{background:#dfe}td.nome,th.nome{text-align:left;white-space:normal}th.linea{text-align:left;background:#bfe3d0}
tr:nth-child(even) td{background:#f6faf8}.parola{text-align:left;font-style:italic}
.licita td{text-align:center;min-width:3.2em}.licita td small{display:block;color:#a33;font-size:.75em}
.licita td.lento{background:#fdd;font-weight:bold}.vuln{background:#f99}.nonvuln{background:#9e9}
p.corretta{background:#fff3c4;border:1px solid #e0b000;padding:.2em .5em;font-size:.9em}.rosso{color:#c00}.info{color:#456}
table.mani td{border:none;background:none;text-align:left;vertical-align:top;padding:.2em .6em}
table.mani td.centro{text-align:center;vertical-align:middle;color:#456;font-size:.85em}
.mano b{display:block;font-size:.85em;color:#456}.mano span.seme{display:inline-block;width:1.1em}
table.cartevist th,table.cartevist td{text-align:center;min-width:1.8em}
@media (max-width:40em){body{font-size:14px}th,td{padding:.1em .25em}}
@media print{body{font-size:9pt}.scorri{overflow:visible}nav{display:none}h2{page-break-before:always}h2:first-of-type{page-break-before:auto}a{color:inherit;text-decoration:none}}
)";

std::string html(const std::string& bytes) {
    return escapeHtml(toDisplayText(bytes));
}

// The suit symbols from spades down, as bytes.

// Shows the red suits in red, the symbols as they are.
std::string withSuits(const std::string& escaped) {
    std::string out;
    for (size_t i = 0; i < escaped.size();) {
        bool red = false;
        for (const char* suit : {"\xE2\x99\xA5", "\xE2\x99\xA6", "\xE2\x99\xA1", "\xE2\x99\xA2"})
            red = red || escaped.compare(i, 3, suit) == 0;
        if (red) {
            out += "<span class=\"rosso\">" + escaped.substr(i, 3) + "</span>";
            i += 3;
        } else {
            out += escaped[i++];
        }
    }
    return out;
}

// "NT" as Italian players write it: "SA".
std::string italianStrain(const std::string& text) {
    const size_t nt = text.find("NT");
    return nt == std::string::npos ? text : text.substr(0, nt) + "SA" + text.substr(nt + 2);
}

// A seat as the page names it ("Nord", "Est", "Sud", "Ovest"), from the
// letter the files use; empty for none or an unknown one.
std::string seatName(char letter) {
    const std::string shown = declarerForDisplay(letter);
    const size_t seat = shown.empty() ? std::string::npos : std::string("NESO").find(shown);
    return seat < kSeats ? kSeatNames[seat] : "";
}

// A line of the log of corrections as the page writes results: no trump as
// "SA" and each declarer by its seat's name ("3NT+1 E" reads "3SA+1 Est").
// The log keeps the files' own forms; the line is otherwise as written.
std::string correctionShown(const std::string& line) {
    std::string out;
    bool afterContract = false;
    for (size_t at = 0; at < line.size();) {
        const size_t space = line.find(' ', at);
        const size_t end = space == std::string::npos ? line.size() : space;
        std::string word = line.substr(at, end - at);
        const bool isContract =
            word.size() >= 2 && word[0] >= '1' && word[0] <= '7' &&
            (word.compare(1, 2, "NT") == 0 || (static_cast<unsigned char>(word[1]) == 0xE2));
        if (isContract) {
            word = italianStrain(word);
        } else if (afterContract && word.size() == 1) {
            const std::string seat = seatName(word[0]);
            if (!seat.empty()) word = seat;
        }
        afterContract = isContract;
        out += word;
        if (space == std::string::npos) break;
        out += ' ';
        at = space + 1;
    }
    return out;
}

std::string number(float value) {
    return value < 0 ? "&mdash;" : format("%.2f", static_cast<double>(value));
}

struct Result {
    int table = 0, line = 0, round = 0;
    const BoardResult* record = nullptr;
};

// The loaded results, board by board, in the order of the listing.
std::vector<Result> resultsByBoard(const Tournament& t) {
    const std::vector<int> rounds = roundsOfLines(t.evening->results);
    std::vector<Result> results;
    for (int board = 1; board <= loadedBoards(t); ++board) {
        for (int line = 0; line < loadedLines(t); ++line) {
            for (int table = 0; table < loadedTables(t); ++table) {
                const BoardResult& r = t.evening->results.boardResults[table][line];
                if (r.board == board) results.push_back({table + 1, line, rounds[line], &r});
            }
        }
    }
    return results;
}

class Page {
  public:
    Page(const Tournament& t, const std::vector<std::string>& corrections, const std::string& updated)
        : t_(t),
          corrections_(resultCorrections(corrections)),
          updated_(updated),
          status_(eveningStatus(t.evening->results)),
          results_(resultsByBoard(t)) {
        // A board some table has still to play shows none of its results.
        for (const Result& r : results_) {
            if (!hasResult(*r.record) && !isSitOut(t.evening->results, *r.record))
                inPlay_.insert(r.record->board);
        }
    }

    std::string render() {
        // The club, the event and the date name the page, as they head every sheet.
        const EveningSettings& settings = t_.evening->settings;
        const std::string date = shownDate(settings.date);
        const std::string title = !settings.club.empty() || !settings.event.empty() ? eventHeading(settings)
                                  : date.empty()                                    ? std::string("Torneo")
                                                                                    : "Torneo del " + date;
        out_ += "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n";
        out_ += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
        out_ +=
            "<title>Risultati — " + html(title) + "</title>\n<style>" + std::string(kStyle) + "</style>\n";
        out_ += "</head>\n<body>\n";
        heading(title);
        out_ += "<main>\n";
        ranking(false);
        ranking(true);
        correctionList();
        out_ += "<h2 id=\"coppie\">Le coppie</h2>\n";
        for (const RankedPair& p : rankedPairs(t_, false))
            pairEvening(p.pairIndex);
        out_ += "<h2 id=\"boards\">I boards</h2>\n";
        for (int board = 1; board <= loadedBoards(t_); ++board)
            travellers(board);
        out_ += "</main>\n</body>\n</html>\n";
        return out_;
    }

  private:
    int pairNumber(int index) const { return static_cast<int>(t_.scores.standings[index].pairNumber); }
    int indexOf(int pair) const { return pairIndexOf(pair, t_.evening->results.size.tables); }
    std::string nameOf(int pair) const {
        const int index = indexOf(pair);
        return index >= 0 && index < kMaxPairIndexes ? trimmed(t_.evening->names[index]) : "";
    }
    std::string pairLink(int pair) const {
        return "<a href=\"#coppia-" + text(pair) + "\">" + text(pair) + "</a>";
    }
    std::string boardLink(int board) const {
        return "<a href=\"#board-" + text(board) + "\">" + text(board) + "</a>";
    }

    void heading(const std::string& title) {
        const LoadedResults& results = t_.evening->results;
        const ResultSize& size = results.size;
        const EveningSettings& settings = t_.evening->settings;
        out_ +=
            "<header>\n<h1>" + html(title) + "</h1>\n<p class=\"info\">" +
            escapeHtml(movementKindText(results.kind)) + " &middot; " + text(size.tables) +
            " tavoli &middot; " + text(size.pairs - (results.absentPair != 0 ? 1 : 0)) + " coppie &middot; " +
            text(size.boards) + " boards &middot; " + text(size.rounds) + " turni &middot; " +
            (t_.setup.neuberg ? "punti match con Neuberg" : "punti match senza Neuberg") +
            (results.twoWinners ? " &middot; due vincitori" : "") +
            (settings.switchedRounds.empty() ? "" : " &middot; cambio di linea") +
            (settings.director.empty() ? "" : " &middot; direttore " + html(settings.director)) + "</p>\n";
        if (!status_.complete()) {
            out_ += "<p class=\"provvisoria\">" + escapeHtml(rankingTitle(status_)) +
                    (updated_.empty() ? "" : " &middot; aggiornata alle " + escapeHtml(updated_)) +
                    ". I boards ancora in gioco non mostrano risultati.</p>\n";
        }
        out_ +=
            "<nav><a href=\"#classifica\">Classifica</a><a href=\"#classifica-voti\">Classifica per Voti</a>"
            "<a href=\"#coppie\">Coppie</a><a href=\"#boards\">Boards</a>";
        if (!corrections_.empty()) out_ += "<a href=\"#rettifiche\">Rettifiche</a>";
        out_ += "</nav>\n</header>\n";
    }

    // Every result the director corrected by hand, as the log has it.
    void correctionList() {
        if (corrections_.empty()) return;
        out_ += "<h2 id=\"rettifiche\">Rettifiche</h2>\n<ul class=\"rettifiche\">\n";
        for (const std::string& line : corrections_)
            out_ += "<li>" + withSuits(html(correctionShown(line))) + "</li>\n";
        out_ += "</ul>\n";
    }

    void ranking(bool byVoti) {
        const std::string kind = status_.complete() ? "Classifica" : "Classifica provvisoria";
        out_ += byVoti ? "<h2 id=\"classifica-voti\">" + kind + " per Voti</h2>\n"
                       : "<h2 id=\"classifica\">" + kind + " per punti match</h2>\n";
        out_ +=
            "<div class=\"scorri\"><table class=\"classifica\">\n<tr><th>Pos.</th><th>Coppia</th>"
            "<th class=\"nome\">Nomi</th>";
        const std::vector<RankedPair> ranked = rankedPairs(t_, byVoti);
        const bool penalties =
            std::any_of(ranked.begin(), ranked.end(), [](const RankedPair& p) { return p.penalty != 0; });
        const bool notes =
            std::any_of(ranked.begin(), ranked.end(), [](const RankedPair& p) { return !p.note.empty(); });
        out_ += byVoti ? "<th>Voti</th>" : "<th>Punti MP</th><th>%</th><th>Voti</th>";
        if (penalties) out_ += "<th>Penalità</th>";
        if (notes) out_ += "<th class=\"nome\">Note</th>";
        out_ += "</tr>\n";
        const int columns = (byVoti ? 4 : 6) + (penalties ? 1 : 0) + (notes ? 1 : 0);
        RankingList list = RankingList::All;
        for (const RankedPair& p : ranked) {
            if (p.list != list) {
                list = p.list;
                out_ += "<tr><th class=\"linea\" colspan=\"" + text(columns) + "\">" +
                        rankingListTitle(list) + "</th></tr>\n";
            }
            const int pair = static_cast<int>(p.pairNumber);
            out_ += "<tr><td>" + text(p.position) + (p.shared ? "=" : "") + "</td><td>" + pairLink(pair) +
                    "</td><td class=\"nome\"><a href=\"#coppia-" + text(pair) + "\">" +
                    html(trimmed(p.name)) + "</a></td>";
            if (!byVoti) out_ += "<td>" + number(p.mpTotal) + "</td><td>" + number(p.percent) + "</td>";
            out_ += "<td>" + number(p.votiAverage) + "</td>";
            if (penalties)
                out_ += "<td>" + (p.penalty != 0 ? "&minus;" + number(p.penalty) : std::string()) + "</td>";
            if (notes) out_ += "<td class=\"nome\">" + html(p.note) + "</td>";
            out_ += "</tr>\n";
        }
        out_ += "</table></div>\n";
        for (const std::string& line : rankingFootnote(ranked, byVoti))
            out_ += "<p class=\"info\">" + html(line) + "</p>\n";
    }

    // The contract as played, with its result: "4♠=", "3NTX-2"; the other
    // kinds of result in words.
    std::string contractCell(const BoardResult& r) const {
        switch (scoreCodeOf(r.contract, r.score)) {
            case ScoreCode::PassedOut:
                return "<td class=\"parola\" colspan=\"3\">Tutti passano</td>";
            case ScoreCode::NotPlayed:
                return "<td class=\"parola\" colspan=\"3\">Non giocato</td>";
            case ScoreCode::Assigned:
                return "<td class=\"parola\" colspan=\"3\">Assegnato " + text(assignedNsPercent(r.score)) +
                       "% - " + text(assignedEwPercent(r.score)) + "%</td>";
            case ScoreCode::Played:
                break;
        }
        if (r.contract.empty() || r.contract[0] < '1' || r.contract[0] > '7')
            return "<td class=\"parola\" colspan=\"3\">Inserito a mano</td>";
        const std::string result = r.result == 0 ? "=" : r.result > 0 ? "+" + text(r.result) : text(r.result);
        return "<td>" + withSuits(html(italianStrain(r.contract))) + result + "</td><td>" +
               seatName(r.declarer) + "</td><td>" + withSuits(html(r.lead)) + "</td>";
    }

    // The result that replaced the one bid, as the traveller writes it.
    std::string correctedResult(const BoardResult& r) const {
        switch (scoreCodeOf(r.contract, r.score)) {
            case ScoreCode::PassedOut:
                return "tutti passano";
            case ScoreCode::NotPlayed:
                return "non giocato";
            case ScoreCode::Assigned:
                return "assegnato " + text(assignedNsPercent(r.score)) + "% - " +
                       text(assignedEwPercent(r.score)) + "%";
            case ScoreCode::Played:
                break;
        }
        if (!contractOf(r.contract)) return "punti inseriti a mano";
        const std::string result = r.result == 0 ? "=" : r.result > 0 ? "+" + text(r.result) : text(r.result);
        const std::string declarer = seatName(r.declarer);
        return withSuits(html(italianStrain(r.contract))) + result + (declarer.empty() ? "" : " " + declarer);
    }

    // The points of a line at a table: its split or weighted score, marked
    // "D" or "P" with the words of the ruling, when the director gave one.
    std::string scoreOf(const BoardResult& r, int table, bool ns) const {
        if (const SplitScore* split = splitScoreAt(t_.evening->results.splitScores, table, r.board)) {
            std::string points;
            for (const ScorePart& part : lineParts(*split, !ns))
                points += (points.empty() ? "" : " + ") +
                          (part.percent == 100 ? "" : text(part.percent) + "% ") + text(part.score);
            return points + " <sup title=\"" + escapeHtml(splitScoreWords(*split)) + "\">" +
                   splitScoreMark(*split) + "</sup>";
        }
        const ScoreCode code = scoreCodeOf(r.contract, r.score);
        if (code == ScoreCode::NotPlayed || code == ScoreCode::Assigned) return "&mdash;";
        return text(ns ? r.score : -r.score);
    }

    std::string marks(int board, int pair) const {
        const int index = indexOf(pair);
        if (board < 1 || board > kMaxBoards || index < 0 || index >= kMaxPairIndexes)
            return "<td></td><td></td>";
        return "<td>" + number(t_.scores.boardMP[board - 1][index]) + "</td><td>" +
               number(t_.scores.boardPercent[board - 1][index]) + "</td>";
    }

    AuctionStanding standingOf(const BoardResult& r) const {
        return auctionStanding(r, t_.evening->results.auctions.at(r.nsPair, r.board));
    }

    std::string auctionLink(const BoardResult& r) const {
        if (standingOf(r) == AuctionStanding::None) return "<td></td>";
        return "<td><a href=\"#licita-" + text(r.board) + "-" + text(r.nsPair) + "\">licita</a></td>";
    }

    void pairEvening(int index) {
        const int pair = pairNumber(index);
        out_ += "<h3 id=\"coppia-" + text(pair) + "\">Coppia " + text(pair) + " &mdash; " +
                html(trimmed(t_.evening->names[index])) + "</h3>\n";
        out_ +=
            "<div class=\"scorri\"><table class=\"serata\">\n<tr><th>Turno</th><th>Board</th><th>Linea</th>"
            "<th class=\"nome\">Avversari</th><th>Contratto</th><th>Dich.</th><th>Attacco</th><th>Punti</th>"
            "<th>MP</th><th>%</th>" +
            std::string(t_.evening->hands.analysis.empty() ? "" : "<th>Sul par</th>") + "<th></th></tr>\n";
        std::vector<Result> own;
        for (const Result& r : results_) {
            if (r.record->nsPair == pair || r.record->ewPair == pair) own.push_back(r);
        }
        std::stable_sort(own.begin(), own.end(),
                         [](const Result& a, const Result& b) { return a.line < b.line; });
        for (const Result& r : own) {
            const bool ns = r.record->nsPair == pair;
            const int opponent = ns ? r.record->ewPair : r.record->nsPair;
            if (isSitOut(t_.evening->results, *r.record)) {
                out_ += "<tr><td>" + text(r.round) + "</td><td>" + text(r.record->board) +
                        "</td><td></td><td class=\"parola\" colspan=\"" +
                        (t_.evening->hands.analysis.empty() ? "8" : "9") + "\">Riposo</td></tr>\n";
                continue;
            }
            if (inPlay_.count(r.record->board)) {
                out_ += "<tr><td>" + text(r.round) + "</td><td>" + text(r.record->board) + "</td><td>" +
                        (ns ? "NS" : "EO") + "</td><td class=\"nome\">" + pairLink(opponent) + " " +
                        html(nameOf(opponent)) + "</td><td class=\"parola\" colspan=\"" +
                        (t_.evening->hands.analysis.empty() ? "7" : "8") +
                        "\">Board ancora in gioco</td></tr>\n";
                continue;
            }
            out_ += "<tr><td>" + text(r.round) + "</td><td>" + boardLink(r.record->board) + "</td><td>" +
                    (ns ? "NS" : "EO") + "</td><td class=\"nome\">" + pairLink(opponent) + " " +
                    html(nameOf(opponent)) + "</td>" + contractCell(*r.record) + "<td>" +
                    scoreOf(*r.record, r.table, ns) + "</td>" + marks(r.record->board, pair) +
                    pairAgainstPar(*r.record, ns) + auctionLink(*r.record) + "</tr>\n";
        }
        out_ += "</table></div>\n";
    }

    // The four hands round the table, with their high-card points; the
    // double dummy tricks and the par under them when analysed.
    void handsOf(int board) {
        const auto deal = t_.evening->hands.deals.find(board);
        if (deal == t_.evening->hands.deals.end()) return;
        auto hand = [&](int seat) {
            std::string cells;
            for (int suit = 0; suit < kSuits; ++suit) {
                const std::string shown = shownRanks(deal->second.hands[seat][suit]);
                cells += "<span class=\"seme\">" + withSuits(kSuitSymbols[suit]) + "</span>" +
                         (shown.empty() ? "&mdash;" : escapeHtml(shown)) + "<br>";
            }
            return "<td class=\"mano\"><b>" + std::string(kSeatNames[seat]) + " (" +
                   text(highCardPoints(deal->second.hands[seat])) + ")</b>" + cells + "</td>";
        };
        // The board number gives the dealer and the vulnerability, as on paper.
        const size_t dealer = std::string("NESW").find(dealerText(board));
        const std::string centre = "Board " + text(board) + "<br>Mazziere " +
                                   (dealer < kSeats ? kSeatNames[dealer] : "?") + "<br>" +
                                   vulnerabilityWords(board);
        out_ += "<table class=\"mani\"><tr><td></td>" + hand(0) + "<td></td></tr><tr>" + hand(3) +
                "<td class=\"centro\">" + centre + "</td>" + hand(1) + "</tr><tr><td></td>" + hand(2) +
                "<td></td></tr></table>\n";
        const auto analysed = t_.evening->hands.analysis.find(board);
        if (analysed == t_.evening->hands.analysis.end()) return;
        const DoubleDummy& dd = analysed->second;
        out_ += "<table class=\"cartevist\"><tr><th></th><th>SA</th>";
        for (const char* symbol : kSuitSymbols)
            out_ += "<th>" + withSuits(symbol) + "</th>";
        out_ += "</tr>\n";
        for (const int seat : {0, 2, 1, 3}) {
            out_ += "<tr><th>" + std::string(kSeatNames[seat]) + "</th>";
            for (int strain = 0; strain < kDdStrains; ++strain)
                out_ += "<td>" + text(dd.tricks[seat][strain]) + "</td>";
            out_ += "</tr>\n";
        }
        out_ += "</table>\n<p class=\"info\">Par: " + withSuits(escapeHtml(parText(dd.par))) + "</p>\n";
    }

    // The difference of a played result's score from the par, seen from one
    // line: North-South's score less the par's, or its opposite for
    // East-West.
    std::string parDifference(const BoardResult& r, bool ns) const {
        const auto analysed = t_.evening->hands.analysis.find(r.board);
        const ScoreCode code = scoreCodeOf(r.contract, r.score);
        if (analysed == t_.evening->hands.analysis.end() || code == ScoreCode::NotPlayed ||
            code == ScoreCode::Assigned) {
            return "<td>&mdash;</td>";
        }
        const int difference = (r.score - analysed->second.par.nsScore) * (ns ? 1 : -1);
        return "<td>" + std::string(difference > 0 ? "+" : "") + text(difference) + "</td>";
    }

    // The traveller's column, there only for an analysed board.
    std::string againstPar(const BoardResult& r) const {
        return t_.evening->hands.analysis.count(r.board) ? parDifference(r, true) : "";
    }

    // The pair's own column, there whenever any board of the evening is
    // analysed.
    std::string pairAgainstPar(const BoardResult& r, bool ns) const {
        return t_.evening->hands.analysis.empty() ? "" : parDifference(r, ns);
    }

    void travellers(int board) {
        out_ += "<h3 id=\"board-" + text(board) + "\">Board " + text(board) + "</h3>\n";
        if (inPlay_.count(board)) {
            out_ +=
                "<p class=\"info\">Board ancora in gioco: il viaggiatore e le licite si vedranno quando "
                "tutti i tavoli lo avranno giocato.</p>\n";
            return;
        }
        handsOf(board);
        out_ +=
            "<div class=\"scorri\"><table class=\"viaggiatore\">\n<tr><th>Tav.</th><th>NS</th><th>EO</th>"
            "<th>Contratto</th><th>Dich.</th><th>Attacco</th><th>Punti NS</th><th>Punti EO</th><th>MP NS</th>"
            "<th>% NS</th><th>MP EO</th><th>% EO</th>" +
            std::string(t_.evening->hands.analysis.count(board) ? "<th>NS sul par</th>" : "") +
            "<th></th></tr>\n";
        std::vector<const BoardResult*> played;
        for (const Result& r : results_) {
            if (r.record->board != board || isSitOut(t_.evening->results, *r.record)) continue;
            const BoardResult& b = *r.record;
            out_ += "<tr class=\"risultato\"><td>" + text(r.table) + "</td><td>" + pairLink(b.nsPair) +
                    "</td><td>" + pairLink(b.ewPair) + "</td>" + contractCell(b) + "<td>" +
                    scoreOf(b, r.table, true) + "</td><td>" + scoreOf(b, r.table, false) + "</td>" +
                    marks(board, b.nsPair) + marks(board, b.ewPair) + againstPar(b) + auctionLink(b) +
                    "</tr>\n";
            played.push_back(&b);
        }
        out_ += "</table></div>\n";
        // The rulings of the board in words, under its traveller.
        for (const SplitScore& split : t_.evening->results.splitScores) {
            if (split.board == board)
                out_ += "<p class=\"info\">" + std::string(splitScoreMark(split)) + ": tavolo " +
                        text(split.table) + ", punteggio " + escapeHtml(splitScoreWords(split)) + "</p>\n";
        }
        for (const BoardResult* b : played) {
            if (standingOf(*b) != AuctionStanding::None) auction(*b);
        }
    }

    // The auction in four columns Nord, Est, Sud, Ovest from the dealer's seat on, with
    // the seconds under each call; calls of 10 seconds or more are marked.
    void auction(const BoardResult& r) {
        const Auction& a = t_.evening->results.auctions.at(r.nsPair, r.board);
        const bool nsVulnerable = r.nsVulnerable != "false", ewVulnerable = r.ewVulnerable != "false";
        out_ += "<div class=\"licita\" id=\"licita-" + text(r.board) + "-" + text(r.nsPair) +
                "\"><h3>Board " + text(r.board) + ", coppie " + pairLink(r.nsPair) + " - " +
                pairLink(r.ewPair) + ": licita</h3>\n";
        const std::string dealer = seatName(r.dealer);
        out_ += "<p class=\"info\">Mazziere " + (dealer.empty() ? "?" : dealer) + " &middot; " +
                (nsVulnerable ? "NS in zona" : "NS in prima") + " &middot; " +
                (ewVulnerable ? "EO in zona" : "EO in prima") + "</p>\n";
        if (standingOf(r) == AuctionStanding::Corrected) {
            out_ += "<p class=\"corretta\">Licita giocata al tavolo; contratto corretto dall&#39;arbitro: " +
                    correctedResult(r) + ".</p>\n";
        }
        out_ += "<table>\n<tr>";
        for (int seat = 0; seat < 4; ++seat) {
            const bool vulnerable = seat % 2 == 0 ? nsVulnerable : ewVulnerable;
            out_ += std::string("<th class=\"") + (vulnerable ? "vuln" : "nonvuln") + "\">" +
                    kSeatNames[seat] + "</th>";
        }
        out_ += "</tr>\n";
        size_t k = 0;
        for (; k < a.calls.size() && a.calls[k] != kCallEnd; ++k) {
            if (k % 4 == 0) out_ += "<tr>";
            const int call = a.calls[k];
            const int seconds = k < a.seconds.size() ? a.seconds[k] : -1;
            if (call == kCallFiller) {
                out_ += "<td></td>";
            } else {
                const bool slow = seconds >= 10;
                out_ += std::string("<td") + (slow ? " class=\"lento\" title=\"10 secondi o più\"" : "") +
                        ">" + withSuits(escapeHtml(callShown(call))) +
                        (seconds >= 0
                             ? "<small>" + text(seconds) + "&Prime;" + (slow ? " &#9201;" : "") + "</small>"
                             : "") +
                        "</td>";
            }
            if (k % 4 == 3) out_ += "</tr>\n";
        }
        if (k % 4 != 0) out_ += "</tr>\n";
        out_ += "</table></div>\n";
    }

    static std::string callShown(int call) {
        return call == kCallPass ? "Passo" : italianStrain(encodeCall(call));
    }

    const Tournament& t_;
    const std::vector<std::string> corrections_;
    const std::string updated_;
    const EveningStatus status_;
    std::set<int> inPlay_;
    std::vector<Result> results_;
    std::string out_;
};

}  // namespace

std::string escapeHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string resultsPage(const Tournament& t, const std::vector<std::string>& corrections,
                        const std::string& updated) {
    return Page(t, corrections, updated).render();
}

}  // namespace tavolario
