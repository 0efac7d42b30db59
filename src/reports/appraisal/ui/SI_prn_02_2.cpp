#include "reports/appraisal/ui/SI_prn_02_2.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

const QColor kTickedBack(192, 0, 0), kTickedText(Qt::white), kUntickedText(0, 0, 128);

GridModel *listOf(QObject *caller) {
    if (!caller)
        return nullptr;
    if (auto *view = caller->findChild<SpreadWidget *>(QStringLiteral("SpdList")))
        return view->grid();
    return caller->findChild<GridModel *>(QStringLiteral("SpdList"));
}

} // namespace

SI_prn_02_2::SI_prn_02_2(QWidget *parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(kPictureOptionPrintForm));
    setWindowTitle(QStringLiteral("現況図オプション印刷"));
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

    auto *caption = new QLabel(QStringLiteral("【現況図オプション印刷】"), this);
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    caption->setFont(big);
    auto *note = new QLabel(QStringLiteral("（チェック）したデータを印刷します。"), this);

    Check12 = new QCheckBox(QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"), this);
    Check12->setObjectName(QStringLiteral("Check12"));
    Check1 = new QCheckBox(QStringLiteral("市区町村名＋所在地で印刷する"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    for (QCheckBox *c : {Check12, Check1})
        connect(c, &QCheckBox::toggled, this, [this] { paintOptions(); });

    auto *buttons = new QHBoxLayout;
    const char16_t *buttonCaptions[] = {u"印刷開始", u"プレビュー", u"キャンセル", u"PDF出力"};
    for (int i = 0; i < 4; ++i) {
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
    layout->addWidget(Check12);
    layout->addWidget(Check1);
    layout->addLayout(buttons);
    layout->addWidget(statusLine);
    layout->addWidget(meter);

    m_run.repaint = [this] { showProgress(); };
    // The duplex choice is kept per work file; the municipality name is asked anew at every opening.
    Check12->setChecked(LoadDuplexOption() != 0);
    Check1->setChecked(true);
    paintOptions();
}

SI_prn_02_2::~SI_prn_02_2() {
    unload();
}

QAction *SI_prn_02_2::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_prn_02_2::Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                          double dLoadName4, double dLoadName5) {
    LoadSettings();
    m_caller = caller;
    m_run.key = LotKey{dLoadName1, szLoadName2, szLoadName3, dLoadName4, dLoadName5};
}

void SI_prn_02_2::Disp(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                       double dLoadName4, double dLoadName5) {
    Prepare(caller, dLoadName1, szLoadName2, szLoadName3, dLoadName4, dLoadName5);
    CenterFormOnScreen(this);
    exec();
}

void SI_prn_02_2::paintOptions() {
    for (QCheckBox *c : {Check12, Check1}) {
        if (!c)
            continue;
        const bool on = c->isChecked();
        const QColor back = on ? kTickedBack : c->palette().color(QPalette::Button);
        const QColor text = on ? kTickedText : kUntickedText;
        c->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
    }
}

void SI_prn_02_2::showProgress() {
    statusLine->setText(m_run.status);
    meter->setRange(0, std::max(1, m_run.meterMax));
    meter->setValue(std::min(m_run.meterValue, std::max(1, m_run.meterMax)));
    statusLine->repaint();
}

void SI_prn_02_2::PRN_MAIN(int nPrintKbn) {
    m_run.Check12 = Check12->isChecked() ? 1 : 0;
    m_run.Check1 = Check1->isChecked() ? 1 : 0;
    m_run.list = listOf(m_caller);
    PrintPictureOptionPages(m_run, nPrintKbn);
    showProgress();
}

void SI_prn_02_2::command(int index) {
    if (m_run.running)
        return;
    if (index == 0) {
        PRN_MAIN(0);
        close();
    } else if (index == 1) {
        PRN_MAIN(1);
    } else if (index == 2) {
        close();
    } else if (index == 3) {
        const QString path = SavePdfDialog(this);
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
        PRN_MAIN(2);
        close();
    }
}

void SI_prn_02_2::Tool_Command(const QString &id) {
    if (m_run.running)
        return;
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(QString::fromLatin1(kPictureOptionPrintForm));
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    }
}

void SI_prn_02_2::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    SaveDuplexOption(Check12->isChecked() ? 1 : 0);
}

void SI_prn_02_2::done(int result) {
    unload();
    QDialog::done(result);
}

void SI_prn_02_2::closeEvent(QCloseEvent *event) {
    if (m_run.running) {
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

} // namespace doza
