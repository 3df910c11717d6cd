#pragma once
// While we hold a serial or parallel device ourselves, the CUPS queues that print to it must
// not open it: they are paused for that time and resumed afterwards.

#include <functional>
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
// Each queue is entered in this user's PausedQueueRecord before it is paused; a queue that
// cannot be entered is not paused (nothing could resume it after a kill), and the notice
// says why.
std::vector<std::string> DivertPrinterPorts(const std::string& device);

// Resumes (IPP Resume-Printer) the queues DivertPrinterPorts paused and drops them from the
// record. Refusals are passed over.
void RestorePrinterPorts(const std::vector<std::string>& divertedPrinters);

// Once per process: resumes the queues that Corvane processes now gone left paused (killed,
// crashed), as the record names them, and only those; the queues of a living process stay as
// they are. Cheap when the record is empty: the scheduler is asked only when there is
// something to resume. From the first pause on, SIGTERM, SIGINT and SIGHUP, while a device's
// queues are paused, let go of the device, resume the queues this process paused and exit
// with 128 + the signal. At any other time the signals do what they always do.
void GuardPausedQueues();

// Where the diversion tells the person what it could not do: a queue left alone because its
// pause could not be recorded, a record it does not trust. Standard error ("PROGRAM: TEXT")
// unless the program sets its own; set it before the first pause.
void SetDiversionNotice(std::function<void(const std::string&)> notice);

// The three above as the printer port's diversion; the first one made guards the process.
class CupsQueueDiversion : public DeviceDiversion {
public:
    CupsQueueDiversion() { GuardPausedQueues(); }
    std::vector<std::string> Divert(const std::string& device) override { return DivertPrinterPorts(device); }
    void Restore(const std::vector<std::string>& diverted) override { RestorePrinterPorts(diverted); }
};

}  // namespace corvane
