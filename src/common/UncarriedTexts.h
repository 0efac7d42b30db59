#pragma once
// Texts that a file's quoting rule cannot carry, gathered before a run writes anything, so that the user is told
// in one message which lot or case and which item to change, and nothing is written until then.
#include <QString>
#include <QStringView>
#include <vector>

#include "platform/text/CsvQuote.h"

namespace doza {

// What a reason means to the user.
QString UncarriedTextReason(UncarriedText why, QStringView separator = u",");

class UncarriedTexts {
public:
    // Notes the text when the rule cannot carry it; `where` names the lot or case, `item` the item. True when
    // the text can be written.
    bool check(const QString &where, const QString &item, QStringView text, CsvLineBreaks breaks,
               const QuotedTextReader &reader);
    // The same for a text written as it stands as an item of a file read item by item
    // (`ClsTextFile::FileReadItem`: a quote ends a text before a comma or a line end, blanks between allowed).
    bool checkTextFileItem(const QString &where, const QString &item, QStringView text);
    void note(const QString &where, const QString &item, UncarriedText why, QStringView separator = u",");
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    // One message naming the file, every noted lot and item (the first 30 of them) and that nothing was written.
    QString message(const QString &fileName) const;

private:
    struct Entry {
        QString where;
        QString item;
        QString reason;
    };
    std::vector<Entry> m_entries;
};

} // namespace doza
