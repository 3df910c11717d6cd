#pragma once
// What an argument gives, or why it cannot be used: a usage error is a value here, and each
// program says it in its own way (corvane-cli one line and exit 2, the window exit 64).

#include <optional>
#include <string>
#include <utility>

namespace corvane::cmdline {

// Why an argument cannot be used, in one line naming it.
struct Refusal {
    std::string why;
};

template <typename T>
class Usable {
public:
    Usable(T value) : m_value(std::move(value)) {}
    Usable(Refusal refusal) : m_refusal(std::move(refusal.why)) {}

    explicit operator bool() const { return m_value.has_value(); }
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }
    T&& operator*() && { return std::move(*m_value); }
    const T* operator->() const { return &*m_value; }
    // Why it cannot be used; empty when it can.
    const std::string& Why() const { return m_refusal; }

private:
    std::optional<T> m_value;
    std::string m_refusal;
};

}  // namespace corvane::cmdline
