// The double dummy solver the core asks for the tricks and the par of
// deals: a library outside the core answers it, the tests a stand-in.
#pragma once

#include <optional>
#include <vector>

#include "core/records/hand_records.h"
#include "core/state/dialogs.h"

namespace tavolario {

class DoubleDummySolver {
  public:
    virtual ~DoubleDummySolver() = default;
    // Solves every deal (each with its board's dealer and vulnerability from
    // the board number), reporting progress from 0 to 100 and stopping when
    // asked; one result per deal in order, or nothing when it failed or was stopped.
    virtual std::optional<std::vector<DoubleDummy>> solve(const std::vector<Deal>& deals,
                                                          SearchWatch& watch) = 0;
};

}  // namespace tavolario
