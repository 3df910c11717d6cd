// How a read ends on each kind of port: the markers, INFORMATION, time limits, answers too
// large for the receive area, and a printer that hangs up.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "port/PortWait.h"
#include "port/PrinterPort.h"
#include "protocol/CommandWriter.h"
#include "protocol/WireConstants.h"
#include "support/PortPeers.h"

namespace corvane {
namespace {

using test::PeerLink;
using test::PeerStep;

// A port of one kind opened onto an in-test printer.
struct OpenLink {
    std::unique_ptr<test::PtyPeer> pty;
    std::unique_ptr<test::TcpPeer> tcp;
    std::unique_ptr<PrinterPort> port;
    PeerLink* peer = nullptr;
};

OpenLink Connect(PortType kind) {
    OpenLink link;
    if (kind == PORT_NET) {
        link.tcp = std::make_unique<test::TcpPeer>();
        link.port = std::make_unique<PrinterPort>();
        EXPECT_TRUE(link.port->Open(test::NetSettings("127.0.0.1", link.tcp->Port())));
        EXPECT_TRUE(link.tcp->Accept());
        link.peer = link.tcp.get();
    } else {
        link.pty = std::make_unique<test::PtyPeer>();
        link.port = std::make_unique<PrinterPort>(link.pty->DeviceRoot());
        EXPECT_TRUE(link.port->Open(test::DeviceSettings(kind, link.pty->DevicePath(kind))));
        link.peer = link.pty.get();
    }
    EXPECT_EQ(link.port->Kind(), kind);
    return link;
}

const std::string LISTING = std::string{COMMAND_PREFIX} + "PRINT SPEED\t:\t4\r\nDARKNESS\t:\t10\r\nEND\r\n";
const std::string INFO_FIRST = "Serial Number : 1234567\r\n";
const std::string INFO_SECOND = "Print Counter Length 120 m\r\n";

std::string Exactly4095() {
    std::string bytes = std::string{COMMAND_PREFIX};
    bytes.append(RECEIVE_CAPACITY - bytes.size() - 5, 'x');
    return bytes + "END\r\n";
}

// Fourteen item lines and the end line, 100 ms apart from 50 ms on: the answer outlasts the
// read's 1000 ms limit while it keeps arriving.
std::vector<PeerStep> DripPastTheLimit() {
    std::vector<PeerStep> script;
    for (int i = 0; i < 14; ++i)
        script.push_back({i == 0 ? 50 : 100, "ITEM " + std::to_string(10 + i) + "\t:\t1\r\n"});
    script.push_back({100, "END\r\n"});
    return script;
}

size_t BytesOf(const std::vector<PeerStep>& script, size_t steps) {
    size_t bytes = 0;
    for (size_t i = 0; i < steps && i < script.size(); ++i) bytes += script[i].bytes.size();
    return bytes;
}

enum class Timing { Fast, AtLimit };

struct Expect {
    int32_t result;
    size_t count;
    Timing timing;
};

struct ReadCase {
    const char* name;
    std::vector<PeerStep> script;
    int32_t scope;
    // By kind: COM, LPT, USB, NET.
    std::array<Expect, 4> expect;
};

constexpr Expect Ok(size_t count, Timing timing = Timing::Fast) { return {PORT_OK, count, timing}; }

const std::vector<ReadCase>& ReadCases() {
    const size_t L = LISTING.size();
    const size_t I = INFO_FIRST.size();
    const size_t II = I + INFO_SECOND.size();
    const std::string head = LISTING.substr(0, L - 3);
    const std::string tail = LISTING.substr(L - 3);
    const std::vector<PeerStep> drip = DripPastTheLimit();
    const size_t D = BytesOf(drip, drip.size());
    // clang-format off
    static const std::vector<ReadCase> cases = {
        {"WholeAnswer", {{0, LISTING}}, SCOPE_ALL, {Ok(L), Ok(L), Ok(L), Ok(L)}},
        // USB looks for the marker inside one chunk only, so it reads on to the limit.
        {"MarkerSplitAcrossChunks", {{0, head}, {150, tail}}, SCOPE_STANDARD,
         {Ok(L), Ok(L), Ok(L, Timing::AtLimit), Ok(L)}},
        // The devices drop the "T"; the network keeps it; USB has no such rule.
        {"TrailingT", {{0, LISTING + "T"}}, SCOPE_ADVANCED,
         {Ok(L), Ok(L), Ok(L + 1, Timing::AtLimit), Ok(L + 1)}},
        // INFORMATION: the first chunk, except on COM, which reads to the limit.
        {"InformationTwoChunks", {{0, INFO_FIRST}, {150, INFO_SECOND}}, SCOPE_INFORMATION,
         {Ok(II, Timing::AtLimit), Ok(I), Ok(I), Ok(I)}},
        // LPT takes the answer only once two bytes are here; USB and the network take the
        // first chunk, however short.
        {"InformationAfterOneByte", {{0, INFO_FIRST.substr(0, 1)}, {150, INFO_FIRST.substr(1)}}, SCOPE_INFORMATION,
         {Ok(I, Timing::AtLimit), Ok(I), Ok(1), Ok(1)}},
        {"MarkerIgnoredForInformation", {{0, LISTING}}, SCOPE_INFORMATION,
         {Ok(L, Timing::AtLimit), Ok(L), Ok(L), Ok(L)}},
        // COM and LPT read on while data arrives within a poll interval; USB ends at the first
        // read after the limit that finds nothing; the network at its first receive after the
        // limit (the chunk sent at 1050 ms).
        {"DripPastTheLimit", drip, SCOPE_ALL,
         {Ok(D, Timing::AtLimit), Ok(D, Timing::AtLimit), Ok(BytesOf(drip, 10), Timing::AtLimit),
          Ok(BytesOf(drip, 11), Timing::AtLimit)}},
        {"NeverAnswers", {}, SCOPE_ALL,
         {Ok(0, Timing::AtLimit), Ok(0, Timing::AtLimit), Ok(0, Timing::AtLimit), Ok(0, Timing::AtLimit)}},
        {"FillsTheAreaExactly", {{0, Exactly4095()}}, SCOPE_ALL,
         {Ok(RECEIVE_CAPACITY), Ok(RECEIVE_CAPACITY), Ok(RECEIVE_CAPACITY), Ok(RECEIVE_CAPACITY)}},
        {"LargerThanTheArea", {{0, std::string(5000, 'x')}}, SCOPE_ALL,
         {Expect{PORT_MORE_DATA, RECEIVE_CAPACITY, Timing::Fast}, Expect{PORT_MORE_DATA, RECEIVE_CAPACITY, Timing::Fast},
          Expect{PORT_MORE_DATA, RECEIVE_CAPACITY, Timing::Fast}, Expect{PORT_MORE_DATA, RECEIVE_CAPACITY, Timing::Fast}}},
        // A hang-up keeps what arrived; the devices wait out their limit without spinning.
        {"HangsUpBeforeTheEnd", {{0, head}, {100, {}, true}}, SCOPE_ALL,
         {Ok(L - 3, Timing::AtLimit), Ok(L - 3, Timing::AtLimit), Ok(L - 3, Timing::AtLimit), Ok(L - 3)}},
    };
    // clang-format on
    return cases;
}

constexpr PortType KINDS[] = {PORT_COM, PORT_LPT, PORT_USB, PORT_NET};

const char* KindName(PortType kind) {
    switch (kind) {
        case PORT_COM: return "Com";
        case PORT_LPT: return "Lpt";
        case PORT_USB: return "Usb";
        default: return "Net";
    }
}

class PortReadRules : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(PortReadRules, EndsAsItsKindDemands) {
    const auto [kindIndex, caseIndex] = GetParam();
    const PortType kind = KINDS[kindIndex];
    const ReadCase& readCase = ReadCases()[caseIndex];
    const Expect& expect = readCase.expect[kindIndex];

