// The price list of the assigned points: the load with its completions, the marks stored on closing, the print
// buttons with their tick check and PDF file, the kept options and the deletion of the point table.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "TokyoWorkFile.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/pricelist/PointPriceList.h"
#include "handover/tokyo/ui/SI_OPT_13_CHITEN.h"
#include "reports/ui/PrinterOpt.h"
#include "platform/text/VbVariant.h"
#include "storage/DeterminationDbs.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"
#include "support/LayoutCheck.h"
#include "support/RecordedPages.h"

namespace doza {
namespace si_opt_13_chiten_test {

using namespace point_list;

struct Point {
    double shikuNo;
    const char *ward; // 区名, "区" added for 市区町村
    double use, lot;
    double kind = 4;
    const char *change = "1";
    double rate = 0;
};

class SI_OPT_13_CHITENTest : public test::TokyoWorkFile {
protected:
    void SetUp() override {
        TokyoWorkFile::SetUp();
        RegisterTokyoPriceListScreen();
        test::StartRecordingPages();
    }
    void TearDown() override {
        SetFileDialogHandler({});
        test::StopRecordingPages();
        TokyoWorkFile::TearDown();
    }

    void makePoints(const std::vector<Point> &points) {
        Database db;
        CreateDb_SI_OPT_13(1, file("SI_OPT_13.MDB"), db);
        for (const Point &p : points) {
            const QString ward = U(p.ward);
            addRow(file("SI_OPT_13.MDB"),
                   {{U("市区町村№"), p.shikuNo},
                    {U("市区町村"), ward + U("区")},
                    {U("標準宅地"), ward},
                    {U("番号1"), p.use},
                    {U("番号2"), p.lot},
                    {U("区名"), ward + U("区")},
                    {U("区番号"), QStringLiteral("%1").arg(int(p.shikuNo) - 100, 2, 10, QLatin1Char('0'))},
                    {U("用途地区"), QString::number(p.use)},
                    {U("標準宅地番号"), QString::number(p.lot)},
                    {U("修正内容"), p.change ? QVariant(U(p.change)) : QVariant()},
                    {U("評価員番号"), 100 + p.lot},
                    {U("所在地番(町名)"), U("丸の内")},
                    {U("種類区分"), p.kind},
                    {U("標準価格"), 1000 * p.lot},
                    {U("標準的間口"), 10.5},
                    {U("標準的奥行"), 20},
                    {U("個性率"), p.rate},
                    {U("評価の有無"), U("有")}});
        }
    }
    SI_OPT_13_CHITEN *open(MsgBoxResponder *answers = nullptr) {
        auto *s = qobject_cast<SI_OPT_13_CHITEN *>(NewFormInstance(SI_OPT_13_CHITEN::kFormName));
        EXPECT_NE(s, nullptr);
        std::optional<MsgBoxResponder> none;
        if (!answers)
            none.emplace();
        s->Disp();
        if (none)
            EXPECT_TRUE(none->calls().empty());
        return s;
    }
    void closeScreen(SI_OPT_13_CHITEN *s) {
        s->tool(U("ID_戻る"))->trigger();
        QCoreApplication::processEvents();
    }
    QVariant pointField(double lot, const char *field) {
        Database db = Database::OpenDatabase(file("SI_OPT_13.MDB"));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 番号2 = ?"), RecordsetType::Snapshot, {lot});
        return rs.IsEOF() ? QVariant(U("(none)")) : rs.Value(U(field));
    }
    static QStringList column(GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
    static int pdfPages(const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }
};

TEST_F(SI_OPT_13_CHITENTest, LaysOutTheFiftyEightColumnsThePrintReadsByNumber) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}});
    SI_OPT_13_CHITEN *s = open();
    GridModel &g = s->list();
    EXPECT_EQ(g.MaxCols(), 58);
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.ColsFrozen(), 7);
    EXPECT_EQ(g.RowHeight(0), 50);
    struct Expect {
        int col;
        const char *header;
        bool hidden, locked;
        long back, fore;
        int type;
    };
    const long shaded = 0xFAEFE6, white = 0xFFFFFF;
    const Expect cols[] = {
        {2, "印", false, false, white, 0, kCellTypeCheckBox},
        {3, "市区町村№", true, true, shaded, 0, kCellTypeNumber},
        {8, "区名", false, true, shaded, 0, kCellTypeEdit},
        {17, "所在地番 (町名)", false, true, shaded, 0, kCellTypeEdit},
        {39, "R08/01/01  標準価格  (円/㎡)", false, true, white, 0xFF0000, kCellTypeFloat},
        {41, "H26/01/01 標準価格3カ年変動率", true, false, white, 0x0000FF, kCellTypeNumber},
        {49, "個性率", false, true, white, 0xFF0000, kCellTypeNumber},
        {54, "代表 (住宅)", false, false, white, 0, kCellTypeComboBox},
        {57, "補正の有無", false, true, white, 0x0000FF, kCellTypeEdit},
        {58, "評価の有無", false, false, white, 0, kCellTypeComboBox},
    };
    for (const Expect &e : cols) {
        SCOPED_TRACE(e.col);
        EXPECT_EQ(g.GetText(e.col, 0), U(e.header));
        EXPECT_EQ(g.ColHidden(e.col), e.hidden);
        EXPECT_EQ(g.Lock(e.col, 1), e.locked);
        EXPECT_EQ(g.BackColor(e.col, 1), e.back);
        EXPECT_EQ(g.ForeColor(e.col, 1), e.fore);
        EXPECT_EQ(g.CellType(e.col, 1), e.type);
    }
    EXPECT_EQ(g.ComboItems(53, 1), (QStringList{QString(), U("○")}));
    EXPECT_EQ(g.ComboItems(58, 1), (QStringList{U("有"), U("無")}));
    s->close();
}

