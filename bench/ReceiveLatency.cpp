// Receive latency: how long a complete ALL listing takes from the request to the parsed
// result, over TCP and over a pseudo-terminal, with the simulated printer pacing its answer
// at 9600 and 115200 baud; next to it the time the same bytes need on a serial line
// (10 bits a byte ÷ baud), the difference, and the CPU time this process used while the read
// waited. Figures only: it passes or fails nothing.
//
//   bench_receive_latency [--model N] [--runs N]

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "model/ConfigCatalogue.h"
#include "port/PrinterPort.h"
#include "protocol/CommandWriter.h"
#include "protocol/ListingParser.h"
#include "protocol/WireConstants.h"
#include "support/SimulatedPrinter.h"

namespace {

using namespace corvane;

// Turns either clock into milliseconds: the monotonic clock for elapsed time, the process CPU
// clock for work done. 2 s and 500,000,000 ns give 2500.
double NowMs(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The defaults describe a run that got nowhere, so ReceiveAll can return early at any step and
// leave the rest untouched.
struct Run {
    bool opened = false;
    int32_t readResult = -1;
    int32_t parseResult = -1;
    uint32_t bytes = 0;
    bool complete = false;  // ended with the end line and parsed without fault
    int selected = 0;
    double requestToParsedMs = 0;
    double cpuWaitingMs = 0;  // process CPU time during the read
};

// One request and answer on a fresh port, catalogue and parser, so nothing carries over between
// runs.
Run ReceiveAll(const ConnectionSettings& settings, PrinterModel model) {
    Run run;
    PrinterPort port;
    ConfigCatalogue catalogue;
    catalogue.model = model;
    ListingParser parser;
    WriteRequest(catalogue, SCOPE_ALL);
    // The request is framed into its own string because the catalogue's text later takes the
    // answer.
    const std::string request = Frame(catalogue.text);

    run.opened = port.Open(settings);
    if (!run.opened) {
        port.Close(settings.portType);
        return run;
    }
    std::vector<char> area(RECEIVE_AREA_SIZE, 0);
    const double start = NowMs(CLOCK_MONOTONIC);
    uint32_t written = 0;
    // A failed write returns with opened true and zero bytes and times, so main still takes the
    // run into its medians but not into its complete count.
    if (port.Write(request.data(), static_cast<uint32_t>(request.size()), &written) != PORT_OK) {
        port.Close(settings.portType);
        return run;
    }
    // Read after the write, so the cost of sending stays out. This clock advances only while the
    // process runs: a read that sleeps adds little, one that polls adds much.
    const double cpuBefore = NowMs(CLOCK_PROCESS_CPUTIME_ID);
    run.readResult = port.Read(area.data(), &run.bytes, SCOPE_ALL);
    run.cpuWaitingMs = NowMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    port.Close(settings.portType);

    catalogue.Clear();
    // The area starts zeroed, so the text ends at the first zero byte after the answer; the bound
    // covers an area filled to its last byte.
    catalogue.text.assign(area.data(), strnlen(area.data(), area.size()));
    run.parseResult = parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English);
    // The total also includes closing the port and parsing, not only the transfer.
    run.requestToParsedMs = NowMs(CLOCK_MONOTONIC) - start;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) run.selected += catalogue.items[entry].selected == 1;
    std::string_view received(area.data(), run.bytes);
    // The prefix and end line are checked on the bytes the port counted, so an answer cut short
    // does not count even if it parses.
    run.complete = run.readResult == PORT_OK && run.parseResult == 0 &&
                   received.starts_with(COMMAND_PREFIX) && received.ends_with(END_LINE);
    return run;
}

// Takes a copy, so sorting leaves the caller's run order alone. An even count averages the middle
// two: 4, 1, 3, 2 gives 2.5; an empty list gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Case {
    const char* transport;  // "tcp" or "pty"
    // Paces the simulator in both transports; only the pty case also sets it on the port.
    long baud;
};

}  // namespace

int main(int argc, char** argv) {
    PrinterModel model = 0;
    int runs = 5;
    // Arguments are taken in pairs: an unknown option is skipped with its value, and a last one
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--model") == 0)
            model = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const Case cases[] = {{"tcp", 9600}, {"tcp", 115200}, {"pty", 9600}, {"pty", 115200}};

    std::printf("Receive ALL, model %d, %d runs per case (medians; max in brackets)\n", model, runs);
    std::printf("%-4s %7s %6s %9s %18s %12s %16s %16s\n", "via", "baud", "bytes", "complete",
                "request->parsed ms", "physical ms", "difference ms", "CPU waiting ms");
    for (const Case& c : cases) {
        using corvane::testing::SimulatedPrinter;
        std::vector<std::string> options{"--model", std::to_string(model), "--baud", std::to_string(c.baud)};
        // One simulator serves all runs of a case, so it must stay in scope until they are done.
        auto printer = std::string(c.transport) == "tcp" ? SimulatedPrinter::StartTcp(options)
                                                         : SimulatedPrinter::StartPty(options);
        if (!printer) {
            std::printf("%-4s %7ld  simulator did not start: %s\n", c.transport, c.baud,
                        SimulatedPrinter::LastError().c_str());
            continue;
        }
        ConnectionSettings settings;
        if (std::string(c.transport) == "tcp") {
            settings.portType = PORT_NET;
            settings.portName = "127.0.0.1";
            settings.portNumber = std::to_string(printer->Port());
        } else {
            settings.portType = PORT_COM;
            settings.portName = printer->DevicePath();
            settings.baudRate = static_cast<uint32_t>(c.baud);
            settings.dataBits = 8;
            settings.flowControl = "N";
        }
        std::vector<double> total, physical, difference, cpu;
        int complete = 0;
        uint32_t bytes = 0;
        for (int r = 0; r < runs; ++r) {
            Run run = ReceiveAll(settings, model);
            // Ends this case only; runs already measured are still reported.
            if (!run.opened) {
                std::printf("%-4s %7ld  the port did not open\n", c.transport, c.baud);
                break;
            }
            // 4800 bytes at 9600 baud give 5000 ms.
            double line = static_cast<double>(run.bytes) * 10.0 * 1000.0 / static_cast<double>(c.baud);
            total.push_back(run.requestToParsedMs);
            physical.push_back(line);
            // Taken run by run, so the median printed need not equal the difference of the two
            // other medians.
            difference.push_back(run.requestToParsedMs - line);
            cpu.push_back(run.cpuWaitingMs);
            complete += run.complete;
            bytes = std::max(bytes, run.bytes);
        }
        // With no run measured, cell would dereference the maximum of an empty list.
        if (total.empty()) continue;
        auto cell = [](const std::vector<double>& v) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f [%.2f]", Median(v), *std::max_element(v.begin(), v.end()));
            return std::string(text);
        };
        // The count after the slash is the runs measured, which is below the requested number when
        // a later open failed.
        std::printf("%-4s %7ld %6u %6d/%-2d %18s %12s %16s %16s\n", c.transport, c.baud, bytes, complete,
                    static_cast<int>(total.size()), cell(total).c_str(), cell(physical).c_str(),
                    cell(difference).c_str(), cell(cpu).c_str());
    }
    std::printf("physical = received bytes x 10 bits / baud; difference = request->parsed - physical\n");
    return 0;
}
