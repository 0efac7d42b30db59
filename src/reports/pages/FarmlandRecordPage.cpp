/*
 * Fills the farmland form from the register of one lot. The entry point reloads the settings,
 * checks the form file, opens the page, puts the title and then hands putItems to the shared
 * register-page helper as a callback. putItems writes the stored texts itself and leaves numbers,
 * location, owner and front/depth figures to the shared record helpers.
 */
#include "reports/pages/FarmlandRecordPage.h"

#include <QFileInfo>

#include "common/RecordHelpers.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/RecordPageParts.h"

namespace doza {

namespace {

void putItems(const RecordFieldWriter &out, const PageDrawCall &call, const record::RegisterRows &reg) {
    const QString kind = reg.text(U(u"農地区分"));
    // One category text goes to three fields, so all three change together when the source column
    // does.
    for (const char *label : {"lbl_Nouchi1", "lbl_Nouchi2", "lbl_Nouchi3"})
        out.text(QString::fromLatin1(label), kind);
    record::PutFileNumber(out, call, reg);
    record::PutLotNumber(out, reg);
    record::PutLocation(out, call, reg, QString());
    out.text(U(u"住居"), reg.text(U(u"住居表示")));
    record::PutOwnerAreaWidth(out, reg);
    // Farmland items are printed as stored; the distance too, as the figure entered (0 included).
    const std::pair<const char16_t *, const char16_t *> stored[] = {
        {u"舗装", u"道路舗装"},
        {u"道路", u"道路種別"},
        {u"構造", u"構造勾配"},
        {u"配置", u"配置連続性"},
        {u"交通その他", u"交通その他1"},
        {u"交通その他m", u"交通その他1m"},
        {u"傾斜方向", u"傾斜方向"},
        {u"傾斜角度", u"傾斜角度"},
        {u"土壌", u"土壌"},
        {u"灌漑", u"灌漑"},
        {u"排水", u"排水"},
        {u"水害", u"水害"},
        {u"その他災害", u"その他災害"},
        {u"日照", u"日照"},
        {u"宅地化", u"宅地化等"},
        {u"区域", u"区域"},
        {u"農業振興地域", u"農業振興地域"},
        {u"農用地区域", u"農用地区域"},
    };
    // The first of a pair is the form field, the second the register column; they differ in
    // places, as 構造 taking 構造勾配.
    for (const auto &[field, source] : stored)
        out.text(U(field), reg.text(U(source)));
    out.text(U(u"行政その他"), reg.subText(U(u"行政その他")));

    out.text(U(u"規模"), record::StandardAreaText(reg.number(U(u"標準規模"))));
    out.text(U(u"形状"), reg.text(U(u"標準形状")));
    // The flag picks the side: false among the standard-lot items here, true among the items of
    // the lot itself below.
    record::PutFrontDepth(out, reg, false);
    out.text(U(u"接面"), reg.text(U(u"標準接面関係")));
    out.text(U(u"標準その他"), reg.subText(U(u"標準その他")));
    out.text(U(u"標準的使用"), reg.text(U(u"標準標準的使用")));

    out.text(U(u"対象規模"), AreaText2(reg.number(U(u"対象規模"))));
    record::PutFrontDepth(out, reg, true);
    const QString shape = reg.text(U(u"対象形状"));
    // A blank shape is not written, so the field keeps what it already holds; the other texts are
    // passed on even when empty.
    if (!Trim(shape).isEmpty())
        out.text(U(u"対象形状"), shape);
    out.text(U(u"対象接面"), reg.text(U(u"対象接面関係")));
    out.text(U(u"対象その他"), reg.subText(U(u"対象その他")));
    out.text(U(u"利用の現況"), reg.text(U(u"対象利用現況")));
    out.text(U(u"最有効"), reg.text(U(u"対象最有効使用")));
}

} // namespace

void H24_Form4_Nouchi(const PageDrawCall &call) {
    // Comes first so that everything below works with the reloaded settings.
    record::ReloadSettings();
    const QString formPath = ReportFormPath(QStringLiteral("QvSI_02_1_Nouchi.crf"));
    // Without the form file nothing is drawn, and no page has been opened yet.
    if (!QFileInfo(formPath).isFile())
        return;
    record::OpenedPage opened;
    if (!record::OpenRecordPage(call, formPath, U(u"様式4"), opened))
        return;
    const RecordFieldWriter &out = opened.out;
    record::PutTitle(out);
    // The callback borrows out and call by reference, so it has to run before this function
    // returns and must not be stored.
    record::PutRegisterPage(call, opened, [&](const record::RegisterRows &reg) { putItems(out, call, reg); });
}

} // namespace doza
