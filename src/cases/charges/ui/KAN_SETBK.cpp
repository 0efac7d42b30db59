/*
 * Calculates a setback area from four inputs in a modal dialog. Load() takes the width and
 * frontage from the card, edits go into m_values, and recalc() keeps the area in slot 4 up to
 * date. The boxes only display those values and are formatted again when left. The first button
 * stores the area in the card and sets m_written, which Disp() returns; cancelling leaves the card
 * alone.
 */
#include "cases/charges/ui/KAN_SETBK.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/CardBuffer.h"
#include "cases/charges/FloorAreaRatio.h"
#include "cases/charges/ui/OkCancelRow.h"
#include "common/IgnoringErrors.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Both arrays go by box index, with the area last; a limit is the largest number its format has
// digits for.
const char *const kFormats[] = {"##0.0", "##0.0", "##0.0", "##0.0", "#####0.00"};
constexpr double kLimits[] = {999.9, 999.9, 999.9, 999.9, 999999.99};

} // namespace

KAN_SETBK::KAN_SETBK(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_SETBK"));
    setWindowTitle(QStringLiteral("セットバック面積計算"));
    auto *root = new QVBoxLayout(this);
    auto *formula = new QGridLayout;
    const char *const kCaptions[] = {"道路規制", "幅員", "割合", "間口", "面積"};
    // "（" r "ｍ" "－" w "ｍ" ")" "×" s "％" "×" f "ｍ" "＝" area "㎡"
    const char *const kBefore[] = {"（", "－", ")×", "×", "＝"};
    const char *const kAfter[] = {"ｍ", "ｍ", "％", "ｍ", "㎡"};
    for (int i = 0; i < 5; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        ImNumber1[size_t(i)] = box;
        formula->addWidget(new QLabel(QString::fromUtf8(kCaptions[i]), this), 0, 3 * i + 1);
        formula->addWidget(new QLabel(QString::fromUtf8(kBefore[i]), this), 1, 3 * i);
        formula->addWidget(box, 1, 3 * i + 1);
        formula->addWidget(new QLabel(QString::fromUtf8(kAfter[i]), this), 1, 3 * i + 2);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            // Typing 1200 stores 999.9, and the box shows that once it loses the focus. Rewriting
            // it here would disturb the typing.
            m_values[size_t(i)] = std::clamp(Nz_Num(text), -kLimits[i], kLimits[i]);
            recalc();
        });
    }
    root->addLayout(formula);
    auto *area = new QGroupBox(QStringLiteral("区域"), this);
    auto *sketches = new QHBoxLayout(area);
    sketches->addWidget(new QLabel(QStringLiteral("割合50％の場合\n（道の中心）"), area));
    sketches->addWidget(new QLabel(QStringLiteral("割合100％の場合\n（川又はがけ）"), area));
    root->addWidget(area);
    root->addLayout(OkCancelRow(this, Command1));
    connect(Command1[0], &QPushButton::clicked, this, [this] {
        if (m_card) {
            m_card->setNumber(QStringLiteral("ImN_T01_3"), 11, value(4));
            m_written = true;
        }
        accept();
    });
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);

    // These two defaults stay when Load() fills boxes 1 and 3. They need all five boxes in place,
    // as setValue() recalculates.
    setValue(0, 4.0);
    setValue(2, 50);
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
}

void KAN_SETBK::setValue(int i, double v) {
    m_values[size_t(i)] = v;
    ImNumber1[size_t(i)]->setText(VbFormat(v, QString::fromUtf8(kFormats[i])));
    // Box 4 is the result itself, so setting it starts no calculation.
    if (i < 4)
        recalc();
}

void KAN_SETBK::recalc() {
    if (!ImNumber1[4])
        return;
    // Starting from 0 means that a failed calculation shows 0, not the area of earlier inputs.
    double area = 0;
    ignoringErrors([&] { area = SetbackArea(value(0), value(1), value(2), value(3)); });
    m_values[4] = area;
    ImNumber1[4]->setText(VbFormat(area, QString::fromUtf8(kFormats[4])));
}

void KAN_SETBK::Load(CardBuffer *card) {
    // Without a card the defaults remain, and the first button just closes the dialog.
    m_card = card;
    if (!card)
        return;
    setValue(1, card->number(QStringLiteral("ImN_T01_2"), 0));
    setValue(3, card->number(QStringLiteral("ImN_T01_3"), 3));
}

bool KAN_SETBK::Disp(CardBuffer &card) {
    Load(&card);
    ExecHeld(*this);
    return m_written;
}

bool KAN_SETBK::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 5; ++i)
            if (watched == ImNumber1[size_t(i)])
                ImNumber1[size_t(i)]->setText(VbFormat(value(i), QString::fromUtf8(kFormats[i])));
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int i = 0; i < 5; ++i)
                if (watched == ImNumber1[size_t(i)]) {
                    // Enter walks through the boxes in order and from the area on to the first
                    // button; the key is consumed so that it does not also press a button.
                    SetFocusPair(this, i < 4 ? static_cast<QWidget *>(ImNumber1[size_t(i + 1)]) : Command1[0]);
                    return true;
                }
    }
    return QDialog::eventFilter(watched, event);
}

void KAN_SETBK::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_firstActivation) {
        m_firstActivation = false;
        SetFocusPair(this, ImNumber1[0]);
    }
}

} // namespace doza
