// Scorecards and table centre cards, built from the movement table: where a
// pair sits in every round, with which boards and against whom, and which
// pairs a table sees and where they go next.
#include "core/reports/movement_reports.h"

#include <algorithm>
#include <optional>

#include "core/movement/movement_queries.h"
#include "core/records/pair_numbers.h"
#include "core/reports/formatting.h"
#include "core/reports/page_geometry.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

const std::string kUnderscores50(50, '_');
const std::string kUnderscores56(56, '_');

std::string boardsOfRound(const GeneratedMovement& m, int table, int round) {
    std::string boards;
    const int B = m.size.boardsPerRound;
    for (int slot = round * B; slot < round * B + B && slot < kSlotsPerTable; ++slot) {
        if (!boards.empty()) boards += "-";
        boards += text(m.table[table][slot].board);
    }
    return boards;
}

// Every table where the pair is seated in a regular round.
std::vector<ScorecardLine> regularLines(const GeneratedMovement& m, int pair, int round) {
    std::vector<ScorecardLine> lines;
    const int slot = round * m.size.boardsPerRound;
    if (slot < 0 || slot >= kSlotsPerTable) return lines;
    for (int table = 0; table < movementTables(m); ++table) {
        const MovementEntry& e = m.table[table][slot];
        const bool sitOut = m.absentPair != 0 && (e.nsPair == m.absentPair || e.ewPair == m.absentPair);
        if (e.nsPair == pair)
            lines.push_back(
                {round + 1, table + 1, "NS", boardsOfRound(m, table, round), e.ewPair, false, sitOut});
        else if (e.ewPair == pair)
            lines.push_back(
                {round + 1, table + 1, "EW", boardsOfRound(m, table, round), e.nsPair, false, sitOut});
    }
    return lines;
}

// The added round of the three-table Howell: the three boards in parentheses.
std::optional<ScorecardLine> addedRoundLine(const GeneratedMovement& m, int pair) {
    std::optional<ScorecardLine> line;
    int tableIndex = 0;
    std::string boards = "(";
    for (int k = 0; k < kAddedRoundBoards; ++k) {
        const int slot = kAddedRoundFirstSlot + k;
        for (int table = 0; table < movementTables(m); ++table) {
            const MovementEntry& e = m.table[table][slot];
            if (e.nsPair != pair && e.ewPair != pair) continue;
            if (!line) line = ScorecardLine{};
            tableIndex = table;
            line->side = e.nsPair == pair ? "NS" : "EW";
            boards += text(e.board);
            break;
        }
        boards += k < kAddedRoundBoards - 1 ? "-" : ")";
    }
    if (!line) return line;
    line->round = kRoundsBeforeAddedRound + 1;
    line->table = tableIndex + 1;
    line->boards = boards;
    line->addedRound = true;
    // The opponent is the one of the added round's last board.
    const MovementEntry& last = m.table[tableIndex][kAddedRoundFirstSlot + kAddedRoundBoards - 1];
    line->opponent = line->side == "NS" ? last.ewPair : last.nsPair;
    return line;
}

std::string scorecardTitle(const Scorecard& card) {
    return "Coppia N. " + text(card.pairNumber) + "  -  " + card.name;
}

// Draws one heading text at the left card and, when there is one, at the right card.
void drawPair(PageCanvas& canvas, int x, int y, const std::string& left, const std::string* right) {
    canvas.textOut(x, y, left);
    if (right != nullptr) canvas.textOut(x + kRightCardOffset, y, *right);
}

// The printed card's columns: their heading, and the words the values stand under.
// The rule runs past "RISULTATO", leaving room to write the result.
const std::string kCardColumns = "TURNO     TAV     POS        BOARDS          VS       RISULTATO";
const std::string kCardRule(kCardColumns.size() + 12, '_');
constexpr int kCardLeft = 150;
// A card's title may take its half of the page, less a margin before the next card.
constexpr int kCardTitleRoom = kRightCardOffset - 200;
// Every title of the sheet in one size; a long one goes on as many lines as it needs.
constexpr int kTitleHeight = 60;

// The horizontal middle, from the card's left edge, of a heading word.
int columnMiddle(PageCanvas& canvas, const std::string& word) {
    const size_t at = kCardColumns.find(word);
    return canvas.textWidth(kCardColumns.substr(0, at)) + canvas.textWidth(word) / 2;
}

