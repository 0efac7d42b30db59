// The APOffice import screen: discs copied as folders, the set listed, ticked lots imported.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <map>
#include <memory>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoImportRun.h"
#include "handover/apoffice/ApoLotFiles.h"
#include "handover/apoffice/ui/SI_OPT_5001.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "lots/LotKey.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterDbs.h"
#include "support/ScreenHooks.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

using namespace import_grid;
using ApoScreenFields = std::map<int, QString>;

struct ApoScreenLot {
    QString city;
    QString lotText;
    QString lotNo;
    QString location;
};

class ApoScreenTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("data"));
        folders().gszCaseMasterPath = path(U("MASTER"));
        folders().gszUnifiedCodePath = path(U("CODE"));
        workFile().glFileNo = 1;
        titleInfo().gdShikuNo = 201;
        titleInfo().gszCityName = U("北市");
        defaultInfo().gaSetteiPrefCode[0] = 34;
        QDir().mkpath(LotWorkFolder());
        QDir().mkpath(path(U("CODE")));
        QDir().mkpath(path(U("fd1")));
        QDir().mkpath(path(U("fd2")));
        masters();
        hooks = std::make_unique<ScreenHooks>();
        ResetRegisterEntry();
        apoImportSteps() = ApoImportSteps{};
        RegisterSI_OPT_5001();
    }
    void TearDown() override {
        UnloadAllForms();
        apoImportSteps() = StandardApoImportSteps();
        hooks.reset();
        ResetRegisterEntry();
        TestEnv::TearDown();
    }

    void masters() {
        QDir().mkpath(path(U("MASTER")));
        Database db;
        const QString appraisers = path(U("MASTER/MST_004_34.MDB"));
        Create_MasterDB(2, 20, appraisers, db);
        ASSERT_TRUE(DB_Open(db, appraisers));
        db.Execute(U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {15.0, U("山田太郎")});
        DB_Close(db);
        const QString cities = path(U("MASTER/MST_003_34.MDB"));
        Create_MasterDB(1, 20, cities, db);
        ASSERT_TRUE(DB_Open(db, cities));
        // Row 1 has a blank name and is passed over; 201 is found on row 2.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 201, '  ')"));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (2, 201, '北市  ')"));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (3, 202, '南市')"));
        DB_Close(db);
    }

    static QString apoScreenLine(ApoLotFile file, const ApoScreenFields &fields) {
        QStringList out;
        for (int c = 1, n = ApoLotRecord(file).ColumnCount(); c <= n; ++c) {
            const auto it = fields.find(c);
            out << (it == fields.end() ? QString() : it->second);
        }
        return out.join(u',');
    }
    // The lots' lines of one file, written under the name given into the folder.
    void writeSetFile(const QString &folder, ApoLotFile file, const QString &name,
                      const std::vector<ApoScreenLot> &lots) {
        QString text;
        for (const ApoScreenLot &lot : lots) {
            ApoScreenFields f;
            if (file != ApoLotFile::F00511 && file != ApoLotFile::F00703)
                f = {{1, U("34")}, {2, lot.city}, {3, lot.lotText}, {4, lot.lotNo}};
            if (file == ApoLotFile::F0051) {
                f[5] = U("15");
                f[9] = lot.location;
            }
            text += apoScreenLine(file, f) + U("\r\n");
        }
        writeFile(folder + U("/") + name, ToCp932(text));
    }
    std::vector<ApoScreenLot> threeLots() const {
        return {{U("201"), U("Ａ１"), U("3"), U("\"北市1-2,3\"")},
                {U("0"), U("Ｂ２"), U("0"), U("二番")},
                {U("202"), U("Ｃ３"), U("5"), U("三番")}};
    }
    // The whole set on one disc folder.
    void writeWholeSet(const QString &folder) {
        const auto lots = threeLots();
        for (ApoLotFile f :
             {ApoLotFile::F0051, ApoLotFile::F00511, ApoLotFile::F00701, ApoLotFile::F00702, ApoLotFile::F00703})
            writeSetFile(folder, f, ApoLotFileName(f), lots);
    }

    SI_OPT_5001 &open() {
        EXPECT_TRUE(DispFormByName(SI_OPT_5001::kFormName));
        form = qobject_cast<SI_OPT_5001 *>(FindLoadedForm(SI_OPT_5001::kFormName));
        EXPECT_TRUE(form);
        QApplication::processEvents();
        return *form;
    }
    void click(int index) { form->CSCmdBtn1.at(index)->click(); }
    QString cell(int col, int row) const { return form->lots().GetText(col, row); }
    QString ticks() const {
        QString out;
        for (int r = 1; r <= form->lots().MaxRows(); ++r)
            out += cell(Tick, r);
        return out;
    }
    QStringList staged() const {
        QStringList names = QDir(form->stagingFolder()).entryList(QDir::Files);
        names.sort();
        return names;
    }
    bool registerHas(const QString &file, const LotKey &key) {
        const QString p = LotWorkFolder() + U("/") + file;
        Database db;
        if (!QFile::exists(p) || !DB_Open(db, p))
            return false;
        bool found = false;
        {
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            found = SeekLot(rs, key);
        }
        DB_Close(db);
        return found;
    }
    // Records every call of the plugged-in steps as "name:lot" (whole-set steps "name:municipality").
    void recordSteps(std::vector<QString> &calls) {
        const auto lotStep = [&calls](const char *name) {
            return [&calls, name](const ApoLotStepContext &c) {
                calls.push_back(QString::fromUtf8(name) + u':' + c.lot.lotNo);
                ApoConvertResult r;
                r.ok = true;
                return r;
            };
        };
        const auto setStep = [&calls](const char *name) {
            return [&calls, name](const ApoSetStepContext &c) {
                calls.push_back(QString::fromUtf8(name) + u':' + QString::number(c.shikuNo));
                return true;
            };
        };
        ApoImportSteps &s = apoImportSteps();
        s.DATA_SI_05 = lotStep("05");
        s.DATA_SI_06 = lotStep("06");
        s.DATA_SI_07 = lotStep("07");
        s.DATA_SI_08 = lotStep("08");
        s.DATA_SI_04 = setStep("04");
        s.DATA_SET_1 = setStep("SET_1");
        s.DATA_SO_01 = setStep("SO_01");
    }

    QPointer<SI_OPT_5001> form;
    std::unique_ptr<ScreenHooks> hooks;
};

