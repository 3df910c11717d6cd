// Free texts (host name, SSID, keys, EAP names, serial number) on their whole way: set, the
// file, check, send, the printer, receive and diff, with the separators a listing line splits
// other items at; and the texts no line carries, refused where they are given.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

struct TextItem {
    const char* name;
    size_t limit;
    bool upperCase;  // read from a line in capitals
};

// LP-500's free texts with their limits (corvane-cli items --model 10 lists them).
constexpr TextItem TEXT_ITEMS[] = {
    {"HOST NAME", 31, false},          {"WLAN SSID", 32, false},        {"WLAN WEP KEY 1", 28, false},
    {"WLAN WEP KEY 2", 28, false},     {"WLAN WEP KEY 3", 28, false},   {"WLAN WEP KEY 4", 28, false},
    {"WLAN PSK", 63, false},           {"EAP USER NAME", 64, false},    {"EAP PASSWORD", 64, false},
    {"EAP ANONYMOUS NAME", 64, false}, {"USB SERIAL NUMBER", 32, true},
};

// A printable text of `length` bytes, rich in ",", ":", ";" and inner blanks, that a line
// carries: no blank at either end, no "," or ":" first.
std::string RandomText(std::mt19937& random, size_t length) {
    static const std::string separators = ",:; ";
    std::uniform_int_distribution<int> printable(33, 126);
    std::uniform_int_distribution<int> coin(0, 3);
    std::string text;
    for (size_t k = 0; k < length; ++k) {
        char c = static_cast<char>(printable(random));
        if (coin(random) == 0) c = separators[static_cast<size_t>(random() % separators.size())];
        text += c;
    }
    if (text.front() == ' ' || text.front() == ',' || text.front() == ':') text.front() = ';';
    if (text.back() == ' ') text.back() = 'z';
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

class TextValuesTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path() + "/" + name; }
    const TempFolder m_temp{"corvane-texts"};
};

TEST_F(TextValuesTest, EveryFreeTextTravelsWholeThroughEveryCommandAndThePrinter) {
    auto printer = SimulatedPrinter::StartTcp({"--model", "10", "--record", Path("sent.bin")});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::string net = "net:127.0.0.1:" + std::to_string(printer->Port());
    const auto with = [](std::vector<std::string> arguments, std::vector<std::string> options = {}) {
        arguments.insert(arguments.end(), {"--model", "10"});
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    };
    std::mt19937 random(20270102);
    // Every length of every item, one length a round.
    for (size_t round = 0; round < 64; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> values;
        std::vector<std::string> arguments = {"set"};
        for (const TextItem& item : TEXT_ITEMS) {
            const size_t length = 1 + round % item.limit;
            values.push_back(RandomText(random, length));
            // The serial number row takes its ON/OFF after the text.
            const bool serial = std::string(item.name) == "USB SERIAL NUMBER";
            arguments.push_back(std::string(item.name) + "=" + values.back() + (serial ? " ON" : ""));
        }
        arguments.insert(arguments.end(), {"-o", Path("set.prn")});
        const CliRun set = RunCorvaneCli(with(arguments));
        ASSERT_EQ(set.exitCode, 0) << set.err;

        const CliRun check =
            RunCorvaneCli(with({"check", Path("set.prn"), "-o", Path("checked.prn")}, {"--advanced"}));
        ASSERT_EQ(check.exitCode, 0) << check.err;
        const std::string checked = ReadWholeFile(Path("checked.prn"));
        const size_t recordedBefore = ReadWholeFile(Path("sent.bin")).size();
        const CliRun send =
            RunCorvaneCli(with({"send", Path("checked.prn"), net, "--verify"}, {"--advanced", "--yes"}));
        ASSERT_EQ(send.exitCode, 0) << send.err << send.out;
        const std::string sent = ReadWholeFile(Path("sent.bin")).substr(recordedBefore);
        const CliRun receive =
            RunCorvaneCli(with({"receive", net, "--scope", "all", "-o", Path("back.prn")}, {"--yes"}));
        ASSERT_EQ(receive.exitCode, 0) << receive.err;
        const std::string back = ReadWholeFile(Path("back.prn"));

        for (size_t i = 0; i < std::size(TEXT_ITEMS); ++i) {
            const TextItem& item = TEXT_ITEMS[i];
            const std::string listed = std::string(item.upperCase ? "SERIAL NUMBER" : item.name) + "\t:\t";
            // Read from a file, the serial number is in capitals from then on.
            const std::string line = listed + (item.upperCase ? Upper(values[i]) : values[i]) + "\r\n";
            EXPECT_NE(checked.find(line), std::string::npos) << line << " not in what check wrote";
            EXPECT_NE(sent.find(line), std::string::npos) << line << " not in what the printer was sent";
            EXPECT_NE(back.find(line), std::string::npos) << line << " not in what receive wrote";
        }
        const CliRun same = RunCorvaneCli(with({"diff", Path("set.prn"), net}));
        EXPECT_EQ(same.exitCode, 0) << same.out << same.err;
        EXPECT_EQ(same.out, "");
    }
}

TEST_F(TextValuesTest, TextsNoLineCarriesAreRefusedWithTheirReason) {
    struct Case {
        const char* assignment;
        const char* reason;  // null: taken whole
    };
    // clang-format off
    const Case cases[] = {
        {"WLAN PSK= secret pass ", "WLAN PSK=**** refused: a blank at its start"},
        {"HOST NAME=line-7 ", "HOST NAME=line-7  refused: a blank at its end"},
        {"WLAN SSID=,corp", "WLAN SSID=,corp refused: \",\" or \":\" at its start"},
        {"EAP USER NAME=:me", "EAP USER NAME=:me refused: \",\" or \":\" at its start"},
        {"EAP PASSWORD=a\tb", "EAP PASSWORD=**** refused: a control character"},
        {"EAP ANONYMOUS NAME=a\x01", "refused: a control character"},
        {"USB SERIAL NUMBER=SN1  ON", "refused: a blank at its end"},
        {"WLAN PSK=secret pass", nullptr},
        {"HOST NAME=;line:7,a", nullptr},
        {"PRINT DARKNESS= 15 ", nullptr},  // a number's blanks are not part of it
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        unlink(Path("out.prn").c_str());
        const CliRun run = RunCorvaneCli({"set", c.assignment, "--model", "10", "-o", Path("out.prn")});
        if (c.reason == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("secret"), std::string::npos) << "a credential's value is never shown";
        EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
        EXPECT_EQ(access(Path("out.prn").c_str(), F_OK), -1) << "nothing is written";
    }
    // A text read from a file or a printer came through such a line already: it goes on whole,
    // blanks included, and a backup of it is written.
    const std::string file =
        m_temp.File("blank.prn", "~!!\r\n\x02\x1b~A\r\nHOST NAME\t:\t line-7 \r\nEND\r\n");
    const CliRun check = RunCorvaneCli({"check", file, "--model", "10"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.out.find("HOST NAME\t:\t line-7 \r\n"), std::string::npos) << check.out;
    auto printer = SimulatedPrinter::StartTcp({"--model", "10"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::string net = "net:127.0.0.1:" + std::to_string(printer->Port());
    ASSERT_EQ(RunCorvaneCli({"send", file, net, "--model", "10", "--yes"}).exitCode, 0);
    const CliRun backup = RunCorvaneCli({"receive", net, "--scope", "standard", "--model", "10", "--yes"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_NE(backup.out.find("HOST NAME\t:\t line-7 \r\n"), std::string::npos) << backup.out;
}

}  // namespace
}  // namespace corvane::test
