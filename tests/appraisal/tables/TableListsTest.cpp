#include <gtest/gtest.h>

#include <QDir>

#include "shell/AppContext.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/TableLists.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class TableListsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        workFile().gszWorkPath = path(U("work"));
        QDir().mkpath(workFile().gszWorkPath);
        gtSettings().AdoptedTableName = U("2027標準");
        m_beep = SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override {
        SetBeepHandler(m_beep);
        pickList().hjnKey = {};
        TestEnv::TearDown();
    }
    QString hjnFile() const { return workFile().gszWorkPath + U("/SI_HJN.MDB"); }
    QString youFile(int kind) const { return workFile().gszWorkPath + U("/SI_YOU_%1.MDB").arg(kind); }

    // A table with one heading and one cell.
    void addTable(const char *youto, double youtoNo, const QString &name, double jokenNo, const char *joken,
                  const char *komoku) {
        if (!QFileInfo::exists(hjnFile()))
            CreateDb_SI_HJN(hjnFile());
        Database db = Database::OpenDatabase(hjnFile());
        const QVariantList key = {U(youto), name, U(joken), U(komoku)};
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, "
                     "見出最大行数, 格差最大行数, 格差最大列数) VALUES (?, ?, ?, ?, ?, ?, 1, 1, 3)"),
                   {U(youto), youtoNo, name, jokenNo, U(joken), U(komoku)});
        db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                     "VALUES (?, ?, ?, ?, 1, '普通')"),
                   key);
        if (!name.isEmpty()) // the file takes no cell of a table without a name
            db.Execute(U("INSERT INTO 格差テーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 列番号, 格差率) "
                         "VALUES (?, ?, ?, ?, 1, 3, 100)"),
                       key);
    }
    // A set of the kind with three rows.
    void addSet(int kind, const char *youto, double youtoNo, const QString &name, const char *style = "") {
        if (!QFileInfo::exists(youFile(kind))) {
            void (*create[])(const QString &) = {CreateDb_SI_YOU_1, CreateDb_SI_YOU_2, CreateDb_SI_YOU_3,
                                                 CreateDb_SI_YOU_4};
            create[kind - 1](youFile(kind));
        }
        Database db = Database::OpenDatabase(youFile(kind));
        if (kind == 1)
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号, 様式種類) VALUES (?, ?, ?, ?)"),
                       {U(youto), name, youtoNo, U(style)});
        else
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES (?, ?, ?)"),
                       {U(youto), name, youtoNo});
        for (int row = 0; row < 3; ++row)
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号) VALUES (?, ?, ?)"),
                       {U(youto), name, double(row)});
    }
    long count(const QString &file, const QString &table, const QString &name) {
        Database db = Database::OpenDatabase(file);
        Recordset rs =
            db.OpenRecordset(U("SELECT COUNT(*) FROM ") + table + U(" WHERE ") + name, RecordsetType::Snapshot);
        return rs.Value(0).toLongLong();
    }
    static QStringList column(const TableList &list, int col) {
        QStringList out;
        for (int row = 1; row <= list.grid().MaxRows(); ++row)
            out << list.grid().GetText(col, row);
        return out;
    }

    int beeps = 0;

private:
    BeepHandler m_beep;
};

TEST_F(TableListsTest, TableListFiltersByTheEditorsKeyInItsOrderAndFindsTheEditorsRow) {
    addTable("住宅", 2, U("2027標準"), 2, "交通条件", "B2");
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "B1");
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A1");
    addTable("商業", 1, U("2027標準"), 1, "街路条件", "A1");
    addTable("住宅", 2, U("O'Brien"), 1, "街路条件", "A1");
    addTable("住宅", 2, QStringLiteral(""), 1, "街路条件", "A1");

    TableList list(0);
    EXPECT_EQ(list.NameChoices(), (QStringList{U("2027標準"), U("O'Brien")}));
    list.TakeEditorKey(U("住宅"), U("2027標準"), U("街路条件"), U("B1"));
    ASSERT_TRUE(list.DATA_LOAD());
    EXPECT_EQ(column(list, 5), (QStringList{U("A1"), U("B1")}));
    EXPECT_EQ(column(list, 6), (QStringList{U("2"), U("2")}));
    EXPECT_EQ(list.grid().GetText(5, 0), U("項　目　名"));
    EXPECT_EQ(list.editorRow, 2);
    EXPECT_EQ(list.grid().ActiveRow(), 2);
    EXPECT_EQ(list.grid().ActiveCol(), 1);
    EXPECT_EQ(list.caption, U("データ一覧 [") + list.DbPath() + U("]"));

    // 抽出 by the name alone, in the order 比準表名, 用途区域番号, 条件番号, 項目名.
    list.Extract(U("2027標準"));
    EXPECT_EQ(column(list, 2), (QStringList{U("商業"), U("住宅"), U("住宅"), U("住宅")}));
    EXPECT_EQ(column(list, 5), (QStringList{U("A1"), U("A1"), U("B1"), U("B2")}));
    EXPECT_EQ(list.editorRow, 0);
    // A name with an apostrophe is a value like any other.
    list.Extract(U("O'Brien"));
    EXPECT_EQ(column(list, 3), (QStringList{U("O'Brien")}));
    // An empty drop-down text restricts nothing, as 全表示.
    list.Extract(QString());
    EXPECT_EQ(list.grid().MaxRows(), 6);
    list.ShowAll();
    EXPECT_EQ(list.grid().MaxRows(), 6);

    // Nothing found: an empty grid and a beep.
    list.Extract(U("無い名前"));
    EXPECT_EQ(list.grid().MaxRows(), 0);
    EXPECT_EQ(beeps, 1);
}

