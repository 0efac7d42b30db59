/*
 * Saves the rows of a sheet into a database file under the test's data folder and loads them into
 * a second sheet. The fixture holds the sheet, a log of its busy calls and the path of the file.
 * S01H_SaveDiffs and S01H_LoadDiffs find their rows by a DiffRowsKey and a column, while stored()
 * goes round both and reads the table itself. A load writes into the sheet it is given, so the
 * tests put marker texts in it beforehand to see which cells stay as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "cases/DirectDiffSheet.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class DirectDiffSheetTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        workFile().glFileNo = 2;
        QDir().mkpath(path("Data/0002"));
        dbPath = path("Data/0002/SI_S01_H.MDB");
        sheet.cardLoading = &loading;
        // Logs the flag, the status text and the loading counter as they are at the moment of the
        // call. An entry "0::0" therefore proves that the status was already emptied when the busy
        // state ended.
        sheet.busy = [this](bool on) {
            busyCalls << QStringLiteral("%1:%2:%3").arg(on).arg(sheet.status).arg(loading);
        };
        fill(sheet);
    }

    // The factor names of the sheet, with texts in the rows that are never stored.
    static void fill(DirectDiffSheet &s) {
        // The names are padded with a blank on both sides, yet the tests find "要因2" in the table,
        // so a save has to trim them.
        s.rows.SetMaxCols(13);
        s.rows.SetMaxRows(33);
        for (int row = 1; row <= 33; ++row)
            s.rows.SetText(1, row, QStringLiteral(" 要因%1 ").arg(row));
    }

    // Joins nine fields of a row with "|", so an empty field shows as two bars side by side:
    // "5||0" is number 5, no 管理番号 and 番号１ 0.
    QStringList stored(const QString &where = U("1 = 1")) {
        QStringList out;
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE ") + where + U(" ORDER BY 種類, 要因"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList f;
            for (const char *n :
                 {"種類", "対象地番号", "対象地番号１", "管理番号", "番号１", "条件", "要因", "内容", "格差"})
                f << Nz_Str(rs.Value(U(n)));
            out << f.join(U("|"));
        }
        db.Close();
        return out;
    }

    DirectDiffSheet sheet;
    int loading = 0;
    QStringList busyCalls;
    QString dbPath;
    // The subject has no case of its own, so its 管理番号 is stored empty and its 番号１ as 0. The rental
    // key fills the same two places with R and 3.
    const DiffRowsKey subject{U("対象地"), U("D-1"), 5, 0, {}, 0, 0};
    const DiffRowsKey rental{U("賃貸事例"), U("D-1"), 5, 0, U("R"), 3, 0};
};

TEST_F(DirectDiffSheetTest, SubjectRowsRoundTrip) {
    for (int row = 1; row <= 33; ++row)
        sheet.rows.SetText(DirectDiffSheet::kSubjectCol, row, QStringLiteral("内容%1").arg(row));
    S01H_SaveDiffs(sheet, subject, DirectDiffSheet::kSubjectCol); // the file is made on the way
    EXPECT_EQ(busyCalls, (QStringList{U("1:対象地－D-1－5－呼出中・・:0"), U("0::0")}));

    const QStringList rows = stored();
    // 22 rows from the first range and 7 from the second make 29; the rows between and around them
    // are headings or unused and get no record.
    ASSERT_EQ(rows.size(), 29); // rows 2-23 and 25-31
    EXPECT_TRUE(rows.contains(U("対象地|D-1|5||0|建物格差修正|要因2|内容2|0")));
    EXPECT_TRUE(rows.contains(U("対象地|D-1|5||0|地域要因|要因8|内容8|0")));
    EXPECT_TRUE(rows.contains(U("対象地|D-1|5||0|基準階格差修正|要因31|内容31|0")));
    for (int row : {1, 24, 32})
        EXPECT_TRUE(stored(QStringLiteral("要因 = '要因%1'").arg(row)).isEmpty()) << row;

    DirectDiffSheet back;
    fill(back);
    // Row 24 has no record, so a load must not touch the text put here.
    back.rows.SetText(DirectDiffSheet::kSubjectCol, 24, U("見出し"));
    S01H_LoadDiffs(back, subject, DirectDiffSheet::kSubjectCol);
    EXPECT_EQ(back.rows.GetText(4, 2), U("内容2"));
    EXPECT_EQ(back.rows.GetText(4, 31), U("内容31"));
    EXPECT_EQ(back.rows.GetText(4, 24), U("見出し"));
    EXPECT_EQ(back.rows.GetText(4, 32), QString());
    EXPECT_EQ(back.status, QString());
}

// A rental case keeps its differences beside the content, row 8 in the content column itself; a difference 0
// leaves the shown cell alone, and saving again edits the rows.
TEST_F(DirectDiffSheetTest, RentalRowsCarryTheirDifferences) {
    // The content stands in this column and the difference in the one to its right. Row 8 has a
    // single cell for both, so "-3.5" ends up in 内容 and in 格差.
    const int col = DirectDiffSheet::RentalCol(2);
    sheet.rows.SetText(col, 8, U("-3.5"));
    sheet.rows.SetText(col, 9, U("6m"));
    sheet.rows.SetText(col + 1, 9, U("-2"));
    sheet.rows.SetText(col, 10, U("大宮"));
    sheet.rows.SetText(col, 25, U("50㎡"));
    sheet.rows.SetText(col + 1, 25, U("1.5"));
    S01H_SaveDiffs(sheet, rental, col);
    // The second save must find the records of the first; if it added new ones, the count below
    // would be 58.
    S01H_SaveDiffs(sheet, rental, col);
    EXPECT_EQ(stored().size(), 29);
    EXPECT_EQ(stored(U("要因 = '要因8'")), QStringList{U("賃貸事例|D-1|5|R|3|地域要因|要因8|-3.5|-3.5")});
    EXPECT_EQ(stored(U("要因 = '要因9'")), QStringList{U("賃貸事例|D-1|5|R|3|地域要因|要因9|6m|-2")});

    DirectDiffSheet back;
    fill(back);
    back.rows.SetText(col, 8, U("x"));
    // Row 10 is saved without a difference, which is stored as 0, so this text has to survive the
    // load.
    back.rows.SetText(col + 1, 10, U("旧"));
    S01H_LoadDiffs(back, rental, col);
    EXPECT_EQ(back.rows.GetText(col, 8), U("-3.5"));
    EXPECT_EQ(back.rows.GetText(col, 9), U("6m"));
    EXPECT_EQ(back.rows.GetText(col + 1, 9), U("-2"));
    EXPECT_EQ(back.rows.GetText(col, 10), U("大宮"));
    EXPECT_EQ(back.rows.GetText(col + 1, 10), U("旧"));
    EXPECT_EQ(back.rows.GetText(col + 1, 25), U("1.5"));

    // The subject's rows are another set.
    DirectDiffSheet none;
    fill(none);
    S01H_LoadDiffs(none, subject, DirectDiffSheet::kSubjectCol);
    EXPECT_EQ(none.rows.GetText(DirectDiffSheet::kSubjectCol, 9), QString());
}

TEST_F(DirectDiffSheetTest, EmptyKeyTouchesNothingAndALoadMakesTheMissingFile) {
    // A 管理番号 of blanks counts as no case. Both calls then return before they make the file, report
    // busy or change the status.
    const DiffRowsKey emptySlot{U("賃貸事例"), U("D-1"), 5, 0, U("  "), 0, 0};
    sheet.status = U("前");
    S01H_SaveDiffs(sheet, emptySlot, DirectDiffSheet::RentalCol(1));
    S01H_LoadDiffs(sheet, emptySlot, DirectDiffSheet::RentalCol(1));
    EXPECT_FALSE(QFileInfo::exists(dbPath));
    EXPECT_TRUE(busyCalls.isEmpty());
    EXPECT_EQ(sheet.status, U("前"));

    sheet.rows.SetText(DirectDiffSheet::kSubjectCol, 2, U("残る"));
    S01H_LoadDiffs(sheet, subject, DirectDiffSheet::kSubjectCol);
    EXPECT_TRUE(QFileInfo::exists(dbPath));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(sheet.rows.GetText(DirectDiffSheet::kSubjectCol, 2), U("残る"));
}

// One failing row leaves none of the call's rows behind.
TEST_F(DirectDiffSheetTest, SaveIsAllOrNothing) {
    S01H_SaveDiffs(sheet, subject, DirectDiffSheet::kSubjectCol);
    sheet.rows.SetText(DirectDiffSheet::kSubjectCol, 2, U("新"));
    // 300 characters make this row fail, while the change in row 2 is valid by itself. Row 2 still
    // reading as empty afterwards shows that the whole call was taken back.
    sheet.rows.SetText(DirectDiffSheet::kSubjectCol, 30, QString(300, QLatin1Char('x')));
    EXPECT_ANY_THROW(S01H_SaveDiffs(sheet, subject, DirectDiffSheet::kSubjectCol));
    EXPECT_EQ(stored(U("要因 = '要因2'")), QStringList{U("対象地|D-1|5||0|建物格差修正|要因2||0")});
    // The status and the busy state are reset on the way out of a throwing save too.
    EXPECT_EQ(sheet.status, QString());
    EXPECT_EQ(busyCalls.last(), U("0::0"));
}

} // namespace
