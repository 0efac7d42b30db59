/*
 * Turns Access-style SQL into text that SQLite accepts, and supplies the functions and the
 * collation this text relies on. TranslateJetSql scans the statement once from left to right,
 * writing the new text and noting marks around operands; if it met an &, GroupConcatenations
 * rewrites the result from those marks. The jet_ names it writes exist only on a connection that
 * RegisterSqlExtensions has prepared, so that must run before such a statement is compiled. Like,
 * in SQL and in JetLike, goes through one parsed pattern type, and the JA collation through
 * JapaneseCompare.
 */
#include "platform/db/JetSql.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <sqlcipher/sqlite3.h>

namespace doza {

QString FoldName(const QString &name) {
    // A name of ASCII characters without capitals is its own folded form and skips the costly
    // normalising. Other names go through compatibility normalising and lower case, so "ID" and a
    // full-width "ＩＤ" both become "id".
    bool plain = true;
    for (QChar c : name) {
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z')) {
            plain = false;
            break;
        }
    }
    if (plain)
        return name;
    return name.normalized(QString::NormalizationForm_KC).toLower();
}

QString QuoteName(const QString &folded) {
    QString out;
    out.reserve(folded.size() + 2);
    // Backticks, not double quotes: SQLite turns an unknown "name" into a string literal, which would hide
    // a misspelt field name.
    out += u'`';
    for (QChar c : folded) {
        out += c;
        // A backtick inside the name is doubled, or it would end the quoting early.
        if (c == u'`')
            out += u'`';
    }
    out += u'`';
    return out;
}

namespace {

// Words TranslateJetSql copies through as SQL instead of quoting as names. They are looked up in
// lower case, so entries must be lower case. A field that bears one of these names is taken as a
// name only in brackets or straight after a dot.
const QSet<QString> &Keywords() {
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const char *k :
             {"add",         "all",        "alter",    "and",       "as",      "asc",        "attach",  "autoincrement",
              "begin",       "between",    "by",       "case",      "cast",    "check",      "collate", "column",
              "commit",      "constraint", "create",   "cross",     "default", "delete",     "desc",    "detach",
              "distinct",    "drop",       "else",     "end",       "escape",  "except",     "exists",  "from",
              "full",        "glob",       "group",    "having",    "if",      "in",         "index",   "inner",
              "insert",      "intersect",  "into",     "is",        "isnull",  "join",       "key",     "left",
              "like",        "limit",      "natural",  "not",       "notnull", "null",       "offset",  "on",
              "or",          "order",      "outer",    "pragma",    "primary", "references", "release", "rename",
              "replace",     "right",      "rollback", "savepoint", "select",  "set",        "table",   "then",
              "transaction", "union",      "unique",   "update",    "using",   "vacuum",     "values",  "view",
              "when",        "where",      "with",     "without"})
            s.insert(QString::fromLatin1(k));
        return s;
    }();
    return set;
}

// Engine functions and the name each is registered under (Left/Right are SQLite keywords).
const QHash<QString, QString> &JetFunctionNames() {
    // The first list gets the jet_ prefix, the second keeps SQLite's own function names. A word
    // counts as a function only when a "(" follows; a called word in neither list nor among the
    // keywords is quoted like a field name.
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        for (const char *f : {"val",  "iif",  "nz",   "len",  "left", "right", "mid",    "trim",  "ltrim", "rtrim",
                              "cstr", "cdbl", "clng", "cint", "int",  "fix",   "format", "ucase", "lcase", "instr"})
            m.insert(QString::fromLatin1(f), QLatin1String("jet_") + QLatin1String(f));
        for (const char *f :
             {"abs",    "count",        "sum",    "min",      "max",      "avg",    "total",   "coalesce",
              "ifnull", "nullif",       "length", "lower",    "upper",    "substr", "replace", "round",
              "typeof", "group_concat", "date",   "datetime", "strftime", "printf"})
            m.insert(QString::fromLatin1(f), QString::fromLatin1(f));
        return m;
    }();
    return map;
}

bool IsAggregate(const QString &lower) {
    return lower == u"count" || lower == u"sum" || lower == u"min" || lower == u"max" || lower == u"avg" ||
           lower == u"total" || lower == u"group_concat";
}

bool IsIdentStart(QChar c) {
    // Everything from 0x80 up counts as part of a name, so Japanese field names need no brackets.
    return c.isLetter() || c == u'_' || c.unicode() >= 0x80;
}

bool IsIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c.unicode() >= 0x80;
}

QString SqlString(const QString &text) {
    QString out = text;
    out.replace(u'\'', QLatin1String("''"));
    return u'\'' + out + u'\'';
}

