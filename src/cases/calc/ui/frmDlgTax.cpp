#include "cases/calc/ui/frmDlgTax.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/calc/TaxExclusive.h"
#include "common/RecordHelpers.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

frmDlgTax::frmDlgTax(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDlgTax"));
    setWindowTitle(QStringLiteral("税抜価格計算"));
    auto *root = new QVBoxLayout(this);
    auto *inputs = new QGridLayout;
    const char *const kCaptions[] = {"税込価格", "消費税", "税抜価格"};
    const char *const kUnits[] = {"円÷（1＋", "％）", "円"};
    for (int i = 0; i < 3; ++i) {
        ImNumber1[i] = new QLineEdit(this);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        const int col = 3 * i;
        inputs->addWidget(new QLabel(QString::fromUtf8(kCaptions[i]), this), 0, col + 1);
        if (i == 2)
            inputs->addWidget(new QLabel(QStringLiteral("＝"), this), 1, col);
        inputs->addWidget(ImNumber1[i], 1, col + 1);
        inputs->addWidget(new QLabel(QString::fromUtf8(kUnits[i]), this), 1, col + 2);
        connect(ImNumber1[i], &QLineEdit::textChanged, this, [this, i] {
            if (i != 2)
                calculate();
        });
        connect(ImNumber1[i], &QLineEdit::returnPressed, this,
                [this, i] { m_focus.NextControls(ImNumber1[i], false); });
    }
    root->addLayout(inputs);

    auto *rounding = new QGroupBox(QStringLiteral("端数処理"), this);
    auto *roundingRow = new QHBoxLayout(rounding);
    const char *const kOptions[] = {"切り捨て", "四捨五入"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kOptions[i]), rounding);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        roundingRow->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, &frmDlgTax::calculate);
    }
    Option1[0]->setChecked(true);
    root->addWidget(rounding);

    auto *buttons = new QHBoxLayout;
    const char *const kButtons[] = {"代入", "キャンセル"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(kButtons[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(false);
        buttons->addWidget(Command1[i]);
    }
    root->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, &frmDlgTax::confirm);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);

    DisableSpinButtons(this);
    m_focus.SetControls(this);
}

void frmDlgTax::Prepare(double dZikomiKakaku) {
    HourglassCursor hourglass;
    ImNumber1[0]->setText(CStr(dZikomiKakaku));
    m_result = false;
    const TaxDialogOptions options = LoadTaxDialogOptions();
    ImNumber1[1]->setText(CStr(options.rate));
    Option1[options.truncate ? 0 : 1]->setChecked(true);
    calculate();
}

bool frmDlgTax::Disp(double dZikomiKakaku) {
    Prepare(dZikomiKakaku);
    return ExecAndRead(this, [this] { return m_result; });
}

double frmDlgTax::ZikinukiKakaku() const {
    return Nz_Num(ImNumber1[2]->text());
}

void frmDlgTax::calculate() {
    if (!ImNumber1[2])
        return;
    const double price =
        TaxExclusivePrice(Nz_Num(ImNumber1[0]->text()), Nz_Num(ImNumber1[1]->text()), Option1[0]->isChecked());
    ImNumber1[2]->setText(CStr(price));
}

void frmDlgTax::confirm() {
    if (Nz_Num(ImNumber1[0]->text()) == 0) {
        MsgBox(QStringLiteral("税込価格が入力されていません！"), vbExclamation);
        return;
    }
    if (Nz_Num(ImNumber1[1]->text()) == 0) {
        MsgBox(QStringLiteral("消費税率が入力されていません！"), vbExclamation);
        return;
    }
    if (MsgBox(QStringLiteral("税抜価格を代入します。\r\nよろしいですか？"), vbYesNo | vbQuestion) == vbNo)
        return;
    m_result = true;
    accept();
}

void frmDlgTax::done(int result) {
    if (result == QDialog::Rejected)
        m_result = false;
    SaveTaxDialogOptions({Nz_Num(ImNumber1[1]->text()), Option1[0]->isChecked()});
    QDialog::done(result);
}

} // namespace doza