TEST_F(SI_OPT_13_CHITENTest, ListsTheAppraisalPointsCompletedFromTheTitleRegisterAndTheDecision) {
    makeTitle();
    makePoints({
        {101, "千代田", 1, 3},
        {101, "千代田", 1, 1, 4, "2,39"},
        {101, "千代田", 1, 2, 4, "3"},     // deleted
        {101, "千代田", 1, 4, 1},          // a published point
        {101, "千代田", 1, 5, 4, nullptr}, // no change kind: listed
        {102, "中央", 2, 6},               // another ward: never completed
    });
    Database db;
    CreateDb_H(1, file("SI_101_H.MDB"), db, U("SI_101_H.MDB"), true);
    addRow(file("SI_101_H.MDB"), {{U("市区町村№"), 101},
                                  {U("市区町村"), U("千代田区")},
                                  {U("標準宅地番号"), U("千代田")},
                                  {U("標準宅地番号１"), 1},
                                  {U("標準宅地番号２"), 1},
                                  {U("標準間口"), 15},
                                  {U("標準奥行"), 0},
                                  {U("標準規模"), 300}});
    CreateDb_H(1, file("SI_102_H.MDB"), db, U("SI_102_H.MDB"), true);
    addRow(file("SI_102_H.MDB"), {{U("市区町村№"), 102},
                                  {U("市区町村"), U("中央区")},
                                  {U("標準宅地番号"), U("中央")},
                                  {U("標準宅地番号１"), 2},
                                  {U("標準宅地番号２"), 6},
                                  {U("標準間口"), 99}});
    CreateDb_SI_09(1, file("SI_09.MDB"), db);
    addRow(file("SI_09.MDB"), {{U("市区町村№"), 101},
                               {U("市区町村"), U("千代田区")},
                               {U("標準宅地番号"), U("千代田")},
                               {U("標準宅地番号１"), 1},
                               {U("標準宅地番号２"), 3},
                               {U("標準価格"), 0},
                               {U("個性率"), 98.5},
                               {U("鑑定価格"), 3100000}});

    SI_OPT_13_CHITEN *s = open();
    GridModel &g = s->list();
    EXPECT_EQ(column(g, LotNo2), (QStringList{"1", "3", "5", "6"}));
    EXPECT_EQ(column(g, 8), (QStringList{U("千代田区"), U("千代田区"), U("千代田区"), U("中央区")}));
    EXPECT_EQ(column(g, 17), (QStringList(4, U("丸の内"))));
    EXPECT_EQ(column(g, 12), (QStringList{U("2,39"), U("1"), QString(), U("1")}));
    // The register's 標準間口 replaces the point's, its zero 標準奥行 keeps it; only the title ward's register.
    EXPECT_EQ(column(g, Frontage), (QStringList{"15", "10.5", "10.5", "10.5"}));
    EXPECT_EQ(column(g, Depth), (QStringList{"20", "20", "20", "20"}));
    EXPECT_EQ(g.GetText(StandardArea, 1), "300");
    // The decision's zero standard price keeps the point's; its rate and value replace them.
    EXPECT_EQ(column(g, StandardPrice), (QStringList{"1000", "3000", "5000", "6000"}));
    EXPECT_EQ(column(g, AppraisedPrice), (QStringList{"0", "3100000", "0", "0"}));
    EXPECT_EQ(column(g, Corrected), (QStringList{U("×"), QString(), U("×"), U("×")}));
    // The first listed point's appraiser.
    EXPECT_EQ(s->ImNumber1[2]->text(), "101");
    EXPECT_EQ(s->ImText1[0]->text(), U("鑑定太郎"));
    EXPECT_EQ(s->ImText1[1]->text(), U("令和"));
    EXPECT_EQ(s->ImNumber1[1]->text(), "101");
    s->close();
}

