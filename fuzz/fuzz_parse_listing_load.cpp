// A printer's listing or a settings file read in load mode.
#include "ListingFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::ParseTwice(data, size, corvane::PARSE_LOAD);
    return 0;
}
