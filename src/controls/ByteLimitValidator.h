#pragma once
// An input limit counted in code page 932 bytes (a full-width character takes two), as the files and report
// forms measure the text: a keystroke or a paste that would pass the limit is refused.
#include <QValidator>

namespace doza {

class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }
    State validate(QString &input, int &pos) const override;

private:
    int m_limit;
};

} // namespace doza
