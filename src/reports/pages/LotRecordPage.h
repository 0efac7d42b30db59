#pragma once
// 様式4 of the current form set: the standard-lot record (標準宅地調書) of one lot, its register items as the
// register screen stored them, on a report form or on the record sheet of the lot's workbook. The report print
// dialog draws it for "様式４(標宅)" and "H21標準宅地調書", the record print dialog for its one page.
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Database.h"

#include "platform/db/Recordset.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/pages/LotRecordMarks.h"

namespace doza {

// The page variant by print style, the report dialog's Yokohama 2024 option and the circled-form setting.
struct LotRecordVariant {
    QString formFile;         // in "Zav_U8"
    QString sheet;            // print mode 3
    bool marks = false;       // circled choices instead of texts
    bool heightMarks = false; // the height items as marks too (the circled form only)
};
LotRecordVariant LotRecordVariantOf(int printStyleNo, bool yokohama2024, int circledForm);

// Draws one record page of the call's lot.
void H24_Form4(const PageDrawCall &call);
// Draws the record page of the print style: 2027rivuvi様式 and 2027標準様式 this page, 2021農地様式 the
// farmland page, any other style the record page of the 2009 form set (the drawer "H21_LotRecordPage" when
// one is installed).
void PrintLotRecordPage(const PageDrawCall &call);
// The Visible value of a distance mark.
bool H24_IsNonZero(double value);

// Installs "H24_Form4", "H24_Form4_Nouchi" and "PrintLotRecordPage" in the print run.
void InstallLotRecordPages();

// The settings record is reloaded at the start of every page; tests put their own loader in.
using RecordSettingsLoader = std::function<void()>;
RecordSettingsLoader SetRecordSettingsLoader(RecordSettingsLoader loader);

// What the town-lot and the farmland record pages share.
namespace record {

// The lot's rows of the register: 主テーブル and サブテーブル (either may be at no row).
struct RegisterRows {
    Recordset main;
    Recordset sub;
    bool found = false; // 主テーブル holds the lot
    QString text(const QString &field) const;
    double number(const QString &field) const;
    QString subText(const QString &field) const;
};

void ReloadSettings();
bool FromReportDialog(const PageDrawCall &call);
// The numbering choice: 0 none, 1 整理番号 or the page-number text, 2 略称.
int NumberingChoice(const PageDrawCall &call);
// "整理" by the caller and the numbering; nothing when it would be empty.
void PutFileNumber(const RecordFieldWriter &out, const PageDrawCall &call, const RegisterRows &reg);
// "宅地1" to "宅地4", with the abbreviation in place of the number under "略称で印刷する".
void PutLotNumber(const RecordFieldWriter &out, const RegisterRows &reg);
// "所在" with the municipality in front when asked and the narrow font for a text over 100 bytes.
void PutLocation(const RecordFieldWriter &out, const PageDrawCall &call, const RegisterRows &reg,
                 const QString &parcels);
QString RoadWidthText(double width, const QString &bearing);
// "間口"/"奥行" texts of the standard lot (subject false) or the subject lot; the empty text for 0.
void FrontDepthTexts(double frontage, double depth, double area, bool subject, QString &frontText, QString &depthText);
QString StandardAreaText(double area);
// "Label1" (title), "Label5" (occupant), "所有", "地積", "近隣", "幅員": the register's first items.
void PutTitle(const RecordFieldWriter &out);
void PutOwnerAreaWidth(const RecordFieldWriter &out, const RegisterRows &reg);
// Opens the page's form (or, in mode 3, takes the sheet); false when the page cannot be drawn.
struct OpenedPage {
    std::unique_ptr<ReportPage> page;
    RecordFieldWriter out;
};
bool OpenRecordPage(const PageDrawCall &call, const QString &formPath, const QString &sheet, OpenedPage &opened);
// Seeks the lot in the municipality's register; false when the register file is missing.
bool ReadRegister(const LotKey &key, Database &db, RegisterRows &reg);

} // namespace record

} // namespace doza
