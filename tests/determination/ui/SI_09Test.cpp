#include "platform/text/TextLiterals.h"
#include "support/GridTyping.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolTip>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

#include "shell/LotCallUp.h"
#include "approach/ApproachScreen.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "determination/DecisionScreen.h"
#include "determination/ui/SI_09.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/DecisionRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "settings/ui/SI_SET_1.h"
#include "lots/SentencePickRequest.h"
#include "settings/ui/frmListBox.h"
#include "support/ListCover.h"
#include "support/RegisterRoundTrip.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

class RecordingSI_09 : public SI_09 {
public:
    explicit RecordingSI_09(QStringList &log) : calls(log) {}
    QStringList &calls;

protected:
    bool loadRecord() override {
        calls << QStringLiteral("load ") + screen().KeyFromBoxes().lotNo + QString::number(screen().number(0));
        return SI_09::loadRecord();
    }
    bool saveRecord() override {
        calls << QStringLiteral("save ") + screen().screenKey.lotNo + QString::number(screen().screenKey.lotNo1);
        return SI_09::saveRecord();
    }
};

class SI_09Test : public test::ApproachScreenFixture<> {
protected:
    void SetUp() override {
        ApproachScreenFixture::SetUp();
        ResetDecisionEntry();
        m_urls.clear();
        m_previousOpener = SetUrlOpener([this](const QUrl &url) {
            m_urls << url.toString();
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener(m_previousOpener);
        ApproachScreenFixture::TearDown();
        ResetDecisionEntry();
    }
    // Parents A (children) and B; every lot with an area of 100 ㎡.
    void addLots() override {
        ApproachScreenFixture::addLots();
        for (const LotKey &k : {lot("A"), lot("A", 1), lot("A", 2), lot("B")})
            put(RegisterDbFileName(7), CreateRegister, k, {{"地積", 100}});
    }
    RecordingSI_09 *open(const QString &lotNo = QString(), double no1 = 0) {
        m_calls.clear();
        auto *f = new RecordingSI_09(m_calls);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, no1, 0, 0, 0);
        return f;
    }
    static void type(QLineEdit *box, const QString &text) {
        box->setText(text);
        Q_EMIT box->textEdited(text);
    }
    static void typeText(QPlainTextEdit *box, const QString &text) { box->setPlainText(text); }

    QStringList m_urls;
    UrlOpener m_previousOpener;
};

TEST_F(SI_09Test, OpensOnTheFirstLotComputesThePricesAndSavesOnEverySwitch) {
    RecordingSI_09 *f = open();
    EXPECT_EQ(f->windowTitle(), "標準価格・鑑定評価額の決定");
    EXPECT_EQ(f->screen().text(0), "A");
    EXPECT_EQ(f->calls, QStringList({"load A0"}));

    type(f->ImNumber1[6], "100000");
    f->NumberEnter(6);
    EXPECT_EQ(f->screen().number(7), 125000);
    type(f->ImNumber1[2], "100000");
    f->NumberEnter(2);
    EXPECT_DOUBLE_EQ(f->screen().number(8), 80.0);
    EXPECT_EQ(f->screen().number(3), 100); // no breakdown: 100
    EXPECT_EQ(f->screen().number(5), 100000);
    EXPECT_EQ(f->screen().number(4), 10000000); // over the register's 100 ㎡
    EXPECT_EQ(f->ImNumber1[4]->text(), "10000000");
    typeText(f->Texts[5], "市場の特性です");
    f->Check2->click();

    f->calls.clear();
    f->SSCommand1[1]->click();
    EXPECT_EQ(f->calls, QStringList({"save A0", "load B0"}));
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "標準価格").toDouble(), 100000);
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "市場の特性").toString(), "市場の特性です");
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "入力済").toDouble(), 1);
    EXPECT_EQ(get("SI_00.MDB", lot("A"), "総額").toDouble(), 10000000);
    EXPECT_EQ(f->screen().text(5), "");

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最後のデータです。");
        f->SSCommand1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }

    // Back: saved by the command and once more on unloading, then the main menu.
    f->calls.clear();
    f->DoToolCommand("ID_戻る");
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B0", "save B0"}));
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_09Test, AStoredLotIsShownAndAMenuTabLeavesWithOneSave) {
    put("SI_09.MDB", CreateDb_SI_09, lot("A"), {{"標準価格", 90000}, {"路線価", 80000}, {"標準価格文章", "理由  "}});
    RecordingSI_09 *f = open("A");
    // Loading refreshes the summary from the decision record, whose prices then stand in both.
    EXPECT_EQ(f->screen().number(2), 90000);
    EXPECT_EQ(get("SI_00.MDB", lot("A"), "標準価格").toDouble(), 90000);
    EXPECT_EQ(f->screen().number(6), 80000);
    EXPECT_EQ(f->screen().text(1), "理由");
    EXPECT_EQ(Nz_Num(decisionEntry().priceLine.GetText(6, 3)), 90000);

    m_available << "SI_05";
    f->calls.clear();
    f->MenuTab[0]->click();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save A0"}));
    EXPECT_EQ(m_opened, QStringList({"SI_05"}));
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_09Test, AChildLotLocksTheParentsTextsUnlessTheSettingsKeepThem) {
    storeSettings({{617, 1}, {192, 1}});
    RecordingSI_09 *f = open("A");
    EXPECT_TRUE(f->Label_OyakoBun[0]->isVisibleTo(f));
    EXPECT_EQ(f->Label_OyakoBun[0]->text(), "親の文章を複写しない");
    EXPECT_EQ(f->Label_OyakoBun[1]->text(), "親の文章を複写する");
    EXPECT_TRUE(f->Texts[1]->isEnabled());
    // Parents and independent lots in dark red and bold; children keep their colour.
    EXPECT_TRUE(f->lotList().FontBold(2, 1));
    EXPECT_FALSE(f->lotList().FontBold(2, 2));

    f->SSCommand1[1]->click();
    EXPECT_EQ(f->screen().text(0), "A");
    EXPECT_EQ(f->screen().number(0), 1);
    EXPECT_TRUE(f->Texts[5]->isEnabled()); // 市場の特性しない
    EXPECT_FALSE(f->Texts[1]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[0]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[1]->isEnabled());
    f->SSCommand1[0]->click(); // back to A
    EXPECT_TRUE(f->Texts[1]->isEnabled());
    EXPECT_TRUE(f->SSCommand2[1]->isEnabled());
    f->close();
}

