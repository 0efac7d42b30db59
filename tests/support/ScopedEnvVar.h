#pragma once
// An environment variable set (or, given no value, unset) while the holder lives, and as it was afterwards.
#include <QByteArray>
#include <optional>

namespace doza::test {

class ScopedEnvVar {
public:
    ScopedEnvVar(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedEnvVar() { set(m_old); }
    ScopedEnvVar(const ScopedEnvVar &) = delete;
    ScopedEnvVar &operator=(const ScopedEnvVar &) = delete;

private:
    void set(const std::optional<QByteArray> &value) const {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char *m_name;
    std::optional<QByteArray> m_old;
};

} // namespace doza::test
