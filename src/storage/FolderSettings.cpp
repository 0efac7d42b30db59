#include "storage/FolderSettings.h"

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/KihonTemplates.h"
#include "storage/TemplateInstall.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("KAN_SETFOLDER");

struct FolderKey {
    const char16_t *key;
    QString FolderContext::*value;
    const char16_t *defaultName; // empty: the program folder itself
};

// In the order the settings are read.
const FolderKey kFolderKeys[] = {
    {u"ルートパス", &FolderContext::gszRootPath, u""},
    {u"固定データパス", &FolderContext::gszDataPath, u"DATA"},
    {u"事例マスタパス", &FolderContext::gszCaseMasterPath, u"MST"},
    {u"固定マスタパス", &FolderContext::gszLotMasterPath, u"MST_SI"},
    {u"統一コードパス", &FolderContext::gszUnifiedCodePath, u"CODE"},
    {u"固定コードパス", &FolderContext::gszLotCodePath, u"CODE_SI"},
    {u"事例文章マスタパス", &FolderContext::gszCaseSentencePath, u"BUN"},
    {u"固定文章マスタパス", &FolderContext::gszLotSentencePath, u"BUN_SI"},
};

QString settingsFile() {
    return AddBackslash(AppPath()) + QStringLiteral("SETFOLDER.Ini");
}

QString defaultFolder(const FolderKey &k) {
    const QString name = QString::fromUtf16(k.defaultName);
    return name.isEmpty() ? AppPath() : AddBackslash(AppPath()) + name;
}

const QString kCrLf = QStringLiteral("\r\n");

// A folder value that may be made: an absolute path that decoded cleanly from the settings file (U+FFFD
// stands for bytes that are not code page 932) and holds no control character.
bool IsUsableFolder(const QString &folder) {
    if (!NativeSeparators(folder).startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : folder) {
        if (c == QChar(0xFFFD) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

bool ReadFolderSettings() {
    const QString file = settingsFile();
    const bool found = FileExists(file);
    FolderContext &f = folders();
    for (const FolderKey &k : kFolderKeys) {
        QString value = ReadIni(kSection, QString::fromUtf16(k.key), file);
        if (value.isEmpty())
            value = defaultFolder(k);
        f.*k.value = value;
    }
    return found;
}

void ResetFolderSettings() {
    const QString file = settingsFile();
    // The file has always kept this order, which differs from the read order.
    static const int kWriteOrder[] = {0, 1, 2, 3, 6, 7, 4, 5};
    for (int i : kWriteOrder) {
        const FolderKey &k = kFolderKeys[i];
        WriteIni(kSection, QString::fromUtf16(k.key), file, defaultFolder(k));
    }
}

bool MakeFolders() {
    const FolderContext &f = folders();
    const QString ordered[] = {f.gszRootPath,         f.gszDataPath,        f.gszCaseMasterPath,  f.gszLotMasterPath,
                               f.gszCaseSentencePath, f.gszLotSentencePath, f.gszUnifiedCodePath, f.gszLotCodePath};
    bool all = true;
    for (const QString &folder : ordered) {
        // A value that is no usable path counts as a folder that cannot be made: nothing is created for it.
        if (!IsUsableFolder(folder) || (!FolderExists(folder) && !MakeFolderTree(folder)))
            all = false;
    }
    return all;
}

void InstallKihonFolders(StatusSink *form) {
    const QString kihon = AddBackslash(AppPath()) + QStringLiteral("Kihon");
    // Without the tree the folders are filled from the pack the program carries.
    if (!FolderExists(kihon) && !ShippedKihonCarried()) {
        MsgBox(QStringLiteral("『") + kihon + QStringLiteral("』が存在しません。") + kCrLf +
                   QStringLiteral("zuzaruda2027がインストールされていません。") + kCrLf +
                   QStringLiteral("これ以上動作できませんので処理を終了します。"),
               vbExclamation);
        return;
    }
    static const char16_t *const kSubfolders[] = {u"Bun",         u"Bun_Si", u"Code",  u"Code_Si",
                                                  u"Data\\kihon", u"Mst",    u"Mst_Si"};
    // One flush for every folder filled from the pack instead of one per folder.
    const TemplateInstallBatch batch;
    for (const char16_t *name : kSubfolders) {
        if (!InstallTemplateFolder(kihon, QString::fromUtf16(name), form))
            return;
    }
}

void EnsureKihonTree() {
    if (!FolderExists(ResolvePath(AddBackslash(AppPath()) + QStringLiteral("Kihon"))) && ShippedKihonCarried())
        BuildKihonTemplates(AppPath());
}

bool InstallMastersKihon(const QString &folder, const QString &name, StatusSink *form) {
    return InstallTemplateFolder(folder, name, form);
}

void InstallWorkTemplates(const QString &target) {
    if (!FolderExists(target))
        return;
    const QString kihon = AddBackslash(folders().gszDataPath) + QStringLiteral("KIHON/");
    for (const QString &name : DirEntries(kihon + QStringLiteral("*.mdb"))) {
        const QString to = AddBackslash(target) + name;
        if (FileExists(to))
            continue;
        if (!CopyFileSafe(kihon + name, to))
            throw FsError(75, QStringLiteral("Path/File access error"), to);
    }
}

} // namespace doza
