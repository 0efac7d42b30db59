/*
 * Edits the extra items of a case in a modal dialog that writes straight into the card's record.
 * The constructor connects each input to its item, Disp has fill copy the record into the inputs,
 * and from then on every change is stored at once. There is no cancel step: the result tells how
 * the dialog was closed, while the edits stay in either case. The m_filling flag separates values
 * being loaded from values the user enters.
 */
#include "cases/transaction/ui/SI_DOZA.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/ui/CardInputLimits.h"
#include "common/RecordHelpers.h"
#include "controls/FocusOrder.h"
#include "controls/ModalResult.h"
#include "controls/WindowPos.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// These array names, together with an index, address the items in the card's record, and they also
// form the inputs' object names.
const QString kOption = QStringLiteral("SSOption1");
const QString kText = QStringLiteral("ImText1");
const QString kNumber = QStringLiteral("ImNumber1");
const QString kCheck = QStringLiteral("SSCheck1");

// A coordinate of 0 is shown as an empty input, so 0 and "not entered" look the same.
QString NumberText(double v) {
    return v == 0 ? QString() : CStr(v);
}

} // namespace

// The card is held by reference and must outlive the dialog.
SI_DOZA::SI_DOZA(CardBuffer &card, const CardKind &kind, QWidget *parent) : QDialog(parent), m_card(card) {
    setObjectName(QStringLiteral("SI_DOZA"));
    setWindowTitle(QStringLiteral("埼玉DOZA"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("埼玉ＳＦＫＫフォーマット追加項目を入力してください。"), this));

    auto *classRow = new QHBoxLayout;
    classRow->addWidget(new QLabel(QStringLiteral("公示基準区分"), this));
    const char *const kClasses[] = {"公示", "基準"};
    for (int i = 0; i < 2; ++i) {
        SSOption1[i] = new QRadioButton(QString::fromUtf8(kClasses[i]), this);
        SSOption1[i]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        classRow->addWidget(SSOption1[i]);
        // Switching from 公示 to 基準 fires this for both buttons, storing 0 at index 0 and 1 at index
        // 1, so the pair stays consistent in the record.
        connect(SSOption1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!m_filling)
                m_card.setNumber(kOption, i, on ? 1 : 0);
        });
    }
    classRow->addStretch();
    root->addLayout(classRow);

    auto *grid = new QGridLayout;
    auto addInput = [&](const char *caption, const QString &array, int index, bool number) {
        auto *input = new QLineEdit(this);
        input->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
        if (number)
            input->setAlignment(Qt::AlignRight);
        // Read once before the caption is added, because adding it raises the count. An empty
        // QGridLayout already reports one row, so the first input lands in row 1.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(input, row, 1);
        // The signal also fires on setText from code, hence the m_filling test. Array and index
        // are captured by value since the connection outlives this constructor.
        connect(input, &QLineEdit::textChanged, this, [this, array, index, number](const QString &t) {
            if (m_filling)
                return;
            if (number)
                m_card.setNumber(array, index, Nz_Num(t));
            else
                m_card.setText(array, index, t);
        });
        return input;
    };
    ImText1_6 = addInput("所在及び地番", kText, 6, false);
    ImText1_0 = addInput("カナ", kText, 0, false);
    ImNumber1_21 = addInput("緯度", kNumber, 21, true);
    ImNumber1_0 = addInput("経度", kNumber, 0, true);
    for (QLineEdit *text : {ImText1_6, ImText1_0})
        LimitCardInput(text, kind, {kText, text == ImText1_0 ? 0 : 6});
    root->addLayout(grid);

    SSCheck1 = new QCheckBox(QStringLiteral("（秘）"), this);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1_0"));
    connect(SSCheck1, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_card.setNumber(kCheck, 0, on ? 1 : 0);
    });
    root->addWidget(SSCheck1);

    cmdOK = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // An auto-default button would be pressed by Enter in a line edit and close the dialog, while
    // Enter here moves to the next input.
    cmdOK->setAutoDefault(false);
    root->addWidget(cmdOK, 0, Qt::AlignRight);
    // The result is set before accept(), which ends the modal run after which it is read. Closing
    // the window another way leaves it false.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_result = true;
        accept();
    });

    // Enter: 所在及び地番 → カナ → 緯度 → 経度 → 公開サイン.
    const std::array<QLineEdit *, 4> order{ImText1_6, ImText1_0, ImNumber1_21, ImNumber1_0};
    // The last input, 経度, has no successor in the array and passes the focus to the check box.
    for (size_t i = 0; i < order.size(); ++i) {
        QWidget *next = i + 1 < order.size() ? static_cast<QWidget *>(order[i + 1]) : SSCheck1;
        connect(order[i], &QLineEdit::returnPressed, this, [next] { SetFocusSafe(next); });
    }
}

// A dialog that was not shown has no position of the user's to keep.
SI_DOZA::~SI_DOZA() {
    if (m_shown)
        SaveFormPosition(this);
}

// The result is reset and the inputs are refilled on each call, so a dialog shown again carries
// nothing over from the previous run.
bool SI_DOZA::Disp() {
    m_result = false;
    fill();
    return ExecAndRead(this, [this] { return m_result; });
}

void SI_DOZA::fill() {
    m_filling = true;
    // Both options off is a state of the record (another storage mode); the radio group must allow it.
    for (QRadioButton *option : SSOption1)
        option->setAutoExclusive(false);
    // An exclusive radio button that is checked ignores setChecked(false), so with exclusivity on,
    // a record holding 0 and 0 could not clear an earlier choice.
    for (int i = 0; i < 2; ++i)
        SSOption1[i]->setChecked(m_card.number(kOption, i) != 0);
    for (QRadioButton *option : SSOption1)
        option->setAutoExclusive(true);
    ImText1_6->setText(m_card.text(kText, 6));
    ImText1_0->setText(m_card.text(kText, 0));
    ImNumber1_21->setText(NumberText(m_card.number(kNumber, 21)));
    ImNumber1_0->setText(NumberText(m_card.number(kNumber, 0)));
    SSCheck1->setChecked(m_card.number(kCheck, 0) != 0);
    // Cleared last, as every setText and setChecked above may fire a signal that would write back
    // into the card.
    m_filling = false;
}

void SI_DOZA::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_shown = true;
    // Typing starts at カナ, the second input of the Enter order, not at 所在及び地番.
    SetFocusSafe(ImText1_0);
}

} // namespace doza
