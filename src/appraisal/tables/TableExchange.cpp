/*
 * Lists the units of a source database, lets them be marked and renamed, and copies the marked
 * ones through the shared working records of the load and save stores. Choosing an operation or a
 * work file fixes the source and target folders; listing fills `units`, and the marked units in
 * turn give `nameMap`, which the copy loops consult for each name. CheckPages has to pass before
 * RunExchange, which runs its work in steps that can be retried. The stores find their database
 * through the global current folder and path, so each unit points these at the source for loading
 * and at the target for saving. Batch mode, also global, lasts from construction to Close or
 * destruction.
 */
#include "appraisal/tables/TableExchange.h"

#include <QDir>
#include <functional>

#include "shell/AppContext.h"
#include "shell/WorkFileCatalogue.h"
#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/TemplateTableRefresh.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Folder texts compared as folders: separators, a trailing one and "." parts do not count.
QString FolderKey(const QString &folder) {
    // A blank folder gives an empty key, so two blank folders compare as equal.
    if (Trim(folder).isEmpty())
        return QString();
    // For example "C:/data/./" and "C:/data" both give the key "C:/data".
    return QDir::cleanPath(NativeSeparators(Trim(folder)));
}

bool SameFolder(const QString &a, const QString &b) {
    return FolderKey(a) == FolderKey(b);
}

// The current folder as the stores and the context keep it: no trailing separator.
QString AsWorkPath(const QString &folder) {
    QString f = NativeSeparators(folder);
    // The length test keeps a lone "/" as it is, since without its separator the root would become
    // an empty path.
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    return f;
}

QString NameField(int kind) {
    return kind == 0 ? U("比準表名") : U("書式名");
}

// Distinct non-empty values of one field of 主テーブル, in name order; nothing when the file is missing or
// cannot be read.
// The drop lists fill whenever their input gets the focus: a file that keeps failing is told once, and the list
// offers nothing rather than a part.
QStringList ReadChoices(const QString &path, const std::function<void(Database &, QStringList &)> &read) {
    // Being static, the record of what was told is shared by every caller and outlives a single
    // list, which is what keeps the message from coming back on each focus.
    static ToldOnce told;
    QStringList list;
    // Rows read before the failure are dropped here, because `list` is filled while the recordset
    // is still being walked.
    if (!told.run([&] { WithOpenDatabase(path, [&](Database &db) { read(db, list); }); }, path))
        list.clear();
    return list;
}

// The field name is joined into the SQL, so pass a fixed column name such as NameField gives, not
// user input; Access cannot take a column name as a parameter.
QStringList DistinctNames(const QString &path, const QString &field) {
    if (!FileExists(path))
        return {};
    return ReadChoices(path, [&](Database &db, QStringList &names) {
        Recordset rs = db.OpenRecordset(U("SELECT DISTINCT ") + field + U(" FROM 主テーブル WHERE ") + field +
                                            U(" <> '' ORDER BY ") + field,
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            names << Nz_Str(rs.Value(0));
    });
}

// Puts the current folder back when a copy ends, also by an error.
struct WorkPathKeeper {
    // The path is saved at construction, so the keeper has to be declared before the first change
    // of gszWorkPath.
    QString saved = workFile().gszWorkPath;
    ~WorkPathKeeper() { workFile().gszWorkPath = saved; }
};

} // namespace

QString ExchangeKindCaption(int kind) {
    static const char *const kCaptions[] = {"比準表", "地域格差", "個性率", "比準項目(旧)", "比準項目"};
    return kind >= 0 && kind <= 4 ? U(kCaptions[kind]) : QString();
}

// A passed editor stays the caller's and has to outlive this object, as just the pointer is kept.
// Without one, m_ownTable owns a record and m_editor points into it, so the copy code needs no
// second case.
TableExchange::TableExchange(int kind, HijunTable *editor) : m_kind(kind), m_editor(editor) {
    if (!m_editor) {
        m_ownTable = std::make_unique<HijunTable>();
        m_editor = m_ownTable.get();
    }
    workFile().gvBatchMode = 1;
}

TableExchange::~TableExchange() {
    // After Close the flag has already been reset, and resetting it again could end the batch mode
    // of an exchange begun since.
    if (!m_closed)
        workFile().gvBatchMode = 0;
}

bool TableExchange::WorkFileOpen() const {
    return !SameFolder(workFile().gszWorkPath, appContext().gszKihonPath);
}

// Operations 0 and 1 copy between the basic master folder and the current folder, so they make
// sense just while these two differ.
bool TableExchange::OperationEnabled(int operation) const {
    if (operation == kExchangeFromOtherFile)
        return true;
    return (operation == kExchangeFromKihon || operation == kExchangeToKihon) && WorkFileOpen();
}

