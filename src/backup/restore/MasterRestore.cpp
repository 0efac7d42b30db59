#include "backup/restore/MasterRestore.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "appraisal/tables/TableTextRecords.h"
#include "backup/restore/CaseKindRestore.h"
#include "backup/restore/RestoreListings.h"
#include "backup/restore/RestoreMasters.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/drawingbackup/DrawingStaging.h"
#include "common/ArchiveVolumes.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ZipCommands.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/WorkFolderCleanup.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The error a listing raises for a file that ends inside a record ("input past end of file").
constexpr long kErrPastEnd = 62;

bool askRetry(const QString &description) {
    Beep();
    const QString text = U("エラー番号") + QString::number(kErrPastEnd) + U("が発生しました。\n\nエラー内容：") +
                         description + U("\n\n 継続しますか？");
    return MsgBox(text, vbOKCancel | vbQuestion, U("オープンエラー")) == vbOK;
}

} // namespace

MasterRestore::MasterRestore(bool zipScreen) : zip(zipScreen) {}

MasterRestore::~MasterRestore() = default;

QString MasterRestore::StagingFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("ZIP");
}

QString MasterRestore::checkKey() const {
    return mode == 1 ? QStringLiteral("1") : QString();
}

QString MasterRestore::archiveFolderKey() const {
    return (mode == 1 ? QStringLiteral("1") : QString()) + QStringLiteral("FD_Path-") + caller;
}

void MasterRestore::ReadChecks() {
    const QString drawings = ReadIni(U("位置図もバックアップする"), checkKey());
    if (!drawings.isEmpty())
        restoreDrawings = Val(drawings) != 0;
    const QString allocation = ReadIni(U("配分法もバックアップする"), checkKey());
    if (!allocation.isEmpty())
        restoreAllocation = Val(allocation) != 0;
}

void MasterRestore::Prepare(int newMode, const QString &callerName, int format) {
    m_prepared = true;
    m_closed = false;
    mode = zip ? newMode : 0;
    caller = callerName;
    fileFormat = format;
    master = FindRestoreMaster(caller);
    gridIndex = master ? master->grid : 0;
    workFile().gvBatchMode = 1;
    for (int i = 0; i < int(grids.size()); ++i)
        LayOutRestoreGrid(grids[size_t(i)], i, zip);
    order = U("読込順");
    ReadChecks();
}

QString MasterRestore::TextFileName() const {
    return master ? RestoreTextFile(*master, fileFormat, areaCaseKind) : QString();
}

bool MasterRestore::CheckTextVersion(const QString &tag) const {
    return master && CheckCardTextVersion(tag, zip ? CardTextRestore::Zip : CardTextRestore::Folder, fileFormat == 1,
                                          U(master->caller));
}

