/*
 * Builds the list window and turns its clicks into calls on the TableList it holds, leaving to the
 * derived form what opening, clearing and printing mean. The filters live in that TableList: a
 * command changes them first and DATA_LOAD then fills the grid from them. Printing, deleting and
 * both copies work on ticked rows, so they pass NeedTicked before anything else. A double click
 * loads one entry into the editor and closes the window.
 */
#include "appraisal/tables/ui/TableListForm.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/JitenPeriod.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "shell/MasterCopySource.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// The screens of others that the list opens by name.
const char *const kMasterCopy = "SI_TXT_COPY";
const char *const kBulkCopy = "SI_HJN_3";

} // namespace

TableListForm::TableListForm(int kind, const QString &formName, QWidget *parent) : QDialog(parent), m_list(kind) {
    setObjectName(formName);
    setWindowTitle(U("データ一覧"));
    setModal(true);
    resize(TwipsToPixels(12000), TwipsToPixels(9000));
    auto *root = new QVBoxLayout(this);

    // The position in this array is the button's index, which the object names and the connections
    // below rely on. A caption moved here would sit on a button with another command.
    const char *captions[] = {"全ON",       "全OFF",    "閉じる",   "印刷", "全表示",
                              "データ削除", "ﾌｧｲﾙ複写", "一括ｺﾋﾟｰ", "抽出"};
    for (int i = 0; i < 9; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(captions[i]), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
    }
    auto *top = new QHBoxLayout;
    top->addWidget(CSCmdBtn1[0]);
    top->addWidget(CSCmdBtn1[1]);
    top->addWidget(new QLabel(U("抽出する比準表名："), this));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setMinimumContentsLength(16);
    top->addWidget(Combo1);
    top->addWidget(CSCmdBtn1[8]);
    auto *notes = new QVBoxLayout;
    notes->addWidget(new QLabel(U("呼出する場合・・・ダブルクリック"), this));
    notes->addWidget(new QLabel(U("選択する場合・・・印欄でクリック"), this));
    notes->addWidget(new QLabel(U("（印刷・削除対象のもの）"), this));
    top->addLayout(notes);
    top->addStretch();
    root->addLayout(top);

    vaSpread1 = new SpreadWidget(this, &m_list.grid());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    root->addWidget(vaSpread1, 1);

    auto *bottom = new QHBoxLayout;
    // The order on screen differs from the index order: close, show all, print, bulk copy, delete,
    // file copy.
    for (int i : {2, 4, 3, 7, 5, 6})
        bottom->addWidget(CSCmdBtn1[i]);
    bottom->addStretch();
    root->addLayout(bottom);

    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { m_list.TickAll(true); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { m_list.TickAll(false); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] {
        if (NeedTicked())
            Print();
    });
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, [this] {
        // The combo is emptied together with the filters, so that it shows no name while the grid
        // holds every entry.
        Combo1->setEditText(QString());
        m_list.ClearFilters();
        DATA_LOAD(true);
    });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, &TableListForm::DeleteClicked);
    connect(CSCmdBtn1[6], &QPushButton::clicked, this, &TableListForm::FileCopyClicked);
    connect(CSCmdBtn1[7], &QPushButton::clicked, this, &TableListForm::BulkCopyClicked);
    connect(CSCmdBtn1[8], &QPushButton::clicked, this, [this] {
        // The other three filters are emptied so that the combo's text alone narrows the list. The
        // combo is editable, so this may be a typed text that is not among its choices.
        m_list.youtoKuiki.clear();
        m_list.joken.clear();
        m_list.komokuName.clear();
        m_list.name = Combo1->currentText();
        DATA_LOAD();
    });
    // The copies need the screens of others; without them the commands stay off.
    CSCmdBtn1[6]->setEnabled(HasFormFactory(U(kMasterCopy)));
    CSCmdBtn1[7]->setEnabled(HasFormFactory(U(kBulkCopy)));

    // The Click signal carries only the cell, so the Shift state is read from the application
    // while the click is being handled.
    connect(vaSpread1, &SpreadWidget::Click, this,
            [this](int col, int row) { CellClicked(col, row, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(vaSpread1, &SpreadWidget::DblClick, this, &TableListForm::CellDoubleClicked);
    DisableSpinButtons(this);
    // Makes the form findable by name: SI_YOU_P01, when it was given no grid, looks for the list
    // form this way.
    RegisterLoadedForm(this, formName);
}

void TableListForm::FillCombo() {
    // Clearing and refilling an editable combo changes its edit text, so the text is saved first
    // and put back afterwards. A name that has left the choices therefore stays visible.
    const QString text = Combo1->currentText();
    Combo1->clear();
    Combo1->addItems(m_list.NameChoices());
    Combo1->setEditText(text);
}

void TableListForm::DATA_LOAD(bool showAll) {
    if (!m_list.DATA_LOAD(showAll))
        return;
    // Grid rows count from 1, so an editorRow of 0 means there is no row to move to and the active
    // cell stays.
    if (m_list.editorRow > 0)
        m_list.grid().ShowCell(1, m_list.editorRow);
    setWindowTitle(m_list.caption);
}

void TableListForm::CellClicked(int col, int row, bool shift) {
    if (col == 1)
        m_list.ClickTick(row, shift);
}

void TableListForm::CellDoubleClicked(int /*col*/, int row) {
    // Drops clicks outside the data rows: with 5 rows, row 0 and row 6 do nothing and the list
    // stays open.
    if (row < 1 || row > m_list.grid().MaxRows())
        return;
    // The entry goes to the editor before the form closes, so the code that waits on exec finds
    // the record already loaded.
    OpenEntry(row);
    accept();
}

bool TableListForm::NeedTicked() {
    if (m_list.TickedCount() > 0)
        return true;
    MsgBox(U("『印』にﾁｪｯｸされていません。\n対象のデータをﾁｪｯｸして当処理を行ってください。"), vbExclamation);
    return false;
}

void TableListForm::DATA_DEL() {
    // A negative result leaves the editor as it is; 0 or more clears it.
    if (m_list.DATA_DEL() < 0)
        return;
    ClearEditor();
}

void TableListForm::DeleteClicked() {
    if (!NeedTicked())
        return;
    Beep();
    if (MsgBox(U("印欄にチェックの入っているデータ削除しても良いですか？"), vbYesNo + vbQuestion) != vbYes)
        return;
    DATA_DEL();
    // The reload comes after the delete and uses the filters as they stand. The combo is refilled
    // last, since names may have gone with the deleted rows.
    DATA_LOAD();
    FillCombo();
}

void TableListForm::FileCopyClicked() {
    if (!NeedTicked())
        return;
    // The caller name and the copy source must both be set before the copy screen is opened by
    // name, because the call itself passes only a 0.
    gszCallerName() = m_list.FormName();
    MasterCopySource source;
    source.list = vaSpread1->grid();
    // Kind 2 gives "SI_YOU_2"; a kind below 1 leaves the set name at its default.
    if (m_list.Kind() >= 1)
        source.setName = QStringLiteral("SI_YOU_%1").arg(m_list.Kind());
    // Gives the receiver of the source a way to redraw this grid. It captures the form, so it may
    // be called only while the form exists.
    source.repaint = [this] { vaSpread1->viewport()->update(); };
    SetMasterCopySource(std::move(source));
    DispFormByName(U(kMasterCopy), {0});
}

void TableListForm::BulkCopyClicked() {
    if (!NeedTicked())
        return;
    // Both arguments travel as QWidget pointers inside a QVariant, so the receiver must unpack
    // them as that type. The second is null when the variant has no editor.
    DispFormByName(U(kBulkCopy),
                   {QVariant::fromValue<QWidget *>(this), QVariant::fromValue<QWidget *>(BulkCopyEditor())});
    FillCombo();
}

} // namespace doza
