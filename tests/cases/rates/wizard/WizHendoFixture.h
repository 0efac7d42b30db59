#pragma once
// A work file 0001 for the rate wizard: the prefecture master, the land-type codes, the title page at 令和7年1月,
// transaction cases stored through the card, the data list filled with their list columns, and rate masters
// in the case-database folder.
#include <array>

#include "cases/datalist/BatchFixture.h"
#include "cases/rates/wizard/WizHendoRun.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "storage/CatalogueDbs.h"
#include "storage/MasterDbs.h"

namespace doza::test {

struct ListedCase {
    const char *k1;
    double k2;
    const char *pref; // 県名
    double city;
    const char *landType;
    bool ticked = true;
};

class WizHendoFixture : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        gtSettings() = SettingsRecord();
        Database db;
        const QString prefs = path("MASTER/MST_002.MDB");
        Create_MasterDB(1, 8, prefs, db);
        ASSERT_TRUE(DB_Open(db, prefs));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都'), (2, 40, '福岡県')"));
        DB_Close(db);
        folders().gszUnifiedCodePath = path("CODE");
        QDir().mkpath(path("CODE"));
        const QString codes = path("CODE/CODE_106.MDB");
        Create_CodeDB(1, 0, codes, db);
        ASSERT_TRUE(DB_Open(db, codes));
        db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容) VALUES (1, 110, '住宅地（戸建）'), (2, 120, '商業地'), "
                     "(3, 5, 'その他'), (4, 300, '宅地見込地（森林）')"));
        DB_Close(db);
        const QString title = path("DATA/0001/SI_01.MDB");
        CreateDb_SI_01(1, title, db);
        ASSERT_TRUE(DB_Open(db, title));
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格時点№, 価格年, 価格月) VALUES (1, '令和', 2018, 7, 1)"));
        DB_Close(db);
    }

    // The data list of 取引宅地 with the columns the wizard reads.
    void listCases(const std::vector<ListedCase> &cases) {
        DataListState &s = dataList();
        s.pu_ReDisp_Ini(fileOf(U("取引宅地")), U("取引宅地"));
        GridModel &g = s.list();
        g.SetMaxCols(67);
        g.SetMaxRows(int(cases.size()));
        for (int r = 1; r <= int(cases.size()); ++r) {
            const ListedCase &c = cases[size_t(r - 1)];
            g.SetText(1, r, c.ticked ? U("1") : U("0"));
            g.SetText(2, r, U(c.k1));
            g.SetText(3, r, QString::number(c.k2));
            g.SetText(11, r, QString::number(c.city));
            g.SetText(30, r, U(c.landType));
            g.SetText(48, r, U(c.pref));
            g.SetText(49, r, U("市") + QString::number(c.city));
        }
    }

    // A case contracted on 2024-03-20 (令和6), priced at 令和 `eraYear`, with its land type and page rates.
    void storeCase(const char *k1, double k2, const char *landType, double eraYear = 7, double rate4 = 0.3,
                   double rate5 = 0.4) {
        store(U("取引宅地"), CaseKey{U(k1), k2}, [&](CardBuffer &c) {
            c.setText(U("ImT_T01_1"), 1, U("令和"));
            c.setCode(1, 1, 2018);
            c.setNumber(U("ImN_T01_1"), 1, eraYear);
            c.setText(U("ImT_T01_1"), 11, U(landType));
            c.setCode(41, 1, 2018);
            c.setNumber(U("ImN_T01_1"), 38, 6);
            c.setNumber(U("ImN_T01_1"), 37, 3);
            c.setNumber(U("ImN_T01_1"), 39, 20);
            c.setNumber(U("ImN_T01_4"), 3, rate4);
            c.setNumber(U("ImN_T01_5"), 3, rate5);
        });
    }

    double value(const char *k1, double k2, int page, int index) {
        return row(U("取引宅地"), 2, CaseKey{U(k1), k2}, page, index).value_or(-999);
    }

    // Every value row of the case file, as text, to show that nothing changed.
    QStringList valueRows() {
        QStringList out;
        WithOpenDatabase(fileOf(U("取引宅地")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 取引宅地２ ORDER BY 1, 2, 3, 4"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                out << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(Nz_Str(rs.Value(0)))
                           .arg(Nz_Num(rs.Value(1)))
                           .arg(Nz_Num(rs.Value(2)))
                           .arg(Nz_Num(rs.Value(3)))
                           .arg(Nz_Num(rs.Value(4)), 0, 'g', 15);
        });
        return out;
    }

    // A rate master: periods (start year, start month, end year, end month, rate), the latest first.
    void writeMaster(const QString &key, const std::vector<std::array<double, 5>> &periods) {
        const QString file = path("DATA/0001/KAN_HENDO_") + key + U(".ini");
        WriteIni(U("ROW00"), U("Ver"), file, U("CO2020"));
        WriteIni(U("ROW00"), U("RowCount"), file, QString::number(periods.size()));
        int i = 0;
        for (const auto &p : periods) {
            const QString section = QStringLiteral("ROW%1").arg(++i, 2, 10, QLatin1Char('0'));
            const std::pair<const char *, double> keys[] = {
                {"開始日（西暦）", p[0]}, {"開始日（月）", p[1]}, {"開始日（日）", 1}, {"終了日（西暦）", p[2]},
                {"終了日（月）", p[3]},   {"終了日（日）", 1},    {"月数", 0},        {"変動率", p[4]}};
            for (const auto &[k, v] : keys)
                WriteIni(section, U(k), file, QString::number(v));
        }
    }

    QString memoryFile() const { return path("DATA/0001KAN_WizHendo.ini"); }
};

} // namespace doza::test
