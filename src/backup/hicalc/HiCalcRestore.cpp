#include "backup/hicalc/HiCalcRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/TableTextRecords.h"
#include "backup/hicalc/HiCalcFiles.h"
#include "backup/restore/RestoreListings.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "common/ZipCommands.h"
#include "factors/ComparisonTable.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/archive/LzhArchive.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool failed() {
    MsgBox(U("復元に失敗しました。"), vbOKOnly | vbCritical);
    return false;
}

// Runs a step until it succeeds or the user gives up at the retry prompt.
template <class Step> bool retried(int error, const QString &description, Step &&step) {
    while (!step()) {
        if (!DrawingRetryPrompt(error, description, true, vbExclamation))
            return false;
    }
    return true;
}

QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && (path.endsWith(u'\\') || path.endsWith(u'/')))
        path.chop(1);
    return path;
}

// The old unpacker dropped the stored folders: every file ends up directly in the target.
void flatten(const QString &target, const QStringList &written) {
    const QString folder = QDir::cleanPath(target);
    for (const QString &file : written) {
        const QFileInfo info(file);
        if (QDir::cleanPath(info.absolutePath()) == folder)
            continue;
        const QString to = AddBackslash(folder) + info.fileName();
        QFile::remove(to);
        QFile::rename(file, to);
    }
}

// The comparison-table store decides interactively while this screen runs: same key overwritten without a
// question, a key with an empty part not stored.
class InteractiveStore {
public:
    InteractiveStore() : m_batch(workFile().gvBatchMode) { workFile().gvBatchMode = 0; }
    ~InteractiveStore() { workFile().gvBatchMode = m_batch; }

private:
    int m_batch;
};

void stopMessage(const QString &path, const QString &message) {
    MsgBox(path + U("\n") + message + U("\n復元を中止しました。"), vbOKOnly | vbExclamation);
}

// The next table of HI_HJN.TXT into a cleared record and the current key, its trailing item dropped.
void readTable(ClsTextFile &file, const QString &version, HijunTable &table, HijunTableKey &key) {
    table.ImNumber1[0] = table.ImNumber1[1] = 0;
    ClearGrid_HJN(table);
    ReadTxt_HJN(file, version, table, key);
    QString last;
    if (!file.FileReadItem(last))
        throw TableTextError(U("ファイルの終わりを越えて読み込もうとしました。"));
}

} // namespace

bool Restor_Folder(QWidget * /*owner*/, const QString &sourceFolder, const QString &targetFolder,
                   const QString &setName) {
    const QString source = withoutTrailingSeparator(sourceFolder);
    const QString from = AddBackslash(source);
    const QString target = AddBackslash(targetFolder);
    const auto notFirstDisk = [&] {
        MsgBox(source + U(" にはバックアップファイルは存在しないか、１枚目のディスクではありません！"),
               vbOKOnly | vbExclamation);
        return false;
    };
    const QString listFile = ResolvePath(from + setName + QStringLiteral(".LST"));
    if (Trim(source).isEmpty() || !FileExists(listFile))
        return notFirstDisk();
    std::optional<int> count;
    for (;;) {
        int error = 0;
        count = ReadDrawingVolumeCount(listFile, &error);
        if (error == 0)
            break;
        if (!DrawingRetryPrompt(error,
                                error == 62 ? U("ファイルの終わりを越えて読み込もうとしました。")
                                            : U("ファイルが見つかりません。"),
                                true, vbExclamation))
            return false;
    }
    if (!count)
        return notFirstDisk();
    if (*count < 1) {
        MsgBox(ArchiveFailureText(U("復元に失敗しました。"), listFile, U("ボリュームの数が読み取れません。")),
               vbOKOnly | vbCritical);
        return false;
    }

    // The target's earlier content goes to the safety folder, which leaves the target empty.
    const QString safety = DrawingSafetyFolder();
    if (!retried(75, target, [&] { return MakeFolderTree(target); }) ||
        !retried(75, safety, [&] { return MoveDrawingStaging(target, safety) && MakeFolderTree(target); }))
        return false;

    for (int n = 1; n <= *count; ++n) {
        if (n >= 2 && MsgBox(source + U(":に ") + QString::number(n) +
                                 U("枚目のディスクをセットして[OK]をクリックして下さい。"),
                             vbOKCancel | vbInformation) != vbOK)
            return failed();
        const QString volume = DrawingVolumeName(setName, n);
        if (!retried(53, U("ファイルが見つかりません。") + from + volume, [&] {
                const QString path = ResolvePath(from + volume);
                return FileExists(path) && CopyFileSafe(path, target + volume);
            }))
            return failed();
    }

    // The volumes are joined in number order: a set cut over several disks unpacks whole.
    const QString archive = target + setName + QStringLiteral(".lzh");
    if (FileExists(archive))
        QFile::remove(archive);
    // A failure names the set on the source, not its joined copy in the target.
    const QString shown = DrawingVolumesShown(from, setName, *count);
    if (!JoinDrawingVolumes(target, setName, *count, archive)) {
        MsgBox(ArchiveFailureText(U("復元に失敗しました。"), shown, U("ボリュームをつなげられません。")),
               vbOKOnly | vbCritical);
        return false;
    }
    QStringList written;
    if (const ZipResult r = ExtractLzhArchive(archive, target, &written, shown); !r.ok()) {
        MsgBox(RestoreFailedText(shown, r, archive), vbOKOnly | vbCritical);
        return false;
    }
    flatten(target, written);
    return true;
}

