#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/RentalCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/rental/ui/SI_CHINTAI.h"
#include "cases/rental/ui/SI_S05.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/ui/CardFormBinder.h"
#include "cases/ui/CaseMapCallers.h"
#include "maps/MapCaller.h"
#include "support/CardCaseList.h"
#include "support/MapHandBack.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/MasterDbs.h"
#include "storage/MasterLookups.h"
#include "storage/RentalCaseDb.h"
#include "controls/Twips.h"
#include "support/EraMasterFile.h"
#include "support/ListCover.h"
#include "support/DialogToolCheck.h"
#include "support/InputPlaces.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace si_s05_test {

const QString T1 = QStringLiteral("ImT_S05_1");
const QString N1 = QStringLiteral("ImN_S05_1");

QString line(const char *name, int width, double code) {
    return PickListCut(U(name), width) + QStringLiteral("\t\t") + PickListCodeColumn(code);
}

class SI_S05Test : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        ResetCaseMasterContext();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [this] {
            ++menuShown;
            return new QWidget;
        });
        previousCheck = SetScreenCheck([](const QString &s) { return s == u"KAN_MAP" || s == u"SI_S01"; });
        previousOpener = SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return true;
        });
        path = rentalCardSession().OwnPath();
    }
    void TearDown() override {
        SetScreenCheck(previousCheck);
        SetScreenOpener(previousOpener);
        CardFormFixture::TearDown();
    }
    SI_S05 *open(const QVariantList &args = {U("SI_MENU1")}) {
        auto *f = new SI_S05;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(args);
        return f;
    }
    QLineEdit *in(SI_S05 *f, const QString &array, int index) { return f->binder().input({array, index}); }
    // Types a new key and keeps the card for it (Yes to the question of a new key).
    void newCase(SI_S05 *f, const QString &kanri1, int kanri2) {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("のデータは存在しません！"));
        test::TypeInto(in(f, T1, 0), kanri1);
        test::TypeInto(in(f, N1, 0), QString::number(kanri2));
        test::PressEnter(in(f, N1, 0));
        EXPECT_TRUE(boxes.allAnswered());
    }
    double stored(const QString &sql, const QVariantList &params) {
        double v = -1;
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Default, params);
            if (!rs.IsEOF())
                v = Nz_Num(rs.Value(0));
        });
        return v;
    }
    QString storedText(const QString &field, const CaseKey &key) {
        QString t;
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT ") + field + U(" FROM 賃貸事例１ WHERE 管理１ = ? AND 管理２ = ?"),
                                 RecordsetType::Default, {key.kanri1, key.kanri2});
            if (!rs.IsEOF())
                t = Nz_Str(rs.Value(0));
        });
        return t;
    }

    QString path;
    int menuShown = 0;
    std::vector<ScreenOpenRequest> opened;
    ScreenCheck previousCheck;
    ScreenOpener previousOpener;
};

// The map hands row 1's position into inputs 31 and 32; the rental card has no tick to set.
TEST_F(SI_S05Test, TheMapHandsRow1sPositionIntoTheCard) {
    SI_S05 *f = open();
    RegisterCaseMapCallers();
    test::HandRow1Back(U("SI_S05"), U("35.25"), U("139.75"));
    EXPECT_EQ(f->card().number(N1, 31), 35.25);
    EXPECT_EQ(f->card().number(N1, 32), 139.75);
    ResetMapCallers();
}

