#include "cups/PrinterDiversion.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "cups/CupsLibrary.h"
#include "cups/CupsQueues.h"
#include "cups/PausedQueueRecord.h"
#include "cups/SchedulerConnection.h"
#include "port/DeviceName.h"
#include "port/StopSignalGuard.h"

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
    const SchedulerConnection scheduler(*cups);
    if (scheduler.Http() == nullptr) return false;
    ipp_t* request = cups->ippNewRequest(operation);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->cupsUser());
    cups->ippDelete(cups->cupsDoRequest(scheduler.Http(), request, "/admin/"));
    return cups->cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}
// Divert, Restore and the stop signal's resume never run at the same time: a stop must not
// resume a queue whose pause is still on its way.
std::mutex& DiversionMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string&)>& Notice() {
    static std::function<void(const std::string&)> notice = [](const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
    };
    return notice;
}

std::string SchedulerName() {
    const CupsLibrary* cups = LoadCupsLibrary();
    const char* server = cups != nullptr ? cups->cupsServer() : nullptr;
    return server != nullptr ? server : "";
}

void ResumeLocked(const std::vector<std::string>& queues) {
    DeclineCupsPasswordPrompts();
    for (const std::string& queue : queues) SendPrinterOperation(IPP_OP_RESUME_PRINTER, queue);
    PausedQueueRecord().Remove(SchedulerName(), queues);
}

// A scheduler's local socket that is gone (a private scheduler that stopped) will not come
// back to have its queues resumed.
bool SchedulerGone(const std::string& server) {
    return !server.empty() && server.front() == '/' && access(server.c_str(), F_OK) != 0;
}

// True when it resumed a queue.
bool ResumeLeftPausedLocked() {
    const PausedQueueRecord record;
    std::string problem;
    const std::vector<PausedQueue> entries = record.Entries(&problem);
    if (!problem.empty()) Notice()("queues a stopped run left paused are not resumed: " + problem);
    const bool anyOrphan = std::any_of(entries.begin(), entries.end(),
                                       [](const PausedQueue& entry) { return !OwnerIsAlive(entry); });
    if (!anyOrphan) return false;
    const std::string server = SchedulerName();
    if (server.empty()) return false;
    bool resumed = false;
    record.Update([&](std::vector<PausedQueue>& current) {
        std::erase_if(current, [&](const PausedQueue& entry) {
            if (OwnerIsAlive(entry)) return false;
            if (entry.server == server) {
                DeclineCupsPasswordPrompts();
                SendPrinterOperation(IPP_OP_RESUME_PRINTER, entry.queue);
                resumed = true;
                return true;
            }
            return SchedulerGone(entry.server);
        });
    });
    return resumed;
}

// On a stop signal, with the devices let go of: what this process paused, as the record
// has it (also a queue whose pause went out just before the signal). Takes the diversion's
// lock for good: nothing may pause again.
bool ResumeOwnOnStop() {
    DiversionMutex().lock();
    // This process's pauses by their whole identity: a pid alone could be anyone's.
    const PausedQueue self = ThisProcessPaused(SchedulerName(), {});
    std::vector<std::string> own;
    for (const PausedQueue& entry : PausedQueueRecord().Entries()) {
        if (entry.pid == self.pid && entry.started == self.started && entry.server == self.server)
            own.push_back(entry.queue);
    }
    if (own.empty()) return false;
    ResumeLocked(own);
    return true;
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
    const std::lock_guard lock(DiversionMutex());
    std::vector<std::string> diverted;
    // Most devices are named by no queue: the small question answers that without the full
    // listing, and without libcups when no scheduler runs here.
    std::vector<CupsQueue> queues = ListQueueDevices();
    if (queues.empty()) return diverted;
    // A queue a dead run left paused would otherwise look like someone else's below.
    if (ResumeLeftPausedLocked()) queues = ListQueueDevices();
    const PausedQueueRecord record;
    const std::string server = SchedulerName();
    for (const CupsQueue& queue : queues) {
        // A queue someone else paused stays paused: we would otherwise resume it afterwards.
        if (queue.stopped || !DeviceUriNamesDevice(queue.deviceUri, device)) continue;
        // The guard's thread is started only now: a process that pauses nothing needs none.
        InstallStopSignalGuard(ResumeOwnOnStop);
        // Entered first: a run killed between the two still has it resumed by the next one.
        std::string problem;
        if (!record.Add(ThisProcessPaused(server, queue.name), &problem)) {
            Notice()("the print queue " + queue.name + " on " + device +
                     " is not paused, since its pause cannot be recorded: " + problem);
            continue;
        }
        if (SendPrinterOperation(IPP_OP_PAUSE_PRINTER, queue.name)) {
            diverted.push_back(queue.name);
        } else {
            record.Remove(server, {queue.name});
        }
    }
    return diverted;
}

void RestorePrinterPorts(const std::vector<std::string>& divertedPrinters) {
    if (divertedPrinters.empty()) return;
    const std::lock_guard lock(DiversionMutex());
    ResumeLocked(divertedPrinters);
}

void SetDiversionNotice(std::function<void(const std::string&)> notice) { Notice() = std::move(notice); }

void GuardPausedQueues() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::lock_guard lock(DiversionMutex());
        ResumeLeftPausedLocked();
    });
}

}  // namespace corvane