TEST_F(SI_09Test, PriceSymbolsGoIntoThePriceTextsOnly) {
    RecordingSI_09 *f = open();
    f->TextFocused(1);
    EXPECT_TRUE(f->symbolsEnabled());
    f->DoToolCommand("ID_標準価格");
    EXPECT_EQ(f->screen().text(1), "＄Ｈ");
    f->TextFocused(3);
    EXPECT_FALSE(f->symbolsEnabled());
    f->DoToolCommand("ID_個性率");
    EXPECT_EQ(f->screen().text(3), "");
    f->TextFocused(5);
    f->DoToolCommand("ID_円／㎡");
    EXPECT_EQ(f->screen().text(5), "円／㎡");
    f->TextLostFocus(5);
    EXPECT_FALSE(f->symbolsEnabled());
    f->DoToolCommand("ID_行挿入"); // not a command of this screen
    f->close();
}

TEST_F(SI_09Test, TextLimitsShowTheirMessagesAndFollowTheFontSwitch) {
    RecordingSI_09 *f = open();
    EXPECT_EQ(f->LabelMoji[0]->text(), "※１行に全角５４文字、９行まで");
    EXPECT_FALSE(f->MsgPanel[0]->isVisibleTo(f));
    typeText(f->Texts[5], QStringList(5, QString(55, QChar(0x3042))).join("\n"));
    EXPECT_TRUE(f->MsgPanel[0]->isVisibleTo(f));
    EXPECT_EQ(f->MsgPanel[0]->text(), "行数がオーバーしています。");
    typeText(f->Texts[5], "");
    EXPECT_FALSE(f->MsgPanel[0]->isVisibleTo(f));

    const int narrow = f->Texts[2]->width();
    f->FontCheck->click();
    EXPECT_GT(f->Texts[2]->width(), narrow);
    f->close();
    EXPECT_EQ(ReadIni("SI_09", "FontCheck"), "1");
}

// Past the byte total of a text (for four of the texts also its box's length) the text stays as pasted, with the
// message under it, and is saved and read back whole.
TEST_F(SI_09Test, ATextPastItsLimitIsKeptWithTheMessage) {
    RecordingSI_09 *f = open();
    const QString kMessage = QStringLiteral("文字数がオーバーしています。");
    struct Case {
        int index, set;
        const char *field;
    } cases[] = {{5, 0, "市場の特性"}, {1, 1, "標準価格文章"}, {2, 2, "鑑定価格文章"}, {3, 3, "個性率文章"}};
    std::map<int, QString> pasted;
    for (const Case &c : cases) {
        const DecisionTextLimits &l = f->limits(c.set);
        // One full-width character past both the byte total and the box's length.
        const int bytes = std::max(l.maxLength, l.bytesPerLine * l.lines);
        pasted[c.index] = QString(bytes / 2 + 1, QChar(0x3042));
        QPlainTextEdit *box = f->Texts[c.index];
        box->setFocus();
        box->insertPlainText(pasted[c.index]);
        EXPECT_EQ(box->toPlainText(), pasted[c.index]) << c.field;
        EXPECT_EQ(f->screen().text(c.index), pasted[c.index]) << c.field;
        EXPECT_TRUE(f->MsgPanel[c.set]->isVisibleTo(f)) << c.field;
        EXPECT_EQ(f->MsgPanel[c.set]->text(), kMessage) << c.field;
    }
    // The edge case of the market text: 487 full-width characters.
    EXPECT_EQ(pasted[5].size(), 487);

    f->SSCommand1[1]->click(); // on to lot B: lot A is saved
    for (const Case &c : cases)
        EXPECT_EQ(get("SI_09.MDB", lot("A"), c.field).toString(), pasted[c.index]) << c.field;
    f->close();
    flushDeletes();

    RecordingSI_09 *again = open("A");
    EXPECT_EQ(again->Texts[5]->toPlainText(), pasted[5]);
    EXPECT_EQ(again->MsgPanel[0]->text(), kMessage);
    EXPECT_TRUE(again->MsgPanel[0]->isVisibleTo(again));
    again->close();
}

// The user's own paste, conversion or price symbol takes a text no further than its maximum length in bytes, a
// line break counted as the CR LF the record keeps; what would pass it is refused whole with the note.
TEST_F(SI_09Test, TheUsersEntryStopsAtTheTextsMaximumLength) {
    RecordingSI_09 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f);
    QPlainTextEdit *market = f->Texts[5];
    const QString kNote = QStringLiteral("全角486文字（半角972文字）までしか入力できません。");
    // A tip of our own before each entry, so that the note read after it is the entry's.
    const auto noteAfter = [&](const std::function<void()> &entry) {
        QToolTip::showText(f->mapToGlobal(QPoint(1, 1)), QStringLiteral("-"), f);
        entry();
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const auto paste = [&](const QString &text) {
        return noteAfter([&] {
            QGuiApplication::clipboard()->setText(text);
            market->setFocus();
            f->TextFocused(5);
            f->DoToolCommand("ID_貼り付け");
        });
    };
    const QString full(486, QChar(0x3042)); // 972 bytes
    EXPECT_NE(paste(full), kNote);
    EXPECT_EQ(f->screen().text(5), full);
    EXPECT_EQ(paste("a"), kNote);
    EXPECT_EQ(f->screen().text(5), full);
    EXPECT_EQ(noteAfter([&] { f->DoToolCommand("ID_円／㎡"); }), kNote);
    EXPECT_EQ(f->screen().text(5), full);

    typeText(market, "");
    const QString withBreak = QString(485, QChar(0x3042)) + "\n"; // 972 bytes with CR LF
    EXPECT_EQ(paste(withBreak + "a"), kNote);
    EXPECT_EQ(market->toPlainText(), "");
    EXPECT_NE(paste(withBreak), kNote);
    EXPECT_EQ(market->toPlainText(), withBreak);
    EXPECT_EQ(noteAfter([&] { test::CommitInto(market, "a"); }), kNote);
    EXPECT_EQ(market->toPlainText(), withBreak);
    f->close();
}