int TableExchange::DefaultOperation() const {
    return WorkFileOpen() ? kExchangeFromKihon : kExchangeFromOtherFile;
}

// Everything that depended on the former operation is dropped first. The work-file number goes
// back to 0 before SetFolders, so operation 2 starts with no source until ChooseWorkFile supplies
// one.
void TableExchange::SelectOperation(int operation) {
    m_operation = operation;
    m_listed = false;
    units.clear();
    nameMap.clear();
    m_workFileNo = 0;
    SetFolders();
}

void TableExchange::ChooseWorkFile(long number) {
    m_workFileNo = number;
    // The prompt entry leaves folders and listing as they were; the stored 0 is enough for
    // CheckPages to refuse operation 2.
    if (number == 0)
        return;
    units.clear();
    nameMap.clear();
    m_listed = false;
    SetFolders();
}

void TableExchange::SetFolders() {
    m_source.clear();
    m_target.clear();
    m_listedPath.clear();
    const QString work = workFile().gszWorkPath;
    const QString kihon = appContext().gszKihonPath;
    switch (m_operation) {
    case kExchangeFromKihon:
        m_source = kihon;
        m_target = work;
        break;
    case kExchangeToKihon:
        m_source = work;
        m_target = kihon;
        break;
    case kExchangeFromOtherFile:
        // With no file chosen the source stays empty, which ShowAll and the drop lists take as
        // nothing to read yet.
        if (m_workFileNo > 0)
            m_source = WorkFolderOfSlot(m_workFileNo);
        m_target = work;
        break;
    default:
        break;
    }
    m_source = AddBackslash(Trim(m_source));
    m_target = AddBackslash(Trim(m_target));
    // Until a listing is made this holds the source folder; ListSource then replaces it with the
    // full database path.
    m_listedPath = m_source;
}

// Builds each text from number, title and era: row 7 titled 駅前 with 令和 and year 5 reads "0007
// 駅前［令和5年］". The numeric row number is kept beside it, so the text need not be parsed when the
// entry is chosen.
std::vector<ExchangeWorkFile> TableExchange::FillWorkFileList() const {
    std::vector<ExchangeWorkFile> list{{U("（ファイルを選択してください）"), 0}};
    const QString path = CataloguePath();
    if (!FileExists(path)) {
        MsgBox(U("ファイルが見つかりません。") + kCrLf + U("[") + path + U("]"), vbExclamation);
        return list;
    }
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル ORDER BY 行番号"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const double no = Nz_Num(rs.Value(U("行番号")));
            // Number 0 is taken by the prompt entry, so a row carrying it could not be told apart
            // from no choice.
            if (no <= 0)
                continue;
            const QVariant year = rs.Value(U("年"));
            QString era;
            // A Null or zero year drops the whole bracket, the era name included.
            if (!year.isNull() && Nz_Num(year) != 0)
                era = U("［") + Nz_Str(rs.Value(U("和暦"))) + VbFormat(Nz_Num(year), U("##")) + U("年］");
            const QVariant title = rs.Value(U("タイトル"));
            const bool titled = !title.isNull() && !Nz_Str(title).isEmpty();
            if (!titled && era.isEmpty())
                continue;
            list.push_back({VbFormat(no, U("0000")) + U(" ") + Nz_Str(title) + era, static_cast<long>(no)});
        }
    });
    return list;
}

// Kind 0 gives SI_HJN.MDB and kind 3 gives SI_YOU_3.MDB. An empty folder gives an empty path
// instead of a bare file name, which could be resolved against some other folder.
QString TableExchange::dbIn(const QString &folder) const {
    if (folder.isEmpty())
        return QString();
    const QString name = m_kind == 0 ? U("SI_HJN.MDB") : U("SI_YOU_%1.MDB").arg(m_kind);
    return ResolvePath(AddBackslash(folder) + name);
}

QString TableExchange::sourceDb() const {
    return dbIn(m_source);
}

QString TableExchange::targetDb() const {
    return dbIn(m_target);
}

void TableExchange::ShowAll() {
    SetFolders();
    if (m_source.isEmpty())
        return;
    ListSource(false);
}

void TableExchange::EnterListPage() {
    if (!m_listed)
        ShowAll();
}

