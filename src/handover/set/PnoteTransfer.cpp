#include "handover/set/PnoteTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantMap>

#include "appraisal/tables/AccessStaging.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kMainTable = QStringLiteral("主テーブル");
const QString kSubTable = QStringLiteral("サブテーブル");
const QString kRateFile = QStringLiteral("SI_OPT_006.MDB");
constexpr int kReferenceRows = 20;

using Creator = std::function<void(const QString &)>;

// The work file's and the memo program's database of one kind: its file-name suffix and its creator
// (memo flag: the data set's variant).
struct PnKind {
    const char *suffix; // "_H.MDB" …
    int kind;           // 0 register, else MemoPriceDb + 1
};

QString workFileName(const PnKind &k, double shikuNo) {
    return k.kind == 0 ? RegisterDbFileName(long(shikuNo))
                       : MemoPriceDbFileName(long(shikuNo), MemoPriceDb(k.kind - 1), false);
}

Creator creatorOf(const PnKind &k, long fileNo, const QString &fileName, bool memoProgram) {
    return [k, fileNo, fileName, memoProgram](const QString &path) {
        Database made;
        switch (k.kind) {
        case 0:
            CreateDb_H(fileNo, path, made, fileName, memoProgram);
            break;
        case 1:
            CreateDb_M(fileNo, path, made, fileName, memoProgram);
            break;
        case 2:
            CreateDb_K(fileNo, path, made, fileName, memoProgram);
            break;
        default:
            CreateDb_S(fileNo, path, made, fileName, memoProgram);
            break;
        }
    };
}

constexpr PnKind kH{"_H.MDB", 0};
constexpr PnKind kM{"_M.MDB", 1 + int(MemoPriceDb::M)};
constexpr PnKind kK{"_K.MDB", 1 + int(MemoPriceDb::K)};
constexpr PnKind kS{"_S.MDB", 1 + int(MemoPriceDb::S)};

bool ticked(const GridModel *list, int row) {
    return list->GetText(1, row) == u"1";
}

// The keys of the ticked rows, the lot number parts from columns first, first + 1 and first + 2.
std::vector<LotKey> tickedLots(const HandoverContext &ctx, const GridModel *list, int first) {
    std::vector<LotKey> lots;
    for (int r = 1; list && r <= list->MaxRows(); ++r)
        if (ticked(list, r))
            lots.push_back({ctx.shikuNo, ctx.shiku, list->GetText(first, r), Val(list->GetText(first + 1, r)),
                            Val(list->GetText(first + 2, r))});
    return lots;
}

// Field-by-field copy: every field of the source row that the target row also has (or only those named).
void copyFields(const Recordset &src, Recordset &dst, const QStringList &only = {}) {
    for (int i = 0; i < src.FieldCount(); ++i) {
        const FieldInfo &f = src.Field(i);
        if (!only.isEmpty() && !only.contains(f.name))
            continue;
        if (dst.FieldIndex(f.name) < 0)
            continue;
        const QVariant v = src.Value(i);
        dst.SetValue(f.name,
                     f.type == DbType::Text || f.type == DbType::Memo ? QVariant(Nz_Str(v)) : QVariant(Nz_Num(v)));
    }
}

// Seeks the key (and row number) in the source table and, when found, adds or edits the target row and
// copies the fields into it; `more` fills further target fields before the row is stored.
bool copyRow(Database &src, Database &dst, const QString &table, const LotKey &key, const QVariantList &rowNo,
             const QStringList &only = {}, const std::function<void(Recordset &)> &more = {}) {
    Recordset from = src.OpenRecordset(table, RecordsetType::Table);
    if (!(rowNo.isEmpty() ? SeekLot(from, key) : SeekLot(from, key, rowNo)))
        return false;
    Recordset to = dst.OpenRecordset(table, RecordsetType::Table);
    if (rowNo.isEmpty() ? SeekLot(to, key) : SeekLot(to, key, rowNo))
        to.Edit();
    else
        to.AddNew();
    copyFields(from, to, only);
    if (more)
        more(to);
    to.Update();
    return true;
}

const QStringList &itemFields() {
    static const QStringList names = [] {
        QStringList n = LotKeyFields();
        for (int i = 1; i <= 10; ++i)
            n << QStringLiteral("第%1項目").arg(i);
        return n;
    }();
    return names;
}

// The per-lot copies every direction shares: the register's two rows, the reference prices' rows 1 to 20, the
// item contents' row.
void copyRegisterRows(Database &from, Database &to, const LotKey &key) {
    copyRow(from, to, kMainTable, key, {});
    copyRow(from, to, kSubTable, key, {});
}

void copyReferenceRows(Database &from, Database &to, const LotKey &key) {
    for (int r = 1; r <= kReferenceRows; ++r)
        copyRow(from, to, kMainTable, key, {double(r)});
}

