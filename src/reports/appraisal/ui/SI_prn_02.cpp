#include "reports/appraisal/ui/SI_prn_02.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsRecord.h"

namespace doza {

namespace {

const QColor kTickedBack(192, 0, 0), kTickedText(Qt::white), kUntickedText(0, 0, 128), kOptionText(Qt::black);

void paint(QWidget *control, bool chosen, bool isCheck) {
    const QColor back = chosen ? kTickedBack : control->palette().color(QPalette::Button);
    const QColor text = chosen ? kTickedText : isCheck ? kUntickedText : kOptionText;
    control->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
}

GridModel *listOf(QObject *caller) {
    if (!caller)
        return nullptr;
    if (auto *view = caller->findChild<SpreadWidget *>(QStringLiteral("vaSpread1")))
        return view->grid();
    return caller->findChild<GridModel *>(QStringLiteral("vaSpread1"));
}

} // namespace

SI_prn_02::SI_prn_02(QWidget *parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(kLotRecordPrintForm));
    setWindowTitle(QStringLiteral("標準宅地調書印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    const std::pair<const char *, const char *> tools[] = {
        {"ID_戻る", "戻る"}, {"ID_印刷設定", "印刷設定"}, {"ID_プリンターの設定", "プリンターの設定"}};
    for (const auto &[idText, caption] : tools) {
        const QString id = QString::fromUtf8(idText);
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(id);
        connect(a, &QAction::triggered, this, [this, id] { Tool_Command(id); });
        toolBar->addAction(a);
        m_tools[id] = a;
    }

    auto *caption = new QLabel(QStringLiteral("【標準宅地調書印刷】"), this);
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    caption->setFont(big);
    auto *note = new QLabel(QStringLiteral("（チェック）したデータを印刷します。"), this);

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

    auto *buttons = new QHBoxLayout;
    const char16_t *buttonCaptions[] = {u"印刷開始", u"プレビュー", u"キャンセル", u"PDF出力", u"Exce出力"};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(QString::fromUtf16(buttonCaptions[i]), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { command(i); });
        buttons->addWidget(b);
        CSCmdBtn1[size_t(i)] = b;
    }
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("StatusBar1"));
    statusLine->setFrameShape(QFrame::Panel);
    statusLine->setFrameShadow(QFrame::Sunken);
    meter = new QProgressBar(this);
    meter->setObjectName(QStringLiteral("ProgressBar1"));
    meter->setRange(0, 1);
    meter->setValue(0);
    meter->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(caption);
    layout->addWidget(note);
    layout->addWidget(pageFrame);
    layout->addWidget(Check4);
    layout->addWidget(Check3);
    layout->addWidget(Check1);
    layout->addWidget(Label_SONOTA_OPT_0);
    layout->addWidget(Label_SONOTA_Check114);
    layout->addLayout(buttons);
    layout->addWidget(statusLine);
    layout->addWidget(meter);

    m_run.repaint = [this] { showProgress(); };
    optionsToControls();
}

SI_prn_02::~SI_prn_02() {
    unload();
}

QAction *SI_prn_02::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_prn_02::Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                        double dLoadName4, double dLoadName5) {
    m_run.options = ReadLotRecordPrintOptions();
    LoadSettings();
    const SettingsRecord &s = gtSettings();
    m_run.options.Check3 = 0; // the Kumamoto variant is chosen anew for every print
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

void SI_prn_02::Disp(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                     double dLoadName4, double dLoadName5) {
    Prepare(caller, dLoadName1, szLoadName2, szLoadName3, dLoadName4, dLoadName5);
    CenterFormOnScreen(this);
    exec();
}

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
    SSOption1[size_t(std::clamp(o.SSOption1, 0, 2))]->setChecked(true);
    Check4->setChecked(o.Check4 != 0);
    Check3->setChecked(o.Check3 != 0);
    Check1->setChecked(o.Check1 != 0);
    paintOptions();
}

void SI_prn_02::paintOptions() {
    for (QRadioButton *o : SSOption1)
        if (o)
            paint(o, o->isChecked(), false);
    for (QCheckBox *c : {Check4, Check3, Check1})
        if (c)
            paint(c, c->isChecked(), true);
}

void SI_prn_02::showProgress() {
    statusLine->setText(m_run.status);
    meter->setRange(0, std::max(1, m_run.meterMax));
    meter->setValue(std::min(m_run.meterValue, std::max(1, m_run.meterMax)));
    statusLine->repaint();
}

void SI_prn_02::PRN_MAIN(int nPrintKbn) {
    controlsToOptions();
    m_run.list = listOf(m_caller);
    PrintLotRecords(m_run, nPrintKbn);
    showProgress();
}

void SI_prn_02::command(int index) {
    if (m_run.running)
        return;
    switch (index) {
    case 0:
        PRN_MAIN(0);
        close();
        break;
    case 1:
        PRN_MAIN(1);
        break;
    case 2:
        close();
        break;
    case 3:
        printPdf();
        break;
    case 4:
        printExcel();
        break;
    default:
        break;
    }
}

void SI_prn_02::printPdf() {
    const QString path = SavePdfDialog(this);
    if (path.isEmpty())
        return;
    printJob().gszPdfPath = path;
    PRN_MAIN(2);
    close();
}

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

void SI_prn_02::Tool_Command(const QString &id) {
    if (m_run.running)
        return;
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(QString::fromLatin1(kLotRecordPrintForm));
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    }
}

void SI_prn_02::unload() {
    if (m_unloaded || !m_prepared)
        return;
    m_unloaded = true;
    controlsToOptions();
    WriteLotRecordPrintOptions(m_run.options);
}

void SI_prn_02::done(int result) {
    unload();
    QDialog::done(result);
}

void SI_prn_02::closeEvent(QCloseEvent *event) {
    if (m_run.running) {
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

} // namespace doza
