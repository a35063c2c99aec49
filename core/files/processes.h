// Which program runs where: this machine's name and this process, as the
// program's locks record them, and whether a recorded process has ended.
#pragma once

#include <string>

namespace tavolario {

// Returns the name of this machine, as the program's locks record it.
std::string machineName();

// The number of this program's process.
long currentProcess();

// Returns true when a process recorded with its machine is known to have
// ended: one of this machine that runs no more (a process killed but not
// yet waited for by its parent included). A process of another machine is
// never taken for ended.
bool processEnded(const std::string& machine, long process);

}  // namespace tavolario
