#include "cups/CupsQueues.h"

#include <cups/cups.h>

namespace corvane {

namespace {
const char* DeclinePassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

std::string OptionOf(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}
}  // namespace

void DeclineCupsPasswordPrompts() { cupsSetPasswordCB2(DeclinePassword, nullptr); }

bool IsUsableQueueName(const std::string& name) {
    if (name.empty() || name.size() > 127) return false;
    for (unsigned char c : name) {
        if (c <= ' ' || c == 0x7F || c == '/' || c == '#' || c == '\\' || c == '?') return false;
    }
    return true;
}

std::vector<CupsQueue> ListCupsQueues() {
    DeclineCupsPasswordPrompts();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<CupsQueue> queues;
    std::string defaultQueue;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.name == nullptr) continue;
        if (dest.is_default) defaultQueue = dest.name;
        if (dest.instance != nullptr) continue;
        CupsQueue queue;
        queue.name = dest.name;
        queue.deviceUri = OptionOf(dest, "device-uri");
        queue.stopped = OptionOf(dest, "printer-state") == "5";
        queues.push_back(std::move(queue));
    }
    for (CupsQueue& queue : queues) queue.isDefault = queue.name == defaultQueue;
    cupsFreeDests(count, dests);
    return queues;
}

}  // namespace corvane
