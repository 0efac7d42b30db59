/*
 * Reads the parent sites of a work folder and fills the data grid with one row for each.
 * LoadAppraisalRows attaches the folder's database files, joins the site tables in a single query
 * and returns the values per site, with the title and condition values, which all sites share,
 * kept apart in `common`. FillAppraisalGrid then merges the shared values into a copy of each site
 * and lets ComposeDataCell make the cells. The load has to come first, since it also sets the case
 * codes in the context that the cell rules read.
 */
#include "reports/output/ReportDataGrid.h"

#include <QDir>
#include <QHash>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "reports/output/AttachedFiles.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// One table to read. The alias is the schema name used in the SQL, except for si_hs and si10s,
// which go through the alias of the file they share. A source of None keeps the table out of the
// joins, and a file that is not optional ends the load when it cannot be attached.
struct Attachment {
    QString alias;
    QString path;
    QString table;
    DataSource source;
    bool optional;
    bool withPassword;
};

// LoadAppraisalRows walks this list twice, first to attach and then to join. si_hs must stay after
// si_hm and si10s after si10m, because each copies the attach result of the earlier entry.
std::vector<Attachment> attachments(const ReportDataFolder &f) {
    const QString d = AddBackslash(f.folder);
    return {
        {"si04m", d + "SI_04.MDB", "主テーブル", DataSource::None, false, true},
        {"si05m", d + "SI_05.MDB", "主テーブル", DataSource::Sales, false, true},
        {"si06m", d + "SI_06.MDB", "主テーブル", DataSource::Income, false, true},
        {"si07m", d + "SI_07.MDB", "主テーブル", DataSource::Cost, false, true},
        {"si08m", d + "SI_08.MDB", "主テーブル", DataSource::Point, false, true},
        {"si09m", d + "SI_09.MDB", "主テーブル", DataSource::Decision, false, true},
        {"si00m", d + "SI_00.MDB", "主テーブル", DataSource::Summary, false, true},
        {"si10m", d + "SI_10.MDB", "主テーブル", DataSource::Cover, false, true},
        {"si_hm", d + f.registerName, "主テーブル", DataSource::Register, false, true},
        {"si_hs", d + f.registerName, "サブテーブル", DataSource::RegText, true, true},
        {"si01m", d + "SI_01.MDB", "主テーブル", DataSource::Title, true, true},
        {"si10s", d + "SI_10.MDB", "サブテーブル", DataSource::Condition, true, true},
        {"si_t01_2", d + "SI_T01.MDB", "取引宅地２", DataSource::None, true, true},
        {"mst003", MunicipalityMasterPath(f), "マスタ", DataSource::None, true, false},
    };
}

void readCommonRow(Database &db, const QString &alias, const QString &table, DataSource source,
                   const QStringList &wanted, SiteValues &common) {
    // A table without 頁番号 is passed over, as the query below would fail on it. The map leads from
    // the folded name to the stored one, while the values are filed under the spelling of the
    // columns.
    const auto fields = AttachedTableFields(db, alias, table);
    if (!fields.contains(FoldName("頁番号")))
        return;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1.[%2] WHERE [頁番号] = 1").arg(alias, table),
                                        RecordsetType::Snapshot);
        if (rs.IsEOF())
            return;
        for (const QString &f : wanted) {
            const int i = rs.FieldIndex(fields.value(FoldName(f)));
            if (i >= 0)
                common.set(source, f, rs.Value(i));
        }
    } catch (const DbError &) {
    }
}

void readCaseCodes(Database &db, bool attached, AppraisalDataContext &ctx) {
    ctx.caseValuesPresent = false;
    ctx.caseCodes.clear();
    if (!attached)
        return;
    try {
        // The page and value number are tested in the loop and not in a WHERE clause, because
        // caseValuesPresent must turn true for any row at all.
        Recordset rs = db.OpenRecordset(
            "SELECT [管理１], [管理２], [頁番号], [値番号], [値] FROM si_t01_2.[取引宅地２]", RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ctx.caseValuesPresent = true;
            const double no = Nz_Num(rs.Value(3));
            if (Nz_Num(rs.Value(2)) != 1 || (no != 2 && no != 3))
                continue;
            // The two codes of a case come from separate rows: 値番号 2 fills the first, 3 the
            // second. The entry starts as {0, 0}, so a code without a row stays 0.
            auto &codes = ctx.caseCodes[CaseCodesKey(Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1)))];
            (no == 2 ? codes.first : codes.second) = Nz_Num(rs.Value(4));
        }
    } catch (const DbError &) {
    }
}

} // namespace

// SI_T01.MDB and the municipality master are not listed, as the load goes on without them.
QStringList AppraisalRequiredFiles(const ReportDataFolder &f) {
    return {"SI_00.MDB", "SI_01.MDB", "SI_04.MDB", "SI_05.MDB", "SI_06.MDB",
            "SI_07.MDB", "SI_08.MDB", "SI_09.MDB", "SI_10.MDB", f.registerName};
}