// #2024/1/2# (or the engine's #1/2/2024#, month first), with an optional time.
bool DateLiteral(const QString &body, QString *out) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,4})[/-](\d{1,2})[/-](\d{1,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const auto m = re.match(body);
    if (!m.hasMatch())
        return false;
    int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
    // A first part shorter than four digits is the month. For 1/2/2024 the match gives y=1, mo=2,
    // d=2024, and the swap makes y=2024, mo=1, d=2, written as '2024-01-02 00:00:00'. Time parts
    // that are absent read as 0.
    if (m.captured(1).size() < 4) { // month/day/year
        const int a = y, b = mo;
        y = d;
        mo = a;
        d = b;
    }
    *out = QStringLiteral("'%1-%2-%3 %4:%5:%6'")
               .arg(y, 4, 10, QLatin1Char('0'))
               .arg(mo, 2, 10, QLatin1Char('0'))
               .arg(d, 2, 10, QLatin1Char('0'))
               .arg(m.captured(4).toInt(), 2, 10, QLatin1Char('0'))
               .arg(m.captured(5).toInt(), 2, 10, QLatin1Char('0'))
               .arg(m.captured(6).toInt(), 2, 10, QLatin1Char('0'));
    return true;
}

// Where the operands of & begin and end in the translated text: & binds looser than arithmetic and tighter
// than comparisons and the logical words, so a chain of & runs between these marks.
struct ConcatMark {
    enum Kind { Amp, Open, Close, Boundary } kind;
    int pos; // in the translated text
    int len; // of the token there (0 for &, which is not written)
    bool selectEnd = false;
};

// "a & b & c" (between two marks) becomes jet_cat(a, b, c): the engine's & takes Null as the empty text and
// numbers as their text, and gives Null only when every operand is Null; SQLite's || gives Null for any Null.
QString GroupConcatenations(const QString &out, const std::vector<ConcatMark> &marks, int *selectEnd) {
    // One level of nesting. done holds text already settled, parts the operands that an & has
    // ended, and cur the operand still being collected.
    struct Frame {
        QString done, cur;
        QStringList parts;
    };
    std::vector<Frame> frames(1);
    // Settles the current chain. With no & in it the text passes unchanged.
    auto flush = [](Frame &f) {
        if (f.parts.isEmpty()) {
            f.done += f.cur;
        } else {
            f.parts << f.cur;
            const QString &first = f.parts.front();
            const QString &last = f.parts.back();
            // The blanks before the first operand and after the last are kept outside the call, so
            // that it does not run into the keyword next to it; the blanks around the inner
            // operands are dropped.
            int lead = 0;
            while (lead < first.size() && first[lead].isSpace())
                ++lead;
            int trail = 0;
            while (trail < last.size() && last[last.size() - 1 - trail].isSpace())
                ++trail;
            QStringList args;
            for (const QString &p : f.parts)
                args << p.trimmed();
            f.done += first.left(lead) + QLatin1String("jet_cat(") + args.join(QLatin1String(", ")) + u')' +
                      last.right(trail);
        }
        f.parts.clear();
        f.cur.clear();
    };
    int pos = 0;
    for (const ConcatMark &m : marks) {
        frames.back().cur += out.mid(pos, m.pos - pos);
        const QString token = out.mid(m.pos, m.len);
        pos = m.pos + m.len;
        switch (m.kind) {
        case ConcatMark::Amp:
            frames.back().parts << frames.back().cur;
            frames.back().cur.clear();
            break;
        case ConcatMark::Open:
            // The opening token belongs to the outer operand; what follows it is collected in a
            // frame of its own until the matching Close.
            frames.back().cur += token;
            frames.emplace_back();
            break;
        case ConcatMark::Close:
            if (frames.size() == 1) { // unbalanced: left for the engine to refuse
                frames.back().cur += token;
                break;
            }
            flush(frames.back());
            {
                // The finished inner text becomes part of the outer operand, which may itself be
                // in a chain: "(a & b) & c" gives jet_cat((jet_cat(`a`, `b`)), `c`). It is copied
                // out before pop_back destroys its frame.
                const QString inner = frames.back().done;
                frames.pop_back();
                frames.back().cur += inner + token;
            }
            break;
        case ConcatMark::Boundary:
            flush(frames.back());
            frames.back().done += token;
            // Rewriting can change the length of the text before this point, so the offset is
            // taken anew from the settled text.
            if (m.selectEnd && frames.size() == 1)
                *selectEnd = int(frames.back().done.size());
            break;
        }
    }
    frames.back().cur += out.mid(pos);
    // Brackets left open are folded into the level outside without adding a closing token, so
    // SQLite still sees the imbalance and reports it.
    while (frames.size() > 1) {
        flush(frames.back());
        const QString inner = frames.back().done;
        frames.pop_back();
        frames.back().cur += inner;
    }
    flush(frames.back());
    return frames.back().done;
}

} // namespace

