#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/NumberedMessages.h"
#include "app/Transfer.h"
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/PrinterTarget.h"

namespace corvane::cli {

namespace {

// The Import flow on the file, then Send with every imported row ticked.
void SendTo(CliOperator& person, const SharedOptions& options, const std::string& file,
            const PrinterTarget& target) {
    CliSession session(person, options);
    if (!session.Import(file)) return;
    ApplyTarget(session.Connection(), target);
    session.OnSendConfiguration();
}

// "TARGET<TAB>ok", or "TARGET<TAB>failed<TAB>" and the last message on one line.
std::string ResultLine(const PrinterTarget& target, const CliOperator& person) {
    std::string line = target.label + (person.Failed() ? "\tfailed" : "\tok");
    if (person.Failed() && !person.Messages().empty()) {
        line += '\t';
        for (const char c : person.Messages().back().text) {
            if (c == '\r') continue;
            line.push_back(c == '\n' || c == '\t' ? ' ' : c);
        }
    }
    return line + "\n";
}

// The import, the checks and the question run once; then every printer gets the same frame
// on a port of its own, `jobs` at a time. The lines come out in the order the printers were
// named, each as soon as it and those before it are done. When the preparation stopped,
// every printer's line carries its message.
int SendToAll(const SharedOptions& options, const std::string& file,
              const std::vector<PrinterTarget>& targets, int jobs) {
    CliOperator preparer(options.yes);
    preparer.SetEcho(false);
    CliSession session(preparer, options);
    std::optional<TransferRequest> prepared;
    if (session.Import(file)) {
        ApplyTarget(session.Connection(), targets.front());
        prepared = session.PrepareSend();
    }
    std::vector<TransferRequest> requests;
    if (prepared) {
        for (const PrinterTarget& target : targets) {
            ConnectionChoice connection = session.Connection();
            ApplyTarget(connection, target);
            TransferRequest& request = requests.emplace_back(*prepared);
            request.connection = connection.Current();
            request.closeType = connection.PortTypeToClose();
        }
    }
    const UiLanguage language = session.Language();
    CupsQueueDiversion diversion;
    std::vector<std::string> lines(targets.size());
    std::vector<bool> done(targets.size(), false);
    std::atomic<size_t> next{0};
    std::atomic<bool> anyFailed{false};
    std::mutex printing;
    size_t printed = 0;
    auto worker = [&] {
        for (size_t i = next++; i < targets.size(); i = next++) {
            CliOperator person(options.yes);
            person.SetEcho(false);
            if (prepared) {
                PrinterPort port(std::string{DEFAULT_DEVICE_ROOT}, &diversion);
                const TransferResult result = Transfer(requests[i], port);
                if (result.error != 0) ShowErrorCode(person, language, result.error, result.reason);
            }
            const CliOperator& shown = prepared ? person : preparer;
            if (shown.Failed()) anyFailed = true;
            const std::lock_guard<std::mutex> lock(printing);
            lines[i] = ResultLine(targets[i], shown);
            done[i] = true;
            for (; printed < targets.size() && done[printed]; ++printed) {
                std::fwrite(lines[printed].data(), 1, lines[printed].size(), stdout);
            }
            std::fflush(stdout);
        }
    };
    const size_t count = std::min(targets.size(), static_cast<size_t>(jobs));
    std::vector<std::thread> workers;
    for (size_t i = 0; i < count; ++i) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
    return anyFailed ? 1 : 0;
}

}  // namespace

void AddSendCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command =
        app.add_subcommand("send", "Import a settings file and send every item it sets to the printer");
    auto file = std::make_shared<std::string>();
    auto targets = std::make_shared<TargetOptions>();
    command->add_option("FILE", *file, "Settings file to import")->required();
    AddTargetOptions(command, *targets, true);
    command->callback([&options, &result, file, targets] {
        const std::vector<PrinterTarget> resolved = ResolveTargets(*targets);
        if (resolved.size() > 1 || !targets->targetsFile.empty()) {
            result.exitCode = SendToAll(options, *file, resolved, targets->jobs);
            return;
        }
        CliOperator person(options.yes);
        SendTo(person, options, *file, resolved.front());
        result.exitCode = person.ExitCode();
    });
}

}  // namespace corvane::cli