// Returns the first gap in list order; an empty result means that every file is there.
QString FirstMissingFile(const QStringList &files, const QString &folder) {
    for (const QString &name : files)
        if (!FileExists(AddBackslash(folder) + name))
            return name;
    return QString();
}

// Uses the same condition and order as the main query of LoadAppraisalRows, so the n-th key
// belongs to the n-th row as long as no two sites share a 位置. Keep the two queries in step.
std::vector<LotKey> ParentSiteKeys(Database &temp, const ReportDataFolder &f) {
    std::vector<LotKey> keys;
    AttachScope scope(temp);
    if (!scope.attach(AddBackslash(f.folder) + "SI_04.MDB", "si04m", DbPassword1()))
        return keys;
    try {
        Recordset rs = temp.OpenRecordset("SELECT * FROM si04m.[主テーブル] WHERE [親] = 1 ORDER BY [位置]",
                                          RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.push_back(LotKeyOfRow(rs));
    } catch (const DbError &) {
        // The list is complete or empty, never cut short. A caller cannot tell a failed read from
        // a folder without parent sites.
        keys.clear();
    }
    return keys;
}

// On false `rows` is empty, but `common` and `ctx` may already be partly filled. `common` is only
// added to and not cleared here, so values from an earlier load would remain in it.
bool LoadAppraisalRows(Database &temp, const ReportDataFolder &f, std::vector<SiteValues> &rows, SiteValues &common,
                       AppraisalDataContext &ctx) {
    rows.clear();
    const auto wanted = AppraisalDataFields();
    auto wantedOf = [&](DataSource s) { return wanted.count(s) ? wanted.at(s) : QStringList(); };
    const QString d = AddBackslash(f.folder);
    // The engine attaches at most ten files at once: the side files are read one by one before the query.
    const QHash<double, QString> cityNames = MunicipalityPrintNames(temp, f);
    {
        AttachScope side(temp);
        readCaseCodes(temp, side.attach(d + "SI_T01.MDB", "si_t01_2", DbPassword1()), ctx);
    }
    {
        // The block ends this scope before the main one opens, so that the side file does not
        // count towards the limit on attached files.
        AttachScope side(temp);
        if (side.attach(d + "SI_01.MDB", "si01m", DbPassword1()))
            readCommonRow(temp, "si01m", "主テーブル", DataSource::Title, wantedOf(DataSource::Title), common);
    }

    AttachScope scope(temp);
    QHash<QString, bool> attached;
    for (const Attachment &a : attachments(f)) {
        if (a.source == DataSource::Title || a.alias == "si_t01_2" || a.alias == "mst003")
            continue;
        // Two tables of one file share its attachment.
        const QString alias = a.alias == "si_hs"   ? QStringLiteral("si_hm")
                              : a.alias == "si10s" ? QStringLiteral("si10m")
                                                   : a.alias;
        if (alias != a.alias) {
            attached[a.alias] = attached.value(alias);
            continue;
        }
        const bool ok = scope.attach(a.path, alias, a.withPassword ? DbPassword1() : QString());
        if (!ok && !a.optional)
            return false;
        attached[a.alias] = ok;
    }
    if (attached.value("si10s"))
        readCommonRow(temp, "si10m", "サブテーブル", DataSource::Condition, wantedOf(DataSource::Condition), common);

    // Select list: the key, then per site table a presence mark and its wanted fields that exist.
    QStringList select;
    // The key fields must come first: the record loop reads them by position 0 to 4 and takes
    // position 0 as the municipality number for the print name.
    for (const char *k : kSiteKeyFields)
        select << QStringLiteral("a.[%1]").arg(QString::fromUtf8(k));
    QString from = "si04m.[主テーブル] AS a";
    struct Selected {
        DataSource source;
        // Index of the joined table's 市区町村№, which the LEFT JOIN leaves null when the site has no
        // row there.
        int presence;
        std::vector<std::pair<QString, int>> fields; // column name as the columns spell it, select index
    };
    std::vector<Selected> selected;
    int tableNo = 0;
    for (const Attachment &a : attachments(f)) {
        if (a.source == DataSource::None || a.source == DataSource::Title || a.source == DataSource::Condition)
            continue;
        if (!attached.value(a.alias))
            continue;
        const QString dbAlias = a.alias == "si_hs" ? QStringLiteral("si_hm") : a.alias;
        const auto fields = AttachedTableFields(temp, dbAlias, a.table);
        if (fields.isEmpty())
            continue;
        const QString t = QStringLiteral("t%1").arg(++tableNo);
        // A LEFT JOIN keeps sites that lack a row in this table. Each table should match a site at
        // most once, since a second match would give the site a second grid row.
        from += QStringLiteral(" LEFT JOIN %1.[%2] AS %3 ON %4").arg(dbAlias, a.table, t, SiteKeyJoin("a", t));
        // The list size before the append is the index of the next item. With the keys at 0 to 4,
        // the first table has its mark at 5 and its fields from 6 on.
        Selected s{a.source, int(select.size()), {}};
        select << QStringLiteral("%1.[市区町村№]").arg(t);
        const auto it = wanted.find(a.source);
        if (it != wanted.end()) {
            for (const QString &name : it->second) {
                // A field the table lacks is left out of the query, where its name would make the
                // whole statement fail; its value is then simply not set.
                const QString stored = fields.value(FoldName(name));
                if (stored.isEmpty())
                    continue;
                s.fields.emplace_back(name, int(select.size()));
                select << QStringLiteral("%1.[%2]").arg(t, stored);
            }
        }
        selected.push_back(std::move(s));
    }

    try {
        Recordset rs = temp.OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE a.[親] = 1 ORDER BY a.[位置]").arg(select.join(", "), from),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            SiteValues v;
            for (int i = 0; i < 5; ++i)
                v.set(DataSource::Lot, QString::fromUtf8(kSiteKeyFields[i]), rs.Value(i));
            // The lookup goes by number; a municipality that the master does not list gets an
            // empty name.
            v.set(DataSource::Lot, "印刷内容", cityNames.value(Nz_Num(rs.Value(0))));
            for (const Selected &s : selected) {
                if (rs.Value(s.presence).isNull())
                    continue; // the site has no row in that table
                for (const auto &[name, index] : s.fields)
                    v.set(s.source, name, rs.Value(index));
            }
            rows.push_back(std::move(v));
        }
    } catch (const DbError &) {
        // Rows read before the error are dropped, so no partial report can be shown.
        rows.clear();
        return false;
    }
    return true;
}

