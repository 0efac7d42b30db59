// The transaction card screen laid out: the toolbar and menus, the case list pane, the five pages and their
// inputs, the panels beside them and the drawing pane.
#include "cases/transaction/ui/SI_T01.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <map>
#include <span>
#include <vector>

#include "cases/TransactionCard.h"
#include "cases/transaction/ui/SI_T01_Items.h"
#include "cases/ui/CardFormBinder.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "shell/ScreenSwitcher.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace t01screen;

namespace {

// Every tool of the toolbar and the menu bar, once: one action per tool serves both, so they never disagree.
// Commands whose screens are not part of the program yet stay disabled.
// A restore tool is live wherever the program has its restore screen.
struct Tool {
    const char *id;
    const char *caption;
    bool built;
    const char *screen = nullptr;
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
    {"ID_データ授受", "データ授受...", false, "SI_WizCRD"},
    {"ID_管理・事例番号置換", "管理番号置換", true},
    {"ID_閲覧情報ﾛｯｸ解除", "閲覧情報ﾛｯｸ解除", true},
    {"ID_閲覧情報取込", "閲覧情報取込...", false, "SI_WizEturan"},
    {"ID_FD復元", "固定ﾌｧｲﾙ復元", false, "SI_TXT_REST_Zip"},
    {"ID_Qv固定Zip読込", "Qv固定Zip読込", false, "SI_TXT_REST_Zip"},
    {"ID_地図表示", "地図表示", true},
    {"ID_図面設定", "図面設定", true},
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
    {"ID_RoDezavaシステムのＦＤ復元", "Qv鑑定ﾌｧｲﾙ復元...", false, "SI_TXT_REST_Zip"},
    {"ID_Qv鑑定Zip読込", "Qv鑑定Zip読込...", false, "SI_TXT_REST_Zip"},
    {"ID_旧型式FD復元", "旧形式固定ﾌｧｲﾙ復元", false, "SI_TXT_REST"},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "旧形式Qv鑑定ﾌｧｲﾙ復元", false, "SI_TXT_REST"},
    {"ID_鑑定評価システムのデータを読込", "鑑定評価システムのデータを読込...", false, "KAN_CRD_REST"},
    {"ID_鑑定評価システムへデータを転送", "鑑定評価システムへデータを転送...", false, "KAN_CRD_COPY"},
};

bool toolLive(const Tool &t) {
    return t.built || (t.screen && ScreenAvailable(QString::fromUtf8(t.screen)));
}

bool toolBuilt(const QString &id) {
    for (const Tool &t : kTools)
        if (id == QString::fromUtf8(t.id))
            return toolLive(t);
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
    "ID_旧型式FD復元", nullptr, "ID_旧型式RoDezavaシステムのＦＤ復元", nullptr, "ID_鑑定評価システムのデータを読込",
    "ID_鑑定評価システムへデータを転送"};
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

