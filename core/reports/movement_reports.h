// Reports of the movement: each pair's scorecard (saved as text or printed
// two side by side) and each table's centre card with the tables its pairs
// go to next. Both are built once from the generated movement and rendered.
#pragma once

#include <string>
#include <vector>

#include "core/records/tournament.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// Every pair's scorecard, in pair-index order, with the names as loaded.
std::vector<Scorecard> scorecards(const Tournament& t, const PairNames& names);

// The bytes of the scorecards text file, lines ended by CR LF.
std::string scorecardsText(const std::vector<Scorecard>& cards);

// Draws the scorecards, two pairs side by side, each headed by the event
// (club, event, date) when there is one.
void drawScorecards(const std::vector<Scorecard>& cards, PageCanvas& canvas, const std::string& event = "");

// Every table's centre card.
std::vector<CentreCard> centreCards(const GeneratedMovement& m);

// The bytes of the centre cards text file, lines ended by CR LF.
std::string centreCardsText(const std::vector<CentreCard>& cards);

}  // namespace tavolario
