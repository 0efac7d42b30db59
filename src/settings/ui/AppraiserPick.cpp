#include "settings/ui/AppraiserPick.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "controls/FocusOrder.h"
#include "controls/Twips.h"
#include "platform/fs/FsPath.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/MasterPickList.h"

namespace doza {

AppraiserPick::AppraiserPick(QWidget *form, const QString &formName, QLineEdit *prefecture, QLineEdit *appraiser,
                             int appraiserWidthTwips, int gapTwips)
    : QObject(form), m_form(form), m_formName(formName), m_prefecture(prefecture), m_appraiser(appraiser),
      m_appraiserWidth(appraiserWidthTwips), m_gap(gapTwips) {
    // The list floats over the page; it takes no focus, so a click on it leaves the box focused.
    List1 = new QListWidget(form);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 128);"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { Click(List1->row(item)); });
    prefecture->installEventFilter(this);
    appraiser->installEventFilter(this);
}

void AppraiserPick::Show(Box box) {
    QLineEdit *target = box == Prefecture ? m_prefecture : m_appraiser;
    List1->hide();
    const QString masters = AddBackslash(folders().gszCaseMasterPath);
    if (box == Prefecture) {
        FillListFromMaster(List1, m_formName, masters + U("MST_002.MDB"), 2, 8);
    } else {
        const int pref = int(Val(m_prefecture->text()));
        FillListFromMaster(
            List1, m_formName,
            masters + U("MST_004_") + QStringLiteral("%1").arg(pref, 2, 10, QLatin1Char('0')) + U(".MDB"), 0, 20);
    }
    m_box = box;
    const QPoint at = target->mapTo(m_form, QPoint(0, target->height() + TwipsToPixels(m_gap)));
    // 4700 twips high, but never past the form's bottom edge, where its last rows and scroll arrow would be cut off.
    const int room = m_form->height() - at.y() - TwipsToPixels(100);
    const int height = std::max(TwipsToPixels(600), std::min(TwipsToPixels(4700), room));
    List1->setGeometry(at.x(), at.y(), TwipsToPixels(box == Prefecture ? 1200 : m_appraiserWidth), height);
    const double settingsPref = defaultInfo().gaSetteiPrefCode[0];
    if (box == Prefecture && Val(m_prefecture->text()) == 0 && settingsPref != 0 && settingsPref <= List1->count())
        List1->setCurrentRow(int(settingsPref) - 1);
    List1->raise();
    List1->show();
}

void AppraiserPick::Click(int row) {
    const QListWidgetItem *item = List1->item(row);
    if (!item)
        return;
    const QString text = item->text();
    if (m_box == Prefecture) {
        m_prefecture->setText(CStr(Val(text.right(5))));
        SetFocusPair(m_form, m_appraiser);
    } else {
        m_appraiser->setText(MidB_Ansi(text, 1, 20));
        if (appraiserPicked)
            appraiserPicked(text);
    }
    // Last: the focus given to the appraiser box has filled the list for it.
    List1->hide();
}

void AppraiserPick::ResetPrefecture() {
    m_prefecture->setText(U("0"));
    Show(Prefecture);
}

void AppraiserPick::HideOnFocus(QWidget *widget) {
    widget->installEventFilter(this);
}

bool AppraiserPick::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == m_prefecture) {
        if (type == QEvent::FocusIn)
            Show(Prefecture);
        else if (type == QEvent::MouseButtonDblClick)
            ResetPrefecture();
    } else if (watched == m_appraiser) {
        if (type == QEvent::FocusIn)
            Show(Appraiser);
        else if (type == QEvent::FocusOut)
            List1->hide();
    } else if (type == QEvent::FocusIn) {
        List1->hide();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace doza