// Rates are typed into the breakdown grid and the Tokyo group row: either takes keys with the input method off;
// the texts of the screen keep theirs.
TEST_F(SI_09Test, TheBreakdownGridsTakeKeysWithTheInputMethodOff) {
    RecordingSI_09 *f = open("A");
    f->FrameShuzei->show(); // the Tokyo frame, as under its style
    QApplication::setActiveWindow(f);
    for (SpreadWidget *g : {f->vaSpread2, f->vaSpread3}) {
        f->Texts[5]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(f->Texts[5]->testAttribute(Qt::WA_InputMethodEnabled));
        g->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(g->testAttribute(Qt::WA_InputMethodEnabled)) << g->objectName().toStdString();
    }
    f->close();
}

TEST_F(SI_09Test, TheTokyoStyleShowsItsFrameAndLocksTheRateNote) {
    storeSettings({{227, -1}});
    ASSERT_EQ(gtSettings().SummaryStyleNo, 3);
    RecordingSI_09 *f = open();
    EXPECT_TRUE(f->FrameShuzei->isVisibleTo(f));
    EXPECT_FALSE(f->Texts[3]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[4]->isEnabled());
    EXPECT_TRUE(f->tool("ID_一括内訳代入")->isEnabled());

    MsgBoxResponder boxes;
    boxes.answer(vbYes, "｢格差なし｣を代入")
        .answer(vbYes, "画地条件の内訳を代入")
        .answer(vbOK, "代入する内訳はありませんでした。");
    f->Command1[2]->click();
    EXPECT_EQ(f->screen().text(4), "格差なし");
    f->Command1[1]->click(); // nothing to put: the text stays
    EXPECT_EQ(f->screen().text(4), "格差なし");
    EXPECT_TRUE(boxes.allAnswered());
    f->close();
    EXPECT_EQ(get("SI_12.MDB", lot("A"), "主税局内訳").toString(), "格差なし");
}

TEST_F(SI_09Test, BatchesOverTheMarkedLots) {
    put("SI_09.MDB", CreateDb_SI_09, lot("B"), {{"標準価格", 50000}});
    RecordingSI_09 *f = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "データが選択されていません！");
        f->calls.clear();
        f->DoToolCommand("ID_一括再計算");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(f->calls.isEmpty()); // nothing saved
    }
    // The memo prices: a missing file stops before any lot is touched.
    f->ClickLotList(1, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "メモ価格の[標準価格]を取り込みます").answer(vbOK, "メモ価格ファイルが存在しません。");
        f->calls.clear();
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(f->calls.isEmpty());
    }
    const QString memoFile = MemoPriceDbFileName(7, MemoPriceDb::M);
    put(memoFile, [&](long no, const QString &path, Database &db) { CreateDb_M(no, path, db, memoFile, false); },
        lot("B"), {{"今回標準価格A", 70000}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "メモ価格").answer(vbOK, "1件のメモ価格データを取り込みました！");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().text(0), "B");
    EXPECT_EQ(f->screen().number(2), 70000);
    EXPECT_EQ(get("SI_09.MDB", lot("B"), "標準価格").toDouble(), 70000);
    EXPECT_EQ(get("SI_09.MDB", lot("B"), "総額").toDouble(), 7000000);
    EXPECT_EQ(f->lotList().GetText(1, 2), "1"); // the marks stay

    // Clearing the marked lots clears and saves them and shows the remembered lot again.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "1件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(get("SI_09.MDB", lot("B"), "標準価格").toDouble(), 0);
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    EXPECT_EQ(f->screen().number(2), 0);
    f->close();
}

TEST_F(SI_09Test, CopyingToAnotherRowReplacesItsDecisionButNotItsBreakdown) {
    put("SI_12.MDB", CreateDb_SI_12, lot("B"), {{"主税局内訳", "Bの内訳"}});
    RecordingSI_09 *f = open();
    type(f->ImNumber1[2], "150000");
    typeText(f->Texts[1], "Aの理由");
    f->Pus_SI_Copy(1); // the active row: nothing
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "1行目のデータを 2行目に複写しても良いですか？");
    f->Pus_SI_Copy(2);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(get("SI_09.MDB", lot("B"), "標準価格文章").toString(), "Aの理由");
    EXPECT_EQ(get("SI_00.MDB", lot("B"), "標準価格").toDouble(), 150000);
    EXPECT_EQ(get("SI_12.MDB", lot("B"), "主税局内訳").toString(), "Bの内訳");
    EXPECT_EQ(f->screen().text(0), "A");
    EXPECT_EQ(f->screen().text(1), "Aの理由");
    f->close();
}

TEST_F(SI_09Test, TheLandPriceMapNeedsTheLotsPosition) {
    RecordingSI_09 *f = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "緯度経度を指定してください");
        f->SSCommand3->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(m_urls.isEmpty());
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"緯度", 35.5}, {"経度", 139.25}});
    f->SSCommand3->click();
    ASSERT_EQ(m_urls.size(), 1);
    EXPECT_TRUE(m_urls[0].endsWith("rosen.php?lon=139.25&lat=35.5&wpflg=1"));
    f->sscRosankaMap->click();
    EXPECT_EQ(m_urls.size(), 2);
    f->close();
}

