/*
 * Draws the standard-lot record page from the lot's register row. PrintLotRecordPage picks the
 * drawer by print style; H24_Form4 reloads the settings, picks the form variant, opens the page
 * and hands putItems to record::PutRegisterPage as a callback that receives the register rows. The
 * variant's flags decide whether an item goes out as marks or as text. The helpers read the shared
 * gtSettings() directly, so the reload has to come before everything else in H24_Form4.
 */
#include "reports/pages/LotRecordPage.h"

#include <QFileInfo>
#include <utility>

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/BlockTexts.h"
#include "reports/pages/FarmlandRecordPage.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/PageOpening.h"
#include "reports/pages/RecordPageParts.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

using record::kPrintStyleFarmland;
using record::kPrintStyleStandard;
using record::kPrintStyleTokyo;

// 筆数 of the lot's Tokyo record; 0 when the file or the row is missing.
double tokyoParcels(const LotKey &key) {
    double parcels = 0;
    try {
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_OPT_13.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            // When the lot has no row the count stays 0, which the caller treats as no suffix.
            if (SeekLot(rs, key))
                parcels = Nz_Num(rs.Value(U(u"筆数")));
            rs.Close();
        });
    } catch (const DbError &) {
        // Drops a count that was read before a later step failed, so a failure gives 0 in each
        // case.
        parcels = 0;
    }
    return parcels;
}

// The names belonging to one destination. The first three are register columns to read; the rest
// are names on the form. The Tokyo style uses the tokyo fields and the labels, the other styles
// use `field` and the two marks.
struct Destination {
    const char16_t *road, *straight, *flag;
    const char16_t *field, *tokyoField, *tokyoRoadField;
    const char16_t *label1, *label2;
    const char16_t *roadMark, *straightMark;
    bool labelsFollowRoad; // Tokyo hides the labels of a missing road distance
};

// Only the bus stop has a Tokyo straight-distance field named differently from its normal one. The
// station and the bus stop keep their labels even when the road distance is 0.
const Destination kDestinations[] = {
    {u"最寄駅m", u"最寄駅直線距離m", u"最寄駅直線印刷", u"駅距離", u"駅距離", u"駅道路距離", u"Label155", u"Label156",
     u"駅距離道路", u"駅距離直線", false},
    {u"最寄バス停m", u"最寄バス停直線距離m", u"最寄バス停直線印刷", u"バス停距離", u"バス停距離1", u"バス停道路距離",
     u"Label157", u"Label158", u"バス停距離道路", u"バス停距離直線", false},
    {u"圏域中心m", u"圏域中心直線距離m", u"圏域中心直線印刷", u"圏域距離", u"圏域距離", u"圏域道路距離", u"Label161",
     u"Label162", u"圏域道路", u"圏域直線", true},
    {u"商業中心m", u"商業中心直線距離m", u"商業中心直線印刷", u"商業距離", u"商業距離", u"商業道路距離", u"Label163",
     u"Label164", u"商業道路", u"商業直線", true},
    {u"幹線道路m", u"幹線道路直線距離m", u"幹線道路直線印刷", u"幹線距離", u"幹線距離", u"幹線道路距離", u"Label165",
     u"Label166", u"幹線道路", u"幹線直線", true},
};

QString distanceText(double metres, int nearFlag) {
    const SettingsRecord &s = gtSettings();
    // The prefix stays empty unless the setting is 1, so the same call serves both ways of
    // printing.
    const QString prefix = s.ApproxBeforeDistance == 1 ? U(u"約 ") : QString();
    return DistanceText(metres, nearFlag, prefix, s.DistanceAllMetres, s.DistanceAllKm);
}

