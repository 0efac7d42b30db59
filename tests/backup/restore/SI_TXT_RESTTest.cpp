#include <gtest/gtest.h>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "appraisal/tables/TableTextRecords.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "backup/restore/RestoreFixture.h"
#include "backup/restore/RestoreListings.h"
#include "backup/restore/ui/SI_TXT_REST.h"
#include "backup/browser/ui/KAN_EXP.h"
#include "common/CaseDbLocation.h"
#include "common/Paths.h"
#include "support/WidgetKeys.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "factors/FactorItemSet.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/arealists/BulkAreaFactorFiles.h"
#include "lots/LotTransaction.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "support/WhenShown.h"
#include "support/ZipFixture.h"

namespace doza {
namespace {

class SI_TXT_RESTTest : public test::RestoreFixture {
protected:
    void SetUp() override {
        RestoreFixture::SetUp();
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            dialogs.push_back(r);
            if (chosen.isEmpty())
                return std::nullopt;
            return chosen;
        });
    }
    void TearDown() override {
        SetFileDialogHandler(m_dialogs);
        RestoreFixture::TearDown();
    }
    QString hjnDb() const { return path("DATA/0001/SI_HJN.MDB"); }

    // 表示 on the folder screen, confirming the question.
    static void display(MasterRestoreForm &form) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QString::fromUtf8("より、データを表示しても良いですか？"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The transaction cases' area-factor entries of the folder "fd", listed.
    void listAreaFactors(SI_TXT_REST &form) const {
        form.Prepare(0);
        form.restore().areaCaseKind = U("取引事例");
        form.FD_Path->setText(path("fd"));
        display(form);
    }
    static void start(MasterRestoreForm &form, const QString &expected) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, expected);
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Two tables whose 端数処理 marks the backup.
    void writeTables(int rounding) const {
        writeText(QStringLiteral("fd/SI_HJN.TXT"),
                  QStringLiteral("\"H11\",2\r\n") +
                      hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1, rounding) +
                      hjnRecord(U("住宅"), U("標準"), U("環境条件"), U("ガス"), 3, 1, 1, rounding));
    }
    // 端数処理 of 街路条件, then 環境条件.
    QStringList roundings() {
        return columnText(hjnDb(), U("SELECT 端数処理 FROM 主テーブル WHERE 条件 = '街路条件'")) +
               columnText(hjnDb(), U("SELECT 端数処理 FROM 主テーブル WHERE 条件 = '環境条件'"));
    }
    // The kind 2 set as the master copy writes it, in a password archive.
    void zipFactorSet(const QString &archive, const QString &password) const {
        const QString txt = path("set.txt");
        {
            ClsTextFile f;
            ASSERT_TRUE(f.WriteOpenText(txt, true));
            WriteTableTextHeader(f, 1);
            YouinItemSet set(2);
            set.youtoKuiki = U("住宅");
            set.shoshikiName = U("標準");
            set.youtoKuikiNoInput = 2;
            set.SetCell(2, 1, U("間口"));
            WriteTxt_YOU(f, set);
            f.CloseText();
        }
        ASSERT_TRUE(WriteZipArchive(path(archive),
                                    {{U("SI_YOU_2.TXT"), QString(), readFile(QStringLiteral("set.txt"))}}, password)
                        .ok());
    }

    QString chosen;
    std::vector<FileDialogRequest> dialogs;

private:
    FileDialogHandler m_dialogs;
};

// Main road of the folder screen: the last folder comes from "Drive.txt", the points of the backup are listed
// after the question, the ticked ones come into the work file with their companion rows; closing remembers
// the folder, writes the check boxes and removes the staging folder.
TEST_F(SI_TXT_RESTTest, FolderScreenListsAndRestoresTickedPoints) {
    PointCard a = cardOf(key(13101, U("中央"), 5, 1), 100);
    a.row[40] = U("補正40");
    writePoints(QStringLiteral("fd"), U("H27固定"),
                {a, cardOf(key(13101, U("中央"), 5, 2), 200), cardOf(key(13101, U("中央"), 5, 3), 300)});
    DriveTxt_Write(path("fd"));
    writeFile(QStringLiteral("TMP/left.txt"), "x");
    gszCallerName() = QStringLiteral("SI_KOUJI");
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.Activate();
        EXPECT_EQ(form.FD_Path->text(), path("fd"));
        EXPECT_EQ(form.Label3->text(), U(" ファイル復元(ﾍﾞｽﾄﾙ形式)"));
        EXPECT_FALSE(form.Combo1->isVisibleTo(&form));
        EXPECT_FALSE(form.Check1[0]->isVisibleTo(&form));
        EXPECT_EQ(workFile().gvBatchMode, 1);
        display(form);
        GridModel &g = form.grid();
        ASSERT_EQ(g.MaxRows(), 3);
        EXPECT_TRUE(form.vaSpread1[7]->isVisibleTo(&form));
        SetRowTick(g, 1, true);
        SetRowTick(g, 3, true);
        start(form, U("終了しました！"));
        // The ticks stay through the run; the meter shows the points restored.
        EXPECT_EQ(TickedRowCount(g), 2);
        EXPECT_EQ(form.CSMeter1->value(), 2);
        form.close();
    }
    EXPECT_EQ(column(koujiPath(), U("SELECT 番号２ FROM 主テーブル ORDER BY 番号２")), (QVariantList{1, 3}));
    PointCard back;
    back.setKeyInputs(key(13101, U("中央"), 5, 1));
    back.mdbPath = koujiPath();
    ASSERT_TRUE(KJN_LoadCard(back, U("公示地"), true, 0));
    EXPECT_EQ(back.row[40], U("補正40"));
    EXPECT_EQ(DriveTxt_Read(), path("fd"));
    EXPECT_EQ(ReadIni(U("位置図もバックアップする"), QString()), U("0"));
    EXPECT_FALSE(QFile::exists(path("TMP")));
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// A point backup without its companion file comes back without the companion rows; a correction file with its tag
// line alone has no entries, and a null field reads as the empty text.
TEST_F(SI_TXT_RESTTest, MissingPointCompanionIsNoErrorAndATagLineAloneHoldsNoEntries) {
    PointCard a = cardOf(key(13101, U("中央"), 5, 1), 100);
    a.row[40] = U("補正40");
    gszCallerName() = QStringLiteral("SI_KOUJI");
    writePoints(QStringLiteral("fd"), U("H27固定"), {a});
    ASSERT_TRUE(QFile::remove(path("fd/SI_KOUJI2.TXT")));
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        ASSERT_EQ(form.grid().MaxRows(), 1);
        SetRowTick(form.grid(), 1, true);
        start(form, U("終了しました！"));
        form.close();
    }
    PointCard back;
    back.setKeyInputs(key(13101, U("中央"), 5, 1));
    back.mdbPath = koujiPath();
    ASSERT_TRUE(KJN_LoadCard(back, U("公示地"), true, 0));
    EXPECT_EQ(back.number[6], 100);
    EXPECT_EQ(back.row[40], QString());

    writeText(QStringLiteral("fd/SI_HOSEI05.TXT"), U("\"固定2024\"\r\n"));
    EXPECT_TRUE(ReadAreaFactorBackup(path("fd/SI_HOSEI05.TXT")).empty());
    // A null field of an older file reads as the empty text.
    writeText(QStringLiteral("fd/SI_HOSEI05.TXT"),
              U("\"固定2024\"\r\n\"取引\",\"A\",1,0,\"タイトル\",\"用途区分\",#NULL#\r\n"));
    const std::vector<AreaFactorCandidate> found = ReadAreaFactorBackup(path("fd/SI_HOSEI05.TXT"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].useDistrict, QString());
}

