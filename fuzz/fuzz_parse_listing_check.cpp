// A command text read back in check mode.
#include "ListingFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::ParseTwice(data, size, corvane::PARSE_CHECK);
    return 0;
}
