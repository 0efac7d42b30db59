#include "app/ui/ConnectCheckPanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace doza {

ConnectCheckPanel::ConnectCheckPanel(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SSConnect"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    auto *heading = new QLabel(QStringLiteral("ただ今、インターネット接続確認中・・・"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(heading);
    layout->addSpacing(8);
    const char *lines[] = {"もしもこの状態が継続し、処理が終了しない場合は、",
                           "<b>Ctrl+Alt+Del</b> でタスクマネージャーを起動し、当システムのタスクを終了をして、",
                           "再度プログラムを起動してください。",
                           "再起動後、接続確認の画面が表示されますので、「いいえ」を選択すると、",
                           "システムを続行することができます。"};
    for (const char *line : lines)
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    hide();
}

} // namespace doza
