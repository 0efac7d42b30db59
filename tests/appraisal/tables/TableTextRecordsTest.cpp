#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/TableTextRecords.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/Cp932.h"
#include "support/QuotedTextCases.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class TableTextRecordsTest : public test::TestEnv {
protected:
    QString file(const char *name = "REC.TXT") const { return path(U(name)); }

    template <class Write> QByteArray write(Write &&w, const char *name = "REC.TXT") {
        ClsTextFile f;
        EXPECT_TRUE(f.WriteOpenText(file(name), true));
        w(f);
        f.CloseText();
        return readFile(U(name));
    }
    void put(const QString &text, const char *name = "REC.TXT") { writeFile(U(name), ToCp932(text)); }

    // Three headings, differences and a filled matrix; the title of row 2 holds a comma and a space.
    static void fillTable(HijunTable &t) {
        const char *titles[] = {"優る", "普通, やや", "劣る"};
        for (int r = 1; r <= 3; ++r) {
            t.SS1().SetText(1, r, U(titles[r - 1]));
            t.SS1().SetText(2, r, QString::number(10 - 10 * r));
            for (int c = 3; c <= 5; ++c)
                t.SS1().SetText(c, r, QString::number((c - 2 - r) * 10));
        }
        t.SS1().SetText(4, 2, QString::number(2.5));
        t.SelectOption(HijunTable::Option2, 1);
        t.SelectOption(HijunTable::Option3, 2);
        t.SelectOption(HijunTable::Option4, 3);
        t.ImNumber1[0] = 2;
        t.ImNumber1[1] = 4;
    }
};

const HijunTableKey kKey{U("住宅"), U("2027標準"), U("環境条件"), U("上水道"), 2, 4};

// Titles and key texts with quotes, commas and line breaks: each comes back exactly, or the check names it with
// the table and the item before anything is written.
TEST_F(TableTextRecordsTest, EveryTextReadsBackOrIsNamed) {
    for (const auto &k : test::kItemReaderTextCases) {
        HijunTable t;
        fillTable(t);
        const QString text = QString::fromUtf8(k.text);
        t.SS1().SetText(1, 2, text);
        HijunTableKey key = kKey;
        key.gszHjnJoken = text;
        UncarriedTexts uncarried;
        EXPECT_EQ(CheckTxt_HJN(key, t, uncarried), !k.named) << k.text;
        if (k.named) {
            const QString box = uncarried.message(U("SI_HJN.TXT"));
            EXPECT_EQ(uncarried.size(), 2);
            EXPECT_TRUE(box.contains(U("上水道")) && box.contains(U("条件")) && box.contains(U("2行1列")))
                << box.toStdString();
            continue;
        }
        write([&](ClsTextFile &f) {
            WriteTableTextHeader(f, 1);
            WriteTxt_HJN(f, key, t);
        });
        ClsTextFile in;
        ASSERT_TRUE(in.ReadOpenText(file()));
        const TableTextHeader h = ReadTableTextHeader(in);
        HijunTable back;
        HijunTableKey backKey;
        ReadTxt_HJN(in, h.version, back, backKey);
        EXPECT_EQ(backKey.gszHjnJoken, text) << k.text;
        EXPECT_EQ(back.SS1().GetText(1, 2), text) << k.text;
        EXPECT_EQ(back.SS1().GetText(1, 3), t.SS1().GetText(1, 3)) << k.text;
        QString rest;
        EXPECT_FALSE(in.FileReadItem(rest)) << k.text;
    }
}

