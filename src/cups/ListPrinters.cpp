/*
 * Turns the scheduler's queues into a sorted printer list, deriving each port kind and detail text
 * from the queue's device URI.
 */
#include <algorithm>

#include "cups/CupsQueues.h"
#include "cups/QueueDiscovery.h"
#include "port/ListOrder.h"

namespace corvane {

PrinterList ListPrinters() {
    PrinterList list;
    for (const CupsQueue& queue : ListCupsQueues(&list.unanswered)) {
        PrinterPortClass port = ClassifyPrinterPort(queue.deviceUri);
        list.printers.push_back({queue.name, port.portType, std::move(port.detail), queue.isDefault});
        // Should several queues be marked default, the last in the scheduler's order wins.
        if (queue.isDefault) list.defaultPrinter = queue.name;
    }
    std::sort(list.printers.begin(), list.printers.end(),
              [](const PrinterInfo& a, const PrinterInfo& b) { return ListOrderLess(a.name, b.name); });
    return list;
}

}  // namespace corvane
