// Each misbehaviour option of the simulated printer and what it does to the bytes on the
// wire and their timing.

#include <gtest/gtest.h>

#include "SimTestSupport.h"
#include "protocol/WireConstants.h"

namespace corvane::testing {
namespace {

// Starts simulated printers with one or more misbehaviour options and checks the raw bytes they
// send, the pieces these arrive in and their times. The TCP cases sit in a table whose rows give
// the options, the request, a predicate that tells when the answer is complete, and a check. One
// test first records the answers of a printer without options, then runs each row on a fresh
// printer and hands both answers to the check. The remaining tests cover what does not fit a row:
// comparing several runs, padding to a length, and pseudo-terminals.
bool EndsWithTrailingT(const std::string& bytes) { return bytes.ends_with("ND\r\nT"); }
// The search for CR LF starts at the key, so the ends of earlier lines do not count: "Cut Counter
// 12" is incomplete until its own line end arrives.
bool HoldsCutCounterLine(const std::string& bytes) {
    size_t key = bytes.find("Cut Counter ");
    return key != std::string::npos && bytes.find("\r\n", key) != std::string::npos;
}

struct MisbehaviourCase {
    const char* name;
    std::vector<std::string> options;
    bool information;  // ask for the information answer instead of the ALL listing
    // Upper limit for reading; the "no answer" case is the one meant to use it up.
    int timeoutMs;
    // Looks at the bytes received so far and returns true once the answer is complete.
    std::function<bool(const std::string&)> done;
    // Checks the answer against what a well-behaved printer sent for the same request.
    std::function<void(const Received& answer, const std::string& normal)> check;
};

// Bytes a printer at `baud` needs on the line, in ms: 10 bits a byte.
double LineTimeMs(size_t bytes, double baud) { return static_cast<double>(bytes) * 10.0 * 1000.0 / baud; }

// The checks capture nothing and get all they need as arguments. An ASSERT that fails inside one
// leaves only that lambda, so the rows after it still run.
std::vector<MisbehaviourCase> Cases() {
    // clang-format off
    return {
        {"one stray byte", {"--stray-bytes", "1"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) { EXPECT_EQ(a.bytes, "\x06" + normal); }},
        {"two stray NUL bytes", {"--stray-bytes", "2", "--stray-byte", "0"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) { EXPECT_EQ(a.bytes, std::string(2, '\0') + normal); }},
        {"only the tilde prefix line", {"--one-prefix-line", "tilde"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) {
             // The normal answer opens with both prefix lines: the whole prefix is cut off and one
             // line put back.
             EXPECT_EQ(a.bytes, std::string(PREFIX_TILDE_LINE) + normal.substr(COMMAND_PREFIX.size()));
         }},
        {"only the ESC prefix line", {"--one-prefix-line", "esc"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) {
             EXPECT_EQ(a.bytes, std::string(PREFIX_ESC_LINE) + normal.substr(COMMAND_PREFIX.size()));
         }},
        {"end marker split across writes", {"--split-end", "150"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) {
             EXPECT_EQ(a.bytes, normal);
             // Needed before the index size() - 2 below, which would wrap around with a single
             // piece.
             ASSERT_GE(a.chunks.size(), 2u);
             // The last piece is "D" CR LF, well after the "EN" before it.
             EXPECT_EQ(a.chunks.back().first, 3u);
             double gap = a.chunks.back().second - a.chunks[a.chunks.size() - 2].second;
             // Allows 30 ms less than the 150 asked for, since reading the first piece late
             // shortens the measured gap.
             EXPECT_GE(gap, 120.0);
         }},
        {"answer ending ND CR LF T", {"--trailing-t"}, false, 3000, EndsWithTrailingT,
         [](const Received& a, const std::string& normal) { EXPECT_EQ(a.bytes, normal + "T"); }},
        {"slow drip", {"--drip", "5"}, true, 5000, HoldsCutCounterLine,
         [](const Received& a, const std::string& normal) {
             EXPECT_EQ(a.bytes, normal);
             // n bytes have n - 1 pauses between them, and a tenth is allowed for timing: 101
             // bytes at 5 ms must take at least 450 ms.
             EXPECT_GE(a.lastByteMs - a.firstByteMs, 5.0 * static_cast<double>(normal.size() - 1) * 0.9);
             // A few bytes may be read together, but on average fewer than four to a piece.
             EXPECT_GT(a.chunks.size(), normal.size() / 4);
         }},
        {"delay before answering", {"--delay", "300"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) {
             EXPECT_EQ(a.bytes, normal);
             EXPECT_GE(a.firstByteMs, 290.0);
         }},
        {"no answer", {"--no-answer"}, false, 700, EndsWithEndLine,
         [](const Received& a, const std::string&) {
             EXPECT_TRUE(a.bytes.empty());
             // An open connection tells silence apart from a printer that hung up.
             EXPECT_FALSE(a.closed);
         }},
        {"closing before the end", {"--close-after", "100"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) {
             // The 100 bytes count from the very start of the answer, prefix included.
             EXPECT_EQ(a.bytes, normal.substr(0, 100));
             EXPECT_TRUE(a.closed);
         }},
        {"answer larger than 4096 bytes", {"--oversize"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string& normal) {
             EXPECT_GE(a.bytes.size(), 5000u);
             // The items first, then ignored lines, then the end line.
             EXPECT_EQ(a.bytes.substr(0, normal.size() - END_LINE.size()), normal.substr(0, normal.size() - END_LINE.size()));
             EXPECT_TRUE(a.bytes.ends_with("\r\nEND\r\n"));
         }},
        {"garbage in place of the items", {"--garbage", "500", "--seed", "7"}, false, 3000, EndsWithEndLine,
         [](const Received& a, const std::string&) {
             // Both ends are asserted before their lengths are subtracted to leave the 500 bytes
             // of garbage.
             ASSERT_TRUE(a.bytes.starts_with(COMMAND_PREFIX));
             ASSERT_TRUE(a.bytes.ends_with(END_LINE));
             std::string body = a.bytes.substr(COMMAND_PREFIX.size(), a.bytes.size() - COMMAND_PREFIX.size() - END_LINE.size());
             EXPECT_EQ(body.size(), 500u);
             // The length 4 is required: without it the string would stop at the NUL and only CR
             // would be looked for. 0x11 and 0x13 are XON and XOFF, the software flow control
             // characters.
             EXPECT_EQ(body.find_first_of(std::string("\r\0\x11\x13", 4)), std::string::npos);
             // An END inside the garbage could be taken for the end of the answer.
             EXPECT_EQ(body.find("END"), std::string::npos);
         }},
        {"pacing at 9600 baud", {"--baud", "9600"}, true, 3000, HoldsCutCounterLine,
         [](const Received& a, const std::string& normal) {
             EXPECT_EQ(a.bytes, normal);
             // At 9600 baud 960 bytes pass in a second, so 480 bytes need 500 ms and the last may
             // arrive between 499 and 600 ms.
             double line = LineTimeMs(normal.size(), 9600);
             EXPECT_GE(a.lastByteMs, line - 1.0);
             EXPECT_LE(a.lastByteMs, line + 100.0);
             // The times alone would also fit an answer held back and then sent at once; the
             // number of pieces rules that out.
             EXPECT_GT(a.chunks.size(), 10u) << "not paced";
         }},
    };
    // clang-format on
}

TEST(SimMisbehaviour, EachOptionShapesTheAnswerOverTcp) {
    auto normalPrinter = SimulatedPrinter::StartTcp();
    ASSERT_TRUE(normalPrinter) << SimulatedPrinter::LastError();
    const std::string normalListing = Ask(*normalPrinter, ConfigRequest("ALL")).bytes;
    const std::string normalInformation =
        Ask(*normalPrinter, InformationRequest(), 3000, HoldsCutCounterLine).bytes;
    // Without these answers to compare with, the checks would mean nothing, and some would throw
    // in substr.
    ASSERT_FALSE(normalListing.empty());
    ASSERT_FALSE(normalInformation.empty());

    for (const MisbehaviourCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto printer = SimulatedPrinter::StartTcp(c.options);
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        Received answer =
            Ask(*printer, c.information ? InformationRequest() : ConfigRequest("ALL"), c.timeoutMs, c.done);
        c.check(answer, c.information ? normalInformation : normalListing);
    }
}

// Each call starts a new printer, so equal output shows that the seed alone decides the garbage. A
// failed start gives an empty string; if all three failed, the last expectation would still catch
// it.
TEST(SimMisbehaviour, GarbageFollowsItsSeed) {
    auto garbage = [](const char* seed) {
        auto printer = SimulatedPrinter::StartTcp({"--garbage", "300", "--seed", seed});
        return printer ? Ask(*printer, ConfigRequest("ALL")).bytes : std::string();
    };
    std::string first = garbage("3");
    EXPECT_EQ(first, garbage("3"));
    EXPECT_NE(first, garbage("4"));
}

TEST(SimMisbehaviour, PadToMakesTheListingThatLong) {
    auto printer = SimulatedPrinter::StartTcp({"--pad-to", "9000"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    Received answer = Ask(*printer, ConfigRequest("STANDARD"));
    EXPECT_GE(answer.bytes.size(), 9000u);
    // The listing may overshoot the requested length, but by less than 100 bytes.
    EXPECT_LT(answer.bytes.size(), 9100u);
    EXPECT_TRUE(answer.bytes.ends_with("\r\nEND\r\n"));
}

// A serial line never closes: a cut-short answer just stops, and the next request is
// answered in full.
TEST(SimMisbehaviour, CutShortOnAPseudoTerminalStopsSending) {
    auto printer = SimulatedPrinter::StartPty({"--close-after", "50"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    RawClient serial = RawClient::Pty(printer->DevicePath());
    ASSERT_TRUE(serial.Ok());
    ASSERT_TRUE(serial.Send(ConfigRequest("ALL")));
    Received first = serial.Receive(500);
    EXPECT_EQ(first.bytes.size(), 50u);
    EXPECT_FALSE(first.closed);
    ASSERT_TRUE(serial.Send(ConfigRequest("ALL")));
    // The same 50 bytes again: the limit counts afresh for each answer, and nothing left over from
    // the first one comes out ahead of the second.
    EXPECT_EQ(serial.Receive(500).bytes, first.bytes);
}

TEST(SimMisbehaviour, PacingOverAPseudoTerminal) {
    auto printer = SimulatedPrinter::StartPty({"--baud", "115200"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    RawClient serial = RawClient::Pty(printer->DevicePath());
    ASSERT_TRUE(serial.Send(ConfigRequest("ALL")));
    Received answer = serial.Receive(3000);
    ASSERT_TRUE(answer.bytes.ends_with("\r\nEND\r\n"));
    // The expected time comes from the answer's own length, as no normal answer is recorded here.
    // At 115200 baud 1152 bytes take 100 ms.
    double line = LineTimeMs(answer.bytes.size(), 115200);
    EXPECT_GE(answer.lastByteMs, line - 1.0);
    EXPECT_LE(answer.lastByteMs, line + 100.0);
}

TEST(SimMisbehaviour, SplitEndOverAPseudoTerminal) {
    auto printer = SimulatedPrinter::StartPty({"--split-end", "150", "--trailing-t"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    RawClient serial = RawClient::Pty(printer->DevicePath());
    ASSERT_TRUE(serial.Send(ConfigRequest("STANDARD")));
    // Reading must go on past the end line, or the T might be missed.
    Received answer = serial.Receive(3000, EndsWithTrailingT);
    ASSERT_GE(answer.chunks.size(), 2u);
    EXPECT_TRUE(answer.bytes.ends_with("END\r\nT"));
    EXPECT_EQ(answer.chunks.back().first, 4u);  // "D" CR LF "T"
}

}  // namespace
}  // namespace corvane::testing
