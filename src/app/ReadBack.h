#pragma once
// The printer read back after a Send: the scope that holds the sent items is received into a
// session of its own on the same connection, and every sent item whose received value differs
// or is missing is reported (`a` the sent value, `b` the received one). corvane-cli's
// send --verify and the window's "Verify after sending" both ask it.

#include <optional>
#include <vector>

#include "app/ItemComparison.h"
#include "app/Session.h"
#include "port/CancelToken.h"

namespace corvane {

// The sent items a session that has just received them does not confirm; nothing when a
// received value is invalid (its message was shown).
std::optional<std::vector<ItemDifference>> UnconfirmedIn(Session& received,
                                                         const std::vector<ItemValue>& sent);

// Receives the scope holding `sent` into `reader` (its model and connection those of the send)
// and answers UnconfirmedIn. Nothing when the printer could not be read: the reader's
// operator was shown why. Runs on any thread the reader's operator may answer on.
std::optional<std::vector<ItemDifference>> ReadBackSent(Session& reader, const std::vector<ItemValue>& sent,
                                                        CancelToken* cancel = nullptr);

}  // namespace corvane
