// The simulator as a process: recording, robustness against any bytes, one connection after
// another, clean ends on signals, its command line.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>

#include "SimTestSupport.h"
#include "protocol/WireConstants.h"

namespace corvane::testing {
namespace {

// The shell splits the argument string at spaces, so one string can carry several options.
// std::system waits for the program, so call this just with command lines on which the simulator
// ends by itself. A normal end gives its exit code, anything else -1, which matches none of the
// codes expected below.
int RunSim(const std::string& arguments) {
    std::string command = std::string(CORVANE_SIM_PATH) + " " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SimProcess, RecordsEveryTransmissionByteForByte) {
    const std::string record = ScratchFile("record.bin");
    auto printer = SimulatedPrinter::StartTcp({"--record", record});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::string command = Framed("PRINT DARKNESS\t:\t12\r\nWLAN PSK\t:\tsecret words\r\nEND\r\n");
    const std::string request = ConfigRequest("ADVANCED");
    // Neither a CR LF nor an END line follows, so the simulator holds an unfinished line when this
    // client leaves.
    const std::string partial = Framed("PRINT SPE");
    {
        RawClient client = RawClient::Tcp(printer->Port());
        ASSERT_TRUE(client.Send(command));
        ASSERT_TRUE(client.Send(request));
        // Waiting for the end marker shows that the request was read before the client closes the
        // connection.
        ASSERT_TRUE(client.Receive(3000).bytes.ends_with(END_LINE));
    }
    {
        RawClient client = RawClient::Tcp(printer->Port());
        ASSERT_TRUE(client.Send(InformationRequest()));
        client.Receive(300);
    }
    {
        // A sender that goes away in the middle: what arrived is recorded all the same.
        RawClient client = RawClient::Tcp(printer->Port());
        ASSERT_TRUE(client.Send(partial));
    }
    const std::string expected = command + request + InformationRequest() + partial;
    // The last client closes right after sending, and another process writes the file. Stopping or
    // comparing before the expected size is reached could miss the final bytes.
    ASSERT_TRUE(WaitForFileSize(record, expected.size()));
    EXPECT_EQ(printer->Stop(), 0);
    EXPECT_EQ(ReadWholeFile(record), expected);
    struct stat status;
    ASSERT_EQ(stat(record.c_str(), &status), 0);
    // The mask keeps the nine permission bits; 0600 lets the owner read and write and gives group
    // and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "a recording may hold wireless keys";
}

TEST(SimProcess, RecordsOverAPseudoTerminal) {
    const std::string record = ScratchFile("record-pty.bin");
    auto printer = SimulatedPrinter::StartPty({"--record", record});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    RawClient serial = RawClient::Pty(printer->DevicePath());
    const std::string command = Framed("BUZZER SELECT\t:\tOFF\r\nEND\r\n");
    ASSERT_TRUE(serial.Send(command));
    // The simulator is still running when the file is read, so the size is what tells that the
    // command has arrived in it.
    ASSERT_TRUE(WaitForFileSize(record, command.size()));
    EXPECT_EQ(ReadWholeFile(record), command);
}

// Random bytes of every value, huge lines, stray CRs: the printer survives them and answers
// the next request, on the same connection and on the next one.
TEST(SimProcess, SurvivesAnyBytes) {
    auto printer = SimulatedPrinter::StartTcp();
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    // The fixed seed makes the noise the same on each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string noise;
    for (int i = 0; i < 300000; ++i) noise += static_cast<char>(random() & 0xFF);
    // After the 300000 random bytes come one line of 25000 characters, stray CRs and the CR LF
    // that ends it. The complete END command keeps the request sent next from being taken as part
    // of the noise.
    noise += std::string(20000, 'A') + std::string(5000, ':') + "\r\r\r\n" + std::string(COMMAND_PREFIX) +
             "END\r\n";
    {
        RawClient client = RawClient::Tcp(printer->Port());
        ASSERT_TRUE(client.Send(noise));
        ASSERT_TRUE(client.Send(ConfigRequest("STANDARD")));
        Received answer = client.Receive(5000);
        EXPECT_TRUE(answer.bytes.ends_with("\r\nEND\r\n"));
        EXPECT_TRUE(answer.bytes.starts_with(COMMAND_PREFIX));
    }
    EXPECT_TRUE(Ask(*printer, ConfigRequest("ALL")).bytes.ends_with("\r\nEND\r\n"));
}

TEST(SimProcess, ServesConnectionsOneAfterAnother) {
    auto printer = SimulatedPrinter::StartTcp({"--model", "7"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::string first = Ask(*printer, ConfigRequest("ALL")).bytes;
    // Without this check, twenty empty answers would equal an empty first one and the loop would
    // pass.
    ASSERT_FALSE(first.empty());
    for (int i = 0; i < 20; ++i) {
        // Clients that connect and leave without a word (reachability checks) change nothing.
        { RawClient probe = RawClient::Tcp(printer->Port()); }
        EXPECT_EQ(Ask(*printer, ConfigRequest("ALL")).bytes, first) << "connection " << i;
    }
}

TEST(SimProcess, DropsASilentClientAfterTheIdleTimeout) {
    auto printer = SimulatedPrinter::StartTcp({"--idle-timeout", "300"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    RawClient silent = RawClient::Tcp(printer->Port());
    ASSERT_TRUE(silent.Ok());
    // The silent client connected first. The limit of 3000 ms is ten times the idle timeout, so
    // this request can still be answered after the wait for that client has run out.
    Received answer = Ask(*printer, ConfigRequest("STANDARD"), 3000);
    EXPECT_TRUE(answer.bytes.ends_with(END_LINE));
    EXPECT_TRUE(silent.Receive(100).closed);
}

TEST(SimProcess, EndsCleanlyOnSigtermAndSigint) {
    for (int signal : {SIGTERM, SIGINT}) {
        auto printer = SimulatedPrinter::StartTcp({"--no-answer"});
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        // Also while a client is connected and a request waits.
        RawClient client = RawClient::Tcp(printer->Port());
        ASSERT_TRUE(client.Send(ConfigRequest("ALL")));
        EXPECT_EQ(printer->StopWith(signal), 0) << "signal " << signal;
        EXPECT_TRUE(client.Receive(1000).closed);
    }
}

TEST(SimProcess, PseudoTerminalLink) {
    const std::string link = ScratchFile("ttySIM");
    // The target does not exist, so a check that follows the link would find nothing there
    // although the name is taken. ScratchFile has removed an earlier entry, so symlink itself can
    // succeed.
    ASSERT_EQ(symlink("/nonexistent/old-run", link.c_str()), 0);  // left by a killed run
    {
        auto printer = SimulatedPrinter::StartPty({}, link);
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        EXPECT_EQ(printer->DevicePath(), link);
        RawClient serial = RawClient::Pty(link);
        ASSERT_TRUE(serial.Ok());
        ASSERT_TRUE(serial.Send(ConfigRequest("STANDARD")));
        EXPECT_TRUE(serial.Receive(3000).bytes.ends_with("\r\nEND\r\n"));
        EXPECT_EQ(printer->Stop(), 0);
    }
    struct stat status;
    // lstat looks at the link itself. stat would follow it and also fail for a link left behind
    // whose terminal is gone.
    EXPECT_NE(lstat(link.c_str(), &status), 0) << "link left behind";

    // Anything but a link at that path is not the simulator's to replace.
    const std::string file = ScratchFile("not-a-link");
    { std::ofstream(file) << "keep me"; }
    EXPECT_EQ(RunSim("--pty --link " + file), 1);
    EXPECT_EQ(ReadWholeFile(file), "keep me");
}

// The exit codes form three groups: 0 for help and version, 2 for options that are refused as
// written, and 1 for a well-formed command line that cannot be carried out, such as an unusable
// address or a port in use.
TEST(SimProcess, CommandLine) {
    EXPECT_EQ(RunSim("--help"), 0);
    EXPECT_EQ(RunSim("--version"), 0);
    EXPECT_EQ(RunSim("--model 12"), 2);
    EXPECT_EQ(RunSim("--no-such-option"), 2);
    EXPECT_EQ(RunSim("--link /tmp/x"), 2);  // only with --pty
    EXPECT_EQ(RunSim("--one-prefix-line both"), 2);
    EXPECT_EQ(RunSim("--host not-an-address --port 0"), 1);
    auto printer = SimulatedPrinter::StartTcp();
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    EXPECT_EQ(RunSim("--port " + std::to_string(printer->Port())), 1);  // taken
}

}  // namespace
}  // namespace corvane::testing
