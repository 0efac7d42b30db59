/*
 * Prepares the sibling system's job data for the bulk import. jobStage copies the job databases of
 * the source folder into a temporary folder, and FillUseDistrictMap lists the source's use
 * districts in column 1 of districtGrid, with column 2 left blank. IsMappedUseDistrict then
 * answers from column 2, and BuildItemSetsFromTemplates adds template headers and items for the
 * districts it accepts. Until column 2 holds a district, that build adds no rows.
 */
#include "appraisal/tables/BulkImport.h"

#include <QTemporaryDir>
#include <set>

#include "appraisal/tables/SiblingTableImport.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/FolderSettings.h"

// The wizard's part for the sibling appraisal system's jobs (options 3 and 4).
namespace doza {

namespace {

// The item fields of サブテーブル1 that a built set takes from its template, by kind.
QStringList itemFields(int kind) {
    // The order given here is both the column order and the value order of the later INSERT. The
    // default stands for kind 4, because the caller turns away numbers outside 1 to 4.
    switch (kind) {
    case 1:
    case 2:
        return {U("要因項目"), U("標宅項目"), U("比準方法")};
    case 3:
        return {U("比準項目"), U("比準方法"), U("項目名")};
    default:
        return {U("比準項目"), U("比準方法"), U("項目名"),   U("標宅項目"),
                U("取引項目"), U("間接項目"), U("造成項目"), U("公基項目")};
    }
}

// Closes the database at the end of the scope, also when an exception leaves it. It holds a
// reference, so it has to be declared after the Database and before the recordsets, which are then
// destroyed first.
struct Closer {
    Database &db;
    ~Closer() { DB_Close(db); }
};

} // namespace

// Gives the empty text for another option or without a folder. The file name is appended directly,
// so sourceFolder has to end in a separator.
QString BulkImport::JobTablesPath() const {
    if (!IsJobOption() || sourceFolder.isEmpty())
        return {};
    return ResolvePath(sourceFolder + U("HI_HJN.MDB"));
}

QString BulkImport::jobStage() const {
    if (!IsJobOption() || sourceFolder.isEmpty())
        return {};
    // The copies are made once per folder: a repeated call for the same sourceFolder returns the
    // existing stage without reading the job files again.
    if (m_jobStage && m_jobStagedFor == sourceFolder)
        return AddBackslash(m_jobStage->path());
    // Replacing the object deletes the former temporary folder with its contents, so a stage path
    // must not be kept across a change of sourceFolder.
    m_jobStage = std::make_unique<QTemporaryDir>();
    m_jobStagedFor = sourceFolder;
    if (!m_jobStage->isValid())
        return {};
    const QString stage = AddBackslash(m_jobStage->path());
    // The main job file changes its name from HI_HJN.MDB to SI_HJN.MDB in the stage, while the
    // four sets keep theirs. A missing source file is skipped, so a returned stage can lack some
    // of them.
    if (FileExists(JobTablesPath()))
        StageJobTables(JobTablesPath(), stage + U("SI_HJN.MDB"));
    for (int n = 1; n <= 4; ++n) {
        const QString set = ResolvePath(sourceFolder + U("HI_YOU_%1.MDB").arg(n));
        if (FileExists(set))
            StageJobSets(set, stage + U("HI_YOU_%1.MDB").arg(n));
    }
    return stage;
}

void BulkImport::FillUseDistrictMap() {
    // Emptied before any check, so a missing source leaves no districts of an earlier one behind.
    districtGrid.SetMaxRows(0);
    const QString path = SourceTablesPath();
    if (!FileExists(path))
        return;
    const bool read = reportingErrors(
        [&] {
            Database db;
            if (!DB_OpenReadOnly(db, path))
                return;
            Closer closer{db};
            QString sql = U("SELECT 用途区域 FROM 主テーブル");
            QStringList where;
            QVariantList params;
            // Each condition and its parameter are added together, which keeps the placeholders in
            // step. With both filters set the text becomes "WHERE 比準表名 = ? AND 用途区域 = ?".
            if (!Trim(tableName).isEmpty()) {
                where << U("比準表名 = ?");
                params << tableName;
            }
            if (!Trim(useDistrict).isEmpty()) {
                where << U("用途区域 = ?");
                params << useDistrict;
            }
            if (!where.isEmpty())
                sql += U(" WHERE ") + where.join(U(" AND "));
            // Grouping gives a district one grid row however many tables share it.
            sql += U(" GROUP BY 用途区域 ORDER BY 用途区域");
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
            int row = 0;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                districtGrid.SetMaxRows(++row);
                districtGrid.SetText(1, row, Nz_Str(rs.Value(0)));
                districtGrid.SetText(2, row, QString());
            }
        },
        path);
    // A source cut short assigns nothing, rather than a part of its use districts.
    if (!read)
        districtGrid.SetMaxRows(0);
}

// Blank text is refused first, because rows not yet mapped hold an empty column 2 and would match
// it. The comparison itself is exact, spaces included.
bool BulkImport::IsMappedUseDistrict(const QString &text) const {
    if (Trim(text).isEmpty())
        return false;
    for (int r = 1; r <= districtGrid.MaxRows(); ++r)
        if (districtGrid.GetText(2, r) == text)
            return true;
    return false;
}