// A 3-heading table is one line of 27 items; read back it gives the same key, options, titles and cells,
// the matrix headings follow the titles, and written again it gives the same bytes.
TEST_F(TableTextRecordsTest, ComparisonTableRoundTripsByteForByte) {
    HijunTable t;
    fillTable(t);
    const QByteArray bytes = write([&](ClsTextFile &f) {
        WriteTableTextHeader(f, 1);
        WriteTxt_HJN(f, kKey, t);
    });
    const QString text = FromCp932(bytes);
    const QStringList lines = text.split(U("\r\n"));
    ASSERT_EQ(lines.size(), 3); // header, record, nothing after the last line end
    EXPECT_EQ(lines[0], U("\"固定2024\",1"));
    EXPECT_TRUE(
        lines[1].startsWith(U("\"住宅\",\"2027標準\",\"環境条件\",\"上水道\",2,4,1,2,3,3,3,5,\"優る\",\"0\",")));
    EXPECT_TRUE(lines[1].contains(U("\"普通, やや\",\"-10\",\"-10\",\"2.5\",\"10\",")));

    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    const TableTextHeader h = ReadTableTextHeader(in);
    EXPECT_EQ(h.version, U("固定2024"));
    EXPECT_EQ(h.count, 1);
    HijunTable back;
    HijunTableKey key;
    ClearGrid_HJN(back);
    ReadTxt_HJN(in, h.version, back, key);
    EXPECT_FALSE(in.FileReadGetLine().size()); // the whole record was consumed
    EXPECT_EQ(key.gszHjnKomokuName, U("上水道"));
    EXPECT_EQ(key.gdHjnYoutoNo, 4);
    EXPECT_EQ(back.ImText1[3], U("2027標準"));
    EXPECT_EQ(back.ImNumber1[0], 2);
    EXPECT_EQ(back.Option(HijunTable::Option3), 2);
    EXPECT_EQ(back.Option(HijunTable::Option4), 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(back.SS1().GetText(c, r), t.SS1().GetText(c, r)) << r << "," << c;
    EXPECT_EQ(back.SS1().GetText(4, 0), U("普通, やや"));
    EXPECT_EQ(back.SS1().GetText(5, 0), U("劣る"));
    EXPECT_EQ(back.SS1().TypeHAlign(1, 1), 0); // 文字: left-aligned titles

    const QByteArray again = write(
        [&](ClsTextFile &f) {
            WriteTableTextHeader(f, 1);
            WriteTxt_HJN(f, key, back);
        },
        "AGAIN.TXT");
    EXPECT_EQ(again, bytes);
}

// An empty table writes 12 items and no line end, and the next record follows on the same line; empty
// cells come back as 0, a missing rounding choice as option 5, "建ぺい率" as "建蔽率", and a file that ends
// inside a record is an error.
TEST_F(TableTextRecordsTest, EmptyTablesOldFilesAndTruncatedRecords) {
    HijunTable empty;
    ClearGrid_HJN(empty);
    HijunTable two;
    two.SS1().SetText(1, 1, U("有"));
    two.SS1().SetText(1, 2, QString());
    two.SS1().SetText(3, 2, U("5"));
    two.SelectOption(HijunTable::Option2, 2);
    const QByteArray bytes = write([&](ClsTextFile &f) {
        WriteTableTextHeader(f, 2);
        WriteTxt_HJN(f, {U("住宅"), U("標準"), U("街路条件"), U("空"), 1, 1}, empty);
        WriteTxt_HJN(f, {U("商業"), U("標準"), U("行政条件"), U("建ぺい率"), 3, 4}, two);
    });
    EXPECT_TRUE(FromCp932(bytes).contains(U(",0,0,0,\"商業\"")));

    // The same records as an untagged file of the oldest layout, rounding 0.
    put(U("2,\"住宅\",\"標準\",\"街路条件\",\"空\",1,1,1,1,1,0,0,0,\"商業\",\"標準\",\"行政条件\",\"建ぺい率\",3,4,2,1,"
          "0,"
          "2,2,3,\"有\",\"\",\"\",\"\",\"\",\"5\"\r\n"),
        "OLD.TXT");
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file("OLD.TXT")));
    const TableTextHeader h = ReadTableTextHeader(in);
    EXPECT_EQ(h.version, U("H10"));
    EXPECT_EQ(h.count, 2);
    HijunTable t;
    HijunTableKey key;
    ReadTxt_HJN(in, h.version, t, key);
    EXPECT_EQ(key.gszHjnKomokuName, U("空"));
    EXPECT_EQ(t.SS1().DataRowCnt(), 0);
    ClearGrid_HJN(t);
    ReadTxt_HJN(in, h.version, t, key);
    EXPECT_EQ(key.gszHjnKomokuName, U("建蔽率"));
    EXPECT_EQ(t.ImText1[2], U("建蔽率"));
    EXPECT_EQ(t.Option(HijunTable::Option4), 5);
    EXPECT_EQ(t.Option(HijunTable::Option2), 2);
    EXPECT_EQ(t.SS1().TypeHAlign(1, 1), 1); // 数値(未満): right-aligned titles
    EXPECT_EQ(t.SS1().GetText(1, 2), QString());
    EXPECT_EQ(t.SS1().GetText(2, 1), U("0"));
    EXPECT_EQ(t.SS1().GetText(3, 2), U("5"));
    EXPECT_EQ(t.SS1().GetText(3, 0), U("有"));

    put(U("\"固定2024\",1\r\n\"住宅\",\"標準\",\"街路条件\",\"幅員\",1,1,1,1,1,2,2,3,\"a\",\"1\"\r\n"), "CUT.TXT");
    ClsTextFile cut;
    ASSERT_TRUE(cut.ReadOpenText(file("CUT.TXT")));
    ReadTableTextHeader(cut);
    EXPECT_THROW(ReadTxt_HJN(cut, U("固定2024"), t, key), TableTextError);
}