// A point backup of the "H11" edition stored standardization differences but no condition words: once restored,
// a difference without its condition reads as a lot difference, as the work-folder upgrade gives older points.
TEST_F(SI_TXT_RESTTest, PointsOfAnH11BackupGetTheirMissingStandardizationConditions) {
    {
        ClsTextFile f;
        ASSERT_TRUE(f.WriteOpenText(path("fd/SI_KOUJI.TXT"), true));
        f.FileWriteNonObj(QStringLiteral("H11"), false);
        f.FileWriteNonObj(1, true);
        const QVariantList keyItems{13101, U("中央"), 5, 1};
        for (const QVariant &v : keyItems)
            f.FileWriteNonObj(v, false);
        for (int t = 1; t <= 11; ++t)
            f.FileWriteNonObj(t == 1 ? U("平成") : QString(), false);
        // Numbers 3 to 23, then the differences 25 to 29: the second difference is 5.
        for (int n = 3; n <= 23; ++n)
            f.FileWriteNonObj(0, false);
        for (int n = 25; n <= 29; ++n)
            f.FileWriteNonObj(n == 26 ? 5 : 0, false);
        for (int r = 1; r <= 31; ++r)
            f.FileWriteNonObj(QString(), r == 31);
        f.CloseText();
    }
    gszCallerName() = QStringLiteral("SI_KOUJI");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 1);
    form.CSCmdBtn1[0]->click();
    start(form, U("終了しました！"));
    form.close();
    EXPECT_EQ(column(koujiPath(), U("SELECT 標準化格差2 FROM 主テーブル")), QVariantList{5});
    // The card's save works 標準化 out again from the breakdown; the lot difference follows what it stored.
    const QVariantList standardization = column(koujiPath(), U("SELECT 標準化 FROM 主テーブル"));
    ASSERT_EQ(standardization.size(), 1);
    EXPECT_EQ(column(koujiPath(), U("SELECT 標準化画地 FROM 主テーブル")),
              QVariantList{standardization[0].toDouble() - 100});
    EXPECT_EQ(columnText(koujiPath(), U("SELECT 標準化条件2 FROM 主テーブル")), QStringList{U("画地")});
    EXPECT_EQ(columnText(koujiPath(), U("SELECT 標準化条件1 FROM 主テーブル")), QStringList{QString()});
}

// The overwrite box decides per existing table: いいえ keeps one, はい replaces the next; すべて上書き asks once.
TEST_F(SI_TXT_RESTTest, OverwriteAnswersDecideWhatAnExistingTableBecomes) {
    gszCallerName() = QStringLiteral("SI_HJN_1");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    auto restoreAll = [&] {
        display(form);
        form.CSCmdBtn1[0]->click(); // 全印On
        EXPECT_EQ(TickedRowCount(form.grid()), 2);
        start(form, U("終了しました！"));
    };
    writeTables(1);
    restoreAll();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(roundings(), (QStringList{U("1"), U("1")}));
    // The ticks survive the run, so a second 開始 restores the same tables again; the meter counts the tables
    // stored, not the rows passed.
    EXPECT_EQ(TickedRowCount(form.grid()), 2);
    EXPECT_EQ(form.CSMeter1->value(), 2);

    // The file's order: 街路条件 is asked first.
    writeTables(2);
    overwriteAnswers = {1, 0};
    start(form, U("終了しました！"));
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(roundings(), (QStringList{U("1"), U("2")}));
    EXPECT_EQ(TickedRowCount(form.grid()), 2);
    EXPECT_EQ(form.CSMeter1->value(), 1);

    writeTables(3);
    questions.clear();
    overwriteAnswers = {2};
    restoreAll();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(roundings(), (QStringList{U("3"), U("3")}));
}

// While a record is stored the screen names it: a table by its four key parts, a factor-item set by its two.
TEST_F(SI_TXT_RESTTest, TheRunNamesEachRecordItStores) {
    const auto labels = [](MasterRestoreForm &form) {
        auto shown = std::make_shared<QStringList>();
        auto previous = form.restore().showStatus;
        form.restore().showStatus = [shown, previous](const QString &text) {
            if (!text.isEmpty())
                *shown << text;
            if (previous)
                previous(text);
        };
        return shown;
    };
    writeTables(1);
    gszCallerName() = QStringLiteral("SI_HJN_1");
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        form.CSCmdBtn1[0]->click();
        const auto shown = labels(form);
        start(form, U("終了しました！"));
        EXPECT_EQ(*shown, (QStringList{U("ただ今、「住宅-標準-街路条件-幅員」復元中・・・"),
                                       U("ただ今、「住宅-標準-環境条件-ガス」復元中・・・")}));
        form.close();
    }
    zipFactorSet(QStringLiteral("fd/SI_YOU_2.zip"), DbPassword2());
    gszCallerName() = QStringLiteral("SI_YOU_2");
    SI_TXT_REST_Zip form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd/SI_YOU_2.zip"));
    form.CSCmdBtn1[2]->click();
    ASSERT_EQ(form.grid().MaxRows(), 1);
    form.CSCmdBtn1[0]->click();
    const auto shown = labels(form);
    start(form, U("終了しました！"));
    EXPECT_EQ(*shown, QStringList{U("ただ今、「住宅-標準」復元中・・・")});
    form.close();
}

