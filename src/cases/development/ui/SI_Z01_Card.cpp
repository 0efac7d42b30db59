// The sections of the development card: the inputs from the card's input table, the warning panels and labels,
// the buttons and the three cost grids of section 4.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "cases/calc/DevelopmentCalc.h"
#include "cases/development/DevelopmentInputs.h"
#include "cases/development/DevelopmentOps.h"
#include "cases/development/ui/SI_Z01.h"
#include "cases/ui/CardFormBinder.h"
#include "common/IgnoringErrors.h"
#include "controls/FocusOrder.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

struct Button {
    const char *array;
    int index;
    int section;
    const char *caption;
};
constexpr Button kButtons[] = {
    {"CSCmdBtn_Z01_1", 0, 0, "抽出"},
    {"CSCmdBtn_Z01_1", 5, 0, "管理番号"},
    {"CSCmdBtn_Z01_1", 6, 0, "事例番号クリア"},
    {"CSCmdBtn_Z01_1", 1, 0, "標準地番号クリア"},
    {"CSCmdBtn_Z01_1", 2, 0, "基準地番号クリア"},
    {"CSCmdBtn_Z01_2", 0, 1, "文章メンテナンス"},
    {"CSCmdBtn_Z01_2", 1, 1, "規定値読込"},
    {"CSCmdBtn_Z01_2", 2, 1, "規定値保存"},
    {"CSCmdBtn_Z01_3", 0, 2, "接面状況クリア"},
    {"CSCmdBtn_Z01_4", 0, 3, "行挿入"},
    {"CSCmdBtn_Z01_4", 1, 3, "行削除"},
    {"CSCmdBtn_Z01_4", 2, 3, "行挿入"},
    {"CSCmdBtn_Z01_4", 3, 3, "行削除"},
    {"CSCmdBtn_Z01_4", 4, 3, "行挿入"},
    {"CSCmdBtn_Z01_4", 5, 3, "行削除"},
    {"CSCmdBtn_Z01_5", 0, 4, "計算表"},
    {"CSCmdBtn_Z01_5", 1, 4, "計算表"},
    {"CSCmdBtn_Z01_5", 2, 4, "計算表"},
    {"SSCmdHjn_Z01_5", 0, 4, "比準計算"},
};

// The grids' captions and the captions of their total rows.
struct GridLook {
    const char *caption;
    std::array<const char *, 4> totals;
};
constexpr GridLook kGridLooks[] = {
    {"直接工事費", {"計", "円／㎡", nullptr, nullptr}},
    {"間接工事費（共通仮設費）", {"計", "円／㎡", "合計", "円／㎡"}},
    {"付帯費用の内訳", {"計", "円／㎡", nullptr, nullptr}},
};

// The binder's runs made once from the card's tables.
const std::vector<CardInputRun> &cardSpecs() {
    static const std::vector<CardInputRun> runs = [] {
        std::vector<CardInputRun> out;
        for (const Z01Input &in : Z01Inputs())
            out.push_back({in.array, in.first, in.last,
                           in.kind == Z01InputKind::Text ? CardInputType::Text : CardInputType::Number, in.section,
                           in.caption, in.format, in.bytes, in.units});
        out.push_back({"SSOption_Z01_1", 2, 2, CardInputType::Option, 0, "0.公開"});
        out.push_back({"SSOption_Z01_1", 3, 3, CardInputType::Option, 0, "9.非公開"});
        out.push_back({"SSCheck_Z01_2", 0, 0, CardInputType::Check, 1, "接面道路なし"});
        for (const Z01PanelItem &p : Z01Panels())
            out.push_back({p.array, p.index, p.index, CardInputType::Label, p.section - 1});
        return out;
    }();
    return runs;
}

} // namespace

