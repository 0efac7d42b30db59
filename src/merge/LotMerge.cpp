#include "merge/LotMerge.h"

#include <QSet>

#include "common/AddressText.h"
#include "common/ErrorBox.h"
#include "exchange/DrawingRecords.h"
#include "maps/DrawingDb.h"
#include "merge/CorrectionCopy.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "merge/MergeUnit.h"
#include "merge/TreeMerge.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");

// What a per-lot database holds besides its 主テーブル row of the lot.
enum class Rows {
    Main,        // the 主テーブル row only
    Grids,       // and the grid cells of サブテーブル and サブテーブル２ (№, 列, 行)
    RegisterSub, // and the one サブテーブル row of the lot
    Points,      // instead of the 主テーブル row: the related-point rows 行番号 1 to 20
    Sub1,        // and the rows of サブテーブル１ (行番号)
    Drawing,     // the T_HYOTAKU row on PrimaryKey, then its picture files
};

using Creator = void (*)(long row, const QString &path, const QString &fileName);

struct PerLotDb {
    const char16_t *file; // null: a municipality file
    int municipalKind;    // 0 register, 1 _M, 2 _S, 3 _K
    Creator create;
    Rows rows;
    bool corrections; // the lot's area-factor corrections follow
};

template <void (*F)(long, const QString &, Database &)> void Plain(long row, const QString &path, const QString &) {
    Database db;
    F(row, path, db);
}
template <void (*F)(long, const QString &, Database &, const QString &, bool)>
void Municipal(long row, const QString &path, const QString &fileName) {
    Database db;
    F(row, path, db, fileName, false);
}
void Drawing(long, const QString &path, const QString &) {
    GenkyoDB_Create(path);
}

const PerLotDb kDbs[kLotMergeTables] = {
    {u"SI_00.MDB", 0, Plain<CreateDb_SI_00>, Rows::Main, false},
    {nullptr, 0, Municipal<CreateDb_H>, Rows::RegisterSub, false},
    {nullptr, 1, Municipal<CreateDb_M>, Rows::Main, false},
    {nullptr, 2, Municipal<CreateDb_S>, Rows::Points, false},
    {nullptr, 3, Municipal<CreateDb_K>, Rows::Main, false},
    {u"SI_05.MDB", 0, Plain<CreateDb_SI_05>, Rows::Grids, true},
    {u"SI_06.MDB", 0, Plain<CreateDb_SI_06>, Rows::Grids, false},
    {u"SI_07.MDB", 0, Plain<CreateDb_SI_07>, Rows::Grids, false},
    {u"SI_08.MDB", 0, Plain<CreateDb_SI_08>, Rows::Grids, false},
    {u"SI_09.MDB", 0, Plain<CreateDb_SI_09>, Rows::Main, false},
    {u"SI_10.MDB", 0, Plain<CreateDb_SI_10>, Rows::Main, false},
    {u"SI_11.MDB", 0, Plain<CreateDb_SI_11>, Rows::Sub1, false},
    {u"SI_12.MDB", 0, Plain<CreateDb_SI_12>, Rows::Sub1, false},
    {u"SI_14.MDB", 0, Plain<CreateDb_SI_14>, Rows::Grids, false},
    {u"GenkyoMap.mdb", 0, Drawing, Rows::Drawing, false},
};

QString FileOf(const PerLotDb &d, const LotKey &key) {
    if (d.file)
        return QString::fromUtf16(d.file);
    const long no = long(key.shikuNo);
    switch (d.municipalKind) {
    case 1:
        return MemoPriceDbFileName(no, MemoPriceDb::M);
    case 2:
        return MemoPriceDbFileName(no, MemoPriceDb::S);
    case 3:
        return MemoPriceDbFileName(no, MemoPriceDb::K);
    default:
        return RegisterDbFileName(no);
    }
}

// The field pairs of one source file's table against the target's, matched once per merge.
const MergeFieldPairs &FieldsOf(MergeUnit &unit, const Database *source, const Database *target, const QString &table,
                                const Recordset &s, const Recordset &t) {
    return unit.Fields(source->Name() + u'|' + target->Name() + u'|' + table, s, t);
}

// The lot's 主テーブル row (or another single-row table) sought on `index` in both files.
bool MergeKeyedRow(MergeUnit &unit, Database *source, Database *target, const QString &table, const LotKey &key,
                   const QString &index = QStringLiteral("IDX1"), Recordset **found = nullptr) {
    Recordset &s = unit.Table(source, table);
    if (s.Index().compare(index, Qt::CaseInsensitive) != 0)
        s.SetIndex(index);
    s.Seek(QStringLiteral("="), key.Values());
    if (s.NoMatch())
        return false;
    Recordset &t = unit.Table(target, table);
    MergeRowByKey(s, t, FieldsOf(unit, source, target, table, s, t), key.Values(), index);
    if (found)
        *found = &s;
    return true;
}

