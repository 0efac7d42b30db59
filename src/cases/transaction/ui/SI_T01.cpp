#include "cases/transaction/ui/SI_T01.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <span>
#include <utility>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "shell/ui/MainMenu.h"
#include "cases/CardHelpers.h"
#include "cases/TransactionCard.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/calc/ui/frmDlgTax.h"
#include "cases/search/CasePictures.h"
#include "cases/select/ConditionSheets.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/TransactionCaseList.h"
#include "cases/transaction/ui/SI_DOZA.h"
#include "cases/transaction/ui/SI_T01_Lookups.h"
#include "cases/transaction/ui/SI_T01_SOU.h"
#include "common/AddressText.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/MasterLookups.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "grid/ui/frmListBox.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_T01");
const QString kKeyText = QStringLiteral("ImT_T01_1");
const QString kKeyNumber = QStringLiteral("ImN_T01_1");
constexpr int kListPaneTwips = 3600;
constexpr QRgb kTabOn = qRgb(0xEF, 0xB5, 0x16); // &H16B5EF
constexpr QRgb kTabOnText = qRgb(0x30, 0x02, 0x03);
constexpr QRgb kTabOff = qRgb(0xE0, 0xE0, 0xE0);
constexpr QRgb kComputed = qRgb(255, 0, 0);
constexpr int kFactorRows = 12;
constexpr int kFactorCols = 5;

// Every tool of the toolbar and the menu bar, once: one action per tool serves both, so they never disagree.
// Commands whose screens are not part of the program yet stay disabled.
struct Tool {
    const char *id;
    const char *caption;
    bool built;
};
constexpr Tool kTools[] = {
    {"ID_終了", "戻る", true},
    {"ID_一覧表示", "一覧表示", true},
    {"ID_一覧非表示", "一覧非表示", true},
    {"ID_前の事例", "前の事例", true},
    {"ID_次の事例", "次の事例", true},
    {"ID_保存", "保存", true},
    {"ID_印刷", "印刷", false},
    {"ID_クリア", "クリア", true},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除", true},
    {"ID_データ授受", "データ授受...", false},
    {"ID_管理・事例番号置換", "管理番号置換", true},
    {"ID_閲覧情報ﾛｯｸ解除", "閲覧情報ﾛｯｸ解除", true},
    {"ID_閲覧情報取込", "閲覧情報取込...", false},
    {"ID_FD復元", "固定ﾌｧｲﾙ復元", false},
    {"ID_Qv固定Zip読込", "Qv固定Zip読込", false},
    {"ID_地図表示", "地図表示", false},
    {"ID_図面設定", "図面設定", false},
    {"ID_図面パネル", "図面表示", true},
    {"ID_埼玉DOZA", "埼玉DOZA...", true},
    {"ID_土地単価計算上３桁四捨五入", "上３桁四捨五入", true},
    {"ID_土地単価計算上３桁切り捨て", "上３桁切り捨て", true},
    {"ID_土地単価計算小数点第１位四捨五入", "小数点第１位四捨五入", true},
    {"ID_土地単価計算小数点第１位切り捨て", "小数点第１位切り捨て", true},
    {"ID_建物単価計算上３桁四捨五入", "上３桁四捨五入", true},
    {"ID_建物単価計算上３桁切り捨て", "上３桁切り捨て", true},
    {"ID_建物単価計算小数点弟１位四捨五入", "小数点弟１位四捨五入", true},
    {"ID_建物単価計算小数点第１位切り捨て", "小数点第１位切り捨て", true},
    {"ID_RoDezavaシステムのＦＤ復元", "Qv鑑定ﾌｧｲﾙ復元...", false},
    {"ID_Qv鑑定Zip読込", "Qv鑑定Zip読込...", false},
    {"ID_旧型式FD復元", "旧形式固定ﾌｧｲﾙ復元", false},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "旧形式Qv鑑定ﾌｧｲﾙ復元", false},
};

bool toolBuilt(const QString &id) {
    for (const Tool &t : kTools)
        if (id == QString::fromUtf8(t.id))
            return t.built;
    return false;
}

// The button bar left to right and the menus; nullptr is a separator.
const char *const kToolBar[] = {
    "ID_終了", nullptr,         "ID_一覧表示", "ID_一覧非表示",
    nullptr,   "ID_前の事例",   "ID_次の事例", "ID_保存",
    "ID_印刷", nullptr,         "ID_クリア",   "ID_ﾃﾞｰﾀ削除",
    nullptr,   "ID_データ授受", nullptr,       "ID_管理・事例番号置換",
    nullptr,   "ID_FD復元",     nullptr,       "ID_Qv固定Zip読込",
    nullptr,   "ID_地図表示",   nullptr,       "ID_図面設定",
    nullptr,   "ID_図面パネル", nullptr,       "ID_埼玉DOZA",
};
const char *const kFileMenu[] = {"ID_前の事例", "ID_次の事例", "ID_保存", "ID_印刷", nullptr, "ID_終了"};
const char *const kEditMenu[] = {"ID_クリア", "ID_ﾃﾞｰﾀ削除", "ID_管理・事例番号置換", "ID_閲覧情報ﾛｯｸ解除"};
const char *const kLandMenu[] = {"ID_土地単価計算上３桁四捨五入", "ID_土地単価計算上３桁切り捨て",
                                 "ID_土地単価計算小数点第１位四捨五入", "ID_土地単価計算小数点第１位切り捨て"};
const char *const kBuildingMenu[] = {"ID_建物単価計算上３桁四捨五入", "ID_建物単価計算上３桁切り捨て",
                                     "ID_建物単価計算小数点弟１位四捨五入", "ID_建物単価計算小数点第１位切り捨て"};
const char *const kToolMenu[] = {"ID_閲覧情報取込", "ID_図面設定", "ID_地図表示", "ID_埼玉DOZA"};
const char *const kDataMenu[] = {
    "ID_データ授受",   nullptr, "ID_RoDezavaシステムのＦＤ復元",      nullptr, "ID_Qv鑑定Zip読込", nullptr,
    "ID_旧型式FD復元", nullptr, "ID_旧型式RoDezavaシステムのＦＤ復元"};
struct Menu {
    const char *title;
    std::span<const char *const> items;
};
const Menu kMenus[] = {
    {"ﾌｧｲﾙ(&F)", kFileMenu},         {"編集(&E)", kEditMenu},   {"土地単価計算", kLandMenu},
    {"建物単価計算", kBuildingMenu}, {"ツール(&T)", kToolMenu}, {"データ(&D)", kDataMenu},
};

const char *const kPageTitles[] = {"所在及び地番", "街路・交通・環境", "画地・行政・備考", "補正の内容（宅地）",
                                   "補正の内容（見込地）"};
const char *const kTabCaptions[] = {"所在及び\n地番", "街路・交通\n・環境", "画地・行政\n・備考",
                                    "補正の内容\n（宅地）", "補正の内容\n（見込地）"};

QString colourStyle(QRgb back, QRgb text) {
    return QStringLiteral("background-color: %1; color: %2;").arg(QColor(back).name(), QColor(text).name());
}

QString numberText(double v) {
    return v == 0 ? QString() : QString::number(v, 'g', 15);
}

bool isNumberArray(const QString &array) {
    return array.startsWith(QLatin1String("ImN_"));
}

QString factorGridName(int page) {
    return QStringLiteral("vaSpread_T01_%1").arg(page);
}