HiCalcRestore::HiCalcRestore(bool zipScreen) : zip(zipScreen) {
    LayOutHiTableList(tables);
    LayOutHiCaseList(cases);
}

QString HiCalcRestore::WorkFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("TMP");
}

void HiCalcRestore::Prepare(const QString &callerName) {
    setNumber = HiCalcSetNumber(callerName);
    setName = HiCalcSetName(setNumber);
    LayOutHiTableList(tables);
    LayOutHiCaseList(cases);
}

bool HiCalcRestore::unpackZip(const QString &archive) {
    const QString tmp = WorkFolder();
    if (FolderExists(tmp)) {
        const int r = ShellDelete(AddBackslash(tmp) + QStringLiteral("*.*"), kShellDeleteFlags);
        if (r != kShellOk && r != kShellFileNotFound) {
            MsgBox(U("作業フォルダが作成できないので作業を続行できません。"), vbOKOnly | vbCritical);
            return false;
        }
    } else if (!MakeFolderTree(tmp)) {
        MsgBox(U("作業フォルダが作成できないので作業を続行できません。"), vbOKOnly | vbCritical);
        return false;
    }
    return Zip_Extract(tmp, archive, DbPassword2());
}

void HiCalcRestore::DISP_DATA(const QString &source) {
    list().SetMaxRows(0);
    const bool unpacked = zip ? unpackZip(source) : Restor_Folder(owner, source, WorkFolder(), setName);
    if (!unpacked)
        return;
    const QString path = ResolvePath(AddBackslash(WorkFolder()) + HiCalcFileName(setNumber));
    if (FileExists(path))
        listFile(path);
}

bool HiCalcRestore::listFile(const QString &path) {
    for (;;) {
        try {
            const int rows = setNumber == kHiCaseSet ? LOAD_HI_12(cases, path) : LOAD_HI_HJN(tables, path);
            if (rows > 0)
                return true;
            closeOnNoRecords();
            return false;
        } catch (const HiCalcError &e) {
            if (!DrawingRetryPrompt(e.number, e.message, true, vbExclamation))
                return true;
        }
    }
}

int HiCalcRestore::REST_START() {
    GridModel &g = list();
    meter(0, 1);
    const int ticked = TickedRowCount(g);
    if (ticked == 0)
        return 0;
    meter(0, ticked);
    const QString path = ResolvePath(AddBackslash(WorkFolder()) + HiCalcFileName(setNumber));
    if (!FileExists(path)) {
        MsgBox(HiCalcFileName(setNumber) + U(" が作業フォルダにありません。\n『表示』からやり直してください。"),
               vbOKOnly | vbExclamation);
        return 0;
    }
    const int restored = setNumber == kHiCaseSet ? restoreCases(path, ticked) : restoreTables(path, ticked);
    if (restored < 0)
        return 0;
    if (showStatus)
        showStatus(QString());
    // The count is of what was stored; a table whose key lacks a part was passed over and is named.
    QString text = VbFormat(restored, QStringLiteral("###0")) + U("件データを復元しました。");
    if (restored < ticked)
        text += U("\n\n") + VbFormat(ticked - restored, QStringLiteral("###0")) +
                U("件はキーの欠けた比準表のため、復元していません。");
    MsgBox(text, vbOKOnly | vbInformation);
    return restored;
}