void TableExchange::ListSource(bool filtered) {
    // Set before the file is looked for, so that a missing database is reported once and not again
    // each time EnterListPage runs.
    m_listed = true;
    units.clear();
    const QString path = sourceDb();
    m_listedPath = path;
    if (!FileExists(path)) {
        MsgBox((m_kind == 0 ? U("比準表ファイルが存在しません。") : U("要因項目ファイルが存在しません。")) + kCrLf +
                   path,
               vbExclamation);
        // The units are already cleared, so this empties the map too and no names of an earlier
        // source remain.
        BuildNameMap();
        return;
    }
    // The filter values travel as parameters: a quote in a name is matched as typed.
    QStringList where;
    QVariantList params;
    // Conditions and values are appended in pairs, because each "?" takes the value at the same
    // position: with both filters set, the name comes first and the district second.
    if (filtered && !nameFilter.isEmpty()) {
        where << NameField(m_kind) + U(" = ?");
        params << nameFilter;
    }
    if (filtered && !kuikiFilter.isEmpty()) {
        where << U("用途区域 = ?");
        params << kuikiFilter;
    }
    QString sql = U("SELECT * FROM 主テーブル");
    if (!where.isEmpty())
        sql += U(" WHERE ") + where.join(U(" AND "));
    sql += m_kind == 0 ? U(" ORDER BY 比準表名, 用途区域番号, 条件番号, 項目名") : U(" ORDER BY 書式名, 用途区域番号");
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ExchangeUnit u;
            u.youtoKuiki = Nz_Str(rs.Value(U("用途区域")));
            u.name = Nz_Str(rs.Value(NameField(m_kind)));
            u.youtoKuikiNo = Nz_Num(rs.Value(U("用途区域番号")));
            // The item-set databases are read without these columns, so for kinds 1 to 4 the three
            // fields keep their defaults.
            if (m_kind == 0) {
                u.joken = Nz_Str(rs.Value(U("条件")));
                u.komoku = Nz_Str(rs.Value(U("項目名")));
                u.jokenNo = Nz_Num(rs.Value(U("条件番号")));
            }
            // A new unit is marked by default, so after listing the whole result is selected and
            // every name in it reaches the name map.
            units.push_back(u);
        }
    });
    BuildNameMap();
}

void TableExchange::MarkAllUnits(bool marked) {
    for (ExchangeUnit &u : units)
        u.marked = marked;
    BuildNameMap();
}

void TableExchange::SetUnitMarked(int index, bool marked) {
    if (index < 0 || index >= static_cast<int>(units.size()))
        return;
    units[static_cast<size_t>(index)].marked = marked;
    BuildNameMap();
}

// Gives one row per distinct name of the marked units, in list order, each mapped to itself:
// marked units A, A, B give A to A and B to B. It starts afresh on every change of a mark, so
// targets typed before such a change are replaced by the source names.
void TableExchange::BuildNameMap() {
    nameMap.clear();
    for (const ExchangeUnit &u : units) {
        if (!u.marked)
            continue;
        const bool known =
            std::any_of(nameMap.begin(), nameMap.end(), [&](const ExchangeNameRow &r) { return r.source == u.name; });
        if (!known)
            nameMap.push_back({false, u.name, u.name});
    }
    // The choices come from the comparison tables of the target for the item-set kinds as well,
    // not from the database being copied into.
    targetChoices =
        m_target.isEmpty() ? QStringList() : DistinctNames(ResolvePath(m_target + U("SI_HJN.MDB")), U("比準表名"));
}

QString TableExchange::MapTargetName(const QString &name) const {
    for (const ExchangeNameRow &r : nameMap)
        if (r.source == name)
            return r.target;
    // Both copy loops take an empty answer as "keep the name", which also covers a target cell
    // that was emptied.
    return QString();
}

void TableExchange::MarkAllNames(bool marked) {
    for (ExchangeNameRow &r : nameMap)
        r.marked = marked;
}

bool TableExchange::CopySameName() {
    bool any = false;
    for (ExchangeNameRow &r : nameMap) {
        if (!r.marked)
            continue;
        r.target = r.source;
        any = true;
    }
    if (!any)
        MsgBox(U("複写したい行に印をつけて下さい！"), vbExclamation);
    return any;
}

QStringList TableExchange::KuikiChoices() const {
    const QString path = ResolvePath(m_source + U("SI_HJN.MDB"));
    if (m_source.isEmpty() || !FileExists(path))
        return {};
    return ReadChoices(path, [&](Database &db, QStringList &list) {
        // The number is selected along with the district since Access refuses to sort a DISTINCT
        // query by a column that is not in its select list.
        QString sql = U("SELECT DISTINCT 用途区域, 用途区域番号 FROM 主テーブル");
        QVariantList params;
        if (!Trim(nameFilter).isEmpty()) {
            sql += U(" WHERE 比準表名 = ?");
            params << nameFilter;
        }
        Recordset rs = db.OpenRecordset(sql + U(" ORDER BY 用途区域番号"), RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext())
            list << Nz_Str(rs.Value(0));
    });
}

