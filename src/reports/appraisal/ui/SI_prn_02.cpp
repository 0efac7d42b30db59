/*
 * Runs the print dialog for lot records, from reading its stored options to starting the run and
 * saving the options again. Prepare must come first: it loads the options and settings, remembers
 * the caller and the site key, and fills the controls. Each command then leads to PRN_MAIN, which
 * copies the controls into m_run and passes it to PrintLotRecords. m_run is the shared state,
 * holding options, key, list and progress. unload writes the options back.
 */
#include "reports/appraisal/ui/SI_prn_02.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/output/OutputConditions.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

// Creates the controls and shows the default options; the stored ones arrive with Prepare. The
// progress callback holds this, which is sound because m_run is a member and goes with the dialog.
SI_prn_02::SI_prn_02(QWidget *parent)
    : SitePrintDialog(QString::fromLatin1(kLotRecordPrintForm), QStringLiteral("標準宅地調書印刷"), parent) {
    auto *pageFrame = new QGroupBox(QStringLiteral("ページ番号"), this);
    auto *pv = new QVBoxLayout(pageFrame);
    const char16_t *optionCaptions[] = {u"印刷しない", u"整理番号を印刷する", u"略称を印刷する"};
    for (int i = 0; i < 3; ++i) {
        SSOption1[size_t(i)] = new QRadioButton(QString::fromUtf16(optionCaptions[i]), pageFrame);
        SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        pv->addWidget(SSOption1[size_t(i)]);
        connect(SSOption1[size_t(i)], &QRadioButton::toggled, this, [this] { paintOptions(); });
    }
    const auto check = [this](const QString &caption, const char *name) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &QCheckBox::toggled, this, [this] { paintOptions(); });
        return c;
    };
    Check4 = check(QStringLiteral("標準宅地位置図を印刷する"), "Check4");
    Check3 = check(QStringLiteral("交通・接近条件及び道路の系統連続性を印字しない。（H14熊本仕様）"), "Check3");
    Check1 = check(QStringLiteral("市区町村名＋所在地で印刷する"), "Check1");
    Label_SONOTA_OPT_0 = new QLabel(this);
    Label_SONOTA_OPT_0->setObjectName(QStringLiteral("Label_SONOTA_OPT_0"));
    Label_SONOTA_Check114 = new QLabel(this);
    Label_SONOTA_Check114->setObjectName(QStringLiteral("Label_SONOTA_Check114"));
    Label_SONOTA_Check114->hide();

    QVBoxLayout *layout = mainLayout();
    layout->addWidget(pageFrame);
    layout->addWidget(Check4);
    layout->addWidget(Check3);
    layout->addWidget(Check1);
    layout->addWidget(Label_SONOTA_OPT_0);
    layout->addWidget(Label_SONOTA_Check114);
    const QList<QPushButton *> buttons =
        addCommandRow({QStringLiteral("印刷開始"), QStringLiteral("プレビュー"), QStringLiteral("キャンセル"),
                       QStringLiteral("PDF出力"), QStringLiteral("Exce出力")});
    // CSCmdBtn1 has five places and std::copy does not check the target's size, so the row must
    // not grow without the array. Place 4 is the workbook button, matching index 4 in command.
    std::copy(buttons.begin(), buttons.end(), CSCmdBtn1.begin());

    m_run.repaint = [this] { showProgress(); };
    optionsToControls();
}

// unload is called here because a virtual call from the base destructor would no longer reach this
// class's version.
SI_prn_02::~SI_prn_02() {
    unload();
}

// The options are read first, then Check3 is cleared, and only then are the controls filled.
// Resetting the two flags at the end lets unload save once more after each Prepare.
void SI_prn_02::Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                        double dLoadName4, double dLoadName5) {
    m_run.options = ReadLotRecordPrintOptions();
    LoadSettings();
    const SettingsRecord &s = gtSettings();
    m_run.options.Check3 = 0; // the Kumamoto variant is chosen anew for every print
    // This box is offered only for print style 2, and the workbook button only for style 5.
    Check3->setVisible(s.PrintStyleNo == 2);
    Label_SONOTA_OPT_0->setText(QStringLiteral("印刷スタイル：") + styleNames().gszPrintStyle);
    Label_SONOTA_Check114->setVisible(s.SummaryStyleNo == 3);
    Label_SONOTA_Check114->setText(s.NoEkiTokyo == 1 ? QStringLiteral("標準宅地調書様式（駅の文字）印刷しない")
                                                     : QStringLiteral("標準宅地調書様式（駅の文字）印刷する"));
    CSCmdBtn1[4]->setVisible(s.PrintStyleNo == 5);
    m_caller = caller;
    m_run.callerName = caller ? caller->objectName() : QString();
    m_run.key = LotKey{dLoadName1, szLoadName2, szLoadName3, dLoadName4, dLoadName5};
    optionsToControls();
    m_prepared = true;
    m_unloaded = false;
}

// If no radio button is checked, SSOption1 keeps its earlier value.
void SI_prn_02::controlsToOptions() {
    LotRecordPrintOptions &o = m_run.options;
    for (int i = 0; i < 3; ++i)
        if (SSOption1[size_t(i)]->isChecked())
            o.SSOption1 = i;
    o.Check4 = Check4->isChecked() ? 1 : 0;
    o.Check3 = Check3->isChecked() ? 1 : 0;
    o.Check1 = Check1->isChecked() ? 1 : 0;
}

void SI_prn_02::optionsToControls() {
    const LotRecordPrintOptions &o = m_run.options;
    // The clamp keeps a stored value outside the array from being used as an index: 7 selects
    // button 2 and -1 selects button 0. The next controlsToOptions then stores the clamped choice.
    SSOption1[size_t(std::clamp(o.SSOption1, 0, 2))]->setChecked(true);
    Check4->setChecked(o.Check4 != 0);
    Check3->setChecked(o.Check3 != 0);
    Check1->setChecked(o.Check1 != 0);
    paintOptions();
}

void SI_prn_02::paintOptions() {
    for (QRadioButton *o : SSOption1)
        if (o)
            paintChoice(o, o->isChecked(), false);
    for (QCheckBox *c : {Check4, Check3, Check1})
        if (c)
            paintChoice(c, c->isChecked(), true);
}

// The controls and the caller's list are read at every run, not in Prepare, so changes made in
// between count.
void SI_prn_02::PRN_MAIN(int nPrintKbn) {
    controlsToOptions();
    m_run.list = callerList(m_caller, QStringLiteral("vaSpread1"));
    PrintLotRecords(m_run, nPrintKbn);
    showProgress();
}

void SI_prn_02::command(int index) {
    if (index != 4) {
        SitePrintDialog::command(index);
        return;
    }
    // A second workbook run cannot start while one is in progress.
    if (!m_run.running)
        printExcel();
}

// Result 2 ends the command before m_run is touched. Otherwise the folder, password and update
// flag must be in m_run before PRN_MAIN starts mode 3.
void SI_prn_02::printExcel() {
    const ExcelOutputConditions c = AskExcelOutputConditions(this);
    if (c.result == 2)
        return;
    m_run.excelFolder = c.folder;
    m_run.excelPassword = c.password;
    m_run.excelUpdate = c.updateFlag;
    m_run.giPrntKbn = 0;
    PRN_MAIN(3);
}

// Without a Prepare nothing is written, so the default options cannot replace the stored ones.
// m_unloaded keeps the destructor from saving a second time.
void SI_prn_02::unload() {
    if (m_unloaded || !m_prepared)
        return;
    m_unloaded = true;
    controlsToOptions();
    WriteLotRecordPrintOptions(m_run.options);
}

} // namespace doza
