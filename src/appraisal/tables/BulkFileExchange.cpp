#include "appraisal/tables/BulkFileExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

#include "factors/FactorLookups.h"
#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemEditor.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/TableTextRecords.h"
#include "cases/calc/JitenPeriod.h"
#include "common/AddressText.h"
#include "common/ArchiveVolumes.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "common/ZipCommands.h"
#include "platform/archive/ZipArchive.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/TemplateTableRefresh.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr BulkKind kKinds[kBulkKinds] = {
    {0, "比準表", "SI_HJN.zip", "「比準表」復元中・・・", "固定資産の比準表の復元するファイルが存在しません！"},
    {1, "(旧)要因別(親子)", "SI_YOU_1.zip", "「(旧)要因別(親子)」復元中・・・",
     "要因項目設定(地域格差)の復元するファイルが存在しません！"},
    {2, "要因項目(個性率)", "SI_YOU_2.zip", "「要因項目(個性率)」復元中・・・",
     "要因項目設定(個性率)の復元するファイルが存在しません！"},
    {3, "比準項目（旧）", "SI_YOU_3.zip", "「比準項目（旧）」復元中・・・",
     "地域格差 比準項目の復元するファイルが存在しません！"},
    {4, "比準項目(地域格差)", "SI_YOU_4.zip", "「比準項目(地域格差)」復元中・・・",
     "地域格差 比準項目の復元するファイルが存在しません！"},
};

BulkFileExchange *g_active = nullptr;

constexpr const char *kIniSection = "HIJUNALL_FD";
constexpr const char *kIniKey = "Path";
// The error a reader raises when a file ends inside a record ("input past end of file").
constexpr long kErrPastEnd = 62;

QString currentFile(const QString &name) {
    return AddBackslash(workFile().gszWorkPath) + name;
}

QString dbNameOf(int kind) {
    return kind == 0 ? QStringLiteral("SI_HJN.MDB") : U(YouinKindOf(kind).fileName);
}

// The retry prompt of file steps: true when the user wants the step again.
bool askRetry(long number, const QString &description) {
    const QString text = U("エラー番号") + QString::number(number) + U("が発生しました。\n\nエラー内容：") +
                         description + U("\n\n 継続しますか？");
    return MsgBox(text, vbOKCancel | vbQuestion, U("オープンエラー")) == vbOK;
}

// The first item of a file by the listing rule: a tag at or after `minTag` is followed by the count.
// Comparison tables without a tag carry the count first; item sets without one count as empty.
int listingCount(ClsTextFile &file, int kind) {
    QString first;
    if (!file.FileReadItem(first))
        return 0;
    const QString minTag = kind == 4 ? QStringLiteral("H30") : QStringLiteral("H11");
    if (QString::compare(first, minTag, Qt::CaseSensitive) >= 0) {
        QString n;
        file.FileReadItem(n);
        return static_cast<int>(Val(n));
    }
    return kind == 0 ? static_cast<int>(Val(first)) : 0;
}

QString readItem(ClsTextFile &file) {
    QString item;
    if (!file.FileReadItem(item))
        throw TableTextError(file.FullPath() + U(" は記録の途中で終わっています。"));
    return item;
}

// The header as the restore reads it. A tag the listing took (at or after "H11") but the restore rule does
// not know is still a tag here, so that the records are read in step.
TableTextHeader restoreHeader(ClsTextFile &file) {
    const QString first = readItem(file);
    if (IsKnownTableTextTag(first) || QString::compare(first, U("H11"), Qt::CaseSensitive) >= 0)
        return {first, static_cast<int>(Val(readItem(file)))};
    return {QStringLiteral("H10"), static_cast<int>(Val(first))};
}

void clearHjnKeyTexts(HijunTableKey &key) {
    key.gszHjnYoutoKuiki.clear();
    key.gszHjnHijunName.clear();
    key.gszHjnJoken.clear();
    key.gszHjnKomokuName.clear();
}

QString countText(int n) {
    return QString::number(n);
}

