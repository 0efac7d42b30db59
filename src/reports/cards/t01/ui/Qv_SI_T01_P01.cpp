/*
 * Builds the option controls of the print dialog and carries their state to and from the options
 * record in m_printer. showOptions fills the controls from the record, readOptions goes the other
 * way, and saveOptions saves the record alone, so edits must be read before they can be saved.
 * Check numbers are the shared key: SSCheck[n] stands for the record's SSCheckn in every method.
 * layoutClicked and refreshPanels keep the dependent controls in step with the choices.
 */
#include "reports/cards/t01/ui/Qv_SI_T01_P01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "controls/FormHelpers.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kT01CardDialog);

CardDialogSpec T01Spec() {
    CardDialogSpec s;
    s.title = QStringLiteral("取引事例カード（宅地・見込地）  印刷");
    s.caseScreen = QStringLiteral("SI_T01");
    s.casePanel = QStringLiteral("SSPanel_T01_0");
    // The number of the check box that build() creates for two-sided printing and runDuplex()
    // updates.
    s.duplexCheck = 4;
    return s;
}

QLabel *WarningPanel(QWidget *parent, const QString &name) {
    auto *l = new QLabel(QStringLiteral("注意！"), parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    return l;
}

} // namespace

// The base is constructed before m_printer, so its constructor may bind the reference but not use
// the printer. The controls must exist before showStyleVariant() touches them, and initialize()
// called from this body can reach the overrides of this class.
Qv_SI_T01_P01::Qv_SI_T01_P01(QWidget *caller, QWidget *parent) : CardPrintDialog(m_printer, T01Spec(), caller, parent) {
    build();
    showStyleVariant();
    initialize();
}

