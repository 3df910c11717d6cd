#pragma once
// SIGTERM, SIGINT and SIGHUP caught for a while, to be read from a descriptor instead of
// ending the process: a run of many printers winds down itself and keeps its results.

namespace corvane::cli {

class StopSignalCatch {
public:
    // Catches each of the three signals that is not ignored (under nohup SIGHUP stays so).
    StopSignalCatch();
    // Puts the signals' earlier handling back.
    ~StopSignalCatch();
    StopSignalCatch(const StopSignalCatch&) = delete;
    StopSignalCatch& operator=(const StopSignalCatch&) = delete;

    // Readable (POLLIN) once a signal came; -1 when nothing could be caught.
    int Descriptor() const;
    // The signal that came, or 0; reads it from the descriptor.
    int Take();

private:
    bool m_owner = false;
};

}  // namespace corvane::cli
