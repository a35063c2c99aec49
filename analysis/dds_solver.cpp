// The library takes the deals in PBN and up to forty at a time; its strains
// run spades, hearts, diamonds, clubs, no trump, and its par is written as
// "4S-NS", "5DX-EW" or "7N-NS" with the score from North-South.
//
// Loading the library costs every process that has it: at load time it
// starts its threads and sizes their memory. On Linux it is therefore
// opened at the first analysis, so that the commands and windows that never
// analyse do not pay for it; elsewhere it is linked, and only its threads
// are set at the first analysis.
#include "analysis/dds_solver.h"

#if TAVOLARIO_DDS
#include <dds/dll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/files/pbn_file.h"

#if TAVOLARIO_DDS_OPENED
#include <dlfcn.h>

#include <cstdio>
#include <iostream>
#if TAVOLARIO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif
#endif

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

// The three calls the analysis makes.
struct Library {
    decltype(&SetMaxThreads) setMaxThreads = nullptr;
    decltype(&CalcAllTablesPBN) calcAllTables = nullptr;
    decltype(&DealerPar) dealerPar = nullptr;
};

#if TAVOLARIO_DDS_OPENED
// A library opened after the start frees its thread memory at the very end
// of the process, after its own objects have already been destroyed by the
// exit handlers, and that ends the process in a crash. The process ends
// here instead, once every handler registered since the library was opened
// has run and before the library's own: the output is flushed (and, in a
// sanitizer build, the leaks are checked), with the status the program
// exits with. What the skipped handlers would do at exit is no more than
// freeing memory and flushing the streams that are flushed here.
void endBeforeTheLibrary(int status, void*) {
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
#if TAVOLARIO_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

template <typename Call>
bool resolve(void* handle, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(handle, name));
    return call != nullptr;
}
#endif

// The library, loaded at the first call: empty when it cannot be loaded.
Library load() {
    Library library;
#if TAVOLARIO_DDS_OPENED
    void* handle = dlopen(TAVOLARIO_DDS_OPENED_NAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return {};
    on_exit(endBeforeTheLibrary, nullptr);
    if (!resolve(handle, "SetMaxThreads", library.setMaxThreads) ||
        !resolve(handle, "CalcAllTablesPBN", library.calcAllTables) ||
        !resolve(handle, "DealerPar", library.dealerPar))
        return {};
#else
    library = {&SetMaxThreads, &CalcAllTablesPBN, &DealerPar};
#endif
    return library;
}

const Library& library() {
    static const Library loaded = load();
    return loaded;
}

}  // namespace

bool DdsSolver::available() {
    return library().calcAllTables != nullptr;
}

std::optional<std::vector<DoubleDummy>> DdsSolver::solve(const std::vector<Deal>& deals, SearchWatch& watch) {
    const Library& dds = library();
    if (dds.calcAllTables == nullptr) return std::nullopt;
    static const bool threads = [&dds] {
        dds.setMaxThreads(0);  // as many threads as the machine has cores
        return true;
    }();
    (void)threads;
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
        if (dds.calcAllTables(&tables, -1, filter, &results, &pars) != RETURN_NO_FAULT) return std::nullopt;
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
            if (dds.dealerPar(&table, &par, dealerIndex(deal.dealer), vulnerabilityIndex(deal.vulnerable)) !=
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

bool DdsSolver::available() {
    return false;
}

std::optional<std::vector<DoubleDummy>> DdsSolver::solve(const std::vector<Deal>&, SearchWatch&) {
    return std::nullopt;  // this build has no double dummy library
}

}  // namespace tavolario::analysis

#endif
