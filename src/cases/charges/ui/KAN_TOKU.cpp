/*
 * Works out a floor-area ratio in a modal dialog from a road width, a distance, a zoning and a
 * designated ratio. The numbers live in m_values and the boxes show them formatted, while the
 * multiplier of the zoning is kept only as the text of LabelJousu. A change of width, distance or
 * zoning ends in recalc, which reads these and m_designated and writes the result to m_values and
 * its box. Prepare has to load the fields before the dialog shows; Disp does both, and the getters
 * are read afterwards. The zoning list floats over the form and is filled anew whenever its box
 * takes the focus.
 */
#include "cases/charges/ui/KAN_TOKU.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/charges/FloorAreaRatio.h"
#include "cases/charges/ui/OkCancelRow.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "common/TextBytes.h"
#include "controls/FloatingListGuard.h"
#include "controls/ListPlacement.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ui/MasterPickList.h"

namespace doza {

namespace {

const char *const kFormats[] = {"##0", "##0.0", "#0.0", "##0", "##0.00"};
// Lowest and highest value by ImNumber1 index, applied when a box loses the focus and not during
// typing.
constexpr double kLimits[][2] = {{-999, 999}, {-999, 999}, {0, 70}, {-999, 999}, {-999.99, 999.99}};
// Enter in the result, the width, the distance and the zoning box moves on in this ring.
constexpr int kEnterRing[] = {0, 1, 2, -1};

} // namespace

KAN_TOKU::KAN_TOKU(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_TOKU"));
    setWindowTitle(QStringLiteral("容積率算出"));
    for (int i = 0; i < 5; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(this);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setAlignment(Qt::AlignRight);
        // Events can reach the filter from here on, before List1 exists, which is why eventFilter
        // tests for the list first.
        ImNumber1[size_t(i)]->installEventFilter(this);
    }
    // recalc writes these two boxes, so they take no typing.
    ImNumber1[3]->setReadOnly(true);
    ImNumber1[4]->setReadOnly(true);
    ImText1[0] = new QLineEdit(this);
    ImText1[0]->setObjectName(QStringLiteral("ImText1_0"));
    ImText1[0]->installEventFilter(this);

    auto *root = new QVBoxLayout(this);
    FrameResult = new QGroupBox(this);
    FrameResult->setObjectName(QStringLiteral("Frame1"));
    auto *resultBox = new QVBoxLayout(FrameResult);
    auto *resultLine = new QHBoxLayout;
    LabelResult = new QLabel(QStringLiteral("基準容積率　＝"), FrameResult);
    LabelResult->setObjectName(QStringLiteral("LabelResult"));
    resultLine->addWidget(LabelResult);
    resultLine->addWidget(ImNumber1[0]);
    resultLine->addWidget(new QLabel(QStringLiteral("%"), FrameResult));
    resultLine->addStretch();
    resultBox->addLayout(resultLine);

    FrameInput = new QGroupBox(QStringLiteral("入力欄"), FrameResult);
    FrameInput->setObjectName(QStringLiteral("FrameInput"));
    auto *input = new QGridLayout(FrameInput);
    input->addWidget(new QLabel(QStringLiteral("前面道路の幅員"), FrameInput), 0, 0);
    input->addWidget(ImNumber1[1], 1, 0);
    input->addWidget(new QLabel(QStringLiteral("6m以上12m未満"), FrameInput), 2, 0);
    input->addWidget(new QLabel(QStringLiteral("特定道路までの距離(70m以内を指定)"), FrameInput), 0, 1);
    input->addWidget(ImNumber1[2], 1, 1);
    input->addWidget(new QLabel(QStringLiteral("↓下図『X m』にあたる部分"), FrameInput), 2, 1);
    // For example, a width of 8 and a distance of 35 give 4 × 35 / 70 = 2.
    auto *alphaLine = new QHBoxLayout;
    alphaLine->addWidget(new QLabel(QStringLiteral(" （12m － 幅員m） × (70m - 距離m) / 70m ＝"), FrameInput));
    alphaLine->addWidget(ImNumber1[4]);
    alphaLine->addWidget(new QLabel(QStringLiteral("(小数点3位切捨)"), FrameInput));
    input->addLayout(alphaLine, 3, 0, 1, 2);
    auto *legal = new QGroupBox(QStringLiteral("法定乗数"), FrameInput);
    auto *legalBox = new QHBoxLayout(legal);
    legalBox->addWidget(ImText1[0]);
    legalBox->addWidget(new QLabel(QStringLiteral("↓"), legal));
    legalBox->addWidget(new QLabel(QStringLiteral("法定乗数は"), legal));
    LabelJousu = new QLabel(legal);
    LabelJousu->setObjectName(QStringLiteral("LabelJousu"));
    LabelJousu->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    legalBox->addWidget(LabelJousu);
    legalBox->addWidget(new QLabel(QStringLiteral("/10 です。"), legal));
    input->addWidget(legal, 4, 0, 1, 2);
    resultBox->addWidget(FrameInput);

    PanelFormula = new QWidget(FrameResult);
    PanelFormula->setObjectName(QStringLiteral("PanelFormula"));
    auto *formula = new QHBoxLayout(PanelFormula);
    formula->addWidget(new QLabel(QStringLiteral("（道路の幅員 ＋ α） × 法定乗数 ＝ "), PanelFormula));
    formula->addWidget(ImNumber1[3]);
    formula->addWidget(new QLabel(QStringLiteral("%(小数点切捨)"), PanelFormula));
    resultBox->addWidget(PanelFormula);
    root->addWidget(FrameResult);

    // This fills Command1, so it has to come before the buttons are connected below.
    root->addLayout(OkCancelRow(this, Command1));

    // A child of the dialog but in no layout, so it can lie over the other widgets; showZoningList
    // places it each time it opens.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 128); color: white;"));
    List1->setGeometry(TwipsToPixels(1100), TwipsToPixels(1000), TwipsToPixels(700), TwipsToPixels(3000));
    // Mouse events of an item view arrive at its viewport, while Resize is watched on the list
    // itself, so both need the filter.
    List1->viewport()->installEventFilter(this);
    List1->installEventFilter(this);
    List1->hide();
    // Esc closes the zoning list, not the calculator.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });
    m_listGuard->setOwner(ImText1[0]);

    // textEdited fires for typing only, so the formatted text that setValue and recalc put into a
    // box does not come back here and round the stored value. A typed result is merely stored and
    // stands until the next recalc.
    for (int i = 0; i < 5; ++i)
        connect(ImNumber1[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            m_values[size_t(i)] = Nz_Num(text);
            if (i == 1 || i == 2)
                recalc();
        });
    // textChanged, unlike textEdited, also fires for setText and clear, so the multiplier follows
    // the zoning whether it is typed, picked from the list or loaded by Prepare.
    connect(ImText1[0], &QLineEdit::textChanged, this, &KAN_TOKU::zoningChanged);
    connect(List1, &QListWidget::itemClicked, this, &KAN_TOKU::TakeZoning);
    connect(Command1[0], &QPushButton::clicked, this, &KAN_TOKU::confirm);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);