// The lot's rows of a table keyed by the lot and further numbers, selected by the lot.
void MergeSelectedRows(MergeUnit &unit, Database *source, Database *target, const QString &table, const LotKey &key,
                       const QStringList &more) {
    Recordset rows =
        source->OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + LotKeyWhere(),
                              RecordsetType::Snapshot, key.Values());
    if (rows.IsEOF())
        return;
    Recordset &t = unit.Table(target, table);
    const MergeFieldPairs &fields = FieldsOf(unit, source, target, table + QStringLiteral("|rows"), rows, t);
    std::vector<int> ordinals;
    for (const QString &f : more)
        ordinals.push_back(rows.FieldIndex(f));
    for (; !rows.IsEOF(); rows.MoveNext()) {
        QVariantList k = key.Values();
        for (int o : ordinals)
            k << Nz_Num(o < 0 ? QVariant() : rows.Value(o));
        MergeRowByKey(rows, t, fields, k);
    }
    rows.Close();
}

void RelatedPoints(MergeUnit &unit, Database *source, Database *target, const LotKey &key) {
    Recordset &s = unit.Table(source, kMain);
    Recordset *t = nullptr;
    for (int n = 1; n <= 20; ++n) {
        if (!SeekLot(s, key, {n}))
            continue;
        if (!t)
            t = &unit.Table(target, kMain);
        QVariantList k = key.Values();
        k << n;
        MergeRowByKey(s, *t, FieldsOf(unit, source, target, kMain, s, *t), k);
    }
}

} // namespace

void ImportLotTable(MergeUnit &unit, int table, const LotKey &key) {
    const PerLotDb &d = kDbs[table];
    const QString file = FileOf(d, key);
    Database *source = unit.Source(file);
    if (!source)
        return;
    const long row = unit.TargetRow();
    const Creator create = d.create;
    Database *target = unit.Target(file, [&](const QString &path) { create(row, path, file); });
    switch (d.rows) {
    case Rows::Points:
        RelatedPoints(unit, source, target, key);
        break;
    case Rows::Drawing: {
        ClsTHyotaku drawing;
        Recordset *found = nullptr;
        if (MergeKeyedRow(unit, source, target, drawing.TableName(), key, QStringLiteral("PrimaryKey"), &found))
            for (int i = 1; i <= 4; ++i) {
                const QString name = Nz_Str(found->Value(QStringLiteral("F_PIC_PATH0%1").arg(i)));
                if (!name.isEmpty())
                    unit.CopyPicture(name);
            }
        break;
    }
    default:
        MergeKeyedRow(unit, source, target, kMain, key);
        break;
    }
    if (d.rows == Rows::Grids) {
        const QStringList cell{QStringLiteral("№"), QStringLiteral("列"), QStringLiteral("行")};
        MergeSelectedRows(unit, source, target, QStringLiteral("サブテーブル"), key, cell);
        MergeSelectedRows(unit, source, target, QStringLiteral("サブテーブル２"), key, cell);
    } else if (d.rows == Rows::RegisterSub) {
        MergeKeyedRow(unit, source, target, QStringLiteral("サブテーブル"), key);
    } else if (d.rows == Rows::Sub1) {
        MergeSelectedRows(unit, source, target, QStringLiteral("サブテーブル１"), key, {QStringLiteral("行番号")});
    }
    if (d.corrections)
        Hosei_Put(unit, QStringLiteral("対象地"), key.lotNo, key.lotNo1, key.lotNo2);
}

void Import_Data(const LotMergeRun &run, const MergeProgress &progress, const std::function<void(bool)> &enable) {
    progress.Restart(0);
    if (run.lots.empty()) {
        MsgBox(QStringLiteral("ﾁｪｯｸがついた標準宅地は存在しません。結合したいデータにﾁｪｯｸを入れてて下さい。"),
               vbInformation);
        return;
    }
    if (run.sourceRow == run.targetRow) {
        MsgBox(QStringLiteral("選択された行は同じです。"), vbInformation);
        return;
    }
    progress.Restart(kLotMergeTables * int(run.lots.size()));
    if (enable)
        enable(false);

    bool merged = false;
    try {
        MergeUnit unit(WorkFolderOfSlot(run.sourceRow), WorkFolderOfSlot(run.targetRow), run.targetRow);
        for (const LotKey &key : run.lots) {
            progress.Label(u'\'' + LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2) +
                           QStringLiteral("' をコピー中．．．"));
            progress.Repaint();
            for (int t = 0; t < kLotMergeTables; ++t) {
                ImportLotTable(unit, t, key);
                progress.Advance();
            }
        }
        if (run.parentChild) {
            const QSet<LotKey> marked(run.lots.begin(), run.lots.end());
            Import_SI_04(unit, marked, progress);
        }
        unit.Commit();
        merged = true;
    } catch (const MergeRefused &) {
        // The opener has told the user which file it could not open.
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromUtf8(e.what()));
    }
    if (enable)
        enable(true);
    if (merged)
        MsgBox(QString::number(run.lots.size()) + QStringLiteral(" 件の標準宅地データを結合しました！"), vbInformation);
    progress.Label(QString());
    progress.Repaint();
}

} // namespace doza