void SI_Z01::buildCard() {
    binder().addInputs(
        cardSpecs(), [this](int s) { return s >= 0 && s < 5 ? sectionLayout(s) : nullptr; }, 3);
    // The caption panel of 土地の種別 is that input's caption.
    binder().captionFrom({QStringLiteral("MsgPanel_Z01_1"), 6}, {QStringLiteral("ImT_Z01_1"), 8});
    // Each warning on a row of its own, so that the inputs stay put when it comes and goes.
    for (const Z01PanelItem &p : Z01Panels())
        if (p.warning)
            binder().reserveMessageRow(sectionLayout(p.section - 1), {QString::fromUtf8(p.array), p.index});
    buildButtons();
    buildCostGrids();
    Z01InitPanels(card());
}

void SI_Z01::buildButtons() {
    for (const Button &b : kButtons) {
        const CardAddress a{QString::fromUtf8(b.array), b.index};
        auto *button = new QPushButton(QString::fromUtf8(b.caption), section(b.section));
        button->setObjectName(QStringLiteral("%1_%2").arg(a.array).arg(b.index));
        QGridLayout *layout = sectionLayout(b.section);
        layout->addWidget(button, layout->rowCount(), 0);
        m_buttons[a] = button;
        connect(button, &QPushButton::clicked, this, [this, a] { cardCommand(a); });
    }
}

void SI_Z01::buildCostGrids() {
    QGridLayout *layout = sectionLayout(3);
    for (int g = 0; g < 3; ++g) {
        const int items = Z01_CostGridItemRows(g);
        const int rows = items + (g == 1 ? 4 : 2);
        auto model = std::make_unique<GridModel>();
        model->SetMaxCols(3);
        model->SetMaxRows(rows);
        model->SetText(1, 0, QStringLiteral("項　目"));
        model->SetText(2, 0, QStringLiteral("実　額"));
        model->SetText(3, 0, QStringLiteral("補正後の額"));
        model->SetLock(GridBlock(1, items + 1, 3, rows), true);
        auto *spread = new SpreadWidget(section(3), model.get());
        spread->setObjectName(QStringLiteral("vaSpread_Z01_4_%1").arg(g));
        KeepInputMethodOffWithin(spread);
        spread->setMinimumHeight((rows + 2) * 20);
        const int top = layout->rowCount();
        layout->addWidget(new QLabel(QString::fromUtf8(kGridLooks[g].caption), section(3)), top, 0);
        layout->addWidget(spread, top + 1, 0, 1, 4);
        const QString name = DevelopmentCostGrid(g);
        binder().bindGrid(name, model.get(), rows, 3);
        // A double-click on an item name registers it in the grid's master.
        connect(spread, &SpreadWidget::DblClick, this, [this, name](int col, int row) {
            ignoringErrors([&] { reopenRequested(CardAddress::Cell(name, col, row)); });
        });
        // The new cell decides the list; the binder reports the old one only.
        connect(model.get(), &GridModel::LeaveCell, this,
                [this, g](int, int, int newCol, int newRow, bool *) { cellLeft(g, newCol, newRow); });
        m_costSpreads[size_t(g)] = spread;
        m_costGrids[size_t(g)] = std::move(model);
    }
    // The case list takes the focus: the hide step, so no input keeps the list.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (Spd && now && (now == Spd || Spd->isAncestorOf(now)))
            ignoringErrors([&] { showList({QStringLiteral("Spd"), 0}); });
    });
}

// Column 1 of the total rows holds the grid's own captions, which no load or clear keeps.
void SI_Z01::refreshGridCaptions() {
    for (int g = 0; g < 3; ++g) {
        const int items = Z01_CostGridItemRows(g);
        for (size_t t = 0; t < kGridLooks[g].totals.size(); ++t)
            if (const char *caption = kGridLooks[g].totals[t])
                card().setCell(DevelopmentCostGrid(g), 1, items + 1 + int(t), QString::fromUtf8(caption));
    }
}

QPushButton *SI_Z01::cardButton(const CardAddress &a) const {
    const auto it = m_buttons.find(a);
    return it == m_buttons.end() ? nullptr : it->second;
}

} // namespace doza
