#include "settings/ui/frmListBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListPlacement.h"
#include "controls/PickAftermath.h"
#include "controls/PickRowDelegate.h"
#include "controls/Twips.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/ListKeepers.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("frmListBox");
const QString kIniSection = QStringLiteral("frmListBox");

constexpr QRgb kTeal = 0xFF008080;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kLightYellow = 0xFFFFFF80;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Bottom bar and its controls, in twips.
constexpr int kBarHeight = 900;
constexpr int kButtonHeight = 360;
constexpr int kOkWidth = 600;
constexpr int kRow = 420; // from one row of the bar to the next
constexpr int kGap = 40;
constexpr int kListMargins = 600; // above and below the list, the bar apart
constexpr int kPanelLeft = 1000;
// What the extraction and 分科会 panels need beside the buttons; a narrower bar gives them a row of their own.
constexpr int kPanelWidth = 2260;
constexpr int kFilterButtonWidth = 420;
constexpr int kBunkaLabelWidth = 600;
constexpr int kBunkaCheckWidth = 800;
constexpr int kBunkaNumberWidth = 700;

frmListBox::HeadingFiller g_headingFiller;

QString settingsFile() {
    return AddBackslash(AppPath()) + QStringLiteral("QvSystem.ini");
}

// Masters whose list can be narrowed by the reading.
bool isFilterMaster(int index) {
    return (index >= 22 && index <= 26) || index == 92 || (index >= 210 && index <= 213) ||
           (index >= 215 && index <= 217) || index == 219;
}

bool matchesFile(const QString &path, const char *pattern) {
    return VbLike(path.toLower(), QString::fromLatin1(pattern));
}

// The twips of a pixel value, or the twips last set when they still give those pixels.
int twipsOf(int stored, int pixels) {
    return TwipsToPixels(stored) == pixels ? stored : PixelsToTwips(pixels);
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The list box with the user's selection moves and the right button reported.
class PickListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> onPick;
    std::function<void()> onRightRelease;
    QPoint lastMouseAt; // where the last press or release was, in screen pixels

protected:
    void mousePressEvent(QMouseEvent *event) override {
        lastMouseAt = event->globalPosition().toPoint();
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override {
        lastMouseAt = event->globalPosition().toPoint();
        QListWidget::mouseDoubleClickEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (onPick)
                onPick();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            event->ignore(); // the window's
            return;
        }
        // The arrows only move the highlight: a pick is Enter, OK, a click or a double-click.
        QListWidget::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        lastMouseAt = event->globalPosition().toPoint();
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::RightButton && onRightRelease)
            onRightRelease();
    }
};

// The control the active screen's focus is on; a grid's cell editor counts as its grid.
QWidget *activeControl(const QWidget *self) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() == self->window())
        return nullptr;
    for (QWidget *w = focus; w; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w))
            return w;
    return focus;
}

} // namespace

frmListBox::HeadingFiller frmListBox::SetHeadingFiller(HeadingFiller filler) {
    HeadingFiller previous = std::move(g_headingFiller);
    g_headingFiller = std::move(filler);
    return previous;
}

frmListBox::frmListBox(QWidget *parent) : QWidget(parent, Qt::Tool) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("マスタ"));
    buildControls();
    RegisterLoadedForm(this, kFormName);

    DisableSpinButtons(this);
    setBunkaCode(defaultInfo().gdSetteiBunkakaiCode);
    m_check->setChecked(Val(ReadIni(kIniSection, QStringLiteral("Check1(0)"), settingsFile())) == 1);
    pickList().giPickListMasterKind = 0;

    setWidth(3000);
    setHeight(3240);
    layoutControls();
}

frmListBox::~frmListBox() {
    saveSettings();
    if (pickList().visibleList == this)
        pickList().visibleList = nullptr;
}