// A tag newer than the folder screen reads is refused before anything is written; so is a file that lost
// records after it was listed.
TEST_F(SI_TXT_RESTTest, RefusedTagOrDamagedFileChangesNothing) {
    gszCallerName() = QStringLiteral("SI_HJN_1");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    writeText(QStringLiteral("fd/SI_HJN.TXT"), QStringLiteral("\"固定2024\",1\r\n") +
                                                   hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1));
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 1);
    SetRowTick(form.grid(), 1, true);
    start(form, U("このシステムでは対応していないバージョンです。"));
    EXPECT_FALSE(QFile::exists(hjnDb()));

    writeTables(1);
    display(form);
    form.CSCmdBtn1[0]->click();
    writeText(QStringLiteral("fd/SI_HJN.TXT"),
              QStringLiteral("\"H11\",2\r\n") + hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1));
    start(form, U("記録の途中で終わっています"));
    EXPECT_FALSE(QFile::exists(hjnDb()));
    EXPECT_EQ(TickedRowCount(form.grid()), 2);
}

// A backup holding a NUL or bytes that are no CP932 text is refused before the first table is stored, naming the
// file and the line.
TEST_F(SI_TXT_RESTTest, ATextThatIsNoCp932ChangesNothing) {
    gszCallerName() = QStringLiteral("SI_HJN_1");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    writeTables(1);
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 2);
    SetRowTick(form.grid(), 1, true);
    SetRowTick(form.grid(), 2, true);
    for (const QByteArray &fault : {QByteArray("\0", 1), QByteArray("\x82")}) {
        QByteArray bytes = readFile(QStringLiteral("fd/SI_HJN.TXT"));
        bytes.replace(ToCp932(U("ガス")), fault);
        writeFile(QStringLiteral("fd/SI_HJN.TXT"), bytes);
        start(form, U("SI_HJN.TXT」の"));
        EXPECT_FALSE(QFile::exists(hjnDb()));
        writeTables(1);
    }
}

// The ZIP screen lists a chosen archive at once and restores a current factor-item backup (the folder screen
// would not read its tag); a wrong password is told and leaves the work file alone.
TEST_F(SI_TXT_RESTTest, ZipScreenRestoresAPasswordArchive) {
    zipFactorSet(QStringLiteral("fd/SI_YOU_2_202612.zip"), DbPassword2());
    zipFactorSet(QStringLiteral("fd/SI_YOU_2_other.zip"), QStringLiteral("not-the-password"));
    gszCallerName() = QStringLiteral("SI_YOU_2");
    {
        SI_TXT_REST_Zip form;
        form.Prepare(0);
        form.Activate();
        EXPECT_EQ(form.lblFileName->text(), U("SI_YOU_2*.zip"));
        EXPECT_EQ(form.Label1[2]->text(), U("※変更する場合は『参照』でZIPファイルを選択してください。"));

        chosen = path("fd/SI_YOU_2_202612.zip");
        form.CSCmdBtn1[5]->click();
        ASSERT_EQ(form.grid().MaxRows(), 1);
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.back().title, U("Zip圧縮ファイルを指定して下さい。"));

        // The wrong password empties the list too: the staging folder no longer holds what it showed.
        chosen = path("fd/SI_YOU_2_other.zip");
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK);
            form.CSCmdBtn1[5]->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(form.grid().MaxRows(), 0);
        EXPECT_FALSE(form.vaSpread1[9]->isVisibleTo(&form));

        chosen = path("fd/SI_YOU_2_202612.zip");
        form.CSCmdBtn1[5]->click();
        ASSERT_EQ(form.grid().MaxRows(), 1);
        EXPECT_EQ(form.grid().GetText(3, 1), U("標準"));
        EXPECT_FALSE(QFile::exists(path("DATA/0001/SI_YOU_2.MDB")));
        form.CSCmdBtn1[0]->click();
        start(form, U("終了しました！"));
        form.close();
    }
    EXPECT_EQ(columnText(path("DATA/0001/SI_YOU_2.MDB"), U("SELECT 要因項目 FROM サブテーブル1 WHERE 行番号 = 1")),
              QStringList{U("間口")});
    EXPECT_EQ(ReadIni(U("SI_TXT_REST_Zip"), U("FD_Path-SI_YOU_2")), path("fd"));
    EXPECT_FALSE(QFile::exists(path("ZIP")));
}