// The label of the time-adjustment candidate of 時点修正 (index 4) and of the price level's 時点修正率 (index 20).
QString candidateLabelOf(const CardAddress &a) {
    for (int page : {4, 5}) {
        if (a.array != QStringLiteral("ImN_T01_%1").arg(page))
            continue;
        if (a.index == 4)
            return QStringLiteral("Label_Jiten_Syuusei_T01_%1").arg(page);
        if (a.index == 20)
            return QStringLiteral("Label_Jiten_Syuusei2_T01_%1").arg(page);
    }
    return QString();
}

} // namespace

SI_T01::SI_T01(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("取引事例マスタ（宅地、宅地見込地）"));
    m_listGrid = std::make_unique<GridModel>();
    m_conditionGrid = std::make_unique<GridModel>();
    LayOutConditionGrid(*m_conditionGrid, QStringLiteral("取引宅地"));
    for (auto &g : m_factorGrids)
        g = std::make_unique<GridModel>();
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    buildToolbar();
    top->setMenuBar(findChild<QMenuBar *>(QStringLiteral("MenuBar")));
    top->addWidget(findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1")));

    Spt = new QSplitter(Qt::Horizontal, this);
    Spt->setObjectName(QStringLiteral("Spt"));
    top->addWidget(Spt, 1);
    buildListPane();
    buildPages();
    buildPicturePane();
    Spt->setStretchFactor(1, 1);

    DisableSpinButtons(this);
    m_listWrapper = std::make_unique<ClaSpread>();
    m_listWrapper->StartObject(m_listGrid.get());
    SetupTransactionCaseList(*m_listGrid);
    bindRecord();
    RegisterLoadedForm(this, kFormName);
}

SI_T01::~SI_T01() {
    // The record outlives the screen: nothing of this screen may stay behind in it.
    card().setOnChanged(nullptr);
    if (m_listWrapper)
        m_listWrapper->EndObject();
    // The grid views go before the models they show, which are members and die after this body.
    qDeleteAll(findChildren<SpreadWidget *>());
}

CaseCardSession &SI_T01::session() const {
    return transactionCardSession();
}

CardBuffer &SI_T01::card() const {
    return session().card;
}

GridModel *SI_T01::factorGrid(int page) const {
    return page == 4 || page == 5 ? m_factorGrids[page - 4].get() : nullptr;
}

QAction *SI_T01::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

QLineEdit *SI_T01::input(const QString &array, int index) const {
    const auto it = m_inputs.find({array, index});
    return it == m_inputs.end() ? nullptr : qobject_cast<QLineEdit *>(it->second);
}

// --- building the form ---

void SI_T01::buildToolbar() {
    for (const Tool &t : kTools) {
        const QString id = QString::fromUtf8(t.id);
        auto *action = new QAction(QString::fromUtf8(t.caption), this);
        action->setObjectName(id);
        action->setEnabled(t.built);
        connect(action, &QAction::triggered, this, [this, id] {
            ZpfListBoxHide();
            ZpfToolCommand(id);
        });
        m_tools[id] = action;
    }
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const char *id : kToolBar) {
        if (id)
            bar->addAction(m_tools.at(QString::fromUtf8(id)));
        else
            bar->addSeparator();
    }
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("MenuBar"));
    for (const Menu &m : kMenus) {
        QMenu *menu = menus->addMenu(QString::fromUtf8(m.title));
        for (const char *id : m.items) {
            if (id)
                menu->addAction(m_tools.at(QString::fromUtf8(id)));
            else
                menu->addSeparator();
        }
    }
}

void SI_T01::setToolEnabled(const QString &id, bool on) {
    tool(id)->setEnabled(on && toolBuilt(id));
}

void SI_T01::buildListPane() {
    PanLeft = new QWidget(Spt);
    PanLeft->setObjectName(QStringLiteral("PanLeft"));
    auto *layout = new QVBoxLayout(PanLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    PanSearchDisp.push_back(nullptr);
    const char *captions[] = {"検索結果非表示", "最新表示", "一覧開放"};
    for (int i = 1; i <= 3; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i - 1]), PanLeft);
        b->setObjectName(QStringLiteral("PanSearchDisp_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 1) {
                ZpfSpdPaneOpen(false);
            } else if (i == 2) {
                ZpfSearchReDisp(true);
            } else {
                m_listGrid->SetMaxRows(0);
                ZpfSpdPaneCheck();
            }
        });
        PanSearchDisp.push_back(b);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    Spd = new SpreadWidget(PanLeft, m_listGrid.get());
    Spd->setObjectName(QStringLiteral("Spd"));
    layout->addWidget(Spd, 1);
    connect(m_listGrid.get(), &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // Only the user's moves show a case; the screen's own moves have shown theirs already.
        if (newRow != row && newRow >= 1 && !m_closing && m_ownMove == 0)
            QTimer::singleShot(0, this, [this, newRow] {
                if (m_listGrid->ActiveRow() == newRow)
                    ZpfSpdRowDisp(newRow);
            });
    });
    PanLeft->hide();
}

void SI_T01::buildPages() {
    auto *right = new QWidget(Spt);
    right->setObjectName(QStringLiteral("PanRight"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);

    auto *tabs = new QWidget(right);
    tabs->setObjectName(QStringLiteral("SSPanelTop"));
    auto *tabLayout = new QHBoxLayout(tabs);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(kTabCaptions[i]), tabs);
        b->setObjectName(QStringLiteral("MenuButton_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            ZpfListBoxHide();
            SelectTab(i);
        });
        MenuButton.push_back(b);
        tabLayout->addWidget(b);
    }
    LabelTop = new QLabel(tabs);
    LabelTop->setObjectName(QStringLiteral("LabelTop"));
    tabLayout->addWidget(LabelTop, 1);
    m_inputs[{QStringLiteral("LabelTop"), 0}] = LabelTop;
    rightLayout->addWidget(tabs);

    SSScrollMain = new QScrollArea(right);
    SSScrollMain->setObjectName(QStringLiteral("SSScrollMain"));
    SSScrollMain->setWidgetResizable(true);
    rightLayout->addWidget(SSScrollMain, 1);
    auto *holder = new QWidget;
    auto *stack = new QVBoxLayout(holder);
    std::vector<QWidget *> bodies;
    std::vector<QGridLayout *> grids;
    for (int p = 0; p < 5; ++p) {
        auto *panel = new QWidget(holder);
        panel->setObjectName(QStringLiteral("SSPanel_T01_%1").arg(p));
        auto *v = new QVBoxLayout(panel);
        auto *title = new QLabel(QString::fromUtf8(kPageTitles[p]), panel);
        title->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224); font-weight: bold;"));
        v->addWidget(title);
        auto *grid = new QGridLayout;
        v->addLayout(grid);
        SSPanel_T01.push_back(panel);
        bodies.push_back(panel);
        grids.push_back(grid);
        stack->addWidget(panel);
    }
    stack->addStretch();
    SSScrollMain->setWidget(holder);

    // The inputs, three to a row, from the card's item table.
    constexpr int kPerRow = 3;
    std::vector<int> placed(5, 0);
    SSPanel3 = new QWidget(bodies[3]);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    auto *panel3 = new QHBoxLayout(SSPanel3);
    for (const TransactionCardItem &item : TransactionCardItems()) {
        const QString array = QString::fromUtf8(item.array);
        const CardAddress a{array, item.index};
        QWidget *page = bodies[item.page - 1];
        auto *e = new QLineEdit(page);
        e->setObjectName(QStringLiteral("%1_%2").arg(array).arg(item.index));
        auto *caption = new QLabel(QString::fromUtf8(item.caption), page);
        caption->setBuddy(e);
        if (isNumberArray(array)) {
            e->setAlignment(Qt::AlignRight);
            auto *validator = new QDoubleValidator(e);
            validator->setLocale(QLocale::c());
            validator->setNotation(QDoubleValidator::StandardNotation);
            e->setValidator(validator);
            connect(e, &QLineEdit::textEdited, this,
                    [this, a](const QString &t) { userEdited(a, Val(QString(t).remove(QLatin1Char(',')))); });
        } else {
            const int limit = item.byteLimit;
            connect(e, &QLineEdit::textEdited, this, [this, a, e, limit](const QString &t) {
                QString text = t;
                if (limit > 0 && AnsiByteLength(text) > limit) {
                    text = MidByAnsiBytes(text, 1, limit);
                    const QSignalBlocker block(e);
                    e->setText(text);
                }
                userEdited(a, text);
            });
        }
        m_inputs[a] = e;
        m_captions[a] = caption;
        if (a == CardAddress{QStringLiteral("ImN_T01_4"), 23}) {
            panel3->addWidget(caption);
            panel3->addWidget(e);
            continue;
        }
        const int n = placed[item.page - 1]++;
        grids[item.page - 1]->addWidget(caption, n / kPerRow, 2 * (n % kPerRow));
        QWidget *cell = e;
        if (const QString label = candidateLabelOf(a); !label.isEmpty()) {
            // The time-adjustment candidate stands under its input.
            cell = new QWidget(page);
            auto *v = new QVBoxLayout(cell);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(0);
            e->setParent(cell);
            v->addWidget(e);
            auto *candidate = new QLabel(cell);
            candidate->setObjectName(label);
            v->addWidget(candidate);
            m_inputs[{label, 0}] = candidate;
        }
        grids[item.page - 1]->addWidget(cell, n / kPerRow, 2 * (n % kPerRow) + 1);
    }
    buildExtras(bodies);
}

