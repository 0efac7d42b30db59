#include "merge/CorrectionCopy.h"

#include "common/ErrorBox.h"
#include "merge/MergeUnit.h"
#include "platform/db/DbError.h"
#include "platform/text/VbVariant.h"
#include "storage/FactorDifferenceDbs.h"

namespace doza {

namespace {
const QString kHoseiDb = QStringLiteral("SI_HOSEI.MDB");
const QString kMain = QStringLiteral("主テーブル");
} // namespace

void CopyCorrectionRows(Database &source, Recordset &target, const QString &kind, const QString &number, double number1,
                        double number2) {
    Recordset rows = source.OpenRecordset(
        QStringLiteral("SELECT 条件, 要因, 内容 FROM 主テーブル WHERE 種類 = ? AND 管理番号 = ? AND 番号１ = ? AND "
                       "番号２ = ?"),
        RecordsetType::Snapshot, {kind, number, number1, number2});
    if (!rows.IsEOF() && target.Index().compare(QLatin1String("IDX1"), Qt::CaseInsensitive) != 0)
        target.SetIndex(QStringLiteral("IDX1"));
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString condition = Nz_Str(rows.Value(0));
        const QString factor = Nz_Str(rows.Value(1));
        target.Seek(QStringLiteral("="), {kind, number, number1, number2, condition, factor});
        if (target.NoMatch())
            target.AddNew();
        else
            target.Edit();
        target.SetValue(QStringLiteral("種類"), kind);
        target.SetValue(QStringLiteral("管理番号"), number);
        target.SetValue(QStringLiteral("番号１"), number1);
        target.SetValue(QStringLiteral("番号２"), number2);
        target.SetValue(QStringLiteral("条件"), condition);
        target.SetValue(QStringLiteral("要因"), factor);
        target.SetValue(QStringLiteral("内容"), Nz_Str(rows.Value(2)));
        target.Update();
    }
    rows.Close();
}

void Hosei_Put(MergeUnit &unit, const QString &kind, const QString &number, double number1, double number2) {
    Database *source = unit.Source(kHoseiDb);
    if (!source)
        return;
    const long row = unit.TargetRow();
    Database *target = unit.Target(kHoseiDb, [row](const QString &path) {
        Database db;
        CreateDb_SI_HOSEI(row, path, db);
    });
    Recordset &t = unit.Table(target, kMain);
    CopyCorrectionRows(*source, t, kind, number, number1, number2);
}

bool Hosei_Put(const QString &sourceFolder, const QString &targetFolder, long targetRow, const QString &kind,
               const QString &number, double number1, double number2) {
    try {
        MergeUnit unit(sourceFolder, targetFolder, targetRow);
        Hosei_Put(unit, kind, number, number1, number2);
        unit.Commit();
        return true;
    } catch (const MergeRefused &) {
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    return false;
}

} // namespace doza