// The saves of one kind's restore, made as SaveDb_HJN and SaveDb_YOU make them interactively (same key checks,
// same file, created when missing) but through one open file and one transaction: each record is a
// savepoint of its own, so a record the file refuses is left out and the others stay, as when each was
// committed alone. A comparison table's engine error is reported and the next record goes on; an item set's
// keeps what was saved before it and stops the run, as SaveDb_YOU lets it through.
class RestoreSaves {
public:
    explicit RestoreSaves(int kind) : m_kind(kind) {}
    RestoreSaves(const RestoreSaves &) = delete;
    RestoreSaves &operator=(const RestoreSaves &) = delete;
    ~RestoreSaves() { finish(); }

    template <class Write> void save(const QString &path, Write &&write) {
        if (!open(path))
            return;
        m_db.BeginTrans();
        try {
            write(m_db);
            m_db.CommitTrans();
        } catch (const DbError &e) {
            m_db.Rollback();
            if (m_kind != 0) {
                finish();
                throw;
            }
            ShowErrorBox(e, m_path);
        } catch (...) {
            m_db.Rollback();
            throw;
        }
    }

    // Commits what was saved and closes the file.
    void finish() {
        if (!m_db.IsOpen())
            return;
        try {
            m_db.CommitTrans();
        } catch (const DbError &e) {
            ShowErrorBox(e, m_path);
        }
        DB_Close(m_db);
    }

private:
    bool open(const QString &path) {
        if (m_db.IsOpen())
            return true;
        m_path = path;
        try {
            if (!FileExists(path)) {
                if (m_kind == 0)
                    CreateDb_SI_HJN(path);
                else
                    CreateYouinDb(m_kind, path);
            }
        } catch (const DbError &e) {
            if (m_kind != 0)
                throw;
            ShowErrorBox(e, path);
            return false;
        }
        if (!DB_Open(m_db, path))
            return false;
        m_db.BeginTrans();
        return true;
    }

    int m_kind;
    QString m_path;
    Database m_db;
};

} // namespace

const BulkKind &BulkKindOf(int index) {
    Q_ASSERT(index >= 0 && index < kBulkKinds);
    return kKinds[index];
}

BulkFileExchange *ActiveBulkFileExchange() {
    return g_active;
}

BulkFileExchange::BulkFileExchange() {
    g_active = this;
}

BulkFileExchange::~BulkFileExchange() {
    if (g_active == this)
        g_active = nullptr;
}

QString BulkFileExchange::StagingFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("TMP");
}

void BulkFileExchange::status(const QString &text) {
    if (showStatus)
        showStatus(text);
}

void BulkFileExchange::pump() {
    if (repaint)
        repaint();
    else
        QCoreApplication::processEvents();
}

void BulkFileExchange::Open() {
    failed = false;
    FD_Path = ReadIni(U(kIniSection), U(kIniKey));
}

QStringList BulkFileExchange::TableNames() const {
    QStringList names;
    const QString path = currentFile(QStringLiteral("SI_HJN.MDB"));
    if (!FileExists(path))
        return names;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT 比準表名 From 主テーブル GROUP BY 比準表名 ORDER BY 比準表名"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString name = Nz_Str(rs.Value(0));
            if (!name.isEmpty())
                names << name;
        }
    });
    return names;
}

void BulkFileExchange::Close() {
    WriteIni(U(kIniSection), U(kIniKey), QString(), FD_Path);
    workFile().gvBatchMode = 0;
}

void BulkFileExchange::ChooseTableSet(const QString &name) {
    DATA_LOAD(name);
    for (int kind = 1; kind <= 4; ++kind)
        DATA_LOAD_YOU(kind, name);
}

