/*
 * Builds the line piece by piece, using the stop-bits and parity codes as table positions once
 * they are checked against the table size.
 */
#include "port/ComSettingsText.h"

#include <array>
#include <string_view>

namespace corvane {

namespace {
constexpr std::array<std::string_view, 3> STOP_BITS_TEXTS = {"1", "1.5", "2"};
constexpr std::array<std::string_view, 5> PARITY_TEXTS = {"None", "Odd", "Even", "Mark", "Space"};

// Hardware flow wins when both kinds are set; Xon/Xoff in one direction only counts as "None".
std::string_view FlowText(const SerialControlBlock& block) {
    if (block.outxDsrFlow) return "Hardware";
    if (block.outX && block.inX) return "Xon/Xoff";
    return "None";
}
}  // namespace

std::string ComSettingsText(const SerialControlBlock& block) {
    std::string text = std::to_string(block.baudRate) + ", " + std::to_string(block.byteSize) + ", ";
    // The separator belongs to the piece: code 3 gives "9600, 8, None, None".
    if (block.stopBits < STOP_BITS_TEXTS.size()) {
        text += STOP_BITS_TEXTS[block.stopBits];
        text += ", ";
    }
    if (block.parity < PARITY_TEXTS.size()) text += PARITY_TEXTS[block.parity];
    text += ", ";
    text += FlowText(block);
    return text;
}

}  // namespace corvane
