#include "backup/wizards/CaseHandOver.h"

#include <QDir>
#include <QFileInfo>

#include "appraisal/tables/AccessStaging.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "storage/CaseTableMigrations.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"
#include "storage/SentenceDbs.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr HandOverKind kKinds[] = {
    {"取引宅地", "T01.MDB", "取引（宅地）", true, false, u"取引(宅地・見込地)"},
    {"直接法", "S01.MDB", "収益（直接）", false, false, nullptr},
    {"間接法", "S02.MDB", "収益（間接）", false, true, u"収益(間接)"},
    {"賃貸", "S05.MDB", "賃貸", true, false, u"賃貸事例"},
    {"造成", "Z01.MDB", "造成", true, false, u"造成事例"},
};

struct FolderSetting {
    const char *section, *key, *fallback;
};
constexpr FolderSetting kVovov{"Vovovｼｽﾃﾑﾊﾟｽ", "ImVovovTxtPath", "C:\\Vestrel\\QvVovov_2024"};
constexpr FolderSetting kRodezava{"RoDezavaｼｽﾃﾑﾊﾟｽ", "ImRoDezavaTxtPath", "C:\\Vestrel\\Rodezava"};
constexpr FolderSetting kPelmar{"PelMarｼｽﾃﾑﾊﾟｽ", "ImPelMarTxtPath", "C:\\PELMAR_V1"};

QString readFolder(const FolderSetting &s) {
    const QString v = ReadIni(U(s.section), U(s.key));
    return v.isEmpty() ? U(s.fallback) : v;
}

QString sub(const QString &folder, const char *name) {
    return folder.trimmed().isEmpty() ? QString() : AddBackslash(folder) + U(name);
}

QString fourDigits(long n) {
    return VbFormat(double(n), QStringLiteral("0000"));
}

// The prefix of the drawing database beside a case database prefix ("KO_" → "KO_MAP.MDB").
QString mapFile(const QString &prefix) {
    return prefix + QStringLiteral("MAP.MDB");
}

} // namespace

const HandOverKind *HandOverKindOf(const QString &kindText) {
    for (const HandOverKind &k : kKinds)
        if (kindText == U(k.kind))
            return &k;
    return nullptr;
}

QString HandOverProcessCaption(int process) {
    static const char *captions[kHandOverProcesses] = {
        "カードデータを読込",
        "データをカードへ転送",
        "地価公示（RoDezava）から読込",
        "地価調査（RoDezava）から読込",
        "旧鑑定評価\n(地価公示)のファイルから読込",
        "旧鑑定評価\n(地価調査)のファイルから読込",
        "固定資産（QvVovov_2027）から読込",
        "旧固定資産（QvVovov_2024）から読込"};
    return process >= 0 && process < kHandOverProcesses ? U(captions[process]) : QString();
}

int HandOverStartProcess(int requested) {
    return requested == 2 || requested == 3 ? requested : 6;
}

QString HandOverVerb(int process) {
    return process == 1 ? U("転送") : U("読込");
}

HandOverFolders LoadHandOverFolders() {
    return {readFolder(kVovov), readFolder(kRodezava), readFolder(kPelmar)};
}

void SaveHandOverFolders(const HandOverFolders &f) {
    WriteIni(U(kVovov.section), U(kVovov.key), QString(), f.vovov);
    WriteIni(U(kRodezava.section), U(kRodezava.key), QString(), f.rodezava);
    WriteIni(U(kPelmar.section), U(kPelmar.key), QString(), f.pelmar);
}

HandOverPaths HandOverSetPaths(const HandOverKind &kind, int process, long fileNo, const HandOverFolders &f) {
    HandOverPaths p;
    QString sourcePrefix = U("SI_"), targetPrefix = U("SI_");
    QString target = JireiDB_Folder(3);
    const QString year = fileNo > 0 ? fourDigits(fileNo) : QString();
    auto yearFolder = [&](const QString &root, const char *part) {
        return year.isEmpty() || root.trimmed().isEmpty() ? QString() : AddBackslash(root) + U(part) + year;
    };
    switch (process) {
    case 0:
        p.sourceFolder = JireiDB_Folder(0);
        sourcePrefix = U("CRD_");
        break;
    case 1:
        p.sourceFolder = JireiDB_Folder(3);
        target = JireiDB_Folder(0);
        targetPrefix = U("CRD_");
        break;
    case 2:
    case 4:
        p.sourceFolder = yearFolder(process == 2 ? f.rodezava : f.pelmar, "KOUJI/");
        sourcePrefix = U("KO_");
        break;
    case 3:
    case 5:
        p.sourceFolder = yearFolder(process == 3 ? f.rodezava : f.pelmar, "COUSA/");
        sourcePrefix = U("CO_");
        break;
    case 6:
        p.sourceFolder = year.isEmpty() || folders().gszDataPath.isEmpty()
                             ? QString()
                             : AddBackslash(folders().gszDataPath) + year;
        break;
    case 7:
        p.sourceFolder = yearFolder(f.vovov, "DATA/");
        break;
    default:
        break;
    }
    if (!p.sourceFolder.isEmpty())
        p.sourceFolder = AddBackslash(p.sourceFolder);
    p.targetFolder = target.isEmpty() ? QString() : AddBackslash(target);
    p.sourceFile = sourcePrefix + U(kind.file);
    p.sourceMap = mapFile(sourcePrefix);
    p.targetFile = targetPrefix + U(kind.file);
    p.targetMap = mapFile(targetPrefix);
    return p;
}

