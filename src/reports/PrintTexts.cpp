/*
 * Turns numbers and stored wording into the short texts that report pages print, often giving an
 * empty text for a zero so that the box stays blank. The functions keep no state between calls
 * apart from constant tables. DistanceText, CityPlanZoningText, ZoningAbbrevText and
 * NaturalParkAbbrev also change the variable passed in, so the order of calls on one variable
 * matters. DistanceText and DistanceText2 read the settings record for the wording of short
 * distances. CodeItem2Text, which CityLocationText goes through, opens a code database and hands
 * back the text it was given when the lookup fails.
 */
#include "reports/PrintTexts.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"

#include <QHash>
#include <cmath>
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Tells a stored wording from a number or Null by the type the variant holds, so the text "0"
// counts as text here and is not taken for the number 0.
bool isText(const QVariant &v) {
    return v.metaType().id() == QMetaType::QString;
}

QString wholeNumber(double v) {
    return VbFormat(v, QStringLiteral("0"));
}

// Returns the result of the first key found anywhere in the text, so with overlapping keys the
// order of the list decides. Without a hit the result is the fallback.
QString firstContained(const QString &text, std::initializer_list<std::pair<const char16_t *, const char16_t *>> list,
                       const QString &otherwise) {
    for (const auto &[key, result] : list)
        if (text.contains(U(key)))
            return U(result);
    return otherwise;
}

} // namespace

QString SignedText(double value, int zeroFlag, const QString &format) {
    // Zero is settled before the sign is looked at, so it never gets a "+".
    if (value == 0)
        return zeroFlag == 1 ? FormatPrintNum(value, format, 1) : QString();
    const QString text = FormatPrintNum(value, format, 0);
    return value > 0 ? QStringLiteral("+") + text : text;
}

QString SignedRateText(const QVariant &value, int zeroFlag) {
    return SignedText(Nz_Num(value), zeroFlag, QStringLiteral("0.0"));
}

QString SignedRateText2(double value, int zeroFlag) {
    return SignedText(value, zeroFlag, QStringLiteral("0.0"));
}

QString SignedNumText(double value, int minusMark, int plusMark, int oneDecimal, bool forceZero) {
    // With forceZero a zero passes both sign tests below and comes out as "0.0" or "0", without a
    // mark.
    if (value == 0 && !forceZero)
        return QString();
    auto number = [&](double v) { return oneDecimal == 1 ? VbFormat(v, QStringLiteral("0.0")) : CStr(v); };
    // The mark replaces the minus sign, hence the absolute value: -2.5 with one decimal gives
    // "▲2.5". Without minusMark the number keeps its own minus.
    if (value < 0 && minusMark == 1)
        return U(u"▲") + number(std::fabs(value));
    if (value > 0 && plusMark == 1)
        return QStringLiteral("+") + number(value);
    return number(value);
}

QString RatioPairText(const QString &, double a1, double b1, double a2, double b2, const QString &) {
    // Each half falls back by itself, so the pair may mix both sources: a1 60, b1 200, a2 0 and b2
    // 150 give "(60,150)". If one half is 0 in both sources it still prints as 0, as in "(60,0)".
    const double a = a2 != 0 ? a2 : a1;
    const double b = b2 != 0 ? b2 : b1;
    if (a == 0 && b == 0)
        return QString();
    return QStringLiteral("(") + wholeNumber(a) + QStringLiteral(",") + wholeNumber(b) + QStringLiteral(")");
}

QString DottedNumText(double a, double b, double c) {
    const double numbers[] = {a, b, c};
    QString text;
    for (int i = 0; i < 3; ++i) {
        // Three blanks hold the place of a missing number so that the later ones do not move to
        // the left.
        if (numbers[i] == 0) {
            text += QStringLiteral("   ");
            continue;
        }
        // The dot depends on the number directly before: 1, 2, 3 give "1.2.3", while 1, 0, 3 give
        // "1", three blanks and "3" without a dot.
        if (i > 0 && numbers[i - 1] != 0)
            text += u'.';
        text += VbFormat(numbers[i], QStringLiteral("##"));
    }
    return text;
}