TEST_F(SI_09Test, TheBreakdownGridButtonsAskFirstAndTheIndividualityScreenHandsItsRateBack) {
    RecordingSI_09 *f = open();
    GridModel &g = decisionEntry().block.breakdown;
    g.SetText(10, 5, "-4");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "「比準格差」を「地域格差」へ複写します");
        f->BreakdownButton(10, 3);
        EXPECT_EQ(g.GetText(9, 5), "");
        boxes.answer(vbOK, "「比準格差」を「地域格差」へ複写します");
        f->BreakdownButton(10, 3);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g.GetText(9, 5), "-4.0");
    EXPECT_EQ(f->screen().number(3), 96);

    m_available << "SI_12";
    f->OpenIndividualityScreen();
    EXPECT_EQ(m_opened.last(), "SI_12");
    EXPECT_EQ(approachContext().si12LotNo, "A");
    EXPECT_EQ(goDialogCaller().data(), static_cast<QObject *>(f));
    // The individuality screen reads what the determination screen saved and hands its rate back.
    EXPECT_EQ(get("SI_00.MDB", lot("A"), "個性率").toDouble(), 96);
    f->TakeIndividualityRate(96);
    EXPECT_EQ(f->screen().number(3), 96);
    f->close();
}

TEST_F(SI_09Test, EnterInAnItemCellTotalsItsColumnAsAnEditWould) {
    RecordingSI_09 *f = open();
    GridModel &g = decisionEntry().block.breakdown;
    // Placed as a pick places it: no edit of the user's, so nothing follows yet.
    g.SetText(9, 5, "-4");
    g.SetText(10, 5, "-7");
    EXPECT_EQ(f->screen().number(3), 100);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter outside the item rows and columns does nothing.
    g.SetActiveCell(9, 4);
    QCoreApplication::sendEvent(f->vaSpread2, &enter);
    EXPECT_EQ(f->screen().number(3), 100);
    g.SetActiveCell(9, 5);
    QCoreApplication::sendEvent(f->vaSpread2, &enter);
    EXPECT_EQ(f->screen().number(3), 96);
    EXPECT_NE(Nz_Num(g.GetText(10, 15)), 93);
    g.SetActiveCell(10, 5);
    QCoreApplication::sendEvent(f->vaSpread2, &enter);
    EXPECT_EQ(Nz_Num(g.GetText(10, 15)), 93);
    f->close();
}

TEST_F(SI_09Test, TheDifferenceMenuServesTheItemCellsOfTheBreakdownOnly) {
    RecordingSI_09 *f = open("A");
    QApplication::setActiveWindow(f);
    QMenu *menu = nullptr;
    for (QMenu *m : f->findChildren<QMenu *>())
        if (m->title() == "格差")
            menu = m;
    ASSERT_NE(menu, nullptr);
    f->vaSpread2->setFocus();
    QApplication::processEvents();
    f->BreakdownCellEntered(9, 6);
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    f->BreakdownCellEntered(4, 6);
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    f->BreakdownCellEntered(5, 5);
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    // Leaving the grid for a text turns the commands off.
    f->Texts[5]->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    f->close();
}

TEST_F(SI_09Test, TheStandardViewRestoresTheLotListAfterAMaximisedPane) {
    RecordingSI_09 *f = open("A");
    f->resize(1200, 900);
    f->show();
    QApplication::processEvents();
    f->DoToolCommand("ID_左最大表示");
    EXPECT_GT(f->SSSplitter1->sizes()[0], 1000);
    f->DoToolCommand("ID_標準表示");
    EXPECT_EQ(f->SSSplitter1->sizes()[0], TwipsToPixels(3240));
    // It also fills the main window again after the user made the window smaller.
    QMdiArea area;
    QMdiSubWindow *frame = area.addSubWindow(f);
    area.show();
    frame->showNormal();
    ASSERT_FALSE(frame->isMaximized());
    f->DoToolCommand("ID_標準表示");
    EXPECT_TRUE(frame->isMaximized());
    // A tool the dispatcher does not know does nothing: no question, no save.
    f->calls.clear();
    MsgBoxResponder boxes;
    f->DoToolCommand("ID_行挿入");
    EXPECT_TRUE(f->calls.isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
    f->close();
}

TEST_F(SI_09Test, TheNextLotShowsAndSavesNoneOfTheBreakdownOfTheLotBefore) {
    {
        Database created;
        CreateDb_SI_12(1, LotFilePath("SI_12.MDB"), created);
    }
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
        db.Execute(
            "INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 行番号, "
            "標準データ１, 標準データ２, 対象データ１, 対象データ２, 対象格差率１) "
            "VALUES (7, '東町', 'A', 0, 0, 5, '長方形', 12.5, '台形', 8.25, -3)");
        db.Execute(
            "INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 行番号, "
            "標準データ１, 対象データ１) VALUES (7, '東町', 'A', 0, 0, 101, '街路', '幅員')");
        db.Close();
    }
    RecordingSI_09 *f = open("A");
    const GridModel &g = decisionEntry().block.breakdown;
    ASSERT_EQ(g.GetText(7, 5), "台形");
    ASSERT_EQ(decisionEntry().block.tokyoRows.GetText(3, 1), "幅員");
    f->SSCommand1[1]->click(); // B, which has no rows
    ASSERT_EQ(f->screen().text(0), "B");
    for (int col = 5; col <= 10; ++col)
        EXPECT_EQ(g.GetText(col, 5), "") << col;
    EXPECT_EQ(decisionEntry().block.tokyoRows.GetText(3, 1), "");
    f->close();
    flushDeletes();

    Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
    Recordset rs = db.OpenRecordset("SELECT 標準データ１, 対象データ１, 対象データ２ FROM サブテーブル１ WHERE "
                                    "標準宅地番号 = 'B' AND 行番号 IN (5, 101)",
                                    RecordsetType::Snapshot);
    int rows = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++rows) {
        EXPECT_EQ(Nz_Str(rs.Value("標準データ１")), "");
        EXPECT_EQ(Nz_Str(rs.Value("対象データ１")), "");
        EXPECT_EQ(Nz_Num(rs.Value("対象データ２")), 0);
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(SI_09Test, ALotThatCannotBeReadShowsTheErrorAndIsNeverSaved) {
    const QString memoFile = MemoPriceDbFileName(7, MemoPriceDb::M);
    put(memoFile, [&](long no, const QString &path, Database &db) { CreateDb_M(no, path, db, memoFile, false); },
        lot("Z"), {});
    RecordingSI_09 *f = open("A");
    typeText(f->Texts[5], "Aの市場");
    type(f->ImNumber1[2], "100000");
    f->NumberEnter(2);
    {
        Database db = Database::OpenDatabase(LotFilePath(memoFile));
        db.Execute("DROP TABLE 主テーブル");
        db.Close();
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->SSCommand1[1]->click(); // A is saved, B cannot be read
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "市場の特性").toString(), "Aの市場");
    EXPECT_EQ(f->screen().text(0), "B");
    EXPECT_EQ(f->screen().text(5), ""); // nothing of A under B's key
    EXPECT_EQ(f->screen().number(2), 0);
    EXPECT_EQ(decisionEntry().priceLine.GetText(6, 3), "");
    f->calls.clear();
    f->close();
    flushDeletes();
    EXPECT_FALSE(hasRow("SI_09.MDB", lot("B")));
}

