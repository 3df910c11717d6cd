#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/NumberedMessages.h"
#include "app/Transfer.h"
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ImportChecks.h"
#include "cmdline/PrinterTarget.h"
#include "cmdline/TerminalText.h"

namespace corvane::cli {

namespace {

// The Import flow on the file and the checks a command line adds; false when nothing may go.
// `stopped` receives what the checks refused.
bool ImportForSending(CliSession& session, CliOperator& person, const SharedOptions& options,
                      const std::string& file, std::string* stopped = nullptr) {
    return session.Import(file) && ImportedFileMayGoOn(session, person, options, stopped);
}

// The Import flow on the file, then Send with every imported row ticked.
void SendTo(CliOperator& person, const SharedOptions& options, const std::string& file,
            const PrinterTarget& target) {
    CliSession session(person, options);
    if (!ImportForSending(session, person, options, file)) return;
    ApplyTarget(session.Connection(), target);
    session.OnSendConfiguration();
}

// "TARGET<TAB>ok", or "TARGET<TAB>failed<TAB>" the message that stopped it on one line and,
// when known, "<TAB>" and why; in JSON one object.
std::string ResultLine(const PrinterTarget& target, const ShownMessage* stop, bool json) {
    if (json) {
        nlohmann::ordered_json line{{"target", target.label}, {"result", stop ? "failed" : "ok"}};
        if (stop) line.update(MessageObject(*stop));
        return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
    std::string line = OneLine(target.label) + (stop ? "\tfailed" : "\tok");
    const auto field = [&line](const std::string& text) {
        std::string flat;
        for (const char c : text) {
            if (c == '\r') continue;
            flat.push_back(c == '\n' || c == '\t' ? ' ' : c);
        }
        line += '\t' + OneLine(flat);
    };
    if (stop) {
        field(stop->text);
        if (!stop->reason.empty()) field(stop->reason);
    }
    return line + "\n";
}

// What every printer's line says when the preparation stopped: what the checks refused, the
// numbered error, or for a declined question that nothing was confirmed. A question answered
// Yes on the way is no failure report.
ShownMessage PreparationStop(const CliOperator& preparer, const std::string& refused) {
    if (!refused.empty()) return {0, "not sent: " + refused, {}, MessageAnswer::Ok};
    const auto& messages = preparer.Messages();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        if (!IsQuestion(*message)) return *message;
        if (!Proceeds(message->answer))
            return {0, "not sent: not confirmed (give --yes to answer Yes)", {}, message->answer};
    }
    return {0, "not sent: the file was refused", {}, MessageAnswer::Ok};
}

// At most three descriptors a printer at any moment (the reachability check's socket, the
// connection and a name lookup's), and some kept for the rest of the program.
constexpr long DESCRIPTORS_PER_PRINTER = 3;
constexpr long DESCRIPTORS_KEPT = 8;

// How many descriptors are open; nullopt when even looking needs one more than there is.
std::optional<long> OpenDescriptors() {
    std::error_code error;
    long count = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error))
        ++count;
    if (error) return std::nullopt;
    return count;
}

// As many printers at a time as asked for, but never more than the descriptors allow: running
// out of them would report a reachable printer as unreachable.
size_t WorkerCount(size_t printers, int jobs) {
    size_t count = std::min(printers, static_cast<size_t>(jobs));
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::optional<long> open = OpenDescriptors();
        const long spare = open ? static_cast<long>(limit.rlim_cur) - *open - DESCRIPTORS_KEPT : 0;
        count = std::min(count, static_cast<size_t>(std::max(1L, spare / DESCRIPTORS_PER_PRINTER)));
    }
    return count;
}

// The import, the checks and the question run once; then every printer gets the same frame
// on a port of its own, `jobs` at a time. The lines come out in the order the printers were
// named, each as soon as it and those before it are done. When the preparation stopped,
// every printer's line says why.
int SendToAll(const SharedOptions& options, const std::string& file,
              const std::vector<PrinterTarget>& targets, int jobs) {
    CliOperator preparer(options.yes, options.json);
    CliSession session(preparer, options);
    std::optional<TransferRequest> prepared;
    std::string refused;
    if (ImportForSending(session, preparer, options, file, &refused)) {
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
    const ShownMessage preparationStop = PreparationStop(preparer, refused);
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
            const ShownMessage* stop = &preparationStop;
            if (prepared) {
                PrinterPort port(std::string{DEFAULT_DEVICE_ROOT}, &diversion);
                port.SetReachabilityProbe(!options.noProbe);
                const TransferResult result = Transfer(requests[i], port);
                if (result.error != 0) ShowErrorCode(person, language, result.error, result.reason);
                stop = person.Failed() && !person.Messages().empty() ? &person.Messages().back() : nullptr;
            }
            if (stop) anyFailed = true;
            const std::lock_guard<std::mutex> lock(printing);
            lines[i] = ResultLine(targets[i], stop, options.json);
            done[i] = true;
            for (; printed < targets.size() && done[printed]; ++printed) {
                std::fwrite(lines[printed].data(), 1, lines[printed].size(), stdout);
            }
            std::fflush(stdout);
        }
    };
    const size_t count = WorkerCount(targets.size(), jobs);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < count; ++i) {
        try {
            workers.emplace_back(worker);
        } catch (const std::system_error&) {
            // The system gives no more threads: those already running share the printers.
            break;
        }
    }
    if (workers.empty()) worker();
    for (std::thread& thread : workers) thread.join();
    return anyFailed ? EXIT_FAILED : EXIT_DONE;
}

}  // namespace

CLI::App* AddSendCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command =
        app.add_subcommand("send", "Import a settings file and send every item it sets to the printer(s)");
    auto file = std::make_shared<std::string>();
    auto targets = std::make_shared<TargetOptions>();
    command->add_option("FILE", *file, "Settings file to import; - reads standard input")->required();
    AddTargetOptions(command, *targets, true);
    AddSharedOptions(command, options,
                     OPTION_MODEL | OPTION_JAPANESE | OPTION_ADVANCED | OPTION_YES | OPTION_JSON |
                         OPTION_SKIP_UNAVAILABLE | OPTION_NO_PROBE);
    command->callback([&options, &result, file, targets] {
        if (*file == "-" && targets->targetsFile == "-")
            throw UsageError("FILE and --targets cannot both be standard input (-)");
        const std::vector<PrinterTarget> resolved = ResolveTargets(*targets);
        if (resolved.size() > 1 || !targets->targetsFile.empty()) {
            result.exitCode = SendToAll(options, *file, resolved, targets->jobs);
            return;
        }
        CliOperator person(options.yes, options.json);
        SendTo(person, options, *file, resolved.front());
        result.exitCode = person.ExitCode();
    });
    return command;
}

}  // namespace corvane::cli
