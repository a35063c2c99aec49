// The lock file by which one program at a time owns a tournament folder:
// who holds it (user, machine, process, since when), created exclusively so
// that two programs can never both believe they hold it.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "core/files/folder_layout.h"

namespace tavolario {

// Who holds a folder, as the lock file says.
struct LockHolder {
    std::string user;
    std::string machine;
    long process = 0;
    std::string since;  // "13/12/2026 20:15"
    std::string nonce;  // tells apart two holders of one process
    // The lock file is there but is not one this program wrote (empty, other
    // text, a link, a folder, unreadable): another program holds the folder.
    bool unknown = false;
    bool operator==(const LockHolder&) const = default;
};

// Returns this program as a new holder.
LockHolder thisProgram();

// Returns the holder named by the folder's lock file; nothing only when
// nothing is at its name. A lock file that cannot be read as one gives a
// holder marked unknown (user "sconosciuto"): the folder is never free.
std::optional<LockHolder> readLock(const std::string& folder);

// Returns true when the holder is known to have ended: a process of this
// machine that runs no more. A holder on another machine, or an unknown
// one, is never taken for gone.
bool holderGone(const LockHolder& holder);

// Names the holder for a message: "mario su PC-SALA (processo 412) dal
// 13/12/2026 20:15", or the unknown program.
std::string holderDescription(const LockHolder& holder);

// Creates the folder's lock file for holder; false when a lock file is
// already there or the folder cannot be written.
bool createLock(const std::string& folder, const LockHolder& holder);

// Removes the folder's lock file when it still holds text, the lock text
// its holder wrote.
void removeLock(const std::string& folder, const std::string& text);

// Returns true when the folder's lock file holds text.
bool lockHolds(const std::string& folder, const std::string& text);

// Refreshes the folder's lock file while it holds text, so that another
// machine sees when its holder last gave a sign of life.
void refreshLock(const std::string& folder, const std::string& text);

// Returns when the folder's lock file was last written or refreshed: the
// holder's last sign of life. Nothing when there is no lock file.
std::optional<std::time_t> lastSignOfLife(const std::string& folder);

// Takes the folder from holder for me: its lock file is removed only while
// it still names holder, and me's is created in its place. False when
// another program came in between or the folder takes no file.
bool takeOverLock(const std::string& folder, const LockHolder& holder, const LockHolder& me);

// Returns the lock file's text for holder (also the token a claim keeps).
std::string lockText(const LockHolder& holder);

}  // namespace tavolario
