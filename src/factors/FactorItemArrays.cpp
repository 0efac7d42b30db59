/*
 * Keeps the current factor-item set in one shared record of parallel arrays, indexed directly by
 * row number. A load first empties the record, then copies the stored rows of kind 4 into it,
 * derives the condition group from the row number, and finally looks up the category of each row's
 * comparison table in a second database. Since the record is shared, a load replaces what every
 * holder of the reference sees, even when the new set turns out to be missing.
 */
#include "factors/FactorItemArrays.h"

#include "factors/FactorGridRows.h"
#include "factors/FactorLookups.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsPath.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

// Clear and Reserve walk this list, so a text array left out of it would keep old texts and stay
// too short for high rows.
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
    gaFactorItemCategory.assign(kRows, 0);
}

// Grows only, and tests the size of one array for all of them, which holds as long as the arrays
// are resized together. Row 83 fits the initial 84 entries; row 90 widens each array to 91.
void FactorItemArrays::Reserve(int row) {
    if (row < static_cast<int>(gaszYouJoken.size()))
        return;
    for (auto member : kArrays)
        (this->*member).resize(row + 1);
    gaFactorItemCategory.resize(row + 1, 0);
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
    LoadFactorItemSet(youtoKuiki, shoshikiName, folder);
}

FactorItemLoad LoadFactorItemSet(const QString &youtoKuiki, const QString &shoshikiName, const QString &folder) {
    FactorItemArrays &a = factorItems();
    // Emptied before the file is looked for, so an early return leaves blank arrays and not the
    // previous set.
    a.Clear();
    FactorItemLoad load;
    const QString base = folder.isEmpty() ? WorkFolderPath() : AddBackslash(folder);
    const QString path = ResolvePath(base + QStringLiteral("SI_YOU_4.MDB"));
    if (!FileExists(path))
        return load;
    const YouinKind &kind = YouinKindOf(4);
    YouinStoredRows stored;
    if (!WithOpenDatabase(path, [&](Database &db) { ReadYouinRows(db, kind, youtoKuiki, shoshikiName, stored); }))
        return load;
    load.count = stored.count;
    // Values in the stored column order of the kind: 比準項目, 比準方法, 項目名 and the five links.
    std::vector<QString> FactorItemArrays::*const targets[] = {
        &FactorItemArrays::gaszYouHikakuKomoku,  &FactorItemArrays::gaszYouHikakuHouhou,
        &FactorItemArrays::gaszFactorItemNames,  &FactorItemArrays::gaszYouHyotakuField,
        &FactorItemArrays::gaszYouTorihikiField, &FactorItemArrays::gaszYouKansetsuField,
        &FactorItemArrays::gaszYouZouseiField,   &FactorItemArrays::gaszYouKoukiField,
    };
    // The targets pair by position with the stored columns of kind 4, whose values arrive as a
    // list of eight. A column added or moved there must be added or moved here too.
    static_assert(std::size(targets) == 8);
    for (const YouinStoredRows::Row &row : stored.rows) {
        a.Reserve(row.no);
        for (int i = 0; i < static_cast<int>(std::size(targets)); ++i)
            (a.*targets[i])[row.no] = row.values[i];
        a.gaszYouJoken[row.no] = Get_JokenName(row.no);
        // The stored item is converted before the category pass below, because the converted text
        // is part of the comparison-table key.
        a.gaszYouHikakuKomoku[row.no] = ChiikiShubetsuOfStyle(a.gaszYouHikakuKomoku[row.no]);
        load.rows.push_back(row.no);
    }

    const QString hjn = ResolvePath(base + QStringLiteral("SI_HJN.MDB"));
    if (!FileExists(hjn))
        return load;
    load.categoriesRead = WithOpenDatabase(hjn, [&](Database &db) {
        for (int r : load.rows) {
            const QString joken = Get_JokenName(r);
            // Without a condition group or an item there is no complete key, so the category keeps
            // the 0 set by Clear.
            if (joken.isEmpty() || a.gaszYouHikakuKomoku[r].isEmpty())
                continue;
            const HijunTableKey key{youtoKuiki, shoshikiName, joken, a.gaszYouHikakuKomoku[r]};
            if (const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key))
                a.gaFactorItemCategory[r] = header->category;
        }
    });
    return load;
}

} // namespace doza
