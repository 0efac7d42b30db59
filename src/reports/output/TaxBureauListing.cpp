/*
 * Builds the tax bureau listing in two stages: a load gathers the values of the parent sites
 * through one joined query, and a fill turns each site into rows of cells and writes them to the
 * grid. The breakdown figures do not travel with the sites. They go into a lookup object during
 * the load and are fetched by key while the cells are made, so the sites and lookups of one load
 * belong together. A breakdown that cannot be read counts as 0 and the listing goes on, whereas a
 * main file that cannot be attached ends it. The two GET_ functions stand apart from this path:
 * each call opens a database and fetches a single value.
 */
#include "reports/output/TaxBureauListing.h"

#include <QDir>
#include <QSet>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/SiteTexts.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

using S = DataSource;

// The literals here are UTF-8 bytes; names kept in char arrays must pass through this before they
// are joined or compared as QString.
QString u(const char *text) {
    return QString::fromUtf8(text);
}

// Texts of a lookup key compared as the index compares them: without regard to width and case.
QString keyText(const QString &text) {
    return FoldName(RTrimBlanks(text));
}

// Zero, negative zero included, takes its own branch and gives "0". Keys and shown breakdown cells
// share this text, so a change here alters both.
QString number(double v) {
    return v == 0 ? QStringLiteral("0") : CStr(v);
}

// The separator U+001F keeps neighbouring parts apart: without it the lot numbers 1 and 12 would
// run together as "112", just like 11 and 2. The text serves both to spot repeated sites and as
// the front part of gridKey.
QString siteKeyText(const LotKey &k) {
    return number(k.shikuNo) + QChar(0x1f) + keyText(k.shiku) + QChar(0x1f) + keyText(k.lotNo) + QChar(0x1f) +
           number(k.lotNo1) + QChar(0x1f) + number(k.lotNo2);
}

// The standardization breakdowns of the cases (page 4, values 8 to 13), read once per listing.
void readStandardization(Database &db, const ReportDataFolder &f, TaxBureauLookups &lookups) {
    // The attachment lasts until this function returns, which frees its place before the caller
    // attaches the main files. When it fails the map stays empty and the breakdowns read as 0.
    AttachScope side(db);
    if (!side.attach(AddBackslash(f.folder) + "SI_T01.MDB", "si_t01_2", DbPassword1()))
        return;
    // An error ends the reading quietly; entries stored before it stay in the map.
    try {
        Recordset rs = db.OpenRecordset("SELECT [管理１], [管理２], [値番号], [値] FROM si_t01_2.[取引宅地２] "
                                        "WHERE [頁番号] = 4 AND [値番号] >= 8 AND [値番号] <= 13",
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString k = TaxBureauLookups::caseKey(Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1)), Nz_Num(rs.Value(2)));
            // The first row of a key stands; later duplicates are passed over.
            if (!lookups.standardization.contains(k))
                lookups.standardization.insert(k, Nz_Num(rs.Value(3)));
        }
    } catch (const DbError &) {
    }
}

// The area-factor cells of the case columns (grid 2, columns 5, 9, 13), from the attached SI_05.
void readAreaGrid(Database &db, TaxBureauLookups &lookups) {
    // The alias si05m is not attached here: the caller must have attached SI_05.MDB under that
    // name and must hold its scope open during the call.
    try {
        // The columns and rows picked here are the ones TaxBureauRowCells asks for. A number added
        // there but not here would read as 0.
        Recordset rs = db.OpenRecordset(
            "SELECT [市区町村№], [市区町村], [標準宅地番号], [標準宅地番号１], [標準宅地番号２], [列], [行], [値] "
            "FROM si05m.[サブテーブル] WHERE [№] = 2 AND [列] IN (5, 9, 13) AND [行] IN (3, 19, 36, 55, 73)",
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LotKey key{Nz_Num(rs.Value(0)), Nz_Str(rs.Value(1)), Nz_Str(rs.Value(2)), Nz_Num(rs.Value(3)),
                             Nz_Num(rs.Value(4))};
            const QString k = TaxBureauLookups::gridKey(key, Nz_Num(rs.Value(5)), Nz_Num(rs.Value(6)));
            if (!lookups.areaGrid.contains(k))
                lookups.areaGrid.insert(k, Nz_Num(rs.Value(7)));
        }
    } catch (const DbError &) {
    }
}

