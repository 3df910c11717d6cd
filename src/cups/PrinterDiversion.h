#pragma once
// While we hold a serial or parallel device ourselves, the CUPS queues that print to it must
// not open it: they are paused for that time and resumed afterwards.

#include <string>
#include <vector>

#include "port/DeviceDiversion.h"

namespace corvane {

// True when `deviceUri` is serial:DEVICE[?options] or parallel:DEVICE for `device`: the same
// path, or another path (a link such as /dev/serial/by-id/...) to the same device file.
bool DeviceUriNamesDevice(const std::string& deviceUri, const std::string& device);

// Pauses (IPP Pause-Printer) every queue whose device-uri names `device` and that is not
// paused already, and returns the names of the queues it paused. A queue the scheduler
// refuses to pause, or a scheduler that is not running, is passed over: the caller goes on.
std::vector<std::string> DivertPrinterPorts(const std::string& device);

// Resumes (IPP Resume-Printer) the queues DivertPrinterPorts paused. Refusals are passed over.
void RestorePrinterPorts(const std::vector<std::string>& divertedPrinters);

// The two above as the printer port's diversion.
class CupsQueueDiversion : public DeviceDiversion {
public:
    std::vector<std::string> Divert(const std::string& device) override { return DivertPrinterPorts(device); }
    void Restore(const std::vector<std::string>& diverted) override { RestorePrinterPorts(diverted); }
};

}  // namespace corvane
