#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "appraisal/tables/ui/SI_HJN_1.h"
#include "backup/hicalc/HiCalcFiles.h"
#include "backup/hicalc/ui/KAN_HI_TXT_REST.h"
#include "backup/restore/RestoreFixture.h"
#include "backup/restore/RestoreListings.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotTransaction.h"
#include "platform/archive/LzhWriter.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "support/LzhFixture.h"
#include "support/WhenShown.h"

namespace doza {
namespace {

class KAN_HI_TXT_RESTTest : public test::RestoreFixture {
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
    QString hoseiDb() const { return path("DATA/0001/SI_HOSEI.MDB"); }

    // A table record of the comparison calculation: the table text record and one trailing item.
    static QString hiTable(const QString &youto, const QString &joken, const QString &item, int rounding = 1) {
        return hjnRecord(youto, U("標準"), joken, item, 1, 1, 1, rounding).chopped(2) + QStringLiteral(",9\r\n");
    }
    static QString fiveTables(int rounding = 1) {
        QString text = QStringLiteral("\"H11\",5\r\n");
        for (const char *item : {"幅員", "舗装", "ガス", "水道", "下水"})
            text += hiTable(U("住宅"), U("街路条件"), U(item), rounding);
        return text;
    }

    // A case record: management number A-<n>, case number J-<n>, and factor groups (index, code, name, content).
    struct Group {
        int index;
        const char *code;
        const char *name;
        const char *content;
    };
    static QString hiCase(int n, const std::vector<Group> &groups) {
        QStringList items;
        for (int i = 0; i < kHi12Fields; ++i)
            items << QStringLiteral("0");
        const auto text = [](const QString &t) { return u'"' + t + u'"'; };
        items[2] = text(QStringLiteral("A"));
        items[3] = QString::number(n);
        items[4] = text(QStringLiteral("J"));
        items[5] = QString::number(100 + n);
        items[6] = text(U("住宅"));
        items[7] = text(U("中央1-%1").arg(n));
        for (int g = 0; g < kHi12Groups; ++g) {
            const int at = kHi12FirstGroup + g * kHi12GroupItems;
            items[at + 5] = text(QString());
            items[at + 7] = text(QString());
        }
        for (const Group &g : groups) {
            const int at = kHi12FirstGroup + g.index * kHi12GroupItems;
            items[at + 2] = QString::fromUtf8(g.code);
            items[at + 5] = text(U(g.name));
            items[at + 7] = text(U(g.content));
        }
        return items.join(u',') + QStringLiteral("\r\n");
    }
    static QString threeCases() {
        return QStringLiteral("\"H30\",3\r\n") +
               hiCase(1, {{0, "1", "道路の幅員", "4m"}, {1, "5", "道路の舗装状態", "有"}, {2, "3", "", ""},
                          {3, "9", "ガス  ", "有"}}) +
               hiCase(2, {{0, "2", "最寄り駅への接近性", "500m"}}) + hiCase(3, {{0, "4", "容積率", "200"}});
    }

    // An LZH set of the file in `folder`: the list file and the archive cut into `volumes` parts.
    void writeSet(const QString &folder, const QString &setName, const QString &fileName, const QString &text,
                  int volumes) {
        QDir().mkpath(path("pack"));
        writeText(QStringLiteral("pack/") + fileName, text);
        const QString lzh = path("pack/") + setName + QStringLiteral(".lzh");
        ASSERT_TRUE(CreateLzhArchive(lzh, path("pack"), {fileName}).ok());
        QFile in(lzh);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const qsizetype part = (bytes.size() + volumes - 1) / volumes;
        for (int k = 1; k <= volumes; ++k)
            writeFile(folder + u'/' + DrawingVolumeName(setName, k), bytes.mid((k - 1) * part, part));
        writeText(folder + u'/' + setName + QStringLiteral(".LST"), DrawingListFileText(volumes));
    }
    void writeZip(const QString &archive, const QString &fileName, const QString &text, const QString &password) {
        ASSERT_TRUE(WriteZipArchive(path(archive), {{fileName, QString(), ToCp932(text)}}, password).ok());
    }