// One database to be joined to the sites: the alias it is attached under, its file, the source its
// values are filed under, and the fields wanted from its main table.
struct SiteTable {
    QString alias;
    QString file;
    S source;
    QStringList fields;
};

// Gives 43 names: 14 items for each of the three cases, numbered 1 to 3 at the end, and one
// comparison price for the site. TaxBureauRowCells puts the same names together from item and case
// number, so the spellings must agree.
QStringList salesFields() {
    QStringList f;
    for (int n = 1; n <= 3; ++n)
        for (const char *name : {"管理", "番号", "所在", "地積", "年", "月", "取引価格", "事情補正", "時点修正",
                                 "建付減価", "標準補正", "推定価格", "地域格差", "補正後価格"})
            f << u(name) + QString::number(n);
    f << u("比準価格");
    return f;
}

// Gives 25 names for each of the two prefixes, 50 in all. The plain 地域格差 is a field of its own
// beside 地域格差1 to 地域格差5, which pair with the condition names in 地域内訳1 to 地域内訳5.
QStringList pointFields() {
    QStringList f;
    for (const QString p : {u("公"), u("基")}) {
        for (const char *name : {"番号", "番号１", "番号２", "価格１", "年", "月", "標準化", "標準化街路", "標準化交通",
                                 "標準化環境", "標準化画地", "標準化行政", "標準化その他", "地域格差", "価格２"})
            f << p + u(name);
        for (int n = 1; n <= 5; ++n)
            f << p + u("地域内訳") + QString::number(n) << p + u("地域格差") + QString::number(n);
    }
    return f;
}

// With SI_04.MDB these make six attachments held at once. The alias si05m is also written out in
// the query of readAreaGrid and has to change together with it.
std::vector<SiteTable> siteTables(const ReportDataFolder &f) {
    return {
        {"si05m", "SI_05.MDB", S::Sales, salesFields()},
        {"si08m", "SI_08.MDB", S::Point, pointFields()},
        {"si09m", "SI_09.MDB", S::Decision, {u("標準価格")}},
        {"si00m", "SI_00.MDB", S::Summary, {u("総額"), u("鑑定価格")}},
        {"si_hm", f.registerName, S::Register, {u("所在地番"), u("地積")}},
    };
}

// Year "7" and month "4" give "7．4"; if either is empty or "0" the result is empty, so no half
// date appears.
QString yearMonth(const QVariant &year, const QVariant &month) {
    const QString y = Nz_Str(year).trimmed();
    const QString m = Nz_Str(month).trimmed();
    if (y.isEmpty() || m.isEmpty() || y == "0" || m == "0")
        return QString();
    return y + u("．") + m;
}

DataCell textCell(const QString &t) {
    return {t, false, 0};
}

// A looked-up breakdown value: always shown, 0 included.
DataCell givenNumber(double v) {
    return {number(v), true, 1};
}

} // namespace

