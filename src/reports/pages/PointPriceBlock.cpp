/*
 * Prints the two published price points of a lot, 公示 and 基準, from its row in SI_08.MDB.
 * PointWriter joins a point's short mark to a field name to read the record, and its long word to
 * a field name to write the report. The page kind decides what follows the header: 様式3 gets the
 * breakdown rows, while 補足1 gets the monthly rate, the standardization by category and then the
 * comparison items. A point whose 価格1 is 0 is not filled in at all.
 */
#include "reports/pages/PointPriceBlock.h"

#include "common/EraDate.h"
#include "common/RecordHelpers.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/BlockTexts.h"
#include "common/SettingsRecord.h"

#include <array>

namespace doza {

namespace {

// One point of the record: its field mark in the database and its word in the report fields.
struct Point {
    QString src; // 公 / 基
    QString out; // 公示 / 基準
    bool benchmark = false;
};

// Standardization categories as the record names them, with the word of their report fields and the total.
struct Category {
    const char16_t *condition;
    const char16_t *word;
};
// Condition and word differ only for 交通接近, whose report fields and total say just 交通. The position
// in this table also serves as the index of the line counters in standardizationByItems.
constexpr Category kCategories[] = {
    {u"街路", u"街路"}, {u"交通接近", u"交通"}, {u"環境", u"環境"},
    {u"画地", u"画地"}, {u"行政", u"行政"},     {u"その他", u"その他"},
};

// The fixed rows of the regional breakdown in the Yokohama 2024 layout.
constexpr const char16_t *kYokohamaGroups[] = {u"街路条件", u"交通接近条件", u"環境条件", u"行政的条件", u"その他条件"};

// Breakdown values are printed to one decimal at most: "0.0" through the formatter, read back.
double round1(double v) {
    // A value such as 2.34 becomes "2.3" and then 2.3, and 0.04 becomes 0, so what is printed and
    // what is compared with 0 later are the same number.
    return v == 0 ? 0 : VbFormat(v, QStringLiteral("0.0")).toDouble();
}

// Holds references only: the context and the recordset must outlive the writer, and the recordset
// must still be open whenever a method reads from it.
class PointWriter {
public:
    PointWriter(PageContext &ctx, Recordset &rs) : m_ctx(ctx), m_rs(rs), m_s(gtSettings()) {}

    // The short mark goes in front of the name, so 価格1 of the official point is read from 公価格1.
    double num(const Point &p, const QString &field) const { return Nz_Num(m_rs.Value(p.src + field)); }
    QString str(const Point &p, const QString &field) const { return RTrimBlanks(Nz_Str(m_rs.Value(p.src + field))); }
    double price(const Point &p) const { return num(p, QStringLiteral("価格1")); }

    void put(const QString &field, const QString &text) {
        Out_SetText(m_ctx.page, m_ctx.sheet, m_ctx.mode, field, text);
    }
    // For item names, whose length varies: the field is narrowed for the value before the text is
    // written.
    void putItem(const QString &field, const QString &text) {
        H24_FitFieldFont(m_ctx.page, m_ctx.sheet, m_ctx.mode, field, text);
        put(field, text);
    }
    void setLineVisible(const QString &line, bool visible) {
        Out_SetProp(m_ctx.page, m_ctx.sheet, m_ctx.mode, line, kPropVisible, visible);
    }
    QString signedText(double v, bool force) const {
        return SignedNumText(v, m_s.KijunPrintMinusTriangle, m_s.KijunPrintPlusSign, m_s.KijunPrintOneDecimal, force);
    }

    // One line per point on 様式3 (Line公示), two on 補足1 (Line公示1, Line公示2). Other page kinds get an
    // empty list, so the loops over it do nothing.
    QStringList slashLines(const Point &p) const {
        if (giPageKind() == kPageForm3)
            return {QStringLiteral("Line") + p.out};
        if (giPageKind() == kPageSupp1)
            return {QStringLiteral("Line") + p.out + u'1', QStringLiteral("Line") + p.out + u'2'};
        return {};
    }