    static void display(HiCalcRestoreForm &form) { form.CSCmdBtn1[2]->click(); }

    // Every row of SI_HOSEI.MDB as "種類|管理番号|番号１|番号２|条件|要因|内容", sorted.
    QStringList hoseiRows() {
        QStringList rows;
        WithOpenDatabase(hoseiDb(), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                rows << QStringList{rs.Value(U("種類")).toString(),
                                    rs.Value(U("管理番号")).toString(),
                                    QString::number(rs.Value(U("番号１")).toDouble()),
                                    QString::number(rs.Value(U("番号２")).toDouble()),
                                    rs.Value(U("条件")).toString(),
                                    rs.Value(U("要因")).toString(),
                                    rs.Value(U("内容")).toString()}
                            .join(u'|');
        });
        rows.sort();
        return rows;
    }
    static QStringList sorted(QStringList rows) {
        rows.sort();
        return rows;
    }

    QString chosen;
    std::vector<FileDialogRequest> dialogs;

private:
    FileDialogHandler m_dialogs;
};

// The ZIP screen for comparison tables: the expected name and the note, the password archive listed, one
// ticked table of five restored; the same key again is replaced without a question; the folder of the
// archive remembered and TMP removed on closing.
TEST_F(KAN_HI_TXT_RESTTest, ZipScreenRestoresOneTickedTableOfFive) {
    writeZip(QStringLiteral("fd/QvBk_HI00_1.zip"), QStringLiteral("HI_HJN.TXT"), fiveTables(1), DbPassword2());
    gszCallerName() = QStringLiteral("SI_HJN_1");
    {
        KAN_HI_TXT_REST_Zip form;
        form.Prepare();
        EXPECT_EQ(form.lblFileName->text(), U("QvBk_HI00*.zip"));
        EXPECT_EQ(form.Label2->text(),
                  U("※QvBk_HI00.000の復元はﾒﾆｭｰﾊﾞｰの［ﾃﾞｰﾀ］-［旧形式鑑定比準計算ﾌｧｲﾙ復元］にて行ってください。"));
        EXPECT_TRUE(form.vaSpread1[6]->isVisibleTo(&form));
        EXPECT_FALSE(form.vaSpread1[5]->isVisibleTo(&form));
        chosen = path("fd/QvBk_HI00_1.zip");
        form.cmdTool1[0]->click();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, U("Zip圧縮ファイルを指定して下さい。"));
        EXPECT_TRUE(dialogs[0].filter.contains(QStringLiteral("QvBk_HI00*.zip")));
        EXPECT_EQ(form.ImText1[0]->text(), chosen);
        EXPECT_EQ(form.list().MaxRows(), 0); // listed on 表示 only
        display(form);
        GridModel &g = form.list();
        ASSERT_EQ(g.MaxRows(), 5);
        EXPECT_EQ(g.GetText(5, 3), U("ガス"));
        EXPECT_EQ(g.GetText(2, 3), U("住宅"));
        SetRowTick(g, 3, true);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("1件データを復元しました。"));
            form.CSCmdBtn1[3]->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(TickedRowCount(g), 0);
        EXPECT_EQ(columnText(hjnDb(), U("SELECT 項目名 FROM 主テーブル")), QStringList{U("ガス")});
        EXPECT_EQ(columnText(hjnDb(), U("SELECT 端数処理 FROM 主テーブル")), QStringList{U("1")});

        writeZip(QStringLiteral("fd/QvBk_HI00_1.zip"), QStringLiteral("HI_HJN.TXT"), fiveTables(3), DbPassword2());
        display(form);
        SetRowTick(g, 3, true);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("1件データを復元しました。"));
            form.CSCmdBtn1[3]->click();
        }
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(columnText(hjnDb(), U("SELECT 端数処理 FROM 主テーブル")), QStringList{U("3")});
        form.close();
    }
    EXPECT_EQ(ReadIni(U("KAN_HI_TXT_REST_Zip"), U("復元先")), path("fd"));
    EXPECT_FALSE(QFile::exists(path("TMP")));
    EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, QString());
}

