/*
 * Converts dates between Gregorian texts and Japanese era dates, and formats, parses and checks
 * both. ClsDate holds one date in both notations beside an era table sorted by start date; its
 * setters store text without converting, so the two sides agree only after GetWareki or GetSeireki
 * has rebuilt one from the other. Format_Wareki brings an era text to Gregorian through
 * WarekiTextToSeireki, then runs GetWareki to fill its pattern, and IsValidWarekiDate uses that
 * round trip as its test. Both conversions make their own ClsDate, so eras changed in a caller's
 * object do not reach them.
 */
#include "common/EraDate.h"

#include "common/PublicCodes.h"
#include "platform/text/VbText.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace doza {

namespace {

// Leading number of a text as a 32-bit integer (VB Val, then the implicit Long conversion).
qint32 numberOf(const QString &text) {
    // nearbyint follows the current rounding mode, by default halves to even: "2.5" gives 2 and
    // "3.5" gives 4. Text without a leading number gives 0, which the callers treat as an absent
    // part.
    const double v = std::nearbyint(Val(text));
    if (v >= 2147483647.0)
        return 2147483647;
    // Both limits are tested before the cast, because casting a double outside the range of qint32
    // is undefined behaviour.
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<qint32>(v);
}

QString format00(qint32 n) {
    return VbFormat(n, QStringLiteral("00"));
}

// Puts `part` in place of characters [pos, pos + len) when the text has its full length, otherwise the
// whole text becomes `whenShort`.
void replacePart(QString &text, qsizetype fullLength, qsizetype pos, qsizetype len, const QString &part,
                 const QString &whenShort) {
    if (text.size() == fullLength)
        text.replace(pos, len, part);
    else
        text = whenShort;
}

// The full-width forms of 0x21..0x7E lie exactly 0xFEE0 higher, so "1" (0x31) becomes 0xFF11. The
// blank does not follow that offset and is mapped by itself to U+3000.
QString toWide(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x21 && u <= 0x7E)
            c = QChar(char16_t(u + 0xFEE0));
        else if (u == u' ')
            c = QChar(u'\u3000');
    }
    return out;
}

// Inverse of toWide over the same range; characters outside it, such as kanji, pass unchanged, so
// era names survive.
QString toNarrow(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == u'\u3000')
            c = QChar(u' ');
    }
    return out;
}

