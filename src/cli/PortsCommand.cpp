#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/CliSession.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cups/CupsLibrary.h"
#include "cups/QueueDiscovery.h"
#include "port/DevicePorts.h"
#include "profile/ConnectionProfile.h"

namespace corvane::cli {

namespace {

// One run's findings. The callback fills it by position, so the order of the members must match
// the order of the List calls there.
struct PortsFound {
    PrinterList printers;
    std::vector<std::string> serial;
    std::vector<DevicePort> lpt;
    std::vector<DevicePort> usb;
};

// "PRT", "COM", "LPT", "USB", "NET", or "none" for a port no interface reaches.
std::string PortTypeName(PortType type) {
    const std::string name = PortTypeText(type);
    return name.empty() ? "none" : name;
}

// One line per printer and port, fields separated by tabs:
//   printer NAME PORTTYPE DETAIL DEFAULT(1|0) / serial DEVICE / lpt DEVICE MODEL / usb DEVICE MODEL
std::string Text(const PortsFound& found) {
    std::string text;
    const auto PrintLine = [&text](const std::string& line) { text += line + "\n"; };
    for (const PrinterInfo& printer : found.printers.printers) {
        PrintLine("printer\t" + printer.name + "\t" + PortTypeName(printer.portType) + "\t" + printer.detail +
                  "\t" + (printer.isDefault ? "1" : "0"));
    }
    for (const std::string& device : found.serial) PrintLine("serial\t" + device);
    // A device's model is what the printer's device ID says: shown, never obeyed.
    for (const DevicePort& port : found.lpt) PrintLine("lpt\t" + port.device + "\t" + OneLine(port.model));
    for (const DevicePort& port : found.usb) PrintLine("usb\t" + port.device + "\t" + OneLine(port.model));
    return text;
}

nlohmann::json DevicesJson(const std::vector<DevicePort>& ports) {
    nlohmann::json list = nlohmann::json::array();
    for (const DevicePort& port : ports) list.push_back({{"device", port.device}, {"model", port.model}});
    return list;
}

std::string Json(const PortsFound& found) {
    nlohmann::json printers = nlohmann::json::array();
    for (const PrinterInfo& printer : found.printers.printers) {
        printers.push_back({{"name", printer.name},
                            {"portType", printer.portType},
                            {"portTypeName", PortTypeName(printer.portType)},
                            {"detail", printer.detail},
                            {"default", printer.isDefault}});
    }
    const nlohmann::json json = {{"printers", printers},
                                 {"defaultPrinter", found.printers.defaultPrinter},
                                 {"serial", found.serial},
                                 {"lpt", DevicesJson(found.lpt)},
                                 {"usb", DevicesJson(found.usb)}};
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

Command* AddPortsCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "ports",
        "List the CUPS printers (name, PortType, detail, default) and the serial, LPT and USB ports");
    auto roots = std::make_shared<DiscoveryRoots>();
    command->AddOption("--sysfs-root", roots->sysfs, "Where sysfs is mounted (default /sys)");
    command->AddOption("--dev-root", roots->dev, "Where the device files are (default /dev)");
    command->AddOption("--proc-root", roots->proc, "Where procfs is mounted (default /proc)");
    AddSharedOptions(*command, options, OPTION_JSON | OPTION_OUTPUT);
    command->OnParsed([&options, &result, roots] {
        PortsFound found{ListPrinters(), ListSerialPorts(*roots), ListLptPorts(*roots), ListUsbPorts(*roots)};
        // No printers is the answer either way; the note tells a machine without CUPS from
        // a scheduler that has no queues.
        if (const std::string& why = CupsLoadFailure(); !why.empty())
            std::fprintf(stderr, "corvane-cli: no CUPS printers listed: %s\n", why.c_str());
        result.exitCode =
            WriteOutput(options, options.json ? Json(found) : Text(found)) ? EXIT_DONE : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
