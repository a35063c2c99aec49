// Fuzzes the pair-names reader: the first byte gives the pairs to read, the
// rest is Coppie.txt.
#include "core/files/pair_names.h"
#include "fuzz_support.h"

using namespace tavolario;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int pairs = static_cast<int8_t>(data[0]);
    MemoryFiles files;
    files.files["Coppie.txt"] = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzz::SilentDialogs ui;
    readPairNames(files, pairs, ui);
    return 0;
}
