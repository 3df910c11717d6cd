#include "cups/PrinterDiversion.h"

#include <string_view>

#include "cups/CupsLibrary.h"
#include "cups/CupsQueues.h"
#include "port/DeviceName.h"

namespace corvane {

namespace {
bool SendPrinterOperation(ipp_op_t operation, const std::string& queue) {
    const CupsLibrary* cups = LoadCupsLibrary();
    if (cups == nullptr || !IsUsableQueueName(queue)) return false;
    char uri[HTTP_MAX_URI];
    if (cups->httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                               cups->ippPort(), "/printers/%s", queue.c_str()) != HTTP_URI_STATUS_OK) {
        return false;
    }
    ipp_t* request = cups->ippNewRequest(operation);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->cupsUser());
    cups->ippDelete(cups->cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cups->cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}
}  // namespace

bool DeviceUriNamesDevice(const std::string& deviceUri, const std::string& device) {
    if (device.empty()) return false;
    std::string_view rest = deviceUri;
    if (rest.starts_with("serial:")) {
        rest.remove_prefix(7);
        rest = rest.substr(0, rest.find('?'));
    } else if (rest.starts_with("parallel:")) {
        rest.remove_prefix(9);
    } else {
        return false;
    }
    // /dev/serial/by-id/... and the like name the same device under another path.
    return NameTheSameDevice(std::string(rest), device);
}

std::vector<std::string> DivertPrinterPorts(const std::string& device) {
    std::vector<std::string> diverted;
    // Most devices are named by no queue: the small question answers that without the full
    // listing, and without libcups when no scheduler runs here.
    for (const CupsQueue& queue : ListQueueDevices()) {
        // A queue someone else paused stays paused: we would otherwise resume it afterwards.
        if (queue.stopped || !DeviceUriNamesDevice(queue.deviceUri, device)) continue;
        if (SendPrinterOperation(IPP_OP_PAUSE_PRINTER, queue.name)) diverted.push_back(queue.name);
    }
    return diverted;
}

void RestorePrinterPorts(const std::vector<std::string>& divertedPrinters) {
    if (divertedPrinters.empty()) return;
    DeclineCupsPasswordPrompts();
    for (const std::string& queue : divertedPrinters) SendPrinterOperation(IPP_OP_RESUME_PRINTER, queue);
}

}  // namespace corvane
