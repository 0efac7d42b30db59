// The end of a master copy: the drawing text and drawing set of the ticked cases, the password archive of the
// staging folder, and its copy onto the target, whole or in volumes one medium after another.
#include "backup/copy/MasterCopy.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <vector>

#include "cases/cardtext/CardTextFrame.h"
#include "cases/drawingbackup/DrawingBackupRun.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/ArchiveVolumes.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/MasterCopySource.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString missingText(const QString &path) {
    return U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。") + kCrLf + U("画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。") + kCrLf +
           U("【Path】： ") + path;
}

// The busy pointer while a volume is copied (screens only).
class BusyPointer {
public:
    BusyPointer() : m_on(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr) {
        if (m_on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer() {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_on;
};

bool askMedium(const QString &prompt) {
    if (MsgBox(prompt, vbOKCancel | vbQuestion) == vbOK)
        return true;
    MsgBox(U("処理がｷｬﾝｾﾙされました。"), vbOKOnly | vbExclamation);
    return false;
}

// Copies one file onto the target (an older file of that name to the trash first), asking again while it
// fails; false when given up.
bool putFile(const QString &source, const QString &target) {
    for (;;) {
        const QString folder = QFileInfo(target).absolutePath();
        if (MakeFolderTree(folder)) {
            if (QFileInfo::exists(target))
                ShellDelete(target, kShellDeleteFlags);
            if (CopyFileSafe(source, target))
                return true;
        }
        if (!MasterCopyRetry(75, U("パス/ファイル アクセス エラーです。【Path】： ") + target))
            return false;
    }
}

bool writeListFile(const QString &path, int volumes) {
    for (;;) {
        MakeFolderTree(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        const QByteArray bytes = ToCp932(MasterListFileText(volumes));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        if (!MasterCopyRetry(75, U("パス/ファイル アクセス エラーです。【Path】： ") + path))
            return false;
    }
}

QString volumeName(const QString &base, int i) {
    return base + QLatin1Char('.') + QStringLiteral("%1").arg(i - 1, 3, 10, QLatin1Char('0'));
}

// A drawing named by a case: a folder copied whole, a file as it is. Names leaving the work folder are not
// followed. Throws FsError when the copy fails.
void copyDrawing(const QString &work, const QString &name, const QString &staging) {
    if (!IsPlainDrawingName(name))
        return;
    const QString source = work + name;
    const QString target = staging + name;
    const QFileInfo info(source);
    if (info.isDir()) {
        // The folder of that name in the staging folder is replaced.
        QDir(target).removeRecursively();
        if (ShellCopy(source, target, kShellCopyFlags) != kShellOk)
            throw FsError(75, U("パス/ファイル アクセス エラーです。【Path】： ") + target, target);
    } else if (info.isFile() || FileExists(source)) {
        DrawingFolderCopier copier(staging, true);
        if (!copier.copy(source, name))
            throw FsError(75, U("パス/ファイル アクセス エラーです。【Path】： ") + copier.pathOf(name), target);
    }
}

// Runs a drawing step until it works; false when the retry box was answered with Cancel.
template <class Step> bool drawingStep(Step &&step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const FsError &e) {
            if (!DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation))
                return false;
        } catch (const TextFileError &e) {
            if (!DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation))
                return false;
        } catch (const DbError &e) {
            if (!DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation))
                return false;
        }
    }
}

} // namespace

QString MasterListFileText(int volumeCount) {
    return ArchiveListFileText(volumeCount, U("鑑定評価システムバックアップファイル"));
}

void MasterCopyRun::SI_MAP_txt(const CaseCopyKind &kind) {
    GridModel *list = CurrentMasterCopySource().list;
    if (!kind.drawingKind || !list)
        return;
    const std::vector<int> rows = MasterCopyTickedRows();
    if (rows.empty()) {
        MsgBox(U("複写したいデータに印をつけて下さい！"), vbOKOnly | vbExclamation);
        return;
    }
    const int total = int(rows.size());
    meter(0, total);
    if (!PrepareDrawingStaging())
        return;
    const QString tmp = AddBackslash(DrawingStagingFolder());
    const QString dbPath = DrawingDatabasePath(DrawingSetKind::Cases);
    if (!FileExists(dbPath))
        return;
    // From here a set not made leaves every ticked case ticked, and the end message names them.
    drawingsLeft = total;
    Database db;
    if (!DB_Open(db, dbPath))
        return;
    const QString kindText = U(kind.drawingKind);
    const QString work = DrawingWorkFolder(DrawingSetKind::Cases);
    ClsTextFile file;
    Recordset rs;
    bool ok = drawingStep([&] {
        rs = db.OpenRecordset(QStringLiteral("図形１"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
    });
    ok = ok && drawingStep([&] {
        if (!file.WriteOpenText(tmp + QStringLiteral("SI_MAP.txt"), true))
            throw TextFileError(75, U("パス/ファイル アクセス エラーです。【Path】： ") + tmp + QStringLiteral("SI_MAP.txt"));
        CardTextWriter(file).header(CardTextCurrentTag(), total);
    });
    int done = 0;
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const int row = rows[i];
        ++done;
        const QString kanri1 = list->GetText(2, row);
        const double kanri2 = Val(list->GetText(3, row));
        status(VbFormat(done, QStringLiteral("####")) + U("／") + VbFormat(total, QStringLiteral("####")) +
               U("件 ただ今、「") + kindText + U("　") + kanri1 + U("－") + VbFormat(kanri2, QStringLiteral("######")) +
               U("」複写中・・・"));
        QString location, terrain;
        ok = drawingStep([&] {
            rs.Seek(QStringLiteral("="), {kindText, kanri1, kanri2, 0.0});
            location = rs.NoMatch() ? QString() : RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("位置図"))));
            terrain = rs.NoMatch() ? QString() : RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("地形図"))));
            CardTextWriter w(file);
            w.text(kindText);
            w.text(kanri1);
            w.number(kanri2);
            w.number(0);
            w.text(location);
            w.text(terrain);
            w.endLine(CardTextWriter::End::AfterComma);
        });
        for (const QString &name : {location, terrain})
            if (ok && !name.isEmpty())
                ok = drawingStep([&] { copyDrawing(work, name, tmp); });
        meter(done);
        repaint();
    }
    file.CloseText();
    rs.Close();
    DB_Close(db);
    if (!ok)
        return;
    DrawingProgress dp;
    dp.status = progress.status;
    dp.meter = progress.meter;
    if (PackDrawingBackup(dp, tmp, stagingPath, CaseDrawingSetName(kindText)) != DrawingPackResult::Done)
        return;
    drawingsLeft = 0;
    m_packedRows.insert(m_packedRows.end(), rows.begin(), rows.end());
}

