/*
 * Builds the dialog that replaces text values in the register, and the controls and progress
 * display it shares with similar screens. The form holds no conversion logic: the combo box sets
 * the item in a StringReplace object, the two buttons load its grid and start its conversion, and
 * its status and meter values are copied back to the screen through showProgress(). Disp() resets
 * the choice and the rows, then runs the form modally.
 */
#include "lots/ui/SI_02_Conv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("SI_02_Conv");
} // namespace

void AddReplacementToolbar(QDialog *form, QVBoxLayout *top) {
    auto *tools = new QToolBar(form);
    auto *back = new QAction(U("戻る"), form);
    back->setObjectName(U("ID_戻る"));
    QObject::connect(back, &QAction::triggered, form, &QDialog::close);
    tools->addAction(back);
    top->addWidget(tools);
}

// Appends its rows below whatever top already holds, so the order of calls is the order on screen.
// The widgets belong to form; the returned struct only points at them. grid stays the caller's and
// is what the spread displays.
ReplacementControls AddReplacementControls(QDialog *form, QVBoxLayout *top, GridModel *grid,
                                           const QString &listCaption) {
    ReplacementControls c;
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(U("項 目 名"), form));
    c.combo = new QComboBox(form);
    c.combo->setObjectName(QStringLiteral("Combo1"));
    row->addWidget(c.combo, 1);
    c.buttons[0] = new QPushButton(listCaption, form);
    row->addWidget(c.buttons[0]);
    top->addLayout(row);
    top->addWidget(new QLabel(U("※変換後データが未入力のものは変換されません。"), form));

    c.spread = new SpreadWidget(form, grid);
    c.spread->setObjectName(QStringLiteral("vaSpread1"));
    top->addWidget(c.spread, 1);
    c.status = new QLabel(form);
    c.status->setObjectName(QStringLiteral("ImText2_1"));
    top->addWidget(c.status);
    auto *bottom = new QHBoxLayout;
    c.meter = new QProgressBar(form);
    c.meter->setObjectName(QStringLiteral("CSMeter1"));
    bottom->addWidget(c.meter, 1);
    c.buttons[1] = new QPushButton(U("変換開始"), form);
    bottom->addWidget(c.buttons[1]);
    top->addLayout(bottom);
    for (int i = 0; i < 2; ++i)
        c.buttons[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
    return c;
}

void ShowReplacementProgress(const ReplacementControls &c, const QString &text, int max, int value) {
    c.status->setText(text);
    // A range of 0 to 0 would turn QProgressBar into a busy indicator. With max 0 the range
    // becomes 0 to 1, and value 0 shows an empty bar.
    c.meter->setRange(0, std::max(max, 1));
    c.meter->setValue(value);
    // repaint() draws at once. The conversion runs inside a click handler, so an ordinary update
    // would wait until control is back in the event loop.
    c.status->repaint();
    c.meter->repaint();
}

SI_02_Conv::SI_02_Conv(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("標準宅地調書文字列置換"));
    resize(TwipsToPixels(6570), TwipsToPixels(8085));
    auto *top = new QVBoxLayout(this);
    AddReplacementToolbar(this, top);
    m_controls = AddReplacementControls(this, top, &m_replace.grid(), U("呼出　"));
    Combo1 = m_controls.combo;
    CSCmdBtn1 = m_controls.buttons;
    vaSpread1 = m_controls.spread;
    ImText2_1 = m_controls.status;
    CSMeter1 = m_controls.meter;

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) { m_replace.item = index; });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { m_replace.LOAD_DATA(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] {
        // showProgress() after the call puts the final status on screen, whatever the progress
        // callback showed last.
        m_replace.StartConversion();
        showProgress();
    });
    m_replace.progress = [this] { showProgress(); };
    DisableSpinButtons(this);
    RegisterLoadedForm(this, kFormName);
}

// The reset has to follow the filling: the first entry added to an empty combo box becomes
// current, which sets m_replace.item to 0 through the signal. Setting item directly as well covers
// the case where the index is already -1 and no signal comes.
void SI_02_Conv::Set_Combo() {
    Combo1->clear();
    for (const StringReplace::Item &item : StringReplace::Items())
        Combo1->addItem(U(item.name));
    Combo1->setCurrentIndex(-1);
    m_replace.item = -1;
}

// Rows and choice are cleared before exec(), so a form shown again does not start with the rows of
// an earlier item.
void SI_02_Conv::Disp() {
    m_replace.grid().SetMaxRows(0);
    Set_Combo();
    exec();
}

void SI_02_Conv::showProgress() {
    ShowReplacementProgress(m_controls, m_replace.statusText, m_replace.meterMax, m_replace.meterValue);
}

void RegisterSI_02_Conv() {
    RegisterFormFactory(kFormName, [] { return new SI_02_Conv; });
}

} // namespace doza