// The list is built on the first call and then shared. Its order is the column order: element 14
// heads column 15, so moving a heading means moving the matching put() in TaxBureauRowCells.
const QStringList &TaxBureauHeadings() {
    static const QStringList headings = {
        u("標準宅地番号(様式１の(1))より"),
        u("所在及び地番(様式１の(2))より"),
        u("地積(様式１の(3))より"),
        u("１㎡当たり標準価格(様式１の(4))より"),
        u("鑑定評価額(様式１の(5))より"),
        u("鑑定評価額・１㎡当たり価格(様式１の(5))より"),
        u("取引事例比較法の事例番号(様式2)"),
        u("取引事例比較法の(4)所在(様式2)"),
        u("取引事例比較法の(5)地積(様式2)"),
        u("取引事例比較法の(6)取引時点(様式2)"),
        u("取引事例比較法の(7)取引価格(様式2)"),
        u("取引事例比較法の(8)事情補正(様式2)"),
        u("取引事例比較法の(9)時点修正(様式2)"),
        u("取引事例比較法の(10)建付減価の補正(様式2)"),
        u("価格算定補足資料の標準化補正の内訳の街路条件"),
        u("価格算定補足資料の標準化補正の内訳の交通・接近条件"),
        u("価格算定補足資料の標準化補正の内訳の環境条件"),
        u("価格算定補足資料の標準化補正の内訳の画地条件"),
        u("価格算定補足資料の標準化補正の内訳の行政的条件"),
        u("価格算定補足資料の標準化補正の内訳のその他条件"),
        u("取引事例比較法の(11)事例地の個別的要因の標準化補正(様式2)"),
        u("取引事例比較法の(12)事例地の個別的要因の推定価格(様式2)"),
        u("価格算定補足資料の地域要因の比較の内訳の街路条件"),
        u("価格算定補足資料の地域要因の比較の内訳の交通・接近条件"),
        u("価格算定補足資料の地域要因の比較の内訳の環境条件"),
        u("価格算定補足資料の地域要因の比較の内訳の行政的条件"),
        u("価格算定補足資料の地域要因の比較の内訳のその他条件"),
        u("取引事例比較法の(13)地域要因の比較(様式2)"),
        u("取引事例比較法の(14)比準した価格(様式2)"),
        u("取引事例比較法の(16)㎡当たり比準価格(様式2)"),
    };
    return headings;
}

// SI_T01.MDB is not in the list, since the load goes on without it.
QStringList TaxBureauRequiredFiles(const ReportDataFolder &f) {
    return {"SI_00.MDB", "SI_04.MDB", "SI_05.MDB", "SI_06.MDB", "SI_07.MDB", "SI_08.MDB", "SI_09.MDB", f.registerName};
}

// Used both for storing and for looking up, so the two sides cannot drift apart in folding or
// number format.
QString TaxBureauLookups::caseKey(const QString &kanri1, double kanri2, double valueNo) {
    return keyText(kanri1) + QChar(0x1f) + number(kanri2) + QChar(0x1f) + number(valueNo);
}

QString TaxBureauLookups::gridKey(const LotKey &key, double column, double row) {
    return siteKeyText(key) + QChar(0x1f) + number(column) + QChar(0x1f) + number(row);
}

// A missing entry gives 0, which the caller cannot tell from a stored 0.
double TaxBureauLookups::standardizationValue(const QString &kanri1, double kanri2, double valueNo) const {
    return standardization.value(caseKey(kanri1, kanri2, valueNo), 0.0);
}

double TaxBureauLookups::areaGridValue(const LotKey &key, double column, double row) const {
    return areaGrid.value(gridKey(key, column, row), 0.0);
}

