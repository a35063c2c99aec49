// The user's documents folder, read as the desktop's own tools read it.
#include "desktop/user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/state/system_path.h"

namespace tavolario::desktop {
namespace {

// The value of XDG_DOCUMENTS_DIR in the text of "user-dirs.dirs", with
// "$HOME" put in; empty when the text does not set it.
std::string fromUserDirs(const std::string& text, const std::string& home) {
    // Scans every line, so if the key is set more than once, the last setting wins.
    std::istringstream lines(text);
    std::string line, value;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // Leading spaces and tabs are skipped, and lines for other keys are ignored.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        value = line.substr(start + key.size());
        // Trailing CR, space and tab characters are trimmed before the quotes are stripped, so a
        // line with Windows endings still unquotes.
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
    }
    // Only a leading "$HOME" is replaced; with home "/home/x", "$HOME/Documenti" becomes
    // "/home/x/Documenti".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
}

std::string withoutTrailingSlash(std::string folder) {
    // The size check keeps the root "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

}  // namespace

std::string documentsFolderFrom(const DesktopFolders& desktop) {
    const std::string home = withoutTrailingSlash(desktop.home);
    if (home.empty()) return "";
    // The user-dirs setting is tried before the environment variable, and a setting equal to the
    // home folder is passed over.
    for (const std::string& named :
         {fromUserDirs(desktop.userDirs, home), withoutTrailingSlash(desktop.documentsVariable)}) {
        const std::string folder = withoutTrailingSlash(named);
        if (!folder.empty() && folder != home) return folder;
    }
    const std::string italian = home + "/Documenti";
    // Without an exists check, the result falls straight through to "Documents".
    return desktop.exists && desktop.exists(italian) ? italian : home + "/Documents";
}

std::string documentsFolder() {
#if defined(_WIN32)
    // The wide variable is read so that non-ASCII profile names reach the UTF-8 path intact.
    if (const wchar_t* profile = ::_wgetenv(L"USERPROFILE"); profile != nullptr && *profile != L'\0')
        return utf8Path(std::filesystem::path(profile) / "Documents");
    return "";
#else
    const char* home = std::getenv("HOME");
    if (home == nullptr) return "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string configFolder =
        config != nullptr && *config != '\0' ? std::string(config) : std::string(home) + "/.config";
    std::ifstream file(systemPath(configFolder + "/user-dirs.dirs"), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const char* variable = std::getenv("XDG_DOCUMENTS_DIR");
    // When the file did not open, the user-dirs text passed on is empty.
    return documentsFolderFrom({home, file ? text.str() : std::string(), variable != nullptr ? variable : "",
                                [](const std::string& folder) {
                                    // The error_code overload makes a failed check count as no
                                    // folder instead of throwing.
                                    std::error_code error;
                                    return std::filesystem::is_directory(systemPath(folder), error);
                                }});
#endif
}

}  // namespace tavolario::desktop
