/*
 * Writes a lot's number to a page or a workbook and builds the lot, use and prefecture texts
 * printed with it. PutLotNumberFields wraps the target in NumberFields and then chooses the layout
 * for a single lot or for a list row. Settings and the shared page kind and print mode steer both
 * layouts, so these must be in place before the call; LotNumberScope sets them for a while and
 * puts the old values back. The remaining functions return texts and write no fields.
 */
#include "reports/SiteTexts.h"

#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// One instance shared by the whole program; pageDrawing() hands out a reference to it, so a change
// made by one drawer is seen by the next.
PageDrawingContext g_pageDrawing;

// These two use codes print as "(林)" in place of their number.
bool isForestUse(double useCode) {
    return useCode == 13 || useCode == 20;
}

// One page's or one list row's number fields, written where the print mode says.
class NumberFields {
public:
    // The print mode is read once, here, so a LotNumberScope must exist before the object is
    // built. Position 0 gives names such as "宅地4", and position 3 gives "宅地3-4".
    NumberFields(ReportPage *page, int position)
        : m_page(page), m_mode(printJob().giRptPrintMode), m_sheet(reportWorkbook().goXlsSheet),
          m_prefix(position == 0 ? U(u"宅地") : U(u"宅地") + QString::number(position) + QStringLiteral("-")) {}

    bool workbook() const { return m_mode == kPrintWorkbook; }
    // On a page, role 1 takes the name, 2 the first number and 3 the second with its dash, while 4
    // takes a text composed in one piece. Role 1 also takes the override text and the joined text
    // of a single lot in a workbook.
    void set(int role, const QVariant &value) const {
        Out_SetText(m_page, m_sheet, m_mode, m_prefix + QString::number(role), value);
    }
    // The first number goes to a workbook as a number; a page takes its plain decimal text.
    QVariant number(double value) const { return workbook() ? QVariant(value) : QVariant(CStr(value)); }
    // A long name on 様式1 to 様式3 gets narrower characters so that it stays inside its box.
    void narrowIfLong(int role, const QString &name) const {
        const int kind = pageDrawing().giPageKind;
        // Sixteen bytes are eight full-width characters, so the ninth brings in the narrower font.
        if (workbook() || kind < 1 || kind > 3 || Cp932ByteLength(Trim(name)) <= 16)
            return;
        const QString field = m_prefix + QString::number(role);
        Out_SetProp(m_page, m_sheet, m_mode, field, kPropZenFontWidth, 260);
        Out_SetProp(m_page, m_sheet, m_mode, field, kPropHanFontWidth, 130);
    }

private:
    ReportPage *m_page;
    int m_mode;
    SheetRef m_sheet;
    QString m_prefix;
};

// This format gives an empty text for 0, whereas secondText prints a 0 as "0".
QString firstText(double first) {
    return VbFormat(first, QStringLiteral("####"));
}

QString secondText(double second) {
    return VbFormat(second, QStringLiteral("#####0"));
}

// With the zero-fill setting a second number of 0 counts as present and is printed.
bool showsSecond(double second) {
    return second != 0 || gtSettings().LotNumberZeroFill == 1;
}

// The cases are ordered by precedence, and each that applies writes its field and returns. Later
// ones, the override among them, have no effect once an earlier one has matched.
void putSingle(const NumberFields &f, const QString &name, double first, double second,
               const std::optional<QString> &override) {
    const SettingsRecord &s = gtSettings();
    // Fixed-width form without the name: 5 and 12 give "05 － 012".
    if (s.SummaryStyleNo == 3 && s.TokyoNoUseNumber == 0) {
        f.set(4, VbFormat(first, QStringLiteral("00")) + U(u" － ") + VbFormat(second, QStringLiteral("000")));
        return;
    }
    // Under this setting the name alone is printed and both numbers are ignored.
    if (s.LotNumberAutoAlign == 1) {
        f.narrowIfLong(4, name);
        f.set(4, Trim(name));
        return;
    }
    if (override) {
        const int kind = pageDrawing().giPageKind;
        f.set(kind == 2 || kind == 3 ? 4 : 1, *override);
        return;
    }
    const bool hasName = !RTrimBlanks(name).isEmpty();
    const bool hasFirst = first != 0;
    const bool hasSecond = showsSecond(second);
    if (!hasName && hasSecond) {
        // Without a name the number goes into one field: 5 and 12 give "5 － 12". A second number
        // standing alone is widened and has no dash.
        f.set(4, hasFirst ? firstText(first) + U(u" － ") + secondText(second) : ToWide(secondText(second)));
        return;
    }
    // A workbook gets everything in one cell, so "中央", 5 and 12 become "中央5 － 12". A page spreads
    // the same parts over fields 1 to 3.
    if (f.workbook()) {
        QString text = Trim(name);
        if (hasFirst)
            text += firstText(first);
        if (hasSecond)
            text += U(u" － ") + secondText(second);
        f.set(1, text);
        return;
    }
    f.narrowIfLong(1, name);
    f.set(1, name);
    if (hasFirst)
        f.set(2, f.number(first));
    if (hasSecond)
        f.set(3, U(u" － ") + secondText(second));
}