    DisableSpinButtons(this);
    CenterFormOnScreen(this);
}

double KAN_TOKU::value(int i) const {
    return m_values[size_t(i)];
}

// The setText here does not reach the textEdited handler, so a new width or distance has to start
// the calculation itself. A value set for index 0 lasts only until the next recalc.
void KAN_TOKU::setValue(int i, double v) {
    m_values[size_t(i)] = v;
    ImNumber1[size_t(i)]->setText(VbFormat(v, QString::fromUtf8(kFormats[i])));
    if (i == 1 || i == 2)
        recalc();
}

// Resets the state of an earlier run, then loads the new inputs. The closing recalc works from the
// complete set, so it also replaces the ratio passed in nYouseki with the calculated one.
void KAN_TOKU::Prepare(double nYouseki, double mFukuin, double mTokutei, const QString &szYouto, double lnYoutoCode,
                       double nShiteiYouseki) {
    HourglassCursor hourglass;
    m_firstActivation = true;
    m_result = false;
    ignoringErrors([&] {
        ImText1[0]->clear();
        m_youtoTag = QStringLiteral("0");
        for (int i = 0; i < 3; ++i)
            setValue(i, 0);
        // Set before the width and the distance, whose setValue calls already calculate with it.
        // The cast drops a fraction, so 200.7 is used as 200.
        m_designated = double(qint16(nShiteiYouseki));
        setValue(1, mFukuin);
        setValue(2, mTokutei);
        ImText1[0]->setText(szYouto);
        // The code counts only together with a name: with an empty szYouto the tag stays "0"
        // whatever lnYoutoCode holds.
        if (!szYouto.isEmpty())
            m_youtoTag = CStr(qint32(lnYoutoCode));
        setValue(0, double(qint16(nYouseki)));
        recalc();
    });
}

