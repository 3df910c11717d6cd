/*
 * Reads the stored connection choice into settings and writes changed values back.
 * LoadConnectionProfile starts from defaults, lays the usable keys over them and hands out two
 * equal copies: `stored` is what the profile said, `current` is what may change afterwards.
 * ProfileChanges compares the two and answers with a set of key bits; WriteProfileChanges loads
 * the file afresh, sets the lines of those keys and saves it. The bit of a key, its place in
 * PROFILE_KEY_NAMES and its case in ValueOfKey belong together and must be changed together.
 */
#include "profile/ConnectionProfile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/AtomicFileWriter.h"
#include "base/TextHelpers.h"
#include "port/NetAddress.h"
#include "port/PrinterPort.h"
#include "profile/ApplicationFolder.h"
#include "profile/IniFile.h"

namespace corvane {

namespace {
// The index of each text is the numeric value of its PortType; PortTypeText and
// LoadConnectionProfile both convert by position. A new type must therefore go in at the place of
// its enum value. Entry 0 is the empty text for no port type.
constexpr std::string_view PORT_TYPE_TEXTS[] = {"", "PRT", "COM", "LPT", "USB", "NET"};
// The highest port, 65535, has five digits.
constexpr size_t PORT_NUMBER_DIGITS = 5;

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value must also fit the type asked for: with uint8_t "255" is read, while from_chars reports
// "256" as out of range and the result is nothing, not a wrapped 0.
template <typename Number>
std::optional<Number> DecimalValue(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A key that is missing or empty counts as missing.
std::optional<std::string> ProfileValue(const std::optional<IniFile>& file, std::string_view key) {
    // A profile that could not be loaded acts like one without keys, so the loader needs no
    // separate path for it.
    if (!file) return std::nullopt;
    std::optional<std::string> value = file->Get(PROFILE_SECTION, key);
    if (value && value->empty()) return std::nullopt;
    return value;
}

// Takes exactly one bit: a combination of bits matches no case and gives an empty text, which
// ProfileValue would later read as a missing key.
std::string ValueOfKey(ProfileKeySet key, const ConnectionSettings& current) {
    switch (key) {
        case KEY_PORT_TYPE: return PortTypeText(current.portType);
        case KEY_PORT_NAME: return current.portName;
        case KEY_COM_SET: return FormatComSet(current);
        case KEY_PORT_NUMBER: return current.portNumber;
        case KEY_DEFAULT_FOLDER: return current.defaultFolder;
        case KEY_FILE_NAME: return current.fileName;
        case KEY_PRINTER_MODEL: return current.modelName;
        case KEY_VERIFY_AFTER_SEND: return current.verifyAfterSend ? "1" : "0";
        case KEY_ANSWER_TIME: return std::to_string(current.answerTimeMs);
        default: return {};
    }
}

// The stored network address as it compares with the dotted one in use: nothing when a
// stored host name no longer resolves, so that the address in use is written in any case.
std::optional<std::string> StoredNetAddress(const std::string& stored, const HostResolver& resolve) {
    if (stored.empty()) return std::string(DEFAULT_NET_ADDRESS);
    if (IsDottedIPv4(stored)) return stored;
    return resolve(stored);
}
}  // namespace

std::vector<std::string> ProfileKeyNames(ProfileKeySet keys) {
    std::vector<std::string> names;
    for (size_t bit = 0; bit < std::size(PROFILE_KEY_NAMES); ++bit) {
        if (keys & (1u << bit)) names.emplace_back(PROFILE_KEY_NAMES[bit]);
    }
    return names;
}

std::string PortTypeText(PortType portType) {
    // Keeps the index inside PORT_TYPE_TEXTS for values such as PORT_NONE.
    if (portType < PORT_PRT || portType > PORT_NET) return {};
    return std::string(PORT_TYPE_TEXTS[portType]);
}

// Works on UTF-8 bytes, where each of these characters takes three. Full-width "1" is EF BC 91,
// and 0x91 - 0x81 + 0x21 is 0x31, the plain "1". Two branches are needed because the third byte
// starts again at 0x80 when the second goes from BC to BD. Other bytes, and a sequence cut off at
// the end, are copied unchanged.
std::string HalfWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        if (i + 2 < text.size() && byte(i) == 0xEF && byte(i + 1) == 0xBC && byte(i + 2) >= 0x81 &&
            byte(i + 2) <= 0xBF) {
            out += static_cast<char>(byte(i + 2) - 0x81 + 0x21);  // U+FF01..U+FF3F
            i += 2;
        } else if (i + 2 < text.size() && byte(i) == 0xEF && byte(i + 1) == 0xBD && byte(i + 2) >= 0x80 &&
                   byte(i + 2) <= 0x9E) {
            out += static_cast<char>(byte(i + 2) - 0x80 + 0x60);  // U+FF40..U+FF5E
            i += 2;
        } else if (i + 2 < text.size() && byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            out += ' ';  // U+3000
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Example: "9600 8 2 E X" sets baudRate 9600, dataBits 8, stopBits 2, parity 2 and flowControl
// "X". A text that does not split into five pieces is refused before any field is touched. After
// that each slot is judged by itself, so the fields may have changed even when the result is
// false.
bool ParseComSet(const std::string& value, ConnectionSettings& settings) {
    const std::vector<std::string> pieces = SplitText(value, " ");
    if (pieces.size() != 5) return false;
    // Empty pieces are skipped, so two blanks in a row leave the last slots empty.
    std::vector<std::string> slots;
    for (const std::string& piece : pieces) {
        if (!piece.empty()) slots.push_back(piece);
    }
    // With "9600  8 1 N" the split gives five pieces, one of them empty, and four slots remain.
    // The resize adds an empty fifth, so slots[4] can be read below; it fails as flow control
    // while the other four are taken.
    slots.resize(5);

    bool valid = true;
    if (const auto baud = DecimalValue<uint32_t>(slots[0])) {
        settings.baudRate = *baud;
    } else {
        valid = false;
    }
    if (const auto dataBits = DecimalValue<uint8_t>(slots[1])) {
        settings.dataBits = *dataBits;
    } else {
        valid = false;
    }
    // The last three slots accept full-width forms; baud rate and data bits must be ASCII digits.
    // The stored value is a code, not a count: 0 means one stop bit and 2 means two.
    const std::string stopBits = HalfWidth(slots[2]);
    if (stopBits == "1") {
        settings.stopBits = 0;
    } else if (stopBits == "2") {
        settings.stopBits = 2;
    } else {
        valid = false;
    }
    // Stored as 0 for none, 1 for odd and 2 for even, the codes that FormatComSet turns back into
    // letters.
    const std::string parity = ToUpperAscii(HalfWidth(slots[3]));
    if (parity == "N" || parity == "O" || parity == "E") {
        settings.parity = parity == "N" ? 0 : parity == "O" ? 1 : 2;
    } else {
        valid = false;
    }
    const std::string flow = ToUpperAscii(HalfWidth(slots[4]));
    if (flow == "H" || flow == "X" || flow == "N") {
        // Kept in upper case and half width, so "x" and "X" do not show up as a difference in
        // ProfileChanges.
        settings.flowControl = flow;
    } else {
        valid = false;
    }
    return valid;
}

// The reverse of ParseComSet, with the same order and codes. A stopBits other than 0 comes out as
// "2", and a parity other than 1 or 2 as "N".
std::string FormatComSet(const ConnectionSettings& settings) {
    // The dialog and the loader know only one or two stop bits and none, odd or even parity.
    const char* stopBits = settings.stopBits == 0 ? "1" : "2";
    const char* parity = settings.parity == 1 ? "O" : settings.parity == 2 ? "E" : "N";
    return std::to_string(settings.baudRate) + " " + std::to_string(settings.dataBits) + " " + stopBits +
           " " + parity + " " + settings.flowControl;
}

// Each key replaces its default only when its value is usable, so a bad value leaves the default
// in place. PORT_TYPE has to be read before COM_SET and PORT_NUMBER, because the port type decides
// whether a fault in those two makes the profile incomplete.
int LoadConnectionProfile(const std::string& applicationFolder, const std::vector<std::string>& modelNames,
                          ConnectionSettings& stored, ConnectionSettings& current, std::string& profilePath) {
    // Starts from a fresh object, so nothing that the caller had in `stored` survives the load.
    stored = ConnectionSettings{};
    stored.modelName = modelNames.empty() ? std::string() : modelNames.front();
    stored.baudRate = 9600;
    stored.dataBits = 8;
    stored.stopBits = 0;
    stored.parity = 0;
    stored.flowControl = "X";
    profilePath = applicationFolder + std::string(PROFILE_FILE_NAME);
    int status = PROFILE_COMPLETE;
    const std::optional<IniFile> file = IniFile::Load(profilePath);

    // Only a missing model makes the profile incomplete. One that is not in `modelNames` is passed
    // over and the first name of the list stays.
    if (const auto model = ProfileValue(file, "PRINTER_MODEL")) {
        if (std::find(modelNames.begin(), modelNames.end(), *model) != modelNames.end())
            stored.modelName = *model;
    } else {
        status = PROFILE_INCOMPLETE;
    }
    const auto portType = ProfileValue(file, "PORT_TYPE");
    // The search begins after the empty entry 0 and is case-sensitive: "NET" is found, "net" is
    // not.
    const auto type = portType
                          ? std::find(std::begin(PORT_TYPE_TEXTS) + 1, std::end(PORT_TYPE_TEXTS), *portType)
                          : std::end(PORT_TYPE_TEXTS);
    if (type != std::end(PORT_TYPE_TEXTS)) {
        stored.portType = static_cast<PortType>(type - std::begin(PORT_TYPE_TEXTS));
    } else {
        status = PROFILE_INCOMPLETE;
    }
    if (const auto portName = ProfileValue(file, "PORT_NAME")) {
        stored.portName = *portName;
    } else {
        status = PROFILE_INCOMPLETE;
    }
    const auto comSet = ProfileValue(file, "COM_SET");
    // Parsed for every port type, so the serial fields are filled even when the profile names
    // another port; a fault counts only for COM.
    const bool comSetValid = comSet && ParseComSet(*comSet, stored);
    if (!comSetValid && stored.portType == PORT_COM) status = PROFILE_INCOMPLETE;
    // A missing number is no fault even for NET, since ProfileChanges takes an empty one as the
    // default port.
    if (const auto portNumber = ProfileValue(file, "PORT_NUMBER")) {
        if (portNumber->size() <= PORT_NUMBER_DIGITS && AllDigits(*portNumber)) {
            stored.portNumber = *portNumber;
        } else if (stored.portType == PORT_NET) {
            status = PROFILE_INCOMPLETE;
        }
    }
    if (const auto folder = ProfileValue(file, "DEFAULT_FOLDER")) stored.defaultFolder = *folder;
    if (const auto fileName = ProfileValue(file, "FILE_NAME")) {
        stored.fileName = *fileName;
    } else {
        status = PROFILE_INCOMPLETE;
    }
    // Any text other than "1" turns the option off; a missing key keeps the default of
    // ConnectionSettings.
    if (const auto verify = ProfileValue(file, "VERIFY_AFTER_SEND")) stored.verifyAfterSend = *verify == "1";
    if (const auto answerTime = ProfileValue(file, "ANSWER_TIME")) {
        // An unusable time keeps the default and leaves the status alone.
        const std::optional<uint32_t> ms = DecimalValue<uint32_t>(*answerTime);
        if (ms && *ms >= ANSWER_TIME_MIN_MS && *ms <= ANSWER_TIME_MAX_MS) stored.answerTimeMs = *ms;
    }
    // Copied last, when all keys have been read, so that the two start out equal.
    current = stored;
    return status;
}

// The tests run in order of precedence: a file name holding "/" wins even when a folder is given.
// "/data" with "a.prn" gives "/data/a.prn"; "/data" with an empty file name gives "/data/".
int CombineFolderAndFile(const std::string& folder, const std::string& fileName,
                         const std::string& applicationFolder, std::string& result) {
    if (!fileName.empty() && fileName.find('/') != std::string::npos) {
        result = fileName;
    } else if (!folder.empty()) {
        result = folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
    } else if (fileName.empty()) {
        result.clear();
        return PROFILE_INCOMPLETE;
    } else {
        result = applicationFolder + fileName;
    }
    return 0;
}

// Compares only the port keys that the current port type uses. After a change from COM to USB the
// COM_SET line is left out of the set, so the old serial settings stay in the profile.
ProfileKeySet ProfileChanges(const ConnectionSettings& current, const ConnectionSettings& stored,
                             const std::string& applicationFolder, const HostResolver& resolve) {
    ProfileKeySet keys = 0;
    if (current.portType != stored.portType) keys |= KEY_PORT_TYPE;
    switch (current.portType) {
        case PORT_PRT:
        case PORT_LPT:
        case PORT_USB:
            if (current.portName != stored.portName) keys |= KEY_PORT_NAME;
            break;
        case PORT_COM:
            if (current.portName != stored.portName) keys |= KEY_PORT_NAME;
            if (current.dataBits != stored.dataBits || current.parity != stored.parity ||
                current.stopBits != stored.stopBits || current.baudRate != stored.baudRate ||
                current.flowControl != stored.flowControl) {
                keys |= KEY_COM_SET;
            }
            break;
        case PORT_NET: {
            // The profile may hold a host name while the address in use is dotted. Resolving the
            // name first keeps a printer from counting as changed just because it was stored by
            // name.
            const std::optional<std::string> storedAddress = StoredNetAddress(stored.portName, resolve);
            if (!storedAddress || current.portName != *storedAddress) keys |= KEY_PORT_NAME;
            // A profile without a number means the default port, so choosing that port is not a
            // change.
            const std::string storedNumber =
                stored.portNumber.empty() ? std::string(DEFAULT_NET_PORT) : stored.portNumber;
            if (current.portNumber != storedNumber) keys |= KEY_PORT_NUMBER;
            break;
        }
        default: break;
    }
    // The combined paths are compared, not the fields: folder "/a" with file "x" and no folder
    // with file "/a/x" name the same file. Both keys are set together, since writing one alone
    // would join it to the old value of the other. The return codes can be ignored because a
    // missing path comes back empty.
    std::string storedPath;
    std::string currentPath;
    CombineFolderAndFile(stored.defaultFolder, stored.fileName, applicationFolder, storedPath);
    CombineFolderAndFile(current.defaultFolder, current.fileName, applicationFolder, currentPath);
    if (storedPath != currentPath) keys |= KEY_DEFAULT_FOLDER | KEY_FILE_NAME;
    if (current.modelName != stored.modelName) keys |= KEY_PRINTER_MODEL;
    if (current.verifyAfterSend != stored.verifyAfterSend) keys |= KEY_VERIFY_AFTER_SEND;
    if (current.answerTimeMs != stored.answerTimeMs) keys |= KEY_ANSWER_TIME;
    return keys;
}

ProfileKeySet ProfileChanges(const ConnectionSettings& current, const ConnectionSettings& stored,
                             const std::string& applicationFolder) {
    return ProfileChanges(current, stored, applicationFolder,
                          [](const std::string& host) { return ResolveHost(host); });
}

// The file is loaded again here and not kept from the start, so keys that were changed in it
// meanwhile survive unless they are in `keys`.
bool WriteProfileChanges(const std::string& profilePath, ProfileKeySet keys,
                         const ConnectionSettings& current, std::string* problem) {
    if (keys == 0) return true;
    const auto fail = [&](const std::string& why) {
        if (problem != nullptr) *problem = why;
        return false;
    };
    std::error_code error;
    std::optional<IniFile> file;
    if (std::filesystem::exists(profilePath, error)) {
        file = IniFile::Load(profilePath);
        // A file we cannot read is not replaced by one that lost its other keys.
        if (!file) return fail(profilePath + " cannot be read as a profile, so it is not replaced");
    } else {
        const std::filesystem::path folder = std::filesystem::path(profilePath).parent_path();
        if (!folder.empty() && !EnsureFolder(folder.string())) {
            // EnsureFolder only says yes or no; this second attempt is there to get the system's
            // reason for the message.
            std::filesystem::create_directories(folder, error);
            return fail("the folder " + folder.string() + " cannot be made" +
                        (error ? ": " + error.message() : std::string()));
        }
        // A new profile is UTF-16LE with its "[CorvaneSet]" line; Set adds the section.
        file = IniFile();
    }
    bool written = true;
    for (size_t bit = 0; bit < std::size(PROFILE_KEY_NAMES); ++bit) {
        const ProfileKeySet key = 1u << bit;
        if (!(keys & key)) continue;
        // Set stands before the && so that it runs for the remaining keys even after one was
        // refused. The accepted values are still saved, and the result is then false.
        written = file->Set(PROFILE_SECTION, PROFILE_KEY_NAMES[bit], ValueOfKey(key, current)) && written;
    }
    if (const int saved = WriteFileAtomically(profilePath, file->ToBytes(), FileAccess::Shared); saved != 0)
        return fail(profilePath + ": " + WriteErrorText(profilePath, saved));
    return written;
}

}  // namespace corvane
