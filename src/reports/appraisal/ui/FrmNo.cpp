/*
 * Shows the issue number dialog, keeps a live preview and numbers the marked rows of the caller's
 * list. Prepare restores the stored inputs, each change of a control runs Make_No(-1) for the
 * preview, and OK runs Make_No(0) to write. The inputs are read from the controls by inputs() each
 * time, so preview, writing and saving work from the same values. They are stored once, by
 * closeEvent or the destructor.
 */
#include "reports/appraisal/ui/FrmNo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

// Finds the list by object name among the owner's children. A SpreadWidget is looked for first and
// gives its model; an owner without such a widget can hold a GridModel of the same name directly.
GridModel *callerGrid(QObject *owner) {
    if (!owner)
        return nullptr;
    if (auto *view = owner->findChild<SpreadWidget *>(QStringLiteral("vaSpread1")))
        return view->grid();
    return owner->findChild<GridModel *>(QStringLiteral("vaSpread1"));
}

} // namespace

FrmNo::FrmNo(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, QStringLiteral("FrmNo"));
    setWindowTitle(QStringLiteral("発行番号"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    for (auto &t : ImText1)
        t = new QLineEdit(this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->addItems({QString(), QStringLiteral("第"), QStringLiteral("－")});
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    ImNumber1 = new QSpinBox(this);
    // The upper limit of nine digits stays within the int that QSpinBox works with.
    ImNumber1->setRange(0, 999999999);
    ImNumber1->setAlignment(Qt::AlignRight);
    auto *digits = new QGroupBox(QStringLiteral("桁揃え"), this);
    auto *dv = new QVBoxLayout(digits);
    const char16_t *captions[] = {u"なし", u"01,02・・・", u"001,002・・・", u"0001,0002・・・", u"00001,00002・・・"};
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(captions[i]), digits);
        dv->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    LabelDai = new QLabel(QStringLiteral("第"), this);
    TextPrev = new QLineEdit(this);
    TextPrev->setReadOnly(true);
    TextPrev->setFrame(false);
    TextPrev->setFocusPolicy(Qt::NoFocus);
    TextPrev->setStyleSheet(
        QStringLiteral("QLineEdit { background: palette(button); color: rgb(0, 0, 192); border: none; }"));
    QFont previewFont(QStringLiteral("ＭＳ Ｐゴシック"));
    previewFont.setPointSizeF(11.25);
    TextPrev->setFont(previewFont);
    LabelLen = new QLabel(QStringLiteral("文字数ｵｰﾊﾞｰ (20Byte以内)"), this);
    LabelLen->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    LabelLen->hide();
    CmdOK = new QPushButton(QStringLiteral("OK(&O)"), this);
    CmdCancel = new QPushButton(QStringLiteral("閉じる(&Q)"), this);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("頭文字"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("開始番号"), this), 0, 4);
    grid->addWidget(LabelDai, 1, 0);
    grid->addWidget(ImText1[0], 1, 1);
    grid->addWidget(Combo1, 1, 2);
    grid->addWidget(ImText1[1], 1, 3);
    grid->addWidget(ImNumber1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("号"), this), 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("例：R○固定－ "), this), 2, 1, 1, 3);
    grid->addWidget(TextPrev, 3, 0, 1, 5);
    grid->addWidget(LabelLen, 4, 0, 1, 5);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    buttons->addStretch();

    auto *h = new QHBoxLayout(this);
    h->addLayout(grid, 1);
    h->addWidget(digits);
    h->addLayout(buttons);

    // One handler serves all inputs; -1 composes the preview and never touches the caller's list.
    auto preview = [this] { Make_No(-1); };
    connect(ImText1[0], &QLineEdit::textChanged, this, preview);
    connect(ImText1[1], &QLineEdit::textChanged, this, preview);
    connect(ImNumber1, &QSpinBox::valueChanged, this, preview);
    connect(Combo1, &QComboBox::currentTextChanged, this, preview);
    for (QRadioButton *o : Option1)
        connect(o, &QRadioButton::clicked, this, preview);
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        Make_No(0);
        done(Accepted);
    });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { done(Rejected); });
    // Without this a push button in a QDialog becomes an automatic default, and Enter in an input
    // would press it.
    CmdOK->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);

    DisableSpinButtons(this);
    const QSize hint = sizeHint();
    // The size is fixed at the larger of the layout's own hint and the given twips, so wide fonts
    // do not cut the controls.
    setFixedSize(std::max(hint.width(), TwipsToPixels(8895)), std::max(hint.height(), TwipsToPixels(2985)));
}

