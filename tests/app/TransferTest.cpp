// Send and Receive in three steps: Transfer on its own over a port of its own, its cancel, and
// the session's Prepare and Finish around a Transfer that runs on another thread.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "ScriptedOperator.h"
#include "StalledTerminal.h"
#include "app/ReadBack.h"
#include "app/Session.h"
#include "app/Transfer.h"
#include "port/DeviceName.h"
#include "port/NetTransport.h"
#include "protocol/WireConstants.h"
#include "support/OwnNetworkNamespace.h"
#include "support/PortPeers.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

using testing::SimulatedPrinter;

// The row ticked and edited on the Standard page, and the frame text must match it: ticking this
// row with "15" is expected to produce exactly DARKNESS_FRAME from PrepareSend.
constexpr int DARKNESS_ROW = 2;
const std::string PREFIX(COMMAND_PREFIX);
// A whole one-setting job: the prefix, one name and value parted by tab, colon, tab, and the END
// line. Tests compare it byte for byte with what the printer recorded, so any change in spacing or
// line ends breaks them.
const std::string DARKNESS_FRAME = PREFIX + "PRINT DARKNESS\t:\t15\r\nEND\r\n";
const std::string STANDARD_REQUEST = PREFIX + "SEND CONFIG\t:\tSTANDARD\r\nEND\r\n";

// Builds a request by hand, without a session, so that Transfer can be tested alone. The serial
// settings are filled in for every port type, and closeType always equals the port type opened.
// The number stays empty for devices and queues, which are addressed by name only.
TransferRequest Request(TransferKind kind, PortType type, const std::string& name, const std::string& frame,
                        const std::string& number = {}) {
    TransferRequest request;
    request.kind = kind;
    request.connection.portType = type;
    request.connection.portName = name;
    request.connection.portNumber = number;
    request.connection.baudRate = 115200;
    request.connection.dataBits = 8;
    request.connection.flowControl = "N";
    request.closeType = type;
    request.frame = frame;
    request.scope = SCOPE_STANDARD;
    return request;
}

class TransferTest : public ::testing::Test {
protected:
    std::string Recording() const { return m_temp.Path() + "/recorded.bin"; }
    // Takes the options by value because it appends the recording path to them. A start that fails
    // is reported with EXPECT, since ASSERT cannot be used in a function that returns a value. The
    // caller therefore has to check the pointer before using it.
    std::unique_ptr<SimulatedPrinter> Start(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--record", Recording()});
        auto printer = SimulatedPrinter::StartTcp(options);
        EXPECT_TRUE(printer) << SimulatedPrinter::LastError();
        return printer;
    }
    // The port is known only once the printer runs, so the request has to be built after Start.
    TransferRequest ToPrinter(TransferKind kind, const SimulatedPrinter& printer, const std::string& frame) {
        return Request(kind, PORT_NET, "127.0.0.1", frame, std::to_string(printer.Port()));
    }

    // Lives in the base fixture, so the folder outlasts the printers and sessions that tests and
    // derived fixtures create on top of it.
    const test::TempFolder m_temp{"corvane-transfer"};
};

// The transfer let go of the device: another port opens it, exclusively, at once.
::testing::AssertionResult DeviceFree(const std::string& device) {
    // Holds the device only for the check: it is closed again before success is reported, so the
    // check does not itself keep the device busy.
    PrinterPort again;
    if (!again.Open(test::DeviceSettings(PORT_COM, device))) return ::testing::AssertionFailure() << device;
    again.Close(PORT_COM);
    return ::testing::AssertionSuccess();
}

