#pragma once
// Texts that a file's quoting rule cannot carry, gathered before a run writes anything, so that the user is told
// in one message which lot or case and which item to change, and nothing is written until then.
#include <QString>
#include <QStringView>
#include <vector>

#include "platform/text/CsvQuote.h"

namespace doza {

// What a reason means to the user; `text` gives the character CP932 cannot hold.
QString UncarriedTextReason(UncarriedText why, QStringView separator = u",", QStringView text = {});

class UncarriedTexts {
public:
    // Notes the text when the rule cannot carry it; `where` names the lot or case, `item` the item. True when
    // the text can be written. A text that CsvLineBreaks::Remove will write without its CR, LF or TAB is noted
    // for the completion (removedNotice).
    bool check(const QString &where, const QString &item, QStringView text, CsvLineBreaks breaks,
               const QuotedTextReader &reader);
    // For a text whose quoting carries any character (quotes doubled): only what CP932 cannot hold.
    bool checkCharacters(const QString &where, const QString &item, QStringView text);
    // The same for a text written as it stands as an item of a file read item by item
    // (`ClsTextFile::FileReadItem`: a quote ends a text before a comma or a line end, blanks between allowed).
    bool checkTextFileItem(const QString &where, const QString &item, QStringView text);
    void note(const QString &where, const QString &item, UncarriedText why, QStringView separator = u",",
              QStringView text = {});
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    // One message naming the file, every noted lot and item (the first 30 of them) and that nothing was written.
    QString message(const QString &fileName) const;

    // A text the file's rule writes without its line breaks and tabs.
    void noteRemoved(const QString &where, const QString &item);
    bool anyRemoved() const { return !m_removed.empty(); }
    // For the completion: the file and every text written without its line breaks (the first 30); empty when
    // none was.
    QString removedNotice(const QString &fileName) const;

    struct Entry {
        QString where;
        QString item;
        QString reason; // empty for a text written without its line breaks
    };

private:
    std::vector<Entry> m_entries;
    std::vector<Entry> m_removed;
};

} // namespace doza