// "TMP" taken by a file: the ZIP screen says its working folder cannot be made and lists nothing; with the folder
// back, the run names each table by its four key parts while it stores it.
TEST_F(KAN_HI_TXT_RESTTest, ZipScreenWithoutItsWorkingFolderAndTheRunsLabels) {
    writeZip(QStringLiteral("fd/QvBk_HI00_1.zip"), QStringLiteral("HI_HJN.TXT"), fiveTables(1), DbPassword2());
    gszCallerName() = QStringLiteral("SI_HJN_1");
    KAN_HI_TXT_REST_Zip form;
    form.Prepare();
    form.ImText1[0]->setText(path("fd/QvBk_HI00_1.zip"));
    {
        QFile blocker(path("TMP"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("作業フォルダが作成できないので作業を続行できません。"));
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[0].buttons & vbCritical, vbCritical);
    }
    EXPECT_EQ(form.list().MaxRows(), 0);
    QFile::remove(path("TMP"));
    display(form);
    ASSERT_EQ(form.list().MaxRows(), 5);
    SetRowTick(form.list(), 3, true);
    QStringList labels;
    auto previous = form.restore().showStatus;
    form.restore().showStatus = [&](const QString &t) {
        if (!t.isEmpty())
            labels << t;
        if (previous)
            previous(t);
    };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1件データを復元しました。"));
    form.CSCmdBtn1[3]->click();
    EXPECT_EQ(labels, QStringList{U("ただ今、「住宅－標準－街路条件－ガス」復元中・・・")});
    form.close();
}

