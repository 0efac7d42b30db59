/*
 * Tests code masters, whose files depend on a kind and, for some kinds, a prefecture, from naming
 * through lookup and list filling to saving an edited grid. The fixture sets the code folder, and
 * two helpers fill it with small municipality and appraiser tables whose odd rows drive the edge
 * cases. Lookups report through the shared mstLookup() pair unless the out-argument form is used,
 * and list filling reads and resets the shared pick list settings. The last test turns to case
 * masters, which live in another folder and use another table.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/PickList.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "support/FakePickList.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::FakeListBox;
using doza::test::FakePickList;
using doza::test::InsertRows;

namespace {

class CodeMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotCodePath);
    }
    // Municipalities of prefecture 40: 行番号, コード, name, print text, official and benchmark prefixes.
    QString makeCities() {
        const QString file = EnsureLotCode(LotCodeCity, 40);
        // Each record has a part to play: the first has stray spaces, the second has code 0, the
        // third has a blank name but a filled 項目３, and the fourth has a blank 項目３.
        InsertRows(file,
                   QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２, 項目３, 項目４) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {{1.0, 12.0, QStringLiteral("福岡市 "), QStringLiteral("福岡"), QStringLiteral(" 福岡-"),
                     QStringLiteral("福岡(県)-")},
                    {2.0, 0.0, QStringLiteral("県内"), QString(), QString(), QString()},
                    {3.0, 30.0, QStringLiteral("  "), QString(), QStringLiteral("空"), QString()},
                    {4.0, 7.0, QStringLiteral("北九州市"), QString(), QStringLiteral("   "), QString()}});
        return file;
    }
    // Appraisers of prefecture 40 with their subcommittee codes.
    QString makeAppraisers() {
        const QString file = EnsureLotCode(LotCodeAppraiser, 40);
        // The last appraiser has a null subcommittee code, so it can appear only when no filter is
        // in force.
        InsertRows(file, QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目５) VALUES (?, ?, ?, ?)"),
                   {{1.0, 101.0, QStringLiteral("青木"), 3.0},
                    {2.0, 102.0, QStringLiteral("井上"), 1.0},
                    {3.0, 103.0, QStringLiteral("上田"), 3.0},
                    {4.0, 104.0, QStringLiteral("江藤"), QVariant()}});
        return file;
    }
};

TEST_F(CodeMasters, FilesByKindAndPrefecture) {
    // Kinds 1 and 2 ignore the prefecture. From kind 3 on, the name is the kind digit and a
    // two-digit prefecture, so kind 4 with prefecture 7 gives 407. A kind outside the list gives
    // an empty name.
    EXPECT_EQ(LotCodeFileName(1, 40), QStringLiteral("sicd_001.MDB"));
    EXPECT_EQ(LotCodeFileName(2, 40), QStringLiteral("sicd_002.MDB"));
    EXPECT_EQ(LotCodeFileName(3, 40), QStringLiteral("sicd_340.MDB"));
    EXPECT_EQ(LotCodeFileName(4, 7), QStringLiteral("sicd_407.MDB"));
    EXPECT_EQ(LotCodeFileName(5, 13), QStringLiteral("sicd_513.MDB"));
    EXPECT_EQ(LotCodeFileName(6, 13), QString());
    EXPECT_EQ(LotCodeEditorRows(4), 500);
    EXPECT_EQ(LotCodeKindName(5), QStringLiteral("ブロック名"));

    const QString file = EnsureLotCode(LotCodeAppraiser, 7);
    EXPECT_EQ(file, path("CODE_SI/sicd_407.MDB"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(pickList().gszMdbPath, file);
}

TEST_F(CodeMasters, LookupsByCodeAndByRow) {
    const QString file = makeCities();
    struct Case {
        double key;
        const char *index;
        const char *name;
        double code;
    } cases[] = {
        {12, "IDX2", "福岡市", 12}, {1, "IDX1", "福岡市", 12},
        {0, "IDX2", "県内", 0},     {30, "IDX2", "", 0}, // found, but its name is blank
        {99, "IDX2", "", 0},
    };
    // The index name decides what the key means: IDX2 searches コード and IDX1 searches 行番号, so 12
    // and 1 reach the same record. Code 0 is a real entry here, so a caller can tell it from a
    // miss only by the text.
    for (const Case &c : cases) {
        mstLookup() = {99, QStringLiteral("old")};
        EXPECT_EQ(LotCode_Lookup(file, c.key, QString::fromUtf8(c.index)), QString::fromUtf8(c.name)) << c.key;
        EXPECT_EQ(mstLookup().gdMstCode, c.code) << c.key;
        EXPECT_EQ(mstLookup().gszMstItem, QString::fromUtf8(c.name)) << c.key;
    }

    // The title page's municipality input also receives the print text when there is one.
    QString printText = QStringLiteral("before");
    // The extra text comes from 項目３ and keeps its leading space, unlike the returned name, which
    // is trimmed.
    LotCode_Lookup(file, 12, QStringLiteral("IDX2"), 1, &printText);
    EXPECT_EQ(printText, QStringLiteral(" 福岡-"));
    printText = QStringLiteral("before");
    // Neither call may write to the pointer: the first passes 0 for the switch, and the second
    // meets a 項目３ made of spaces only. The text "before" therefore has to survive both.
    LotCode_Lookup(file, 12, QStringLiteral("IDX2"), 0, &printText);
    LotCode_Lookup(file, 7, QStringLiteral("IDX2"), 1, &printText); // blank print text
    EXPECT_EQ(printText, QStringLiteral("before"));

    // The out-argument form leaves the shared pair alone.
    mstLookup() = {5, QStringLiteral("kept")};
    double code = -1;
    QString text = QStringLiteral("x");
    EXPECT_EQ(LotCode_LookupOut(file, 7, QStringLiteral("IDX2"), code, text), QStringLiteral("北九州市"));
    EXPECT_EQ(code, 7);
    EXPECT_EQ(text, QStringLiteral("北九州市"));
    // On a missing file both out arguments are still written, replacing 7 and "北九州市" from the call
    // before. A caller never keeps an old result by accident.
    EXPECT_EQ(LotCode_LookupOut(path("CODE_SI/sicd_341.MDB"), 7, QStringLiteral("IDX2"), code, text), QString());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(mstLookup().gdMstCode, 5);
    EXPECT_EQ(mstLookup().gszMstItem, QStringLiteral("kept"));

    EXPECT_EQ(LotCode_Lookup(path("CODE_SI/sicd_341.MDB"), 12, QStringLiteral("IDX2")), QString());
    EXPECT_EQ(mstLookup().gdMstCode, 0);
}

TEST_F(CodeMasters, PointNumberPrefixesOfAMunicipality) {
    const QString file = makeCities();
    struct Case {
        const char *kind;
        const char *result;
    } cases[] = {{"公示地", "福岡-"}, {"基準地", "福岡(県)-"}, {"地価", ""}};
    // "公示地" takes 項目３ and "基準地" takes 項目４, both trimmed. Any other kind name gives an empty text,
    // but the record was found, so its code 12 stays.
    for (const Case &c : cases) {
        EXPECT_EQ(LotCode_LookupPointName(file, 12, QStringLiteral("IDX2"), QString::fromUtf8(c.kind)),
                  QString::fromUtf8(c.result))
            << c.kind;
        EXPECT_EQ(mstLookup().gdMstCode, 12) << c.kind; // the code is kept for any kind name
        EXPECT_EQ(mstLookup().gszMstItem, QString::fromUtf8(c.result)) << c.kind;
    }
    // 項目３ of this record holds "空", yet the blank name alone makes it count as not found.
    EXPECT_EQ(LotCode_LookupPointName(file, 30, QStringLiteral("IDX2"), QStringLiteral("公示地")), QString());
    EXPECT_EQ(mstLookup().gdMstCode, 0);
}

TEST_F(CodeMasters, PickListShowsNamedRowsByRowNumber) {
    const QString file = makeCities();
    // Type and width are settings that filling passes on to the window. The master kind starts at
    // 1 so that its reset to 0 can be seen.
    pickList().giPickListType = 3;
    pickList().giPickListWidth = 20;
    pickList().giPickListMasterKind = 1;
    FakePickList window;
    LotCode_FillList(window, file);
    // Codes are padded to five characters, and the name keeps its trailing space. Code 0 is
    // listed, because a row needs a name to appear, not a code.
    EXPECT_EQ(window.lines, QStringList({QStringLiteral("   12|福岡市 "), QStringLiteral("    0|県内"),
                                         QStringLiteral("    7|北九州市")}));
    // Each line keeps its record: the nameless row 3 is left out, so position and 行番号 part.
    EXPECT_EQ(window.rowNos, QList<qint32>({1, 2, 4}));
    EXPECT_EQ(window.caption, QStringLiteral("固定コード"));
    EXPECT_EQ(window.master, file);
    EXPECT_EQ(window.type, 3);
    EXPECT_EQ(window.width, 20);
    EXPECT_EQ(window.background, kCodeListBackColor);
    EXPECT_EQ(window.enables, 1);
    EXPECT_FALSE(window.bunkaPanel);
    EXPECT_EQ(pickList().giPickListMasterKind, 0);
    EXPECT_EQ(pickList().gszPickListFile, QString());
    EXPECT_EQ(pickList().gszPickListNo, QStringLiteral("0"));

    // A kind name shows the point-number prefix instead of the name.
    FakeListBox box;
    // The name still decides which rows appear, even when another field is shown. Codes 0 and 7
    // have no benchmark prefix and are listed with nothing after the bar, while the nameless row
    // stays out.
    LotCode_FillList(box, file, QStringLiteral("基準地"));
    EXPECT_EQ(box.lines,
              QStringList({QStringLiteral("   12|福岡(県)-"), QStringLiteral("    0|"), QStringLiteral("    7|")}));
    EXPECT_EQ(box.rowNos, QList<qint32>({1, 2, 4}));
    EXPECT_EQ(box.background, kCodeListBackColor);
}

TEST_F(CodeMasters, AppraiserListsFollowTheSubcommitteeFilter) {
    const QString file = makeAppraisers();
    struct Case {
        bool checked;
        double number;
        int rows;
    } cases[] = {{true, 3, 2}, {true, 1, 1}, {true, 9, 0}, {false, 3, 4}, {true, 0, 4}};
    // The filter works only when it is checked and its number is not 0. Number 3 then leaves two
    // of the four appraisers and number 9 none, while an unchecked box or number 0 lists all four,
    // including the one with a null subcommittee code.
    for (const Case &c : cases) {
        FakePickList window;
        window.bunkaChecked = c.checked;
        window.bunkaCode = c.number;
        LotCode_FillList(window, file);
        EXPECT_EQ(window.lines.size(), c.rows) << c.checked << " " << c.number;
        EXPECT_TRUE(window.bunkaPanel);
    }
    FakePickList window;
    window.bunkaChecked = true;
    window.bunkaCode = 3;
    LotCode_FillList(window, file);
    EXPECT_EQ(window.lines, QStringList({QStringLiteral("  101|青木"), QStringLiteral("  103|上田")}));
    // The filter must not renumber anything: the second line still points to record 3.
    EXPECT_EQ(window.rowNos, QList<qint32>({1, 3}));
}

TEST_F(CodeMasters, AMissingMasterHidesTheList) {
    MsgBoxResponder answers;
    // Two answers are queued because the window and the list box each report the missing file. The
    // final check fails if either message does not come.
    answers.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
    answers.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
    FakePickList window;
    LotCode_FillList(window, path("CODE_SI/sicd_002.MDB"));
    EXPECT_TRUE(window.hidden);
    EXPECT_EQ(window.master, QString()); // the window keeps its previous master
    FakeListBox box;
    LotCode_FillList(box, path("CODE_SI/sicd_002.MDB"));
    EXPECT_TRUE(box.hidden);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(CodeMasters, SavingAGridRewritesItsRowsAndKeepsTheRest) {
    const QString file = EnsureLotCode(LotCodeEra, 0);
    std::vector<QVariantList> old;
    // Twelve records are two more than the editor's grid holds for this kind, so the last two show
    // what a save does to rows beyond the grid.
    for (int i = 1; i <= 12; ++i)
        old.push_back({double(i), double(100 + i), QStringLiteral("古%1").arg(i)});
    InsertRows(file, QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"), old);

    // The list starts with empty string lists, so rows without a single cell are part of what
    // saving must handle.
    QList<QStringList> grid(LotCodeEditorRows(LotCodeEra));
    grid[0] = {QStringLiteral("1"), QStringLiteral("明治")};
    grid[1] = {QStringLiteral("4"), QStringLiteral("令和")};
    LotCode_SaveGrid(LotCodeEra, 0, grid);

    // The ten grid rows replace records 1 to 10, and blank ones overwrite the old names with empty
    // text. Records 11 and 12 lie past the grid and stay as they were.
    EXPECT_EQ(
        ColumnValues(file, QStringLiteral("SELECT 項目１ FROM 主テーブル ORDER BY 行番号")),
        QVariantList({QStringLiteral("明治"), QStringLiteral("令和"), QString(), QString(), QString(), QString(),
                      QString(), QString(), QString(), QString(), QStringLiteral("古11"), QStringLiteral("古12")}));
    // Empty grid rows keep no code; readers take that as 0.
    const QVariantList codes = ColumnValues(file, QStringLiteral("SELECT コード FROM 主テーブル ORDER BY 行番号"));
    EXPECT_EQ(codes.value(0).toDouble(), 1);
    EXPECT_EQ(codes.value(1).toDouble(), 4);
    // The old code 103 is gone and null stands in its place, not 0. Code that reads this column
    // directly has to expect that.
    EXPECT_TRUE(codes.value(2).isNull());
    EXPECT_EQ(codes.value(11).toDouble(), 112);
    EXPECT_EQ(LotCode_Lookup(file, 4, QStringLiteral("IDX2")), QStringLiteral("令和"));

    // Kind 0 must return quietly.
    LotCode_SaveGrid(0, 0, grid); // nothing to do
}

TEST_F(CodeMasters, AnAppraiserGridMapsItsColumnsToTheirFields) {
    // A missing file is made first.
    QList<QStringList> grid(3);
    // The cells follow the editor's column order, which differs from the field numbers: the fifth
    // cell belongs in 項目8, the seventh in 項目4 and the ninth in 項目7. Distinct values make a swapped
    // pair visible.
    grid[0] = {QStringLiteral("1234"),   QStringLiteral("青木"),   QStringLiteral("092-000"),
               QStringLiteral("博多区"), QStringLiteral("中央区"), QStringLiteral("ｱｵｷ"),
               QStringLiteral("40"),     QStringLiteral("3"),      QStringLiteral("092-111")};
    grid[1] = {QStringLiteral("5"), QStringLiteral("井上")}; // numbers left blank
    LotCode_SaveGrid(LotCodeAppraiser, 40, grid);
    const QString file = path("CODE_SI/sicd_440.MDB");
    ASSERT_TRUE(QFile::exists(file));

    Database db;
    ASSERT_TRUE(DB_Open(db, file));
    // Ordering by 行番号 makes the first record grid[0] and the next one grid[1].
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル ORDER BY 行番号"), RecordsetType::Snapshot);
    EXPECT_EQ(rs.Value(QStringLiteral("コード")).toDouble(), 1234);
    // The digit is half-width here but full-width in the SQL of the other tests, so field access
    // has to treat the two spellings as one name.
    EXPECT_EQ(rs.Value(QStringLiteral("項目1")).toString(), QStringLiteral("青木"));
    EXPECT_EQ(rs.Value(QStringLiteral("項目2")).toString(), QStringLiteral("092-000"));
    EXPECT_EQ(rs.Value(QStringLiteral("項目3")).toString(), QStringLiteral("博多区"));
    EXPECT_EQ(rs.Value(QStringLiteral("項目8")).toString(), QStringLiteral("中央区"));
    EXPECT_EQ(rs.Value(QStringLiteral("項目6")).toString(), QStringLiteral("ｱｵｷ"));
    EXPECT_EQ(rs.Value(QStringLiteral("項目4")).toDouble(), 40);
    EXPECT_EQ(rs.Value(QStringLiteral("項目5")).toDouble(), 3);
    EXPECT_EQ(rs.Value(QStringLiteral("項目7")).toString(), QStringLiteral("092-111"));
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("項目4")).toDouble(), 0);
    EXPECT_FALSE(rs.Value(QStringLiteral("項目4")).isNull());
    EXPECT_EQ(rs.Value(QStringLiteral("項目7")).toString(), QString());
    rs.Close();
    DB_Close(db);
}

TEST_F(CodeMasters, CaseMasterSecondTextByLiteralValue) {
    folders().gszCaseMasterPath = path("MST");
    QDir().mkpath(path("MST"));
    const QString file = path("MST/MST_211.MDB");
    Database db;
    // This master has the second text field 内容２. The one created near the end of the test lacks
    // it.
    Create_MasterDB(6, 40, file, db);
    InsertRows(file, QStringLiteral("INSERT INTO マスタ (内容, 内容２) VALUES (?, ?)"),
               {{QStringLiteral("駅前'通り"), QStringLiteral("ｴｷﾏｴ")}, {QStringLiteral("本町"), QVariant()}});
    // The apostrophe belongs to the stored text, so the value must be compared as a whole instead
    // of ending a quoted string early.
    EXPECT_EQ(CaseMaster_GetNaiyou2(file, QStringLiteral("駅前'通り")), QStringLiteral("ｴｷﾏｴ"));
    EXPECT_EQ(CaseMaster_GetNaiyou2(file, QStringLiteral("本町")), QString());
    // Taken as a plain value, this text equals no 内容 and gives nothing. Pasted into the SQL, it
    // would make the condition true for both records.
    EXPECT_EQ(CaseMaster_GetNaiyou2(file, QStringLiteral("' OR '1'='1")), QString());
    EXPECT_EQ(CaseMaster_GetNaiyou2(path("MST/MST_299.MDB"), QStringLiteral("本町")), QString());
    // A master without the second text gives the empty text too.
    Database other;
    Create_MasterDB(1, 10, path("MST/MST_298.MDB"), other);
    InsertRows(path("MST/MST_298.MDB"), QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 1, ?)"),
               {{QStringLiteral("本町")}});
    // The record "本町" exists here, so the empty result comes from the absent field and not from a
    // failed search.
    EXPECT_EQ(CaseMaster_GetNaiyou2(path("MST/MST_298.MDB"), QStringLiteral("本町")), QString());
}

} // namespace