void Qv_SI_T01_P01::build() {
    QVBoxLayout *layout = optionsLayout();
    auto frame = [this](const char *caption, const char *name) {
        auto *box = new QGroupBox(QString::fromUtf8(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    auto check = [this](QWidget *parent, int n, const char *caption) {
        return addCheck(parent, n, QString::fromUtf8(caption));
    };
    // Points at the members to fill, so one loop can create a frame, its option group and its
    // checks and store them in the dialog.
    struct LayoutFrame {
        QGroupBox **frame;
        std::vector<QRadioButton *> *group;
        const char *caption;
        const char *name;
        std::initializer_list<std::pair<int, const char *>> checks;
    };
    // The order here is the order on the dialog. The integers are check numbers, not positions,
    // and must stay matched to the record's fields.
    const LayoutFrame frames[] = {
        {&FraCard3, &SSOption6, "取引事例カード", "SSOption6", {{15, "右上に【管理番号】を印刷する。"}}},
        {&FraH28,
         &SSOption1,
         "[H28様式]　取引事例カード",
         "SSOption1",
         {{13, "○付け様式（標準）"}, {8, "右上に【管理番号】を印刷する。"}}},
        {&FraH23,
         &SSOption3,
         "[H23様式]　取引事例カードオリジナル",
         "SSOption3",
         {{10, "右上に【管理番号】を印刷する。"},
          {7, "事例番号・整理番号を印刷をしない"},
          {6, "所有者の印刷をしない"}}},
        {&FraRecord, &SSOption4, "取引事例調書", "SSOption4", {{11, "右上に【管理番号】を印刷する。"}}},
        {&FraMap,
         &SSOption2,
         "[H23様式]　事例位置図",
         "SSOption2",
         {{16, "事例番号・整理番号の印刷をしない"},
          {17, "作成者の印刷をしない"},
          {9, "右上に【管理番号】を印刷する。"}}},
    };
    for (const LayoutFrame &f : frames) {
        QGroupBox *box = frame(f.caption, (QByteArray("Frame_") + f.name).constData());
        auto *row = new QHBoxLayout(box);
        *f.group = addOptions(box, QString::fromLatin1(f.name), {"印刷する", "印刷しない"}, row);
        // clicked does not fire when code sets a button, so showOptions() has to call
        // layoutClicked() itself.
        for (QRadioButton *b : *f.group)
            connect(b, &QRadioButton::clicked, this, [this] { layoutClicked(); });
        for (const auto &[n, caption] : f.checks)
            row->addWidget(check(box, n, caption));
        layout->addWidget(box);
        *f.frame = box;
    }

    // Index 0 means no printing here, whereas in the page frames above index 0 means print.
    FraLabel = frame("○ラベル印字", "Frame_SSOption5");
    SSOption5 = addOptions(FraLabel, QStringLiteral("SSOption5"), {"印刷しない", "『焼』を印字", "『再』を印字"},
                           new QHBoxLayout(FraLabel));
    layout->addWidget(FraLabel);

    FraParty = frame("取引事例の取引当事者（売主・買主）", "Frame_Option1");
    auto *partyRow = new QHBoxLayout(FraParty);
    Option1 = addOptions(FraParty, QStringLiteral("Option1"),
                         {"全て印刷する", "属性が【個人】の場合のみ印刷しない（提出時）", "全て印刷しない"}, partyRow);
    PanelErr = WarningPanel(FraParty, QStringLiteral("PanelErr"));
    partyRow->addWidget(PanelErr);
    // toggled also fires when code changes the choice. refreshPanels() uses SSCheck[22] and
    // PanelErr2, which are created further down, so no button of this group may be switched before
    // build() has finished.
    for (QRadioButton *b : Option1)
        connect(b, &QRadioButton::toggled, this, [this] { refreshPanels(); });
    layout->addWidget(FraParty);

    FraPaper = frame("用紙設定", "Frame_SSOptPaperSize");
    auto *paperGrid = new QGridLayout(FraPaper);
    // No layout is handed over because the buttons are placed by hand, one a row, leaving column 1
    // for the notes beside the choices at index 1 and 3.
    SSOptPaperSize =
        addOptions(FraPaper, QStringLiteral("SSOptPaperSize"),
                   {"A4", "B4(ｶｰﾄﾞ・位置図を1頁)", "A3(ｶｰﾄﾞ・位置図を1頁)", "A4(ｶｰﾄﾞ・位置図を1頁)"}, nullptr);
    for (size_t i = 0; i < SSOptPaperSize.size(); ++i)
        paperGrid->addWidget(SSOptPaperSize[i], int(i), 0);
    paperGrid->addWidget(new QLabel(QStringLiteral("※東京区部第１～第３分科会"), FraPaper), 1, 1);
    paperGrid->addWidget(new QLabel(QStringLiteral("両面　98％印刷"), FraPaper), 3, 1);
    layout->addWidget(FraPaper);

    auto *site = new QGroupBox(QStringLiteral("所在及び地番等"), this);
    auto *siteRow = new QHBoxLayout(site);
    siteRow->addWidget(check(site, 1, "市区町村名＋所在地で印刷する"));
    siteRow->addWidget(check(site, 22, "地番・住居表示・仮換地番号・その他特記事項４は印刷しない"));
    PanelErr2 = WarningPanel(site, QStringLiteral("PanelErr2"));
    siteRow->addWidget(PanelErr2);
    connect(SSCheck[22], &QCheckBox::toggled, this, [this] { refreshPanels(); });
    layout->addWidget(site);

    auto *checks = new QGridLayout;
    checks->addWidget(check(this, 2, "事例区分により、『秘』を印字する"), 0, 0);
    checks->addWidget(check(this, 3, "特記事項に補正の内容を印字する"), 1, 0);
    checks->addWidget(check(this, 14, "計算式は印刷しない"), 1, 1);
    checks->addWidget(check(this, 21, "価格水準の計算式を印字する（１枚目）"), 2, 1);
    checks->addWidget(check(this, 18, "更地価格補正がなくても、類型が゛底地・借地権の場合印刷する。"), 3, 0, 1, 2);
    checks->addWidget(check(this, 5, "位置図も印刷する"), 4, 0);
    checks->addWidget(check(this, 19, "縮尺を印刷しない"), 4, 1);
    // The two formula checks depend on the correction remark. They are only disabled, not cleared,
    // so their ticks survive switching it off and on.
    connect(SSCheck[3], &QCheckBox::toggled, this, [this](bool on) {
        SSCheck[14]->setEnabled(on);
        SSCheck[21]->setEnabled(on);
    });
    layout->addLayout(checks);

    FraCredit = frame("地図クレジット表記", "Frame_Credit");
    auto *creditGrid = new QGridLayout(FraCredit);
    creditGrid->addWidget(new QLabel(QStringLiteral("地図複製利用許諾申請番号"), FraCredit), 0, 1);
    // Position links check and combo box: check 12 goes with Cbo[0], check 20 with Cbo[1]. Both
    // sit one grid row lower because row 0 holds the caption.
    const std::pair<int, const char *> creditChecks[] = {{12, "位置図に印刷する"}, {20, "地形図に印刷する"}};
    const QStringList choices = T01CreditChoices();
    for (int i = 0; i < 2; ++i) {
        creditGrid->addWidget(check(FraCredit, creditChecks[i].first, creditChecks[i].second), i + 1, 0);
        auto *c = new QComboBox(FraCredit);
        c->setObjectName(QStringLiteral("Cbo_%1").arg(i));
        // Editable, so a text outside the listed choices can be entered; readOptions() takes the
        // current text, not an index.
        c->setEditable(true);
        c->setMinimumContentsLength(30);
        c->addItems(choices);
        creditGrid->addWidget(c, i + 1, 1);
        Cbo.push_back(c);
    }
    layout->addWidget(FraCredit);

    auto *duplex = new QVBoxLayout;
    duplex->addWidget(check(this, 4, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"));
    for (const char *note :
         {"※注意　両面印刷を行う場合で、「白紙の節約」や「逆順印刷」", "の設定を行っている場合は、一度システムを終了し",
          "ｺﾝﾄﾛｰﾙﾊﾟﾈﾙのプリンター設定にて解除してください。"})
        duplex->addWidget(new QLabel(QString::fromUtf8(note), this));
    layout->addLayout(duplex);
}

// Variant 3 keeps only its own card frame and the general checks; other variants show the
// remaining frames instead. Visibility alone changes: hidden controls are still filled and read,
// so their options pass through unchanged.
void Qv_SI_T01_P01::showStyleVariant() {
    const bool own = T01StyleVariant() == 3;
    // The record sheet is never offered.
    FraRecord->setVisible(false);
    FraCard3->setVisible(own);
    for (QWidget *w : std::initializer_list<QWidget *>{FraH28, FraH23, FraMap, FraPaper, FraCredit, FraParty, FraLabel})
        w->setVisible(!own);
    // Check 20 needs no entry, as it disappears with its parent FraCredit.
    for (int n : {3, 5, 12, 22, 14, 21, 19, 18})
        SSCheck[n]->setVisible(!own);
    if (own)
        PanelErr2->setVisible(false);
}

void Qv_SI_T01_P01::showOptions() {
    const TransactionCardOptions &o = m_printer.options;
    const std::pair<int, bool> checks[] = {{1, o.SSCheck1},   {2, o.SSCheck2},   {3, o.SSCheck3},   {4, o.SSCheck4},
                                           {5, o.SSCheck5},   {6, o.SSCheck6},   {7, o.SSCheck7},   {8, o.SSCheck8},
                                           {9, o.SSCheck9},   {10, o.SSCheck10}, {11, o.SSCheck11}, {12, o.SSCheck12},
                                           {13, o.SSCheck13}, {14, o.SSCheck14}, {15, o.SSCheck15}, {16, o.SSCheck16},
                                           {17, o.SSCheck17}, {18, o.SSCheck18}, {19, o.SSCheck19}, {20, o.SSCheck20},
                                           {21, o.SSCheck21}, {22, o.SSCheck22}};
    for (const auto &[n, on] : checks)
        SSCheck[n]->setChecked(on);
    choose(SSOption1, o.SSOption1);
    choose(SSOption2, o.SSOption2);
    choose(SSOption3, o.SSOption3);
    choose(SSOption4, o.SSOption4);
    choose(SSOption6, o.SSOption6);
    choose(SSOption5, o.SSOption5);
    choose(Option1, o.Option1);
    choose(SSOptPaperSize, o.SSOptPaperSize);
    Cbo[0]->setEditText(o.Cbo0);
    Cbo[1]->setEditText(o.Cbo1);
    imNumber1->setValue(o.imNumber1);
    // Limited to 0 to 4 for display: a stored 7 appears as 4, and the next readOptions() writes
    // that 4 into the record.
    imNumber2->setValue(std::clamp(o.imNumber2, 0, 4));
    // Set explicitly because toggled is silent when SSCheck[3] already had the wanted state.
    SSCheck[14]->setEnabled(o.SSCheck3);
    SSCheck[21]->setEnabled(o.SSCheck3);
    // Must follow the choices above, since it judges the paper sizes by the buttons now checked
    // and may move the paper back to A4.
    layoutClicked();
    refreshPanels();
}

void Qv_SI_T01_P01::readOptions() {
    TransactionCardOptions &o = m_printer.options;
    // Entry n - 1 must point to SSCheckn, so the loop pairs SSCheck[22] with the last entry, index
    // 21.
    bool *checks[] = {&o.SSCheck1,  &o.SSCheck2,  &o.SSCheck3,  &o.SSCheck4,  &o.SSCheck5,  &o.SSCheck6,
                      &o.SSCheck7,  &o.SSCheck8,  &o.SSCheck9,  &o.SSCheck10, &o.SSCheck11, &o.SSCheck12,
                      &o.SSCheck13, &o.SSCheck14, &o.SSCheck15, &o.SSCheck16, &o.SSCheck17, &o.SSCheck18,
                      &o.SSCheck19, &o.SSCheck20, &o.SSCheck21, &o.SSCheck22};
    for (int n = 1; n <= 22; ++n)
        *checks[n - 1] = SSCheck[n]->isChecked();
    o.SSOption1 = chosen(SSOption1, o.SSOption1);
    o.SSOption2 = chosen(SSOption2, o.SSOption2);
    o.SSOption3 = chosen(SSOption3, o.SSOption3);
    o.SSOption4 = chosen(SSOption4, o.SSOption4);
    o.SSOption6 = chosen(SSOption6, o.SSOption6);
    o.SSOption5 = chosen(SSOption5, o.SSOption5);
    o.Option1 = chosen(Option1, 0);
    o.SSOptPaperSize = chosen(SSOptPaperSize, o.SSOptPaperSize);
    o.Cbo0 = Cbo[0]->currentText();
    o.Cbo1 = Cbo[1]->currentText();
    o.imNumber1 = imNumber1->value();
    o.imNumber2 = imNumber2->value();
}

void Qv_SI_T01_P01::saveOptions() {
    m_printer.SaveOptions();
}

int Qv_SI_T01_P01::runDuplex(int mode) {
    // Works on the record, not the controls. The check box is set again afterwards so that it
    // agrees with the record after the call.
    const int duplex = T01RunDuplex(m_printer.options, mode);
    SSCheck[4]->setChecked(m_printer.options.SSCheck4);
    return duplex;
}

void Qv_SI_T01_P01::layoutClicked() {
    // The test runs on a copy holding the current button choices, leaving the record untouched
    // until readOptions().
    TransactionCardOptions probe = m_printer.options;
    probe.SSOption1 = chosen(SSOption1, probe.SSOption1);
    probe.SSOption2 = chosen(SSOption2, probe.SSOption2);
    probe.SSOption3 = chosen(SSOption3, probe.SSOption3);
    probe.SSOption4 = chosen(SSOption4, probe.SSOption4);
    const bool oneSheet = OneSheetPaperAllowed(probe);
    // Index 0, plain A4, stays enabled as the fallback. If A3 (index 2) is chosen when one-sheet
    // printing becomes impossible, buttons 1 to 3 are disabled and A4 is chosen; allowing it again
    // does not bring A3 back.
    for (size_t i = 1; i < SSOptPaperSize.size(); ++i)
        SSOptPaperSize[i]->setEnabled(oneSheet);
    if (!oneSheet)
        choose(SSOptPaperSize, 0);
}

void Qv_SI_T01_P01::refreshPanels() {
    PanelErr->setVisible(Option1[0]->isChecked());
    // isHidden() reports what showStyleVariant() set even before the dialog is on screen, when
    // isVisible() would be false for every control.
    PanelErr2->setVisible(!SSCheck[22]->isHidden() && !SSCheck[22]->isChecked());
}

void Qv_SI_T01_P01::Disp(int nWizMode, int nModal, bool hyokaPrn) {
    SetHyokaPrn(hyokaPrn);
    CardPrintDialog::Disp(nWizMode, nModal);
}

void Qv_SI_T01_P01::SetHyokaPrn(bool on) {
    // An unchanged mode returns early and leaves the controls as they are.
    if (on == m_printer.HyokaPrn())
        return;
    // The controls go into the record while the old mode still holds; after the switch the record
    // is shown again, so controls and mode agree.
    readOptions();
    m_printer.SetHyokaPrn(on);
    showOptions();
}

bool Qv_SI_T01_P01::CreatePDF(const QString &fileName) {
    // Without this the file would follow the last record rather than the choices on screen. The
    // options are not saved here.
    readOptions();
    return m_printer.CreatePDF(fileName, transactionCardSession().card);
}

void RegisterQv_SI_T01_P01() {
    // Each request makes a new dialog without caller or parent, so no Qt parent will delete it.
    RegisterFormFactory(kFormName, [] { return new Qv_SI_T01_P01; });
}

} // namespace doza