QString DistanceText(double &distance, int noWord, const QString &prefix, int noKm, int kmTwoPlaces) {
    if (distance == 0)
        return QString();
    // This test comes before the unit is chosen, and the prefix is left out of the wording. A
    // caller that needs the figure for a short distance passes a noWord other than 0.
    if (noWord == 0 && distance < 50)
        return gtSettings().NearbyAsKinsetsu == 1 ? U(u"近　接") : U(u"至　近");
    if (noKm != 1 && distance >= 1000) {
        // This changes the caller's variable: 1500 becomes 1.5. A second call with the same
        // variable would take it for 1.5 metres and could print the wording for short distances,
        // so keep a copy if the metres are needed again.
        distance /= 1000;
        return prefix + FormatDecimalText(distance, kmTwoPlaces) + U(u" ㎞");
    }
    return prefix + FormatDecimalText(distance, 0) + U(u" ｍ");
}

QString DistanceText2(const QVariant &distance) {
    const double metres = Nz_Num(distance);
    if (metres == 0)
        return QString();
    const SettingsRecord &s = gtSettings();
    // Unlike DistanceText, the wording needs its own setting here; without it 30 prints as "30ｍ".
    if (s.OldPrintNearbyShikin == 1 && metres < 50)
        return s.NearbyAsKinsetsu == 1 ? U(u"近接") : U(u"至近");
    if (metres < 1000)
        return CStr(metres) + U(u"ｍ");
    return CStr(metres / 1000) + U(u"㎞");
}

QString DistanceText_Case(const QVariant &distance) {
    // A text is returned before the conversion to a number, so wording entered in place of a
    // distance survives.
    if (isText(distance))
        return distance.toString();
    const double metres = Nz_Num(distance);
    if (metres == 0)
        return QString();
    if (metres < 1000)
        return CStr(metres) + QStringLiteral(" m");
    return CStr(metres / 1000) + U(u" ㎞");
}

// Builds the range from whichever bounds are not 0. The cases run from both bounds down to none,
// and an item without usable bounds prints as its trimmed name.
QString SlopeText(const QString &item, double from, double to, int keepZero) {
    if (item.isEmpty())
        return QString();
    const QString name = Trim(item);
    // Level ground has no range, so the bounds are ignored and the item comes back with its
    // blanks.
    if (name == U(u"等高"))
        return item;
    const QString fmt = QStringLiteral("0.#");
    // With keepZero -1 one bound that is not 0 is enough to print both, and the -1 goes on to
    // FormatPrintNum. Two zeros fall through to the bare name.
    if (keepZero == -1 && (from != 0 || to != 0))
        return name + QStringLiteral(" ( ") + FormatPrintNum(from, fmt, -1) + U(u" ～ ") + FormatPrintNum(to, fmt, -1) +
               QStringLiteral(" m )");
    if (from != 0 && to != 0)
        return name + QStringLiteral(" ( ") + FormatPrintNum(from, fmt) + U(u" ～ ") + FormatPrintNum(to, fmt) +
               QStringLiteral(" m )");
    if (from != 0)
        return name + QStringLiteral(" ( ") + FormatPrintNum(from, fmt) + QStringLiteral(" m )");
    // An upper bound alone still prints as a range, with a literal 0.0 as its start, whereas a
    // lower bound alone prints as a single figure.
    if (to != 0)
        return name + QStringLiteral(" ( 0.0") + U(u" ～ ") + FormatPrintNum(to, fmt) + QStringLiteral(" m )");
    return name;
}

QString HeightDiffText(const QString &item, double from, double to, const QString &suffix) {
    const QString name = Trim(item);
    // Bounds have a meaning for "高低差" alone; with another item they are ignored and the suffix
    // follows the name directly.
    if (RTrimBlanks(item) != U(u"高低差"))
        return name + Trim(suffix);
    const QString fmt = QStringLiteral("0.#");
    if (from != 0 && to != 0)
        return name + QStringLiteral(" ( ") + FormatPrintNum(from, fmt) + U(u" ～ ") + FormatPrintNum(to, fmt) +
               QStringLiteral(" m ") + suffix + QStringLiteral(")");
    if (from != 0)
        return name + QStringLiteral(" ( ") + FormatPrintNum(from, fmt) + QStringLiteral(" m ") + suffix +
               QStringLiteral(")");
    if (to != 0)
        return name + QStringLiteral(" ( 0.0") + U(u" ～ ") + FormatPrintNum(to, fmt) + QStringLiteral(" m  ") +
               suffix + QStringLiteral(")");
    // Without bounds the suffix is dropped too, so "高低差" stands alone.
    return name;
}