void BulkFileExchange::DATA_LOAD(const QString &name) {
    const QString path = currentFile(QStringLiteral("SI_HJN.MDB"));
    if (!FileExists(path))
        return;
    WithOpenDatabase(path, [&](Database &db) {
        const bool all = Trim(name).isEmpty();
        const QString order = U(" ORDER BY 比準表名, 用途区域番号, 条件番号, 項目名");
        Recordset rs = all ? db.OpenRecordset(U("SELECT * FROM 主テーブル") + order, RecordsetType::Snapshot)
                           : db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 比準表名 = ?") + order,
                                              RecordsetType::Snapshot, {name});
        hjnExport.clear();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            HjnExportRow row;
            row.youtoKuiki = Nz_Str(rs.Value(U("用途区域")));
            row.hijunName = Nz_Str(rs.Value(U("比準表名")));
            row.joken = Nz_Str(rs.Value(U("条件")));
            row.komokuName = Nz_Str(rs.Value(U("項目名")));
            row.youtoKuikiNo = Nz_Num(rs.Value(U("用途区域番号")));
            row.jokenNo = Nz_Num(rs.Value(U("条件番号")));
            hjnExport.push_back(row);
        }
        if (hjnExport.empty())
            Beep();
    });
}

void BulkFileExchange::DATA_LOAD_YOU(int kind, const QString &name) {
    const YouinKind &k = YouinKindOf(kind);
    const QString path = currentFile(U(k.fileName));
    if (!FileExists(path))
        return;
    WithOpenDatabase(path, [&](Database &db) {
        const QString order = U(" ORDER BY 書式名, 用途区域番号");
        Recordset rs = name.isEmpty() ? db.OpenRecordset(U("SELECT * FROM 主テーブル") + order, RecordsetType::Snapshot)
                                      : db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 書式名 = ?") + order,
                                                         RecordsetType::Snapshot, {name});
        std::vector<YouExportRow> &list = youExport[size_t(kind)];
        list.clear();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            YouExportRow row;
            row.youtoKuiki = Nz_Str(rs.Value(U("用途区域")));
            row.shoshikiName = Nz_Str(rs.Value(U("書式名")));
            row.youtoKuikiNo = Nz_Num(rs.Value(U("用途区域番号")));
            if (k.hasStyleName)
                row.styleName = Nz_Str(rs.Value(U("様式種類")));
            list.push_back(row);
        }
        if (list.empty())
            Beep();
    });
}

int BulkFileExchange::TickedExportRows(int kind) const {
    if (kind == 0)
        return int(std::count_if(hjnExport.begin(), hjnExport.end(), [](const auto &r) { return r.tick == 1; }));
    const auto &list = youExport[size_t(kind)];
    return int(std::count_if(list.begin(), list.end(), [](const auto &r) { return r.tick == 1; }));
}

void BulkFileExchange::eachTicked(int kind, const std::function<void(const QString &, const HijunTableKey *,
                                                                  const HijunTable *, const YouinItemSet *)> &each) {
    const int oldBatch = workFile().gvBatchMode;
    workFile().gvBatchMode = 1;
    const QString dbPath = currentFile(dbNameOf(kind));
    try {
        if (kind == 0) {
            HijunTable table;
            for (const HjnExportRow &row : hjnExport) {
                if (row.tick != 1)
                    continue;
                HijunTableKey &key = pickList().hjnKey;
                key = {row.youtoKuiki, row.hijunName, row.joken, row.komokuName, row.youtoKuikiNo, row.jokenNo};
                pickList().gszMdbPath = dbPath;
                ClearGrid_HJN(table);
                table.SetInputKey(key);
                LoadDb_HJN(table);
                each(row.youtoKuiki + u' ' + row.hijunName + u' ' + row.joken + u' ' + row.komokuName, &key, &table,
                     nullptr);
                pump();
            }
        } else {
            YouinItemSet &set = youinItemSet(kind);
            for (const YouExportRow &row : youExport[size_t(kind)]) {
                if (row.tick != 1)
                    continue;
                set.youtoKuiki = row.youtoKuiki;
                set.shoshikiName = row.shoshikiName;
                set.mdbPath = dbPath;
                LoadDb_YOU(set);
                each(row.youtoKuiki + u' ' + row.shoshikiName, nullptr, nullptr, &set);
                pump();
            }
        }
    } catch (...) {
        workFile().gvBatchMode = oldBatch;
        throw;
    }
    workFile().gvBatchMode = oldBatch;
}

