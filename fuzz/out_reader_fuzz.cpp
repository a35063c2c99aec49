// Fuzzes the OUT readers of both file modes over the IN files of a
// three-table Mitchell: the first byte chooses the mode, the rest holds the
// OUT files separated by byte 0x01.
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/state/conversion.h"
#include "fuzz_support.h"

using namespace tavolario;

namespace {

const char* const kInFiles[3] = {
    "1,1,1,101,N,false,false\r\n1,2,1,103,E,true,false\r\n1,3,1,102,S,false,true\r\n",
    "2,2,2,102,E,true,false\r\n2,3,2,101,S,false,true\r\n2,1,2,103,N,false,false\r\n",
    "3,3,3,103,S,false,true\r\n3,1,3,102,N,false,false\r\n3,2,3,101,E,true,false\r\n"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const LoadedResults movement = [] {
        MemoryFiles in;
        for (int k = 0; k < 3; ++k)
            in.files["IN_T" + std::to_string(k + 1) + ".txt"] = kInFiles[k];
        fuzz::SilentDialogs ui;
        return readInFiles(in, ui).value_or(LoadedResults{});
    }();
    const bool perTable = (data[0] & 1) != 0;
    std::vector<std::string> names;
    for (int k = 1; k <= (perTable ? 3 : 6); ++k)
        names.push_back((perTable ? "OUT_T" : "OUT_") + std::to_string(k) + ".txt");
    MemoryFiles files;
    fuzz::fillFiles(files, fuzz::chunks(data + 1, size - 1), names);
    fuzz::SilentDialogs ui;
    try {
        readOutFiles(movement, perTable, files, ui);
    } catch (const ConversionError&) {
    }
    return 0;
}
