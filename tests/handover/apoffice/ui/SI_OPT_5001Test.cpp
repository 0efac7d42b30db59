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
#include <tuple>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoFixtureLines.h"
#include "handover/apoffice/ApoImportRun.h"
#include "handover/apoffice/ApoLotFiles.h"
#include "handover/apoffice/ui/SI_OPT_5001.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "lots/LotKey.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterDbs.h"
#include "support/ScreenHooks.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace si_opt_5001_test {

using namespace import_grid;
using ApoScreenFields = ApoFixtureFields;

// One lot as the raw texts that go into the fixture lines, so a test can write a zero lot number
// or a quoted location exactly as the import will read it.
struct ApoScreenLot {
    QString city;
    QString lotText;
    QString lotNo;
    QString location;
};

// The helpers share the form pointer, which open() fills: click, cell, ticks and staged need
// open() to have run. The register helpers open the work databases directly, so they check what
// reached the disk and not what the screen shows.
class ApoScreenTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("data"));
        folders().gszCaseMasterPath = path(U("MASTER"));
        folders().gszUnifiedCodePath = path(U("CODE"));
        workFile().glFileNo = 1;
        // The current municipality starts as 201, so a step that later receives 202 must have
        // taken it from the imported lots and not from here.
        titleInfo().gdShikuNo = 201;
        titleInfo().gszCityName = U("北市");
        // Code 34 picks the master databases, whose names end in _34, and is also the first field
        // of the keyed fixture lines.
        defaultInfo().gaSetteiPrefCode[0] = 34;
        QDir().mkpath(LotWorkFolder());
        QDir().mkpath(path(U("CODE")));
        QDir().mkpath(path(U("fd1")));
        QDir().mkpath(path(U("fd2")));
        masters();
        hooks = std::make_unique<ScreenHooks>();
        ResetRegisterEntry();
        // The import steps are global. They start empty here, so a test that imports must first
        // plug in recording steps or the standard ones; TearDown puts the standard ones back.
        apoImportSteps() = ApoImportSteps{};
        // Must come before open(), which asks for the form by its name.
        RegisterSI_OPT_5001();
    }
    void TearDown() override {
        // Forms go first, while the hooks they may call still exist.
        UnloadAllForms();
        // An observer left behind by a test that ended early could hold references to that test's
        // locals, so it is dropped here whatever happened.
        SetUnitCommitObserver({});
        apoImportSteps() = StandardApoImportSteps();
        hooks.reset();
        ResetRegisterEntry();
        TestEnv::TearDown();
    }

    // Builds the two masters the listing looks names up in: appraisers by code and municipalities
    // by code. One Database object serves both in turn, so the first is closed before the second
    // is opened.
    void masters() {
        QDir().mkpath(path(U("MASTER")));
        Database db;
        const QString appraisers = path(U("MASTER/MST_004_34.MDB"));
        Create_MasterDB(2, 20, appraisers, db);
        ASSERT_TRUE(DB_Open(db, appraisers));
        // Code 15 is what the fixture lines carry in column 5, which is how the grid comes to show
        // this name.
        db.Execute(U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {15.0, U("山田太郎")});
        DB_Close(db);
        const QString cities = path(U("MASTER/MST_003_34.MDB"));
        Create_MasterDB(1, 20, cities, db);
        ASSERT_TRUE(DB_Open(db, cities));
        // Row 1 has a blank name and is passed over; 201 is found on row 2.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 201, '  ')"));
        // The trailing blanks are deliberate: the grid and the register keys are expected to hold
        // the name without them.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (2, 201, '北市  ')"));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (3, 202, '南市')"));
        DB_Close(db);
    }

    static QString apoScreenLine(ApoLotFile file, const ApoScreenFields &fields) {
        return ApoFixtureLine(ApoLotRecord(file).ColumnCount(), fields);
    }
    // The lots' lines of one file, written under the name given into the folder.
    void writeSetFile(const QString &folder, ApoLotFile file, const QString &name,
                      const std::vector<ApoScreenLot> &lots) {
        QString text;
        for (const ApoScreenLot &lot : lots) {
            ApoScreenFields f;
            if (file != ApoLotFile::F00511 && file != ApoLotFile::F00703)
                f = {{1, U("34")}, {2, lot.city}, {3, lot.lotText}, {4, lot.lotNo}};
            // Column 5 is the appraiser's code and column 9 the location. A location with a comma
            // needs its own quotes in the lot's text, or it would split into two fields.
            if (file == ApoLotFile::F0051) {
                f[5] = U("15");
                f[9] = lot.location;
            }
            text += apoScreenLine(file, f) + U("\r\n");
        }
        // The set is read as code page 932, so the text is converted before it is written; the
        // folder is relative to the test's own root.
        writeFile(folder + U("/") + name, ToCp932(text));
    }
    // Three cases in one set: a municipality found in the master with a quoted comma in the
    // location, a lot whose municipality code and number are both 0, and a lot of a second
    // municipality.
    std::vector<ApoScreenLot> threeLots() const {
        return {{U("201"), U("Ａ１"), U("3"), U("\"北市1-2,3\"")},
                {U("0"), U("Ｂ２"), U("0"), U("二番")},
                {U("202"), U("Ｃ３"), U("5"), U("三番")}};
    }
    // The whole set on one disc folder.
    void writeWholeSet(const QString &folder) {
        // No disc marker is written, so copying this folder ends after one disc without a prompt.
        // A test that wants the second-disc prompt adds DiskFlg1.txt itself.
        const auto lots = threeLots();
        for (ApoLotFile f :
             {ApoLotFile::F0051, ApoLotFile::F00511, ApoLotFile::F00701, ApoLotFile::F00702, ApoLotFile::F00703})
            writeSetFile(folder, f, ApoLotFileName(f), lots);
    }

    // The form reads the saved disc folder while it loads, so a test that wants one must write the
    // FD/Path ini entry before calling this.
    SI_OPT_5001 &open() {
        EXPECT_TRUE(DispFormByName(SI_OPT_5001::kFormName));
        form = qobject_cast<SI_OPT_5001 *>(FindLoadedForm(SI_OPT_5001::kFormName));
        EXPECT_TRUE(form);
        // Lets events queued by the loading run before the test touches the controls.
        QApplication::processEvents();
        return *form;
    }
    // By index: 0 copies the discs and lists the set, 1 ticks lots, 3 imports the ticked lots and
    // 5 opens the folder chooser.
    void click(int index) { form->CSCmdBtn1.at(index)->click(); }
    QString cell(int col, int row) const { return form->lots().GetText(col, row); }
    // One character for each grid row from the top, so "100" means three rows with the first one
    // ticked. An empty grid gives an empty text.
    QString ticks() const {
        QString out;
        for (int r = 1; r <= form->lots().MaxRows(); ++r)
            out += cell(Tick, r);
        return out;
    }
    // Sorted, so that a comparison does not hang on the order in which the file system lists the
    // folder.
    QStringList staged() const {
        QStringList names = QDir(form->stagingFolder()).entryList(QDir::Files);
        names.sort();
        return names;
    }
    // A missing database counts as "not there" and not as an error, because a rolled-back lot may
    // leave no file at all.
    bool registerHas(const QString &file, const LotKey &key) {
        const QString p = LotWorkFolder() + U("/") + file;
        Database db;
        if (!QFile::exists(p) || !DB_Open(db, p))
            return false;
        bool found = false;
        {
            // The inner block ends the recordset before its database is closed; the other readers
            // below keep the same order.
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            found = SeekLot(rs, key);
        }
        DB_Close(db);
        return found;
    }
    // Every field of the lot's row in a work database, as texts; empty when the file or the row is missing.
    QStringList lotRow(const QString &file, const LotKey &key, const QString &table = U("主テーブル")) {
        QStringList out;
        const QString p = LotWorkFolder() + U("/") + file;
        Database db;
        if (!QFile::exists(p) || !DB_Open(db, p))
            return out;
        {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            // Each entry is "name=value" in the table's field order, so two readings of a row can
            // be compared whole and lotValue can pick out one field.
            if (SeekLot(rs, key))
                for (int c = 0; c < rs.FieldCount(); ++c)
                    out << rs.Field(c).name + u'=' + Nz_Str(rs.Value(c));
        }
        DB_Close(db);
        return out;
    }
    QString lotValue(const QString &file, const LotKey &key, const QString &name) {
        for (const QString &f : lotRow(file, key))
            if (f.startsWith(name + u'='))
                return f.mid(name.size() + 1);
        return U("<none>");
    }
    std::vector<QStringList> workRows(const QString &file, const QString &sql) {
        std::vector<QStringList> out;
        Database db;
        // Unlike lotRow, a database that cannot be opened is a test failure here, because the
        // callers expect the file to exist.
        EXPECT_TRUE(DB_Open(db, LotWorkFolder() + U("/") + file)) << file.toStdString();
        {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QStringList row;
                for (int c = 0; c < rs.FieldCount(); ++c)
                    row << Nz_Str(rs.Value(c));
                out.push_back(row);
            }
        }
        DB_Close(db);
        return out;
    }
    // Records every call of the plugged-in steps as "name:lot" (whole-set steps "name:municipality").
    void recordSteps(std::vector<QString> &calls) {
        // The steps keep a reference to the caller's vector, so it must outlive every import run
        // with them. They report success, so the import carries on as if the lot had been
        // converted.
        const auto lotStep = [&calls](const char *name) {
            return [&calls, name](const ApoLotStepContext &c) {
                // lotNo is the lot's text, such as Ａ１, and not the number that follows it.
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
        // Replaces the seven steps at once. A test that wants one of them to behave differently
        // must assign it after calling recordSteps, or it is overwritten.
        ApoImportSteps &s = apoImportSteps();
        s.DATA_SI_05 = lotStep("05");
        s.DATA_SI_06 = lotStep("06");
        s.DATA_SI_07 = lotStep("07");
        s.DATA_SI_08 = lotStep("08");
        s.DATA_SI_04 = setStep("04");
        s.DATA_SET_1 = setStep("SET_1");
        s.DATA_SO_01 = setStep("SO_01");
    }

    // The tests do not own the form; the pointer turns null by itself when the form is destroyed.
    QPointer<SI_OPT_5001> form;
    std::unique_ptr<ScreenHooks> hooks;
};

TEST_F(ApoScreenTest, CopiesTwoDiscsListsTheSetAndImportsTheTickedLots) {
    // Disc 1: the key file in small letters, a readme and the marker; disc 2 the rest, no marker.
    const auto lots = threeLots();
    // The small-letter name must be accepted as the key file, and the staging is expected to keep
    // it as it was spelled.
    writeSetFile(U("fd1"), ApoLotFile::F0051, U("0051.txt"), lots);
    writeSetFile(U("fd1"), ApoLotFile::F00511, U("00511.TXT"), lots);
    writeSetFile(U("fd1"), ApoLotFile::F00701, U("00701.TXT"), lots);
    writeFile(U("fd1/readme.txt"), "x");
    // The marker is empty: its presence on the disc is what makes the screen ask for another one.
    writeFile(U("fd1/DiskFlg1.txt"), "");
    writeSetFile(U("fd2"), ApoLotFile::F00702, U("00702.TXT"), lots);
    writeSetFile(U("fd2"), ApoLotFile::F00703, U("00703.TXT"), lots);
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));

    SI_OPT_5001 &w = open();
    EXPECT_EQ(w.Label3->text(), U("APOfficeデータ取込"));
    EXPECT_EQ(w.FD_Path->text(), path(U("fd1")));
    MsgBoxResponder boxes;
    // Both answers are set up before the click, because the message box and the folder choice
    // happen inside it. The hook's answer is the folder taken for disc 2.
    boxes.answer(vbOK, U("2枚目のFDを挿入してください。"));
    hooks->answer = path(U("fd2"));
    click(0);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(hooks->requests.size(), 1u); // one disc prompt: disc 2 carries no marker
    EXPECT_EQ(hooks->requests[0].kind, FileDialogRequest::Folder);
    // Files of the set from both discs are staged together; the readme and the marker stay behind.
    EXPECT_EQ(staged(), (QStringList{U("0051.txt"), U("00511.TXT"), U("00701.TXT"), U("00702.TXT"), U("00703.TXT")}));

    ASSERT_EQ(w.lots().MaxRows(), 3);
    EXPECT_EQ(w.Text1->text(), U("3　件　のデータを呼び出しました。"));
    EXPECT_EQ(cell(Shiku, 1), U("北市"));
    EXPECT_EQ(cell(LotNo, 1), U("Ａ１"));
    EXPECT_EQ(cell(LotNo2, 1), U("3"));
    EXPECT_EQ(cell(Appraiser, 1), U("山田太郎"));
    // The quotes are gone and the comma is kept, so the line was split with quoting respected.
    EXPECT_EQ(cell(Location, 1), U("北市1-2,3"));
    // Code 0 stays visible in its own column but finds no municipality name, and a lot number of 0
    // is shown as blank.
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
    // Lots run in grid order, each through 05 to 08, and the unticked row 2 never appears. The
    // whole-set steps follow once at the end, with the municipality of the last lot imported.
    EXPECT_EQ(calls,
              (std::vector<QString>{U("05:Ａ１"), U("06:Ａ１"), U("07:Ａ１"), U("08:Ａ１"), U("05:Ｃ３"), U("06:Ｃ３"),
                                    U("07:Ｃ３"), U("08:Ｃ３"), U("04:202"), U("SET_1:202"), U("SO_01:202")}));
    EXPECT_EQ(ticks(), U("000"));
    EXPECT_EQ(w.Text1->text(), U("終了しました。"));
    EXPECT_EQ(w.CSMeter1->value(), 0);
    // The plugged-in steps write nothing here, so these rows come from the import itself. The
    // register file is chosen by the lot's municipality code: 201 and 202 go to separate files.
    EXPECT_TRUE(registerHas(U("SI_201_H.MDB"), LotKey{201, U("北市"), U("Ａ１"), 0, 3}));
    EXPECT_TRUE(registerHas(U("SI_202_H.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_TRUE(registerHas(U("SI_09.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_EQ(registerEntry().registerKey.lotNo, U("Ｃ３"));

    // Closing keeps the disc folder and removes the staged set.
    const QString staging = w.stagingFolder();
    // Differs from the folder the ini was given, so the check below shows that closing saves the
    // text now in the box.
    w.FD_Path->setText(path(U("fd2")));
    // The staging path was read beforehand because the form must not be used once this command has
    // closed it.
    w.ToolbarCommand(U("ID_戻る"));
    EXPECT_EQ(ReadIni(U("FD"), U("Path"), QString()), path(U("fd2")));
    EXPECT_FALSE(QDir(staging).exists());
    EXPECT_EQ(registerEntry().registerKey, LotKey{});
    EXPECT_EQ(hooks->menuShown, 1);
}

TEST_F(ApoScreenTest, AConverterThatFailsRollsItsWholeLotBack) {
    // With no prefecture configured, the 34 in column 1 has to lead the listing to the same
    // masters.
    defaultInfo().gaSetteiPrefCode[0] = 0; // the masters' prefecture comes from the set's first line
    writeWholeSet(U("fd1"));
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    SI_OPT_5001 &w = open();
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    std::vector<QString> calls;
    recordSteps(calls);
    // Assigned after recordSteps so that it stays in place; this step therefore leaves no entry in
    // calls. It throws for Ａ１ and succeeds for other lots.
    apoImportSteps().DATA_SI_07 = [](const ApoLotStepContext &c) -> ApoConvertResult {
        if (c.lot.lotNo == U("Ａ１"))
            throw DbError{3022, U("重複しています。")};
        ApoConvertResult r;
        r.ok = true;
        return r;
    };
    click(1);
    MsgBoxResponder boxes;
    // The database error's own text is what the user sees; the run then goes on with the next
    // ticked lot.
    boxes.answer(vbOK, U("重複しています。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    // Lot 1's register row, written before the failure, is gone; lot 3 is whole; lot 1 stays ticked.
    EXPECT_FALSE(registerHas(U("SI_201_H.MDB"), LotKey{201, U("北市"), U("Ａ１"), 0, 3}));
    EXPECT_FALSE(registerHas(U("SI_09.MDB"), LotKey{201, U("北市"), U("Ａ１"), 0, 3}));
    EXPECT_TRUE(registerHas(U("SI_09.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_TRUE(registerHas(U("SI_202_H.MDB"), LotKey{202, U("南市"), U("Ｃ３"), 0, 5}));
    EXPECT_EQ(ticks(), U("100"));
    // The whole-set steps still run after a lot has failed, since another one went through.
    EXPECT_EQ(calls.back(), U("SO_01:202"));
}

TEST_F(ApoScreenTest, AFailingCaseFileAsksToRetryAndStopsTheListingOnCancel) {
    writeWholeSet(U("fd1"));
    // A short line with a letter in its first field, on which reading stops with error 13, the
    // Visual Basic type mismatch.
    writeFile(U("fd1/0061.TXT"), ToCp932(U("Ａ,1\r\n")));
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    SI_OPT_5001 &w = open();
    MsgBoxResponder boxes;
    // OK tries the same file again, which fails in the same way and asks a second time; Cancel
    // then gives up. That makes exactly two boxes.
    boxes.answer(vbOK, U(" 継続しますか？")).answer(vbCancel, U(" 継続しますか？"));
    int beeps = 0;
    // The former handler is put back right after the click, because this one refers to a local
    // counter.
    const BeepHandler quiet = SetBeepHandler([&] { ++beeps; });
    click(0);
    SetBeepHandler(quiet);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(beeps, 2); // each prompt beeps
    EXPECT_EQ(boxes.calls()[0].title, U("複写エラー"));
    EXPECT_TRUE(boxes.calls()[0].prompt.startsWith(U("エラー番号13が発生しました。")));
    // The lot files themselves are good, yet nothing is listed after the cancel, and the status
    // text then has no number in front of 件 instead of a 0.
    EXPECT_EQ(w.lots().MaxRows(), 0);
    EXPECT_EQ(w.Text1->text(), U("　件　のデータを呼び出しました。"));
}

TEST_F(ApoScreenTest, MissingFolderSetAndMastersAreTold) {
    SI_OPT_5001 &w = open();
    ASSERT_TRUE(w.FD_Path->text().isEmpty());
    {
        // 表示 without a disc folder: the message, the chooser (cancelled), then the listing of an empty staging.
        MsgBoxResponder boxes;
        // Answers are used in order, so this also fixes the sequence: the request for a folder
        // comes before the complaint about the missing key file.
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
        // The first click stored the chosen folder, so this one has nothing to ask for and the box
        // count stays at 1.
        click(3);
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    {
        // Cancel at the disc prompt ends the copy; disc 1's files are listed. Without its master, the listing
        // says so.
        writeWholeSet(U("fd1"));
        writeFile(U("fd1/DiskFlg1.txt"), "");
        // Removed while the screen is already open, so the master has to be looked for at listing
        // time for the message to appear.
        QFile::remove(path(U("MASTER/MST_003_34.MDB")));
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("2枚目のFDを挿入してください。")).answer(vbOK, U("市区町村のマスタが存在しません！"));
        click(0);
        EXPECT_TRUE(boxes.allAnswered());
        // The copied files stay staged although the disc prompt was cancelled and the listing then
        // stopped for want of the master.
        EXPECT_EQ(staged().size(), 5);
        EXPECT_EQ(w.lots().MaxRows(), 0);
    }
}

TEST_F(ApoScreenTest, TheChooserOpensAtATypedFolderAndACancelKeepsTheText) {
    SI_OPT_5001 &w = open();
    // A typed folder that exists becomes the chooser's start and brings a different title. One
    // that does not exist, or only blanks, opens the chooser with no start folder.
    const struct {
        QString typed;
        QString title, start;
    } cases[] = {{path(U("fd1")), U("該当のﾌｫﾙﾀﾞを選択して下さい。"), path(U("fd1"))},
                 {path(U("nowhere")), U("ﾌｫﾙﾀﾞを選択してください"), QString()},
                 {U("  "), U("ﾌｫﾙﾀﾞを選択してください"), QString()}};
    for (const auto &c : cases) {
        // Cleared on each pass so that the first request is the one made by this case.
        hooks->requests.clear();
        hooks->answer.clear(); // cancelled
        w.FD_Path->setText(c.typed);
        click(5);
        ASSERT_EQ(hooks->requests.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(hooks->requests[0].title, c.title) << c.typed.toStdString();
        EXPECT_EQ(hooks->requests[0].startFolder, c.start) << c.typed.toStdString();
        EXPECT_EQ(w.FD_Path->text(), c.typed);
    }
    hooks->answer = path(U("fd2"));
    click(5);
    EXPECT_EQ(w.FD_Path->text(), path(U("fd2")));
}

TEST_F(ApoScreenTest, TheStatusLineFollowsTheCopyTheListingAndEachLot) {
    writeWholeSet(U("fd1"));
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    SI_OPT_5001 &w = open();
    QStringList seen;
    // Connected after the form has loaded, so loading leaves no entries. The signal fires on a
    // change of text, so setting the same text again would not show up.
    QObject::connect(w.Text1, &QLineEdit::textChanged, [&seen](const QString &t) { seen << t; });
    click(0);
    // Guards the slices below; together they fix the sequence at exactly six texts.
    ASSERT_GE(seen.size(), 6);
    // The copy ends by setting a single blank, so the copy message is gone before the listing
    // starts counting.
    EXPECT_EQ(seen.mid(0, 2), (QStringList{U("ただ今、データ複写中・・・"), U(" ")}));
    EXPECT_EQ(seen.mid(2), (QStringList{U("ただ今、　1　件　呼出中・・・"), U("ただ今、　2　件　呼出中・・・"),
                                        U("ただ今、　3　件　呼出中・・・"), U("3　件　のデータを呼び出しました。")}));
    std::vector<QString> calls;
    recordSteps(calls);
    // From here on the list holds only what the import shows.
    seen.clear();
    w.lots().SetText(Tick, 3, QStringLiteral("1"));
    MsgBoxResponder boxes;
    click(3);
    EXPECT_TRUE(seen.contains(U("ただいま、Ｃ３－5作成中・・"))) << seen.join(u'|').toStdString();
    EXPECT_EQ(seen.back(), U("終了しました。"));
}

// The municipality master is walked by its row numbers from 1: a row numbered 0 is never visited.
TEST_F(ApoScreenTest, TheMunicipalityNameComesFromTheRowsNumberedFromOne) {
    Database db;
    ASSERT_TRUE(DB_Open(db, path(U("MASTER/MST_003_34.MDB"))));
    // Code 202 now stands on rows 0, 3 and 9. The expected 南市 of row 3 shows that row 0 is skipped
    // and that the lowest matching row from 1 upwards wins over row 9.
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (0, 202, '零市')"));
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (9, 202, '西市')"));
    DB_Close(db);
    writeWholeSet(U("fd1"));
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    open();
    click(0);
    ASSERT_EQ(form->lots().MaxRows(), 3);
    EXPECT_EQ(cell(Shiku, 1), U("北市"));
    EXPECT_EQ(cell(Shiku, 3), U("南市"));
}

// One lot of the end-to-end set: its key and the figures that differ between the two lots.
struct ApoE2eLot {
    QString lotText;
    int lotNo;
    // These are filled by position and share one type, so a swapped pair still compiles. In order
    // they go to 0051 column 9, 00701 columns 62, 14 and 58, and 00511 columns 14 and 15.
    QString location, comparison, official, cost, standard, appraised;
};

// The whole set with the modules' own converters: two lots listed, ticked and imported, then imported again with
// new figures while the first lot's save is cut off after its first file.
TEST_F(ApoScreenTest, TheStandardStepsImportTwoLotsAndACutSaveLeavesItsLotOld) {
    // SetUp left the steps empty; this test needs the real converters.
    apoImportSteps() = StandardApoImportSteps();
    // Overwrites the whole set in the same folder, so each later run needs no more than another
    // click on the listing button to pick up new figures.
    const auto writeSet = [this](const std::vector<ApoE2eLot> &lots) {
        QString f0051, f00511, f00701, f00702, f00703;
        for (const ApoE2eLot &l : lots) {
            const ApoFixtureFields key{{1, U("34")}, {2, U("201")}, {3, l.lotText}, {4, QString::number(l.lotNo)}};
            ApoFixtureFields a = key, d = key, e = key;
            a[5] = U("15");
            a[9] = l.location;
            a[45] = U("98");
            // The area, the same for both lots; it returns in the register and as a factor of the
            // total price.
            a[137] = U("250");
            d[14] = l.official;
            d[58] = l.cost;
            d[62] = l.comparison;
            e[7] = U("中段");
            e[14] = U("鑑定");
            e[21] = U("個性");
            f0051 += apoScreenLine(ApoLotFile::F0051, a) + U("\r\n");
            // No key on this line: it is matched to its lot by its place, so it must be added in
            // the same pass as the keyed lines.
            f00511 += apoScreenLine(ApoLotFile::F00511, {{14, l.standard}, {15, l.appraised}}) + U("\r\n");
            f00701 += apoScreenLine(ApoLotFile::F00701, d) + U("\r\n");
            f00702 += apoScreenLine(ApoLotFile::F00702, e) + U("\r\n");
            // The three texts end up as the reasons of three different approaches: column 7 in
            // SI_05, column 14 in SI_06 and column 21 in SI_07.
            f00703 += apoScreenLine(ApoLotFile::F00703, {{7, U("比準")}, {14, U("収益")}, {21, U("原価")}}) + U("\r\n");
        }
        writeFile(U("fd1/0051.TXT"), ToCp932(f0051));
        writeFile(U("fd1/00511.TXT"), ToCp932(f00511));
        writeFile(U("fd1/00701.TXT"), ToCp932(f00701));
        writeFile(U("fd1/00702.TXT"), ToCp932(f00702));
        writeFile(U("fd1/00703.TXT"), ToCp932(f00703));
        // The case files: one direct income case, keyed as lot Ａ１ 3; the other case files present and empty.
        std::map<int, QString> income = ApoCaseItems();
        // Columns 3 and 4 tie the case to lot Ａ１ 3. Ｂ２ gets no case, which is why its income
        // figures are expected to be 0.
        income[3] = U("Ａ１");
        income[4] = U("3");
        writeFile(U("fd1/0071.TXT"), ToCp932(ApoSetLine(180, 0, income) + U("\r\n")));
        writeFile(U("fd1/0072.TXT"), ToCp932(ApoSetLine(54, 1000, {{3, U("Ａ１")}, {4, U("3")}}) + U("\r\n")));
        for (const char *name : {"JIREI10.TXT", "JIREI41.TXT", "JIREI42.TXT", "0052.TXT", "0053.TXT"})
            writeFile(U("fd1/") + U(name), QByteArray());
    };
    // In the set, lot Ｂ２ comes first; the register orders Ａ１ first.
    const ApoE2eLot b{U("Ｂ２"), 4, U("北市5-6"), U("80000"), U("81000"), U("82000"), U("90000"), U("88000")};
    const ApoE2eLot a{U("Ａ１"), 3, U("北市1-2"), U("99000"), U("91000"), U("45000"), U("100000"), U("98000")};
    writeSet({b, a});
    WriteIni(U("FD"), U("Path"), QString(), path(U("fd1")));
    SI_OPT_5001 &w = open();
    MsgBoxResponder boxes;
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 2);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    w.lots().SetText(Tick, 2, QStringLiteral("1"));
    click(3);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.calls().empty()) << boxes.calls().front().prompt.toStdString();
    EXPECT_EQ(ticks(), U("00"));

    const LotKey ka{201, U("北市"), U("Ａ１"), 0, 3}, kb{201, U("北市"), U("Ｂ２"), 0, 4};
    // (file, field, lot Ａ１, lot Ｂ２)
    const std::tuple<const char *, const char *, const char *, const char *> firstRun[] = {
        {"SI_201_H.MDB", "略称", "A1-3", "B2-4"},         {"SI_201_H.MDB", "担当鑑定士", "山田太郎", "山田太郎"},
        {"SI_201_H.MDB", "所在地番", "北市1-2", "北市5-6"}, {"SI_201_H.MDB", "地積", "250", "250"},
        {"SI_05.MDB", "比準価格", "99000", "80000"},       {"SI_05.MDB", "理由", "比準", "比準"},
        {"SI_06.MDB", "算定方法", "1", "3"},               {"SI_06.MDB", "直管理", "Ａ１", ""},
        {"SI_06.MDB", "直総収益", "1045", "0"},            {"SI_06.MDB", "収益価格", "1054", "0"},
        {"SI_06.MDB", "地積", "26", "0"},                  {"SI_06.MDB", "理由", "収益", "収益"},
        {"SI_07.MDB", "積算価格", "45000", "82000"},       {"SI_07.MDB", "理由", "原価", "原価"},
        {"SI_08.MDB", "公価格２", "91000", "81000"},       {"SI_09.MDB", "標準価格", "100000", "90000"},
        {"SI_09.MDB", "鑑定価格", "98000", "88000"},       {"SI_09.MDB", "個性率", "98", "98"},
        {"SI_09.MDB", "総額", "24500000", "22000000"},     {"SI_09.MDB", "鑑定価格文章", "鑑定", "鑑定"},
        {"SI_00.MDB", "比準価格", "99000", "80000"},       {"SI_00.MDB", "収益価格", "1054", "0"},
        {"SI_00.MDB", "積算価格", "45000", "82000"},       {"SI_00.MDB", "公示価格", "91000", "81000"},
        {"SI_00.MDB", "標準価格", "100000", "90000"},      {"SI_00.MDB", "鑑定価格", "98000", "88000"},
    };
    for (const auto &[file, field, va, vb] : firstRun) {
        EXPECT_EQ(lotValue(U(file), ka, U(field)), U(va)) << file << " " << field;
        EXPECT_EQ(lotValue(U(file), kb, U(field)), U(vb)) << file << " " << field;
    }
    // The decision's text names the income price only where the lot has one.
    EXPECT_TRUE(lotValue(U("SI_09.MDB"), ka, U("標準価格文章")).contains(U("収益価格")));
    EXPECT_FALSE(lotValue(U("SI_09.MDB"), kb, U("標準価格文章")).contains(U("収益価格")));
    // The lot tree in register order, not the set's; the six settings; the income case under the lot's key.
    const QString treeSql = U("SELECT 親, 位置, 標準宅地番号, 標準宅地番号２ FROM 主テーブル ORDER BY 位置");
    EXPECT_EQ(workRows(U("SI_04.MDB"), treeSql),
              (std::vector<QStringList>{{U("1"), U("1"), U("Ａ１"), U("3")}, {U("1"), U("2"), U("Ｂ２"), U("4")}}));
    EXPECT_EQ(workRows(U("SI_SET_1.MDB"), U("SELECT インデックス番号, データ FROM 数値テーブル WHERE 頁番号 = 1 "
                                            "AND インデックス番号 IN (116, 117, 118, 202, 203, 211) ORDER BY 1")),
              (std::vector<QStringList>{{U("116"), U("1")},
                                        {U("117"), U("1")},
                                        {U("118"), U("1")},
                                        {U("202"), U("0")},
                                        {U("203"), U("1")},
                                        {U("211"), U("0")}}));
    EXPECT_EQ(workRows(U("SI_S01.MDB"), U("SELECT 管理１, 管理２, 用途１ FROM 直接法１")),
              (std::vector<QStringList>{{U("Ａ１"), U("3"), U("住宅")}}));

    // Second run with new figures; the save of the set's first lot (Ｂ２) is cut off after its first file.
    const char *lotFiles[] = {"SI_201_H.MDB", "SI_05.MDB", "SI_06.MDB", "SI_07.MDB", "SI_08.MDB", "SI_09.MDB",
                              "SI_00.MDB"};
    // Whole rows of Ｂ２ after the first run; both later runs must leave them exactly like this.
    std::map<QString, QStringList> before;
    for (const char *f : lotFiles)
        before[U(f)] = lotRow(U(f), kb);
    const ApoE2eLot b2{U("Ｂ２"), 4, U("北市7-8"), U("70000"), U("71000"), U("72000"), U("75000"), U("74000")};
    const ApoE2eLot a2{U("Ａ１"), 3, U("北市3-4"), U("95000"), U("96000"), U("47000"), U("97000"), U("96500")};
    writeSet({b2, a2});
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 2);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    w.lots().SetText(Tick, 2, QStringLiteral("1"));
    bool cut = false;
    // Throws after the first file has been committed, when that file already holds the new row and
    // has to be taken back. The flag is set before the throw so that the next lot's save is left
    // alone.
    SetUnitCommitObserver([&cut](UnitCommitStage stage, size_t) {
        if (stage == UnitCommitStage::FileCommitted && !cut) {
            cut = true;
            throw DbError{3043, U("ディスクの書き込みに失敗しました。")};
        }
    });
    boxes.answer(vbOK, U("ディスクの書き込みに失敗しました。"));
    click(3);
    // The observer refers to the local flag and would also run during the third import, so it is
    // removed at once.
    SetUnitCommitObserver({});
    EXPECT_TRUE(cut);
    EXPECT_TRUE(boxes.allAnswered());
    for (const char *f : lotFiles) {
        // A missing row reads as an empty list, and two empty lists would compare equal; this
        // makes sure there was something to preserve.
        EXPECT_FALSE(before[U(f)].isEmpty()) << f;
        EXPECT_EQ(lotRow(U(f), kb), before[U(f)]) << f;
    }
    EXPECT_EQ(ticks(), U("10")); // the lot rolled back stays ticked
    const std::tuple<const char *, const char *, const char *> secondRun[] = {
        {"SI_201_H.MDB", "所在地番", "北市3-4"}, {"SI_05.MDB", "比準価格", "95000"}, {"SI_07.MDB", "積算価格", "47000"},
        {"SI_08.MDB", "公価格２", "96000"},      {"SI_09.MDB", "標準価格", "97000"}, {"SI_00.MDB", "鑑定価格", "96500"},
    };
    // Ａ１ comes after the failed lot and must still be saved with its new figures.
    for (const auto &[file, field, value] : secondRun)
        EXPECT_EQ(lotValue(U(file), ka, U(field)), U(value)) << file << " " << field;
    // Importing the same lots again replaces their tree entries and does not add to them.
    EXPECT_EQ(workRows(U("SI_04.MDB"), treeSql).size(), 2u);

    // Third run: lot Ｂ２'s 00701 line is cut short; the register is written before the first approach refuses
    // the line, and goes with the rest of the lot. The line is told once.
    const ApoE2eLot a3{U("Ａ１"), 3, U("北市9-9"), U("93000"), U("94000"), U("48000"), U("95500"), U("95000")};
    writeSet({b2, a3});
    // Four fields, just the key, so the lot is still listed and can be ticked; the fault shows
    // only when its figures are read. The line stays first, in the same order as the other files.
    QString f00701 = QString::fromUtf8("34,201,Ｂ２,4\r\n");
    f00701 += apoScreenLine(ApoLotFile::F00701, {{1, U("34")}, {2, U("201")}, {3, U("Ａ１")}, {4, U("3")},
                                                 {14, U("94000")}, {58, U("48000")}, {62, U("93000")}}) +
              U("\r\n");
    writeFile(U("fd1/00701.TXT"), ToCp932(f00701));
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 2);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    w.lots().SetText(Tick, 2, QStringLiteral("1"));
    // The responder is shared by the three runs, so the count so far is kept to show that this run
    // adds exactly one box.
    const size_t shown = boxes.calls().size();
    boxes.answer(vbOK, U("00701.TXT"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), shown + 1);
    // Ｂ２ still has its first-run figures: the second run was rolled back and this one was refused.
    for (const char *f : lotFiles)
        EXPECT_EQ(lotRow(U(f), kb), before[U(f)]) << f;
    EXPECT_EQ(ticks(), U("10"));
    // The lot after the refused one is imported in full, from its register row to the summary.
    EXPECT_EQ(lotValue(U("SI_201_H.MDB"), ka, U("所在地番")), U("北市9-9"));
    EXPECT_EQ(lotValue(U("SI_09.MDB"), ka, U("標準価格")), U("95500"));
    EXPECT_EQ(lotValue(U("SI_00.MDB"), ka, U("比準価格")), U("93000"));
}
} // namespace si_opt_5001_test
} // namespace doza::test