void putDistances(const RecordFieldWriter &out, const record::RegisterRows &reg, bool yokohama) {
    const bool tokyo = record::IsTokyoStyle();
    for (const Destination &d : kDestinations) {
        const double road = reg.number(U(d.road));
        const double straight = reg.number(U(d.straight));
        if (tokyo) {
            // The Tokyo style prints the straight distance in any case and does not look at the
            // register's print flag.
            out.text(U(d.tokyoField), distanceText(straight, 1));
            // With this setting the labels go as well, and `continue` leaves the road distance
            // field unwritten.
            if (gtSettings().TokyoNoRoadDistance == 1) {
                out.show(U(d.label1), false);
                out.show(U(d.label2), false);
                continue;
            }
            out.text(U(d.tokyoRoadField), distanceText(road, 1));
            if (d.labelsFollowRoad && road == 0) {
                out.show(U(d.label1), false);
                out.show(U(d.label2), false);
            }
            continue;
        }
        // The flag picks one of the two distances for the same field. With 最寄駅直線印刷 at 0, 駅距離 gets
        // the road distance and the mark 駅距離道路; with any other value it gets the straight distance
        // and 駅距離直線.
        if (reg.number(U(d.flag)) == 0) {
            out.text(U(d.field), distanceText(road, 0));
            // The Yokohama layout keeps the road mark hidden even for a real distance. Elsewhere a
            // distance of 0 hides it.
            out.show(U(d.roadMark), yokohama ? false : H24_IsNonZero(road));
        } else {
            out.text(U(d.field), distanceText(straight, 0));
            out.show(U(d.straightMark), H24_IsNonZero(straight));
        }
    }
}

QString wholeNumber(double value) {
    return FormatPrintNum(value, QStringLiteral("####"));
}

// A mark item: as marks on the mark forms, else as stored.
void putItem(const RecordFieldWriter &out, bool marks, const QString &field, const QString &value) {
    if (marks)
        DrawRecordMarkItem(out, field, value);
    else
        out.text(field, value);
}

void putHeight(const RecordFieldWriter &out, const LotRecordVariant &v, const record::RegisterRows &reg, bool subject) {
    // Both lots use the same column names after this prefix, but the form's field for the standard
    // lot is plain 高低, hence the separate choice below.
    const QString p = subject ? U(u"対象") : U(u"標準");
    const QString kind = reg.text(p + U(u"高低差区分"));
    const double h1 = reg.number(p + U(u"高低差1")), h2 = reg.number(p + U(u"高低差2"));
    const QString direction = reg.text(p + U(u"高低差"));
    if (v.heightMarks)
        DrawRecordHeightMarks(out, subject, kind, h1, h2, direction);
    else
        out.text(subject ? U(u"対象高低") : U(u"高低"), HeightDiffText(kind, h1, h2, direction));
}

