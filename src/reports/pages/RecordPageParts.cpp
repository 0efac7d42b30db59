/*
 * Builds and writes the items that land record pages share, from the lot's rows in the
 * municipality's register and the global settings record. A page is opened first, as a printed
 * form or in workbook mode as a sheet; then the register is read, the page's own callback puts its
 * items through the writer, and record sets, database and page are closed in that order. The text
 * functions return strings and touch no page, while the put functions write to named fields.
 * Nearly every choice of wording comes from the settings, so a reload has to come before the texts
 * are built.
 */
#include "reports/pages/RecordPageParts.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/PageOpening.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

// The loader lives in a function-local static, so it is built on first use and can be swapped
// through the returned reference.
RecordSettingsLoader &settingsLoader() {
    static RecordSettingsLoader loader = [] { LoadSettings(); };
    return loader;
}

// The page kind the number fields read is the record page's own while it draws: no page of 様式1 to 様式3.
struct PageKindScope {
    // The member initializer runs before the constructor body, so the old kind is saved before it
    // is overwritten with 0.
    int saved = pageDrawing().giPageKind;
    PageKindScope() { pageDrawing().giPageKind = 0; }
    ~PageKindScope() { pageDrawing().giPageKind = saved; }
};

} // namespace

// Hands back the loader that was in place, so a caller can restore it afterwards.
RecordSettingsLoader SetRecordSettingsLoader(RecordSettingsLoader loader) {
    return std::exchange(settingsLoader(), std::move(loader));
}