    void header(const Point &p) {
        // The numbering shifts by one between record and report: the record's 番号 goes to field
        // 番号1, its 番号1 to field 番号2, and its 番号2 to field 番号3.
        const double use = num(p, QStringLiteral("番号1"));
        const QString name = str(p, QStringLiteral("番号"));
        put(p.out + QStringLiteral("番号1"), p.benchmark ? CityNameWithPrefKind(name, use) : CityNameText(name, use));
        put(p.out + QStringLiteral("番号2"), LotUseNoText(use));
        put(p.out + QStringLiteral("番号3"), FormatPrintNum(num(p, QStringLiteral("番号2")), QStringLiteral("#")));
        const QString era = str(p, QStringLiteral("和暦"));
        // This field starts with the short mark (公和暦), unlike the other fields of the header,
        // which start with p.out.
        if (!era.trimmed().isEmpty())
            put(p.src + QStringLiteral("和暦"), era);
        // A year or month of 0 means none is recorded, and the field is then not written at all.
        if (const double year = num(p, QStringLiteral("年")); year != 0)
            put(p.out + QStringLiteral("年"), EraYearText(static_cast<qint32>(year), QString()));
        if (const double month = num(p, QStringLiteral("月")); month != 0)
            put(p.out + QStringLiteral("月"), CStr(month));
        put(p.out + QStringLiteral("価格"), FormatPrintNum(price(p), QStringLiteral("#,###")));
        const bool oneDecimal = m_s.KijunPrintOneDecimal == 1;
        const double time = num(p, QStringLiteral("時点"));
        // Field numbers 53, 54 and 55 stand for the time, standardization and regional
        // corrections. TimeRateOneDecimal affects 53 alone, whereas KijunPrintOneDecimal affects
        // all three.
        put(p.out + QStringLiteral("53"),
            time == 0 ? QString() : CorrectionRateText(time, oneDecimal || m_s.TimeRateOneDecimal == 1));
        const double standard = num(p, QStringLiteral("標準化"));
        put(p.out + QStringLiteral("54"), standard == 0 ? QString() : CorrectionRateText(standard, oneDecimal));
        const double regional = num(p, QStringLiteral("地域格差"));
        // A missing regional rate prints the slash mark, while the two rates before it are left
        // blank when they are 0.
        put(p.out + QStringLiteral("55"), regional == 0 ? SlashMarkText() : CorrectionRateText(regional, oneDecimal));
    }

    // For 公示, column 55, row 2, part 1 this gives 公示55-2-1. Part 1 is the item name and part 2 its
    // rate.
    static QString rowField(const Point &p, int column, int row, int part) {
        return QStringLiteral("%1%2-%3-%4").arg(p.out).arg(column).arg(row).arg(part);
    }

    void breakdown(const Point &p, bool yokohama) {
        for (int j = 1; j <= 5; ++j) {
            const QString item = str(p, QStringLiteral("時点内訳%1").arg(j));
            double rate = num(p, QStringLiteral("時点格差%1").arg(j));
            if (p.benchmark)
                rate = round1(rate); // the official point's rate is printed as stored
            putItem(rowField(p, 53, j, 1), item);
            // The force flag follows the item name, so a rate of 0 is passed on differently beside
            // a name than in an empty row.
            put(rowField(p, 53, j, 2), signedText(rate, !item.isEmpty()));
        }
        for (int j = 1; j <= 6; ++j) {
            const QString item = str(p, QStringLiteral("標準化内訳%1").arg(j));
            const double rate = round1(num(p, QStringLiteral("標準化格差%1").arg(j)));
            putItem(rowField(p, 54, j, 1), item);
            put(rowField(p, 54, j, 2), signedText(rate, !item.isEmpty()));
        }
        regionalRows(p, yokohama);
    }

    void regionalRows(const Point &p, bool yokohama) {
        std::array<QString, 5> names;
        std::array<double, 5> rates{};
        for (int j = 0; j < 5; ++j) {
            names[j] = str(p, QStringLiteral("地域内訳%1").arg(j + 1));
            // Brings the name to the wording of kYokohamaGroups, since the Yokohama layout finds
            // its row by an exact match. The other layouts print the changed wording too.
            names[j].replace(U(u"行政条件"), U(u"行政的条件"));
            rates[j] = round1(num(p, QStringLiteral("地域格差%1").arg(j + 1)));
        }
        // This setting is tested first and so takes precedence over the Yokohama layout.
        if (m_s.SalesOptionAsOther == 1) {
            int row = 0;
            // Closes the gaps: with only entries 1 and 3 filled, they are printed in rows 1 and 2,
            // and the loop below blanks rows 3 to 5. An entry is dropped only when its name is
            // empty and its rate is 0.
            for (int j = 0; j < 5; ++j) {
                if (names[j].isEmpty() && rates[j] == 0)
                    continue;
                ++row;
                putItem(rowField(p, 55, row, 1), names[j]);
                put(rowField(p, 55, row, 2), signedText(rates[j], !names[j].isEmpty()));
            }
            for (++row; row <= 5; ++row) {
                put(rowField(p, 55, row, 1), QString());
                put(rowField(p, 55, row, 2), QString());
            }
            return;
        }
        if (yokohama) {
            // The form names the five groups itself; what this block wrote stands for the fields' texts, which a
            // workbook cannot give back.
            std::array<QString, 5> written;
            // Remembers each text it puts out, so that the loop below can tell a row already
            // filled from one still waiting for its zero.
            auto write = [&](int row, const QString &text) {
                written[row] = text;
                put(rowField(p, 55, row + 1, 2), text);
            };
            for (int j = 0; j < 5; ++j) {
                // The zero goes in only where nothing has been written, because an earlier entry
                // may already have filled this row. If entry 1 is 環境条件, row 3 gets its rate at j =
                // 0 and keeps it at j = 2. A row that got a zero is still overwritten when a later
                // entry names its group. A name matching no group is not printed.
                if (written[j].isEmpty())
                    write(j, signedText(0, true));
                for (int g = 0; g < 5; ++g)
                    if (names[j] == U(kYokohamaGroups[g]))
                        write(g, signedText(rates[j], true));
            }
            return;
        }
        for (int j = 0; j < 5; ++j) {
            putItem(rowField(p, 55, j + 1, 1), names[j]);
            put(rowField(p, 55, j + 1, 2), signedText(rates[j], !names[j].isEmpty()));
        }
    }