// "ZIP" taken by a file: the staging folder cannot be made, the screen says so and lists nothing.
TEST_F(SI_TXT_RESTTest, ZipScreenStopsWhenItsStagingFolderCannotBeMade) {
    zipFactorSet(QStringLiteral("fd/SI_YOU_2.zip"), DbPassword2());
    {
        QFile blocker(path("ZIP"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    gszCallerName() = QStringLiteral("SI_YOU_2");
    SI_TXT_REST_Zip form;
    form.Prepare(0);
    form.Activate();
    form.FD_Path->setText(path("fd/SI_YOU_2.zip"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    form.CSCmdBtn1[2]->click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, U("作業フォルダが作成できないので作業を続行できません。"));
    EXPECT_EQ(boxes.calls()[0].buttons & vbCritical, vbCritical);
    EXPECT_EQ(form.grid().MaxRows(), 0);
    form.close();
    QFile::remove(path("ZIP"));
}

// An archive that does not unpack names itself (a volume set as its volumes on the source) above the reader's
// reason; nothing is listed, nothing stays in the staging folder and the work file is not touched.
TEST_F(SI_TXT_RESTTest, ZipScreenNamesTheArchiveAndWhyItDoesNotUnpack) {
    zipFactorSet(QStringLiteral("fd/good.zip"), DbPassword2());
    const QByteArray set = test::ZipFixtureArchive(path("made.zip"), {{"SI_YOU_2.TXT", readFile("set.txt")}});
    const QByteArray password = DbPassword2().toUtf8();
    const QByteArray withPdf = test::ZipFixtureArchive(
        path("made.zip"), {{"SI_YOU_2.TXT", readFile("set.txt")}, {"PDF/a.pdf", "%PDF-1.4 body"}}, password.constData());
    const QString one = path("fd/SI_YOU_2_1.zip");
    const QString volumes = path("fd/SI_YOU_2.000") + U("～SI_YOU_2.001");
    const struct {
        const char *what;
        QByteArray bytes;
        int volumes; // 0: one archive
        QString message;
    } cases[] = {
        {"no password", set, 0, one + U("\n書庫のパスワードが違います。\nSI_YOU_2.TXT")},
        {"not an archive", "PK\x03\x04 this is no archive", 0,
         one + U("\n書庫ファイルが壊れているか、ZIP形式ではありません。")},
        {"a damaged entry", test::ZipFixtureChanged(withPdf, 1, 3), 0,
         one + U("\n書庫のファイルのデータが壊れています（CRCが一致しません）。\nPDF/a.pdf")},
        {"a name outside the folder",
         test::ZipFixtureArchive(path("made.zip"), {{"../SI_YOU_2.TXT", "x"}}, password.constData()), 0,
         one + U("\n書庫に展開先のフォルダの外を指す名前があるため展開しません。\n../SI_YOU_2.TXT")},
        {"a volume set that is no archive", "PK\x03\x04 this is no archive", 2,
         volumes + U("\n書庫ファイルが壊れているか、ZIP形式ではありません。")},
        {"a list file without a count", QByteArray(), -1,
         U("復元に失敗しました。\n") + path("fd/SI_YOU_2.LST") + U("\nボリュームの数が読み取れません。")},
    };
    gszCallerName() = QStringLiteral("SI_YOU_2");
    SI_TXT_REST_Zip form;
    form.Prepare(0);
    form.Activate();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        chosen = path("fd/good.zip");
        form.CSCmdBtn1[5]->click();
        ASSERT_EQ(form.grid().MaxRows(), 1);
        if (c.volumes == 0) {
            writeFile(QStringLiteral("fd/SI_YOU_2_1.zip"), c.bytes);
            chosen = one;
        } else {
            const qsizetype part = c.bytes.size() / 2 + 1;
            for (int k = 1; k <= 2; ++k)
                writeFile(QStringLiteral("fd/SI_YOU_2.00%1").arg(k - 1), c.bytes.mid((k - 1) * part, part));
            writeText(QStringLiteral("fd/SI_YOU_2.LST"),
                      c.volumes < 0 ? QStringLiteral("a\r\nb\r\nc\r\nno count\r\n") : DrawingListFileText(2));
            chosen = path("fd/SI_YOU_2.LST");
        }
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        form.CSCmdBtn1[5]->click();
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, c.message);
        EXPECT_EQ(form.grid().MaxRows(), 0);
        EXPECT_FALSE(QFile::exists(path("ZIP/SI_YOU_2.TXT")));
        EXPECT_FALSE(QFile::exists(path("SI_YOU_2.TXT")));
    }
    EXPECT_FALSE(QFile::exists(path("DATA/0001/SI_YOU_2.MDB")));
}

// 全印On passes hidden rows by; a Shift release ticks from the row left to the row entered, hidden rows too,
// and nothing when the row entered lies above; a block dragged over the tick column ticks its rows.
TEST_F(SI_TXT_RESTTest, TicksAndShiftRange) {
    writePoints(QStringLiteral("fd"), U("H27固定"),
                {cardOf(key(1, U("a"), 1, 1), 1), cardOf(key(1, U("a"), 1, 2), 1), cardOf(key(1, U("a"), 1, 3), 1),
                 cardOf(key(1, U("a"), 1, 4), 1)});
    gszCallerName() = QStringLiteral("SI_KIJUN");
    writeFile(QStringLiteral("fd/SI_KIJUN.TXT"), readFile(QStringLiteral("fd/SI_KOUJI.TXT")));
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    display(form);
    GridModel &g = form.grid();
    ASSERT_EQ(g.MaxRows(), 4);
    g.SetRowHidden(2, true);
    form.CSCmdBtn1[0]->click();
    EXPECT_EQ(TickedRowCount(g), 3);
    EXPECT_FALSE(RowTicked(g, 2));
    form.CSCmdBtn1[1]->click();
    EXPECT_EQ(TickedRowCount(g), 0);

    auto shiftRelease = [&] {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                       Qt::ShiftModifier);
        QApplication::sendEvent(form.vaSpread1[7]->viewport(), &up);
    };
    g.SetActiveCell(2, 3);
    g.SetActiveCell(2, 1);
    shiftRelease();
    EXPECT_EQ(TickedRowCount(g), 0);
    g.SetActiveCell(2, 3);
    shiftRelease();
    EXPECT_TRUE(RowTicked(g, 1) && RowTicked(g, 2) && RowTicked(g, 3));
    EXPECT_FALSE(RowTicked(g, 4));

    // A block dragged over column 1 ticks its rows; a block elsewhere does nothing.
    form.CSCmdBtn1[1]->click();
    g.SetSelBlock(GridBlock(1, 2, 1, 4));
    EXPECT_TRUE(form.GridMouseUp(0));
    EXPECT_EQ(TickedRowCount(g), 3);
    EXPECT_FALSE(RowTicked(g, 1));
    g.SetSelBlock(GridBlock(3, 1, 3, 2));
    EXPECT_FALSE(form.GridMouseUp(0));
    EXPECT_FALSE(RowTicked(g, 1));
}

// With no source the folder screen asks for one and opens the folder browser; a chosen folder is not listed
// until 表示.
TEST_F(SI_TXT_RESTTest, FolderScreenAsksForASourceAndListsOnlyOnDisplay) {
    writeTables(1);
    gszCallerName() = QStringLiteral("SI_HJN_1");
    SI_TXT_REST form;
    form.Prepare(0);
    form.Activate();
    EXPECT_TRUE(form.cmdExp[0]->isVisibleTo(&form));
    chosen = path("fd");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("3.5インチＦＤを指定してください。"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(QDir(form.FD_Path->text()), QDir(path("fd")));
    EXPECT_EQ(form.grid().MaxRows(), 0);
    display(form);
    EXPECT_EQ(form.grid().MaxRows(), 2);
}

// The folder screen does not list a current factor-item backup: no record, and the screen closes.
TEST_F(SI_TXT_RESTTest, FolderScreenClosesOnACurrentFactorItemBackup) {
    writeText(QStringLiteral("fd/SI_YOU_3.TXT"), U("\"固定2024\",1\r\n\"住宅\",\"標準\",2,0\r\n"));
    gszCallerName() = QStringLiteral("SI_YOU_3");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("より、データを表示しても良いですか？")).answer(vbOK, U("対象データが存在しません！"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(workFile().gvBatchMode, 0); // closed
    EXPECT_EQ(DriveTxt_Read(), path("fd"));
}

// The comparison-table editor opens both restore screens for its master.
// 参照 opens at the typed source when its folder exists; the ZIP screen else at the folder it remembered. A
// cancel leaves the source as typed and lists nothing.
TEST_F(SI_TXT_RESTTest, BrowseOpensAtTheTypedSourceOrTheRememberedFolder) {
    gszCallerName() = QStringLiteral("SI_HJN_1");
    QDir().mkpath(path("kept"));
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        form.Browse();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].kind, FileDialogRequest::Folder);
        EXPECT_EQ(QDir(dialogs[0].startFolder), QDir(path("fd")));
        EXPECT_EQ(form.FD_Path->text(), path("fd"));
    }
    SI_TXT_REST_Zip zip;
    zip.Prepare(0);
    WriteIni(U("SI_TXT_REST_Zip"), zip.restore().archiveFolderKey(), QString(), path("kept"));
    zip.Activate();
    const std::pair<QString, QString> cases[] = {
        {path("fd/SI_HJN.zip"), path("fd")}, {path("gone/SI_HJN.zip"), path("kept")}, {QString(), path("kept")}};
    for (const auto &[typed, start] : cases) {
        dialogs.clear();
        zip.FD_Path->setText(typed);
        zip.CSCmdBtn1[5]->click();
        ASSERT_EQ(dialogs.size(), 1u) << typed.toStdString();
        EXPECT_EQ(dialogs[0].kind, FileDialogRequest::OpenFile);
        EXPECT_EQ(QDir(dialogs[0].startFolder), QDir(start)) << typed.toStdString();
        EXPECT_EQ(zip.FD_Path->text(), typed);
        EXPECT_EQ(zip.grid().MaxRows(), 0);
    }
}

