// Send Configuration and Receive end to end: the session, the printer port and the
// simulated printer (TCP and pseudo-terminal), or an in-test peer where a fault is needed.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "ScriptedOperator.h"
#include "StalledTerminal.h"
#include "app/Session.h"
#include "app/Transfer.h"
#include "port/PortWait.h"
#include "port/PrinterPort.h"
#include "protocol/WireConstants.h"
#include "support/PortPeers.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

using test::ScriptedOperator;
using testing::SimulatedPrinter;

constexpr uint16_t ENGLISH = 9;
// The Standard page's "PRINT DARKNESS" row. The tests write one value to it and read it back, as
// its text is easy to follow through frame, printer and page.
constexpr int DARKNESS_ROW = 2;
// These are the English boxes. The Japanese text of a message has the next number, so a session in
// Japanese would show 215 where this one shows 214.
constexpr int32_t BOX_OPEN_PORT = 214;     // code 30
constexpr int32_t BOX_TRANSFER = 216;      // code 31
constexpr int32_t BOX_ACQUISITION = 218;   // code 32
constexpr int32_t BOX_NO_INTERFACE = 220;  // code 40
constexpr int32_t BOX_NOTHING_SELECTED = 212;

const std::string PREFIX(COMMAND_PREFIX);

// Each test gets its own folder, scripted operator and English session. A test first points the
// session at a port with UseNet or UseSerial, then drives it through SendDarkness, Receive or the
// session's own handlers, and reads the outcome from the boxes, the pages and the recording.
class SendReceiveTest : public ::testing::Test {
protected:
    void SetUp() override { m_session = std::make_unique<Session>(m_operator, ENGLISH, m_folder + "/"); }
    void TearDown() override { m_session.reset(); }
    std::string Recording() const { return m_folder + "/recorded.bin"; }

    // Starts a simulator that records what it gets, and points the session at it. The result is
    // null when the start failed. EXPECT is used because ASSERT cannot leave a function that
    // returns a value, so callers need their own ASSERT before going on.
    std::unique_ptr<SimulatedPrinter> StartTcp(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--record", Recording()});
        auto printer = SimulatedPrinter::StartTcp(options);
        EXPECT_TRUE(printer) << SimulatedPrinter::LastError();
        // The port number is known only once the simulator runs, so the session is set up after
        // the start, and again for each new printer in a test.
        if (printer) UseNet(printer->Port());
        return printer;
    }
    // The choice and the port name belong together: 4 goes with PORT_NET here, 1 with PORT_COM in
    // UseSerial and 0 with PORT_PRT in TheDriverInterface. UpdateInterfaceControls comes last,
    // once the fields it works from are filled in.
    void UseNet(int port) {
        m_session->Connection().Controls().interfaceChoice = 4;
        m_session->Connection().Controls().PortName(PORT_NET) = "127.0.0.1";
        m_session->Connection().Controls().portNumber = std::to_string(port);
        m_session->Connection().UpdateInterfaceControls();
    }
    void UseSerial(const std::string& device, uint32_t baudRate = 115200) {
        m_session->Connection().Controls().interfaceChoice = 1;
        m_session->Connection().Controls().PortName(PORT_COM) = device;
        // The line settings are written to Current(), not to Controls() as the device name is. A
        // caller that paces the simulator at another speed can pass that speed here, so that both
        // ends agree.
        m_session->Connection().Current().baudRate = baudRate;
        m_session->Connection().Current().dataBits = 8;
        m_session->Connection().Current().flowControl = "N";
        m_session->Connection().UpdateInterfaceControls();
    }
    // Clears the boxes first, so Shown() afterwards holds this receive only: 248 alone means the
    // question was accepted and nothing went wrong. The single true answers that question. An
    // error box that follows has just an Ok button and takes no answer from the script.
    void Receive(int32_t scope) {
        m_operator.boxes.clear();
        m_operator.proceed = {true};
        m_session->OnSelchangeScope(scope);
        m_session->OnReceive();
    }
    // Ticks the row and gives it a value, then sends. Rows ticked before stay ticked and would go
    // into the frame too, so a test that has received something must untick them first.
    void SendDarkness(const std::string& value) {
        m_session->Standard().SetChecked(DARKNESS_ROW, true);
        m_session->Standard().SetEditText(DARKNESS_ROW, value);
        m_operator.boxes.clear();
        m_operator.proceed = {true};
        m_session->OnSendConfiguration();
    }

