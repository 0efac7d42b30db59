#pragma once
// A work file for the balance review: the lot tree, the case databases with their value tables, the approach
// records with the group totals of their area-factor grids, the price summary and the balance stores.
#include <QFile>
#include <tuple>

#include "common/DbOpener.h"
#include "lots/LotListFixture.h"
#include "reports/arealists/BalanceReview.h"
#include "storage/CatalogueDbs.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza::test {

// A value of a case card: (頁番号, 値番号, 値).
using CaseValues = std::vector<std::tuple<int, int, double>>;
// A group total of the area-factor grid: (行, 値).
using AreaTotals = std::vector<std::pair<int, double>>;

class BalanceFixture : public LotListFixture {
protected:
    static void makeFile(const QString &name) {
        const QString path = file(name);
        if (QFile::exists(path))
            return;
        Database db;
        if (name == "SI_T01.MDB")
            Create_TorihikiDB("SI_T01", path, db);
        else if (name == "SI_S02.MDB")
            Create_ShuekiDB("SI_S02", path, db);
        else if (name == "SI_05.MDB")
            CreateDb_SI_05(1, path, db);
        else if (name == "SI_OPT_10.MDB")
            Create_MenuDB("SI_OPT_010", 1, path, db);
        else if (name == "SI_OPT_11.MDB")
            Create_MenuDB("SI_OPT_011", 1, path, db);
        else
            make(path);
    }

    // A transaction (SI_T01) or indirect (SI_S02) case with its header fields and card values.
    static void addCase(BalanceKind kind, const QString &kanri1, double kanri2, const CaseValues &values,
                        const QString &landKind = QString()) {
        const bool t = kind == BalanceKind::Transaction;
        const QString name = t ? "SI_T01.MDB" : "SI_S02.MDB";
        makeFile(name);
        // The transaction database carries the case password: opened through the program's opener.
        Database db;
        ASSERT_TRUE(DB_Open(db, file(name)));
        auto add = [&](const QString &table, const Fields &fields) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            rs.AddNew();
            for (const auto &[field, value] : fields)
                rs.SetValue(QString::fromUtf8(field), value);
            rs.Update();
        };
        add(t ? "取引宅地１" : "間接法１", {{"管理１", kanri1},
                                            {"管理２", kanri2},
                                            {"事例番号", "事" + kanri1},
                                            {"所在地番", "所在" + kanri1},
                                            {"土地の種別", landKind},
                                            {"評価員", "評価員"}});
        for (const auto &[page, no, v] : values)
            add(t ? "取引宅地２" : "間接法２",
                {{"管理１", kanri1}, {"管理２", kanri2}, {"頁番号", page}, {"値番号", no}, {"値", v}});
        DB_Close(db);
    }

    // The group totals of one case column of a lot's area-factor grid (№ 2).
    static void addAreaTotals(const QString &approachFile, const LotKey &key, int col, const AreaTotals &totals) {
        for (const auto &[row, v] : totals)
            putLot(file(approachFile), key, {{"№", 2}, {"列", col}, {"行", row}, {"値", v}}, "サブテーブル");
    }

    static void storeValue(BalanceKind kind, const QString &kanri1, double kanri2, int valueNo, double v) {
        const QString name = BalanceStoreFile(kind);
        makeFile(name);
        put(file(name), {{"管理番号１", kanri1}, {"管理番号２", kanri2}, {"頁番号", 1}, {"値番号", valueNo}, {"値", v}},
            "地域格差バランス検討");
    }
    static QVariant storedValue(BalanceKind kind, const QString &kanri1, double kanri2, int valueNo) {
        return value(file(BalanceStoreFile(kind)), {kanri1, kanri2, 1, valueNo}, "値", "地域格差バランス検討");
    }

    // The cells of a grid row from the first column given, as texts.
    static QStringList cells(const GridModel &grid, int row, int first, int last) {
        QStringList out;
        for (int c = first; c <= last; ++c)
            out << grid.GetText(c, row);
        return out;
    }
};

} // namespace doza::test