// A wrong password is told and empties the list; an archive of the other set lists nothing and says nothing;
// an H10 file is listed by its bare count; a table whose key has an empty part is not stored.
TEST_F(KAN_HI_TXT_RESTTest, ZipScreenBadArchivesAndOldTableFiles) {
    gszCallerName() = QStringLiteral("SI_HJN_1");
    KAN_HI_TXT_REST_Zip form;
    form.Prepare();
    writeZip(QStringLiteral("fd/QvBk_HI00_a.zip"), QStringLiteral("HI_HJN.TXT"), fiveTables(), DbPassword2());
    form.ImText1[0]->setText(path("fd/QvBk_HI00_a.zip"));
    display(form);
    ASSERT_EQ(form.list().MaxRows(), 5);

    writeZip(QStringLiteral("fd/QvBk_HI00_b.zip"), QStringLiteral("HI_HJN.TXT"), fiveTables(), U("other"));
    form.ImText1[0]->setText(path("fd/QvBk_HI00_b.zip"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(form.list().MaxRows(), 0);

    writeZip(QStringLiteral("fd/QvBk_HI12_c.zip"), QStringLiteral("HI_12.TXT"), threeCases(), DbPassword2());
    form.ImText1[0]->setText(path("fd/QvBk_HI12_c.zip"));
    {
        MsgBoxResponder boxes;
        display(form);
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_EQ(form.list().MaxRows(), 0);
    {
        // Nothing listed: 復元開始 does nothing and says nothing.
        MsgBoxResponder boxes;
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.calls().empty());
    }

    writeZip(QStringLiteral("fd/QvBk_HI00_d.zip"), QStringLiteral("HI_HJN.TXT"),
             QStringLiteral("3\r\n") + hiTable(U("住宅"), U("街路条件"), U("幅員")) +
                 hiTable(QString(), U("街路条件"), U("舗装")) + hiTable(U("商業"), U("環境条件"), U("ガス")),
             DbPassword2());
    form.ImText1[0]->setText(path("fd/QvBk_HI00_d.zip"));
    display(form);
    ASSERT_EQ(form.list().MaxRows(), 3);
    form.CSCmdBtn1[0]->click();
    EXPECT_EQ(TickedRowCount(form.list()), 3);
    {
        MsgBoxResponder boxes;
        // The table without its use district is passed over: it is not counted, but named.
        boxes.answer(vbOK, U("2件データを復元しました。\n\n1件はキーの欠けた比準表のため、復元していません。"));
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(columnText(hjnDb(), U("SELECT 項目名 FROM 主テーブル ORDER BY 項目名")), (QStringList{U("ガス"), U("幅員")}));

    // More records announced than the file holds: the retry prompt, OK reads again, Cancel leaves the list empty.
    writeZip(QStringLiteral("fd/QvBk_HI00_e.zip"), QStringLiteral("HI_HJN.TXT"),
             QStringLiteral("\"H11\",4\r\n") + hiTable(U("住宅"), U("街路条件"), U("幅員")), DbPassword2());
    form.ImText1[0]->setText(path("fd/QvBk_HI00_e.zip"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("エラー番号62が発生しました。")).answer(vbCancel, U("エラー番号62が発生しました。"));
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_FALSE(boxes.calls().empty());
        EXPECT_EQ(boxes.calls()[0].title, U("オープンエラー"));
    }
    EXPECT_EQ(form.list().MaxRows(), 0);
}

// A file whose header announces no record closes the screen after the message.
TEST_F(KAN_HI_TXT_RESTTest, EmptyFileClosesTheScreen) {
    writeZip(QStringLiteral("fd/QvBk_HI00.zip"), QStringLiteral("HI_HJN.TXT"), QStringLiteral("\"H11\",0\r\n"),
             DbPassword2());
    gszCallerName() = QStringLiteral("SI_HJN_1");
    KAN_HI_TXT_REST_Zip form;
    form.Prepare();
    form.show();
    form.ImText1[0]->setText(path("fd/QvBk_HI00.zip"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！"));
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
}

// The folder screen for area factors: a two-volume set asks for disk 2 and unpacks whole; the earlier TMP
// content goes to restbak. Yes keys the rows by the case number, No by the management number; conditions
// follow the codes (5 and unknown codes inherit), names are renamed, empty groups write nothing; rows of the
// case not in the file stay; ticks stay.
TEST_F(KAN_HI_TXT_RESTTest, FolderScreenRestoresAreaFactorsFromATwoVolumeSet) {
    writeSet(QStringLiteral("fd"), QStringLiteral("QvBk_HI12"), QStringLiteral("HI_12.TXT"), threeCases(), 2);
    writeFile(QStringLiteral("TMP/earlier.txt"), "x");
    WriteIni(U("FD"), U("Path"), QString(), path("fd"));
    {
        LotTransaction scope;
        Database *db = OpenAreaFactorStore(scope);
        ASSERT_TRUE(db);
        Recordset &rs = scope.Table(db, U("主テーブル"));
        rs.SetIndex(QStringLiteral("IDX1"));
        PutAreaFactorRow(rs, {U("取引"), U("J"), 101, 0, U("街路"), U("道路幅員"), U("old")});
        PutAreaFactorRow(rs, {U("取引"), U("J"), 101, 0, U("環境"), U("眺望"), U("kept")});
        ASSERT_TRUE(scope.Commit());
    }
    gszCallerName() = QStringLiteral("SI_OPT_008");
    {
        KAN_HI_TXT_REST form;
        form.Prepare();
        EXPECT_EQ(form.ImText1[0]->text(), path("fd"));
        EXPECT_FALSE(form.lblFileName->isVisibleTo(&form));
        EXPECT_TRUE(form.vaSpread1[5]->isVisibleTo(&form));
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, path("fd") + U(":に 2枚目のディスクをセットして[OK]をクリックして下さい。"));
            display(form);
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_TRUE(QFile::exists(path("restbak/earlier.txt")));
        GridModel &g = form.list();
        ASSERT_EQ(g.MaxRows(), 3);
        EXPECT_EQ(g.GetText(2, 2), QStringLiteral("A"));
        EXPECT_EQ(g.GetText(3, 2), QStringLiteral("2"));
        EXPECT_EQ(g.GetText(5, 2), QStringLiteral("102"));
        EXPECT_EQ(g.GetText(7, 2), U("中央1-2"));
        SetRowTick(g, 1, true);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbYes, U("事例番号を管理番号として取込んでも良いですか？"))
                .answer(vbOK, U("1件データを復元しました。"));
            form.CSCmdBtn1[3]->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(hoseiRows(), sorted({U("取引|J|101|0|街路|道路幅員|4m"), U("取引|J|101|0|街路|舗装の有無|有"),
                                       U("取引|J|101|0|環境|都市ガス|有"), U("取引|J|101|0|環境|眺望|kept")}));
        EXPECT_TRUE(RowTicked(g, 1));

        SetRowTick(g, 1, false);
        SetRowTick(g, 3, true);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbNo).answer(vbOK, U("1件データを復元しました。"));
            form.CSCmdBtn1[3]->click();
        }
        EXPECT_EQ(columnText(hoseiDb(), U("SELECT 条件 & '|' & 要因 & '|' & 内容 FROM 主テーブル WHERE 管理番号 = 'A' "
                                          "AND 番号１ = 3")),
                  QStringList{U("行政|基準容積率|200")});

        // Cancel at the key question writes nothing.
        SetRowTick(g, 2, true);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbCancel).answer(vbOK, U("処理を中断します。"));
            form.CSCmdBtn1[3]->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(hoseiRows().size(), 5);
        form.close();
    }
    EXPECT_EQ(ReadIni(U("FD"), U("Path")), path("fd"));
    EXPECT_FALSE(QFile::exists(path("TMP")));
}

