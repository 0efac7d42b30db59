/*
 * Checks the standard lots registered for the open work file's municipality against the Tokyo key
 * rule and lists those that do not fit. Disp empties the result grid and fills the title boxes
 * from the work folder; zpfDataCheck then takes the municipality's number and name from those
 * boxes to find the register and select its rows. Mismatches bring out the second button, which
 * leads to the renumbering screen. The upper grid is a one-row example of how a key is split into
 * its parts. closeEvent releases the grid and returns to the main menu.
 */
#include "handover/tokyo/ui/SI_OPT_13_Key.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/ui/TitleRow.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"

namespace doza {

namespace {

// The entry with a null id becomes a separator in the menu; build tests for it before making an
// action.
constexpr ToolDef kMenuTools[] = {
    {"ID_印刷", "印刷"}, {"ID_印刷設定", "印刷設定"}, {nullptr, nullptr}, {"ID_戻る", "戻る"}};

// Colours are held as 0xBBGGRR with red in the lowest byte: 0xC0FFFF is blue C0 (192), green FF
// (255), red FF (255).
constexpr long kBlue = 0xFF0000;      // RGB(0, 0, 255)
constexpr long kJudgeBack = 0xC0FFFF; // RGB(255, 255, 192)

// The headings and the row lists built in zpfDataCheck share one column order, so a column added
// or moved has to change in both, along with the column numbers in layOutResult.
constexpr int kResultCols = 11;
const char *const kResultHeaders[kResultCols] = {"市区町村№", "市区町村", "標準宅地№", "標準宅地", "番",      "号",
                                                 "判定",      "区名",     "区番号",    "用途番号", "標宅番号"};

// Removes the character wherever it stands, not just at the end: 千代田区 becomes 千代田. The argument is
// left untouched because a copy is edited.
QString withoutKu(const QString &name) {
    QString s = name;
    return s.remove(U("区"));
}

// A number part as the list shows it: empty for 0.
QString shown(double v, const QString &pattern = QString()) {
    if (v == 0)
        return QString();
    // Zero was turned away above, since the pattern would print it as "00". Under "000" a 7
    // becomes "007"; without a pattern it stays "7".
    return pattern.isEmpty() ? CStr(v) : VbFormat(v, pattern);
}

} // namespace

const QString SI_OPT_13_Key::kFormName = QStringLiteral("SI_OPT_13_Key");

SI_OPT_13_Key::SI_OPT_13_Key(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("東京都仕様-共通フォーマット"));
    // Creates the widgets used by the calls below; vaSpread1[0] is null before it.
    build();
    DisableSpinButtons(this);
    m_spread.StartObject(&m_result);
    m_ime.SetContext(vaSpread1[0]);
    m_ime.CloseWhenEntered();
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_13_Key::~SI_OPT_13_Key() = default;

void SI_OPT_13_Key::build() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    const auto run = [this](const QString &id) { RunTool(id); };
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(U("ﾌｧｲﾙ(&F)"));
    for (const ToolDef &t : kMenuTools) {
        if (!t.id)
            file->addSeparator();
        else
            file->addAction(NewToolAction(this, t, run));
    }
    // Menu items with no command behind them.
    for (const char *id : {"ID_印刷", "ID_印刷設定"})
        MarkUnavailable(tool(U(id)));
    // QMenu keeps the tool tips of its actions hidden unless this is set.
    file->setToolTipsVisible(true);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // The tool bar takes the very action the menu holds, so both run one handler. It is found by
    // its object name among the children, which is why the menu loop comes first.
    bar->addAction(tool(U("ID_戻る")));
    top->addWidget(bar);
    TopLine = new QFrame(this);
    TopLine->setObjectName(QStringLiteral("TopLine"));
    TopLine->setFrameShape(QFrame::HLine);
    top->addWidget(TopLine);
    top->addWidget(buildTitlePanel());

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *panel = new QVBoxLayout(SSPanel1);
    panel->addWidget(new QLabel(
        U("※標準宅地番号のキーチェックを行います。　　[キ－チェック]　ボタンをクリックしてください。"), SSPanel1));
    auto *exampleRow = new QHBoxLayout;
    auto *exampleBox = new QVBoxLayout;
    // Index 1 is the example above and index 0 the result list below, the reverse of their order
    // on the screen.
    vaSpread1[1] = new SpreadWidget(SSPanel1, &m_example);
    vaSpread1[1]->setObjectName(QStringLiteral("vaSpread1_1"));
    vaSpread1[1]->setFixedHeight(64);
    exampleBox->addWidget(vaSpread1[1]);
    auto *arrows = new QHBoxLayout;
    arrows->setSpacing(0);
    m_partsLead = new QWidget(SSPanel1); // as wide as the columns before the parts, set with the grid's layout
    arrows->addWidget(m_partsLead);
    const char *parts[] = {"↑\n区名", "↑\n用途番号", "↑\n標宅番号"};
    for (size_t i = 0; i < PartLabels.size(); ++i) {
        PartLabels[i] = new QLabel(U(parts[i]), SSPanel1);
        PartLabels[i]->setAlignment(Qt::AlignCenter);
        arrows->addWidget(PartLabels[i]);
    }
    arrows->addStretch(1);
    exampleBox->addLayout(arrows);
    exampleRow->addLayout(exampleBox);
    const char *captions[] = {"キーチェック", "標準宅地番号一括変換へ"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(captions[i]), SSPanel1);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { RunGuarded([&] { SSCommand1_Click(i); }); });
        exampleRow->addWidget(SSCommand1[size_t(i)]);
    }
    exampleRow->addStretch(1);
    panel->addLayout(exampleRow);
    panel->addWidget(new QLabel(U("不一致の標準宅地のみが表示されます。"), SSPanel1));
    vaSpread1[0] = new SpreadWidget(SSPanel1, &m_result);
    vaSpread1[0]->setObjectName(QStringLiteral("vaSpread1_0"));
    panel->addWidget(vaSpread1[0], 1);
    top->addWidget(SSPanel1, 1);
    // Comes last because it measures the example grid and sets the widths of m_partsLead and the
    // part labels, which all have to exist.
    layOutExample();
}