TEST_F(SI_S05Test, OpensFromTheMenuAndStoresAChoiceWithItsCode) {
    SI_S05 *f = open();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(f->windowTitle().startsWith(U("収益事例マスタ（賃貸事例カード） [")));
    ASSERT_EQ(f->MenuButton.size(), 3u);
    EXPECT_FALSE(f->tool(U("ID_図面設定"))->isEnabled());
    EXPECT_FALSE(f->card().visible({T1, 37})); // 所在地番カナ only with the kana option

    // The drawing tool follows 管理２: 管理１ alone leaves it.
    test::TypeInto(in(f, T1, 0), U("新宿"));
    EXPECT_FALSE(f->tool(U("ID_図面設定"))->isEnabled());
    newCase(f, U("新宿"), 7);
    EXPECT_TRUE(f->tool(U("ID_図面設定"))->isEnabled());
    EXPECT_EQ(f->focusWidget(), in(f, T1, 1));

    // 賃貸時点 from its list: the name in the header, the code in the code table.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(in(f, T1, 17), &focusIn);
    EXPECT_EQ(f->listOwner().tab, 1);
    f->pr_fmListBox_ListEnter(line("令和", 4, 2018));
    EXPECT_EQ(in(f, T1, 17)->text(), U("令和"));
    test::TypeInto(in(f, N1, 10), U("50"));
    test::TypeInto(in(f, N1, 17), U("100000"));
    test::PressEnter(in(f, N1, 17));
    EXPECT_EQ(in(f, N1, 18)->text(), U("2,000"));
    f->tool(U("ID_保存"))->trigger();
    const CaseKey key{U("新宿"), 7};
    EXPECT_EQ(storedText(U("賃貸和暦"), key), U("令和"));
    EXPECT_EQ(stored(U("SELECT 値 FROM 賃貸事例３ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 17"),
                     {key.kanri1, key.kanri2}),
              2018);
    EXPECT_EQ(stored(U("SELECT 値 FROM 賃貸事例２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 18"),
                     {key.kanri1, key.kanri2}),
              2000);

    // Enter in 補正率± brings page 2 into view.
    in(f, N1, 25)->setFocus();
    test::PressEnter(in(f, N1, 25));
    EXPECT_EQ(f->currentSection(), 1);
    f->close();
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(opened.empty());
}

