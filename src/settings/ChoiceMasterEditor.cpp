#include "settings/ChoiceMasterEditor.h"

#include <QStringList>

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FileAttr.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

const QString kMainTable = QStringLiteral("主テーブル");

} // namespace

QVector<ChoiceMasterRow> LoadChoiceMasterRows(int n) {
    QVector<ChoiceMasterRow> rows(kChoiceEditorRows);
    const QString path = EnsureLotMaster(n);
    const bool kana = LotMasterHasKana(n);
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int row = int(Nz_Num(rs.Value(QStringLiteral("行番号"))));
            if (row < 1 || row > kChoiceEditorRows)
                continue;
            rows[row - 1].item = Nz_Str(rs.Value(QStringLiteral("項目")));
            if (kana)
                rows[row - 1].kana = Nz_Str(rs.Value(QStringLiteral("項目２")));
        }
        rs.Close();
    });
    return rows;
}

bool SaveChoiceMasterRows(int n, const QVector<ChoiceMasterRow> &rows) {
    const QString path = EnsureLotMaster(n);
    const bool kana = LotMasterHasKana(n);
    return WithOpenDatabase(path, [&](Database &db) {
        db.BeginTrans();
        db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
        Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
        for (int i = 0; i < rows.size(); ++i) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("行番号"), i + 1);
            rs.SetValue(QStringLiteral("項目"), rows[i].item);
            if (kana)
                rs.SetValue(QStringLiteral("項目２"), rows[i].kana);
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    });
}

QVector<QPair<int, QString>> ChoiceMasterItems(int n) {
    QVector<QPair<int, QString>> items;
    const QString path = LotMasterPath(n);
    if (!FileExists(path))
        return items;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル ORDER BY 行番号"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            items.append({int(Nz_Num(rs.Value(QStringLiteral("行番号")))), Nz_Str(rs.Value(QStringLiteral("項目")))});
        rs.Close();
    });
    return items;
}

QStringList DistrictClassNames() {
    return {QStringLiteral("高度商業地区Ⅰ"), QStringLiteral("高度商業地区Ⅱ"), QStringLiteral("繁華街地区"),
            QStringLiteral("普通商業地区"),  QStringLiteral("併用住宅地区"),  QStringLiteral("普通住宅地区"),
            QStringLiteral("家内工業地区"),  QStringLiteral("中小工場地区"),  QStringLiteral("大工場地区")};
}

} // namespace doza
