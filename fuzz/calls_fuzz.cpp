// Fuzzes the call, contract and lead texts and the auction decoder: the
// first byte chooses the dealer and whether the line ended at the score.
#include "core/files/calls.h"
#include "core/files/out_files.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"
#include "fuzz_support.h"

using namespace tavolario;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int code = decodeCall(text);
    if (code >= 0) encodeCall(code);
    contractForDisplay(text);
    leadForDisplay(text);
    toDisplayText(text);
    fuzz::SilentDialogs ui;
    Auction auction;
    try {
        decodeAuction(text, (data[0] & 0x80) != 0, "NESW."[data[0] % 5], auction, ui);
    } catch (const ConversionError&) {
    }
    return 0;
}
