#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "appraisal/tables/BulkFileExchange.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemEditor.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/HjnEditorFixture.h"
#include "appraisal/tables/TableTextRecords.h"
#include "appraisal/tables/ui/KAN_HIJUN_FD.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TextFile.h"
#include "controls/FileDialogs.h"
#include "controls/Twips.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"
#include "support/QuotedTextCases.h"

using doza::U;

namespace doza {
namespace {

class KAN_HIJUN_FDTest : public test::HjnEditorFixture {
protected:
    void SetUp() override {
        HjnEditorFixture::SetUp();
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &) { return std::optional(path("fd")); });
    }
    void TearDown() override {
        SetFileDialogHandler(m_dialogs);
        HjnEditorFixture::TearDown();
    }

    // A table of the key whose two headings are titled after `mark`.
    static void saveTable(const HijunTableKey &key, const QString &mark) {
        HijunTable t;
        t.SS1().SetText(1, 1, mark + U("1"));
        t.SS1().SetText(1, 2, mark + U("2"));
        t.SS1().SetText(3, 2, U("5"));
        t.SetInputKey(key);
        pickList().hjnKey = key;
        SaveDb_HJN(t);
    }
    static void saveSet(int kind, const QString &youto, const QString &name, const QString &item) {
        YouinItemSet set(kind);
        set.youtoKuiki = youto;
        set.shoshikiName = name;
        set.youtoKuikiNoInput = 2;
        set.SetCell(kind <= 2 ? 2 : 1, kind <= 2 ? 1 : 10, item);
        ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
    }
    QStringList column(const QString &db, const QString &sql) const {
        QStringList out;
        Database d = Database::OpenDatabase(workFile().gszWorkPath + "/" + db);
        for (Recordset rs = d.OpenRecordset(sql, RecordsetType::Snapshot); !rs.IsEOF(); rs.MoveNext())
            out << rs.Value(0).toString();
        return out;
    }
    void zipText(const char *archive, const char *entry, const QString &text) {
        QDir().mkpath(path("fd"));
        ASSERT_TRUE(
            WriteZipArchive(path("fd/") + U(archive), {{U(entry), QString(), ToCp932(text)}}, DbPassword2()).ok());
    }
    // The archives of "fd" restored into the folder "workB", after `prepare` there.
    void restoreIntoWorkB(const std::function<void()> &prepare = {}) {
        workFile().gszWorkPath = path("workB");
        QDir().mkpath(workFile().gszWorkPath);
        if (prepare)
            prepare();
        BulkFileExchange in;
        in.FD_Path = path("fd");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("終了しました！"));
        EXPECT_TRUE(in.Restore());
        EXPECT_TRUE(boxes.allAnswered());
    }
    static QStringList sorted(QStringList list) {
        list.sort();
        return list;
    }

private:
    FileDialogHandler m_dialogs;
};

