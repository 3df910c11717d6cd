#include "SimOptions.h"

#include <CLI/CLI.hpp>

#include "base/Version.h"

namespace corvane::sim {

std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options) {
    CLI::App app{
        "corvane-printer-sim: a simulated label printer for tests and demos.\n"
        "It keeps a configuration for one printer model, starting from the factory defaults,\n"
        "applies every configuration command it receives, answers configuration and\n"
        "information requests, and can misbehave on request. It serves TCP (one connection\n"
        "after another) or a pseudo-terminal until SIGTERM or SIGINT. On start it prints one\n"
        "line: the TCP port, or the path of the pseudo-terminal (its link, with --link).",
        "corvane-printer-sim"};
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", corvane::VersionText("corvane-printer-sim"),
                         "print the version and exit");
    app.footer(
        "The misbehaviours apply to every answer and combine freely; the prefix options and\n"
        "--trailing-t, --oversize, --pad-to and --garbage shape listings only.\n"
        "Examples:\n"
        "  corvane-printer-sim --model 10 --port 0\n"
        "  corvane-printer-sim --pty --link /tmp/ttyPRINTER --baud 9600 --record sent.bin\n"
        "  corvane-printer-sim --port 0 --stray-bytes 1 --one-prefix-line esc");

    app.add_option("--model", options.model, "printer model 0-11 (even: native, odd: Zebra emulation)")
        ->check(CLI::Range(0, 11))
        ->type_name("N");
    app.add_option("--host", options.host, "IPv4 or IPv6 address to listen on (127.0.0.1, ::1)")
        ->type_name("ADDR");
    app.add_option("--port", options.port, "TCP port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->type_name("PORT");
    auto* pty = app.add_flag("--pty", options.pty, "serve a pseudo-terminal instead of TCP");
    app.add_option("--link", options.link, "with --pty: also reach it through a symbolic link at PATH")
        ->needs(pty)
        ->type_name("PATH");
    app.add_option("--record", options.record, "append every transmission received, byte for byte, to FILE")
        ->type_name("FILE");
    app.add_option("--serial-number", options.serialNumber, "serial number the information answer gives")
        ->type_name("TEXT");
    app.add_option("--idle-timeout", options.idleTimeoutMs, "drop a TCP client silent for this many ms")
        ->check(CLI::Range(1, 86400000))
        ->type_name("MS");
    app.add_flag("--verbose", options.verbose, "one line on stderr per transmission (sizes only)");

    const char* faults = "Misbehaviour (for tests)";
    AnswerShape& shape = options.shape;
    DeliveryPlan& plan = options.delivery;
    app.add_option("--stray-bytes", shape.strayBytes, "send N stray bytes before every answer")
        ->check(CLI::Range(0, 64))
        ->group(faults)
        ->type_name("N");
    int strayByte = static_cast<unsigned char>(shape.strayByte);
    app.add_option("--stray-byte", strayByte, "the stray byte's value")
        ->check(CLI::Range(0, 255))
        ->group(faults)
        ->type_name("CODE");
    std::string oneLine;
    app.add_option("--one-prefix-line", oneLine,
                   "begin the listing with only the 'tilde' or the 'esc' prefix line")
        ->check(CLI::IsMember({"tilde", "esc"}))
        ->group(faults)
        ->type_name("tilde|esc");
    app.add_option("--split-end", plan.splitEndGapMs, "split the end marker across two writes MS apart")
        ->check(CLI::Range(1, 60000))
        ->group(faults)
        ->type_name("MS");
    app.add_flag("--trailing-t", shape.trailingT, "end the listing with \"END\" CR LF \"T\"")->group(faults);
    app.add_option("--drip", plan.dripMs, "write the answer one byte at a time, MS apart")
        ->check(CLI::Range(1, 60000))
        ->group(faults)
        ->type_name("MS");
    app.add_option("--delay", plan.delayMs, "wait MS before answering")
        ->check(CLI::Range(1, 600000))
        ->group(faults)
        ->type_name("MS");
    app.add_flag("--no-answer", plan.noAnswer, "read requests but never answer")->group(faults);
    app.add_option("--ignore-item", options.ignoredItem,
                   "take configuration lines for the item NAME (any case) without applying them: "
                   "the listing keeps its old value, as a printer that silently drops a setting")
        ->group(faults)
        ->type_name("NAME");
    app.add_flag("--never-read", options.neverRead,
                 "TCP: accept with the smallest receive window and never read (the client's "
                 "bytes stay unacknowledged once it is full); hold each connection until the "
                 "client goes or the idle timeout")
        ->group(faults);
    app.add_option("--close-after", plan.closeAfter,
                   "close the connection after N bytes of an answer (on a pty: stop sending)")
        ->check(CLI::Range(0L, 1L << 30))
        ->group(faults)
        ->type_name("N");
    bool oversize = false;
    app.add_flag("--oversize", oversize, "make every listing 5000 bytes long (more than 4096)")
        ->group(faults);
    app.add_option("--pad-to", shape.padTo, "pad every listing with ignored lines to at least N bytes")
        ->check(CLI::Range(0L, 1L << 24))
        ->group(faults)
        ->type_name("N");
    app.add_option("--garbage", shape.garbage, "N random bytes in place of the listing's item lines")
        ->check(CLI::Range(0L, 1L << 24))
        ->group(faults)
        ->type_name("N");
    app.add_option("--seed", shape.seed, "seed of the random bytes")->group(faults)->type_name("N");
    app.add_option("--baud", plan.baud,
                   "pace every answer as a serial line at this baud rate, 10 bits a byte")
        ->check(CLI::Range(50L, 100000000L))
        ->group(faults)
        ->type_name("BAUD");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return 2;
    }
    shape.strayByte = static_cast<char>(strayByte);
    if (oneLine == "tilde") shape.prefix = PrefixLines::TildeOnly;
    if (oneLine == "esc") shape.prefix = PrefixLines::EscOnly;
    if (oversize && shape.padTo < 5000) shape.padTo = 5000;
    return std::nullopt;
}

}  // namespace corvane::sim
