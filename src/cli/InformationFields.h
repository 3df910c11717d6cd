#pragma once
// The four information items as corvane-cli names them: the label of a text line and the key
// of a JSON object, in the order the Information page holds them.

namespace corvane::cli {

// clang-format off
constexpr struct {
    const char* label;
    const char* key;
} INFORMATION_FIELDS[] = {
    {"Serial Number", "serialNumber"},
    {"Print Counter", "printCounter"},
    {"Service Counter", "serviceCounter"},
    {"Cut Counter", "cutCounter"},
};
// clang-format on

}  // namespace corvane::cli
