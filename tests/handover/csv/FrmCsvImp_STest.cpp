// The income-card import screen offscreen: the file chosen through 参照, columns picked with ⑥, the run through
// ⑦取込開始, its refusals, and the rows that take no column.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QListWidget>

#include "../../cases/direct/DirectOpsFixture.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "handover/csv/CsvTemplates.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/csv/CsvIncomeImport.h"
#include "handover/csv/ui/CsvCodeInputs.h"
#include "handover/csv/ui/FrmCsvImp_S.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CodeMasters.h"
#include "platform/text/Cp932.h"
#include "support/HourglassBoxes.h"
#include "support/ScreenHooks.h"
#include "support/WidgetKeys.h"

namespace doza::test {

namespace {

class FrmCsvImpSScreenTest : public DirectOpsFixture {
protected:
    void SetUp() override {
        DirectOpsFixture::SetUp();
        titleWithCodes();
        csv = path(QStringLiteral("cards.csv"));
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ToCp932(U("番号,番号1\r\n東町,5\r\n西町,6\r\n")));
    }
    void titleWithCodes() {
        const QString p = LotFilePath("SI_01.MDB");
        Database db;
        CreateDb_SI_01(1, p, db);
        exec(p, U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年, 価格時点№, 県コード№, 県コード, 市区町村コード№, "
                  "市区町村コード) VALUES (1, '令和', 9, 2018, 13, '東京都', 107, '東町')"));
    }
    // The screen opened with the test file chosen through 参照.
    std::unique_ptr<FrmCsvImp_S> open() {
        auto form = std::make_unique<FrmCsvImp_S>();
        form->Disp();
        hooks.answer = csv;
        form->Cmd[0]->click();
        return form;
    }
    int cards() { return query(directPath, U("SELECT COUNT(*) FROM 直接法１")).toInt(); }

    ScreenHooks hooks;
    QString csv;
};

TEST_F(FrmCsvImpSScreenTest, OpensWithItemsAndTitleCodes) {
    auto form = open();
    GridModel &map = form->mapping();
    EXPECT_EQ(form->windowTitle(), U("CSVデータ取込(収益)"));
    EXPECT_EQ(map.MaxRows(), kCsvIncomeItemCount);
    EXPECT_EQ(map.GetText(2, 60), U("階層min3"));
    EXPECT_EQ(map.GetText(2, 227), U("1㎡収益価格"));
    EXPECT_EQ(form->ImNumber1[0]->text(), U("13"));
    EXPECT_EQ(form->ImNumber1[1]->text(), U("107"));
    EXPECT_EQ(form->sources().MaxRows(), 2);
    EXPECT_EQ(form->sources().GetText(2, 1), U("番号"));
    EXPECT_TRUE(form->CheckBan->isChecked());
    EXPECT_EQ(map.BackColor(3, 9), kColorButtonFace);
    form->CheckBan->click(); // unticked: the case-key rows take columns
    EXPECT_NE(map.BackColor(3, 9), kColorButtonFace);
}

TEST_F(FrmCsvImpSScreenTest, PickedColumnsRunThroughTheButton) {
    auto form = open();
    form->mapping().SetActiveCell(2, 3);
    form->sources().SetActiveCell(1, 1);
    form->CsCmd0->click();
    form->CsCmd0->click();
    EXPECT_EQ(form->mapping().GetText(3, 3), U("1"));
    EXPECT_EQ(form->mapping().GetText(3, 4), U("2"));
    EXPECT_EQ(form->mapping().GetText(4, 4), U("番号1"));

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("管理番号自動生成の場合は1から番号を振りなおし"));
    boxes.answer(vbOK, U("CSV取込が完了しました。(2件)"));
    form->Cmd[6]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(cards(), 2);
    EXPECT_EQ(readDirect({QString(), 2}).text("ImT_S01_1", 2), U("西町"));
}

