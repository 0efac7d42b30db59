// The one-lot replacement page "評価書様式(提出先入)": the issuer block, the lot number in the remarks, the page
// number and the block of the point the lot's published-point record uses.
#include "reports/lists/ReplacementForms.h"
#include "reports/lists/ReplacementRateLists.h"

#include "common/EraDate.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageFrame.h"
#include "reports/points/PointPrintData.h"

namespace doza {

namespace {

const QString kPointDb = QStringLiteral("SI_08.MDB");
// Holds issue numbers and dates per lot, which PutCoverBlock uses when the settings do not take
// them from the title record.
const QString kCoverDb = QStringLiteral("SI_10.MDB");

// The pattern is read as Latin-1, so only ASCII patterns belong here.
QString Fmt(double value, const char *pattern) {
    return VbFormat(value, QString::fromLatin1(pattern));
}

// The price point of the title record, for the year fields of the point block.
struct PricePoint {
    QString era;
    double year = 0, month = 0;
};

// Writes a field that only some of the three forms hold; the others pass it over.
void SetIfOnForm(ReportPage &page, const QString &name, const QString &text) {
    if (page.form().find(name))
        SetObjText(page, name, text);
}

// The point fields of the lot's row, read with the prefix 公 or 基.
struct PointValues {
    // The kind of point is kept with its values, because it decides the form file as well as which
    // zeros are printed.
    bool benchmark = false;
    QString era, number;
    double year = 0, number1 = 0, number2 = 0, price = 0, time = 0, standardization = 0;
    QString items[6];
    double rates[6] = {};
};

// The record itself decides the kind of point, by the same rule as IsBenchmarkRecord: 公価格１ 0 with
// 基価格１ 85000 is a benchmark point, and with both at 0 the official fields are read.
PointValues ReadPointValues(const Recordset &rs) {
    PointValues v;
    v.benchmark = Nz_Num(rs.Value(QStringLiteral("公価格１"))) == 0 && Nz_Num(rs.Value(QStringLiteral("基価格１"))) > 0;
    const QString p = v.benchmark ? QStringLiteral("基") : QStringLiteral("公");
    const auto num = [&](const QString &f) { return Nz_Num(rs.Value(p + f)); };
    const auto str = [&](const QString &f) { return Nz_Str(rs.Value(p + f)); };
    v.era = str(QStringLiteral("和暦"));
    v.year = num(QStringLiteral("年"));
    v.number = str(QStringLiteral("番号"));
    v.number1 = num(QStringLiteral("番号１"));
    v.number2 = num(QStringLiteral("番号２"));
    v.price = num(QStringLiteral("価格１"));
    v.time = num(QStringLiteral("時点"));
    v.standardization = num(QStringLiteral("標準化"));
    for (int i = 0; i < 6; ++i) {
        v.items[i] = str(QStringLiteral("標準化内訳%1").arg(i + 1));
        v.rates[i] = num(QStringLiteral("標準化格差%1").arg(i + 1));
    }
    return v;
}

// Tries each header field on whichever form was opened. The rate lists pass a flag for the time
// fields; here the form's own set of fields decides.
void PutPointHeader(ReportPage &page, const PointValues &v, const PricePoint &t) {
    const QString year = EraYearText(qint32(v.year), QStringLiteral("#"));
    const QString priceYear = EraYearText(qint32(t.year), QStringLiteral("#"));
    SetIfOnForm(page, QStringLiteral("評価年号"), v.era);
    SetIfOnForm(page, QStringLiteral("評価年"), year);
    SetIfOnForm(page, QStringLiteral("公示年号"), v.era);
    SetIfOnForm(page, QStringLiteral("公示年"), year);
    SetIfOnForm(page, QStringLiteral("補正年号"), t.era);
    SetIfOnForm(page, QStringLiteral("補正年"), priceYear);
    SetIfOnForm(page, QStringLiteral("補正月"), Fmt(t.month, "#"));
    SetIfOnForm(page, QStringLiteral("時点年号1"), v.era);
    SetIfOnForm(page, QStringLiteral("時点年1"), year);
    SetIfOnForm(page, QStringLiteral("時点年号2"), t.era);
    SetIfOnForm(page, QStringLiteral("時点年2"), priceYear);
    SetIfOnForm(page, QStringLiteral("時点月2"), Fmt(t.month, "#"));
}

// `row` is the slot number that ends the field names. This page has a single slot, so DrawPage
// passes 1.
void PutPointRow(ReportPage &page, const PointValues &v, int row) {
    const QString r = QString::number(row);
    SetObjText(page, QStringLiteral("公示地番号Ａ") + r,
               v.benchmark ? CityNameWithPrefKind(v.number, v.number1) : v.number);
    SetObjText(page, QStringLiteral("公示地番号Ｂ") + r, PointNumberText(v.number, v.number1, v.number2));
    SetObjText(page, QStringLiteral("公示価格") + r, FormatPrintNum(v.price, QStringLiteral("#,###")));
    // An official point leaves a 0 empty; a benchmark point prints it.
    if (v.benchmark || v.time != 0)
        SetIfOnForm(page, QStringLiteral("時点修正") + r, Fmt(v.time, "##0.0"));
    if (v.benchmark || v.standardization != 0)
        SetObjText(page, QStringLiteral("標準化") + r, Fmt(v.standardization, "##0.0"));
    // Collected while the six differences are written; one that is not 0 is enough to keep the
    // 標準画地 mark off the page.
    bool anyRate = false;
    for (int i = 0; i < 6; ++i) {
        const QString tail = r + QStringLiteral("-") + QString::number(i + 1);
        SetObjText(page, QStringLiteral("標準化内訳") + tail, v.items[i]);
        if (v.rates[i] != 0) {
            anyRate = true;
            SetObjText(page, QStringLiteral("標準化格差") + tail, Fmt(v.rates[i], "##0.0"));
        }
    }
    // Computed from the stored values, not from the texts rounded to one decimal above.
    SetObjText(page, QStringLiteral("補正後価格") + r,
               FormatPrintNum(CorrectedPointPrice(v.price, v.time, v.standardization), QStringLiteral("#,###")));
    if (!anyRate)
        SetObjText(page, QStringLiteral("標準画地") + r, QStringLiteral("標準画地"));
}

// Shared by the title and the cover block. Their tests of IssueNoSource exclude each other, so at
// most one of them calls it for a page.
void PutIssueNumber(ReportPage &page, const QString &number) {
    const SettingsRecord &s = gtSettings();
    SetObjText(page, s.IssueNoCentred == 1 ? QStringLiteral("発行番号中央") : QStringLiteral("発行番号"), number);
    // The label names hold kanji in plain char literals, hence the decoding as UTF-8. A label that
    // the form lacks is passed over.
    if (s.IssueNoNoDaiGo == 1)
        for (const char *label : {"Label第", "Label号"})
            if (ReportObject *o = page.object(QString::fromUtf8(label)))
                o->visible = false;
}

// The title record's part of the issuer block; the price point for the point block.
PricePoint PutTitleBlock(ReportPage &page) {
    PricePoint t;
    PointRecord rec;
    // With no title record the price point stays empty and zero, and DrawPage carries on with the
    // cover and point blocks. A database error is not caught here: it travels up to
    // Opt05_PointReportPage.
    if (!ReadTitleRecord(rec))
        return t;
    const SettingsRecord &s = gtSettings();
    t.era = rec.text(QStringLiteral("価格時点"));
    t.year = rec.number(QStringLiteral("価格年"));
    t.month = rec.number(QStringLiteral("価格月"));
    SetObjText(page, QStringLiteral("提出先"), Trim(rec.text(QStringLiteral("提出先"))));
    // Number and date have separate source settings, so one can come from the title record and the
    // other from the lot's cover record.
    if (s.IssueNoSource == 0)
        PutIssueNumber(page, rec.text(QStringLiteral("発行番号")));
    if (s.IssueDateSource == 0)
        SetObjText(page, QStringLiteral("発行年月日"),
                   ToWide(rec.text(QStringLiteral("発行時点")) + QStringLiteral(" ") +
                          EraYearText(qint32(rec.number(QStringLiteral("発行年"))), QStringLiteral("##")) +
                          QStringLiteral("年 ") + Fmt(rec.number(QStringLiteral("発行月")), "##") +
                          QStringLiteral("月 ") + Fmt(rec.number(QStringLiteral("発行日")), "##") +
                          QStringLiteral("日 ")));
    SetObjText(page, QStringLiteral("不動産住所"), rec.text(QStringLiteral("住所")));
    SetObjText(page, QStringLiteral("不動産名称"), rec.text(QStringLiteral("名称")));
    // Only this exact title, after trimming, draws the lines; any other leaves the pre-printed
    // text unmarked.
    if (RTrimBlanks(rec.text(QStringLiteral("資格"))) == QStringLiteral("不動産鑑定士")) {
        SetLineStyle(page, 0, 30, 0);
        DrawLine(page, 23000, 7100, 23500, 7100);
        DrawLine(page, 23000, 7200, 23500, 7200);
    }
    // True means that the name is left for handwriting, so the field is not written.
    if (!AppraiserNameByHand())
        SetObjText(page, QStringLiteral("氏名"), rec.text(QStringLiteral("氏名")));
    return t;
}

// Runs after PutTitleBlock and supplies what that left out because of the source settings. A lot
// without a cover record adds nothing.
void PutCoverBlock(ReportPage &page, const LotKey &key) {
    const SettingsRecord &s = gtSettings();
    std::optional<Recordset> rs = ReportLotRow(kCoverDb, key);
    if (!rs)
        return;
    const QVariant number = rs->Value(QStringLiteral("発行番号"));
    // A Null number does not fall back on the title record: the field stays as the form has it.
    if (s.IssueNoSource != 0 && !number.isNull())
        PutIssueNumber(page, Nz_Str(number));
    const QVariant date = rs->Value(QStringLiteral("発行年月日"));
    // The stored text goes out as it is, without the era and full-width formatting the title
    // record's date receives.
    if (s.IssueDateSource != 0 && !date.isNull())
        SetObjText(page, QStringLiteral("発行年月日"), Nz_Str(date));
    rs->Close();
}

// A benchmark point overrides the kind: kind 3 gives SI_OPT_05_05.crf for an official point but
// SI_OPT_05_04.crf for a benchmark one.
QString FormFile(bool benchmark, int kind) {
    if (benchmark)
        return QStringLiteral("SI_OPT_05_04.crf");
    return kind == 3 ? QStringLiteral("SI_OPT_05_05.crf") : QStringLiteral("SI_OPT_05_03.crf");
}

void DrawPage(const ReplacementOptions &options, const ReplacementLot &lot, int mode) {
    const LotKey key{lot.shikuNo, lot.cityName, lot.lotNumber, lot.number1, lot.number2};
    // Leaves before a page is opened, so this lot adds nothing to the job.
    if (!ReportDb(kPointDb).IsOpen())
        return;
    // Read before the page is opened, because the kind of point chooses the form. It stays empty
    // for a lot without a record; the page then uses the official form and is drawn without the
    // point block.
    std::optional<PointValues> point;
    if (std::optional<Recordset> rs = ReportLotRow(kPointDb, key)) {
        point = ReadPointValues(*rs);
        rs->Close();
    }
    std::unique_ptr<ReportPage> page =
        OpenPointPage(FormFile(point && point->benchmark, options.kind), mode, 0, QStringLiteral("SI_OPT_005"));
    if (!page)
        return;
    // Two cases leave the number out: page numbering is off (unset), or the list has no number for
    // the lot (0).
    if (lot.page && *lot.page != 0)
        SetObjText(*page, QStringLiteral("頁番号"), QStringLiteral("№  ") + Fmt(*lot.page, "#"));
    const PricePoint title = PutTitleBlock(*page);
    PutCoverBlock(*page, key);
    if (options.lotNumberInRemarks) {
        // Unset means that the lot number itself is to be used; with the setting on, the 略称 is
        // handed over even when it is empty.
        std::optional<QString> override;
        if (gtSettings().LotNumberAbbrev == 1)
            override = lot.ryaku;
        PutReplacementLotNumber(*page, lot.lotNumber, lot.number1, lot.number2, QStringLiteral("1"), override);
        SetObjText(*page, QStringLiteral("標準宅地番号1"), QStringLiteral("標準宅地番号"));
    }
    if (point) {
        // Needs the price point PutTitleBlock returned, so the title block has to come first.
        PutPointHeader(*page, *point, title);
        PutPointRow(*page, *point, 1);
    }
    CloseReportPage(page, mode);
}

} // namespace

// The cache is closed on both ways out, and an exception goes on to the caller unchanged. The
// print run calls this once per lot, so the cache does not stay open from one lot to the next.
void Opt05_PointReportPage(const ReplacementOptions &options, const ReplacementLot &lot, int mode) {
    try {
        DrawPage(options, lot, mode);
    } catch (...) {
        H24_CloseCache();
        throw;
    }
    H24_CloseCache();
}

} // namespace doza
