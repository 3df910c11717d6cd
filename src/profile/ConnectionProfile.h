#pragma once
// The connection profile "CorvaneSet.ini": the last connection choice, kept between runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "port/ConnectionSettings.h"

namespace corvane {

constexpr std::string_view PROFILE_FILE_NAME = "CorvaneSet.ini";
constexpr std::string_view PROFILE_SECTION = "CorvaneSet";

constexpr int PROFILE_COMPLETE = 0;
constexpr int PROFILE_INCOMPLETE = 11;  // also CombineFolderAndFile with neither folder nor file

// The profile keys, as a set of bits; the bit order is the order keys are written in.
using ProfileKeySet = uint32_t;
constexpr ProfileKeySet KEY_PORT_TYPE = 1u << 0;
constexpr ProfileKeySet KEY_PORT_NAME = 1u << 1;
constexpr ProfileKeySet KEY_COM_SET = 1u << 2;
constexpr ProfileKeySet KEY_PORT_NUMBER = 1u << 3;
constexpr ProfileKeySet KEY_DEFAULT_FOLDER = 1u << 4;
constexpr ProfileKeySet KEY_FILE_NAME = 1u << 5;
constexpr ProfileKeySet KEY_PRINTER_MODEL = 1u << 6;
// Ours: "1" when the window reads a Send back. Its absence leaves the profile complete.
constexpr ProfileKeySet KEY_VERIFY_AFTER_SEND = 1u << 7;
// Ours: how many ms the printer's answer may take (100-60000), for slow links and busy
// printers; without it, or out of range, the usual 1000.
constexpr ProfileKeySet KEY_ANSWER_TIME = 1u << 8;
constexpr std::string_view PROFILE_KEY_NAMES[] = {
    "PORT_TYPE", "PORT_NAME",     "COM_SET",           "PORT_NUMBER", "DEFAULT_FOLDER",
    "FILE_NAME", "PRINTER_MODEL", "VERIFY_AFTER_SEND", "ANSWER_TIME",
};

// The names of the keys in `keys`, in write order.
std::vector<std::string> ProfileKeyNames(ProfileKeySet keys);

// "PRT", "COM", "LPT", "USB", "NET"; empty for any other value.
std::string PortTypeText(PortType portType);

// Full-width ASCII forms (U+FF01..U+FF5E) and the ideographic blank to their half-width forms.
std::string HalfWidth(std::string_view text);

// COM_SET "baud databits stopbits parity flow" into the serial fields of `settings`. False
// when any piece is a fault; every piece is still handled, a fault only keeps its field.
bool ParseComSet(const std::string& value, ConnectionSettings& settings);
// The COM_SET text of the serial fields: "9600 8 1 N X".
std::string FormatComSet(const ConnectionSettings& settings);

// Fills `stored` from the profile in `applicationFolder` (defaults first), sets `profilePath`
// and copies `stored` into `current`. PROFILE_COMPLETE when every key that matters was present
// and valid, else PROFILE_INCOMPLETE. `modelNames` must not be empty.
int LoadConnectionProfile(const std::string& applicationFolder, const std::vector<std::string>& modelNames,
                          ConnectionSettings& stored, ConnectionSettings& current, std::string& profilePath);

// The full path of a remembered folder and file: a file name holding "/" on its own, else
// folder + file (with one "/" between), else the application folder + file. With neither
// folder nor file: PROFILE_INCOMPLETE and an empty result; else 0.
int CombineFolderAndFile(const std::string& folder, const std::string& fileName,
                         const std::string& applicationFolder, std::string& result);

// Dotted IPv4 text of a host name, or nothing when the name does not resolve.
using HostResolver = std::function<std::optional<std::string>(const std::string&)>;

// The keys whose values changed between `stored` (what the profile said) and `current`
// (what the interface controls show now).
ProfileKeySet ProfileChanges(const ConnectionSettings& current, const ConnectionSettings& stored,
                             const std::string& applicationFolder, const HostResolver& resolve);
ProfileKeySet ProfileChanges(const ConnectionSettings& current, const ConnectionSettings& stored,
                             const std::string& applicationFolder);

// Writes the keys in `keys` with the values of `current` into the profile at `profilePath`,
// creating the file (UTF-16LE, "[CorvaneSet]") when there is none; every other line of the
// file stays. Nothing happens for an empty set. False when the file could not be written, and
// why in `problem`; the caller goes on regardless.
bool WriteProfileChanges(const std::string& profilePath, ProfileKeySet keys,
                         const ConnectionSettings& current, std::string* problem = nullptr);

}  // namespace corvane
