/*
 * Fills the official and the benchmark price point sections of a page from one lot row.
 * H21_PublishedPointBlock seeks the row and runs a SectionWriter over it for each entry of
 * kSections; the two sections share their code and differ in field prefix, slash position and a
 * few text rules. Field names are put together from the prefix, a stem and an optional row number,
 * so the prefixes must match both the table and the form. A database error ends the block and
 * keeps what was already written.
 */
#include "reports/pages/H21PointBlock.h"

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/BlockTexts.h"

#include <array>

namespace doza {

namespace {

constexpr int kRows = 5;

struct Section {
    const char16_t *src;  // field prefix of the record: 公 / 基
    const char16_t *out;  // word of the page's fields: 公示 / 基準
    int kind;             // 0 official, 1 benchmark
    int slashY1, slashY2; // the slash from (3000, y1) to (27900, y2)
};
constexpr Section kSections[] = {{u"公", u"公示", 0, 11100, 7900}, {u"基", u"基準", 1, 14300, 11100}};

// The order gives the last digit of the 公基内訳 fields, and その他条件 must stay last because fill() drops
// it by shortening the loop.
const char16_t *const kGroups[] = {u"街路条件", u"交通接近条件", u"環境条件", u"行政条件", u"その他条件"};

// Breakdown values print to one decimal at most: formatted "0.0" and read back.
double OneDecimal(double v) {
    // For example 2.34 becomes "2.3" and then 2.3, so later tests for zero see the printed value,
    // not the stored one.
    return Val(FormatPrintNum(v, QStringLiteral("0.0")));
}

QString SignedDiff(double v, bool force) {
    const SettingsRecord &s = gtSettings();
    return SignedNumText(v, s.KijunPrintMinusTriangle, s.KijunPrintPlusSign, s.KijunPrintOneDecimal, force);
}

QString AreaItemName(QString name) {
    // Changes the printed name alone. H21_PointGroupDiffText compares the stored spelling, so this
    // must not be applied there.
    return name == U(u"行政条件") ? U(u"行政的条件") : name;
}

// Holds references and reads the recordset's current row, so the recordset must stay open and on
// the lot while fill() runs.
class SectionWriter {
public:
    SectionWriter(const H21Page &p, const Recordset &rs, const Section &sec) : m_p(p), m_rs(rs), m_sec(sec) {}