TEST_F(SI_OPT_13_CHITENTest, WithoutThePointTableSaysSoAndKeepsTheTitleAppraiser) {
    makeTitle();
    MsgBoxResponder r;
    r.answer(vbOK, U("②評価対象地点取込にて、担当地点の取り込みを行ってください。"));
    SI_OPT_13_CHITEN *s = open(&r);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().at(0).buttons, vbInformation);
    EXPECT_EQ(s->list().MaxRows(), 0);
    EXPECT_EQ(s->ImNumber1[2]->text(), "12");
    closeScreen(s);
    EXPECT_FALSE(QFile::exists(file("SI_OPT_13.MDB")));
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_OPT_13_CHITENTest, ClosingStoresTheMarksOfEachListedPointOnly) {
    makePoints({{101, "千代田", 1, 1}, {101, "千代田", 1, 2}, {101, "千代田", 1, 3, 4, "1", 95}});
    SI_OPT_13_CHITEN *s = open();
    GridModel &g = s->list();
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(s->ImNumber1[2]->text(), "101"); // no title page: the first point's appraiser
    EXPECT_EQ(s->ImNumber1[1]->text(), "");
    g.SetTextFromUser(Adjacent, 2, U("○"));
    g.SetTextFromUser(Appraised, 2, U("無"));
    g.SetTextFromUser(15, 2, U("別人")); // 評価員氏名 is never written back
    {
        // Meanwhile point 1 has gone from the table: its row is skipped.
        Database db = Database::OpenDatabase(file("SI_OPT_13.MDB"));
        db.Execute(U("DELETE FROM 主テーブル WHERE 番号2 = 1"));
    }
    closeScreen(s);
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(pointField(1, "隣接").toString(), U("(none)"));
    EXPECT_EQ(pointField(2, "隣接").toString(), U("○"));
    EXPECT_EQ(pointField(2, "評価の有無").toString(), U("無"));
    EXPECT_EQ(pointField(2, "補正の有無").toString(), U("×"));
    EXPECT_EQ(pointField(2, "評価員氏名").toString(), QString());
    EXPECT_EQ(pointField(3, "隣接").toString(), QString());
    EXPECT_EQ(pointField(3, "補正の有無").toString(), QString());
    EXPECT_EQ(pointField(3, "評価の有無").toString(), U("有"));
    EXPECT_EQ(pointField(3, "所在地番(町名)").toString(), U("丸の内"));
}