// The header rule: recognised tags, later tags, and the untagged count.
TEST_F(TableTextRecordsTest, HeaderTags) {
    const std::tuple<const char *, const char *, int> cases[] = {
        {"\"固定2024\",3", "固定2024", 3},
        {"\"H18固定\",4", "H18固定", 4},
        {"\"H24固定\",5", "H24固定", 5},
        {"\"H23KO\",6", "H23KO", 6},
        {"12", "H10", 12},
        {"\"H12\",7", "H10", 0},
    };
    for (const auto &[text, version, count] : cases) {
        put(U(text) + U("\r\n"));
        ClsTextFile in;
        ASSERT_TRUE(in.ReadOpenText(file()));
        const TableTextHeader h = ReadTableTextHeader(in);
        EXPECT_EQ(h.version, U(version)) << text;
        EXPECT_EQ(h.count, count) << text;
    }
}

// Kind 1: 34 row lines, the rows without a group written empty and left alone by the reader, 要因項目
// normalised; the record round-trips byte for byte.
TEST_F(TableTextRecordsTest, ItemSetKind1RowsAndRoundTrip) {
    YouinItemSet set(1);
    set.youtoKuiki = U("住宅");
    set.shoshikiName = U("2027標準");
    set.styleNameInput = U("親子");
    set.youtoKuikiNoInput = 2;
    set.SetCell(2, 5, U("建ぺい率"));
    set.SetCell(4, 5, U("リニア"));
    set.SetCell(2, 7, U("書かれない"));
    const QByteArray bytes = write([&](ClsTextFile &f) { WriteTxt_YOU(f, set); });
    const QStringList lines = FromCp932(bytes).split(U("\r\n"));
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[0], U("\"住宅\",\"2027標準\",\"親子\",2,34"));
    EXPECT_EQ(lines[1], U("\"街路条件\",\"道路幅員\",\"道路幅員\",\"\""));
    EXPECT_EQ(lines[5], U("\"街路条件\",\"建ぺい率\",\"\",\"リニア\""));
    EXPECT_EQ(lines[7], U("\"\",\"\",\"\",\"\""));
    EXPECT_EQ(lines[34], U("\"\",\"\",\"\",\"\""));

    YouinItemSet back(1);
    back.SetCell(2, 7, U("残る"));
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    ReadTxt_YOU(in, U("固定2024"), back);
    EXPECT_EQ(back.youtoKuikiInput, U("住宅"));
    EXPECT_EQ(back.shoshikiName, U("2027標準"));
    EXPECT_EQ(back.styleNameInput, U("親子"));
    EXPECT_EQ(back.youtoKuikiNo, 2);
    EXPECT_EQ(back.Cell(2, 5), U("建蔽率"));
    EXPECT_EQ(back.Cell(4, 5), U("リニア"));
    EXPECT_EQ(back.Cell(2, 7), U("残る"));

    const QByteArray again = write([&](ClsTextFile &f) { WriteTxt_YOU(f, back); }, "AGAIN.TXT");
    EXPECT_EQ(FromCp932(again), FromCp932(bytes).replace(U("建ぺい率"), U("建蔽率")));
}