QString CityPlanAreaAbbrev(const QString &cityPlan) {
    // Maps by containment, so extra words around the area name do no harm. "市街化調整区域" does not
    // contain "市街化区域", because "調整" stands in between, so the first entry cannot catch it. That
    // first entry gives an empty text, and a plan without a match comes back whole.
    return firstContained(cityPlan,
                          {{u"市街化区域", u""},
                           {u"未線引都市計画区域", u"(都)"},
                           {u"市街化調整区域", u"｢調区｣"},
                           {u"都市計画区域外", u"都計外"},
                           {u"非線引都市計画区域", u"(都)"},
                           {u"準都市計画区域", u"準都計"}},
                          cityPlan);
}

QString CityPlanZoningText(const QString &cityPlan, QString &zoning) {
    const QString z = RTrimBlanks(zoning);
    // The clearing happens before the plan is examined, so the caller's zoning is emptied inside
    // and outside 市街化区域 alike.
    if (z == U(u"無") || z == U(u"無指定") || z == U(u"指定無"))
        zoning.clear();
    // An empty plan also takes this branch and gives a blank followed by the zoning. With a
    // cleared zoning the result is the abbreviation and a trailing blank.
    if (!cityPlan.contains(U(u"市街化区域")))
        return CityPlanAreaAbbrev(cityPlan) + QStringLiteral(" ") + zoning;
    return zoning;
}

QString ZoningAbbrevText(QString &zoning, double coverage1, double floor1, double coverage2, double floor2,
                         const std::optional<QString> &cityPlan) {
    // Coverage and floor ratio fall back separately, so one may come from the first pair and the
    // other from the second.
    const double c = coverage1 != 0 ? coverage1 : coverage2;
    const double f = floor1 != 0 ? floor1 : floor2;
    if (cityPlan) {
        // The list is compared for equality after trimming, not by containment, and holds short
        // forms as well as full names.
        static const char16_t *const outside[] = {
            u"「調区」",           u"（都）",        u"準都計", u"市街化調整区域", u"未線引都市計画区域",
            u"非線引都市計画区域", u"準都市計画区域"};
        const QString plan = Trim(*cityPlan);
        const QString z = Trim(zoning);
        // Rewriting the zoning to "専" sends it to the exclusive group below, where both ratios are
        // printed. A zoning that is already filled in is kept.
        if (std::any_of(std::begin(outside), std::end(outside), [&](const char16_t *p) { return plan == U(p); }) &&
            (z.isEmpty() || z == U(u"無")))
            zoning = U(u"専");
    }
    // Trimmed before widening too, or padding blanks would widen into ones Trim leaves.
    const QString z = Trim(ToWide(Trim(zoning)));
    // The names are in full-width characters, and the widening above lets "1低専" match "１低専".
    static const char16_t *const exclusive[] = {u"専",     u"１低専", u"２低専", u"１中専",
                                                u"２中専", u"１住専", u"２住専", u"工専"};
    static const char16_t *const otherUse[] = {u"１住居", u"２住居", u"準住居", u"近商", u"商業", u"準工", u"工業"};
    auto in = [&](const auto &list) {
        return std::any_of(std::begin(list), std::end(list), [&](const char16_t *p) { return z == U(p); });
    };
    // Two blanks stand for a missing ratio, so the exclusive group always prints its brackets:
    // coverage 0 and floor 100 give "(  ,100)".
    auto num = [](double v) { return v == 0 ? QStringLiteral("  ") : wholeNumber(v); };
    if (in(exclusive))
        return QStringLiteral("(") + num(c) + QStringLiteral(",") + num(f) + QStringLiteral(")");
    if (in(otherUse)) {
        // In this group the floor ratio decides: without it nothing prints, even when a coverage
        // is known. With 60 and 200 the result is "(60,200)", and with 0 and 200 it is "(200)".
        if (f == 0)
            return QString();
        if (c == 0)
            return QStringLiteral("(") + wholeNumber(f) + QStringLiteral(")");
        return QStringLiteral("(") + wholeNumber(c) + QStringLiteral(",") + wholeNumber(f) + QStringLiteral(")");
    }
    // An unlisted zoning, the empty one included, prints the floor ratio alone and ignores the
    // coverage.
    return f != 0 ? QStringLiteral("(") + wholeNumber(f) + QStringLiteral(")") : QString();
}

