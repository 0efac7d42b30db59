// The commands of the rental card: the toolbar's rental tools, the buttons of the pages and the dialogs they
// open.
#include <QLineEdit>
#include <QPushButton>

#include "cases/CardRestoreTools.h"
#include "cases/RentalCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/SentenceRequest.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/calc/ui/SI_JITEN.h"
#include "cases/rental/RentalCandidates.h"
#include "cases/rental/YieldTable.h"
#include "cases/rental/ui/SI_CHINTAI.h"
#include "cases/rental/ui/SI_S05.h"
#include "cases/transaction/ui/SI_DOZA.h"
#include "cases/ui/CardFormBinder.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "controls/Twips.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

using namespace rental;

namespace {

const QString kMapScreen = QStringLiteral("FrmMapDisp");
const QString kListScreen = QStringLiteral("KAN_JireiIchiran");

} // namespace

void SI_S05::openDialog(const QString &screen, const QVariantList &args, bool caseFormat) {
    // Set before the availability test, so the caller name changes even when no screen opens.
    gszCallerName() = kForm;
    if (!ScreenAvailable(screen))
        return;
    if (caseFormat)
        caseStore().giCaseFileFormat = 1;
    // Errors are stopped here so that the reset of giCaseFileFormat below is reached. The format
    // goes back to 0, not to the value it had before, and the screen is opened modal so that the
    // format holds while it is up.
    ignoringErrors([&] {
        ScreenOpenRequest r{screen, args};
        r.modal = true;
        OpenScreen(r);
    });
    if (caseFormat)
        caseStore().giCaseFileFormat = 0;
}

void SI_S05::toolCommand(const QString &id) {
    // The transfer tools come from a table that gives screen, mode and flags; the ids tested below
    // are reached when the table has no entry.
    if (const CardDialogTool *t = FindCardDialogTool(id, kCardTransferTools)) {
        const QString screen = QString::fromUtf8(t->screen);
        openCaseDialog(screen, [&] { openDialog(screen, {t->mode}, t->caseFormat); }, t->research);
        return;
    }
    if (id == u"ID_印刷") {
        // A key typed over the shown one is taken up first, so that the print starts from that
        // case.
        loadTypedKey();
        openDialog(QStringLiteral("Qv_SI_S05_P01"), {});
        session().cardState = 0;
    } else if (id == u"ID_データ授受") {
        openCaseDialog(
            QStringLiteral("SI_WizCRD"), [this] { openDialog(QStringLiteral("SI_WizCRD"), {QStringLiteral("賃貸"), 6}); },
            true);
    } else if (id == u"ID_管理・事例番号置換") {
        openCaseDialog(
            QStringLiteral("KAN_JireiKeyChange"),
            [this] { openDialog(QStringLiteral("KAN_JireiKeyChange"), {QVariant::fromValue<QObject *>(this)}); },
            true);
    } else if (id == u"ID_埼玉DOZA") {
        // The dialog is given the card buffer itself, and writeAll then brings the inputs into
        // line with it.
        SI_DOZA(card(), session().kind(), this).Disp();
        binder().writeAll();
    } else if (id == u"ID_図面設定") {
        // The drawings of the case the card shows: another key typed over it is taken up first.
        if (!takeUpShownCase())
            return;
        // Read after takeUpShownCase has succeeded, so it is the key of the case taken up.
        const CaseKey key = keyOnCard();
        openDialog(QStringLiteral("KAN_MAP"), {QVariant::fromValue<QObject *>(this), key.kanri1, qint64(key.kanri2)});
    }
}