TEST_F(SI_OPT_13_CHITENTest, OptionsShowTheirColoursAndTheTwoTicksOutliveTheScreen) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}});
    SI_OPT_13_CHITEN *s = open();
    EXPECT_FALSE(s->Check1[0]->isChecked());
    EXPECT_FALSE(s->Check12->isChecked());
    EXPECT_TRUE(s->Option1[1]->isChecked());
    const auto looks = [](QWidget *w, const char *back, const char *text) {
        return w->styleSheet().contains(U(back)) && w->styleSheet().contains(U("color: ") + U(text));
    };
    EXPECT_TRUE(looks(s->Option1[1], "#c00000", "#ffffff"));
    EXPECT_TRUE(looks(s->Option1[0], "#f3f3f3", "#000000"));
    EXPECT_TRUE(s->Check12->styleSheet().contains(U("color: #000080")));
    s->Check12->click();
    EXPECT_TRUE(looks(s->Check12, "#c00000", "#ffffff"));
    s->Check1[0]->click();
    s->Option1[0]->click();
    EXPECT_TRUE(looks(s->Option1[0], "#c00000", "#ffffff"));
    EXPECT_TRUE(looks(s->Option1[1], "#f3f3f3", "#000000"));
    EXPECT_TRUE(s->PrintTitle().expectedPrices);
    closeScreen(s);
    const QString ini = file("Vovov.ini");
    EXPECT_EQ(ReadIni(U("SI_OPT_13_CHITEN"), U("Check1_0"), ini), "1");
    EXPECT_EQ(ReadIni(U("SI_OPT_13_CHITEN"), U("Check12"), ini), "1");

    s = open();
    EXPECT_TRUE(s->Check1[0]->isChecked());
    EXPECT_TRUE(s->Check12->isChecked());
    EXPECT_TRUE(looks(s->Check12, "#c00000", "#ffffff"));
    EXPECT_TRUE(s->Option1[1]->isChecked()); // the print title is not kept
    s->Check12->click();
    EXPECT_TRUE(s->Check12->styleSheet().contains(U("color: #000080")));
    s->close();
}

TEST_F(SI_OPT_13_CHITENTest, PrintButtonsNeedATickedPointAndPrintSixToAPage) {
    makeTitle();
    std::vector<Point> seven;
    for (int lot = 1; lot <= 7; ++lot)
        seven.push_back({101, "千代田", 1, double(lot)});
    makePoints(seven);
    SI_OPT_13_CHITEN *s = open();
    int asked = 0;
    QString pdf = homeFolder() + U("/一覧.pdf");
    std::optional<QString> answer;
    SetFileDialogHandler([&](const FileDialogRequest &) {
        ++asked;
        return answer;
    });
    {
        MsgBoxResponder r;
        for (int i = 0; i < 3; ++i)
            r.answer(vbOK, U("印刷したい標準宅地に、印をつけてください。"));
        for (QPushButton *b : s->SSCommand2)
            b->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().at(0).buttons, vbInformation);
    }
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(recordedJobs().empty());

    s->tool(U("ID_全ON"))->trigger();
    EXPECT_EQ(s->TickedRows(), 7);
    s->SSCommand2[1]->click();
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(test::FieldText(pages[0], U("評価員番号")), U("0101"));
    EXPECT_EQ(test::FieldText(pages[0], U("評価員氏名")), U("鑑定太郎"));
    EXPECT_EQ(test::FieldText(pages[1], U("標準宅地番号1")), U("007"));

    // A cancelled file choice prints nothing and says nothing.
    {
        MsgBoxResponder none;
        s->SSCommand2[2]->click();
        EXPECT_TRUE(none.calls().empty());
    }
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    s->tool(U("ID_全OFF"))->trigger();
    EXPECT_EQ(s->TickedRows(), 0);
    for (int r : {1, 2, 3, 4, 5, 7, 6})
        s->list().SetTextFromUser(Tick, r, U("1"));
    answer = pdf;
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
        s->SSCommand2[2]->click();
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(printJob().gszPdfPath, pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), 2);
    s->close();
}

