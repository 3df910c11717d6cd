#pragma once
// The order of the sorted port and printer lists: letters compared without case, then by
// byte so that the order is total and stable across runs.

#include <string>
#include <vector>

namespace corvane {

bool ListOrderLess(const std::string& left, const std::string& right);

void SortLikeList(std::vector<std::string>& entries);

}  // namespace corvane