void SI_T01::buildExtras(const std::vector<QWidget *> &pageBodies) {
    auto box = [](QWidget *page) { return static_cast<QVBoxLayout *>(page->layout()); };

    // Page 1: the options, the confirmed flag, the labels and the buttons.
    QWidget *p1 = pageBodies[0];
    auto *row1 = new QHBoxLayout;
    const char *optionCaptions[] = {"公簿", "実測", "公開", "非公開"};
    const char *frames[] = {"計算", "事例区分"};
    for (int g = 0; g < 2; ++g) {
        auto *frame = new QGroupBox(QString::fromUtf8(frames[g]), p1);
        auto *h = new QHBoxLayout(frame);
        auto *group = new QButtonGroup(frame);
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * g + k;
            auto *r = new QRadioButton(QString::fromUtf8(optionCaptions[i]), frame);
            r->setObjectName(QStringLiteral("SSOption_T01_1_%1").arg(i));
            group->addButton(r, i);
            h->addWidget(r);
            SSOption_T01_1.push_back(r);
            m_inputs[{QStringLiteral("SSOption_T01_1"), i}] = r;
            connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
                if (!on)
                    return;
                const int partner = i % 2 == 0 ? i + 1 : i - 1;
                userEdited({QStringLiteral("SSOption_T01_1"), partner}, 0.0);
                userEdited({QStringLiteral("SSOption_T01_1"), i}, 1.0);
            });
        }
        row1->addWidget(frame);
    }
    auto makeCheck = [this](const QString &name, const QString &caption, QWidget *parent) {
        auto *c = new QCheckBox(caption, parent);
        c->setObjectName(name);
        const CardAddress a{name, 0};
        m_inputs[a] = c;
        connect(c, &QCheckBox::toggled, this, [this, a](bool on) { userEdited(a, on ? 1.0 : 0.0); });
        return c;
    };
    SSCheck_T01_3 = makeCheck(QStringLiteral("SSCheck_T01_3"), QStringLiteral("確定フラグ"), p1);
    row1->addWidget(SSCheck_T01_3);
    lblHyokainCD = new QLabel(p1);
    lblHyokainCD->setObjectName(QStringLiteral("lblHyokainCD"));
    m_inputs[{QStringLiteral("lblHyokainCD"), 0}] = lblHyokainCD;
    LabelNobeyuka = new QLabel(p1);
    LabelNobeyuka->setObjectName(QStringLiteral("LabelNobeyuka"));
    m_inputs[{QStringLiteral("LabelNobeyuka"), 0}] = LabelNobeyuka;
    row1->addWidget(lblHyokainCD);
    row1->addWidget(LabelNobeyuka);
    CSCmd_T01_1_7 = new QPushButton(QStringLiteral("管理呼出"), p1);
    CSCmd_T01_1_7->setObjectName(QStringLiteral("CSCmd_T01_1_7"));
    connect(CSCmd_T01_1_7, &QPushButton::clicked, this, [this] { ZpfKanriCall(); });
    CSCmd_T01_1_8 = new QPushButton(QStringLiteral("地図表示"), p1);
    CSCmd_T01_1_8->setObjectName(QStringLiteral("CSCmd_T01_1_8"));
    CSCmd_T01_1_8->setEnabled(false);
    row1->addWidget(CSCmd_T01_1_7);
    row1->addWidget(CSCmd_T01_1_8);
    row1->addStretch();
    box(p1)->insertLayout(1, row1);

    // Page 2.
    SSCheck_T01_2 = makeCheck(QStringLiteral("SSCheck_T01_2"), QStringLiteral("接面道路なし"), pageBodies[1]);
    box(pageBodies[1])->insertWidget(1, SSCheck_T01_2);

    // Pages 4 and 5: notices, modes, the factor grids.
    lblJitenCalcMode.assign(6, nullptr);
    Label_HYOUJUN.assign(2, nullptr);
    for (int page : {4, 5}) {
        QWidget *p = pageBodies[page - 1];
        auto *notice = new QLabel(
            page == 4
                ? QStringLiteral("土地の種別が 『見込地』 なので、(５)補正の内容（見込地）で入力してください。")
                : QStringLiteral("土地の種別が　『見込地でない』　場合は、(４)補正の内容（宅地）で入力してください。"),
            p);
        notice->setObjectName(QStringLiteral("SSPanel_%1_1").arg(page));
        notice->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: rgb(255, 0, 0);"));
        (page == 4 ? SSPanel_4_1 : SSPanel_5_1) = notice;
        notice->hide();
        box(p)->insertWidget(1, notice);
        auto *modes = new QHBoxLayout;
        auto *mode = new QLabel(p);
        mode->setObjectName(QStringLiteral("lblJitenCalcMode_%1").arg(page));
        lblJitenCalcMode[page] = mode;
        auto *round = new QLabel(QStringLiteral("整数(四捨五入)"), p);
        round->setObjectName(QStringLiteral("Label_HYOUJUN_%1").arg(page - 4));
        round->hide();
        Label_HYOUJUN[page - 4] = round;
        modes->addWidget(mode);
        modes->addWidget(round);
        if (page == 4) {
            SSCheck_T01_4 = makeCheck(QStringLiteral("SSCheck_T01_4"), QStringLiteral("建付減価の補正（斜線）"), p);
            modes->addWidget(SSCheck_T01_4);
        }
        modes->addStretch();
        box(p)->addLayout(modes);

        GridModel &g = *m_factorGrids[page - 4];
        g.SetMaxCols(kFactorCols);
        g.SetMaxRows(kFactorRows);
        g.SetText(1, 0, QStringLiteral("条件"));
        g.SetText(2, 0, QStringLiteral("ｺｰﾄﾞ"));
        g.SetText(3, 0, QStringLiteral("内　　容"));
        g.SetText(4, 0, QStringLiteral("その他を選択した時の内容"));
        g.SetText(5, 0, QStringLiteral("率"));
        for (int col : {2, 5})
            g.SetTypeHAlign(GridBlock(col, kGridAll), 1);
        g.SetColWidth(1, 10);
        g.SetColWidth(3, 24);
        g.SetColWidth(4, 24);
        auto *view = new SpreadWidget(p, &g);
        view->setObjectName(factorGridName(page));
        view->setMinimumHeight(TwipsToPixels(4000));
        box(p)->addWidget(view);
        const QString name = factorGridName(page);
        connect(&g, &GridModel::Change, this, [this, &g, name](int col, int row) {
            userEdited(CardAddress::Cell(name, col, row), g.GetText(col, row));
        });
    }
    Cmb_T01_4 = new QComboBox(SSPanel3);
    Cmb_T01_4->setObjectName(QStringLiteral("Cmb_T01_4_0"));
    Cmb_T01_4->setEditable(true);
    m_inputs[{QStringLiteral("Cmb_T01_4"), 0}] = Cmb_T01_4;
    connect(Cmb_T01_4, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        userEdited({QStringLiteral("Cmb_T01_4"), 0}, t);
    });
    auto *panel3 = static_cast<QHBoxLayout *>(SSPanel3->layout());
    panel3->insertWidget(0, Cmb_T01_4);
    panel3->insertWidget(0, new QLabel(QStringLiteral("用途区分"), SSPanel3));
    SSPanel3->hide();
    box(pageBodies[3])->insertWidget(2, SSPanel3);
    buildCorrectionPages();
    AddCardLookupButtons(*this, pageBodies);
    setUpEntryRules(pageBodies);
    buildCardCommands(pageBodies);
}

