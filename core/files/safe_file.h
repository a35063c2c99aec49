// Replacing files so that a failure or a kill never leaves one half written
// nor a set of them mixed: every new file goes first to a temporary file of
// its own in the same folder, created afresh (never through a link); then,
// with a marker in the folder, each is renamed over its old one, and the
// marker goes. A folder that still holds the marker or temporary files of
// the program was left by an interrupted save.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tavolario {

// The marker that a set of files is being renamed into place; it lists the
// files of the set, one per line.
inline constexpr const char* kSaveMarker = "Tavolario-salvataggio-in-corso.txt";

// The short lock of a set's renames: while it is in the folder, other set
// writers and the program's readers wait for it, so that none sees half a set.
inline constexpr const char* kRenameLock = "Tavolario-rinomina-in-corso.lock";

// Waits while another program renames a set into folder: at most a few
// seconds, after which a lock left by a writer that was killed is ignored.
void waitForSetRenames(const std::string& folder);

// The disk operations of the writers; tests put a failing disk in its place.
class Disk {
  public:
    virtual ~Disk() = default;
    // Creates path as a new file (failing when anything, a link included, is
    // there), writes bytes and flushes them to the device.
    virtual bool createNew(const std::string& path, const std::string& bytes);
    // Renames from over to.
    virtual bool rename(const std::string& from, const std::string& to);
    // Removes a file, if it is there.
    virtual void remove(const std::string& path);
    // Flushes the folder's entries to the device, where the system allows it.
    virtual void syncFolder(const std::string& folder);
};

// The real disk.
Disk& realDisk();

// A set of files of one folder, written as a set.
class FileSet {
  public:
    explicit FileSet(std::string folder, Disk& disk = realDisk()) : folder_(std::move(folder)), disk_(disk) {}
    // Adds a file of the set: its name in the folder and its bytes.
    void add(const std::string& name, std::string bytes) { files_.emplace_back(name, std::move(bytes)); }
    // Writes the set. False when a file could not be written: if that
    // happened before the renames, every old file is as it was and no
    // temporary file is left; failedFile() names it.
    bool write();
    const std::string& failedFile() const { return failed_; }
    // The message of a failed write: writeFailure for a file that could not
    // be written; a file that could not be replaced (held open by another
    // program) is named, and the set left part new is said.
    std::string failureMessage(const std::string& writeFailure) const;

  private:
    std::string folder_;
    Disk& disk_;
    std::vector<std::pair<std::string, std::string>> files_;
    std::string failed_;
    bool failedReplacing_ = false;
};

// Writes bytes to path as a set of one file; false, leaving any old file as
// it was, when it cannot be written.
bool replaceFileSafely(const std::string& path, const std::string& bytes, Disk& disk = realDisk());

// Returns the files that an interrupted save left unsure in folder: those
// the marker names and those with a temporary file of the program beside
// them, in name order; empty when the last save ended.
std::vector<std::string> interruptedSave(const std::string& folder);

// The most bytes the program reads from one file: far more than any file
// of a tournament holds.
inline constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;

// What reading a whole file found.
enum class FileRead {
    Read,      // the bytes are there
    Missing,   // no file (or a folder) at that name, or it cannot be opened
    NotAFile,  // a pipe, a device, a socket (or a link where none is taken): never read
    TooLarge,  // more than the limit
};

// Reads the whole file at path: only a regular file, checked on the file
// once opened (opened without waiting, so that a pipe cannot hang the
// program), of at most limit bytes. With followLinks false a link is refused.
FileRead readWholeFile(const std::string& path, std::string& bytes, size_t limit = kMaxFileBytes,
                       bool followLinks = true);

// The message that names a file the program refused to read; empty for a
// file read or missing.
std::string refusedFileMessage(const std::string& name, FileRead read);

// Returns true for the name of a file the program exchanges with the table
// terminals and saves as part of a set: "IN_T<n>.txt", "IN_<n>.txt",
// "OUT_T<n>.txt", "OUT_<n>.txt".
bool isExchangeFileName(const std::string& name);

// Returns the exchange files in folder, in name order.
std::vector<std::string> exchangeFilesIn(const std::string& folder);

// Moves the files names of folder into its new subfolder sub (created
// here; it must not be there); false, leaving every file where it was, when
// any cannot be moved.
bool moveIntoSubfolder(const std::string& folder, const std::vector<std::string>& names,
                       const std::string& sub);

// Returns the name of this machine, as the program's locks record it.
std::string machineName();

// Returns true when a process recorded with its machine is known to have
// ended: one of this machine that runs no more. A process of another
// machine is never taken for ended.
bool processEnded(const std::string& machine, long process);

// The number of this program's process.
long currentProcess();

// Returns true when a file can be created in folder (which may or may not
// end with its separator): tried with a file of its own, removed at once.
bool folderTakesFiles(const std::string& folder);

// Opens a file for reading as bytes; returns false when it is missing, is a
// folder, is not a regular file or cannot be opened.
bool openForReading(const std::string& path, std::istringstream& in);

}  // namespace tavolario