// Besides the SQL, the result carries the first spelling met of each folded name, the offset just
// past the first top-level SELECT, and the table name when the query plainly reads one table row
// by row.
TranslatedSql TranslateJetSql(const QString &sql) {
    TranslatedSql r;
    QString &out = r.sql;
    out.reserve(sql.size() + 32);
    const int n = int(sql.size());
    int selects = 0;
    bool blocksUpdate = false;
    bool afterFrom = false;    // the token after FROM is the table
    int fromTables = 0;        // tables named after FROM at the top level
    bool fromListOpen = false; // still inside the FROM clause
    int depth = 0;
    QString lastKeyword;
    QString prevWord;
    std::vector<ConcatMark> marks;
    bool anyAmp = false;
    // The position is counted back from the end of the output, so a mark must be set after its
    // token has been written.
    auto mark = [&](ConcatMark::Kind kind, int len) { marks.push_back({kind, int(out.size()) - len, len}); };

    auto addName = [&](const QString &spelled) {
        const QString folded = FoldName(spelled);
        // The first spelling wins; later ones that fold to the same name do not replace it.
        if (!r.spellings.contains(folded))
            r.spellings.insert(folded, spelled);
        out += QuoteName(folded);
        // Only the first name after FROM is taken as the table; an alias after it finds afterFrom
        // cleared.
        if (afterFrom) {
            afterFrom = false;
            ++fromTables;
            r.singleTable = folded;
        }
    };

    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            out += c;
            ++i;
            continue;
        }
        // Copied whole, quotes included, so that nothing inside a literal is taken for a name, a
        // date or an &. A literal without an end runs to the end of the text.
        if (c == u'\'') { // string literal, '' inside
            int j = i + 1;
            while (j < n) {
                if (sql[j] == u'\'') {
                    if (j + 1 < n && sql[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        // The text is taken out of its quotes and written as an SQLite literal: "it's" becomes
        // 'it''s'. Left in double quotes, SQLite would take it for a name first.
        if (c == u'"') { // the engine's double-quoted string literal, "" inside
            QString text;
            int j = i + 1;
            while (j < n) {
                if (sql[j] == u'"') {
                    if (j + 1 < n && sql[j + 1] == u'"') {
                        text += u'"';
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += sql[j++];
            }
            out += SqlString(text);
            i = j + 1;
            continue;
        }
        // Brackets take everything up to the next "]" as one name, blanks and keywords included:
        // [order] becomes `order`. Without a "]" the rest of the text is the name.
        if (c == u'[') {
            const int j = sql.indexOf(u']', i + 1);
            const int end = j < 0 ? n : j;
            addName(sql.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A # that does not enclose a date falls through and is copied as it stands.
        if (c == u'#') {
            const int j = sql.indexOf(u'#', i + 1);
            QString lit;
            if (j > 0 && DateLiteral(sql.mid(i + 1, j - i - 1), &lit)) {
                out += lit;
                i = j + 1;
                continue;
            }
        }
        // A number is taken in one piece, exponent included; otherwise the e of 1e5 would be
        // quoted as a name.
        if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            int j = i;
            while (j < n && (sql[j].isDigit() || sql[j] == u'.'))
                ++j;
            if (j < n && (sql[j] == u'e' || sql[j] == u'E') && j + 1 < n &&
                (sql[j + 1].isDigit() || sql[j + 1] == u'+' || sql[j + 1] == u'-')) {
                j += 2;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            out += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (IsIdentStart(c)) {
            int j = i;
            while (j < n && IsIdentChar(sql[j]))
                ++j;
            const QString word = sql.mid(i, j - i);
            const QString lower = word.toLower();
            i = j;
            int k = j;
            while (k < n && sql[k].isSpace())
                ++k;
            const bool call = k < n && sql[k] == u'(';
            // Straight after a dot a word is a field, even if it is spelled like a keyword or
            // function: t.order becomes `t`.`order`.
            const bool qualified = !out.isEmpty() && out.back() == u'.';
            // Tested before the keywords, because left, right and replace are in both lists:
            // "Left(" is the function, "LEFT JOIN" the keyword.
            if (!qualified && call && JetFunctionNames().contains(lower)) {
                out += JetFunctionNames().value(lower);
                // An aggregate at the top level means the rows are no longer rows of the table.
                // Inside parentheses, as in a subquery, it does not count.
                if (depth == 0 && IsAggregate(lower))
                    blocksUpdate = true;
                continue;
            }
            if (!qualified && Keywords().contains(lower)) {
                const bool cast = lower == u"cast", caseWord = lower == u"case", endWord = lower == u"end";
                if (lower == u"delete") {
                    // DELETE * FROM / DELETE t.* FROM: SQLite has no column list there.
                    static const QRegularExpression star(QStringLiteral(R"(^\s*(?:[^\s*]+\.)?\*)"));
                    // Skips up to and including the star, so "DELETE t.* FROM x" goes on as
                    // "DELETE FROM `x`".
                    const auto m = star.match(sql.mid(i, 200));
                    if (m.hasMatch())
                        i += int(m.capturedLength());
                }
                if (lower == u"select")
                    ++selects;
                // The word is not written yet, hence the 6 for the length of "select". Only the
                // first one outside parentheses is recorded.
                if (lower == u"select" && r.selectEnd < 0 && depth == 0)
                    r.selectEnd = int(out.size()) + 6;
                // These words bar the single table at any depth, unlike the aggregates above.
                if (lower == u"join" || lower == u"union" || lower == u"group" || lower == u"distinct" ||
                    lower == u"having" || lower == u"intersect" || lower == u"except")
                    blocksUpdate = true;
                if (depth == 0) {
                    if (lower == u"from") {
                        afterFrom = true;
                        fromListOpen = true;
                    } else if (fromListOpen && lower != u"as") {
                        fromListOpen = false;
                    }
                }
                out += word;
                // CASE and END enclose operands as brackets do. CAST and NULL are themselves the
                // start or the whole of an operand, so marking them as boundaries would tear "a &
                // cast(b as text)" apart.
                if (caseWord)
                    mark(ConcatMark::Open, int(word.size()));
                else if (endWord)
                    mark(ConcatMark::Close, int(word.size()));
                else if (!cast && lower != u"null")
                    mark(ConcatMark::Boundary, int(word.size()));
                // True only for the SELECT recorded just above; its boundary mark is then the last
                // one, and it carries the offset through the regrouping.
                if (lower == u"select" && r.selectEnd == int(out.size()))
                    marks.back().selectEnd = true;
                lastKeyword = lower;
                prevWord = lower;
                continue;
            }
            // A Yes in Access is stored as -1, so comparisons with True need that value and not
            // SQLite's 1. In brackets the word remains a name.
            if (!qualified && lower == u"true") {
                out += QLatin1String("-1");
                continue;
            }
            if (!qualified && lower == u"false") {
                out += QLatin1String("0");
                continue;
            }
            // No mark is set, as arithmetic binds tighter than &: "a & b mod c" keeps b % c as one
            // operand.
            if (!qualified && lower == u"mod") {
                out += u'%';
                continue;
            }
            addName(word);
            continue;
        }
        if (c == u'&') {
            mark(ConcatMark::Amp, 0);
            anyAmp = true;
            ++i;
            continue;
        }
        // A run such as "<=" or "<>" is one token with one mark. The semicolon is not in the inner
        // loop's set, so j is moved past it by hand.
        if (c == u'=' || c == u'<' || c == u'>' || c == u'!' || c == u';') {
            int j = i;
            while (j < n && (sql[j] == u'=' || sql[j] == u'<' || sql[j] == u'>' || sql[j] == u'!'))
                ++j;
            if (j == i)
                ++j;
            out += sql.mid(i, j - i);
            mark(ConcatMark::Boundary, j - i);
            i = j;
            continue;
        }
        if (c == u'(')
            ++depth;
        if (c == u')')
            --depth;
        // A comma in the top-level table list means a second table, so the rows belong to no
        // single one.
        if (c == u',' && depth == 0 && fromListOpen)
            blocksUpdate = true;
        // In "FROM db.t" the name db was counted as the table; the count is taken back and the
        // next name takes its place.
        if (c == u'.' && afterFrom == false && fromTables == 1 && fromListOpen) {
            // "db.table": the part after the dot is the table itself.
            afterFrom = true;
            --fromTables;
        }
        out += c;
        ++i;
        // The character is already in the output here, as mark requires. Commas are boundaries so
        // that each function argument is grouped by itself.
        if (c == u'(')
            mark(ConcatMark::Open, 1);
        else if (c == u')')
            mark(ConcatMark::Close, 1);
        else if (c == u',')
            mark(ConcatMark::Boundary, 1);
    }
    // Without an & the text stays exactly as scanned, and the recorded offset is still right.
    if (anyAmp)
        out = GroupConcatenations(out, marks, &r.selectEnd);
    // The table is reported only for exactly one SELECT over exactly one table with nothing that
    // merges or combines rows; otherwise the name is left empty.
    if (selects != 1 || fromTables != 1 || blocksUpdate)
        r.singleTable.clear();
    return r;
}

// ---- Like ----

namespace {

// One step of a parsed pattern. Each step but Star takes exactly one UTF-16 unit of the text.
struct PatItem {
    enum Kind { Literal, Any, Digit, Star, Set } kind;
    QChar ch;
    bool negate = false;
    QString ranges; // pairs lo,hi
};

std::vector<PatItem> ParsePattern(const QString &p) {
    std::vector<PatItem> items;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            // Stars in a row mean the same as one, so they are collapsed and the matcher has fewer
            // places to return to.
            if (items.empty() || items.back().kind != PatItem::Star)
                items.push_back({PatItem::Star, {}});
        } else if (c == u'?') {
            items.push_back({PatItem::Any, {}});
        } else if (c == u'#') {
            items.push_back({PatItem::Digit, {}});
        } else if (c == u'[') {
            const int close = p.indexOf(u']', i + 1);
            // A "[" that is never closed stands for itself.
            if (close < 0) {
                items.push_back({PatItem::Literal, c});
                continue;
            }
            PatItem it{PatItem::Set, {}};
            // "[!a-c]" gives negate and the pair "ac", "[xy]" the pairs "xx" and "yy". A "-" with
            // no character on one side of it is an ordinary member. Wildcards within brackets are
            // literal, so "[*]" matches a star.
            int j = i + 1;
            if (j < close && p[j] == u'!') {
                it.negate = true;
                ++j;
            }
            for (; j < close; ++j) {
                QChar lo = p[j], hi = p[j];
                if (j + 2 < close && p[j + 1] == u'-') {
                    hi = p[j + 2];
                    j += 2;
                }
                it.ranges += lo;
                it.ranges += hi;
            }
            items.push_back(it);
            i = close;
        } else {
            items.push_back({PatItem::Literal, c});
        }
    }
    return items;
}

bool MatchOne(const PatItem &it, QChar c) {
    switch (it.kind) {
    case PatItem::Literal:
        return it.ch == c;
    case PatItem::Any:
        return true;
    case PatItem::Digit:
        return c >= u'0' && c <= u'9';
    case PatItem::Set: {
        bool in = false;
        for (int k = 0; k + 1 < it.ranges.size(); k += 2)
            in = in || (c >= it.ranges[k] && c <= it.ranges[k + 1]);
        // An empty set "[]" therefore matches no character and "[!]" matches any.
        return in != it.negate;
    }
    // matches handles stars itself before it calls here.
    case PatItem::Star:
        break;
    }
    return false;
}

// Like compares folded forms: width and case do not matter. Plain ASCII needs no normalising.
QString FoldText(const QString &s) {
    // Lower case alone suffices for ASCII. Other text is normalised too, so full-width letters and
    // half-width katakana equal their usual forms.
    bool ascii = true;
    for (const QChar c : s)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    return ascii ? s.toLower() : s.normalized(QString::NormalizationForm_KC).toLower();
}

// A pattern parsed once; "*text*" and "text*" (the common searches) are looked up without backtracking.
struct LikePattern {
    std::vector<PatItem> items;
    enum Shape { General, Contains, Prefix } shape = General;
    QString literal;

    // The pattern is folded before it is parsed, so a full-width "＊" or "？" works as a wildcard
    // too. "*abc*" becomes Contains and "abc*" Prefix, both with the literal "abc"; "abc", "*abc"
    // and a lone "*" stay General.
    explicit LikePattern(const QString &pattern) : items(ParsePattern(FoldText(pattern))) {
        size_t from = 0, to = items.size();
        const bool lead = to > 0 && items[0].kind == PatItem::Star;
        if (lead)
            ++from;
        const bool trail = to > from && items[to - 1].kind == PatItem::Star;
        if (trail)
            --to;
        for (size_t i = from; i < to; ++i) {
            // The literal may be half filled here, but the shape is still General and then it is
            // not used.
            if (items[i].kind != PatItem::Literal)
                return;
            literal += items[i].ch;
        }
        if (lead && trail)
            shape = Contains;
        else if (!lead && trail)
            shape = Prefix;
    }

    bool matches(const QString &textIn) const {
        const QString text = FoldText(textIn);
        if (shape == Contains)
            return text.contains(literal);
        if (shape == Prefix)
            return text.startsWith(literal);
        // Greedy match with backtracking to the last star.
        const std::vector<PatItem> &pat = items;
        // starP is the last star seen and starT the place in the text up to which it has
        // swallowed. On a mismatch that star takes one character more and matching resumes behind
        // it. For "*ab" on "aab", the second a fails against b, the star swallows the first a, and
        // "ab" then matches.
        size_t p = 0, t = 0, starP = std::string::npos, starT = 0;
        while (t < size_t(text.size())) {
            if (p < pat.size() && pat[p].kind == PatItem::Star) {
                starP = p++;
                starT = t;
            } else if (p < pat.size() && MatchOne(pat[p], text[qsizetype(t)])) {
                ++p;
                ++t;
            } else if (starP != std::string::npos) {
                p = starP + 1;
                t = ++starT;
            } else {
                return false;
            }
        }
        // Only stars may be left once the text is used up, since they match nothing as well.
        while (p < pat.size() && pat[p].kind == PatItem::Star)
            ++p;
        return p == pat.size();
    }
};

} // namespace

bool JetLike(const QString &text, const QString &pattern) {
    // Parses the pattern on each call; FnLike keeps the parsed form over a scan.
    return LikePattern(pattern).matches(text);
}

// ---- collation ----

namespace {

// Decodes UTF-8 into UTF-16; returns the number of units written (buffer holds at least len units).
int Utf8ToUtf16(const unsigned char *s, int len, char16_t *out) {
    int o = 0;
    for (int i = 0; i < len;) {
        unsigned c = s[i];
        unsigned cp;
        int extra;
        if (c < 0x80) {
            out[o++] = char16_t(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        // The second condition stops a sequence cut short at the end of the text from reading past
        // it.
        for (int k = 0; k < extra && i < len; ++k, ++i)
            cp = (cp << 6) | (s[i] & 0x3F);
        // Characters beyond the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600,
        // giving 0xD83D and 0xDE00. That is two units for four bytes, so the output never needs
        // more units than the input has bytes.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out[o++] = char16_t(0xD800 + (cp >> 10));
            out[o++] = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out[o++] = char16_t(cp);
        }
    }
    return o;
}

} // namespace

const QCollator &JapaneseCollator() {
    // Built once at the first use and then shared, as setting up a collator is too costly for each
    // comparison.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Japanese, QLocale::Japan)};
        // Secondary strength: letter case, width and hiragana/katakana compare equal, as the engine's
        // Japanese sort order does.
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

namespace {

int CollateJa(void *, int len1, const void *s1, int len2, const void *s2) {
    return JapaneseCompare(len1, s1, len2, s2);
}

// ---- engine functions ----

QString ArgText(sqlite3_value *v) {
    const void *p = sqlite3_value_text16(v);
    // Asked after the text call, which may convert the value; the byte count then belongs to the
    // UTF-16 form, two bytes a unit.
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString(reinterpret_cast<const QChar *>(p), bytes / 2) : QString();
}

bool IsNull(sqlite3_value *v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

void ResultText(sqlite3_context *ctx, const QString &s) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, since the string may be gone when the
    // function returns.
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

// VB Val: blanks are skipped anywhere, the number ends at the first character that cannot continue it.
double ValOf(const QString &s) {
    QString digits;
    bool seenDigit = false, seenDot = false, seenExp = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c.isDigit() && c.unicode() < 0x80) {
            digits += c;
            seenDigit = true;
        } else if ((c == u'+' || c == u'-') && (digits.isEmpty() || digits.back() == u'e')) {
            digits += c;
        } else if (c == u'.' && !seenDot && !seenExp) {
            digits += c;
            seenDot = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            digits += u'e';
            seenExp = true;
        } else {
            break;
        }
    }
    while (!digits.isEmpty() && !digits.back().isDigit() && digits.back() != u'.')
        digits.chop(1);
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok ? d : 0.0;
}

double NumberOf(sqlite3_value *v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default:
        // A Null has no text, so it counts as 0 here; functions that must pass Null on test for it
        // first.
        return ValOf(ArgText(v));
    }
}

bool Truth(sqlite3_value *v) {
    // Null counts as false. A text is judged by its leading number, so "-1" is true and "abc"
    // false.
    return !IsNull(v) && NumberOf(v) != 0.0;
}

QString NumberText(double d) {
    // Whole values are written without a decimal point or exponent, so 3.0 gives "3". The bound
    // keeps the cast within qint64. Other values get 15 significant digits, which hides binary
    // noise: 0.1 + 0.2 gives "0.3".
    if (std::floor(d) == d && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

QString TextOf(sqlite3_value *v) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT || sqlite3_value_type(v) == SQLITE_INTEGER)
        return NumberText(sqlite3_value_double(v));
    return ArgText(v);
}

// Format with a numeric pattern of 0, #, "," and "." ("0000", "00", "#,##0", "0.00").
QString FormatNumber(double value, const QString &fmt) {
    const int dot = fmt.indexOf(u'.');
    const QString intPart = dot < 0 ? fmt : fmt.left(dot);
    const QString fracPart = dot < 0 ? QString() : fmt.mid(dot + 1);
    const int minInt = int(intPart.count(u'0'));
    const int decimals = int(fracPart.count(u'0') + fracPart.count(u'#'));
    const bool group = intPart.contains(u',');
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale) / scale; // half away from zero
    QString num = QString::number(rounded, 'f', decimals);
    QString whole = num.section(u'.', 0, 0);
    QString frac = decimals ? num.section(u'.', 1) : QString();
    // Decimals asked for by # are shown only if needed: 1.5 with "0.0#" loses its last zero and
    // gives "1.5".
    while (frac.size() > fracPart.count(u'0') && frac.endsWith(u'0'))
        frac.chop(1);
    // Without a 0 before the point no leading zero is shown: 0.5 with "#.0" gives ".5".
    if (whole == u"0" && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(u'0');
    if (group) {
        // Runs from the right, so an inserted comma does not shift the places still to come.
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, u',');
    }
    QString out = whole;
    if (!frac.isEmpty() || fracPart.contains(u'0'))
        out += u'.' + frac;
    // Tests the rounded value too, so -0.001 with "0.00" gives "0.00" and not "-0.00".
    if (value < 0 && rounded != 0)
        out.prepend(u'-');
    return out;
}

using Fn = void (*)(sqlite3_context *, int, sqlite3_value **);

// A scan calls this once a row with the same pattern: the parsed pattern stays with the statement.
void FnLike(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]) || IsNull(a[1]))
        return sqlite3_result_null(ctx);
    if (const auto *kept = static_cast<const LikePattern *>(sqlite3_get_auxdata(ctx, 0)))
        return sqlite3_result_int(ctx, kept->matches(TextOf(a[1])) ? 1 : 0);
    auto *pattern = new LikePattern(TextOf(a[0]));
    const bool match = pattern->matches(TextOf(a[1]));
    // The engine may drop it at once (a pattern that changes by row); not touched after this.
    sqlite3_set_auxdata(ctx, 0, pattern, [](void *p) { delete static_cast<LikePattern *>(p); });
    sqlite3_result_int(ctx, match ? 1 : 0);
}
void FnVal(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, NumberOf(a[0]));
}
void FnIIf(sqlite3_context *ctx, int, sqlite3_value **a) {
    // SQLite has evaluated both branches before the call, so an error in the branch not chosen
    // still fails the statement.
    sqlite3_result_value(ctx, Truth(a[0]) ? a[1] : a[2]);
}
void FnNz(sqlite3_context *ctx, int argc, sqlite3_value **a) {
    if (!IsNull(a[0]))
        return sqlite3_result_value(ctx, a[0]);
    if (argc > 1)
        return sqlite3_result_value(ctx, a[1]);
    // With one argument a Null becomes the empty text, in number fields as well.
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}
void FnLen(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    // Numbers are measured by their text form, so 3.0 has length 1.
    sqlite3_result_int(ctx, int(TextOf(a[0]).size()));
}
void FnLeft(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    // A negative count is taken as 0, because QString::left would return the whole text for it.
    ResultText(ctx, TextOf(a[0]).left(qMax(0, sqlite3_value_int(a[1]))));
}
void FnRight(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextOf(a[0]).right(qMax(0, sqlite3_value_int(a[1]))));
}
void FnMid(sqlite3_context *ctx, int argc, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    // Positions count from 1, and a smaller start is taken as 1. Mid("abcde", 2, 3) becomes mid(1,
    // 3) and gives "bcd".
    const int start = qMax(1, sqlite3_value_int(a[1]));
    const QString s = TextOf(a[0]);
    ResultText(ctx, argc > 2 ? s.mid(start - 1, qMax(0, sqlite3_value_int(a[2]))) : s.mid(start - 1));
}
// Side is a bit set: 1 trims the left, 2 the right, 3 both. Only the ordinary space is removed;
// tabs and full-width blanks stay.
template <int Side> void FnTrim(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    QString s = TextOf(a[0]);
    int b = 0, e = int(s.size());
    if (Side & 1)
        while (b < e && s[b] == u' ')
            ++b;
    if (Side & 2)
        while (e > b && s[e - 1] == u' ')
            --e;
    ResultText(ctx, s.mid(b, e - b));
}
// The engine's &: Null only when every operand is Null, else the operands' texts with Null as "".
void FnCat(sqlite3_context *ctx, int argc, sqlite3_value **a) {
    QString s;
    bool any = false;
    for (int k = 0; k < argc; ++k) {
        if (IsNull(a[k]))
            continue;
        // Noted apart from the text, since operands that are all empty texts must give an empty
        // text and not Null.
        any = true;
        s += TextOf(a[k]);
    }
    if (!any)
        return sqlite3_result_null(ctx);
    ResultText(ctx, s);
}
void FnCStr(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextOf(a[0]));
}
// Unlike ValOf, the whole text must be a number, though commas are dropped: "1,234" gives 1234 and
// "12abc" fails. On failure the error is already set as the function's result.
bool StrictNumber(sqlite3_context *ctx, sqlite3_value *v, double *out) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT) {
        *out = sqlite3_value_double(v);
        return true;
    }
    bool ok = false;
    *out = ArgText(v).trimmed().remove(u',').toDouble(&ok);
    if (!ok)
        sqlite3_result_error(ctx, "型が一致しません。", -1);
    return ok;
}
template <int Kind> void FnNumber(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    double d;
    // The error is already the result; setting a value after it would replace it.
    if (!StrictNumber(ctx, a[0], &d))
        return;
    switch (Kind) {
    case 0: // CDbl
        return sqlite3_result_double(ctx, d);
    case 1: // CLng, CInt: half to even
        return sqlite3_result_int64(ctx, sqlite3_int64(std::nearbyint(d)));
    // Int and Fix differ below zero: for -1.5 Int gives -2 and Fix gives -1.
    case 2: // Int
        return sqlite3_result_double(ctx, std::floor(d));
    default: // Fix
        return sqlite3_result_double(ctx, std::trunc(d));
    }
}
void FnFormat(sqlite3_context *ctx, int argc, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    const QString fmt = argc > 1 ? TextOf(a[1]) : QString();
    static const QRegularExpression numeric(QStringLiteral(R"(^[0#,]*(\.[0#]*)?$)"));
    const bool isNumber = sqlite3_value_type(a[0]) == SQLITE_INTEGER || sqlite3_value_type(a[0]) == SQLITE_FLOAT;
    // A pattern of anything but 0, #, commas and one point, a date pattern for instance, leaves
    // the value as its plain text. So do an empty pattern and a blank text.
    if (fmt.isEmpty() || !numeric.match(fmt).hasMatch() || (!isNumber && ArgText(a[0]).trimmed().isEmpty()))
        return ResultText(ctx, TextOf(a[0]));
    double d;
    bool ok = true;
    if (isNumber)
        d = sqlite3_value_double(a[0]);
    else
        d = ArgText(a[0]).trimmed().remove(u',').toDouble(&ok);
    // A text that is a number is formatted like one, so "7" with "000" gives "007"; other text
    // comes back unchanged.
    ResultText(ctx, ok ? FormatNumber(d, fmt) : TextOf(a[0]));
}
void FnUCase(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextOf(a[0]).toUpper());
}
void FnLCase(sqlite3_context *ctx, int, sqlite3_value **a) {
    if (IsNull(a[0]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextOf(a[0]).toLower());
}
void FnInStr(sqlite3_context *ctx, int argc, sqlite3_value **a) {
    int start = 1;
    // With three arguments the first is the start. Moving the pointer past it lets the rest read
    // the text and the sought text as a[0] and a[1] in both forms.
    if (argc == 3) {
        start = qMax(1, sqlite3_value_int(a[0]));
        ++a;
    }
    if (IsNull(a[0]) || IsNull(a[1]))
        return sqlite3_result_null(ctx);
    const QString s = TextOf(a[0]);
    if (start > s.size())
        return sqlite3_result_int(ctx, 0);
    // indexOf counts from 0 and gives -1 when nothing is found, so adding 1 yields the position
    // from 1, or 0. InStr(3, "abcB", "b") gives 4.
    sqlite3_result_int(ctx, int(s.indexOf(TextOf(a[1]), start - 1, Qt::CaseInsensitive) + 1));
}

// SQLite refuses a call whose argument count differs from args; with -1 it lets any count through,
// and the function itself looks at argc for its optional arguments.
struct FnDef {
    const char *name;
    int args; // -1 any
    Fn fn;
};

// Add an engine function here and to JetFunctionNames().
const FnDef kFunctions[] = {
    {"like", 2, FnLike},          {"jet_val", 1, FnVal},        {"jet_iif", 3, FnIIf},
    {"jet_nz", -1, FnNz},         {"jet_len", 1, FnLen},        {"jet_left", 2, FnLeft},
    {"jet_right", 2, FnRight},    {"jet_mid", -1, FnMid},       {"jet_trim", 1, FnTrim<3>},
    {"jet_ltrim", 1, FnTrim<1>},  {"jet_rtrim", 1, FnTrim<2>},  {"jet_cstr", 1, FnCStr},
    {"jet_cdbl", 1, FnNumber<0>}, {"jet_clng", 1, FnNumber<1>}, {"jet_cint", 1, FnNumber<1>},
    {"jet_int", 1, FnNumber<2>},  {"jet_fix", 1, FnNumber<3>},  {"jet_format", -1, FnFormat},
    {"jet_ucase", 1, FnUCase},    {"jet_lcase", 1, FnLCase},    {"jet_instr", -1, FnInStr},
    {"jet_cat", -1, FnCat},
};

} // namespace

