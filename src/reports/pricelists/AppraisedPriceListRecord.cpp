// The record pages (調書) of the appraised-price list: the register's main items of the same lots as the price
// page of the same number, drawn at fixed columns or, on the prefectural forms, into named fields.
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/output/ReportFields.h"
#include "reports/pricelists/AppraisedPriceListPages.h"

namespace doza {

using namespace price_page;

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
constexpr int kColumnWidth = 3500;

bool IsBlank(const QString &text) {
    return RTrimBlanks(text).isEmpty();
}

// "水道", "ガス", "下水" for the utilities that are there (neither empty nor "無").
QString UtilitiesText(const Recordset &reg) {
    // With 上水道 and 下水道 present and 都市ガス "無" the text is "水道，下水"; the separator goes in only once a
    // word stands before it.
    QString text;
    const std::pair<const char *, const char *> items[] = {
        {"上水道", "水道"}, {"都市ガス", "ガス"}, {"下水道", "下水"}};
    for (const auto &[field, word] : items) {
        const QString v = RTrimBlanks(Str(reg, field));
        if (v.isEmpty() || v == u"無")
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("，");
        text += QString::fromUtf8(word);
    }
    return text;
}

// The letters appear only when both counts are there: 5 and 1 give "5Ｆ 1Ｂ", 5 and 0 give "5". Zero
// counts as not recorded.
QString FloorsText(double above, double below) {
    if (above != 0 && below != 0)
        return CStr(above) + QStringLiteral("Ｆ ") + CStr(below) + QStringLiteral("Ｂ");
    if (above != 0)
        return CStr(above);
    if (below != 0)
        return CStr(below);
    return {};
}

// A ratio needs both sides, so one zero side leaves the whole text empty.
QString ShapeRatioText(const Recordset &reg) {
    const double a = Num(reg, "対象形状比1"), b = Num(reg, "対象形状比2");
    if (a == 0 || b == 0)
        return {};
    return FormatPrintNum(a, QStringLiteral("##.#")) + QStringLiteral("：") + FormatPrintNum(b, QStringLiteral("##.#"));
}

// Zero means no width is recorded; the empty text avoids a lone "ｍ".
QString WidthText(double width) {
    return width == 0 ? QString() : FormatPrintNum(width, QStringLiteral("##.#")) + QStringLiteral("ｍ");
}

QString Distance(double metres, int noWord) {
    return DistanceText(metres, noWord);
}

// Whole names are compared, so the caller trims trailing blanks first.
bool IsCityPlanArea(const QString &area) {
    for (const char *a : {"市街化区域", "市街化調整区域", "準都市計画区域", "都市計画区域外"})
        if (area == QString::fromUtf8(a))
            return true;
    return false;
}

// No name is in both this list and the one above. An area in neither gets no area line and no
// ratio line in RecordRow::zoning.
bool IsUnzonedArea(const QString &area) {
    for (const char *a : {"未線引都市計画区域", "未線引き区域", "非線引都市計画区域", "非線引き区域"})
        if (area == QString::fromUtf8(a))
            return true;
    return false;
}

// Draws the numbers of the text-drawn record row.
struct RecordRow {
    // The row is built from six values, d to t; c and o take their initialisers, which read d, so
    // d must stay declared before them. i is the row on the page, k the position in the whole
    // list, t the top of the row.
    PriceListPageDrawer &d;
    ReportPage &page;
    const Recordset &reg;
    int i, k, t;
    const RecordColumns &c = d.layout.record;
    const AppraisedPriceListOptions &o = d.options();

    // On the Chiba layouts the second call replaces the size just set, so the width and height
    // passed in matter only for the others.
    void reportFont(int width, int height) {
        Font(page, width, height);
        if (d.layout.chiba)
            Font(page, 300, 300, kGothic);
    }