// The select list and the joins grow side by side, and values are later picked by position, so the
// order in which columns are added matters. The results of an earlier load are dropped first;
// after a failure the lookups may still hold what was read before it.
bool LoadTaxBureauRows(Database &temp, const ReportDataFolder &f, std::vector<TaxBureauSite> &sites,
                       TaxBureauLookups &lookups) {
    sites.clear();
    lookups = {};
    const QString d = AddBackslash(f.folder);
    // The master and the case file are read on their own: the engine attaches at most ten files at once.
    const QHash<double, QString> cityNames = MunicipalityPrintNames(temp, f);
    readStandardization(temp, f, lookups);

    // Declared before the recordset, so the recordset is gone before the databases are detached.
    AttachScope scope(temp);
    if (!scope.attach(d + "SI_04.MDB", "si04m", DbPassword1()))
        return false;
    // The five key fields come first because the reading loop takes them from positions 0 to 4.
    QStringList select;
    for (const char *k : kSiteKeyFields)
        select << QStringLiteral("a.[%1]").arg(u(k));
    QString from = QStringLiteral("si04m.[主テーブル] AS a");
    // The index is the size of the select list just before the field is added: the first joined
    // field gets 5, the next 6.
    std::vector<std::tuple<S, QString, int>> selected; // source, field as named here, select index
    int tableNo = 0;
    for (const SiteTable &t : siteTables(f)) {
        if (!scope.attach(d + t.file, t.alias, DbPassword1()))
            return false;
        const auto stored = AttachedTableFields(temp, t.alias, QStringLiteral("主テーブル"));
        // A file without a main table is left out of the query and its fields stay unset; a file
        // that cannot be attached ends the load instead.
        if (stored.isEmpty())
            continue;
        const QString name = QStringLiteral("t%1").arg(++tableNo);
        // A left join keeps a site that has no row in this table; an inner join would drop it from
        // the listing.
        from += QStringLiteral(" LEFT JOIN %1.[主テーブル] AS %2 ON %3").arg(t.alias, name, SiteKeyJoin("a", name));
        for (const QString &field : t.fields) {
            // The query needs the name as the file spells it, while the value is filed under the
            // name used in this code. The folded lookup connects the two.
            const QString s = stored.value(FoldName(field));
            if (s.isEmpty())
                continue; // an older file without the item: its cells stay empty
            selected.emplace_back(t.source, field, int(select.size()));
            select << QStringLiteral("%1.[%2]").arg(name, s);
        }
    }
    // Has to wait until the loop has attached si05m, and to run while the scope still holds it.
    readAreaGrid(temp, lookups);

    try {
        // Restricts the listing to rows marked as parent; their order by 位置 becomes the order of
        // the sites in the grid.
        Recordset rs = temp.OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE a.[親] = 1 ORDER BY a.[位置]").arg(select.join(", "), from),
            RecordsetType::Snapshot);
        QSet<QString> seen;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            TaxBureauSite site;
            site.key = LotKey{Nz_Num(rs.Value(0)), Nz_Str(rs.Value(1)), Nz_Str(rs.Value(2)), Nz_Num(rs.Value(3)),
                              Nz_Num(rs.Value(4))};
            // A second row of one site in a joined table would repeat the site: its first row stands.
            if (seen.contains(siteKeyText(site.key)))
                continue;
            seen.insert(siteKeyText(site.key));
            for (int i = 0; i < 5; ++i)
                site.values.set(S::Lot, u(kSiteKeyFields[i]), rs.Value(i));
            // A municipality number without a print name gives an empty text here.
            site.values.set(S::Lot, "印刷内容", cityNames.value(site.key.shikuNo));
            for (const auto &[source, field, index] : selected) {
                const QVariant v = rs.Value(index);
                // A Null is not stored, so the field looks the same as one the file does not have.
                if (!v.isNull())
                    site.values.set(source, field, v);
            }
            sites.push_back(std::move(site));
        }
    } catch (const DbError &) {
        // Sites read before the error are discarded, so a caller never gets part of a listing.
        sites.clear();
        return false;
    }
    return true;
}

