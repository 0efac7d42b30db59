/*
 * Cuts comma-separated lines whose quoted texts may themselves hold quotes and commas.
 * QuotedLineReader fetches a line and hands it to CutQuotedLine, which drops the line end and lets
 * cutBy mask, split and unmask it. The masking has to come before the split and the unmasking
 * after it, otherwise commas inside a text would end a field.
 */
#include "handover/othersystems/QuotedLine.h"

#include <array>
#include <utility>

#include "common/TextFile.h"
#include "platform/text/CsvQuote.h"

namespace doza {

namespace {

// No placeholder holds a quote or a comma, so the quote removal and the split leave them whole.
// All of them contain "@@@@@", which UnescapePlaceholders looks for first; a new one needs it too.
const QString kQuoteMark = QStringLiteral("()@@@@@()");
const QString kCommaMark = QStringLiteral("??@@@@@??");

// The full-width marks (CP932 0x8168, 0x8167, 0x8143) and their placeholders.
const std::array<std::pair<QChar, QString>, 3> &wideMarks() {
    static const std::array<std::pair<QChar, QString>, 3> marks{{
        {QChar(0x201D), QStringLiteral("$$@@@@@$$")},
        {QChar(0x201C), QStringLiteral("##@@@@@##")},
        {QChar(0xFF0C), QStringLiteral("!!@@@@@!!")},
    }};
    return marks;
}

} // namespace

QString EscapeQuotedSpecials(const QString &line, QuoteRule rule) {
    QString out;
    out.reserve(line.size() + 16);
    bool inQuotes = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            // Outside quotes, a quote opens a quoted stretch wherever it stands, even in the
            // middle of a field.
            if (!inQuotes) {
                inQuotes = true;
                out += c;
                continue;
            }
            // With the Undoubled rule, "a"b",c has a literal quote before b and a closing one
            // before the comma, so the line ends up as the fields a"b and c.
            const QuotedFieldQuotes run = QuoteRunInField(line, i, u",", rule);
            for (qsizetype k = 0; k < run.literals; ++k)
                out += kQuoteMark;
            if (run.closes) {
                inQuotes = false;
                out += c;
            }
            // The loop's own ++i steps over the last quote of the run, hence the - 1.
            i += run.length - 1;
            continue;
        }
        if (c == u',') {
            out += inQuotes ? kCommaMark : QString(c);
            continue;
        }
        bool replaced = false;
        for (const auto &[mark, placeholder] : wideMarks()) {
            if (c == mark) {
                out += placeholder;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += c;
    }
    return out;
}

QString UnescapePlaceholders(const QString &field) {
    if (!field.contains(QLatin1String("@@@@@")))
        return field;
    QString out = field;
    out.replace(kQuoteMark, QStringLiteral("\""));
    out.replace(kCommaMark, QStringLiteral(","));
    for (const auto &[mark, placeholder] : wideMarks())
        out.replace(placeholder, QString(mark));
    return out;
}

namespace {
QStringList cutBy(const QString &text, QuoteRule rule) {
    QString escaped = EscapeQuotedSpecials(text, rule);
    // Only opening and closing quotes are left at this point; the literal ones are masked and come
    // back with UnescapePlaceholders.
    escaped.remove(u'"');
    QStringList fields = escaped.split(u',');
    for (QString &f : fields)
        f = UnescapePlaceholders(f);
    return fields;
}
} // namespace

QStringList CutQuotedLine(const QString &line) {
    QString text = line;
    // Done before the cut because a quote closes its field only before a comma or at the line end.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return cutBy(text, QuoteRule::Undoubled);
}

QString FieldOr(const QStringList &fields, int index) {
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

QuotedLineReader::QuotedLineReader(bool loneCrEnds) : m_loneCrEnds(loneCrEnds) {}

QuotedLineReader::~QuotedLineReader() = default;

bool QuotedLineReader::Open(const QString &path) {
    Close();
    auto reader = std::make_unique<Cp932TextReader>();
    if (!reader->open(path))
        return false;
    // Stored only once it is open, so after a failed Open the reader holds nothing and Next
    // returns false.
    m_reader = std::move(reader);
    return true;
}

void QuotedLineReader::Close() {
    if (m_reader)
        m_reader->close();
    m_reader.reset();
    m_lineNo = 0;
}

bool QuotedLineReader::Next(QStringList &fields) {
    QStringView line;
    if (!m_reader || !m_reader->readLine(line, m_loneCrEnds))
        return false;
    ++m_lineNo;
    // A blank line is counted and returned as true with an empty list, so callers have to expect
    // records without fields.
    fields = CutQuotedLine(line.toString());
    return true;
}

} // namespace doza