    // The order of these members matters. m_folder is initialised from m_temp, and destruction
    // runs backwards, so the session goes before the operator it shows its boxes through and
    // before the folder it works in.
    const test::TempFolder m_temp{"corvane-sendreceive"};
    const std::string m_folder = m_temp.Path();
    ScriptedOperator m_operator;
    std::unique_ptr<Session> m_session;
};

TEST_F(SendReceiveTest, SendWritesTheFrameAndReceiveBringsTheValueBack) {
    auto printer = StartTcp();
    ASSERT_TRUE(printer);
    SendDarkness("15");
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240})) << "only the question; success shows nothing";
    // A frame is the prefix, one "name, tab, colon, tab, value" line for each ticked item, and the
    // END line, each line ending in CR LF.
    const std::string frame = PREFIX + "PRINT DARKNESS\t:\t15\r\nEND\r\n";
    // The send returns when the bytes are written to the port, while the simulator records them in
    // its own time. Without this wait the receive could start before the frame is on record.
    ASSERT_TRUE(testing::WaitForFileSize(Recording(), frame.size()));

    // Another value goes into the row before the receive, so that a 15 afterwards can only have
    // come from the printer. Ticking everything likewise makes the cleared check-all box visible.
    m_session->Standard().SetEditText(DARKNESS_ROW, "3");
    m_session->OnCheckAll(true);
    Receive(SCOPE_ALL);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
    EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "15");
    EXPECT_TRUE(m_session->Standard().State(DARKNESS_ROW).checked);
    EXPECT_FALSE(m_session->CheckAllItems()) << "box 190 is cleared";
    EXPECT_TRUE(m_session->Advanced().State(0).checked) << "ALL fills the Advanced page too, locked or not";

    // What the printer got: the configuration frame, then the request of the scope.
    EXPECT_EQ(testing::ReadWholeFile(Recording()), frame + PREFIX + "SEND CONFIG\t:\tALL\r\nEND\r\n");
}

// Also through a link, as /dev/serial/by-id/ names are: the link's own text names no kind.
TEST_F(SendReceiveTest, SendOverAPseudoTerminalReachesTheSimulator) {
    for (const std::string& link : {std::string(), m_folder + "/usb-Maker_LP-300-if00-port0"}) {
        // Both rounds send the same frame. A recording left from the first round would already
        // have the awaited size and satisfy the wait before the second round's bytes arrive.
        std::filesystem::remove(Recording());
        // The receive at the end of the first round ticked the rows it filled. Left ticked, they
        // would be sent along, and the frame would no longer be the single darkness line.
        m_session->Standard().UncheckAll();
        auto printer = SimulatedPrinter::StartPty({"--record", Recording()}, link);
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        UseSerial(printer->DevicePath());
        SendDarkness("12");
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240})) << link;
        const std::string frame = PREFIX + "PRINT DARKNESS\t:\t12\r\nEND\r\n";
        ASSERT_TRUE(testing::WaitForFileSize(Recording(), frame.size()));
        // Compared before the receive, because the receive's own request would be added to the
        // recording.
        EXPECT_EQ(testing::ReadWholeFile(Recording()), frame);
        Receive(SCOPE_STANDARD);
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
        EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "12");
    }
}