void copyItemRow(Database &from, Database &to, const LotKey &key) {
    copyRow(from, to, kMainTable, key, {}, itemFields());
}

// One kind's rows of the lots from the source database into the target file, each lot one unit on the
// target side. `stopOnFailure`: the transfer stops the kind at a failing lot; the import passes it over. The lots
// not written go into `unwritten`.
void copyLots(Database &src, const QString &targetPath, const std::vector<LotKey> &lots, bool stopOnFailure,
              const std::function<void(Database &, Database &, const LotKey &)> &perLot, PnoteUnwritten &unwritten) {
    const int total = int(lots.size());
    for (int i = 0; i < total; ++i) {
        const int lost = stopOnFailure ? total - i : 1;
        QString why;
        try {
            LotTransaction tx;
            Database *dst = tx.Open(targetPath);
            if (!dst) {
                unwritten.add(total - i, QString()); // the opener has told the user
                return;
            }
            perLot(src, *dst, lots[size_t(i)]);
            if (tx.Commit())
                continue;
        } catch (const DbError &e) {
            why = e.description;
        } catch (const std::exception &e) {
            why = QString::fromLocal8Bit(e.what());
        }
        unwritten.add(lost, why);
        if (stopOnFailure)
            return;
    }
}

void refuseAccessTarget(const QString &path) {
    MsgBox(QStringLiteral("メモ価格集計システムのデータベースには書き込めません。\n（Access形式のファイルです）\n") +
               path,
           vbOKOnly | vbExclamation);
}

// The data-set folder made when missing; false after a message when it cannot be.
bool ensureDataSetFolder(const QString &folder) {
    if (FolderExists(folder))
        return true;
    // One level only: a memo folder without its "data" folder is not the memo program's.
    const QString parent = folder.left(folder.lastIndexOf(u'\\'));
    if (FolderExists(parent) && MakeFolderTree(folder))
        return true;
    MsgBox(folder + QStringLiteral("が存在しません！"), vbOKOnly | vbExclamation);
    return false;
}

struct OutKind {
    PnKind kind;
    QString source; // the work file's database
    QString target; // the data set's
};

// The source and target of a transfer step, the target made when missing; false when the step is skipped (a
// kind without its work database quietly; else its lots are counted as not written).
bool prepareOut(const HandoverContext &ctx, const PnKind &kind, OutKind &out, int lots, PnoteUnwritten &unwritten) {
    const PnoteLink &link = Pnote();
    const QString folder = PnoteDataSetFolder(link.gszPnotePath, link.glPnoteFileNo);
    if (!ensureDataSetFolder(folder)) {
        unwritten.add(lots, QString());
        return false;
    }
    out.kind = kind;
    out.source = AddBackslash(ctx.workFolder) + workFileName(kind, ctx.shikuNo);
    out.target = PnoteDataSetFile(link.gszPnotePath, link.glPnoteFileNo, ctx.shikuNo, QString::fromLatin1(kind.suffix));
    if (!FileExists(out.source))
        return false;
    if (FileExists(out.target) && IsAccessFile(ResolvePath(out.target))) {
        refuseAccessTarget(out.target);
        unwritten.add(lots, QString());
        return false;
    }
    if (!FileExists(out.target)) {
        try {
            creatorOf(kind, link.glPnoteFileNo, QFileInfo(ResolvePath(out.target)).fileName(), true)(out.target);
        } catch (const DbError &e) {
            unwritten.add(lots, e.description);
            return false;
        }
    }
    return true;
}

// Runs `use` on the source database opened for the step; a source that cannot be opened stops the step with
// its lots counted as not written.
void withSource(const QString &path, const std::function<void(Database &)> &use, int lots, PnoteUnwritten &unwritten) {
    try {
        if (!WithOpenDatabase(path, use, MissingDatabase::Report))
            unwritten.add(lots, QString());
    } catch (const DbError &e) {
        unwritten.add(lots, e.description);
    }
}

// One kind of the transfer: each lot's rows (`perLot`) from the work file into the data set, stopping the kind at
// a lot the data set refuses.
void transferKind(const HandoverContext &ctx, const PnKind &kind, const std::vector<LotKey> &lots,
                  const std::function<void(Database &, Database &, const LotKey &)> &perLot,
                  PnoteUnwritten &unwritten) {
    const int n = int(lots.size());
    OutKind out;
    if (!prepareOut(ctx, kind, out, n, unwritten))
        return;
    withSource(
        out.source, [&](Database &src) { copyLots(src, out.target, lots, true, perLot, unwritten); }, n, unwritten);
}

// ---- Import side

struct InKind {
    QString source; // the data set's database
    QString target; // the work file's
};

