#pragma once
// The details beside a failed transfer's numbered message: the device or host and what the
// system said (code 30), what stopped the write (31) or the read (32), and what was wrong
// with an answer that arrived. The message texts themselves stay as they are; these are the
// second line corvane-cli prints and the window's box shows, in the interface language
// (their texts are in the message table).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/PrinterModel.h"
#include "port/ConnectionSettings.h"
#include "port/PortResult.h"

namespace corvane {

// Why the port of `connection` did not open.
std::string OpenFailureReason(const ConnectionSettings& connection, const OpenFailureCause& cause,
                              UiLanguage language);

// Why a Write on a port of kind `kind` answered `result`.
std::string WriteFailureReason(PortType kind, int32_t result, UiLanguage language);

// Why a Read answered `result`.
std::string ReadFailureReason(int32_t result, UiLanguage language);

// An answer of no bytes at all: the printer closed the connection, or the answer limit passed.
std::string SilentPrinterReason(bool closedByPrinter, uint32_t answerLimitMs, UiLanguage language);

// An answer of `received` bytes that stopped before its "END" line: the printer closed early,
// or the answer limit ended the read.
std::string UnfinishedAnswerReason(bool closedByPrinter, size_t received, uint32_t answerLimitMs,
                                   UiLanguage language);

// An answer whose start is neither of the two prefix lines: when it begins with listing lines,
// the rest of an earlier answer is the likely cause.
std::string MisalignedAnswerReason(std::string_view received, UiLanguage language);

// An answer line that no item of `model` reads: its number and text, and the models that
// read it (or that none does).
std::string UnrecognisedLineReason(std::string_view lineNumber, std::string_view lineText, PrinterModel model,
                                   UiLanguage language);

}  // namespace corvane
