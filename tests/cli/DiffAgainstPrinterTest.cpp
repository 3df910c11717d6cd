// diff of a settings file against a printer: the question is whether the printer holds what
// the file sets, so only the file's items are compared; two files compare every item.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

// Sends one four-item file to two simulated printers, one of which drops PRINT DARKNESS, then
// diffs the file against both in either argument order. Two of the values hold a colon, the
// character that also stands between name and value in the file.
TEST(DiffAgainstPrinter, AFileJustSentIsEqualAndAnItemThePrinterIgnoredIsTheOneLine) {
    const TempFolder temp("corvane-diff");
    const std::string file = temp.Path() + "/site.prn";
    // A credential among them: the printer lists every credential, the file only this one.
    ASSERT_EQ(RunCorvaneCli({"set", "PRINT DARKNESS=21", "HOST NAME=line:9", "WLAN PSK=corp:Secret",
                             "TIMEOUT=90", "--model", "10", "-o", file})
                  .exitCode,
              0);
    auto good = SimulatedPrinter::StartTcp({"--model", "10"});
    auto ignoring = SimulatedPrinter::StartTcp({"--model", "10", "--ignore-item", "PRINT DARKNESS"});
    ASSERT_TRUE(good && ignoring) << SimulatedPrinter::LastError();
    const auto net = [](const SimulatedPrinter& printer) {
        return "net:127.0.0.1:" + std::to_string(printer.Port());
    };
    // Both sends must come before the diffs, which compare what the printers hold afterwards.
    // Without --verify a dropped item does not fail the send, so the ignoring printer gives exit 0
    // too.
    for (const SimulatedPrinter* printer : {good.get(), ignoring.get()}) {
        const CliRun send = RunCorvaneCli({"send", file, net(*printer), "--model", "10", "--yes"});
        ASSERT_EQ(send.exitCode, 0) << send.err;
    }

    for (const bool fileFirst : {true, false}) {
        SCOPED_TRACE(fileFirst ? "file, printer" : "printer, file");
        const auto diff = [&](const SimulatedPrinter& printer, std::vector<std::string> more = {}) {
            std::vector<std::string> arguments = {"diff", fileFirst ? file : net(printer),
                                                  fileFirst ? net(printer) : file, "--model", "10"};
            arguments.insert(arguments.end(), more.begin(), more.end());
            return RunCorvaneCli(arguments);
        };
        const CliRun same = diff(*good);
        EXPECT_EQ(same.exitCode, 0) << same.out << same.err;
        EXPECT_EQ(same.out, "");
        const CliRun one = diff(*ignoring);
        EXPECT_EQ(one.exitCode, 1) << one.err;
        // The columns follow the arguments: 21 is what the file sets and 10 what the printer still
        // holds, so swapping the arguments swaps the numbers.
        EXPECT_EQ(one.out, fileFirst ? "PRINT DARKNESS\t21\t10\n" : "PRINT DARKNESS\t10\t21\n");
        const nlohmann::json json = nlohmann::json::parse(diff(*ignoring, {"--json"}).out);
        EXPECT_FALSE(json["equal"].get<bool>());
        // Four is the number of assignments given to set above; a higher count would mean that
        // items only the printer lists were compared.
        EXPECT_EQ(json["compared"], 4);
        EXPECT_EQ(json["differences"].size(), 1u);
    }

    // Two printers, and two files, compare every item.
    const nlohmann::json printers = nlohmann::json::parse(
        RunCorvaneCli({"diff", net(*good), net(*ignoring), "--model", "10", "--json"}).out);
    EXPECT_GT(printers["compared"].get<int>(), 100);
    // Both printers got the same file, so the dropped item is the only difference between them.
    EXPECT_EQ(printers["differences"].size(), 1u);
    const std::string other = temp.Path() + "/other.prn";
    ASSERT_EQ(RunCorvaneCli({"set", "PRINT SPEED=4 IPS", "--model", "10", "-o", other}).exitCode, 0);
    const nlohmann::json files =
        nlohmann::json::parse(RunCorvaneCli({"diff", file, other, "--model", "10", "--json"}).out);
    // Four items in one file and one in the other, none in common, make five; an item on one side
    // only counts as a difference, so all five differ.
    EXPECT_EQ(files["compared"], 5);
    EXPECT_EQ(files["differences"].size(), 5u);
}

}  // namespace
}  // namespace corvane::test