void SI_T01::buildPicturePane() {
    PanPic = new QWidget(Spt);
    PanPic->setObjectName(QStringLiteral("PanPic"));
    auto *v = new QVBoxLayout(PanPic);
    auto *head = new QHBoxLayout;
    cmdClosePic = new QPushButton(QStringLiteral("<< 閉じる"), PanPic);
    cmdClosePic->setObjectName(QStringLiteral("cmdClosePic"));
    connect(cmdClosePic, &QPushButton::clicked, this, [this] { ZpfPicPanel(false); });
    chkZoom = new QCheckBox(QStringLiteral("拡大表示"), PanPic);
    chkZoom->setObjectName(QStringLiteral("chkZoom"));
    connect(chkZoom, &QCheckBox::toggled, this, [this] { ZpfPicZoom(); });
    head->addWidget(cmdClosePic);
    head->addWidget(chkZoom);
    head->addStretch();
    v->addLayout(head);
    auto *scroll = new QScrollArea(PanPic);
    auto *frames = new QWidget;
    auto *fv = new QVBoxLayout(frames);
    const char *names[] = {"J_Map1", "J_Map2"};
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QWidget(frames);
        frame->setObjectName(QStringLiteral("sspPanel_%1").arg(i));
        auto *f = new QVBoxLayout(frame);
        auto *pic = new QLabel(frame);
        pic->setObjectName(QStringLiteral("Pic_%1").arg(i));
        auto *name = new QLabel(frame);
        name->setObjectName(QString::fromUtf8(names[i]));
        auto *cannot = new QLabel(QStringLiteral("このファイルは表示できません"), frame);
        cannot->setObjectName(QStringLiteral("sspPic_%1").arg(i));
        cannot->hide();
        f->addWidget(pic, 1);
        f->addWidget(cannot);
        f->addWidget(name);
        m_inputs[{QStringLiteral("Pic"), i}] = pic;
        m_inputs[{QString::fromUtf8(names[i]), 0}] = name;
        fv->addWidget(frame);
        sspPanel.push_back(frame);
    }
    fv->addStretch();
    scroll->setWidget(frames);
    v->addWidget(scroll, 1);
    PanPic->hide();
}

// --- the record and the widgets ---

void SI_T01::bindRecord() {
    card().setOnChanged([this](const CardAddress &a) {
        if (!(a == m_editing))
            writeWidget(a);
    });
    writeAllWidgets();
}

