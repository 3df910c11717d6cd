#include <array>
#include <memory>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ConfigurationRead.h"
#include "cli/DiffOutput.h"
#include "port/TargetUri.h"

namespace corvane::cli {

namespace {

// Reads the sides, printers first: with --model auto the printers name the model a file is
// read as. Nothing when a side could not be read (the person was told which).
std::optional<std::array<ReadConfiguration, 2>> ReadSides(const SharedOptions& options,
                                                          const std::array<std::string, 2>& sides) {
    std::array<std::optional<ReadConfiguration>, 2> read;
    std::optional<PrinterModel> printerModel;
    // Pass 0 reads printers and pass 1 files, each result keeping its side's place. With a file as
    // A and a printer as B, B is read first and its model is then used for A.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < 2; ++i) {
            const bool printer = HasTargetScheme(sides[i]);
            if (printer != (pass == 0)) continue;
            // The dereference holds because the callback refuses an automatic model without a
            // printer, and pass 0 has returned or set the model by now.
            const SharedOptions chosen =
                !printer && AutoModel(options) ? WithModel(options, *printerModel) : options;
            read[i] = ReadSide(chosen, sides[i]);
            if (!read[i]) {
                PrintNote(options.json,
                          "cannot read " + std::string(i == 0 ? "A" : "B") + " (" + OneLine(sides[i]) + ")");
                return std::nullopt;
            }
            // The first printer read names the model for a file; a second printer still finds its
            // own.
            if (printer && !printerModel) printerModel = read[i]->model;
        }
    }
    // Different models are only noted; the comparison goes on.
    if (read[0]->model != read[1]->model) {
        PrintNote(options.json,
                  "A was read as " + ModelName(read[0]->model) + ", B as " + ModelName(read[1]->model));
    }
    return std::array<ReadConfiguration, 2>{std::move(*read[0]), std::move(*read[1])};
}

// A printer lists every item it has; against a settings file, the question is whether it holds
// what the file sets. Two files or two printers are compared item for item.
ComparedItems Compared(const std::array<std::string, 2>& sides) {
    const bool printerA = HasTargetScheme(sides[0]);
    const bool printerB = HasTargetScheme(sides[1]);
    if (printerA == printerB) return ComparedItems::Every;
    return printerA ? ComparedItems::OfB : ComparedItems::OfA;
}

}  // namespace

Command* AddDiffCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "diff",
        "Compare two configurations item by item, each a settings file or a printer (net:HOST[:PORT], "
        "serial:DEV[?com-set=…], lpt:DEV, usb:DEV): one line per differing item, "
        "<name>\\t<value in A>\\t<value in B>; a file against a printer compares the items the file "
        "holds; exit 0 when equal, 1 when they differ");
    auto sides = std::make_shared<std::array<std::string, 2>>();
    command->AddOption("A", (*sides)[0], "Settings file (- reads standard input) or printer").Required();
    command->AddOption("B", (*sides)[1], "Settings file or printer").Required();
    AddSharedOptions(*command, options,
                     OPTION_MODEL | OPTION_JAPANESE | OPTION_YES | OPTION_JSON | OPTION_OUTPUT |
                         OPTION_NO_PROBE | OPTION_AUTO_MODEL | OPTION_ANSWER_TIME);
    command->OnParsed([&options, &result, sides] {
        bool printer = false;
        for (const std::string& side : *sides) {
            if (!HasTargetScheme(side)) continue;
            Use(UriTarget(side));  // a target that cannot be used is a usage error before anything is read
            printer = true;
        }
        if (AutoModel(options) && !printer)
            throw UsageError("--model auto reads the model from a printer: name one");
        if ((*sides)[0] == "-" && (*sides)[1] == "-") throw UsageError("only one side can be standard input");
        const auto read = ReadSides(options, *sides);
        if (!read) {
            result.exitCode = EXIT_FAILED;
            return;
        }
        const ItemComparison comparison = CompareItems((*read)[0].items, (*read)[1].items, Compared(*sides));
        const std::string text = options.json ? DifferenceJson(comparison.differences, comparison.compared)
                                              : DifferenceLines(comparison.differences);
        if (!WriteOutput(options, text)) {
            result.exitCode = EXIT_FAILED;
            return;
        }
        result.exitCode = comparison.differences.empty() ? EXIT_DONE : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
