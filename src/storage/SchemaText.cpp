/*
 * Turns layout text into table definitions and creates tables from them. Parsing takes three
 * passes: blank and comment lines are dropped, "for" blocks are written out as plain lines, and
 * each plain line becomes a table, an index or a field. Fields and indexes belong to the last
 * table line above them. Source line numbers travel with the lines, so an error found after the
 * loops are expanded still points at the line as written.
 */
#include "storage/SchemaText.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/db/JetSql.h"

namespace doza {

namespace {

// Shifts each decimal digit into the full-width block: 12 becomes １２, with '1' (0x31) moving to
// 0xFF11. It expects no minus sign, and the loop pattern admits none.
QString wideDigits(int n)
{
    QString s = QString::number(n);
    for (QChar &c : s)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return s;
}

[[noreturn]] void fail(int lineNo, const QString &line, const char *why)
{
    // The line text and the reason go in with one call, so a %3 inside the layout line is not
    // taken for a placeholder.
    throw SchemaTextError(QStringLiteral("layout line %1 (%2): %3").arg(lineNo).arg(line, QLatin1String(why)).toStdString());
}

struct Line {
    int number;
    QString text;
};

struct Loop {
    QString var;
    int from;
    int to;
};

// Loop values are applied from the outermost inwards. If a nested loop reused a name, the outer
// value would replace the placeholder first, hence a variable of its own for each level.
QString substitute(QString text, const std::vector<std::pair<QString, int>> &vars)
{
    for (const auto &[name, value] : vars) {
        text.replace(QLatin1Char('{') + name + QLatin1String(":w}"), wideDigits(value));
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), QString::number(value));
    }
    return text;
}

// Expands "for" blocks into plain lines.
void expand(const std::vector<Line> &lines, size_t &i, std::vector<std::pair<QString, int>> &vars,
            std::vector<Line> &out, bool nested)
{
    static const QRegularExpression forRe(QStringLiteral("^for\\s+(\\w+)\\s*=\\s*(\\d+)\\s*\\.\\.\\s*(\\d+)$"));
    while (i < lines.size()) {
        const Line &l = lines[i];
        if (l.text == QLatin1String("end")) {
            if (!nested)
                fail(l.number, l.text, "\"end\" without \"for\"");
            // The index stays on the "end" line; the calling level steps past it.
            return;
        }
        const auto m = forRe.match(l.text);
        if (m.hasMatch()) {
            const size_t bodyStart = i + 1;
            const int from = m.captured(2).toInt();
            const int to = m.captured(3).toInt();
            size_t after = bodyStart;
            // A range such as 3..1 is refused because the body would never be walked, and the walk
            // is what finds the matching "end".
            if (from > to)
                fail(l.number, l.text, "empty range");
            for (int v = from; v <= to; ++v) {
                vars.push_back({m.captured(1), v});
                size_t j = bodyStart;
                // The body is expanded again for each value, always from its first line. For n =
                // 1..3 a body of two fields yields six lines, in the order 1, 1, 2, 2, 3, 3.
                expand(lines, j, vars, out, true);
                // A nested call returns either on its "end" or at the end of the input, so running
                // out of lines means the block was not closed.
                if (j >= lines.size())
                    fail(l.number, l.text, "\"for\" without \"end\"");
                vars.pop_back();
                after = j + 1;
            }
            i = after;
            continue;
        }
        out.push_back({l.number, substitute(l.text, vars)});
        ++i;
    }
    if (nested)
        return;
}

