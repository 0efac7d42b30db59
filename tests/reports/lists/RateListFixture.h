/*
 * Prepares settings, page recording and two empty grids, so that a test can build a rate list and
 * check its printed form. Data enters in two ways: assigned() and titlePage() write database rows
 * into the work folder, while row() puts texts straight into a grid. The grids are set up anew for
 * each test and are not filled from the databases here.
 */
#pragma once
// A work folder for the correction-rate lists: the assigned lots of "SI_OPT_13.MDB", the title page, prices
// rounded to three significant digits, and the recording print back end.
#include <QDir>
#include <QVariantMap>

#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "reports/lists/RateListStore.h"
#include "storage/CatalogueDbs.h"
#include "storage/OptionDbs.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {

class RateListFixture : public LotTestEnv {
protected:
    // The base class comes first because it provides the test environment. The settings are reset
    // before single values are set, so that those values stand.
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        // Prices are cut to three leading digits: 1,000,000 / 1.05 = 952,380 becomes 952,000.
        gtSettings().TopThreeDigits[0] = 1;
        gtSettings().KijunRules(2, 1) = U("和");
        StartRecordingPages();
        SetUpRateList(official, RateListKind::Official);
        SetUpRateList(benchmark, RateListKind::Benchmark);
    }
    void TearDown() override {
        StopRecordingPages();
        LotTestEnv::TearDown();
    }
    QString workFilePath(const QString &name) const { return QDir(WorkFolderPath()).filePath(name); }

    // One assigned lot: kind 1 公示地, 2 基準地, 3 both, 4 the appraiser's row.
    void assigned(double order, double kind, const QString &ward, const QString &district, const QString &lot,
                  const QString &pointNo, double benchmarkPrice = 0, const QVariantMap &more = {}) {
        const QString path = workFilePath(U("SI_OPT_13.MDB"));
        // The file is created on the first call only, so repeated calls add their rows to the same
        // table. The creating handle ends with this block, before the file is opened again.
        if (!QFile::exists(path)) {
            Database db;
            CreateDb_SI_OPT_13(1, path, db);
        }
        Database db = Database::OpenDatabase(path);
        QVariantMap v{{U("市区町村№"), 7.0},    {U("市区町村"), U("東町")},
                      {U("番号2"), 0.0},        {U("標準宅地"), U("A")},
                      {U("番号1"), order},      {U("種類区分"), kind},
                      {U("区名"), ward},        {U("用途地区"), district},
                      {U("標準宅地番号"), lot}, {U("基準地価格"), benchmarkPrice},
                      {U("修正内容"), U("")}};
        // Only kind 2 puts pointNo in the benchmark column. Kinds 1, 3 and 4 use the official one,
        // so a lot of kind 3 needs its benchmark number through more.
        v.insert(kind == 2 ? U("基準地番号") : U("公示地番号"), pointNo);
        // The extra columns go in last, so an entry with the same name replaces the default above.
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        QStringList names, marks;
        QVariantList values;
        // One pass over the map builds names, marks and values, which keeps each bound value at
        // the position of its column.
        for (auto it = v.begin(); it != v.end(); ++it) {
            names << it.key();
            marks << U("?");
            values << it.value();
        }
        db.Execute(U("INSERT INTO 主テーブル (") + names.join(U(", ")) + U(") VALUES (") + marks.join(U(", ")) + U(")"),
                   values);
    }
    void titlePage(const QString &era, double year, double month, const QString &name, double nameNo) {
        Database db;
        CreateDb_SI_01(1, workFilePath(U("SI_01.MDB")), db);
        db = Database::OpenDatabase(workFilePath(U("SI_01.MDB")));
        db.Execute(
            U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年, 価格月, 氏名, 氏名№) VALUES (1, ?, ?, ?, ?, ?)"),
            {era, year, month, name, nameNo});
    }
    // A row of a list from (column, text) pairs.
    static void row(GridModel &list, int r, std::initializer_list<std::pair<int, const char *>> cells) {
        // SetText takes the column before the row. Cells that are not named keep their text.
        for (const auto &[c, t] : cells)
            list.SetText(c, r, QString::fromUtf8(t));
    }

    GridModel official, benchmark;
};

} // namespace doza::test