int KAN_TOKU::Disp(double nYouseki, double mFukuin, double mTokutei, const QString &szYouto, double lnYoutoCode,
                   double nShiteiYouseki) {
    Prepare(nYouseki, mFukuin, mTokutei, szYouto, lnYoutoCode, nShiteiYouseki);
    // The caller reads the results after Disp.
    ExecHeld(*this);
    return m_result ? -1 : 0;
}

// The cast cuts a fraction off, so a stored 239.9 is returned as 239.
int KAN_TOKU::YousekiRatio() const {
    return int(qint16(value(0)));
}

QString KAN_TOKU::Youto() const {
    return ImText1[0]->text();
}

int KAN_TOKU::YoutoCode() const {
    return int(Val(m_youtoTag));
}

double KAN_TOKU::TokuteiDouro() const {
    return value(2);
}

// The label has to be written first, because recalc reads the multiplier back out of it.
void KAN_TOKU::zoningChanged() {
    LabelJousu->setText(QString::number(LegalMultiplier(ImText1[0]->text())));
    recalc();
}

// Calculates from the present inputs and spreads the outcome over the form. When r.wide is set,
// the input and formula parts are hidden and α and the base ratio keep their former values. The
// result is written in both cases and replaces one typed by hand.
void KAN_TOKU::recalc() {
    if (!LabelJousu)
        return;
    ignoringErrors([&] {
        const FloorAreaRatioResult r =
            RecalcYouseki(value(1), value(2), int(Val(LabelJousu->text())), m_designated);
        FrameInput->setVisible(!r.wide);
        PanelFormula->setVisible(!r.wide);
        FrameResult->setTitle(r.frameCaption);
        LabelResult->setText(r.resultCaption);
        if (!r.wide) {
            m_values[4] = r.alpha;
            ImNumber1[4]->setText(VbFormat(r.alpha, QString::fromUtf8(kFormats[4])));
            m_values[3] = r.base;
            ImNumber1[3]->setText(VbFormat(r.base, QString::fromUtf8(kFormats[3])));
        }
        m_values[0] = r.result;
        ImNumber1[0]->setText(VbFormat(r.result, QString::fromUtf8(kFormats[0])));
    });
}

void KAN_TOKU::showZoningList() {
    List1->clear();
    // At 1100, 1000 twips where that leaves the zoning box and the other inputs free (the layout puts the box
    // there), else beside the box, the screen beside the calculator counting as room.
    PlaceOwnList(List1, ImText1[0],
                 QRect(mapToGlobal(QPoint(TwipsToPixels(1100), TwipsToPixels(1000))),
                       QSize(TwipsToPixels(700), TwipsToPixels(3000))));
    // A code master that cannot be read is told; no list is shown for it.
    const QString master = AddBackslash(folders().gszUnifiedCodePath) + QStringLiteral("CODE_017.MDB");
    // On failure the list is emptied and hidden, so rows of a partial read do not stay on view.
    // The zoning can still be typed.
    if (!m_listRead.run([&] { FillListFromMaster(List1, objectName(), master, 4, 6); }, master)) {
        List1->clear();
        List1->hide();
        return;
    }
    List1->show();
    List1->raise();
    // Taken before fitZoningList can widen the list, so that widening always starts from the
    // placed width.
    m_zoningListWidth = List1->width();
    fitZoningList();
}

void KAN_TOKU::fitZoningList() {
    // A list too short for its rows scrolls (also once placed again, shorter, when the dialog moves): it is
    // widened by its scroll bar, which then covers no text.
    const int rows = List1->count() > 0 ? List1->count() * List1->sizeHintForRow(0) + 2 * List1->frameWidth() : 0;
    // Reckoned from the placed width, not the present one, so repeated calls do not add a scroll
    // bar each time. With 47 pixels placed and a bar of 17 the target is 64.
    const int wide = m_zoningListWidth + List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List1);
    // The width test also ends the cycle in which placing the list resizes it and the Resize event
    // calls this method again.
    if (!List1->isVisible() || rows <= List1->height() || List1->width() >= wide)
        return;
    PlaceOwnList(List1, ImText1[0], QRect(List1->mapToGlobal(QPoint(0, 0)), QSize(wide, List1->height())));
}

