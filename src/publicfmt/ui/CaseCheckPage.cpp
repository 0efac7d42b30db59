/*
 * Builds a two-column check list with its buttons and fills it while a check runs. RunCheck
 * empties the list and gives JIREI_PTF_Check two callbacks: Check_Msg_IN appends a row for a
 * finding, and Check_Msg_IN_Err marks the row appended last, so it has to follow its own message.
 * The mark in column 2 is what ShowErrorsOnly filters by later. The start button merely emits
 * checkRequested; the owner answers it by calling RunCheck with its wizard and work folder.
 */
#include "publicfmt/ui/CaseCheckPage.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "backup/wizards/ui/WizardFrame.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "controls/PagePrinter.h"
#include "grid/GridModel.h"
#include "grid/GridPrint.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/PubRun.h"
#include "publicfmt/check/CaseFileCheck.h"

namespace doza {

namespace {

constexpr long kErrorColor = 0x0000FF; // red
constexpr int kTextCol = 1;
constexpr int kMarkCol = 2;

} // namespace

CaseCheckPage::CaseCheckPage(const QString &gridName, const QString &wizardTitle, QWidget *parent)
    : QWidget(parent), m_title(wizardTitle) {
    setObjectName(gridName + QStringLiteral("_page"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    spread = new SpreadWidget(this);
    spread->setObjectName(gridName);
    GridModel &g = grid();
    g.SetMaxCols(2);
    g.SetMaxRows(0);
    g.SetText(kTextCol, 0, U("チェック内容"));
    g.SetText(kMarkCol, 0, U("×"));
    g.SetCellType(GridBlock(kGridAll, kGridAll), kCellTypeStaticText);
    g.SetLock(GridBlock(kGridAll, kGridAll), true);
    g.SetColWidth(kTextCol, 80);
    g.SetColWidth(kMarkCol, 5);
    g.SetTypeHAlign(GridBlock(kMarkCol, kGridAll), 2); // centre
    root->addWidget(spread, 1);

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char *name, const char *caption) {
        auto *b = new QPushButton(U(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    cmdCheck = button("cmdCheck", "チェック開始");
    cmdErrorsOnly = button("cmdErrorsOnly", "×のみ表示");
    cmdShowAll = button("cmdShowAll", "全表示");
    buttons->addStretch(1);
    cmdPrintCheck = button("cmdPrintCheck", "印刷");
    cmdPrintCheck->setEnabled(false); // until a check has run
    root->addLayout(buttons);
    connect(cmdCheck, &QPushButton::clicked, this, &CaseCheckPage::checkRequested);
    connect(cmdErrorsOnly, &QPushButton::clicked, this, [this] { ShowErrorsOnly(true); });
    connect(cmdShowAll, &QPushButton::clicked, this, [this] { ShowErrorsOnly(false); });
    connect(cmdPrintCheck, &QPushButton::clicked, this, &CaseCheckPage::PrintCheckList);
}

GridModel &CaseCheckPage::grid() const {
    return *spread->grid();
}

// The list grows first, so that the row exists when its text is set: with 3 rows listed, the text
// goes to row 4.
void CaseCheckPage::Check_Msg_IN(const QString &text) {
    GridModel &g = grid();
    const int row = g.MaxRows() + 1;
    g.SetMaxRows(row);
    g.SetText(kTextCol, row, text);
}

void CaseCheckPage::Check_Msg_IN_Err() {
    GridModel &g = grid();
    // On an empty list this is 0, the row of the column headings, so the method returns before it
    // would mark a heading.
    const int row = g.MaxRows();
    if (row < 1)
        return;
    g.SetText(kMarkCol, row, U("×"));
    g.SetForeColor(GridBlock(kTextCol, row), kErrorColor);
}

// With only = false the condition is false for each row, so hidden rows come back. The text
// compared must be the same character that Check_Msg_IN_Err writes, or the errors themselves would
// be hidden.
void CaseCheckPage::ShowErrorsOnly(bool only) {
    GridModel &g = grid();
    for (int r = 1; r <= g.MaxRows(); ++r)
        g.SetRowHidden(r, only && g.GetText(kMarkCol, r) != u"×");
    spread->viewport()->update();
}

void CaseCheckPage::PrintCheckList() {
    const GridModel &g = grid();
    if (g.MaxRows() == 0) {
        MsgBox(U("印刷する内容はありません！"), vbInformation);
        return;
    }
    if (MsgBox(U("チェックリストを印刷しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    GridPrintOptions o;
    o.jobName = U("チェックリスト");
    o.header = U("/l") + m_title + U(" － ") + U("チェックリスト") + U("/r") + U("/d /t");
    o.rowHeaders = false;
    o.fitToPageWidth = true;
    PrintPagesOnPrinter(window()->objectName(), [&](QPagedPaintDevice &device) { return PrintGrid(g, device, o); });
}

void CaseCheckPage::RunCheck(WizardFrame &wizard, const QString &workFolder, bool transactionKind) {
    wizard.RunStoppable([&] {
        // The buttons are off during the run, so that no second check starts and no print reads a
        // half-filled list. They all come back at the end, also when the check did not apply or
        // ended in an error box.
        const QList<QPushButton *> commands{cmdCheck, cmdErrorsOnly, cmdShowAll, cmdPrintCheck};
        for (QPushButton *b : commands)
            b->setEnabled(false);
        grid().SetMaxRows(0);
        wizard.ImText2_1->setText(U("ただいま、取引事例（宅地）") + U("チェック中・・"));
        const int mode = folders().giJireiStoreMode;
        if ((mode == 3 || mode == 2) && transactionKind) {
            PubRunHooks hooks;
            hooks.checkAbort = [&wizard] { return wizard.AskBreak(); };
            hooks.status = [&wizard](const QString &text) { wizard.ImText2_1->setText(text); };
            hooks.progress = [&wizard](int done, int total) {
                // A Qt progress bar with the range 0 to 0 turns into a busy indicator, so the
                // maximum is at least 1. It also ignores a value outside its range, so done is
                // capped: 7 of 5 shows as 5.
                wizard.CSMeter1->setRange(0, std::max(total, 1));
                wizard.CSMeter1->setValue(std::min(done, std::max(total, 1)));
            };
            const CaseCheckList list{[this](const QString &text) { Check_Msg_IN(text); },
                                     [this] { Check_Msg_IN_Err(); }};
            try {
                // A database or file error ends the check but not the run: the box is shown,
                // findings already listed stay, and control goes on to the lines that enable the
                // buttons again.
                JIREI_PTF_Check(workFolder, hooks, list);
            } catch (const DbError &e) {
                ShowErrorBox(e);
            } catch (const FsError &e) {
                ShowErrorBox(e);
            }
        }
        wizard.ImText2_1->setText(U("終了しました。"));
        for (QPushButton *b : commands)
            b->setEnabled(true);
    });
}

} // namespace doza
