#pragma once
// Putting a numbered message in front of the Operator: the one place a resource number
// becomes a box request.

#include <cstdint>
#include <string_view>

#include "app/MessageTable.h"
#include "app/Operator.h"

namespace corvane {

// The box of `resource` with `appended` after its text and `reason` as its details.
MessageAnswer ShowMessage(Operator& person, int32_t resource, MessageStyle style,
                          std::string_view appended = {}, std::string_view reason = {});

// The message of an error number ("code : " 20 + n) in the interface language; nothing for a
// number without one.
void ShowErrorCode(Operator& person, UiLanguage language, int32_t errorNumber, std::string_view reason = {});

// The question of an English resource number in the interface language; true when the
// answer is OK or Yes.
bool Ask(Operator& person, UiLanguage language, int32_t englishResource, std::string_view appended = {});

}  // namespace corvane
