// A printer's answer to the information request.
#include "ListingFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::ConfigCatalogue catalogue = corvane::fuzz::CatalogueFor(data, size);
    corvane::ListingParser parser;
    // 1 is an answer that names none of the keys: a failed receive, not a fault.
    const int32_t result = parser.ParseInformation(catalogue);
    if (result != 0 && result != 1) __builtin_trap();
    for (int k = corvane::FIRST_INFORMATION_ITEM; k < corvane::ITEM_COUNT; ++k) {
        if (catalogue.items[k].value.size() >= corvane::ListingParser::INFORMATION_FIELD_CAPACITY)
            __builtin_trap();
    }
    return 0;
}
