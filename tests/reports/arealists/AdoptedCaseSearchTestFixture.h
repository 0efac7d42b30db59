#pragma once
// A work folder for the adopted-case search: the transaction cases of SI_T01.MDB, the sales-comparison
// records of SI_05.MDB and the register of municipality 7, filled row by row.
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "reports/arealists/AdoptedCaseSearch.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

struct CaseItem {
    int item;
    double value;
};

class AdoptedCaseSearchFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        gtSettings() = SettingsRecord{};
    }

    void execute(const QString &path, const QString &sql, const QVariantList &values) {
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        db.Execute(sql, values);
        DB_Close(db);
    }

    void makeCaseDb() {
        Database db;
        Create_TorihikiDB(U("SI_T01"), adopted_case::CaseDbPath(), db);
    }
    // One case: header texts and page 1 values.
    void addCase(const char *kanri1, double kanri2, std::initializer_list<std::pair<const char *, const char *>> fields,
                 std::initializer_list<CaseItem> page1) {
        QStringList names{U("管理１"), U("管理２")}, marks{U("?"), U("?")};
        QVariantList values{U(kanri1), kanri2};
        for (const auto &[name, value] : fields) {
            names << U(name);
            marks << U("?");
            values << U(value);
        }
        execute(adopted_case::CaseDbPath(),
                U("INSERT INTO 取引宅地１ (") + names.join(u',') + U(") VALUES (") + marks.join(u',') + U(")"), values);
        for (const CaseItem &i : page1)
            execute(adopted_case::CaseDbPath(),
                    U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, ?, ?)"),
                    {U(kanri1), kanri2, i.item, i.value});
    }

    static LotKey lot(double no1, const char *no = "A") { return {7, U("東町"), U(no), no1, 0}; }

    void makeRegister(std::initializer_list<LotKey> lots) {
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        for (const LotKey &k : lots)
            execute(RegisterDbPath(7),
                    U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２) "
                      "VALUES (?, ?, ?, ?, ?)"),
                    k.Values());
    }

    struct Slot {
        int n;
        const char *kanri1;
        double kanri2;
        double difference;
    };
    // The lot's sales-comparison record with the slots given.
    void adopt(const LotKey &k, std::initializer_list<Slot> slots) {
        if (!FileExists(adopted_case::SalesComparisonDbPath())) {
            Database db;
            CreateDb_SI_05(1, adopted_case::SalesComparisonDbPath(), db);
        }
        QStringList names{U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号１"), U("標準宅地番号２")};
        QVariantList values = k.Values();
        for (const Slot &s : slots) {
            names << QStringLiteral("管理%1").arg(s.n) << QStringLiteral("番号%1").arg(s.n)
                  << QStringLiteral("地域格差%1").arg(s.n);
            values << U(s.kanri1) << s.kanri2 << s.difference;
        }
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << U("?");
        execute(adopted_case::SalesComparisonDbPath(),
                U("INSERT INTO 主テーブル (") + names.join(u',') + U(") VALUES (") + marks.join(u',') + U(")"), values);
    }

    // Cases A-1, A-2 (13/101 and 13/102), AB-1 (another prefecture, 14/101), B-1 (13/101, no price), C-1 (a
    // negative price), D-1 (a price, no codes).
    void makeSixCases() {
        makeCaseDb();
        addCase("A", 1,
                {{"事例番号", "J"},
                 {"所在地番", "東町一丁目"},
                 {"主たる用途地域", "1住"},
                 {"土地の種別", "住宅地"},
                 {"評価員", "山田"},
                 {"最寄り駅", "東駅"}},
                {{2, 13}, {3, 101}, {4, 7}, {12, 50000}, {13, 48000}});
        addCase("A", 2, {{"事例番号", "J"}, {"所在地番", "東町二丁目'北"}, {"最寄りバス停", "北口"}},
                {{2, 13}, {3, 102}, {4, 8}, {12, 80000}});
        addCase("AB", 1, {{"事例番号", "K"}, {"主たる用途地域", "商業"}, {"評価員", "山田"}},
                {{2, 14}, {3, 101}, {4, 1}, {12, 120000}});
        addCase("B", 1, {{"事例番号", "L"}}, {{2, 13}, {3, 101}});
        addCase("C", 1, {{"事例番号", "M"}, {"土地の種別", "住宅地"}}, {{12, -5}});
        addCase("D", 1, {{"事例番号", "N"}}, {{12, 1000}});
    }

    // "管理１-管理２" of every row.
    static QStringList keys(const GridModel &g) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(adopted_case::Kanri1, r) + U("-") + g.GetText(adopted_case::Kanri2, r);
        return out;
    }
    // Case key, lot number 1 and slot symbol of every adopted-lot row.
    static QStringList adopted(const GridModel &g) {
        using namespace adopted_case;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(CaseKanri1, r) + g.GetText(CaseKanri2, r) + U(":") + g.GetText(LotNo, r) +
                       g.GetText(LotNo1, r) + U(":") + g.GetText(SlotSymbol, r) + U(":") + g.GetText(AreaDifference, r);
        return out;
    }
};

} // namespace doza::test
