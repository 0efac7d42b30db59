#pragma once
// The texts that the hand-over files whose receivers read every quote as it stands cannot carry. Such a file
// writes a text between quotes without doubling a quote inside it, and its readers take a quote inside a quoted
// text as a character of it unless the separator or the line end follows; its lines are read one at a time.
// A run gathers every text that would not come back as it is before it writes anything, names them in one
// message and writes nothing.
#include <QString>
#include <QStringView>
#include <vector>

namespace doza {

enum class QuotedTextProblem {
    None,
    QuoteBeforeSeparator, // a quote directly before the separator would end the text there
    LineBreak,            // a CR or LF: the file is read one line at a time, the writer would drop it
    Tab,                  // a TAB, which the writer would drop
};
// The first reason the text, written between quotes as it stands, would not read back as it is.
QuotedTextProblem QuotedTextProblemOf(QStringView text, QChar separator = u',');

class QuotedTextProblems {
public:
    // Notes the text when it cannot be carried; `where` names the lot, `item` the column. True when it can.
    bool check(const QString &where, const QString &item, QStringView text, QChar separator = u',');
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    // One message: the file, each lot and item with its reason (the first 30), and that nothing was written.
    QString message(const QString &fileName) const;

private:
    struct Entry {
        QString where;
        QString item;
        QuotedTextProblem why;
        QChar separator;
    };
    std::vector<Entry> m_entries;
};

} // namespace doza
