/*
 * Builds and runs the modal box that asks for a row count. Disp resets the spin box and blocks in
 * runModal of the base class; the buttons wired by bindResultButtons set the result and hide the
 * window, so EntryRow can still be read afterwards. A caller has to check for result 1 first,
 * because a number typed before closing stays readable too.
 */
#include "grid/ui/FrmRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace doza {

FrmRow::FrmRow(QWidget *parent)
    : ResultDialog(parent), m_imNum(new QSpinBox(this)), m_ok(new QPushButton(QStringLiteral("OK(&O)"), this)),
      m_cancel(new QPushButton(QStringLiteral("閉じる(&Q)"), this)) {
    setObjectName(QStringLiteral("FrmRow"));
    setWindowTitle(QStringLiteral("行数指定"));
    m_imNum->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The bounds are 0 and the largest qint32, so EntryRow is never negative and never overflows
    // its return type.
    m_imNum->setRange(0, 2147483647);
    m_imNum->setAlignment(Qt::AlignRight);

    auto *note =
        new QLabel(QStringLiteral("挿入したい行数を入力して『OK』ﾎﾞﾀﾝを押してください。『閉じる』を押した場合は"
                                  "何も実行しません。"),
                   this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #800000;"));

    auto *input = new QHBoxLayout;
    input->addWidget(new QLabel(QStringLiteral("行数"), this));
    input->addWidget(m_imNum);
    input->addWidget(new QLabel(QStringLiteral("行"), this));
    input->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *top = new QVBoxLayout(this);
    top->addLayout(input);
    top->addWidget(note);
    top->addLayout(buttons);
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);

    bindResultButtons(m_ok, m_cancel);
    keepWindowPosition();
}

int FrmRow::Disp() {
    m_imNum->setValue(0);
    setWindowTitle(QStringLiteral("行数指定"));
    return runModal();
}

qint32 FrmRow::EntryRow() const {
    return m_imNum->value();
}

// Selecting the 0 that Disp has put in lets the first digit typed replace it.
void FrmRow::onFirstShown() {
    m_imNum->setFocus();
    m_imNum->selectAll();
}

} // namespace doza