// A case whose content its field cannot hold ends the run with the error box naming the file and the row; the
// cases before it stay stored, the failing case and those after it store nothing, and no count is shown.
TEST_F(KAN_HI_TXT_RESTTest, AFailingCaseEndsTheRunAndTheCasesBeforeItStay) {
    const QString tooLong(300, u'長');
    const QByteArray longContent = tooLong.toUtf8();
    const QString text = QStringLiteral("\"H30\",3\r\n") + hiCase(1, {{0, "1", "道路の幅員", "4m"}}) +
                         hiCase(2, {{0, "2", "最寄り駅への接近性", longContent.constData()}}) +
                         hiCase(3, {{0, "4", "容積率", "200"}});
    writeSet(QStringLiteral("fd"), QStringLiteral("QvBk_HI12"), QStringLiteral("HI_12.TXT"), text, 1);
    gszCallerName() = QStringLiteral("SI_OPT_008");
    KAN_HI_TXT_REST form;
    form.Prepare();
    form.ImText1[0]->setText(path("fd"));
    display(form);
    GridModel &g = form.list();
    ASSERT_EQ(g.MaxRows(), 3);
    form.CSCmdBtn1[0]->click();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo).answer(vbOK, U("一覧の2行目 A-2"));
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 2u);
        EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("SI_HOSEI.MDB")));
    }
    EXPECT_EQ(hoseiRows(), QStringList{U("取引|A|1|0|街路|道路幅員|4m")});
    EXPECT_EQ(TickedRowCount(g), 3);
    form.close();
}

