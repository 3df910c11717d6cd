#pragma once
// An environment variable set (or cleared) for the rest of a scope, put back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace corvane::test {

class ScopedVariable {
public:
    // `value` nothing: the variable is removed for the scope.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        Set(value);
    }
    ~ScopedVariable() { Set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(m_name, value->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace corvane::test