bool HandOverProcessAvailable(int process, const HandOverFolders &f) {
    switch (process) {
    case 2:
        return FolderExists(sub(f.rodezava, "KOUJI"));
    case 3:
        return FolderExists(sub(f.rodezava, "COUSA"));
    case 4:
        return FolderExists(sub(f.pelmar, "KOUJI"));
    case 5:
        return FolderExists(sub(f.pelmar, "COUSA"));
    case 6:
        return !folders().gszDataPath.isEmpty() && FolderExists(folders().gszDataPath);
    case 7:
        return FolderExists(sub(f.vovov, "DATA"));
    default:
        return process == 0 || process == 1;
    }
}

std::optional<HandOverCatalogue> HandOverCatalogueOf(int process, const HandOverFolders &f) {
    switch (process) {
    case 2:
    case 4:
        return HandOverCatalogue{sub(process == 2 ? f.rodezava : f.pelmar, "KOUJI/KO_FILE.MDB"), U("ファイル選択")};
    case 3:
    case 5:
        return HandOverCatalogue{sub(process == 3 ? f.rodezava : f.pelmar, "COUSA/CO_FILE.MDB"), U("ファイル選択")};
    case 6:
        return HandOverCatalogue{AddBackslash(folders().gszDataPath) + U("SI_FILE.MDB"), U("主テーブル")};
    case 7:
        return HandOverCatalogue{sub(f.vovov, "DATA/SI_FILE.MDB"), U("主テーブル")};
    default:
        return std::nullopt;
    }
}

std::vector<WorkFileEntry> ReadHandOverCatalogue(const HandOverCatalogue &catalogue) {
    std::vector<QVariantMap> rows;
    const QString path = ResolvePath(catalogue.path);
    if (IsAccessFile(path)) {
        // The other systems' catalogues: the reader gives the table in stored order; IDX1 is 行番号.
        if (!foreignMdb().ReadTable(path, catalogue.table, rows))
            throw DbError(3024, path);
        std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
            return Nz_Num(a.value(U("行番号"))) < Nz_Num(b.value(U("行番号")));
        });
    } else {
        // IDX1 of both catalogue tables is 行番号; the table name is one of the two fixed names.
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行番号, 年, 和暦, タイトル FROM ") + catalogue.table +
                                                QStringLiteral(" ORDER BY 行番号"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QVariantMap row;
                for (const char *field : {"行番号", "年", "和暦", "タイトル"})
                    row.insert(U(field), rs.Value(U(field)));
                rows.push_back(row);
            }
        });
    }
    std::vector<WorkFileEntry> out;
    for (const QVariantMap &row : rows) {
        const double no = Nz_Num(row.value(U("行番号")));
        if (no <= 0)
            continue;
        const double year = Nz_Num(row.value(U("年")));
        const QString suffix = year != 0 ? U("［") + Nz_Str(row.value(U("和暦"))) + CStr(year) + U("年］") : QString();
        const QString title = Nz_Str(row.value(U("タイトル")));
        if (title.isEmpty() && suffix.isEmpty())
            continue;
        out.push_back({long(no), fourDigits(long(no)) + U(" ") + title + suffix});
    }
    return out;
}

CaseCardSession &HandOverLoadSession(const HandOverKind &kind, int process) {
    const QString k = U(kind.kind);
    if (k == u"直接法")
        return process == 4 || process == 5 ? directCardOlderSession() : directCardSession();
    return HandOverSaveSession(kind);
}

CaseCardSession &HandOverSaveSession(const HandOverKind &kind) {
    const QString k = U(kind.kind);
    if (k == u"直接法")
        return directCardSession();
    if (k == u"間接法")
        return indirectCardSession();
    if (k == u"賃貸")
        return rentalCardSession();
    if (k == u"造成")
        return developmentCardSession();
    return transactionCardSession();
}

