/*
 * Presents the print options of the direct-method case card and moves them between three places:
 * the controls, the option record inside the printer, and the saved settings. The constructor
 * creates the controls, fills the record from the saved settings and only then calls initialize(),
 * because showOptions needs both to be ready. readOptions copies the other way, from controls to
 * record, and saveOptions runs it first so that what is stored is what the window shows.
 */
#include "reports/cards/s01/ui/Qv_SI_S01_P01.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "controls/FormHelpers.h"
#include "reports/ui/PrintDialogParts.h"

namespace doza {

namespace {

CardDialogSpec S01Spec() {
    CardDialogSpec s;
    s.title = QStringLiteral("収益事例カード（直接法）印刷");
    s.caseScreen = QStringLiteral("SI_S01");
    s.casePanel = QStringLiteral("SSPanel_S01_1");
    // Index into SSCheck of the two-sided check; it has to stay the number that build() gives
    // addCheck for that box.
    s.duplexCheck = 2;
    s.hasClose = false;
    s.hasCopies = false;
    return s;
}

} // namespace

// Bases are constructed before members, so the base receives a reference to m_printer before that
// object exists; its constructor may keep the reference but must not use it.
Qv_SI_S01_P01::Qv_SI_S01_P01(QWidget *caller, QWidget *parent) : CardPrintDialog(m_printer, S01Spec(), caller, parent) {
    build();
    LoadS01CardOptions(m_printer.options);
    initialize();
}

void Qv_SI_S01_P01::build() {
    QVBoxLayout *layout = optionsLayout();
    // The name serves twice: "SSOption1" names the button group and, with a prefix, its frame
    // "Frame_SSOption1". The button order matters, since index 0 means print in showOptions and
    // readOptions.
    auto sheet = [this, layout](const char *caption, const char *name) {
        auto *box = new QGroupBox(QString::fromUtf8(caption), this);
        box->setObjectName(QStringLiteral("Frame_%1").arg(QString::fromLatin1(name)));
        std::vector<QRadioButton *> g =
            addOptions(box, QString::fromLatin1(name), {"印刷する", "印刷しない"}, new QHBoxLayout(box));
        layout->addWidget(box);
        return g;
    };
    SSOption1 = sheet("[補足-3]　最有効使用の判定～", "SSOption1");
    SSOption2 = sheet("[補足-3]  総費用算出内訳～", "SSOption2");
    layout->addWidget(addCheck(this, 2, QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)")));
    layout->addWidget(addCheck(this, 5, QStringLiteral("『秘』を印字する")));
    Check1 = new QCheckBox(QStringLiteral("所在と評価員名を印刷する"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::toggled, Check1, [this](bool on) { PaintPrintChoice(Check1, on, true); });
    layout->addWidget(Check1);
}

void Qv_SI_S01_P01::showOptions() {
    const S01CardOptions &o = m_printer.options;
    choose(SSOption1, o.SSOption1 ? 0 : 1);
    choose(SSOption2, o.SSOption2 ? 0 : 1);
    SSCheck[2]->setChecked(o.SSCheck2);
    SSCheck[5]->setChecked(o.SSCheck5);
    Check1->setChecked(o.Check1);
    // toggled fires only when the state changes, so a stored value equal to the current one would
    // leave the box unpainted without this call.
    PaintPrintChoice(Check1, o.Check1, true);
}

void Qv_SI_S01_P01::readOptions() {
    S01CardOptions &o = m_printer.options;
    // Any choice other than button 0 counts as not printing.
    o.SSOption1 = chosen(SSOption1) == 0;
    o.SSOption2 = chosen(SSOption2) == 0;
    o.SSCheck2 = SSCheck[2]->isChecked();
    o.SSCheck5 = SSCheck[5]->isChecked();
    o.Check1 = Check1->isChecked();
}

void Qv_SI_S01_P01::saveOptions() {
    readOptions();
    SaveS01CardOptions(m_printer.options);
}

// 管理１－管理２ 　(宅地番号　番号１－番号２)
QString Qv_SI_S01_P01::caseCaption() const {
    // The caption is taken from the session's current card and not from the printer, so it follows
    // whatever case that session holds.
    const CardBuffer &card = directCardSession().card;
    const QString t = QStringLiteral("ImT_S01_1");
    const QString n = QStringLiteral("ImN_S01_1");
    return card.text(t, 0) + QStringLiteral("－") + CaseKeyNumberText(card.number(n, 0)) + QStringLiteral(" 　(") +
           card.text(t, 2) + QStringLiteral("　") + CaseKeyNumberText(card.number(n, 4)) + QStringLiteral("－") +
           CaseKeyNumberText(card.number(n, 5)) + QStringLiteral(")");
}

void RegisterQv_SI_S01_P01() {
    RegisterFormFactory(QString::fromLatin1(kS01Frame.formName), [] { return new Qv_SI_S01_P01; });
}

} // namespace doza
