// The system's calls behind the machine's name and a process's life.
#include "core/files/processes.h"

#include <cerrno>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#include <unistd.h>
#define TAVOLARIO_POSIX_PROCESS 1
#elif defined(_WIN32)
#include <process.h>
#include <windows.h>
#endif

namespace tavolario {

std::string machineName() {
#if defined(TAVOLARIO_POSIX_PROCESS)
    char machine[256] = {};
    // Passing one byte less than the buffer keeps the name zero-terminated even when it is cut
    // short.
    if (::gethostname(machine, sizeof machine - 1) == 0) return machine;
#elif defined(_WIN32)
    char machine[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // size goes in as the buffer's length and comes back as the length of the name.
    DWORD size = sizeof machine;
    if (::GetComputerNameA(machine, &size)) return std::string(machine, size);
#endif
    return "?";
}

long currentProcess() {
#if defined(_WIN32)
    return static_cast<long>(::_getpid());
#else
    return static_cast<long>(::getpid());
#endif
}

bool processEnded(const std::string& machine, long process) {
    // Numbers of zero or below are refused, because kill would take them for process groups.
    if (machine != machineName() || process <= 0) return false;
#if defined(TAVOLARIO_POSIX_PROCESS)
    // Signal 0 only checks the process; a permission refusal means it exists, so only ESRCH counts
    // as ended.
    if (::kill(static_cast<pid_t>(process), 0) != 0) return errno == ESRCH;
    // Killed, but not yet waited for by its parent: it runs no more.
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The name in parentheses may hold spaces or ')', so the state letter is found two past the
    // last ')', and 'Z' marks a zombie.
    const size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'Z';
#elif defined(_WIN32)
    const HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const bool ended = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    ::CloseHandle(handle);
    return ended;
#else
    return false;
#endif
}

}  // namespace tavolario