// A choice taken from a pick list is data entered as much as typing: 戻る on a card with no key says that it is
// not saved and lets the user stay, as for typed data.
TEST_F(SI_S05Test, AChoiceFromAListBeforeAnyKeyIsNotLeftWithoutAWord) {
    folders().gszCaseMasterPath = TestEnv::path("MASTER");
    QDir().mkpath(TestEnv::path("MASTER"));
    ASSERT_TRUE(test::WriteEraMasterFile(TestEnv::path("MASTER/MST_001.MDB")));
    SI_S05 *f = open();
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(in(f, T1, 17), &focusIn);
    ASSERT_EQ(f->listBox()->ListCount(), 2);
    f->listBox()->List1()->setCurrentRow(1);
    f->listBox()->Pick();
    EXPECT_EQ(in(f, T1, 17)->text(), U("令和"));
    QPointer<SI_S05> alive(f);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("管理番号が入力されていないため、保存されていません。"));
        f->tool(U("ID_終了"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(menuShown, 0);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("保存せずに閉じますか？"));
    f->tool(U("ID_終了"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(menuShown, 1);
}

// The key check, the era checks and the その他 check come and go without moving an input at 1280 pixels.
TEST_F(SI_S05Test, NotesTakeTheirPlaceWithoutMovingTheInputs) {
    SI_S05 *f = open();
    f->resize(1280, 900);
    f->show();
    const std::tuple<const char *, int, const char *> notes[] = {
        {"MsgPanelKanriNo", 0, "半角が混在しています。"},
        {"MsgWareki", 0, "注：価格年和暦が正しくありません！"},
        {"MsgWareki", 1, "※調査年月日和暦が正しくありません！"},
        {"MsgWareki", 2, "※賃貸時点和暦が正しくありません！"},
        {"MsgPanel", 1, "※その他以外で[その他の内容]が入っています。"},
        {"MsgWareki", 3, "※建築時期和暦が正しくありません！"}};
    EXPECT_EQ(test::InputsMovedBy(f,
                                  [&] {
                                      for (const auto &[array, index, text] : notes) {
                                          f->card().set({U(array), index}, U(text));
                                          f->card().setVisible({U(array), index}, true);
                                      }
                                      f->binder().applyLooks(); // as after every change the user makes
                                  }),
              "");
    f->close();
}

// A caption keeps the boxes it names on its row: the rental date's era with its year, month and day, the key
// with its number, a rent with its rent per ㎡.
TEST_F(SI_S05Test, CaptionsKeepTheirInputsOnTheirRow) {
    SI_S05 *f = open();
    f->resize(1280, 900);
    f->show();
    const std::vector<std::vector<QWidget *>> rows = {
        {in(f, T1, 17), in(f, N1, 11), in(f, N1, 12), in(f, N1, 13)},
        {in(f, T1, 5), in(f, N1, 5), in(f, N1, 6), in(f, N1, 7)},
        {in(f, T1, 0), in(f, N1, 0)},
        {in(f, N1, 17), in(f, N1, 18)},
        {in(f, N1, 21), in(f, N1, 22)},
        {in(f, T1, 13), in(f, N1, 8), in(f, T1, 14), in(f, N1, 9)}, // 階層 … 階～ … 階
    };
    for (const auto &row : rows)
        EXPECT_EQ(test::OffTheRowOf(f, row), "") << row.front()->objectName().toStdString();
    EXPECT_EQ(in(f, N1, 9)->toolTip(), U("階層 階"));
    f->close();
}

// Tabbing through 賃貸時点's era opens its list and leaves it again without writing an era.
TEST_F(SI_S05Test, TabbingThroughTheRentalDateEraWritesNoEra) {
    folders().gszCaseMasterPath = TestEnv::path("MASTER");
    QDir().mkpath(TestEnv::path("MASTER"));
    {
        const QString eras = TestEnv::path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 20, eras, db);
        ASSERT_TRUE(DB_Open(db, eras));
        double row = 0;
        for (const auto &[code, name] : {std::pair{1926.0, "昭和"}, {1989.0, "平成"}, {2019.0, "令和"}})
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {++row, code, U(name)});
        DB_Close(db);
    }
    SI_S05 *f = open();
    f->resize(1280, 900);
    f->show();
    QApplication::processEvents();
    const auto tabFrom = [](QWidget *w) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        QApplication::processEvents();
    };
    in(f, N1, 10)->setFocus(Qt::TabFocusReason);
    tabFrom(in(f, N1, 10));
    ASSERT_EQ(QApplication::focusWidget(), in(f, T1, 17));
    // The era's list is open, its first row highlighted and nothing written.
    EXPECT_TRUE(f->listBox()->isVisible());
    EXPECT_EQ(f->listBox()->ListCount(), 3);
    EXPECT_EQ(f->listBox()->List1()->currentRow(), 0);
    EXPECT_EQ(f->card().text(T1, 17), QString());
    tabFrom(in(f, T1, 17));
    EXPECT_EQ(QApplication::focusWidget(), in(f, N1, 11));
    EXPECT_EQ(f->card().text(T1, 17), QString());
    EXPECT_FALSE(f->binder().widget({U("MsgWareki"), 2})->isVisible());
    f->close();
}

// The era lists of the card, opened and opened again as the user tabs into their inputs, cover no input or
// button of the card (品等, 地上, 建築時期, 抽出, 事例番号 … stay free) and are no taller than their rows need.
TEST_F(SI_S05Test, EraListsCoverNoInputOrButtonOfTheCard) {
    folders().gszCaseMasterPath = TestEnv::path("MASTER");
    QDir().mkpath(TestEnv::path("MASTER"));
    ASSERT_TRUE(test::WriteEraMasterFile(TestEnv::path("MASTER/MST_001.MDB"), true));
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
        SI_S05 *f = open();
        f->setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 60)));
        f->show();
        QApplication::processEvents();
        for (int round = 0; round < 2; ++round)
            for (int index : {1, 5, 17}) {
                SCOPED_TRACE(testing::Message() << "era " << index << " round " << round << " at " << screen.width());
                in(f, T1, 2)->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                QLineEdit *era = in(f, T1, index);
                era->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                ASSERT_TRUE(f->listBox()->isVisible());
                test::ExpectNoClickTakenOverCovered(f->listBox()->List1(), f->listBox(), era);
                EXPECT_LT(f->listBox()->height(), TwipsToPixels(3240));
            }
        f->close();
        QApplication::processEvents();
    }
}