QWidget *SI_OPT_13_Key::buildTitlePanel() {
    SSTitlePanel = new QFrame(this);
    SSTitlePanel->setObjectName(QStringLiteral("SSTitlePanel"));
    TitleRow title(SSTitlePanel, ImText1, ImNumber1);
    // Must precede the addWidget calls, which take the boxes out of ImText1 and ImNumber1.
    title.createBoxes(false);
    title.addPriceDate();
    title.label("鑑定評価員：");
    title.row()->addWidget(ImText1[0]);
    title.label("評価員番号：");
    title.row()->addWidget(ImNumber1[2]);
    title.row()->addSpacing(12);
    title.addTown();
    return SSTitlePanel;
}

// Searches all descendants by object name and gives null for an unknown id.
QAction *SI_OPT_13_Key::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// Row 0 holds the headings and row -1 stands for the whole column. Columns 1 to 7, the lot as
// registered and the verdict, are blue; 8 to 11, the parts of the key, are black. Column 3 is
// hidden but still filled by the check, so the numbering stays the same.
void SI_OPT_13_Key::layOutResult() {
    m_result.SetMaxRows(0);
    m_result.SetMaxCols(kResultCols);
    for (int c = 1; c <= kResultCols; ++c) {
        m_spread.CellValue(c, 0, U(kResultHeaders[c - 1]));
        m_spread.CellForeColor(c, -1, c <= 7 ? kBlue : 0);
    }
    m_spread.CellBackColor(7, -1, kJudgeBack);
    m_spread.CellHidden(3, -1, true);
}