TEST_F(SI_OPT_13_CHITENTest, DeletingThePointTableEmptiesTheListAndStoresNothing) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}, {101, "千代田", 1, 2}});
    SI_OPT_13_CHITEN *s = open();
    const QString question = U("注意!\r\n\r\n地点一覧表ファイルを削除しても良いですか？\r\n\r\n"
                               "(データファイルは、ごみ箱へ移動します。)\r\n\r\n");
    {
        MsgBoxResponder r;
        r.answer(vbNo, question);
        s->tool(U("ID_MDB削除"))->trigger();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().at(0).prompt, question);
        EXPECT_EQ(r.calls().at(0).buttons, vbYesNo | vbQuestion | vbDefaultButton1);
    }
    EXPECT_TRUE(QFile::exists(file("SI_OPT_13.MDB")));
    EXPECT_EQ(s->list().MaxRows(), 2);
    {
        MsgBoxResponder r;
        r.answer(vbYes, question);
        r.answer(vbOK, U("完了しました！"));
        s->tool(U("ID_MDB削除"))->trigger();
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(s->list().MaxRows(), 0);
    EXPECT_FALSE(QFile::exists(file("SI_OPT_13.MDB")));
    EXPECT_TRUE(trashedNames().contains(U("SI_OPT_13.MDB")));
    closeScreen(s);
    EXPECT_FALSE(QFile::exists(file("SI_OPT_13.MDB")));

    MsgBoxResponder r;
    r.answer(vbOK, U("②評価対象地点取込にて、担当地点の取り込みを行ってください。"));
    s = open(&r);
    EXPECT_TRUE(r.allAnswered());
    s->close();
}

// A point table the trash cannot take and the user keeps stays listed; no completion is claimed.
TEST_F(SI_OPT_13_CHITENTest, APointTableThatStaysKeepsItsListAndClaimsNoCompletion) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}, {101, "千代田", 1, 2}});
    SI_OPT_13_CHITEN *s = open();
    ASSERT_TRUE(QFile(homeFolder() + "/.local").open(QIODevice::WriteOnly)); // no trash
    MsgBoxResponder r;
    r.answer(vbYes, U("地点一覧表ファイルを削除しても良いですか？")).answer(vbNo, U("をごみ箱に移せません。"));
    s->tool(U("ID_MDB削除"))->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 2u) << "no 完了しました！";
    EXPECT_TRUE(QFile::exists(file("SI_OPT_13.MDB")));
    EXPECT_EQ(s->list().MaxRows(), 2);
    s->close();
}

// The menu's 印刷 previews the ticked points, as the preview button does; with none ticked it says so.
TEST_F(SI_OPT_13_CHITENTest, TheMenuPrintPreviewsTheTickedPoints) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}, {101, "千代田", 1, 2}});
    SI_OPT_13_CHITEN *s = open();
    QAction *print = s->tool(U("ID_印刷"));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("印刷したい標準宅地に、印をつけてください。"));
        print->trigger();
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_TRUE(recordedJobs().empty());
    s->list().SetTextFromUser(Tick, 2, U("1"));
    print->trigger();
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(test::FieldText(pages[0], U("標準宅地番号1")), U("002"));
    closeScreen(s);
}