// Back in the input it serves, the list stays as it is: a list the user closed stays closed, while an input
// without a list forgets the target, so that the era input opens its list again after it.
TEST_F(SI_S05Test, AListTheUserClosedStaysClosedInItsInput) {
    folders().gszCaseMasterPath = TestEnv::path("MASTER");
    QDir().mkpath(TestEnv::path("MASTER"));
    ASSERT_TRUE(test::WriteEraMasterFile(TestEnv::path("MASTER/MST_001.MDB"), true));
    SI_S05 *f = open();
    f->show();
    QApplication::processEvents();
    frmListBox *list = f->listBox();
    const auto focusIn = [](QWidget *w) {
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &event);
        QApplication::processEvents();
    };
    focusIn(in(f, T1, 1));
    ASSERT_TRUE(list->isVisible());
    list->hide(); // closed by the user
    focusIn(in(f, T1, 1));
    EXPECT_FALSE(list->isVisible());
    focusIn(in(f, QStringLiteral("ImN_S05_3"), 0)); // page 3 has no list: the hide step forgets the target
    focusIn(in(f, T1, 1));
    EXPECT_TRUE(list->isVisible());
    f->close();
}

TEST_F(SI_S05Test, ReadingsTypedInTheLocationGoToItsKana) {
    SI_S05 *f = open();
    // The input method's pre-edit kana, then the text it commits.
    auto typeThrough = [](QLineEdit *e, const std::vector<std::pair<QString, QString>> &steps) {
        for (const auto &[preedit, commit] : steps) {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit);
            QApplication::sendEvent(e, &event);
        }
    };
    typeThrough(in(f, T1, 8), {{U("しんじゅく"), QString()},
                               {U("新宿"), QString()},
                               {QString(), U("新宿")},
                               {U("ﾆｼ"), QString()},
                               {QString(), U("ﾆｼ")}});
    EXPECT_EQ(in(f, T1, 8)->text(), U("新宿ﾆｼ"));
    EXPECT_EQ(f->card().text(T1, 37), U("しんじゅくニシ"));
    EXPECT_EQ(f->card().text(QStringLiteral("ImText1"), 0), U("しんじゅくニシ")); // the association dialog's copy
    // Readings of other inputs are not kept.
    typeThrough(in(f, T1, 9), {{U("にし"), QString()}, {QString(), U("西")}});
    EXPECT_EQ(f->card().text(T1, 37), U("しんじゅくニシ"));
    test::TypeInto(in(f, T1, 8), QString());
    EXPECT_TRUE(f->card().text(T1, 37).isEmpty());
    MsgBoxResponder boxes; // typed without a case: closing says it is not stored
    boxes.answer(vbOK, U("管理番号が入力されていないため"));
    f->close();
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_S05Test, MasterEditReturnsToTheDirectCardOnItsCase) {
    CardBuffer c;
    ClearRentalCard(c);
    c.setText(T1, 10, U("コーポ西"));
    QDir().mkpath(QFileInfo(path).path());
    {
        Database db;
        Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, db);
    }
    ASSERT_EQ(SaveCaseCard(path, RentalCardKind(), {U("西"), 3}, c), CaseSaveResult::Saved);
    ScreenKeys(QStringLiteral("SI_S05")) = {{U("管理１"), U("西")}, {U("管理２"), 3.0}};
    menuContext().giReturnScreen = 4;
    SI_S05 *f = open({U("SI_S01"), U("SI_06")});
    EXPECT_EQ(in(f, QStringLiteral("ImT_S05_1"), 10)->text(), U("コーポ西"));
    test::TypeInto(in(f, T1, 9), U("西１－２"));
    f->close();
    EXPECT_EQ(storedText(U("住居表示"), {U("西"), 3}), U("西１－２"));
    EXPECT_EQ(menuContext().giReturnScreen, 6);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, U("SI_S01"));
    EXPECT_EQ(opened[0].args, (QVariantList{U("SI_06"), true}));
    EXPECT_EQ(menuShown, 0);
    EXPECT_TRUE(caseMasterContext().goSI_S05.isNull());
}

