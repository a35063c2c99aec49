// Reading a whole file of the folder as bytes: only a regular file, never
// through a link unless asked, and never mistaking a file that is there but
// cannot be read for one that is not there.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>

namespace tavolario {

// The most bytes the program reads from one file: far more than any file
// of a tournament holds.
inline constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;

// What reading a whole file found.
enum class FileRead {
    Read,        // the bytes are there
    Missing,     // nothing at that name
    NotAFile,    // a folder, a pipe, a device, a socket or a link: never read
    Unreadable,  // a file is there but cannot be opened or read (no permission, a disk error)
    TooLarge,    // more than the limit
};

// Whether a link at the name is followed. The files of the evening are
// never read through a link; a file the person chose may be.
enum class Links { Refused, Followed };

// A whole file as read: what was found, the bytes, and for an unreadable
// file the system's reason in Italian ("permesso negato").
struct WholeFile {
    FileRead read = FileRead::Missing;
    std::string bytes;
    std::string reason;
};

// Reads the whole file at path: only a regular file, checked on the file
// once opened (opened without waiting, so that a pipe cannot hang the
// program), of at most limit bytes.
WholeFile readWhole(const std::string& path, size_t limit = kMaxFileBytes, Links links = Links::Refused);

// The same, with the bytes in bytes (emptied unless read).
FileRead readWholeFile(const std::string& path, std::string& bytes, size_t limit = kMaxFileBytes,
                       Links links = Links::Refused);

// The message that names a file the program refused or could not read,
// with the reason when one is known; empty for a file read or missing.
std::string refusedFileMessage(const std::string& name, FileRead read, const std::string& reason = "");
std::string refusedFileMessage(const std::string& name, const WholeFile& file);

// Returns the system's reason for an error number, in Italian for the
// common ones ("permesso negato"), else as the system words it.
std::string systemReason(int error);

// Opens a file the person chose for reading as bytes (a link to it is
// followed); returns false when it is missing, is not a regular file or
// cannot be read.
bool openForReading(const std::string& path, std::istringstream& in);

}  // namespace tavolario