// Set failures: no list file, Cancel at the disk prompt, a volume that is missing, a record line of another
// layout (listed, but refused before anything is stored).
TEST_F(KAN_HI_TXT_RESTTest, FolderScreenFailures) {
    gszCallerName() = QStringLiteral("SI_OPT_008");
    KAN_HI_TXT_REST form;
    form.Prepare();
    form.ImText1[0]->setText(path("fd") + QStringLiteral("/"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, path("fd") + U(" にはバックアップファイルは存在しないか、１枚目のディスクではありません！"));
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
    }
    writeSet(QStringLiteral("fd"), QStringLiteral("QvBk_HI12"), QStringLiteral("HI_12.TXT"), threeCases(), 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("2枚目のディスク")).answer(vbOK, U("復元に失敗しました。"));
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(form.list().MaxRows(), 0);
    QFile::remove(path("fd/QvBk_HI12.001"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("2枚目のディスク"))
            .answer(vbCancel, U("エラー番号53が発生しました。"))
            .answer(vbOK, U("復元に失敗しました。"));
        display(form);
        EXPECT_TRUE(boxes.allAnswered());
    }

    QString text = threeCases();
    const qsizetype firstEnd = text.indexOf(QStringLiteral("\r\n"), text.indexOf(QStringLiteral("\r\n")) + 2);
    text.remove(firstEnd - 2, 2); // the first case loses its last item
    writeSet(QStringLiteral("fd"), QStringLiteral("QvBk_HI12"), QStringLiteral("HI_12.TXT"), text, 1);
    display(form);
    ASSERT_EQ(form.list().MaxRows(), 3);
    form.CSCmdBtn1[0]->click();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes).answer(vbOK, U("復元を中止しました。"));
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(QFile::exists(hoseiDb()));
}

// An archive that does not unpack: the message, then the set on the source and the reader's reason; nothing
// is listed, nothing of the archive lies in TMP or beside it. (An LZH set carries no password.)
TEST_F(KAN_HI_TXT_RESTTest, FolderScreenNamesTheSetAndWhyItDoesNotUnpack) {
    gszCallerName() = QStringLiteral("SI_OPT_008");
    KAN_HI_TXT_REST form;
    form.Prepare();
    form.ImText1[0]->setText(path("fd"));
    const QByteArray text = ToCp932(threeCases());
    QByteArray badCrc = test::LzhFixtureArchive({{"HI_12.TXT", text, 1}});
    badCrc[badCrc.size() - 2] = 'X'; // the last data byte
    const QString failed = U("復元に失敗しました。\n") + path("fd/QvBk_HI12.000") + U("\n");
    const struct {
        const char *what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"not an archive", "this is no archive", failed + U("書庫ファイルが壊れているか、LZH形式ではありません。")},
        {"a damaged entry", badCrc, failed + U("書庫のファイルのデータが壊れています（CRCが一致しません）。\nHI_12.TXT")},
        {"a name outside the folder", test::LzhFixtureArchive({{"../HI_12.TXT", text, 1}}),
         failed + U("書庫に展開先のフォルダの外を指す名前があるため展開しません。\n../HI_12.TXT")},
        {"one name twice", test::LzhFixtureArchive({{"HI_12.TXT", text, 1}, {"HI_12.TXT", text, 2}}),
         failed + U("書庫に同じ名前のファイルが２つ以上あるため展開しません。\nHI_12.TXT")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("fd/QvBk_HI12.000"), c.bytes);
        writeText(QStringLiteral("fd/QvBk_HI12.LST"), DrawingListFileText(1));
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        display(form);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, c.message);
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), int(vbCritical));
        EXPECT_EQ(form.list().MaxRows(), 0);
        EXPECT_FALSE(QFile::exists(path("TMP/HI_12.TXT")));
        EXPECT_FALSE(QFile::exists(path("HI_12.TXT")));
    }
    // A list file counting no volume.
    writeText(QStringLiteral("fd/QvBk_HI12.LST"), DrawingListFileText(0));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    display(form);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt,
              U("復元に失敗しました。\n") + path("fd/QvBk_HI12.LST") + U("\nボリュームの数が読み取れません。"));
    EXPECT_FALSE(QFile::exists(hoseiDb()));
}

