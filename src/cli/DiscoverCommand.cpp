/*
 * Adds the command that looks for hosts taking a connection on the printer port, and runs it once
 * parsed. ScanTargets turns the options into a fixed list of targets, and RunFleet then scans them
 * in parallel, each result stored at its target's index. FoundLine makes a result line as each
 * host is scanned. TargetsFile needs the whole run to have ended, as it walks targets and results
 * side by side.
 */
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "base/TextEncoding.h"
#include "cli/CliSession.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FleetRun.h"
#include "discovery/HostScan.h"
#include "discovery/NetworkRange.h"
#include "port/HostPort.h"
#include "port/NetAddress.h"

namespace corvane::cli {

namespace {

constexpr const char* IDENTIFY_WARNING =
    "identifying sends a short request (the information and the ALL request) that a printer of another kind "
    "may print";

// Filled by the parser and read when the command runs; the defaults here are repeated in the help
// texts below, so change both together.
struct DiscoverOptions {
    std::vector<std::string> networks;
    int port = 9100;
    bool identify = false;
    int jobs = 256;
};

// An address or a host name named on its own: identified whether or not --identify is given.
void CheckHostText(const std::string& text) {
    const std::string shown = OneLine(text);
    // Only text that IsCidrText turned down gets here, so a slash is an error already and the
    // network is parsed just for its message.
    if (text.find('/') != std::string::npos) throw UsageError(shown + ": " + ParseIpv4Network(text).error);
    // Accepted before the host and port parse, which would have to make sense of the address's
    // colons.
    if (IsIpv6Address(text)) return;
    const HostPortParse parsed = ParseHostPort(text);
    // The parsed host must be the whole text: "printer:9100" gives the host "printer", which
    // differs, so a port given here is refused.
    if (!parsed.value || parsed.value->host != text)
        throw UsageError(shown +
                         ": give a network (192.168.0.0/24), an address or a host name; the port is --port");
}

// What to look at, in address order: the IPv4 addresses of every network and address named
// (each once), then the IPv6 addresses and host names in the order given.
std::vector<ScanTarget> ScanTargets(const DiscoverOptions& options, uint32_t answerTimeMs) {
    // The map's order by number gives the address order, and its unique keys drop addresses
    // covered by overlapping networks.
    std::map<uint32_t, bool> addresses;  // address, identify
    std::vector<ScanTarget> named;
    // The check on --port keeps the value within 1 to 65535, so the narrowing loses nothing.
    const uint16_t port = static_cast<uint16_t>(options.port);
    const auto addRange = [&](const Ipv4Range& range) {
        for (uint32_t i = 0; i < range.count; ++i) addresses.try_emplace(range.first + i, options.identify);
    };
    if (options.networks.empty()) {
        const std::vector<Ipv4Range> own = OwnIpv4Networks();
        if (own.empty())
            throw UsageError(
                "this machine has no IPv4 network but loopback: name one, such as 192.168.0.0/24");
        for (const Ipv4Range& range : own) addRange(range);
    }
    for (const std::string& text : options.networks) {
        if (IsCidrText(text)) {
            const NetworkParse parsed = ParseIpv4Network(text);
            if (!parsed.range) throw UsageError(OneLine(text) + ": " + parsed.error);
            addRange(*parsed.range);
            continue;
        }
        CheckHostText(text);
        if (const std::optional<uint32_t> dotted = DottedValue(text)) {
            // Assigned rather than emplaced, so that an address named after its network is still
            // identified; the order of the arguments makes no difference.
            addresses[*dotted] = true;
            continue;
        }
        bool seen = false;
        // Compares the text exactly as given, so two spellings of one host name remain two
        // targets.
        for (const ScanTarget& earlier : named) seen = seen || earlier.host == text;
        if (!seen) named.push_back({text, port, true, answerTimeMs});
    }
    std::vector<ScanTarget> targets;
    targets.reserve(addresses.size() + named.size());
    for (const auto& [address, identify] : addresses)
        targets.push_back({DottedAddress(address), port, identify, answerTimeMs});
    targets.insert(targets.end(), named.begin(), named.end());
    return targets;
}

std::string ModelText(const FoundHost& found) {
    return found.printer ? ShortName(ModelName(found.model)) : "-";
}

// "net:HOST:PORT<TAB>model<TAB>serial number", "-" for what is not known; a host that took the
// connection but did not answer as a printer is marked so in a fourth field.
std::string FoundLine(const ScanTarget& target, const FoundHost& found, bool json) {
    const std::string name = FoundTargetText(target.host, target.port);
    const std::string serial = found.printer ? Latin1ToUtf8(found.serialNumber) : "-";
    if (!json) {
        FleetLine line{name, ModelText(found), {serial}, {}};
        // Added only when identifying was tried and found no printer; a host that was merely
        // connected to shows "-" twice and no fourth field.
        if (found.identified && !found.printer) line.fields.push_back("not identified");
        return FormatFleetLine(line, false);
    }
    nlohmann::ordered_json object{{"target", name}, {"host", target.host}, {"port", target.port}};
    // Three answers: true or false once the host was identified, null when it was not and nothing
    // can be said.
    object["printer"] =
        found.identified ? nlohmann::ordered_json(found.printer) : nlohmann::ordered_json(nullptr);
    // JSON carries both the model as found and its full name, while the text line has only the
    // short name.
    object["model"] = found.printer ? nlohmann::ordered_json(found.model) : nlohmann::ordered_json(nullptr);
    object["model_name"] =
        found.printer ? nlohmann::ordered_json(ModelName(found.model)) : nlohmann::ordered_json(nullptr);
    object["serial_number"] =
        found.printer ? nlohmann::ordered_json(serial) : nlohmann::ordered_json(nullptr);
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A --targets file of what was found: one target a line with its model and serial number as a
// comment; only the printers when they were identified.
std::string TargetsFile(const std::vector<ScanTarget>& targets, const std::vector<FoundHost>& found) {
    std::string text = "# corvane-cli discover\n";
    for (size_t i = 0; i < targets.size(); ++i) {
        // A host that was not identified stays in, since nothing rules it out as a printer; one
        // identified as something else is left out.
        if (!found[i].accepted || (found[i].identified && !found[i].printer)) continue;
        text += FoundTargetText(targets[i].host, targets[i].port);
        // The serial number comes from the device, so it is put on one line: a line break in it
        // would end the comment and start another target.
        if (found[i].printer)
            text += " # " + ModelText(found[i]) + " " + OneLine(Latin1ToUtf8(found[i].serialNumber));
        text += "\n";
    }
    return text;
}

}  // namespace

Command* AddDiscoverCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "discover",
        "Find the hosts that take a connection on the printer port, without sending a byte; with --identify, "
        "which of them are our printers (model and serial number): one line a host, net:HOST:PORT<TAB>model<TAB>"
        "serial number. Nothing is ever configured");
    // Shared with the callback below, which runs after this function has returned and its locals
    // are gone.
    auto discover = std::make_shared<DiscoverOptions>();
    command
        ->AddOption(
            "NETWORK", discover->networks,
            "IPv4 networks (192.168.0.0/24, at most a /16), addresses or host names; default this "
            "machine's own IPv4 networks, each up to its nearest /22. An address or name given on its "
            "own is identified")
        .TypeName("NETWORK");
    command->AddOption("--port", discover->port, "The printer port to try; default 9100")
        .Check(NumberRange(1, 65535).Unshown())
        .TypeName("P");
    command->AddFlag("--identify", discover->identify,
                     std::string("Ask each host that takes the connection for its information and its "
                                 "configuration, and tell its model by --model auto; ") +
                         IDENTIFY_WARNING);
    command->AddOption("--jobs", discover->jobs, "Addresses looked at the same time, 1-1024; default 256")
        .Check(NumberRange(1, 1024).Unshown())
        .TypeName("N");
    AddSharedOptions(*command, options, OPTION_JSON | OPTION_OUTPUT | OPTION_ANSWER_TIME);
    // The shared options and the result are held by reference, so both must outlive the parse.
    command->OnParsed([&options, &result, discover] {
        const std::vector<ScanTarget> targets = ScanTargets(*discover, options.answerTimeMs);
        // Sized before the run and never resized: each worker writes only the place of its own
        // target, so no lock is needed.
        std::vector<FoundHost> found(targets.size());
        // With -o - the targets file is what goes to standard output.
        const bool linesToStdout = options.output != "-";
        // The number of jobs is at least 1 here, so the fleet does not grow by itself; the status
        // line is left out with --json.
        const FleetEnd end = RunFleet(
            targets.size(), {discover->jobs, !options.json},
            [&](size_t i, const FleetContext& fleet) -> FleetOutcome {
                found[i] = ScanHost(targets[i], &fleet.cancel);
                // An empty outcome prints nothing and does not count as failed: a host that takes
                // no connection is the usual case in a network scan.
                if (!found[i].accepted || !linesToStdout) return {};
                return {FoundLine(targets[i], found[i], options.json), false};
            },
            // A host a stop kept from being looked at was not found.
            [](size_t) { return std::string(); });
        // Leaves before the note and the targets file, so a stopped scan writes no file of partial
        // results and claims nothing about the port.
        if (end.stopSignal != 0) {
            result.exitCode = end.ExitCode();
            return;
        }
        size_t accepted = 0;
        for (const FoundHost& host : found) accepted += host.accepted;
        if (accepted == 0)
            PrintNote(options.json, "no host took a connection on port " + std::to_string(discover->port));
        // Finding no host is still success; only a targets file that could not be written turns it
        // into a failure.
        result.exitCode = EXIT_DONE;
        if (!options.output.empty()) {
            if (!WriteOutput(options, TargetsFile(targets, found))) result.exitCode = EXIT_FAILED;
        }
    });
    return command;
}

}  // namespace corvane::cli
