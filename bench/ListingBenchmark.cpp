// How long the operator waits on the parser and the writer for the largest text they see: a
// complete ALL listing of model 10 and the complete command of model 10.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "protocol/CommandWriter.h"
#include "protocol/ListingParser.h"

namespace corvane {
namespace {

constexpr PrinterModel MODEL = 10;

std::string AllListing() {
    std::ifstream file(CORVANE_TEST_DATA_DIR "/listings/lp500-all.prn", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Every item of model 10 selected with the texts its listing gave, in the form the pages
// put into the items: list words, units, addresses with commas.
ConfigCatalogue LoadedCatalogue(const std::string& listing) {
    ConfigCatalogue catalogue;
    catalogue.model = MODEL;
    catalogue.text = listing;
    ListingParser parser;
    parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English);
    std::istringstream lines(listing);
    std::string line;
    ListingLine fields;
    while (std::getline(lines, line)) {
        fields.Split(line);
        std::string_view name = fields.Field(0);
        if (name == "LCD STANDBY") name = "STANDBY MODE";
        for (int k = 0; k < ENTRY_COUNT; ++k) {
            ConfigItem& item = catalogue.items[k];
            const CatalogueEntry& entry = catalogue.entries[k];
            if (entry.name != name || item.selected != 1) continue;
            if (k == 134) {
                item.unit = fields.Field(1);  // USB SERIAL NUMBER: ON/OFF in the unit
            } else if (entry.fixedUnit == "DOT") {
                item.value = fields.Field(2);
            } else if (fields.fieldCount >= 5) {
                item.value = fields.Field(1);
                for (int part = 2; part < fields.fieldCount; ++part)
                    item.value.append(",").append(fields.Field(part));
            } else {
                item.value = fields.Field(1);
                if (fields.fieldCount > 2 && entry.fixedUnit.empty()) item.unit = fields.Field(2);
            }
        }
    }
    return catalogue;
}

void BM_ParseAllListing(benchmark::State& state) {
    const std::string listing = AllListing();
    if (listing.empty()) {
        state.SkipWithError("listing fixture missing");
        return;
    }
    ConfigCatalogue catalogue;
    catalogue.model = MODEL;
    ListingParser parser;
    for (auto _ : state) {
        catalogue.Clear();
        catalogue.text = listing;
        benchmark::DoNotOptimize(parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(listing.size()));
}
BENCHMARK(BM_ParseAllListing);

void BM_WriteCompleteCommand(benchmark::State& state) {
    ConfigCatalogue catalogue = LoadedCatalogue(AllListing());
    const WriterContext context{1, UiLanguage::English};
    size_t bytes = 0;
    for (auto _ : state) {
        catalogue.text.clear();
        WriteConfiguration(catalogue, context);
        bytes = catalogue.text.size();
        benchmark::DoNotOptimize(catalogue.text.data());
    }
    state.counters["command_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteCompleteCommand);

// The pre-send check: write the command and read it back in check mode.
void BM_CheckCompleteCommand(benchmark::State& state) {
    ConfigCatalogue catalogue = LoadedCatalogue(AllListing());
    const WriterContext context{1, UiLanguage::English};
    ListingParser parser;
    for (auto _ : state) {
        catalogue.text.clear();
        WriteConfiguration(catalogue, context);
        benchmark::DoNotOptimize(parser.ParseListing(catalogue, PARSE_CHECK, UiLanguage::English));
    }
}
BENCHMARK(BM_CheckCompleteCommand);

}  // namespace
}  // namespace corvane