// A Shift release ticks from the row current before down to the row clicked.
TEST_F(KAN_HI_TXT_RESTTest, ShiftClickTicksARange) {
    writeZip(QStringLiteral("fd/QvBk_HI00.zip"), QStringLiteral("HI_HJN.TXT"), fiveTables(), DbPassword2());
    gszCallerName() = QStringLiteral("SI_HJN_1");
    KAN_HI_TXT_REST_Zip form;
    form.Prepare();
    form.ImText1[0]->setText(path("fd/QvBk_HI00.zip"));
    display(form);
    GridModel &g = form.list();
    ASSERT_EQ(g.MaxRows(), 5);
    g.SetActiveCell(2, 2);
    g.SetActiveCell(2, 4);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                   Qt::ShiftModifier);
    QApplication::sendEvent(form.vaSpread1[6]->viewport(), &up);
    EXPECT_FALSE(RowTicked(g, 1));
    EXPECT_TRUE(RowTicked(g, 2) && RowTicked(g, 3) && RowTicked(g, 4));
    EXPECT_FALSE(RowTicked(g, 5));
    form.CSCmdBtn1[1]->click();
    EXPECT_EQ(TickedRowCount(g), 0);

    // A plain click on a tick cell toggles it.
    form.show();
    SpreadWidget *view = form.vaSpread1[6];
    const QPoint cell = view->visualRect(view->model()->index(4, 0)).center();
    const auto click = [&] {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(cell), view->viewport()->mapToGlobal(QPointF(cell)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &e);
        }
    };
    click();
    EXPECT_TRUE(RowTicked(g, 5));
    click();
    EXPECT_FALSE(RowTicked(g, 5));
}

// The comparison-table editor opens the ZIP screen and the folder screen for comparison tables.
// 参照 opens at the typed source when its folder exists; the ZIP screen else at the folder it remembered. The
// folder screen drops a trailing separator of the choice; a cancel leaves the source as typed.
TEST_F(KAN_HI_TXT_RESTTest, BrowseOpensAtTheTypedSourceOrTheRememberedFolder) {
    gszCallerName() = QStringLiteral("SI_HJN_1");
    QDir().mkpath(path("kept"));
    WriteIni(U("KAN_HI_TXT_REST_Zip"), U("復元先"), QString(), path("kept"));
    {
        KAN_HI_TXT_REST form;
        form.Prepare();
        form.ImText1[0]->setText(path("fd"));
        chosen = path("fd") + u'/';
        form.cmdTool1[0]->click();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].kind, FileDialogRequest::Folder);
        EXPECT_EQ(dialogs[0].title, U("フォルダを指定してください。"));
        EXPECT_EQ(QDir(dialogs[0].startFolder), QDir(path("fd")));
        EXPECT_EQ(form.ImText1[0]->text(), path("fd"));
    }
    chosen.clear();
    KAN_HI_TXT_REST_Zip zip;
    zip.Prepare();
    const std::pair<QString, QString> cases[] = {
        {path("fd/QvBk_HI00.zip"), path("fd")}, {path("gone/QvBk_HI00.zip"), path("kept")}, {QString(), path("kept")}};
    for (const auto &[typed, start] : cases) {
        dialogs.clear();
        zip.ImText1[0]->setText(typed);
        zip.cmdTool1[0]->click();
        ASSERT_EQ(dialogs.size(), 1u) << typed.toStdString();
        EXPECT_EQ(dialogs[0].kind, FileDialogRequest::OpenFile);
        EXPECT_EQ(QDir(dialogs[0].startFolder), QDir(start)) << typed.toStdString();
        EXPECT_EQ(zip.ImText1[0]->text(), typed);
    }
}

TEST_F(KAN_HI_TXT_RESTTest, ComparisonTableEditorOpensBothScreens) {
    RegisterKAN_HI_TXT_REST();
    SI_HJN_1 editor;
    editor.Prepare({});
    for (const char *id : {"ID_鑑定比準計算ＦＤ復元", "ID_旧型式鑑定比準計算ＦＤ復元"}) {
        QAction *tool = editor.tool(U(id));
        ASSERT_TRUE(tool->isEnabled()) << id;
        bool shown = false;
        test::whenShown<HiCalcRestoreForm>([&](HiCalcRestoreForm *form) {
            shown = true;
            EXPECT_EQ(form->restore().setNumber, 0);
            EXPECT_EQ(form->restore().zip, QByteArray(id) == QByteArray("ID_鑑定比準計算ＦＤ復元"));
            form->close();
        });
        tool->trigger();
        EXPECT_TRUE(shown) << id;
    }
}

} // namespace
} // namespace doza