TEST_F(ApoScreenTest, CopiesTwoDiscsListsTheSetAndImportsTheTickedLots) {
    // Disc 1: the key file in small letters, a readme and the marker; disc 2 the rest, no marker.
    const auto lots = threeLots();
    writeSetFile(U("fd1"), ApoLotFile::F0051, U("0051.txt"), lots);
    writeSetFile(U("fd1"), ApoLotFile::F00511, U("00511.TXT"), lots);
    writeSetFile(U("fd1"), ApoLotFile::F00701, U("00701.TXT"), lots);
    writeFile(U("fd1/readme.txt"), "x");
    writeFile(U("fd1/DiskFlg1.txt"), "");
    writeSetFile(U("fd2"), ApoLotFile::F00702, U("00702.TXT"), lots);
    writeSetFile(U("fd2"), ApoLotFile::F00703, U("00703.TXT"), lots);
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));

    SI_OPT_5001 &w = open();
    EXPECT_EQ(w.Label3->text(), U("APOfficeデータ取込"));
    EXPECT_EQ(w.FD_Path->text(), path(U("fd1")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("2枚目のFDを挿入してください。"));
    hooks->answer = path(U("fd2"));
    click(0);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(hooks->requests.size(), 1u); // one disc prompt: disc 2 carries no marker
    EXPECT_EQ(hooks->requests[0].kind, FileDialogRequest::Folder);
    EXPECT_EQ(staged(), (QStringList{U("0051.txt"), U("00511.TXT"), U("00701.TXT"), U("00702.TXT"), U("00703.TXT")}));

    ASSERT_EQ(w.lots().MaxRows(), 3);
    EXPECT_EQ(w.Text1->text(), U("3　件　のデータを呼び出しました。"));
    EXPECT_EQ(cell(Shiku, 1), U("北市"));
    EXPECT_EQ(cell(LotNo, 1), U("Ａ１"));
    EXPECT_EQ(cell(LotNo2, 1), U("3"));
    EXPECT_EQ(cell(Appraiser, 1), U("山田太郎"));
    EXPECT_EQ(cell(Location, 1), U("北市1-2,3"));
    EXPECT_EQ(cell(CityCode, 2), U("0"));
    EXPECT_EQ(cell(Shiku, 2), QString());
    EXPECT_EQ(cell(LotNo2, 2), QString());
    EXPECT_EQ(cell(Shiku, 3), U("南市"));
    EXPECT_EQ(ticks(), U("000"));

    std::vector<QString> calls;
    recordSteps(calls);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    w.lots().SetText(Tick, 3, QStringLiteral("1"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(calls,
              (std::vector<QString>{U("05:Ａ１"), U("06:Ａ１"), U("07:Ａ１"), U("08:Ａ１"), U("05:Ｃ３"), U("06:Ｃ３"),
                                    U("07:Ｃ３"), U("08:Ｃ３"), U("04:202"), U("SET_1:202"), U("SO_01:202")}));
    EXPECT_EQ(ticks(), U("000"));
    EXPECT_EQ(w.Text1->text(), U("終了しました。"));
    EXPECT_EQ(w.CSMeter1->value(), 0);
    EXPECT_TRUE(registerHas(U("SI_201_H.MDB"), LotKey{201, U("北市"), U("Ａ１"), 0, 3}));
    EXPECT_TRUE(registerHas(U("SI_202_H.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_TRUE(registerHas(U("SI_09.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_EQ(registerEntry().registerKey.lotNo, U("Ｃ３"));

    // Closing keeps the disc folder and removes the staged set.
    const QString staging = w.stagingFolder();
    w.FD_Path->setText(path(U("fd2")));
    w.ToolbarCommand(U("ID_戻る"));
    EXPECT_EQ(ReadIni(U("FD"), U("Path"), QString()), path(U("fd2")));
    EXPECT_FALSE(QDir(staging).exists());
    EXPECT_EQ(registerEntry().registerKey, LotKey{});
    EXPECT_EQ(hooks->menuShown, 1);
}

TEST_F(ApoScreenTest, AConverterThatFailsRollsItsWholeLotBack) {
    defaultInfo().gaSetteiPrefCode[0] = 0; // the masters' prefecture comes from the set's first line
    writeWholeSet(U("fd1"));
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    SI_OPT_5001 &w = open();
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    std::vector<QString> calls;
    recordSteps(calls);
    apoImportSteps().DATA_SI_07 = [](const ApoLotStepContext &c) -> ApoConvertResult {
        if (c.lot.lotNo == U("Ａ１"))
            throw DbError{3022, U("重複しています。")};
        ApoConvertResult r;
        r.ok = true;
        return r;
    };
    click(1);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("重複しています。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    // Lot 1's register row, written before the failure, is gone; lot 3 is whole; lot 1 stays ticked.
    EXPECT_FALSE(registerHas(U("SI_201_H.MDB"), LotKey{201, U("北市"), U("Ａ１"), 0, 3}));
    EXPECT_FALSE(registerHas(U("SI_09.MDB"), LotKey{201, U("北市"), U("Ａ１"), 0, 3}));
    EXPECT_TRUE(registerHas(U("SI_09.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_TRUE(registerHas(U("SI_202_H.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_EQ(ticks(), U("100"));
    EXPECT_EQ(calls.back(), U("SO_01:202"));
}

TEST_F(ApoScreenTest, AFailingCaseFileAsksToRetryAndStopsTheListingOnCancel) {
    writeWholeSet(U("fd1"));
    writeFile(U("fd1/0061.TXT"), ToCp932(U("Ａ,1\r\n")));
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    SI_OPT_5001 &w = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(" 継続しますか？")).answer(vbCancel, U(" 継続しますか？"));
    click(0);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].title, U("複写エラー"));
    EXPECT_TRUE(boxes.calls()[0].prompt.startsWith(U("エラー番号13が発生しました。")));
    EXPECT_EQ(w.lots().MaxRows(), 0);
    EXPECT_EQ(w.Text1->text(), U("　件　のデータを呼び出しました。"));
}

TEST_F(ApoScreenTest, MissingFolderSetAndMastersAreTold) {
    SI_OPT_5001 &w = open();
    ASSERT_TRUE(w.FD_Path->text().isEmpty());
    {
        // 表示 without a disc folder: the message, the chooser (cancelled), then the listing of an empty staging.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("3.5インチＦＤを指定してください。"))
            .answer(vbOK, U("標準宅地調書") + w.stagingFolder() + U("/0051.TXT") + U("が存在しません！"));
        click(0);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(hooks->requests.size(), 1u);
        EXPECT_EQ(hooks->requests[0].title, U("ﾌｫﾙﾀﾞを選択してください"));
    }
    {
        // 取込開始 without a disc folder asks for it even on an empty grid; with one, an empty grid does nothing.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("3.5インチＦＤを指定してください。"));
        hooks->answer = path(U("fd1"));
        click(3);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(w.FD_Path->text(), path(U("fd1")));
        click(3);
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    {
        // Cancel at the disc prompt ends the copy; disc 1's files are listed. Without its master, the listing
        // says so.
        writeWholeSet(U("fd1"));
        writeFile(U("fd1/DiskFlg1.txt"), "");
        QFile::remove(path(U("MASTER/MST_003_34.MDB")));
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("2枚目のFDを挿入してください。")).answer(vbOK, U("市区町村のマスタが存在しません！"));
        click(0);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(staged().size(), 5);
        EXPECT_EQ(w.lots().MaxRows(), 0);
    }
}

} // namespace
} // namespace doza::test