void SI_T01::writeWidget(const CardAddress &a) {
    const CardBuffer &c = card();
    ++m_binding;
    if (a.row >= 0) {
        for (int page : {4, 5})
            if (a.array == factorGridName(page) && a.row <= kFactorRows && a.index <= kFactorCols)
                m_factorGrids[page - 4]->SetText(a.index, a.row, c.cell(a.array, a.index, a.row));
    } else if (const auto it = m_inputs.find(a); it != m_inputs.end()) {
        QWidget *w = it->second;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(isNumberArray(a.array) ? numberText(c.number(a.array, a.index)) : c.text(a.array, a.index));
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            r->setChecked(c.number(a.array, a.index) == 1);
        } else if (auto *k = qobject_cast<QCheckBox *>(w)) {
            k->setChecked(c.number(a.array, a.index) == 1);
        } else if (auto *b = qobject_cast<QComboBox *>(w)) {
            b->setCurrentText(c.text(a.array, a.index));
        } else if (auto *l = qobject_cast<QLabel *>(w); l && a.array == QLatin1String("Pic")) {
            // A drawing shrunk to the box, never enlarged; one the card cannot draw shows the panel.
            const QString path = c.text(a.array, a.index);
            const QImage picture = path.isEmpty() ? QImage() : Jirei_DrawPicture(path, l->width(), l->height());
            const bool drawn = !picture.isNull();
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setPixmap(drawn ? QPixmap::fromImage(picture) : QPixmap());
            if (auto *cannot = findChild<QLabel *>(QStringLiteral("sspPic_%1").arg(a.index)))
                cannot->setVisible(!c.visible({QStringLiteral("sspPic"), a.index}) ? !path.isEmpty() && !drawn : true);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // Captions keep the CR LF of the record; a label breaks its line at the LF alone.
            l->setText(c.text(a.array, a.index).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }
    --m_binding;
}

void SI_T01::writeAllWidgets() {
    for (const auto &[a, w] : m_inputs)
        writeWidget(a);
    for (int page : {4, 5})
        for (int row = 1; row <= kFactorRows; ++row)
            for (int col = 1; col <= kFactorCols; ++col)
                writeWidget(CardAddress::Cell(factorGridName(page), col, row));
}

// Colours, enabled and visible states of the inputs as the record holds them; the computed values in red.
void SI_T01::applyLooks() {
    const CardBuffer &c = card();
    for (const auto &[a, w] : m_inputs) {
        auto *e = qobject_cast<QLineEdit *>(w);
        if (!e)
            continue;
        QString style;
        if (const QColor back = c.colour(a); back.isValid())
            style += QStringLiteral("background-color: %1;").arg(back.name());
        QColor text = c.colour(a, CardBuffer::ColourRole::Value);
        if (!text.isValid() && std::find(m_computed.begin(), m_computed.end(), a) != m_computed.end())
            text = QColor(kComputed);
        if (text.isValid())
            style += QStringLiteral("color: %1;").arg(text.name());
        e->setStyleSheet(style);
        e->setEnabled(c.enabled(a));
        e->setReadOnly(!c.enabled(a));
        e->setVisible(c.visible(a));
        if (const auto caption = m_captions.find(a); caption != m_captions.end())
            caption->second->setVisible(c.visible(a));
    }
    for (const auto &[a, b] : m_cardButtons) {
        b->setEnabled(c.enabled(a));
        b->setVisible(c.visible(a));
    }
    showPanelColours();
}

// Panels whose colours the record holds: the viewing information's frame and the land type's label.
void SI_T01::showPanelColours() {
    const CardBuffer &c = card();
    const std::pair<CardAddress, QWidget *> panels[] = {
        {{QStringLiteral("SSPanel1"), 0}, SSPanel1},
        {{QStringLiteral("MsgPanel_T01_1"), 6}, m_captions.at({kKeyText, 11})},
    };
    for (const auto &[a, w] : panels) {
        if (!w)
            continue;
        QString style;
        if (const QColor back = c.colour(a); back.isValid())
            style += QStringLiteral("background-color: %1;").arg(back.name());
        if (const QColor text = c.colour(a, CardBuffer::ColourRole::Value); text.isValid())
            style += QStringLiteral("color: %1;").arg(text.name());
        // A frame's colour stays its own, not its inputs'.
        const QString name = w->objectName();
        w->setStyleSheet(name.isEmpty() ? style : QStringLiteral("#%1 { %2 }").arg(name, style));
    }
}

void SI_T01::userEdited(const CardAddress &a, const QVariant &value) {
    if (m_binding)
        return;
    // The edited widget already shows the value; every other input the change touches is written.
    const CardAddress previous = std::exchange(m_editing, a);
    card().set(a, value);
    m_editing = previous;
    entryChanged(a);
    CaseCardSession &s = session();
    if (!s.loading && s.recalc)
        ignoringErrors([&] { s.recalc(card(), false); });
}

// --- cases ---

void SI_T01::loadCase(const CaseLoadOptions &options) {
    CaseLoadOptions o = options;
    o.showPictures = true;
    ignoringErrors([&] { session().Load(card(), o); });
    caseShown();
}

void SI_T01::saveCase() {
    ignoringErrors([&] { session().Save(card()); });
}

void SI_T01::caseShown() {
    T01RefreshDisplays(card());
    // The land-type warning follows the case now shown, not the one shown before it.
    doza::CheckTotiShubetu(card(), session().current, false);
    showRuleDisplays();
    applyLooks();
    followLandType();
    const bool map = ZpfCheckMapBtnEnable() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
    setToolEnabled(QStringLiteral("ID_地図表示"), map);
    CSCmd_T01_1_8->setEnabled(map);
}

void SI_T01::followLandType() {
    const bool prospective = IsProspectiveLandType(card().text(kKeyText, 11));
    SSPanel_4_1->setVisible(prospective);
    SSPanel_5_1->setVisible(!prospective);
}

bool SI_T01::ZpfCheckMapBtnEnable() const {
    return TransactionMapAvailable(card(), appContext().gszMapSwitch);
}

// --- opening ---

void SI_T01::Disp(const QVariantList &args) {
    const QVariant from = args.value(0);
    if (QObject *o = from.value<QObject *>())
        m_caller = qobject_cast<QWidget *>(o);
    else
        m_callerName = from.toString();

    CaseCardSession &s = session();
    CardBuffer &c = card();
    // The screen key: the caller's remembered key for this screen when it left one (the main menu empties it).
    QVariantMap &keys = ScreenKeys(kFormName);
    if (keys.contains(QStringLiteral("管理１"))) {
        s.current = {keys.value(QStringLiteral("管理１")).toString(), keys.value(QStringLiteral("管理２")).toDouble()};
        keys.clear();
    }
    setWindowTitle(QStringLiteral("取引事例マスタ（宅地、宅地見込地）") + QStringLiteral(" [") + JireiDB_Folder() +
                   QStringLiteral("]"));
    setToolEnabled(QStringLiteral("ID_図面設定"), false);
    setToolEnabled(QStringLiteral("ID_地図表示"), false);
    CSCmd_T01_1_8->setEnabled(false);
    ignoringErrors([&] {
        const QString path = s.OwnPath();
        if (path.isEmpty())
            return;
        MakeFolderTree(QFileInfo(path).path());
        if (!FileExists(path)) {
            Database db;
            Create_TorihikiDB(QStringLiteral("SI_T01"), path, db);
        }
    });
    LabelTop->setText(s.current.kanri1 + QStringLiteral("－") + CaseKeyNumberText(s.current.kanri2));
    s.cardState = 0;
    c.setText(kKeyText, 0, s.current.kanri1);
    c.setNumber(kKeyNumber, 0, s.current.kanri2);
    s.current = {};
    s.kind().clear(c);
    loadCase();
    workFile().gvBatchMode = 0;
    {
        const QSignalBlocker block(chkZoom);
        chkZoom->setChecked(Val(ReadIni(kFormName, QStringLiteral("chkZoom"))) != 0);
    }
    m_listGrid->SetMaxRows(0);
    ZpfSpdPaneCheck();
    c.setVisible({kKeyText, 45}, gtSettings().CardKanaEdit == 1);
    ZpfInit();

    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    // The card fills the work area: its pages are laid out for the whole window.
    FormFrame(this)->showMaximized();
    show();
    firstActivation();
    ZpfRe_Disp();
}

void SI_T01::ZpfInit() {
    SSScrollMain->verticalScrollBar()->setValue(0);
    SSScrollMain->horizontalScrollBar()->setValue(0);
    ignoringErrors([&] { Grid_LoadColumns(*m_listGrid, kFormName, QStringLiteral("Spd")); });
    m_listGrid->SetEditEnterAction(kEnterNext);
    m_searchKey.clear();
    tool(QStringLiteral("ID_閲覧情報取込"))->setVisible(folders().giJireiStoreMode != 0);
    const QString mode =
        gtSettings().SalesTimeRateAuto == 1 ? QStringLiteral("自動計算モード") : QStringLiteral("手入力モード");
    lblJitenCalcMode[4]->setText(mode);
    lblJitenCalcMode[5]->setText(mode);
}

void SI_T01::firstActivation() {
    if (m_activated)
        return;
    m_activated = true;
    const SettingsRecord &set = gtSettings();
    m_computed.clear();
    if (set.UnitPriceCalc != 0)
        m_computed.push_back({kKeyNumber, 12});
    if (set.BuildingUnitPriceCalc != 0)
        m_computed.push_back({kKeyNumber, 15});
    if (set.CopyUnitPriceToVacant != 0)
        m_computed.push_back({kKeyNumber, 13});
    SelectTab(0);
    const QString width = ReadIni(kFormName, QStringLiteral("PanPicWidth"));
    if (!width.isEmpty() && Val(width) != 0)
        ZpfPicPanel(true, int(Val(width)));
    else
        ZpfPicPanel(false);
}

void SI_T01::ZpfRe_Disp() {
    CaseCardSession &s = session();
    CardBuffer &c = card();
    if (s.cardState == 1) {
        c.setText(kKeyText, 0, s.current.kanri1);
        c.setNumber(kKeyNumber, 0, s.current.kanri2);
        loadCase();
        s.cardState = 0;
    }
    if (s.recalc)
        ignoringErrors([&] { s.recalc(c, false); });
    followLandType();
    const SettingsRecord &set = gtSettings();
    const bool autoRate = set.SalesTimeRateAuto == 1;
    auto markComputed = [this](const CardAddress &a) {
        if (std::find(m_computed.begin(), m_computed.end(), a) == m_computed.end())
            m_computed.push_back(a);
    };
    if (defaultInfo().gaSetteiPrefCode[0] == 9) {
        if (autoRate) {
            markComputed({QStringLiteral("ImN_T01_4"), 4});
            markComputed({QStringLiteral("ImN_T01_4"), 20});
        }
        if (set.StandardizeByTable == 1)
            SSPanel3->show();
    }
    if (autoRate) {
        markComputed({QStringLiteral("ImN_T01_5"), 4});
        markComputed({QStringLiteral("ImN_T01_5"), 20});
    }
    for (QLabel *l : Label_HYOUJUN)
        l->setVisible(set.StandardizeIntegerRound == 1);
    const bool caseNumbers =
        ReadIni(QStringLiteral("jireiNo"), QStringLiteral("Visble"), AppPath() + QStringLiteral("/QvSystemAdmin.ini"))
            .trimmed() == u"1";
    c.setEnabled({kKeyText, 2}, caseNumbers);
    c.setEnabled({kKeyNumber, 4}, caseNumbers);
    for (int button : {5, 6})
        c.setVisible({QStringLiteral("CSCmd_T01_1"), button}, caseNumbers);
    applyLooks();
}

// --- tabs and panes ---

void SI_T01::SelectTab(int index) {
    if (index < 0 || index >= int(MenuButton.size()))
        return;
    m_tab = index;
    for (int i = 0; i < int(MenuButton.size()); ++i)
        MenuButton[i]->setStyleSheet(i == index ? colourStyle(kTabOn, kTabOnText) : colourStyle(kTabOff, 0));
    int y = 0;
    for (int i = 0; i < index; ++i)
        y += SSPanel_T01[i]->sizeHint().height();
    if (SSPanel_T01[index]->y() > 0)
        y = SSPanel_T01[index]->y();
    if (SSScrollMain->verticalScrollBar()->value() != y)
        SSScrollMain->verticalScrollBar()->setValue(y);
}

void SI_T01::ZpfSpdPaneCheck() {
    if (m_listGrid->MaxRows() > 0) {
        if (!PanLeft->isHidden())
            return;
        const bool noList = gtSettings().CardNoDataList == 1;
        tool(QStringLiteral("ID_一覧表示"))->setVisible(noList);
        tool(QStringLiteral("ID_一覧非表示"))->setVisible(!noList);
        PanLeft->setVisible(true);
        ZpfSpdPaneOpen(!noList);
        return;
    }
    tool(QStringLiteral("ID_一覧表示"))->setVisible(false);
    tool(QStringLiteral("ID_一覧非表示"))->setVisible(false);
    ZpfSpdPaneOpen(false);
    PanLeft->setVisible(false);
}

void SI_T01::ZpfSpdPaneOpen(bool open) {
    QList<int> sizes = Spt->sizes();
    if (open) {
        int twips = listPaneTwips();
        if (const double kept = Val(ReadIni(kFormName, QStringLiteral("PanLeftWidth"))); kept != 0)
            twips = int(kept);
        sizes[0] = TwipsToPixels(twips);
    } else if (!PanLeft->isHidden() || PixelsToTwips(sizes[0]) > 50) {
        sizes[0] = 0;
    }
    Spt->setSizes(sizes);
}

int SI_T01::listPaneTwips() const {
    // Wide enough for the key and the case number (columns 2 to 6), never below the designed width.
    int pixels = Spd->verticalHeader()->sizeHint().width() + 2 * Spd->frameWidth() +
                 Spd->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Spd);
    for (int col = 1; col <= 6; ++col)
        if (!m_listGrid->ColHidden(col))
            pixels += SpreadWidget::WidthToPixels(m_listGrid->ColWidth(col));
    return std::max(kListPaneTwips, PixelsToTwips(pixels));
}

