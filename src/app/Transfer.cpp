#include "app/Transfer.h"

#include <array>
#include <utility>

#include "app/FailureReasons.h"
#include "app/MessageTable.h"
#include "cups/CupsLibrary.h"
#include "cups/PrinterDiversion.h"
#include "cups/SpoolTransport.h"

namespace corvane {

namespace {

TransferResult Failed(int32_t error, std::string reason) {
    return TransferResult{error, std::move(reason), {}};
}

TransferResult Spool(const TransferRequest& request) {
    size_t written = 0;
    const int answer =
        SpoolWrite(request.connection.portName, request.frame.data(), request.frame.size(), written);
    // Without libcups the details name the missing library.
    if (answer == SPOOL_OPEN_FAILED) {
        const std::string& missing = CupsLoadFailure();
        return Failed(ERROR_OPEN_PORT, !missing.empty() ? missing
                                                        : ReasonLine(ReasonText::NoQueue, request.language,
                                                                     {request.connection.portName}));
    }
    if (answer != SPOOL_OK)
        return Failed(ERROR_TRANSFER, ReasonLine(ReasonText::QueueRefusedJob, request.language,
                                                 {request.connection.portName}));
    TransferResult result;
    result.written = request.frame.size();
    return result;
}

// A receive's answer, read into an area of this frame alone: not inlined, so that a send's
// deeper calls run on a stack that never set 4 KB aside for it (a fleet has a stack a printer).
[[gnu::noinline]] void ReadAnswer(const TransferRequest& request, PrinterPort& port, TransferResult& result) {
    std::array<char, RECEIVE_AREA_SIZE> area{};
    uint32_t count = 0;
    const int32_t read = port.Read(area.data(), &count, request.scope);
    if (read != PORT_OK) {
        result.error = ERROR_ACQUISITION;
        result.reason = ReadFailureReason(read, request.language);
    }
    result.received.assign(area.data(), count);
    result.closedByPrinter = port.LastReadClosedByPrinter();
}

// The port is open; everything up to Close.
TransferResult Exchange(const TransferRequest& request, PrinterPort& port) {
    uint32_t written = 0;
    const PortType kind = port.Kind();
    // The answer read must be the one to this request.
    if (request.kind == TransferKind::Receive) {
        const int32_t discarded = port.DiscardStaleInput();
        if (discarded != PORT_OK)
            return Failed(ERROR_TRANSFER, WriteFailureReason(kind, discarded, request.language));
    }
    const int32_t wrote =
        port.Write(request.frame.data(), static_cast<uint32_t>(request.frame.size()), &written);
    TransferResult result;
    result.written = written;
    if (wrote != PORT_OK) {
        result.error = ERROR_TRANSFER;
        result.reason = WriteFailureReason(kind, wrote, request.language);
        return result;
    }
    if (request.kind == TransferKind::Send) {
        const int32_t finished = port.FinishSend();
        if (finished != PORT_OK) {
            result.error = ERROR_TRANSFER;
            result.reason = WriteFailureReason(kind, finished, request.language);
        }
        return result;
    }
    ReadAnswer(request, port, result);
    return result;
}

}  // namespace

TransferResult Transfer(const TransferRequest& request, CancelToken* cancel, TransferProgress* progress) {
    const bool spooled = request.kind == TransferKind::Send && request.connection.portType == PORT_PRT;
    // A raw job cannot be called back once handed over: cancelled before, it never starts.
    if (spooled && cancel && cancel->IsCancelled())
        return Failed(ERROR_TRANSFER, ReasonLine(ReasonText::Cancelled, request.language));
    CupsQueueDiversion diversion;
    PrinterPort port(request.roots.dev, &diversion);
    port.SetCancelToken(cancel);
    port.SetProgress(progress);
    port.SetLimits(request.limits);
    port.SetReachabilityProbe(request.probe);
    TransferResult result;
    if (spooled) {
        result = Spool(request);
    } else if (!port.Open(request.connection)) {
        // An open ended by a cancel is a transfer that did not go out, not a port that failed.
        const OpenFailureCause& cause = port.LastOpenFailure();
        const bool cancelled = cause.what == OpenFailure::Cancelled || (cancel && cancel->IsCancelled());
        result = Failed(cancelled ? ERROR_TRANSFER : ERROR_OPEN_PORT,
                        OpenFailureReason(request.connection, cause, request.language));
    } else {
        result = Exchange(request, port);
    }
    // Also when nothing was opened: closing costs nothing and holds if that ever changes.
    port.Close(request.closeType);
    result.cancelled = result.error != 0 && cancel && cancel->IsCancelled();
    return result;
}

}  // namespace corvane