// The screen's fixed texts, captions and commands; the print-settings dialog opens modally for this screen and
// goes with its close, the printer dialog is the printer set-up.
TEST_F(SI_OPT_13_CHITENTest, CaptionsCommandsAndDialogs) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}});
    SI_OPT_13_CHITEN *s = open();
    EXPECT_EQ(s->windowTitle(), U("鑑定価格一覧表"));
    QStringList labels;
    for (const QLabel *l : s->findChildren<QLabel *>())
        labels << l->text();
    for (const char *text : {"② 鑑定価格一覧表", "評価員から士協会への提出不要です。",
                             "※文字色が青色の項目は、標準宅地調書・鑑定評価書より取り込まれます。", " 注意！ ", "価格時点",
                             "東京都評価員コード：", "評価員番号：", "市区町村コード：", "市区町村名："})
        EXPECT_TRUE(labels.contains(U(text))) << text;
    const char *captions[] = {"　　印刷開始", "　　プレビュー", "　　PDF出力"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s->SSCommand2[size_t(i)]->text(), U(captions[i]));
    EXPECT_EQ(s->Option1[0]->text(), U("鑑定見込価格一覧表"));
    EXPECT_EQ(s->Check1[0]->text(), U("評価員名は印刷時に手書きする"));
    EXPECT_EQ(s->Check12->text(), U("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"));
    const auto captionsOf = [](const QList<QAction *> &actions) {
        QStringList out;
        for (const QAction *a : actions)
            out << (a->isSeparator() ? U("-") : a->text());
        return out;
    };
    const QMenuBar *bar = s->findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), U("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(captionsOf(bar->actions()[0]->menu()->actions()),
              (QStringList{U("印刷"), U("印刷設定"), U("プリンターの設定"), U("-"), U("地点一覧表削除"), U("-"),
                           U("戻る")}));
    EXPECT_EQ(captionsOf(s->findChild<QToolBar *>(U("SSActiveToolBars1"))->actions()),
              (QStringList{U("戻る"), U("-"), U("全ＯN"), U("-"), U("全ＯFF")}));


    bool settingsShown = false;
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget())) {
            settingsShown = true;
            d->reject();
        }
    });
    s->tool(U("ID_印刷設定"))->trigger();
    EXPECT_TRUE(settingsShown);
    EXPECT_TRUE(s->findChildren<PrinterOpt *>().isEmpty());
    std::optional<FileDialogRequest::Kind> asked;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked = r.kind;
        return std::nullopt;
    });
    s->tool(U("ID_プリンターの設定"))->trigger();
    EXPECT_EQ(asked, FileDialogRequest::PrinterSetup);

    closeScreen(s);
}

TEST_F(SI_OPT_13_CHITENTest, NothingIsCutOrOverlappedAtTheScreenSize) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}});
    SI_OPT_13_CHITEN *s = open();
    s->resize(test::kLayoutScreen);
    QCoreApplication::processEvents();
    for (const test::LayoutIssue &issue : test::CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();
    s->close();
}

// In the window a 1024×768 screen leaves, the title, options and buttons stand whole inside the screen, and
// moving Right along a row to 評価の有無 keeps the active cell in sight.
TEST_F(SI_OPT_13_CHITENTest, OnA1024ScreenEveryInputIsWholeAndRightReachesTheLastColumn) {
    makeTitle();
    makePoints({{101, "千代田", 1, 1}, {101, "千代田", 1, 2}});
    SI_OPT_13_CHITEN *s = open();
    const QSize room(1000, 680);
    EXPECT_LE(s->minimumSizeHint().width(), room.width());
    s->showNormal();
    s->resize(room);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->size(), room);
    for (const test::LayoutIssue &issue : test::CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();
    for (const QLineEdit *box : s->findChildren<QLineEdit *>()) {
        const QRect r(box->mapTo(s, QPoint(0, 0)), box->size());
        EXPECT_TRUE(s->rect().contains(r)) << box->objectName().toStdString();
    }

    SpreadWidget *view = s->vaSpread1;
    GridModel &g = s->list();
    QApplication::setActiveWindow(s);
    view->setFocus();
    g.SetActiveCell(2, 1);
    QCoreApplication::processEvents();
    while (g.ActiveCol() < g.MaxCols()) {
        const int before = g.ActiveCol();
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(view, &right);
        QCoreApplication::processEvents();
        ASSERT_GT(g.ActiveCol(), before);
        const QRect cell = view->visualRect(view->currentIndex());
        EXPECT_TRUE(view->viewport()->rect().contains(cell)) << "column " << g.ActiveCol();
    }
    EXPECT_EQ(g.GetText(g.ActiveCol(), 0), U("評価の有無"));
    s->close();
}

} // namespace si_opt_13_chiten_test
} // namespace doza
