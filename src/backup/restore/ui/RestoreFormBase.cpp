#include "backup/restore/ui/RestoreFormBase.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "backup/restore/RestoreListings.h"
#include "backup/restore/RestoreScreenHooks.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

RestoreFormBase::RestoreFormBase(const QString &formName, QWidget *parent) : QDialog(parent), m_formName(formName) {}

QWidget *RestoreFormBase::addCommandPanel(QBoxLayout *root, const QString &panelName, const QString &allOnCaption,
                                          const QString &allOffCaption, const QString &startCaption,
                                          std::span<QPushButton *> buttons, QLabel *&status, QProgressBar *&meter) {
    auto *panel = named(new QWidget(this), panelName);
    auto *bottom = new QHBoxLayout(panel);
    buttons[0] = named(new QPushButton(allOnCaption, panel), QStringLiteral("CSCmdBtn1_0"));
    buttons[1] = named(new QPushButton(allOffCaption, panel), QStringLiteral("CSCmdBtn1_1"));
    status = named(new QLabel(panel), QStringLiteral("Text1"));
    meter = named(new QProgressBar(panel), QStringLiteral("CSMeter1"));
    meter->setRange(0, 1);
    meter->setValue(0);
    buttons[3] = named(new QPushButton(startCaption, panel), QStringLiteral("CSCmdBtn1_3"));
    buttons[4] = named(new QPushButton(U("キャンセル"), panel), QStringLiteral("CSCmdBtn1_4"));
    bottom->addWidget(buttons[0]);
    bottom->addWidget(buttons[1]);
    bottom->addWidget(status, 1);
    bottom->addWidget(meter);
    bottom->addWidget(buttons[3]);
    bottom->addWidget(buttons[4]);
    root->addWidget(panel);

    connect(buttons[0], &QPushButton::clicked, this, [this] { TickShownRows(shownList()); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { ClearTicks(shownList()); });
    connect(buttons[4], &QPushButton::clicked, this, [this] { close(); });
    return panel;
}

void RestoreFormBase::answerRuns(RestoreScreenHooks &hooks, QLabel *status, QProgressBar *meter) {
    hooks.owner = this;
    hooks.showStatus = [status](const QString &text) { status->setText(text); };
    hooks.showMeter = [meter](int value, int maximum) {
        meter->setRange(0, std::max(1, maximum));
        meter->setValue(value);
    };
    hooks.repaint = [this] {
        repaint();
        QCoreApplication::processEvents();
    };
    hooks.closeScreen = [this] {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    };
}

QString RestoreFormBase::chooseArchive(const QString &typed, const QString &filter) {
    const QString typedFolder = PathParentPart(typed);
    QString start = !Trim(typed).isEmpty() && FolderExists(typedFolder) ? typedFolder : m_startFolder;
    QString title = U("Zip圧縮ファイルを指定して下さい。");
    return OpenFileDialog2(this, filter, start, title, false);
}

void RestoreFormBase::watchList(SpreadWidget *list, GridModel &model) {
    list->viewport()->installEventFilter(this);
    m_watched.append(list->viewport());
    connect(&model, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        m_rowLeft = row;
        m_rowEntered = newRow;
    });
}

bool RestoreFormBase::eventFilter(QObject *watched, QEvent *event) {
    // A range or block decides the ticks; the release must not toggle the clicked row again.
    if (event->type() == QEvent::MouseButtonRelease && m_watched.contains(watched) &&
        listReleased(static_cast<QMouseEvent *>(event)->modifiers()))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace doza
