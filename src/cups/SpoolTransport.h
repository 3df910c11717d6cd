#pragma once
// The printer-driver transport: the framed bytes go to a CUPS queue as one raw job.

#include <cstddef>
#include <string>

namespace corvane {

constexpr const char* SPOOL_DOCUMENT_NAME = "My Document";

constexpr int SPOOL_OK = 0;
constexpr int SPOOL_OPEN_FAILED = 110;     // no such queue, or the scheduler cannot be reached
constexpr int SPOOL_TRANSFER_FAILED = 29;  // job refused, not written or not finished

// One CUPS_FORMAT_RAW job named "My Document" holding all `count` bytes, to the queue
// `printerName`. `written` receives the number of bytes the scheduler accepted.
// Returns SPOOL_OK, SPOOL_OPEN_FAILED or SPOOL_TRANSFER_FAILED.
int SpoolWrite(const std::string& printerName, const char* data, std::size_t count, std::size_t& written);

}  // namespace corvane