// After 抽出 the list beside the card shows what the data list left (here its call-up of the cases sharing a
// location), in the data list's leading columns; a click on a row loads that case, saving the one shown.
TEST_F(SI_S05Test, TheCaseListShowsTheDataListsColumnsAndAClickedRowLoadsItsCase) {
    QDir().mkpath(QFileInfo(path).path());
    {
        Database db;
        Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, db);
    }
    for (const auto &[key, place, number] : {std::tuple{CaseKey{U("西"), 3}, "一丁目", "R3"},
                                             std::tuple{CaseKey{U("西"), 4}, "一丁目", "R4"},
                                             std::tuple{CaseKey{U("北"), 1}, "二丁目", "R1"}}) {
        CardBuffer c;
        ClearRentalCard(c);
        c.setText(T1, 8, U(place));
        c.setText(T1, 2, U(number));
        c.setText(T1, 3, U("山田"));
        ASSERT_EQ(SaveCaseCard(path, RentalCardKind(), key, c), CaseSaveResult::Saved);
    }
    WithOpenDatabase(path, [](Database &d) { d.Execute(U("UPDATE 賃貸事例１ SET 事例区分公開 = 9 WHERE 管理２ = 4")); });
    SetScreenCheck([](const QString &) { return true; });
    ScreenKeys(QStringLiteral("SI_S05")) = {{U("管理１"), U("西")}, {U("管理２"), 3.0}};
    SI_S05 *f = open();
    f->resize(1280, 900);
    f->show();
    QApplication::setActiveWindow(f);
    QCoreApplication::processEvents();
    test::TypeInto(in(f, T1, 10), U("コーポ東"));
    SetScreenOpener([f](const ScreenOpenRequest &r) {
        if (r.screen == u"KAN_JireiIchiran") {
            WriteIni(U("賃貸_検索"), U("検索方法"), QString(), U("5"));
            f->ZpfSearchReDisp(false);
        }
        return true;
    });
    f->pageButton(QStringLiteral("CSCmdBtn_S05_1"), 0)->click();
    QCoreApplication::processEvents();
    const GridModel &list = *f->listGrid();
    ASSERT_EQ(list.MaxRows(), 2);
    EXPECT_TRUE(f->PanLeft->isVisible()) << "the list the data list left is shown";
    EXPECT_EQ(test::ShownListCells(list, 0),
              (QStringList{U("管　理"), U("番号"), U("事例区分"), U("事　例"), U("番号"), U("評価員名")}));
    const int row = FindCaseListRow(list, {U("西"), 4});
    ASSERT_GT(row, 0);
    EXPECT_EQ(test::ShownListCells(list, row), (QStringList{U("西"), U("4"), U("秘"), U("R4"), U("0"), U("山田")}));

    test::ClickListCell(f->Spd, 5, row);
    EXPECT_EQ(f->card().number(N1, 0), 4);
    EXPECT_EQ(in(f, T1, 2)->text(), U("R4"));
    EXPECT_EQ(storedText(U("ビルアパート名"), {U("西"), 3}), U("コーポ東")) << "the case shown before is saved";
    f->close();
}

TEST_F(SI_S05Test, PanesComeBackAfterReopening) {
    SI_S05 *f = open();
    f->chkZoom->setChecked(true);
    f->ZpfPicPanel(true);
    EXPECT_FALSE(f->PanPic->isHidden());
    f->close();
    QCoreApplication::processEvents();
    SI_S05 *g = open();
    EXPECT_TRUE(g->chkZoom->isChecked());
    EXPECT_FALSE(g->PanPic->isHidden());
    g->ZpfPicPanel(false);
    g->close();
    QCoreApplication::processEvents();
    SI_S05 *h = open();
    EXPECT_TRUE(h->PanPic->isHidden());
    h->close();
}

