#include "reports/lists/ui/SI_OPT_009_1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/RateListStore.h"

namespace doza {

const QString SI_OPT_009_1::kFormName = QStringLiteral("SI_OPT_009_1");

namespace {

constexpr int kItemRows = 6, kTotalRow = 7;
constexpr int kColCategory = 1, kColItem = 3, kColRate = 4;

const char16_t *const kBoxCaptions[] = {u"街路", u"交通", u"環境", u"画地", u"行政", u"他", u"補正率"};

} // namespace

SI_OPT_009_1::SI_OPT_009_1(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("標準化補正の格差内訳"));
    setModal(true);
    m_grid = new GridModel(this);
    m_grid->SetMaxCols(4);
    m_grid->SetMaxRows(kTotalRow);
    const char16_t *const heads[] = {u"条件", u"和積", u"内容", u"格差"};
    for (int c = 1; c <= 4; ++c)
        m_grid->SetText(c, 0, QString::fromUtf16(heads[c - 1]));
    m_grid->SetColHidden(2, true);
    m_grid->SetLock(GridBlock(2, kGridAll), true);
    m_grid->SetLock(GridBlock(1, kTotalRow, 4, kTotalRow), true);
    // What the list's store keeps of a category and an item; longer texts cannot be typed.
    m_grid->SetTypeMaxEditLen(GridBlock(kColCategory, 1, kColCategory, kItemRows), BreakdownCategoryChars());
    m_grid->SetTypeMaxEditLen(GridBlock(kColItem, 1, kColItem, kItemRows), BreakdownItemChars());
    m_grid->SetColWidth(1, 10);
    m_grid->SetColWidth(3, 24);
    m_grid->SetColWidth(4, 8);

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    vaSpread1 = new SpreadWidget(this, m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(480, 230);
    KeepInputMethodOffWithin(vaSpread1);
    row->addWidget(vaSpread1, 1);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("QListWidget { background: #000080; color: white; }"));
    List1->setMinimumWidth(200);
    List1->hide();
    row->addWidget(List1);
    layout->addLayout(row);

    auto *boxes = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(QString::fromUtf16(kBoxCaptions[i]), this);
        ImNumber1[i] = new QLineEdit(this);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setReadOnly(true);
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        ImNumber1[i]->setMaximumWidth(90);
        boxes->addWidget(label, 0, i);
        boxes->addWidget(ImNumber1[i], 1, i);
        if (i == 6) {
            label->hide();
            ImNumber1[i]->hide();
        }
    }
    layout->addLayout(boxes);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);

    connect(CmdOK, &QPushButton::clicked, this, [this] {
        // A pasted text can still be longer than the store keeps, and so can the joined breakdown text: the
        // dialog stays open on it, so that the list's save at closing cannot fail on this row.
        if (const QString problem = BreakdownLengthProblem(items()); !problem.isEmpty()) {
            MsgBox(problem, vbExclamation);
            return;
        }
        m_ok = true;
        accept();
    });
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        m_ok = false;
        reject();
    });
    connect(m_grid, &GridModel::Change, this, [this](int col, int) {
        if (col == kColCategory || col == kColRate)
            RunGuarded([&] { KEISAN(); });
    });
    // The cell the user or the program moves to.
    connect(m_grid, &GridModel::LeaveCell, this, [this](int, int, int col, int r, bool *cancel) {
        if (!*cancel)
            Mst_Disp(col, r);
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { PickLine(List1->row(item)); });
    CenterFormOnScreen(this);
    RestoreFormPosition(this, kFormName);
    RegisterLoadedForm(this, kFormName);
}

void SI_OPT_009_1::Load(GridModel &list, int row, int s, int e, int f) {
    m_ok = false;
    m_list = &list;
    m_row = row;
    m_s = s;
    m_e = e;
    m_f = f;
    if (row == 0)
        return;
    HourglassCursor hourglass;
    m_grid->ClearText(GridBlock(1, 1, 4, kTotalRow));
    const BreakdownItems stored = ReadBreakdown(list, row, s);
    const BreakdownBoxes boxes = ReadBreakdownBoxes(list, row, f);
    for (int i = 0; i < 7; ++i)
        ImNumber1[i]->setText(QString::number(boxes[i], 'g', 15));
    m_grid->SetText(kColRate, kTotalRow, QString::number(boxes[6], 'g', 15));
    for (int k = 0; k < kItemRows; ++k) {
        m_grid->SetText(kColCategory, k + 1, stored[k].category);
        m_grid->SetText(kColItem, k + 1, stored[k].item);
        m_grid->SetText(kColRate, k + 1, QString::number(stored[k].rate, 'g', 15));
    }
    KEISAN();
}

bool SI_OPT_009_1::Disp(GridModel &list, int row, int s, int e, int f) {
    Load(list, row, s, e, f);
    exec();
    return m_ok;
}

BreakdownItems SI_OPT_009_1::items() const {
    BreakdownItems out;
    for (int k = 0; k < kItemRows; ++k)
        out[k] = {m_grid->GetText(kColCategory, k + 1), m_grid->GetText(kColItem, k + 1),
                  Val(m_grid->GetText(kColRate, k + 1))};
    return out;
}

double SI_OPT_009_1::KEISAN() {
    m_boxes = ComputeBreakdown(items(), BreakdownRule());
    for (int i = 0; i < 7; ++i)
        ImNumber1[i]->setText(VbFormat(m_boxes[i], QStringLiteral("0.0")));
    m_grid->SetText(kColRate, kTotalRow, VbFormat(m_boxes[6], QStringLiteral("0.0")));
    return m_boxes[6];
}

void SI_OPT_009_1::Mst_Disp(int col, int row) {
    List1->hide();
    if ((col != kColCategory && col != kColItem) || row < 1 || row > kItemRows)
        return;
    m_pickCol = col;
    m_pickRow = row;
    List1->clear();
    List1->addItems(col == kColCategory ? BreakdownCategories() : BreakdownItemsOf(m_grid->GetText(kColCategory, row)));
    List1->show();
}

void SI_OPT_009_1::PickLine(int index) {
    if (index < 0 || index >= List1->count() || m_pickCol == 0)
        return;
    m_grid->SetText(m_pickCol, m_pickRow, RTrimBlanks(List1->item(index)->text()));
    List1->hide();
    // A picked category changes the rates at once, as a typed one does.
    if (m_pickCol == kColCategory)
        KEISAN();
}

void SI_OPT_009_1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    vaSpread1->setFocus();
    m_grid->SetActiveCell(kColCategory, 1);
    Mst_Disp(kColCategory, 1);
}

void SI_OPT_009_1::done(int result) {
    if (m_ok && m_list && m_row > 0) {
        HourglassCursor hourglass;
        KEISAN();
        WriteBreakdown(*m_list, m_row, m_s, m_f, items(), m_boxes);
    }
    SaveFormPosition(this, kFormName);
    ForgetLoadedForm(this);
    QDialog::done(result);
}

void RegisterSI_OPT_009_1() {
    RegisterFormFactory(SI_OPT_009_1::kFormName, [] { return new SI_OPT_009_1; });
}

} // namespace doza