bool BulkFileExchange::checkKind(int kind, UncarriedTexts &uncarried) {
    const qsizetype before = uncarried.size();
    eachTicked(kind, [&](const QString &, const HijunTableKey *key, const HijunTable *table, const YouinItemSet *set) {
        if (table)
            CheckTxt_HJN(*key, *table, uncarried);
        else
            CheckTxt_YOU(*set, uncarried);
    });
    return uncarried.size() == before;
}

bool BulkFileExchange::CopyKind(int kind, const QString &stagingFolder, const QString &targetFolder) {
    const int total = TickedExportRows(kind);
    if (total == 0)
        return false;
    const QString textName = TableTextFileName(kind);
    // The texts were checked before the first kind was begun (CheckTickedKinds).
    if (!PrepareWorkFolder(stagingFolder))
        return false;
    const QString textPath = AddBackslash(stagingFolder) + textName;
    ClsTextFile file;
    if (!file.WriteOpenText(textPath, true)) {
        MsgBox(textPath + U(" を作成できません。"), vbExclamation);
        return false;
    }
    int copied = 0;
    if (showMeter)
        showMeter(0, total);
    try {
        WriteTableTextHeader(file, total);
        eachTicked(kind, [&](const QString &label, const HijunTableKey *key, const HijunTable *table,
                             const YouinItemSet *set) {
            ++copied;
            status(countText(copied) + U("／") + countText(total) + U("件 ただ今、「") + label + U("」複写中・・・"));
            if (table)
                WriteTxt_HJN(file, *key, *table);
            else
                WriteTxt_YOU(file, *set);
            if (showMeter)
                showMeter(copied, -1);
        });
    } catch (...) {
        file.CloseText();
        throw;
    }
    file.CloseText();
    const ZipResult zipped = WriteZipArchive(AddBackslash(targetFolder) + U(BulkKindOf(kind).archive),
                                             {{textName, textPath, {}}}, DbPassword2());
    if (!zipped.ok()) {
        MsgBox(zipped.message, vbExclamation);
        return false;
    }
    return true;
}

bool BulkFileExchange::CheckTickedKinds() {
    UncarriedTexts uncarried;
    QStringList names;
    for (int kind = 0; kind < kBulkKinds; ++kind)
        if (Check1[size_t(kind)] && TickedExportRows(kind) > 0 && !checkKind(kind, uncarried))
            names << TableTextFileName(kind);
    if (uncarried.isEmpty())
        return true;
    MsgBox(uncarried.message(names.join(U("」「"))), vbExclamation);
    return false;
}

int BulkFileExchange::CopyOut(const QString &targetFolder) {
    gszCallerName() = QStringLiteral("KAN_HIJUN_FD");
    const QString staging = AddBackslash(AppPath()) + QStringLiteral("ZIP");
    copiedArchives.clear();
    skippedArchives.clear();
    if (!CheckTickedKinds())
        return -1;
    const auto tryKind = [&](int kind) -> bool {
        for (;;) {
            try {
                (CopyKind(kind, staging, targetFolder) ? copiedArchives : skippedArchives)
                    << U(BulkKindOf(kind).archive);
                return true;
            } catch (const TableTextError &e) {
                if (!askRetry(kErrPastEnd, e.message))
                    return false;
            } catch (const TextFileError &e) {
                if (!askRetry(e.number, e.description))
                    return false;
            } catch (const DbError &e) {
                if (!askRetry(e.number, e.description))
                    return false;
            }
        }
    };
    bool givenUp = false;
    for (int kind = 0; kind < kBulkKinds; ++kind) {
        if (!Check1[size_t(kind)] || TickedExportRows(kind) == 0)
            continue;
        // Once the user gives up, this kind and the rest are not written.
        if (givenUp || !tryKind(kind)) {
            givenUp = true;
            skippedArchives << U(BulkKindOf(kind).archive);
        }
    }
    // The staging folder is not kept once the archives are written.
    if (FolderExists(staging)) {
        PrepareWorkFolder(staging);
        QDir().rmdir(staging);
    }
    return int(copiedArchives.size());
}