namespace record {

bool IsTokyoStyle() {
    return gtSettings().PrintStyleNo == kPrintStyleTokyo;
}

// Without a row for the lot the result is the empty text, so callers need no check of their own.
QString RegisterRows::text(const QString &field) const {
    Recordset rs = main;
    return found ? Nz_Str(FieldValueNz(rs, field)) : QString();
}

double RegisterRows::number(const QString &field) const {
    Recordset rs = main;
    return found ? Nz_Num(FieldValueNz(rs, field)) : 0;
}

// Being open stands for being on the lot's row here: ReadRegister closes the record set when its
// seek misses.
QString RegisterRows::subText(const QString &field) const {
    Recordset rs = sub;
    return sub.IsOpen() ? Nz_Str(FieldValueNz(rs, field)) : QString();
}

// An empty loader is allowed and means that the settings stay as they are.
void ReloadSettings() {
    if (settingsLoader())
        settingsLoader()();
}

bool FromReportDialog(const PageDrawCall &call) {
    return !call.options || call.options->formName == QLatin1String(kReportPrintForm);
}

// With page number source 1 or 2 check box 3 alone decides, and the result is 1 or 0. Otherwise
// option 2 gives 2, option 0 gives 0 and every other value gives 1.
int NumberingChoice(const PageDrawCall &call) {
    if (call.pageNoSource == 1 || call.pageNoSource == 2)
        return call.options && call.options->Check(3) == 1 ? 1 : 0;
    if (call.pageNoOption == 2)
        return 2;
    return call.pageNoOption == 0 ? 0 : 1;
}

// A call from the report dialog prints its page number text for choice 1 and nothing for the
// others. Other callers go by the PageNumbering setting, and a missing number or abbreviation
// leaves the field untouched.
void PutFileNumber(const RecordFieldWriter &out, const PageDrawCall &call, const RegisterRows &reg) {
    const int n = NumberingChoice(call);
    if (FromReportDialog(call)) {
        if (n == 1)
            out.text(U(u"整理"), call.pageNo.value_or(QString()));
        return;
    }
    if (n != 1 && n != 2)
        return;
    const int numbering = gtSettings().PageNumbering;
    if (numbering == 1) { // "1234頁": the record page is page 4
        out.text(U(u"整理"), QStringLiteral("4"));
        return;
    }
    QString value;
    if (n == 1) {
        const double fileNo = reg.number(U(u"整理番号"));
        if (fileNo == 0)
            return;
        value = numbering == 2 ? VbFormat(fileNo, QStringLiteral("####")) : CStr(fileNo);
    } else {
        value = reg.text(U(u"略称"));
        if (value.isEmpty())
            return;
    }
    // With numbering 2 the page number follows the value: file number 12 becomes "12－4", while the
    // remaining numberings print plain "12".
    out.text(U(u"整理"), numbering == 2 ? value + U(u"－4") : value);
}

void PutLotNumber(const RecordFieldWriter &out, const RegisterRows &reg) {
    PageKindScope kind;
    // Unset means that the setting is off; with the setting on it holds the abbreviation even if
    // that is empty.
    std::optional<QString> shown;
    if (gtSettings().LotNumberAbbrev == 1)
        shown = reg.text(U(u"略称"));
    // The number writers address the page, or the current sheet in print mode 3, themselves.
    PutLotNumberFields(out.page, reg.text(U(u"標準宅地番号")), reg.number(U(u"標準宅地番号1")),
                       reg.number(U(u"標準宅地番号2")), 0, shown);
}

void PutLocation(const RecordFieldWriter &out, const PageDrawCall &call, const RegisterRows &reg,
                 const QString &parcels) {
    const QString text = CodeItem2Text(call.locationFlag, titleInfo().prefectureNo, reg.number(U(u"市区町村№")),
                                       reg.text(U(u"所在地番"))) +
                         parcels;
    // The limit counts Cp932 bytes, not characters: 50 full-width characters make 100 bytes and
    // keep the form's font, 51 make 102 and switch to the narrow one.
    if (Cp932ByteLength(text) > 100) {
        out.prop(U(u"所在"), kPropZenFontWidth, 180);
        out.prop(U(u"所在"), kPropZenFontHeight, 300);
        out.prop(U(u"所在"), kPropDefaultPitch, true);
    }
    out.text(U(u"所在"), text);
}

// A width of 0 prints no number, only the station square text when the bearing says so. With
// bearing, prefix and one decimal in force, a width of 6 to the north reads "北 約6.0".
QString RoadWidthText(double width, const QString &bearing, bool h21) {
    const SettingsRecord &s = gtSettings();
    if (width == 0)
        return Trim(bearing) == u"駅前" ? U(u"駅前広場") : QString();
    const QString approx = s.ApproxBeforeWidth == 1 ? U(u"約") : QString();
    const QString number = s.WidthNoDecimal == 1 && !h21 ? FormatPrintNum(width, QStringLiteral("###.#"))
                                                         : VbFormat(width, QStringLiteral("##0.0"));
    if (s.WidthWithBearing == 1)
        return Trim(bearing) + QLatin1Char(' ') + approx + number;
    return approx + number;
}

void FrontDepthTexts(double frontage, double depth, double area, bool subject, QString &frontText, QString &depthText,
                     bool h21) {
    const SettingsRecord &s = gtSettings();
    // The prefix is assigned, never appended, so both settings together still print it once.
    QString approx;
    // The product is compared at the register's precision, not bit for bit.
    const bool differs = std::abs(area - frontage * depth) > 1e-6 * std::max(1.0, std::abs(area));
    if (s.AutoApproxFrontDepth == 1 && frontage != 0 && depth != 0 && differs)
        approx = U(u"約 ");
    if (s.AlwaysApproxFrontDepth == 1 && !h21)
        approx = U(u"約 ");
    const int style = s.PrintStyleNo;
    const bool twoPlaces = (style == kPrintStyleH21Standard || style == kPrintStyleStandard) &&
                           (subject ? s.SubjectFrontDepth2Dec : s.StandardFrontDepth2Dec) == 1;
    // Setting 1 fixes the decimals for both lots, setting 2 for the subject lot alone. The
    // two-place choice has an effect only when this is true: 12.5 then prints as "12.50" instead
    // of "12.5".
    const bool forced = s.FrontDepthDecimals == 1 || (subject && s.FrontDepthDecimals == 2);
    const auto text = [&](double v) -> QString {
        // Tested before the prefix is added, so a missing measure never leaves a lone "約" on the
        // page.
        if (v == 0)
            return QString();
        if (forced)
            return approx + VbFormat(v, twoPlaces ? QStringLiteral("###0.00") : QStringLiteral("###0.0"));
        return approx + FormatDecimalText(v, 0);
    };
    frontText = text(frontage);
    depthText = text(depth);
}

void PutFrontDepth(const RecordFieldWriter &out, const RegisterRows &reg, bool subject) {
    // Register and form name the standard lot differently: its register fields start with "標準",
    // its form fields have no prefix. The subject lot has "対象" in both.
    const QString source = subject ? U(u"対象") : U(u"標準");
    const QString field = subject ? U(u"対象") : QString();
    QString front, depth;
    FrontDepthTexts(reg.number(source + U(u"間口")), reg.number(source + U(u"奥行")), reg.number(source + U(u"規模")),
                    subject, front, depth);
    out.text(field + U(u"間口"), front);
    out.text(field + U(u"奥行"), depth);
}

QString StandardAreaText(double area, bool h21) {
    const SettingsRecord &s = gtSettings();
    if (area == 0)
        return QString();
    const QString approx = s.ApproxBeforeArea == 1 && !h21 ? U(u"約 ") : QString();
    if (s.StandardScaleDecimals == 1)
        return approx + VbFormat(area, QStringLiteral("###,###,##0.00"));
    return approx + FormatDecimalText(area, 0);
}

QString CurrentUseText(const RegisterRows &reg) {
    const QString use = reg.text(U(u"対象利用現況"));
    if (gtSettings().UseWithStructure != 1)
        return use;
    QString suffix = U(u"　");
    const QString structure = RTrimBlanks(reg.text(U(u"対象構造")));
    if (!structure.isEmpty()) {
        suffix += structure;
        if (reg.number(U(u"対象階層F")) != 0)
            suffix += RTrimBlanks(reg.text(U(u"対象階層F"))) + U(u"Ｆ ");
        if (reg.number(U(u"対象階層B")) != 0)
            suffix += RTrimBlanks(reg.text(U(u"対象階層B"))) + U(u"Ｂ ");
    }
    return use + suffix;
}

void PutTitle(const RecordFieldWriter &out) {
    const SettingsRecord &s = gtSettings();
    if (s.RetitleStdLotReport == 1 && !IsTokyoStyle())
        out.text(QStringLiteral("Label1"), s.StdLotReportTitle);
}

void PutOwnerAreaWidth(const RecordFieldWriter &out, const RegisterRows &reg) {
    const SettingsRecord &s = gtSettings();
    out.text(U(u"所有"), reg.text(U(u"所有者名")));
    if (s.PrintOccupantName == 1 && !IsTokyoStyle())
        out.text(QStringLiteral("Label5"), U(u"(3)占有者名　※"));
    // The setting picks which register field supplies the printed area: the lot condition's size
    // or the registered area.
    const double area = reg.number(s.StdLotAreaFromLotCondition == 1 ? U(u"対象規模") : U(u"地積"));
    out.text(U(u"地積"), AreaText(area));
    out.text(U(u"近隣"), reg.text(U(u"近隣地域")));
    out.text(U(u"幅員"), RoadWidthText(reg.number(U(u"道路幅員")), reg.text(U(u"道路方位"))));
}

// In workbook mode no page object is made, so opened.page stays null, and PutRegisterPage skips
// its font and closing steps on that sign. In the other modes the writer borrows a raw pointer
// from opened, which must therefore outlive all writing.
bool OpenRecordPage(const PageDrawCall &call, const QString &formPath, const QString &sheetName, OpenedPage &opened) {
    opened.out.mode = call.mode;
    if (call.mode == kPrintWorkbook) {
        gszXlsSheetName() = sheetName;
        ReportWorkbookContext &wb = reportWorkbook();
        if (!Excel_GetSheet(wb.goXlsBook.get(), wb.goXlsSheet, sheetName)) {
            MsgBox(sheetName + U(u"が開けませんでした。"), vbExclamation | vbOKOnly);
            return false;
        }
        opened.out.sheet = wb.goXlsSheet;
        return true;
    }
    opened.page = OpenReportPage(nullptr, PageOpenArgs(call, formPath));
    opened.out.page = opened.page.get();
    return opened.page != nullptr;
}

// The result tells whether the database is open, not whether the lot was found; that is in
// reg.found. A table that fails to open is therefore no reason to drop the page.
bool ReadRegister(const LotKey &key, Database &db, RegisterRows &reg) {
    const QString path = RegisterDbPath(key.shikuNo);
    if (!QFileInfo(path).isFile())
        return false;
    // An earlier page of the site may hold the register in the site's cache; a file is open only once.
    H24_CloseCache();
    try {
        if (!DB_OpenReadOnly(db, path))
            return false;
        reg.main = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
        reg.found = SeekLot(reg.main, key);
        reg.sub = db.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table);
        if (!SeekLot(reg.sub, key))
            reg.sub.Close();
    } catch (const DbError &) {
        // An unreadable table leaves its items out.
    }
    return db.IsOpen();
}

void PutRegisterPage(const PageDrawCall &call, OpenedPage &opened,
                     const std::function<void(const RegisterRows &reg)> &putItems) {
    if (opened.page) {
        QString face;
        SetPrintFont(*opened.page, 300, 300, face);
    }
    Database db;
    {
        // The inner scope ends the record sets before the database they belong to is closed.
        RegisterRows reg;
        if (!ReadRegister(call.key, db, reg))
            return; // no register: the page is dropped
        // A lot missing from an existing register still gets its page, just without the register
        // items.
        if (reg.found)
            putItems(reg);
        reg.main.Close();
        reg.sub.Close();
    }
    Dbc_Close(db);
    if (opened.page)
        CloseReportPage(opened.page, call.mode);
}

} // namespace record

} // namespace doza
