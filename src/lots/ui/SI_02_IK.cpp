/*
 * Collects new standard lot numbers in a grid, one per row, and stores the changed rows when the
 * user leaves. Open prepares the grid, its lists and the Enter direction, and Disp does the same
 * and then runs the dialog modally. Cell edits go through NumberingCellChanged, by the grid's
 * Change signal or by a direct call after a paste. 戻る, the window's close button and Escape all
 * end in Leave, which asks, saves and decides whether to close. m_refused carries the outcome of a
 * save to Leave, and m_leaving tells the close handlers that the decision has been made.
 */
#include "lots/ui/SI_02_IK.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/FrmSpreadCursor.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotNumbering.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Serves both as the dialog's object name and as the key under which the Enter direction is loaded
// and stored.
const char *const kFormName = "SI_02_IK";

// A toolbar entry with its visibility; a hidden one still gets an action, so Tool(id) finds it
// too.
struct ShownTool : ToolDef {
    bool shown;
};
// The shared toolbar layout of the entry grids; this screen keeps only 戻る and the Enter direction.
constexpr ShownTool kTools[] = {
    {"ID_FILE_HOME", "戻る(&H)...", true},
    {"ID_DATA_CURSOR", "ｶｰｿﾙ移動(&C)...", true},
    {"ID_FILE_EXIT", "終了", false},
    {"ID_FILE_SAVE", "保存", false},
    {"ID_EDIT", "編集", false},
    {"ID_EDIT_INSERT_ROWEX", "行挿入(複写)", false},
    {"ID_EDIT_INSERT_ROW", "行挿入", false},
    {"ID_EDIT_DELETE_ROW", "行削除", false},
};

// kGridAll is a marker, not a column number, so it is tested before the range. The ends are sorted
// because a block may run from right to left: columns 5 to 2 are checked as 2 to 5.
bool coversNumberedColumn(const GridBlock &b) {
    for (const int col : {kNumLotNo, kNumLotNo1, kNumLotNo2, kNumSeiri})
        if (b.col == kGridAll || (col >= std::min(b.col, b.col2) && col <= std::max(b.col, b.col2)))
            return true;
    return false;
}

} // namespace

