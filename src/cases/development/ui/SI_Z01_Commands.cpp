// The development card's events and commands: Enter, changes, focus, the re-open request, the pick list, the
// buttons of the sections and the tools the frame does not have.
#include <QLineEdit>
#include <QPushButton>

#include "cases/CardRestoreTools.h"
#include "cases/CaseMasterCommon.h"
#include "cases/calc/DevelopmentCalc.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/SentenceRequest.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/calc/ui/SI_JITEN.h"
#include "cases/development/DevelopmentOps.h"
#include "cases/development/DevelopmentPickLists.h"
#include "cases/development/ui/SI_Z01.h"
#include "cases/ui/CardFormBinder.h"
#include "common/AddressText.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

// The key of the shown case is spread over both arrays: text 0 of kT1 and number 0 of kN1, which
// is why the two are passed on together wherever a screen needs the case.
const QString kT1 = QStringLiteral("ImT_Z01_1");
const QString kN1 = QStringLiteral("ImN_Z01_1");
// The comparison calculation of a development case, opened by name while the program has it.
const QString kHijunScreen = QStringLiteral("SI_HYOJUN_Z01");

} // namespace

// Gives an empty name for a button other than these two. The remaining commands act on the card
// directly or build their dialog themselves, so they have no screen name to look up.
QString Z01ButtonScreen(const CardAddress &button) {
    if (button == CardAddress{QStringLiteral("CSCmdBtn_Z01_1"), 0})
        return QStringLiteral("KAN_JireiIchiran");
    if (button == CardAddress{QStringLiteral("SSCmdHjn_Z01_5"), 0})
        return kHijunScreen;
    return QString();
}

// --- events ---

CardAddress SI_Z01::enterTarget(const CardAddress &a) {
    // Enter in 管理２ shows the case of the key typed.
    if (a == CardAddress{kN1, 0})
        loadTypedKey({std::nullopt, QString(), true});
    else if (Z01NumberLeft(card(), a))
        refresh();
    // This input starts a postcode search in the pick list. The list owner is set up for it before
    // the search runs, and the search gets numbers 2 and 3 of kN1 along with the text typed.
    if (a == CardAddress{kT1, 29}) {
        Z01PostcodeOwner(listOwner());
        if (frmListBox *list = listBox()) {
            const CardBuffer &c = card();
            ignoringErrors([&] {
                Postcode_Search(*list, QStringLiteral("frmListBox"), c.number(kN1, 2), c.number(kN1, 3),
                                c.text(kT1, 29), this);
            });
        }
        // An empty array with index -1 names no control, so Enter moves nowhere from this input,
        // also when there is no list box. The usual order of Z01EnterTarget is not consulted.
        return {QString(), -1};
    }
    return Z01EnterTarget(card(), a);
}

// The rules may write further values into the card, so the screen is refreshed after them, not
// before.
void SI_Z01::valueChanged(const CardAddress &a) {
    Z01InputChanged(card(), a, hooks());
    refresh();
}

void SI_Z01::inputLeft(const CardAddress &a) {
    if (Z01NumberLeft(card(), a))
        refresh();
}

void SI_Z01::inputFocused(const CardAddress &a) {
    showList(a);
}

// Decides through Z01ListFocus, from the card, the present owner of the list and the address,
// whether the list is hidden, shown or left as it is. Focus changes, cell changes and re-open
// requests all end here, so a new rule for the list belongs in Z01ListFocus and not in the
// callers.
void SI_Z01::showList(const CardAddress &a) {
    const Z01ListFocusResult r = Z01ListFocus(card(), listOwner(), a);
    switch (r.action) {
    case Z01ListAction::Hide:
        ZpfListBoxHide();
        break;
    case Z01ListAction::Show: {
        // A cell has no widget of its own. Its address is reduced to the grid's array with index 0
        // and row -1, and for the cost grids the spread itself is then taken. If neither gives a
        // widget, the list is placed beside the card.
        QWidget *beside = binder().widget(a.row >= 0 ? CardAddress{a.array, 0, -1} : a);
        if (a.row >= 0)
            for (int g = 0; g < 3; ++g)
                if (a.array == DevelopmentCostGrid(g))
                    beside = costSpread(g);
        showPickList(*r.request, beside ? beside : this);
        break;
    }
    case Z01ListAction::Keep:
    case Z01ListAction::None:
        break;
    }
}

// Recalculates before the list is chosen, so Z01ListFocus sees the card with its new totals. A new
// column below 1 is no cell with a list, and the list is then left alone.
void SI_Z01::cellLeft(int grid, int newCol, int newRow) {
    Z01_Recalc(card());
    refresh();
    if (newCol >= 1)
        showList(CardAddress::Cell(DevelopmentCostGrid(grid), newCol, newRow));
}