    void fill() {
        const SettingsRecord &s = gtSettings();
        const double price1 = num(u"価格1"), price2 = num(u"価格2");
        // One price is enough for the point to count as used; this decides the month, the slash
        // and the Yokohama group texts.
        const bool used = price1 != 0 || price2 != 0;
        const double use = num(u"番号1");
        const QString name = str(u"番号");
        const bool benchmark = m_sec.kind == 1;
        put(u"番号1", benchmark ? CityNameWithPrefKind(name, use) : CityNameText(name, use));
        put(u"番号2", benchmark ? LotUseNoText(use) : LotUseNoText2(use));
        put(u"番号3", FormatPrintNum(num(u"番号2"), QStringLiteral("#")));
        if (const double year = num(u"年"); year != 0)
            put(u"年", CStr(year));
        // The year prints even for an unused point, the month does not.
        if (const double month = num(u"月"); month != 0 && used)
            put(u"月", CStr(month));
        put(u"価格", FormatPrintNum(price1, QStringLiteral("#,###")));
        if (s.KijunPrintSlashWhenNone == 1 && !used && m_p.page) {
            SetLineStyleUnlessExcel(*m_p.page, 1, 10, 0);
            DrawLine(*m_p.page, 3000, m_sec.slashY1, 27900, m_sec.slashY2);
        }

        const bool oneDecimal = s.KijunPrintOneDecimal == 1;
        const double time = num(u"時点"), standard = num(u"標準化"), area = num(u"地域格差");
        put(u"53", time == 0 ? QString() : CorrectionRateText(time, oneDecimal || s.TimeRateOneDecimal == 1));
        put(u"54", standard == 0 ? QString() : CorrectionRateText(standard, oneDecimal));
        // Three cases: a stored area correction prints as a rate; without one, a point with a
        // price gets the slash mark and a point without a price stays empty.
        put(u"55", area != 0 ? CorrectionRateText(area, oneDecimal) : price1 == 0 ? QString() : SlashMarkText());

        const bool noDetail = s.KijunNoConditionDetail == 1;
        // 100 means no difference, so it prints nothing here; 103.5 prints as a difference of 3.5
        // and 97 as -3. The single line uses the first area row, which the loop below leaves alone
        // because areaRows is then false.
        if (noDetail && price1 != 0 && area != 0 && area != 100) {
            put(u"55-1-1", U(u"地域要因"));
            put(u"55-1-2", SignedDiff(OneDecimal(area - 100), false));
        }

        // The option's list: entries with a name or a value, closed up, the rest empty.
        std::array<QString, kRows> names;
        std::array<double, kRows> values{};
        const bool compact = s.KijunOptionAsOther == 1;
        // With entries 2 and 4 filled, they move to rows 1 and 2. An entry with a name but a zero
        // value still takes a row, and the unused rows keep an empty name and 0.
        if (compact) {
            int place = 0;
            for (int k = 1; k <= kRows; ++k) {
                const QString n = AreaItemName(str(u"地域内訳", k));
                const double v = OneDecimal(num(u"地域格差", k));
                if (n.isEmpty() && v == 0)
                    continue;
                names[size_t(place)] = n;
                values[size_t(place)] = v;
                ++place;
            }
        }

        const bool areaRows = !noDetail && s.PrintStyleNo != kH21PrintYokohama;
        for (int k = 1; k <= kRows; ++k) {
            const double t = num(u"時点格差", k);
            put(row(53, k, 1), str(u"時点内訳", k));
            // Benchmark time differences are cut to one decimal first; official ones go to
            // SignedDiff as stored.
            put(row(53, k, 2), SignedDiff(benchmark ? OneDecimal(t) : t, false));
            put(row(54, k, 1), str(u"標準化内訳", k));
            put(row(54, k, 2), SignedDiff(OneDecimal(num(u"標準化格差", k)), false));
            if (!areaRows)
                continue;
            const QString n = compact ? names[size_t(k - 1)] : AreaItemName(str(u"地域内訳", k));
            const double v = compact ? values[size_t(k - 1)] : OneDecimal(num(u"地域格差", k));
            put(row(55, k, 1), n);
            put(row(55, k, 2), SignedDiff(v, false));
        }

        if (s.PrintStyleNo == kH21PrintYokohama && used) {
            // The fifth group, その他条件, is written just when the option's list is in use. The fields
            // run from 公基内訳1-1 for the official point and from 公基内訳2-1 for the benchmark.
            const int groups = compact ? 5 : 4;
            for (int g = 0; g < groups; ++g)
                m_p.set(U(u"公基内訳%1-%2").arg(m_sec.kind + 1).arg(g + 1),
                        H21_PointGroupDiffText(m_rs, U(kGroups[g]), m_sec.kind));
        }
    }

private:
    double num(const char16_t *field, int k = 0) const { return Nz_Num(m_rs.Value(name(field, k))); }
    QString str(const char16_t *field, int k = 0) const { return RTrimBlanks(Nz_Str(m_rs.Value(name(field, k)))); }
    QString name(const char16_t *field, int k) const {
        // k = 0 means a field without a number: 公 and 地域格差 give 公地域格差, and with k = 3 公地域格差3.
        return U(m_sec.src) + U(field) + (k ? QString::number(k) : QString());
    }
    // row(55, 2, 1) gives "55-2-1", which put() turns into 公示55-2-1 or 基準55-2-1.
    static QString row(int column, int k, int part) { return QStringLiteral("%1-%2-%3").arg(column).arg(k).arg(part); }
    void put(const QString &tail, const QString &text) const { m_p.set(U(m_sec.out) + tail, text); }
    void put(const char16_t *tail, const QString &text) const { put(U(tail), text); }

    const H21Page &m_p;
    const Recordset &m_rs;
    const Section &m_sec;
};

} // namespace

QString H21_PointGroupDiffText(const Recordset &rs, const QString &group, int kind) {
    const QString prefix = kind == 0 ? U(u"公") : U(u"基");
    double value = 0;
    try {
        int entry = 0;
        // This group is tied to the fifth entry whatever name is stored there; the others are
        // found by name.
        if (group == U(u"その他条件")) {
            entry = 5;
        } else {
            // There is no break, so a name stored twice takes the later entry: with matches at 2
            // and 4 the value comes from 4.
            for (int k = 1; k <= kRows; ++k)
                if (RTrimBlanks(Nz_Str(rs.Value(prefix + U(u"地域内訳") + QString::number(k)))) == group)
                    entry = k;
        }
        if (entry != 0)
            value = Nz_Num(rs.Value(prefix + U(u"地域格差") + QString::number(entry)));
    } catch (const DbError &) {
        // what was read so far stands
    }
    return SignedDiff(value, true);
}

void H21_PublishedPointBlock(const H21Page &p) {
    try {
        WithOpenDatabase(LotFilePath(U(u"SI_08.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            // The seek leaves the recordset on the lot's row, which both sections then read;
            // closing has to wait until they are done.
            if (SeekLot(rs, p.key))
                for (const Section &sec : kSections)
                    SectionWriter(p, rs, sec).fill();
            rs.Close();
        });
    } catch (const DbError &) {
        // a failing read ends the block; what was written stays, the page is still printed
    }
}

} // namespace doza