bool BulkFileExchange::Restore() {
    if (FD_Path.isEmpty() || !FolderExists(FD_Path))
        return false;
    failed = false;
    if (!PrepareWorkFolder(StagingFolder()))
        return false;
    for (int kind = 0; kind < kBulkKinds && !failed; ++kind)
        if (Check1[size_t(kind)])
            DISP_DATA(kind);
    if (failed)
        return false;
    pump();
    {
        HourglassCursor hourglass;
        // The stored-text fix of the folder, due after each restored kind 0, 1 and 4, runs once when it is
        // next needed: before kind 3 (whose file it fixes but which does not call it) or at the end. Kind 2's
        // file is not one it fixes, so the folder ends as after a fix per kind.
        bool fixDue = false;
        try {
            for (int kind = 0; kind < kBulkKinds; ++kind) {
                if (!Check1[size_t(kind)])
                    continue;
                status(U("ただ今、") + U(BulkKindOf(kind).progress));
                pump();
                if (kind == 3 && fixDue) {
                    FixCoverageWordInFolder(workFile().gszWorkPath, 0);
                    fixDue = false;
                }
                fixDue = REST_START(kind, StagingFolder()) || fixDue;
                pump();
            }
        } catch (...) {
            // A kind that stops the run leaves the fixes of the kinds before it done.
            if (fixDue)
                FixCoverageWordInFolder(workFile().gszWorkPath, 0);
            throw;
        }
        if (fixDue)
            FixCoverageWordInFolder(workFile().gszWorkPath, 0);
    }
    status(U("完了しました！"));
    MsgBox(U("終了しました！"), vbInformation);
    return true;
}

void BulkFileExchange::DISP_DATA(int kind) {
    // A new listing starts from an empty list, so that a kind whose archive is missing or refused restores
    // nothing of an earlier listing.
    restoreRows[size_t(kind)].clear();
    const QString archive = AddBackslash(FD_Path) + U(BulkKindOf(kind).archive);
    const QString folder = StagingFolder();
    if (!Zip_Extract(folder, ResolvePath(archive), DbPassword2()))
        return;
    const QString textFile = ResolvePath(AddBackslash(folder) + TableTextFileName(kind));
    if (!FileExists(textFile)) {
        failed = true;
        MsgBox(U(BulkKindOf(kind).missing), vbExclamation);
        return;
    }
    for (;;) {
        try {
            LOAD(kind, textFile);
            break;
        } catch (const TableTextError &e) {
            restoreRows[size_t(kind)].clear();
            if (!askRetry(kErrPastEnd, e.message))
                return;
        }
    }
    auto &rows = restoreRows[size_t(kind)];
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].order = int(i) + 1;
}

void BulkFileExchange::LOAD(int kind, const QString &textFile) {
    ClsTextFile file;
    QString fault;
    if (!file.ReadOpenTextChecked(textFile, fault))
        throw TableTextError(fault.isEmpty() ? textFile + U(" を開けません。") : fault);
    const int count = listingCount(file, kind);
    if (count <= 0) {
        Beep();
        if (kind == 0) {
            clearHjnKeyTexts(pickList().hjnKey);
            hjnStore().giHjnNoAutoSave = 0;
        } else {
            youinItemSet(kind).youtoKuiki.clear();
            youinItemSet(kind).shoshikiName.clear();
            giYouNoAutoSave(kind) = 0;
        }
        MsgBox(U("対象データが存在しません！"), vbExclamation);
        file.CloseText();
        return;
    }
    std::vector<RestoreRow> rows;
    rows.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        RestoreRow row;
        row.order = i;
        row.youtoKuiki = readItem(file);
        row.name = readItem(file);
        if (kind == 0) {
            row.joken = readItem(file);
            row.komokuName = readItem(file);
            for (int skip = 0; skip < 6; ++skip)
                readItem(file);
            const int r = std::max(0, static_cast<int>(Val(readItem(file))));
            const int c = std::max(0, static_cast<int>(Val(readItem(file))));
            for (qint64 n = qint64(r) * c; n > 0; --n)
                readItem(file);
        } else {
            if (kind == 1)
                row.styleName = readItem(file);
            readItem(file); // 用途区域番号
            const int lines = static_cast<int>(Val(readItem(file)));
            for (int l = 0; l < lines; ++l) {
                if (file.EOFText())
                    throw TableTextError(textFile + U(" は記録の途中で終わっています。"));
                file.FileReadGetLine();
            }
        }
        rows.push_back(row);
    }
    file.CloseText();
    restoreRows[size_t(kind)] = std::move(rows);
}