// The child widgets are still alive in this body, since the base class deletes them later, so
// unload can read the inputs.
FrmNo::~FrmNo() {
    unload();
}

IssueNumberInputs FrmNo::inputs() const {
    IssueNumberInputs in;
    in.prefix = ImText1[0]->text();
    in.separator = Combo1->currentText();
    in.second = ImText1[1]->text();
    in.start = ImNumber1->value();
    // The option is the index of the checked button: 0 is no padding, and 2 is the button
    // captioned 001,002.
    for (int i = 0; i < int(Option1.size()); ++i)
        if (Option1[i]->isChecked())
            in.digitsOption = i;
    return in;
}

void FrmNo::Prepare(QObject *owner) {
    m_owner = owner;
    // The load starts from the current control values, so a field it does not set keeps what the
    // dialog shows.
    IssueNumberInputs in = inputs();
    LoadIssueNumberInputs(in);
    ImText1[0]->setText(in.prefix);
    ImText1[1]->setText(in.second);
    ImNumber1->setValue(int(in.start));
    Combo1->setEditText(in.separator);
    Option1[in.digitsOption]->setChecked(true);
    m_prepared = true;
    // The radio buttons are connected through clicked, which setChecked does not emit, and the
    // other controls signal only a real change. This call makes sure that the preview fits the
    // restored inputs.
    Make_No(-1);
}

int FrmNo::Disp(QObject *owner) {
    Prepare(owner);
    // An owner that is not a widget leaves the position to the window system.
    if (QWidget *w = qobject_cast<QWidget *>(owner))
        move(w->geometry().center() - rect().center());
    exec();
    return 0;
}

void FrmNo::showComposed(const IssueNumberText &t) {
    LabelDai->setVisible(t.showDai);
    LabelLen->setVisible(t.tooLong);
}

void FrmNo::Make_No(int flag) {
    const IssueNumberInputs in = inputs();
    if (flag == -1) {
        const IssueNumberText t = ComposeIssueNumber(in, in.start);
        showComposed(t);
        TextPrev->setText(t.text);
        return;
    }
    if (MsgBox(QStringLiteral("印のついている宅地に番号を作成しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    // The owner is held by a QPointer, which turns null when the owner is destroyed; callerGrid
    // then gives null and nothing is written.
    GridModel *grid = callerGrid(m_owner);
    if (!grid)
        return;
    if (WriteIssueNumbers(*grid, in))
        MsgBox(QStringLiteral("途中で、文字数オーバーにより番号が作成されなかった宅地が存在します。"), vbInformation);
}

void FrmNo::closeEvent(QCloseEvent *event) {
    // While the dialog is still visible its inputs are not stored here; the destructor does it at
    // the latest.
    if (!isVisible())
        unload();
    QDialog::closeEvent(event);
}

void FrmNo::unload() {
    // The m_prepared test keeps a dialog that was built but never filled from replacing the stored
    // inputs with the constructor's empty ones. The m_unloaded test makes the save happen once,
    // though two places call this.
    if (m_unloaded || !m_prepared)
        return;
    m_unloaded = true;
    SaveIssueNumberInputs(inputs(), ImNumber1->text());
}

} // namespace doza
