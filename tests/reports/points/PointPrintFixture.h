#pragma once
// A work folder with point files written row by row (the stored rates as they stand, no recomputation), a title
// record, the case data list's sheet in the point layout and pages recorded instead of printed.
#include <QFile>
#include <map>

#include "cases/datalist/DataListState.h"
#include "cases/points/PointFixture.h"
#include "grid/GridModel.h"
#include "reports/points/PointPrintData.h"
#include "storage/CatalogueDbs.h"
#include "storage/PublishedPointDb.h"
#include "support/RecordedPages.h"

namespace doza::test {

class PointPrintFixture : public PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        StartRecordingPages();
        dataList().list().SetMaxRows(0);
        dataList().list().SetMaxCols(6);
    }
    void TearDown() override {
        dataList().list().SetMaxRows(0);
        StopRecordingPages();
        PointFixture::TearDown();
    }

    static QString dbPath(const QString &kind) { return PointDbPath(kind); }

    // A point with the given 主テーブル fields and item rows, written as they stand.
    void addPoint(const QString &kind, const PointKey &k, QVariantMap fields = {},
                  const std::map<int, QString> &items = {}) {
        const QString path = dbPath(kind);
        if (!QFile::exists(path)) {
            Database db;
            KJN_CreateDb(path, db);
        }
        fields.insert(QStringLiteral("番号№"), k.bangouNo);
        fields.insert(QStringLiteral("番号"), k.bangou);
        fields.insert(QStringLiteral("番号１"), k.bangou1);
        fields.insert(QStringLiteral("番号２"), k.bangou2);
        WithOpenDatabase(path, [&](Database &db) {
            QStringList marks(fields.size(), QStringLiteral("?"));
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (%1) VALUES (%2)")
                           .arg(fields.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       fields.values());
            for (const auto &[row, text] : items)
                db.Execute(QStringLiteral("INSERT INTO サブテーブル１ (番号№, 番号, 番号１, 番号２, 行番号, データ) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {k.bangouNo, k.bangou, k.bangou1, k.bangou2, row, text});
        });
    }

    // The title record of the work file.
    void addTitle(QVariantMap fields) {
        const QString path = TitleDbPath();
        Database db;
        CreateDb_SI_01(1, path, db);
        db.Close();
        fields.insert(QStringLiteral("頁番号"), 1);
        WithOpenDatabase(path, [&](Database &d) {
            QStringList marks(fields.size(), QStringLiteral("?"));
            d.Execute(QStringLiteral("INSERT INTO 主テーブル (%1) VALUES (%2)")
                          .arg(fields.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      fields.values());
        });
    }

    // A row of the list: tick, key and price date (column 6, "YYYYMMDD").
    void listRow(const PointKey &k, bool ticked, const QString &date = QString()) {
        GridModel &g = dataList().list();
        const int r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        g.SetText(1, r, ticked ? QStringLiteral("1") : QStringLiteral("0"));
        g.SetText(2, r, k.bangou);
        g.SetText(3, r, QString::number(k.bangou1));
        g.SetText(4, r, QString::number(k.bangou2));
        g.SetText(5, r, QString::number(k.bangouNo));
        g.SetText(6, r, date);
    }
    static bool ticked(int row) { return dataList().list().GetText(1, row) == QStringLiteral("1"); }

    static QString text(const ReportPage &p, const QString &name) { return FieldText(p, name); }
    static QString fileOf(const ReportPage &p) { return QFileInfo(p.path()).fileName(); }
};

} // namespace doza::test