void SI_OPT_13_Key::layOutExample() {
    m_example.SetMaxCols(5);
    m_example.SetMaxRows(1);
    const char *headers[] = {"市区町村№", "市区町村", "標準宅地", "番", "号"};
    for (int c = 1; c <= 5; ++c)
        m_example.SetText(c, 0, U(headers[c - 1]));
    m_example.SetText(0, 1, U("入力例"));
    // The row heading column is as wide as its heading, which the default width cuts after two characters.
    const QHeaderView *rows = vaSpread1[1]->verticalHeader();
    const int margin = rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
    // Text width plus a margin on both sides and 2 pixels to spare: a 36-pixel text with margin 4
    // needs 36 + 8 + 2 = 46. A column already that wide is left alone.
    const int need = rows->fontMetrics().horizontalAdvance(U("入力例")) + 2 * margin + 2;
    if (SpreadWidget::WidthToPixels(m_example.ColWidth(0)) < need)
        m_example.SetColWidth(0, SpreadWidget::PixelsToWidth(need));
    // The example is read column by column: the whole of it stays in sight and each part's label stands under the
    // column that holds it.
    SpreadWidget *grid = vaSpread1[1];
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Follows the widening of the heading column, as the fitted width has to include it; with the
    // scroll bars off, anything beyond it would be out of reach.
    grid->setFixedWidth(grid->ColumnsFitWidth());
    const auto columnPixels = [](GridModel &g, int col) { return SpreadWidget::WidthToPixels(g.ColWidth(col)); };
    // The lead spans the frame, the heading column and columns 1 and 2, so the first label starts
    // under column 3. With a frame of 1 and columns of 46, 60 and 80 pixels it is 187 wide.
    int before = grid->frameWidth() + columnPixels(m_example, 0);
    for (int c = 1; c <= 2; ++c)
        before += columnPixels(m_example, c);
    m_partsLead->setFixedWidth(before);
    // Labels 0, 1 and 2 take the widths of columns 3, 4 and 5, the three parts of the key.
    for (size_t i = 0; i < PartLabels.size(); ++i)
        PartLabels[i]->setFixedWidth(columnPixels(m_example, int(i) + 3));
}

// When the title cannot be read, the boxes keep the text they had.
void SI_OPT_13_Key::readTitle() {
    TitleInfo title;
    if (!ReadTitleInfo(LotWorkFolder(), title))
        return;
    ImText1[0]->setText(title.gszTantoShimei);
    ImText1[1]->setText(title.gszPriceEra);
    ImText1[3]->setText(title.gszCityName);
    ImNumber1[0]->setText(CStr(title.gdPriceYear));
    ImNumber1[1]->setText(CStr(title.gdShikuNo));
    ImNumber1[2]->setText(CStr(title.gdTantoShimeiNo));
}

void SI_OPT_13_Key::Disp() {
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    // Each display starts with an empty list and, by the next call, a hidden second button, so the
    // outcome of an earlier check does not stay and the check has to be run again.
    layOutResult();
    SSCommand1[1]->hide();
    RunGuarded([&] { readTitle(); });
    // The example uses the municipality's own number and name, so it has to follow readTitle. For
    // 千代田区 the third column shows 千代田; the columns for 番 and 号 are not filled here.
    m_example.SetText(1, 1, ImNumber1[1]->text());
    m_example.SetText(2, 1, ImText1[3]->text());
    m_example.SetText(3, 1, withoutKu(ImText1[3]->text()));
}

