/*
 * Handles the two code inputs of a CSV screen and the pick list they share. An event filter on
 * both inputs turns focus into an open list, and Enter or a page key into a lookup or a pick. Each
 * pick and each Enter ends in NextInputFocus, which closes the list and moves the focus on.
 * m_listIndex and m_master say which input and which master file the list stands for, so they are
 * set together when the focus arrives.
 */
#include "handover/csv/ui/CsvCodeInputs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cmath>

#include "common/DbOpener.h"
#include "controls/FocusOrder.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {
constexpr int kCodePageStep = 30;
} // namespace

CsvCodeInputs::CsvCodeInputs(const Controls &controls) : QObject(controls.owner), m_c(controls) {
    List1 = new QListWidget(m_c.owner);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { RunGuarded([&] { ListClicked(List1->row(item)); }); });
    for (QLineEdit *code : m_c.codes)
        code->installEventFilter(this);
    // The signal covers the whole application, so focusMoved has to sort out the controls that
    // don't concern this screen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

CsvCodeInputs::~CsvCodeInputs() = default;

QString CsvCodeInputs::MasterPath(int index) const {
    if (index == 0)
        return LotCodePath(LotCodePrefecture, 0);
    // The municipality master depends on the prefecture input at the moment of the call, so the
    // path must not be kept across a change of that input.
    if (index == 1)
        return LotCodePath(LotCodeCity, int(CodeValue(0)));
    return QString();
}

double CsvCodeInputs::CodeValue(int index) const {
    // "12.7" gives 12; an empty input gives 0, which the callers treat as no code.
    return std::trunc(Val(Trim(m_c.codes.at(index)->text())));
}

void CsvCodeInputs::ShowCodePickList(int index) {
    // CodeEnter compares against this text to see whether the user changed the code.
    m_focusValue.at(index) = m_c.codes.at(index)->text();
    HideList();
    m_listIndex = index;
    m_master = MasterPath(index);
    LotCode_FillList(m_box, m_master);
    // Without a master file the list stays hidden, but m_listIndex already names the input, so
    // Enter still works there.
    if (!FileExists(m_master))
        return;
    QLineEdit *code = m_c.codes.at(index);
    QLineEdit *name = m_c.names.at(index);
    const QPoint below = code->mapTo(m_c.owner, QPoint(0, code->height()));
    const QPoint left = name->mapTo(m_c.owner, QPoint(0, 0));
    // A name input 3000 twips wide gives a list of 3800; one of 4000 gives 3200.
    const int width = name->width() <= TwipsToPixels(3200) ? name->width() + TwipsToPixels(800) : TwipsToPixels(3200);
    // A screen shorter than the list below the input shortens it to stay whole inside.
    const int top = below.y() + TwipsToPixels(50);
    const int height = std::max(1, std::min(TwipsToPixels(6000), m_c.owner->height() - top));
    List1->setGeometry(left.x(), top, width, height);
    m_box.SetListBackColor(kCodeListBackColor);
    List1->show();
    List1->raise();
}

void CsvCodeInputs::CodeEnter(int index) {
    const QString master = MasterPath(index);
    // An unchanged code skips the lookup, so a name edited by hand is not overwritten.
    if (m_listIndex >= 0 && !master.isEmpty() && m_c.codes.at(index)->text() != m_focusValue.at(index))
        m_c.names.at(index)->setText(LotCode_Lookup(master, CodeValue(index), QStringLiteral("IDX2")));
    NextInputFocus(index);
}

void CsvCodeInputs::CodePageKey(int keyCode) {
    if (m_listIndex < 0 || !List1->isVisible() || List1->count() == 0)
        return;
    // With no current row the count starts at 0. In a list of 50 entries, PageUp goes from row 10
    // to 40 and then stops at 49.
    const int current = std::max(0, List1->currentRow());
    int row = current;
    // PageUp moves forward through the list.
    if (keyCode == 33)
        row = std::min(List1->count() - 1, current + kCodePageStep);
    else if (keyCode == 34)
        row = std::max(0, current - kCodePageStep);
    else
        return;
    List1->setCurrentRow(row);
    ListClicked(row);
}

void CsvCodeInputs::ListClicked(int row) {
    const int index = m_listIndex;
    HideList();
    if (index < 0 || row < 0 || m_master.isEmpty())
        return;
    double code = 0;
    QString name;
    LotCode_LookupOut(m_master, ListRecordNo(List1, row), QStringLiteral("IDX1"), code, name);
    // The code must be in the input before NextInputFocus runs, because that reads it back to
    // choose the next control.
    m_c.codes.at(index)->setText(CStr(code));
    m_c.names.at(index)->setText(name);
    NextInputFocus(index);
}

void CsvCodeInputs::NextInputFocus(int index) {
    HideList();
    // The list belongs to no input until the next one takes the focus.
    m_listIndex = -1;
    // Code 0 leads to the name input of the same line, so that a name can be typed without a code;
    // any other code skips the name.
    const bool zero = CodeValue(index) == 0;
    QWidget *next = index == 0 ? (zero ? static_cast<QWidget *>(m_c.names[0]) : m_c.codes[1])
                               : (zero ? static_cast<QWidget *>(m_c.names[1]) : m_c.afterCity);
    SetFocusPair(m_c.owner, next);
}

void CsvCodeInputs::HideList() {
    List1->hide();
}

int CsvCodeInputs::inputOf(QObject *watched) const {
    for (int i = 0; i < 2; ++i)
        if (watched == m_c.codes[i])
            return i;
    return -1;
}

void CsvCodeInputs::focusMoved(QWidget *now) {
    // Another control of the screen took the focus; a box or another window leaves the list as it is.
    if (!now || now == List1 || inputOf(now) >= 0 || !m_c.owner->isAncestorOf(now))
        return;
    HideList();
}

bool CsvCodeInputs::eventFilter(QObject *watched, QEvent *event) {
    const int i = inputOf(watched);
    if (i < 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A return from another window or a popup is no new entry. Opening the list then would
        // also replace m_focusValue, and CodeEnter would miss an edit made before.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded([&] { ShowCodePickList(i); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded([&] { CodeEnter(i); });
            return true;
        }
        // Page keys go to the line edit as usual unless the list is open for this very input.
        if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && m_listIndex == i && List1->isVisible()) {
            RunGuarded([&] { CodePageKey(key == Qt::Key_PageUp ? 33 : 34); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace doza
