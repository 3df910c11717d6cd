// A settings file through the whole Import: line reading, the prefix test, the load parse,
// both pages showing the items, then an Export round of whatever they show.
#include "ListingFuzzing.h"
#include "app/SettingsFile.h"
#include "pages/AdvancedPage.h"
#include "pages/StandardPage.h"
#include "protocol/CommandWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    const PrinterModel model = static_cast<PrinterModel>(size % MODEL_COUNT);
    const UiLanguage language = fuzz::LanguageFor(size);
    ConfigCatalogue catalogue;
    catalogue.model = model;
    AppendAsCrLfLines(std::string_view(reinterpret_cast<const char*>(data), size), catalogue.text);
    if (!AlignPrefixLines(catalogue.text)) return 0;
    ListingParser parser;
    if (parser.ParseListing(catalogue, PARSE_LOAD, language) > 1) __builtin_trap();
    StandardPage standard(language, model);
    AdvancedPage advanced(language, model);
    standard.UncheckAll();
    advanced.UncheckAll();
    standard.ShowItems(catalogue, model);
    advanced.ShowItems(catalogue, model);

    catalogue.Clear();
    standard.CollectSelected(catalogue);
    advanced.CollectSelected(catalogue);
    WriteConfiguration(catalogue, WriterContext{1, language});
    if (parser.ParseListing(catalogue, PARSE_CHECK, language) > 1) __builtin_trap();
    standard.ShowSentValues(catalogue);
    advanced.ShowSentValues(catalogue);
    return 0;
}
