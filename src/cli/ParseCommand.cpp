#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "cli/Commands.h"
#include "cli/ParseJson.h"
#include "protocol/ListingParser.h"

namespace corvane::cli {

namespace {

// The bytes of FILE exactly as stored ("-": standard input).
std::string ReadInputBytes(const std::string& path) {
    std::ostringstream bytes;
    if (path == "-") {
        bytes << std::cin.rdbuf();
        return bytes.str();
    }
    std::error_code error;
    // A folder opens as a stream on Linux and reads as nothing: refuse it rather than parse "".
    if (std::filesystem::is_directory(path, error)) throw UsageError("cannot read " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError("cannot read " + path);
    bytes << file.rdbuf();
    if (file.bad()) throw UsageError("cannot read " + path);
    return bytes.str();
}

void PrintParseResult(int32_t result, const ConfigCatalogue& catalogue) {
    const std::string json = ParseResultJson(result, catalogue) + "\n";
    std::fwrite(json.data(), 1, json.size(), stdout);
}

}  // namespace

void AddParseCommand(CLI::App& app, SharedOptions& options, CommandResult&) {
    CLI::App* command =
        app.add_subcommand("parse", "Run the listing parser over FILE and print the items as JSON");
    auto file = std::make_shared<std::string>();
    auto mode = std::make_shared<std::string>("load");
    command->add_option("FILE", *file, "Listing or settings file; - reads standard input")->required();
    command->add_option("--mode", *mode, "load (skips two prefix lines, selects items) or check")
        ->check(CLI::IsMember({"load", "check"}));
    command->callback([&options, file, mode] {
        ConfigCatalogue catalogue;
        catalogue.model = RequireModel(options);
        catalogue.text = ReadInputBytes(*file);
        ListingParser parser;
        const int32_t result =
            parser.parseListing(catalogue, *mode == "check" ? PARSE_CHECK : PARSE_LOAD, options.language());
        PrintParseResult(result, catalogue);
    });
}

void AddParseInformationCommand(CLI::App& app, SharedOptions& options, CommandResult&) {
    CLI::App* command = app.add_subcommand(
        "parse-information", "Run the information parser over FILE and print the items as JSON");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Information answer; - reads standard input")->required();
    command->callback([&options, file] {
        ConfigCatalogue catalogue;
        catalogue.model = RequireModel(options);
        catalogue.text = ReadInputBytes(*file);
        ListingParser parser;
        const int32_t result = parser.parseInformation(catalogue);
        PrintParseResult(result, catalogue);
    });
}

}  // namespace corvane::cli
