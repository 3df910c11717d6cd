/*
 * Builds the printer list from the CUPS queues, taking each port type and detail from the queue's
 * device URI, and sorts it by name.
 */
#include <algorithm>

#include "connection/CupsQueues.h"
#include "connection/ListOrder.h"
#include "connection/PortDiscovery.h"

namespace corvane {

PrinterList ListPrinters() {
    PrinterList list;
    for (const CupsQueue& queue : ListCupsQueues()) {
        PrinterPortClass port = ClassifyPrinterPort(queue.deviceUri);
        list.printers.push_back({queue.name, port.portType, std::move(port.detail), queue.isDefault});
        // With no default queue, defaultPrinter keeps its initial value.
        if (queue.isDefault) list.defaultPrinter = queue.name;
    }
    std::sort(list.printers.begin(), list.printers.end(),
              [](const PrinterInfo& a, const PrinterInfo& b) { return ListOrderLess(a.name, b.name); });
    return list;
}

}  // namespace corvane
