#include "reports/cards/s05/ui/Qv_SI_S05_P01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/RentalCard.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/development/DevCardPrint.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kS05CardDialog);

CardDialogSpec Spec() {
    CardDialogSpec s;
    s.title = QStringLiteral("収益事例カード（賃貸事例）  印刷");
    s.caseScreen = QStringLiteral("SI_S05");
    s.casePanel = QStringLiteral("PanelChin1_S05_1");
    s.duplexCheck = 2;
    s.captionJoin = QStringLiteral("　");
    return s;
}

using Check = bool S05CardOptions::*;
struct ShownCheck {
    int index;
    Check member;
};
constexpr ShownCheck kChecks[] = {
    {1, &S05CardOptions::SSCheck1},   {2, &S05CardOptions::SSCheck2},   {3, &S05CardOptions::SSCheck3},
    {4, &S05CardOptions::SSCheck4},   {5, &S05CardOptions::SSCheck5},   {6, &S05CardOptions::SSCheck6},
    {7, &S05CardOptions::SSCheck7},   {8, &S05CardOptions::SSCheck8},   {9, &S05CardOptions::SSCheck9},
    {10, &S05CardOptions::SSCheck10}, {11, &S05CardOptions::SSCheck11}, {12, &S05CardOptions::SSCheck12},
    {13, &S05CardOptions::SSCheck13}, {14, &S05CardOptions::SSCheck14}, {15, &S05CardOptions::SSCheck15},
    {17, &S05CardOptions::SSCheck17}, {18, &S05CardOptions::SSCheck18}, {20, &S05CardOptions::SSCheck20},
};

} // namespace

Qv_SI_S05_P01::Qv_SI_S05_P01(QWidget *caller, QWidget *parent) : CardPrintDialog(m_printer, Spec(), caller, parent) {
    setObjectName(kFormName);
    buildOptions();
    // The credit lists are filled before the options bring the saved texts.
    const QStringList credits = DevCardCreditChoices();
    for (QComboBox *c : Cbo)
        c->addItems(credits);
    m_printer.LoadPrintOptions();
    initialize();
}

