/*
 * Works out a time correction from a monthly rate and a number of months, with a table of rates to
 * pick from, and can write it to a card. The values live in m_record: typing goes into it at once,
 * and showRecord puts them back into the boxes. Enter in a box recalculates, and a double click
 * adopts a table row. Prepare must set the card and open the record before the dialog runs, and
 * done closes the record. Disp tells the caller whether the card was written.
 */
#include "cases/rates/ui/KAN_JITEN.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/JitenPeriod.h"
#include "cases/rates/ui/KAN_JITEN_EXP.h"
#include "cases/rates/ui/KAN_JITEN_IMP.h"
#include "controls/FocusOrder.h"
#include "controls/FormatDecimalsValidator.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Display formats of ImNumber1(0..8) and the range each takes.
const char *const kFormats[] = {"####", "##", "##", "####", "##", "##", "##0.00", "###", "##0.0"};
constexpr double kLimits[] = {9999, 99, 99, 9999, 99, 99, 999.99, 999, 999.9};

// Each note is one line: a wrapped label asks for its height at a width the layout does not give it, and a
// window sized on a small screen then draws the grid over the note below it.
QLabel *Note(const QString &text, QWidget *parent) {
    return new QLabel(text, parent);
}

} // namespace

KAN_JITEN::KAN_JITEN(QWidget *parent) : QDialog(parent) {
    build();
}

KAN_JITEN::~KAN_JITEN() = default;

void KAN_JITEN::build() {
    setObjectName(QStringLiteral("KAN_JITEN"));
    setWindowTitle(QStringLiteral("時点修正率計算表"));
    for (int i = 0; i < 9; ++i) {
        ImNumber1[i] = new QLineEdit(this);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        ImNumber1[i]->setMaximumWidth(80);
        ImNumber1[i]->setValidator(
            new FormatDecimalsValidator(QString::fromLatin1(kFormats[i]), -kLimits[i], kLimits[i], ImNumber1[i]));
        // textEdited fires for typing but not for setText, so showRecord does not feed its
        // formatted text back. A rate of 0.126 shown with two decimals thus keeps its full value
        // in the record.
        connect(ImNumber1[i], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { m_record.ImNumber1[size_t(i)] = Nz_Num(text); });
        // Qt emits returnPressed only while the validator accepts the text, so inputEnter does not
        // run on an incomplete entry.
        connect(ImNumber1[i], &QLineEdit::returnPressed, this, [this, i] { inputEnter(i); });
    }
    for (int i = 0; i < 2; ++i) {
        lblKankbn[i] = new QLabel(this);
        lblKankbn[i]->setObjectName(QStringLiteral("lblKankbn_%1").arg(i));
        CSCmdBtn1[i] = new QPushButton(i == 0 ? QStringLiteral("事例カードへ代入") : QStringLiteral("キャンセル"), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        // Dialog buttons are auto-default otherwise, and Enter in a number box would then press
        // one of them instead of just moving on.
        CSCmdBtn1[i]->setAutoDefault(false);
        cmdRow[i] = new QPushButton(i == 0 ? QStringLiteral("行挿入(&I)") : QStringLiteral("行削除(&I)"), this);
        cmdRow[i]->setObjectName(QStringLiteral("cmdRow_%1").arg(i));
        cmdRow[i]->setAutoDefault(false);
    }
    auto *root = new QVBoxLayout(this);

    SSPanel3 = new QLabel(this);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->setStyleSheet(QStringLiteral("color: red;"));
    SSPanel3->hide();
    root->addWidget(SSPanel3);

    auto *period = new QGroupBox(QStringLiteral("時点修正の期間"), this);
    auto *periodGrid = new QGridLayout(period);
    // The parameter first is the index of the year box; month and day are the two after it. The
    // call with 3 places boxes 3, 4 and 5.
    const auto addDate = [&](int row, QLabel *label, int first, const QString &tail) {
        periodGrid->addWidget(label, row, 0);
        periodGrid->addWidget(ImNumber1[size_t(first)], row, 1);
        periodGrid->addWidget(new QLabel(QStringLiteral("年"), period), row, 2);
        periodGrid->addWidget(ImNumber1[size_t(first + 1)], row, 3);
        periodGrid->addWidget(new QLabel(QStringLiteral("月"), period), row, 4);
        periodGrid->addWidget(ImNumber1[size_t(first + 2)], row, 5);
        periodGrid->addWidget(new QLabel(tail, period), row, 6);
    };
    // The labels run against the boxes: label 1 stands by the start date and label 0 by the end
    // date.
    addDate(0, lblKankbn[1], 0, QStringLiteral("日から"));
    addDate(1, lblKankbn[0], 3, QStringLiteral("日まで"));
    auto *result = new QGridLayout;
    result->addWidget(new QLabel(QStringLiteral("月率変動率"), period), 0, 0);
    result->addWidget(new QLabel(QStringLiteral("月数"), period), 0, 2);
    result->addWidget(new QLabel(QStringLiteral("時点修正率"), period), 0, 4);
    result->addWidget(ImNumber1[6], 1, 0);
    result->addWidget(new QLabel(QStringLiteral("×"), period), 1, 1);
    result->addWidget(ImNumber1[7], 1, 2);
    result->addWidget(new QLabel(QStringLiteral("ケ月 ＝"), period), 1, 3);
    result->addWidget(ImNumber1[8], 1, 4);
    periodGrid->addLayout(result, 2, 0, 1, 7);
    periodGrid->addWidget(
        Note(QStringLiteral("※ 月数は、１６日未満は当月の１日として、１６日以上は翌月の１日として認定し算定するもの"
                            "とする。"),
             period),
        3, 0, 1, 7);
    periodGrid->addWidget(
        Note(QStringLiteral("２月は、１５日未満は当月の１日として、１５日以上は翌月の１日として認定し算定するものと"
                            "する。"),
             period),
        4, 0, 1, 7);
    root->addWidget(period);

    auto *table = new QGroupBox(QStringLiteral("変動率表"), this);
    auto *t = new QVBoxLayout(table);
    // The widget gets the record's own grid rather than a copy, so cell edits land in m_record
    // without a transfer step.
    vaSpread1 = new SpreadWidget(table, &m_record.rates);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumHeight(240);
    t->addWidget(vaSpread1);
    t->addWidget(Note(QStringLiteral("※ 採用したい変動率をダブルクリックして下さい。"), table));
    auto *rows = new QHBoxLayout;
    cmdExport = new QPushButton(QStringLiteral("ﾌｧｲﾙ複写"), table);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdImport = new QPushButton(QStringLiteral("ﾌｧｲﾙ復元"), table);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    for (QPushButton *b : {cmdRow[0], cmdRow[1], cmdExport, cmdImport}) {
        b->setAutoDefault(false);
        rows->addWidget(b);
    }
    rows->addStretch();
    t->addLayout(rows);
    root->addWidget(table);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CSCmdBtn1[0]);
    buttons->addWidget(CSCmdBtn1[1]);
    root->addLayout(buttons);

    // The changed column is ignored: an edit anywhere in a row has its monthly figure worked out
    // again.
    connect(&m_record.rates, &GridModel::Change, this,
            [this](int, int row) { m_record.AnnualToMonthly(row); });
    // AdoptRow changes only the record, so the boxes must be refreshed afterwards.
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int col, int row) {
        m_record.AdoptRow(col, row);
        showRecord();
    });
    // The input method is closed whenever the grid or its cell editor gets the focus.
    KeepInputMethodOffWithin(vaSpread1);
    connect(cmdRow[0], &QPushButton::clicked, this, [this] { m_record.InsertRow(m_record.rates.ActiveRow()); });
    connect(cmdRow[1], &QPushButton::clicked, this, [this] { m_record.DeleteRow(m_record.rates.ActiveRow()); });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] {
        // The card is written before accept, because accept leads to done, which closes the
        // record. The flag must be set by then as well, since Disp reads it once the dialog has
        // ended.
        m_record.WriteBack(m_card, gszCallerName());
        m_written = true;
        accept();
    });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdExport, &QPushButton::clicked, this, &KAN_JITEN::exportTable);
    connect(cmdImport, &QPushButton::clicked, this, &KAN_JITEN::importTable);
    DisableSpinButtons(this);
}

