#include "common/CaseDbLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <map>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

CaseStoreContext g_caseStore;

int effectiveMode(int mode) {
    return mode == -1 ? folders().giJireiStoreMode : mode;
}

// The old card stores were kept under a numbered folder whose number was never set.
const QString kOldStoreNumber = QStringLiteral("0000");

// Folder of the case databases of the current storage mode.
QString caseDbFolderOfCurrentMode() {
    return JireiDB_Folder(-1);
}

QString hendoNameFile() {
    const QString folder = caseDbFolderOfCurrentMode();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/HendoName.Ini");
}

QString hendoNameKey(const QString &areaCode, double areaNumber) {
    return areaCode + QLatin1Char('-') + VbFormat(areaNumber, QStringLiteral("000000"));
}

} // namespace

CaseStoreContext &caseStore() {
    return g_caseStore;
}
void ResetCaseStore() {
    g_caseStore = CaseStoreContext{};
}

QString JireiDB_Folder(int mode) {
    switch (effectiveMode(mode)) {
    case 1:
        return AppPath() + QStringLiteral("/KOUJI/") + kOldStoreNumber;
    case 2:
        return AppPath() + QStringLiteral("/COUSA/") + kOldStoreNumber;
    case 3: {
        // Without a data folder the join would point at the file system's root.
        const QString data = folders().gszDataPath;
        if (data.isEmpty())
            return QString();
        return AddBackslash(data) + VbFormat(double(workFile().glFileNo), QStringLiteral("0000"));
    }
    default:
        return AppPath() + QStringLiteral("/CRD");
    }
}

QString JireiDB_Prefix(const QString &name, int mode) {
    switch (effectiveMode(mode)) {
    case 1:
        return QStringLiteral("KO_") + name;
    case 2:
        return QStringLiteral("CO_") + name;
    case 3:
        return QStringLiteral("SI_") + name;
    default:
        return QStringLiteral("CRD_") + name;
    }
}

QString JireiDB_Path(const QString &name, int mode) {
    const QString folder = JireiDB_Folder(3);
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + JireiDB_Prefix(name, mode);
}

QString Jirei_MapBackupName(const QString &caseKind) {
    static const struct {
        const char *kind;
        const char *code;
    } kinds[] = {{"取引(宅地・見込地)", "T01"},
                 {"取引(林地)", "T02"},
                 {"収益(間接)", "S02"},
                 {"賃貸事例", "S05"},
                 {"造成事例", "Z01"}};
    for (const auto &k : kinds) {
        if (caseKind == QString::fromUtf8(k.kind)) {
            const QString base =
                caseStore().giCaseFileFormat == 1 ? QStringLiteral("Qv_KAN_MAP") : QStringLiteral("Qv_SI_MAP");
            return base + QLatin1String(k.code) + QStringLiteral("_Bk");
        }
    }
    return QString();
}

void DeleteOldBackups(const QString &folder) {
    if (folder.isEmpty() || !IsDirectory(folder))
        return;
    static const char *const markers[] = {"_OLD.MDB", "_BAK.MDB", "_BK.000", "_BK.LZH"};
    const QFileInfoList files =
        QDir(ResolvePath(folder)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : files) {
        const QString upper = fi.fileName().toUpper();
        for (const char *m : markers) {
            if (upper.contains(QLatin1String(m))) {
                // Into the trash, so that an old backup the user still wants can be taken back.
                ShellDelete(fi.filePath(), kShellDeleteFlags);
                break;
            }
        }
    }
}

int WizHendo_CloseCaseDB() {
    std::vector<Database> &cells = dbArrays().gaWizHendoCaseDb;
    if (cells.size() > 1) {
        DB_Close(cells[1]);
        cells[1] = Database();
    }
    return 0;
}

QString HendoName_Read(const QString &kindName, const QString &areaCode, double areaNumber) {
    if (kindName.isEmpty() || (areaCode.isEmpty() && areaNumber == 0))
        return {};
    const QString file = hendoNameFile();
    if (file.isEmpty())
        return {};
    return ReadIni(kindName, hendoNameKey(areaCode, areaNumber), file);
}

bool HendoName_Write(const QString &kindName, const QString &areaCode, double areaNumber, const QString &areaName) {
    if (kindName.isEmpty() || (areaCode.isEmpty() && areaNumber == 0) || areaName.isEmpty())
        return false;
    const QString file = hendoNameFile();
    if (file.isEmpty())
        return false;
    return WriteIni(kindName, hendoNameKey(areaCode, areaNumber), file, areaName) != 0;
}

bool HendoName_WriteAll(const QString &kindName, const std::vector<HendoNameEntry> &entries) {
    const QString file = hendoNameFile();
    if (kindName.isEmpty() || file.isEmpty())
        return false;
    QStringList lines;
    const QString stored = ReadIniSection(kindName, file);
    if (!stored.isEmpty())
        lines = stored.split(QChar(0));
    std::map<QString, int> at; // key -> its line
    for (int i = 0; i < lines.size(); ++i)
        at.emplace(lines[i].section(QLatin1Char('='), 0, 0), i);
    bool changed = false;
    for (const HendoNameEntry &e : entries) {
        if (e.areaName.isEmpty() || (e.areaCode.isEmpty() && e.areaNumber == 0))
            continue;
        const QString key = hendoNameKey(e.areaCode, e.areaNumber);
        const QString line = key + QLatin1Char('=') + e.areaName;
        auto it = at.find(key);
        if (it == at.end()) {
            at.emplace(key, int(lines.size()));
            lines << line;
        } else if (lines[it->second] != line) {
            lines[it->second] = line;
        } else {
            continue;
        }
        changed = true;
    }
    return !changed || WriteIniSection(kindName, file, lines.join(QChar(0))) != 0;
}

QString MapPicFileName(int pictureKind, const QString &caseKeyText, double caseKeyNumber, const QString &caseKindCode,
                       const QString &extension) {
    if (caseKeyText.isEmpty() && caseKeyNumber == 0)
        return QString();
    QString name = caseKeyText + QLatin1Char('-') + CStr(caseKeyNumber) + QLatin1Char('_') + caseKindCode;
    if (pictureKind == 1)
        name += QStringLiteral("位");
    else if (pictureKind == 2)
        name += QStringLiteral("地");
    if (!extension.isEmpty())
        return name + QLatin1Char('.') + (extension.startsWith(u'.') ? extension.mid(1) : extension);
    return name + (ScannerSavesBmp() ? QLatin1String(".bmp") : QLatin1String(".jpg"));
}

} // namespace doza
