#include "reports/pages/H21FactorPages.h"

#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/BreakdownParts.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/PageFrame.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace doza {

namespace {

using namespace breakdown;

constexpr int kFont = 280;
constexpr int kPriceFont = 310;

// The pages' databases come from the report cache; it is closed when the drawer returns, however it returns.
struct CacheCloser {
    ~CacheCloser() { H24_CloseCache(); }
};

void Font(ReportPage &pg, int width, int height) {
    QString face; // the face of the font setting
    SetPrintFont(pg, width, height, face);
}
void Left(ReportPage &pg, int x, int y, const QString &text, int width = 10000) {
    DrawTextBox(pg, x, y, width, 0, 1, text);
}
// The text ends at `end`.
void Right(ReportPage &pg, int end, int y, const QString &text) {
    DrawTextBox(pg, 0, y, end, 0, 2, text);
}
void Centre(ReportPage &pg, int x, int y, int width, const QString &text) {
    DrawTextBox(pg, x, y, width, 0, 3, text);
}
// A text drawn in a smaller font, then the page's 280 × 280 again.
void LeftInFont(ReportPage &pg, int width, int height, int x, int y, const QString &text) {
    Font(pg, width, height);
    Left(pg, x, y, text);
    Font(pg, kFont, kFont);
}

QString Money(double value) {
    return FormatPrintNum(value, U("#,###"));
}

// The call of page k (from 1) of one parent: its "頁" is the call's number + k − 1.
PageDrawCall PageCall(const PageDrawCall &call, int k) {
    PageDrawCall c = call;
    if (call.pageNo)
        c.pageNo = QString::number(qint64(Val(*call.pageNo)) + k - 1);
    return c;
}

// A rule from (x1, y1) to (x2, y2).
struct Rule {
    int x1, y1, x2, y2;
};

// The file a page's drawing reads at the moment, for telling a table of it that cannot be read.
struct Reading {
    QString path;
    void from(const QString &file) { path = file; }
};
QString SourcePath(const char *fileName) {
    return LotFilePath(U(fileName));
}

// The children of the parent `perPage` a page: `fill(page, first, end)` draws children [first, end), then the
// slash, when there is one, goes over the page's empty part. A page that cannot be opened (no form file) ends
// the pages. A damaged table leaves the rest of a page empty after it is told by the file `reading` names (once
// per print run); the page is still put out.
template <class Fill>
void DrawChildPages(const PageDrawCall &call, const QString &formFile, size_t children, size_t perPage,
                    std::optional<Rule> slash, const Reading &reading, Fill &&fill) {
    int k = 0;
    for (size_t first = 0; first < children; first += perPage) {
        const size_t end = std::min(children, first + perPage);
        const bool drawn = H21_DrawPage(PageCall(call, ++k), giPageKind(), formFile, [&](H21Page &p) {
            SetLineStyleUnlessExcel(*p.page, 1, 20, 0);
            try {
                fill(p, first, end);
            } catch (const DbError &e) {
                DB_ReportReadError(e, reading.path); // drawn so far stays; the page is closed as it is
            }
            if (slash)
                DrawLine(*p.page, slash->x1, slash->y1, slash->x2, slash->y2);
        });
        if (!drawn)
            return;
    }
}

// The prices of a lot's row of SI_00.MDB.
struct LotPrices {
    bool found = false;
    double standard = 0, appraised = 0, individuality = 0;
};
LotPrices ReadPrices(const Sources &src, const LotKey &key) {
    LotPrices out;
    if (!src.si00.IsOpen())
        return out;
    Database db = src.si00;
    Recordset rs = db.OpenRecordset(U("主テーブル"));
    if (SeekLot(rs, key))
        out = {true, Nz_Num(rs.Value(U("標準価格"))), Nz_Num(rs.Value(U("鑑定価格"))), Nz_Num(rs.Value(U("個性率")))};
    return out;
}

// ---- 要因別内訳 ----

// The page line of a factor row of SI_11 (the supply rows 25 to 27 and the floor-area rows 39, 40 share one).
int FactorLine(int row) {
    if (row <= 24)
        return row - 9;
    if (row <= 27)
        return 16;
    if (row <= 38)
        return row - 11;
    if (row <= 40)
        return 28;
    return row - 12;
}
int FactorY(int row) {
    return 4500 + 300 * FactorLine(row);
}
// Where a child's condition-group rate is centred.
int GroupRateY(int row) {
    return row == 16 ? 5800 : row == 24 ? 8000 : row == 35 ? 10600 : 12900;
}

int ColumnX(int column) {
    return 6300 + 5500 * column;
}

struct Breakdown {
    const Sources &src;
    const Options &o;
    const FactorItems &areaItems;
    const FactorItems &parcelItems;
    Database rates;
    QString regPath;
    Reading reading;

