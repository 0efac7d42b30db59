#pragma once
// A work folder whose lots use cases: the register of municipality 7 東町, the approach databases SI_05 to
// SI_08 and the direct-method case database, with rows added field by field.
#include <initializer_list>
#include <utility>

#include "cases/search/CaseDbFixture.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza::test {

using FieldInits = std::initializer_list<std::pair<const char *, QVariant>>;

class UseFixture : public CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = QStringLiteral("東町");
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        CreateDb_SI_05(1, LotFilePath(QStringLiteral("SI_05.MDB")), db);
        CreateDb_SI_06(1, LotFilePath(QStringLiteral("SI_06.MDB")), db);
        CreateDb_SI_07(1, LotFilePath(QStringLiteral("SI_07.MDB")), db);
        CreateDb_SI_08(1, LotFilePath(QStringLiteral("SI_08.MDB")), db);
        Create_ShuekiDB(QStringLiteral("SI_S01"), JireiDB_Path(QStringLiteral("S01.MDB")), db);
    }

    // Lot n of the register (標準宅地番号 "A", 標準宅地番号１ n).
    void addLot(int n) { insert(RegisterDbPath(7), QStringLiteral("主テーブル"), lotFields(n), {}); }
    // The approach record of lot n in one of SI_05 .. SI_08 with its case columns.
    void addApproach(const char *file, int n, FieldInits fields) {
        insert(LotFilePath(QString::fromUtf8(file)), QStringLiteral("主テーブル"), lotFields(n), fields);
    }
    // A direct-method case naming rental cases: (text, number) per slot 1 to 3, an empty text for none.
    void addDirectCase(const QString &kanri1, double kanri2,
                       std::initializer_list<std::pair<const char *, double>> slots) {
        const QString path = JireiDB_Path(QStringLiteral("S01.MDB"));
        insert(path, QStringLiteral("直接法１"),
               {{QStringLiteral("管理１"), kanri1}, {QStringLiteral("管理２"), kanri2}}, {});
        const int items[] = {0, 14, 28};
        int j = 0;
        for (const auto &[text, number] : slots) {
            ++j;
            Database db;
            ASSERT_TRUE(DB_Open(db, path));
            db.Execute(QStringLiteral("UPDATE 直接法１ SET ㎡管理番号%1 = ? WHERE 管理１ = ? AND 管理２ = ?").arg(j),
                       {QString::fromUtf8(text), kanri1, kanri2});
            db.Execute(
                QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 2, ?, ?)"),
                {kanri1, kanri2, items[j - 1], number});
            DB_Close(db);
        }
    }

    static QList<std::pair<QString, QVariant>> lotFields(int n) {
        return {{QStringLiteral("市区町村№"), 7},
                {QStringLiteral("市区町村"), QStringLiteral("東町")},
                {QStringLiteral("標準宅地番号"), QStringLiteral("A")},
                {QStringLiteral("標準宅地番号１"), n},
                {QStringLiteral("標準宅地番号２"), 0}};
    }

    static void insert(const QString &path, const QString &table, QList<std::pair<QString, QVariant>> fields,
                       FieldInits more) {
        for (const auto &[name, value] : more)
            fields.append({QString::fromUtf8(name), value});
        QStringList names, marks;
        QVariantList values;
        for (const auto &[name, value] : fields) {
            names << name;
            marks << QStringLiteral("?");
            values << value;
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                       .arg(table, names.join(QStringLiteral("],[")), marks.join(u',')),
                   values);
        DB_Close(db);
    }
};

} // namespace doza::test