TEST_F(FrmCsvImpSScreenTest, RefusesARunThatCannotStart) {
    struct Case {
        const char *name;
        std::function<void(FrmCsvImp_S &)> arrange;
        const char *message;
    };
    const Case cases[] = {
        {"no file", [](FrmCsvImp_S &f) { f.imTxt0->setText(QString()); }, "CSVファイルを指定して下さい。"},
        {"no prefecture", [](FrmCsvImp_S &f) { f.ImNumber1[0]->setText("0"); }, "県コードが設定されていません。"},
        {"lot number unmapped", [](FrmCsvImp_S &) {}, "必須項目が設定されていません。"},
        {"column beyond the file", [](FrmCsvImp_S &f) { f.mapping().SetText(3, 3, "3"); },
         "範囲外の[取込元列番号]が指定されている行があります。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto form = open();
        if (QString::fromUtf8(c.message) != U("必須項目が設定されていません。"))
            form->mapping().SetText(3, 3, "1");
        c.arrange(*form);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        form->Cmd[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(cards(), 0);
    }
}

TEST_F(FrmCsvImpSScreenTest, DisabledRowsTakeNoColumnAndClearEmptiesAll) {
    auto form = open();
    form->mapping().SetActiveCell(2, 9); // 管理番号1 while numbering is on
    form->sources().SetActiveCell(1, 1);
    form->CsCmd0->click();
    EXPECT_EQ(form->mapping().GetText(3, 9), QString());
    EXPECT_EQ(form->mapping().ActiveRow(), 10);
    form->mapping().SetText(3, 3, "1");
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("全設定内容をクリアしても良いですか？"));
    form->Cmd[4]->click();
    EXPECT_EQ(form->mapping().GetText(3, 3), QString());
}

TEST_F(FrmCsvImpSScreenTest, OwnCommandsAskBeforeSavingAndANewFileChosenOrTypedClearsTheColumns) {
    auto form = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("設定された内容を保存します。\r\nよろしいですか？"));
        form->Cmd[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    form->mapping().SetText(3, 3, "1");
    form->Cbo0->setEditText(U("標準"));
    form->Cmd[0]->click(); // the file chosen again
    EXPECT_EQ(form->mapping().GetText(3, 3), QString());
    EXPECT_EQ(form->Cbo0->currentText(), QString());
    hooks.answer.clear(); // cancelled: nothing changes
    form->mapping().SetText(3, 3, "1");
    form->Cmd[0]->click();
    EXPECT_EQ(form->mapping().GetText(3, 3), U("1"));
    // Another file typed in and entered is taken as the chosen one; the same path again changes nothing.
    TypeInto(form->imTxt0, csv);
    PressEnter(form->imTxt0);
    EXPECT_EQ(form->mapping().GetText(3, 3), U("1"));
    QFile::copy(csv, path(QStringLiteral("other.csv")));
    form->Cbo0->setEditText(U("標準"));
    TypeInto(form->imTxt0, path(QStringLiteral("other.csv")));
    PressEnter(form->imTxt0);
    EXPECT_EQ(form->mapping().GetText(3, 3), QString());
    EXPECT_EQ(form->Cbo0->currentText(), QString());
}

// A click on an item row selects its source column and shows it as far below the source grid's top as the item
// lies below the mapping grid's.
TEST_F(FrmCsvImpSScreenTest, TheSourceColumnOfAnEnteredItemShowsAtItsHeight) {
    QStringList fields;
    for (int i = 1; i <= 150; ++i)
        fields << QStringLiteral("c%1").arg(i);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ToCp932(fields.join(',') + "\r\n"));
    f.close();
    auto form = open();
    form->resize(1200, 900);
    QApplication::processEvents();
    ASSERT_EQ(form->sources().MaxRows(), 150);
    form->mapping().SetText(3, 60, "100");
    form->mapping().ShowCell(2, 50, 1);
    ASSERT_EQ(form->Spd0->rowAt(0) + 1, 50);
    const QRect cell = form->Spd0->visualRect(form->mapping().index(59, 1));
    ASSERT_TRUE(form->Spd0->viewport()->rect().contains(cell.center()));
    ClickAsUser(form->Spd0->viewport(), cell.center());
    EXPECT_EQ(form->mapping().ActiveRow(), 60);
    EXPECT_EQ(form->sources().ActiveRow(), 100);
    EXPECT_EQ(form->Spd1->rowAt(0) + 1, 90);
}