QStringList TableExchange::NameChoices() const {
    if (m_source.isEmpty())
        return {};
    return DistinctNames(sourceDb(), NameField(m_kind));
}

// The tests run in page order and the first failure wins. An unchosen work file is tested ahead of
// the folders, because it also leaves the source empty and would otherwise get the vaguer message
// about a missing folder.
std::optional<ExchangeCheck> TableExchange::CheckPages() const {
    if (m_kind < 0 || m_kind > 4)
        return ExchangeCheck{0, U("対象データが選択されていません。")};
    if (m_operation < 0)
        return ExchangeCheck{1, U("処理が選択されていません。")};
    if (m_operation == kExchangeFromOtherFile && m_workFileNo == 0)
        return ExchangeCheck{1, U("読み込み元のファイル選択行が指定されていません。")};
    if (m_source.isEmpty() || !FolderExists(m_source))
        return ExchangeCheck{1, U("コピー元フォルダが存在しません。")};
    if (m_target.isEmpty() || !FolderExists(m_target))
        return ExchangeCheck{1, U("コピー先フォルダが存在しません。")};
    if (SameFolder(m_source, m_target))
        return ExchangeCheck{1, U("コピー先とコピー元が同じです。")};
    if (std::none_of(units.begin(), units.end(), [](const ExchangeUnit &u) { return u.marked; }))
        return ExchangeCheck{2, U("データが選択されていません。")};
    return std::nullopt;
}

void TableExchange::meter(int value, int maximum) const {
    if (onMeter)
        onMeter(value, maximum);
}

void TableExchange::status(const QString &text) const {
    if (onStatus)
        onStatus(text);
}

// Calls `work` until it ends without an exception or the user gives up. A retry starts the whole
// step again, so for a copy step the loop goes back to the first unit and saves units already
// copied once more.
bool TableExchange::step(const std::function<void()> &work) {
    for (;;) {
        long number = 0;
        try {
            work();
            return true;
        } catch (const DbError &e) {
            number = e.number;
        } catch (const std::exception &) {
            // Exceptions other than DbError carry no number, so they are all shown under this one.
            number = 5;
        }
        Beep();
        const QString text = number == 71 ? U("ディスクがセットされていません！")
                                          : U("エラー番号") + U(" ") + QString::number(number) + U("が発生しました。");
        if (MsgBox(text + U(" 継続しますか？"), vbOKCancel | vbQuestion, U("読込エラー")) == vbOK)
            continue;
        MsgBox(U(" 処理は中断しました。"), vbInformation);
        return false;
    }
}

