// The transaction-case condition grid kept in "Vovov.ini": every value form saved, read back as file text and
// restored into a fresh grid; empty values delete their keys; the layout the searches rely on.
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "cases/conditions/ConditionRows.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace condition_ini_test {

using Cells = std::vector<std::pair<int, const char *>>;

// Lays out the condition grid, types into it, saves it, and compares both the text in the ini file
// and a second grid restored from that file. Using a new grid for the restore matters: whatever
// shows up there can only come from the layout, the file or the prefecture passed in.
class ConditionIniTest : public TestEnv {
protected:
    const ConditionKind &kind() const { return *TransactionConditionKind(); }
    // Gives a grid with its rows, cell types and fixed words but no saved conditions; a test calls
    // RestoreConditions itself when it wants them.
    std::unique_ptr<GridModel> fresh() const {
        auto g = std::make_unique<GridModel>();
        LayOutKindGrid(*g, kind());
        return g;
    }
    // The section's entries as key → value; a deleted key is absent.
    std::map<QString, QString> section(const QString &name = U("取引宅地")) const {
        std::map<QString, QString> out;
        // The section comes back as one string with its entries separated by NUL characters. Each
        // is cut at its first equals sign, so a value may itself contain one.
        const QString all = ReadIniSection(name, path(U("Vovov.ini")));
        for (const QString &entry : all.split(QChar(0), Qt::SkipEmptyParts)) {
            const qsizetype eq = entry.indexOf(u'=');
            out[entry.left(eq)] = entry.mid(eq + 1);
        }
        return out;
    }
};

