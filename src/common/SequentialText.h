#pragma once
// Comma-separated item files in the form a sequential write of items gives (texts in double quotes, numbers
// in plain decimal notation with a period, lines ended by CR LF) and a sequential read of items accepts.
#include <QString>
#include <QStringList>
#include <optional>

namespace doza {

// A text item: the text in double quotes. A quote inside the text is doubled so the item reads back whole.
QString SequentialQuoted(const QString &text);
// A number item: up to 15 significant digits, no trailing zeros ("0.125", "-3", "0"); an exponent only
// for very large or small values ("1e+15").
QString SequentialNumber(double value);

// Splits text into its items: commas and line ends separate them, double quotes enclose a text (which may
// hold commas and line ends; a doubled quote stands for one), blanks around an unquoted item are dropped.
class SequentialItemReader {
public:
    explicit SequentialItemReader(const QString &text);
    // The next item; none at the end.
    std::optional<QString> text();
    // The next item read as a number (a text that is no number reads 0); none at the end.
    std::optional<double> number();
    bool atEnd() const { return m_pos >= m_text.size(); }

private:
    QString m_text;
    qsizetype m_pos = 0; // where the next item starts
};

} // namespace doza