// The float limits and the separator are set although the cells start as edit cells: SetGridCell
// later changes only the type and the decimal places of a number cell.
void SetDataGridCellTypes(GridModel &grid) {
    const GridBlock all(-1, -1, -1, -1);
    grid.SetCellType(all, kCellTypeEdit);
    grid.SetTypeMaxEditLen(all, 9999);
    grid.SetTypeFloatMax(all, 1e15);
    grid.SetTypeFloatMin(all, -1e15);
    grid.SetTypeFloatSeparator(all, true);
}

void SetGridCell(GridModel &grid, int col, int row, const DataCell &cell) {
    const GridBlock b(col, row);
    if (cell.number) {
        grid.SetCellType(b, kCellTypeFloat);
        grid.SetTypeFloatDecimalPlaces(b, cell.places);
        grid.SetText(col, row, cell.text);
    } else {
        // The cut equals the edit length set in SetDataGridCellTypes; change both together.
        grid.SetText(col, row, cell.text.left(9999));
    }
}

void FillAppraisalGrid(GridModel &grid, const std::vector<SiteValues> &rows, const SiteValues &common,
                       AppraisalDataContext ctx, bool locationWithCity) {
    // Without sites the grid ends with no data rows, while its columns and headings stay as they
    // were. This return comes before redraw is switched off, so nothing needs restoring.
    grid.SetMaxRows(0);
    if (rows.empty())
        return;
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    const auto &columns = AppraisalDataColumns();
    grid.SetMaxCols(int(columns.size()));
    grid.SetMaxRows(int(rows.size()));
    // Text cells by default; number cells are set one by one.
    SetDataGridCellTypes(grid);
    for (int c = 0; c < int(columns.size()); ++c)
        grid.SetText(c + 1, 0, columns[size_t(c)].heading);
    ctx.locationWithCity = locationWithCity;
    const SettingsRecord &settings = gtSettings();
    const auto fields = AppraisalDataFields();
    for (int r = 0; r < int(rows.size()); ++r) {
        // A copy, because the shared values are added to it. `ctx` is a copy too, so the print
        // name set per site does not reach the caller.
        SiteValues site = rows[size_t(r)];
        for (DataSource s : {DataSource::Title, DataSource::Condition})
            for (const QString &f : fields.count(s) ? fields.at(s) : QStringList())
                if (common.has(s, f))
                    site.set(s, f, common.value(s, f));
        ctx.masterPrintName = site.text(DataSource::Lot, "印刷内容");
        for (int c = 0; c < int(columns.size()); ++c) {
            // The try block encloses a single cell, so one failure does not cost the rest of the
            // row.
            try {
                SetGridCell(grid, c + 1, r + 1, ComposeDataCell(columns[size_t(c)], site, ctx, settings));
            } catch (const DbError &) {
                // A value that cannot be read leaves its cell empty.
            }
        }
    }
    grid.SetReDraw(redraw);
    grid.SetColsFrozen(1);
}

} // namespace doza