int HiCalcRestore::restoreTables(const QString &path, int ticked) {
    GridModel &g = tables;
    HijunTableKey &key = pickList().hjnKey;
    // The whole file is read once before the first table is stored.
    QString version;
    try {
        ClsTextFile probe;
        if (!probe.ReadOpenText(path))
            throw HiCalcError(53, U("ファイルが見つかりません。"));
        const HiCalcHeader header = ReadHiHjnHeader(probe);
        version = header.version;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            HijunTable table;
            HijunTableKey scratch;
            readTable(probe, version, table, scratch);
        }
    } catch (const TableTextError &e) {
        stopMessage(path, e.message);
        return -1;
    } catch (const HiCalcError &e) {
        stopMessage(path, e.message);
        return -1;
    }

    const InteractiveStore interactive;
    ClsTextFile file;
    if (!file.ReadOpenText(path))
        return -1;
    int done = 0, stored = 0;
    try {
        ReadHiHjnHeader(file);
        for (int r = 1; r <= g.MaxRows(); ++r) {
            HijunTable table;
            readTable(file, version, table, key);
            if (!RowTicked(g, r))
                continue;
            if (showStatus)
                showStatus(U("ただ今、「") + g.GetText(2, r) + U("－") + g.GetText(3, r) + U("－") + g.GetText(4, r) +
                           U("－") + g.GetText(5, r) + U("」復元中・・・"));
            if (HijunKeyComplete(key)) {
                SaveDb_HJN(table);
                ++stored;
            }
            SetRowTick(g, r, false);
            if (showRow)
                showRow(r);
            meter(++done, ticked);
        }
    } catch (const TableTextError &e) {
        stopMessage(path, e.message);
        done = -1;
    } catch (const DbError &e) {
        ShowErrorBox(e);
        done = -1;
    }
    file.CloseText();
    key = HijunTableKey{};
    return done < 0 ? -1 : stored;
}

int HiCalcRestore::restoreCases(const QString &path, int ticked) {
    GridModel &g = cases;
    const int answer = MsgBox(U("印のついている比準表を取込みます。\n\n事例番号を管理番号として取込んでも良いですか？\n"
                                "良い場合は『はい』を選択して下さい。\n\n管理番号をそのまま管理番号として取込む場合は、\n"
                                "『いいえ』を選択して下さい。\n\n"),
                              vbYesNoCancel | vbQuestion);
    if (answer != vbYes && answer != vbNo) {
        MsgBox(U("処理を中断します。"), vbOKOnly | vbInformation);
        return -1;
    }
    const bool caseNumberKey = answer == vbYes;
    // Every record is read before SI_HOSEI.MDB is touched: a damaged file changes nothing.
    std::vector<std::pair<int, HiCaseRecord>> records; // list row, record
    try {
        ClsTextFile file;
        if (!file.ReadOpenText(path))
            throw HiCalcError(53, U("ファイルが見つかりません。"));
        ReadHi12Header(file);
        for (int r = 1; r <= g.MaxRows(); ++r) {
            HiCaseRecord record = ReadHi12Record(file, caseNumberKey);
            if (RowTicked(g, r))
                records.emplace_back(r, std::move(record));
        }
    } catch (const HiCalcError &e) {
        stopMessage(path, e.message);
        return -1;
    }
    // Each case is stored as one unit: a case that fails is rolled back and ends the run, the cases before it
    // stay stored (the meter has counted them).
    const QString hoseiPath = LotFilePath(U("SI_HOSEI.MDB"));
    int done = 0;
    for (const auto &[row, record] : records) {
        try {
            LotTransaction scope;
            Database *db = OpenAreaFactorStore(scope);
            if (!db)
                return -1;
            Recordset &rs = scope.Table(db, U("主テーブル"));
            rs.SetIndex(QStringLiteral("IDX1"));
            PutHiCaseRecord(rs, record);
            if (!scope.Commit())
                return -1;
        } catch (const DbError &e) {
            ShowErrorBox(e, QStringLiteral("%1 一覧の%2行目 %3-%4")
                                .arg(hoseiPath)
                                .arg(row)
                                .arg(g.GetText(caseNumberKey ? 4 : 2, row), g.GetText(caseNumberKey ? 5 : 3, row)));
            return -1;
        }
        meter(++done, ticked);
    }
    return done;
}

} // namespace doza