void HandOverEnsureTarget(const HandOverKind &kind, const HandOverPaths &paths) {
    MakeFolderTree(paths.targetFolder);
    const QString db = paths.targetDb();
    if (FileExists(db))
        return;
    // "SI_T01" / "CRD_T01" and the like: the file name without its extension.
    HandOverCreateDb(kind, paths.targetFile.left(paths.targetFile.lastIndexOf(u'.')), db);
}

void HandOverCreateDb(const HandOverKind &kind, const QString &name, const QString &db) {
    Database d;
    const QString k = U(kind.kind);
    if (k == u"取引宅地")
        Create_TorihikiDB(name, db, d);
    else if (k == u"直接法" || k == u"間接法")
        Create_ShuekiDB(name, db, d);
    else if (k == u"賃貸")
        Create_ChintaiDB(name, 0, db, d);
    else
        Create_ZouseiDB(name, 0, db, d);
    d.Close();
}

bool HandOverStageSource(const HandOverKind &kind, HandOverPaths &paths, const QString &stagingFolder) {
    paths.stagedDb.clear();
    paths.stagedMap.clear();
    const QString db = ResolvePath(paths.sourceFolder + paths.sourceFile);
    if (!FileExists(db) || !IsAccessFile(db))
        return true;
    // Names the password policy passes over ("SI_T01.MDB" would get the case databases' password).
    const QString staged = AddBackslash(stagingFolder) + QStringLiteral("STG_") + U(kind.file);
    const QString stagedMap = AddBackslash(stagingFolder) + QStringLiteral("STG_MAP.MDB");
    const QString code = QStringLiteral("SI_") + U(kind.file).left(3);
    const QString header = QString::fromUtf8(HandOverSaveSession(kind).kind().headerTable);
    if (!StageAccessFile(db, staged, [&](const QString &path) { HandOverCreateDb(kind, code, path); }, header))
        return false;
    paths.stagedDb = staged;
    const QString map = ResolvePath(paths.sourceFolder + paths.sourceMap);
    KillIfExists(stagedMap);
    const bool mapStaged = FileExists(map) && (IsAccessFile(map) ? StageAccessFile(map, stagedMap,
                                                                                     [](const QString &path) {
                                                                                         Database d;
                                                                                         Create_MapDB(path, d);
                                                                                         d.Close();
                                                                                     },
                                                                                     U("図形１"))
                                                                   : CopyFileSafe(map, stagedMap));
    if (mapStaged)
        paths.stagedMap = stagedMap;
    return true;
}

void HandOverFixTarget(const HandOverKind &kind, const HandOverPaths &paths) {
    const QString k = U(kind.kind);
    if (k == u"取引宅地") {
        FixGradeTexts_T01(paths.targetDb());
        FixGasField(paths.targetFolder, U("SI_T01.MDB"), false);
        FixEraFields_T01(paths.targetFolder, U("SI_T01.MDB"), false);
    } else if (k == u"造成") {
        FixGasField(paths.targetFolder, U("SI_Z01.MDB"), false);
    }
}

QStringList HandOverMapSave(const HandOverKind &kind, const CaseKey &key, const HandOverPaths &paths) {
    QStringList leftBehind;
    if (!kind.drawingKind)
        return leftBehind;
    const QString source = ResolvePath(paths.sourceMapDb());
    if (!FileExists(source))
        return leftBehind;
    const QString kindText = QString::fromUtf16(kind.drawingKind);
    const QVariantList seekKey{kindText, key.kanri1, key.kanri2, 0.0};
    QString names[2];
    bool found = false;
    WithOpenDatabase(source, [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("図形１"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), seekKey);
        if (rs.NoMatch())
            return;
        found = true;
        names[0] = Nz_Str(rs.Value(U("位置図")));
        names[1] = Nz_Str(rs.Value(U("地形図")));
    });
    if (!found)
        return leftBehind;
    const QString target = paths.targetFolder + paths.targetMap;
    if (!FileExists(target)) {
        Database d;
        Create_MapDB(target, d);
        d.Close();
    }
    // A stored name that leaves the drawing folder is not followed.
    for (QString &name : names)
        if (!name.isEmpty() && (!IsPlainDrawingName(name) ||
                                !CopyFileSafe(ResolvePath(paths.sourceFolder + name), paths.targetFolder + name))) {
            leftBehind << name;
            name.clear();
        }
    WithOpenDatabase(target, [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("図形１"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), seekKey);
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        rs.SetValue(U("事例区分"), kindText);
        rs.SetValue(U("管理番号"), key.kanri1);
        rs.SetValue(U("管理番号１"), key.kanri2);
        rs.SetValue(U("管理番号２"), 0.0);
        rs.SetValue(U("位置図"), names[0]);
        rs.SetValue(U("地形図"), names[1]);
        rs.Update();
    });
    return leftBehind;
}

} // namespace doza
