#pragma once
// A data folder with its catalogue, the basic master folder "kihon" and the work folders 0001 (open) and
// 0002; comparison tables and factor-item sets written straight into a folder's databases. The overwrite
// question answers from `answers` (はい when none is left) and records its texts in `questions`.
#include <QDir>
#include <QFile>
#include <QStringList>

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "shell/WorkFileCatalogue.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class TableExchangeFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        ASSERT_TRUE(PrepareCatalogue());
        appContext().gszKihonPath = AddBackslash(KihonFolder());
        QDir().mkpath(folder(QStringLiteral("0001")));
        QDir().mkpath(folder(QStringLiteral("0002")));
        workFile().gszWorkPath = folder(QStringLiteral("0001"));
        m_question = SetOverwriteQuestion([this] {
            questions << appContext().gszMsg1Text;
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
        m_beep = SetBeepHandler([] {});
    }
    void TearDown() override {
        SetOverwriteQuestion(m_question);
        SetBeepHandler(m_beep);
        pickList().hjnKey = {};
        ResetHjnStore();
        ResetYouinItemSets();
        workFile().gvBatchMode = 0;
        TestEnv::TearDown();
    }

    // "kihon", "0001", … under the data folder.
    QString folder(const QString &name) const { return path(QStringLiteral("data/") + name); }

    static void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(file);
        db.Execute(sql, params);
        db.Close();
    }
    static QVariant scalar(const QString &file, const QString &sql, const QVariantList &params = {}) {
        if (!QFile::exists(file))
            return QStringLiteral("<no file>");
        Database db = Database::OpenDatabase(file);
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const QVariant v = rs.IsEOF() ? QVariant(QStringLiteral("<none>")) : rs.Value(0);
        db.Close();
        return v;
    }
    static QString hjn(const QString &folder) { return folder + QStringLiteral("/SI_HJN.MDB"); }
    static QString you(const QString &folder, int kind) { return folder + QStringLiteral("/SI_YOU_%1.MDB").arg(kind); }

    // A table with `rows` titled heading rows and `cols` subject columns (3 onwards); cell (r, c) = r * 100 + c.
    static void makeTable(const QString &folder, const QString &youto, double youtoNo, const QString &name,
                          const QString &joken, double jokenNo, const QString &komoku, int rows, int cols) {
        const QString file = hjn(folder);
        if (!QFile::exists(file))
            CreateDb_SI_HJN(file);
        Database db = Database::OpenDatabase(file);
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, "
                                  "カテゴリー, 表示桁数, 端数処理, 見出最大行数, 格差最大行数, 格差最大列数) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 1, 2, 3, ?, ?, ?)"),
                   {youto, youtoNo, name, jokenNo, joken, komoku, double(rows), double(rows), double(cols + 2)});
        const QVariantList key{youto, name, joken, komoku};
        for (int r = 1; r <= rows; ++r) {
            db.Execute(
                QStringLiteral("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, "
                               "格差) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                key + QVariantList{double(r), QStringLiteral("T%1").arg(r), double(r * 10)});
            for (int c = 3; c < cols + 3; ++c)
                db.Execute(QStringLiteral("INSERT INTO 格差テーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 列番号, "
                                          "行タイトル, 列タイトル, 格差率) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           key + QVariantList{double(r), double(c), QStringLiteral("T%1").arg(r),
                                              QStringLiteral("T%1").arg(c - 2), double(r * 100 + c)});
        }
        db.Close();
    }

    // A set of the kind: header, row 0 with the count, and rows 1 to `values.size()` whose item field holds the
    // value.
    static void makeSet(const QString &folder, int kind, const QString &youto, const QString &name, double youtoNo,
                        const QStringList &values, int count = -1, const QString &style = QString()) {
        const QString file = you(folder, kind);
        if (!QFile::exists(file)) {
            switch (kind) {
            case 1:
                CreateDb_SI_YOU_1(file);
                break;
            case 2:
                CreateDb_SI_YOU_2(file);
                break;
            case 3:
                CreateDb_SI_YOU_3(file);
                break;
            default:
                CreateDb_SI_YOU_4(file);
                break;
            }
        }
        const QString item = QString::fromUtf8(YouinKindOf(kind).countField);
        Database db = Database::OpenDatabase(file);
        if (kind == 1)
            db.Execute(
                QStringLiteral("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号, 様式種類) VALUES (?, ?, ?, ?)"),
                {youto, name, youtoNo, style});
        else
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES (?, ?, ?)"),
                       {youto, name, youtoNo});
        const QString row = QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, ") + item +
                            QStringLiteral(", 比準方法) VALUES (?, ?, ?, ?, ?)");
        db.Execute(row, {youto, name, 0.0, QString::number(count < 0 ? values.size() : count), QString()});
        for (int i = 0; i < values.size(); ++i)
            db.Execute(row, {youto, name, double(i + 1), values[i], QStringLiteral("マトリクス")});
        db.Close();
    }
    // The item field of a set's row.
    static QVariant setItem(const QString &folder, int kind, const QString &youto, const QString &name, int row) {
        return scalar(you(folder, kind),
                      QStringLiteral("SELECT ") + QString::fromUtf8(YouinKindOf(kind).countField) +
                          QStringLiteral(" FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 行番号 = ?"),
                      {youto, name, double(row)});
    }

    QStringList questions;
    QList<int> answers;

private:
    OverwriteQuestion m_question;
    BeepHandler m_beep;
};

} // namespace doza::test