void SI_S05::pageCommand(const CardAddress &button) {
    // The list is closed before the command runs, as the command may open a dialog or change the
    // input that the list serves.
    ZpfListBoxHide();
    CardBuffer &c = card();
    const S05EntryHooks h = hooks();
    if (button.array == u"CSCmdBtn_S05_1") {
        switch (button.index) {
        case 0:
            // Saved first because the list screen is given the path of the case file. The save
            // happens even when that screen is not available.
            saveCase();
            if (ScreenAvailable(kListScreen)) {
                openDialog(kListScreen, {QVariant::fromValue<QObject *>(this), QStringLiteral("賃貸"),
                                         session().OwnPath(), c.text(kT1, 0), true});
                recalc();
                reDisplay();
                ZpfSearchReDisp(true);
                ZpfSpdPaneCheck();
            }
            break;
        case 1:
            openCalculator();
            break;
        case 4:
            openYieldTable();
            break;
        case 5:
            S05CopyKeyToCaseNumber(c, h);
            break;
        case 6:
            DainyuChinKoho(c, QStringLiteral("支払賃料候補値代入"), true);
            break;
        case 7:
            DainyuChinKoho(c, QStringLiteral("支払実質候補値代入"), true);
            break;
        case 8:
            S05ClearCaseNumber(c, h);
            break;
        case 9:
            ZpfKanriCall();
            break;
        case 10:
            saveCase();
            openDialog(kMapScreen, {QVariant::fromValue<QObject *>(this), 0});
            break;
        case 11:
            S05ClearLocation(c, h);
            break;
        default:
            break;
        }
    } else if (button.array == u"CSCmdBtn_S05_2") {
        // Buttons 2 and 3 share one function: its flag is true for 2 and false for 3.
        if (button.index == 1)
            openSentences();
        else if (button.index == 2 || button.index == 3)
            S05ClearPoint(c, button.index == 2, h);
    } else if (button.array == u"CSCmd_S05_3") {
        openRateTable();
    }
    binder().applyLooks(m_computed);
}

void SI_S05::openCalculator() {
    // SI_CHINTAI decides by this name whether to start from the card and write back to it, so it
    // is set before the dialog is made.
    gszCallerName() = kForm;
    {
        SI_CHINTAI dialog(this);
        dialog.Disp();
    }
    // The dialog changes the card and not the inputs, so the sheet is recalculated and then every
    // input rewritten. This also runs after キャンセル.
    recalc();
    binder().writeAll();
}

// True asks for the table as the rental card sees it, with the months columns hidden. No row comes
// back when the table was closed without a pick, and the card then stays as it is; otherwise r
// goes to kN1 15 and n to kN1 16.
void SI_S05::openYieldTable() {
    const std::optional<YieldRow> row = PickYieldRow(this, true);
    if (row) {
        card().setNumber(kN1, 15, row->r);
        card().setNumber(kN1, 16, row->n);
        recalc();
    }
}

void SI_S05::openRateTable() {
    CardBuffer &c = card();
    // The period is put in place before the dialog gets the card.
    S05SetTimePeriod(c);
    int result = 2;
    {
        SI_JITEN dialog(this);
        result = dialog.Disp(&c);
    }
    // A result of 2 ends the command without a recalculation. The block above has destroyed the
    // dialog by now, so it cannot be the active window when isActiveCard asks below.
    if (result == 2)
        return;
    recalc();
    if (isActiveCard())
        S05TimeRecompute(c);
}

void SI_S05::openSentences() {
    // The request is a shared record that carries the text, its limit and the target input, so it
    // is filled before the dialog is made. Index 20 is the same input in giBunIndex, in the text
    // read and in the box measured; without a widget the sizes are 0.
    CaseSentenceRequest &r = caseSentenceRequest();
    r.gszBunMaster = QStringLiteral("BUN_064");
    r.giBunMaxLen = 400;
    r.gszBunCaller = QStringLiteral("SI_S05_2");
    r.giBunIndex = 20;
    r.gszBunText = card().text(kT2, 20);
    const QWidget *box = binder().widget({kT2, 20});
    r.gsngBunWidth = box ? PixelsToTwips(box->width()) : 0;
    r.gsngBunHeight = box ? PixelsToTwips(box->height()) : 0;
    SI_BUN dialog(this);
    dialog.Disp();
}

} // namespace doza