    QString signedRate(double rate) const { return SignedNumText(rate, o.minusMark, o.plusMark, o.oneDecimal, false); }

    void labels(ReportPage &pg) const {
        for (int j = 1; j <= areaItems.count; ++j) {
            const int row = j + 9;
            if (row > 43)
                break;
            if (row == 26 || row == 27 || row == 40)
                continue;
            const int y = FactorY(row);
            if (row == 25 || row == 39) {
                Left(pg, 3100, y, row == 25 ? U("供給処理施設") : U("容積率"));
                continue;
            }
            if (!areaItems.has(j))
                continue;
            const QString label = areaItems.name(j);
            const int bytes = AnsiByteLen(label);
            if (bytes > 22)
                LeftInFont(pg, int(std::lround(6000.0 / bytes)), kFont, 3100, y, label);
            else
                Left(pg, 3100, y, label);
        }
        // Only the rows 5 to 14 of SI_12 have a line.
        for (int i = 1; i <= std::min(10, parcelItems.count); ++i) {
            if (!parcelItems.has(i))
                continue;
            const QString label = parcelItems.name(i);
            const int y = 15200 + 300 * i;
            if (AnsiByteLen(label) > 22)
                LeftInFont(pg, 255, kFont, 3000, y, label);
            else
                Left(pg, 3000, y, label);
        }
    }

    // A use text of the register, smaller when it is long.
    static void useText(ReportPage &pg, int x, int y, const QString &text) {
        if (AnsiByteLen(text) > 38)
            LeftInFont(pg, 200, 200, x, y, text);
        else
            Left(pg, x, y, text);
    }

    void column(const H21Page &p, const LotKey &key, int c) {
        ReportPage &pg = *p.page;
        const int x = ColumnX(c);
        const bool child = c > 0;
        reading.from(regPath);
        Left(pg, x + 900, 2500, LotHeading(src, key, o));
        {
            Database reg = src.reg;
            Recordset rs = reg.OpenRecordset(U("主テーブル"));
            if (SeekLot(rs, key)) {
                p.set(U("近隣") + QString::number(c), Nz_Str(rs.Value(U("近隣地域"))));
                useText(pg, x, 4300, Nz_Str(rs.Value(U("標準標準的使用"))));
                useText(pg, x, 19400, Nz_Str(rs.Value(U("対象最有効使用"))));
            }
        }
        if (rates.IsOpen()) {
            reading.from(SourcePath("SI_11.MDB"));
            factorRows(pg, key, x, child);
            if (child) {
                Recordset main = rates.OpenRecordset(U("主テーブル"));
                if (SeekLot(main, key))
                    Centre(pg, x + 4150, 14100, 800, OneDecimalText(Nz_Num(main.Value(U("格差率合計１"))), o));
            }
        }
        reading.from(SourcePath("SI_00.MDB"));
        const LotPrices prices = ReadPrices(src, key);
        if (prices.found) {
            Font(pg, kPriceFont, kPriceFont);
            Right(pg, x + 3400, 14300, Money(prices.standard));
            Font(pg, kFont, kFont);
        }
        reading.from(SourcePath("SI_12.MDB"));
        parcelRows(pg, key, x);
        if (prices.found) {
            if (prices.individuality != 0)
                Centre(pg, x + 4150, 18600, 800, OneDecimalText(prices.individuality, o));
            Font(pg, kPriceFont, kPriceFont);
            Right(pg, x + 3400, 18800, Money(prices.appraised));
            Font(pg, kFont, kFont);
        }
    }

    QString valueText(int row, double value) const {
        if (row == 10)
            return PlainNumber(value) + U("ｍ");
        if (row >= 17 && row <= 23)
            return DistanceText2(QVariant(value));
        if (areaItems.registerItem(row - 9) == U("指定建ぺい率"))
            return PlainNumber(value) + U("%");
        return PlainNumber(value);
    }