// Each dialog tool opens its screen with its mode, modally, named by this card, and reads the sibling
// system's layout only while the dialog is open.
TEST_F(SI_S05Test, DialogToolsOpenTheirScreensWithTheirModes) {
    SetScreenCheck([](const QString &) { return true; });
    SI_S05 *f = open();
    newCase(f, U("東"), 2);
    // The drawings of the shown case (the restores below leave the card empty).
    EXPECT_TRUE(f->tool(U("ID_図面設定"))->isEnabled());
    EXPECT_EQ(f->keyOnCard(), (CaseKey{U("東"), 2}));
    f->tool(U("ID_図面設定"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, U("KAN_MAP"));
    EXPECT_EQ(opened[0].args.value(1), U("東"));
    EXPECT_EQ(opened[0].args.value(2), QVariant(qint64(2)));
    struct Tool {
        const char *id, *screen;
        QVariantList args;
        int format;
    };
    std::vector<Tool> tools = {
        {"ID_印刷", "Qv_SI_S05_P01", {}, 0},
        {"ID_鑑定評価システムのデータを読込", "KAN_CRD_REST", {0}, 1},
        {"ID_鑑定評価システムへデータを転送", "KAN_CRD_COPY", {0}, 1},
        {"ID_データ授受", "SI_WizCRD", {U("賃貸"), 6}, 0},
    };
    for (const test::RestoreToolCase &r : test::kRestoreToolCases)
        tools.push_back({r.id, r.screen, {r.mode}, r.caseFileFormat});
    for (const Tool &t : tools) {
        SCOPED_TRACE(t.id);
        gszCallerName().clear();
        const std::vector<test::OpenedDialog> dialogs = test::TriggerRecordingDialogs(f->tool(U(t.id)));
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].request.screen, U(t.screen));
        EXPECT_EQ(dialogs[0].request.args, t.args);
        EXPECT_TRUE(dialogs[0].request.modal);
        EXPECT_EQ(dialogs[0].caseFileFormat, t.format);
        EXPECT_EQ(caseStore().giCaseFileFormat, 0);
        EXPECT_EQ(gszCallerName(), U("SI_S05"));
        EXPECT_EQ(rentalCardSession().cardState, 0);
    }
    f->close();
}

// The kana of the location shows exactly under "画面と一覧に表示"; the automatic time correction shows in red;
// the card opens on its first page.
TEST_F(SI_S05Test, OpeningFollowsTheKanaAndTimeCorrectionOptions) {
    for (int kana : {0, 1, 2}) {
        SCOPED_TRACE(kana);
        gtSettings().CardKanaEdit = kana;
        gtSettings().RentalTimeRateAuto = kana == 1 ? 1 : 0;
        SI_S05 *f = open();
        EXPECT_EQ(f->card().visible({T1, 37}), kana == 1);
        EXPECT_EQ(f->currentSection(), 0);
        EXPECT_EQ(in(f, U("ImN_S05_3"), 4)->styleSheet().contains(U("color: #ff0000")), kana == 1);
        f->close();
        QCoreApplication::processEvents();
    }
    gtSettings().CardKanaEdit = 0;
    gtSettings().RentalTimeRateAuto = 0;
}

// "拡大表示" draws the case's drawings again at the size of their new frames.
TEST_F(SI_S05Test, ZoomDrawsTheDrawingsAgainAtTheirNewSize) {
    SI_S05 *f = open();
    const QString file = path + U(".pos.bmp");
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(file, "BMP"));
    f->card().setText(U("Pic"), 0, file);
    f->tool(U("ID_図面パネル"))->trigger();
    auto *pic = f->PanPic->findChild<QLabel *>(U("Pic_0"));
    ASSERT_NE(pic, nullptr);
    f->chkZoom->setChecked(true);
    const int zoomed = pic->pixmap().width();
    f->chkZoom->setChecked(false);
    const int plain = pic->pixmap().width();
    EXPECT_GT(plain, 0);
    EXPECT_GT(zoomed, plain);
    f->close();
}