void Qv_SI_S05_P01::buildOptions() {
    QVBoxLayout *layout = optionsLayout();
    const auto frame = [&](const char *caption) {
        auto *box = new QGroupBox(QString::fromUtf8(caption), this);
        auto *grid = new QGridLayout(box);
        layout->addWidget(box);
        return std::pair{box, grid};
    };
    const auto printOptions = [&](QGroupBox *box, QGridLayout *grid, const char *name) {
        auto *row = new QHBoxLayout;
        std::vector<QRadioButton *> group = addOptions(box, QString::fromLatin1(name), {"印刷する", "印刷しない"}, row);
        grid->addLayout(row, 0, 0, 1, 2);
        return group;
    };
    {
        auto [box, grid] = frame("[H28様式]  賃貸事例");
        SSOption1 = printOptions(box, grid, "SSOption1");
        grid->addWidget(addCheck(box, 12, QStringLiteral("○付け様式（標準）")), 1, 0);
        grid->addWidget(addCheck(box, 8, QStringLiteral("【事例番号】を印刷する。")), 1, 1);
        grid->addWidget(addCheck(box, 14, QStringLiteral("整理番号を印刷しない")), 2, 0);
        grid->addWidget(addCheck(box, 18, QStringLiteral("作成者の印刷をしない")), 2, 1);
    }
    {
        auto [box, grid] = frame("[H23様式]  賃貸事例（オリジナル）");
        SSOption3 = printOptions(box, grid, "SSOption3");
        grid->addWidget(addCheck(box, 7, QStringLiteral("事例番号・整理番号の印刷をしない")), 1, 0);
        grid->addWidget(addCheck(box, 10, QStringLiteral("右上に【管理番号】を印刷する。")), 1, 1);
    }
    {
        auto [box, grid] = frame("[H23様式]  事例位置図");
        // Indexes 2 and 3 of the same option array.
        for (QRadioButton *b : printOptions(box, grid, "SSOption1")) {
            b->setObjectName(QStringLiteral("SSOption1_%1").arg(SSOption1.size()));
            SSOption1.push_back(b);
        }
        grid->addWidget(addCheck(box, 6, QStringLiteral("旧様式(H23公示)")), 1, 0);
        grid->addWidget(addCheck(box, 13, QStringLiteral("整理番号を印刷しない")), 1, 1);
        grid->addWidget(addCheck(box, 17, QStringLiteral("作成者を印刷しない")), 2, 0);
        grid->addWidget(addCheck(box, 9, QStringLiteral("右上に【管理番号】を印刷する。")), 2, 1);
    }
    {
        auto [box, grid] = frame("用紙設定");
        auto *row = new QHBoxLayout;
        SSOptPaperSize =
            addOptions(box, QStringLiteral("SSOptPaperSize"),
                       {"A4", "B4(ｶｰﾄﾞ・位置図を1頁)", "A3(ｶｰﾄﾞ・位置図を1頁)", "A4(ｶｰﾄﾞ・位置図を1頁)"}, row);
        grid->addLayout(row, 0, 0);
    }
    {
        auto [box, grid] = frame("○ラベル印字");
        auto *row = new QHBoxLayout;
        SSOption5 = addOptions(box, QStringLiteral("SSOption5"), {"印刷しない", "『焼』を印字", "『再』を印字"}, row);
        grid->addLayout(row, 0, 0);
    }
    {
        auto [box, grid] = frame("地図クレジット表記");
        const std::pair<int, const char *> checks[] = {{11, "位置図に印刷する"}, {20, "地形図に印刷する"}};
        for (int i = 0; i < 2; ++i) {
            auto *c = new QComboBox(box);
            c->setObjectName(QStringLiteral("Cbo_%1").arg(i));
            c->setEditable(true);
            c->setMinimumContentsLength(30);
            grid->addWidget(c, i, 0);
            grid->addWidget(addCheck(box, checks[i].first, QString::fromUtf8(checks[i].second)), i, 1);
            Cbo.push_back(c);
        }
    }
    auto *grid = new QGridLayout;
    grid->addWidget(addCheck(this, 1, QStringLiteral("市区町村名＋所在地で印刷する")), 0, 0);
    grid->addWidget(addCheck(this, 2, QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)")), 0, 1);
    grid->addWidget(addCheck(this, 3, QStringLiteral("位置図も印刷する")), 1, 0);
    grid->addWidget(addCheck(this, 15, QStringLiteral("縮尺を印刷しない")), 1, 1);
    grid->addWidget(addCheck(this, 5, QStringLiteral("事例区分により、『秘』・『Ｑ』を印字する")), 2, 0, 1, 2);
    grid->addWidget(
        addCheck(this, 4, QStringLiteral("オリジナル書式は特記事項に、他の書式は備考欄に補正の内容を印字する")), 3, 0,
        1, 2);
    layout->addLayout(grid);

    for (QRadioButton *b : SSOption1)
        connect(b, &QRadioButton::clicked, this, [this] { applyPaperRule(); });
    for (QRadioButton *b : SSOption3)
        connect(b, &QRadioButton::clicked, this, [this] { applyPaperRule(); });
}

void Qv_SI_S05_P01::applyPaperRule() {
    S05CardOptions &o = m_printer.options;
    o.SSOption1 = chosen({SSOption1[0], SSOption1[1]}, o.SSOption1);
    o.SSOption1_2 = chosen({SSOption1[2], SSOption1[3]}, o.SSOption1_2 - 2) + 2;
    o.SSOption3 = chosen(SSOption3, o.SSOption3);
    const bool allowed = o.OneSheetAllowed();
    for (int i = 1; i <= 3; ++i)
        SSOptPaperSize[size_t(i)]->setEnabled(allowed);
    if (!allowed)
        choose(SSOptPaperSize, 0);
}

void Qv_SI_S05_P01::showOptions() {
    const S05CardOptions &o = m_printer.options;
    for (const ShownCheck &c : kChecks)
        SSCheck[c.index]->setChecked(o.*c.member);
    // One array in two frames: each frame shows its own choice.
    choose({SSOption1[0], SSOption1[1]}, o.SSOption1);
    choose({SSOption1[2], SSOption1[3]}, o.SSOption1_2 - 2);
    choose(SSOption3, o.SSOption3);
    choose(SSOption5, o.SSOption5);
    choose(SSOptPaperSize, o.SSOptPaperSize);
    const bool oneSheet = o.OneSheetAllowed();
    for (int i = 1; i <= 3; ++i)
        SSOptPaperSize[size_t(i)]->setEnabled(oneSheet);
    Cbo[0]->setEditText(o.Cbo0);
    Cbo[1]->setEditText(o.Cbo1);
    imNumber1->setValue(o.imNumber1);
    imNumber2->setValue(std::clamp(o.imNumber2, 0, 4));
}

void Qv_SI_S05_P01::readOptions() {
    S05CardOptions &o = m_printer.options;
    for (const ShownCheck &c : kChecks)
        o.*c.member = SSCheck[c.index]->isChecked();
    o.SSOption1 = chosen({SSOption1[0], SSOption1[1]}, o.SSOption1);
    o.SSOption1_2 = chosen({SSOption1[2], SSOption1[3]}, o.SSOption1_2 - 2) + 2;
    o.SSOption3 = chosen(SSOption3, o.SSOption3);
    o.SSOption5 = chosen(SSOption5, o.SSOption5);
    o.SSOptPaperSize = chosen(SSOptPaperSize, o.SSOptPaperSize);
    o.Cbo0 = Cbo[0]->currentText();
    o.Cbo1 = Cbo[1]->currentText();
    o.imNumber1 = imNumber1->value();
    o.imNumber2 = imNumber2->value();
}

void Qv_SI_S05_P01::saveOptions() {
    m_printer.SavePrintOptions();
}

bool Qv_SI_S05_P01::checkBeforePrint() {
    if (imNumber1->value() >= 1)
        return true;
    MsgBox(QStringLiteral("印刷部数には1以上の数字を指定してください。"), vbExclamation);
    return false;
}

bool Qv_SI_S05_P01::CreatePDF(const QString &fileName) {
    readOptions();
    return m_printer.CreatePDF(fileName, rentalCardSession().card);
}

void Qv_SI_S05_P01::SetHyokaPrn(bool on) {
    readOptions();
    const bool changed = on != m_printer.HyokaPrn();
    m_printer.SetHyokaPrn(on);
    if (changed)
        showOptions();
}

void RegisterQv_SI_S05_P01() {
    RegisterFormFactory(kFormName, [] { return new Qv_SI_S05_P01; });
}

} // namespace doza
