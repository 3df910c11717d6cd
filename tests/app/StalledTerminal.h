#pragma once
// A pseudo-terminal whose output queue is full and that nobody reads: a printer that takes
// nothing, so every write to it waits until its time limit (or a cancel).

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "port/PortWait.h"

namespace corvane::test {

class StalledTerminal {
public:
    StalledTerminal() {
        char name[256];
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&m_master, &m_terminal, name, &raw, nullptr) != 0) return;
        m_name = name;
        fcntl(m_terminal, F_SETFL, O_NONBLOCK);
        Stopwatch quiet;
        while (!quiet.MoreThan(300)) {
            if (write(m_terminal, "f", 1) == 1) {
                quiet.Restart();
            } else {
                PauseMs(20);
            }
        }
    }
    ~StalledTerminal() {
        if (m_terminal >= 0) close(m_terminal);
        if (m_master >= 0) close(m_master);
    }
    StalledTerminal(const StalledTerminal&) = delete;
    StalledTerminal& operator=(const StalledTerminal&) = delete;

    // The device to open; empty when no pseudo-terminal could be made.
    const std::string& Name() const { return m_name; }

private:
    int m_master = -1;
    int m_terminal = -1;
    std::string m_name;
};

}  // namespace corvane::test