TEST_F(SI_09Test, ALotThatCannotBeReadAtOpeningClosesTheScreenAndTheMenuReturns) {
    const QString memoFile = MemoPriceDbFileName(7, MemoPriceDb::M);
    put(memoFile, [&](long no, const QString &path, Database &db) { CreateDb_M(no, path, db, memoFile, false); },
        lot("Z"), {});
    {
        Database db = Database::OpenDatabase(LotFilePath(memoFile));
        db.Execute("DROP TABLE 主テーブル");
        db.Close();
    }
    auto *f = new RecordingSI_09(m_calls);
    f->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<RecordingSI_09> guard(f);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->Disp("B", 0, 0, 0, 0);
        flushDeletes();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(guard.isNull());
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
    EXPECT_TRUE(m_calls.filter("save").isEmpty());
    EXPECT_FALSE(hasRow("SI_09.MDB", lot("B")));
}

TEST_F(SI_09Test, ABreakdownThatCannotBeReadAgainAfterTheIndividualityScreenKeepsTheLotUnsaved) {
    RecordingSI_09 *f = open("A");
    type(f->ImNumber1[2], "100000");
    f->NumberEnter(2);
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
        db.Execute("DROP TABLE サブテーブル１");
        db.Close();
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->TakeIndividualityRate(90);
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->close();
    flushDeletes();
    EXPECT_FALSE(hasRow("SI_09.MDB", lot("A")));
}

