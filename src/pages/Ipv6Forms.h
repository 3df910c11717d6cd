#pragma once
// The two forms of an IPv6 address on the Standard page (IPv6 Address and IPv6 Gateway):
// the operator types eight ":"-separated groups of hexadecimal digits, the printer's command
// carries sixteen decimal bytes joined by ",".

#include <string>
#include <string_view>

namespace corvane {

// "FE80:0000:…:0001" -> "254,128,0,…,0,1". Each of the 8 groups (missing ones empty, text
// after an eighth colon ignored) gives two numbers: its characters 1-2 and 3-4, each read
// from its leading hexadecimal digits only (none gives 0). Short groups are not padded.
std::string GroupFormToByteForm(std::string_view text);

// "254,128,0,…,1" -> "fe80:0000:…:0001". Each of the 16 ","-separated parts (missing ones
// empty) is read like atoi and keeps its low 8 bits; lower-case hexadecimal.
std::string ByteFormToGroupForm(std::string_view text);

}  // namespace corvane