    void factorRows(ReportPage &pg, const LotKey &key, int x, bool child) {
        const RateRows rows = ReadRateRows(rates, key);
        const bool rated = child && o.detail;
        const auto rateAt = [&](int y, double rate) {
            if (rated && rate != 0)
                Right(pg, x + 4400, y, signedRate(rate));
        };
        for (int r = 10; r <= 43; ++r) {
            const RateRow &row = rows[size_t(r)];
            const int y = FactorY(r);
            switch (r) {
            case 16:
            case 24:
            case 35:
            case 43:
                if (child && row.found)
                    Centre(pg, x + 4550, GroupRateY(r), 800, OneDecimalText(row.rate, o));
                continue;
            case 25:
                if (rows[25].found || rows[26].found || rows[27].found)
                    Left(pg, x, y, FacilityText(rows));
                if (rated)
                    rateAt(y, CombinedRate(o.envCombine, {rows[25].rate, rows[26].rate, rows[27].rate}, o));
                continue;
            case 39:
                if (rows[39].found && rows[39].value != 0) {
                    Right(pg, x + 1700, y, PlainNumber(rows[39].value) + U("%"));
                    Right(pg, x + 2300, y, U("，"));
                }
                if (rows[40].found && rows[40].value != 0)
                    Right(pg, x + 3400, y, PlainNumber(rows[40].value) + U("%"));
                if (rated)
                    rateAt(y, CombinedRate(o.adminCombine, {rows[39].rate, rows[40].rate}, o));
                continue;
            case 26:
            case 27:
            case 40:
                continue;
            default:
                break;
            }
            if (!row.found)
                continue;
            if (AnsiByteLen(row.text) > 18 && row.value != 0)
                LeftInFont(pg, 190, kFont, x, y, row.text);
            else
                Left(pg, x, y, row.text);
            if (row.value != 0)
                Right(pg, x + 3400, y, valueText(r, row.value));
            rateAt(y, row.rate);
        }
    }

    void parcelRows(ReportPage &pg, const LotKey &key, int x) const {
        if (!src.si12.IsOpen())
            return;
        Database db = src.si12;
        Recordset rs = db.OpenRecordset(U("サブテーブル１"));
        for (int row = 5; row <= 14; ++row) {
            if (!SeekLot(rs, key, {double(row)}))
                continue;
            const int y = 14000 + 300 * row;
            Left(pg, x, y, Nz_Str(rs.Value(U("標準データ１"))));
            if (const double v = Nz_Num(rs.Value(U("標準データ２"))); v != 0)
                Right(pg, x + 1800, y, PlainNumber(v));
            Left(pg, x + 2400, y, Nz_Str(rs.Value(U("対象データ１"))));
            if (const double v = Nz_Num(rs.Value(U("対象データ２"))); v != 0)
                Right(pg, x + 4000, y, row == 5 ? AreaText(v) : PlainNumber(v));
            const double rate = Nz_Num(rs.Value(U("対象格差率１")));
            if (rate != 0 && (o.detail || o.individualityOnly))
                Right(pg, x + 5300, y, signedRate(rate));
        }
    }
};

// ---- 要因別総括表 ----

// A heading of the summary: one line below 24 bytes, else two of at most 23 bytes (beyond that not printed). The
// second line starts where the first ended, so that a double-byte character at bytes 23 and 24 is not lost.
void SummaryHeading(ReportPage &pg, int x, int y, const QString &text) {
    if (AnsiByteLen(text) < 24) {
        Left(pg, x, y + 600, text);
        return;
    }
    const QString first = MidByAnsiBytes(text, 1, 23);
    Left(pg, x, y + 250, first, 3500);
    Left(pg, x, y + 600, MidByAnsiBytes(text, AnsiByteLen(first) + 1, 23), 3500);
}

struct Summary {
    const Sources &src;
    const Options &o;
    Database rates;
    LotKey parent;
    bool withCity = false;
    QString regPath;
    Reading reading;

    void row(const H21Page &p, const LotKey &child, int r) {
        ReportPage &pg = *p.page;
        const int y = 3800 + 1900 * r;
        reading.from(regPath);
        SummaryHeading(pg, 2500, y, LotHeading(src, child, o));
        double area = 0;
        {
            Database reg = src.reg;
            Recordset rs = reg.OpenRecordset(U("主テーブル"));
            if (SeekLot(rs, child)) {
                p.set(U("所在地番") + QString::number(r),
                      CityLocationText(withCity ? 1 : 0, Nz_Num(rs.Value(U("市区町村№"))),
                                       Nz_Str(rs.Value(U("所在地番")))));
                area = Nz_Num(rs.Value(U("地積")));
                Right(pg, 9500, y + 1500, AreaText(area));
            }
        }
        SummaryHeading(pg, 10500, y, LotHeading(src, parent, o));
        reading.from(SourcePath("SI_00.MDB"));
        if (const LotPrices parentPrices = ReadPrices(src, parent); parentPrices.found)
            Right(pg, 13600, y + 1300, Money(parentPrices.standard));
        if (!rates.IsOpen())
            return;
        reading.from(SourcePath("SI_11.MDB"));
        Recordset main = rates.OpenRecordset(U("主テーブル"));
        if (!SeekLot(main, child))
            return;
        Centre(pg, 14600, y + 900, 1200, OneDecimalText(Nz_Num(main.Value(U("格差率合計１"))), o));
        reading.from(SourcePath("SI_00.MDB"));
        const LotPrices prices = ReadPrices(src, child);
        if (!prices.found)
            return;
        Font(pg, kPriceFont, kPriceFont);
        Right(pg, 18800, y + 900, Money(prices.standard));
        if (prices.individuality != 0) {
            Font(pg, kFont, kFont);
            Centre(pg, 19500, y + 900, 1200, OneDecimalText(prices.individuality, o));
        }
        Font(pg, kPriceFont, kPriceFont);
        Right(pg, 24400, y + 900, Money(RoundValue(area * prices.appraised, 3, 0)));
        Right(pg, 27700, y + 900, Money(prices.appraised));
        Font(pg, kFont, kFont);
    }
};

void Install(const char *name, PageDrawer drawer) {
    if (!PageDrawerOf(QString::fromLatin1(name)))
        SetPageDrawer(QString::fromLatin1(name), std::move(drawer));
}

} // namespace

