#pragma once
// The simulated printer: its configuration, what it answers and where it records, and the
// loop that serves one byte stream.

#include "Answer.h"
#include "Channel.h"
#include "PrinterConfig.h"
#include "Recorder.h"
#include "SimOptions.h"

namespace corvane::sim {

class Printer {
public:
    explicit Printer(const SimOptions& options);
    bool OpenRecording();

    enum class StreamEnd { Closed, Idle, CutShort, Stopped };
    // Serves one stream until the client closes it (TCP), it idles, an answer is cut short,
    // or a stop signal comes. `idleTimeoutMs` < 0 waits for ever.
    StreamEnd Serve(Channel& channel, int idleTimeoutMs);

private:
    const SimOptions& m_options;
    PrinterConfig m_config;
    InformationValues m_information;
    Recorder m_recorder;
};

}  // namespace corvane::sim
