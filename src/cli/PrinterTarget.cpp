/*
 * Turns the printer options of a command line into PrinterTarget values and applies one to a
 * session's connection. AddTargetOptions registers the options, ResolveTargets checks their
 * combination once parsing is done, and ApplyTarget copies a target into the connection. Bad
 * combinations and texts throw UsageError before a target is returned, so a caller of
 * ResolveTargets gets at least one target, and more than one only for network printers.
 */
#include "cli/PrinterTarget.h"

#include <fstream>

#include "cli/SharedOptions.h"
#include "profile/ConnectionProfile.h"
#include "protocol/WireConstants.h"

namespace corvane::cli {

namespace {

constexpr const char* DEFAULT_COM_SET = "9600 8 1 N X";

bool AllDigits(const std::string& text) {
    // Without this an empty text would pass the loop, and "host:" would be taken as having a port.
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// For every kind but the network: the device path or queue name serves as both port name and
// label, and the port number keeps its default.
PrinterTarget DeviceTarget(PortType type, const std::string& name) {
    PrinterTarget target;
    target.portType = type;
    target.portName = name;
    target.label = name;
    return target;
}

}  // namespace

void AddTargetOptions(CLI::App* command, TargetOptions& options, bool several) {
    command
        ->add_option("--net", options.net,
                     several ? "Printer on TCP: HOST[:PORT], port 9100 when none; repeat for several printers"
                             : "Printer on TCP: HOST[:PORT], port 9100 when none")
        ->type_name("HOST[:PORT]")
        ->allow_extra_args(false);
    command->add_option("--serial", options.serial, "Printer on a serial port (a tty device)")
        ->type_name("DEV");
    command
        ->add_option("--com-set", options.comSet, "Serial settings: \"baud databits stopbits parity flow\"")
        ->type_name("TEXT");
    command->add_option("--lpt", options.lpt, "Printer on a parallel port device")->type_name("DEV");
    command->add_option("--usb", options.usb, "Printer on a USB printer device")->type_name("DEV");
    command->add_option("--driver", options.driver, "Printer through a CUPS queue")->type_name("QUEUE");
    if (several) {
        command->add_option("--targets", options.targetsFile, "File with one HOST[:PORT] a line")
            ->type_name("FILE");
        command->add_option("--jobs", options.jobs, "Printers configured at the same time")
            ->check(CLI::Range(1, 1024))
            ->type_name("N");
    }
}

// Splits at the last colon. "lab1:9200" gives host "lab1" and port "9200"; "lab1" has no colon, so
// substr(0, npos) keeps it whole and DEFAULT_TCP_PORT is used; ":9200" leaves no host and throws.
// The label keeps the text as given.
PrinterTarget NetTarget(const std::string& text) {
    PrinterTarget target;
    target.portType = PORT_NET;
    target.label = text;
    const size_t colon = text.rfind(':');
    target.portName = text.substr(0, colon);
    target.portNumber =
        colon == std::string::npos ? std::to_string(DEFAULT_TCP_PORT) : text.substr(colon + 1);
    if (target.portName.empty()) throw UsageError("no host in --net " + text);
    if (!AllDigits(target.portNumber)) throw UsageError("not a port number in --net " + text);
    return target;
}

std::vector<PrinterTarget> ResolveTargets(const TargetOptions& options) {
    std::vector<PrinterTarget> targets;
    for (const std::string& net : options.net) targets.push_back(NetTarget(net));
    if (!options.targetsFile.empty()) {
        std::ifstream file(options.targetsFile);
        if (!file) throw UsageError("cannot read --targets " + options.targetsFile);
        std::string line;
        while (std::getline(file, line)) {
            // Trailing blanks go, and so does the '\r' that getline leaves on files with Windows
            // line ends; it would otherwise end up in the port and fail the digit check.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos) continue;
            targets.push_back(NetTarget(line.substr(start)));
        }
        if (targets.empty()) throw UsageError("no printer in --targets " + options.targetsFile);
    }
    // Counts kinds, not printers: all --net and --targets entries together are one kind. Two --net
    // options give 1 and pass, while adding --serial gives 2 and is refused.
    int kinds = targets.empty() ? 0 : 1;
    const std::pair<PortType, const std::string*> devices[] = {{PORT_COM, &options.serial},
                                                               {PORT_LPT, &options.lpt},
                                                               {PORT_USB, &options.usb},
                                                               {PORT_PRT, &options.driver}};
    for (const auto& [type, name] : devices) {
        if (name->empty()) continue;
        ++kinds;
        targets.push_back(DeviceTarget(type, *name));
    }
    if (kinds == 0) throw UsageError("name the printer: --net, --serial, --lpt, --usb or --driver");
    if (kinds > 1) throw UsageError("name one kind of printer only");
    if (!options.comSet.empty() && options.serial.empty()) throw UsageError("--com-set needs --serial");
    // The checks above leave exactly one kind, so targets is not empty here and a serial target is
    // its only element.
    if (targets.front().portType == PORT_COM) {
        ConnectionSettings& serial = targets.front().serial;
        const std::string comSet = options.comSet.empty() ? DEFAULT_COM_SET : options.comSet;
        // Parses straight into the target's serial settings, which ApplyTarget later copies.
        if (!ParseComSet(comSet, serial)) throw UsageError("not a COM_SET text: " + comSet);
    }
    return targets;
}

void ApplyTarget(ConnectionChoice& connection, const PrinterTarget& target) {
    // Copies just these five fields, so whatever else the current settings hold is kept. For other
    // port types the serial settings stay as they were.
    if (target.portType == PORT_COM) {
        ConnectionSettings& current = connection.Current();
        current.baudRate = target.serial.baudRate;
        current.dataBits = target.serial.dataBits;
        current.stopBits = target.serial.stopBits;
        current.parity = target.serial.parity;
        current.flowControl = target.serial.flowControl;
    }
    connection.ChooseTarget(target.portType, target.portName, target.portNumber);
}

}  // namespace corvane::cli