// An empty card has no drawing: the panel says no file cannot be shown, and クリア takes the shown case's
// drawing away with the case.
TEST_F(SI_S05Test, AnEmptyCardShowsNoDrawingAndClearTakesItAway) {
    SI_S05 *f = open();
    f->tool(U("ID_図面パネル"))->trigger();
    auto *pic = f->PanPic->findChild<QLabel *>(U("Pic_0"));
    auto *cannot = f->PanPic->findChild<QLabel *>(U("sspPic_0"));
    ASSERT_NE(pic, nullptr);
    ASSERT_NE(cannot, nullptr);
    EXPECT_TRUE(cannot->isHidden());

    newCase(f, U("東"), 3);
    const QString file = path + U(".pos.bmp");
    QImage drawing(300, 200, QImage::Format_RGB32);
    drawing.fill(Qt::darkGreen);
    ASSERT_TRUE(drawing.save(file, "BMP"));
    f->card().setText(U("Pic"), 0, file); // as the drawing list gives it for the case
    f->card().setVisible({U("sspPic"), 0}, false);
    f->chkZoom->setChecked(true);
    ASSERT_FALSE(pic->pixmap().isNull());
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
    f->tool(U("ID_クリア"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(pic->pixmap().isNull());
    EXPECT_TRUE(cannot->isHidden());
    f->close();
}

TEST_F(SI_S05Test, CalculatorWritesBackIntoTheCard) {
    SI_S05 *f = open();
    newCase(f, U("東"), 1);
    CardBuffer &c = f->card();
    c.setNumber(N1, 10, 50);
    c.setNumber(N1, 15, 5);
    c.setNumber(N1, 16, 10);
    c.setNumber(N1, 17, 100000);
    c.setNumber(N1, 21, 1000000);
    c.setNumber(N1, 23, 500000);
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<SI_CHINTAI *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ImNumber1[9]->text(), U("109,563"));
        d->CSCmdBtn1[0]->click();
    });
    f->pageButton(U("CSCmdBtn_S05_1"), 1)->click();
    EXPECT_EQ(c.number(N1, 19), 109563);
    EXPECT_EQ(c.number(N1, 20), 2191);
    EXPECT_EQ(c.number(N1, 24), 10000);
    EXPECT_EQ(in(f, N1, 19)->text(), U("109,563"));

    // The candidate from the paid rent is offered and, on Yes, taken.
    c.setNumber(N1, 19, 0);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("月額実質賃料に代入しても良いですか？"));
    f->pageCommand({U("CSCmdBtn_S05_1"), 7});
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(c.number(N1, 19), 109563);
    f->close();
}

TEST_F(SI_S05Test, CalculatorOfAnotherCallerStartsEmptyAndWritesNothing) {
    rentalCardSession().card.setNumber(N1, 17, 100000);
    gszCallerName() = U("SI_S01");
    SI_CHINTAI d;
    d.activate();
    EXPECT_TRUE(d.ImNumber1[0]->text().isEmpty());
    d.ImNumber1[0]->setText(U("5000"));
    d.CSCmdBtn1[0]->click();
    EXPECT_EQ(rentalCardSession().card.number(N1, 17), 100000);
    EXPECT_EQ(rentalCardSession().card.number(N1, 19), 0);
}

// The rental card's contract area, yield, paid rent and deposit, with the card as the calculator's caller.
CardBuffer &rentalContract(double area, double yield, double paid, double deposit) {
    CardBuffer &c = rentalCardSession().card;
    c.setNumber(N1, 10, area);
    c.setNumber(N1, 15, yield);
    c.setNumber(N1, 17, paid);
    c.setNumber(N1, 21, deposit);
    gszCallerName() = U("SI_S05");
    return c;
}

