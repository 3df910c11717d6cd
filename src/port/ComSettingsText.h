#pragma once
// The five serial settings of a port as one line of text: "9600, 8, 1, None, Hardware".

#include <cstdint>
#include <string>

namespace corvane {

// The members of a serial control block that the text shows.
struct SerialControlBlock {
    uint32_t baudRate = 9600;
    uint8_t byteSize = 8;
    uint8_t stopBits = 0;  // 0 one, 1 one and a half, 2 two
    uint8_t parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
    bool outxDsrFlow = false;
    bool outX = false;
    bool inX = false;
};

// Baud rate, data bits, stop bits, parity and flow control joined by ", ", English in every
// interface language. An unknown stop-bits code leaves its piece out; an unknown parity code
// gives an empty piece.
std::string ComSettingsText(const SerialControlBlock& block);

}  // namespace corvane