    QString categoryField(const Point &p, const Category &c, const char16_t *tail) const {
        // Gives 公示-標準-交通-率 for the tail "-率"; standardizationTotals passes no tail and writes to
        // 公示-標準-交通.
        return p.out + U(u"-標準-") + U(c.word) + U(tail);
    }
    // The total is read from the record (公標準化街路 and so on), not added up from the items.
    double categoryTotal(const Point &p, const Category &c) const { return round1(num(p, U(u"標準化") + U(c.word))); }

    void standardizationByItems(const std::array<Point, 2> &points) {
        std::array<std::array<int, 6>, 2> lines{};
        for (int n = 1; n <= 6; ++n) {
            for (int i = 0; i < 2; ++i) {
                const Point &p = points[i];
                if (price(p) == 0)
                    continue;
                const QString condition = str(p, QStringLiteral("標準化条件%1").arg(n)).trimmed();
                for (int c = 0; c < 6; ++c) {
                    if (condition != U(kCategories[c].condition))
                        continue;
                    const int line = lines[i][c]++;
                    const QString item = str(p, QStringLiteral("標準化内訳%1").arg(n));
                    const double rate = round1(num(p, QStringLiteral("標準化格差%1").arg(n)));
                    Out_SetListText(m_ctx.page, m_ctx.sheet, m_ctx.mode, categoryField(p, kCategories[c], u"-要因"), 0,
                                    line, item);
                    Out_SetListText(m_ctx.page, m_ctx.sheet, m_ctx.mode, categoryField(p, kCategories[c], u"-率"), 0,
                                    line, signedText(rate, true));
                }
            }
        }
        for (const Point &p : points) {
            if (price(p) == 0)
                continue;
            for (const Category &c : kCategories)
                put(categoryField(p, c, u"-率合計"), signedText(categoryTotal(p, c), true));
        }
    }

    void standardizationTotals(const std::array<Point, 2> &points) {
        for (const Point &p : points) {
            if (price(p) == 0)
                continue;
            // The cells get the text format "@" before they are filled, since Excel would
            // otherwise read a signed text as a number.
            if (m_ctx.mode == kPrintWorkbook)
                for (const Category &c : kCategories)
                    Excel_FormatRange(m_ctx.sheet, categoryField(p, c, u""), kXlRight, kXlCentre, QStringLiteral("@"));
            for (const Category &c : kCategories)
                put(categoryField(p, c, u""), signedText(categoryTotal(p, c), true));
        }
    }

private:
    PageContext &m_ctx;
    Recordset &m_rs;
    const SettingsRecord &m_s;
};

} // namespace

void H24_PublishedPointBlock(PageContext &ctx) {
    const bool yokohama = YokohamaLayoutOn(ctx);
    // Without a row nothing is touched, not even the slash lines. A DbError from the lookup is not
    // caught here.
    std::optional<Recordset> row = ReportLotRow(QStringLiteral("SI_08.MDB"), ctx.call.key);
    if (!row)
        return;
    Recordset &rs = *row;
    const SettingsRecord &s = gtSettings();
    PointWriter w(ctx, rs);
    const std::array<Point, 2> points{Point{U(u"公"), U(u"公示"), false}, Point{U(u"基"), U(u"基準"), true}};
    for (const Point &p : points) {
        const QStringList lines = w.slashLines(p);
        // The lines are hidden first, so a point with a price never keeps a slash, whatever the
        // form's own default is.
        for (const QString &line : lines)
            w.setLineVisible(line, false);
        // The slash needs both prices to be 0. With 価格1 at 0 and 価格2 filled, the point gets
        // neither a slash nor any text.
        if (w.price(p) == 0 && w.num(p, QStringLiteral("価格2")) == 0 && s.KijunPrintSlashWhenNone == 1)
            for (const QString &line : lines)
                w.setLineVisible(line, true);
        if (w.price(p) == 0)
            continue;
        w.header(p);
        if (giPageKind() == kPageForm3)
            w.breakdown(p, yokohama);
    }
    if (giPageKind() == kPageSupp1) {
        for (const Point &p : points)
            if (w.price(p) != 0)
                w.put(p.out + U(u"-月率変動率"), SignedText(w.num(p, U(u"月率変動率")), 1, QStringLiteral("0.00")));
        // The same choice sets the layout here and the last argument of the comparison items
        // below, 2 by items and 1 by totals, so both parts of the page agree.
        const bool byItems = s.KijunSupplementFactorItems == 1;
        if (byItems)
            w.standardizationByItems(points);
        else
            w.standardizationTotals(points);
        // The comparison items open their own databases; nothing of this record is read after them.
        rs.Close();
        H24_ComparisonItemBlock(ctx, ctx.call.key, byItems ? 2 : 1);
        return;
    }
    rs.Close();
}

} // namespace doza