void frmListBox::buildControls() {
    m_aftermath = new PickAftermath(this);
    auto *list = new PickListBox(this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->onPick = [this] { Pick(); };
    // As Esc: the screen that gets the focus back does not show the list again at once.
    list->onRightRelease = [this] { hideForEscape(); };
    list->setItemDelegate(NewListEntryDelegate(list));
    m_list = list;
    // Screens often show the list first and fill it after; a shown list grows to the rows that arrive, once
    // they are all in.
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        highlightFirstRow();
        if (!isVisible() || m_fitPending)
            return;
        m_fitPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fitPending = false;
                if (isVisible())
                    placeAgain();
            },
            Qt::QueuedConnection);
    });
    // Over another input a single click only highlights: it may have been meant for that input. The list is
    // gone once it picks: the rest of that click (a double-click's second press, its release) reaches nothing.
    connect(m_list, &QListWidget::itemClicked, this, [this, list] {
        if (ListCoversInputs(this, m_owner))
            return;
        m_aftermath->swallowClickRest(list->lastMouseAt, false);
        Pick();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this, list] {
        m_aftermath->swallowClickRest(list->lastMouseAt, true);
        Pick();
    });

    m_bottom = new QWidget(this);
    m_showMst = new QPushButton(QStringLiteral("M"), m_bottom);
    m_showMst->setToolTip(QStringLiteral("マスタ表示"));
    m_add = new QPushButton(QStringLiteral("+"), m_bottom);
    m_add->setToolTip(QStringLiteral("逆登録"));
    m_ok = new QPushButton(QStringLiteral("OK"), m_bottom);

    m_panBunka = new QWidget(m_bottom);
    auto *bunkaLabel = new QLabel(QStringLiteral("分科会"), m_panBunka);
    m_number = new QDoubleSpinBox(m_panBunka);
    m_number->setDecimals(0);
    m_number->setRange(0, 99999);
    m_check = new QCheckBox(QStringLiteral("抽出"), m_panBunka);
    m_bunkaLabel = bunkaLabel;

    m_panFillter = new QWidget(m_bottom);
    m_text = new QLineEdit(m_panFillter);
    m_fillter[1] = new QPushButton(QStringLiteral("抽"), m_panFillter);
    m_fillter[1]->setToolTip(QStringLiteral("抽出"));
    m_fillter[0] = new QPushButton(QStringLiteral("全"), m_panFillter);
    m_fillter[0]->setToolTip(QStringLiteral("抽出解除（全表示）"));
    m_msg = new QLabel(QStringLiteral("※入力した文字をダブルクリックするとリストに追加されます"), m_bottom);
    m_emptyHint = new QLabel(m_list);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyHint->hide();
    m_panBunka->hide();
    m_panFillter->hide();
    m_msg->hide();
    // Where the panels go depends on which of them and the hint are shown.
    for (QWidget *w : {m_panBunka, m_panFillter, static_cast<QWidget *>(m_msg)})
        w->installEventFilter(this);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_ok->underMouse())
            m_aftermath->swallowClickRest(QCursor::pos(), false);
        Pick();
    });
    connect(m_add, &QPushButton::clicked, this, [this] { Q_EMIT AddItemClick(); });
    connect(m_showMst, &QPushButton::clicked, this, [this] { showMaster(); });
    connect(m_fillter[1], &QPushButton::clicked, this, [this] { fillAgain(); });
    connect(m_fillter[0], &QPushButton::clicked, this, [this] {
        m_text->clear();
        fillAgain();
    });
    connect(m_check, &QCheckBox::clicked, this, [this] { fillAgain(); });
    connect(m_number, &QDoubleSpinBox::valueChanged, this, [this] { fillAgain(); });

    SetListColors(kTeal, kWhite);
    m_guard = new FloatingListGuard(
        this, [this] { hideForEscape(); }, [this] { hideForLeave(); });
    m_guard->setOnOwnerMoved([this] { followOwner(); });
}