QString inSource(const HandoverContext &ctx, const PnKind &kind) {
    const PnoteLink &link = Pnote();
    return PnoteDataSetFile(link.gszPnotePath, link.glPnoteFileNo, ctx.shikuNo, QString::fromLatin1(kind.suffix));
}

// The work file's database, made when missing (the work file's password policy applies).
bool ensureWorkTarget(const HandoverContext &ctx, const PnKind &kind, QString &target, QString &why) {
    const QString name = workFileName(kind, ctx.shikuNo);
    target = AddBackslash(ctx.workFolder) + name;
    if (FileExists(target))
        return true;
    try {
        creatorOf(kind, workFile().glFileNo, name, false)(target);
    } catch (const DbError &e) {
        why = e.description;
        return false;
    }
    return true;
}

void importKind(const HandoverContext &ctx, const PnKind &kind, const std::vector<LotKey> &lots,
                const std::function<void(Database &, Database &, const LotKey &)> &perLot, PnoteUnwritten &unwritten) {
    const QString source = inSource(ctx, kind);
    if (!FileExists(source))
        return;
    const int total = int(lots.size());
    QString target, why;
    if (!ensureWorkTarget(ctx, kind, target, why)) {
        unwritten.add(total, why);
        return;
    }
    PnoteSourceDb src;
    try {
        if (!src.Open(source, creatorOf(kind, 0, QFileInfo(ResolvePath(source)).fileName(), true), kMainTable)) {
            unwritten.add(total, QString());
            return;
        }
    } catch (const DbError &e) {
        unwritten.add(total, e.description);
        return;
    }
    copyLots(src.db, target, lots, false, perLot, unwritten);
}

} // namespace

QString PnoteDataSetFolder(const QString &memoFolder, long fileNo) {
    return AddBackslash(memoFolder) + QStringLiteral("data\\") +
           QStringLiteral("%1").arg(fileNo, 4, 10, QLatin1Char('0'));
}

QString PnoteDataSetFile(const QString &memoFolder, long fileNo, double shikuNo, const QString &suffix) {
    return PnoteDataSetFolder(memoFolder, fileNo) + QStringLiteral("\\PN_") + SetFileBase(shikuNo) + suffix;
}

QString PnoteCataloguePath(const QString &memoFolder) {
    return AddBackslash(memoFolder) + QStringLiteral("data\\pn_FILE.MDB");
}

std::vector<PnoteDataSetRow> ReadPnoteCatalogue(const QString &memoFolder) {
    std::vector<PnoteDataSetRow> rows;
    const QString path = PnoteCataloguePath(memoFolder);
    if (!FileExists(path))
        return rows;
    const auto take = [&rows](const auto &value) {
        PnoteDataSetRow row;
        row.no = Nz_Num(value(QStringLiteral("行番号")));
        row.era = Nz_Str(value(QStringLiteral("和暦")));
        row.year = Nz_Num(value(QStringLiteral("年")));
        row.title = Nz_Str(value(QStringLiteral("タイトル")));
        row.appraiser = Nz_Str(value(QStringLiteral("担当不動産鑑定士")));
        rows.push_back(row);
    };
    // A catalogue that is there but cannot be read is told and lists no data set.
    if (IsAccessFile(ResolvePath(path))) {
        std::vector<QVariantMap> found;
        if (!foreignMdb().ReadTable(ResolvePath(path), kMainTable, found)) {
            if (!foreignMdb().Refused(ResolvePath(path)))
                ShowErrorBox(DbError::make(dberr::TableNotFound, kMainTable), path);
            return rows;
        }
        for (const QVariantMap &m : found)
            take([&m](const QString &name) {
                for (auto it = m.begin(); it != m.end(); ++it)
                    if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                        return it.value();
                return QVariant();
            });
        return rows;
    }
    const bool read = reportingErrors(
        [&] {
            WithOpenDatabase(path, [&](Database &db) {
                Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
                for (; !rs.IsEOF(); rs.MoveNext())
                    take([&rs](const QString &name) { return rs.FieldIndex(name) < 0 ? QVariant() : rs.Value(name); });
            });
        },
        path);
    if (!read)
        rows.clear();
    return rows;
}

PnoteSourceDb::PnoteSourceDb() = default;

PnoteSourceDb::~PnoteSourceDb() {
    if (db.IsOpen())
        DB_Close(db);
}

bool PnoteSourceDb::Open(const QString &path, const std::function<void(const QString &)> &create,
                         const QString &table) {
    const QString file = ResolvePath(path);
    if (!IsAccessFile(file))
        return DB_Open(db, path);
    m_stage = std::make_unique<QTemporaryDir>();
    if (!m_stage->isValid())
        return false;
    const QString staged = m_stage->filePath(QFileInfo(file).fileName());
    if (!StageAccessFile(file, staged, create, table))
        return false;
    return DB_Open(db, staged);
}

