#include "appraisal/tables/BulkCopy.h"

#include <cmath>
#include <vector>

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kDash = QStringLiteral("－");

// Item fields of サブテーブル1 copied for each kind of set.
const std::vector<const char *> &SetFields(int kind) {
    static const std::vector<const char *> kFactors{"要因項目", "標宅項目", "比準方法"};
    static const std::vector<const char *> kOld{"比準項目", "比準方法", "項目名"};
    static const std::vector<const char *> kComparison{"比準項目", "比準方法", "項目名",   "標宅項目",
                                                       "取引項目", "間接項目", "造成項目", "公基項目"};
    return kind <= 2 ? kFactors : kind == 3 ? kOld : kComparison;
}

// Edits the row of the key, or adds it when there is none.
void WriteKeyed(Database &db, const QString &table, const QStringList &keyFields, const QVariantList &keys,
                const QStringList &fields, const QVariantList &values) {
    QStringList sets;
    for (const QString &f : fields)
        sets << f + U(" = ?");
    QStringList where;
    for (const QString &f : keyFields)
        where << f + U(" = ?");
    if (db.Execute(U("UPDATE ") + table + U(" SET ") + sets.join(U(", ")) + U(" WHERE ") + where.join(U(" AND ")),
                   values + keys) > 0)
        return;
    const QStringList all = keyFields + fields;
    db.Execute(U("INSERT INTO ") + table + U(" (") + all.join(U(", ")) + U(") VALUES (") +
                   QStringList(all.size(), U("?")).join(U(", ")) + U(")"),
               keys + values);
}

// The rows a query gives, read whole before anything is written (the old and new keys may be the same).
std::vector<std::vector<QVariant>> ReadRows(Database &db, const QString &sql, const QVariantList &params,
                                            const QStringList &fields) {
    std::vector<std::vector<QVariant>> out;
    Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<QVariant> row;
        for (const QString &f : fields)
            row.push_back(rs.Value(f));
        out.push_back(std::move(row));
    }
    return out;
}

bool Whole(double n) {
    return n == std::floor(n);
}

// An existing new key: overwritten after the question unless the run answered すべて上書き.
bool MayOverwrite(const QString &what) {
    AppContext &app = appContext();
    if (app.giMsg1Answer == 2)
        return true;
    app.gszMsg1Text = U("「") + what + U("」は既に存在します。上書きしますか？");
    app.gszMsg1Caption = U("上書き確認");
    const int answer = AskOverwrite();
    app.gszMsg1Caption.clear();
    return answer == 0 || answer == 2;
}

// Runs the copy of one unit on the open file in one transaction; an engine error is reported and leaves
// the file as it was.
template <class Work> bool InTransaction(Database &db, const QString &path, Work &&work) {
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
        return true;
    } catch (const DbError &e) {
        db.Rollback();
        ShowErrorBox(e, path);
        return false;
    }
}

bool Marked(const GridModel &list, int row) {
    return list.GetText(1, row) == U("1");
}

} // namespace

QString BulkCopyDbPath(int kind) {
    const QString name = kind == 0 ? U("SI_HJN.MDB") : U(YouinKindOf(kind).fileName);
    return ResolvePath(AddBackslash(workFile().gszWorkPath) + name);
}

