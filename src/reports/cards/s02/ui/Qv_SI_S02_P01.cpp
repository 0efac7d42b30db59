/*
 * Builds the print dialog of the indirect-method card and moves its settings between the controls
 * and the options record of m_printer. Checks pairs each control number with its member of the
 * record, and showOptions and readOptions both walk that list, one in each direction. The four
 * page choices are handled beside it. Loading and saving go through the printer, so the record,
 * not the controls, is what gets stored.
 */
#include "reports/cards/s02/ui/Qv_SI_S02_P01.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "controls/FormHelpers.h"

namespace doza {

namespace {

// duplexCheck names the check box by its number, the same 2 that build, Checks and runDuplex use
// for 両面印刷.
CardDialogSpec S02Spec() {
    CardDialogSpec s;
    s.title = QStringLiteral("収益事例カード（間接法）  印刷");
    s.caseScreen = QStringLiteral("SI_S02");
    s.casePanel = QStringLiteral("SSPanel_S02_1");
    s.duplexCheck = 2;
    s.hasClose = false;
    s.hasCopies = false;
    s.printerMenu = false;
    s.captionJoin = QStringLiteral("　");
    return s;
}

// The checks of the record by their control numbers.
std::vector<std::pair<int, bool *>> Checks(S02CardOptions &o) {
    // A new check needs an entry here and a control of the same number in build, because the
    // number is used to index SSCheck. The pointers lead into the given record and are good only
    // as long as it lives.
    return {{1, &o.SSCheck1},   {2, &o.SSCheck2},   {3, &o.SSCheck3},  {4, &o.SSCheck4},
            {5, &o.SSCheck5},   {8, &o.SSCheck8},   {9, &o.SSCheck9},  {10, &o.SSCheck10},
            {11, &o.SSCheck11}, {12, &o.SSCheck12}, {13, &o.SSCheck13}};
}

} // namespace

Qv_SI_S02_P01::Qv_SI_S02_P01(QWidget *caller, QWidget *parent) : CardPrintDialog(m_printer, S02Spec(), caller, parent) {
    // The controls must exist before showOptions can reach them, and the stored options are loaded
    // before initialize so that it starts from them.
    build();
    m_printer.LoadPrintOptions();
    initialize();
}

void Qv_SI_S02_P01::build() {
    const CardPageFrame frames[] = {
        {"収益事例カード", &SSOption1, "SSOption1", {{13, "○付け様式"}, {8, "右上に【管理番号】を印刷する。"}}},
        {"最有効使用の判定～", &SSOption2, "SSOption2", {{9, "右上に【管理番号】を印刷する。"}}},
        {"基本利率等～", &SSOption3, "SSOption3", {{10, "右上に【管理番号】を印刷する。"}}},
        {"事例地図面", &SSOption4, "SSOption4", {{11, "右上に【管理番号】を印刷する。"}}},
    };
    AddCardPageFrames(
        this, optionsLayout(), frames,
        [this](QWidget *box, const QString &name, QBoxLayout *row) {
            return addOptions(box, name, {"印刷する", "印刷しない"}, row);
        },
        [this](QWidget *box, int index, const char *caption) {
            return addCheck(box, index, QString::fromUtf8(caption));
        });
    auto *grid = new QGridLayout;
    const std::pair<int, const char *> checks[] = {
        {1, "市区町村名＋所在地で印刷する"},
        {2, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"},
        {3, "位置図も印刷する"},
        {4, "特記事項に補正の内容を印字する"},
        {5, "『秘』を印字する"},
        {12, "許諾番号も印刷する"},
    };
    // Two checks to a row, filled from left to right: the fifth (i = 4) lands in row 2, column 0.
    for (int i = 0; i < int(std::size(checks)); ++i)
        grid->addWidget(addCheck(this, checks[i].first, QString::fromUtf8(checks[i].second)), i / 2, i % 2);
    optionsLayout()->addLayout(grid);
}

void Qv_SI_S02_P01::showOptions() {
    S02CardOptions &o = m_printer.options;
    for (const auto &[index, member] : Checks(o))
        SSCheck[index]->setChecked(*member);
    choose(SSOption1, o.SSOption1);
    choose(SSOption2, o.SSOption2);
    choose(SSOption3, o.SSOption3);
    choose(SSOption4, o.SSOption4);
}

void Qv_SI_S02_P01::readOptions() {
    S02CardOptions &o = m_printer.options;
    for (const auto &[index, member] : Checks(o))
        *member = SSCheck[index]->isChecked();
    o.SSOption1 = chosen(SSOption1);
    o.SSOption2 = chosen(SSOption2);
    o.SSOption3 = chosen(SSOption3);
    o.SSOption4 = chosen(SSOption4);
}

// Saves the record as it stands; changes still in the controls count only after readOptions.
void Qv_SI_S02_P01::saveOptions() {
    m_printer.SavePrintOptions();
}

int Qv_SI_S02_P01::runDuplex(int) {
    // The check box is set again from the record after the call, so that the dialog shows the
    // duplex choice the run goes by.
    const int duplex = S02RunDuplex(m_printer.options);
    SSCheck[2]->setChecked(m_printer.options.SSCheck2);
    return duplex;
}

void RegisterQv_SI_S02_P01() {
    // Dialogs made by name get neither a caller nor a parent, as both default to null.
    RegisterFormFactory(QString::fromLatin1(kS02CardDialog), [] { return new Qv_SI_S02_P01; });
}

} // namespace doza