// "2019/5/1" or "2019-05-01" → "20190501"; "" when the text is not such a date.
QString slashedDateToNumber(const QString &text) {
    static const QRegularExpression re(QStringLiteral("^(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    // The pattern only checks the shape; QDate rejects days the calendar lacks, such as 2019/2/30.
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return {};
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

ClsDate::ClsDate() {
    for (const EraFact &e : kEraFacts)
        m_table.push_back({e.startDate, QString::fromUtf16(e.name), QString::fromUtf16(e.mark)});
    // GetWareki and the numbered access of EraTBL, EraTBLDec and EraMarkTBL rely on ascending
    // start dates, so whatever fills or changes the table must sort it afterwards.
    sortTable();
}

ClsDate::~ClsDate() = default;

void ClsDate::Clear() {
    m_table.clear();
}

// Exchange sort: equal start dates keep the order this gives, which callers may rely on.
void ClsDate::sortTable() {
    for (size_t i = 0; i < m_table.size(); ++i)
        for (size_t j = i + 1; j < m_table.size(); ++j)
            if (m_table[j].startDate < m_table[i].startDate)
                std::swap(m_table[i], m_table[j]);
}

qint32 ClsDate::EraStartDate(const QString &era) const {
    for (const auto &e : m_table)
        if (e.name == era)
            return e.startDate;
    return 0;
}

// Only the first entry of that name is changed, and its mark is kept. A new start date can move an
// entry, so numbers obtained earlier for EraTBL may mean another era after this call.
void ClsDate::SetEraStartDate(const QString &era, qint32 startDate) {
    bool found = false;
    for (auto &e : m_table)
        if (e.name == era) {
            e.startDate = startDate;
            found = true;
            break;
        }
    if (!found)
        m_table.push_back({startDate, era, QString()});
    sortTable();
}

qint32 ClsDate::TBLCnt() const {
    return static_cast<qint32>(m_table.size());
}

QString ClsDate::EraTBL(qint32 n) const {
    return n >= 1 && n <= TBLCnt() ? m_table[n - 1].name : QString();
}

// With five entries, n = 1 reads index 4 and n = 5 reads index 0.
QString ClsDate::EraTBLDec(qint32 n) const {
    return n >= 1 && n <= TBLCnt() ? m_table[TBLCnt() - n].name : QString();
}

QString ClsDate::EraMarkTBL(qint32 n) const {
    return n >= 1 && n <= TBLCnt() ? m_table[n - 1].mark : QString();
}

qint32 ClsDate::SeirekiYYYY() const {
    return numberOf(m_seirekiDate.left(4));
}

// Starting from an empty text, the three setters build a date in any order: year 2019 gives
// "20190000", month 5 then "20190500", day 1 then "20190501". The first call creates the full
// length, the later ones replace in place.
void ClsDate::SetSeirekiYYYY(qint32 year) {
    const QString y = VbFormat(year, QStringLiteral("0000"));
    replacePart(m_seirekiDate, 8, 0, 4, y, y + QStringLiteral("0000"));
}

qint32 ClsDate::SeirekiMM() const {
    return numberOf(m_seirekiDate.mid(4, 2));
}

// On a text that is not eight characters long the year is not kept: month 5 on "2019" gives
// "00000500".
void ClsDate::SetSeirekiMM(qint32 month) {
    const QString m = format00(month);
    replacePart(m_seirekiDate, 8, 4, 2, m, QStringLiteral("0000") + m + QStringLiteral("00"));
}

qint32 ClsDate::SeirekiDD() const {
    return numberOf(m_seirekiDate.mid(6, 2));
}

void ClsDate::SetSeirekiDD(qint32 day) {
    const QString d = format00(day);
    replacePart(m_seirekiDate, 8, 6, 2, d, QStringLiteral("000000") + d);
}

qint32 ClsDate::WarekiYY() const {
    return numberOf(m_warekiDate.left(2));
}

// Same scheme as the Gregorian setters, with a full length of six: year 1 on an empty text gives
// "010000". The era itself is not touched.
void ClsDate::SetWarekiYY(qint32 year) {
    const QString y = format00(year);
    replacePart(m_warekiDate, 6, 0, 2, y, y + QStringLiteral("0000"));
}

qint32 ClsDate::WarekiMM() const {
    return numberOf(m_warekiDate.mid(2, 2));
}

void ClsDate::SetWarekiMM(qint32 month) {
    const QString m = format00(month);
    replacePart(m_warekiDate, 6, 2, 2, m, QStringLiteral("00") + m + QStringLiteral("00"));
}

qint32 ClsDate::WarekiDD() const {
    return numberOf(m_warekiDate.mid(4, 2));
}

void ClsDate::SetWarekiDD(qint32 day) {
    const QString d = format00(day);
    replacePart(m_warekiDate, 6, 4, 2, d, QStringLiteral("0000") + d);
}

// Overwrites the object's stored date, era and mark. When no era is found both halves of the
// result are empty, since FormatDateParts gives "" for an empty date.
QString ClsDate::GetWarekiEx(const QString &seireki, bool wide) {
    m_seirekiDate = seireki;
    GetWareki();
    return m_era + FormatDateParts(m_warekiDate, wide, false, false, QStringLiteral("YYYYMMDD"));
}

QString ClsDate::ChangeEasyWareki(const QString &era, const QString &warekiDate, bool zeroSuppress,
                                  const QString &layout) const {
    return GetEraMark(era) + FormatDateParts(warekiDate, false, zeroSuppress, true, layout);
}

QString ClsDate::GetEraMark(const QString &era) const {
    for (const auto &e : m_table)
        if (e.name == era)
            return e.mark;
    return {};
}

bool ClsDate::IsWareki(const QString &text) const {
    // An era added without a mark must not make every text an era date.
    for (const auto &e : m_table)
        if ((!e.name.isEmpty() && text.contains(e.name)) || (!e.mark.isEmpty() && text.contains(e.mark)))
            return true;
    return false;
}

bool ClsDate::IsSeireki(const QString &text) const {
    return !IsWareki(text);
}

void ClsDate::GetWareki() {
    m_warekiDate.clear();
    m_era.clear();
    m_eraMark.clear(); // a failed conversion leaves no mark of an earlier date behind
    if (m_table.empty())
        return;

    // Shorter texts ("201905") give numbers below every start date and so find no era.
    const qint64 n = static_cast<qint64>(Val(m_seirekiDate));
    // Counts the entries that have begun by the date; the table is ascending, so the last one
    // counted is the era in force. An era's first day already belongs to it.
    size_t next = 0;
    while (next < m_table.size() && m_table[next].startDate <= n)
        ++next;
    // The date lies before the oldest era: era, mark and era date stay empty.
    if (next == 0)
        return;
    const EraEntry &era = m_table[next - 1];

    m_era = era.name;
    m_eraMark = era.mark;
    // The year in which the era began counts as year 1. "20190501" gives 2019 - 2019 + 1 = 1 and
    // so "010501"; "20190430" still falls in 平成, 2019 - 1989 + 1 = 31, and gives "310430".
    const qint32 year = QString::number(n).left(4).toInt() - era.startDate / 10000 + 1;
    m_warekiDate = format00(year) + m_seirekiDate.mid(4, 4);
}

void ClsDate::GetSeireki() {
    // Cleared first, so an era name that is not in the table leaves an empty result rather than
    // the previous date.
    m_seirekiDate.clear();
    for (const auto &e : m_table) {
        if (e.name != m_era)
            continue;
        // No check that the year lies within the era: callers test that with IsValidWarekiDate.
        const qint32 year = e.startDate / 10000 + numberOf(m_warekiDate.left(2)) - 1;
        // Month and day are carried over as text: 令和 with "010501" gives 2019 + 1 - 1 = 2019 and
        // "20190501".
        m_seirekiDate = QString::number(year) + m_warekiDate.mid(2, 4);
        return;
    }
}

// ---------------------------------------------------------------------------------------------------------

QString FormatDateParts(const QString &date, bool wide, bool zeroSuppress, bool dotted, const QString &layout) {
    QString parts[3];
    // The length of the date alone decides whether the year has two or four digits; the layout
    // only chooses whether the day is shown.
    if (date.size() == 6) {
        parts[0] = date.mid(0, 2);
        parts[1] = date.mid(2, 2);
        parts[2] = date.mid(4, 2);
    } else if (date.size() == 8) {
        parts[0] = date.mid(0, 4);
        parts[1] = date.mid(4, 2);
        parts[2] = date.mid(6, 2);
    } else {
        return {};
    }
    for (QString &p : parts) {
        // The digits are formatted before they are widened, because the number is read from
        // half-width text. With zeroSuppress "05" becomes "5", while "00" still shows one "0".
        p = VbFormat(numberOf(p), zeroSuppress ? QStringLiteral("#0") : QStringLiteral("00"));
        if (wide)
            p = toWide(p);
    }

    // Layout names are compared exactly, in upper case.
    const bool fullDate = layout == u"YYYYMMDD" || layout == u"YYMMDD";
    const bool yearMonth = layout == u"YYMM";
    if (!fullDate && !yearMonth)
        return {};
    if (dotted)
        return fullDate ? parts[0] + u'.' + parts[1] + u'.' + parts[2] : parts[0] + u'.' + parts[1];
    const QString yearMonthText = parts[0] + QStringLiteral("年") + parts[1] + QStringLiteral("月");
    return fullDate ? yearMonthText + parts[2] + QStringLiteral("日") : yearMonthText;
}

QString Format_Wareki(const QString &date, const QString &pattern) {
    if (date.isEmpty())
        return {};
    if (pattern.isEmpty())
        return date;

    // The tokens below are lower case, so the pattern is lowered to match them; letters copied
    // from the pattern therefore also come out in lower case.
    QString p = pattern.toLower();
    // "元" holds no digit and would be read as year 0, so the first year is rewritten as a number
    // before parsing.
    QString s = Trim(date).replace(QStringLiteral("元年"), QStringLiteral("1年"));

    ClsDate cd;
    // IsWareki accepts an era anywhere in the text, but the conversion wants it at the start;
    // otherwise it returns "" and the parts below are all blank.
    if (cd.IsWareki(s))
        s = WarekiTextToSeireki(s);
    if (s.contains(u'/') || s.contains(u'-')) {
        const QString number = slashedDateToNumber(s);
        if (!number.isEmpty())
            s = number;
        // Texts that are not a complete date only lose their slashes: "2019/05" becomes "201905",
        // which finds no era but still supplies year and month.
        s.remove(u'/');
    }
    cd.SetSeirekiDate(s);
    cd.GetWareki();

    const qint32 eraYear = cd.WarekiYY();
    const qint32 year = cd.SeirekiYYYY();
    const qint32 month = cd.SeirekiMM();
    const qint32 day = cd.SeirekiDD();
    // A part of 0 means absent and prints as nothing, in both lambdas, so a date without an era
    // leaves its era tokens blank.
    auto plain = [](qint32 v) { return v == 0 ? QString() : QString::number(v); };
    auto twoDigits = [](qint32 v) { return v == 0 ? QString() : format00(v); };

    struct Token {
        const char16_t *text;
        QString value;
    };
    // The order matters: the first token that fits wins, so longer ones stand before their own
    // beginnings. With "g" before "ggg", an era name could never be output.
    const Token tokens[] = {
        {u"ggg", cd.Era()},
        {u"g", cd.EraMark()},
        {u"eee", eraYear == 1 ? QStringLiteral("元") : plain(eraYear)},
        {u"ee", twoDigits(eraYear)},
        {u"e", plain(eraYear)},
        {u"yyyy", plain(year)},
        {u"mm", twoDigits(month)},
        {u"m", plain(month)},
        {u"dd", twoDigits(day)},
        {u"d", plain(day)},
    };

    // Each token is output once: after it is used it is taken out of the rest of the pattern.
    QString out;
    qsizetype i = 0;
    while (i < p.size()) {
        bool matched = false;
        for (const Token &t : tokens) {
            const QString token = QString::fromUtf16(t.text);
            if (QStringView(p).mid(i).startsWith(token)) {
                out += t.value;
                // Every later occurrence of the token goes too, and i stays put because the text
                // after the token has moved up to it. Pattern "ggge年m月d日" with 2019/5/1 yields 令和,
                // 1, 年, 5, 月, 1, 日. The value goes to out and is never scanned for tokens itself.
                p = p.left(i) + p.mid(i).remove(token);
                matched = true;
                break;
            }
        }
        if (!matched)
            out += p.at(i++);
    }
    return out;
}

QString WarekiTextToSeireki(const QString &text) {
    // Only half-width blanks go; a full-width one is narrowed afterwards and stays.
    QString s = Trim(text);
    s.remove(u' ');
    // Narrowing comes before the era search so that full-width marks and digits, as in "Ｒ１", are
    // recognised.
    s = toNarrow(s);

    ClsDate cd;
    QString era;
    for (qint32 n = 1; n <= cd.TBLCnt() && era.isEmpty(); ++n) {
        const QString name = cd.EraTBL(n);
        const QString mark = cd.EraMarkTBL(n);
        if (!name.isEmpty() && s.startsWith(name)) {
            era = name;
            s = s.mid(name.size());
        } else if (!mark.isEmpty() && s.startsWith(mark)) {
            // The name is kept even when the mark matched, because GetSeireki looks the era up by
            // name.
            era = name;
            s = s.mid(mark.size());
        }
    }
    if (era.isEmpty())
        return {};

    // "." too: the dotted form "R1.5.1" is the one this system displays; read whole, "1.5.1" would give the
    // year 1.5 and lose the month and the day.
    static const QRegularExpression separators(QStringLiteral("[年月日/.]"));
    const QStringList parts = s.split(separators);
    QString wareki;
    // Missing parts become "00": "R1/5" gives "010500" and the result "20190500". The text left
    // after a final 日 is a fourth part and is not read.
    for (int k = 0; k < 3; ++k)
        wareki += format00(k < parts.size() ? numberOf(parts[k]) : 0);

    cd.SetEra(era);
    cd.SetWarekiDate(wareki);
    cd.GetSeireki();
    return cd.SeirekiDate();
}

bool IsValidWarekiDate(const QString &era, qint32 year, qint32 month, qint32 day, qint32 kind) {
    // Beyond the calendar or the two-digit era year: the era check below cannot catch these, as the text
    // would only shift into another month or year of the same era.
    if (year < 0 || month < 0 || day < 0 || year > 99 || month > 12 || day > 31)
        return false;

    // Converts the date to Gregorian and asks which era it falls in; the date is in the era when
    // the same name comes back. The era must therefore be given by name: a mark comes back as the
    // name and does not match.
    const auto inEra = [&era](qint32 y, qint32 m, qint32 d) {
        const QString text = era + format00(y) + u'/' + format00(m) + u'/' + format00(d);
        return Format_Wareki(text, QStringLiteral("ggg")) == era;
    };
    // The range test above applies to all three numbers whatever the kind, so a day of 32 fails
    // here too, although the day is otherwise unused.
    if (kind == 1) {
        if (era.isEmpty() && year == 0 && month == 0)
            return true;
        // 平成 began on 8 January: its first year is taken whatever the month.
        if (era == u"平成" && year == 1)
            return true;
        if (era.isEmpty() || year == 0 || month == 0)
            return false;
        // A month is valid when any of its days lies in the era: an era's first month starts mid-month.
        return inEra(year, month, 1) || inEra(year, month, 31);
    }
    if (kind == 2) {
        if (era.isEmpty() && year == 0)
            return true;
        if (era.isEmpty() || year == 0)
            return false;
        // The year alone: 大正, 昭和 and 令和 began within their first year, not on 1 January.
        return inEra(year, 1, 1) || inEra(year, 12, 31);
    }
    // A wholly blank date counts as valid, so input left empty passes; a partly filled one fails
    // below.
    if (era.isEmpty() && year == 0 && month == 0 && day == 0)
        return true;
    if (era.isEmpty() || year == 0 || month == 0 || day == 0)
        return false;
    return inEra(year, month, day);
}

QString EraYearText(qint32 year, const QString &format) {
    if (year == 1)
        return QStringLiteral("元");
    return format.isEmpty() ? QString::number(year) : VbFormat(year, format);
}

// Reads the built-in eras, so unlike GetEraMark it does not see eras set in a ClsDate.
QString EraMarkText(const QString &era) {
    for (const EraFact &e : kEraFacts)
        if (era == QStringView(e.name))
            return QString::fromUtf16(e.mark);
    return {};
}

// Uses the arithmetic of GetSeireki and must stay in step with it: 平成 with "310430" gives 1989 +
// 31 - 1 = 2019 and "20190430".
QString BuiltInSeireki(const QString &era, const QString &warekiDate) {
    for (const EraFact &e : kEraFacts)
        if (era == QStringView(e.name))
            return QString::number(e.startDate / 10000 + numberOf(warekiDate.left(2)) - 1) + warekiDate.mid(2, 4);
    return {};
}

int BuiltInEraCode(const QString &era) {
    for (const EraFact &e : kEraFacts)
        if (era == QString::fromUtf16(e.name))
            return EraCode(e);
    return 0;
}

} // namespace doza