void MasterRestore::DISP_DATA(const QString &fdPath) {
    if (!master)
        return;
    if (zip) {
        const QString staging = StagingFolder();
        // The staging folder is emptied first, so rows of an earlier archive could not be restored any more.
        if (!PrepareWorkFolder(staging, U("作業フォルダが作成できないので作業を続行できません。"))) {
            grid().SetMaxRows(0);
            return;
        }
        const QFileInfo named(fdPath);
        archivePath = Trim(fdPath).isEmpty() ? QString()
                                             : AddBackslash(named.absolutePath()) + named.baseName() + QStringLiteral(".zip");
        QTemporaryDir joinFolder(AddBackslash(AppPath()) + QStringLiteral("ZIPJOIN-XXXXXX"));
        QString shown;
        const QString archive = WholeArchive(
            fdPath, AddBackslash(joinFolder.path()) + named.baseName() + QStringLiteral(".zip"), &shown);
        if (archive.isEmpty() || !PrepareZipSource(owner, archive, staging, shown)) {
            grid().SetMaxRows(0);
            return;
        }
        if (archive == fdPath || FileExists(fdPath))
            archivePath = fdPath;
        sourceFolder = staging;
    } else {
        if (Trim(fdPath).isEmpty()) {
            MsgBox(U("3.5インチＦＤを指定してください。"), vbExclamation);
            if (browse)
                browse();
            return;
        }
        if (MsgBox(AddBackslash(fdPath) + U("より、データを表示しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
            return;
        sourceFolder = fdPath;
    }
    const QString name = TextFileName();
    const QString path = name.isEmpty() ? QString() : ResolvePath(AddBackslash(sourceFolder) + name);
    bool listed = true;
    if (path.isEmpty() || !FileExists(path))
        MsgBox(RestoreMissingMessage(*master, fileFormat, areaCaseKind), vbExclamation);
    else
        listed = listFile(path);
    if (!listed)
        return;
    RenumberReadOrder(grid());
    order = U("読込順");
}

QString MasterRestore::WholeArchive(const QString &fdPath, const QString &joined, QString *shown) {
    if (shown)
        *shown = fdPath;
    if (Trim(fdPath).isEmpty())
        return fdPath;
    const QFileInfo named(fdPath);
    const QString suffix = named.suffix().toLower();
    if (suffix != u"lst" && suffix != u"000" && FileExists(fdPath))
        return fdPath;
    const QString folder = named.absolutePath();
    const QString base = named.baseName();
    const QString list = ResolvePath(AddBackslash(folder) + base + QStringLiteral(".LST"));
    if (!FileExists(list))
        return fdPath;
    // why: what failed and the file it concerns (none after a cancelled disk prompt).
    const auto failed = [](const QString &file = QString(), const QString &why = QString()) {
        MsgBox(file.isEmpty() ? U("復元に失敗しました。") : ArchiveFailureText(U("復元に失敗しました。"), file, why),
               vbCritical);
        return QString();
    };
    const std::optional<int> count = ReadDrawingVolumeCount(list);
    if (!count || *count < 1)
        return failed(list, U("ボリュームの数が読み取れません。"));
    for (int n = 1; n <= *count; ++n) {
        while (!FileExists(ResolvePath(AddBackslash(folder) + DrawingVolumeName(base, n)))) {
            const QString prompt =
                AddBackslash(folder) + U("に ") + QString::number(n) + U("枚目のディスクをセットして[OK]をクリックして下さい。");
            if (MsgBox(prompt, vbOKCancel | vbInformation) != vbOK)
                return failed();
        }
    }
    const QString set = DrawingVolumesShown(AddBackslash(folder), base, *count);
    if (!JoinDrawingVolumes(folder, base, *count, joined))
        return failed(set, U("ボリュームをつなげられません。"));
    if (shown)
        *shown = set;
    return joined;
}

// False when the listing found no record: the screen has closed.
bool MasterRestore::listFile(const QString &path) {
    const QString name = master->caller;
    for (;;) {
        try {
            int rows = 0;
            if (master->caseKind) {
                const CaseKindRestore *kind = FindCaseKindRestore(name);
                if (!kind)
                    return true;
                try {
                    rows = ListCaseKind(*kind, grid(), path, fileFormat, zip);
                } catch (const CardTextError &e) {
                    throw TableTextError(e.message);
                }
            } else if (name == QLatin1String("SI_HJN_1")) {
                rows = LOAD_HJN(grid(), path);
            } else if (name == QLatin1String("SI_KOUJI") || name == QLatin1String("SI_KIJUN")) {
                rows = LOAD_KJN(grid(), path);
            } else if (name == QLatin1String("SI_OPT_008")) {
                if (LOAD_SI_OPT_008(grid(), path) == 0)
                    MsgBox(U("対象データが存在しません！"), vbExclamation);
                return true;
            } else {
                rows = LOAD_YOU(grid(), int(Val(name.mid(7))), path, zip);
            }
            if (rows > 0)
                return true;
            closeOnNoRecords();
            return false;
        } catch (const TableTextError &e) {
            if (!askRetry(e.message))
                return true;
        }
    }
}

void MasterRestore::ApplyOrder(const QString &newOrder) {
    order = newOrder;
    SortRestoreGrid(grid(), gridIndex, order);
}

int MasterRestore::Start() {
    return caller == QLatin1String("SI_OPT_008") ? REST_START2() : REST_START();
}

void MasterRestore::Close(const QString &fdPath) {
    if (m_closed || !m_prepared)
        return;
    m_closed = true;
    if (zip)
        WriteIni(U("SI_TXT_REST_Zip"), archiveFolderKey(), QString(), PathParentPart(fdPath));
    else
        DriveTxt_Write(fdPath);
    const QString drawings = restoreDrawings ? QStringLiteral("1") : QStringLiteral("0");
    const QString allocation = restoreAllocation ? QStringLiteral("1") : QStringLiteral("0");
    WriteIni(U("位置図もバックアップする"), checkKey(), QString(), drawings);
    WriteIni(U("配分法もバックアップする"), checkKey(), QString(), allocation);
    workFile().gvBatchMode = 0;
    CleanWorkFolder(QString(), true);
}

} // namespace doza