    // The font set on the page carries over from one column to the next, so the order matters.
    // use() sets the size that the later columns keep, and zoning() may narrow it because it is
    // drawn last.
    void draw() {
        Right(page, c.number, t + 500, d.numberText(k));
        const LotKey &key = d.run.lastKey();
        const QString abbreviation = Str(reg, "略称");
        // The pointer and the mode must agree: 0 goes with an abbreviation, -1 with nullptr. The
        // abbreviation is held in a local variable so that its address stays valid during the
        // call.
        const bool abbrev = gtSettings().LotNumberAbbrev == 1;
        DrawLotNumberCell(page, c.lot, t, key.lotNo, key.lotNo1, key.lotNo2, abbrev ? &abbreviation : nullptr,
                          abbrev ? 0 : -1);
        Right(page, c.area, t + 500, FormatPrintNum(Num(reg, "地積"), QStringLiteral("###,###,##0.00")));
        shape();
        use();
        road();
        Left(page, c.utilities, t + 500, kColumnWidth, UtilitiesText(reg));
        station();
        zoning();
    }

    void shape() {
        const QString form = Str(reg, "対象形状");
        // With this option the cell holds three lines, at 150, 500 and 850 below the row top, and
        // starts 150 further left; otherwise it holds two, at 300 and 700.
        if (o.check1[2]) {
            const int x = c.shape - 150;
            QString frontage;
            if (const double w = Num(reg, "標準間口"); w != 0)
                frontage = QStringLiteral("間口") + FormatDecimalText(w, 0) + QStringLiteral("m");
            // The space is added only after a frontage, so a depth alone starts without one.
            if (const double dep = Num(reg, "標準奥行"); dep != 0)
                frontage += (frontage.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("奥行") +
                            FormatDecimalText(dep, 0) + QStringLiteral("m");
            Left(page, x, t + 850, kColumnWidth, frontage);
            Left(page, x, t + 150, kColumnWidth, form);
            Left(page, x, t + 500, kColumnWidth, ShapeRatioText(reg));
        } else {
            Left(page, c.shape, t + 300, kColumnWidth, form);
            Left(page, c.shape, t + 700, kColumnWidth, ShapeRatioText(reg));
        }
    }

    void use() {
        const QString current = Str(reg, "対象利用現況");
        // More than 22 bytes, or 11 double-byte characters, is drawn in a narrower font so that it
        // fits the field.
        if (AnsiByteLen(current) > 22)
            Font(page, 230, 280);
        Text(page, Row("利用の現況", i), current);
        // Runs whether or not the font was narrowed. Without it a long text would leave the
        // structure line and the columns after it narrow.
        reportFont(280, 280);
        const QString structure = RTrimBlanks(Str(reg, "対象構造"));
        // The floors are printed only behind a structure; without one they are left out even when
        // recorded.
        if (!structure.isEmpty())
            Left(page, c.use, t + 700, kColumnWidth,
                 structure + QLatin1Char(' ') + FloorsText(Num(reg, "対象階層F"), Num(reg, "対象階層B")));
    }

    // Three lines: bearing and width, road type, then the side road. The bearing "駅前" is spelled
    // out as "駅前広場", and a blank one leaves no leading space.
    void road() {
        const QString bearing = Str(reg, "道路方位");
        QString line;
        if (bearing == u"駅前")
            line = QStringLiteral("駅前広場 ");
        else if (!IsBlank(bearing))
            line = bearing + QLatin1Char(' ');
        line += WidthText(Num(reg, "道路幅員"));
        Left(page, c.road, t + 150, kColumnWidth, line);
        Left(page, c.road, t + 500, kColumnWidth, Str(reg, "道路種別"));
        const QString side = Str(reg, "側道方位");
        Left(page, c.road, t + 850, kColumnWidth,
             (IsBlank(side) ? QString() : side + QLatin1Char(' ')) + Str(reg, "側道状況"));
    }

    // The station goes first and the bus stop is used only when no station is recorded; with
    // neither, the cell stays empty. The distance is right-aligned to end 3300 from the column's
    // left edge.
    void station() {
        QString name, distance;
        if (const QString s = Str(reg, "最寄駅"); !IsBlank(s)) {
            name = s;
            distance = Distance(Num(reg, "最寄駅m"), 0);
        } else if (const QString b = Str(reg, "最寄バス停"); !IsBlank(b)) {
            name = b + QStringLiteral("バス停");
            distance = Distance(Num(reg, "最寄バス停m"), 0);
        } else {
            return;
        }
        Text(page, Row("駅名", i), name);
        Right(page, c.station + 3300, t + 700, distance);
    }

    void zoning() {
        const double coverage = Num(reg, "指定建ぺい率");
        // The option chooses which floor-area ratio is printed, in the ratio pair and in the
        // abbreviated text alike.
        const double floor = o.check1[1] ? Num(reg, "基準容積率") : Num(reg, "指定容積率");
        const QString area = RTrimBlanks(Str(reg, "区域"));
        QString zone = Str(reg, "用途地域");
        // Both lambdas hold references and compute only when called, so just the form chosen by
        // check1[0] is built.
        const auto ratioPair = [&] { return RatioPairText(zone, 0, 0, coverage, floor, area); };
        const auto abbrev = [&] { return ZoningAbbrevText(zone, 0, 0, coverage, floor, area); };
        if (IsCityPlanArea(area)) {
            // The call gets a copy, so the ratio line below still works from the register's own
            // use district.
            QString z = zone;
            const QString first = CityPlanZoningText(area, z);
            if (!first.isEmpty())
                Left(page, c.zoning, t + 150, kColumnWidth, first);
            Left(page, c.zoning, t + 500, kColumnWidth, o.check1[0] ? ratioPair() : abbrev());
        } else if (IsUnzonedArea(area)) {
            const QString trimmed = RTrimBlanks(zone);
            // An empty use district and both spellings of "not designated" count as none; the
            // first line then shows the area mark alone.
            const bool none = trimmed.isEmpty() || trimmed == u"無指定" || trimmed == u"指定無";
            const QString zonePart = none ? QString() : zone;
            if (o.check1[4]) {
                Left(page, c.zoning, t + 150, kColumnWidth, QStringLiteral("（都）") + zonePart);
            } else {
                Left(page, c.zoning, t + 150, kColumnWidth, QStringLiteral("都") + zonePart);
                // Drawn at the same place as the line above, so that the circle surrounds its
                // first character "都".
                Left(page, c.zoning, t + 150, kColumnWidth, QStringLiteral("○"));
            }
            // The ratio pair, when chosen, is printed even without a use district; the abbreviated
            // form is left empty in that case.
            Left(page, c.zoning, t + 500, kColumnWidth, o.check1[0] ? ratioPair() : none ? QString() : abbrev());
        }
        const QString fire = Str(reg, "防火規制");
        // Only these two fire rules are printed, in short form; any other value leaves the line to
        // the optional 行政その他1.
        QString third = fire == u"防火地域"     ? QStringLiteral("防火")
                        : fire == u"準防火地域" ? QStringLiteral("準防")
                                                : QString();
        if (o.check1[5] && !IsBlank(Str(reg, "行政その他1")))
            third += QLatin1Char(' ') + Str(reg, "行政その他1");
        // The narrow font need not be undone here, since recordPage sets the font again for each
        // lot.
        if (AnsiByteLen(third) > 22)
            Font(page, 190, 280);
        Left(page, c.zoning, t + 850, kColumnWidth, third);
    }
};

// Fills the named fields of a prefectural record row.
void FieldRow(PriceListPageDrawer &d, ReportPage &page, const Recordset &reg, int i, int k) {
    const AppraisedPriceListOptions &o = d.options();
    // Each field name is a base plus the row on the page, so the three helpers below address the
    // current row without repeating i.
    const auto field = [&](const char *base) { return Row(base, i); };
    const auto put = [&](const char *base, const QString &value) { Text(page, field(base), value); };
    const auto copy = [&](const char *base, const char *name) { put(base, Str(reg, name)); };

    // Going through a number drops leading zeros: "0012" is printed as "12". An empty number
    // leaves the field untouched.
    if (const QString n = d.numberText(k); !n.isEmpty())
        put("整理番号", CStr(Val(n)));
    const LotKey &key = d.run.lastKey();
    const QString abbreviation = Str(reg, "略称");
    QString lot = RecordLotNumberText(key.lotNo, key.lotNo1, key.lotNo2,
                                      gtSettings().LotNumberAbbrev == 1 ? &abbreviation : nullptr);
    if (o.check1[7]) {
        // The length is measured after narrowing, so only a lot number still over 8 bytes gets the
        // tighter character pitch.
        lot = ToNarrow(lot);
        if (AnsiByteLen(lot) > 8) {
            Prop(page, field("標準宅地番号"), kPropZenCharacterPitch, 240);
            Prop(page, field("標準宅地番号"), kPropHanCharacterPitch, 120);
        }
    }
    put("標準宅地番号", lot);
    put("幅員", WidthText(Num(reg, "道路幅員")));
    copy("舗装の有無", "道路舗装");
    copy("道路の種別", "道路種別");
    copy("系統連続性", "道路系統");
    const int noWord = gtSettings().PrintStyleNo == 3 ? 1 : 0;
    // Unlike the drawn row, which shows the station or the bus stop, these forms have a field for
    // each. The name stands on the first line and the distance on the second.
    put("最寄駅への距離", Str(reg, "最寄駅") + QStringLiteral("\r\n") + Distance(Num(reg, "最寄駅m"), noWord));
    put("最寄ﾊﾞｽ停への距離",
        Str(reg, "最寄バス停") + QStringLiteral("\r\n") + Distance(Num(reg, "最寄バス停m"), noWord));
    // These form fields carry the same names as the register fields, so one name serves for both.
    for (const char *name : {"上水道", "下水道", "都市ガス", "区域", "用途地域"})
        copy(name, name);
    put("指定建ぺい率", FormatPrintNum(Num(reg, "指定建ぺい率"), QStringLiteral("###,##0")));
    put("指定容積率", FormatPrintNum(Num(reg, "指定容積率"), QStringLiteral("###,##0")));
    put("標準的画地_規模", FormatPrintNum(Num(reg, "標準規模"), QStringLiteral("###,###,##0.00")));
    put("評価対象地_規模", FormatPrintNum(Num(reg, "対象規模"), QStringLiteral("###,###,##0.00")));
    copy("標準的画地_形状", "標準形状");
    copy("評価対象地_形状", "対象形状");
    const std::pair<const char *, const char *> sizes[] = {{"標準的画地_間口", "標準間口"},
                                                           {"標準的画地_奥行", "標準奥行"},
                                                           {"評価対象地_間口", "対象間口"},
                                                           {"評価対象地_奥行", "対象奥行"}};
    for (const auto &[base, name] : sizes)
        put(base, FormatDecimalText(Num(reg, name), 0));
    const auto height = [&](const char *base, const QString &prefix) {
        const QByteArray p = prefix.toUtf8();
        // The prefix selects the set of register fields: "標準" reads 標準高低差区分, 標準高低差1, 標準高低差2 and
        // 標準高低差. The byte arrays are named variables because the readers take plain pointers into
        // them.
        const QByteArray kind = p + "高低差区分", d1 = p + "高低差1", d2 = p + "高低差2", item = p + "高低差";
        const double from = Num(reg, d1.constData()), to = Num(reg, d2.constData());
        QString text =
            HeightDiffText(RTrimBlanks(Str(reg, kind.constData())), from, to, RTrimBlanks(Str(reg, item.constData())));
        // One nonzero figure is enough for the numeric style, where 18 and 19 also lose half-width
        // and full-width spaces. With no figures the field gets a font height of 180 and the
        // default pitch.
        if (from != 0 || to != 0) {
            Prop(page, field(base), kPropDefaultPitch, false);
            if (d.layout.code == 18 || d.layout.code == 19)
                text.remove(QLatin1Char(' ')).remove(QChar(0x3000));
        } else {
            Prop(page, field(base), kPropZenFontHeight, 180);
            Prop(page, field(base), kPropHanFontHeight, 180);
            Prop(page, field(base), kPropDefaultPitch, true);
        }
        put(base, text);
    };
    height("標準的画地_高低差", QStringLiteral("標準"));
    height("評価対象地_高低差", QStringLiteral("対象"));
    copy("標準的画地_接面関係", "標準接面関係");
    copy("評価対象地_接面関係", "対象接面関係");
    copy("評価対象地_利用の現況", "対象利用現況");
    const auto longText = [&](const char *base, const char *name) {
        const QString text = Str(reg, name);
        // Over 40 bytes, or 20 double-byte characters, the font and pitches shrink for this field
        // alone; the text itself is not cut.
        if (AnsiByteLen(text) > 40)
            for (const auto &[prop, value] : {std::pair{kPropZenFontHeight, 200},
                                              {kPropZenFontWidth, 200},
                                              {kPropHanFontWidth, 100},
                                              {kPropZenCharacterPitch, 200},
                                              {kPropLinePitch, 200}})
                Prop(page, field(base), prop, value);
        put(base, text);
    };
    longText("標準的画地_標準的使用", "標準標準的使用");
    longText("評価対象地_最有効使用", "対象最有効使用");
}

} // namespace

// An abbreviation is returned as it is, even when empty. Otherwise ("本町", 5, 3) gives "本町", a line
// break and "5 － 3", while ("本町", 5, 0) stops after the 5.
QString RecordLotNumberText(const QString &name, double no1, double no2, const QString *abbreviation) {
    if (abbreviation)
        return *abbreviation;
    const QString six = QStringLiteral("######");
    const bool named = !RTrimBlanks(name).isEmpty();
    if (named && no1 != 0 && no2 != 0)
        return name + QStringLiteral("\r\n") + VbFormat(no1, six) + QStringLiteral(" － ") + VbFormat(no2, six);
    // A lot with only the second number has no name or dash to go with it, so it is printed alone
    // in full-width digits.
    if (!named && no1 == 0 && no2 != 0)
        return ToWide(VbFormat(no2, six));
    QString text = name;
    if (no1 != 0)
        text += QStringLiteral("\r\n") + CStr(no1);
    if (no2 != 0)
        text += QStringLiteral(" － ") + VbFormat(no2, six);
    return text;
}

// True also when the layout has no record form, so the run goes on; false means the form file is
// missing and ends it.
bool PriceListPageDrawer::recordPage(int p) {
    if (!layout.recordForm)
        return true;
    std::unique_ptr<ReportPage> page = openPage(layout.recordForm);
    if (!page)
        return false;
    ReportPage &pg = *page;
    const bool fields = IsRecordFormLayout(layout);
    header(pg, p, layout.recordTitle, options().imText1[3], layout.code != 18 && layout.code != 19);
    // Fixed here rather than taken from the layout. Each layout with a record form has the same 10
    // rows of 1200 from 5350, which keeps record page p on the same lots as price page p; a layout
    // with other rows would break that.
    constexpr int kRows = 10, kPitch = 1200, kFirst = 5350;
    for (int i = 1; i <= kRows; ++i) {
        // Row 3 of page 2 is list position 13 and is drawn from 2 * 1200 + 5350 = 7750.
        const int k = (p - 1) * kRows + i;
        // takeLot puts the lot into the shared key that the seek and the lot-number text use, so
        // it must come first.
        if (!takeLot(k))
            continue;
        // Set for each lot because the row before may have left another size behind.
        Font(pg, 250, 280);
        if (layout.chiba)
            Font(pg, 300, 300, kGothic);
        if (seek(reg, haveReg)) {
            if (fields)
                FieldRow(*this, pg, reg, i, k);
            else
                RecordRow{*this, pg, reg, i, k, (i - 1) * kPitch + kFirst}.draw();
        }
        // Called for each lot taken, even when the register has no record for it and its row stays
        // blank.
        advance();
    }
    closePage(page);
    return true;
}

} // namespace doza