// Adds only what the target lacks: a header or item row already there is kept as it stands, so a
// repeated run does not duplicate or overwrite it. Template, target and job file must all exist,
// otherwise nothing is done.
void BulkImport::BuildItemSetsFromTemplates(const QString &fileName) {
    EnsureKihonTree();
    const QString templ = ResolvePath(AddBackslash(AppPath()) + U("Kihon/Data/kihon/") + fileName);
    const QString target = ResolvePath(AddBackslash(workFile().gszWorkPath) + fileName);
    const QString job = SourceTablesPath();
    if (!FileExists(templ) || !FileExists(target) || !FileExists(job))
        return;
    // Positions count from 0, so "SI_YOU_" fills 0 to 6 and "SI_YOU_3.MDB" gives 3. A character
    // that is no digit gives 0 and fails the range check.
    const int kind = fileName.mid(7, 1).toInt(); // "SI_YOU_n.MDB"
    if (kind < 1 || kind > 4)
        return;
    try {
        Database t;
        Database d;
        Database j;
        if (!DB_OpenReadOnly(t, templ))
            return;
        Closer ct{t};
        if (!DB_Open(d, target))
            return;
        Closer cd{d};
        if (!DB_OpenReadOnly(j, job))
            return;
        Closer cj{j};

        QStringList names;
        {
            QString sql = U("SELECT 比準表名 FROM 主テーブル");
            QVariantList params;
            if (!Trim(tableName).isEmpty()) {
                sql += U(" WHERE 比準表名 = ?");
                params << Trim(tableName);
            }
            Recordset rs = j.OpenRecordset(sql, RecordsetType::Snapshot, params);
            for (; !rs.IsEOF(); rs.MoveNext())
                names << Nz_Str(rs.Value(0));
        }
        status(U("比準項目(地域格差)をコピー中..."));
        progress(0, int(names.size()));

        const QStringList fields = itemFields(kind);
        const bool styled = kind == 1;
        std::set<QString> built;
        for (int i = 0; i < names.size(); ++i) {
            // Counted before the duplicate check, so skipped names still move the progress to its
            // end.
            progress(i + 1, int(names.size()));
            if (onProcessEvents)
                onProcessEvents();
            // Duplicates are judged by the new name, so two source names that lead to the same one
            // are built once.
            const QString setName = NewTableName(names[i]);
            // Every later row of the same name would find its headers and rows in place.
            if (!built.insert(setName).second)
                continue;
            // One transaction per set: a failure takes back the headers and items of this set,
            // while sets committed before it stay. The rethrow also ends the loop, so later sets
            // are not tried.
            d.BeginTrans();
            try {
                Recordset heads = t.OpenRecordset(U("主テーブル"), RecordsetType::Table);
                for (; !heads.IsEOF(); heads.MoveNext()) {
                    const QString area = Nz_Str(heads.Value(U("用途区域")));
                    if (!IsMappedUseDistrict(area))
                        continue;
                    Recordset have =
                        d.OpenRecordset(U("SELECT Count(*) FROM 主テーブル WHERE 用途区域 = ? AND 書式名 = ?"),
                                        RecordsetType::Snapshot, {area, setName});
                    if (Nz_Num(have.Value(0)) > 0)
                        continue;
                    QString sql = U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号");
                    QVariantList values{area, setName, heads.Value(U("用途区域番号"))};
                    // Only kind 1 carries 様式種類. The column, its value and the fourth placeholder
                    // have to be added under the same condition.
                    if (styled) {
                        sql += U(", 様式種類");
                        values << Nz_Str(heads.Value(U("様式種類")));
                    }
                    sql += styled ? U(") VALUES (?, ?, ?, ?)") : U(") VALUES (?, ?, ?)");
                    d.Execute(sql, values);
                }
                Recordset items = t.OpenRecordset(U("サブテーブル1"), RecordsetType::Table);
                // Three placeholders serve the key columns and one more each field. Kind 1 has
                // three fields and so gets six in all, filled below in the same order.
                const QString insert = U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, ") +
                                       fields.join(U(", ")) + U(") VALUES (?, ?, ?") +
                                       QString(U(", ?")).repeated(fields.size()) + U(")");
                for (; !items.IsEOF(); items.MoveNext()) {
                    const QString area = Nz_Str(items.Value(U("用途区域")));
                    if (!IsMappedUseDistrict(area))
                        continue;
                    const QVariant rowNo = items.Value(U("行番号"));
                    Recordset have = d.OpenRecordset(
                        U("SELECT Count(*) FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 行番号 = ?"),
                        RecordsetType::Snapshot, {area, setName, rowNo});
                    if (Nz_Num(have.Value(0)) > 0)
                        continue;
                    QVariantList values{area, setName, rowNo};
                    for (const QString &f : fields) {
                        QString v = Nz_Str(items.Value(f));
                        // Item names of kind 4 alone pass through MapTemplateItemName; the other
                        // fields are copied as text.
                        if (kind == 4 && f == U("比準項目"))
                            v = MapTemplateItemName(area, setName, v);
                        values << v;
                    }
                    d.Execute(insert, values);
                }
                d.CommitTrans();
            } catch (...) {
                d.Rollback();
                throw;
            }
        }
    } catch (const std::exception &) {
        // A failed build ends quietly; the run goes on with the next file.
    }
}

} // namespace doza