// Runs as the callback of record::PutRegisterPage, while the register rows are at hand. An item
// skipped by a condition is not cleared; its field keeps whatever the form holds.
void putItems(const RecordFieldWriter &out, const PageDrawCall &call, const LotRecordVariant &v,
              const record::RegisterRows &reg, bool yokohama) {
    const SettingsRecord &s = gtSettings();
    const bool tokyo = record::IsTokyoStyle();
    record::PutFileNumber(out, call, reg);
    record::PutLotNumber(out, reg);
    if (s.AbbrevInMargin == 1 && !tokyo)
        out.text(U(u"略称欄外"), reg.text(U(u"略称")));
    out.text(U(u"都市ガスタイトル"), s.GasTitleShort == 1 ? U(u"ガス") : U(u"都市ガス"));
    QString parcels;
    if (tokyo) {
        // Reads a second file, and does so only for the Tokyo style. A count of 3 gives "外3筆",
        // handed to PutLocation; otherwise the suffix is empty.
        const double count = tokyoParcels(call.key);
        if (count != 0)
            parcels = U(u"外") + CStr(count) + U(u"筆");
    }
    record::PutLocation(out, call, reg, parcels);
    if (tokyo)
        out.text(U(u"住居"), RTrimBlanks(reg.text(U(u"標準宅地番号"))) + U(u"区") + reg.text(U(u"住居表示")));
    else
        out.text(U(u"住居"), reg.text(U(u"住居表示")));
    record::PutOwnerAreaWidth(out, reg);

    putItem(out, v.marks, U(u"舗装"), reg.text(U(u"道路舗装")));
    putItem(out, v.marks, U(u"道路"), reg.text(U(u"道路種別")));
    out.text(U(u"路線"), reg.text(U(u"路線名")));
    // The call can switch this item off, in which case neither a mark nor a text is written.
    if (call.roadContinuity)
        putItem(out, v.marks, U(u"系統"), reg.text(U(u"道路系統")));
    out.text(U(u"街路その他"), reg.subText(U(u"街路その他")));

    out.text(U(u"駅"), reg.text(U(u"最寄駅")));
    out.text(U(u"バス停"), reg.text(U(u"最寄バス停")));
    out.text(U(u"圏域"), reg.text(U(u"圏域中心")));
    out.text(U(u"商業"), reg.text(U(u"商業中心")));
    out.text(U(u"幹線"), reg.text(U(u"幹線道路")));
    putDistances(out, reg, yokohama);
    out.text(U(u"交通その他"), reg.subText(U(u"交通その他")));

    putItem(out, v.marks, U(u"上水"), reg.text(U(u"上水道")));
    putItem(out, v.marks, U(u"下水"), reg.text(U(u"下水道")));
    putItem(out, v.marks, U(u"ガス"), reg.text(U(u"都市ガス")));
    putItem(out, v.marks, U(u"公害"), reg.text(U(u"公害嫌悪")));
    out.text(U(u"施設名"), reg.text(U(u"施設名")));
    putItem(out, v.marks, U(u"自然"), reg.text(U(u"自然的状態")));
    putItem(out, v.marks, U(u"営業"), reg.text(U(u"地域の種別")));
    putItem(out, v.marks, U(u"区画"), reg.text(U(u"土地区画")));
    out.text(U(u"環境その他"), reg.subText(U(u"環境その他")));

    putItem(out, v.marks, U(u"区域"), reg.text(U(u"区域")));
    putItem(out, v.marks, U(u"用途"), reg.text(U(u"用途地域")));
    out.text(U(u"建ぺい"), wholeNumber(reg.number(U(u"指定建ぺい率"))));
    out.text(U(u"容積指定"), wholeNumber(reg.number(U(u"指定容積率"))));
    out.text(U(u"容積基準"), wholeNumber(reg.number(U(u"基準容積率"))));
    if (tokyo)
        out.text(U(u"特例的容積率"), wholeNumber(reg.number(U(u"特例的容積率"))));
    putItem(out, v.marks, U(u"防火"), reg.text(U(u"防火規制")));
    out.text(U(u"行政その他"), reg.subText(U(u"行政その他")));

    out.text(U(u"規模"), record::StandardAreaText(reg.number(U(u"標準規模"))));
    putItem(out, v.marks, U(u"形状"), reg.text(U(u"標準形状")));
    record::PutFrontDepth(out, reg, false);
    // The Tokyo style gets no height items, neither here nor for the subject lot below.
    if (!tokyo)
        putHeight(out, v, reg, false);
    putItem(out, v.marks, U(u"接面"), reg.text(U(u"標準接面関係")));
    out.text(U(u"標準その他"), reg.subText(U(u"標準その他")));
    out.text(U(u"標準的"), reg.text(U(u"標準標準的使用")));

    out.text(U(u"対象規模"), AreaText2(reg.number(U(u"対象規模"))));
    record::PutFrontDepth(out, reg, true);
    if (!tokyo)
        putHeight(out, v, reg, true);
    // Not done through putItem, because on the text forms a blank shape must leave the field
    // alone, whereas putItem would write the blank.
    const QString shape = reg.text(U(u"対象形状"));
    if (v.marks)
        DrawRecordMarkItem(out, U(u"対象形状"), shape);
    else if (!Trim(shape).isEmpty())
        out.text(U(u"対象形状"), shape);
    putItem(out, v.marks, U(u"対象接面"), reg.text(U(u"対象接面関係")));
    out.text(U(u"対象その他"), reg.subText(U(u"対象その他")));
    if (!tokyo)
        out.text(U(u"現況"), record::CurrentUseText(reg));
    out.text(U(u"最有効"), reg.text(U(u"対象最有効使用")));
}

} // namespace