std::vector<DataCell> TaxBureauRowCells(const TaxBureauSite &site, int rowInSite, const TaxBureauLookups &lookups,
                                        bool locationWithCity) {
    std::vector<DataCell> cells(kTaxBureauColumns);
    const SiteValues &v = site.values;
    // Takes the column number as the headings count it, from 1; cells that are not put stay
    // default cells.
    auto put = [&](int col, const DataCell &c) { cells[size_t(col - 1)] = c; };

    // Columns 1 to 6: the site itself, on each of its five rows.
    put(1, FieldCell(SiteNumberJoin(site.key.lotNo, site.key.lotNo1, site.key.lotNo2), 0));
    // The municipality name is added only in front of an existing location, so a site without one
    // does not show the name alone.
    if (v.has(S::Register, "所在地番")) {
        const QString loc = v.text(S::Register, "所在地番");
        put(2, FieldCell(locationWithCity ? v.text(S::Lot, "印刷内容") + loc : loc, 0));
    }
    put(3, FieldCell(v.value(S::Register, "地積"), 2));
    put(4, FieldCell(v.value(S::Decision, "標準価格"), 0));
    put(5, FieldCell(v.value(S::Summary, "総額"), 0));
    put(6, FieldCell(v.value(S::Summary, "鑑定価格"), 0));

    if (rowInSite < 3) {
        const int n = rowInSite + 1;
        // Reads an item of this row's case: in the second row n is 2, and "地積" becomes "地積2".
        auto f = [&](const char *name) { return v.value(S::Sales, u(name) + QString::number(n)); };
        const char *const letters[] = {"ａ", "ｂ", "ｃ"};
        put(7, textCell(u(letters[rowInSite])));
        put(8, FieldCell(f("所在"), 0));
        put(9, FieldCell(f("地積"), 2));
        put(10, textCell(yearMonth(f("年"), f("月"))));
        put(11, FieldCell(f("取引価格"), 0));
        put(12, FieldCell(f("事情補正"), 1));
        put(13, FieldCell(f("時点修正"), 1));
        put(14, FieldCell(f("建付減価"), 1));
        const QString kanri = Nz_Str(f("管理"));
        const double no = Nz_Num(f("番号"));
        // Values 8 to 13 fill columns 15 to 20 in order, so value 10 lands in column 17.
        for (int i = 0; i < 6; ++i)
            put(15 + i, givenNumber(lookups.standardizationValue(kanri, no, 8 + i)));
        put(21, FieldCell(f("標準補正"), 1));
        put(22, FieldCell(f("推定価格"), 0));
        const double gridColumn = 1 + 4 * n; // 5, 9, 13
        // The position in this array decides the column: grid row 3 goes to column 23, grid row 73
        // to column 27.
        const double gridRows[] = {3, 19, 36, 55, 73};
        for (int i = 0; i < 5; ++i)
            put(23 + i, givenNumber(lookups.areaGridValue(site.key, gridColumn, gridRows[i])));
        put(28, FieldCell(f("地域格差"), 1));
        put(29, FieldCell(f("補正後価格"), 0));
        put(30, FieldCell(v.value(S::Sales, "比準価格"), 0));
        return cells;
    }

    // The point rows: the point's items only when it has a price.
    const QString p = rowInSite == 3 ? u("公") : u("基");
    const bool priced = v.number(S::Point, p + u("価格１")) != 0;
    // For a point without a price each item asked for through this reads as 0, whatever is stored,
    // so leftover figures do not reach the listing.
    auto pv = [&](const QString &name) { return priced ? v.value(S::Point, p + name) : QVariant(0.0); };
    if (rowInSite == 3) {
        if (priced)
            put(7, FieldCell(SiteNumberJoin(v.text(S::Point, "公番号"), v.number(S::Point, "公番号１"),
                                            v.number(S::Point, "公番号２")),
                             0));
    } else {
        // The benchmark number is given whether or not the point has a price.
        put(7, textCell(BenchNumberText(v.text(S::Point, "基番号"), v.number(S::Point, "基番号１"),
                                        v.number(S::Point, "基番号２"))));
    }
    put(10, textCell(yearMonth(pv("年"), pv("月"))));
    put(11, FieldCell(pv("価格１"), 0));
    // The order follows columns 15 to 20.
    const char *const stdParts[] = {"標準化街路", "標準化交通", "標準化環境",
                                    "標準化画地", "標準化行政", "標準化その他"};
    for (int i = 0; i < 6; ++i)
        put(15 + i, FieldCell(pv(u(stdParts[i])), 1));
    put(21, FieldCell(pv("標準化"), 1));
    if (priced) {
        const char *const areaNames[] = {"街路条件", "交通接近条件", "環境条件", "行政的条件", "その他条件"};
        // The five breakdown entries may name their conditions in any order, so the name picks the
        // column, not the entry number. If 地域内訳2 is "環境条件", 地域格差2 goes to column 25. A name that
        // matches none of the five is left out, and of two entries with the same name the later
        // one stands.
        for (int n = 1; n <= 5; ++n) {
            const QString name = v.text(S::Point, p + u("地域内訳") + QString::number(n));
            if (name.trimmed().isEmpty())
                continue;
            for (int i = 0; i < 5; ++i)
                if (name == u(areaNames[i]))
                    put(23 + i, FieldCell(pv(u("地域格差") + QString::number(n)), 1));
        }
    }
    put(28, FieldCell(pv("地域格差"), 1));
    // Columns 8, 9, 12 to 14, 22 and 29 are not filled in the point rows.
    put(30, FieldCell(pv("価格２"), 0));
    return cells;
}