void SI_T01::ZpfPicPanel(bool show, int widthTwips) {
    QList<int> sizes = Spt->sizes();
    if (show) {
        sizes[2] = TwipsToPixels(widthTwips != 0 ? widthTwips : chkZoom->isChecked() ? 7650 : 5000);
        PanPic->setVisible(true);
    } else {
        sizes[2] = 0;
        PanPic->setVisible(false);
    }
    Spt->setSizes(sizes);
}

void SI_T01::ZpfPicZoom() {
    const bool zoom = chkZoom->isChecked();
    for (QWidget *frame : sspPanel)
        frame->setFixedSize(TwipsToPixels(zoom ? 7650 : 5100), TwipsToPixels(zoom ? 5850 : 3900));
    if (!PanPic->isHidden()) {
        QList<int> sizes = Spt->sizes();
        sizes[2] = TwipsToPixels(zoom ? 7650 : 5100);
        Spt->setSizes(sizes);
    }
}

// --- the list ---

void SI_T01::ZpfSearchReDisp(bool saveFirst, const QString &mode) {
    if (saveFirst)
        saveCase();
    m_listGrid->SetReDraw(false);
    const QString m = mode.isEmpty() ? TransactionListModeSetting() : mode;
    {
        HourglassCursor wait;
        ++m_ownMove;
        ignoringErrors(
            [&] { FillTransactionCaseList(session().OwnPath(), m, m_searchKey, *m_conditionGrid, *m_listGrid); });
        --m_ownMove;
    }
    const CardBuffer &c = card();
    const int row = FindTransactionListRow(*m_listGrid, {c.text(kKeyText, 0), c.number(kKeyNumber, 0)});
    m_listGrid->SetReDraw(true);
    // A list without the shown case leaves the card as it is.
    if (row > 0)
        ZpfSpdRowDisp(row);
}

void SI_T01::ZpfSpdRowDisp(int row) {
    if (row < 1 || row > m_listGrid->MaxRows())
        return;
    const CaseKey key = TransactionListRowKey(*m_listGrid, row);
    CardBuffer &c = card();
    c.setText(kKeyText, 0, key.kanri1);
    c.setNumber(kKeyNumber, 0, key.kanri2);
    session().cardState = 0;
    loadCase();
    ++m_ownMove;
    m_listGrid->SetActiveCell(2, row);
    --m_ownMove;
}

void SI_T01::ZpfSpdMove(int direction) {
    const int row = m_listGrid->ActiveRow();
    if (direction == 1) {
        if (row <= 1) {
            MsgBox(QStringLiteral("最初のデータです。"), vbInformation);
            return;
        }
        ZpfSpdRowDisp(row - 1);
    } else if (direction == 2) {
        if (row >= m_listGrid->MaxRows()) {
            MsgBox(QStringLiteral("最後のデータです。"), vbInformation);
            return;
        }
        ZpfSpdRowDisp(row + 1);
    }
}

void SI_T01::ZpfKanriCall() {
    const QString key = card().text(kKeyText, 0);
    if (key.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("管理番号を指定してください！"), vbExclamation);
        return;
    }
    m_searchKey = key;
    ZpfSearchReDisp(true, QStringLiteral("0"));
    ZpfSpdPaneCheck();
}

// --- commands ---