// Required rows are orange, the rows an option disables take the button face, and the required items follow
// the case-key and municipality options.
TEST_F(FrmCsvImpSScreenTest, RowColoursAndRequiredItemsFollowTheOptions) {
    auto form = open();
    GridModel &map = form->mapping();
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(map.BackColor(col, 2), kColorButtonFace) << col;
    for (int row : {3, 4, 5})
        EXPECT_EQ(map.BackColor(2, row), kCsvImpLightOrange) << row;
    EXPECT_EQ(map.BackColor(2, 9), kColorButtonFace); // numbering on: the orange gave way at once
    EXPECT_NE(map.BackColor(2, 6), kCsvImpLightOrange);
    struct Appraiser {
        int option;
        long number, name;
    };
    for (const Appraiser &a : {Appraiser{1, kCsvImpWhite, kColorButtonFace},
                               Appraiser{2, kColorButtonFace, kColorButtonFace}, Appraiser{0, kCsvImpWhite, kCsvImpWhite}}) {
        form->Opt_Hyokain[a.option]->click();
        EXPECT_EQ(map.BackColor(3, 7), a.number) << a.option;
        EXPECT_EQ(map.BackColor(3, 8), a.name) << a.option;
    }
    map.SetText(3, 3, "1");
    form->CheckBan->click(); // keys from the file: one of items 9 and 10 must be mapped
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("必須項目が設定されていません。"));
        form->Cmd[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(map.ActiveRow(), 9);
    }
    map.SetText(3, 10, "2");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("CSV取込を行います。\r\nよろしいですか？"));
        form->Cmd[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().at(0).prompt, U("CSV取込を行います。\r\nよろしいですか？"));
        EXPECT_EQ(cards(), 0);
    }
    // The municipality from the file is shown unavailable; chosen all the same, it needs item 1.
    EXPECT_FALSE(form->Opt[1]->isEnabled());
    form->Opt[1]->setChecked(true);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("必須項目が設定されていません。"));
        form->Cmd[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(map.ActiveRow(), 1);
    }
}

// A template saved while numbering is on keeps no column for the case-key rows; a file of its header line only
// imports nothing and says so; an empty file refuses the run.
TEST_F(FrmCsvImpSScreenTest, ATemplateKeepsNoCaseKeyColumnsAndAHeaderOnlyFileImportsNone) {
    folders().gszRootPath = path(QStringLiteral("root"));
    auto form = open();
    form->mapping().SetText(3, 3, "1");
    form->mapping().SetText(3, 9, "2");
    form->Cbo0->setEditText(U("T"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("設定された内容を保存します。"));
        form->Cmd[2]->click();
    }
    const QString ini = CsvTemplateFolder(CsvTemplateKind::ImportIncome) + U("/T.ini");
    EXPECT_EQ(ReadIni(U("T"), U("3"), ini), U("1"));
    EXPECT_EQ(ReadIni(U("T"), U("9"), ini), QString());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ToCp932(U("番号,番号1\r\n")));
    f.close();
    ASSERT_TRUE(form->Chk0->isChecked());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("CSV取込を行います。"));
    boxes.answer(vbOK, U("(0件)"));
    form->Cmd[6]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(cards(), 0);
    // An empty file leaves no source columns, and is named at once: every mapped item lies beyond them.
    const QString empty = path(QStringLiteral("empty.csv"));
    QFile(empty).open(QIODevice::WriteOnly);
    hooks.answer = empty;
    {
        MsgBoxResponder named;
        named.answer(vbOK, U("empty.csv」にはレコードがありません（空のファイルです）。"));
        form->Cmd[0]->click();
        EXPECT_TRUE(named.allAnswered());
    }
    EXPECT_EQ(form->sources().MaxRows(), 0);
    form->mapping().SetText(3, 3, "1");
    MsgBoxResponder refused;
    refused.answer(vbOK, U("範囲外の[取込元列番号]が指定されている行があります。"));
    form->Cmd[6]->click();
    EXPECT_TRUE(refused.allAnswered());
}