    OpenLink link = Connect(kind);
    ASSERT_NE(link.peer, nullptr);
    std::string sent;
    for (const PeerStep& step : readCase.script) sent += step.bytes;
    link.peer->Play(readCase.script);

    std::array<char, RECEIVE_AREA_SIZE> area{};
    uint32_t count = 12345;
    const int64_t cpuBefore = test::ThreadCpuMicroseconds();
    Stopwatch clock;
    const int32_t result = link.port->Read(area.data(), &count, readCase.scope);
    const int64_t elapsedMs = clock.ElapsedMicroseconds() / 1000;
    const int64_t cpuMs = (test::ThreadCpuMicroseconds() - cpuBefore) / 1000;
    link.peer->Join();
    link.port->Close(kind);

    EXPECT_EQ(result, expect.result);
    EXPECT_EQ(count, expect.count);
    EXPECT_EQ(std::string(area.data(), count), sent.substr(0, count));
    EXPECT_EQ(area[RECEIVE_CAPACITY], '\0') << "the last byte of the area stays free";
    if (expect.timing == Timing::Fast) {
        EXPECT_LT(elapsedMs, 600);
    } else {
        EXPECT_GE(elapsedMs, 1000);
        EXPECT_LT(elapsedMs, 1700);
    }
    // Waiting is poll()-based: a read that waits out its limit uses next to no CPU.
    EXPECT_LT(cpuMs, 150);
}

// The network receives straight into the area: one byte past a full one is an answer too
// large, also where the area ends in the end line, and for INFORMATION's first chunk.
TEST(NetworkReadRules, OneBytePastAFullAreaIsTooLarge) {
    const std::pair<std::string, int32_t> answers[] = {{Exactly4095() + "END\r\n", SCOPE_ALL},
                                                       {std::string(5000, 'x'), SCOPE_INFORMATION}};
    for (const auto& [answer, scope] : answers) {
        OpenLink link = Connect(PORT_NET);
        ASSERT_NE(link.peer, nullptr);
        link.peer->Play({{0, answer}});
        std::array<char, RECEIVE_AREA_SIZE> area{};
        uint32_t count = 0;
        EXPECT_EQ(link.port->Read(area.data(), &count, scope), PORT_MORE_DATA) << scope;
        EXPECT_EQ(count, RECEIVE_CAPACITY) << scope;
        EXPECT_EQ(std::string(area.data(), count), answer.substr(0, count));
        EXPECT_EQ(area[RECEIVE_CAPACITY], '\0');
        link.peer->Join();
        link.port->Close(PORT_NET);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PortReadRules,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(KINDS)),
                                            ::testing::Range<size_t>(0, ReadCases().size())),
                         [](const ::testing::TestParamInfo<PortReadRules::ParamType>& info) {
                             return std::string{KindName(KINDS[std::get<0>(info.param)])} + "_" +
                                    ReadCases()[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace corvane