// Table names sort by the database's Japanese collation: digits, Latin letters of either width, kana of
// either script (voiced after plain), then kanji; a name in half-width kana is the same name as in hiragana.
TEST_F(TableListsTest, NamesFollowTheJapaneseCollation) {
    const char *names[] = {"標準", "ひょうじゅん", "カク", "がき", "かき", "b表", "Ａ表", "2027標準"};
    for (const char *name : names)
        addTable("住宅", 2, U(name), 1, "街路条件", "A1");
    TableList list(0);
    EXPECT_EQ(list.NameChoices(), (QStringList{U("2027標準"), U("Ａ表"), U("b表"), U("かき"), U("がき"), U("カク"),
                                               U("ひょうじゅん"), U("標準")}));
    addTable("商業", 1, U("ﾋｮｳｼﾞｭﾝ"), 1, "街路条件", "A1");
    EXPECT_EQ(list.NameChoices().size(), 8);
    list.Extract(U("ヒョウジュン"));
    EXPECT_EQ(column(list, 3), (QStringList{U("ﾋｮｳｼﾞｭﾝ"), U("ひょうじゅん")}));
}

TEST_F(TableListsTest, EmptyNameTakesTheAdoptedNameOutsideTheBasicMasterFolder) {
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A1");
    addTable("住宅", 2, U("標準"), 1, "街路条件", "A1");
    TableList list(0);
    appContext().gszKihonPath = path(U("other/"));
    list.TakeEditorKey(U("住宅"), QString());
    EXPECT_EQ(list.name, U("2027標準"));
    list.DATA_LOAD();
    EXPECT_EQ(list.grid().MaxRows(), 1);

    // The basic-master folder, spelt with another case and a trailing separator: no name filter.
    appContext().gszKihonPath = workFile().gszWorkPath.toUpper() + U("/");
    list.TakeEditorKey(U("住宅"), QString());
    EXPECT_EQ(list.name, QString());
    list.DATA_LOAD();
    EXPECT_EQ(list.grid().MaxRows(), 2);
}