SI_02_IK::SI_02_IK(QWidget *parent)
    : QDialog(parent), m_spd(new SpreadWidget), m_bar(new QToolBar(this)), m_status(new QStatusBar(this)) {
    setObjectName(QString::fromUtf8(kFormName));
    m_spd->setObjectName(QStringLiteral("Spd"));
    m_bar->setObjectName(QStringLiteral("TBar"));
    for (const ShownTool &t : kTools) {
        QAction *a = NewToolAction(m_bar, t, [this](const QString &id) { ToolClick(id); });
        m_bar->addAction(a);
        a->setVisible(t.shown);
        m_tools.insert(a->objectName(), a);
    }
    auto *guide = new QLabel(U("当画面は標準宅地番号を新規で登録するときのみ使用してください。"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(guide);
    layout->addWidget(m_spd, 1);
    layout->addWidget(m_status);
    resize(1000, 640);

    GridModel *g = m_spd->grid();
    connect(g, &GridModel::Change, this, [g](int col, int row) { NumberingCellChanged(*g, col, row); });
    connect(m_spd, &SpreadWidget::RightClick, this, [this](int, int, const QPoint &globalPos) { showMenu(globalPos); });
    // The shortcut hangs on the grid with its children, so the paste key reaches Menu_Paste while
    // the focus is in the grid or in an editor inside it.
    auto *paste = new QAction(this);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_spd->addAction(paste);
    connect(paste, &QAction::triggered, this, &SI_02_IK::Menu_Paste);
}

void SI_02_IK::Open(QObject *caller) {
    m_caller = caller;
    setWindowTitle(U("標準宅地番号一括登録"));
    DisableSpinButtons(this);
    // The municipality is copied here and save passes these copies, so a later change of titleInfo
    // does not send the rows elsewhere.
    m_shikuNo = titleInfo().gdShikuNo;
    m_shiku = titleInfo().gszCityName;
    GridModel *g = m_spd->grid();
    SetupNumberingGrid(*g);
    ApplyNumberingLists(*g, LoadNumberingLists(), titleInfo().gdTantoShimeiNo, titleInfo().gszTantoShimei);
    m_status->clearMessage();
    const QString direct = LoadSpreadDirect(QString::fromUtf8(kFormName));
    // An empty setting must be caught before Val, which would turn it into 0 instead of the
    // default direction.
    g->SetEditEnterAction(Trim(direct).isEmpty() ? kEnterNext : int(Val(direct)));
    g->SetActiveCell(kNumLotNo, 1);
}

void SI_02_IK::Disp(QObject *caller) {
    Open(caller);
    setModal(true);
    exec();
}

void SI_02_IK::ToolClick(const QString &id) {
    if (id == QStringLiteral("ID_FILE_HOME")) {
        Leave();
    } else if (id == QStringLiteral("ID_DATA_CURSOR")) {
        FrmSpreadCursor dlg(this);
        // A result of 2 keeps the present direction; after any other result the dialog's choice is
        // taken.
        if (dlg.Disp(m_spd->grid()->EditEnterAction()) != 2)
            m_spd->grid()->SetEditEnterAction(dlg.CursorDirect());
    } else if (id != QStringLiteral("ID_EDIT")) { // a menu heading does nothing
        MsgBox(U("[ ") + id + U(" ] が存在しません！"), vbCritical);
    }
}

bool SI_02_IK::Leave() {
    GridModel *g = m_spd->grid();
    // With no row to save the question is skipped and the screen closes at once.
    const int count = CountNumberingRowsToSave(*g);
    bool close = true;
    if (count > 0) {
        const QString prompt =
            QString::number(count) + U("件のデータが\n変更されています。登録しますか？\n\nここで、\n"
                                       "「はい」を選択した場合は、登録を行い当画面を終了します。\n"
                                       "「いいえ」を選択した場合は、登録を行わずに当画面を終了します。\n"
                                       "「キャンセル」を選択した場合は、何も行わずに当画面に戻ります。");
        switch (MsgBox(prompt, vbYesNoCancel | vbQuestion, windowTitle())) {
        case vbYes:
            save();
            SaveSpreadDirect(QString::fromUtf8(kFormName), g->EditEnterAction());
            // Refused rows keep the screen open for correction: with 2 of 10 rows refused
            // m_refused is 2 and close becomes false.
            close = m_refused == 0;
            break;
        case vbNo:
            SaveSpreadDirect(QString::fromUtf8(kFormName), g->EditEnterAction());
            break;
        default:
            close = false;
            break;
        }
    }
    if (close) {
        // Must be set before done: closeEvent and reject test it, and without it a close that
        // follows from here would enter Leave again and repeat the question.
        m_leaving = true;
        done(QDialog::Accepted);
        UnloadFormByHwnd(this);
    }
    return close;
}

void SI_02_IK::save() {
    HourglassCursor hourglass;
    m_status->showMessage(U("ただ今更新作業中です・・・"));
    // -1 stands for a save that gave no result, which 0, no row refused, could not express.
    int refused = -1;
    try {
        refused = SaveNumberingRows(*m_spd->grid(), m_shikuNo, m_shiku, [this](int done, int total) {
            m_status->showMessage(QString::number(done) + QStringLiteral("/") + QString::number(total));
        });
    } catch (const DbError &e) {
        ShowErrorBox(e); // nothing of this save was kept
    }
    m_status->clearMessage();
    if (refused < 0)
        return; // the user has been told; a previous refusal still holds the screen
    m_refused = refused;
    if (refused > 0)
        MsgBox(U("登録が完了しましたが、\nすでに存在している標準宅地番号がありました。\n"
                 "赤く表示されているデータをご確認ください。"),
               vbInformation, windowTitle());
}

SI_02_IK::MenuOffer SI_02_IK::MenuFor() const {
    const GridModel *g = m_spd->grid();
    const GridBlock b = g->SelBlock();
    // A whole row or column has kGridAll in one coordinate and does not count as a single cell.
    // Rows 3 to 8 of column 2 offer the paste but not the copy.
    const bool singleCell = b.col == b.col2 && b.row == b.row2 && b.col != kGridAll && b.row != kGridAll;
    const bool oneColumn = b.col == b.col2 && b.col != kGridAll;
    MenuOffer offer;
    offer.copy = singleCell;
    offer.paste = singleCell || oneColumn;
    offer.pasteEnabled = !Trim(QApplication::clipboard()->text()).isEmpty();
    offer.renumber = coversNumberedColumn(b);
    return offer;
}

void SI_02_IK::showMenu(const QPoint &globalPos) {
    const MenuOffer offer = MenuFor();
    if (!offer.any())
        return;
    QMenu menu(U("編集"), this);
    menu.setObjectName(QStringLiteral("Menu01"));
    if (offer.copy)
        menu.addAction(U("コピー"), this, &SI_02_IK::Menu_Copy);
    if (offer.paste)
        menu.addAction(U("コピーした内容を貼り付け"), this, &SI_02_IK::Menu_Paste)->setEnabled(offer.pasteEnabled);
    if (offer.renumber)
        menu.addAction(U("自動的に番号を振りなおす"), this, &SI_02_IK::Menu_Ren);
    menu.exec(globalPos);
}

void SI_02_IK::Menu_Copy() {
    const GridModel *g = m_spd->grid();
    QApplication::clipboard()->setText(g->GetText(g->ActiveCol(), g->ActiveRow()));
}

void SI_02_IK::Menu_Paste() {
    GridModel *g = m_spd->grid();
    const QString text = QApplication::clipboard()->text();
    if (Trim(text).isEmpty())
        return;
    GridBlock b = g->SelBlock();
    // For one cell the grid itself pastes the text as if the user had done it; for a larger block
    // the same text is put into every editable cell below.
    if (b.col == b.col2 && b.row == b.row2) {
        g->PasteTextAsUser(b, text);
        NumberingCellChanged(*g, b.col, b.row);
        return;
    }
    const int first = b.row == kGridAll ? 1 : std::min(b.row, b.row2);
    const int last = b.row == kGridAll ? g->MaxRows() : std::max(b.row, b.row2);
    const int c1 = b.col == kGridAll ? 1 : std::min(b.col, b.col2);
    const int c2 = b.col == kGridAll ? g->MaxCols() : std::max(b.col, b.col2);
    // Text copied from a spreadsheet cell often ends in a line break; "5\r\n" is cut to "5" so
    // that it fits a single cell.
    QString one = text;
    while (one.endsWith(QLatin1Char('\n')) || one.endsWith(QLatin1Char('\r')))
        one.chop(1);
    int refused = 0;
    // Locked cells are passed over without being counted; a cell whose limit the text exceeds
    // keeps its content and counts as refused.
    for (int r = first; r <= last; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (!g->IsEditable(c, r))
                continue;
            if (g->EditCellLimit(c, r).fits(one))
                g->SetText(c, r, one);
            else
                ++refused;
        }
        // The follow-up of a change runs once per row, with the block's first column; a block that
        // begins at kNumMark reports kNumLotNo instead.
        NumberingCellChanged(*g, c1 == kNumMark ? kNumLotNo : c1, r);
    }
    // One signal with the total, after the loop, instead of one for each refused cell.
    if (refused > 0)
        Q_EMIT g->UserPasteRefused(refused);
}

void SI_02_IK::Menu_Ren() {
    AutoNumberBlock(*m_spd->grid(), m_spd->grid()->SelBlock());
}

// The close is turned down first; Leave then closes the dialog itself if the answer allows it.
void SI_02_IK::closeEvent(QCloseEvent *event) {
    if (m_leaving) {
        event->accept();
        return;
    }
    event->ignore();
    Leave();
}

// QDialog calls this for Escape, which would otherwise close the screen without the question.
void SI_02_IK::reject() {
    if (!m_leaving)
        Leave();
}

} // namespace doza