void H21_FactorBreakdownPage(const PageDrawCall &call, const LotKey &parent) {
    const CacheCloser closer;
    Sources src;
    // An unreadable tree or register was told there; a file the opener gave up on goes to the run's error box.
    if (!OpenSources(parent, src))
        return;
    const Database rates = ReportDb(U("SI_11.MDB"));
    const long refused = DB_RefusedOpens();
    try {
        LoadSettings();
    } catch (const DbError &e) {
        // a damaged settings file leaves the record as it was; a refused one the opener has told
        if (DB_RefusedOpens() == refused)
            DB_ReportReadError(e, SettingsDbPath());
    }
    const Options o = ReadOptions();
    const FactorItems areaItems = ReadFactorItems("SI_YOU_1.MDB", src.youto);
    const FactorItems parcelItems = ReadFactorItems("SI_YOU_2.MDB", src.youto);
    Breakdown b{src, o, areaItems, parcelItems, rates, RegisterDbPath(parent.shikuNo)};
    std::optional<Rule> slash;
    if (o.onePerPage && !o.noSlash)
        slash = Rule{28200, 2000, 17200, 19800}; // over the empty columns 2 and 3
    DrawChildPages(call, U("F_11.crf"), src.children.size(), o.onePerPage ? 1 : 3, slash, b.reading,
                   [&](H21Page &p, size_t first, size_t end) {
                       ReportPage &pg = *p.page;
                       for (int k = 1; k <= 3; ++k)
                           p.show(U("LineKakusa") + QString::number(k), o.detail);
                       p.set(U("地域格差計算式"), FormulaText(o));
                       Font(pg, kFont, kFont);
                       b.labels(pg);
                       b.column(p, parent, 0);
                       for (size_t k = first; k < end; ++k)
                           b.column(p, src.children[k].key, int(k - first) + 1);
                   });
}

void H21_FactorBreakdown(const PageDrawCall &call) {
    if (FileExists(LotFilePath(U("SI_11.MDB"))))
        H21_FactorBreakdownPage(call, call.key);
}

void H21_FactorSummaryPage(const PageDrawCall &call, const LotKey &parent) {
    const CacheCloser closer;
    Sources src;
    // An unreadable tree or register was told there; a file the opener gave up on goes to the run's error box.
    if (!OpenSources(parent, src))
        return;
    const SettingsRecord &s = gtSettings();
    const Options o = ReadOptions();
    const bool onePerPage = s.OldSummaryLayout == 2;
    std::optional<Rule> slash;
    if (onePerPage && s.OldSummaryNoSlash != 1)
        slash = Rule{28100, 5700, 2300, 19000}; // over the empty rows 1 to 7
    Summary sum{src, o, ReportDb(U("SI_11.MDB")), parent, false, RegisterDbPath(parent.shikuNo)};
    DrawChildPages(call, U("F_12.crf"), src.children.size(), onePerPage ? 1 : 8, slash, sum.reading,
                   [&](H21Page &p, size_t first, size_t end) {
                       Font(*p.page, kFont, kFont);
                       sum.withCity = p.check(1) == 1;
                       for (size_t k = first; k < end; ++k)
                           sum.row(p, src.children[k].key, int(k - first));
                   });
}

void H21_FactorSummary(const PageDrawCall &call) {
    if (gtSettings().OldPrintSummary == 1 && FileExists(LotFilePath(U("SI_11.MDB"))))
        H21_FactorSummaryPage(call, call.key);
}

void InstallH21FactorPages() {
    Install("H21_FactorBreakdown", H21_FactorBreakdown);
    Install("H21_FactorSummary", H21_FactorSummary);
}

} // namespace doza
