// Opening files for reading, and safe replacement of the files the program writes.
#include "core/files/safe_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tavolario {

bool replaceFileSafely(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tavolario-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool openForReading(const std::string& path, std::ifstream& in) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    in.open(path, std::ios::binary);
    return in.is_open();
}

}  // namespace tavolario