std::string withoutOuterSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The longest start of word (never half of a character) that fits the room;
// at least one character, so that a line always moves on.
size_t fittingBytes(PageCanvas& canvas, const std::string& word) {
    size_t end = 0;
    for (size_t next = 1; next <= word.size(); ++next) {
        if (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) continue;
        if (end > 0 && canvas.textWidth(word.substr(0, next)) > kCardTitleRoom) break;
        end = next;
    }
    return end;
}

// Fills lines word by word; a word wider than a whole line is cut across lines.
std::vector<std::string> wrappedWords(PageCanvas& canvas, const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        const std::string spaces = line.empty() ? "" : text.substr(at, start - at);
        at = end;
        if (canvas.textWidth(line + spaces + word) <= kCardTitleRoom) {
            line += spaces + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        while (canvas.textWidth(word) > kCardTitleRoom) {
            const size_t cut = fittingBytes(canvas, word);
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = word;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

// A card's title in the lines it takes at the sheet's title size: one line
// when it fits, else the pair's number above its names, wrapped at their
// spaces. Nothing of the names is ever cut off.
std::vector<std::string> titleLines(PageCanvas& canvas, const Scorecard& card) {
    canvas.setFontName("Arial");
    canvas.setFontHeight(kTitleHeight);
    const std::string title = withoutOuterSpaces(scorecardTitle(card));
    if (canvas.textWidth(title) <= kCardTitleRoom) return {title};
    std::vector<std::string> lines = {"Coppia N. " + text(card.pairNumber)};
    for (std::string& line : wrappedWords(canvas, withoutOuterSpaces(card.name)))
        lines.push_back(std::move(line));
    return lines;
}

// The titles of a group of two cards, and the layout lines they take with
// the space under them.
struct GroupTitles {
    std::vector<std::string> left, right;
    int layoutLines() const {
        const int lines = static_cast<int>(std::max(left.size(), right.size()));
        return std::max(2, (kTitleHeight * lines + 30 + 49) / 50);
    }
};

GroupTitles groupTitles(PageCanvas& canvas, const Scorecard& left, const Scorecard* right) {
    return {titleLines(canvas, left),
            right != nullptr ? titleLines(canvas, *right) : std::vector<std::string>{}};
}

void drawHeading(PageCanvas& canvas, const GroupTitles& titles, bool hasRight, int& line,
                 const std::string& event) {
    canvas.setFontName("Courier");
    canvas.setFontHeight(55);
    drawPair(canvas, kCardLeft, 50 * line, kCardRule, hasRight ? &kCardRule : nullptr);
    line += 2;
    // Every card's version and title in the same face, whichever group it is in.
    canvas.setFontName("Arial");
    canvas.setFontHeight(45);
    const std::string version = event.empty() ? "ZE.MO Tavolario V 2.0" : event;
    drawPair(canvas, event.empty() ? 500 : kCardLeft, 50 * line, version, hasRight ? &version : nullptr);
    line += 1;
    // Both cards of the group take the lines of the longer title, so that
    // their columns stay side by side.
    canvas.setFontHeight(kTitleHeight);
    for (size_t k = 0; k < titles.left.size(); ++k)
        canvas.textOut(kCardLeft, 50 * line + kTitleHeight * static_cast<int>(k), titles.left[k]);
    for (size_t k = 0; k < titles.right.size(); ++k)
        canvas.textOut(kCardLeft + kRightCardOffset, 50 * line + kTitleHeight * static_cast<int>(k),
                       titles.right[k]);
    line += titles.layoutLines();
    canvas.setFontName("Courier");
    canvas.setFontHeight(55);
    canvas.setDefaultCharset();
    drawPair(canvas, kCardLeft, 50 * line, kCardColumns, hasRight ? &kCardColumns : nullptr);
    line += 1;
    drawPair(canvas, kCardLeft, 50 * line, kCardRule, hasRight ? &kCardRule : nullptr);
    line += 1;
}

// Draws one seat of a card: each value centred under its heading word, the
// result left for the pair to write, and the rule under the line.
void drawCardLine(PageCanvas& canvas, int offset, int line, const ScorecardLine& l) {
    const int y = 50 * line + 5;
    const auto under = [&](const std::string& word, const std::string& value) {
        canvas.textOut(kCardLeft + offset + columnMiddle(canvas, word) - canvas.textWidth(value) / 2, y,
                       value);
    };
    under("TURNO", text(l.round));
    under("TAV", text(l.table));
    under("POS", l.side);
    under("BOARDS", l.sitOut ? "Riposo" : l.boards);
    under("VS", l.sitOut ? "-" : text(l.opponent));
    canvas.textOut(kCardLeft + offset, 50 * (line + 1), kCardRule);
}

void drawCardLines(PageCanvas& canvas, int offset, int line, const std::vector<ScorecardLine>& lines) {
    for (const ScorecardLine& l : lines)
        drawCardLine(canvas, offset, line, l);
}

void drawAddedRound(PageCanvas& canvas, int offset, int line, const Scorecard& card) {
    if (const auto& l = card.addedRound) drawCardLine(canvas, offset, line, *l);
}

const char* const kMovementHeading[2] = {"           ZE.MO Tavolario V 2.0\n\n",
                                         "           Movimento delle coppie\n\n"};

std::string movementHeading() {
    return format("  %s \n", kMovementHeading[0]) + format("  %s \n", kMovementHeading[1]);
}

}  // namespace

std::vector<Scorecard> scorecards(const Tournament& t, const PairNames& names) {
    const GeneratedMovement& m = t.setup.movement;
    std::vector<Scorecard> cards;
    const int pairs = movementPairs(m);
    for (int k = 0; k < pairs; ++k) {
        Scorecard card;
        card.pairIndex = k;
        card.pairNumber = pairNumberOfIndex(k, m.size.pairs, m.kind == MovementKind::Mitchell);
        if (card.pairNumber == m.absentPair) continue;  // nobody to hand it to
        card.name = names[k];
        for (int r = 0; r < regularRounds(m); ++r)
            card.rounds.push_back(regularLines(m, card.pairNumber, r));
        card.hasAddedRound = m.addedRound;
        if (m.addedRound) card.addedRound = addedRoundLine(m, card.pairNumber);
        cards.push_back(std::move(card));
    }
    return cards;
}

std::string scorecardsText(const std::vector<Scorecard>& cards) {
    std::string out = movementHeading();
    for (const Scorecard& card : cards) {
        out += "\n\n" + kUnderscores50 + "\n\n";
        out += format("  %s \n\n", scorecardTitle(card).c_str());
        out += "  TURNO  TAV  POS           BOARDS          VS      RISULTATO\n" + kUnderscores50 + "\n";
        for (const auto& round : card.rounds) {
            for (const ScorecardLine& l : round) {
                if (l.sitOut) {
                    out += "  " +
                           format("%3d   %3d%5.5s%18.18s", l.round, l.table, l.side.c_str(), "Riposo") + "\n";
                    out += kUnderscores50 + "\n";
                    continue;
                }
                out += "  " +
                       format("%3d   %3d%5.5s%18.18s", l.round, l.table, l.side.c_str(), l.boards.c_str()) +
                       " ";
                out += format("  %s \n", format("    %5d", l.opponent).c_str());
                out += kUnderscores50 + "\n";
            }
        }
        if (const auto& l = card.addedRound) {
            out += "  " +
                   format("%3d   %3d%5.5s%21.21s    %5d\n", l->round, l->table, l->side.c_str(),
                          l->boards.c_str(), l->opponent) +
                   " ";
            out += kUnderscores50 + "\n";
        }
    }
    return withCrLf(out);
}

void drawScorecards(const std::vector<Scorecard>& cards, PageCanvas& canvas, const std::string& event) {
    int line = 1;
    int firstGroupLines = 0;
    int firstTitleLines = 0;
    const size_t count = cards.size();
    for (size_t k = 0; k < count; k += 2) {
        const Scorecard& left = cards[k];
        const Scorecard* right = k + 1 < count ? &cards[k + 1] : nullptr;
        const GroupTitles titles = groupTitles(canvas, left, right);
        // A new page when the group of two cards would not fit below the pen,
        // judged by the lines the first group took and the lines its titles take.
        const int groupLines = firstGroupLines + titles.layoutLines() - firstTitleLines;
        if (k > 0 && kPageBottom - canvas.penY() < 51 * groupLines) {
            canvas.newPage();
            line = 1;
        }
        if (k == 0) firstTitleLines = titles.layoutLines();
        drawHeading(canvas, titles, right != nullptr, line, event);
        canvas.setFontHeight(55);
        for (size_t r = 0; r < left.rounds.size(); ++r) {
            if (canvas.penY() > kPageBottom) {
                canvas.newPage();
                line = 1;
            }
            drawCardLines(canvas, 0, line, left.rounds[r]);
            if (right != nullptr && r < right->rounds.size())
                drawCardLines(canvas, kRightCardOffset, line, right->rounds[r]);
            line += 2;
        }
        if (left.hasAddedRound) {
            drawAddedRound(canvas, 0, line, left);
            if (right != nullptr) drawAddedRound(canvas, kRightCardOffset, line, *right);
            line += 2;
        }
        if (k == 0) firstGroupLines = line;
        line += 2;
    }
}

std::vector<CentreCard> centreCards(const GeneratedMovement& m) {
    std::vector<CentreCard> cards;
    const int rounds = std::clamp(m.size.rounds, 0, kSlotsPerTable);
    for (int table = 0; table < movementTables(m); ++table) {
        CentreCard card{table + 1, {}};
        for (int r = 0; r < rounds; ++r) {
            const int j = firstSlotOfRound(m, r);
            if (j < 0 || j >= kSlotsPerTable) break;
            const MovementEntry& e = m.table[table][j];
            const std::string boards =
                m.addedRound && r >= kRoundsBeforeAddedRound ? text(e.board) : boardsOfRound(m, table, r);
            // Where the two pairs sit in the next round; 0 when they do not play it.
            int nextNs = 0, nextEw = 0;
            const int next = r + 1 < rounds ? firstSlotOfRound(m, r + 1) : -1;
            for (int u = 0; next >= 0 && next < kSlotsPerTable && u < movementTables(m); ++u) {
                const MovementEntry& n = m.table[u][next];
                if (n.nsPair == e.nsPair || n.ewPair == e.nsPair) nextNs = u + 1;
                if (n.nsPair == e.ewPair || n.ewPair == e.ewPair) nextEw = u + 1;
            }
            const bool sitOut = m.absentPair != 0 && (e.nsPair == m.absentPair || e.ewPair == m.absentPair);
            // The absent pair is no one: 0 in its place.
            const int ns = sitOut && e.nsPair == m.absentPair ? 0 : e.nsPair;
            const int ew = sitOut && e.ewPair == m.absentPair ? 0 : e.ewPair;
            if (sitOut) (ns == 0 ? nextNs : nextEw) = 0;
            card.lines.push_back({r + 1, ns, ew, boards, nextNs, nextEw, sitOut});
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

std::string centreCardsText(const std::vector<CentreCard>& cards) {
    std::string out = movementHeading();
    for (const CentreCard& card : cards) {
        out += "\n\n" + kUnderscores56 + "\n\n";
        out += format("  %s \n\n", ("TAVOLO N. " + text(card.table)).c_str());
        out += "  TURNO COPPIA-NS COPPIA-EW      BOARDS   TAVOLI SUCCESSIVI\n" + kUnderscores56 + "\n\n";
        for (const CentreCardLine& l : card.lines) {
            if (l.sitOut) {
                // The pair that is there rests; the absent one is no one.
                const auto seat = [](int pair) { return pair == 0 ? std::string("-") : text(pair); };
                out += format("  %3d      %3s       %3s%15.15s      %3d     %3d\n", l.round,
                              seat(l.nsPair).c_str(), seat(l.ewPair).c_str(), "Riposo", l.nextTableNs,
                              l.nextTableEw);
                out += kUnderscores56 + "\n";
                continue;
            }
            out += format("  %3d      %3d       %3d%15.15s      %3d     %3d\n", l.round, l.nsPair, l.ewPair,
                          l.boards.c_str(), l.nextTableNs, l.nextTableEw);
            out += kUnderscores56 + "\n";
        }
    }
    return withCrLf(out);
}

}  // namespace tavolario