// At 9600 baud the listing takes longer than the read's 1000 ms: a serial read goes on while
// data keeps arriving, and ends as soon as the end line is in.
TEST_F(SendReceiveTest, ASlowSerialLineIsReadToItsEnd) {
    auto printer = SimulatedPrinter::StartPty({"--baud", "9600"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    UseSerial(printer->DevicePath());
    Stopwatch clock;
    // The clock already runs, so the elapsed time also covers the question, opening the port and
    // filling the pages. The 150 ms allowed below has to hold all of that.
    Receive(SCOPE_STANDARD);
    const int64_t elapsedMs = clock.ElapsedMicroseconds() / 1000;
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
    EXPECT_TRUE(m_session->Standard().State(DARKNESS_ROW).checked);
    // The bytes' own time on the line, ten bits each, is the floor; little may be added.
    const int64_t lineMs = static_cast<int64_t>(m_session->ReceiveArea().size()) * 10 * 1000 / 9600;
    // Checks the test's own premise. At 9600 baud and ten bits a byte, 960 bytes take exactly 1000
    // ms, so the answer must be longer than that to outlast the read's limit. A shorter listing
    // would make this test prove nothing.
    EXPECT_GT(lineMs, 1000);
    EXPECT_GE(elapsedMs, lineMs);
    // A read that waited out another 1000 ms of silence after the end line would miss this limit
    // by far.
    EXPECT_LT(elapsedMs, lineMs + 150);
}

// A receive cancelled while a slow line still carries its answer, and another at once: the rest
// of the first answer is not the second's. The second waits, saying so, until the line is quiet.
// The port is set to the line's own speed: the quiet time follows it, and at 9600 baud ten
// characters (10 ms) outlast the pauses a loaded machine puts into the simulator's pacing.
TEST_F(SendReceiveTest, AReceiveRightAfterACancelledOneReadsItsOwnAnswer) {
    auto printer = SimulatedPrinter::StartPty({"--baud", "9600"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    UseSerial(printer->DevicePath(), 9600);
    m_session->OnSelchangeScope(SCOPE_STANDARD);
    // One answer for each of the two PrepareReceive calls. The transfer is run by hand here in its
    // three steps: PrepareReceive asks and builds the request, Transfer does the port work, and
    // Finish shows the result and fills the pages.
    m_operator.proceed = {true, true};
    const std::optional<TransferRequest> first = m_session->PrepareReceive();
    ASSERT_TRUE(first);
    // Cancelled once the answer has begun to arrive.
    CancelToken cancel;
    TransferProgress begun;
    // Transfer blocks this thread, so the cancel must come from another one. It polls for the
    // first received byte for about 5 s and then cancels in either case, so a silent printer
    // cannot keep the test hanging.
    std::thread canceller([&cancel, &begun] {
        for (int ms = 0; ms < 5000 && begun.Now().received == 0; ++ms) PauseMs(1);
        cancel.Cancel();
    });
    const TransferResult cancelled = Transfer(*first, &cancel, &begun);
    canceller.join();
    EXPECT_EQ(cancelled.reason, "cancelled");
    EXPECT_FALSE(cancelled.received.empty()) << "the answer had begun";

    m_session->Standard().SetEditText(DARKNESS_ROW, "3");
    const std::optional<TransferRequest> second = m_session->PrepareReceive();
    ASSERT_TRUE(second);
    TransferProgress progress;
    // Atomic because this thread sets it while the watcher reads it. sawQuietWait can be a plain
    // bool: only the watcher touches it until join(), and it is read after that.
    std::atomic<bool> done{false};
    bool sawQuietWait = false;
    std::thread watcher([&] {
        while (!done) {
            // The phase is a passing state, so it is sampled every millisecond and remembered once
            // seen.
            sawQuietWait |= progress.Now().phase == TransferPhase::WaitingForQuietLine;
            PauseMs(1);
        }
    });
    const TransferResult answer = Transfer(*second, nullptr, &progress);
    done = true;
    watcher.join();
    EXPECT_TRUE(sawQuietWait);
    // The last phase shows that the wait ended and the transfer itself took place, rather than the
    // call giving up while waiting.
    EXPECT_EQ(progress.Now().phase, TransferPhase::Transferring);
    // Both questions of the PrepareReceive calls are still in the list. Cleared here, an empty
    // list after Finish means that the answer was accepted without an error box.
    m_operator.boxes.clear();
    m_session->Finish(*second, answer);
    EXPECT_EQ(m_operator.Shown(), std::vector<int32_t>{}) << answer.reason;
    EXPECT_NE(m_session->Standard().State(DARKNESS_ROW).editText, "3") << "the printer's value is shown";
    EXPECT_TRUE(m_session->Standard().State(DARKNESS_ROW).checked);
}

// An answer that begins with item lines is most likely the rest of an earlier one.
TEST_F(SendReceiveTest, AnAnswerBeginningWithListingLinesSaysAnEarlierAnswerMayStillBeArriving) {
    m_session->OnSelchangeScope(SCOPE_STANDARD);
    m_operator.proceed = {true};
    // No port is opened in this test. A real request is prepared, and Finish is then handed
    // results made up by hand, which gives exact control over where the answer begins.
    const std::optional<TransferRequest> request = m_session->PrepareReceive();
    ASSERT_TRUE(request);
    // The two cuts fall at different places of one line. The first is inside the item's name and
    // keeps the tab and colon; the second leaves just the end of the value, with no separator to
    // recognise it by.
    for (const std::string& received :
         {std::string("NT SPEED\t:\t6 IPS\r\nEND\r\n"), std::string("IPS\r\nEND\r\n")}) {
        TransferResult result;
        result.received = received;
        m_operator.boxes.clear();
        m_session->Finish(*request, result);
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{BOX_ACQUISITION}));
        EXPECT_EQ(m_operator.boxes.back().reason,
                  "the answer begins with listing lines instead of the two prefix lines: the rest of an "
                  "earlier answer may still have been arriving")
            << received;
    }
}

TEST_F(SendReceiveTest, NothingTickedOrDeclinedTouchesNoPort) {
    auto printer = StartTcp();
    ASSERT_TRUE(printer);
    m_operator.proceed = {true};
    m_session->OnSendConfiguration();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{BOX_NOTHING_SELECTED})) << "no question";
    m_session->Standard().SetChecked(DARKNESS_ROW, true);
    // Without the clear, box 212 of the first attempt would still be in the list that is compared
    // next.
    m_operator.boxes.clear();
    m_operator.proceed = {false};
    m_session->OnSendConfiguration();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240}));
    m_operator.boxes.clear();
    m_operator.proceed = {false};
    m_session->OnReceive();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
    // That nothing arrives cannot be waited for, so bytes sent by mistake get 100 ms to show up in
    // the recording.
    PauseMs(100);
    EXPECT_EQ(testing::ReadWholeFile(Recording()), "") << "nothing reached the printer";
}