// Works in two steps: the rows that do not fit are gathered while the database is open, and the
// grid is filled from them afterwards.
void SI_OPT_13_Key::zpfDataCheck(GridModel &result, bool /*unused*/) {
    // Hidden before anything can fail, so an early return does not leave the way to renumbering
    // open on the strength of a former check.
    SSCommand1[1]->hide();
    const double shikuNo = Val(ImNumber1[1]->text());
    const QString name = ImText1[3]->text();
    const QString path = RegisterDbPath(shikuNo);
    if (!FileExists(path)) {
        MsgBox(name + U("　の標準宅地調書が存在しません！") + U("\r\n"), vbOKCancel | vbExclamation);
        return;
    }
    result.ClearText(GridBlock(-1, -1, -1, -1));
    result.SetMaxRows(0);

    int correct = 0;
    std::vector<QStringList> rows;
    const bool opened = WithOpenDatabase(path, [&](Database &db) {
        QStringList where;
        QVariantList params;
        // Conditions are added just for the parts that are filled in; with number 0 and a blank
        // name the whole table is read. Each condition and its parameter are appended together,
        // since the question marks are matched by order. Binding the values also keeps a quote in
        // a name from breaking the SQL.
        if (shikuNo != 0) {
            where << QStringLiteral("市区町村№ = ?");
            params << shikuNo;
        }
        if (const QString city = RTrimBlanks(name); !city.isEmpty()) {
            where << QStringLiteral("市区町村 = ?");
            params << city;
        }
        QString sql = QStringLiteral("SELECT * FROM 主テーブル");
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LotKey key = LotKeyOfRow(rs);
            // Lots that fit are merely counted, for the closing message; continue still runs
            // rs.MoveNext in the loop head.
            if (TokyoStandardLotKeyFits(key)) {
                ++correct;
                continue;
            }
            const double lotNoNo = Nz_Num(rs.Value(QStringLiteral("標準宅地番号№")));
            // The empty first element makes the list index equal the grid column, which counts
            // from 1. Columns 8 to 11 give the key in Tokyo form: municipality 101 becomes "01"
            // (101 - 100), a first number 5 "05" and a second number 7 "007".
            rows.push_back({QString(), shown(key.shikuNo), key.shiku, shown(lotNoNo), key.lotNo, shown(key.lotNo1),
                            shown(key.lotNo2), U("×"), withoutKu(key.shiku),
                            VbFormat(key.shikuNo - 100, QStringLiteral("00")), shown(key.lotNo1, QStringLiteral("00")),
                            shown(key.lotNo2, QStringLiteral("000"))});
        }
        rs.Close();
    });
    // Without this exit a database that did not open would leave no rows and be reported as a
    // check finished normally with 0 lots.
    if (!opened)
        return; // the opener has said why
    // Drawing is held back while the cells are written, so the list appears at once rather than
    // cell by cell.
    result.SetReDraw(false);
    result.SetMaxRows(int(rows.size()));
    // List row r goes to grid row r + 1, because grid row 0 holds the headings.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 1; c <= kResultCols; ++c)
            result.SetText(c, r + 1, rows[size_t(r)][c]);
    result.SetReDraw(true);
    if (result.MaxRows() > 0)
        result.SetActiveCell(1, 1);

    if (!rows.empty()) {
        MsgBox(QString::number(rows.size()) + U(" 件の標準宅地番号の\r\nキーが正しく合いませんでした。\r\n\r\n") +
                   U("[標準宅地番号 一括変換へ] ボタンをクリックし、\r\n標準宅地番号の変換が必要です。\r\n\r\n"),
               vbExclamation | vbOKOnly);
        // The second button is brought out just here, after a check that found mismatches.
        SSCommand1[1]->show();
        return;
    }
    result.SetMaxRows(0);
    MsgBox(QString::number(correct) + U(" 件の標準宅地番号の\r\nキーチェックは正常に終了しました。\r\n\r\n\r\n"),
           vbInformation);
}

void SI_OPT_13_Key::SSCommand1_Click(int index) {
    if (index == 0) {
        zpfDataCheck(m_result, false);
    } else if (index == 1) {
        // The renumbering screen comes back here through its opener's name.
        OpenScreen(ScreenOpenRequest{QStringLiteral("SI_ReName"), {kFormName}});
    }
}

// Going back is the one command carried out; closing leads to closeEvent, which does the clean-up.
// Other ids are ignored.
void SI_OPT_13_Key::RunTool(const QString &toolId) {
    if (toolId == u"ID_戻る")
        close();
}

void SI_OPT_13_Key::closeEvent(QCloseEvent *event) {
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Set before UnloadClosingForm, so a further close event is simply accepted and the grid and
    // the input context are not released twice.
    m_unloaded = true;
    m_spread.EndObject();
    m_ime.ReleaseContext();
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

// The name registered is the one handed to the renumbering screen as its opener, so the two have
// to stay the same for the way back to work.
void RegisterTokyoKeyCheckScreen() {
    RegisterFormFactory(SI_OPT_13_Key::kFormName, [] { return new SI_OPT_13_Key; });
}

} // namespace doza
