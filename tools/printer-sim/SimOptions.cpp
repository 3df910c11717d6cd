/*
 * Turns the command line into the settings that the servers and the printer run on. Each option is
 * bound to the variable it sets, with its range or allowed words attached in the same place, and
 * argv is not looked at until the single Parse call near the end. Settings whose command-line form
 * differs from the stored one pass through local variables and move into the answer shape after a
 * successful parse. Help, version and usage errors print their text here and give back an exit
 * status instead.
 */
#include "SimOptions.h"

#include <cstdio>

#include "arguments/ArgumentParser.h"
#include "base/Version.h"

namespace corvane::sim {

// The caller must test whether the result holds a value, not what the value is: help and version
// give a held 0, which still means leave now. The values already in options serve as the defaults,
// so pass a freshly constructed one.
std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options) {
    arguments::Command app{
        "corvane-printer-sim",
        "corvane-printer-sim: a simulated label printer for tests and demos.\n"
        "It keeps a configuration for one printer model, starting from the factory defaults,\n"
        "applies every configuration command it receives, answers configuration and\n"
        "information requests, and can misbehave on request. It serves TCP (one connection\n"
        "after another) or a pseudo-terminal until SIGTERM or SIGINT. On start it prints one\n"
        "line: the TCP port, or the path of the pseudo-terminal (its link, with --link)."};
    app.ShowDefaults();
    app.AddVersionFlag("--version", "print the version and exit");
    app.Footer(
        "The misbehaviours apply to every answer and combine freely; the prefix options and\n"
        "--trailing-t, --oversize, --pad-to and --garbage shape listings only.\n"
        "Examples:\n"
        "  corvane-printer-sim --model 10 --port 0\n"
        "  corvane-printer-sim --pty --link /tmp/ttyPRINTER --baud 9600 --record sent.bin\n"
        "  corvane-printer-sim --port 0 --stray-bytes 1 --one-prefix-line esc");

    app.AddOption("--model", options.model, "printer model 0-11 (even: native, odd: Zebra emulation)")
        .Check(arguments::NumberRange(0, 11))
        .TypeName("N");
    app.AddOption("--host", options.host, "IPv4 or IPv6 address to listen on (127.0.0.1, ::1)")
        .TypeName("ADDR");
    // This range fits 16 bits, so the cast to uint16_t in ServeTcp loses nothing.
    app.AddOption("--port", options.port, "TCP port; 0 picks a free one")
        .Check(arguments::NumberRange(0, 65535))
        .TypeName("PORT");
    // The flag's handle is kept because --link names it as the option it depends on.
    const arguments::Option& pty =
        app.AddFlag("--pty", options.pty, "serve a pseudo-terminal instead of TCP");
    app.AddOption("--link", options.link, "with --pty: also reach it through a symbolic link at PATH")
        .Needs(pty)
        .TypeName("PATH");
    app.AddOption("--record", options.record, "append every transmission received, byte for byte, to FILE")
        .TypeName("FILE");
    app.AddOption("--serial-number", options.serialNumber, "serial number the information answer gives")
        .TypeName("TEXT");
    // The upper bound is one day. The lower bound keeps out 0 and negative values, which the poll
    // in HoldUnread would take as "return at once" and "wait forever".
    app.AddOption("--idle-timeout", options.idleTimeoutMs, "drop a TCP client silent for this many ms")
        .Check(arguments::NumberRange(1, 86400000))
        .TypeName("MS");
    app.AddFlag("--verbose", options.verbose, "one line on stderr per transmission (sizes only)");

    const char* faults = "Misbehaviour (for tests)";
    // References into options, so binding to their fields fills the caller's structure directly.
    AnswerShape& shape = options.shape;
    DeliveryPlan& plan = options.delivery;
    app.AddOption("--stray-bytes", shape.strayBytes, "send N stray bytes before every answer")
        .Check(arguments::NumberRange(0, 64))
        .Group(faults)
        .TypeName("N");
    int strayByte = static_cast<unsigned char>(shape.strayByte);
    app.AddOption("--stray-byte", strayByte, "the stray byte's value")
        .Check(arguments::NumberRange(0, 255))
        .Group(faults)
        .TypeName("CODE");
    // Must outlive Parse, like strayByte and oversize, because the option is bound to it. Left
    // empty, it keeps both prefix lines.
    std::string oneLine;
    app.AddOption("--one-prefix-line", oneLine,
                  "begin the listing with only the 'tilde' or the 'esc' prefix line")
        .Check(arguments::OneOf({"tilde", "esc"}))
        .Group(faults)
        .TypeName("tilde|esc");
    // The range starts at 1, so the field's default of 0 can't be asked for explicitly; the same
    // holds for --drip and --delay.
    app.AddOption("--split-end", plan.splitEndGapMs, "split the end marker across two writes MS apart")
        .Check(arguments::NumberRange(1, 60000))
        .Group(faults)
        .TypeName("MS");
    app.AddFlag("--trailing-t", shape.trailingT, "end the listing with \"END\" CR LF \"T\"").Group(faults);
    app.AddOption("--drip", plan.dripMs, "write the answer one byte at a time, MS apart")
        .Check(arguments::NumberRange(1, 60000))
        .Group(faults)
        .TypeName("MS");
    app.AddOption("--delay", plan.delayMs, "wait MS before answering")
        .Check(arguments::NumberRange(1, 600000))
        .Group(faults)
        .TypeName("MS");
    app.AddFlag("--no-answer", plan.noAnswer, "read requests but never answer").Group(faults);
    app.AddOption("--ignore-item", options.ignoredItem,
                  "take configuration lines for the item NAME (any case) without applying them: "
                  "the listing keeps its old value, as a printer that silently drops a setting")
        .Group(faults)
        .TypeName("NAME");
    app.AddFlag("--never-read", options.neverRead,
                "TCP: accept with the smallest receive window and never read (the client's "
                "bytes stay unacknowledged once it is full); hold each connection until the "
                "client goes or the idle timeout")
        .Group(faults);
    // Here 0 is a real limit, distinct from the default -1, which the range keeps off the command
    // line. The bounds are long to match the field.
    app.AddOption("--close-after", plan.closeAfter,
                  "close the connection after N bytes of an answer (on a pty: stop sending)")
        .Check(arguments::NumberRange(0L, 1L << 30))
        .Group(faults)
        .TypeName("N");
    bool oversize = false;
    app.AddFlag("--oversize", oversize, "make every listing 5000 bytes long (more than 4096)").Group(faults);
    app.AddOption("--pad-to", shape.padTo, "pad every listing with ignored lines to at least N bytes")
        .Check(arguments::NumberRange(0L, 1L << 24))
        .Group(faults)
        .TypeName("N");
    app.AddOption("--garbage", shape.garbage, "N random bytes in place of the listing's item lines")
        .Check(arguments::NumberRange(0L, 1L << 24))
        .Group(faults)
        .TypeName("N");
    app.AddOption("--seed", shape.seed, "seed of the random bytes").Group(faults).TypeName("N");
    // At 10 bits a byte, 9600 baud comes to 960 bytes a second, a little over 1 ms for each byte.
    app.AddOption("--baud", plan.baud, "pace every answer as a serial line at this baud rate, 10 bits a byte")
        .Check(arguments::NumberRange(50L, 100000000L))
        .Group(faults)
        .TypeName("BAUD");

    const arguments::ParseResult parsed = app.Parse(argc, argv);
    // Help and version text goes to stdout with status 0, a refusal to stderr with status 2. Only
    // Done goes on to the steps below.
    switch (parsed.outcome) {
        case arguments::ParseResult::Outcome::HelpWanted: std::fputs(app.Help().c_str(), stdout); return 0;
        case arguments::ParseResult::Outcome::VersionWanted:
            std::printf("%s\n", corvane::VersionText("corvane-printer-sim").c_str());
            return 0;
        case arguments::ParseResult::Outcome::Refused:
            std::fprintf(stderr, "%s\nRun with --help for more information.\n", parsed.why.c_str());
            return 2;
        case arguments::ParseResult::Outcome::Done: break;
    }
    // Values above 127 wrap to negative where char is signed, but the byte's bits stay the same.
    shape.strayByte = static_cast<char>(strayByte);
    // The allowed words were checked during parsing, so anything else here is the empty default
    // and the prefix stays as it was.
    if (oneLine == "tilde") shape.prefix = PrefixLines::TildeOnly;
    if (oneLine == "esc") shape.prefix = PrefixLines::EscOnly;
    // Raises the padding but never lowers it: with --oversize, --pad-to 100 becomes 5000 while
    // --pad-to 8000 stays 8000.
    if (oversize && shape.padTo < 5000) shape.padTo = 5000;
    return std::nullopt;
}

}  // namespace corvane::sim