// onPending gives the window its chance to set cancelRequested, which is why the flag is read
// after that call. Answering Yes leaves it set, and RunExchange later reads it to report
// Cancelled; answering No clears it and the loop goes on.
bool TableExchange::stopHere() {
    if (onPending)
        onPending();
    if (!cancelRequested)
        return false;
    if (MsgBox(U("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes)
        return true;
    cancelRequested = false;
    return false;
}

// A unit whose source could not be opened is not saved: the record would still hold the previous unit.
void TableExchange::copyTables() {
    const int n = static_cast<int>(units.size());
    meter(0, n);
    WorkPathKeeper keeper;
    HijunTableKey &key = pickList().hjnKey;
    for (int i = 0; i < n; ++i) {
        if (stopHere())
            break;
        meter(i + 1, n);
        const ExchangeUnit &u = units[static_cast<size_t>(i)];
        if (!u.marked)
            continue;
        // The key is shared with the rest of the program through the pick list, so after the run
        // it still names the last unit handled.
        key = HijunTableKey{u.youtoKuiki, u.name, u.joken, u.komoku, u.youtoKuikiNo, u.jokenNo};
        status(U("比準表 ") + u.youtoKuiki + U("-") + u.name + U("-") + u.joken + U("-") + u.komoku +
               U(" をコピー中..."));
        workFile().gszWorkPath = AsWorkPath(m_source);
        pickList().gszMdbPath = sourceDb();
        // A refused open shows here as a rise of this count across the load, not as an exception.
        const long refused = DB_RefusedOpens();
        LoadDb_HJN(*m_editor);
        if (DB_RefusedOpens() != refused)
            continue;
        key.gszHjnKomokuName = KenpeiNormalize(key.gszHjnKomokuName);
        // The lookup uses the name as listed, since the map was built from the unit names and not
        // from the key as it stands after loading.
        const QString t = MapTargetName(u.name);
        // With A mapped to B, the new name goes into both the key and the record's name input, so
        // that the two agree when the record is saved.
        if (!t.isEmpty() && t != key.gszHjnHijunName) {
            key.gszHjnHijunName = t;
            m_editor->ImText1[3] = t;
        }
        // The switch to the target has to come after the load and before the save: both calls work
        // on the same globals, and the next turn sets them back to the source.
        workFile().gszWorkPath = AsWorkPath(m_target);
        pickList().gszMdbPath = targetDb();
        SaveDb_HJN(*m_editor);
    }
    // Leaving the loop on a cancel still gets here, so units copied before the stop are covered
    // too.
    FixCoverageWordInFolder(m_target, 0);
}

// Same course as copyTables, with the kind's shared item set as the record carried from source to
// target.
void TableExchange::copyItemSets() {
    const int n = static_cast<int>(units.size());
    meter(0, n);
    WorkPathKeeper keeper;
    YouinItemSet &set = youinItemSet(m_kind);
    for (int i = 0; i < n; ++i) {
        if (stopHere())
            break;
        meter(i + 1, n);
        const ExchangeUnit &u = units[static_cast<size_t>(i)];
        if (!u.marked)
            continue;
        set.youtoKuiki = u.youtoKuiki;
        set.shoshikiName = u.name;
        status(U("要因項目 ") + ExchangeKindCaption(m_kind) + U(" ") + u.youtoKuiki + U("-") + u.name +
               U(" をコピー中..."));
        workFile().gszWorkPath = AsWorkPath(m_source);
        set.mdbPath = sourceDb();
        const long refused = DB_RefusedOpens();
        LoadDb_YOU(set);
        if (DB_RefusedOpens() != refused)
            continue;
        const QString t = MapTargetName(u.name);
        if (!t.isEmpty() && t != set.shoshikiName) {
            // The stored name and the input name are changed together, for the same reason as in
            // copyTables.
            set.shoshikiName = t;
            set.shoshikiNameInput = t;
        }
        workFile().gszWorkPath = AsWorkPath(m_target);
        set.mdbPath = targetDb();
        SaveDb_YOU(set);
    }
}

// The order differs by kind: comparison tables are copied before the refreshes, item sets after
// them and after the coverage wording was fixed in both folders. A step given up ends the run at
// once as Abandoned, whatever was copied until then.
ExchangeEnd TableExchange::RunExchange() {
    cancelRequested = false;
    const bool done = [&] {
        if (!step([&] {
                status(QString());
                appContext().gszMsg1Text.clear();
                appContext().giMsg1Answer = 0;
                meter(0, 0);
            }))
            return false;
        if (m_kind == 0 && !step([&] { copyTables(); }))
            return false;
        // A cancel during the table copy skips the refreshes. For the item-set kinds the question
        // comes later, in copyItemSets, by which time both folders have been refreshed.
        if (!cancelRequested) {
            for (const QString &folder : {m_source, m_target})
                if (!step([&] { RefreshYou3FromKihon(folder); }))
                    return false;
            for (const QString &folder : {m_source, m_target})
                if (!step([&] { RefreshYou34FromKihon(folder); }))
                    return false;
        }
        if (m_kind >= 1 && m_kind <= 4 && !step([&] {
                FixCoverageWordInFolder(m_source, 0);
                FixCoverageWordInFolder(m_target, 0);
                copyItemSets();
            }))
            return false;
        return step([&] { status(QString()); });
    }();
    // Tested ahead of the cancel flag, because a run may be cancelled and still fail in a later
    // step.
    if (!done)
        return ExchangeEnd::Abandoned;
    return cancelRequested ? ExchangeEnd::Cancelled : ExchangeEnd::Completed;
}

// A second call does nothing. The settings go to whatever folder is current at this moment, and of
// the five Check1 entries the one of this kind gets "1": for kind 2, Check1(2) is 1 and the others
// are 0.
void TableExchange::Close() {
    if (m_closed)
        return;
    m_closed = true;
    workFile().gvBatchMode = 0;
    const QString ini = ResolvePath(AddBackslash(workFile().gszWorkPath) + U("Vovov.ini"));
    const QString section = U("SI_WizHijun");
    WriteIni(section, U("SSOption1"), ini, QString::number(m_operation));
    for (int k = 0; k <= 4; ++k)
        WriteIni(section, U("Check1(%1)").arg(k), ini, k == m_kind ? U("1") : U("0"));
    WriteIni(section, U("比準表名"), ini, nameFilter);
    WriteIni(section, U("用途区分"), ini, kuikiFilter);
}

} // namespace doza