// Z01Reopened first changes the card and answers what is left to do on the screen. The refresh
// comes before that remainder, so the list or the calculator opens over current values.
void SI_Z01::reopenRequested(const CardAddress &a) {
    const Z01Reopen action = Z01Reopened(card(), a, hooks());
    refresh();
    switch (action) {
    case Z01Reopen::Refill:
    case Z01Reopen::Register:
    case Z01Reopen::OpenList:
        // The owner is released first because Z01ListFocus decides from it. The input asking is
        // often the one that owns the list already, and its list has to be built anew.
        listOwner().Release();
        showList(a);
        break;
    case Z01Reopen::RefillIfShown:
        // A list that is hidden stays hidden; only one in view is filled again.
        if (listBox() && listBox()->isVisible()) {
            listOwner().Release();
            showList(a);
        }
        break;
    case Z01Reopen::Calculator:
        timeCalculator(0);
        break;
    case Z01Reopen::None:
        break;
    }
}

void SI_Z01::listEntered(const QString &line) {
    pr_fmListBox_ListEnter(line);
}

void SI_Z01::pr_fmListBox_ListEnter(const QString &line) {
    CardListOwner &owner = listOwner();
    // In tab 4 the owner's index tells the cost grids apart by 101 to 103. So 102 gives grid 1,
    // and the line goes to that grid's active row; another target gives grid -1 and row 0.
    const int target = owner.tab == 4 ? owner.index[4] : -1;
    const int grid = target >= 101 && target <= 103 ? target - 101 : -1;
    const int row = grid >= 0 ? costGrid(grid)->ActiveRow() : 0;
    const Z01ListEnterResult r = Z01ListEnter(card(), owner, line, row, hooks());
    refresh();
    // Focus moves only after the refresh. A grid gets it back as a whole, because its cells are no
    // widgets that focusAddress could be given here.
    if (r.grid && grid >= 0)
        costSpread(grid)->setFocus();
    else if (!r.focus.array.isEmpty())
        focusAddress(r.focus);
}

// --- buttons ---

void SI_Z01::cardCommand(const CardAddress &b) {
    ZpfListBoxHide();
    const Z01EntryHooks h = hooks();
    const int i = b.index;
    if (b.array == u"CSCmdBtn_Z01_1") {
        if (i == 0) {
            // The card is saved before the list opens and shown again after it closes. The screen
            // is opened as modal, so reDisplay does not run while the user is still choosing.
            saveCase();
            openByName(Z01ButtonScreen(b),
                       {QVariant::fromValue(static_cast<QObject *>(this)), QStringLiteral("造成"), session().OwnPath(),
                        card().text(kT1, 0), true},
                       true);
            reDisplay();
            // What the data list handed over is listed by now: the pane shows it.
            ZpfSpdPaneCheck();
        } else if (i == 1 || i == 2) {
            Z01_ClearGroup(card(), i == 1 ? Z01ClearGroup::StandardLot : Z01ClearGroup::BenchmarkLot, h);
        } else if (i == 5) {
            Z01_CopyKeyToCaseNumber(card(), h);
        } else if (i == 6) {
            Z01_ClearCaseNumber(card(), h);
        }
    } else if (b.array == u"CSCmdBtn_Z01_2") {
        if (i == 0) {
            // SI_BUN is given nothing but its parent, so the shared request must be complete
            // before the dialog is built. The size of input 18 is handed over in twips, or 0 if
            // the card has no such input.
            CaseSentenceRequest &r = caseSentenceRequest();
            r.gszBunMaster = QStringLiteral("BUN_063");
            r.giBunMaxLen = 40;
            r.gszBunCaller = QStringLiteral("SI_Z01_2");
            r.giBunIndex = 18;
            r.gszBunText = card().text(QStringLiteral("ImT_Z01_2"), 18);
            const QLineEdit *box = binder().input({QStringLiteral("ImT_Z01_2"), 18});
            r.gsngBunWidth = box ? PixelsToTwips(box->width()) : 0;
            r.gsngBunHeight = box ? PixelsToTwips(box->height()) : 0;
            SI_BUN dialog(this);
            dialog.Disp();
        } else if (i == 1) {
            Z01_KankyoRead(card());
        } else if (i == 2) {
            Z01_KankyoSave(card());
        }
    } else if (b.array == u"CSCmdBtn_Z01_3" && i == 0) {
        Z01_ClearGroup(card(), Z01ClearGroup::SideRoads, h);
    } else if (b.array == u"CSCmdBtn_Z01_4") {
        // The buttons come in pairs, one pair for each grid, with the even index inserting. Index
        // 5 gives 5 / 2 = 2 and an odd remainder: delete in grid 2.
        costRowCommand(i / 2, i % 2 == 0);
    } else if (b.array == u"CSCmdBtn_Z01_5") {
        // Buttons 0 to 2 become rows 1 to 3. Row 0 is kept for the calculator that reopenRequested
        // opens.
        timeCalculator(i + 1);
    } else if (b.array == u"SSCmdHjn_Z01_5") {
        // The card reloads the case from its database when it is shown again.
        saveCase();
        openByName(Z01ButtonScreen(b),
                   {QVariant::fromValue(static_cast<QObject *>(this)), card().text(kT1, 0), card().number(kN1, 0)},
                   false);
        hide();
        session().cardState = 1;
        // Leaves before the common refresh below, since the card has just been hidden.
        return;
    }
    refresh();
}

