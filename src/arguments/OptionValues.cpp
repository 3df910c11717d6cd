/*
 * Turns option text into numbers and flags, and builds the checks that limit a value to a range or
 * a list of words. ReadNumber does the strict number parsing for both StoreNumber and the range
 * checks, so the two agree on prefixes and on what fits the type. ReadFlag has its own, looser
 * parsing. A ValueCheck carries its help text along with a function that answers with an empty
 * string when the value passes.
 */
#include "arguments/OptionValues.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace corvane::arguments {

namespace {

// A whole number as C reads one: leading blanks, a sign, 0x and 0 prefixes; the whole text,
// and a value the type holds.
template <typename T>
bool ReadNumber(const std::string& text, T& number) {
    // Without this, empty text would pass as 0: strtoll would stop at the start, which is also the
    // end.
    if (text.empty()) return false;
    char* end = nullptr;
    if constexpr (std::is_signed_v<T>) {
        // Base 0 lets the prefix choose the base: "0x10" is 16 and "010" is 8.
        const long long read = std::strtoll(text.c_str(), &end, 0);
        number = static_cast<T>(read);
        // Casting back shows whether the narrower type held the value: 3000000000 does not survive
        // the trip through a 32-bit int. The caller's number has been overwritten by then, so it
        // means nothing after a false.
        return end == text.c_str() + text.size() && static_cast<long long>(number) == read;
    } else {
        const unsigned long long read = std::strtoull(text.c_str(), &end, 0);
        number = static_cast<T>(read);
        return end == text.c_str() + text.size() && static_cast<unsigned long long>(number) == read;
    }
}

}  // namespace

template <typename T>
bool StoreNumber(const std::string& text, T& number) {
    if (text.empty()) {
        number = 0;
        return true;
    }
    return ReadNumber(text, number);
}

// The template's body is visible only in this file, so each type callers use has to be
// instantiated here; another type would compile against the header but fail to link.
template bool StoreNumber(const std::string& text, int& number);
template bool StoreNumber(const std::string& text, uint32_t& number);
template bool StoreNumber(const std::string& text, long& number);

bool ReadFlag(const std::string& text, bool& flag) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // A single character is settled here, so "+" and "-" get a meaning that number parsing would
    // refuse. When the text is not understood, flag keeps its earlier value.
    if (lower.size() == 1) {
        const char c = lower[0];
        if ((c >= '1' && c <= '9') || c == 't' || c == 'y' || c == '+') {
            flag = true;
            return true;
        }
        if (c == '0' || c == 'f' || c == 'n' || c == '-') {
            flag = false;
            return true;
        }
        return false;
    }
    static constexpr std::pair<const char*, bool> WORDS[] = {
        {"true", true},   {"on", true},   {"yes", true}, {"enable", true},
        {"false", false}, {"off", false}, {"no", false}, {"disable", false}};
    for (const auto& [word, value] : WORDS) {
        if (lower == word) {
            flag = value;
            return true;
        }
    }
    // A number, read as far as it goes; one too large for 64 bits counts by its sign.
    const char* start = lower.c_str();
    char* end = nullptr;
    // strtoll leaves errno alone when it succeeds, so an old ERANGE would otherwise be taken for
    // an overflow.
    errno = 0;
    const long long number = std::strtoll(start, &end, 10);
    if (end == start) return false;
    flag = errno == ERANGE ? text[0] != '-' : number > 0;
    return true;
}

namespace {

template <typename T>
ValueCheck RangeOf(T min, T max, const char* type) {
    std::string shown = std::string(type) + " in [" + std::to_string(min) + " - " + std::to_string(max) + "]";
    // The bounds are captured by value because the check outlives this call. Both ends are
    // allowed: for 1 to 10, "10" passes, while "11" and "abc" get the same out-of-range message.
    return {std::move(shown), [min, max](const std::string& text) {
                T number{};
                if (ReadNumber(text, number) && number >= min && number <= max) return std::string();
                return "Value " + text + " not in range " + std::to_string(min) + " to " +
                       std::to_string(max);
            }};
}

}  // namespace

ValueCheck NumberRange(int min, int max) { return RangeOf(min, max, "INT"); }
ValueCheck NumberRange(uint32_t min, uint32_t max) { return RangeOf(min, max, "UINT"); }
ValueCheck NumberRange(long min, long max) { return RangeOf(min, max, "INT"); }

ValueCheck ValueCheck::Unshown() const { return {"", test}; }

ValueCheck OneOf(std::vector<std::string> words) {
    std::string shown = "{";
    for (size_t i = 0; i < words.size(); ++i) shown += (i > 0 ? "," : "") + words[i];
    shown += "}";
    // The list text is copied, not moved, since the help and the failure message both need it.
    // Words must match exactly, case included: "Load" against load and check gives "Load not in
    // {load,check}".
    return {shown, [words = std::move(words), shown](const std::string& text) {
                if (std::find(words.begin(), words.end(), text) != words.end()) return std::string();
                return text + " not in " + shown;
            }};
}

}  // namespace corvane::arguments