// Resets both flags so that the same dialog object can be opened again: without it, an earlier
// write would be reported once more and done would skip storing the table. The card is only
// pointed to and must stay alive until the dialog ends.
void KAN_JITEN::Prepare(CardBuffer *card) {
    m_card = card;
    m_written = false;
    m_closed = false;
    lblKankbn[1]->setText(QStringLiteral("時点修正"));
    lblKankbn[0]->setText(QStringLiteral("の期間"));
    // The record is opened before the boxes are filled, as showRecord reads nothing but the
    // record.
    m_record.Open();
    showRecord();
}

bool KAN_JITEN::Disp(CardBuffer *card) {
    Prepare(card);
    CenterFormOnScreen(this);
    // The answer comes from m_written and not from the dialog's result code, so cancelling gives
    // false.
    return ExecAndRead(this, [this] { return m_written; });
}

void KAN_JITEN::showRecord() {
    for (int i = 0; i < 9; ++i)
        ImNumber1[size_t(i)]->setText(VbFormat(m_record.ImNumber1[size_t(i)], QString::fromLatin1(kFormats[i])));
    SSPanel3->setText(m_record.caution);
    SSPanel3->setVisible(m_record.cautionShown);
}

// Recalculates first and redraws all nine boxes, since one input can change the others. Focus then
// moves on by one, from box 5 to box 6 for example; box 8 is the last and leads to the assign
// button.
void KAN_JITEN::inputEnter(int index) {
    m_record.KEISAN();
    showRecord();
    if (index == 8)
        SetFocusSafe(CSCmdBtn1[0]);
    else
        SetFocusSafe(ImNumber1[size_t(index + 1)]);
}

void KAN_JITEN::exportTable() {
    // Without a data row there is nothing to copy, so the export dialog is not opened. importTable
    // has no such check, because an empty table can still be filled from a file.
    if (m_record.LastDataRow() == 0) {
        MsgBox(QStringLiteral("変動率表がありません！"), vbExclamation);
        return;
    }
    KAN_JITEN_EXP dialog(m_record.rates, this);
    dialog.Disp();
}

void KAN_JITEN::importTable() {
    KAN_JITEN_IMP dialog(m_record.rates, this);
    dialog.Disp();
}

void KAN_JITEN::done(int result) {
    // Every way out stores the table, "キャンセル" and the close box too.
    if (!m_closed) {
        // Only Prepare clears this flag, so a second call of done within one opening does not
        // close the record twice.
        m_closed = true;
        m_record.Close();
    }
    QDialog::done(result);
}

} // namespace doza
