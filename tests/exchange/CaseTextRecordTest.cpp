#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "exchange/CaseTextRecord.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class CaseTextRecordTest : public test::TestEnv {
protected:
    QString folder() const { return programFolder(); }
    void writeT01(const QByteArray &bytes) const { writeFile(ClsTJirei10::TxtFileName(), bytes); }
    QByteArray t01() const { return readFile(ClsTJirei10::TxtFileName()); }
};

// A value for every column that tells the column and the record apart; texts carry a comma and Japanese.
QVariant jireiSample(const ClsTJirei10 &r, qint32 i, int record) {
    const QString type = r.ColType(i);
    if (type == u"String")
        return U("値%1,第%2").arg(i).arg(record);
    if (type == u"Double")
        return i * 10 + record + 0.25;
    return i * 10 + record;
}

void expectSampleValues(const ClsTJirei10 &r, int record) {
    for (qint32 i = 1; i <= r.ItemCount(); ++i) {
        const QVariant want = jireiSample(r, i, record);
        if (r.ColType(i) == u"String")
            ASSERT_EQ(r.COLDATA(i).toString(), want.toString()) << r.ColName(i).toStdString();
        else
            ASSERT_EQ(r.COLDATA(i).toDouble(), want.toDouble()) << r.ColName(i).toStdString();
    }
}

struct JireiLayoutCase {
    qint32 version;
    qint32 items;
    const char *header; // the first line written, without its line end; "" for none
};

const JireiLayoutCase kJireiLayouts[] = {
    {1, 385, "2"},
    {2, 390, "\"H11\",2"},
    {3, 393, "\"H16\",2"},
    {4, 469, "\"Kawasaki\",2,1"},
    {5, 20, "\"Kawasaki\",2,2"},
};

TEST_F(CaseTextRecordTest, EveryLayoutWritesItsHeaderAndReadsBackEveryValue) {
    for (const JireiLayoutCase &c : kJireiLayouts) {
        SCOPED_TRACE(c.version);
        ClsTJirei10 w;
        ASSERT_TRUE(w.WriteOpenText(folder(), c.version, 2, ClsTJirei10::TxtFileName(), true));
        EXPECT_NE(w.fileNo(), 0);
        ASSERT_EQ(w.ItemCount(), c.items);
        for (int rec = 1; rec <= 2; ++rec) {
            w.Clear();
            for (qint32 i = 1; i <= w.ItemCount(); ++i)
                w.SetCOLDATA(i, jireiSample(w, i, rec));
            ASSERT_TRUE(w.FileWrite());
        }
        w.CloseText();
        EXPECT_EQ(w.fileNo(), 0);

        const QByteArray bytes = t01();
        EXPECT_TRUE(bytes.startsWith(QByteArray(c.header) + "\r\n")) << bytes.left(40).toStdString();
        EXPECT_EQ(bytes.count("\r\n"), 3);

        // The reader's sequence, by items and by lines.
        for (bool byLine : {false, true}) {
            ClsTJirei10 r;
            ASSERT_TRUE(r.CheckVer(folder(), ClsTJirei10::TxtFileName()));
            EXPECT_EQ(r.TxtVersion(), c.version);
            EXPECT_EQ(r.MaxRows(), 2);
            EXPECT_EQ(r.ItemCount(), 0); // CheckVer builds no layout
            ASSERT_TRUE(r.ReadOpenText(folder(), ClsTJirei10::TxtFileName()));
            ASSERT_EQ(r.ItemCount(), c.items);
            for (int rec = 1; rec <= 2; ++rec) {
                ASSERT_FALSE(r.EOFText());
                ASSERT_EQ(byLine ? r.FileReadEx(false) : r.FileRead(), 0);
                expectSampleValues(r, rec);
            }
            EXPECT_TRUE(r.EOFText());
            EXPECT_EQ(byLine ? r.FileReadEx(false) : r.FileRead(), -2);
            r.CloseText();
        }
    }
}