LotRecordVariant LotRecordVariantOf(int printStyleNo, bool yokohama2024, int circledForm) {
    // The circled form needs both the standard style and the setting: the Tokyo style with
    // circledForm 1 still gets the sheet 様式4.
    const bool circled = printStyleNo == kPrintStyleStandard && circledForm == 1;
    LotRecordVariant v;
    v.sheet = circled ? U(u"様式4丸") : U(u"様式4");
    // The order of the tests sets the priority: Tokyo wins over the Yokohama option, and that wins
    // over the circled form.
    if (printStyleNo == kPrintStyleTokyo) {
        v.formFile = QStringLiteral("QvSI_02_1_13.crf");
    } else if (yokohama2024) {
        v.formFile = QStringLiteral("QvSI_02_1_14_H27.crf");
        // heightMarks stays false here, so putHeight writes the heights as one text although the
        // other items are marks.
        v.marks = true;
    } else if (circled) {
        v.formFile = QStringLiteral("QvSI_02_1_MARU.crf");
        v.marks = true;
        v.heightMarks = true;
    } else {
        v.formFile = QStringLiteral("QvSI_02_1.crf");
    }
    return v;
}

bool H24_IsNonZero(double value) {
    return value != 0;
}

void H24_Form4(const PageDrawCall &call) {
    // Must come first: the variant, the labels and the items below all depend on the settings.
    record::ReloadSettings();
    const SettingsRecord &s = gtSettings();
    const bool yokohama = YokohamaLayoutOn(call);
    const LotRecordVariant v = LotRecordVariantOf(s.PrintStyleNo, yokohama, s.CircledForm);
    const QString formPath = ReportFormPath(v.formFile);
    // A missing form file ends the call before the workbook is touched, in workbook mode too.
    if (!QFileInfo(formPath).isFile())
        return;
    if (call.mode == kPrintWorkbook) {
        // Removes the record sheet that this variant does not use, so the sheet written below is
        // the one that remains.
        if (Workbook *book = reportWorkbook().goXlsBook.get())
            book->removeSheet(v.sheet == u"様式4丸" ? U(u"様式4") : U(u"様式4丸"));
    }
    record::OpenedPage opened;
    if (!record::OpenRecordPage(call, formPath, v.sheet, opened))
        return;
    // Refers into `opened`, which therefore has to live until the last field is written.
    const RecordFieldWriter &out = opened.out;
    record::PutTitle(out);
    // The two settings work in opposite senses: the Tokyo style shows the label unless NoEkiTokyo
    // is 1, the other styles hide it unless AddEkiNonTokyo is 1.
    if (record::IsTokyoStyle())
        out.show(QStringLiteral("Label_EKI"), s.NoEkiTokyo != 1);
    else
        out.show(QStringLiteral("Label_EKI"), s.AddEkiNonTokyo == 1);
    record::PutRegisterPage(call, opened,
                            [&](const record::RegisterRows &reg) { putItems(out, call, v, reg, yokohama); });
}

void PrintLotRecordPage(const PageDrawCall &call) {
    // Decides by the settings already in memory; H24_Form4 reloads them only after this choice has
    // been made.
    switch (gtSettings().PrintStyleNo) {
    case kPrintStyleTokyo:
    case kPrintStyleStandard:
        H24_Form4(call);
        return;
    case kPrintStyleFarmland:
        H24_Form4_Nouchi(call);
        return;
    default:
        // Looked up by name at each call, so without an installed drawer nothing is drawn and no
        // error is raised.
        if (const PageDrawer older = PageDrawerOf(QStringLiteral("H21_LotRecordPage")))
            older(call);
        return;
    }
}

// Registers the drawers under the names by which PageDrawerOf finds them, so it has to run before
// such a lookup; changing a name here breaks callers that use the old one.
void InstallLotRecordPages() {
    SetPageDrawer(QStringLiteral("H24_Form4"), [](const PageDrawCall &c) { H24_Form4(c); });
    SetPageDrawer(QStringLiteral("H24_Form4_Nouchi"), [](const PageDrawCall &c) { H24_Form4_Nouchi(c); });
    SetPageDrawer(QStringLiteral("PrintLotRecordPage"), [](const PageDrawCall &c) { PrintLotRecordPage(c); });
}

} // namespace doza