BulkCopyResult Copy_Hjn(const QString &oldYoutoKuiki, const QString &oldHijunName, const QString &komokuName,
                        const QString &newYoutoKuiki, const QString &newHijunName, const QString &joken,
                        double newYoutoKuikiNo) {
    if (oldYoutoKuiki.isEmpty() || oldHijunName.isEmpty() || komokuName.isEmpty() || joken.isEmpty())
        return BulkCopyResult::Passed;
    const QString path = BulkCopyDbPath(0);
    BulkCopyResult copied = BulkCopyResult::Passed;
    try {
        const bool opened = WithOpenDatabase(path, [&](Database &db) {
            const QString where = U(kHijunKeyWhere);
            const QVariantList oldKey{oldYoutoKuiki, oldHijunName, joken, komokuName};
            const QVariantList newKey{newYoutoKuiki, newHijunName, joken, komokuName};
            const QStringList headFields{U("条件番号"),     U("カテゴリー"),   U("表示桁数"),    U("端数処理"),
                                         U("見出最大行数"), U("格差最大行数"), U("格差最大列数")};
            const auto head = ReadRows(db, U("SELECT * FROM 主テーブル WHERE ") + where, oldKey, headFields);
            if (head.empty())
                return;
            const bool exists =
                !ReadRows(db, U("SELECT 項目名 FROM 主テーブル WHERE ") + where, newKey, {U("項目名")}).empty();
            if (exists && !MayOverwrite(newYoutoKuiki + kDash + newHijunName + kDash + komokuName))
                return;
            const double headingRows = Nz_Num(head[0][4]);
            const double lastCol = Nz_Num(head[0][6]);
            const QStringList keyFields{U("用途区域"), U("比準表名"), U("条件"), U("項目名")};
            copied =
                InTransaction(
                    db, path,
                    [&] {
                        QVariantList values{newYoutoKuikiNo};
                        for (const QVariant &v : head[0])
                            values << Nz_Num(v);
                        WriteKeyed(db, U("主テーブル"), keyFields, newKey, QStringList{U("用途区域番号")} + headFields,
                                   values);

                        const auto headings = ReadRows(
                            db,
                            U("SELECT * FROM 見出しテーブル WHERE ") + where + U(" AND 行番号 >= 1 AND 行番号 <= ?"),
                            oldKey + QVariantList{headingRows}, {U("行番号"), U("行タイトル"), U("格差")});
                        for (const auto &h : headings) {
                            const double row = Nz_Num(h[0]);
                            if (!Whole(row))
                                continue;
                            WriteKeyed(db, U("見出しテーブル"), keyFields + QStringList{U("行番号")},
                                       newKey + QVariantList{row}, {U("行タイトル"), U("格差")},
                                       {Nz_Str(h[1]), Nz_Num(h[2])});
                        }

                        const auto cells =
                            ReadRows(db,
                                     U("SELECT * FROM 格差テーブル WHERE ") + where +
                                         U(" AND 行番号 >= 1 AND 行番号 <= ? AND 列番号 >= 3 AND 列番号 <= ?"),
                                     oldKey + QVariantList{headingRows, lastCol},
                                     {U("行番号"), U("列番号"), U("行タイトル"), U("列タイトル"), U("格差率")});
                        for (const auto &c : cells) {
                            const double row = Nz_Num(c[0]);
                            const double col = Nz_Num(c[1]);
                            if (!Whole(row) || !Whole(col))
                                continue;
                            WriteKeyed(db, U("格差テーブル"), keyFields + QStringList{U("行番号"), U("列番号")},
                                       newKey + QVariantList{row, col}, {U("行タイトル"), U("列タイトル"), U("格差率")},
                                       {Nz_Str(c[2]), Nz_Str(c[3]), Nz_Num(c[4])});
                        }
                    })
                    ? BulkCopyResult::Copied
                    : BulkCopyResult::Failed;
        });
        if (!opened)
            return BulkCopyResult::Failed;
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return BulkCopyResult::Failed;
    }
    return copied;
}

