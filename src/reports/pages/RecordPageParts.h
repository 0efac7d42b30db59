#pragma once
// What the town-lot and the farmland record pages (LotRecordPage.h, FarmlandRecordPage.h) share: the lot's
// register rows, the settings reload, the opening of the page and the items both print alike.
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/pages/LotRecordMarks.h"

namespace doza {

// The settings record is reloaded at the start of every page; tests put their own loader in.
using RecordSettingsLoader = std::function<void()>;
RecordSettingsLoader SetRecordSettingsLoader(RecordSettingsLoader loader);

namespace record {

// Print styles (PrintStyleNo) the record pages tell apart.
inline constexpr int kPrintStyleH21Standard = 0;
inline constexpr int kPrintStyleTokyo = 3;
inline constexpr int kPrintStyleStandard = 5;
inline constexpr int kPrintStyleFarmland = 6;
bool IsTokyoStyle();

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
// "幅員": the width with its prefixes; "駅前広場" for a station square. The 2009 record page knows neither
// ".0印刷しない" nor the width without decimals (h21 true).
QString RoadWidthText(double width, const QString &bearing, bool h21 = false);
// "間口"/"奥行" texts of the standard lot (subject false) or the subject lot; the empty text for 0. The 2009
// record page (h21 true) knows no "常に約をつける".
void FrontDepthTexts(double frontage, double depth, double area, bool subject, QString &frontText, QString &depthText,
                     bool h21 = false);
// "間口"/"奥行" of the standard lot (subject false) or "対象間口"/"対象奥行" of the subject lot from the register.
void PutFrontDepth(const RecordFieldWriter &out, const RegisterRows &reg, bool subject);
// The standard lot's size; the 2009 record page (h21 true) puts no "約" before it.
QString StandardAreaText(double area, bool h21 = false);
// "現況": the current use, under "利用の現況は構造も一緒に印刷する" with the structure and the floors.
QString CurrentUseText(const RegisterRows &reg);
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
// The rest of a record page: its font, the lot's register items (putItems, when the lot is in the register) and
// the output of the page. Without a register the page is dropped.
void PutRegisterPage(const PageDrawCall &call, OpenedPage &opened,
                     const std::function<void(const RegisterRows &reg)> &putItems);

} // namespace record

} // namespace doza
