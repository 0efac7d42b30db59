/*
 * Drives the export screen SI_EXP_XLS through its own buttons and grid, on small databases written
 * for each test. A test seeds the title page and, where it needs them, the register lots or the
 * rate rows, and only then calls open(), because the list is filled while InitExportScreen runs.
 * The folder dialog is replaced by a handler that records the request and returns `answer`, and
 * message boxes are answered through a MsgBoxResponder set up before the step that raises them.
 * Results are read back from the grid, the written text file and the ini entry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/ui/SI_EXP_XLS.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// The last three inputs come back in grid columns 2 to 4: this lot lists as 宅, 1, 0 and the next
// one as 宅, 2, 5.
const LotKey kExpLot1 = LotKey::FromInputs(7, U(u"東町"), U(u"宅"), 1, 0);
const LotKey kExpLot2 = LotKey::FromInputs(7, U(u"東町"), U(u"宅"), 2, 5);
const LotKey kExpLot3 = LotKey::FromInputs(7, U(u"東町"), U(u"商"), 1, 0);
// Same register, another municipality: never listed.
const LotKey kExpOtherName = LotKey::FromInputs(7, U(u"西町"), U(u"宅"), 9, 0);
// Same name and use as the listed lots but number 8 instead of 7, so a filter on the name alone
// would let it through.
const LotKey kExpOtherNo = LotKey::FromInputs(8, U(u"東町"), U(u"宅"), 8, 0);

class PrefExportScreenTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // An empty `answer` stands for a cancelled dialog. The handler captures the fixture, so
        // the earlier handler is kept here and put back in TearDown before the fixture goes away.
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        out = path(QStringLiteral("out"));
        QDir().mkpath(out);
    }
    void TearDown() override {
        // Forms go first, while the dialog handler and the lot environment are still in place.
        UnloadAllForms();
        // A run through the screen moves the register screen's lot.
        ResetRegisterEntry();
        SetFileDialogHandler(m_dialogs);
        LotTestEnv::TearDown();
    }
    // Adapts CreateDb_H to the creator signature PutLotRow expects; the first argument is ignored
    // and a fixed 1 is passed on.
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U(u"SI_007_H.MDB"), false); }
    // Writes page 1 with the given municipality number and the fixed name 東町. With 0 the name is
    // still there, which lets a test show that the number decides whether a municipality has been
    // entered.
    void titlePage(double municipality) {
        Database made;
        CreateDb_SI_01(1, LotFilePath(U(u"SI_01.MDB")), made);
        InsertRow(U(u"SI_01.MDB"), "主テーブル",
                  {{"頁番号", 1.0}, {"市区町村コード№", municipality}, {"市区町村コード", U(u"東町")}});
    }
    // Lot 3 is written first and the two foreign lots carry 整理番号 0, lower than 1, 2 and 3. A list
    // in order of writing, or one that let the foreign lots in, would therefore differ from the
    // expected 1|2|3.
    void registerLots() {
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kExpLot3, {{U(u"整理番号"), 3.0}, {U(u"所在地番"), U(u"3番")}});
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kExpOtherName, {{U(u"整理番号"), 0.0}});
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kExpOtherNo, {{U(u"整理番号"), 0.0}});
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kExpLot1,
                  {{U(u"整理番号"), 1.0},
                   {U(u"所在地番"), U(u"1番")},
                   {U(u"用途区分"), U(u"住宅")},
                   {U(u"担当鑑定士"), U(u"山田")}});
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kExpLot2, {{U(u"整理番号"), 2.0}});
    }
    // Lot 2 goes in before lot 1, with a row of another municipality between them. Lot 1 has a
    // price but no rate, so its rate cell is expected to read 0, and lot 2 has a fourth rate whose
    // column must stay hidden.
    void rateRows() {
        Database made;
        CreateDb_SI_OPT_006(1, LotFilePath(U(u"SI_OPT_006.MDB")), made);
        InsertRow(U(u"SI_OPT_006.MDB"), "サブテーブル",
                  {{"時点修正率1", 1.5}, {"価格1", 1234567.0}, {"時点修正率4", 9.0}, {"備考", U(u"注")}}, &kExpLot2);
        InsertRow(U(u"SI_OPT_006.MDB"), "サブテーブル", {{"価格1", 5.0}}, &kExpOtherName);
        InsertRow(U(u"SI_OPT_006.MDB"), "サブテーブル", {{"価格1", 1.0}}, &kExpLot1);
    }
    // The form deletes itself on closing, so the returned reference must not be used after
    // closeForm(); the QPointer `form` turns null by itself.
    SI_EXP_XLS &open(int mode) {
        form = new SI_EXP_XLS;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->InitExportScreen(mode);
        return *form;
    }
    // WA_DeleteOnClose only posts a deferred delete, which processEvents does not carry out at
    // this loop level. Sending it explicitly destroys the form before the next one is opened.
    void closeForm() {
        form->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Joins rows 1 to MaxRows and leaves out heading row 0. Empty cells keep their place, so
    // 1番||3番 means that row 2 is empty.
    QString column(int col) const {
        QStringList cells;
        for (int r = 1; r <= form->grid().MaxRows(); ++r)
            cells << form->grid().GetText(col, r);
        return cells.join(u'|');
    }
    QString iniFolder() const { return ReadIni(QStringLiteral("SaveExcelFolder"), QStringLiteral("SI_EXP_XLS")); }

    QPointer<SI_EXP_XLS> form;
    std::vector<FileDialogRequest> requests;
    QString answer;
    QString out;

private:
    FileDialogHandler m_dialogs;
};

TEST_F(PrefExportScreenTest, EachModeSetsItsCaptionsAndGrid) {
    titlePage(7);
    struct Case {
        int mode;
        const char *caption;
        const char *line;
        // -1 skips the heading checks for that mode; the captions and the empty list are still
        // checked.
        int columns;
    };
    const Case cases[] = {
        {0, "鑑定評価価格一覧表出力", "鑑定評価価格一覧表を出力するフォルダパスを指定します。", 8},
        {1, "標準宅地の時点修正率一覧表出力", "標準宅地の時点修正率一覧表を出力するフォルダパスを指定します。", 13},
        {2, "標準宅地txt出力", "標準宅地txtを出力するフォルダパスを指定します。", 8},
        {5, "エクセル出力", "出力するフォルダパスを設定します。", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        SI_EXP_XLS &f = open(c.mode);
        EXPECT_EQ(f.windowTitle(), U(c.caption));
        EXPECT_EQ(f.Label1[7]->text(), U(c.line));
        if (c.columns > 0) {
            EXPECT_EQ(f.grid().MaxCols(), c.columns);
            EXPECT_EQ(f.grid().GetText(1, 0), U("印"));
            EXPECT_EQ(f.grid().GetText(2, 0), U("標準地番号"));
            EXPECT_EQ(f.grid().GetText(c.columns, 0), c.mode == 1 ? U("備考") : U("担当鑑定士"));
        }
        // Only the title page has been seeded, so there are no lots or rates to list.
        EXPECT_EQ(f.grid().MaxRows(), 0);
        closeForm();
    }
}

// Widths in characters, alignments, banded rows and the row heights of both grids.
TEST_F(PrefExportScreenTest, GridsKeepTheirWidthsAlignmentsAndBands) {
    titlePage(7);
    registerLots();
    rateRows();
    struct Case {
        int mode;
        std::vector<double> widths;
        std::vector<int> aligns; // from column 2: 0 left, 1 right
    };
    const Case cases[] = {
        {0, {4, 10, 4, 4, 8, 10, 30, 15}, {0, 1, 1, 1, 0, 0, 0}},
        {1, {4, 10, 4, 4, 6, 7, 6, 7, 6, 7, 6, 7, 20}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        SI_EXP_XLS &f = open(c.mode);
        GridModel &g = f.grid();
        // Band colours are compared on rows 1 and 2, so two rows are the least that will do: mode
        // 0 lists three lots and mode 1 lists two rate rows.
        ASSERT_GE(g.MaxRows(), 2);
        EXPECT_TRUE(g.TypeCheckCenter(1, 1)); // the tick centred
        // The alignment list starts at column 2, hence the index col - 2. In mode 0 column 5 takes
        // aligns[3], which is 1, right-aligned.
        for (int col = 1; col <= int(c.widths.size()); ++col) {
            EXPECT_EQ(g.ColWidth(col), c.widths[size_t(col - 1)]) << col;
            if (col > 1)
                EXPECT_EQ(g.TypeHAlign(col, 1), c.aligns[size_t(col - 2)]) << col;
        }
        EXPECT_EQ(g.BackColor(2, 1), 245 + 245 * 256 + 235 * 65536); // odd rows
        EXPECT_EQ(g.BackColor(2, 2), 0xFFFFFF);
        EXPECT_EQ(g.RowHeight(1), 10);
        EXPECT_EQ(g.RowHeight(0), 20);
        closeForm();
    }
}

TEST_F(PrefExportScreenTest, ListsOnlyTheTitleMunicipalitysLotsInOrder) {
    titlePage(7);
    registerLots();
    SI_EXP_XLS &f = open(2);
    EXPECT_EQ(f.municipalityNo(), 7);
    EXPECT_EQ(f.municipalityCode(), U("東町"));
    ASSERT_EQ(f.grid().MaxRows(), 3);
    EXPECT_EQ(column(1), U("0|0|0"));
    EXPECT_EQ(column(2), U("宅|宅|商"));
    EXPECT_EQ(column(3), U("1|2|1"));
    EXPECT_EQ(column(4), U("0|5|0"));
    EXPECT_EQ(column(5), U("1|2|3"));
    EXPECT_EQ(column(6), U("住宅||"));
    EXPECT_EQ(column(7), U("1番||3番"));
    EXPECT_EQ(column(8), U("山田||"));
    EXPECT_TRUE(f.grid().Lock(2, 1));

    // Ticks come through the shared buttons and the double click, and the keys through the list's municipality.
    f.CmdCheck[0]->click();
    f.Spd_DblClick(1, 2);
    f.Spd_DblClick(2, 3); // not the tick column
    // CmdCheck[0] ticked the three rows, the double click in column 1 turned row 2 off again, and
    // the one in column 2 changed nothing.
    EXPECT_EQ(column(1), U("1|0|1"));
    const std::vector<LotKey> keys = f.TickedLotKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], kExpLot1);
    EXPECT_EQ(keys[1], kExpLot3);
}

TEST_F(PrefExportScreenTest, RateModeListsTheRateRowsWithoutTheFourthRate) {
    titlePage(7);
    rateRows();
    SI_EXP_XLS &f = open(1);
    ASSERT_EQ(f.grid().MaxRows(), 2);
    EXPECT_EQ(column(2), U("宅|宅"));
    EXPECT_EQ(column(3), U("1|2"));
    EXPECT_EQ(column(5), U("0|1.5"));
    // DisplayText gives the cell as shown, with thousands separators, where the stored price is
    // 1234567.
    EXPECT_EQ(f.grid().DisplayText(6, 2), U("1,234,567"));
    EXPECT_EQ(column(13), U("|注"));
    // Rate and price pairs start at column 5, so pair n lies in columns 2n + 3 and 2n + 4. Pair 4
    // is therefore 11 and 12, while column 10 closes pair 3 and stays visible.
    EXPECT_TRUE(f.grid().ColHidden(11));
    EXPECT_TRUE(f.grid().ColHidden(12));
    EXPECT_FALSE(f.grid().ColHidden(10));
}

// A rate file that opens but cannot be read is told at the opening of the screen, and no row of it is listed.
TEST_F(PrefExportScreenTest, AnUnreadableRateFileIsToldAndListsNothing) {
    titlePage(7);
    rateRows();
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U(u"SI_OPT_006.MDB"))));
        // Dropping the table leaves a file that still opens, so the failure comes from reading the
        // rows and not from opening the file.
        db.Execute(U("DROP TABLE サブテーブル"));
        DB_Close(db);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("SI_OPT_006.MDB"));
    SI_EXP_XLS &f = open(1);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f.grid().MaxRows(), 0);
}

TEST_F(PrefExportScreenTest, WithoutATitleMunicipalityTheListStaysEmptyAndStartFindsNothing) {
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("表題入力を行ってから、Excelを取り込んでください。"));
        open(0);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(form->grid().MaxRows(), 0);
        closeForm();
    }
    titlePage(0);
    // The lots are there on purpose: the empty grid then comes from the municipality number 0 and
    // not from an empty register.
    registerLots();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表題入力で市区町村を入力してください。"));
    SI_EXP_XLS &f = open(2);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    EXPECT_EQ(f.grid().MaxRows(), 0);
    // With an existing folder in the box, the empty selection is the only reason left for refusing
    // the start.
    f.imTxt0->setText(out);
    boxes.answer(vbOK, U("出力対象が選択されていません。"));
    f.CmdOk->click();
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PrefExportScreenTest, StartNeedsAnExistingFolderAndWritesTheTickedLots) {
    titlePage(7);
    registerLots();
    SI_EXP_XLS &f = open(2);
    f.grid().SetText(1, 3, QStringLiteral("1"));
    MsgBoxResponder boxes;
    // The path is taken as typed, without trimming, so the trailing blank names a different folder
    // that does not exist.
    for (const QString &bad : {QString(), path(QStringLiteral("none")), out + u' '}) {
        SCOPED_TRACE(bad.toStdString());
        f.imTxt0->setText(bad);
        boxes.answer(vbOK, U("出力フォルダを指定してください。"));
        f.CmdOk->click();
    }
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(out + U(u"/標準宅地.txt")));

    f.imTxt0->setText(out);
    boxes.answer(vbOK, U("標準宅地txtを作成しますか？"));
    // Two boxes follow each other: the question before writing and the offer to open the folder
    // afterwards. Cancel declines only the offer, and the file is already written.
    boxes.answer(vbCancel, U("出力したフォルダを開きますか？"));
    f.CmdOk->click();
    EXPECT_TRUE(boxes.allAnswered());
    QFile written(out + U(u"/標準宅地.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // heading, one lot, the empty rest after the last CR LF
    // Row 3 was ticked, and its line begins with the 整理番号 of that lot, 3.
    EXPECT_TRUE(lines[1].startsWith("3,")) << lines[1].toStdString();
    // The typed folder is not remembered, and closing writes nothing.
    closeForm();
    EXPECT_EQ(iniFolder(), QString());
}

TEST_F(PrefExportScreenTest, OnlyABrowsedFolderIsRememberedForAllModes) {
    titlePage(7);
    SI_EXP_XLS &f = open(0);
    answer = out;
    f.Command1_0->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Folder);
    EXPECT_EQ(requests[0].startFolder, QString());
    EXPECT_EQ(requests[0].title, U("ﾌｫﾙﾀﾞを選択してください"));
    EXPECT_EQ(f.imTxt0->text(), out);
    EXPECT_EQ(iniFolder(), out);
    // A cancelled browse empties the box and keeps the memory.
    answer.clear();
    f.Command1_0->click();
    EXPECT_EQ(f.imTxt0->text(), QString());
    EXPECT_EQ(iniFolder(), out);
    closeForm();
    // The folder was browsed for in mode 0, and modes 1 and 2 start with it because they share one
    // ini key.
    for (int mode : {1, 2}) {
        open(mode);
        EXPECT_EQ(form->imTxt0->text(), out) << mode;
        closeForm();
    }
}

} // namespace
} // namespace doza::test
