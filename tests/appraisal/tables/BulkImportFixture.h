#pragma once
// A data folder with the current work file 0001, another work file 0002 holding the source tables and sets,
// the basic master folder "Kihon", the catalogue of the two work files and the use-district master with
// 普通住宅地区 (1) and 併用住宅地区 (2). Overwrite questions and beeps are answered by the test.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "common/Context.h"
#include "common/PickList.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/db/Recordset.h"
#include "settings/ChoiceMasters.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// A land-price job of the sibling appraisal system, served by a stand-in for its Access files.
class FakeAccess : public ForeignMdbReader {
public:
    // Looks a table up by the upper-cased file name and the table name; the folder is ignored, so
    // files of the same name in different job folders give the same rows. An unlisted table
    // returns false and leaves rows untouched.
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        const auto it = tables.find({QFileInfo(path).fileName().toUpper(), table});
        if (it == tables.end())
            return false;
        rows = it->second;
        return true;
    }
    // File names used as keys must be in upper case, or ReadTable never finds them.
    std::map<std::pair<QString, QString>, std::vector<QVariantMap>> tables;
};

class BulkImportFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Each setter returns the handler it replaces, which is kept so that TearDown can put it
        // back.
        m_beep = SetBeepHandler([] {});
        // The answer is read when the question is asked, so a test can change it between runs. The
        // handler refers to this fixture and must not outlive it.
        m_question = SetOverwriteQuestion([this] {
            ++overwriteAsked;
            return overwriteAnswer;
        });
        folders().gszDataPath = path(QStringLiteral("data"));
        folders().gszLotMasterPath = path(QStringLiteral("mst"));
        for (const char *f : {"data/0001", "data/0002", "data/Kihon", "mst"})
            QDir().mkpath(path(QString::fromUtf8(f)));
        appContext().gszKihonPath = path(QStringLiteral("data/Kihon/"));
        workFile().gszWorkPath = work();

        // The master is named only by its number, so the folder paths above have to be set first.
        EnsureLotMaster(2);
        LotMaster_AddItem(LotMasterPath(2), 1, U("普通住宅地区"));
        LotMaster_AddItem(LotMasterPath(2), 2, U("併用住宅地区"));

        // Only 0002 gets its databases here; 0001, the current work file, starts as an empty
        // folder.
        makeDatabases(other());
        Database cat;
        CreateDb_SI_FILE(QStringLiteral("si_file"), path(QStringLiteral("data/SI_FILE.MDB")), cat);
        cat = Database::OpenDatabase(path(QStringLiteral("data/SI_FILE.MDB")));
        // Each entry is row number, title, year. Besides the two ordinary work files there is a
        // row without a title and one numbered 0, so a list made from the catalogue meets both
        // cases.
        const char *rows[][3] = {{"1", "東町", "6"}, {"2", "西町", "0"}, {"5", "", "0"}, {"0", "無番号", "3"}};
        for (const auto &r : rows)
            cat.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (?, '令和', ?, ?)"),
                        {QString::fromUtf8(r[0]).toDouble(), QString::fromUtf8(r[2]).toDouble(), U(r[1])});
    }
    void TearDown() override {
        // Does nothing if the test installed no job or has already removed it.
        removeJob();
        SetOverwriteQuestion(m_question);
        SetBeepHandler(m_beep);
        TestEnv::TearDown();
    }

    QString work() const { return path(QStringLiteral("data/0001")); }
    QString other() const { return path(QStringLiteral("data/0002")); }

    // The five empty databases of a folder.
    static void makeDatabases(const QString &folder) {
        CreateDb_SI_HJN(folder + QStringLiteral("/SI_HJN.MDB"));
        CreateDb_SI_YOU_1(folder + QStringLiteral("/SI_YOU_1.MDB"));
        CreateDb_SI_YOU_2(folder + QStringLiteral("/SI_YOU_2.MDB"));
        CreateDb_SI_YOU_3(folder + QStringLiteral("/SI_YOU_3.MDB"));
        CreateDb_SI_YOU_4(folder + QStringLiteral("/SI_YOU_4.MDB"));
    }
    // A table of one item with two heading rows and a cell, stored in the folder's SI_HJN.MDB.
    static void putTable(const QString &folder, const char *area, const char *name, const char *item, double areaNo,
                         const char *cell = "10") {
        // Batch mode is on only for the save and then returns to its earlier value, so a test's
        // own setting survives.
        const int batch = workFile().gvBatchMode;
        workFile().gvBatchMode = 1;
        HijunTable t;
        // SetText takes the column first: the headings go to rows 1 and 2 of column 1, the cell to
        // column 3 of row 2.
        t.SS1().SetText(1, 1, U("普通"));
        t.SS1().SetText(1, 2, U("劣る"));
        t.SS1().SetText(3, 2, U(cell));
        // SaveDb_HJN is given only the table, so key and target file are placed in the global pick
        // list beforehand. The key is emptied afterwards, while the path stays set.
        pickList().hjnKey = {U(area), U(name), U("街路条件"), U(item), areaNo, 1};
        pickList().gszMdbPath = folder + QStringLiteral("/SI_HJN.MDB");
        SaveDb_HJN(t);
        pickList().hjnKey = {};
        workFile().gvBatchMode = batch;
    }
    // An item set of the kind with one item in row 1.
    static void putSet(const QString &folder, int kind, const char *area, const char *name, const char *item) {
        const int batch = workFile().gvBatchMode;
        workFile().gvBatchMode = 1;
        YouinItemSet s(kind);
        s.youtoKuiki = U(area);
        s.shoshikiName = U(name);
        // District 7 is not in the use-district master, which holds only 1 and 2, so a number
        // taken from the set can be told from one taken from the master.
        s.youtoKuikiNo = 7;
        // Uses the first stored column of the kind, so the same call serves kinds with different
        // layouts.
        s.SetCell(s.Kind().stored[0].col, 1, U(item));
        // Unlike putTable, the target file travels in the set itself, chosen by its kind.
        s.mdbPath = folder + QStringLiteral("/") + QString::fromUtf8(s.Kind().fileName);
        SaveDb_YOU(s);
        workFile().gvBatchMode = batch;
    }
    // Gives one string per record with the cells joined by "|", such as "甲|1"; a null cell becomes
    // an empty string. The order is that of the query, so comparing several rows needs an ORDER
    // BY.
    static QStringList rows(const QString &file, const char *sql) {
        QStringList out;
        Database db = Database::OpenDatabase(file);
        Recordset rs = db.OpenRecordset(U(sql), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.Value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Job 0004 "公示" (and 0009) of the sibling system's 地価公示 catalogue under <tmp>/RoDezava, its table
    // 鑑定標準 with the use districts 住宅地域 (two items) and 商業地域, served by a stand-in reader.
    QString installJob() {
        m_fake = std::make_shared<FakeAccess>();
        m_previousReader = SetForeignMdbReader(m_fake);
        const QString folder = path(QStringLiteral("RoDezava/KOUJI/0004"));
        QDir().mkpath(folder);
        touch(path(QStringLiteral("RoDezava/KOUJI/KO_FILE.MDB")));
        touch(folder + QStringLiteral("/HI_HJN.MDB"));
        auto &t = m_fake->tables;
        // Row 9 comes before row 4 and has a null year. Only row 4 has a job folder, 0004.
        t[{U("KO_FILE.MDB"), U("ファイル選択")}] = {
            {{U("行番号"), 9.0}, {U("タイトル"), U("後")}, {U("和暦"), U("令和")}, {U("年"), QVariant()}},
            {{U("行番号"), 4.0}, {U("タイトル"), U("公示")}, {U("和暦"), U("令和")}, {U("年"), 7.0}},
        };
        auto head = [](const char *area, const char *item) {
            return QVariantMap{
                {U("用途区域"), U(area)}, {U("比準表名"), U("鑑定標準")}, {U("条件"), U("街路条件")},
                {U("項目名"), U(item)},   {U("用途区域番号"), 3.0},        {U("条件番号"), 1.0},
                {U("見出最大行数"), 2.0},  {U("格差最大行数"), 2.0},        {U("格差最大列数"), 4.0}};
        };
        // The two items of 住宅地域 are parted by the 商業地域 row, so a table's items have to be gathered
        // by key and not by position.
        t[{U("HI_HJN.MDB"), U("主テーブル")}] = {head("住宅地域", "道路の幅員"), head("商業地域", "道路の幅員"),
                                                   head("住宅地域", "角地")};
        // Only 道路の幅員 of 住宅地域 has a heading and a cell; the other two items consist of their main
        // row alone.
        t[{U("HI_HJN.MDB"), U("見出しテーブル")}] = {{{U("用途区域"), U("住宅地域")},
                                                        {U("比準表名"), U("鑑定標準")},
                                                        {U("条件"), U("街路条件")},
                                                        {U("項目名"), U("道路の幅員")},
                                                        {U("行番号"), 1.0},
                                                        {U("行タイトル"), U("普通")}}};
        t[{U("HI_HJN.MDB"), U("格差テーブル")}] = {{{U("用途区域"), U("住宅地域")},
                                                      {U("比準表名"), U("鑑定標準")},
                                                      {U("条件"), U("街路条件")},
                                                      {U("項目名"), U("道路の幅員")},
                                                      {U("行番号"), 1.0},
                                                      {U("列番号"), 3.0},
                                                      {U("格差率"), 5.0}}};
        return folder;
    }
    // The stand-in reader of installJob's files.
    FakeAccess &fakeAccess() { return *m_fake; }
    void removeJob() {
        if (m_fake)
            SetForeignMdbReader(m_previousReader);
        m_fake.reset();
    }
    // Opening for writing creates the file or empties an existing one; its folder must already
    // exist.
    static void touch(const QString &file) {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
    }

    int overwriteAsked = 0;
    // 0 overwrites the table asked about, 1 passes it over, 2 overwrites all the rest without
    // asking and 3 stops the run.
    int overwriteAnswer = 0;

private:
    BeepHandler m_beep;
    OverwriteQuestion m_question;
    std::shared_ptr<FakeAccess> m_fake;
    std::shared_ptr<ForeignMdbReader> m_previousReader;
};

} // namespace doza::test