// Kinds 3 and 4 by version: rows of current files in place, of older files moved by the old-layout map
// (a row without a place dropped); kind 4 normalises every cell, kinds 2 and 3 none; "H11" names row 73.
TEST_F(TableTextRecordsTest, ItemSetVersionsAndNormalisation) {
    auto record = [](int kind, int rows, const std::map<int, QStringList> &carried) {
        const int cells = kind == 4 ? 8 : 3;
        QString out = U("\"住宅\",\"標準\",1,") + QString::number(rows) + U("\r\n");
        for (int r = 1; r <= rows; ++r) {
            const auto it = carried.find(r);
            QStringList items{it == carried.end() ? U("\"\"") : U("\"g\"")};
            for (int c = 0; c < cells; ++c)
                items << U("\"") + (it == carried.end() ? QString() : it->second.value(c)) + U("\"");
            out += items.join(u',') + U("\r\n");
        }
        return out;
    };
    const QStringList row{U("建ぺい率"), U("比準"), U("リニア"), U("標"), U("取"), U("間"), U("造"), U("公")};
    const std::map<int, QStringList> carried{{1, row}, {32, row}, {66, row}, {45, row}};

    struct Case {
        int kind;
        const char *version;
        int rowOf1, rowOf66; // where file rows 1 and 66 land
        bool normalised;
    };
    const Case cases[] = {
        {4, "固定2024", 1, 66, true}, {4, "H21", 2, 74, true}, {3, "H21", 1, 66, false}, {3, "H20", 2, 74, false}};
    for (const Case &c : cases) {
        put(record(c.kind, 75, carried));
        YouinItemSet set(c.kind);
        ClsTextFile in;
        ASSERT_TRUE(in.ReadOpenText(file()));
        ReadTxt_YOU(in, U(c.version), set);
        EXPECT_TRUE(in.FileReadGetLine().isEmpty());
        const QString name = c.normalised ? U("建蔽率") : U("建ぺい率");
        EXPECT_EQ(set.Cell(1, c.rowOf1), name) << c.kind << c.version;
        EXPECT_EQ(set.Cell(1, c.rowOf66), name) << c.kind << c.version;
        EXPECT_EQ(set.Cell(3, c.rowOf66), U("リニア"));
        if (c.kind == 4)
            EXPECT_EQ(set.Cell(8, c.rowOf1), U("公"));
        if (c.rowOf1 == 2) // old layout: file row 32 has no place, row 45 moves to 27
            EXPECT_EQ(set.Cell(2, 27), U("比準"));
    }

    for (int kind : {3, 4}) {
        put(record(kind, 75, {{65, {U("x"), U("比準"), U("")}}}));
        YouinItemSet set(kind);
        ClsTextFile in;
        ASSERT_TRUE(in.ReadOpenText(file()));
        ReadTxt_YOU(in, U("H11"), set);
        EXPECT_EQ(set.Cell(1, 73), U("【その他条件】")) << kind;
        EXPECT_EQ(set.Cell(2, 73), U("比準")) << kind;
    }

    put(record(2, 11, {{1, {U("建ぺい率"), U("標"), U("")}}}));
    YouinItemSet set2(2);
    ClsTextFile in2;
    ASSERT_TRUE(in2.ReadOpenText(file()));
    // kind 2 has cells in columns 2 to 4
    ReadTxt_YOU(in2, U("固定2024"), set2);
    EXPECT_EQ(set2.Cell(2, 1), U("建ぺい率"));
}

