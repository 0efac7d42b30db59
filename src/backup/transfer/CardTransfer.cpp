/*
 * Lists the cases of one kind and moves a case card, then its drawings, between a database of the
 * work folder and one of the sibling. A caller name selects a row of kKinds, and that row supplies
 * the tables, list columns and card session for the later calls. Source paths may first go through
 * StageSiblingSource, which swaps in staged copies, so the list, card and drawing functions read
 * whatever path they are given. Cards travel through the kind's shared session: its key and
 * database path are set before Load and again before Save, so one transfer must finish before the
 * next begins.
 */
#include "backup/transfer/CardTransfer.h"

#include <QDir>
#include <QFileInfo>

#include "appraisal/tables/AccessStaging.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseDrawingStore.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/SentenceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Upper limit of the wide suffix columns; the S01 columns set narrower limits of their own.
constexpr double kBig = 999999;

// The order is the display order: entry 0 fills grid column 4, entry 1 column 5. An entry with a
// null field is read from the value table instead, here the row with 値番号 4. Z01 shares these
// columns.
constexpr TransferColumn kT01Columns[] = {
    {"事例番号", "事例番号", 20, 0, 0, 0},
    {"", nullptr, 0, 4, -99999, kBig},
    {"所在及び地番", "所在地番", 60, 0, 0, 0},
};
constexpr TransferColumn kS02Columns[] = {
    {"事例番号", "事例番号", 24, 0, 0, 0},
    {"", nullptr, 0, 4, -99999, kBig},
    {"所在及び地番", "所在地番", 20, 0, 0, 0},
};
constexpr TransferColumn kS05Columns[] = {
    {"構　造", "構造", 24, 0, 0, 0},
    {"事例番号", "事例番号", 20, 0, 0, 0},
    {"", nullptr, 0, 4, -999999, kBig},
};
constexpr TransferColumn kS01Columns[] = {
    {"用　途", "用途２", 24, 0, 0, 0},
    {"宅地番号", "宅地番号", 20, 0, 0, 0},
    {"", nullptr, 0, 4, -99, 99},
    {"", nullptr, 0, 5, -999, 999},
};

// The location and postcode-search inputs of the kinds whose cards read from the sibling take the town part.
struct TownItems {
    const char *code, *array;
    // Item numbers within `array` of the card: the text is read at `location` and its town part
    // written at `postcode`.
    int location, postcode;
};
// 郵便検索 is a field of six characters in every case database; a longer text would fail the whole save.
constexpr int kPostcodeSearchLength = 6;
// A kind with townPart set needs an entry here; without one TransferCard would leave its postcode
// search unchanged.
constexpr TownItems kTownItems[] = {{"T01", "ImT_T01_1", 6, 34}, {"S02", "ImT_S02_1", 6, 28}};

// Grid index 4 belongs to no kind, and the wizard falls back on that grid while it has no kind.
// The codes also form the caller names and the file names, as in SI_T01 and SI_T01.MDB.
const TransferKind kKinds[] = {
    {"S01", 0, "直接法", "直接法１", "直接法２", "収益事例カード（直接法）の復元するファイルが存在しません！", kS01Columns,
     false},
    {"S02", 1, "間接法", "間接法１", "間接法２", "収益事例カード（間接法）の復元するファイルが存在しません！", kS02Columns,
     true},
    {"S05", 2, "賃貸", "賃貸事例１", "賃貸事例２", "収益事例カード（賃貸事例）の復元するファイルが存在しません！",
     kS05Columns, false},
    {"T01", 3, "取引宅地", "取引宅地１", "取引宅地２", "取引事例カード（取引宅地）の復元するファイルが存在しません！",
     kT01Columns, true},
    {"Z01", 5, "造成", "造成１", "造成２", "造成事例カード（造成）の復元するファイルが存在しません！", kT01Columns, false},
};

// Pads with zeros to the width of the data set folders: 5 gives "0005". A longer number keeps all
// its digits.
QString fourDigits(long n) {
    return VbFormat(double(n), QStringLiteral("0000"));
}

const char *storeName(SiblingStore store) {
    switch (store) {
    case SiblingStore::Kouji:
        return "KOUJI";
    case SiblingStore::Cousa:
        return "COUSA";
    default:
        return "CRD";
    }
}

// Begins the file names, whereas storeName names the folder; the two agree only for the card
// store.
const char *storePrefix(SiblingStore store) {
    switch (store) {
    case SiblingStore::Kouji:
        return "KO";
    case SiblingStore::Cousa:
        return "CO";
    default:
        return "CRD";
    }
}

} // namespace

const TransferKind *TransferKindOfCaller(const QString &callerName) {
    QString name = callerName;
    // One suffix is removed at most, so "SI_T01_1" is looked up as "SI_T01". The comparison is
    // case-sensitive.
    if (name.endsWith(QStringLiteral("_1")))
        name.chop(2);
    for (const TransferKind &k : kKinds)
        if (name == QStringLiteral("SI_") + U(k.code))
            return &k;
    return nullptr;
}

