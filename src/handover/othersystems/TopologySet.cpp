/*
 * Finds the companion files of a chosen standard-lot file and reads them record by record. The
 * kind given to Open decides how Next cuts the file, and Open already consumes the header, so the
 * first Next gives the first data record. Close, which Open also calls first, resets the record
 * count, the header and the cut-off record, so these have to be read before the reader is closed
 * or reused.
 */
#include "handover/othersystems/TopologySet.h"

#include "common/Paths.h"
#include "common/TextFile.h"
#include "handover/othersystems/QuotedLine.h"
#include "platform/fs/DirList.h"

namespace doza {

QString TopologyFilePattern(TopologyFile file) {
    switch (file) {
    case TopologyFile::Standard:
        return QStringLiteral("*標準宅地.txt");
    case TopologyFile::Comparison:
        return QStringLiteral("*比準表.txt");
    case TopologyFile::FactorNames:
        return QStringLiteral("*要因名.txt");
    case TopologyFile::Appraisers:
        return QStringLiteral("*評価員.txt");
    case TopologyFile::Sentences:
        return QStringLiteral("*文書登録.txt");
    case TopologyFile::IncomePrices:
        return QStringLiteral("*収益価格.txt");
    }
    return {};
}

// Within the reader only the sentence count steers the reading: nextItems uses it to tell where a
// record ends. Lines of the other kinds are not checked against their count.
int TopologyFieldCount(TopologyFile file) {
    switch (file) {
    case TopologyFile::Standard:
        return 219;
    case TopologyFile::Comparison:
        // Three leading fields at 0 to 2, twenty grades of three fields at 3 to 62, and Sequence
        // at 63.
        return 64;
    case TopologyFile::FactorNames:
    case TopologyFile::IncomePrices:
        return 28;
    case TopologyFile::Appraisers:
        return 8;
    case TopologyFile::Sentences:
        return 12;
    }
    return 0;
}

QString FindSetFile(const QString &folder, const QString &pattern) {
    if (folder.isEmpty() || pattern.isEmpty())
        return {};
    const QString dir = AddBackslash(folder);
    const QStringList names = DirEntries(dir + pattern);
    // The listing gives bare names, so the folder is put in front again.
    return names.isEmpty() ? QString() : dir + names.first();
}

QString FindTopologyFile(const QString &standardFile, TopologyFile file) {
    if (standardFile.isEmpty())
        return {};
    QString native = standardFile;
    // Swaps one character for one, so the position found here also fits the unchanged path:
    // "C:\data\x.txt" has its last separator at 7 and gives the folder "C:\data". A bare file name
    // is looked up in the current folder.
    native.replace(u'\\', u'/');
    const qsizetype slash = native.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : standardFile.left(slash);
    return FindSetFile(folder, TopologyFilePattern(file));
}

QStringList SplitQuotedCsvLine(const QString &line) {
    QStringList fields;
    if (line.isEmpty())
        return fields;
    auto finish = [&fields](QString field) {
        // The size check keeps a field that is a single quote from counting as both its start and
        // its end.
        if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"')) {
            field = field.mid(1, field.size() - 2);
            field.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        }
        fields << field;
    };
    // An odd count means the position is inside quotes. A doubled quote adds two and changes
    // nothing: in "a"",b",c the count is 3 at the first comma, which stays text, and 4 at the
    // second, which ends the field a",b.
    int quotes = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'"')
            ++quotes;
        else if (line.at(i) == u',' && quotes % 2 == 0) {
            finish(line.mid(start, i - start));
            start = i + 1;
        }
    }
    finish(line.mid(start));
    return fields;
}

QStringList CutTopologyLine(const QString &line) {
    if (line.isEmpty())
        return {};
    QString escaped = EscapeQuotedSpecials(line, QuoteRule::Undoubled);
    escaped.remove(u'"');
    QStringList fields = escaped.split(u',');
    for (qsizetype i = 1; i < fields.size(); ++i)
        fields[i] = UnescapePlaceholders(fields[i]);
    return fields;
}

TopologyFileReader::TopologyFileReader() = default;

TopologyFileReader::~TopologyFileReader() {
    Close();
}

bool TopologyFileReader::Open(const QString &path, TopologyFile kind) {
    Close();
    auto file = std::make_unique<ClsTextFile>();
    // Close leaves the fault text alone, so it stays readable until the next Open.
    m_openFault.clear();
    if (path.isEmpty() || !file->ReadOpenTextChecked(path, m_openFault))
        return false;
    m_file = std::move(file);
    m_kind = kind;
    // The header is taken as one whole line for every kind, also for the sentence file, whose
    // records are then read item by item.
    const QString head = m_file->FileReadGetLine();
    m_header = kind == TopologyFile::IncomePrices ? SplitQuotedCsvLine(head) : CutTopologyLine(head);
    return true;
}

void TopologyFileReader::Close() {
    if (m_file)
        m_file->CloseText();
    m_file.reset();
    m_header.clear();
    m_records = 0;
    m_truncated = false;
    m_cut.clear();
}

bool TopologyFileReader::Next(QStringList &fields) {
    fields.clear();
    if (!m_file)
        return false;
    if (m_kind == TopologyFile::Sentences) {
        if (!nextItems(fields))
            return false;
        ++m_records;
        return true;
    }
    // Lines of nothing but blanks are skipped without being counted, so RecordNo is not a line
    // number.
    while (!m_file->EOFText()) {
        const QString line = m_file->FileReadGetLine();
        if (line.trimmed().isEmpty())
            continue;
        fields = m_kind == TopologyFile::IncomePrices ? SplitQuotedCsvLine(line) : CutTopologyLine(line);
        ++m_records;
        return true;
    }
    return false;
}

// Gathers items until a record is full; line ends do not separate records, only the count does.
// The list has to arrive empty, which Next sees to.
bool TopologyFileReader::nextItems(QStringList &fields) {
    const int count = TopologyFieldCount(TopologyFile::Sentences);
    QString item;
    while (fields.size() < count) {
        if (m_file->EOFText() || !m_file->FileReadItem(item)) {
            // Only a file that ends inside a record loses something.
            m_truncated = m_truncated || !fields.isEmpty();
            // If the file ends after five of twelve items, those five are kept in m_cut and the
            // caller gets an empty list. A further call finds no items and changes neither m_cut
            // nor m_truncated.
            if (!fields.isEmpty())
                m_cut = fields;
            fields.clear();
            return false;
        }
        // A blank line between records.
        if (fields.isEmpty() && item.isEmpty() && !m_file->LastItemQuoted() && m_file->LastItemEndedLine())
            continue;
        // An empty first item still counts when it was quoted or did not end its line; later empty
        // items are always kept, so the positions hold.
        fields << item;
    }
    return true;
}

} // namespace doza
