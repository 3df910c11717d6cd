#include "cups/CupsQueues.h"

#include <cstring>
#include <iterator>
#include <optional>

#include "cups/CupsLibrary.h"
#include "cups/LocalScheduler.h"
#include "cups/SchedulerConnection.h"

namespace corvane {

namespace {
// A null return tells libcups that no password is given, which ends the authentication attempt.
const char* DeclinePassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

std::string OptionOf(const CupsLibrary& cups, const cups_dest_t& dest, const char* name) {
    const char* value = cups.cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// IPP's printer-state "stopped".
constexpr int PRINTER_STATE_STOPPED = 5;

// The small listing on `http`; nothing when the scheduler gave no answer.
std::optional<std::vector<CupsQueue>> QueueDevicesOn(const CupsLibrary* cups, http_t* http) {
    // Only the three attributes wanted, and no lpoptions, instances or default: a fraction
    // of what the full listing asks the scheduler for.
    static const char* const WANTED[] = {"printer-name", "device-uri", "printer-state"};
    ipp_t* request = cups->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        static_cast<int>(std::size(WANTED)), nullptr, WANTED);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->cupsUser());
    ipp_t* response = cups->cupsDoRequest(http, request, "/");
    std::vector<CupsQueue> queues;
    if (response == nullptr) return std::nullopt;
    // The answer is one group of printer attributes per queue, groups apart by a separator.
    CupsQueue queue;
    auto finishQueue = [&] {
        if (!queue.name.empty()) queues.push_back(std::move(queue));
        queue = CupsQueue{};
    };
    for (ipp_attribute_t* attribute = cups->ippFirstAttribute(response); attribute != nullptr;
         attribute = cups->ippNextAttribute(response)) {
        const char* name = cups->ippGetName(attribute);
        if (cups->ippGetGroupTag(attribute) != IPP_TAG_PRINTER || name == nullptr) {
            finishQueue();
            continue;
        }
        if (std::strcmp(name, "printer-name") == 0) {
            const char* value = cups->ippGetString(attribute, 0, nullptr);
            queue.name = value ? value : "";
        } else if (std::strcmp(name, "device-uri") == 0) {
            const char* value = cups->ippGetString(attribute, 0, nullptr);
            queue.deviceUri = value ? value : "";
        } else if (std::strcmp(name, "printer-state") == 0) {
            queue.stopped = cups->ippGetInteger(attribute, 0) == PRINTER_STATE_STOPPED;
        }
    }
    finishQueue();
    cups->ippDelete(response);
    return queues;
}

}  // namespace

// libcups tracks this callback per thread, so it has to be set on the thread that makes the
// requests.
void DeclineCupsPasswordPrompts() {
    if (const CupsLibrary* cups = LoadCupsLibrary()) cups->cupsSetPasswordCB2(DeclinePassword, nullptr);
}

bool IsUsableQueueName(const std::string& name) {
    if (name.empty() || name.size() > 127) return false;
    // The unsigned type matters: with a signed char the bytes of a UTF-8 name would be negative
    // and fail the test against the blank.
    for (unsigned char c : name) {
        if (c <= ' ' || c == 0x7F || c == '/' || c == '#' || c == '\\' || c == '?') return false;
    }
    return true;
}

std::vector<CupsQueue> ListCupsQueues(std::string* unanswered) {
    const CupsLibrary* cups = LoadCupsLibrary();
    if (cups == nullptr) return {};
    DeclineCupsPasswordPrompts();
    const SchedulerConnection scheduler(*cups);
    // A scheduler that does not answer the small question is not asked the long one, which
    // libcups makes of several requests, each waiting out the limit.
    if (scheduler.Http() == nullptr) return {};
    if (!QueueDevicesOn(cups, scheduler.Http())) {
        if (unanswered != nullptr)
            *unanswered = "the CUPS scheduler (" + std::string(cups->cupsServer()) +
                          ") did not answer within " + std::to_string(SCHEDULER_LIMIT_MS / 1000) + " s";
        return {};
    }
    cups_dest_t* dests = nullptr;
    const int count = cups->cupsGetDests2(scheduler.Http(), &dests);
    std::vector<CupsQueue> queues;
    std::string defaultQueue;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.name == nullptr) continue;
        if (dest.is_default) defaultQueue = dest.name;
        if (dest.instance != nullptr) continue;
        CupsQueue queue;
        queue.name = dest.name;
        queue.deviceUri = OptionOf(*cups, dest, "device-uri");
        queue.stopped = OptionOf(*cups, dest, "printer-state") == std::to_string(PRINTER_STATE_STOPPED);
        queues.push_back(std::move(queue));
    }
    for (CupsQueue& queue : queues) queue.isDefault = queue.name == defaultQueue;
    cups->cupsFreeDests(count, dests);
    return queues;
}

std::vector<CupsQueue> ListQueueDevices() {
    // No scheduler here means no queue at all: not worth loading libcups to hear that.
    if (!LocalSchedulerMayBeRunning()) return {};
    const CupsLibrary* cups = LoadCupsLibrary();
    if (cups == nullptr) return {};
    DeclineCupsPasswordPrompts();
    const SchedulerConnection scheduler(*cups);
    if (scheduler.Http() == nullptr) return {};
    return QueueDevicesOn(cups, scheduler.Http()).value_or(std::vector<CupsQueue>{});
}

}  // namespace corvane
