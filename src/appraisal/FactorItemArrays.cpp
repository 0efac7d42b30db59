/*
 * Holds one shared set of parallel arrays describing the factor items, where the same index in
 * each array means the same row of the form. LoadAry_YOU_4() empties the set and refills it from
 * the SI_YOU_4 database for one use district and form name, placing each record by its stored row
 * number. Readers can use At() to get a blank for a row that does not exist. DefaultFields_YOU_4()
 * runs the item-name mappers between two loads of the settings.
 */
#include "appraisal/FactorItemArrays.h"

#include "appraisal/FactorGridRows.h"
#include "appraisal/FactorLookups.h"
#include "appraisal/ItemNameMappers.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsPath.h"
#include "settings/SettingsLoader.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

// Clear() and Reserve() reach the arrays through this table alone. An array left out of it would
// keep old rows and fall behind the others in length.
std::vector<QString> FactorItemArrays::*const kArrays[] = {
    &FactorItemArrays::gaszYouJoken,         &FactorItemArrays::gaszYouHikakuKomoku,
    &FactorItemArrays::gaszFactorItemNames,  &FactorItemArrays::gaszYouHikakuHouhou,
    &FactorItemArrays::gaszYouHyotakuField,  &FactorItemArrays::gaszYouTorihikiField,
    &FactorItemArrays::gaszYouKansetsuField, &FactorItemArrays::gaszYouZouseiField,
    &FactorItemArrays::gaszYouKoukiField,
};

} // namespace

void FactorItemArrays::Clear() {
    for (auto member : kArrays)
        (this->*member).assign(kRows, QString());
}

// Only grows, and keeps what is there: row 60 in arrays of 50 makes them 61 long. The length of
// gaszYouJoken stands for all, as they are resized together.
void FactorItemArrays::Reserve(int row) {
    if (row < static_cast<int>(gaszYouJoken.size()))
        return;
    for (auto member : kArrays)
        (this->*member).resize(row + 1);
}

QString FactorItemArrays::At(const std::vector<QString> &array, int row) {
    return row >= 0 && row < static_cast<int>(array.size()) ? array[row] : QString();
}

FactorItemArrays &factorItems() {
    static FactorItemArrays arrays;
    return arrays;
}

void ResetFactorItems() {
    factorItems().Clear();
}

void LoadAry_YOU_4(const QString &youtoKuiki, const QString &shoshikiName, const QString &folder) {
    FactorItemArrays &a = factorItems();
    // Emptied before the file is looked for, so a missing or unopenable database leaves blank rows
    // and not those of the previous set.
    a.Clear();
    const QString base = folder.isEmpty() ? WorkFolderPath() : AddBackslash(folder);
    const QString path = ResolvePath(base + QStringLiteral("SI_YOU_4.MDB"));
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_Open(db, path))
        return;
    try {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? ORDER BY 行番号"),
            RecordsetType::Snapshot, {youtoKuiki, shoshikiName});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The stored number is the index, not a running count: gaps stay blank, and a repeated
            // number overwrites the earlier record.
            const int row = static_cast<int>(Nz_Num(rs.Value(QStringLiteral("行番号"))));
            if (row < 0)
                continue;
            // Must precede the writes below, which index the arrays without a range check.
            a.Reserve(row);
            a.gaszYouJoken[row] = Get_JokenName(row);
            // A set made under the other report style still finds its comparison table.
            QString item = Nz_Str(rs.Value(QStringLiteral("比準項目")));
            if (item == u"地域の種別(商)" || item == u"営業の種別(商)")
                item = Get_ChiikiShubetsuName();
            a.gaszYouHikakuKomoku[row] = item;
            // Stored as read; only the comparison item above is adapted to the report style.
            a.gaszFactorItemNames[row] = Nz_Str(rs.Value(QStringLiteral("項目名")));
            a.gaszYouHikakuHouhou[row] = Nz_Str(rs.Value(QStringLiteral("比準方法")));
            a.gaszYouHyotakuField[row] = Nz_Str(rs.Value(QStringLiteral("標宅項目")));
            a.gaszYouTorihikiField[row] = Nz_Str(rs.Value(QStringLiteral("取引項目")));
            a.gaszYouKansetsuField[row] = Nz_Str(rs.Value(QStringLiteral("間接項目")));
            a.gaszYouZouseiField[row] = Nz_Str(rs.Value(QStringLiteral("造成項目")));
            a.gaszYouKoukiField[row] = Nz_Str(rs.Value(QStringLiteral("公基項目")));
        }
        rs.Close();
    } catch (...) {
        // Closes the database before passing the error on. Rows read up to then remain in the
        // arrays.
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

void DefaultFields_YOU_4(const QString &youtoKuiki, bool bUseDefaults) {
    // The mappers below run with the settings loaded under bUseDefaults. The closing
    // LoadSettings() loads them again with its default arguments, so it has to stay last.
    LoadSettings(QString(), false, bUseDefaults);
    MapYouItemNames_Hyotaku(youtoKuiki);
    MapYouItemNames_2(youtoKuiki);
    MapYouItemNames_3(youtoKuiki);
    MapYouItemNames_4(youtoKuiki);
    MapYouItemNames_5(youtoKuiki);
    LoadSettings();
}

} // namespace doza