int frmListBox::barHeightFor(int width) const {
    // The panels stand between 逆登録 and OK when they fit there, else on the row under the buttons; the hint
    // then moves a row down when it is shown with them.
    const bool ownRow = width - kOkWidth - 200 - kGap - kPanelLeft < kPanelWidth;
    const bool panelShown = !m_panBunka->isHidden() || !m_panFillter->isHidden();
    return kBarHeight + (ownRow && panelShown && !m_msg->isHidden() ? kRow : 0);
}

void frmListBox::layoutControls() {
    // Sizes too small for a step are skipped; the other steps still run.
    const int width = Width();
    const int height = Height();
    const int okLeft = width - kOkWidth - 200;
    const int beside = okLeft - kGap - kPanelLeft;
    const bool ownRow = beside < kPanelWidth;
    const int barHeight = barHeightFor(width);
    const bool hintBelow = barHeight > kBarHeight;

    const int listWidth = width - 300;
    const int listHeight = height - barHeight - kListMargins;
    if (listWidth > 0 && listHeight > 0)
        m_list->setGeometry(twipsRect(60, 60, listWidth, listHeight));
    placeEmptyHint();
    m_bottom->setGeometry(twipsRect(0, height - barHeight, width, barHeight));
    m_showMst->setGeometry(twipsRect(60, 60, 420, kButtonHeight));
    m_add->setGeometry(twipsRect(520, 60, 420, kButtonHeight));
    const QRect panel = ownRow ? twipsRect(60, 60 + kRow, std::max(0, width - 120), kButtonHeight)
                               : twipsRect(kPanelLeft, 60, beside, kButtonHeight);
    m_panBunka->setGeometry(panel);
    m_panFillter->setGeometry(panel);
    layoutPanels(ownRow ? width - 120 : beside);
    if (okLeft > 0)
        m_ok->setGeometry(twipsRect(okLeft, 60, kOkWidth, kButtonHeight));
    const int msgWidth = listWidth - 60;
    if (msgWidth > 0)
        m_msg->setGeometry(twipsRect(60, 480 + (hintBelow ? kRow : 0), msgWidth, 300));
}

void frmListBox::layoutPanels(int width) {
    // Extraction: the two buttons at the right end, the text takes the rest.
    const int buttonsLeft = std::max(0, width - 2 * kFilterButtonWidth - kGap);
    m_text->setGeometry(twipsRect(0, 0, std::max(0, buttonsLeft - kGap), kButtonHeight));
    m_fillter[1]->setGeometry(twipsRect(buttonsLeft, 0, kFilterButtonWidth, kButtonHeight));
    m_fillter[0]->setGeometry(twipsRect(buttonsLeft + kFilterButtonWidth + kGap, 0, kFilterButtonWidth, kButtonHeight));
    // 分科会: the number box gives up what the row lacks.
    const int number = std::clamp(width - kBunkaLabelWidth - kGap - kBunkaCheckWidth, 300, kBunkaNumberWidth);
    m_bunkaLabel->setGeometry(twipsRect(0, 60, kBunkaLabelWidth, 300));
    m_number->setGeometry(twipsRect(kBunkaLabelWidth, 0, number, kButtonHeight));
    m_check->setGeometry(twipsRect(kBunkaLabelWidth + number + kGap, 0, kBunkaCheckWidth, kButtonHeight));
}

bool frmListBox::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && isVisible() && ownerKey(watched, *static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_heldFor && event->type() == QEvent::FocusOut)
        releaseHold();
    if (watched == m_leftFor && event->type() == QEvent::FocusIn) {
        QWidget *owner = m_leftFor;
        forgetLeave();
        // Nothing else closed or moved the list meanwhile: it stands again where it stood.
        if (owner == m_owner && !isVisible()) {
            placeAgain(true);
            show();
        }
    }
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        (watched == m_panBunka || watched == m_panFillter || watched == m_msg))
        layoutControls();
    return QWidget::eventFilter(watched, event);
}