TEST_F(SI_09Test, BatchesCountOnlyTheLotsTheyCouldSave) {
    // A row of another municipality takes B's number under a unique index: B's row cannot be added.
    put("SI_09.MDB", CreateDb_SI_09, LotKey{8, "西町", "B", 0, 0}, {});
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_09.MDB"));
        db.Execute("CREATE UNIQUE INDEX one_number ON 主テーブル (標準宅地番号)");
        db.Close();
    }
    RecordingSI_09 *f = open("A");
    f->ClickLotList(1, 2); // B only
    f->lotList().SetText(5, 2, "●");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "再計算します").answer(vbOK, "ｴﾗｰ番号：").answer(vbOK, "0件のデータを再計算しました！");
        f->DoToolCommand("ID_一括再計算");
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。")
            .answer(vbOK, "ｴﾗｰ番号：")
            .answer(vbOK, "対象のデータに印を付けてください。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The lot that was not cleared keeps its mark and its "●".
    EXPECT_EQ(f->lotList().GetText(1, 2), "1");
    EXPECT_EQ(f->lotList().GetText(5, 2), "●");
    EXPECT_FALSE(hasRow("SI_09.MDB", lot("B")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：").answer(vbOK, "ｴﾗｰ番号：");
    f->close();
}

// Both texts that take price symbols have the symbols' list beside them, each with all ten symbols.
TEST_F(SI_09Test, ThePriceSymbolsStandBesideTheStandardAndTheAppraisedPriceTexts) {
    RecordingSI_09 *f = open();
    f->show();
    std::vector<QGroupBox *> frames;
    for (QGroupBox *g : f->findChildren<QGroupBox *>())
        if (g->title() == "価格記号")
            frames.push_back(g);
    ASSERT_EQ(frames.size(), 2u);
    for (int text : {1, 2}) {
        f->SelectSection(text == 1 ? 0 : 1);
        QCoreApplication::processEvents();
        QPlainTextEdit *box = f->Texts[text];
        const QRect area(box->mapTo(f, QPoint(0, 0)), box->size());
        int beside = 0;
        for (QGroupBox *g : frames) {
            const QRect frame(g->mapTo(f, QPoint(0, 0)), g->size());
            if (g->isVisibleTo(f) && frame.left() >= area.right() && frame.top() < area.bottom() &&
                frame.bottom() > area.top() && g->parentWidget() == box->parentWidget()) {
                ++beside;
                QStringList labels;
                for (const QLabel *l : g->findChildren<QLabel *>())
                    labels << l->text();
                EXPECT_EQ(labels.size(), 10) << text;
                EXPECT_TRUE(labels.contains("㎡鑑定価格→＄Ｋ")) << text;
            }
        }
        EXPECT_EQ(beside, 1) << "text " << text;
    }
    f->close();
}

TEST_F(SI_09Test, SectionHeadingsAreTheScreensOwn) {
    RecordingSI_09 *f = open();
    QStringList headings;
    for (const QLabel *l : f->findChildren<QLabel *>())
        headings << l->text();
    for (const char *text : {"１．市場の特性", "■ ２．試算価格の調整と標準価格の査定", "３．個性率・鑑定評価額の決定"})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(headings.contains("■ １．市場の特性"));
    EXPECT_FALSE(headings.contains("■ ３．個性率・鑑定評価額の決定"));
    f->close();
}

// The settings dialog: closed, the lot is only saved; confirmed, the style-dependent parts and the rounding
// notes follow the new settings at once.
TEST_F(SI_09Test, TheSettingsDialogRedrawsTheStyleAndTheNotesAtOnce) {
    storeSettings({{110, 0}}); // the first three digits of the standard price off
    RecordingSI_09 *f = open("A");
    EXPECT_FALSE(f->FrameShuzei->isVisibleTo(f));
    EXPECT_TRUE(f->Label_KAKAKU[1]->text().startsWith("詳細設定|"));
    f->calls.clear();
    test::whenShown<SI_SET_1>([](SI_SET_1 *d) { d->close(); });
    f->DoToolCommand("ID_設定事項");
    EXPECT_EQ(f->calls, QStringList({"save A0"}));

    f->calls.clear();
    test::whenShown<SI_SET_1>([](SI_SET_1 *d) {
        d->findChild<QRadioButton *>("Option1_27")->click();
        d->CsCmdOK->click();
    });
    f->DoToolCommand("ID_設定事項");
    EXPECT_EQ(f->calls, QStringList({"save A0", "load A0"}));
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);
    EXPECT_TRUE(f->FrameShuzei->isVisibleTo(f));
    EXPECT_FALSE(f->Texts[3]->isEnabled());
    EXPECT_TRUE(f->tool("ID_一括内訳代入")->isEnabled());
    EXPECT_TRUE(f->Label_KAKAKU[1]->text().startsWith("上３桁表示|")); // as the dialog saved it
    EXPECT_EQ(f->Label_KAKAKU[1]->text(), DecisionPriceNote(1));
    EXPECT_EQ(f->Label_stCalcType1->text(), DecisionCombinationNote());
    EXPECT_EQ(FindLoadedForm("SI_SET_1"), nullptr);
    f->close();
}

// Leaving a number input recomputes the prices; the route-price button opens the agency's index page; 印刷
// saves, hands the lot to the print dialog without preview and leaves without the menu.
TEST_F(SI_09Test, LeavingANumberRecomputesAndTheRoutePageAndThePrintHandOver) {
    m_available << "SI_prn_01";
    RecordingSI_09 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f);
    f->ImNumber1[6]->setFocus();
    type(f->ImNumber1[6], "700");
    f->ImNumber1[2]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->screen().number(7), 875);
    f->sscRosankaMap->click();
    ASSERT_EQ(m_urls.size(), 1);
    EXPECT_TRUE(m_urls[0].endsWith("/index.htm")) << m_urls[0].toStdString();

    f->calls.clear();
    f->DoToolCommand("ID_印刷");
    flushDeletes();
    ASSERT_EQ(m_opened, QStringList({"SI_prn_01"}));
    const QVariantList args = m_openedArgs.value(0).toList();
    EXPECT_EQ(args.value(1).toString(), "A");
    EXPECT_FALSE(args.value(4).toBool());
    EXPECT_EQ(m_calls.value(0), "save A0");
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "路線価").toDouble(), 700);
    EXPECT_EQ(FindLoadedForm("SI_09"), nullptr);
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

// A section title scrolls its panel to the top and alone takes the highlight; the screen tabs name the price
// list in full; the Kumamoto note belongs to its style only; the price line never grows past its rows.
TEST_F(SI_09Test, TheSectionTitlesTheScreenTabsAndTheRurNote) {
    RecordingSI_09 *f = open("A");
    f->resize(1200, 700);
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->MenuTab[6]->text(), "７.価格一覧表");
    EXPECT_FALSE(f->LabelKumamoto->isVisibleTo(f));
    f->TabTitle[1]->click();
    QApplication::processEvents();
    QScrollBar *bar = f->SSScroll1->verticalScrollBar();
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), f->SSPanelTab[0]->height()));
    EXPECT_TRUE(f->TabTitle[1]->styleSheet().contains("#efb516"));
    EXPECT_TRUE(f->TabTitle[1]->styleSheet().contains("#300203"));
    for (int i : {0, 2})
        EXPECT_TRUE(f->TabTitle[size_t(i)]->styleSheet().contains("#e0e0e0")) << i;
    f->resize(1200, 1000);
    QApplication::processEvents();
    EXPECT_LE(f->rightSplitter->sizes()[1], f->rightSplitter->widget(1)->maximumHeight());
    f->close();
    flushDeletes();

    storeSettings({{240, -1}});
    ASSERT_EQ(gtSettings().SummaryStyleNo, 4);
    f = open("A");
    EXPECT_TRUE(f->LabelKumamoto->isVisibleTo(f));
    f->close();
}

