/*
 * Runs the printer's side of one byte stream: received bytes become whole transmissions, each is
 * recorded, its lines change the configuration, and an answer goes back if one is due. Serve
 * starts a fresh RequestReader on each call, while the configuration and the recorder belong to
 * the Printer, so settings made on one stream still hold on the next.
 */
#include "Printer.h"

#include <cstdio>
#include <vector>

#include "Delivery.h"
#include "RequestReader.h"

namespace corvane::sim {

// Keeps a reference to `options`, not a copy, so the caller's object must outlive the Printer.
Printer::Printer(const SimOptions& options) : m_options(options), m_config(options.model) {
    if (!options.ignoredItem.empty()) m_config.IgnoreItem(options.ignoredItem);
    m_information.serialNumber = options.serialNumber;
}

bool Printer::OpenRecording() { return m_options.record.empty() || m_recorder.Open(m_options.record); }

Printer::StreamEnd Printer::Serve(Channel& channel, int idleTimeoutMs) {
    RequestReader reader;
    for (;;) {
        std::string received;
        Channel::ReadResult got = channel.Read(received, idleTimeoutMs);
        // A stop returns at once, without recording the unfinished transmission as the other
        // endings of a read do.
        if (got == Channel::ReadResult::Stopped) return StreamEnd::Stopped;
        if (got != Channel::ReadResult::Data) {
            // Whatever arrived of an unfinished transmission is recorded too.
            if (auto partial = reader.TakePartial()) m_recorder.Append(partial->raw);
            return got == Channel::ReadResult::Closed ? StreamEnd::Closed : StreamEnd::Idle;
        }
        std::vector<Transmission> done;
        reader.Feed(received, done);
        for (const Transmission& transmission : done) {
            m_recorder.Append(transmission.raw);
            int accepted = 0;
            // Lines are applied before the answer is built, so a request that also carries
            // settings lists the new values.
            if (transmission.kind != TransmissionKind::Information)
                for (const std::string& line : transmission.lines) accepted += m_config.ApplyLine(line);
            std::string answer;
            if (transmission.kind == TransmissionKind::ConfigRequest && transmission.scope)
                answer = BuildListingAnswer(m_config, *transmission.scope, m_options.shape);
            else if (transmission.kind == TransmissionKind::Information)
                answer = BuildInformationAnswer(m_information, m_options.shape);
            if (m_options.verbose)
                std::fprintf(
                    stderr,
                    "corvane-printer-sim: %zu bytes received, %d of %zu lines applied, %zu bytes answered\n",
                    transmission.raw.size(), accepted, transmission.lines.size(), answer.size());
            if (answer.empty()) continue;
            // Only Done goes on to the next transmission; the other results return and drop those
            // still waiting in `done`.
            switch (Deliver(channel, answer, m_options.delivery)) {
                case DeliveryResult::Done: break;
                case DeliveryResult::CloseNow: return StreamEnd::CutShort;
                case DeliveryResult::Gone: return StreamEnd::Closed;
                case DeliveryResult::Stopped: return StreamEnd::Stopped;
            }
        }
    }
}

}  // namespace corvane::sim