BulkCopyResult Copy_you(int kind, const QString &oldYoutoKuiki, const QString &oldShoshikiName,
                        const QString &newYoutoKuiki, const QString &newShoshikiName, double newYoutoKuikiNo,
                        const QString &styleName) {
    if (kind < 1 || kind > 4 || oldYoutoKuiki.isEmpty() || oldShoshikiName.isEmpty())
        return BulkCopyResult::Passed;
    const YouinKind &k = YouinKindOf(kind);
    const QString path = BulkCopyDbPath(kind);
    BulkCopyResult copied = BulkCopyResult::Passed;
    try {
        const bool opened = WithOpenDatabase(path, [&](Database &db) {
            const QString where = U("用途区域 = ? AND 書式名 = ?");
            const QVariantList oldKey{oldYoutoKuiki, oldShoshikiName};
            const QVariantList newKey{newYoutoKuiki, newShoshikiName};
            if (ReadRows(db, U("SELECT 書式名 FROM 主テーブル WHERE ") + where, oldKey, {U("書式名")}).empty())
                return;
            const bool exists =
                !ReadRows(db, U("SELECT 書式名 FROM 主テーブル WHERE ") + where, newKey, {U("書式名")}).empty();
            if (exists && !MayOverwrite(newYoutoKuiki + kDash + newShoshikiName))
                return;
            const QStringList keyFields{U("用途区域"), U("書式名")};
            QStringList fields;
            for (const char *f : SetFields(kind))
                fields << U(f);
            copied = InTransaction(db, path,
                                   [&] {
                                       QStringList headFields{U("用途区域番号")};
                                       QVariantList headValues{newYoutoKuikiNo};
                                       if (k.hasStyleName) {
                                           headFields << U("様式種類");
                                           headValues << styleName;
                                       }
                                       WriteKeyed(db, U("主テーブル"), keyFields, newKey, headFields, headValues);

                                       const auto countRow = ReadRows(
                                           db, U("SELECT * FROM サブテーブル1 WHERE ") + where + U(" AND 行番号 = 0"),
                                           oldKey, {U(k.countField)});
                                       const double count = countRow.empty() ? 0 : Val(Nz_Str(countRow[0][0]));
                                       const auto rows =
                                           ReadRows(db,
                                                    U("SELECT * FROM サブテーブル1 WHERE ") + where +
                                                        U(" AND 行番号 >= 0 AND 行番号 <= ? ORDER BY 行番号"),
                                                    oldKey + QVariantList{count}, QStringList{U("行番号")} + fields);
                                       for (const auto &r : rows) {
                                           const double row = Nz_Num(r[0]);
                                           if (!Whole(row))
                                               continue;
                                           QVariantList values;
                                           for (size_t i = 1; i < r.size(); ++i)
                                               values << Nz_Str(r[i]);
                                           WriteKeyed(db, U("サブテーブル1"), keyFields + QStringList{U("行番号")},
                                                      newKey + QVariantList{row}, fields, values);
                                       }
                                   })
                         ? BulkCopyResult::Copied
                         : BulkCopyResult::Failed;
        });
        if (!opened)
            return BulkCopyResult::Failed;
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return BulkCopyResult::Failed;
    }
    return copied;
}

int BulkCopyRun(int kind, GridModel &list, const BulkCopyTarget &target, const BulkCopyProgress &progress) {
    if (kind < 0 || kind > 4)
        return 0;
    auto meter = [&](int value, int maximum) {
        if (progress.meter)
            progress.meter(value, maximum);
    };
    auto status = [&](const QString &text) {
        if (progress.status)
            progress.status(text);
    };
    meter(0, 0);
    const int rows = list.MaxRows();
    int total = 0;
    for (int row = 1; row <= rows; ++row)
        total += Marked(list, row);
    if (total == 0)
        return 0;
    appContext().giMsg1Answer = 0;
    meter(0, total);

    const QString path = BulkCopyDbPath(kind);
    int done = 0;
    int copied = 0;
    for (int row = 1; row <= rows; ++row) {
        if (!Marked(list, row))
            continue;
        bool failed = false;
        if (FileExists(path)) {
            const QString oldYouto = list.GetText(2, row);
            const QString oldName = list.GetText(3, row);
            const double ownNo = Val(list.GetText(kind == 0 ? 6 : 4, row));
            const double newNo = target.youtoKuikiNo == 0 ? ownNo : target.youtoKuikiNo;
            const QString newYouto = target.youtoKuiki.isEmpty() ? oldYouto : target.youtoKuiki;
            const QString newName = target.name.isEmpty() ? oldName : target.name;
            BulkCopyResult result = BulkCopyResult::Passed;
            if (kind == 0) {
                const QString joken = list.GetText(4, row);
                const QString komoku = list.GetText(5, row);
                status(U("「") + oldYouto + kDash + oldName + kDash + komoku + U("」を「") + target.youtoKuiki + kDash +
                       target.name + kDash + komoku + U("」へｺﾋﾟｰ中．．．"));
                result = Copy_Hjn(oldYouto, oldName, komoku, newYouto, newName, joken, newNo);
            } else {
                status(U("「") + oldYouto + kDash + oldName + U("」を「") + target.youtoKuiki + kDash + target.name +
                       U("」へｺﾋﾟｰ中．．．"));
                result = Copy_you(kind, oldYouto, oldName, newYouto, newName, newNo, list.GetText(5, row));
            }
            copied += result == BulkCopyResult::Copied;
            if (appContext().giMsg1Answer == 3)
                break;
            // A copy the database refused is not done: the row keeps its mark.
            failed = result == BulkCopyResult::Failed;
        }
        if (!failed)
            list.SetText(1, row, U("0"));
        meter(++done, total);
        if (progress.repaint)
            progress.repaint();
    }
    status(U("ｺﾋﾟｰ終了しました！"));
    return copied;
}

} // namespace doza