// The result is dereferenced directly, so each handOverKind in kKinds must be a name that
// HandOverKindOf knows.
const HandOverKind &HandOverOf(const TransferKind &kind) {
    return *HandOverKindOf(U(kind.handOverKind));
}

CaseCardSession &TransferSession(const TransferKind &kind) {
    return HandOverSaveSession(HandOverOf(kind));
}

QString SiblingStoreFolder(const QString &sibling, SiblingStore store, long dataSet) {
    QString folder = AddBackslash(sibling) + U(storeName(store)) + QStringLiteral("/");
    // The card store has no data sets, so dataSet is ignored for it.
    if (store != SiblingStore::Card)
        folder += fourDigits(dataSet) + QStringLiteral("/");
    return folder;
}

QString SiblingCaseDb(const QString &sibling, SiblingStore store, long dataSet, const QString &code) {
    return SiblingStoreFolder(sibling, store, dataSet) + U(storePrefix(store)) + QStringLiteral("_") + code +
           QStringLiteral(".MDB");
}

QString SiblingMapDb(const QString &sibling, SiblingStore store, long dataSet) {
    return SiblingStoreFolder(sibling, store, dataSet) + U(storePrefix(store)) + QStringLiteral("_MAP.MDB");
}

// Ends without a separator, unlike SiblingStoreFolder, so SiblingCatalogue adds its own before the
// file name.
QString SiblingDataFolder(const QString &sibling, SiblingStore store) {
    return store == SiblingStore::Card ? QString() : AddBackslash(sibling) + U(storeName(store));
}

std::optional<HandOverCatalogue> SiblingCatalogue(const QString &sibling, SiblingStore store) {
    if (store == SiblingStore::Card)
        return std::nullopt;
    return HandOverCatalogue{SiblingDataFolder(sibling, store) + QStringLiteral("/") + U(storePrefix(store)) +
                                 QStringLiteral("_FILE.MDB"),
                             U("ファイル選択")};
}

bool SiblingProgramPresent(const QString &sibling, const QString &programFile) {
    // A blank folder is refused first, so no file is looked for under a path built from blanks.
    return !sibling.trimmed().isEmpty() && FileExists(AddBackslash(sibling) + programFile);
}

QString OwnCaseDb(const TransferKind &kind) {
    return WorkFolderPath() + QStringLiteral("SI_") + U(kind.code) + QStringLiteral(".MDB");
}

QString OwnMapDb() {
    return WorkFolderPath() + QStringLiteral("SI_MAP.MDB");
}

// Runs one query for the statement rows and, inside it, one small query per row and suffix column,
// because those values lie in separate rows of the value table.
std::vector<TransferListRow> ReadTransferList(const QString &db, const TransferKind &kind) {
    // The two key fields must stay first: the row loop reads them at positions 0 and 1 and the
    // list fields from 2 on.
    QStringList fields{U("管理１"), U("管理２")};
    for (const TransferColumn &c : kind.columns)
        if (c.field)
            fields << U(c.field);
    const QString values = U(kind.valueTable);
    std::vector<TransferListRow> out;
    WithOpenDatabase(
        db,
        [&](Database &d) {
            // Rows without 管理１ are no cases. A staged Access file holds its Nulls as empty texts, so both go.
            Recordset rs = d.OpenRecordset(QStringLiteral("SELECT ") + fields.join(u',') + QStringLiteral(" FROM ") +
                                               U(kind.headerTable) +
                                               U(" WHERE 管理１ IS NOT NULL AND 管理１ <> '' ORDER BY 管理１,管理２"),
                                           RecordsetType::Snapshot);
            const QString suffixSql = U("SELECT 値 FROM ") + values +
                                      U(" WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = ?");
            for (; !rs.IsEOF(); rs.MoveNext()) {
                TransferListRow row;
                row.key = {Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))};
                // Advances only for columns that are in the SELECT. For T01, 事例番号 is field 2, the
                // suffix column takes no field, and 所在地番 is field 3.
                int field = 2;
                for (const TransferColumn &c : kind.columns) {
                    if (c.field) {
                        // Cut to the same length that the wizard sets as the edit limit of the
                        // column.
                        row.cells << Nz_Str(rs.Value(field++)).left(c.length);
                        continue;
                    }
                    Recordset v = d.OpenRecordset(suffixSql, RecordsetType::Snapshot,
                                                  {row.key.kanri1, row.key.kanri2, double(c.suffix)});
                    // An absent value row gives an empty cell, which keeps it distinct from a
                    // stored 0.
                    row.cells << (v.IsEOF() ? QString() : CStr(Nz_Num(v.Value(0))));
                }
                out.push_back(std::move(row));
            }
        },
        MissingDatabase::Report);
    return out;
}

