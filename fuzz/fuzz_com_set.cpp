// The COM settings text comes from the profile and from --com-set: any text either reads as
// five settings that the serial layer can build a terminal state from (or refuse cleanly),
// whose own text reads back the same, or is refused.

#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "port/ComSettingsText.h"
#include "port/SerialSettings.h"
#include "profile/ConnectionProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    corvane::ConnectionSettings settings;
    if (!corvane::ParseComSet(text, settings)) return 0;
    const std::string formatted = corvane::FormatComSet(settings);
    corvane::ConnectionSettings again;
    if (!corvane::ParseComSet(formatted, again)) __builtin_trap();
    if (again.baudRate != settings.baudRate || again.dataBits != settings.dataBits ||
        again.stopBits != settings.stopBits || again.parity != settings.parity ||
        again.flowControl != settings.flowControl || corvane::FormatComSet(again) != formatted)
        __builtin_trap();
    termios state{};
    corvane::BuildSerialTermios(state, settings);
    corvane::SerialControlBlock block;
    block.baudRate = settings.baudRate;
    block.byteSize = settings.dataBits;
    block.stopBits = settings.stopBits;
    if (corvane::ComSettingsText(block).empty()) __builtin_trap();
    return 0;
}