void FillTaxBureauGrid(GridModel &grid, const std::vector<TaxBureauSite> &sites, const TaxBureauLookups &lookups,
                       bool locationWithCity) {
    // Emptied before the check for sites, so an old listing does not stay on screen when there is
    // nothing to show.
    grid.SetMaxRows(0);
    if (sites.empty())
        return;
    // The previous state is put back at the end; a caller that had already switched redrawing off
    // keeps it off.
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    grid.SetMaxCols(kTaxBureauColumns);
    // Three sites give 15 rows; the heading row 0 is not counted.
    grid.SetMaxRows(kTaxBureauRowsPerSite * int(sites.size()));
    SetDataGridCellTypes(grid);
    const QStringList &headings = TaxBureauHeadings();
    for (int c = 0; c < headings.size(); ++c)
        grid.SetText(c + 1, 0, headings[c]);
    for (int k = 0; k < int(sites.size()); ++k) {
        for (int r = 0; r < kTaxBureauRowsPerSite; ++r) {
            const auto cells = TaxBureauRowCells(sites[size_t(k)], r, lookups, locationWithCity);
            // Grid rows count from 1 below the headings: the official point (r = 3) of the second
            // site (k = 1) goes to row 5 * 1 + 3 + 1 = 9. Empty cells are skipped.
            for (int c = 0; c < kTaxBureauColumns; ++c)
                if (!cells[size_t(c)].text.isEmpty())
                    SetGridCell(grid, c + 1, kTaxBureauRowsPerSite * k + r + 1, cells[size_t(c)]);
        }
    }
    grid.SetReDraw(redraw);
}

// Unlike the lookups, this takes any page number and opens the file on each call, which is costly
// in a loop over cells.
double GET_HyojunkaHosei(const QString &kanri1, double kanri2, double pageNo, double valueNo) {
    double value = 0;
    try {
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_T01.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
            value = Nz_Num(SeekValueRow(rs, kanri1, kanri2, pageNo, valueNo));
        });
    } catch (const DbError &) {
        value = 0;
    }
    return value;
}

double GET_ChiikiKakusa(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2,
                        double gridNo, double column, double row) {
    double value = 0;
    try {
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_05.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
            // Seek works on the current index of a table-type recordset, so the index must be
            // chosen first and the eight values given in the order of its fields.
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), QVariantList{shikuNo, shiku, lotNo, lotNo1, lotNo2, gridNo, column, row});
            if (!rs.NoMatch())
                value = Nz_Num(rs.Value(QStringLiteral("値")));
        });
    } catch (const DbError &) {
        // A database error reads as 0, the same as a missing row.
        value = 0;
    }
    return value;
}

} // namespace doza