bool MasterCopyRun::PackCopyFolder(const QString &staging, const QString &target, int copies) {
    if (Trim(target).isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"), vbOKOnly | vbExclamation);
        return false;
    }
    const QString from = AddBackslash(staging);
    if (!FolderExists(staging)) {
        MsgBox(missingText(from), vbOKOnly | vbExclamation);
        return false;
    }
    status(U("ただ今、ファイルを圧縮中・・・"));
    const QString archiveName = archiveBaseName + QStringLiteral(".zip");
    const QString archive = from + archiveName;
    status(QString());
    for (;;) {
        // Every file and subfolder of the staging folder but an older archive of the same name.
        std::vector<ZipSourceEntry> entries;
        const QDir root(staging);
        QDirIterator it(staging, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = root.relativeFilePath(path);
            if (name.compare(archiveName, Qt::CaseInsensitive) != 0)
                entries.push_back({name, path, {}});
        }
        if (entries.empty())
            break; // nothing to pack: no archive, reported below
        const ZipResult zipped = WriteZipArchive(archive, entries, DbPassword2());
        if (zipped.ok())
            break;
        MsgBox(zipped.message, vbOKOnly | vbExclamation);
        if (!MasterCopyRetry(75, zipped.message, false))
            return false;
    }
    if (!FileExists(archive)) {
        MsgBox(missingText(archive), vbOKOnly | vbExclamation);
        return false;
    }
    return CopyArchiveToTarget(archive, target, copies);
}

bool MasterCopyRun::CopyArchiveToTarget(const QString &archive, const QString &targetFolder, int copies) {
    copies = std::max(1, copies);
    const QString target = AddBackslash(targetFolder);
    const QString folder = QFileInfo(archive).absolutePath();
    const QString archiveName = QFileInfo(archive).fileName();
    const auto progressText = [&](int n, int i) {
        status(QString::number(n) + U("枚中 ") + QString::number(i) + U(" 枚目を ") + target + U(" にｺﾋﾟｰしています．．．"));
    };
    const auto finish = [this](bool result) {
        status(QString());
        return result;
    };
    if (!split) {
        meter(0, copies);
        for (int k = 1; k <= copies; ++k) {
            progressText(1, 1);
            BusyPointer busy;
            if (!putFile(archive, target + archiveName))
                return finish(false);
            meter(k);
        }
        return finish(true);
    }

    // Volumes are named after the archive up to its first dot.
    const qsizetype dot = archiveName.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? archiveName : archiveName.left(dot);
    int count = 0;
    for (;;) {
        double size = VolumeBytes();
        int result = kSplitNoSize;
        try {
            result = SplitVolumes(archive, folder, 2, size, count);
        } catch (const FsError &e) {
            if (!MasterCopyRetry(e.number, e.description))
                return finish(false);
            continue;
        }
        if (result == kSplitSizeTooLarge) {
            // The archive fits one volume: it is taken whole as ".000".
            if (!putFile(archive, AddBackslash(folder) + volumeName(base, 1)))
                return finish(false);
            count = 1;
            result = kSplitDone;
        }
        if (result == kSplitDone)
            break;
        MsgBox(U("分割するサイズを指定してください。"), vbOKOnly | vbExclamation);
        return finish(false);
    }

    meter(0, copies * count);
    for (int k = 1; k <= copies; ++k) {
        for (int i = 1; i <= count; ++i) {
            if (i >= 2 && !askMedium(target + U("に") + kCrLf + kCrLf + QString::number(k) + U("部－") +
                                     QString::number(i) + U("枚目") + kCrLf + kCrLf +
                                     U("のディスクをセットして[OK]をクリックして下さい。") + kCrLf +
                                     U("処理を中断する場合は[ｷｬﾝｾﾙ]をクリックして下さい。")))
                return finish(false);
            progressText(count, i);
            const QString name = volumeName(base, i);
            const QString source = AddBackslash(folder) + name;
            MakeFolderTree(target);
            if (QFileInfo::exists(target + name))
                ShellDelete(target + name, kShellDeleteFlags);
            while (DrawingDiskFreeOf(target) < double(QFileInfo(source).size())) {
                if (MsgBox(target + U("の空き容量が足りません。") + kCrLf +
                               U("別のディスクを挿入して[OK]ボタンをクリックして下さい。"),
                           vbOKCancel | vbExclamation) != vbOK)
                    return finish(false);
            }
            BusyPointer busy;
            if (i == 1 && !writeListFile(target + base + QStringLiteral(".LST"), count))
                return finish(false);
            if (!putFile(source, target + name))
                return finish(false);
            meter((k - 1) * count + i);
        }
    }
    return finish(true);
}

} // namespace doza