// 格差クリア and 再計算 ask first and change nothing on Cancel; in the Tokyo style an edit of either Tokyo grid
// totals both rates, and the group list stands beside its cell on teal.
TEST_F(SI_09Test, TheDifferenceQuestionsAndTheTokyoGridsEdits) {
    storeSettings({{227, -1}});
    RecordingSI_09 *f = open("A");
    GridModel &g = decisionEntry().block.breakdown;
    g.SetText(9, 5, "-4.0");
    g.SetText(10, 5, "-7.0");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "格差をクリアしても良いですか？").answer(vbCancel, "比準格差を再計算します。よろしいですか？");
        f->DoToolCommand("ID_格差クリア");
        f->DoToolCommand("ID_再計算");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g.GetText(9, 5), "-4.0");
    EXPECT_EQ(g.GetText(10, 5), "-7.0");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "格差をクリアしても良いですか？");
        f->DoToolCommand("ID_格差クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g.GetText(9, 5), "");
    EXPECT_EQ(g.GetText(10, 5), "");

    GridModel &rows = decisionEntry().block.tokyoRows;
    rows.SetText(1, 1, "街路");
    rows.SetText(3, 1, "幅員");
    rows.SetTextFromUser(4, 1, "-2.0");
    EXPECT_EQ(decisionEntry().block.tokyoFactors.GetText(6, 1), "98");
    EXPECT_EQ(f->screen().number(3), 98);
    decisionEntry().block.tokyoFactors.SetTextFromUser(1, 1, "-3.0");
    EXPECT_EQ(f->screen().number(3), 98); // rebuilt from the rows

    f->show();
    f->List_Disp(1, 1);
    frmListBox *list = f->pickList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->ListCount(), 5);
    EXPECT_EQ(list->ListBackColor(), qRgb(0, 128, 128));
    f->close();
}

// The Tokyo grid's group and item lists come at the size the screen asks for through the list's own sizing
// (2000 × 1000 and 3000 × 2500 twips), widened only for their title or rows, beside the cell and not over it.
TEST_F(SI_09Test, TheTokyoListsComeAtTheirSizeBesideTheCell) {
    storeSettings({{227, -1}});
    RecordingSI_09 *f = open("A");
    f->resize(780, 760);
    f->show();
    QCoreApplication::processEvents();
    decisionEntry().block.tokyoRows.SetText(1, 1, "街路");
    for (QScrollArea *area : f->findChildren<QScrollArea *>())
        if (area->isAncestorOf(f->vaSpread4))
            area->ensureWidgetVisible(f->vaSpread4);
    QCoreApplication::processEvents();
    ASSERT_FALSE(f->vaSpread4->visibleRegion().isEmpty());
    const struct {
        int col;
        int width, height; // twips
    } cases[] = {{1, 1900, 3200}, {3, 2700, 4200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        decisionEntry().block.tokyoRows.SetActiveCell(c.col, 1);
        f->List_Disp(c.col, 1);
        frmListBox *list = f->pickList();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->AskedHeight(), c.height);
        EXPECT_LE(list->height(), TwipsToPixels(c.height));
        test::ExpectListBeside(list, test::CellOnScreen(f->vaSpread4, c.col, 1),
                               std::max(TwipsToPixels(c.width), list->WidthForContents()));
    }
    f->close();
}

// Each text's master button hands its own sentence master, index and limit to the picker; its clear asks
// first; its preview saves the lot and shows the text as printed.
TEST_F(SI_09Test, TheTextButtonsServeTheirOwnText) {
    m_available << "SI_BUN2" << "SI_Bun_Prev";
    RecordingSI_09 *f = open("A");
    struct Row {
        int text, master, clear, preview;
        const char *file;
        int maxLen;
    };
    const Row rows[] = {{5, 6, 9, 10, "sibn_015", 972}, {1, 0, 1, 7, "sibn_012", 1560},
                        {2, 2, 3, 8, "sibn_013", 672},  {3, 4, 5, -1, "sibn_014", 120}};
    for (const Row &r : rows) {
        typeText(f->Texts[r.text], QStringLiteral("文%1").arg(r.text));
        m_opened.clear();
        f->SSCommand2[r.master]->click();
        ASSERT_EQ(m_opened, QStringList({"SI_BUN2"})) << r.text;
        const SentencePickRequest &q = sentencePickRequest();
        EXPECT_EQ(q.gvBun2Master, r.file) << r.text;
        EXPECT_EQ(q.giBun2Index, r.text);
        EXPECT_EQ(q.giBun2MaxLen, r.maxLen) << r.text;
        EXPECT_EQ(q.gszBun2Text, QStringLiteral("文%1").arg(r.text));
        if (r.preview >= 0) {
            f->calls.clear();
            f->SSCommand2[r.preview]->click();
            EXPECT_EQ(m_opened.last(), "SI_Bun_Prev") << r.text;
            EXPECT_EQ(m_openedArgs.last().toList().value(1).toInt(), r.text);
            EXPECT_EQ(f->calls, QStringList({"save A0"})) << r.text;
        }
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "文章をクリアしても良いですか？").answer(vbOK, "文章をクリアしても良いですか？");
        f->SSCommand2[r.clear]->click();
        EXPECT_EQ(f->screen().text(r.text), QStringLiteral("文%1").arg(r.text));
        f->SSCommand2[r.clear]->click();
        EXPECT_EQ(f->screen().text(r.text), "") << r.text;
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->close();
}

// Cut and paste work on the text that had the focus; the right pane takes all the width the lot list can give.
TEST_F(SI_09Test, TheClipboardToolsAndTheRightPane) {
    RecordingSI_09 *f = open("A");
    f->resize(1200, 900);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    typeText(f->Texts[5], "市場");
    f->Texts[5]->setFocus();
    f->TextFocused(5);
    f->Texts[5]->selectAll();
    f->DoToolCommand("ID_切り取り");
    EXPECT_EQ(f->screen().text(5), "");
    f->Texts[1]->setFocus();
    f->TextFocused(1);
    f->DoToolCommand("ID_貼り付け");
    EXPECT_EQ(f->screen().text(1), "市場");
    f->DoToolCommand("ID_右最大表示");
    // The lot list keeps the least width it can be shown in.
    const QList<int> sizes = f->SSSplitter1->sizes();
    EXPECT_EQ(sizes[0], f->SSSplitter1->widget(0)->minimumSizeHint().width());
    EXPECT_GE(sizes[1], f->width() - TwipsToPixels(200) - sizes[0]);
    f->close();
}

