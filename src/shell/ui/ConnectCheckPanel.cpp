#include "shell/ui/ConnectCheckPanel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace doza {

CentredPanel::CentredPanel(QWidget *parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(4);
    parent->installEventFilter(this);
    hide();
}

QLabel *CentredPanel::addHeading(const QString &text) {
    auto *heading = new QLabel(text, this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    layout()->addWidget(heading);
    static_cast<QVBoxLayout *>(layout())->addSpacing(8);
    return heading;
}

void CentredPanel::recentre() {
    const QWidget *area = parentWidget();
    const QSize want = sizeHint().expandedTo(minimumSizeHint());
    const QSize size = want.boundedTo(area->size());
    resize(size);
    move((area->width() - size.width()) / 2, (area->height() - size.height()) / 2);
}

bool CentredPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        recentre();
    return QFrame::eventFilter(watched, event);
}

void CentredPanel::showEvent(QShowEvent *event) {
    QFrame::showEvent(event);
    recentre();
    raise();
}

ConnectCheckPanel::ConnectCheckPanel(QWidget *parent) : CentredPanel(parent) {
    setObjectName(QStringLiteral("SSConnect"));
    addHeading(QStringLiteral("ただ今、インターネット接続確認中・・・"));
    const char *lines[] = {"もしもこの状態が継続し、処理が終了しない場合は、",
                           "<b>Ctrl+Alt+Del</b> でタスクマネージャーを起動し、当システムのタスクを終了をして、",
                           "再度プログラムを起動してください。",
                           "再起動後、接続確認の画面が表示されますので、「いいえ」を選択すると、",
                           "システムを続行することができます。"};
    for (const char *line : lines)
        layout()->addWidget(new QLabel(QString::fromUtf8(line), this));
}

ConvertMessagePanel::ConvertMessagePanel(QWidget *parent) : CentredPanel(parent) {
    setObjectName(QStringLiteral("SSMsg"));
    heading = addHeading(QStringLiteral("ただ今、旧バージョンのデータをコンバート中です。"));
    heading->setObjectName(QStringLiteral("SSPanel1(1)"));
    LabelfileName = new QLabel(this);
    LabelfileName->setObjectName(QStringLiteral("LabelfileName"));
    LabelfileName->setAlignment(Qt::AlignCenter);
    layout()->addWidget(LabelfileName);
    auto *wait = new QLabel(QStringLiteral("しばらくこのままでお待ちください・・・・"), this);
    wait->setAlignment(Qt::AlignCenter);
    layout()->addWidget(wait);
    // Long headings and file names must not make the panel jump in width from file to file.
    setMinimumWidth(420);
}

} // namespace doza