int JapaneseCompare(int len1, const void *s1, int len2, const void *s2) {
    // Equal bytes need no decoding, which spares the collator on columns full of repeated values.
    if (len1 == len2 && std::memcmp(s1, s2, size_t(len1)) == 0)
        return 0;
    // The lengths are in bytes, and decoding never yields more units than bytes, so texts of up to
    // 256 bytes fit the stack buffers. Longer ones use the strings, which must outlive the
    // comparison.
    char16_t buf1[256], buf2[256];
    QString big1, big2;
    char16_t *p1 = buf1, *p2 = buf2;
    if (len1 > 256) {
        big1.resize(len1);
        p1 = reinterpret_cast<char16_t *>(big1.data());
    }
    if (len2 > 256) {
        big2.resize(len2);
        p2 = reinterpret_cast<char16_t *>(big2.data());
    }
    const int n1 = Utf8ToUtf16(static_cast<const unsigned char *>(s1), len1, p1);
    const int n2 = Utf8ToUtf16(static_cast<const unsigned char *>(s2), len2, p2);
    return JapaneseCollator().compare(QStringView(p1, n1), QStringView(p2, n2));
}

// Functions and collations belong to one connection, so each one needs this call. An index that
// uses JA is sorted by JapaneseCompare, so changing that order makes existing indexes wrong.
// SQLITE_DETERMINISTIC lets SQLite reuse a result for the same arguments, so a function added to
// the table must depend on nothing else.
void RegisterSqlExtensions(sqlite3 *db) {
    sqlite3_create_collation(db, "JA", SQLITE_UTF8, nullptr, CollateJa);
    for (const FnDef &f : kFunctions)
        sqlite3_create_function(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn, nullptr,
                                nullptr);
}

} // namespace doza
