// The library takes the deals in PBN and up to forty at a time; its strains
// run spades, hearts, diamonds, clubs, no trump, and its par is written as
// "4S-NS", "5DX-EW" or "7N-NS" with the score from North-South.
#include "analysis/dds_solver.h"

#if TAVOLARIO_DDS
#include <dds/dll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "core/files/pbn_file.h"

namespace tavolario::analysis {
namespace {

// Deals solved in one call: as many as the library takes, so that no
// call's tail leaves a core idle while others wait for the next call (an
// evening's boards go in one call; the progress moves once per call).
constexpr int kChunk = MAXNOOFTABLES;

int dealerIndex(const std::string& dealer) {
    const size_t at = std::string(kSeatLetters).find(dealer.empty() ? 'N' : dealer[0]);
    return at == std::string::npos ? 0 : static_cast<int>(at);
}

// The library's vulnerability: 0 none, 1 both, 2 North-South, 3 East-West.
int vulnerabilityIndex(const std::string& vulnerable) {
    if (vulnerable == "All") return 1;
    if (vulnerable == "NS") return 2;
    if (vulnerable == "EW") return 3;
    return 0;
}

// "4S-NS" -> contract "4S", side "NS"; "3N" is written "3NT", "*" is "X".
Par parOf(const parResultsDealer& result) {
    Par par;
    par.nsScore = result.score;
    if (result.number <= 0 || result.score == 0) return par;
    const std::string text = result.contracts[0];
    const size_t dash = text.find('-');
    std::string contract = text.substr(0, dash);
    std::string side = dash == std::string::npos ? "" : text.substr(dash + 1);
    const size_t sign = side.find_first_of("+-");
    if (sign != std::string::npos) {
        // "1S-EW+1": the same score as 2S made, which is how a director says it.
        const int over = side[sign] == '+' ? std::atoi(side.c_str() + sign + 1) : 0;
        if (over > 0 && !contract.empty() && contract[0] >= '1' && contract[0] + over <= '7')
            contract[0] = static_cast<char>(contract[0] + over);
        side.erase(sign);
    }
    std::string written;
    for (const char c : contract) {
        if (c == 'N') {
            written += "NT";
        } else if (c == '*') {
            written += "X";
        } else {
            written += c;
        }
    }
    par.contract = written;
    par.side = side;
    return par;
}

std::once_flag threads;

}  // namespace

std::optional<std::vector<DoubleDummy>> DdsSolver::solve(const std::vector<Deal>& deals, SearchWatch& watch) {
    std::call_once(threads, [] { SetMaxThreads(0); });  // as many threads as the machine has cores
    std::vector<DoubleDummy> solved;
    solved.reserve(deals.size());
    for (size_t first = 0; first < deals.size(); first += kChunk) {
        if (watch.cancelRequested()) return std::nullopt;
        const size_t count = std::min(deals.size() - first, static_cast<size_t>(kChunk));
        ddTableDealsPBN tables{};
        tables.noOfTables = static_cast<int>(count);
        for (size_t k = 0; k < count; ++k) {
            const std::string cards = pbnDeal(deals[first + k]);
            std::strncpy(tables.deals[k].cards, cards.c_str(), sizeof tables.deals[k].cards - 1);
        }
        int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
        ddTablesRes results{};
        allParResults pars{};
        if (CalcAllTablesPBN(&tables, -1, filter, &results, &pars) != RETURN_NO_FAULT) return std::nullopt;
        for (size_t k = 0; k < count; ++k) {
            ddTableResults& table = results.results[k];
            DoubleDummy dd;
            for (int seat = 0; seat < kSeats; ++seat) {
                dd.tricks[seat][0] = table.resTable[4][seat];
                for (int suit = 0; suit < 4; ++suit)
                    dd.tricks[seat][suit + 1] = table.resTable[suit][seat];
            }
            const Deal& deal = deals[first + k];
            parResultsDealer par{};
            if (DealerPar(&table, &par, dealerIndex(deal.dealer), vulnerabilityIndex(deal.vulnerable)) !=
                RETURN_NO_FAULT)
                return std::nullopt;
            dd.par = parOf(par);
            solved.push_back(dd);
        }
        watch.progress(static_cast<int>((first + count) * 100 / deals.size()));
    }
    return solved;
}

}  // namespace tavolario::analysis

#else

namespace tavolario::analysis {

std::optional<std::vector<DoubleDummy>> DdsSolver::solve(const std::vector<Deal>&, SearchWatch&) {
    return std::nullopt;  // this build has no double dummy library
}

}  // namespace tavolario::analysis

#endif