TEST_F(SendReceiveTest, UnopenablePortsGiveCode30) {
    UseNet(1);  // nothing listens there
    SendDarkness("10");
    // The question comes before the port is opened, so a port that cannot be opened is reported
    // only after the user has agreed.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240, BOX_OPEN_PORT}));
    Receive(SCOPE_STANDARD);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_OPEN_PORT}));
    UseSerial("/dev/ttyCorvaneMissing0");
    Receive(SCOPE_STANDARD);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_OPEN_PORT}));
}

TEST_F(SendReceiveTest, TheDriverInterface) {
    m_session->Connection().Controls().interfaceChoice = 0;
    m_session->Connection().Controls().PortName(PORT_PRT) = "corvane-no-such-queue";
    m_session->Connection().UpdateInterfaceControls();
    // Receive refuses before any question.
    m_operator.proceed = {true};
    m_session->OnReceive();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{BOX_NO_INTERFACE}));
    EXPECT_EQ(
        m_operator.boxes.back().reason,
        "a print queue carries jobs to the printer and no answer back: receive over the network, a serial, "
        "parallel or USB port");
    // A queue the spooler does not know cannot be opened.
    SendDarkness("10");
    // Sending to a queue is allowed, unlike receiving, so here the question is asked and the
    // failure comes from opening the queue.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240, BOX_OPEN_PORT}));
}