// Main road: a table set of one folder is handed out as archives and taken into another folder, replacing
// a table of the same key without a question; the place is remembered.
TEST_F(KAN_HIJUN_FDTest, CopiesATableSetOutAndRestoresItElsewhere) {
    saveTable({U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1}, U("A"));
    saveTable({U("住宅"), U("2027標準"), U("行政条件"), U("建ぺい率"), 2, 4}, U("K"));
    saveTable({U("商業"), U("2027標準"), U("街路条件"), U("幅員"), 3, 1}, U("C"));
    saveTable({U("住宅"), U("標準"), U("街路条件"), U("幅員"), 2, 1}, U("S"));
    saveSet(1, U("住宅"), U("2027標準"), U("道路"));
    saveSet(2, U("住宅"), U("2027標準"), U("間口"));
    saveSet(4, U("住宅"), U("2027標準"), U("建ぺい率"));
    saveSet(4, U("住宅"), U("標準"), U("旧"));

    KAN_HIJUN_FD form;
    form.Prepare();
    ASSERT_EQ(form.Combo1->count(), 2);
    EXPECT_EQ(form.Combo1->itemText(0), U("2027標準"));
    EXPECT_FALSE(form.Check1[3]->isVisibleTo(&form));
    form.Combo1->setEditText(QString());
    form.Combo1->setEditText(U("2027標準"));
    BulkFileExchange &x = form.exchange();
    EXPECT_EQ(x.TickedExportRows(0), 3);
    EXPECT_EQ(x.TickedExportRows(4), 1);
    EXPECT_EQ(x.TickedExportRows(3), 0);
    form.Combo1->setEditText(QString());
    EXPECT_EQ(x.TickedExportRows(0), 4);
    EXPECT_EQ(x.TickedExportRows(4), 2);
    form.Combo1->setEditText(U("2027標準"));

    QDir().mkpath(path("fd"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbCancel, U("複写しました。"));
        form.CSCmdBtn1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    for (const char *zip : {"SI_HJN.zip", "SI_YOU_1.zip", "SI_YOU_2.zip", "SI_YOU_4.zip"})
        EXPECT_TRUE(QFile::exists(path("fd/") + U(zip))) << zip;
    EXPECT_FALSE(QFile::exists(path("fd/SI_YOU_3.zip")));
    QByteArray text;
    ASSERT_TRUE(ReadZipEntry(path("fd/SI_HJN.zip"), U("SI_HJN.TXT"), DbPassword2(), text).ok());
    EXPECT_TRUE(FromCp932(text).startsWith(U("\"固定2024\",3\r\n")));
    EXPECT_EQ(ReadIni(U("FD"), U("Path")), path("fd"));

    // Into folder B, which already holds one of the tables with other content.
    workFile().gszWorkPath = path("workB");
    QDir().mkpath(workFile().gszWorkPath);
    saveTable({U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1}, U("OLD"));
    form.FD_Path->setText(path("fd"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("終了しました！"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(form.Text1->text(), U("完了しました！"));
    EXPECT_EQ(sorted(column(U("SI_HJN.MDB"), U("SELECT 項目名 FROM 主テーブル"))),
              sorted({U("建蔽率"), U("幅員"), U("幅員")}));
    EXPECT_EQ(column(U("SI_HJN.MDB"), U("SELECT 行タイトル FROM 見出しテーブル WHERE 用途区域 = '住宅' AND "
                                        "条件 = '街路条件' ORDER BY 行番号")),
              (QStringList{U("A1"), U("A2")}));
    EXPECT_EQ(column(U("SI_HJN.MDB"), U("SELECT 格差率 FROM 格差テーブル WHERE 用途区域 = '商業' AND 行番号 = 2")),
              (QStringList{U("5")}));
    EXPECT_EQ(column(U("SI_YOU_1.MDB"), U("SELECT 要因項目 FROM サブテーブル1 WHERE 行番号 = 1")),
              QStringList{U("道路")});
    EXPECT_EQ(column(U("SI_YOU_2.MDB"), U("SELECT 要因項目 FROM サブテーブル1 WHERE 行番号 = 1")),
              QStringList{U("間口")});
    EXPECT_EQ(column(U("SI_YOU_4.MDB"), U("SELECT 項目名 FROM サブテーブル1 WHERE 行番号 = 10")),
              QStringList{U("建蔽率")});
    EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_YOU_3.MDB"));
    // The carriers are left empty.
    EXPECT_TRUE(pickList().hjnKey.gszHjnKomokuName.isEmpty());
    EXPECT_TRUE(youinItemSet(4).shoshikiName.isEmpty());

    form.close();
    EXPECT_EQ(ReadIni(U("HIJUNALL_FD"), U("Path")), path("fd"));
    KAN_HIJUN_FD again;
    again.Prepare();
    EXPECT_EQ(again.FD_Path->text(), path("fd"));
}

// With no table or item set to copy, nothing is written and nothing is called copied.
TEST_F(KAN_HIJUN_FDTest, NothingToCopyIsSaidSoAndNothingCalledCopied) {
    KAN_HIJUN_FD form;
    form.Prepare();
    QDir().mkpath(path("fd"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("データが選択されていません。"));
    form.CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(QDir(path("fd")).isEmpty());
}

// A write that fails part-way and is given up at the retry box: the closing box calls copied only the archive
// written and names the kinds that were not.
TEST_F(KAN_HIJUN_FDTest, GivingUpPartWayNamesWhatWasNotCopied) {
    saveTable({U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1}, U("A"));
    saveSet(1, U("住宅"), U("2027標準"), U("道路"));
    saveSet(2, U("住宅"), U("2027標準"), U("間口"));
    KAN_HIJUN_FD form;
    form.Prepare();
    form.Combo1->setEditText(U("2027標準"));
    int shown = 0;
    // The table goes through; the first item set meets a full disk.
    form.exchange().showStatus = [&](const QString &) {
        if (++shown > 1)
            throw TextFileError(61, U("ディスクの空き容量が不足しています。"));
    };
    QDir().mkpath(path("fd"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbCancel, U("継続しますか？"))
        .answer(vbCancel, U("は複写しませんでした。"));
    form.CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[2].prompt, U("「SI_HJN.zip」を複写しました。\n「SI_YOU_1.zip」「SI_YOU_2.zip」は複写しませんでした。"
                                         "\n\nフォルダを開きますか？"));
    EXPECT_TRUE(QFile::exists(path("fd/SI_HJN.zip")));
    EXPECT_FALSE(QFile::exists(path("fd/SI_YOU_1.zip")));
    EXPECT_FALSE(QFile::exists(path("fd/SI_YOU_2.zip")));
}

// A folder with the tables' archive only: the tables come in, the missing item-set archives are skipped
// without a word. An untagged table file lists as many records as its first item says.
TEST_F(KAN_HIJUN_FDTest, RestoresWhatTheFolderHoldsAndSkipsMissingArchives) {
    zipText("SI_HJN.zip", "SI_HJN.TXT",
            U("2,\"住宅\",\"標準\",\"街路条件\",\"幅員\",2,1,1,1,0,1,1,1,\"広い\"\r\n"
              "\"住宅\",\"標準\",\"環境条件\",\"ガス\",2,3,1,1,0,0,0,0,"));
    KAN_HIJUN_FD form;
    form.Prepare();
    form.FD_Path->setText(path("fd"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("終了しました！"));
    form.CSCmdBtn1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(form.exchange().restoreRows[0].size(), 2u);
    EXPECT_EQ(column(U("SI_HJN.MDB"), U("SELECT 項目名 FROM 主テーブル ORDER BY 条件番号")),
              (QStringList{U("幅員"), U("ガス")}));
    EXPECT_EQ(column(U("SI_HJN.MDB"), U("SELECT 端数処理 FROM 主テーブル ORDER BY 条件番号")),
              (QStringList{U("5"), U("5")}));
    EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_YOU_1.MDB"));
}

// The stored-text fix after the restore covers the folder's databases as a whole, not only what came in:
// a restored heading and an item set of kind 3 already there lose the old word; kind 2's file is not one
// the fix covers, so its restored set keeps it.
TEST_F(KAN_HIJUN_FDTest, RestoreFixesTheOldWordInTheFoldersDatabases) {
    saveTable({U("住宅"), U("2027標準"), U("行政条件"), U("容積率"), 2, 4}, U("建ぺい率"));
    saveSet(2, U("住宅"), U("2027標準"), U("建ぺい率"));
    BulkFileExchange out;
    out.ChooseTableSet(QString());
    QDir().mkpath(path("fd"));
    ASSERT_EQ(out.CopyOut(path("fd")), 2);

    restoreIntoWorkB([] { saveSet(3, U("住宅"), U("旧"), U("建ぺい率")); });
    EXPECT_EQ(column(U("SI_HJN.MDB"), U("SELECT 行タイトル FROM 見出しテーブル ORDER BY 行番号")),
              (QStringList{U("建蔽率1"), U("建蔽率2")}));
    EXPECT_EQ(column(U("SI_YOU_3.MDB"), U("SELECT 項目名 FROM サブテーブル1 WHERE 行番号 = 10")),
              QStringList{U("建蔽率")});
    EXPECT_EQ(column(U("SI_YOU_2.MDB"), U("SELECT 要因項目 FROM サブテーブル1 WHERE 行番号 = 1")),
              QStringList{U("建ぺい率")});
}

// Heading titles with quotes, commas and line breaks through the whole run: with a title the item reader would
// end early among them, one message names each such table and item and no archive is made; without those,
// every other title comes back exactly in another folder.
TEST_F(KAN_HIJUN_FDTest, EveryTitleComesBackOrIsNamedBeforeAnythingIsWritten) {
    std::vector<std::pair<QString, QString>> titles; // item name, title
    for (const auto &k : test::kItemReaderTextCases) {
        const QString item = QStringLiteral("項目%1").arg(titles.size() + 1);
        titles.emplace_back(item, QString::fromUtf8(k.text));
        HijunTable t;
        t.SS1().SetText(1, 1, titles.back().second);
        t.SS1().SetText(1, 2, U("普通"));
        t.SS1().SetText(3, 2, U("5"));
        const HijunTableKey key{U("住宅"), U("2027標準"), U("街路条件"), item, 2, 1};
        t.SetInputKey(key);
        pickList().hjnKey = key;
        SaveDb_HJN(t);
    }
    BulkFileExchange out;
    out.ChooseTableSet(QString());
    QDir().mkpath(path("fd"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ファイルを書き出しませんでした"));
        EXPECT_EQ(out.CopyOut(path("fd")), -1);
        ASSERT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        const QString box = boxes.calls().front().prompt;
        int named = 0;
        for (size_t i = 0; i < titles.size(); ++i) {
            const bool expected = test::kItemReaderTextCases[i].named;
            named += expected;
            EXPECT_EQ(box.contains(U("住宅 2027標準 街路条件 ") + titles[i].first + U("　1行1列")), expected)
                << titles[i].first.toStdString() << box.toStdString();
        }
        EXPECT_EQ(box.count(U("・")), named) << box.toStdString();
    }
    EXPECT_TRUE(QDir(path("fd")).isEmpty());

    for (size_t i = 0; i < titles.size(); ++i)
        if (test::kItemReaderTextCases[i].named)
            for (HjnExportRow &row : out.hjnExport)
                if (row.komokuName == titles[i].first)
                    row.tick = 0;
    ASSERT_EQ(out.CopyOut(path("fd")), 1);
    restoreIntoWorkB();
    for (size_t i = 0; i < titles.size(); ++i) {
        const QStringList back = column(U("SI_HJN.MDB"), U("SELECT 行タイトル FROM 見出しテーブル WHERE 項目名 = '") +
                                                           titles[i].first + U("' ORDER BY 行番号"));
        if (test::kItemReaderTextCases[i].named)
            EXPECT_TRUE(back.isEmpty()) << titles[i].first.toStdString();
        else
            EXPECT_EQ(back, (QStringList{titles[i].second, U("普通")})) << titles[i].first.toStdString();
    }
}

// The tables of one restore share a transaction, each its own part of it: a table the file refuses (a
// heading title over the field's 100 characters) is reported and left out whole, the next one is kept.
TEST_F(KAN_HIJUN_FDTest, ATableTheFileRefusesIsLeftOutAndTheNextKept) {
    zipText("SI_HJN.zip", "SI_HJN.TXT",
            U("2,\"住宅\",\"標準\",\"街路条件\",\"幅員\",2,1,1,1,0,1,1,2,\"") + QString(101, u'長') +
                U("\",0.5\r\n\"住宅\",\"標準\",\"環境条件\",\"ガス\",2,3,1,1,0,1,1,2,\"短い\",0.5\r\n"));
    KAN_HIJUN_FD form;
    form.Prepare();
    form.Check1[1]->setChecked(false);
    form.Check1[2]->setChecked(false);
    form.Check1[4]->setChecked(false);
    form.FD_Path->setText(path("fd"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, hjnFile()).answer(vbOK, U("終了しました！"));
    form.CSCmdBtn1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    for (const char *table : {"主テーブル", "見出しテーブル"})
        EXPECT_EQ(column(U("SI_HJN.MDB"), U("SELECT 項目名 FROM ") + U(table)), QStringList{U("ガス")}) << table;
}

// An archive packed under another password or under none is refused alike: the archive's box, nothing of
// that kind restored, and the run ends as usual.
TEST_F(KAN_HIJUN_FDTest, RefusesArchivesNotPackedWithTheExchangePassword) {
    const QByteArray text = ToCp932(U("1,\"住宅\",\"標準\",\"街路条件\",\"幅員\",2,1,1,1,0,1,1,1,\"広い\"\r\n"));
    QDir().mkpath(path("fd"));
    for (const QString &password : {U("other"), QString()}) {
        ASSERT_TRUE(WriteZipArchive(path("fd/SI_HJN.zip"), {{U("SI_HJN.TXT"), QString(), text}}, password).ok());
        KAN_HIJUN_FD form;
        form.Prepare();
        form.FD_Path->setText(path("fd"));
        MsgBoxResponder boxes;
        // About one wrong password in 256 passes the entry's one-byte check value (the archive's header is
        // random), and the box then says "…が違うか、…壊れています。": both name the password.
        boxes.answer(vbOK, U("書庫のパスワードが違")).answer(vbOK, U("終了しました！"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered()) << password.toStdString();
        EXPECT_TRUE(form.exchange().restoreRows[0].empty());
        EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_HJN.MDB"));
        EXPECT_FALSE(QFile::exists(path("TMP/SI_HJN.TXT")));
    }
}

// Refusals: an archive without its text file stops the whole restore before anything is saved; a kind-4
// file tagged before "H30" is refused by the listing; a place that is no folder does nothing.
TEST_F(KAN_HIJUN_FDTest, RefusesMissingTextFilesAndOldItemSetFiles) {
    zipText("SI_HJN.zip", "SI_HJN.TXT",
            U("\"固定2024\",1\r\n\"住宅\",\"標準\",\"街路条件\",\"幅員\",2,1,1,1,1,0,0,0,"));
    zipText("SI_YOU_2.zip", "OTHER.TXT", U("x"));
    KAN_HIJUN_FD form;
    form.Prepare();
    form.FD_Path->setText(path("fd"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("要因項目設定(個性率)の復元するファイルが存在しません！"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(form.exchange().failed);
    EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_HJN.MDB"));

    QFile::remove(path("fd/SI_YOU_2.zip"));
    zipText("SI_YOU_4.zip", "SI_YOU_4.TXT", U("\"H24固定\",1\r\n\"住宅\",\"標準\",2,0\r\n"));
    form.Check1[0]->setChecked(false);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！")).answer(vbOK, U("終了しました！"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_YOU_4.MDB"));

    form.FD_Path->setText(path("nowhere"));
    MsgBoxResponder none;
    form.CSCmdBtn1[2]->click();
    EXPECT_TRUE(none.calls().empty());
    form.CSCmdBtn1[3]->click(); // 参照: the browser's choice replaces the place
    EXPECT_EQ(form.FD_Path->text(), path("fd"));
}

// The restore tells each ticked kind in the status line as it comes to it; an item-set file without a tag
// has no records for the listing, which says so and empties that kind's key and auto-save flag; a table set
// typed with a quote lists exactly its tables, and one with none beeps; 参照 opens at the typed folder when it
// is one; closing leaves the batch mode off.
TEST_F(KAN_HIJUN_FDTest, RestoreTellsEachKindAndAnUntaggedSetFileHasNoRecords) {
    saveTable({U("住宅"), U("O'Brien"), U("街路条件"), U("幅員"), 2, 1}, U("Q"));
    saveTable({U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1}, U("A"));
    zipText("SI_HJN.zip", "SI_HJN.TXT",
            U("\"固定2024\",1\r\n\"商業\",\"標準\",\"街路条件\",\"幅員\",3,1,1,1,1,0,0,0,"));
    zipText("SI_YOU_1.zip", "SI_YOU_1.TXT", U("1,\"住宅\",\"標準\",\"親子\",2,0\r\n"));
    int beeps = 0;
    const BeepHandler oldBeep = SetBeepHandler([&] { ++beeps; });
    KAN_HIJUN_FD form;
    form.Prepare();
    form.Combo1->setEditText(U("O'Brien"));
    ASSERT_EQ(form.exchange().hjnExport.size(), 1u);
    EXPECT_EQ(form.exchange().hjnExport[0].hijunName, U("O'Brien"));
    const int before = beeps;
    form.Combo1->setEditText(U("無い"));
    EXPECT_TRUE(form.exchange().hjnExport.empty());
    EXPECT_GT(beeps, before);

    form.FD_Path->setText(path("fd"));
    youinItemSet(1).youtoKuiki = U("前");
    youinItemSet(1).shoshikiName = U("前");
    giYouNoAutoSave(1) = 1;
    QStringList shown;
    form.exchange().showStatus = [&](const QString &text) { shown << text; };
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！")).answer(vbOK, U("終了しました！"));
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    SetBeepHandler(oldBeep);
    EXPECT_EQ(shown, (QStringList{U("ただ今、「比準表」復元中・・・"), U("ただ今、「(旧)要因別(親子)」復元中・・・"),
                                  U("ただ今、「要因項目(個性率)」復元中・・・"),
                                  U("ただ今、「比準項目(地域格差)」復元中・・・"), U("完了しました！")}));
    EXPECT_TRUE(youinItemSet(1).youtoKuiki.isEmpty());
    EXPECT_TRUE(youinItemSet(1).shoshikiName.isEmpty());
    EXPECT_EQ(giYouNoAutoSave(1), 0);
    EXPECT_EQ(sorted(column(U("SI_HJN.MDB"), U("SELECT 用途区域 FROM 主テーブル"))),
              sorted({U("住宅"), U("住宅"), U("商業")}));
    EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_YOU_1.MDB"));

    // 参照 opens at the typed folder when there is one, else the plain browser.
    std::vector<FileDialogRequest> asked;
    const FileDialogHandler dialogs = SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked.push_back(r);
        return std::optional(path("fd"));
    });
    form.CSCmdBtn1[3]->click();
    form.FD_Path->setText(path("nowhere"));
    form.CSCmdBtn1[3]->click();
    SetFileDialogHandler(dialogs);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].startFolder, path("fd"));
    EXPECT_EQ(asked[0].title, U("ﾌｫﾙﾀﾞを選択してください"));
    EXPECT_EQ(asked[1].title, U("該当のﾌｫﾙﾀﾞを選択して下さい。"));

    workFile().gvBatchMode = 1;
    form.close();
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// Several sets of one kind: the listing steps over each set's row lines, so every record is listed under
// its own key and restored with its own rows.
TEST_F(KAN_HIJUN_FDTest, ListsAndRestoresEverySetOfAFile) {
    saveSet(1, U("住宅"), U("2027標準"), U("道路"));
    saveSet(1, U("商業"), U("2027標準"), U("街路"));
    saveSet(4, U("住宅"), U("2027標準"), U("幅員"));
    saveSet(4, U("商業"), U("2027標準"), U("系統"));
    BulkFileExchange out;
    out.ChooseTableSet(U("2027標準"));
    QDir().mkpath(path("fd"));
    ASSERT_EQ(out.CopyOut(path("fd")), 2);
    restoreIntoWorkB();
    EXPECT_EQ(column(U("SI_YOU_1.MDB"), U("SELECT 用途区域 & 要因項目 FROM サブテーブル1 WHERE 行番号 = 1 ORDER BY 用途区域")),
              (QStringList{U("住宅道路"), U("商業街路")}));
    EXPECT_EQ(column(U("SI_YOU_4.MDB"), U("SELECT 用途区域 & 項目名 FROM サブテーブル1 WHERE 行番号 = 10 ORDER BY 用途区域")),
              (QStringList{U("住宅幅員"), U("商業系統")}));
}

// A text file that ends inside a record while it is listed: the retry prompt "オープンエラー"; OK reads it
// again, Cancel ends that kind's listing with nothing listed, and the run goes on to its end. The window opens
// at its own size, and later at the size it was closed with.
TEST_F(KAN_HIJUN_FDTest, AFileEndingInsideARecordAsksToRetryItsListing) {
    zipText("SI_HJN.zip", "SI_HJN.TXT",
            U("\"固定2024\",2\r\n\"住宅\",\"標準\",\"街路条件\",\"幅員\",2,1,1,1,1,0,0,0,"));
    KAN_HIJUN_FD form;
    EXPECT_EQ(form.size(), QSize(TwipsToPixels(9000), TwipsToPixels(7000)));
    form.Prepare();
    form.FD_Path->setText(path("fd"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("継続しますか？")).answer(vbCancel, U("継続しますか？")).answer(vbOK, U("終了しました！"));
    form.CSCmdBtn1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[0].title, U("オープンエラー"));
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
    EXPECT_TRUE(form.exchange().restoreRows[0].empty());
    EXPECT_FALSE(QFile::exists(workFile().gszWorkPath + "/SI_HJN.MDB"));
    // The size it is given is the size it opens with next time.
    form.resize(720, 520);
    form.close();
    KAN_HIJUN_FD again;
    EXPECT_EQ(again.size(), QSize(720, 520));
}

} // namespace
} // namespace doza