void SI_Z01::timeCalculator(int row) {
    ZpfListBoxHide();
    CardBuffer &c = card();
    // The period is written into the card first, because the dialog works on that same card
    // through the pointer passed to Disp.
    Z01_SetTimeCorrectionPeriod(c, row);
    int result = 2;
    {
        SI_JITEN dialog(this);
        result = dialog.Disp(&c);
    }
    // Row 0 recalculates whatever the dialog returns. Rows 1 to 3 do so only for a result other
    // than 2, and they offer their candidates only while this card is still the active one.
    if (row == 0 || result != 2)
        Z01_Recalc(c);
    if (row != 0 && result != 2 && isActiveCard())
        Z01_TimeCandidates(c, true);
    refresh();
}

void SI_Z01::costRowCommand(int grid, bool insert) {
    ZpfListBoxHide();
    // The row comes from the grid's model, not from the button, so the command acts on the cell
    // that was active last in that grid.
    const int row = costGrid(grid)->ActiveRow();
    if (insert)
        Z01_CostRowInsert(card(), grid, row);
    else
        Z01_CostRowDelete(card(), grid, row);
    refresh();
}

// --- tools ---

void SI_Z01::openByName(const QString &screen, const QVariantList &args, bool modal) {
    // A screen the program does not have is passed over silently. Callers get no result and so
    // cannot tell whether it was opened.
    if (!ScreenAvailable(screen))
        return;
    ScreenOpenRequest request{screen, args};
    request.modal = modal;
    OpenScreen(request);
}

// Save; the restore dialog in its mode with this card as the caller (and the sibling system's layout while it
// is open); then the list again, saving first, where the tool says so.
void SI_Z01::restoreCommand(const CardDialogTool &tool) {
    const QString screen = QString::fromUtf8(tool.screen);
    const auto open = [&] {
        gszCallerName() = objectName();
        caseStore().giCaseFileFormat = tool.caseFormat ? 1 : 0;
        openByName(screen, {tool.mode}, true);
        caseStore().giCaseFileFormat = 0;
    };
    openCaseDialog(screen, open, tool.research);
}

void SI_Z01::toolCommand(const QString &id) {
    ZpfListBoxHide();
    // The table of transfer tools is asked first, so an id listed there never reaches the
    // comparisons below. An id known to neither only hides the list.
    if (const CardDialogTool *t = FindCardDialogTool(id, kCardTransferTools)) {
        restoreCommand(*t);
        return;
    }
    if (id == u"ID_印刷") {
        // Saved and reloaded first, so the dialog prints what is stored.
        loadTypedKey();
        openByName(QStringLiteral("Qv_SI_Z01_P01"), {QVariant::fromValue(static_cast<QObject *>(this))}, true);
        session().cardState = 0;
    } else if (id == u"ID_データ授受" || id == u"ID_データ授受調査" || id == u"ID_データ授受公示") {
        // The condition above admits just three ids, so the closing 2 can only stand for
        // ID_データ授受公示. A fourth id added there would also fall to 2 unless it gets its own case
        // here.
        const int option = id == u"ID_データ授受" ? 6 : id == u"ID_データ授受調査" ? 3 : 2;
        openCaseDialog(
            QStringLiteral("SI_WizCRD"),
            [&] {
                gszCallerName() = objectName();
                openByName(QStringLiteral("SI_WizCRD"), {QStringLiteral("造成"), option}, true);
            },
            true);
    } else if (id == u"ID_管理・事例番号置換") {
        openCaseDialog(
            QStringLiteral("KAN_JireiKeyChange"),
            [this] {
                openByName(QStringLiteral("KAN_JireiKeyChange"), {QVariant::fromValue(static_cast<QObject *>(this))},
                           true);
            },
            true);
    } else if (id == u"ID_図面設定") {
        // The drawings of the case the card shows: another key typed over it is taken up first.
        if (!takeUpShownCase())
            return;
        // The key is read from the card only after takeUpShownCase has succeeded, so the drawings
        // belong to the case that was taken up.
        openByName(QStringLiteral("KAN_MAP"),
                   {QVariant::fromValue(static_cast<QObject *>(this)), card().text(kT1, 0),
                    static_cast<int>(card().number(kN1, 0))},
                   true);
    }
}

} // namespace doza
