/*
 * Builds the shared frame of the modal print dialogs and routes its buttons and tools to the hooks
 * a derived dialog supplies. A derived class puts its options into the main layout and then calls
 * addCommandRow, which creates the status line and meter that showProgress needs. Disp prepares,
 * centres and runs the dialog; button clicks pass through command to PRN_MAIN with the print kind.
 * While progress().running is set, clicks, tools and close events are ignored, and the derived
 * class saves its state in unload on the way out.
 */
#include "reports/appraisal/ui/SitePrintDialog.h"

#include <QAction>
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
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

const QColor kTickedBack(192, 0, 0), kTickedText(Qt::white), kUntickedText(0, 0, 128), kOptionText(Qt::black);

} // namespace

SitePrintDialog::SitePrintDialog(const QString &formName, const QString &title, QWidget *parent)
    : QDialog(parent), m_formName(formName) {
    setObjectName(formName);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    const std::pair<const char *, const char *> tools[] = {
        {"ID_戻る", "戻る"}, {"ID_印刷設定", "印刷設定"}, {"ID_プリンターの設定", "プリンターの設定"}};
    for (const auto &[idText, caption] : tools) {
        const QString id = QString::fromUtf8(idText);
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(id);
        // The id is captured by value, since the loop's string is gone by the time the tool is
        // triggered.
        connect(a, &QAction::triggered, this, [this, id] { Tool_Command(id); });
        toolBar->addAction(a);
        m_tools[id] = a;
    }

    auto *caption = new QLabel(QStringLiteral("【") + title + QStringLiteral("】"), this);
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    caption->setFont(big);
    auto *note = new QLabel(QStringLiteral("（チェック）したデータを印刷します。"), this);

    m_layout = new QVBoxLayout(this);
    m_layout->setMenuBar(toolBar);
    m_layout->addWidget(caption);
    m_layout->addWidget(note);
}

void SitePrintDialog::Disp(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                           double dLoadName4, double dLoadName5) {
    Prepare(caller, dLoadName1, szLoadName2, szLoadName3, dLoadName4, dLoadName5);
    CenterFormOnScreen(this);
    exec();
}

QList<QPushButton *> SitePrintDialog::addCommandRow(const QList<QString> &captions) {
    QList<QPushButton *> made;
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < captions.size(); ++i) {
        auto *b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        // Push buttons in a QDialog are auto-default, so without this Enter in another control
        // could press one and start a print.
        b->setAutoDefault(false);
        // The position in captions is the command number, so the captions must come in the order
        // command expects: the third one, i = 2, closes.
        connect(b, &QPushButton::clicked, this, [this, i] { command(i); });
        buttons->addWidget(b);
        made << b;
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

    m_layout->addLayout(buttons);
    m_layout->addWidget(statusLine);
    m_layout->addWidget(meter);
    return made;
}

QAction *SitePrintDialog::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SitePrintDialog::paintChoice(QWidget *control, bool chosen, bool isCheck) {
    const QColor back = chosen ? kTickedBack : control->palette().color(QPalette::Button);
    const QColor text = chosen ? kTickedText : isCheck ? kUntickedText : kOptionText;
    control->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
}

GridModel *SitePrintDialog::callerList(QObject *caller, const QString &gridName) {
    if (!caller)
        return nullptr;
    // A widget of this name wins over a bare model. findChild searches the whole tree below the
    // caller, so the grid may sit at any depth.
    if (auto *view = caller->findChild<SpreadWidget *>(gridName))
        return view->grid();
    return caller->findChild<GridModel *>(gridName);
}

void SitePrintDialog::showProgress() {
    const SitePrintProgress &p = progress();
    statusLine->setText(p.status);
    // QProgressBar shows a busy animation for the range 0 to 0 and drops a value above its
    // maximum. Hence the floor of 1 and the cap: meterMax 0 with meterValue 3 shows 1 of 1.
    meter->setRange(0, std::max(1, p.meterMax));
    meter->setValue(std::min(p.meterValue, std::max(1, p.meterMax)));
    // Painted at once instead of at the next return to the event loop, so the text shows while a
    // run is busy.
    statusLine->repaint();
}

void SitePrintDialog::command(int index) {
    if (progress().running)
        return;
    switch (index) {
    case 0:
        // PRN_MAIN returns no result, so the dialog closes after it in any case. running must be
        // false again by then, or closeEvent refuses the close.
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
    default:
        break;
    }
}

void SitePrintDialog::printPdf() {
    const QString path = SavePdfDialog(this);
    // An empty path leaves the dialog open and the stored PDF path as it was.
    if (path.isEmpty())
        return;
    printJob().gszPdfPath = path;
    PRN_MAIN(2);
    close();
}

void SitePrintDialog::Tool_Command(const QString &id) {
    if (progress().running)
        return;
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(m_formName);
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    }
}

void SitePrintDialog::done(int result) {
    unload();
    QDialog::done(result);
}

// For a visible dialog QDialog::closeEvent calls reject, which leads to done, so unload runs a
// second time. An unload must therefore do its saving only on the first call.
void SitePrintDialog::closeEvent(QCloseEvent *event) {
    if (progress().running) {
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

} // namespace doza
