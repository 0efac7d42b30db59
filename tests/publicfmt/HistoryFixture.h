#pragma once
// A work folder for the history list: the register, the sales-comparison slots, the transaction cases with
// their viewing data, the title page and the lots' issue numbers.
#include <QStringList>

#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza::test {

class HistoryFixture : public LotFixture {
protected:
    struct ViewedCase {
        QString kanri1;
        double kanri2;
        QString logNo, caseNo, era, viewerName;
        double caseNo2, pref, city, year, month, day, viewer;
    };

    QString t01() const { return LotFilePath(U("SI_T01.MDB")); }

    void addCase(const ViewedCase &c) {
        if (!FileExists(t01())) {
            Database made;
            Create_TorihikiDB(U("SI_T01"), t01(), made);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, t01()));
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 閲覧ログ番号, 事例番号, 閲覧和暦, 閲覧評価員) VALUES (?, "
                     "?, ?, ?, ?, ?)"),
                   {c.kanri1, c.kanri2, c.logNo, c.caseNo, c.era, c.viewerName});
        const std::pair<int, double> values[] = {{2, c.pref},  {3, c.city},   {4, c.caseNo2},
                                                 {64, c.year}, {65, c.month}, {66, c.day}};
        for (const auto &[no, v] : values)
            db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, ?, ?)"),
                       {c.kanri1, c.kanri2, no, v});
        db.Execute(U("INSERT INTO 取引宅地３ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 56, ?)"),
                   {c.kanri1, c.kanri2, c.viewer});
        DB_Close(db);
    }
    // A lot of the register with its adopted slots (管理n / 番号n) and its cover issue number.
    void addLot(const LotKey &key, const std::vector<std::pair<QString, double>> &slots, const QString &issue = {}) {
        put(RegisterDbFileName(7), CreateRegister, key, {});
        QVariantMap values;
        for (size_t i = 0; i < slots.size(); ++i) {
            values.insert(QStringLiteral("管理%1").arg(i + 1), slots[i].first);
            values.insert(QStringLiteral("番号%1").arg(i + 1), slots[i].second);
        }
        put(U("SI_05.MDB"), CreateDb_SI_05, key, values);
        if (!issue.isEmpty())
            put(U("SI_10.MDB"), CreateDb_SI_10, key, {{U("発行番号"), issue}});
    }
    void setTitle(double appraiserNo, const QString &name, const QString &issue) {
        const QString p = LotFilePath(U("SI_01.MDB"));
        if (!FileExists(p)) {
            Database made;
            CreateDb_SI_01(1, p, made);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("DELETE FROM 主テーブル"));
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 氏名№, 氏名, 発行番号) VALUES (1, ?, ?, ?)"),
                   {appraiserNo, name, issue});
        DB_Close(db);
    }
    // The standard fixture: lot A (12, 0) adopts K-7 (viewed by 42, logged), K-8 (nobody, no log) and in slot 4
    // K-9; lot B'1 adopts K-7 again and a case missing from the database; the user is appraiser 42.
    void standardFolder() {
        addCase({U("K"), 7, U("123"), U("N"), U("令和"), U("本人"), 5, 13, 101, 6, 1, 15, 42});
        addCase({U("K"), 8, QString(), U("M"), QString(), QString(), 6, 13, 102, 0, 0, 0, 0});
        addCase({U("K"), 9, U("999"), U("P"), U("令和"), U("他人"), 1, 13, 103, 5, 4, 1, 12});
        addLot(lot(U("A"), 12, 0), {{U("K"), 7}, {U("K"), 8}, {QString(), 0}, {U("K"), 9}}, U("X1  "));
        addLot(lot(U("B'1"), 3, 4), {{U("Z"), 1}, {U("K"), 7}});
        setTitle(42, U("山田"), U("表題-1"));
    }
    static QStringList row(const GridModel &g, int r) {
        QStringList out;
        for (int c = 1; c <= g.MaxCols(); ++c)
            out << g.GetText(c, r);
        return out;
    }
};

} // namespace doza::test
