/*
 * Reads the settings database of a work file into the global settings record, and works out which
 * comparison table a work file or lot uses. A load fills a local record in table order (old
 * page-numbering tick, numbers, texts, grid cells), copies the sales settings to the other
 * approaches and only then replaces gtSettings(). The adopted table name takes its own path: it is
 * written straight into gtSettings(), so a load looks it up first and carries it over. Databases
 * opened here are closed by WithDatabase even on failure. The last full load is remembered in a
 * static, which lets LoadSettingsUnlessCurrent skip a repeat.
 */
#include "settings/SettingsLoader.h"

#include <QVariantList>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "storage/FolderSettings.h"
#include "storage/SettingsDb.h"
#include "storage/TemplateTableRefresh.h"

namespace doza {

namespace {

const QString kData = QStringLiteral("データ");

// Turns the opener's false into a DbError, so code after the call can rely on an open database.
void OpenOrThrow(Database &db, const QString &path) {
    // The opener has shown the error box; the caller's error handling gets the failure.
    if (!DB_Open(db, path))
        throw DbError::make(dberr::CannotOpen, path);
}

// Runs work on an open database and closes it, also when the work throws.
template <class Work> void WithDatabase(const QString &path, Work work) {
    Database db;
    OpenOrThrow(db, path);
    try {
        // The recordsets are locals of work, so they are destroyed before either DB_Close below
        // runs.
        work(db);
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

// Seek compares against the fields of the selected index, so callers pass page and item number,
// and for the grid tables also row and column, in that order.
Recordset OpenItemTable(Database &db, SettingsTable table) {
    Recordset rs = db.OpenRecordset(SettingsTableName(table), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    return rs;
}

// A tick of the old check box Check1(25) ("1,2,3,4 fixed") becomes the page-numbering option Option1(36),
// once: the box is cleared and the three options of its group are written.
void MigrateFixedPageNumbers(Database &db) {
    // Check 25 is stored under 100 + 25 = 125.
    const int box = ItemKeyOf(SettingsControlKind::Check, 25).index;
    Recordset rs = OpenItemTable(db, SettingsTable::Number);
    rs.Seek(QStringLiteral("="), kSettingsPage, box);
    // Once the box is stored as 0 this test ends later runs early, so a page numbering the user
    // picks afterwards is not overwritten.
    if (rs.NoMatch() || Nz_Num(rs.Value(kData)) != 1)
        return;
    // The four rows change together: a box cleared without its option written would lose the old
    // choice for good.
    db.BeginTrans();
    try {
        // Options are stored under 200 + index, so 235 to 237 are Option1(35) to Option1(37); -1
        // marks the chosen one and 0 the others.
        const std::pair<int, double> rows[] = {{box, 0}, {235, 0}, {236, -1}, {237, 0}};
        for (const auto &[item, value] : rows) {
            rs.Seek(QStringLiteral("="), kSettingsPage, item);
            // An option the file has never stored gets a new row with its key fields; an existing
            // row keeps its key and only its value changes.
            if (rs.NoMatch()) {
                rs.AddNew();
                rs.SetValue(QStringLiteral("頁番号"), kSettingsPage);
                rs.SetValue(QStringLiteral("インデックス番号"), item);
            } else {
                rs.Edit();
            }
            rs.SetValue(kData, value);
            rs.Update();
        }
        db.CommitTrans();
    } catch (...) {
        // The rethrow lets WithDatabase close the file, and ends the load before any settings are
        // taken over.
        db.Rollback();
        throw;
    }
}

// Walks the bindings in table order, which matters twice: PrintStyleNo is tested with the value it
// has at that point of the walk, and a later binding of the same member can overwrite an earlier
// one.
void ReadNumberItems(Database &db, SettingsRecord &s) {
    Recordset rs = OpenItemTable(db, SettingsTable::Number);
    for (const NumberItemBinding &b : NumberItemBindings()) {
        // Four cases per comparison do not exist in the Tokyo Bureau sheet.
        if (b.read == ItemRead::ValueUnlessTokyoPrint && s.PrintStyleNo == 3)
            continue;
        qint16 &member = b.member(s);
        // The default is set before the seek, so it also holds when the item is missing. On a
        // later binding of a shared member it would wipe out an option already read.
        if (b.dbDefault != kNoSecondDefault)
            member = b.dbDefault;
        rs.Seek(QStringLiteral("="), kSettingsPage, ItemKeyOf(b.kind, b.index).index);
        if (rs.NoMatch())
            continue;
        const double data = Nz_Num(rs.Value(kData));
        switch (b.read) {
        case ItemRead::Value:
        case ItemRead::ValueUnlessTokyoPrint:
            member = ToSettingsInteger(data);
            break;
        // An option that is not chosen leaves the member alone, so the value from another option
        // of the group or the default survives. With two options of a group stored as -1, the
        // later binding wins.
        case ItemRead::Option:
            if (data == -1)
                member = b.value;
            break;
        // Unlike Option, this case and OptionPair write the member for both states: here -1 gives
        // 1 and anything else 0, while OptionPair turns 0 into 2 and anything else into 1.
        case ItemRead::OptionFlag:
            member = data == -1 ? 1 : 0;
            break;
        case ItemRead::OptionPair:
            member = data != 0 ? 1 : 2;
            break;
        case ItemRead::Tick:
            if (data == 1)
                member = b.value;
            break;
        }
    }
    // Has to follow the loop, which may still change GroupEvaluation. Both assignments run only
    // when a settings database exists.
    s.GroupEvaluationInUse = s.GroupEvaluation;
    s.CaseListFilterMode = 1;
}

void ReadTextItems(Database &db, SettingsRecord &s) {
    Recordset rs = OpenItemTable(db, SettingsTable::Text);
    for (int i = 0; i < kSettingsTexts; ++i) {
        rs.Seek(QStringLiteral("="), kSettingsPage, ItemKeyOf(SettingsControlKind::Text, i).index);
        if (!rs.NoMatch())
            TextMemberOf(s, i) = Nz_Str(rs.Value(kData));
    }
}

// The record decides which table is searched: a cell with a text member is sought among the texts,
// one with a number member among the numbers, and a cell with neither is skipped. A cell without a
// stored row keeps its built-in default.
void ReadGridItems(Database &db, SettingsRecord &s) {
    Recordset texts = OpenItemTable(db, SettingsTable::GridText);
    Recordset numbers = OpenItemTable(db, SettingsTable::GridNumber);
    for (int g = 1; g <= kSettingsGrids; ++g) {
        const SettingsGrid &grid = SettingsGridOf(g);
        for (int r = 1; r <= grid.rows; ++r) {
            for (int c = 1; c <= grid.columns; ++c) {
                if (QString *text = GridTextMemberOf(s, g, r, c)) {
                    texts.Seek(QStringLiteral("="), kSettingsPage, g, r, c);
                    if (!texts.NoMatch())
                        *text = Nz_Str(texts.Value(kData));
                } else if (double *number = GridNumberMemberOf(s, g, r, c)) {
                    numbers.Seek(QStringLiteral("="), kSettingsPage, g, r, c);
                    if (!numbers.NoMatch())
                        *number = Nz_Num(numbers.Value(kData));
                }
            }
        }
    }
}

void SetStyleNames(const SettingsRecord &s) {
    SettingsStyleNames &names = styleNames();
    names.gszStyleVariant = StyleVariantName(s.SummaryStyleNo);
    names.gszPrintStyle = PrintStyleName(s.PrintStyleNo);
    names.gszPageNumberStyle = PageNumberStyleName(s.PageNumbering);
}

// The other approaches follow the sales-comparison page.
void CopySalesSettings(SettingsRecord &s) {
    // The first index is crossed over: sales 2 goes to 2, but sales 1 goes to 3. KijunRules
    // entries with first index 1 are not written here, whereas income and cost take the whole rule
    // set.
    for (int r = 1; r <= 3; ++r) {
        s.KijunRules(2, r) = s.SalesRules(2, r);
        s.KijunRules(3, r) = s.SalesRules(1, r);
    }
    s.KijunNoAreaList = s.SalesNoAreaList;
    s.KijunOptionAsOther = s.SalesOptionAsOther;
    s.KijunMasterLive = s.SalesMasterLive;
    s.KijunBalanceSheet = s.SalesBalanceSheet;
    s.KijunCommercialAuto = s.SalesCommercialAuto;

    s.IncomeRules = s.SalesRules;
    s.IncomeNoAreaList = s.SalesNoAreaList;
    s.IncomeOptionAsOther = s.SalesOptionAsOther;
    s.IncomeMasterLive = s.SalesMasterLive;
    s.IncomeBalanceSheet = s.SalesBalanceSheet;
    s.IncomeCommercialAuto = s.SalesCommercialAuto;

    s.CostRules = s.SalesRules;
    s.CostNoAreaList = s.SalesNoAreaList;
    s.CostOptionAsOther = s.SalesOptionAsOther;
    s.CostMasterLive = s.SalesMasterLive;
    s.CostCommercialAuto = s.SalesCommercialAuto;
}

// Both sides of the folder comparison pass through here, so the kind of separator and a missing
// one at the end do not make equal folders differ.
QString WithSlash(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return AddBackslash(path);
}

// No work file is open while the current folder is the data folder's template folder.
bool TemplateFolderIsCurrent() {
    const QString current = workFile().gszWorkPath;
    if (current.trimmed().isEmpty())
        return false;
    const QString kihon = AddBackslash(folders().gszDataPath) + QStringLiteral("Kihon");
    return WithSlash(current).compare(WithSlash(kihon), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace {

// What the last full load of the work file's settings read, for a later load to see whether it would read the same.
struct FullLoad {
    // Value of Database::WriteSerial() right after the load; a different value later means this
    // program has written since.
    quint64 writeSerial = 0;
    FileSnapshot file;
    SettingsRecord settings;
    SettingsStyleNames names;
};

std::optional<FullLoad> &lastFullLoad() {
    static std::optional<FullLoad> load;
    return load;
}

bool SameNames(const SettingsStyleNames &a, const SettingsStyleNames &b) {
    return a.gszStyleVariant == b.gszStyleVariant && a.gszPrintStyle == b.gszPrintStyle &&
           a.gszPageNumberStyle == b.gszPageNumberStyle;
}

} // namespace

void LoadSettings(const QString &szFolder, bool bKeepApproachValues, bool bDefaultsOnly) {
    // Forgotten before anything can throw, so a failed or partial load is never taken for a
    // current one.
    lastFullLoad().reset();
    // Runs before the local record takes the name over below; LoadStyleName writes to
    // gtSettings(), not to s.
    if (gtSettings().AdoptedTableName.isEmpty())
        LoadStyleName(0, QString(), QString(), 0, 0);
    // Filled aside and taken over only once read: a file that fails (a damaged one) must not leave the
    // work file running on defaults in its place.
    SettingsRecord s;
    s.AdoptedTableName = gtSettings().AdoptedTableName;
    if (bDefaultsOnly) {
        gtSettings() = s;
        return;
    }

    const QString path = SettingsDbPath(szFolder);
    // A missing file is no error: the built-in defaults stay, and the steps after the read still
    // run on them.
    if (FileExists(path)) {
        WithDatabase(path, [&s](Database &db) {
            // Must come before the number items are read, so that this same load already sees the
            // migrated option.
            MigrateFixedPageNumbers(db);
            ReadNumberItems(db, s);
            ReadTextItems(db, s);
            ReadGridItems(db, s);
        });
    }
    if (!bKeepApproachValues)
        CopySalesSettings(s);
    gtSettings() = s;
    SetStyleNames(s);
    // Only a complete load of the open work file is remembered; one from another folder or with
    // kept approach values would not match what LoadSettings() reads.
    if (szFolder.isEmpty() && !bKeepApproachValues) {
        FullLoad load;
        // Serial and file snapshot are taken after the database is closed, so a migration done by
        // this load does not look like a later change.
        load.writeSerial = Database::WriteSerial();
        load.file = SnapshotOfFile(path);
        load.settings = s;
        load.names = styleNames();
        lastFullLoad() = std::move(load);
    }
}

void LoadSettingsUnlessCurrent() {
    // The file snapshot comes last, so the disk is consulted only when the comparisons in memory
    // all agree.
    if (const std::optional<FullLoad> &last = lastFullLoad();
        last && last->writeSerial == Database::WriteSerial() && gtSettings() == last->settings &&
        SameNames(styleNames(), last->names) && SnapshotOfFile(SettingsDbPath()) == last->file)
        return;
    LoadSettings();
}

namespace {

void styleNameOf(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2,
                 const std::function<Database *(const QString &)> *openLots) {
    // A reference into the global record: each later stage overwrites the name in place, and a
    // stage that finds nothing leaves the previous answer standing.
    QString &name = gtSettings().AdoptedTableName;
    name = QStringLiteral("2027標準");
    if (TemplateFolderIsCurrent()) {
        name = QStringLiteral("標準");
        return;
    }
    const QString folder = WorkFolderPath();
    const QString settings = SettingsDbPath();
    if (FileExists(settings)) {
        WithDatabase(settings, [&name](Database &db) {
            Recordset rs = OpenItemTable(db, SettingsTable::Text);
            rs.Seek(QStringLiteral("="), kSettingsPage, ItemKeyOf(SettingsControlKind::Combo, 0).index);
            if (!rs.NoMatch() && !Nz_Str(rs.Value(kData)).isEmpty())
                name = Nz_Str(rs.Value(kData));
        });
    }
    // Without a lot the work file's choice is final and SI_00.MDB is not opened.
    if (cityNo == 0 && city.isEmpty() && lotNo.isEmpty() && lotNo1 == 0 && lotNo2 == 0)
        return;
    const QString lots = ResolvePath(folder + QStringLiteral("SI_00.MDB"));
    if (!FileExists(lots))
        return;
    auto read = [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 採用比準表名 FROM 主テーブル WHERE 市区町村№ = ? AND 市区町村 = ? AND "
                           "標準宅地番号 = ? AND 標準宅地番号１ = ? AND 標準宅地番号２ = ?"),
            RecordsetType::Snapshot, QVariantList{cityNo, city, lotNo, lotNo1, lotNo2});
        if (!rs.IsEOF() && !Nz_Str(rs.Value(0)).isEmpty())
            name = Nz_Str(rs.Value(0));
        // Closed explicitly because a database lent by openLots stays open after this function
        // returns.
        rs.Close();
    };
    // Null means no lender, so the file is opened and closed here; a borrowed handle is used below
    // but left open for its owner.
    if (!openLots) {
        WithDatabase(lots, read);
        return;
    }
    // The opener has shown the error box; the caller's error handling gets the failure, as for its own open.
    Database *db = (*openLots)(lots);
    if (!db)
        throw DbError::make(dberr::CannotOpen, lots);
    read(*db);
}

} // namespace

void LoadStyleName(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2) {
    styleNameOf(cityNo, city, lotNo, lotNo1, lotNo2, nullptr);
}

// openLots must hold a callable: an empty std::function still arrives as a non-null pointer, and
// calling it throws std::bad_function_call.
void LoadStyleName(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2,
                   const std::function<Database *(const QString &)> &openLots) {
    styleNameOf(cityNo, city, lotNo, lotNo1, lotNo2, &openLots);
}

QStringList ComparisonTableNames(const QString &folder) {
    QStringList names;
    const QString path = ResolvePath(AddBackslash(folder) + QStringLiteral("SI_HJN.MDB"));
    if (!FileExists(path))
        return names;
    WithDatabase(path, [&names](Database &db) {
        // GROUP BY reduces the rows to one per name, and the sort order is the database's own.
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT 比準表名 FROM 主テーブル GROUP BY 比準表名 ORDER BY 比準表名"),
                             RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString name = Nz_Str(rs.Value(0));
            if (!name.isEmpty())
                names << name;
        }
        rs.Close();
    });
    return names;
}

void InstallSettingsReload() {
    SetSettingsReload([] { LoadSettings(); });
}

} // namespace doza
