#include "cups/SchedulerConnection.h"

#include "cups/CupsLibrary.h"

namespace corvane {

namespace {
// How long libcups waits for "100 Continue" before it sends a request's body all the same.
constexpr int CONTINUE_WAIT_MS = 1000;

// Asked when the scheduler has been silent for the limit: give up the request.
int GiveUp(http_t*, void*) { return 0; }
}  // namespace

SchedulerConnection::SchedulerConnection(const CupsLibrary& cups, int answerLimitMs) : m_cups(cups) {
    const char* server = cups.cupsServer();
    if (server == nullptr || *server == '\0') return;
    m_http = cups.httpConnect2(server, cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                               SCHEDULER_LIMIT_MS, nullptr);
    // A request first waits up to a second for the scheduler's "100 Continue" and only then
    // for its answer: that second is part of the limit.
    const int answerWaitMs =
        answerLimitMs > 2 * CONTINUE_WAIT_MS ? answerLimitMs - CONTINUE_WAIT_MS : answerLimitMs / 2;
    if (m_http != nullptr) cups.httpSetTimeout(m_http, answerWaitMs / 1000.0, GiveUp, nullptr);
}

SchedulerConnection::~SchedulerConnection() {
    if (m_http != nullptr) m_cups.httpClose(m_http);
}

}  // namespace corvane