bool BulkFileExchange::REST_START(int kind, const QString &folder) {
    std::vector<RestoreRow> &rows = restoreRows[size_t(kind)];
    if (std::none_of(rows.begin(), rows.end(), [](const RestoreRow &r) { return r.tick == 1; }))
        return false;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RestoreRow &a, const RestoreRow &b) { return a.order < b.order; });
    const QString textFile = ResolvePath(AddBackslash(folder) + TableTextFileName(kind));
    if (!FileExists(textFile))
        return false;
    ClsTextFile file;
    QString fault;
    if (!file.ReadOpenTextChecked(textFile, fault)) {
        // A NUL or bytes that are no CP932 text would be stored as they decode.
        if (!fault.isEmpty())
            MsgBox(fault, vbExclamation);
        return false;
    }
    const QString dbPath = currentFile(dbNameOf(kind));
    // A batch run (never this screen's own) keeps the stores' questions and their file of the caller.
    const bool batch = workFile().gvBatchMode == 1;
    HijunTable table;
    HijunTableKey &key = pickList().hjnKey;
    {
        RestoreSaves saves(kind);
        try {
            const TableTextHeader header = restoreHeader(file);
            for (const RestoreRow &row : rows) {
                if (kind == 0) {
                    table.ImNumber1[0] = table.ImNumber1[1] = 0;
                    ClearGrid_HJN(table);
                    ReadTxt_HJN(file, header.version, table, key);
                    if (row.tick != 1)
                        continue;
                    key.gszHjnYoutoKuiki = row.youtoKuiki;
                    key.gszHjnHijunName = row.name;
                    key.gszHjnJoken = row.joken;
                    key.gszHjnKomokuName = KenpeiNormalize(row.komokuName);
                    pickList().gszMdbPath = dbPath;
                    if (batch) {
                        SaveDb_HJN(table);
                    } else if (HijunKeyComplete(key)) {
                        pickList().gszMdbPath = ComparisonTablePath();
                        saves.save(pickList().gszMdbPath, [&](Database &db) { WriteHijunTable(db, key, table); });
                    }
                } else {
                    YouinItemSet &set = youinItemSet(kind);
                    // Each record starts on a cleared set, so rows it does not carry are not left from the last.
                    ClearGrid_YOU(set);
                    ReadTxt_YOU(file, header.version, set);
                    if (row.tick != 1)
                        continue;
                    set.youtoKuiki = row.youtoKuiki;
                    set.shoshikiName = row.name;
                    set.mdbPath = dbPath;
                    if (batch) {
                        SaveDb_YOU(set);
                    } else if (!set.youtoKuiki.isEmpty() && !set.shoshikiName.isEmpty() &&
                               !(Trim(set.youtoKuiki).isEmpty() && Trim(set.shoshikiName).isEmpty())) {
                        set.mdbPath = YouinDbPath(set.Kind());
                        saves.save(set.mdbPath, [&](Database &db) { WriteYouinSet(db, set); });
                    }
                }
                pump();
            }
        } catch (const TableTextError &e) {
            saves.finish();
            MsgBox(e.message, vbExclamation);
        }
    }
    file.CloseText();

    if (kind == 0) {
        table.SetInputKey({});
        clearHjnKeyTexts(key);
        key.gdHjnYoutoKuikiNo = key.gdHjnYoutoNo = 0;
        ClearGrid_HJN(table);
    } else {
        YouinItemSet &set = youinItemSet(kind);
        set.youtoKuikiInput.clear();
        set.shoshikiNameInput.clear();
        set.styleNameInput.clear();
        set.youtoKuikiNoInput = 0;
        set.youtoKuiki.clear();
        set.shoshikiName.clear();
        ClearGrid_YOU(set);
    }
    return kind == 0 || kind == 1 || kind == 4;
}

} // namespace doza
