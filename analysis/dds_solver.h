// The double dummy solver on Debian's DDS library: the tricks of every
// declarer in every strain and the par for the dealer and vulnerability,
// solved several deals at a time on every core.
#pragma once

#include "core/state/double_dummy.h"

namespace tavolario::analysis {

class DdsSolver : public DoubleDummySolver {
  public:
    // False in a build without the library, or where it cannot be loaded:
    // then solve() gives nothing. The first call (or the first solve())
    // loads the library.
    static bool available();
    std::optional<std::vector<DoubleDummy>> solve(const std::vector<Deal>& deals,
                                                  SearchWatch& watch) override;
};

}  // namespace tavolario::analysis