QString NaturalParkAbbrev(QString &zone) {
    // The table is built once, on the first call, and is constant afterwards.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char16_t *kind : {u"国立", u"国定"}) {
            const QString k = U(kind);
            t.insert(k + U(u"公園"), k + U(u"公"));
            t.insert(k + U(u"公園第１種特別地域"), k + U(u"公（１種）"));
            t.insert(k + U(u"公園第２種特別地域"), k + U(u"公（２種）"));
            t.insert(k + U(u"公園第３種特別地域"), k + U(u"公（３種）"));
            t.insert(k + U(u"公園（普通）地域"), k + U(u"公（普通）"));
            t.insert(k + U(u"公園特別保護地区"), k + U(u"公特別保護"));
        }
        // These parks use shorter zone names than the national ones, without "特別地域", and have no
        // entry for the special protection district.
        for (const char16_t *kind : {u"都立", u"道立", u"府立", u"県立"}) {
            const QString k = U(kind);
            t.insert(k + U(u"自然公園"), k + U(u"公"));
            t.insert(k + U(u"自然公園第１種"), k + U(u"公（１種）"));
            t.insert(k + U(u"自然公園第２種"), k + U(u"公（２種）"));
            t.insert(k + U(u"自然公園第３種"), k + U(u"公（３種）"));
            t.insert(k + U(u"自然公園（普通）"), k + U(u"公（普通）"));
        }
        return t;
    }();
    // Lookup needs the exact full name. The abbreviations are not keys themselves, so a second
    // call on the same variable would empty it: "国立公園" becomes "国立公" and then nothing.
    zone = table.value(Trim(zone));
    return zone;
}

QString FactorKindText(const QString &text) {
    // The order of this list decides, not the position in the text: "その他環境" gives "環境", but
    // "その他宅地" gives "他", because "他" is tried before "宅地".
    for (const char16_t *kind : {u"街路", u"画地", u"交通", u"行政", u"環境", u"他", u"自然", u"宅地"})
        if (text.contains(U(kind)))
            return U(kind);
    return QString();
}

QString ShapeIrregularText(const QString &shape) {
    const QString s = RTrimBlanks(shape);
    // The comparison ignores trailing blanks, but the shape is returned with them.
    return s == U(u"台形") || s == U(u"不整形") ? shape : QString();
}

QString UnpavedText(const QString &road) {
    return road.contains(U(u"未舗装")) ? RTrimBlanks(road) : QString();
}

QString DropMiddleLotText(const QString &text) {
    return text.contains(U(u"中間画地")) ? QString() : text;
}

QString DropNoneText(const QVariant &value) {
    // A number or Null gives an empty text, and "無" anywhere in the wording drops the whole of it.
    if (!isText(value) || value.toString().contains(U(u"無")))
        return QString();
    return value.toString();
}

QString PartyText(const QString &party, const QString &remark) {
    if (party.contains(U(u"売主")) || party.contains(U(u"買主")) || party.contains(U(u"仲介業者")))
        return U(u"契約当事者(") + party + QStringLiteral(")");
    // Here the remark takes the place of the party text, which is not printed itself.
    if (party.contains(U(u"その他")))
        return remark.isEmpty() ? U(u"その他") : U(u"その他(") + remark + QStringLiteral(")");
    return party;
}

QString PriceKindText(const QString &kind, const QString &limitedRemark, const QString &otherRemark) {
    // A kind that holds both words takes the remark for "その他" first; if that remark is empty, the
    // test for "限定価格" still gets its turn.
    if (kind.contains(U(u"その他")) && !otherRemark.isEmpty())
        return kind + QStringLiteral(" ( ") + otherRemark + QStringLiteral(" )");
    if (kind.contains(U(u"限定価格")) && !limitedRemark.isEmpty())
        return kind + QStringLiteral(" ( ") + limitedRemark + QStringLiteral(" )");
    return kind;
}

