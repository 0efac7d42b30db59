/*
 * Lets the user mark rows of a grid and keep the marked set under a name in an ini file, from
 * which it can be shown again or removed. The marks live in m_grid, which the spread displays, and
 * the text of the combo box is the key that saving, extracting and deleting share. Prepare fills
 * the grid and the name list before the dialog runs. Marking a range takes two parts: the
 * selection model records the row left and the row entered, and the event filter acts on them when
 * the mouse button is released.
 */
#include "reports/appraisal/ui/SI_SOK_GROUP.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PrintGroup.h"

namespace doza {

namespace {

const GroupColumns &Cols() {
    return kRegistrationColumns;
}

} // namespace

SI_SOK_GROUP::SI_SOK_GROUP(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_SOK_GROUP"));
    setWindowTitle(QStringLiteral("グループ登録"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *top = new QHBoxLayout;
    auto button = [&](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // In a QDialog a push button is auto-default unless told otherwise, so Enter typed in the
        // group name box could click one of them.
        b->setAutoDefault(false);
        return b;
    };
    cmdAllOn = button(QStringLiteral("全印 On"), "cmdAllOn");
    cmdAllOff = button(QStringLiteral("全印 Oｆｆ"), "cmdAllOff");
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    CboGroup->setEditable(true);
    // Typing a name and pressing Enter must not add it to the list; the list changes only when
    // RefreshGroupList reads the file again.
    CboGroup->setInsertPolicy(QComboBox::NoInsert);
    CboGroup->setMinimumWidth(180);
    cmdExtract = button(QStringLiteral("抽出"), "cmdExtract");
    cmdSave = button(QStringLiteral("保存"), "cmdSave");
    cmdDelete = button(QStringLiteral("削除"), "cmdDelete");
    cmdClose = button(QStringLiteral("閉じる"), "cmdClose");
    top->addWidget(cmdAllOn);
    top->addWidget(cmdAllOff);
    top->addWidget(new QLabel(QStringLiteral("グループ名"), this));
    top->addWidget(CboGroup);
    top->addWidget(cmdExtract);
    top->addWidget(cmdSave);
    top->addWidget(cmdDelete);
    top->addWidget(cmdClose);

    vaSpread1 = new SpreadWidget(this, &m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    // An item view gets its mouse events through its viewport, so the filter has to sit there and
    // not on the view.
    vaSpread1->viewport()->installEventFilter(this);

    auto *note = new QLabel(QStringLiteral("※ｸﾞﾙｰﾌﾟを新規に登録する場合は、「印」欄に印をつけて、ｸﾞﾙｰﾌﾟ名を入力し、"
                                           "[保存]ボタンをクリックしてください。"),
                            this);
    note->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note);
    layout->addWidget(vaSpread1, 1);
    resize(720, 520);

    connect(cmdAllOn, &QPushButton::clicked, this, [this] { SetAllMarks(m_grid, Cols().mark, true); });
    connect(cmdAllOff, &QPushButton::clicked, this, [this] { SetAllMarks(m_grid, Cols().mark, false); });
    connect(cmdExtract, &QPushButton::clicked, this, &SI_SOK_GROUP::ExtractGroup);
    connect(cmdSave, &QPushButton::clicked, this, &SI_SOK_GROUP::SaveGroup);
    connect(cmdDelete, &QPushButton::clicked, this, &SI_SOK_GROUP::DeleteGroup);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Model rows count from 0 and grid rows from 1, with 0 standing for no row: going from model
    // row 2 to 6 stores 3 and 7. The signal comes only when the row changes, so clicks within one
    // row keep the pair.
    connect(vaSpread1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                m_rowLeft = previous.isValid() ? previous.row() + 1 : 0;
                m_rowEntered = current.isValid() ? current.row() + 1 : 0;
            });
}

void SI_SOK_GROUP::Prepare() {
    LoadGroupGrid(m_grid);
    RefreshGroupList();
}

void SI_SOK_GROUP::Disp() {
    Prepare();
    exec();
}

void SI_SOK_GROUP::RefreshGroupList() {
    // Clearing the combo and setting index -1 both empty the edit field, so the typed name is kept
    // here and put back last.
    const QString text = CboGroup->currentText();
    CboGroup->clear();
    CboGroup->addItems(ReadGroupNames(SokGroupIniPath()));
    CboGroup->setCurrentIndex(-1);
    CboGroup->setEditText(text);
}

void SI_SOK_GROUP::SaveGroup() {
    const QString name = CboGroup->currentText();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("グループ名を入力してください。"), vbInformation);
        return;
    }
    if (!WriteGroup(SokGroupIniPath(), name, m_grid, Cols())) {
        MsgBox(QStringLiteral("グループを保存できませんでした。"), vbExclamation);
        return;
    }
    MsgBox(QStringLiteral("データが保存されました。"), vbInformation);
    RefreshGroupList();
}

void SI_SOK_GROUP::DeleteGroup() {
    const QString name = CboGroup->currentText();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("削除するグループ名を選択してください。"), vbInformation);
        return;
    }
    if (MsgBox(name + QStringLiteral("のグループ名を削除して良いですか？"), vbYesNo) != vbYes)
        return;
    RemoveGroup(SokGroupIniPath(), name);
    RefreshGroupList();
    // RefreshGroupList restores the text it found, which is the deleted name, so the field is
    // emptied after it and not before.
    CboGroup->setEditText(QString());
    SetAllMarks(m_grid, Cols().mark, false);
    MsgBox(QStringLiteral("削除しました。"), vbInformation);
}

void SI_SOK_GROUP::ExtractGroup() {
    // Clearing first makes the group replace the marks instead of adding to them: with rows 2 and
    // 5 marked, a group of 5 and 8 leaves 5 and 8.
    SetAllMarks(m_grid, Cols().mark, false);
    MarkGroupRows(m_grid, ReadGroupEntries(SokGroupIniPath(), CboGroup->currentText()), Cols());
}

// Shift + release on the mark column marks every row from the row left to the row entered.
void SI_SOK_GROUP::markRange() {
    if (m_rowLeft < 1 || m_rowEntered < m_rowLeft)
        return;
    // Marks are set, not toggled, so a row already marked stays marked: 3 left and 7 entered gives
    // rows 3 to 7.
    for (int r = m_rowLeft; r <= m_rowEntered && r <= m_grid.MaxRows(); ++r)
        m_grid.SetText(Cols().mark, r, QStringLiteral("1"));
}

bool SI_SOK_GROUP::eventFilter(QObject *watched, QEvent *event) {
    if (watched == vaSpread1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        // By the time of the release the press has already moved the current cell, so the row pair
        // is up to date. The test repeats markRange's own conditions, so the event is swallowed
        // only when a range can be marked.
        const QModelIndex current = vaSpread1->currentIndex();
        // Upwards there is no range, and the click toggles its own row as usual.
        if (me->modifiers() == Qt::ShiftModifier && current.isValid() && current.column() + 1 == Cols().mark &&
            m_rowLeft >= 1 && m_rowEntered >= m_rowLeft) {
            markRange();
            return true; // the range decides the marks; the click must not toggle the last row again
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace doza
