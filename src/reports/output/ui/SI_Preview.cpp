#include "reports/output/ui/SI_Preview.h"

#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace doza {

namespace {

const QString kSection = QStringLiteral("SI_Preview");
const QString kKeyZoomMode = QStringLiteral("ズームモード");
const QString kKeyZoom = QStringLiteral("ズーム倍率");
const QString kKeyCopies = QStringLiteral("部数");

QString PaperLabel(int paperCode) {
    switch (paperCode) {
    case kPaperA4:
        return QStringLiteral("A4");
    case kPaperB4:
        return QStringLiteral("B4");
    case kPaperA3:
        return QStringLiteral("A3");
    default:
        return {};
    }
}

constexpr QSize kInitialSize(900, 700);

QPointer<SI_Preview> &keptWindow() {
    static QPointer<SI_Preview> window;
    return window;
}

// Before the application object goes: a window must not outlive it.
void DropKeptWindow() {
    delete keptWindow().data();
}

QToolButton *pageButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &tip) {
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

} // namespace

const QString SI_Preview::kFormName = QStringLiteral("SI_Preview");

SI_Preview::SI_Preview(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(QStringLiteral("印刷イメージ"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setModal(true);

    picTitle = new QWidget(this);
    CsCmdPrintAll = new QPushButton(QStringLiteral("全て印刷(&P)"), picTitle);
    CsCmdPrintSingle = new QPushButton(QStringLiteral("表示ﾍﾟｰｼﾞのみ印刷(&P)"), picTitle);
    ImNumber1 = new QSpinBox(picTitle);
    ImNumber1->setRange(0, 999);
    ImNumber1->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ImNumber1->setAlignment(Qt::AlignRight);
    ImNumber1->setValue(1);
    cmbZoomMode = new QComboBox(picTitle);
    cmbZoom = new QComboBox(picTitle);
    cmbZoom->setEditable(true);
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    cmdClose = new QPushButton(QStringLiteral("閉じる(&C)"), picTitle);
    cmdPageSetup = new QPushButton(QStringLiteral("ﾍﾟｰｼﾞ設定"), picTitle);
    cmdPageSetup->hide();
    // Enter in the zoom box sets the zoom; it must not press a print button.
    for (QPushButton *b : {CsCmdPrintAll, CsCmdPrintSingle, cmdClose, cmdPageSetup})
        b->setAutoDefault(false);
    auto *top = new QHBoxLayout(picTitle);
    top->addWidget(CsCmdPrintAll);
    top->addWidget(CsCmdPrintSingle);
    top->addWidget(new QLabel(QStringLiteral("部数"), picTitle));
    top->addWidget(ImNumber1);
    top->addWidget(cmbZoomMode);
    top->addWidget(cmbZoom);
    top->addWidget(cmdClose);
    top->addWidget(cmdPageSetup);
    top->addWidget(
        new QLabel(QStringLiteral("※注意　両面印刷は、この画面を一旦閉じて直接印刷してください！"), picTitle));
    top->addStretch();

    VsP = new PreviewView(this);

    Picture1 = new QWidget(this);
    Command4 = pageButton(Picture1, QStyle::SP_MediaSkipBackward, QStringLiteral("最初のページ"));
    Command3 = pageButton(Picture1, QStyle::SP_MediaSeekBackward, QStringLiteral("前のページ"));
    Command2 = pageButton(Picture1, QStyle::SP_MediaSeekForward, QStringLiteral("次のページ"));
    Command1 = pageButton(Picture1, QStyle::SP_MediaSkipForward, QStringLiteral("最後のページ"));
    lblPage = new QLabel(Picture1);
    lblMaxPage = new QLabel(Picture1);
    LblPaperInfo = new QLabel(Picture1);
    LblPaperInfo->hide();
    auto *bottom = new QHBoxLayout(Picture1);
    bottom->addWidget(Command4);
    bottom->addWidget(Command3);
    bottom->addWidget(lblPage);
    bottom->addWidget(new QLabel(QStringLiteral("／"), Picture1));
    bottom->addWidget(lblMaxPage);
    bottom->addWidget(Command2);
    bottom->addWidget(Command1);
    bottom->addWidget(LblPaperInfo);
    bottom->addStretch();

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(picTitle);
    v->addWidget(VsP, 1);
    v->addWidget(Picture1);
    resize(kInitialSize);

    connect(CsCmdPrintAll, &QPushButton::clicked, this, [this] { printAll(); });
    connect(CsCmdPrintSingle, &QPushButton::clicked, this, [this] { printShown(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QToolButton::clicked, this, [this] { onFirst(); });
    connect(Command3, &QToolButton::clicked, this, [this] { onPrevious(); });
    connect(Command2, &QToolButton::clicked, this, [this] { onNext(); });
    connect(Command1, &QToolButton::clicked, this, [this] { onLast(); });
    connect(cmbZoomMode, &QComboBox::currentIndexChanged, this, [this](int i) { onZoomMode(i); });
    connect(cmbZoom, &QComboBox::textActivated, this, [this](const QString &t) { onZoomText(t); });
    // A typed zoom counts when Enter is pressed, whether or not the list holds it.
    connect(cmbZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { onZoomText(cmbZoom->currentText()); });
    connect(VsP, &PreviewView::zoomChanged, this, [this](double z) { onViewZoom(z); });
}

SI_Preview *SI_Preview::ForJob(QWidget *owner) {
    QPointer<SI_Preview> &kept = keptWindow();
    if (kept && kept->isVisible())
        return nullptr;
    if (!kept) {
        static const bool dropAtExit = (qAddPostRoutine(DropKeptWindow), true);
        Q_UNUSED(dropAtExit);
        kept = new SI_Preview(owner);
        return kept;
    }
    // The window just hidden may still count as the active one: it then stays over the window it was over.
    if (owner && (owner == kept || kept->isAncestorOf(owner)))
        owner = kept->parentWidget();
    // As a new window would be: over the owner, at the first size, its focus not yet given.
    if (kept->parentWidget() != owner)
        kept->setParent(owner, kept->windowFlags());
    kept->resize(kInitialSize);
    RegisterLoadedForm(kept, kFormName);
    return kept;
}

void SI_Preview::EndJob() {
    setPages({});
    m_printerSink = nullptr;
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    ForgetLoadedForm(this);
}

void SI_Preview::setPages(std::vector<ReportPage> pages) {
    VsP->setPages(std::move(pages));
    // A document without pages has nothing to print.
    CsCmdPrintAll->setEnabled(VsP->pageCount() > 0);
    CsCmdPrintSingle->setEnabled(VsP->pageCount() > 0);
}

void SI_Preview::Refresh_Botton() {
    VsP->setPreviewPage(1);
    updatePageLabel();
    lblMaxPage->setText(QString::number(VsP->pageCount()));
    const bool paging = VsP->pageCount() >= 2;
    for (QToolButton *b : {Command1, Command2, Command3, Command4})
        b->setEnabled(paging);
    showPaperInfo();
}

void SI_Preview::Disp() {
    RestoreFormPosition(this);
    {
        const QSignalBlocker blockMode(cmbZoomMode);
        cmbZoomMode->clear();
        cmbZoomMode->addItems({QStringLiteral("表示倍率"), QStringLiteral("画面幅"), QStringLiteral("２ページを横表示"),
                               QStringLiteral("ページ全体"), QStringLiteral("画面幅とページ幅"),
                               QStringLiteral("画面幅に合わせてページを伸張")});
        cmbZoomMode->setCurrentIndex(kZoomWholePage);
        cmbZoom->clear();
        for (int z = PreviewView::kMinZoom; z <= PreviewView::kMaxZoom; z += 25)
            cmbZoom->addItem(QString::number(z));
    }
    showPaperInfo();
    VsP->setZoom(100);

    const QString mode = ReadIni(kSection, kKeyZoomMode);
    if (!mode.isEmpty()) {
        const int index = int(Val(mode));
        // An index the list does not have keeps the whole page.
        if (index >= 0 && index < cmbZoomMode->count()) {
            const QSignalBlocker block(cmbZoomMode);
            cmbZoomMode->setCurrentIndex(index);
        }
    }
    const QString zoom = ReadIni(kSection, kKeyZoom);
    cmbZoom->setEditText(zoom.isEmpty() ? QStringLiteral("100") : zoom);
    const QString copies = ReadIni(kSection, kKeyCopies);
    if (!copies.isEmpty())
        ImNumber1->setValue(int(Val(copies)));

    VsP->setZoomMode(cmbZoomMode->currentIndex());
    // The fitting modes work their zoom out themselves; the saved zoom counts for the zoom mode only.
    if (cmbZoomMode->currentIndex() == kZoomPercent && !cmbZoom->currentText().isEmpty())
        onZoomText(cmbZoom->currentText());
    else
        onViewZoom(VsP->zoom());
    exec();
}

void SI_Preview::done(int result) {
    SaveFormPosition(this);
    WriteIni(kSection, kKeyZoomMode, QString(), QString::number(cmbZoomMode->currentIndex()));
    WriteIni(kSection, kKeyZoom, QString(), cmbZoom->currentText());
    WriteIni(kSection, kKeyCopies, QString(), QString::number(ImNumber1->value()));
    QDialog::done(result);
}

void SI_Preview::showPaperInfo() {
    LblPaperInfo->setText(PaperLabel(VsP->paperCode()) + QLatin1Char(' ') +
                          (VsP->orientation() == 2 ? QStringLiteral("横") : QStringLiteral("縦")));
}

void SI_Preview::updatePageLabel() {
    lblPage->setText(QString::number(VsP->previewPage()));
}

// Previous and next follow the shown page; first and last leave the buttons as they are.
void SI_Preview::stepButtons() {
    Command2->setEnabled(VsP->previewPage() < VsP->pageCount());
    Command3->setEnabled(VsP->previewPage() > 1);
}

void SI_Preview::onFirst() {
    VsP->setPreviewPage(1);
    updatePageLabel();
    showPaperInfo();
}

void SI_Preview::onPrevious() {
    if (VsP->previewPage() > 1)
        VsP->setPreviewPage(VsP->previewPage() - 1);
    updatePageLabel();
    showPaperInfo();
    stepButtons();
}

void SI_Preview::onNext() {
    if (VsP->previewPage() < VsP->pageCount())
        VsP->setPreviewPage(VsP->previewPage() + 1);
    updatePageLabel();
    showPaperInfo();
    stepButtons();
}

void SI_Preview::onLast() {
    VsP->setPreviewPage(VsP->pageCount());
    updatePageLabel();
    showPaperInfo();
}

void SI_Preview::onZoomMode(int index) {
    VsP->setZoomMode(index);
    onViewZoom(VsP->zoom());
}

void SI_Preview::onZoomText(const QString &text) {
    if (text.trimmed().isEmpty())
        return;
    const double value = Val(text);
    if (value <= 0) {
        // Not a zoom: the list shows the zoom in use again.
        cmbZoom->setEditText(QString::number(std::lround(VsP->zoom())));
        return;
    }
    VsP->setZoom(value);
    {
        const QSignalBlocker block(cmbZoomMode);
        cmbZoomMode->setCurrentIndex(VsP->zoomMode());
    }
    cmbZoom->setEditText(QString::number(std::lround(VsP->zoom())));
}

void SI_Preview::onViewZoom(double percent) {
    cmbZoom->setEditText(QString::number(std::lround(percent)));
}

int SI_Preview::copies() const {
    return ImNumber1->value() <= 0 ? 1 : ImNumber1->value();
}

void SI_Preview::printAll() {
    const int n = copies();
    if (MsgBox(QStringLiteral("全ページを［") + QString::number(n) +
                   QStringLiteral("部］印刷します。　よろしいですか？"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    HourglassCursor wait;
    printPages(1, VsP->pageCount());
}

void SI_Preview::printShown() {
    const int n = copies();
    if (MsgBox(QStringLiteral("表示しているページを［") + QString::number(n) +
                   QStringLiteral("部］印刷します。　よろしいですか？"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    printPages(VsP->previewPage(), VsP->previewPage());
}

void SI_Preview::printPages(int from, int to) {
    if (from < 1 || to > VsP->pageCount() || from > to)
        return;
    for (int copy = 0; copy < copies(); ++copy) {
        std::unique_ptr<PageSink> sink = m_printerSink ? m_printerSink() : nullptr;
        if (!sink) {
            MsgBox(QStringLiteral("プリンタが見つかりません。"), vbExclamation);
            return;
        }
        if (!sink->begin()) {
            MsgBox(sink->error(), vbExclamation);
            return;
        }
        for (int page = from; page <= to; ++page)
            sink->addPage(VsP->pages()[size_t(page - 1)]);
        if (!sink->end()) {
            MsgBox(sink->error(), vbExclamation);
            return;
        }
    }
}

} // namespace doza
