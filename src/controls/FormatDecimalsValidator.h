#pragma once
// A number input that takes no more decimals than its display format shows ("##0.0" one, "####" none):
// digits, a leading minus, thousands separators and at most that many digits after the point; full-width
// digits typed through the input method are taken as narrow ones. With a range, a value beyond it is refused too.
#include <QValidator>
#include <optional>
#include <utility>

namespace doza {

class FormatDecimalsValidator : public QValidator {
public:
    FormatDecimalsValidator(const QString &format, QObject *parent);
    FormatDecimalsValidator(const QString &format, double min, double max, QObject *parent);
    State validate(QString &input, int &pos) const override;
    // A value shown with more decimals than the format takes (a computed result) is cut to them when Enter
    // confirms it, so that Enter still moves on; the value itself stays as it was.
    void fixup(QString &input) const override;
    int decimals() const { return m_decimals; }

private:
    State inRange(const QString &input) const;
    int m_decimals;
    std::optional<std::pair<double, double>> m_range;
};

} // namespace doza