// The list never takes the focus from its input, so the input's Up and Down move the highlight; Enter then
// takes the highlighted row. A grid keeps its arrows for its cells.
bool frmListBox::ownerKey(QObject *watched, const QKeyEvent &key) {
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || !m_owner || qobject_cast<QAbstractItemView *>(m_owner) ||
        (target != m_owner && !m_owner->isAncestorOf(target)))
        return false;
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        if (m_list->count() > 0) {
            const int row = m_list->currentRow();
            const int next = key.key() == Qt::Key_Up ? std::max(row - 1, 0) : std::min(row + 1, m_list->count() - 1);
            m_list->setCurrentRow(row < 0 ? 0 : next);
            m_keyed = true;
        }
        return true;
    }
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && m_keyed) {
        Pick();
        return true;
    }
    return false;
}

void frmListBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

void frmListBox::placeFrame() {
    // On each showing the list's inside may stand where its frame was asked for, the window system not having
    // told the frame yet: its title bar would then cover the input above. Once the frame is known, the frame
    // goes where the list was placed, and the list is placed again with it.
    if (m_framePlaced || !isVisible() || frameGeometry().topLeft() == geometry().topLeft())
        return;
    m_framePlaced = true;
    const QPoint placed(TwipsToPixels(m_twips[0]), TwipsToPixels(m_twips[1]));
    if (geometry().topLeft() == placed && pos() != placed)
        move(placed);
    keepClearOfInputs();
}

void frmListBox::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    pickList().visibleList = this;
    m_framePlaced = false;
    // The frame is known only some time after the first showing.
    for (int ms : {0, 100, 400})
        QTimer::singleShot(ms, this, [this] { placeFrame(); });
    // Filled and sized by now: placed for what it shows, on every showing.
    placeAgain();
    m_keyed = false;
    highlightFirstRow();
    // The input's keys are watched while the list floats (ownerKey).
    qApp->installEventFilter(this);
    // Shown again by the pick's rule: the rest of the picking click reaches neither this list nor its guard.
    m_aftermath->comeFirst();
}

void frmListBox::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    if (pickList().visibleList == this)
        pickList().visibleList = nullptr;
}

void frmListBox::setOwner(QWidget *control) {
    m_owner = control;
    m_ownerAt = control ? control->mapToGlobal(QPoint(0, 0)) : QPoint();
    m_guard->setOwner(control);
}

void frmListBox::followOwner() {
    const QPoint at = m_owner->mapToGlobal(QPoint(0, 0));
    const QPoint by = at - m_ownerAt;
    m_ownerAt = at;
    if (!m_anchor.isEmpty())
        m_anchor.translate(by);
    // A grid's list serves one cell of it: once that cell is out of sight the list closes, as an input's does.
    const auto *grid = qobject_cast<const QAbstractItemView *>(m_owner.data());
    const QWidget *seen = grid ? grid->viewport() : m_owner.data();
    const QRegion shown = seen->visibleRegion().translated(seen->mapToGlobal(QPoint(0, 0)));
    if (shown.isEmpty() || (grid && !m_anchor.isEmpty() && !shown.intersects(m_anchor))) {
        hide();
        return;
    }
    if (m_anchor.isEmpty() || by.isNull())
        return; // a place the screen fixed stays
    m_ruledAt += by;
    setLeft(PixelsToTwips(x() + by.x()));
    setTop(PixelsToTwips(y() + by.y()));
    keepClearOfInputs();
}

// The row Enter or OK would take is shown as such from the start.
void frmListBox::highlightFirstRow() {
    if (m_list->count() > 0 && !m_list->currentItem())
        m_list->setCurrentRow(0);
}

void frmListBox::keyPressEvent(QKeyEvent *event) {
    // Esc from anywhere in the list hides it without a pick and gives the focus back to its control, so a
    // user who clicked into the list is not left tabbing round its buttons.
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    hideForEscape();
}

void frmListBox::hideForEscape() {
    hide();
    if (m_owner && m_owner->isVisible()) {
        // Its screen shows the list again when the control gets the focus back: not this time.
        m_heldFor = m_owner;
        m_heldAt = m_anchor;
        m_owner->installEventFilter(this);
        m_owner->window()->activateWindow();
        m_owner->setFocus(Qt::OtherFocusReason);
    }
}