TEST_F(SI_TXT_RESTTest, ComparisonTableEditorOpensTheRestoreScreens) {
    RegisterSI_TXT_REST();
    SI_HJN_1 editor;
    editor.Prepare({});
    for (const char *id : {"ID_データ復元", "ID_旧型式データ復元"}) {
        QAction *tool = editor.tool(U(id));
        ASSERT_TRUE(tool->isEnabled()) << id;
        bool shown = false;
        test::whenShown<MasterRestoreForm>([&](MasterRestoreForm *form) {
            shown = true;
            EXPECT_EQ(form->restore().caller, U("SI_HJN_1"));
            EXPECT_EQ(form->restore().zip, QByteArray(id) == QByteArray("ID_データ復元"));
            form->close();
        });
        tool->trigger();
        EXPECT_TRUE(shown) << id;
    }
}

// After a restore run the editor shows no table of its own: closing it cannot put the table it showed before
// back over the restored one.
TEST_F(SI_TXT_RESTTest, ARestoreRunLeavesTheComparisonTableEditorEmpty) {
    RegisterSI_TXT_REST();
    gszCallerName() = QStringLiteral("SI_HJN_1");
    writeTables(1);
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        form.CSCmdBtn1[0]->click();
        start(form, U("終了しました！"));
        form.close();
    }
    SI_HJN_1 editor;
    editor.Prepare({});
    for (const auto &[input, text] : {std::pair{0, U("住宅")}, {3, U("標準")}, {1, U("街路条件")}, {2, U("幅員")}}) {
        QLineEdit *e = editor.ImText1[input];
        e->setFocus();
        e->setText(text);
        Q_EMIT e->textEdited(text);
        Q_EMIT e->returnPressed();
    }
    ASSERT_EQ(editor.editor().table.SS1().GetText(1, 1), U("c11"));

    writeTables(2);
    overwriteAnswers = {2};
    bool ran = false;
    test::whenShown<MasterRestoreForm>([&](MasterRestoreForm *form) {
        form->FD_Path->setText(path("fd"));
        display(*form);
        form->CSCmdBtn1[0]->click();
        start(*form, U("終了しました！"));
        ran = true;
        form->close();
    });
    editor.tool(U("ID_旧型式データ復元"))->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(roundings(), (QStringList{U("2"), U("2")}));
    for (QLineEdit *e : editor.ImText1)
        EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(editor.editor().table.SS1().GetText(1, 1), QString());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("表示している表で上書きしますか？"));
        editor.close();
    }
    EXPECT_EQ(roundings(), (QStringList{U("2"), U("2")}));
}

// The area-factor entries of the ticked cases come into SI_HOSEI.MDB over rows of the same key; other rows stay.
// The count is the ticked rows, a case ticked twice counting twice.
TEST_F(SI_TXT_RESTTest, AreaFactorEntriesRestoreIntoTheWorkFile) {
    writeText(QStringLiteral("fd/SI_HOSEI05.TXT"), U("\"固定2024\"\r\n"
                                                     "\"取引\",\"A\",1,0,\"タイトル\",\"用途区分\",\"住宅\"\r\n"
                                                     "\"取引\",\"A\",1,0,\"街路条件\",\"幅員\",\"1.1\"\r\n"
                                                     "\"取引\",\"B\",2,0,\"街路条件\",\"幅員\",\"0.9\"\r\n"
                                                     "\"取引\",\"A\",1,0,\"環境条件\",\"ガス\",\"1.0\"\r\n"));
    {
        LotTransaction scope;
        Database *db = OpenAreaFactorStore(scope);
        ASSERT_NE(db, nullptr);
        Recordset &rs = scope.Table(db, U("主テーブル"));
        rs.SetIndex(QStringLiteral("IDX1"));
        PutAreaFactorRow(rs, {U("取引"), U("A"), 1, 0, U("街路条件"), U("幅員"), U("0.5")});
        PutAreaFactorRow(rs, {U("取引"), U("A"), 1, 0, U("その他"), U("x"), U("keep")});
        ASSERT_TRUE(scope.Commit());
    }
    gszCallerName() = QStringLiteral("SI_OPT_008");
    SI_TXT_REST form;
    listAreaFactors(form);
    GridModel &g = form.grid();
    ASSERT_EQ(g.MaxRows(), 3);
    SetRowTick(g, 1, true);
    SetRowTick(g, 3, true);
    start(form, U("2件データを復元しました。"));
    const QString hosei = path("DATA/0001/SI_HOSEI.MDB");
    const QString sql = U("SELECT 内容 FROM 主テーブル WHERE 管理番号 = 'A' AND 条件 = '%1'");
    EXPECT_EQ(columnText(hosei, sql.arg(U("タイトル"))), QStringList{U("住宅")});
    EXPECT_EQ(columnText(hosei, sql.arg(U("街路条件"))), QStringList{U("1.1")});
    EXPECT_EQ(columnText(hosei, sql.arg(U("環境条件"))), QStringList{U("1.0")});
    EXPECT_EQ(columnText(hosei, sql.arg(U("その他"))), QStringList{U("keep")});
    EXPECT_TRUE(
        columnText(path("DATA/0001/SI_HOSEI.MDB"), U("SELECT 内容 FROM 主テーブル WHERE 管理番号 = 'B'")).isEmpty());

    // Another selector than 取引事例 looks for no file.
    form.restore().areaCaseKind = U("賃貸事例");
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK, U("賃貸事例 の復元するファイルが存在しません！"));
    form.CSCmdBtn1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
}

