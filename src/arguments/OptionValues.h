#pragma once
// How an option's text becomes its value, and the checks a value must pass beyond its type.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane::arguments {

// What a value must be beyond its type: the empty text when it is, or why not.
struct ValueCheck {
    std::string shown;  // after the type name in the help, "{load,check}"; may be empty
    std::function<std::string(const std::string&)> test;

    // The same check, not shown in the help.
    ValueCheck Unshown() const;
};

// A whole number from min to max, read as its option reads it; shown as "INT in [1 - 10]".
ValueCheck NumberRange(int min, int max);
ValueCheck NumberRange(uint32_t min, uint32_t max);
ValueCheck NumberRange(long min, long max);
// One of the words, listed in the help in this order.
ValueCheck OneOf(std::vector<std::string> words);

// A whole number as C reads one (leading blanks, a sign, 0x and 0 prefixes), the whole text and
// a value the type holds; the empty text is 0.
template <typename T>
bool StoreNumber(const std::string& text, T& number);

// A flag's value: true/false, a single t/y/+/1-9 or f/n/-/0, yes/no, on/off, enable/disable
// (any case) or a number, positive for true.
bool ReadFlag(const std::string& text, bool& flag);

}  // namespace corvane::arguments