// Kinds 2 to 4 write 用途区域番号 and the whole grid height on the header line, each row line its group, and
// the empty group (with empty cells) for the rows that carry no data; kind 3 writes columns 1 to 3.
TEST_F(TableTextRecordsTest, ItemSetKinds2To4HeaderAndRowGroups) {
    struct Case {
        int kind;
        int rows;
        std::vector<std::pair<int, const char *>> groups; // row, group written
    };
    const Case cases[] = {
        {2, 11, {{1, "画地条件"}, {10, "画地条件"}, {11, ""}}},
        {3, 83, {{1, ""}, {2, ""}, {3, "街路条件"}, {8, "街路条件"}, {9, "街路条件その他"}, {18, "街路条件その他"},
                 {19, "交通条件"}, {26, "交通条件その他"}, {36, "環境条件"}, {45, "環境条件その他"},
                 {55, "行政条件"}, {63, "行政条件その他"}, {72, "行政条件その他"}, {73, "その他条件"},
                 {82, "その他条件"}, {83, "その他条件"}}},
        {4, 83, {{2, ""}, {3, "街路条件"}, {83, "その他条件"}}},
    };
    for (const Case &c : cases) {
        YouinItemSet set(c.kind);
        set.youtoKuiki = U("住宅");
        set.shoshikiName = U("2027標準");
        set.youtoKuikiNoInput = 2;
        const int first = c.kind == 2 ? 2 : 1;
        const int last = c.kind == 2 ? 4 : c.kind == 3 ? 3 : 8;
        for (const auto &[row, group] : c.groups)
            set.SetCell(last, row, U("末"));
        const QStringList lines = FromCp932(write([&](ClsTextFile &f) { WriteTxt_YOU(f, set); })).split(U("\r\n"));
        ASSERT_EQ(lines.size(), c.rows + 2) << c.kind;
        EXPECT_EQ(lines[0], U("\"住宅\",\"2027標準\",2,") + QString::number(c.rows)) << c.kind;
        for (const auto &[row, group] : c.groups) {
            const QStringList items = lines[row].split(u',');
            ASSERT_EQ(items.size(), last - first + 2) << c.kind << " row " << row;
            EXPECT_EQ(items[0], U("\"") + U(group) + U("\"")) << c.kind << " row " << row;
            EXPECT_EQ(items.last(), *group ? U("\"末\"") : U("\"\"")) << c.kind << " row " << row;
        }
    }
}

// Readers skip blanks before an item, take an unquoted item to the next comma, and read a number item that
// is empty or not numeric as 0.
TEST_F(TableTextRecordsTest, ItemsWithBlanksAndNumbersThatAreNone) {
    put(U("  \"住宅\", \"標準\",  x,1\r\n \"画地条件\", \"間口\",\"a b\",\"\"\r\n"));
    YouinItemSet set(2);
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    ReadTxt_YOU(in, U("固定2024"), set);
    EXPECT_EQ(set.youtoKuiki, U("住宅"));
    EXPECT_EQ(set.shoshikiName, U("標準"));
    EXPECT_EQ(set.youtoKuikiNo, 0);
    EXPECT_EQ(set.Cell(2, 1), U("間口"));
    EXPECT_EQ(set.Cell(3, 1), U("a b"));
    // A file that ends before the next record is an error, not an empty set.
    EXPECT_THROW(ReadTxt_YOU(in, U("固定2024"), set), TableTextError);
}

} // namespace
} // namespace doza
