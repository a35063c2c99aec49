// What the fuzz targets share: the input cut into the files of a folder held
// in memory, and a message interface that shows nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/file_source.h"
#include "core/state/dialogs.h"

namespace tavolario::fuzz {

// Discards every message and answers No.
class SilentDialogs : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    void progress(int) override {}
};

// The bytes between the separators (byte 0x01) of the input, in order.
inline std::vector<std::string> chunks(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    return parts;
}

// Puts the chunks into files named by names, in order; extra chunks are dropped.
inline void fillFiles(MemoryFiles& files, const std::vector<std::string>& parts,
                      const std::vector<std::string>& names) {
    files.files.clear();
    for (size_t k = 0; k < parts.size() && k < names.size(); ++k)
        files.files[names[k]] = parts[k];
}

}  // namespace tavolario::fuzz