TEST_F(TransferTest, WritesTheFrameAndReadsTheAnswerWithoutASession) {
    auto printer = Start();
    ASSERT_TRUE(printer);
    const TransferResult sent = Transfer(ToPrinter(TransferKind::Send, *printer, DARKNESS_FRAME));
    EXPECT_EQ(sent.error, 0);
    EXPECT_EQ(sent.received, "");
    const TransferResult answer = Transfer(ToPrinter(TransferKind::Receive, *printer, STANDARD_REQUEST));
    EXPECT_EQ(answer.error, 0);
    EXPECT_EQ(answer.received.substr(0, PREFIX.size()), PREFIX);
    // The darkness in the answer is the 15 that the first transfer sent, so the two transfers,
    // each with its own request, reached the same printer.
    EXPECT_NE(answer.received.find("\r\nPRINT DARKNESS\t:\t15\r\n"), std::string::npos);
    EXPECT_EQ(answer.received.substr(answer.received.size() - 5), "END\r\n");
    // The recording holds both jobs in the order sent, with nothing before, between or after them.
    // An extra byte written by Transfer would show here.
    EXPECT_EQ(testing::ReadWholeFile(Recording()), DARKNESS_FRAME + STANDARD_REQUEST);
}

// A user outside the device's group is told which group a serial port or a printer device
// needs: a child that gives up root opens a pseudo-terminal it may not open.
TEST_F(TransferTest, APermissionRefusalNamesTheGroupTheDeviceNeeds) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
    test::PtyPeer pty;
    const std::string device = ResolveDeviceName(pty.DevicePath(PORT_COM));
    // Only the owner may open the device now, so the child is refused once it has given up root.
    chmod(device.c_str(), 0600);
    int answers[2];
    ASSERT_EQ(pipe(answers), 0);
    // Giving up root cannot be undone within a process, so it happens in a child; the test process
    // stays root for the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(answers[0]);
        const gid_t nobodyGroup = 65534;
        const uid_t nobody = 65534;
        // The order matters: dropping the extra groups and changing the group both need root, so
        // the user is changed last. Status 77 tells the parent that the switch was refused, which
        // is a reason to skip and not a failure. _exit leaves without running the exit handlers
        // and stream flushes copied from the test process.
        if (setgroups(0, nullptr) != 0 || setgid(nobodyGroup) != 0 || setuid(nobody) != 0) _exit(77);
        std::string reasons;
        // The same device is opened under both port types, so the differing group in the two
        // reasons comes from the port type and not from the device.
        for (const PortType kind : {PORT_COM, PORT_LPT})
            reasons += Transfer(Request(TransferKind::Send, kind, device, DARKNESS_FRAME)).reason + "\n";
        const bool written =
            write(answers[1], reasons.data(), reasons.size()) == static_cast<ssize_t>(reasons.size());
        _exit(written ? 0 : 1);
    }
    // The parent has to give up its own writing end, or the read loop below would never see the
    // end of the pipe once the child is gone.
    close(answers[1]);
    std::string reasons;
    char buffer[512];
    // Reads until the child exits and its writing end closes, which makes read return 0.
    // Collecting everything before waitpid means the child can never be stuck on a full pipe while
    // the parent waits for it.
    for (ssize_t n; (n = read(answers[0], buffer, sizeof buffer)) > 0;)
        reasons.append(buffer, static_cast<size_t>(n));
    close(answers[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Checked before the texts are compared, because a child that could not change its user wrote
    // no reasons at all.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot become user nobody here";
    EXPECT_EQ(reasons, device + ": Permission denied \u2014 serial ports need the dialout group\n" + device +
                           ": Permission denied \u2014 printer devices need the lp group\n");
}

TEST_F(TransferTest, FailuresAnswerTheirErrorNumber) {
    // Started before the table because the last row needs its port; it runs with an option that
    // makes its answer exceed the limit the reason names.
    auto answersTooMuch = Start({"--oversize"});
    ASSERT_TRUE(answersTooMuch);
    // clang-format off
    const struct {
        const char* label;
        TransferRequest request;
        int32_t error;
        std::string reason;
    } cases[] = {
        {"nothing listens",  Request(TransferKind::Send, PORT_NET, "127.0.0.1", DARKNESS_FRAME, "1"), ERROR_OPEN_PORT,
         "127.0.0.1:1: connection refused"},
        {"no such device",   Request(TransferKind::Receive, PORT_COM, "/dev/ttyCorvaneMissing0", STANDARD_REQUEST), ERROR_OPEN_PORT,
         "/dev/ttyCorvaneMissing0: no such device"},
        {"not a device",     Request(TransferKind::Send, PORT_LPT, "/tmp", DARKNESS_FRAME), ERROR_OPEN_PORT,
         "/tmp: not a serial, parallel or USB printer device"},
        {"unknown queue",    Request(TransferKind::Send, PORT_PRT, "corvane-no-such-queue", DARKNESS_FRAME), ERROR_OPEN_PORT,
         "corvane-no-such-queue: no such print queue, or the scheduler cannot be reached"},
        {"a driver to read", Request(TransferKind::Receive, PORT_PRT, "corvane-no-such-queue", STANDARD_REQUEST), ERROR_OPEN_PORT,
         "corvane-no-such-queue: not a serial, parallel or USB printer device"},
        {"answer too long",  ToPrinter(TransferKind::Receive, *answersTooMuch, STANDARD_REQUEST), ERROR_ACQUISITION,
         "the answer exceeded 4096 bytes"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each row checks the number and the text together: five different causes share
        // ERROR_OPEN_PORT, and only the reason tells them apart.
        const TransferResult result = Transfer(c.request);
        EXPECT_EQ(result.error, c.error) << c.label;
        EXPECT_EQ(result.reason, c.reason) << c.label;
    }

    // A printer that resets the connection before the frame is in: its small window holds
    // back most of the frame until the reset. The reset waits for the first bytes, so that
    // it strikes the send and not the connect.
    {
        test::TcpPeer peer(4096);
        // Accept and the wait for data have to run on a thread of their own, because Transfer
        // blocks this one while it connects and sends.
        std::thread resetter([&] {
            if (peer.Accept() && peer.AwaitData()) peer.ResetLink();
        });
        // The frame is 256 * 1024 = 262144 bytes, 64 times the 4096 given to the peer, so the send
        // is still under way when the reset comes.
        const TransferResult reset =
            Transfer(Request(TransferKind::Send, PORT_NET, "127.0.0.1", std::string(256 * 1024, 'x'),
                             std::to_string(peer.Port())));
        resetter.join();
        EXPECT_EQ(reset.error, ERROR_TRANSFER);
        EXPECT_EQ(reset.reason, "the printer reset or dropped the connection");
    }

    // A device someone else holds.
    test::PtyPeer pty;
    // The holder and the transfer must look for devices under the same root, or they would not
    // meet on the same pseudo-terminal. That is why toHeld gets its roots.dev from the same peer.
    PrinterPort holder(pty.DeviceRoot());
    ASSERT_TRUE(holder.Open(test::DeviceSettings(PORT_COM, pty.DevicePath(PORT_COM))));
    TransferRequest toHeld = Request(TransferKind::Send, PORT_COM, pty.DevicePath(PORT_COM), DARKNESS_FRAME);
    toHeld.roots.dev = pty.DeviceRoot();
    const TransferResult busy = Transfer(toHeld);
    EXPECT_EQ(busy.error, ERROR_OPEN_PORT);
    EXPECT_EQ(busy.reason, pty.DevicePath(PORT_COM) + ": in use by another program");
    holder.Close(PORT_COM);
}

// A printer's TCP acknowledges bytes before its program reads them: a send is done only once
// the printer closed its side, or said nothing for a while. One that resets the connection
// instead dropped the bytes unread.
TEST_F(TransferTest, ASendWaitsForThePrinterToCloseItsSide) {
    enum class Printer { ResetsUnread, ClosesAfterReading, KeepsTheConnection };
    // clang-format off
    const struct {
        const char* label;
        Printer printer;
        int32_t error;
        // The least time the transfer has to take. 0 sets no bound, since a measured time is never
        // negative.
        int64_t atLeastMs;
    } cases[] = {
        {"resets without reading", Printer::ResetsUnread,       ERROR_TRANSFER, 0},
        {"closes after reading",   Printer::ClosesAfterReading, 0,              0},
        {"keeps the connection",   Printer::KeepsTheConnection, 0,              PEER_CLOSE_WAIT_MS},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::TcpPeer peer;
        std::string received;
        std::thread printer([&] {
            if (!peer.Accept()) return;
            if (c.printer == Printer::ResetsUnread) {
                // Waits for the data without reading it, so the bytes are still unread when the
                // link is reset. That is the case in which a send must not count as done.
                if (peer.AwaitData()) peer.ResetLink();
                return;
            }
            // Ends with our side's end of the job.
            received = peer.ReceiveFor(5000);
            // In the third case the thread ends here with the link still open. The peer itself
            // lives on until the end of the loop body, so Transfer gets no close and has to sit
            // out PEER_CLOSE_WAIT_MS.
            if (c.printer == Printer::ClosesAfterReading) peer.CloseLink();
        });
        Stopwatch clock;
        const TransferResult result = Transfer(
            Request(TransferKind::Send, PORT_NET, "127.0.0.1", DARKNESS_FRAME, std::to_string(peer.Port())));
        const int64_t elapsedMs = clock.ElapsedMicroseconds() / 1000;
        // The thread writes received, so it has to be joined before the comparison below reads it.
        printer.join();
        EXPECT_EQ(result.error, c.error) << result.reason;
        EXPECT_GE(elapsedMs, c.atLeastMs);
        if (c.error != 0) {
            // Mostly after our end of the job; on a busy machine the reset can beat the last
            // acknowledgement's look.
            EXPECT_NE(result.reason.find("the printer reset"), std::string::npos) << result.reason;
        } else {
            // Success alone is not enough: the printer must also have read the whole frame, and
            // nothing but the frame.
            EXPECT_EQ(received, DARKNESS_FRAME);
        }
    }
}

// What a device holds before the request is no part of its answer.
TEST_F(TransferTest, AReceiveDropsWhatTheDeviceHeldBeforeTheRequest) {
    const std::string answer = PREFIX + "PRINT DARKNESS\t:\t15\r\nEND\r\n";
    // All three device kinds are checked, as each must drop old input by itself before its request
    // goes out.
    for (const PortType kind : {PORT_COM, PORT_LPT, PORT_USB}) {
        SCOPED_TRACE(kind);
        test::PtyPeer pty;
        // The leftover text has an END line of its own, so a receive that kept it would find what
        // looks like the end of an answer before the real one came.
        pty.Send("SPEED\t:\t6 IPS\r\nEND\r\n");
        pty.Play({{200, answer}});
        TransferRequest request =
            Request(TransferKind::Receive, kind, pty.DevicePath(kind), STANDARD_REQUEST);
        request.roots.dev = pty.DeviceRoot();
        const TransferResult result = Transfer(request);
        EXPECT_EQ(result.error, 0) << result.reason;
        // Exact equality, not a search: an answer with the old SPEED line in front of it would
        // contain the right text and still be wrong.
        EXPECT_EQ(result.received, answer);
    }
}

// In a network without a route the system refuses the reachability check at once, and the
// reason says so rather than that no answer came in time.
TEST_F(TransferTest, AReachabilityCheckTheSystemRefusesNamesTheSystemsError) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    // The body reports through its number: 0 for the expected refusal, 10 for a wrong error
    // number, 11 for a wrong reason. CANNOT_SET_UP is kept apart from these, so a system without
    // namespaces skips the test and does not fail it.
    const int result = test::RunInOwnNetworkNamespace([] {
        const TransferResult sent =
            Transfer(Request(TransferKind::Send, PORT_NET, "10.9.8.7", DARKNESS_FRAME, "9100"));
        if (sent.error != ERROR_OPEN_PORT) return 10;
        return sent.reason ==
                       "10.9.8.7: the reachability check (ICMP echo) failed: Network is unreachable (ENETUNREACH)"
                   ? 0
                   : 11;
    });
    if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace here";
    EXPECT_EQ(result, 0) << "10 not code 30, 11 another reason";
}

// A printer that takes nothing holds a write for 5 s; a cancel ends it at once.
TEST_F(TransferTest, ACancelEndsAStalledWriteAsAFailedWrite) {
    // Building this takes more than 300 ms, as it fills the output queue until no byte has been
    // accepted for that long. It has to stay alive for the whole test, since its destructor closes
    // the pseudo-terminal that DeviceFree opens at the end.
    const test::StalledTerminal stalled;
    ASSERT_FALSE(stalled.Name().empty());
    CancelToken cancel;
    // The 200 ms give Transfer time to open the device and get stuck in its write, so that the
    // cancel meets a waiting write and not a transfer yet to begin. The token is shared by
    // reference and outlives the thread, which is joined below.
    std::thread canceller([&cancel] {
        PauseMs(200);
        cancel.Cancel();
    });
    Stopwatch clock;
    const TransferResult result =
        Transfer(Request(TransferKind::Send, PORT_COM, stalled.Name(), DARKNESS_FRAME), &cancel);
    canceller.join();
    EXPECT_EQ(result.error, ERROR_TRANSFER);
    // The bound lies between the cancel at about 200 ms and the write's own limit of 5 s, with
    // room for a slow machine: only a write that really noticed the cancel ends in time.
    EXPECT_FALSE(clock.MoreThan(4000)) << "ended by the cancel, not by the write's time limit";
    EXPECT_TRUE(DeviceFree(stalled.Name()));
}

TEST_F(TransferTest, ACancelledTokenStopsBeforeAnythingGoesOut) {
    auto printer = Start();
    ASSERT_TRUE(printer);
    // The unknown queue is here for its error number. Uncancelled, it fails with ERROR_OPEN_PORT,
    // so ERROR_TRANSFER shows that the cancel is noticed before the queue is looked up.
    const TransferRequest requests[] = {
        ToPrinter(TransferKind::Send, *printer, DARKNESS_FRAME),
        ToPrinter(TransferKind::Receive, *printer, STANDARD_REQUEST),
        Request(TransferKind::Send, PORT_PRT, "corvane-no-such-queue", DARKNESS_FRAME),
    };
    for (const TransferRequest& request : requests) {
        CancelToken cancel;
        cancel.Cancel();
        EXPECT_EQ(Transfer(request, &cancel).error, ERROR_TRANSFER) << request.connection.portName;
    }
    // The token is the transfer's only: the next transfer does not see it.
    EXPECT_EQ(Transfer(requests[0]).error, 0);
    // The printer records in its own time, so the file may lag behind the transfer's return. Once
    // it has reached the length of one frame, the comparison shows that neither cancelled request
    // to this printer left any bytes.
    ASSERT_TRUE(testing::WaitForFileSize(Recording(), DARKNESS_FRAME.size()));
    EXPECT_EQ(testing::ReadWholeFile(Recording()), DARKNESS_FRAME) << "only the uncancelled frame arrived";
}

// What a window does: Prepare on its thread, Transfer on a worker, Finish back on its thread.
class ThreeStepsTest : public TransferTest {
protected:
    // The printer comes before ChooseTarget because its port is part of the target. A printer that
    // fails to start ends SetUp with a fatal failure, and the test body is then not run.
    void SetUp() override {
        m_session = std::make_unique<Session>(m_operator, 9, m_temp.Path() + "/");
        m_printer = Start();
        ASSERT_TRUE(m_printer);
        m_session->Connection().ChooseTarget(PORT_NET, "127.0.0.1", std::to_string(m_printer->Port()));
    }
    // Runs Transfer on a thread of its own and joins it at once. The join makes it safe to read
    // result here and keeps the referenced request and token alive while the worker uses them.
    // Neither the session nor the operator is touched by the worker.
    TransferResult OnWorker(const TransferRequest& request, CancelToken* cancel = nullptr) {
        TransferResult result;
        std::thread worker([&] { result = Transfer(request, cancel); });
        worker.join();
        return result;
    }

    // Declared before the session, which is built on it, so that it is destroyed after the
    // session.
    test::ScriptedOperator m_operator;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<SimulatedPrinter> m_printer;
};

// The window's answer limit is the profile's, when it names one.
TEST_F(TransferTest, TheProfilesAnswerTimeReachesTheRequest) {
    {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the session reads the profile.
        std::ofstream(m_temp.Path() + "/CorvaneSet.ini")
            << "[CorvaneSet]\nPORT_TYPE=NET\nPORT_NAME=127.0.0.1\nANSWER_TIME=4000\n";
    }
    test::ScriptedOperator person;
    Session session(person, 9, m_temp.Path() + "/");
    session.StartWithProfile(DiscoveryRoots{});
    person.proceed = {true};
    const std::optional<TransferRequest> request = session.PrepareReceive();
    ASSERT_TRUE(request);
    // ANSWER_TIME=4000 arrives unchanged as 4000 ms. The path tested runs from the profile through
    // the session into the request, and no transfer is needed for it.
    EXPECT_EQ(request->limits.readTimeoutMs, 4000u);
}

TEST_F(ThreeStepsTest, TheTransferRunsOffTheCallersThread) {
    m_session->Standard().SetChecked(DARKNESS_ROW, true);
    m_session->Standard().SetEditText(DARKNESS_ROW, "15");
    m_operator.proceed = {true};
    const std::optional<TransferRequest> send = m_session->PrepareSend();
    ASSERT_TRUE(send);
    EXPECT_EQ(send->frame, DARKNESS_FRAME);
    EXPECT_EQ(send->connection.portName, "127.0.0.1");
    m_session->Finish(*send, OnWorker(*send));
    // The one box is the question PrepareSend asked; Finish added none.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240})) << "success shows nothing";

    // Moves the page away from the printer's value, so that the Receive has something visible to
    // change: the field goes from 15 to 3 here, is still 3 after the transfer, and is 15 again
    // only after Finish.
    m_session->Standard().SetEditText(DARKNESS_ROW, "3");
    m_operator.proceed = {true};
    const std::optional<TransferRequest> receive = m_session->PrepareReceive();
    ASSERT_TRUE(receive);
    EXPECT_EQ(receive->frame, STANDARD_REQUEST);
    const TransferResult answer = OnWorker(*receive);
    EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "3") << "nothing shown before Finish";
    m_session->Finish(*receive, answer);
    // The record of boxes adds up over the test: 240 is from the Send, 248 is the question
    // PrepareReceive asked, and Finish again added nothing.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240, 248}));
    EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "15");
}