// The caller's two paths are changed only after staging has succeeded, so a false result leaves
// them as passed.
bool StageSiblingSource(const TransferKind &kind, QString &caseDb, QString &mapDb, const QString &staging) {
    const HandOverKind &h = HandOverOf(kind);
    HandOverPaths paths;
    const QFileInfo db(caseDb), map(mapDb);
    paths.sourceFolder = db.absolutePath() + QStringLiteral("/");
    paths.sourceFile = db.fileName();
    // The drawing database lies in the same folder as the case database in every store.
    paths.sourceMap = map.fileName();
    if (!HandOverStageSource(h, paths, staging))
        return false;
    // Without a staged case database both paths stay as passed and the allocation sheets are left
    // where they are.
    if (paths.stagedDb.isEmpty())
        return true;
    caseDb = paths.stagedDb;
    if (!paths.stagedMap.isEmpty())
        mapDb = paths.stagedMap;
    // The allocation sheets the transaction card loads beside its database.
    if (kind.code == QByteArrayLiteral("T01")) {
        // `db` was built before caseDb was replaced, so this still looks beside the original
        // database; the copy goes beside the staged one.
        const QString dentaku = ResolvePath(AllocationDbPathBeside(db.absoluteFilePath()));
        const QString stagedDentaku = AllocationDbPathBeside(paths.stagedDb);
        // The staging folder may be used repeatedly. Removing the earlier copy first keeps old
        // sheets from being read when this source has none.
        KillIfExists(stagedDentaku);
        if (FileExists(dentaku) && IsAccessFile(dentaku))
            StageAccessFile(
                dentaku, stagedDentaku,
                [](const QString &path) {
                    Database d;
                    Create_DentakuDB(path, d);
                    d.Close();
                },
                QString());
        else if (FileExists(dentaku))
            CopyFileSafe(dentaku, stagedDentaku);
    }
    return true;
}

// The card in the session is the only buffer: Load fills it from one database, the postcode step
// edits it in memory, and Save writes it to the other. The source is not changed by the postcode
// step.
CardMove TransferCard(const TransferKind &kind, const CaseKey &key, const QString &from, const QString &to,
                      bool townPart) {
    CaseCardSession &s = TransferSession(kind);
    // Load receives only the card, so the key and the database reach it through the session.
    s.current = key;
    s.mdbPath = from;
    s.Load(s.card);
    if (townPart && kind.townPart)
        for (const TownItems &t : kTownItems)
            if (kind.code == QByteArray(t.code))
                s.card.setText(U(t.array), t.postcode,
                               AddressTownPart(s.card.text(U(t.array), t.location)).left(kPostcodeSearchLength));
    if (!FileExists(to))
        return CardMove::NoTarget;
    // The path must be switched to the target before Save. The key is set again so that Save does
    // not rely on what Load left there.
    s.current = key;
    s.mdbPath = to;
    // Every save result other than Saved counts as Kept, and the wizard then moves no drawings for
    // the case.
    return s.Save(s.card) == CaseSaveResult::Saved ? CardMove::Written : CardMove::Kept;
}

// An empty result means either that all files arrived or that there was nothing to move; callers
// cannot tell the two apart.
QStringList TransferDrawings(const TransferKind &kind, const CaseKey &key, const QString &fromMap,
                             const QString &fromFolder, const QString &toMap, const QString &toFolder,
                             bool createTarget) {
    const HandOverKind &h = HandOverOf(kind);
    if (!h.drawingKind || !FileExists(fromMap))
        return {};
    const QString target = ResolvePath(toMap);
    if (FileExists(target) && IsAccessFile(target))
        return {};
    if (!FileExists(target)) {
        if (!createTarget)
            return {};
        // This comes before the source row is read, so a new empty drawing database can remain
        // even when the case has no drawings.
        Database d;
        Create_MapDB(toMap, d);
        d.Close();
    }
    const std::optional<CaseDrawingRecord> row =
        CaseDrawing_ReadAt(fromMap, QString::fromUtf16(h.drawingKind), key.kanri1, key.kanri2);
    if (!row)
        return {};
    QStringList names;
    for (const QString &name : {row->location, row->terrain})
        if (!name.isEmpty())
            names << name;
    // A stored name that leaves the drawing folder is not followed: the case's drawings stay behind.
    for (const QString &name : names)
        if (!IsPlainDrawingName(name))
            return names;
    HandOverPaths paths;
    paths.sourceFolder = AddBackslash(fromFolder);
    paths.stagedMap = fromMap;
    paths.targetFolder = AddBackslash(toFolder);
    // Only the file name is passed here, next to targetFolder, while stagedMap takes the full
    // source path.
    paths.targetMap = QFileInfo(target).fileName();
    HandOverMapSave(h, key, paths);
    // Success is judged by the files and not by a return value. A name counts as carried only if
    // it exists in both folders, so an older file of that name in the target does not hide a
    // missing source file.
    QStringList notCarried;
    for (const QString &name : names)
        if (!FileExists(paths.sourceFolder + name) || !FileExists(paths.targetFolder + name))
            notCarried << name;
    return notCarried;
}

QString TransferKeyText(const CaseKey &key) {
    return key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2);
}

} // namespace doza
