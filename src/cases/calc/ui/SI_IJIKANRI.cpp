#include "cases/calc/ui/SI_IJIKANRI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/RecordHelpers.h"
#include "controls/FocusOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using S = MaintenanceCostSheet;

// The lines of the sheet: caption, input and unit. The card's figures and the results cannot be edited.
struct Line {
    int index;
    const char *caption;
    const char *unit;
};
constexpr Line kLines[] = {
    {S::kUnitCost, "建物管理費（ＢＭ） ①単価", "円/㎡"},
    {S::kEffectiveArea, "②有効面積の合計", "㎡"},
    {S::kRate, "③率", ""},
    {S::kBuildingMgmt, "建物管理費（ＢＭ） 査定額 (①×12×③×②)", "円"},
    {S::kAnnualRent, "⑨年額支払賃料", "円"},
    {S::kCommonCharge, "⑩ａ共益費（管理費）", "円"},
    {S::kOtherIncome, "⑪その他の収入", "円"},
    {S::kFullIncome, "満室想定の総収益⑨+⑩a+⑪", "円"},
    {S::kPmFeeRate, "PMフィ 料率", "%"},
    {S::kPmFee, "PMフィ 査定額", "円"},
    {S::kMonthlyRent, "⑥月額支払賃料計", "円"},
    {S::kTurnoverYears, "平均回転期間", "年"},
    {S::kTurnoverRate, "入替率(1/平均回転期間)", ""},
    {S::kRecruitment, "テナント募集費用等 査定額", "円"},
    {S::kTotal, "合  計 (建物管理費（ＢＭ）＋PMフィ＋テナント募集費用等)", "円"},
    {S::kMaintenanceRate, "建物維持管理費率 (合計/満室想定の総収益)", "％"},
};

constexpr int kComputed[] = {S::kBuildingMgmt, S::kFullIncome, S::kPmFee,          S::kTurnoverRate,
                             S::kRecruitment,  S::kTotal,      S::kMaintenanceRate};

} // namespace

SI_IJIKANRI::SI_IJIKANRI(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_IJIKANRI"));
    const QString heading = QStringLiteral("維 持 管 理 費 計 算 表 (都心部用)");
    setWindowTitle(heading);
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(heading, this));
    auto *grid = new QGridLayout;
    int row = 0;
    for (const Line &line : kLines) {
        auto *input = new QLineEdit(this);
        input->setObjectName(QStringLiteral("ImNumber1_%1").arg(line.index));
        input->setAlignment(Qt::AlignRight);
        const int index = line.index;
        input->setReadOnly(std::ranges::find(kComputed, index) != std::end(kComputed));
        ImNumber1[index] = input;
        grid->addWidget(new QLabel(QString::fromUtf8(line.caption), this), row, 0);
        grid->addWidget(input, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(line.unit), this), row, 2);
        ++row;
        connect(input, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                KEISAN();
        });
        connect(input, &QLineEdit::returnPressed, this, [this, index] { enterPressed(index); });
    }
    root->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    const char *const kButtons[] = {"評価書に代入", "キャンセル"};
    for (int i = 0; i < 2; ++i) {
        CSCmdBtn1[i] = new QPushButton(QString::fromUtf8(kButtons[i]), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[i]->setAutoDefault(false);
        buttons->addWidget(CSCmdBtn1[i]);
    }
    root->addLayout(buttons);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_IJIKANRI::confirm);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    DisableSpinButtons(this);
}

void SI_IJIKANRI::Prepare(CardBuffer &card) {
    m_card = &card;
    m_filling = true;
    m_sheet = {};
    m_sheet.LoadRemembered();
    m_sheet.Data_IN(card);
    for (int i = 0; i < S::kCount; ++i)
        ImNumber1[i]->setText(CStr(m_sheet[i]));
    m_filling = false;
    KEISAN();
}

void SI_IJIKANRI::Disp(CardBuffer &card) {
    Prepare(card);
    exec();
}

// Computes from what the inputs show and writes the results; the results' own changes do not recompute.
void SI_IJIKANRI::KEISAN() {
    for (int i = 0; i < S::kCount; ++i)
        m_sheet[i] = Nz_Num(ImNumber1[i]->text());
    m_sheet.KEISAN();
    m_filling = true;
    for (int i : kComputed)
        ImNumber1[i]->setText(CStr(m_sheet[i]));
    m_filling = false;
}

void SI_IJIKANRI::enterPressed(int index) {
    const auto *it = std::ranges::find(kMaintenanceCostEntered, index);
    if (it == std::end(kMaintenanceCostEntered))
        return;
    QWidget *next =
        it + 1 == std::end(kMaintenanceCostEntered) ? static_cast<QWidget *>(CSCmdBtn1[0]) : ImNumber1[*(it + 1)];
    SetFocusSafe(next);
}

void SI_IJIKANRI::confirm() {
    if (MsgBox(QStringLiteral("建物維持管理費率を評価書に代入しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    if (m_card)
        m_sheet.Data_OUT(*m_card);
    accept();
}

void SI_IJIKANRI::done(int result) {
    m_sheet.SaveRemembered();
    QDialog::done(result);
}

void SI_IJIKANRI::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    SetFocusSafe(ImNumber1[S::kUnitCost]);
}

} // namespace doza