void putListed(const NumberFields &f, const QString &name, double first, double second,
               const std::optional<QString> &override, bool nameOnly) {
    if (gtSettings().LotNumberAutoAlign == 1) {
        // Aligns to the right in nine characters: a name of five gets four blanks in front, and a
        // longer one keeps its last nine characters.
        f.set(4, (QString(9, u' ') + RTrimBlanks(name)).right(9));
        return;
    }
    if (override) {
        f.set(1, *override);
        return;
    }
    const bool hasName = !RTrimBlanks(name).isEmpty();
    const bool hasFirst = first != 0;
    // The nameOnly cases below are reached only when no second number is shown.
    if (showsSecond(second)) {
        if (!hasName) {
            f.set(4, hasFirst ? firstText(first) + U(u"－") + secondText(second) : ToWide(secondText(second)));
            return;
        }
        f.set(1, name);
        if (hasFirst)
            f.set(2, f.number(first));
        f.set(3, U(u" － ") + secondText(second));
        return;
    }
    if (nameOnly && hasName && !hasFirst) {
        f.set(4, RTrimBlanks(name));
        return;
    }
    if (nameOnly && !hasName && hasFirst) {
        // The first number stands alone here, so it is widened like a lone second number.
        f.set(4, ToWide(secondText(first)));
        return;
    }
    f.set(1, name);
    if (hasFirst)
        f.set(2, f.number(first));
}

} // namespace

PageDrawingContext &pageDrawing() {
    return g_pageDrawing;
}

void ResetPageDrawing() {
    g_pageDrawing = PageDrawingContext{};
}

// The old values are saved by the initialisers, before the body overwrites them. The destructor
// restores them, so nested scopes unwind correctly when they end in reverse order.
LotNumberScope::LotNumberScope(int kind, int mode)
    : m_kind(pageDrawing().giPageKind), m_mode(printJob().giRptPrintMode) {
    pageDrawing().giPageKind = kind;
    printJob().giRptPrintMode = mode;
}

LotNumberScope::~LotNumberScope() {
    pageDrawing().giPageKind = m_kind;
    printJob().giRptPrintMode = m_mode;
}

// Position 0 means a single lot, for which nameOnly has no effect; other positions are rows of a
// list.
void PutLotNumberFields(ReportPage *page, const QString &name, double first, double second, int position,
                        const std::optional<QString> &override, bool nameOnly) {
    const NumberFields fields(page, position);
    if (position == 0)
        putSingle(fields, name, first, second, override);
    else
        putListed(fields, name, first, second, override, nameOnly);
}

QString LotNumberText(const QString &name, double first, double second) {
    QString text;
    if (!RTrimBlanks(name).isEmpty())
        text = Trim(name) + QStringLiteral(" ");
    if (first != 0)
        text += firstText(first);
    if (showsSecond(second)) {
        // The dash needs something before it, so a lone second number prints bare. "中央", 5 and 12
        // give "中央 5 － 12".
        if (!text.isEmpty())
            text += U(u" － ");
        text += secondText(second);
    }
    return text;
}

QString LotUseNoText(double useCode) {
    return isForestUse(useCode) ? U(u"(林)") : FormatPrintNum(useCode, QStringLiteral("#"));
}

QString LotUseNoText2(double useCode) {
    return LotUseNoText(useCode);
}

QString PrefectureKindText(double prefectureCode) {
    if (prefectureCode == 1)
        return U(u"(道)");
    if (prefectureCode == 13)
        return U(u"(都)");
    if (prefectureCode == 26 || prefectureCode == 27)
        return U(u"(府)");
    // Any other code, 0 included, counts as "県".
    return U(u"(県)");
}

QString CityNameWithPrefKind(const QString &cityName, double useCode) {
    if (isForestUse(useCode))
        return cityName;
    // The kind comes from the first prefecture in the default settings, not from the lot. An empty
    // name stays empty, because AppendUnitText adds nothing to it.
    return AppendUnitText(cityName, PrefectureKindText(defaultInfo().gaSetteiPrefCode[0]));
}

QString CityNameText(const QString &cityName, double) {
    return cityName;
}

// Mode 1 adds the prefecture kind and mode 0 leaves it out; another mode gives an empty text. "中央"
// with use 5, branch 2 and prefecture 13 becomes "中央(都)5-2" in mode 1 and "中央5-2" in mode 0. For a
// forest use "(林)" replaces both kind and number.
QString AppendPrefKindSuffix(int mode, const QString &text, double useCode, double branch, double prefectureCode) {
    if (mode != 0 && mode != 1)
        return QString();
    QString result = text;
    // The suffixes are three characters long in half-width and full-width brackets alike, so one
    // tail serves both comparisons.
    const QString tail = text.right(3);
    if (isForestUse(useCode)) {
        if (tail != U(u"(林)") && tail != U(u"（林）"))
            result += U(u"(林)");
    } else {
        // A name that already ends in its kind gets no second one.
        static const char16_t *const kinds[] = {u"(道)", u"（道）", u"(都)", u"（都）",
                                                u"(府)", u"（府）", u"(県)", u"（県）"};
        if (mode == 1 &&
            std::none_of(std::begin(kinds), std::end(kinds), [&](const char16_t *k) { return tail == U(k); }))
            result += PrefectureKindText(prefectureCode);
        result += VbFormat(useCode, QStringLiteral("#"));
    }
    if (branch != 0)
        result += QStringLiteral("-") + CStr(branch);
    return result;
}

} // namespace doza
