/*
 * Runs the print dialog for picture option pages, with two check boxes and four commands. The
 * constructor loads the duplex choice, Prepare takes the caller and site key, PRN_MAIN copies the
 * boxes and the caller's list into m_run and prints, and unload saves the duplex choice.
 */
#include "reports/appraisal/ui/SI_prn_02_2.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/SettingsLoader.h"

namespace doza {

SI_prn_02_2::SI_prn_02_2(QWidget *parent)
    : SitePrintDialog(QString::fromLatin1(kPictureOptionPrintForm), QStringLiteral("現況図オプション印刷"), parent) {
    Check12 = new QCheckBox(QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"), this);
    Check12->setObjectName(QStringLiteral("Check12"));
    Check1 = new QCheckBox(QStringLiteral("市区町村名＋所在地で印刷する"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    for (QCheckBox *c : {Check12, Check1})
        connect(c, &QCheckBox::toggled, this, [this] { paintOptions(); });

    QVBoxLayout *layout = mainLayout();
    layout->addWidget(Check12);
    layout->addWidget(Check1);
    const QList<QPushButton *> buttons = addCommandRow({QStringLiteral("印刷開始"), QStringLiteral("プレビュー"),
                                                        QStringLiteral("キャンセル"), QStringLiteral("PDF出力")});
    // CSCmdBtn1 must have at least as many places as the row has buttons, since std::copy does not
    // check.
    std::copy(buttons.begin(), buttons.end(), CSCmdBtn1.begin());

    m_run.repaint = [this] { showProgress(); };
    // The duplex choice is kept per work file; the municipality name is asked anew at every opening.
    Check12->setChecked(LoadDuplexOption() != 0);
    Check1->setChecked(true);
    paintOptions();
}

// Called here because the base destructor can no longer reach this override.
SI_prn_02_2::~SI_prn_02_2() {
    unload();
}

void SI_prn_02_2::Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                          double dLoadName4, double dLoadName5) {
    LoadSettings();
    m_caller = caller;
    m_run.key = LotKey{dLoadName1, szLoadName2, szLoadName3, dLoadName4, dLoadName5};
}

// Both boxes are painted on any toggle; the null test skips one that has not been created yet.
void SI_prn_02_2::paintOptions() {
    for (QCheckBox *c : {Check12, Check1})
        if (c)
            paintChoice(c, c->isChecked(), true);
}

// The boxes are read just before printing, so the run uses what is on screen at that moment.
void SI_prn_02_2::PRN_MAIN(int nPrintKbn) {
    m_run.Check12 = Check12->isChecked() ? 1 : 0;
    m_run.Check1 = Check1->isChecked() ? 1 : 0;
    m_run.list = callerList(m_caller, QStringLiteral("SpdList"));
    PrintPictureOptionPages(m_run, nPrintKbn);
    showProgress();
}

// Only the duplex choice is saved. The flag is set before saving, so a later call, such as the
// destructor's, returns at once.
void SI_prn_02_2::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    SaveDuplexOption(Check12->isChecked() ? 1 : 0);
}

} // namespace doza
