// Fuzzes the IN reader: the input holds IN_T1.txt, IN_T2.txt, ... separated
// by byte 0x01, up to one file more than the stores hold.
#include "core/files/in_files.h"
#include "core/state/conversion.h"
#include "fuzz_support.h"

using namespace tavolario;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int k = 1; k <= kTableRows + 1; ++k)
            n.push_back("IN_T" + std::to_string(k) + ".txt");
        return n;
    }();
    MemoryFiles files;
    fuzz::fillFiles(files, fuzz::chunks(data, size), names);
    fuzz::SilentDialogs ui;
    try {
        readInFiles(files, ui);
    } catch (const ConversionError&) {
    }
    return 0;
}
