/*
 * Gives the selection dialog's tests a work folder for municipality 12, with helpers that fill the
 * case databases, the register and the record file whose slots hold adopted cases. A test first
 * makes a case database, then the register with its lots, and then links lots to cases with
 * adoptTransactions. The link is the pair of key text and key number, and keysOf reads the same
 * pair back from a grid, so slots and rows can be compared directly.
 */
#pragma once
// A work folder with the selection dialog's case databases and the record files that adopt cases: the
// register of municipality 12, SI_05.MDB, SI_06.MDB and the direct-method cases.
#include <QDir>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseReader.h"
#include "cases/select/CaseSelection.h"
#include "common/TitleInfo.h"
#include "common/SettingsRecord.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// Writes the case as the dialog's row display would for the columns the dialog itself reads: 3, 4 (key), 6, 7
// (case number) and 10 (location).
inline void TinyFiller(GridModel &g, CaseReader &c, int row) {
    // Only a narrower grid is widened; one with more columns keeps them.
    if (g.MaxCols() < 62)
        g.SetMaxCols(62);
    g.SetText(3, row, c.key().kanri1);
    g.SetText(4, row, QString::number(c.key().kanri2));
    g.SetText(6, row, c.text(QStringLiteral("事例番号")));
    // Reads the value entry that addCase stores as {1, 4, n}, so {1, 4, 7} shows as 7.
    g.SetText(7, row, QString::number(c.V0(1, 4)));
    g.SetText(10, row, c.text(QStringLiteral("所在地番")));
}

class SelectFixture : public CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        // The base set-up has to run before these settings. The 12 and the name 東町 must stay equal
        // to the values that makeRegister and adoptTransactions write.
        titleInfo().gdShikuNo = 12;
        titleInfo().gszCityName = U("東町");
        titleInfo().prefectureNo = 13;
        gtSettings().SalesFourCases = 0;
        caseSelect().giJireiSelectAccepted = 0;
    }

    QString work(const QString &name) const { return path(QStringLiteral("Data/0001/") + name); }

    void makeTransactionDb() {
        makeDb(U("取引宅地"), U("T01.MDB"), [](const QString &p) {
            Database db;
            Create_TorihikiDB("SI_T01", p, db);
        });
    }
    // A-1 (J1 / 7, 一丁目), A-2 (J2), B-1 (K1 / 3, 二丁目).
    void makeThreeTransactionCases() {
        makeTransactionDb();
        // A-2 below has neither a location nor a {1, 4, n} entry, which gives the tests a row with
        // gaps.
        addCase(U("A"), 1, {{"事例番号", U("J1")}, {"所在地番", U("一丁目")}}, {{1, 2, 13}, {1, 4, 7}});
        addCase(U("A"), 2, {{"事例番号", U("J2")}}, {{1, 2, 13}});
        addCase(U("B"), 1, {{"事例番号", U("K1")}, {"所在地番", U("二丁目")}}, {{1, 2, 13}, {1, 4, 3}});
        closeDb();
    }
    void makeRentalDb() {
        makeDb(U("賃貸"), U("S05.MDB"), [](const QString &p) {
            Database db;
            Create_ChintaiDB("SI_S05", 0, p, db);
        });
    }

    // The register with the lots, SI_05.MDB with each lot's five case slots.
    void makeRegister(std::initializer_list<const char *> lots) {
        Database db;
        // Both branch numbers are stored as 0, so lots differ by their text alone and a name
        // should be given once.
        CreateDb_H(1, work(RegisterDbFileName(12)), db, RegisterDbFileName(12), true);
        WithOpenDatabase(work(RegisterDbFileName(12)), [&](Database &d) {
            for (const char *lot : lots)
                d.Execute(
                    U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２) "
                      "VALUES (12, '東町', ?, 0, 0)"),
                    {U(lot)});
        });
    }
    // Needs at least one case, because the field list ends in a comma that the first slot has to
    // follow. Cases fill slots 1, 2 and so on in list order. A call inserts a row and updates
    // none.
    void adoptTransactions(const char *lot, std::initializer_list<std::pair<const char *, double>> cases) {
        // The file is made on the first call, so later lots join the rows already there.
        if (!QFileInfo::exists(work(U("SI_05.MDB")))) {
            Database db;
            CreateDb_SI_05(1, work(U("SI_05.MDB")), db);
        }
        WithOpenDatabase(work(U("SI_05.MDB")), [&](Database &d) {
            QStringList fields;
            QVariantList values{U(lot)};
            int n = 1;
            for (const auto &[k1, k2] : cases) {
                // arg replaces both %1 with the same number, so n moves on once for each pair.
                fields << QStringLiteral("管理%1, 番号%1").arg(n++);
                values << U(k1) << k2;
            }
            // Starts at 1 because values[0] is the lot, whose mark is already in the statement.
            // Two cases make five values and so four more marks.
            QString marks;
            for (int i = 1; i < values.size(); ++i)
                marks += QStringLiteral(",?");
            d.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, ") +
                          fields.join(u',') + U(") VALUES (12, '東町', ?, 0, 0") + marks + U(")"),
                      values);
        });
    }

    std::vector<std::pair<QString, double>> keysOf(const GridModel &g) const {
        std::vector<std::pair<QString, double>> out;
        // Data rows start at 1. A cell without a number gives 0.
        for (int r = 1; r <= g.MaxRows(); ++r)
            out.emplace_back(g.GetText(3, r), g.GetText(4, r).toDouble());
        return out;
    }
};

} // namespace doza::test
