#include "cups/SpoolTransport.h"

#include "cups/CupsLibrary.h"
#include "cups/CupsQueues.h"
#include "cups/SchedulerConnection.h"

namespace corvane {

namespace {
bool QueueIsStopped(const CupsLibrary& cups, const cups_dest_t& dest) {
    const char* state = cups.cupsGetOption("printer-state", dest.num_options, dest.options);
    return state != nullptr && std::string(state) == "5";
}

bool Succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_CONFLICTING; }
}  // namespace

int SpoolWrite(const std::string& printerName, const char* data, std::size_t count, std::size_t& written) {
    written = 0;
    if (!IsUsableQueueName(printerName)) return SPOOL_OPEN_FAILED;
    const CupsLibrary* cups = LoadCupsLibrary();
    if (cups == nullptr) return SPOOL_OPEN_FAILED;
    DeclineCupsPasswordPrompts();
    const SchedulerConnection scheduler(*cups, SPOOL_ANSWER_LIMIT_MS);
    if (scheduler.Http() == nullptr) return SPOOL_OPEN_FAILED;
    http_t* const http = scheduler.Http();

    // cupsCreateJob on a missing queue fails with a misleading message, so the queue is looked
    // up first: that is what tells "cannot open" from "cannot print".
    cups_dest_t* dest = cups->cupsGetNamedDest(http, printerName.c_str(), nullptr);
    if (dest == nullptr) return SPOOL_OPEN_FAILED;
    // A stopped queue would take the job and hold it until someone resumes the queue: the
    // bytes would not reach the printer now, which is a failed transfer for the operator.
    const bool stopped = QueueIsStopped(*cups, *dest);
    cups->cupsFreeDests(1, dest);
    if (stopped) return SPOOL_TRANSFER_FAILED;
    if (data == nullptr && count != 0) return SPOOL_TRANSFER_FAILED;

    const int job = cups->cupsCreateJob(http, printerName.c_str(), SPOOL_DOCUMENT_NAME, 0, nullptr);
    if (job == 0 || !Succeeded(cups->cupsLastError())) return SPOOL_TRANSFER_FAILED;

    if (cups->cupsStartDocument(http, printerName.c_str(), job, SPOOL_DOCUMENT_NAME, CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        cups->cupsCancelJob2(http, printerName.c_str(), job, 0);
        return SPOOL_TRANSFER_FAILED;
    }
    const bool wrote = count == 0 || cups->cupsWriteRequestData(http, data, count) == HTTP_STATUS_CONTINUE;
    const bool finished = Succeeded(cups->cupsFinishDocument(http, printerName.c_str()));
    if (!wrote || !finished) {
        // Half a configuration command must never reach the printer: drop the job.
        cups->cupsCancelJob2(http, printerName.c_str(), job, 0);
        return SPOOL_TRANSFER_FAILED;
    }
    written = count;
    return SPOOL_OK;
}

}  // namespace corvane
