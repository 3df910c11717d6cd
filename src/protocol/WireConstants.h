#pragma once
// Bytes that both ends of the wire agree on. Header-only so that the simulated printer can
// share them without sharing any parsing or writing code.

#include <cstdint>
#include <string_view>

namespace corvane {

// "~!!" CR LF, then STX ESC "~A" CR LF: in front of every transmission and settings file.
constexpr std::string_view PREFIX_TILDE_LINE{"\x7E\x21\x21\x0D\x0A", 5};
constexpr std::string_view PREFIX_ESC_LINE{"\x02\x1B\x7E\x41\x0D\x0A", 6};
constexpr std::string_view COMMAND_PREFIX{"\x7E\x21\x21\x0D\x0A\x02\x1B\x7E\x41\x0D\x0A", 11};

constexpr std::string_view ITEM_SEPARATOR = "\t:\t";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view END_LINE = "END\r\n";

// Requests a printer answers.
constexpr std::string_view CONFIG_REQUEST_NAME = "SEND CONFIG";
constexpr std::string_view INFORMATION_REQUEST =
    "SERIAL NUMBER CHECK:\r\nPRINT COUNTER:\r\nSERVICE COUNTER:\r\nCUT COUNTER:\r\nEXIT\r\n";

// Keys of the information answer, in the order the parser tries them.
constexpr std::string_view INFORMATION_KEYS[] = {"Serial Number : ", "Print Counter Length ",
                                                 "Service Counter Length ", "Cut Counter "};

// What a configuration request asks for; the information request has a scope of its own.
enum ReceiveScope : int32_t { SCOPE_STANDARD = 0, SCOPE_ADVANCED = 1, SCOPE_ALL = 2, SCOPE_INFORMATION = 3 };

}  // namespace corvane