TEST_F(TableListsTest, MissingDatabaseLeavesGridAndCaption) {
    TableList list(0);
    EXPECT_FALSE(list.DATA_LOAD(true));
    EXPECT_EQ(list.grid().MaxRows(), 0);
    EXPECT_TRUE(list.caption.isEmpty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(TableListsTest, ClicksTickFromTheAnchorDown) {
    for (const char *item : {"A1", "A2", "A3", "A4", "A5", "A6"})
        addTable("住宅", 2, U("2027標準"), 1, "街路条件", item);
    TableList list(0);
    struct Case {
        const char *name;
        std::vector<std::pair<int, bool>> clicks; // row, shift
        QString ticks;                            // rows 1 to 6
    };
    const Case cases[] = {
        {"a click turns the tick over", {{2, false}, {3, false}, {2, false}}, U("001000")},
        {"shift ticks from the anchor to the row", {{2, false}, {5, true}}, U("011110")},
        {"shift keeps ticked rows ticked", {{3, false}, {4, false}, {2, false}, {5, true}}, U("011110")},
        {"shift above the anchor does nothing", {{4, false}, {2, true}}, U("000100")},
        {"shift without an anchor is a click", {{3, true}}, U("001000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.ShowAll(); // ticks and anchor go with the refill
        for (const auto &[row, shift] : c.clicks)
            list.ClickTick(row, shift);
        QString ticks;
        for (int row = 1; row <= 6; ++row)
            ticks += list.IsTicked(row) ? U("1") : U("0");
        EXPECT_EQ(ticks, c.ticks);
    }
    list.TickAll(true);
    EXPECT_EQ(list.TickedCount(), 6);
    list.TickAll(false);
    EXPECT_EQ(list.TickedCount(), 0);
}

TEST_F(TableListsTest, DeletingTickedTablesRemovesExactlyThemAndEmptiesTheEditor) {
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A1");
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A2");
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A3");
    addTable("住宅", 2, U("2027標準"), 2, "交通条件", "A2"); // same item under another condition: kept
    addTable("住宅", 2, U("O'Brien"), 1, "街路条件", "A1");
    TableList list(0);
    list.ShowAll();
    // Rows: 2027標準 A1, A2, A3, 交通 A2, then O'Brien A1.
    ASSERT_EQ(column(list, 3).last(), U("O'Brien"));
    list.ClickTick(2, false);
    list.ClickTick(5, false);
    EXPECT_EQ(list.DATA_DEL(), 2);
    EXPECT_EQ(list.TickedCount(), 0);
    for (const char *table : {"主テーブル", "見出しテーブル", "格差テーブル"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(hjnFile(), U(table), U("項目名 = 'A2' AND 条件 = '街路条件'")), 0);
        EXPECT_EQ(count(hjnFile(), U(table), U("項目名 = 'A2' AND 条件 = '交通条件'")), 1);
        EXPECT_EQ(count(hjnFile(), U(table), U("比準表名 = 'O''Brien'")), 0);
        EXPECT_EQ(count(hjnFile(), U(table), U("比準表名 = '2027標準'")), 3);
    }

    HijunTable editor;
    editor.SetInputKey({U("住宅"), U("2027標準"), U("街路条件"), U("A2"), 2, 1});
    editor.SS1().SetText(1, 1, U("普通"));
    editor.SelectOption(HijunTable::Option2, 2);
    pickList().hjnKey = {U("住宅"), U("2027標準"), U("街路条件"), U("A2"), 2, 1};
    ClearHjnEditorAfterDelete(&editor);
    for (const QString &t : editor.ImText1)
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(editor.ImNumber1[0], 0);
    EXPECT_EQ(editor.ImNumber1[1], 0);
    EXPECT_TRUE(editor.SS1().GetText(1, 1).isEmpty());
    EXPECT_EQ(editor.Option(HijunTable::Option2), 1);
    const HijunTableKey &key = pickList().hjnKey;
    EXPECT_TRUE(key.gszHjnYoutoKuiki.isEmpty() && key.gszHjnHijunName.isEmpty() && key.gszHjnJoken.isEmpty());
    EXPECT_EQ(key.gdHjnYoutoKuikiNo, 0);
}

TEST_F(TableListsTest, OpeningATableDoesNotSaveTheShownOneFirst) {
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A1");
    addTable("住宅", 2, U("2027標準"), 1, "街路条件", "A2");
    HijunTable editor;
    editor.SetInputKey({U("住宅"), U("2027標準"), U("街路条件"), U("A1")});
    pickList().hjnKey = editor.InputKey();
    editor.SS1().SetText(1, 1, U("変えた"));
    TableList list(0);
    list.ShowAll();
    OpenHjnEntry(list, 2, editor);
    EXPECT_EQ(editor.ImText1[2], U("A2"));
    EXPECT_EQ(editor.SS1().GetText(1, 1), U("普通"));
    EXPECT_EQ(count(hjnFile(), U("見出しテーブル"), U("行タイトル = '変えた'")), 0);
}

TEST_F(TableListsTest, SetListOfKindOneShowsStyleNamesAndDeletesTickedSets) {
    addSet(1, "住宅", 2, U("2027標準"), "様式A");
    addSet(1, "商業", 1, U("2027標準"), "様式B");
    addSet(1, "住宅", 2, QStringLiteral(""));
    addSet(1, "住宅", 2, U("O'Brien"));
    TableList list(1);
    EXPECT_EQ(list.EditorName(), U("SI_YOU_1"));
    EXPECT_EQ(list.NameChoices(), (QStringList{QString(), U("2027標準"), U("O'Brien")}));
    list.TakeEditorKey(QString(), U("2027標準"));
    list.DATA_LOAD();
    EXPECT_EQ(column(list, 2), (QStringList{U("商業"), U("住宅")}));
    EXPECT_EQ(column(list, 4), (QStringList{U("1"), U("2")}));
    EXPECT_EQ(column(list, 5), (QStringList{U("様式B"), U("様式A")}));

    list.ShowAll();
    ASSERT_EQ(list.grid().MaxRows(), 4);
    for (int row = 1; row <= 4; ++row)
        if (list.grid().GetText(3, row) == U("O'Brien") || list.grid().GetText(2, row) == U("商業"))
            list.ClickTick(row, false);
    EXPECT_EQ(list.DATA_DEL(), 2);
    for (const char *table : {"主テーブル", "サブテーブル1"}) {
        EXPECT_EQ(count(youFile(1), U(table), U("書式名 = 'O''Brien' OR 用途区域 = '商業'")), 0) << table;
        EXPECT_GT(count(youFile(1), U(table), U("用途区域 = '住宅' AND 書式名 = '2027標準'")), 0) << table;
    }

    YouinItemSet &set = youinItemSet(1);
    set.youtoKuikiInput = set.youtoKuiki = U("住宅");
    set.shoshikiNameInput = set.shoshikiName = U("2027標準");
    set.youtoKuikiNoInput = set.youtoKuikiNo = 2;
    set.SetCell(2, 1, U("何か"));
    ClearYouEditorAfterDelete(set);
    EXPECT_TRUE(set.youtoKuikiInput.isEmpty() && set.shoshikiNameInput.isEmpty());
    EXPECT_TRUE(set.youtoKuiki.isEmpty() && set.shoshikiName.isEmpty());
    EXPECT_EQ(set.youtoKuikiNoInput, 0);
    EXPECT_EQ(set.youtoKuikiNo, 0);
    EXPECT_NE(set.Cell(2, 1), U("何か"));
}

} // namespace
} // namespace doza
