#pragma once
// Rows for the review check lists put in many at a time: lots in the tree, their sales-comparison and
// published-point records with the grid cells of the area-factor conditions, and a run of one list builder.
#include <QVariantMap>
#include <array>
#include <vector>

#include "grid/GridModel.h"
#include "reports/SiteTexts.h"
#include "reports/checks/CheckListFrame.h"
#include "reports/checks/ReviewOptions.h"
#include "storage/CatalogueDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"

#include "reports/checks/CheckListFixture.h"
#include "support/PageCells.h"

namespace doza::test {

class CheckListRows : public CheckListFixture {
protected:
    using Diffs = std::array<double, 5>; // 街路, 交通, 環境, 行政, その他

    struct Row {
        LotKey key;
        QVariantMap values;
    };

    // Adds each row to the table of the file (made when missing), all in one opening.
    void addRows(const QString &file, const Create &create, const std::vector<Row> &rows,
                 const QString &table = QStringLiteral("主テーブル")) {
        const QString p = LotFilePath(file);
        Database db;
        if (!FileExists(p))
            create(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        for (const Row &r : rows) {
            rs.AddNew();
            WriteLotKey(rs, r.key);
            for (auto it = r.values.begin(); it != r.values.end(); ++it)
                rs.SetValue(it.key(), it.value());
            rs.Update();
        }
        rs.Close();
        DB_Close(db);
    }

    // Parents of the tree in the given order; `children` are added under the first one.
    void addTree(const std::vector<LotKey> &parents, const std::vector<LotKey> &children = {}) {
        std::vector<Row> rows;
        for (size_t i = 0; i < parents.size(); ++i)
            rows.push_back({parents[i], {{"親", 1}, {"位置", double(i + 1)}}});
        for (size_t i = 0; i < children.size(); ++i)
            rows.push_back({children[i], {{"親", 0}, {"位置", double(i + 1)}}});
        addRows(QStringLiteral("SI_04.MDB"), CreateDb_SI_04, rows);
    }

    // The condition differences (№ 2, rows 3, 19, 36, 55, 73) of one grid column of the lot.
    void addConditionCells(const QString &file, const Create &create, const LotKey &key, int column,
                           const Diffs &diffs) {
        const int rowsOfConditions[5] = {3, 19, 36, 55, 73};
        std::vector<Row> cells;
        for (int c = 0; c < 5; ++c)
            if (diffs[size_t(c)] != 0)
                cells.push_back(
                    {key, {{"№", 2}, {"列", column}, {"行", rowsOfConditions[c]}, {"値", diffs[size_t(c)]}}});
        addRows(file, create, cells, QStringLiteral("サブテーブル"));
    }

    // Runs one builder as the check-list printer does and gives its pages; every name it wrote must be on
    // the form.
    std::vector<ReportPage> runList(bool (*make)(CheckListRun &),
                                    const ReviewOptions &limits = DefaultReviewOptions()) {
        CheckPages pages;
        GridModel scratch;
        CheckListRun run{limits, scratch, pages, {}};
        EXPECT_TRUE(make(run));
        for (const ReportPage &page : pages.pages()) {
            for (const QString &name : page.unknownNames())
                ADD_FAILURE() << page.path().toStdString() << " has no field " << name.toStdString();
            ExpectValuesInTheirCells(page, {}); // as painted, every value in its cell, clear of the captions
        }
        // The work database is gone again.
        EXPECT_TRUE(QDir(CheckWorkFolder()).entryList(QDir::Files).isEmpty());
        return pages.pages();
    }

    static QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }
};

} // namespace doza::test
