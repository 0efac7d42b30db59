#pragma once
// The issuer header (price point, addressee, issue number and date, office and appraiser from the title page
// "SI_01.MDB") and the appraisal-conditions block (the lot's cover registration "SI_10.MDB" with the default
// texts of its sentence pattern) of the cover page and of the summary's first page.
#include <optional>

#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/output/ReportFields.h"

namespace doza {

struct ReportPrintOptions;

// `dialog` is the calling dialog's options (null: no dialog option applies); `page` is null in print mode 3,
// where the fields go to `sheet`.
void H24_IssuerBlock(const ReportPrintOptions *dialog, ReportPage *page, const SheetRef &sheet, int mode);
void H24_ConditionsBlock(const ReportPrintOptions *dialog, ReportPage *page, const SheetRef &sheet, int mode,
                         const LotKey &key);

// The "利害関係" text and the circle shown ("Circle無" or "Circle有") for the lot's 縁故.
struct InterestMark {
    QString text;
    QString circle;
};
InterestMark InterestMarkOf(const QString &relation);

// The row of a work-folder table sought through IDX1 by `keys`; nothing (and the set closed) when it is missing.
std::optional<Recordset> SoughtRow(Database &db, const QString &table, const QVariantList &keys);

// Whether the dialog's Check5 (標準的画地としての鑑定評価を追加する) is enabled: not under summary style 3.
bool ConditionsCheck5Enabled(int summaryStyle);

} // namespace doza
