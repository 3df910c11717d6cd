#pragma once
// "Verify after sending": once a Send went through, the printer is read back on the worker
// thread into a session of its own, and what it confirms shows in one box.

#include <optional>
#include <string>
#include <vector>

#include "app/ItemComparison.h"
#include "app/Operator.h"
#include "app/Session.h"
#include "port/CancelToken.h"

// What the window knows of the Send it reads back, copied on the interface thread.
struct SentConfiguration {
    uint16_t languageNumber = 0;
    std::string applicationFolder;
    int modelPosition = 0;
    corvane::ConnectionSettings connection;
    std::vector<corvane::ItemValue> items;
};

// The read-back's answer: the sent items the printer does not confirm, or, when it could not
// be read, nothing and what stopped it.
struct ReadBackOutcome {
    std::optional<std::vector<corvane::ItemDifference>> unconfirmed;
    std::string stop;
};

// Whether a Send over `connection` can be read back: a printer queue only takes jobs.
bool CanReadBack(const corvane::ConnectionSettings& connection);

// On the worker thread: receives the scopes holding the sent items and compares them.
ReadBackOutcome ReadBackSend(const SentConfiguration& sent, corvane::CancelToken* cancel);

// The one box that reports it: all took; or how many differ, the list (NAME<TAB>sent<TAB>
// received, credentials hidden) under its details; or that the printer could not be read.
corvane::MessageBoxRequest ReadBackBox(const ReadBackOutcome& outcome, size_t sentCount,
                                       corvane::UiLanguage language);