// Each case is stored as one unit. A case whose 内容 does not fit its field gets the standard error box and
// keeps its tick; the case before it stays stored with its tick cleared, the one after it is not reached. A
// text that ends inside a record restores the whole cases before it, then gives the standard error box; the
// case the cut record may belong to is left, ticked.
TEST_F(SI_TXT_RESTTest, AreaFactorRestoreKeepsTheCasesBeforeAFailure) {
    const QString hosei = path("DATA/0001/SI_HOSEI.MDB");
    const QString stored = U("SELECT 管理番号 & '/' & 内容 FROM 主テーブル ORDER BY 管理番号, 条件");
    const QString head = U("\"固定2024\"\r\n"
                           "\"取引\",\"A\",1,0,\"街路条件\",\"幅員\",\"1.1\"\r\n"
                           "\"取引\",\"A\",1,0,\"環境条件\",\"ガス\",\"1.0\"\r\n");
    const QString tooLong = QString(300, u'長');
    struct Case {
        const char *name;
        QString text;
        QStringList stored;
        std::vector<bool> ticksAfter; // rows in file order
        QString errorLine;
    } cases[] = {
        {"a 内容 longer than its field",
         head + U("\"取引\",\"B\",2,0,\"街路条件\",\"幅員\",\"") + tooLong + U("\"\r\n") +
             U("\"取引\",\"C\",3,0,\"街路条件\",\"幅員\",\"0.8\"\r\n"),
         {U("A/1.1"), U("A/1.0")},
         {false, true, true},
         QString()},
        {"a record cut after its 番号１",
         head + U("\"取引\",\"B\",2,0,\"街路条件\",\"幅員\",\"0.9\"\r\n") + U("\"取引\",\"C\",3,0,\"街路条件\"\r\n"),
         {U("A/1.1"), U("A/1.0"), U("B/0.9")},
         {false, false},
         U("ｴﾗｰ番号：62")},
        {"a record cut before its 番号１ leaves the last case too",
         head + U("\"取引\",\"B\",2,0,\"街路条件\",\"幅員\",\"0.9\"\r\n") + U("\"取引\",\"B\"\r\n"),
         {U("A/1.1"), U("A/1.0")},
         {false, true},
         U("ｴﾗｰ番号：62")},
    };
    gszCallerName() = QStringLiteral("SI_OPT_008");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(hosei);
        writeText(QStringLiteral("fd/SI_HOSEI05.TXT"), c.text);
        SI_TXT_REST form;
        {
            MsgBoxResponder listing;
            listing.answer(vbOK, U("より、データを表示しても良いですか？"));
            // A listing of a cut text asks to retry; Cancel keeps the cases read.
            if (!c.errorLine.isEmpty())
                listing.answer(vbCancel, U("継続しますか？"));
            form.Prepare(0);
            form.restore().areaCaseKind = U("取引事例");
            form.FD_Path->setText(path("fd"));
            form.CSCmdBtn1[2]->click();
        }
        GridModel &g = form.grid();
        ASSERT_EQ(g.MaxRows(), int(c.ticksAfter.size()));
        form.CSCmdBtn1[0]->click();
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("ﾍﾞｽﾄﾙｿﾌﾄｳｪｱ迄ご連絡ください。"));
            form.CSCmdBtn1[3]->click();
            EXPECT_TRUE(boxes.allAnswered());
            ASSERT_EQ(boxes.calls().size(), 1u);
            EXPECT_EQ(boxes.calls()[0].title, U("エラー"));
            EXPECT_TRUE(boxes.calls()[0].prompt.contains(c.errorLine)) << boxes.calls()[0].prompt.toStdString();
        }
        EXPECT_EQ(columnText(hosei, stored), c.stored);
        for (int r = 1; r <= g.MaxRows(); ++r)
            EXPECT_EQ(RowTicked(g, r), c.ticksAfter[size_t(r - 1)]) << r;
    }
}

// Mode 1 of the ZIP screen: the case archive's caption and name pattern; the check boxes come back as last
// left in the same mode.
TEST_F(SI_TXT_RESTTest, CaseArchiveModeCaptionsAndCheckBoxes) {
    gszCallerName() = QStringLiteral("SI_T01");
    {
        SI_TXT_REST_Zip form;
        form.Prepare(1);
        form.Activate();
        EXPECT_EQ(form.Label3->text(), U(" 「Qv固定Zip」ﾌｧｲﾙ復元(ﾍﾞｽﾄﾙ形式複写＋画像＋PDF)"));
        EXPECT_EQ(form.lblFileName->text(), U("Qv固定Zip_取引宅地*.zip"));
        EXPECT_FALSE(form.Label1[4]->isVisibleTo(&form));
        EXPECT_TRUE(form.Combo1->isVisibleTo(&form));
        EXPECT_EQ(form.Combo1->count(), 6);
        EXPECT_TRUE(form.Check1[1]->isVisibleTo(&form));
        form.Check1[0]->setChecked(true);
        form.close();
    }
    EXPECT_EQ(ReadIni(U("位置図もバックアップする"), U("1")), U("1"));
    EXPECT_EQ(ReadIni(U("SI_TXT_REST_Zip"), U("1FD_Path-SI_T01")), QString());
    SI_TXT_REST_Zip again;
    again.Prepare(1);
    EXPECT_TRUE(again.Check1[0]->isChecked());
    SI_TXT_REST_Zip mode0;
    mode0.Prepare(0);
    EXPECT_FALSE(mode0.Check1[0]->isChecked());
}