void frmListBox::hideForLeave() {
    hide();
    // The user turned to another control of the screen: back in the input, the list comes back as it stood, as
    // a list left open beside it would be, unless the screen closes it meanwhile.
    if (m_owner && m_owner->isVisible()) {
        m_leftFor = m_owner;
        m_owner->installEventFilter(this);
    }
}

void frmListBox::forgetLeave() {
    if (m_leftFor && m_leftFor != m_heldFor)
        m_leftFor->removeEventFilter(this);
    m_leftFor = nullptr;
}

void frmListBox::releaseHold() {
    if (m_heldFor != m_leftFor)
        m_heldFor->removeEventFilter(this);
    m_heldFor = nullptr;
}

void frmListBox::setVisible(bool visible) {
    if (visible && m_heldFor && activeControl(this) == m_heldFor)
        return;
    // Shown, or closed by its screen or the user: no longer the list of an input the user turned away from.
    forgetLeave();
    QWidget::setVisible(visible);
}

void frmListBox::closeEvent(QCloseEvent *event) {
    // The close box only hides the list, as Esc does; the owning screen unloads it.
    if (event->spontaneous()) {
        event->ignore();
        hideForEscape();
        return;
    }
    saveSettings();
    event->accept();
}

void frmListBox::saveSettings() {
    if (m_saved)
        return;
    m_saved = true;
    WriteIni(kIniSection, QStringLiteral("imNumber1(0)"), settingsFile(), CStr(m_number->value()));
    WriteIni(kIniSection, QStringLiteral("Check1(0)"), settingsFile(),
             m_check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// --- geometry ---

int frmListBox::Left() const {
    return twipsOf(m_twips[0], pos().x());
}
int frmListBox::Top() const {
    return twipsOf(m_twips[1], pos().y());
}
int frmListBox::Width() const {
    return twipsOf(m_twips[2], width());
}
int frmListBox::Height() const {
    return twipsOf(m_twips[3], height());
}

void frmListBox::setLeft(int twips) {
    m_twips[0] = twips;
    move(TwipsToPixels(twips), pos().y());
}
void frmListBox::setTop(int twips) {
    m_twips[1] = twips;
    move(pos().x(), TwipsToPixels(twips));
}
void frmListBox::setWidth(int twips) {
    m_twips[2] = twips;
    resize(TwipsToPixels(twips), height());
}
void frmListBox::setHeight(int twips) {
    m_twips[3] = twips;
    resize(width(), TwipsToPixels(twips));
}

void frmListBox::ScreenLeft(QObject *window, int x) {
    m_anchor = QRect(); // a place the screen fixes stays
    const QPoint point(TwipsToPixels(x), 0);
    auto *w = qobject_cast<QWidget *>(window);
    setLeft(PixelsToTwips((w ? w->mapToGlobal(point) : point).x()));
}

void frmListBox::ScreenTop(QObject *window, int y) {
    m_anchor = QRect();
    const QPoint point(0, TwipsToPixels(y));
    auto *w = qobject_cast<QWidget *>(window);
    setTop(PixelsToTwips((w ? w->mapToGlobal(point) : point).y()));
}

void frmListBox::ScreenWidth(QObject *, int w) {
    setWidth(w >= 1800 ? w + 200 : 1900);
    // Sized after it was placed beside its input: placed again at the new size.
    placeAgain();
}

void frmListBox::ScreenHeight(QObject *, int h) {
    setHeight(h + kBarHeight < 2500 ? 2500 : h + kBarHeight + 300);
    placeAgain();
}

QList<int> frmListBox::heightsToTry() const {
    // The height asked for; a list of fewer rows no taller than they need; a long one shortened down to five rows
    // with its scroll bar, row by row. Window heights in pixels, tallest first.
    const int asked = TwipsToPixels(m_twips[3]);
    QList<int> heights{asked};
    // An empty list shows its hint in the room of five rows.
    const int rows = m_list->count() > 0 ? m_list->count() : 5;
    const int rowHeight = m_list->count() > 0 ? m_list->sizeHintForRow(0) : m_list->fontMetrics().height();
    if (rowHeight <= 0)
        return heights;
    // From the layout, not from the list's present height: a hidden list is laid out only when shown.
    const int chrome = TwipsToPixels(barHeightFor(Width()) + kListMargins) + 2 * m_list->frameWidth() + 3;
    for (int n = rows; n >= std::min(rows, 5); --n) {
        const int h = chrome + n * rowHeight;
        if (h < heights.back())
            heights << h;
    }
    return heights;
}

// --- showing and picking ---

void frmListBox::ShowForm(bool bSetPos) {
    QWidget *control = activeControl(this);
    // Placed at a grid cell just before, it stays the list of that cell wherever the focus is: it follows that
    // cell as the screen scrolls.
    const auto *grid = qobject_cast<const QAbstractItemView *>(m_owner.data());
    const bool atCell = !bSetPos && grid && m_cell.isValid() && m_cell.model() == grid->model() && !m_anchor.isEmpty();
    if (control && !atCell)
        setOwner(control);
    if (bSetPos && control) {
        const qint16 type = pickList().giPickListType;
        if (type == 0 || type == 10)
            SetPos(control, false, 0, 0, 3800, 5000, false);
        else
            SetPos(control, false, 0, 0, 0, 0, true);
        SetPos(control, false, 0, 0, 0, 0, true);
    }
    placeAgain(true);
    show();
    raise();
    if (pickList().giPickListType != 1000 && control && control->window())
        control->window()->activateWindow();
    // The rows shown are those of this list's last fill, whatever another list was filled with since.
    enableForLastFill();
}

void frmListBox::Show() {
    placeAgain(true);
    show();
}

void frmListBox::Hide() {
    m_hiddenByFill = true;
    hide();
}

void frmListBox::Pick() {
    // The highlighted row counts as chosen even when the selection was cleared; only a list without one
    // falls back to its selected row, then to its first.
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (!m_list->currentItem() && !selected.isEmpty())
        m_list->setCurrentItem(selected.first());
    else if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    hide();
    const QListWidgetItem *item = m_list->currentItem();
    Q_EMIT ListEnter(item ? RTrimBlanks(item->text()) : QString());
    // A click into the list may have made it the active window: the screen gets its activation back with the
    // focus its rule gave for the pick.
    if (m_owner)
        m_aftermath->keepFocus(m_owner->window(), this);
}

// --- what the fillers call ---

void frmListBox::SetMstInfo(const QString &szDBName, qint16 intListType, qint16 intLISTBYTE) {
    m_master = szDBName;
    m_listType = intListType;
    m_itemWidth = intLISTBYTE;
}

void frmListBox::Clear(const QString &szCaption) {
    setWindowTitle(szCaption.isEmpty() ? QStringLiteral("リスト") : szCaption);
    m_list->clear();
    m_emptyHint->hide();
    m_panBunka->hide();
    m_panFillter->hide();
    m_lastFill = PickListState{};
}

void frmListBox::ClearList() {
    m_list->clear();
    m_emptyHint->hide();
}

void frmListBox::AddItem(const QString &szText) {
    // Rows of the screen's own have no master to show, until a filler says otherwise at the end of its fill.
    m_lastFill = PickListState{};
    m_showMst->setEnabled(false);
    if (!szText.isEmpty()) {
        m_list->addItem(szText);
        m_emptyHint->hide();
    }
}

void frmListBox::AddKeyedItem(const QString &szText, qint32 rowNo) {
    AddItem(szText);
    if (!szText.isEmpty())
        m_list->item(m_list->count() - 1)->setData(Qt::UserRole, rowNo);
}

void frmListBox::SetMstButtomEnablead() {
    // Called by the fillers at the end of their fill: the shared values are this list's now.
    m_lastFill = pickList();
    m_lastFill.visibleList = nullptr;
    enableForLastFill();
}

void frmListBox::enableForLastFill() {
    const qint16 kind = m_lastFill.giPickListMasterKind;
    // A choice-master kind left over from another fill must not open that editor for these rows.
    const bool choice = kind == 1 && matchesFile(m_lastFill.gszPickListFile, "*simt_*.mdb");
    m_showMst->setEnabled(choice || kind == 3 || kind == 4);
    m_text->clear();
    if (isFilterMaster(m_masterIndex)) {
        m_panFillter->show();
        m_msg->hide();
    }
    // A list with no rows would leave the user guessing; it names the screen where its rows are entered.
    // The choice-master filler names its file only in the shared state; m_master may be an earlier code list's.
    const QString listFile = m_lastFill.giPickListMasterKind == 1 && !m_lastFill.gszPickListFile.isEmpty()
                                 ? m_lastFill.gszPickListFile
                                 : m_master;
    const QString hint = m_list->count() == 0 ? EmptyListHint(listFile) : QString();
    m_emptyHint->setText(hint);
    m_emptyHint->setVisible(!hint.isEmpty());
    placeEmptyHint();
    if (!hint.isEmpty() && isVisible())
        fitContents(true);
}

void frmListBox::placeEmptyHint() {
    m_emptyHint->setGeometry(m_list->contentsRect().adjusted(4, 4, -4, -4));
}

void frmListBox::SetListColors(QRgb background, QRgb text) {
    m_back = background;
    m_fore = text;
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(background));
    palette.setColor(QPalette::Text, QColor::fromRgb(text));
    // The list floats without the focus: its highlight looks as it would with it.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_list->setPalette(palette);
    // The hint on an empty list is written as its rows would be.
    QPalette hint = m_emptyHint->palette();
    hint.setColor(QPalette::WindowText, QColor::fromRgb(text));
    m_emptyHint->setPalette(hint);
}

int frmListBox::ListCount() const {
    return m_list->count();
}

QString frmListBox::ListItem(int index) const {
    const QListWidgetItem *item = m_list->item(index);
    return item ? item->text() : QString();
}

QString frmListBox::FilterText() const {
    return m_text->text();
}

bool frmListBox::BunkaFilterChecked() const {
    return m_check->isChecked();
}

double frmListBox::BunkaCode() const {
    return m_number->value();
}

void frmListBox::SetCaption(const QString &caption) {
    setWindowTitle(caption);
}

void frmListBox::ShowFillterPanel() {
    m_panFillter->show();
    m_msg->hide();
}

void frmListBox::ShowBunkaPanel() {
    m_panBunka->show();
}

void frmListBox::setBunkaCode(double code) {
    const QSignalBlocker quiet(m_number);
    m_number->setValue(code);
}

// --- filling from a master ---

void frmListBox::GET_MST(const QString &DBNAME, qint16 LISTTYPE, qint16 LISTBYTE, const QString &, bool,
                         double dBunkakaiCD) {
    SetMstInfo(DBNAME, LISTTYPE, LISTBYTE);
    if (dBunkakaiCD != 0)
        setBunkaCode(dBunkakaiCD);
    m_text->clear();
    prepareForMaster();
    m_hiddenByFill = false;
    fillFromMaster(DBNAME);
    // A filler that found its master missing has said so and hidden the list: it is not shown again empty.
    if (isHidden() && !m_hiddenByFill)
        ShowForm(true);
}

void frmListBox::prepareForMaster() {
    if (m_master.isEmpty())
        return;
    SetListColors(m_back, kWhite);
    m_msg->hide();
    m_panBunka->hide();
    m_panFillter->hide();
    m_masterIndex = 0;

    const QString name = PathNamePart(m_master);
    if (name.left(4).toLower() == QLatin1String("mst_")) {
        const int n = LeadingDigits(name.mid(4, 3));
        if (n < 8) {
            m_masterIndex = n;
            setWindowTitle(QStringLiteral("県別マスタ"));
            SetListColors(kTeal, m_fore);
        } else {
            m_masterIndex = n - 7;
            setWindowTitle(QStringLiteral("マスタ"));
            SetListColors(kNavy, m_fore);
            m_msg->show();
        }
        m_showMst->setEnabled(true);
        if (m_masterIndex == 4)
            m_panBunka->show();
        if (isFilterMaster(m_masterIndex)) {
            m_panFillter->show();
            m_msg->hide();
        }
    } else {
        setWindowTitle(QStringLiteral("統一コード"));
        m_showMst->setEnabled(false);
        SetListColors(kTeal, m_fore);
    }

    // The list types with a caption of their own, and no maintenance screen.
    static const std::pair<qint16, const char *> kFixedCaptions[] = {
        {1000, "直接法マスタ"}, {1010, "取引宅地マスタ"}, {1020, "取引林地マスタ"}, {2010, "直接マスタ"},
        {2020, "間接マスタ"},   {2050, "賃貸マスタ"},     {3010, "造成マスタ"}};
    for (const auto &[type, caption] : kFixedCaptions) {
        if (type != m_listType)
            continue;
        if (type == 1000)
            SetListColors(kLightYellow, kBlack);
        setWindowTitle(QString::fromUtf8(caption));
        m_showMst->setEnabled(false);
    }
}

// The window fills itself directly rather than being looked up by name, so a hidden window gets its rows
// too and another screen's list is never touched.
void frmListBox::fillFromMaster(const QString &path) {
    if (matchesFile(path, "*simt_*.mdb")) {
        LotMaster_FillList(*this, path);
    } else if (matchesFile(path, "*sicd_*.mdb")) {
        LotCode_FillList(*this, path, QString());
    } else {
        QString master = path;
        Mst_FillPickListInto(*this, kFormName, master, m_listType, m_itemWidth);
    }
}

void frmListBox::fillAgain() {
    const QString lastFile = m_lastFill.gszPickListFile;
    if (matchesFile(lastFile, "*simt_*.mdb")) {
        LotMaster_FillList(*this, lastFile);
    } else if (matchesFile(m_master, "*sicd_*.mdb")) {
        LotCode_FillList(*this, m_master, QString());
    } else {
        QString master = m_master;
        Mst_FillPickListInto(*this, kFormName, master, m_listType, m_itemWidth);
    }
}

void frmListBox::showMaster() {
    // The values of the last fill, taken before the maintenance screen can fill lists of its own.
    const PickListState shared = m_lastFill;
    switch (shared.giPickListMasterKind) {
    case 1:
        if (!matchesFile(shared.gszPickListFile, "*simt_*.mdb"))
            break;
        if (DispFormByName(QStringLiteral("SI_mst1"), {Val(shared.gszPickListNo)}))
            LotMaster_FillList(*this, shared.gszPickListFile);
        break;
    case 3:
        if (DispFormByName(QStringLiteral("KAN_MST2"), {Val(shared.gszListParam3)}))
            GET_MST(shared.gszPickListFile, qint16(Val(shared.gszPickListNo)), qint16(Val(shared.gszListParam2)),
                    objectName(), true, 0);
        break;
    case 4: {
        HijunTableKey &key = pickList().hjnKey;
        key.gszHjnYoutoKuiki = shared.gszPickListNo;
        key.gszHjnHijunName = shared.gszListParam2;
        key.gszHjnJoken = shared.gszListParam3;
        key.gszHjnKomokuName = shared.gszListParam4;
        key.gdHjnYoutoKuikiNo = Val(shared.gszListParam5);
        key.gdHjnYoutoNo = Val(shared.gszListParam6);
        if (DispFormByName(QStringLiteral("SI_HJN_1"),
                           {QVariant::fromValue<QObject *>(this), QString(), QString(), QString(), QString()}) &&
            g_headingFiller)
            g_headingFiller(*this, shared.gszPickListNo, shared.gszListParam4);
        break;
    }
    default:
        break;
    }
}

} // namespace doza