// Type names are matched with their exact letter case. The size is set for Text only; other types,
// Memo included, get 0.
DbType parseType(const QString &t, int &size, int lineNo, const QString &line)
{
    static const QRegularExpression textRe(QStringLiteral("^Text\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto m = textRe.match(t);
    if (m.hasMatch()) {
        size = m.captured(1).toInt();
        if (size < 1 || size > 255)
            fail(lineNo, line, "text size out of 1..255");
        return DbType::Text;
    }
    size = 0;
    static const std::pair<const char *, DbType> names[] = {
        {"Text", DbType::Text},       {"Memo", DbType::Memo},         {"Byte", DbType::Byte},
        {"Integer", DbType::Integer}, {"Long", DbType::Long},         {"Single", DbType::Single},
        {"Double", DbType::Double},   {"Currency", DbType::Currency}, {"Date", DbType::Date},
        {"Boolean", DbType::Boolean},
    };
    for (const auto &[name, type] : names) {
        if (t == QLatin1String(name)) {
            if (type == DbType::Text)
                size = 255;
            return type;
        }
    }
    fail(lineNo, line, "unknown type");
}

QVariant parseDefault(const QString &d, DbType type, int lineNo, const QString &line)
{
    // An invalid QVariant stands for "no default", which differs from a default of 0 or of empty
    // text.
    if (d.isEmpty() || d == QLatin1String("none"))
        return {};
    // Two quote marks alone give an empty text. The length test keeps a single quote mark from
    // counting as both the opening and the closing one.
    if (d.size() >= 2 && d.startsWith(QLatin1Char('"')) && d.endsWith(QLatin1Char('"')))
        return d.mid(1, d.size() - 2);
    bool ok = false;
    const double v = d.toDouble(&ok);
    if (!ok)
        fail(lineNo, line, "default is neither a number nor a quoted text");
    // A text field keeps the number as written, so 007 stays 007; other types receive a double,
    // even for Integer.
    if (type == DbType::Text || type == DbType::Memo)
        return d;
    return v;
}

} // namespace

std::vector<TableDef> ParseSchemaText(const QString &text)
{
    std::vector<Line> raw;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString t = lines[n].trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        raw.push_back({n + 1, t});
    }
    std::vector<Line> flat;
    std::vector<std::pair<QString, int>> vars;
    size_t i = 0;
    expand(raw, i, vars, flat, false);

    std::vector<TableDef> tables;
    for (const Line &l : flat) {
        if (l.text.startsWith(QLatin1String("table "))) {
            TableDef t;
            t.name = l.text.mid(6).trimmed();
            if (t.name.isEmpty())
                fail(l.number, l.text, "table without a name");
            tables.push_back(std::move(t));
            continue;
        }
        if (tables.empty())
            fail(l.number, l.text, "line before the first table");
        // Valid for this line only: adding another table may move the vector's elements.
        TableDef &table = tables.back();
        // Splitting ignores quotes, so a default text cannot contain "|".
        QStringList cells = l.text.split(QLatin1Char('|'));
        for (QString &c : cells)
            c = c.trimmed();
        if (l.text.startsWith(QLatin1String("index "))) {
            if (cells.size() != 3)
                fail(l.number, l.text, "index needs name | kind | fields");
            IndexDef idx;
            idx.name = cells[0].mid(6).trimmed();
            const QString &kind = cells[1];
            if (kind == QLatin1String("primary"))
                idx.primary = idx.unique = true;
            else if (kind == QLatin1String("unique"))
                idx.unique = true;
            else if (kind != QLatin1String("plain"))
                fail(l.number, l.text, "index kind must be primary, unique or plain");
            // A leading "-" stays in the name here; this parser does not interpret it.
            for (const QString &f : cells[2].split(QLatin1Char(','), Qt::SkipEmptyParts))
                idx.fields << f.trimmed();
            if (idx.name.isEmpty() || idx.fields.isEmpty())
                fail(l.number, l.text, "index without name or fields");
            table.indexes.push_back(std::move(idx));
            continue;
        }
        if (cells.size() < 2 || cells.size() > 4 || cells[0].isEmpty())
            fail(l.number, l.text, "field needs name | type | default | empty text");
        // Short lines are padded, so "年 | Double" means no default and no empty text.
        while (cells.size() < 4)
            cells << QString();
        FieldDef f;
        f.name = cells[0];
        f.type = parseType(cells[1], f.size, l.number, l.text);
        f.defaultValue = parseDefault(cells[2], f.type, l.number, l.text);
        if (cells[3] == QLatin1String("allowed"))
            f.allowZeroLength = true;
        else if (!cells[3].isEmpty())
            fail(l.number, l.text, "empty-text column must be \"allowed\" or empty");
        table.fields.push_back(std::move(f));
    }
    return tables;
}

void CreateTablesFromSchema(Database &db, const QString &schemaText)
{
    // The whole text is parsed before the first table is created, so a malformed line leaves the
    // database untouched.
    for (const TableDef &t : ParseSchemaText(schemaText))
        db.CreateTableDef(t);
}

int SchemaTextSize(const std::vector<TableDef> &tables, const QString &table, const QString &field) {
    for (const TableDef &t : tables) {
        if (FoldName(t.name) != FoldName(table))
            continue;
        const FieldDef *f = t.field(field);
        // The first table with a matching name decides; a missing field or one of another type
        // gives 0.
        return f && f->type == DbType::Text ? f->size : 0;
    }
    return 0;
}

} // namespace doza