// The header tick and the appraiser option chosen are what the next opening shows; 戻る closes the screen.
TEST_F(FrmCsvImpSScreenTest, TheNextOpeningShowsTheHeaderTickAndAppraiserOptionLeft) {
    {
        auto form = open();
        form->Chk0->click();
        form->Opt_Hyokain[2]->click();
        form->ToolbarCommand(U("ID_戻る"));
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_FALSE(ReadCsvTitleFlg(FrmCsvImp_S::kFormName));
    EXPECT_EQ(ReadCsvHyokainFlg(FrmCsvImp_S::kFormName, 0), 2);
    auto form = open();
    EXPECT_FALSE(form->Chk0->isChecked());
    EXPECT_TRUE(form->Opt_Hyokain[2]->isChecked());
    EXPECT_TRUE(form->CheckBan->isChecked());
}

TEST_F(FrmCsvImpSScreenTest, ClosesAtOnceWithoutTitleCodes) {
    exec(LotFilePath("SI_01.MDB"), U("UPDATE 主テーブル SET 市区町村コード№ = 0"));
    FrmCsvImp_S form;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表題入力にて、初期設定を先に行ってください！"));
    form.Disp();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(form.isVisible());
}

} // namespace

} // namespace doza::test

namespace doza::test {
namespace {

// 参照's dialog, the code inputs' pick list, a register the run cannot open, and the position kept for the next
// opening.
TEST_F(FrmCsvImpSScreenTest, ChooserPickListAndAnUnopenableRegister) {
    folders().gszLotCodePath = path(QStringLiteral("lotcode"));
    ASSERT_TRUE(QDir().mkpath(folders().gszLotCodePath));
    LotCode_SaveGrid(LotCodeCity, 13, {{"106", "台東区"}, {"107", "東町"}});
    auto form = open();
    ASSERT_EQ(hooks.requests.size(), 1u);
    EXPECT_EQ(hooks.requests[0].kind, FileDialogRequest::OpenFile);
    EXPECT_EQ(hooks.requests[0].title, U("CSVファイルを指定して下さい。"));
    EXPECT_TRUE(hooks.requests[0].filter.startsWith(U("TXTﾌｧｲﾙ(*.CSV;*.txt)"))) << hooks.requests[0].filter.toStdString();
    EXPECT_TRUE(hooks.requests[0].filter.contains(U("すべてのﾌｧｲﾙ(*.*)"))) << hooks.requests[0].filter.toStdString();

    // The municipality input's list comes from the prefecture's master; a click takes code and name.
    CsvCodeInputs &codes = form->codeInputs();
    codes.ShowCodePickList(1);
    ASSERT_EQ(codes.List1->count(), 2);
    Q_EMIT codes.List1->itemClicked(codes.List1->item(0));
    EXPECT_EQ(form->ImNumber1[1]->text(), U("106"));
    EXPECT_EQ(form->ImText1[1]->text(), U("台東区"));
    EXPECT_TRUE(codes.List1->isHidden());
    form->ImNumber1[1]->setText(QStringLiteral("107"));

    // A register that cannot be opened.
    QFile reg(LotFilePath(RegisterDbFileName(107)));
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    reg.write(QByteArray(4096, 'x'));
    reg.close();
    form->mapping().SetText(3, 3, "1");
    form->mapping().SetText(3, 4, "2");
    {
        // One box names the register and its fault (the standard error box); the run ends without the
        // completion box.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("CSV取込を行います。")).answer(vbOK, U("ｴﾗｰ番号：3343"));
        form->Cmd[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 2u);
        EXPECT_TRUE(boxes.calls()[1].prompt.contains(RegisterDbFileName(107), Qt::CaseInsensitive));
        EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("cards.csv」 2件目のレコード]"))); // where the run stopped
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    form->close();
    QApplication::processEvents();
    EXPECT_NE(GetPrivateProfileString(U("FrmCsvImp_S"), U("FormHeight"), QString(), 255, WindowPosFile()),
              QString());
}

// The run keeps the hourglass up: a box it shows puts the arrow over the hourglass, and both are gone afterwards.
TEST_F(FrmCsvImpSScreenTest, TheRunShowsItsBoxesOverTheHourglass) {
    auto form = open();
    form->mapping().SetText(3, 3, "1");
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_01.MDB")));
    {
        BoxesOverHourglass seen;
        form->Cmd[6]->click();
        const auto &boxes = seen.boxes;
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FALSE(boxes[0].second); // the question before the run
        EXPECT_EQ(boxes[1].first, U("初期設定を先に行ってください！"));
        EXPECT_TRUE(boxes[1].second);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace doza::test