// The items in the order of the screen, in groups that share a row: a text input with the number inputs that
// name it as their head (「価格年 元号」 with 「価格年 年」, 「管理番号（整理番号）」 with 「管理番号 番号」,
// 「付近の標準地: 標準地番号」 with 「付近の標準地: 県ｺｰﾄﾞ」 …); every other item alone.
std::vector<std::vector<const TransactionCardItem *>> screenGroups(std::span<const TransactionCardItem> items) {
    const auto headOf = [](const TransactionCardItem &item) {
        const QString caption = QString::fromUtf8(item.caption);
        const int space = caption.lastIndexOf(QLatin1Char(' '));
        return space > 0 ? caption.left(space) : QString();
    };
    const auto owns = [](const TransactionCardItem &text, const QString &head) {
        QString caption = QString::fromUtf8(text.caption);
        if (caption.endsWith(QStringLiteral(" 元号")))
            caption.chop(3);
        return caption == head || caption.startsWith(head + QStringLiteral("（")) ||
               (head.endsWith(QLatin1Char(':')) && caption.startsWith(head + QLatin1Char(' ')));
    };
    std::vector<std::vector<const TransactionCardItem *>> groups;
    std::map<const TransactionCardItem *, size_t> groupOf; // text input → its group
    for (const TransactionCardItem &item : items) {
        if (isNumberArray(QString::fromUtf8(item.array))) {
            const QString head = headOf(item);
            const TransactionCardItem *owner = nullptr;
            for (const auto &[text, group] : groupOf)
                if (text->page == item.page && !head.isEmpty() && owns(*text, head) && (!owner || text < owner))
                    owner = text;
            if (owner) {
                groups[groupOf[owner]].push_back(&item);
                continue;
            }
        } else {
            groupOf[&item] = groups.size();
        }
        groups.push_back({&item});
    }
    return groups;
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

void SI_T01::buildToolbar() {
    for (const Tool &t : kTools) {
        const QString id = QString::fromUtf8(t.id);
        auto *action = new QAction(QString::fromUtf8(t.caption), this);
        action->setObjectName(id);
        action->setEnabled(toolLive(t));
        connect(action, &QAction::triggered, this, [this, id] {
            ZpfListBoxHide();
            if (!ZpfRestoreCommand(id))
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
    const bool drawings = id != u"ID_図面設定" || ScreenAvailable(QStringLiteral("KAN_MAP"));
    tool(id)->setEnabled(on && toolBuilt(id) && drawings);
}

void SI_T01::buildListPane() {
    m_panes = new CaseCardPanes(Spt, m_listGrid.get(), objectName());
    m_panes->buildListPane();
    PanLeft = m_panes->PanLeft;
    Spd = m_panes->Spd;
    PanSearchDisp = m_panes->PanSearchDisp;
    connect(m_panes, &CaseCardPanes::refreshRequested, this, [this] { ZpfSearchReDisp(true); });
    connect(m_panes, &CaseCardPanes::rowChosen, this, &SI_T01::ZpfSpdRowDisp);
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

    // The inputs, three to a row, from the card's item table; a group that does not fit the rest of a row
    // starts the next one, one wider than a row gets a row of its own.
    constexpr int kPerRow = 3;
    std::vector<int> placed(5, 0);
    SSPanel3 = new QWidget(bodies[3]);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    auto *panel3 = new QHBoxLayout(SSPanel3);
    for (const auto &group : screenGroups(TransactionCardItems())) {
        std::vector<std::pair<QLabel *, QWidget *>> cells;
        for (const TransactionCardItem *itemOf : group) {
            const TransactionCardItem &item = *itemOf;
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
                connect(e, &QLineEdit::textEdited, this,
                        [this, a, e, limit](const QString &t) { userEdited(a, TypedWithinByteLimit(e, t, limit)); });
            }
            m_inputs[a] = e;
            m_captions[a] = caption;
            if (a == CardAddress{QStringLiteral("ImN_T01_4"), 23}) {
                panel3->addWidget(caption);
                panel3->addWidget(e);
                continue;
            }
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
            cells.emplace_back(caption, cell);
        }
        if (cells.empty())
            continue;
        PlaceCaptionedGroup(grids[size_t(group.front()->page - 1)], placed[size_t(group.front()->page - 1)], kPerRow,
                            cells);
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
    connect(CSCmd_T01_1_8, &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        ZpfToolCommand(QStringLiteral("ID_地図表示"));
    });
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
    buildLookupButtons(pageBodies);
    setUpEntryRules(pageBodies);
    buildCardCommands(pageBodies);
}

void SI_T01::buildPicturePane() {
    m_panes->buildPicturePane();
    PanPic = m_panes->PanPic;
    chkZoom = m_panes->chkZoom;
    cmdClosePic = m_panes->cmdClosePic;
    sspPanel = m_panes->sspPanel;
    for (QLabel *name : m_panes->J_Map)
        m_inputs[{name->objectName(), 0}] = name;
    // The drawings follow their record addresses.
    for (int i = 0; i < int(sspPanel.size()); ++i)
        m_inputs[{QStringLiteral("Pic"), i}] = sspPanel[i]->findChild<QLabel *>(QStringLiteral("Pic_%1").arg(i));
}

} // namespace doza