// The caller chooses the grid, the display orders (five more for every case kind, the direct-method one
// too), the check boxes and the own-cases note; the captions follow the screen, the mode and the naming.
TEST_F(SI_TXT_RESTTest, LayoutAndCaptionsFollowTheCallerModeAndNaming) {
    const struct {
        const char *caller;
        int grid;
        bool orders, drawings, allocation;
    } callers[] = {{"SI_S01", 0, true, false, false},      {"SI_S02", 1, true, true, false},
                   {"SI_S05", 2, true, true, false},       {"SI_T01", 3, true, true, true},
                   {"SI_Z01", 5, true, true, false},       {"SI_HJN_1", 6, false, false, false},
                   {"SI_KIJUN", 7, false, false, false},   {"SI_OPT_008", 8, false, false, false},
                   {"SI_YOU_4", 9, false, false, false}};
    for (const auto &c : callers) {
        SCOPED_TRACE(c.caller);
        gszCallerName() = U(c.caller);
        SI_TXT_REST form;
        form.Prepare(0);
        EXPECT_EQ(form.restore().gridIndex, c.grid);
        EXPECT_EQ(form.Combo1->isVisibleTo(&form), c.orders);
        EXPECT_EQ(form.Label1[5]->isVisibleTo(&form), c.orders);
        EXPECT_EQ(form.Combo1->count(), c.orders ? 6 : 1);
        EXPECT_EQ(form.Combo1->currentText(), U("読込順"));
        EXPECT_EQ(form.Check1[0]->isVisibleTo(&form), c.drawings);
        EXPECT_EQ(form.Check1[1]->isVisibleTo(&form), c.allocation);
        EXPECT_FALSE(form.SSPanelJAREA->isVisibleTo(&form));
        for (SpreadWidget *w : form.vaSpread1)
            EXPECT_FALSE(w->isVisibleTo(&form));
    }
    EXPECT_EQ(RestoreOrders(true).mid(1), (QStringList{U("管理番号順"), U("事例番号順"), U("評価員番号順"),
                                                       U("郵便番号順"), U("所在及び地番順")}));

    // The headings of every grid, empty between the ones named; the rental grid's column 4 is the contract's
    // structure on the folder screen and its use on the ZIP screen.
    const char *const headings[10] = {
        "印|管　　理|番号|用　途|宅地番号|||評価員|評価員ｺｰﾄﾞ|読込順",
        "印|管　　理|番号|事例番号||所在及び地番|郵便番号|評価員|評価員ｺｰﾄﾞ|読込順",
        "印|管　　理|番号|構　造|事例番号||郵便番号|評価員|評価員ｺｰﾄﾞ|読込順",
        "印|管　　理|番号|事例番号||所在及び地番|郵便番号|評価員|評価員ｺｰﾄﾞ|読込順",
        "印|管　　理|番号|事例番号||所在及び地番|読込順",
        "印|管　　理|番号|事例番号||所在及び地番|郵便番号|評価員|評価員ｺｰﾄﾞ|読込順",
        "印|用途区域|比準表名|条　件|項　目　名|読込順",
        "印|市区町村コード|標（基）準地番号|||価格時点|||読込順",
        "印|用途区域|比　準　表　名|管　　理|番|号|読込順",
        "印|用途区域|比　準　表　名|様式|読込順"};
    SI_TXT_REST folder;
    SI_TXT_REST_Zip zip;
    folder.Prepare(0);
    zip.Prepare(0);
    for (int i = 0; i < 10; ++i) {
        const GridModel &g = folder.restore().grids[size_t(i)];
        QStringList shown;
        for (int c = 1; c <= g.MaxCols(); ++c)
            shown << g.GetText(c, 0);
        EXPECT_EQ(shown.join(u'|'), U(headings[i])) << i;
    }
    EXPECT_EQ(zip.restore().grids[2].GetText(4, 0), U("用  途"));
    const std::pair<QAbstractButton *, const char *> captions[] = {
        {folder.CSCmdBtn1[0], "全印On"}, {folder.CSCmdBtn1[1], "全印Oｆｆ"},       {folder.CSCmdBtn1[2], "表示"},
        {folder.CSCmdBtn1[3], "開始(&G)"}, {folder.CSCmdBtn1[4], "キャンセル"},    {folder.CSCmdBtn1[5], "参照"},
        {folder.Check1[0], "位置図も復元する"}, {folder.Check1[1], "配分法も復元する"}};
    for (const auto &[button, caption] : captions)
        EXPECT_EQ(button->text(), U(caption));
    EXPECT_EQ(folder.Label1[3]->text(), U("復元元"));
    EXPECT_EQ(folder.Label1[5]->text(), U("表示順 ："));
    EXPECT_EQ(folder.Label2->text(), U("※独自事例のみ表示"));
    EXPECT_EQ(zip.Label1[4]->text(), U("※"));
    EXPECT_EQ(folder.cmdExp[0]->toolTip(), U("フォルダ／ドライブの内容を表示します"));
    EXPECT_EQ(folder.windowTitle(), U("ファイル復元"));
    EXPECT_TRUE(folder.Label5->text().startsWith(U("事例番号（国土管理番号）がある事例は、ＲＥＡ－ＮＥＴより")));

    // The sibling naming: the own-cases note for transaction cases, the captions of that system.
    caseStore().giCaseFileFormat = 1;
    gszCallerName() = QStringLiteral("SI_T01");
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.Activate();
        EXPECT_TRUE(form.SSPanelJAREA->isVisibleTo(&form));
        EXPECT_TRUE(form.Label2->isVisibleTo(&form));
        EXPECT_EQ(form.Label3->text(), U(" ファイル復元(ﾍﾞｽﾄﾙ鑑定形式)"));
        EXPECT_EQ(form.Label1[2]->text(), U("※変更する場合は『参照』でフォルダを選択してください。"));
    }
    for (int mode : {0, 1}) {
        SI_TXT_REST_Zip zip;
        zip.Prepare(mode);
        zip.Activate();
        EXPECT_EQ(zip.Label3->text(), mode == 1 ? U(" 「Qv鑑定Zip」ﾌｧｲﾙ復元(ﾍﾞｽﾄﾙ形式複写＋画像＋PDF)")
                                                : U(" ファイル復元(ﾍﾞｽﾄﾙ鑑定形式)"));
        EXPECT_EQ(zip.lblFileName->text(), mode == 1 ? U("QvZip_取引宅地*.zip") : U("T01*.zip"));
        EXPECT_FALSE(zip.cmdExp[0]->isVisibleTo(&zip));
        EXPECT_TRUE(zip.FD_Path->text().isEmpty());
    }
    caseStore().giCaseFileFormat = 0;
}