// A row carries the name at its front and the code in its last five characters, so a row ending in
// "   12" gives the tag "12". Setting the text recalculates through zoningChanged.
void KAN_TOKU::TakeZoning(QListWidgetItem *item) {
    if (!item)
        return;
    const QString line = item->text();
    ImText1[0]->setText(MidB_Ansi(line, 1, 6));
    m_youtoTag = CStr(Val(line.right(5)));
    List1->hide();
    // A hidden list cannot keep the focus, and giving it to the zoning box would open the list
    // again, so it goes to the result.
    ImNumber1[0]->setFocus();
}

// Clearing a filled box runs zoningChanged, which writes a multiplier into the label, so the label
// is emptied after it. That raises no signal, hence the explicit recalc, which reads the blank
// label as 0.
void KAN_TOKU::ClearZoning() {
    ImText1[0]->clear();
    m_youtoTag = QStringLiteral("0");
    LabelJousu->clear();
    recalc();
    showZoningList();
}

bool KAN_TOKU::eventFilter(QObject *watched, QEvent *event) {
    if (!List1) // still being built
        return QDialog::eventFilter(watched, event);
    if (watched == ImText1[0]) {
        if (event->type() == QEvent::FocusIn)
            showZoningList();
        else if (event->type() == QEvent::MouseButtonDblClick)
            ClearZoning();
    } else if (watched == List1) {
        // Deferred to the event loop, so the list is not placed anew from inside its own resize.
        // The timer is tied to this dialog and lapses with it.
        if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { fitZoningList(); });
    } else if (watched == List1->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            List1->hide();
    } else if (event->type() == QEvent::FocusIn) {
        // Only the number boxes get this far, so focus moving into the list itself does not close
        // it.
        List1->hide();
    } else if (event->type() == QEvent::FocusOut) {
        // A typed value shows in the field's own format once it is left.
        for (int i = 0; i < 5; ++i)
            if (watched == ImNumber1[size_t(i)]) {
                double v = std::clamp(m_values[size_t(i)], kLimits[i][0], kLimits[i][1]);
                // The result was calculated from the value as typed, so a width or distance pulled
                // into range needs setValue to calculate again: a distance of 85 becomes 70.
                // Otherwise the box is only reformatted, and leaving it does not overwrite a
                // result typed by hand.
                if (v != m_values[size_t(i)] && (i == 1 || i == 2)) {
                    setValue(i, v);
                } else {
                    m_values[size_t(i)] = v;
                    ImNumber1[size_t(i)]->setText(VbFormat(v, QString::fromUtf8(kFormats[i])));
                }
            }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moves to the box after the watched one, where -1 stands for the zoning box and the
            // modulo leads from it back to the result. The key is then swallowed. Enter in the two
            // read-only boxes finds no match and goes on to the base class.
            for (size_t k = 0; k < std::size(kEnterRing); ++k) {
                const int at = kEnterRing[k];
                QWidget *here = at < 0 ? static_cast<QWidget *>(ImText1[0]) : ImNumber1[size_t(at)];
                if (watched != here)
                    continue;
                const int next = kEnterRing[(k + 1) % std::size(kEnterRing)];
                SetFocusPair(this, next < 0 ? static_cast<QWidget *>(ImText1[0]) : ImNumber1[size_t(next)]);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KAN_TOKU::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only the first show after Prepare puts the focus on the distance; a further show event
    // leaves it where the user had it.
    if (m_firstActivation) {
        m_firstActivation = false;
        SetFocusPair(this, ImNumber1[2]);
    }
}

void KAN_TOKU::confirm() {
    // The question quotes the stored values, not the box texts, so it can show more decimals than
    // the boxes do.
    const QString question = QStringLiteral("選択した情報を\r\n\r\n基準容積率 = ") + CStr(value(0)) +
                             QStringLiteral("%\r\n特定道路までの距離 = ") + CStr(value(2)) +
                             QStringLiteral("m\r\n主たる用途地域 = ") + ImText1[0]->text() +
                             QStringLiteral("\r\n\r\nに変更します。よろしいですか？");
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes)
        return;
    m_result = true;
    accept();
}

// Cancel, Esc and the close box all arrive here as Rejected, so Disp gives -1 only after a
// confirmed OK.
void KAN_TOKU::done(int result) {
    if (result == QDialog::Rejected)
        m_result = false;
    QDialog::done(result);
}

} // namespace doza
