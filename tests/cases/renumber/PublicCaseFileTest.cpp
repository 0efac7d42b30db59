// The public-evaluation case file read of the renumbering grid: a real password archive staged in TMP and its
// records matched by case number, through a reader of the test's own and through the record class.
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include "cases/renumber/KeyChangeKinds.h"
#include "cases/renumber/KeyChangeList.h"
#include "cases/renumber/PublicCaseFile.h"
#include "common/IniFiles.h"
#include "platform/text/TextLiterals.h"
#include "common/ZipCommands.h"
#include "exchange/PubFmt2027.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// Lines "collection text,collection number,transaction text,transaction number"; a line of another field
// count reads as malformed.
class LineRecords : public PublicCaseRecords {
public:
    bool Open(const QString &path) override {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        m_lines = QString::fromUtf8(f.readAll()).split(U("\r\n"), Qt::SkipEmptyParts);
        return true;
    }
    bool AtEnd() const override { return m_next >= m_lines.size(); }
    int Read() override {
        m_fields = m_lines[m_next++].split(u',');
        return m_fields.size() == 4 ? 0 : -3;
    }
    QVariant Column(const QString &key) const override {
        const QString keys[] = {U("[収集用事例番号][収集用事例番号1]"), U("[収集用事例番号][収集用事例番号2]"),
                                U("[取引事例番号][取引事例番号1]"), U("[取引事例番号][取引事例番号2]")};
        for (int i = 0; i < 4; ++i)
            if (key == keys[i])
                return m_fields[i];
        return {};
    }

private:
    QStringList m_lines, m_fields;
    int m_next = 0;
};

class PublicCaseFileTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        LayOutKeyChangeGrid(grid, KeyChangeKindByWord(U("取引宅地")));
        // Rows 1 and 2 share a case number; row 3 already has the record's key.
        const char *rows[][4] = {
            {"A", "1", "ﾄ", "5"}, {"A", "2", "ﾄ", "5"}, {"T", "7", "ﾄ", "6"}, {"A", "3", "ﾎ", "1"}};
        grid.SetMaxRows(4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                grid.SetText(KeyCol::CurKey1 + c, r + 1, U(rows[r][c]));
    }
    // The archive "x_KOTEI_ZOKUSEI_2026_y.ptf" holding the text under the public-evaluation password.
    QString archive(const QByteArray &text) {
        QDir().mkpath(path(U("src")));
        writeFile(U("src/PTF.TXT"), text);
        const QString a = path(U("x_KOTEI_ZOKUSEI_2026_y.ptf"));
        EXPECT_TRUE(Zip_Create(path(U("src/PTF.TXT")), a, PubFmtArchivePassword()));
        return a;
    }
    QString newKey(int row) const {
        return grid.GetText(KeyCol::Mark, row) + u'|' + grid.GetText(KeyCol::NewKey1, row) + u'|' +
               grid.GetText(KeyCol::NewKey2, row);
    }
    GridModel grid;
};

TEST_F(PublicCaseFileTest, ArchiveRecordsFillTheUpperRowOfACaseNumber) {
    const QString a = archive("ﾄ,5,T,9\r\nbad line\r\nﾄ,6,T,7\r\nﾎ,1,S,4\r\n");
    LineRecords records;
    MsgBoxResponder box;
    box.answer(vbOK, U("2件のデータを取得しました。"));
    EXPECT_EQ(ReadPublicCaseFile(grid, a, records), 2);
    EXPECT_EQ(newKey(1), U("1|T|9"));
    EXPECT_EQ(newKey(2), U("||"));
    EXPECT_EQ(newKey(3), U("||")); // its key already: left alone, not counted
    EXPECT_EQ(newKey(4), U("1|S|4"));
    EXPECT_TRUE(QFile::exists(path(U("TMP/PTF.TXT")))); // stays until the next read
    EXPECT_EQ(box.calls().back().buttons & 0xF0, vbInformation);
}

TEST_F(PublicCaseFileTest, NothingToTakeAndTheEndsBeforeReading) {
    const QString a = archive("ﾄ,6,T,7\r\n");
    LineRecords records;
    MsgBoxResponder box;
    box.answer(vbOK, U("管理番号が異なるデータはありませんでした。"));
    EXPECT_EQ(ReadPublicCaseFile(grid, a, records), 0);
    // A missing archive ends quietly; an archive holding only a ".zip" has no text.
    EXPECT_EQ(ReadPublicCaseFile(grid, path(U("none.ptf")), records), -1);
    writeFile(U("inner/a.ZIP"), "x");
    ASSERT_TRUE(Zip_Create(path(U("inner/a.ZIP")), path(U("only_KOTEI_ZOKUSEI_2026.ptf")), PubFmtArchivePassword()));
    box.answer(vbOK, U("指定したフォルダにはPTF.TXTが存在しません。"));
    EXPECT_EQ(ReadPublicCaseFile(grid, path(U("only_KOTEI_ZOKUSEI_2026.ptf")), records), -1);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(newKey(1), U("||"));
}

TEST_F(PublicCaseFileTest, TextNameSkipsZipFiles) {
    EXPECT_EQ(Zokusei_TextName(path(U("missing"))), QString());
    writeFile(U("t/A.zip"), "x");
    EXPECT_EQ(Zokusei_TextName(path(U("t"))), QString());
    writeFile(U("t/B.TXT"), "x");
    EXPECT_EQ(Zokusei_TextName(path(U("t"))), U("B.TXT"));
}

// The record class on a layout-0 text of 292 fields a line (1, 2 取引事例番号; 290, 291 収集用事例番号).
TEST_F(PublicCaseFileTest, RecordClassReadsLayoutZero) {
    if (!ClsPubFmt2027().InitClass(0, 3))
        GTEST_SKIP() << "the record class has no layout-0 table in this build";
    auto line = [](const char *key1, const char *key2, const char *case1, const char *case2) {
        QStringList f;
        for (int i = 1; i <= 292; ++i)
            f << QString();
        f[0] = U(key1);
        f[1] = U(key2);
        f[289] = U(case1);
        f[290] = U(case2);
        return ToCp932(f.join(u',')) + "\r\n";
    };
    const QString a = archive(line("T", "9", "ﾄ", "5") + line("S", "4", "ﾎ", "1"));
    const std::unique_ptr<PublicCaseRecords> records = NewPublicCaseRecords();
    MsgBoxResponder box;
    box.answer(vbOK, U("2件のデータを取得しました。"));
    EXPECT_EQ(ReadPublicCaseFile(grid, a, *records), 2);
    EXPECT_EQ(newKey(1), U("1|T|9"));
    EXPECT_EQ(newKey(4), U("1|S|4"));
}

} // namespace
} // namespace doza::test