// The remembered folder that is gone is asked for until it is ready; Cancel keeps it in the field. 参照 on a
// source that is no folder opens the browser without a start folder; the small button opens the folder
// browser on the source; a click on a tick cell toggles it; キャンセル closes, and a ZIP screen closed
// without an archive sends the next archive dialog to the program folder.
TEST_F(SI_TXT_RESTTest, SourcePromptBrowsersClicksAndClosing) {
    DriveTxt_Write(path("gone"));
    gszCallerName() = QStringLiteral("SI_HJN_1");
    {
        SI_TXT_REST form;
        form.Prepare(0);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("『") + path("gone") + U("』 より\r\nデータを読み込みます\r\n準備がよければ『OK』ﾎﾞﾀﾝを押して"
                                                      "ください。\r\n処理を中断する場合は『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押してください。"))
            .answer(vbCancel, U("』 より"));
        form.Activate();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(form.FD_Path->text(), path("gone"));

        form.Browse();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].kind, FileDialogRequest::Folder);
        EXPECT_TRUE(dialogs[0].startFolder.isEmpty());
        EXPECT_EQ(form.FD_Path->text(), path("gone"));

        RegisterKAN_EXP();
        QString shownOn;
        test::whenShown<KAN_EXP>([&](KAN_EXP *browser) {
            shownOn = browser->ImTxtDrive->text();
            browser->close();
        });
        writeTables(1);
        form.FD_Path->setText(path("fd"));
        form.cmdExp[0]->click();
        EXPECT_EQ(QDir(shownOn), QDir(path("fd")));

        display(form);
        GridModel &g = form.grid();
        ASSERT_EQ(g.MaxRows(), 2);
        form.resize(900, 600);
        form.show();
        QApplication::processEvents();
        SpreadWidget *list = form.vaSpread1[6];
        const QRect tick = list->visualRect(g.index(1, 0));
        test::ClickAsUser(list->viewport(), tick.center());
        EXPECT_TRUE(RowTicked(g, 2));
        EXPECT_FALSE(RowTicked(g, 1));
        test::ClickAsUser(list->viewport(), tick.center());
        EXPECT_FALSE(RowTicked(g, 2));
        form.CSCmdBtn1[4]->click();
        QApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(workFile().gvBatchMode, 0);
    }
    {
        SI_TXT_REST_Zip zip;
        zip.Prepare(0);
        zip.Activate();
        zip.CSCmdBtn1[4]->click();
    }
    SI_TXT_REST_Zip again;
    again.Prepare(0);
    again.Activate();
    dialogs.clear();
    again.Browse();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(QDir(dialogs[0].startFolder), QDir(AppPath()));
    EXPECT_TRUE(dialogs[0].filter.contains(U("Zipﾌｧｲﾙ(*SI_HJN*.zip)"))) << dialogs[0].filter.toStdString();
}


// No ticked row restores nothing and says nothing; a ticked case of a work file without the area-factor
// database makes the database and fills it, and the progress line is cleared.
TEST_F(SI_TXT_RESTTest, AreaFactorRestoreWithoutTicksOrDatabase) {
    writeText(QStringLiteral("fd/SI_HOSEI05.TXT"), U("\"固定2024\"\r\n"
                                                     "\"取引\",\"A\",1,0,\"タイトル\",\"比準表名\",\"標準\"\r\n"
                                                     "\"取引\",\"A\",1,0,\"街路条件\",\"幅員\",\"1.1\"\r\n"));
    const QString hosei = path("DATA/0001/SI_HOSEI.MDB");
    QFile::remove(hosei);
    gszCallerName() = QStringLiteral("SI_OPT_008");
    SI_TXT_REST form;
    listAreaFactors(form);
    ASSERT_EQ(form.grid().MaxRows(), 1);
    EXPECT_EQ(form.grid().GetText(3, 1), U("標準"));
    {
        MsgBoxResponder boxes;
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_FALSE(QFile::exists(hosei));
    form.Text1->setText(U("ただ今"));
    form.CSCmdBtn1[0]->click();
    start(form, U("1件データを復元しました。"));
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_EQ(columnText(hosei, U("SELECT 内容 FROM 主テーブル ORDER BY 条件")), (QStringList{U("標準"), U("1.1")}));
}


// A backup that ends inside a record asks "オープンエラー": OK reads it again from the start, Cancel keeps the
// whole records read, numbered in file order.
TEST_F(SI_TXT_RESTTest, DamagedListingAsksToRetryAndKeepsTheRecordsRead) {
    writeTables(1);
    gszCallerName() = QStringLiteral("SI_HJN_1");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 2);
    writeText(QStringLiteral("fd/SI_HJN.TXT"), QStringLiteral("\"H11\",3\r\n") +
                                                   hjnRecord(U("商業"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("より、データを表示しても良いですか？"))
        .answer(vbOK, U("記録の途中で終わっています"))
        .answer(vbCancel, U("記録の途中で終わっています"));
    form.CSCmdBtn1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[1].title, U("オープンエラー"));
    EXPECT_TRUE(boxes.calls()[1].prompt.endsWith(U(" 継続しますか？")));
    ASSERT_EQ(form.grid().MaxRows(), 1);
    EXPECT_EQ(form.grid().GetText(2, 1), U("商業"));
    EXPECT_EQ(form.grid().GetText(6, 1), U("1"));
    EXPECT_TRUE(form.vaSpread1[6]->isVisibleTo(&form));
}

} // namespace
} // namespace doza