void SI_T01::ZpfToolCommand(const QString &id) {
    if (QAction *action = tool(id); action && !action->isEnabled())
        return;
    CardBuffer &c = card();
    if (id == u"ID_終了") {
        close();
    } else if (id == u"ID_一覧表示" || id == u"ID_一覧非表示") {
        const bool open = id == u"ID_一覧表示";
        ZpfSpdPaneOpen(open);
        tool(QStringLiteral("ID_一覧表示"))->setVisible(!open);
        tool(QStringLiteral("ID_一覧非表示"))->setVisible(open);
    } else if (id == u"ID_前の事例" || id == u"ID_次の事例") {
        const int direction = id == u"ID_前の事例" ? 1 : 2;
        if (m_listGrid->MaxRows() > 0)
            ZpfSpdMove(direction);
        else
            loadCase({direction});
        MenuButton[0]->setFocus();
        followLandType();
    } else if (id == u"ID_保存") {
        loadCase();
        input(kKeyText, 0)->setFocus();
    } else if (id == u"ID_クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbYesNo | vbQuestion) == vbYes)
            clearShownCase();
        ZpfSearchReDisp(false);
    } else if (id == u"ID_ﾃﾞｰﾀ削除") {
        ZpfDeleteCase();
    } else if (id == u"ID_管理・事例番号置換") {
        ZpfKeyReplace();
    } else if (id == u"ID_閲覧情報ﾛｯｸ解除") {
        ZpfEturanLock(false);
    } else if (const std::optional<UnitPriceTool> price = UnitPriceToolOf(id)) {
        UnitPriceCommand(price->land, price->rule);
    } else if (id == u"ID_図面パネル") {
        ZpfPicPanel(true);
    } else if (id == u"ID_埼玉DOZA") {
        SI_DOZA(c, this).Disp();
    } else if (id == u"ID_土地総額計算表") {
        SI_T01_SOU::Open(c, this);
    }
}

// --- leaving ---

bool SI_T01::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && m_activated && !m_closing)
        ZpfRe_Disp();
    return QWidget::event(event);
}

void SI_T01::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    ZpfListBoxHide();
    saveCase();
    session().current = {};
    const QList<int> sizes = Spt->sizes();
    WriteIni(kFormName, QStringLiteral("PanPicWidth"), QString(),
             PanPic->isHidden() ? QStringLiteral("0") : QString::number(PixelsToTwips(sizes[2])));
    if (!PanLeft->isHidden())
        WriteIni(kFormName, QStringLiteral("PanLeftWidth"), QString(), QString::number(PixelsToTwips(sizes[0])));
    WriteIni(kFormName, QStringLiteral("chkZoom"), QString(),
             chkZoom->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_activated)
        ignoringErrors([&] { Grid_SaveColumns(*m_listGrid, kFormName, QStringLiteral("Spd")); });
    card().setOnChanged(nullptr);

    const QPointer<QWidget> caller = m_caller;
    const QString callerName = m_callerName;
    UnloadFormByHwnd(this);
    event->accept();
    if (QWidget *frame = FormFrame(this); frame != this)
        frame->close();

    if (caller) {
        InvokeDisp(caller, {});
        return;
    }
    if (!callerName.isEmpty()) {
        if (callerName.compare(QStringLiteral("SI_MENU1"), Qt::CaseInsensitive) == 0)
            ShowMainMenu();
        else if (ScreenAvailable(callerName))
            OpenScreen({callerName, {}});
        return;
    }
    switch (menuContext().giReturnScreen) {
    case 13:
        if (ScreenAvailable(QStringLiteral("SI_05")))
            OpenScreen({QStringLiteral("SI_05"), {}});
        return;
    case 4006:
        if (QWidget *list = FindLoadedForm(QStringLiteral("SI_OPT_007")))
            list->setEnabled(true);
        return;
    case 21:
        return;
    default:
        ShowMainMenu();
        return;
    }
}

// --- entry rules and the pick list ---

void SI_T01::setUpEntryRules(const std::vector<QWidget *> &pageBodies) {
    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this, &SI_T01::pr_fmListBox_ListEnter);
    // The warning panels and labels the rules write, under the inputs of their page.
    CardBuffer &c = card();
    T01InitPanels(c);
    for (const T01PanelItem &p : T01Panels()) {
        const CardAddress a{QString::fromUtf8(p.array), p.index};
        auto *label = new QLabel(pageBodies[p.page - 1]);
        label->setObjectName(QStringLiteral("%1_%2").arg(a.array).arg(a.index));
        label->setWordWrap(true);
        if (p.warning)
            label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: rgb(255, 0, 0);"));
        static_cast<QVBoxLayout *>(pageBodies[p.page - 1]->layout())->addWidget(label);
        m_inputs[a] = label;
        m_ruleLabels[a] = label;
        writeWidget(a);
    }
    for (const auto &[a, w] : m_inputs) {
        if (T01InputPage(a) == 0)
            continue;
        m_addressOf[w] = a;
        w->installEventFilter(this);
    }
    showRuleDisplays();
}

T01EntryHooks SI_T01::entryHooks() {
    T01EntryHooks h;
    h.timeRecompute = [this] {
        if (isActiveCard())
            T01TimeRecompute(card());
    };
    h.mapRefresh = [this] {
        const bool map = ZpfCheckMapBtnEnable() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
        setToolEnabled(QStringLiteral("ID_地図表示"), map);
        CSCmd_T01_1_8->setEnabled(map);
    };
    h.drawingTool = [this](bool on) { setToolEnabled(QStringLiteral("ID_図面設定"), on); };
    h.landTypeCheck = [this] { CheckTotiShubetu(); };
    return h;
}

void SI_T01::showRuleDisplays() {
    const CardBuffer &c = card();
    for (const auto &[a, label] : m_ruleLabels)
        label->setVisible(c.visible(a));
    followLandType();
    showPanelColours();
}

