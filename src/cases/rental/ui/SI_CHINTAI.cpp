/*
 * Calculates the monthly effective rent from eleven figures kept in m_values, the line edits being
 * their rounded display. KEISAN reads the typed texts, computes and shows again, in that order, so
 * that typing enters the figures before they are redrawn. The first show of each opening fills the
 * figures, from the rental card when that is the caller, and ＯＫ writes them back to the same card.
 */
#include "cases/rental/ui/SI_CHINTAI.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/RentalCard.h"
#include "cases/calc/JitenPeriod.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "controls/WindowPos.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_CHINTAI");

// Texts of one input line. Its position in kRows is also the index into ImNumber1, m_values and
// m_typed, so the lines cannot be reordered on their own.
struct Row {
    const char *caption;
    const char *unit;
    const char *format;
};
constexpr Row kRows[11] = {
    {"Ａ：月額支払賃料", "円", "#,###,###,##0"},
    {"", "円／㎡", "#,###,###,##0"},
    {"Ｃ：保証金等", "円", "#,###,###,##0"},
    {"", "円／㎡", "#,###,###,##0"},
    {"Ｄ：権利金等", "円", "#,###,###,##0"},
    {"", "円／㎡", "#,###,###,##0"},
    {"ｒ：運用利回り", "％", "#0.00"},
    {"ｎ：償却期間", "年", "##"},
    {"χ：契約面積", "㎡", "#####0.00"},
    {"Ｂ：月額実質賃料", "円", "#,###,###,##0"},
    {"", "円／㎡", "#,###,###,##0"},
};

// Asked when the dialog fills and again at ＯＫ, so the caller name has to be set before opening and
// stay the same until the dialog closes.
bool fromRentalCard() {
    return gszCallerName() == QLatin1String("SI_S05");
}

} // namespace

SI_CHINTAI::SI_CHINTAI(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("実質賃料計算表"));
    auto *root = new QVBoxLayout(this);
    // The formula, its fraction set as ｒ over （１＋ｒ）^n－１ so that the whole power less one is the divisor.
    auto *formula = new QHBoxLayout;
    formula->addWidget(new QLabel(QStringLiteral("Ａ ＋ ［（Ｃ×ｒ） ＋ ｛Ｄ×（ｒ＋"), this));
    auto *fraction = new QVBoxLayout;
    fraction->setSpacing(0);
    auto *top = new QLabel(QStringLiteral("ｒ"), this);
    top->setObjectName(QStringLiteral("lblFractionTop"));
    top->setAlignment(Qt::AlignHCenter);
    auto *bar = new QFrame(this);
    bar->setFrameShape(QFrame::HLine);
    auto *bottom = new QLabel(QStringLiteral("（１＋ｒ）^n－１"), this);
    bottom->setObjectName(QStringLiteral("lblFractionBottom"));
    bottom->setAlignment(Qt::AlignHCenter);
    fraction->addWidget(top);
    fraction->addWidget(bar);
    fraction->addWidget(bottom);
    formula->addLayout(fraction);
    formula->addWidget(new QLabel(QStringLiteral("）｝］ × 1/12"), this));
    formula->addStretch();
    root->addLayout(formula);
    auto *grid = new QGridLayout;
    for (int i = 0; i < 11; ++i) {
        auto *input = new QLineEdit(this);
        input->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        input->setAlignment(Qt::AlignRight);
        ImNumber1[size_t(i)] = input;
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QString::fromUtf8(kRows[i].caption), this), row, 0);
        grid->addWidget(input, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(kRows[i].unit), this), row, 2);
        // textEdited is sent for the user's typing and not for setText, so the figures written by
        // showValues do not count as typed.
        connect(input, &QLineEdit::textEdited, this, [this, i] { m_typed[size_t(i)] = true; });
        connect(input, &QLineEdit::returnPressed, this, [this, i] { enterIn(i); });
        connect(input, &QLineEdit::editingFinished, this, [this] { readInputs(); });
    }
    root->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Index 1 has no button: CSCmdBtn1[1] stays null.
    const char *const kCaptions[] = {"ＯＫ", nullptr, "キャンセル"};
    for (int i : {0, 2}) {
        auto *b = new QPushButton(QString::fromUtf8(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        // Without this, Enter in an input would also press a button of the dialog, while here it
        // moves on to the next input.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        CSCmdBtn1[size_t(i)] = b;
    }
    root->addLayout(buttons);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { reject(); });
    DisableSpinButtons(this);
}

bool SI_CHINTAI::Disp() {
    m_result = false;
    CenterFormOnScreen(this);
    return ExecAndRead(this, [this] { return m_result; });
}

void SI_CHINTAI::DATA_CLA() {
    m_values.fill(0);
    showValues();
}

void SI_CHINTAI::KEISAN() {
    readInputs();
    ChintaiKeisan(m_values);
    showValues();
}

void SI_CHINTAI::activate() {
    if (m_activated)
        return;
    // Clearing also resets the typed marks. KEISAN below therefore reads no text back, and the
    // card's exact figures go into the calculation.
    DATA_CLA();
    if (fromRentalCard())
        m_values = ChintaiFromCard(rentalCardSession().card);
    showValues();
    KEISAN();
    m_activated = true;
}

// Only an input the user typed into is read: the others keep their exact figures, their texts being rounded
// for the eye.
void SI_CHINTAI::readInputs() {
    // Commas are taken out before the conversion, so "120,000" is read as 120000. The marks stay
    // set until showValues, and reading twice gives the same figures.
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        if (m_typed[i])
            m_values[i] = Nz_Num(QString(ImNumber1[i]->text()).remove(QLatin1Char(',')));
}

// A zero shows as an empty input. A yield of 4.567 shows as 4.57 under "#0.00", while m_values
// keeps 4.567.
void SI_CHINTAI::showValues() {
    for (size_t i = 0; i < ImNumber1.size(); ++i) {
        ImNumber1[i]->setText(m_values[i] == 0 ? QString() : VbFormat(m_values[i], QString::fromUtf8(kRows[i].format)));
        m_typed[i] = false;
    }
}

// Recalculates, then moves the focus. From 0 Enter goes to 2 and then 4, passing over the figures
// per ㎡ at 1 and 3; from 4 it goes to ＯＫ. From 5 to 9 it takes the next input, and at 10 the focus
// stays.
void SI_CHINTAI::enterIn(int index) {
    KEISAN();
    if (index == 10)
        return;
    if (index == 4) {
        SetFocusSafe(CSCmdBtn1[0]);
        return;
    }
    SetFocusSafe(ImNumber1[size_t(index == 0 || index == 2 ? index + 2 : index + 1)]);
}

void SI_CHINTAI::ok() {
    readInputs();
    if (fromRentalCard())
        ChintaiToCard(m_values, rentalCardSession().card);
    m_result = true;
    accept();
}

void SI_CHINTAI::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    activate();
}

// Both accept and reject come through here, so the next show fills the dialog anew. A show without
// a done in between keeps what was typed.
void SI_CHINTAI::done(int result) {
    m_activated = false;
    QDialog::done(result);
}

void RegisterSI_CHINTAI() {
    RegisterFormFactory(kFormName, [] { return new SI_CHINTAI; });
}

} // namespace doza
