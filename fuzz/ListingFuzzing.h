#pragma once
// What the listing fuzz targets share: the catalogue an input is parsed on. The model, the
// language and the head-check resolutions come from the input's length, so that every seed
// stays a plain listing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol/ListingParser.h"

namespace corvane::fuzz {

inline ConfigCatalogue CatalogueFor(const uint8_t* data, size_t size) {
    ConfigCatalogue catalogue;
    catalogue.model = static_cast<PrinterModel>(size % MODEL_COUNT);
    catalogue.items[129].unitIndex = static_cast<int32_t>((size >> 4) & 1);
    catalogue.items[130].unitIndex = static_cast<int32_t>((size >> 5) & 1);
    catalogue.text.assign(reinterpret_cast<const char*>(data), size);
    return catalogue;
}

inline UiLanguage LanguageFor(size_t size) {
    return (size / MODEL_COUNT) % 2 ? UiLanguage::Japanese : UiLanguage::English;
}

// Parses the input twice on one parser: the second parse sees the image the first one left.
inline void ParseTwice(const uint8_t* data, size_t size, ParseMode mode) {
    ConfigCatalogue catalogue = CatalogueFor(data, size);
    ListingParser parser;
    for (int round = 0; round < 2; ++round) {
        const int32_t answer = parser.ParseListing(catalogue, mode, LanguageFor(size));
        if (answer != 0 && answer != 1) __builtin_trap();
        if (catalogue.unrecognisedLineText.size() > LISTING_LINE_CAPACITY) __builtin_trap();
    }
}

}  // namespace corvane::fuzz
