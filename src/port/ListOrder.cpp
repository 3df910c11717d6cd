/*
 * Sorts names with a two-stage comparison: first with ASCII capitals folded to small letters, then
 * on the raw bytes when folding leaves no difference.
 */
#include "port/ListOrder.h"

#include <algorithm>

namespace corvane {

namespace {
unsigned char Folded(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
}  // namespace

bool ListOrderLess(const std::string& left, const std::string& right) {
    const bool foldedLess = std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
            return Folded(static_cast<unsigned char>(a)) < Folded(static_cast<unsigned char>(b));
        });
    const bool foldedGreater = std::lexicographical_compare(
        right.begin(), right.end(), left.begin(), left.end(), [](char a, char b) {
            return Folded(static_cast<unsigned char>(a)) < Folded(static_cast<unsigned char>(b));
        });
    // Both flags are false only when the folded texts are equal. "LP0" and "lp0" get that far, and
    // the byte comparison puts "LP0" first.
    if (foldedLess != foldedGreater) return foldedLess;
    return left < right;
}

void SortLikeList(std::vector<std::string>& entries) {
    std::sort(entries.begin(), entries.end(), ListOrderLess);
}

}  // namespace corvane