// Without the register file, or without the lot in it, the land-price map does nothing and says nothing.
TEST_F(SI_09Test, TheLandPriceMapNeedsTheRegisterAndTheLot) {
    RecordingSI_09 *f = open("A");
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    db.Execute(QStringLiteral("DELETE FROM 主テーブル WHERE 標準宅地番号 = 'A' AND 標準宅地番号１ = 0"));
    db.Close();
    MsgBoxResponder boxes; // no box may come
    f->SSCommand3->click();
    QFile::remove(RegisterDbPath(7));
    f->SSCommand3->click();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(m_urls.isEmpty());
    f->close();
}

} // namespace
} // namespace doza

namespace doza {
namespace {

class SI_09EmptyTest : public SI_09Test {
protected:
    void addLots() override {}
};

TEST_F(SI_09EmptyTest, WithoutLotsTheScreenOpensClearedAndSavesNothing) {
    RecordingSI_09 *f = open();
    EXPECT_EQ(f->lotList().MaxRows(), 0);
    EXPECT_EQ(f->screen().text(0), "");
    EXPECT_EQ(decisionEntry().priceLine.GetText(9, 1), "総　額");
    type(f->ImNumber1[2], "100000");
    f->close();
    flushDeletes();
    EXPECT_FALSE(FileExists(LotFilePath("SI_09.MDB")) && hasRow("SI_09.MDB", lot("")));
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
}

} // namespace
} // namespace doza

namespace doza {
namespace {

TEST_F(SI_09Test, ClearingTheScreenAndPickingTokyoGroupsAndItems) {
    put("SI_09.MDB", CreateDb_SI_09, lot("A"), {{"標準価格", 90000}, {"市場の特性", "文章"}});
    RecordingSI_09 *f = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
        EXPECT_EQ(f->screen().number(2), 90000);
        boxes.answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().number(2), 0);
    EXPECT_EQ(f->screen().text(5), "");
    EXPECT_EQ(f->screen().text(0), "A"); // the key stays
    EXPECT_EQ(decisionEntry().priceLine.GetText(6, 3), "");
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "標準価格").toDouble(), 90000); // nothing saved yet

    GridModel &rows = decisionEntry().block.tokyoRows;
    rows.SetActiveCell(1, 2);
    f->List_Disp(1, 2);
    EXPECT_EQ(f->pickId(), SI_09::kPickGroup);
    f->pr_fmListBox_ListEnter("環境 ");
    EXPECT_EQ(rows.GetText(1, 2), "環境");
    EXPECT_EQ(f->pickId(), SI_09::kPickNone);
    rows.SetActiveCell(3, 2);
    f->List_Disp(3, 2);
    EXPECT_EQ(f->pickId(), SI_09::kPickItem);
    f->pr_fmListBox_ListEnter("居住環境");
    EXPECT_EQ(rows.GetText(3, 2), "居住環境");
    f->pr_fmListBox_ListEnter("居住環境"); // no list open: nothing
    f->List_Disp_Kakuti(5, 5);             // row 5 has no condition list
    EXPECT_EQ(f->pickId(), SI_09::kPickNone);
    f->close();
}

// Files that cannot be read are told with the error box: the memo prices stop the import before any lot is
// touched, and the factor sheet or comparison table of a condition cell shows no list.
TEST_F(SI_09Test, UnreadableMemoPricesAndConditionTablesAreTold) {
    put("SI_09.MDB", CreateDb_SI_09, lot("B"), {{"標準価格", 50000}});
    RecordingSI_09 *f = open();
    const auto spoil = [](const QString &name) {
        QFile file(LotFilePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    };
    spoil(MemoPriceDbFileName(7, MemoPriceDb::M));
    f->ClickLotList(1, 2);
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "メモ価格の[標準価格]を取り込みます").answer(vbOK, "ｴﾗｰ番号：");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->calls.isEmpty()); // no lot loaded or saved
    EXPECT_EQ(get("SI_09.MDB", lot("B"), "標準価格").toDouble(), 50000);

    spoil("SI_YOU_2.MDB");
    spoil("SI_HJN.MDB");
    decisionEntry().block.useDistrict = QStringLiteral("住宅地区");
    decisionEntry().block.breakdown.SetText(2, 6, QStringLiteral("街路"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->List_Disp_Kakuti(5, 6);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->pickId(), SI_09::kPickNone);
    f->close();
}

// "標準宅地調書へ" closes this screen once the register is up; the register's 戻る comes back to it on the lot.
TEST_F(SI_09Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << "SI_02";
    RecordingSI_09 *f = open("B");
    test::RegisterRoundTrip().expectBackTo([&] { f->SSCommand1[2]->click(); }, "B", "SI_09");
}

// The distances and rates of the item rows take a number only: letters are refused as typed, never saved as 0.
TEST_F(SI_09Test, TheBreakdownsNumberCellsRefuseLetters) {
    RecordingSI_09 *f = open("A");
    GridModel &g = *f->vaSpread2->grid();
    const struct {
        int col;
        const char *typed, *kept;
    } cases[] = {{6, "shou", ""}, {8, "12.5m", "12.5"}, {9, "-3x", "-3"}, {10, "2.5.1", "2.51"}, {5, "naka", "naka"}};
    for (const auto &c : cases) {
        test::EnterIntoCell(f->vaSpread2, c.col, 7, U(c.typed));
        EXPECT_EQ(g.GetText(c.col, 7), U(c.kept)) << c.typed;
    }
    f->close();
}

} // namespace
} // namespace doza
