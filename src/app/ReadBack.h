#pragma once
// The printer read back after a Send, in the three steps of every transfer. PrepareReadBack,
// on the interface thread, makes an ordinary receive of the scope that holds the sent items on
// the send's connection; Transfer runs it on any thread; FinishReadBack reads the answer and
// lists every sent item whose received value differs or is missing. The window's "Verify
// after sending" and corvane-cli's send --verify both go this way and say the same outcome.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "app/ItemComparison.h"
#include "app/Operator.h"
#include "app/Session.h"
#include "app/Transfer.h"
#include "port/CancelToken.h"

namespace corvane {

struct ReadBackOutcome {
    size_t sentCount = 0;
    // The sent items the printer does not confirm (`a` the sent value, `b` the received one);
    // nothing when the printer could not be read.
    std::optional<std::vector<ItemDifference>> unconfirmed;
    // Then the numbered message that says why.
    std::optional<MessageBoxRequest> stop;
};

// The session that reads the answer: made with the plan, so that nothing is built where the
// answer is finished.
class ReadBackReader;

struct ReadBackPlan {
    TransferRequest request;      // the receive
    std::vector<ItemValue> sent;  // what went, as the pages showed it sent
    std::unique_ptr<ReadBackReader> reader;

    ReadBackPlan();
    ReadBackPlan(ReadBackPlan&&) noexcept;
    ReadBackPlan& operator=(ReadBackPlan&&) noexcept;
    ~ReadBackPlan();
};

// The read-back of `sent`, a Send `session` has just prepared (its catalogue and pages still
// as they were sent). Nothing when there is nothing to read back: no item went, or the printer
// cannot answer.
std::optional<ReadBackPlan> PrepareReadBack(const Session& session, const TransferRequest& sent);

// Once the plan's request went through Transfer. It uses the plan alone, so it may run on
// any thread, one at a time.
ReadBackOutcome FinishReadBack(ReadBackPlan& plan, const TransferResult& result);

// The three steps in one, on this thread: for a caller with no window. Nothing to read back
// is an outcome with nothing unconfirmed.
ReadBackOutcome ReadBackSent(const Session& session, const TransferRequest& sent,
                             CancelToken* cancel = nullptr);

// "What it did not stop on" as one line: the stop's text and, after ": ", its reason.
std::string StopText(const MessageBoxRequest& stop);

// The one box that reports it: all took; or how many did not, the list (NAME<TAB>sent<TAB>
// received, credentials hidden) under its details; or that the printer could not be read,
// and why.
MessageBoxRequest ReadBackMessage(const ReadBackOutcome& outcome, UiLanguage language);

}  // namespace corvane