// Enter computes and walks A → C → D → OK; a later activation keeps what was typed; キャンセル writes nothing and
// the next opening starts again from the card.
TEST_F(SI_S05Test, CalculatorEnterOrderAndCancel) {
    CardBuffer &c = rentalContract(50, 5, 100000, 0);
    SI_CHINTAI d;
    d.show();
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.ImNumber1[9]->text(), U("100,000")); // A alone: no deposit, no key money
    d.ImNumber1[0]->setFocus();
    test::TypeInto(d.ImNumber1[2], U("1000000"));
    const struct {
        int from;
        QWidget *to;
    } moves[] = {{0, d.ImNumber1[2]}, {2, d.ImNumber1[4]}, {4, d.CSCmdBtn1[0]}, {6, d.ImNumber1[7]},
                 {8, d.ImNumber1[9]}, {10, d.ImNumber1[10]}};
    for (const auto &m : moves) {
        d.ImNumber1[size_t(m.from)]->setFocus();
        test::PressEnter(d.ImNumber1[size_t(m.from)]);
        EXPECT_EQ(QApplication::focusWidget(), m.to) << m.from;
    }
    EXPECT_EQ(d.ImNumber1[9]->text(), U("104,167")); // Enter computed with the typed deposit
    d.activate(); // returning from another window changes nothing
    EXPECT_EQ(d.ImNumber1[2]->text(), U("1,000,000"));

    // The formula with its fraction: ｒ over （１＋ｒ）^n－１.
    QStringList captions;
    for (const QLabel *l : d.findChildren<QLabel *>(Qt::FindChildrenRecursively))
        captions << l->text();
    for (const char *part : {"Ａ ＋ ［（Ｃ×ｒ） ＋ ｛Ｄ×（ｒ＋", "ｒ", "（１＋ｒ）^n－１", "）｝］ × 1/12"})
        EXPECT_TRUE(captions.contains(U(part))) << part;
    const QLabel *numerator = d.findChild<QLabel *>(U("lblFractionTop"));
    const QLabel *denominator = d.findChild<QLabel *>(U("lblFractionBottom"));
    ASSERT_TRUE(numerator && denominator);
    EXPECT_LT(numerator->geometry().bottom(), denominator->geometry().top());

    d.CSCmdBtn1[2]->click();
    EXPECT_EQ(c.number(N1, 21), 0);
    EXPECT_EQ(c.number(N1, 19), 0);
    d.activate();
    EXPECT_TRUE(d.ImNumber1[2]->text().isEmpty());
    EXPECT_EQ(d.ImNumber1[9]->text(), U("100,000"));
}

// The calculator shows its values rounded to their formats but computes with, and writes back, the card's own
// figures: a yield of 5.125 % stays 5.125 %.
TEST_F(SI_S05Test, CalculatorKeepsTheFiguresItShowsRounded) {
    CardBuffer &c = rentalContract(50.125, 5.125, 100000, 1000000);
    SI_CHINTAI d;
    d.activate();
    EXPECT_EQ(d.ImNumber1[6]->text(), U("5.13"));
    EXPECT_EQ(d.ImNumber1[9]->text(), U("104,271")); // 100,000 + 1,000,000 × 5.125 % ÷ 12
    test::PressEnter(d.ImNumber1[6]);
    EXPECT_EQ(d.ImNumber1[9]->text(), U("104,271"));
    // A typed figure counts as typed.
    test::TypeInto(d.ImNumber1[0], U("200000"));
    test::PressEnter(d.ImNumber1[0]);
    EXPECT_EQ(d.ImNumber1[9]->text(), U("204,271"));
    d.CSCmdBtn1[0]->click();
    EXPECT_EQ(c.number(N1, 15), 5.125);
    EXPECT_EQ(c.number(N1, 10), 50.125);
    EXPECT_EQ(c.number(N1, 17), 200000);
    EXPECT_EQ(c.number(N1, 19), 204271);
}

} // namespace si_s05_test
} // namespace doza