TEST_F(ConditionIniTest, EachFormIsSavedAsItsTextAndRestored) {
    struct Case {
        const char *name;
        int row;
        Cells typed;
        const char *stored; // null: the key is deleted
        Cells restored;     // value cells after the restore (unlisted: empty; column 6 of party rows "を含む")
    };
    // Lists close up and ranges do not. Municipalities typed into columns 2 and 4 are stored as
    // "101,203" and return in columns 2 and 3, while a lone upper bound keeps its leading comma,
    // ",300000", because its position is what marks it as the upper one.
    const std::vector<Case> cases = {
        {"prefecture", 1, {{2, "13"}}, "13", {{2, "13"}}},
        {"empty prefecture: the work file's", 1, {}, nullptr, {{2, "40"}}},
        {"municipalities close up", 2, {{2, "101"}, {4, "203"}}, "101,203", {{2, "101"}, {3, "203"}}},
        {"a code of 0 is not kept", 2, {{3, "0"}, {5, "7"}}, "7", {{2, "7"}}},
        {"second municipality row", 3, {{5, "305"}}, "305", {{2, "305"}}},
        {"text list closes up", 4, {{3, "佐藤 "}, {5, "田中"}}, "佐藤,田中", {{2, "佐藤"}, {3, "田中"}}},
        {"a comma splits the text", 5, {{2, "一丁目,二丁目"}}, "一丁目,二丁目", {{2, "一丁目"}, {3, "二丁目"}}},
        {"date range",
         6,
         {{2, "2020/04/01"}, {4, "2021/03/31"}},
         "2020/04/01,2021/03/31",
         {{2, "2020/04/01"}, {4, "2021/03/31"}}},
        {"upper bound keeps its comma", 18, {{4, "300000"}}, ",300000", {{4, "300000"}}},
        {"lower bound alone has none", 18, {{2, "100"}}, "100", {{2, "100"}}},
        {"a bound of 0 is stored, not restored", 18, {{2, "0"}, {4, "500"}}, "0,500", {{4, "500"}}},
        {"empty range", 18, {}, nullptr, {}},
        {"decimals", 12, {{2, "99.5"}}, "99.5", {{2, "99.5"}}},
        {"choice", 7, {{2, "非公開"}}, "非公開", {{2, "非公開"}}},
        {"party row with the exclusion only", 15, {{6, "を含まない"}}, ",,,,を含まない", {{6, "を含まない"}}},
        {"party row all empty", 16, {{6, ""}}, ",,,", {{6, "を含む"}}},
        {"party row", 15, {{2, "法人"}, {4, "個人"}}, "法人,,個人,,を含む", {{2, "法人"}, {4, "個人"}, {6, "を含む"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, or a key left by the previous one would hide a missing
        // write or a missing delete.
        QFile::remove(path(U("Vovov.ini")));
        const auto grid = fresh();
        GridModel &g = *grid;
        for (const auto &[col, text] : c.typed)
            g.SetText(col, c.row, U(text));
        SaveConditions(g, kind());
        const auto stored = section();
        const QString key = ConditionIniKey(kind(), c.row);
        if (c.stored) {
            // Must stop the test when the key is missing, since at() on the next line would throw.
            ASSERT_TRUE(stored.count(key)) << key.toStdString();
            EXPECT_EQ(stored.at(key), U(c.stored));
        } else {
            EXPECT_FALSE(stored.count(key)) << key.toStdString();
        }
        const auto restored = fresh();
        GridModel &back = *restored;
        // The 40 is the prefecture used when none was saved, which is what the case with the empty
        // prefecture expects back in column 2.
        RestoreConditions(back, kind(), 40);
        // The two party rows have a choice in column 6 that reads を含む from the layout on, so that
        // is their default where other rows expect an empty cell.
        const bool party = c.row == 15 || c.row == 16;
        for (int col = 2; col <= 6; ++col) {
            if (back.CellType(col, c.row) == kCellTypeStaticText)
                continue; // unit words
            QString expected = party && col == 6 ? U("を含む") : QString();
            for (const auto &[rc, text] : c.restored)
                if (rc == col)
                    expected = U(text);
            EXPECT_EQ(back.GetText(col, c.row), expected) << "column " << col;
        }
    }
}

TEST_F(ConditionIniTest, KeysAreTheCaptionsAndEmptyValuesDeleteThem) {
    // The second municipality row gets a 2 after its caption, so the two rows do not overwrite
    // each other's key.
    EXPECT_EQ(ConditionIniKey(kind(), 3), U("市区町村ｺｰﾄﾞ2"));
    EXPECT_EQ(ConditionIniKey(kind(), 15), U("取引当事者(売主のみ)"));
    // Keys left by an earlier use, one with an empty value: they go when their rows are empty.
    WriteIni(U("取引宅地"), U("取引価格"), QString(), U(",1"));
    WriteIni(U("取引宅地"), U("事情補正"), QString(), QString());
    WriteIni(U("取引宅地"), U("SortKey"), QString(), U("管理番号順"));
    const auto grid = fresh();
    GridModel &g = *grid;
    RestoreConditions(g, kind(), 13);
    EXPECT_EQ(g.GetText(4, 18), U("1"));
    EXPECT_EQ(g.GetText(2, 25), QString());
    // With the only bound gone the whole row is empty, so saving has to remove the key and not
    // store an empty value.
    g.SetText(4, 18, QString());
    SaveConditions(g, kind());
    const auto s = section();
    EXPECT_FALSE(s.count(U("取引価格")));
    EXPECT_FALSE(s.count(U("事情補正")));
    EXPECT_EQ(s.at(U("SortKey")), U("管理番号順")); // other keys of the section are left alone
    // Six headings are never stored; the two party rows always are.
    EXPECT_FALSE(s.count(U("価格等")));
    // Five parts stand for columns 2 to 6. The preset choice in the last one keeps the row from
    // ever counting as empty.
    EXPECT_EQ(s.at(U("取引当事者(買主のみ)")), U(",,,,を含む"));
    // The file is Shift-JIS.
    QFile f(path(U("Vovov.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(QByteArray("\x8e\xe6\x88\xf8\x93\x96\x8e\x96\x8e\xd2", 10))); // 取引当事者
}

TEST_F(ConditionIniTest, RestoreSkipsPartsThatDoNotFitAndNeverEmptiesACell) {
    // Parts are restored by position: "abc" is no number and leaves column 2 empty, yet 102 still
    // goes to column 3 and does not move up.
    WriteIni(U("取引宅地"), U("市区町村ｺｰﾄﾞ"), QString(), U("abc,102,,0,105,106"));
    WriteIni(U("取引宅地"), U("評価員名"), QString(), U(" ,鈴木"));
    const auto grid = fresh();
    GridModel &g = *grid;
    // Set before the restore to show that the blank first part of the saved names does not
    // overwrite it, while 鈴木 still reaches column 3.
    g.SetText(2, 4, U("既定"));
    RestoreConditions(g, kind(), 13);
    EXPECT_EQ(g.GetText(2, 2), QString());
    EXPECT_EQ(g.GetText(3, 2), U("102"));
    EXPECT_EQ(g.GetText(5, 2), QString()); // part 3 is 0
    EXPECT_EQ(g.GetText(2, 4), U("既定"));
    EXPECT_EQ(g.GetText(3, 4), U("鈴木"));
}

TEST_F(ConditionIniTest, TheGridIsLaidOutAsTheSearchesReadIt) {
    const auto grid = fresh();
    const GridModel &g = *grid;
    EXPECT_EQ(g.MaxCols(), 6);
    // Row numbers are fixed positions for the code that reads the grid. A row inserted in the
    // middle would shift the conditions below it, which the captions checked at rows 40 and 53
    // would reveal.
    EXPECT_EQ(g.MaxRows(), 53);
    EXPECT_EQ(g.GetText(1, 0), U("取引(宅地)"));
    EXPECT_EQ(g.GetText(1, 40), U("最寄り駅名"));
    EXPECT_EQ(g.GetText(1, 53), U("奥行"));
    EXPECT_EQ(g.ColsFrozen(), 1);
    // In heading rows every cell is fixed text, so nothing can be typed there.
    for (int heading : {17, 24, 35, 39, 44, 50})
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(g.CellType(col, heading), kCellTypeStaticText) << heading;
    // A range: bounds in 2 and 4, unit words fixed in 3 and 5.
    EXPECT_EQ(g.CellType(2, 18), kCellTypeFloat);
    EXPECT_EQ(g.GetText(3, 18), U("円/㎡以上"));
    EXPECT_EQ(g.CellType(3, 18), kCellTypeStaticText);
    EXPECT_EQ(g.GetText(5, 53), U("ｍまで"));
    EXPECT_EQ(g.CellType(2, 6), kCellTypeDate);
    EXPECT_EQ(g.CellType(5, 40), kCellTypeEdit);
    EXPECT_EQ(g.TypeMaxEditLen(5, 40), 30);
    EXPECT_EQ(g.CellType(6, 15), kCellTypeComboBox);
    EXPECT_EQ(g.GetText(6, 16), U("を含む"));
    EXPECT_EQ(g.CellType(6, 14), kCellTypeStaticText);
    EXPECT_EQ(g.CellType(3, 1), kCellTypeStaticText); // the prefecture takes column 2 only
    EXPECT_DOUBLE_EQ(g.RowHeight(53), 12.27);
}

TEST_F(ConditionIniTest, KindsByName) {
    EXPECT_EQ(ConditionKindByName(U("取引宅地"))->spdIndex, 0);
    const ConditionKind *forest = ConditionKindByName(U("取引林地"));
    ASSERT_TRUE(forest);
    EXPECT_EQ(forest->spdIndex, 1);
    EXPECT_FALSE(forest->keepsConditions);
    // Names without a condition grid give null and not a default kind, so the result needs a check
    // before it is used.
    EXPECT_EQ(ConditionKindByName(U("利回り事例")), nullptr);
    EXPECT_EQ(ConditionKindByName(U("開発法")), nullptr);
    // The forest grid keeps nothing.
    GridModel g;
    LayOutKindGrid(g, *forest);
    EXPECT_EQ(g.MaxCols(), 5);
    EXPECT_EQ(g.MaxRows(), 39);
    // A filled cell makes the next check meaningful: nothing is stored because this kind keeps no
    // conditions, not because the grid was empty.
    g.SetText(2, 4, U("鈴木"));
    SaveConditions(g, *forest);
    EXPECT_TRUE(section(U("取引林地")).empty());
    EXPECT_FALSE(ConditionPickList(*forest, g, 2, 4));
}

} // namespace condition_ini_test
} // namespace doza::test
