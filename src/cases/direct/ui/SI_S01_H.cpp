/*
 * Shows the rent difference table as a modal dialog and leaves the calculating to RentDiffTable,
 * whose grid models the two spreads display directly. An edit or button click in the lower sheet
 * goes to the table first, and showResults then copies the new figures into the read-only boxes.
 * The table is filled once, on the first show or activation, and the ways of closing meet in
 * finish, which runs its steps a single time. Throughout, the input method follows the sheet's
 * active column until the dialog has closed.
 */
#include "cases/direct/ui/SI_S01_H.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/direct/RentDiffTable.h"
#include "controls/FocusOrder.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {
// Serves as object name and as the key under which the window position is saved and restored, so
// both calls must use the same text.
const QString kFormName = QStringLiteral("SI_S01_H");
} // namespace

SI_S01_H::SI_S01_H(CardBuffer &directCard, QWidget *parent)
    : QDialog(parent), m_table(std::make_unique<RentDiffTable>(directCard)), m_ime(std::make_unique<ClsIME>()) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("賃貸事例格差計算表"));
    resize(TwipsToPixels(15000), TwipsToPixels(10500));
    RentDiffTable &t = *m_table;
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    Label1_5 = new QLabel(this);
    Label1_5->setObjectName(QStringLiteral("Label1_5"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto *legend = new QLabel(QStringLiteral("黄色：手入力可能"), this);
    legend->setObjectName(QStringLiteral("Label1_0"));
    legend->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    top->addWidget(Label1_5);
    top->addWidget(Label2, 1);
    top->addWidget(legend);
    root->addLayout(top);

    vaSpread1 = new SpreadWidget(this, &t.cases);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMaximumHeight(TwipsToPixels(1500));
    root->addWidget(vaSpread1);

    auto *numbers = new QGridLayout;
    const char *const captions[] = {"実質賃料平均", "（支払賃料平均", "対象基準階の月額実質賃料", "（月額支払賃料"};
    for (int i = 0; i < 4; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(this);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setReadOnly(true);
        ImNumber1[size_t(i)]->setAlignment(Qt::AlignRight);
        // Two figures share a row, each taking three columns for caption, box and unit. Figure 3
        // lands in row 1, columns 3 to 5.
        numbers->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i / 2, (i % 2) * 3);
        numbers->addWidget(ImNumber1[size_t(i)], i / 2, (i % 2) * 3 + 1);
        numbers->addWidget(new QLabel(QStringLiteral("円／㎡"), this), i / 2, (i % 2) * 3 + 2);
    }
    root->addLayout(numbers);

    vaSpread2 = new SpreadWidget(this, &t.sheet.rows);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    root->addWidget(vaSpread2, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    CSCmdBtn1 = new QPushButton(QStringLiteral("閉じる"), this);
    CSCmdBtn1->setObjectName(QStringLiteral("CSCmdBtn1_0"));
    CSCmdBtn1->setAutoDefault(false);
    bottom->addWidget(CSCmdBtn1);
    root->addLayout(bottom);

    // The progress caption paints at once; no events run while the sheet is read or written.
    t.sheet.busy = [this](bool) {
        Label2->setText(m_table->sheet.status);
        Label2->repaint();
    };
    connect(CSCmdBtn1, &QPushButton::clicked, this, [this] { close(); });
    connect(&t.sheet.rows, &GridModel::Change, this, [this](int col, int row) {
        m_table->SheetChanged(col, row);
        showResults();
    });
    connect(&t.sheet.rows, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        // The table is told whether the dialog is on screen, as a click can also be signalled
        // while it is hidden.
        m_table->SheetButtonClicked(col, row, isVisible());
        showResults();
    });
    // Differences are numbers, contents Japanese text: the active column decides the input method, in the grid
    // and in each cell editor, which is a widget of its own that the focus enters.
    const auto followColumn = [this](QWidget *w) {
        // The context must be set on the focused widget before its mode is changed. After closing,
        // or for a widget outside the sheet, nothing is switched.
        if (m_closed || !w || (w != vaSpread2 && !vaSpread2->isAncestorOf(w)) || !m_ime->SetContext(w))
            return;
        m_ime->SetIMEMode(RentDiffTable::ImeOpenFor(m_table->sheet.rows.ActiveCol()));
    };
    connect(&t.sheet.rows, &GridModel::activeCellChanged, this, [followColumn, this](int, int) {
        QWidget *now = QApplication::focusWidget();
        // A cell editor that has the focus keeps the context; otherwise the grid itself takes it.
        followColumn(now && vaSpread2->isAncestorOf(now) ? now : vaSpread2);
    });
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [followColumn](QWidget *, QWidget *now) { followColumn(now); });
    connect(&t.cases, &GridModel::ButtonClicked, this,
            [this](int col, int row, int) { m_table->CaseClicked(col, row); });

    // Comes after the widgets are built, because it works on the children that exist at this
    // moment.
    DisableSpinButtons(this);
    RestoreFormPosition(this, kFormName);
    m_ime->SetContext(vaSpread2);
}

SI_S01_H::~SI_S01_H() {
    // The children give up the focus as they go: no focus change may reach this screen by then.
    disconnect(m_focusWatch);
    m_ime->ReleaseContext();
}

void SI_S01_H::Disp(QWidget *caller) {
    // The window flags are passed along because setParent without them would turn the dialog into
    // an embedded child widget.
    if (caller && !parentWidget())
        setParent(caller, windowFlags());
    exec();
}

bool SI_S01_H::event(QEvent *e) {
    const bool handled = QDialog::event(e);
    // The first showing counts as the first activation: a window shown without focus is filled too.
    if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && !m_table->activated) {
        m_table->Activate();
        showResults();
    }
    return handled;
}

void SI_S01_H::showResults() {
    const RentDiffTable &t = *m_table;
    // The figures are shown as whole numbers with thousands separators: 1234.6 appears as 1,235
    // and zero as 0.
    for (int i = 0; i < 4; ++i)
        ImNumber1[size_t(i)]->setText(VbFormat(t.numbers[size_t(i)], QStringLiteral("#,##0")));
    Label1_5->setText(t.floorCaption);
}

// Closing cannot be cancelled: the question decides only whether the results reach the card.
void SI_S01_H::finish() {
    // QDialog's closeEvent calls reject on a visible dialog, so one click on the close button
    // arrives here twice. Without this test the transfer question would be asked again.
    if (m_closed)
        return;
    // Set before Close, whose question moves the focus: followColumn then leaves the input method
    // alone.
    m_closed = true;
    m_table->Close();
    SaveFormPosition(this, kFormName);
    m_ime->ReleaseContext();
}

void SI_S01_H::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

void SI_S01_H::reject() {
    finish();
    QDialog::reject();
}

void RegisterSI_S01_H() {
    // The form lives on the stack and Disp blocks until it closes, so the card has to stay valid
    // only for the length of this call.
    SetRentDiffTableOpener([](QWidget *owner, CardBuffer &card) {
        SI_S01_H form(card, owner);
        form.Disp(owner);
    });
}

} // namespace doza
