#pragma once
// --model auto: which printer model a configuration listing comes from, by the item names
// it holds. A model matches when the listing names exactly the items the model has in the
// receive scope, no more and no fewer.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/PrinterModel.h"

namespace corvane {

// The models whose items in `scope` (STANDARD, ADVANCED or ALL) are exactly the items the
// listing names, in model order. Lines that name no item of any model (the MAC address, the
// emulation code, the lines an item adds beside its own) do not count.
std::vector<PrinterModel> ModelsMatchingListing(std::string_view listing, int32_t scope);

}  // namespace corvane