QString NormalOrText(const QString &text, const QString &text2, const QString &text3, const QString &remark) {
    // This test comes first, so "正常" wins even when text2 or text3 is filled. After it text2 goes
    // before text3, and text is the last resort.
    if (remark.contains(U(u"無")) && text.isEmpty())
        return U(u"正常");
    if (!text2.isEmpty())
        return text2;
    if (!text3.isEmpty())
        return text3;
    return text;
}

QString AppendUnitText(const QVariant &value, const QString &unit) {
    // A text "0" keeps its unit, while the number 0 gives an empty text.
    if (isText(value))
        return value.toString().isEmpty() ? QString() : value.toString() + unit;
    if (value.isNull() || !value.isValid())
        return QString();
    const double n = Nz_Num(value);
    return n == 0 ? QString() : CStr(n) + unit;
}

QString ParenText(const QString &value) {
    return value.isEmpty() ? QString() : QStringLiteral("(") + value + QStringLiteral(")");
}

QString CornerBracketText(const QString &value) {
    return value.isEmpty() ? QString() : U(u"｢") + value + U(u"｣");
}

QString OtherOrText(const QString &value, const QString &alternative) {
    return value.contains(U(u"その他")) ? alternative : value;
}

QString SecondIfSet(const QString &first, const QString &second) {
    return second.isEmpty() ? first : second;
}

QString CodeItem2Text(int enabled, double masterNo, double code, const QString &text) {
    if (enabled == 0 || masterNo == 0 || code == 0)
        return text;
    // The number is padded to two digits: master 5 leads to "sicd_305.MDB" and 13 to
    // "sicd_313.MDB".
    const QString path = ResolvePath(AddBackslash(folders().gszLotCodePath) + QStringLiteral("sicd_3") +
                                     VbFormat(masterNo, QStringLiteral("00")) + QStringLiteral(".MDB"));
    if (!FileExists(path))
        return text;
    QString result = text;
    Database db;
    try {
        if (DB_OpenReadOnly(db, path)) {
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            // Seek works on a table-type recordset with a current index, so the recordset type and
            // this line must come before it.
            rs.SetIndex(QStringLiteral("IDX2"));
            rs.Seek(QStringLiteral("="), code);
            if (!rs.NoMatch())
                result = RTrimBlanks(Nz_Str(rs.Value(U(u"項目2")))) + text;
            rs.Close();
        }
    } catch (const DbError &) {
        // The error may arrive after result was already changed, for instance from Close, so the
        // plain text is restored.
        result = text;
    }
    // Reached after success, after a failed open and after a caught DbError, so the database is
    // closed on each of these paths.
    DB_Close(db);
    return result;
}

QString CityLocationText(int enabled, double cityNo, const QString &location) {
    return CodeItem2Text(enabled, titleInfo().prefectureNo, cityNo, location);
}

bool IsLineStartForbidden(QChar ch) {
    static const QString forbidden = U(u"、。，．・？！゛゜ヽヾゝゞ々ー）｝」』!),.:;?}｡｣､･ｰﾞﾟ");
    return forbidden.contains(ch);
}

// Counts lines without building them. At width 4 "あいう" takes 2 lines, since the third character
// would make 6 bytes; "あい。" stays at 1, because the stop may run past the edge.
int WrapTextByBytes(const QString &text, int width) {
    if (text.isEmpty())
        return -1;
    int lines = 0;
    for (const QString &part : text.split(QStringLiteral("\r\n"))) {
        // Each part between line breaks counts at once, so an empty part still takes a line.
        ++lines;
        if (Cp932ByteLength(part) <= width)
            continue;
        qsizetype used = 0;
        for (qsizetype i = 0; i < part.size(); ++i) {
            // A surrogate pair is measured as one character, as half a pair has no meaningful byte
            // length. The addition to i at the end of the loop steps over its second half.
            const qsizetype n = part[i].isHighSurrogate() && i + 1 < part.size() ? 2 : 1;
            const QString ch = part.mid(i, n);
            const qsizetype bytes = Cp932ByteLength(ch);
            // A character wider than the whole line still takes a line of its own, never an empty one.
            if (used > 0 && used + bytes > width && !IsLineStartForbidden(ch[0])) {
                ++lines;
                used = 0;
            }
            used += bytes;
            i += n - 1;
        }
    }
    return lines;
}

} // namespace doza