// Cancelling is no failure: a Receive shows no box and leaves the pages; a Send cancelled
// before anything went out warns that the printer took nothing. The status line says which.
TEST_F(ThreeStepsTest, ACancelledTransferIsNoErrorAndLeavesThePages) {
    const std::string frame = std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t3\r\nEND\r\n";
    const struct {
        TransferKind kind;
        std::vector<int32_t> boxes;
        // Empty when the case shows no box after the question, in which case the text and icon
        // checks are skipped.
        std::string box;
        std::string status;
    } cases[] = {
        {TransferKind::Receive, {248}, "", "Receive cancelled: nothing changed."},
        {TransferKind::Send,
         {240, 0},
         "Send cancelled before any of its " + std::to_string(frame.size()) +
             " bytes went out: the printer has taken nothing.",
         "Send cancelled after 0 of " + std::to_string(frame.size()) + " bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The operator is shared by both cases and collects its boxes, so the first case's 248
        // would otherwise stand in front of the second's.
        m_operator.boxes.clear();
        m_session->Standard().SetChecked(DARKNESS_ROW, true);
        m_session->Standard().SetEditText(DARKNESS_ROW, "3");
        m_operator.proceed = {true};
        const std::optional<TransferRequest> request =
            c.kind == TransferKind::Send ? m_session->PrepareSend() : m_session->PrepareReceive();
        ASSERT_TRUE(request);
        CancelToken cancel;
        // Cancelled before the worker starts, so the number of bytes sent is surely 0 and the
        // texts can be compared exactly.
        cancel.Cancel();
        const TransferResult result = OnWorker(*request, &cancel);
        EXPECT_TRUE(result.cancelled);
        // Finish answers false for a cancelled transfer in both directions, though only the Send
        // shows a box. The caller cannot take false to mean that an error was shown.
        EXPECT_FALSE(m_session->Finish(*request, result));
        EXPECT_EQ(m_operator.Shown(), c.boxes);
        if (!c.box.empty()) {
            EXPECT_EQ(m_operator.boxes.back().text, c.box);
            EXPECT_EQ(m_operator.boxes.back().style.icon, MessageIcon::Warning);
        }
        EXPECT_EQ(m_session->StatusLine(), c.status);
        // 3 was typed before the transfer, so the value and the tick both surviving shows that
        // Finish left the page as the person had it.
        EXPECT_EQ(m_session->Standard().State(DARKNESS_ROW).editText, "3");
        EXPECT_TRUE(m_session->Standard().State(DARKNESS_ROW).checked);
    }
}

// The read-back is an ordinary receive on the send's connection, prepared beside the Send and
// finished from the plan alone; a printer queue has nothing to read back.
TEST_F(ThreeStepsTest, TheReadBackIsAReceivePreparedWithTheSend) {
    // Switched off so that the plan has something to inherit: the check on plan->request.probe
    // below fails if the read-back falls back to a setting of its own.
    m_session->SetReachabilityProbe(false);
    m_session->Standard().SetChecked(DARKNESS_ROW, true);
    m_session->Standard().SetEditText(DARKNESS_ROW, "15");
    m_operator.proceed = {true};
    const std::optional<TransferRequest> send = m_session->PrepareSend();
    ASSERT_TRUE(send);
    // Made before the send runs, while the session still holds the pages the frame was built from.
    std::optional<ReadBackPlan> plan = PrepareReadBack(*m_session, *send);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->request.kind, TransferKind::Receive);
    EXPECT_EQ(plan->request.frame, STANDARD_REQUEST);
    EXPECT_EQ(plan->request.connection.portName, "127.0.0.1");
    EXPECT_EQ(plan->request.connection.portNumber, send->connection.portNumber);
    EXPECT_FALSE(plan->request.probe) << "as the send went";
    m_session->Finish(*send, OnWorker(*send));
    // Has to follow the send's transfer, since it asks the printer for the settings that the send
    // has just changed.
    const TransferResult answer = OnWorker(plan->request);
    ReadBackOutcome outcome;
    // Finished on another thread with only the plan and the answer, which shows that this step
    // does not need the session or the thread it belongs to.
    std::thread finisher([&] { outcome = FinishReadBack(*plan, answer); });
    finisher.join();
    // Two separate conditions: the list must exist, and it must be empty. Only then was the one
    // setting sent, counted in sentCount, found again in the answer.
    ASSERT_TRUE(outcome.unconfirmed);
    EXPECT_TRUE(outcome.unconfirmed->empty());
    EXPECT_EQ(outcome.sentCount, 1u);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{240})) << "the read-back asks the person nothing";

    // A copy that differs from the successful send in its port type alone, so the missing plan can
    // have no other cause.
    TransferRequest queued = *send;
    queued.connection.portType = PORT_PRT;
    EXPECT_FALSE(PrepareReadBack(*m_session, queued));
}

TEST_F(ThreeStepsTest, DeclinedOrRefusedCommandsPrepareNothing) {
    // The operator would agree, so the refusal can come only from there being nothing to send.
    m_operator.proceed = {true};
    EXPECT_FALSE(m_session->PrepareSend()) << "nothing ticked";
    m_session->Standard().SetChecked(DARKNESS_ROW, true);
    m_operator.proceed = {false};
    EXPECT_FALSE(m_session->PrepareSend());
    EXPECT_FALSE(m_session->PrepareReceive());
    m_session->Connection().ChooseTarget(PORT_PRT, "label_raw");
    m_operator.proceed = {true};
    EXPECT_FALSE(m_session->PrepareReceive());
    // One box for each of the four attempts, in order: 212 for a Send with nothing ticked, 240 and
    // 248 for the declined Send and Receive, and 220 for a Receive from a print queue. The first
    // and last are refused without the usual question, so 240 and 248 appear once each.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{212, 240, 248, 220}));
}

}  // namespace
}  // namespace corvane