void CreatePnoteRegister(long fileNo, const QString &path) {
    creatorOf(kH, fileNo, QFileInfo(ResolvePath(path)).fileName(), true)(path);
}

void PnoteUnwritten::add(int n, const QString &why) {
    lots += n;
    if (reason.isEmpty())
        reason = why;
}

QString PnoteUnwritten::message(const QString &done, const QString &verb) const {
    if (lots <= 0)
        return done;
    QString text = done + QStringLiteral("\r\n\r\n") + QString::number(lots) + QStringLiteral("件のデータは") + verb +
                   QStringLiteral("できませんでした。");
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

namespace {
PnoteUnwritten &orOwn(PnoteUnwritten *given, PnoteUnwritten &own) {
    return given ? *given : own;
}
} // namespace

void PN_02_OUT(HandoverContext &ctx, PnoteUnwritten *given) {
    if (!ctx.kinds[0])
        return;
    PnoteUnwritten own;
    transferKind(ctx, kH, tickedLots(ctx, ctx.createList, 3), copyRegisterRows, orOwn(given, own));
}

void PN_03_OUT(HandoverContext &ctx, PnoteUnwritten *given) {
    PnoteUnwritten own;
    PnoteUnwritten &unwritten = orOwn(given, own);
    const std::vector<LotKey> lots = tickedLots(ctx, ctx.createList, 3);
    if (ctx.kinds[1]) {
        const QString ratePath = AddBackslash(ctx.workFolder) + kRateFile;
        Database rates;
        const bool haveRates = FileExists(ratePath) && DB_Open(rates, ratePath);
        transferKind(
            ctx, kM, lots,
            [&](Database &from, Database &to, const LotKey &key) {
                copyRow(from, to, kMainTable, key, {}, {}, [&](Recordset &row) {
                    if (!haveRates)
                        return;
                    Recordset t = rates.OpenRecordset(kSubTable, RecordsetType::Table);
                    if (!SeekLot(t, key))
                        return; // the memo row keeps the values it had
                    for (int k = 1; k <= 3; ++k) {
                        row.SetValue(QStringLiteral("時点修正%1変動率").arg(k),
                                     Nz_Num(t.Value(QStringLiteral("時点修正率%1").arg(k))));
                        row.SetValue(QStringLiteral("時点修正%1価格").arg(k),
                                     Nz_Num(t.Value(QStringLiteral("価格%1").arg(k))));
                    }
                });
            },
            unwritten);
        if (haveRates)
            DB_Close(rates);
    }
    if (ctx.kinds[2])
        transferKind(ctx, kS, lots, copyReferenceRows, unwritten);
    if (ctx.kinds[3])
        transferKind(ctx, kK, lots, copyItemRow, unwritten);
}

void SendConfirmedToPnote(HandoverContext &ctx) {
    if (Pnote().gbPnoteOk != -1 ||
        MsgBox(QStringLiteral("メモ価格集計システムに転送しても良いですか?"), vbYesNo | vbQuestion) != vbYes)
        return;
    PnoteUnwritten unwritten;
    PN_02_OUT(ctx, &unwritten);
    PN_03_OUT(ctx, &unwritten);
    MsgBox(unwritten.message(QStringLiteral("転送終了しました。"), QStringLiteral("転送")),
           vbOKOnly | (unwritten.lots > 0 ? vbExclamation : vbInformation));
}

void PN_02_IN(HandoverContext &ctx, PnoteUnwritten *given) {
    if (!ctx.kinds[0])
        return;
    if (!FileExists(inSource(ctx, kH))) {
        MsgBox(QStringLiteral("メモ価格集計システムに標準宅地調書がありません"), vbOKOnly | vbExclamation);
        return;
    }
    PnoteUnwritten own;
    const std::vector<LotKey> lots = tickedLots(ctx, ctx.restoreList, 4);
    importKind(ctx, kH, lots, copyRegisterRows, orOwn(given, own));
}

void PN_03_IN(HandoverContext &ctx, PnoteUnwritten *given) {
    PnoteUnwritten own;
    PnoteUnwritten &unwritten = orOwn(given, own);
    const std::vector<LotKey> lots = tickedLots(ctx, ctx.restoreList, 4);
    if (ctx.kinds[1])
        importKind(
            ctx, kM, lots,
            [](Database &from, Database &to, const LotKey &key) { copyRow(from, to, kMainTable, key, {}); }, unwritten);
    if (ctx.kinds[2])
        importKind(ctx, kS, lots, copyReferenceRows, unwritten);
    if (ctx.kinds[3])
        importKind(ctx, kK, lots, copyItemRow, unwritten);
}

} // namespace doza
