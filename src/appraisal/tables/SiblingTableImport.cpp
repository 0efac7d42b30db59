/*
 * Brings in data from a sibling system's Access files: it lists the jobs in a catalogue, stages
 * the tables of a chosen job and translates item names. The catalogue is read directly through
 * foreignMdb, while job files go through StageAccessFile together with a function that creates the
 * receiving database. MapTemplateItemName works apart from these steps and checks the comparison
 * tables before it changes a name.
 */
#include "appraisal/tables/SiblingTableImport.h"

#include <QDir>
#include <algorithm>

#include "appraisal/tables/AccessStaging.h"
#include "appraisal/tables/BulkFileEntry.h"
#include "factors/ComparisonTable.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Template 比準項目 -> the sibling system's wording.
const std::pair<const char *, const char *> kItemNames[] = {
    {"道路幅員", "道路の幅員"},
    {"舗装の有無", "道路の舗装状態"},
    {"最寄り駅への距離", "最寄り駅への接近性"},
    {"最寄りバス停への距離", "最寄りバス停への接近性"},
    {"上水道", "水道"},
    {"都市ガス", "ガス"},
    {"公害嫌悪施設の影響 (住)", "危険・険悪施設への接近性"},
    {"用途地域", "用途地域等"},
    {"指定建蔽率", "建蔽率"},
    {"基準容積率", "容積率"},
};

} // namespace

// Number 7 with title "A", era "令和" and year 5 gives "0007 A［令和5年］". A year that is null or 0
// drops the bracket. With neither title nor year the text is empty, which ReadJobCatalogue takes
// as a sign to leave the job out.
QString CatalogueEntryText(long number, const QString &title, const QString &era, const QVariant &year) {
    QString eraText;
    if (!year.isNull() && Nz_Num(year) != 0)
        eraText = U("［") + era + VbFormat(Nz_Num(year), U("##")) + U("年］");
    if (title.isEmpty() && eraText.isEmpty())
        return {};
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) + U(" ") + title + eraText;
}

std::vector<BulkFileEntry> ReadJobCatalogue(const QString &path) {
    std::vector<QVariantMap> rows;
    std::vector<BulkFileEntry> out;
    if (!foreignMdb().ReadTable(path, U("ファイル選択"), rows)) {
        // A refused file has had its box; a file without the table is no catalogue and offers no job.
        if (foreignMdb().Refused(path))
            return out;
        throw DbError::make(dberr::TableNotFound, U("ファイル選択"));
    }
    // The table's own order is not relied on; a stable sort keeps records with equal numbers in
    // the order they were read.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return Nz_Num(a.value(U("行番号"))) < Nz_Num(b.value(U("行番号")));
    });
    for (const QVariantMap &r : rows) {
        const long no = static_cast<long>(Nz_Num(r.value(U("行番号"))));
        if (no <= 0)
            continue;
        const QString text =
            CatalogueEntryText(no, Nz_Str(r.value(U("タイトル"))), Nz_Str(r.value(U("和暦"))), r.value(U("年")));
        // The number travels beside the text, so a chosen job need not be parsed back out of its
        // label.
        if (!text.isEmpty())
            out.push_back({text, no});
    }
    return out;
}

bool StageJobTables(const QString &hiHjn, const QString &staged) {
    return StageAccessFile(hiHjn, staged, [](const QString &path) { CreateDb_SI_HJN(path); }, U("主テーブル"),
                           {U("主テーブル"), U("見出しテーブル"), U("格差テーブル")});
}

bool StageJobSets(const QString &hiYou, const QString &staged) {
    // Only these three fields are created for the receiving table. The database is closed at the
    // end so that the file is not still held open by this function.
    const auto create = [](const QString &path) {
        Database db = Database::CreateDatabase(path);
        TableDef def;
        def.name = U("主テーブル");
        def.fields = {FieldDef::Text(U("用途区域"), 255), FieldDef::Text(U("比準表名"), 255),
                      FieldDef::Of(U("用途区域番号"), DbType::Double)};
        db.CreateTableDef(def);
        db.Close();
    };
    return StageAccessFile(hiYou, staged, create, U("主テーブル"));
}

// The match is exact, including spaces and brackets. "上水道" becomes "水道" only if the named table of
// that 用途区域 has an item "水道"; otherwise the template's name is returned, as it is for a name not
// in the list.
QString MapTemplateItemName(const QString &youtoKuiki, const QString &tableName, const QString &itemName) {
    for (const auto &[from, to] : kItemNames)
        if (itemName == U(from))
            return HjnTableExists(youtoKuiki, tableName, U(to)) ? U(to) : itemName;
    return itemName;
}

} // namespace doza
