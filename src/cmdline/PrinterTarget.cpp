#include "cmdline/PrinterTarget.h"

#include <termios.h>

#include <iterator>

#include "arguments/ArgumentParser.h"
#include "cmdline/InputFile.h"
#include "cmdline/SharedOptions.h"
#include "cmdline/TerminalText.h"
#include "port/HostPort.h"
#include "port/SerialSettings.h"
#include "port/TargetUri.h"
#include "profile/ConnectionProfile.h"

namespace corvane::cmdline {

namespace {

constexpr const char* DEFAULT_COM_SET = "9600 8 1 N X";
constexpr const char* COM_SET_FORM =
    "give \"BAUD DATABITS STOPBITS PARITY FLOW\": a standard baud rate (1200 ... 9600 ... 115200 ... "
    "4000000), data bits 5-8, stop bits 1 or 2, parity N (none), E (even) or O (odd), flow X (Xon/Xoff), "
    "H (hardware) or N (none)";

// Leaves portNumber empty and the serial settings at their defaults; the device or queue name
// doubles as the label.
PrinterTarget DeviceTarget(PortType type, const std::string& name) {
    PrinterTarget target;
    target.portType = type;
    target.portName = name;
    target.label = name;
    return target;
}

// Whether the serial driver takes these settings, as opening the port would ask it.
bool DriverTakes(const ConnectionSettings& settings) {
    // The termios is a scratch value: only the yes or no is used, and no device is opened.
    termios t{};
    return BuildSerialTermios(t, settings);
}

// The COM_SET text as the port will use it; a refusal that names the piece at fault.
Usable<SerialLine> SerialLineOf(const std::string& text) {
    const std::string shown = OneLine(text);
    ConnectionSettings settings;
    if (!ParseComSet(text, settings))
        return Refusal{"--com-set \"" + shown + "\" cannot be used: " + COM_SET_FORM};
    ConnectionSettings baudOnly = settings;
    baudOnly.dataBits = 8;
    baudOnly.stopBits = 0;
    if (!DriverTakes(baudOnly)) {
        return Refusal{"--com-set \"" + shown + "\": " + std::to_string(settings.baudRate) +
                       " is not a baud rate the serial driver offers; " + COM_SET_FORM};
    }
    if (settings.dataBits < 5 || settings.dataBits > 8) {
        return Refusal{"--com-set \"" + shown + "\": " + std::to_string(settings.dataBits) + " data bits; " +
                       COM_SET_FORM};
    }
    if (!DriverTakes(settings))
        return Refusal{"--com-set \"" + shown + "\": 2 stop bits need 6 to 8 data bits; " + COM_SET_FORM};
    // ParseComSet took only one of the three letters.
    return SerialLine{settings.baudRate, settings.dataBits, settings.stopBits, settings.parity,
                      settings.flowControl.front()};
}

// The printers of a --targets file: one HOST[:PORT] a line; blank lines and lines starting
// with "#" are skipped. A bad line is refused, naming the file and the line.
Usable<std::vector<PrinterTarget>> TargetsInFile(const std::string& path) {
    const Usable<std::string> text = ReadInputFile(path, "--targets");
    if (!text) return Refusal{text.Why()};
    const std::vector<TargetLine> lines = TargetLines(*text);
    std::vector<PrinterTarget> targets;
    // A site of a thousand printers holds its targets once, without the copies a growing list
    // leaves behind.
    targets.reserve(lines.size());
    for (const TargetLine& line : lines) {
        Usable<PrinterTarget> target =
            HasTargetScheme(line.text) ? UriTarget(line.text) : NetTarget(line.text);
        if (!target)
            return Refusal{"--targets " + path + " line " + std::to_string(line.number) + ": " +
                           target.Why()};
        targets.push_back(std::move(*target));
    }
    if (targets.empty()) return Refusal{"no printer in --targets " + path};
    return targets;
}

}  // namespace

void AddTargetOptions(Command& command, TargetOptions& options, bool several) {
    command
        .AddOption(
            "--net", options.net,
            several
                ? "Printer on TCP: HOST[:PORT] or [IPV6]:PORT, port 9100 when none; repeat for several printers"
                : "Printer on TCP: HOST[:PORT] or [IPV6]:PORT, port 9100 when none")
        .TypeName("HOST[:PORT]");
    command.AddOption("--serial", options.serial, "Printer on a serial port (a tty device)").TypeName("DEV");
    command
        .AddOption("--com-set", options.comSet,
                   "Serial settings \"BAUD DATABITS STOPBITS PARITY FLOW\", default \"9600 8 1 N X\"; "
                   "parity N/E/O (none, even, odd), flow X/H/N (Xon/Xoff, hardware, none)")
        .TypeName("TEXT");
    command.AddOption("--lpt", options.lpt, "Printer on a parallel port device").TypeName("DEV");
    command.AddOption("--usb", options.usb, "Printer on a USB printer device").TypeName("DEV");
    command.AddOption("--driver", options.driver, "Printer through a CUPS queue").TypeName("QUEUE");
    if (several) {
        command
            .AddOption(
                "--targets", options.targetsFile,
                "File with one printer a line, HOST[:PORT] or a target (# comments and blank lines skipped; - for stdin)")
            .TypeName("FILE");
        command
            .AddOption("--jobs", options.jobs,
                       "At most N printers at the same time, 1-1024; default as many as the open-files "
                       "limit and memory allow")
            .Check(arguments::NumberRange(1, 1024).Unshown())
            .TypeName("N");
    }
}

Usable<PrinterTarget> UriTarget(const std::string& text) {
    const TargetUriParse parsed = ParseTargetUri(text);
    if (!parsed.target) return Refusal{OneLine(text) + ": " + parsed.error};
    PrinterTarget target;
    target.portType = parsed.target->portType;
    target.portName = parsed.target->portName;
    target.portNumber = parsed.target->portNumber;
    target.label = text;
    if (target.portType == PORT_COM) {
        const Usable<SerialLine> serial =
            SerialLineOf(parsed.target->comSet.empty() ? DEFAULT_COM_SET : parsed.target->comSet);
        if (!serial) return Refusal{serial.Why()};
        target.serial = *serial;
    }
    return target;
}

void AddTargetUris(Command& command, TargetOptions& options, bool several) {
    command
        .AddOption(
            "TARGET", options.uris,
            several ? "Printers: net:HOST[:PORT], serial:DEV[?com-set=9600 8 1 N X], lpt:DEV or usb:DEV"
                    : "The printer: net:HOST[:PORT], serial:DEV[?com-set=9600 8 1 N X], lpt:DEV or usb:DEV")
        .TypeName("TARGET");
}

Usable<PrinterTarget> NetTarget(const std::string& text) {
    const HostPortParse parsed = ParseHostPort(text);
    const std::string shown = OneLine(text);
    switch (parsed.fault) {
        case HostPortFault::NoHost: return Refusal{"no host in --net " + shown + "; give HOST[:PORT]"};
        case HostPortFault::BlankInHost:
            return Refusal{"a blank or control character in the host of --net " + shown +
                           "; give HOST[:PORT]"};
        case HostPortFault::BadPort: return Refusal{"--net " + shown + ": the port must be a number 1-65535"};
        case HostPortFault::BadIpv6:
            return Refusal{"--net " + shown +
                           " is neither HOST[:PORT] nor an IPv6 address; give HOST[:PORT], [IPV6] or "
                           "[IPV6]:PORT"};
        case HostPortFault::None: break;
    }
    PrinterTarget target;
    target.portType = PORT_NET;
    target.label = text;
    target.portName = parsed.value->host;
    target.portNumber = parsed.value->port;
    return target;
}

Usable<std::vector<PrinterTarget>> ResolveTargets(const TargetOptions& options) {
    std::vector<PrinterTarget> targets;
    for (const auto& [texts, parse] :
         {std::pair{&options.uris, &UriTarget}, std::pair{&options.net, &NetTarget}}) {
        for (const std::string& text : *texts) {
            Usable<PrinterTarget> target = parse(text);
            if (!target) return Refusal{target.Why()};
            targets.push_back(std::move(*target));
        }
    }
    if (!options.targetsFile.empty()) {
        Usable<std::vector<PrinterTarget>> listed = TargetsInFile(options.targetsFile);
        if (!listed) return Refusal{listed.Why()};
        if (targets.empty()) {
            targets = std::move(*listed);
        } else {
            targets.insert(targets.end(), std::make_move_iterator(listed->begin()),
                           std::make_move_iterator(listed->end()));
        }
    }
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
    if (kinds == 0)
        return Refusal{
            "name the printer: a target (net:HOST[:PORT], serial:DEV[?com-set=…], lpt:DEV, usb:DEV), or --net, "
            "--serial, --lpt, --usb or --driver"};
    if (kinds > 1) return Refusal{"name one kind of printer only"};
    if (!options.comSet.empty() && options.serial.empty()) return Refusal{"--com-set needs --serial"};
    if (targets.front().portType == PORT_COM) {
        const Usable<SerialLine> serial =
            SerialLineOf(options.comSet.empty() ? DEFAULT_COM_SET : options.comSet);
        if (!serial) return Refusal{serial.Why()};
        targets.front().serial = *serial;
    }
    return targets;
}

void ApplyTarget(ConnectionChoice& connection, const PrinterTarget& target) {
    if (target.portType == PORT_COM) {
        ConnectionSettings& current = connection.Current();
        current.baudRate = target.serial.baudRate;
        current.dataBits = target.serial.dataBits;
        current.stopBits = target.serial.stopBits;
        current.parity = target.serial.parity;
        current.flowControl = std::string(1, target.serial.flowControl);
    }
    connection.ChooseTarget(target.portType, target.portName, target.portNumber);
}

TransferRequest RequestForTarget(const TransferRequest& prepared, ConnectionChoice connection,
                                 const PrinterTarget& target) {
    ApplyTarget(connection, target);
    TransferRequest own = prepared;
    own.connection = connection.Current();
    own.closeType = connection.PortTypeToClose();
    return own;
}

}  // namespace corvane::cmdline
