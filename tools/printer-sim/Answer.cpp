#include "Answer.h"

#include <random>

#include "protocol/WireConstants.h"

namespace corvane::sim {
namespace {

std::string Stray(const AnswerShape& shape) {
    return std::string(static_cast<size_t>(shape.strayBytes), shape.strayByte);
}

// Random bytes with no line ends, NUL or flow-control characters, broken into lines: they can
// never form an end marker, and a tty with XON/XOFF does not swallow any of them.
std::string Garbage(long count, uint32_t seed) {
    std::mt19937 random(seed);
    std::string out;
    for (long i = 0; i < count; ++i) {
        if (i % 64 == 63) {
            out += '\n';
            continue;
        }
        unsigned char c;
        do {
            c = static_cast<unsigned char>(random() & 0xFF);
        } while (c == 0 || c == '\r' || c == '\n' || c == 0x11 || c == 0x13);
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

std::string BuildListingAnswer(const PrinterConfig& config, ListingScope scope, const AnswerShape& shape) {
    std::string out = Stray(shape);
    if (shape.prefix != PrefixLines::EscOnly) out += PREFIX_TILDE_LINE;
    if (shape.prefix != PrefixLines::TildeOnly) out += PREFIX_ESC_LINE;
    out += shape.garbage > 0 ? Garbage(shape.garbage, shape.seed) : config.ListingLines(scope);
    // Filler the application ignores: a printer with a long listing.
    const std::string filler = "MAC ADDRESS\t:\t" + std::string(SIM_MAC_ADDRESS) + "\r\n";
    while (static_cast<long>(out.size() + END_LINE.size()) < shape.padTo) out += filler;
    out += END_LINE;
    if (shape.trailingT) out += 'T';
    return out;
}

std::string BuildInformationAnswer(const InformationValues& values, const AnswerShape& shape) {
    std::string out = Stray(shape);
    const std::string* fields[] = {&values.serialNumber, &values.printCounter, &values.serviceCounter,
                                   &values.cutCounter};
    for (int i = 0; i < 4; ++i) out.append(INFORMATION_KEYS[i]).append(*fields[i]).append("\r\n");
    return out;
}

}  // namespace corvane::sim
