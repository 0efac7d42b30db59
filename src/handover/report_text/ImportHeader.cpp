#include "handover/report_text/ImportHeader.h"

#include <cmath>

#include "common/Paths.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbValue.h"
#include "settings/PicturePageOptions.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

// The row of the summary-table layout switch for layout numbers 0 to 7.
constexpr double kLayoutSwitches[8] = {212, 215, 216, 227, 240, 268, 273, 282};
constexpr double kGroupEvaluation = 617;
constexpr double kComparisonTable = 100;

QString item(const QStringList &items, int n) {
    return n - 1 < items.size() ? items.at(n - 1) : QString();
}

// Sets データ of an existing row; a missing row stays missing.
void setIfPresent(Recordset &rs, double index, const QVariant &value) {
    rs.Seek(QStringLiteral("="), 1.0, index);
    if (rs.NoMatch())
        return;
    rs.Edit();
    rs.SetValue(QStringLiteral("データ"), value);
    rs.Update();
}

} // namespace

bool ZpfSaveCsvHeader(const QStringList &items) {
    if (!FileExists(SettingsDbPath()))
        EnsureSettingsDb();
    {
        LotTransaction tx;
        Database *db = tx.Open(SettingsDbPath());
        if (!db)
            return false;
        Recordset numbers = db->OpenRecordset(QStringLiteral("数値テーブル"), RecordsetType::Table);
        numbers.SetIndex(QStringLiteral("IDX1"));
        // The item's leading number, as the writer's other items are read ("6x" is 6). An item without one
        // (empty, a text) or a number outside 0 to 7 turns every switch off, which leaves the work file on the
        // current style rather than the oldest one.
        const std::optional<double> layout = ValOrNone(item(items, 4));
        for (int i = 0; i < 8; ++i)
            setIfPresent(numbers, kLayoutSwitches[i], layout == double(i) ? -1.0 : 0.0);
        Recordset texts = db->OpenRecordset(QStringLiteral("文字テーブル"), RecordsetType::Table);
        texts.SetIndex(QStringLiteral("IDX1"));
        setIfPresent(texts, kComparisonTable, item(items, 5));
        setIfPresent(numbers, kGroupEvaluation, Val(item(items, 6)));
        numbers.Close();
        texts.Close();
        if (!tx.Commit())
            return false;
    }
    const double picValue = std::trunc(Val(item(items, 7)));
    long picLayout = std::fabs(picValue) < 1e9 ? long(picValue) : 0;
    WritePicLayoutNo(picLayout);
    ReloadImportedSettings();
    return true;
}

void ReloadImportedSettings() {
    LoadSettings();
    LoadStyleName(0, QString(), QString(), 0, 0);
}

} // namespace doza