bool SI_T01::eventFilter(QObject *watched, QEvent *event) {
    const auto it = m_addressOf.find(watched);
    if (it == m_addressOf.end() || m_closing)
        return QWidget::eventFilter(watched, event);
    const CardAddress a = it->second;
    const bool pageOneNumber = a.array == u"ImN_T01_1";
    switch (event->type()) {
    case QEvent::FocusIn:
        entryFocused(a);
        break;
    case QEvent::FocusOut:
        if (pageOneNumber)
            ignoringErrors([&] { T01NumberLeft(card(), a.index, entryHooks()); });
        break;
    case QEvent::MouseButtonDblClick:
        entryDoubleClicked(a);
        return true;
    case QEvent::MouseButtonPress:
        if (a.array == u"ImN_T01_3") // a click into a page-3 number hides the list even with the focus there
            ZpfListBoxHide();
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && pageOneNumber)
            if (QMenu *menu = EntryPopup(a)) {
                menu->exec(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
                return true;
            }
        break;
    case QEvent::MouseButtonRelease:
        if (a.array == u"SSOption_T01_1")
            ignoringErrors([&] { T01SizeOptionMouse(card(), a.index); });
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EntryEnter(a);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (pageOneNumber && (key == Qt::Key_Return || key == Qt::Key_Enter))
            ignoringErrors([&] { Keisan_Card_T01(card(), QStringLiteral("SI_T01_1")); });
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SI_T01::ZpfListBoxHide() {
    m_listOwner.Release();
    if (m_pickList) {
        m_pickList->hide();
        m_pickList->SetCaption(QString());
    }
}

void SI_T01::entryFocused(const CardAddress &a) {
    const int page = T01InputPage(a);
    // Options and the number inputs of pages 2 and 3 only hide the list.
    if (a.array == u"SSOption_T01_1" || a.array == u"ImN_T01_2" || a.array == u"ImN_T01_3") {
        ZpfListBoxHide();
        m_listOwner.tab = page;
        return;
    }
    m_listOwner.tab = page;
    const int owner = T01ListOwnerIndex(a);
    if (m_listOwner.index[page] == owner)
        return;
    ZpfListBoxHide();
    m_listOwner.tab = page;
    QWidget *w = m_inputs.at(a);
    m_pickList->SetPos(w, false, 0, 0, 0, 0, false);
    const std::optional<T01ListRequest> r = T01ListFor(card(), a);
    if (!r)
        return;
    m_listOwner.index[page] = owner;
    m_pickList->SetListColors(r->phrase ? kChoiceListBackColor : kCodeListBackColor, m_pickList->ListTextColor());
    PickListState &p = pickList();
    p.gszMdbPath = r->master;
    p.giPickListType = static_cast<qint16>(r->kind);
    p.giPickListWidth = static_cast<qint16>(r->width);
    ignoringErrors([&] {
        if (r->sized) {
            m_pickList->ScreenHeight(this, 4300);
            m_pickList->ScreenWidth(this, 2400);
            m_pickList->GET_MST(r->master, static_cast<qint16>(r->kind), static_cast<qint16>(r->width));
            return;
        }
        m_pickList->ShowForm(false);
        QString master = r->master;
        Mst_FillPickListInto(*m_pickList, QStringLiteral("frmListBox"), master, static_cast<qint16>(r->kind),
                             static_cast<qint16>(r->width));
    });
    if (!r->selectName.isEmpty())
        List_SelectByCode(ListControl(m_pickList->List1()), r->selectName, r->selectBytes);
    if (r->selectRow >= 0 && r->selectRow < m_pickList->ListCount())
        ListControl(m_pickList->List1()).setListIndex(r->selectRow);
}

void SI_T01::refillList() {
    const PickListState &p = pickList();
    ignoringErrors([&] { m_pickList->GET_MST(p.gszMdbPath, p.giPickListType, p.giPickListWidth); });
}

void SI_T01::entryDoubleClicked(const CardAddress &a) {
    T01DoubleClickResult r;
    ignoringErrors([&] { r = T01DoubleClicked(card(), a, entryHooks()); });
    switch (r.action) {
    case T01DoubleClick::Register:
        m_pickList->SetListColors(kChoiceListBackColor, m_pickList->ListTextColor());
        refillList();
        break;
    case T01DoubleClick::Refill:
        refillList();
        break;
    case T01DoubleClick::Reenter:
        if (m_pickList->isVisible())
            entryFocused(a);
        break;
    case T01DoubleClick::EnterAndRefill:
        entryFocused(a);
        refillList();
        break;
    case T01DoubleClick::None:
        break;
    }
    showRuleDisplays();
    applyLooks();
}

bool SI_T01::isActiveCard() const {
    if (!isVisible() || m_closing)
        return false;
    // In the work area the card is active while it is the current screen there, also when its own pick list
    // or the main window has lost the activation for a moment (a click into the list, a dialog just closed).
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && sub->mdiArea()) {
        const QMdiSubWindow *current = sub->mdiArea()->currentSubWindow();
        return !current || current == sub;
    }
    const QWidget *active = QApplication::activeWindow();
    return !active || active == window() || active == m_pickList;
}

void SI_T01::entryChanged(const CardAddress &a) {
    if (T01InputPage(a) == 0) {
        ignoringErrors([&] { CorrectionInputChanged(card(), a, isActiveCard()); });
        showRuleDisplays();
        return;
    }
    // A rule may rewrite the edited input (管理１ widens): the caret stays where the user typed.
    auto *e = qobject_cast<QLineEdit *>(m_inputs.count(a) ? m_inputs.at(a) : nullptr);
    const int caret = e ? e->cursorPosition() : 0;
    ignoringErrors([&] { T01InputChanged(card(), a, entryHooks()); });
    if (e && e->cursorPosition() != caret)
        e->setCursorPosition(caret);
    showRuleDisplays();
    if (a == CardAddress{kKeyText, 40}) // locks or unlocks its year
        applyLooks();
}

void SI_T01::focusInput(const CardAddress &a) {
    if (a.array == u"MenuButton") {
        if (a.index == 3)
            SelectTab(3);
        SetFocusPair(this, MenuButton.at(a.index));
        return;
    }
    if (const auto it = m_inputs.find(a); it != m_inputs.end())
        SetFocusPair(this, it->second);
}

void SI_T01::EntryEnter(const CardAddress &a) {
    if (a == CardAddress{kKeyNumber, 0}) {
        // 管理２: the case under the key on the card comes first.
        loadCase();
    }
    if (a == CardAddress{kKeyText, 34}) {
        m_listOwner.tab = 1;
        m_listOwner.index[1] = 34;
        const CardBuffer &c = card();
        ignoringErrors([&] {
            Postcode_Search(*m_pickList, QStringLiteral("frmListBox"), c.number(kKeyNumber, 2), c.number(kKeyNumber, 3),
                            c.text(kKeyText, 34), this);
        });
        return;
    }
    const CardAddress target = T01EnterTarget(card(), a);
    if (!target.array.isEmpty())
        focusInput(target);
}

void SI_T01::pr_fmListBox_ListEnter(const QString &line) {
    const int tab = m_listOwner.tab;
    const int row = tab == 4 || tab == 5 ? factorGrid(tab)->ActiveRow() : 0;
    T01ListEnterResult r;
    ignoringErrors([&] { r = T01ListEnter(card(), m_listOwner, line, row, entryHooks()); });
    showRuleDisplays();
    applyLooks();
    if (!r.focus.array.isEmpty())
        focusInput(r.focus);
    else if (!r.enterFrom.array.isEmpty() && r.enterFrom.row < 0)
        EntryEnter(r.enterFrom);
}

QMenu *SI_T01::EntryPopup(const CardAddress &a) {
    if (a.array != kKeyNumber || (a.index != 12 && a.index != 14 && a.index != 15))
        return nullptr;
    QMenu *&menu = m_popups[a.index];
    if (menu)
        return menu;
    menu = new QMenu(this);
    if (a.index == 14) {
        menu->setTitle(QStringLiteral("【税抜】"));
        connect(menu->addAction(QStringLiteral("消費税抜価格")), &QAction::triggered, this, [this] {
            CardBuffer &c = card();
            const double price = c.number(kKeyNumber, 14);
            if (price == 0) {
                MsgBox(QStringLiteral("価格が入力されていません！"), vbExclamation);
                return;
            }
            frmDlgTax dialog(this);
            if (!dialog.Disp(price))
                return;
            c.setNumber(kKeyNumber, 14, dialog.ZikinukiKakaku());
            ignoringErrors([&] {
                T01InputChanged(c, {kKeyNumber, 14}, entryHooks());
                Keisan_Card_T01(c, QStringLiteral("SI_T01_1"));
            });
            showRuleDisplays();
        });
        return menu;
    }
    const bool land = a.index == 12;
    menu->setTitle(land ? QStringLiteral("【土地単価計算】") : QStringLiteral("【建物単価計算】"));
    const char *const rules[] = {"上３桁 四捨五入", "上３桁 切り捨て", "小数点第１位 四捨五入",
                                 "小数点第１位 切り捨て"};
    for (int rule = 1; rule <= 4; ++rule)
        connect(menu->addAction(QString::fromUtf8(rules[rule - 1])), &QAction::triggered, this,
                [this, land, rule] { UnitPriceCommand(land, rule); });
    return menu;
}

void RegisterSI_T01() {
    RegisterFormFactory(kFormName, [] { return new SI_T01; });
}

} // namespace doza