// How the answer's start is aligned to the two prefix lines.
TEST_F(SendReceiveTest, PrefixAlignment) {
    // The cases fix how much is forgiven: either prefix line may be missing, and one stray byte
    // may come first, even in front of a lone prefix line. Two stray bytes are too many.
    struct Case {
        std::vector<std::string> options;
        bool accepted;
    };
    // clang-format off
    const Case cases[] = {
        {{"--one-prefix-line", "tilde"}, true},
        {{"--one-prefix-line", "esc"}, true},
        {{"--stray-bytes", "1"}, true},
        {{"--stray-bytes", "1", "--one-prefix-line", "esc"}, true},
        {{"--stray-bytes", "2"}, false},
        {{"--garbage", "200"}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto printer = StartTcp(c.options);
        ASSERT_TRUE(printer);
        // An accepted case leaves the row ticked and filled. Both are put back before each
        // receive, so the next case cannot pass on what the one before it left.
        m_session->Standard().SetEditText(DARKNESS_ROW, "3");
        m_session->Standard().SetChecked(DARKNESS_ROW, false);
        Receive(SCOPE_STANDARD);
        std::string label;
        for (const std::string& option : c.options) label += option + " ";
        if (c.accepted) {
            EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248})) << label;
            EXPECT_TRUE(m_session->Standard().State(DARKNESS_ROW).checked) << label;
        } else {
            EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_ACQUISITION})) << label;
            // A failed receive leaves the pages as they were.
            EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "3") << label;
            EXPECT_FALSE(m_session->Standard().State(DARKNESS_ROW).checked) << label;
        }
    }
}

TEST_F(SendReceiveTest, AnswersThatCannotBeReadGiveCode32) {
    // On the network the 1 s limit ends the read even while data is still arriving, unlike on a
    // serial line. An end held back for 1500 ms therefore fails, and the reason tells how far the
    // answer got.
    const struct {
        std::vector<std::string> options;
        std::string reason;
    } cases[] = {
        {{"--oversize"}, "the answer exceeded 4096 bytes"},
        {{"--no-answer"}, "the printer sent nothing within 1 s"},
        {{"--close-after", "20"}, "the printer closed the connection before the answer's \"END\" line"},
        {{"--split-end", "1500"},
         "the answer was still arriving when the 1 s limit ended (BYTES bytes so far)"},
        {{"--stray-bytes", "2"}, "the answer begins with neither of the two prefix lines"},
    };
    for (const auto& c : cases) {
        auto printer = StartTcp(c.options);
        ASSERT_TRUE(printer);
        m_session->Standard().SetEditText(DARKNESS_ROW, "3");
        Receive(SCOPE_ALL);
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_ACQUISITION})) << c.options[0];
        // BYTES: what arrived.
        std::string reason = c.reason;
        // Only one of the reasons has the marker, and the others are compared as written. The
        // count comes from the receive area because the listing's length is the simulator's
        // business.
        if (const size_t at = reason.find("BYTES"); at != std::string::npos)
            reason.replace(at, 5, std::to_string(m_session->ReceiveArea().size()));
        EXPECT_EQ(m_operator.boxes.back().reason, reason) << c.options[0];
        EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "3") << c.options[0];
    }
}

// The wrong model chosen: the details name the first line the model has no item for, and
// the models that do.
TEST_F(SendReceiveTest, AReceiveWithTheWrongModelNamesTheLineAndTheModelsThatKnowIt) {
    auto printer = StartTcp({"--model", "10"});
    ASSERT_TRUE(printer);
    m_session->OnSelchangeModel(0);
    Receive(SCOPE_ALL);
    ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_ACQUISITION}));
    const std::string& reason = m_operator.boxes.back().reason;
    // rfind with start position 0 can match only at the very beginning, so this tests that the
    // reason starts with "line ".
    EXPECT_EQ(reason.rfind("line ", 0), 0u) << reason;
    EXPECT_NE(reason.find(" is no item of " + ModelName(0) + ": "), std::string::npos) << reason;
    EXPECT_NE(reason.find("; known to "), std::string::npos) << reason;
    EXPECT_NE(reason.find(ModelName(10)), std::string::npos) << reason;
}

