#include "app/ui/SI_st.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Version.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"

namespace doza {

QString ProgramVersionText() {
    const ProgramVersionInfo v = ProgramVersion();
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

SI_st::SI_st(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    RegisterLoadedForm(this, QStringLiteral("SI_st"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(5700), TwipsToPixels(4695));
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Ｑｖ固定"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto *year = new QLabel(QStringLiteral("令和９年 基準年度"), this);
    year->setAlignment(Qt::AlignCenter);
    auto *product = new QLabel(QStringLiteral("dedivedevavezuvaz"), this);
    product->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(QStringLiteral("Ver.") + ProgramVersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    // Driven by the long first-start steps; otherwise it stays empty.
    Meter = new QProgressBar(this);
    Meter->setObjectName(QStringLiteral("Meter"));
    Meter->setTextVisible(false);
    Meter->setValue(0);
    LblMsg = new QLabel(QStringLiteral("ただ今起動中・・・"), this);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(year);
    layout->addWidget(product);
    layout->addWidget(lblVersion);
    layout->addStretch();
    layout->addWidget(Meter);
    layout->addWidget(LblMsg);

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2 - TwipsToPixels(500));
    }
}

namespace {

// The start-up runs its steps without an event loop: a window manager maps and exposes the splash only when
// its events are handled, so they are handled here (user input waits).
void paintNow(QWidget *w) {
    w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void SI_st::DispMsg(const QString &szMsg) {
    LblMsg->setText(szMsg);
    paintNow(LblMsg);
}

void SI_st::DispProgress(int done, int total) {
    Meter->setRange(0, qMax(total, 1));
    Meter->setValue(qBound(0, done, qMax(total, 1)));
    // Painted a few times a second and at the end: a paint per step took a tenth of the first start.
    if (done >= total || !m_painted.isValid() || m_painted.elapsed() >= kPaintEveryMs) {
        paintNow(Meter);
        m_painted.start();
    }
}

void SI_st::keyPressEvent(QKeyEvent *event) {
    event->accept();
    UnloadFormByHwnd(this);
    close();
}

} // namespace doza