TEST_F(CaseTextRecordTest, HeaderLinesNameTheVersionAndCount) {
    struct {
        const char *line;
        bool ok;
        qint32 version, rows;
    } const cases[] = {
        {"57", true, 1, 57},
        {"\"H10\",8", true, 1, 8},
        {"\"H11\",120", true, 2, 120},
        {"\"h16\",5", true, 3, 5},
        {"\"H16\",5,9", true, 3, 5}, // the kind is ignored for the H tags
        {"\"Kawasaki\",10,1", true, 4, 10},
        {"\"KAWASAKI\",10,2", true, 5, 10},
        {"\"KAWASAKI\",10", false, 0, 10},
        {"\"KAWASAKI\",10,3", false, 0, 10},
        {"\"KAWASAKI\",10,1,0", false, 0, 10}, // a kind only with exactly three fields
        {"\"H12\",4", false, 0, 4},
        {"\"H11\",abc", false, 0, 0},
        {"\"H16\",5,x", false, 0, 5},
        {"", false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        writeT01(QByteArray(c.line) + "\r\n1,2\r\n");
        ClsTJirei10 r;
        r.SetTxtVersion(3);
        EXPECT_EQ(r.CheckVer(folder(), ClsTJirei10::TxtFileName()), c.ok);
        EXPECT_EQ(r.TxtVersion(), c.version);
        EXPECT_EQ(r.MaxRows(), c.rows);
    }

    // An empty file: version 0, the count kept; a missing file changes nothing.
    ClsTJirei10 r;
    writeT01("\"H11\",7\r\n");
    ASSERT_TRUE(r.CheckVer(folder(), ClsTJirei10::TxtFileName()));
    writeT01("");
    EXPECT_FALSE(r.CheckVer(folder(), ClsTJirei10::TxtFileName()));
    EXPECT_EQ(r.TxtVersion(), 0);
    EXPECT_EQ(r.MaxRows(), 7);
    r.SetTxtVersion(2);
    EXPECT_FALSE(r.CheckVer(folder(), U("NONE.TXT")));
    EXPECT_EQ(r.TxtVersion(), 2);
    EXPECT_EQ(r.MaxRows(), 7);
    EXPECT_EQ(r.fileNo(), 0);
}

TEST_F(CaseTextRecordTest, LayoutsPlaceTheirColumnsAsTheVersionsSay) {
    ClsTJirei10 r;
    EXPECT_EQ(r.ItemCount(), 0);
    const QStringList kawasakiLast{U("F_KAWA_KUCODE_01"), U("F_KAWA_YOUTOTEKI_NAME")};

    r.SetTxtVersion(1);
    EXPECT_EQ(r.ColIndex(U("F_MEMO")), 88);
    EXPECT_FALSE(r.CheckIndex(U("F_POST")));
    EXPECT_FALSE(r.CheckIndex(U("F_SHIZEN")));
    EXPECT_EQ(r.ColName(r.ColIndex(U("F_TFMT_01_32")) + 1), U("F_TFMT_02_00"));

    r.SetTxtVersion(2);
    EXPECT_EQ(r.ColName(r.ColIndex(U("F_TFMT_01_32")) + 1), U("F_TFMT_01_34")); // there is no 33
    EXPECT_EQ(r.ColName(390), U("F_TFMT_03_25"));

    r.SetTxtVersion(3);
    EXPECT_EQ(r.ColIndex(U("F_SHIZEN")), 90);
    EXPECT_EQ(r.ColIndex(U("F_MEMO")), 91);
    EXPECT_EQ(r.ColIndex(U("F_TFMT_03_27")), 393);
    EXPECT_EQ(r.FieldLength(U("F_MIKO_MONGON05")), 8);
    EXPECT_EQ(r.FieldLength(U("F_MIKO_JYOKEN05")), 100);
    EXPECT_EQ(r.FieldLength(U("F_MIKO_ETC12")), 8);
    EXPECT_EQ(r.FieldDBLength(U("F_MEMO")), 1000);
    EXPECT_EQ(r.FieldLength(U("F_KEN_CODE")), 0);
    EXPECT_EQ(r.ColType(U("F_KIBO_KBN")), U("Integer"));

    r.SetTxtVersion(4);
    EXPECT_EQ(r.ColIndex(U("F_KAWA_KUCODE_01")), 394);
    EXPECT_EQ(r.ColName(469), U("F_KAWA_YOUTOTEKI_NAME"));
    EXPECT_EQ(r.ColType(U("F_KAWA_KOMOKU_CODE06")), U("Long"));
    EXPECT_EQ(r.ColType(U("F_KAWA_KAKUSA06")), U("Double"));
    EXPECT_EQ(r.ColTitle(U("F_KAWA_JYOKEN06")), U("【川崎市】条件名０６"));

    r.SetTxtVersion(5);
    EXPECT_EQ(r.ItemCount(), 20);
    EXPECT_EQ(r.ColIndex(U("F_KAWA_CHOUSA_NO")), 20);
    EXPECT_EQ(r.ColIndex(U("F_NENDO_ERA")), 21);
    EXPECT_EQ(r.ColName(14), U("F_KOUBO_KIBO"));

    for (qint32 other : {0, 6, -1}) {
        r.SetTxtVersion(other);
        EXPECT_EQ(r.ItemCount(), 467);
        EXPECT_FALSE(r.CheckIndex(U("F_TFMT_03_26")));
        EXPECT_EQ(r.ColName(467), U("F_KAWA_YOUTOTEKI_NAME"));
    }
}

TEST_F(CaseTextRecordTest, TitlesAddressColumnsAndRebuildingClearsValues) {
    ClsTJirei10 r;
    r.SetTxtVersion(3);
    QStringList changed;
    r.ChangeData = [&](const QString &name) { changed << name; };
    EXPECT_EQ(r.ColTitle(U("[事例番号１")), U("事例番号１"));
    EXPECT_EQ(r.ColIndex(U("[事例番号１")), r.ItemCount() + 1); // names only
    EXPECT_EQ(r.ColTitle(U("[標準化補正（宅地）－条件１２")), U("標準化補正（宅地）－条件１２"));
    EXPECT_EQ(r.ColTitle(U("[宅地－内訳－率１２")), U("宅地－内訳－率１２"));
    EXPECT_EQ(r.ColTitle(U("[統一フォーマットのコード３ページの２７")), U("統一フォーマットのコード３ページの２７"));
    EXPECT_THROW(r.COLDATA(U("[事例番号")), RecordIndexError);

    r.SetCOLDATA(U("[所在及び地番"), U("川崎区1-2"));
    EXPECT_EQ(r.COLDATA(U("F_SHOZAI")).toString(), U("川崎区1-2"));
    r.SetCOLDATA(U("F_NONE"), 1); // ignored
    r.SetCOLDATA(9999, 1);
    EXPECT_EQ(changed, QStringList{U("F_SHOZAI")});

    // Rebuilding, even to the same version, clears every value and keeps the event.
    r.SetTxtVersion(3);
    EXPECT_FALSE(r.COLDATA(U("F_SHOZAI")).isValid());
    r.SetCOLDATA(1, U("A"));
    EXPECT_EQ(changed.size(), 2);
    r.SetDitryEvent(false);
    r.SetTxtVersion(2);
    r.SetCOLDATA(1, U("B"));
    EXPECT_EQ(changed.size(), 2);

    // A copy by index without the event.
    ClsTJirei10 target;
    target.SetTxtVersion(5);
    target.SetDitryEvent(true);
    int targetEvents = 0;
    target.ChangeData = [&](const QString &) { ++targetEvents; };
    r.SetCOLDATA(2, 42);
    target.CopyData(r);
    EXPECT_EQ(target.COLDATA(1).toString(), U("B"));
    EXPECT_EQ(target.COLDATA(2).toInt(), 42);
    EXPECT_EQ(targetEvents, 0);
    EXPECT_TRUE(target.DitryEvent());
}

TEST_F(CaseTextRecordTest, LinesOfTheWrongItemCountAndQuotedTexts) {
    // Version 5: 20 columns; a short line, a long line, a text with a quote and a comma, then a short last line.
    QString full;
    for (int i = 1; i <= 20; ++i)
        full += (i > 1 ? U(",") : QString()) + QString::number(i);
    const QString shortLine = U("\"K\",7");
    const QString longLine = full + U(",99,100");
    const QString quoted = U("\"他\"の,土地\",") + full.mid(2);
    writeT01(ToCp932(U("\"Kawasaki\",4,2\r\n") + shortLine + U("\r\n") + longLine + U("\r\n") + quoted + U("\r\n") +
                     shortLine + U("\r\n")));

    ClsTJirei10 r;
    ASSERT_TRUE(r.CheckVer(folder(), ClsTJirei10::TxtFileName()));
    ASSERT_TRUE(r.ReadOpenText(folder(), ClsTJirei10::TxtFileName()));
    r.SetCOLDATA(20, 5);
    ASSERT_EQ(r.FileReadEx(false), 0);
    EXPECT_EQ(r.COLDATA(1).toString(), U("K"));
    EXPECT_EQ(r.COLDATA(2).toInt(), 7);
    EXPECT_EQ(r.COLDATA(3).toInt(), 0); // cleared, not left over
    EXPECT_EQ(r.COLDATA(20).toInt(), 0);
    ASSERT_EQ(r.FileReadEx(false), 0);
    EXPECT_EQ(r.COLDATA(20).toInt(), 20); // the extra fields are dropped
    ASSERT_EQ(r.FileReadEx(false), 0);
    EXPECT_EQ(r.COLDATA(1).toString(), U("他\"の,土地"));
    EXPECT_EQ(r.COLDATA(2).toInt(), 2);
    // Item-wise reading runs past the short last line to the end of the file.
    EXPECT_EQ(r.FileRead(), -1);
    EXPECT_EQ(r.FileRead(), -2);
    r.CloseText();

    // With bSkipFlg the line goes and the record stays.
    ASSERT_TRUE(r.ReadOpenText(folder(), ClsTJirei10::TxtFileName()));
    r.SetCOLDATA(1, U("keep"));
    EXPECT_EQ(r.FileReadEx(true), 0);
    EXPECT_EQ(r.COLDATA(1).toString(), U("keep"));
    ASSERT_EQ(r.FileReadEx(false), 0);
    EXPECT_EQ(r.COLDATA(20).toInt(), 20);
}

TEST_F(CaseTextRecordTest, FoldersJoinAlikeAndFailedOpensReportFalse) {
    EXPECT_EQ(ClsTJirei10::JoinFolderFile(U("/a/b"), U("T01.TXT")), U("/a/b/T01.TXT"));
    EXPECT_EQ(ClsTJirei10::JoinFolderFile(U("/a/b/"), U("T01.TXT")), U("/a/b/T01.TXT"));
    EXPECT_EQ(ClsTJirei10::JoinFolderFile(U("C:\\a\\b\\ "), U("T01.TXT")), U("C:/a/b/ T01.TXT"));
    EXPECT_EQ(ClsTJirei10::JoinFolderFile(QString(), U("T01.TXT")), U("/T01.TXT"));

    // The same file through both spellings of the folder; appending adds a header line of its own.
    ClsTJirei10 w;
    ASSERT_TRUE(w.WriteOpenText(folder(), 2, 1, ClsTJirei10::TxtFileName(), true));
    w.CloseText();
    ASSERT_TRUE(w.WriteOpenText(folder() + U("/"), 2, 12, ClsTJirei10::TxtFileName(), false));
    w.CloseText();
    EXPECT_EQ(t01(), QByteArray("\"H11\",1\r\n\"H11\",12\r\n"));

    const QString missing = folder() + U("/none");
    ClsTJirei10 r;
    EXPECT_FALSE(r.WriteOpenText(missing, 4, 1, ClsTJirei10::TxtFileName(), true));
    EXPECT_EQ(r.TxtVersion(), 4);
    EXPECT_EQ(r.ItemCount(), 469);
    EXPECT_EQ(r.fileNo(), 0);
    EXPECT_FALSE(r.FileWrite());
    EXPECT_FALSE(QDir(missing).exists());

    r.SetTxtVersion(1);
    EXPECT_FALSE(r.ReadOpenText(missing, ClsTJirei10::TxtFileName()));
    EXPECT_EQ(r.ItemCount(), 385);
    EXPECT_TRUE(r.EOFText());
    EXPECT_EQ(r.FileRead(), -2);

    // Two open files have different numbers; a number is free again after its close.
    ClsTJirei10 a, b;
    ASSERT_TRUE(a.ReadOpenText(folder(), ClsTJirei10::TxtFileName()));
    ASSERT_TRUE(b.ReadOpenText(folder(), ClsTJirei10::TxtFileName()));
    EXPECT_NE(a.fileNo(), b.fileNo());
    const qint16 first = a.fileNo();
    a.CloseText();
    ASSERT_TRUE(a.ReadOpenText(folder(), ClsTJirei10::TxtFileName()));
    EXPECT_EQ(a.fileNo(), first);
}

} // namespace
