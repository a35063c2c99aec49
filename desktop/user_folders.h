// Where the desktop keeps the user's documents, as both front ends ask it:
// the tournaments live in its "Tornei" whatever folder the program starts in.
#pragma once

#include <functional>
#include <string>

namespace tavolario::desktop {

// What the documents folder is found from on Linux: the home folder, the
// text of the user's "user-dirs.dirs" (empty when there is none), the
// XDG_DOCUMENTS_DIR of the environment (empty when unset) and whether a
// folder exists.
struct DesktopFolders {
    std::string home;
    std::string userDirs;
    std::string documentsVariable;
    std::function<bool(const std::string&)> exists;
};

// The documents folder as the desktop names it: XDG_DOCUMENTS_DIR from
// "user-dirs.dirs" (as xdg-user-dir reads it), else from the environment,
// else "~/Documenti" when there is one, else "~/Documents". A setting that
// names the home folder itself (the desktop's way of saying "none") counts
// as none. Empty when there is no home folder.
std::string documentsFolderFrom(const DesktopFolders& desktop);

// The user's documents folder on this system, without a trailing
// separator: the one above on Linux, %USERPROFILE%\Documents on Windows;
// empty when the system does not say.
std::string documentsFolder();

}  // namespace tavolario::desktop