TEST_F(SendReceiveTest, AnAnswerCutAtALineEndGivesCode32) {
    // Measured on a complete answer first. Each of the seven steps moves behind the next CR LF:
    // two for the prefix lines and five for the items. The block ends this printer before the
    // second one starts.
    size_t cut = 0;
    {
        auto printer = StartTcp();
        ASSERT_TRUE(printer);
        Receive(SCOPE_STANDARD);
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
        // Just behind the fifth item line: every line before the cut reads clean.
        for (int line = 0; line < 7; ++line) cut = m_session->ReceiveArea().find("\r\n", cut) + 2;
    }
    auto printer = StartTcp({"--close-after", std::to_string(cut)});
    ASSERT_TRUE(printer);
    // The complete receive above has ticked and filled the row. Both are reset so that the cut
    // answer can be seen to change nothing.
    m_session->Standard().UncheckAll();
    m_session->Standard().SetEditText(DARKNESS_ROW, "3");
    Receive(SCOPE_STANDARD);
    // Shows that the cut fell where it was planned. Every line that arrived is whole, so the
    // missing END line is the only sign that the rest is lost.
    EXPECT_EQ(m_session->ReceiveArea().size(), cut);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_ACQUISITION}));
    EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "3");
    EXPECT_FALSE(m_session->Standard().State(DARKNESS_ROW).checked);
}

TEST_F(SendReceiveTest, InformationFillsTheInformationPage) {
    auto printer = StartTcp({"--serial-number", "LP123456"});
    ASSERT_TRUE(printer);
    Receive(SCOPE_INFORMATION);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
    EXPECT_EQ(m_session->Information().Values()[0], "LP123456");
    // Only the request was recorded: the information scope sends its own text behind the prefix
    // instead of a SEND CONFIG line.
    EXPECT_EQ(testing::ReadWholeFile(Recording()), PREFIX + std::string(INFORMATION_REQUEST));
}

// Silence is a failed receive, not empty counters; the page keeps the last printer's values.
TEST_F(SendReceiveTest, AnInformationAnswerWithoutAnyKeyIsAFailedReceive) {
    {
        auto printer = StartTcp({"--serial-number", "LP123456"});
        ASSERT_TRUE(printer);
        Receive(SCOPE_INFORMATION);
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{248}));
    }
    auto printer = StartTcp({"--no-answer"});
    ASSERT_TRUE(printer);
    Receive(SCOPE_INFORMATION);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{248, BOX_ACQUISITION}));
    EXPECT_EQ(m_operator.boxes.back().reason, "the printer sent nothing within 1 s");
    EXPECT_EQ(m_session->Information().Values()[0], "LP123456");
}

// A printer that takes nothing: the write gives up after 5 s and the send shows code 31.
TEST_F(SendReceiveTest, AStalledWriteGivesCode31) {
    const test::StalledTerminal stalled;
    ASSERT_FALSE(stalled.Name().empty());
    UseSerial(stalled.Name());
    Stopwatch clock;
    SendDarkness("10");
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240, BOX_TRANSFER}));
    EXPECT_EQ(m_operator.boxes.back().reason, "the printer took no data for 5 s (the write's time limit)");
    EXPECT_TRUE(clock.MoreThan(5000));
    // Opening the device again after the failed send shows that the error path closed it as well.
    // A port left open there would keep the device from later transfers.
    PrinterPort again;
    EXPECT_TRUE(again.Open(test::DeviceSettings(PORT_COM, stalled.Name()))) << "the device was let go";
    again.Close(PORT_COM);
}

}  // namespace
}  // namespace corvane
