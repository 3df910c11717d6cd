/*
 * Receives into a second session and compares its items with the ones sent, so the sending
 * session's pages stay untouched.
 */
#include "app/ReadBack.h"

namespace corvane {

std::optional<std::vector<ItemDifference>> UnconfirmedIn(Session& received,
                                                         const std::vector<ItemValue>& sent) {
    const std::optional<std::vector<ItemValue>> items = NormalisedItems(received);
    if (!items) return std::nullopt;
    return UnconfirmedItems(sent, *items);
}

std::optional<std::vector<ItemDifference>> ReadBackSent(Session& reader, const std::vector<ItemValue>& sent,
                                                        CancelToken* cancel) {
    // The scope is set before PrepareReceive, which copies it into the request and writes the
    // command for it.
    reader.OnSelchangeScope(ScopeHolding(sent));
    const std::optional<TransferRequest> request = reader.PrepareReceive();
    if (!request || !reader.Finish(*request, Transfer(*request, reader.Port(), cancel))) return std::nullopt;
    return UnconfirmedIn(reader, sent);
}

}  // namespace corvane
