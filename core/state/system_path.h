// The program keeps every path as UTF-8 text (as typed, as shown, as held in
// the options); the system's calls take their own path type. One conversion
// each way, so that a folder named "Martedì" is the same folder on every
// system: on Windows the wide path, never the ANSI code page.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace tavolario {

inline std::filesystem::path systemPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Returns true when two paths name the same file, whatever separators they
// are written with ("C:/Tornei/x" from a dialog, "C:\\Tornei\\x" from the field).
inline bool samePath(const std::string& a, const std::string& b) {
    std::error_code first, second;
    const std::filesystem::path x = std::filesystem::weakly_canonical(systemPath(a), first);
    const std::filesystem::path y = std::filesystem::weakly_canonical(systemPath(b), second);
    return first || second ? a == b : x == y;
}

}  // namespace tavolario
