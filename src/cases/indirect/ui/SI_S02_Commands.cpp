// What the indirect-method card does with the user's actions: the entry rules and pick lists routed from the
// binder, the grids' lists and row commands, the buttons of the sections and the tools of the master.
#include <QLineEdit>

#include "cases/IndirectCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/SentenceRequest.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/calc/ui/SI_JITEN.h"
#include "cases/indirect/IndirectGrids.h"
#include "cases/indirect/IndirectPickLists.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/ui/CardFormBinder.h"
#include "common/AddressText.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/PickList.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kS02Form);
const QString kT1 = QStringLiteral("ImT_S02_1");
const QString kN1 = QStringLiteral("ImN_S02_1");

bool openModal(const QString &screen, const QVariantList &args = {}) {
    if (!ScreenAvailable(screen))
        return false;
    ScreenOpenRequest r{screen, args};
    r.modal = true;
    return OpenScreen(r);
}

} // namespace

// --- the rules ---

S02EntryHooks SI_S02::hooks() {
    S02EntryHooks h;
    h.timeRecompute = [this] {
        if (!isActiveCard())
            return;
        caseMasterContext().goSI_S02 = this;
        S02TimeRecompute(card());
    };
    h.drawingTool = [this](bool on) { setToolEnabled(QStringLiteral("ID_図面設定"), on); };
    return h;
}

// The binder follows the record's values; panels and colours follow here.
void SI_S02::refresh() {
    binder().applyLooks();
}

void SI_S02::recompute(const QString &tag) {
    S02Recompute(card(), tag);
    refresh();
}

void SI_S02::valueChanged(const CardAddress &a) {
    ignoringErrors([&] { S02ValueChanged(card(), a, hooks()); });
    refresh();
}

void SI_S02::inputLeft(const CardAddress &a) {
    if (S02RecomputesOnLeave(a))
        recompute();
}

CardAddress SI_S02::enterTarget(const CardAddress &a) {
    if (a.row >= 0) {
        recompute(a.array == QLatin1String(kS02IncomeGrid) ? QStringLiteral("SI_S02_4") : QStringLiteral("SI_S02"));
        return {QString(), -1};
    }
    if (a == CardAddress{kT1, 28}) {
        postcodeSearch();
        return {QString(), -1};
    }
    if (a == CardAddress{kN1, 0})
        loadTypedKey();
    if (S02RecomputesOnLeave(a) && a.array.startsWith(QLatin1String("ImN_")))
        recompute();
    return S02EnterTarget(a);
}

// --- the pick list ---

void SI_S02::inputFocused(const CardAddress &a) {
    switch (S02FocusAction(a)) {
    case S02FocusList::Keep:
        break;
    case S02FocusList::Hide:
        ZpfListBoxHide();
        break;
    case S02FocusList::Open:
        setUpList(a);
        break;
    }
}

void SI_S02::setUpList(const CardAddress &a, bool again) {
    const int page = S02ListPage(a);
    const int index = S02ListOwnerIndex(a);
    CardListOwner &owner = listOwner();
    if (!again && page > 0 && index >= 0 && owner.index[size_t(page)] == index) {
        owner.tab = page;
        return;
    }
    ZpfListBoxHide();
    owner.tab = page;
    const std::optional<CardListRequest> request = S02ListFor(card(), a);
    if (!request)
        return;
    owner.index[size_t(page)] = index;
    pickList().gszPickListCaller = kFormName;
    showPickList(*request, binder().widget(a));
}

void SI_S02::gridCellEntered(GridModel *grid, int col, int row) {
    const bool income = grid == m_incomeGrid.get();
    recompute(income ? QStringLiteral("SI_S02_4") : QStringLiteral("SI_S02"));
    if (col < 1)
        return;
    const CardAddress cell = CardAddress::Cell(QString::fromLatin1(income ? kS02IncomeGrid : kS02HoseiGrid), col, row);
    listOwner().tab = income ? 4 : 8;
    ZpfListBoxHide();
    listOwner().tab = income ? 4 : 8;
    const std::optional<S02GridList> list = S02GridListFor(card(), cell);
    frmListBox *box = listBox();
    if (!list || !box)
        return;
    listOwner().index[size_t(list->page)] = list->target;
    if (!list->show)
        return;
    pickList().gszPickListCaller = kFormName;
    SpreadWidget *view = income ? vaSpread_S02_4 : vaSpread_S02_8;
    // The place the rules give first goes to the new cell; the size stays as given.
    box->ScreenTop(this, list->top);
    box->ScreenLeft(this, list->left);
    box->SetListColors(kCodeListBackColor, box->ListTextColor());
    box->SizeAndPlaceAtCell(this, list->height, list->width, view, false, col, row);
    if (list->fixedRows.isEmpty()) {
        // Shown where it stands, at its size, and filled as the master's list type lays its rows out.
        showPickList(list->request, view, true);
        return;
    }
    box->ShowForm(false);
    box->Clear(QString());
    for (const QString &r : list->fixedRows)
        box->AddItem(r);
    box->Show();
}

void SI_S02::postcodeSearch() {
    CardListOwner &owner = listOwner();
    owner.tab = 1;
    owner.index[1] = 28;
    if (!listBox())
        return;
    const CardBuffer &c = card();
    ignoringErrors([&] {
        Postcode_Search(*listBox(), QStringLiteral("frmListBox"), c.number(kN1, 2), c.number(kN1, 3), c.text(kT1, 28),
                        this);
    });
}

void SI_S02::listEntered(const QString &line) {
    const int page = listOwner().tab;
    int row = 0;
    if (page == 4)
        row = m_incomeGrid->ActiveRow();
    else if (page == 8)
        row = m_hoseiGrid->ActiveRow();
    S02ListEnterResult result;
    ignoringErrors([&] { result = S02ListEnter(card(), listOwner(), line, row, hooks()); });
    refresh();
    if (result.focus.array.isEmpty())
        return;
    if (result.focus.row >= 0) {
        m_incomeGrid->SetActiveCell(result.focus.index, result.focus.row);
        if (vaSpread_S02_4) {
            vaSpread_S02_4->setFocus();
            if (result.editCell)
                vaSpread_S02_4->edit(vaSpread_S02_4->currentIndex());
        }
        return;
    }
    focusAddress(result.focus);
}

void SI_S02::reopenRequested(const CardAddress &a) {
    S02ReopenResult r;
    ignoringErrors([&] { r = S02Reopened(card(), a, hooks()); });
    refresh();
    frmListBox *box = listBox();
    auto refill = [&] {
        if (box && !box->MasterFile().isEmpty())
            box->GET_MST(box->MasterFile(), box->ListType(), box->ItemWidth());
    };
    switch (r.action) {
    case S02Reopen::None:
        break;
    case S02Reopen::Hide:
        ZpfListBoxHide();
        break;
    case S02Reopen::Refill:
        refill();
        break;
    case S02Reopen::Register:
        if (box && r.request)
            box->GET_MST(r.request->master, 6, qint16(r.request->width));
        break;
    case S02Reopen::Reenter:
        if (box && box->isVisible())
            setUpList(a, true);
        break;
    case S02Reopen::EnterAndRefill:
        setUpList(a, true);
        refill();
        break;
    }
}

// --- the buttons of the sections ---

void SI_S02::sectionButton(int section, int index) {
    listOwner().index[size_t(section + 1)] = -1;
    if (listBox())
        listBox()->Hide();
    CardBuffer &c = card();
    if (section == 0) {
        switch (index) {
        case 0:
            callUp();
            return;
        case 1:
        case 2:
            S02_ClearNearbyPoint(c, index == 2);
            break;
        case 3:
            sentenceDialog("BUN_062", 80, "SI_S02_1", kT1, 16);
            break;
        case 4:
            S02_ExcludeLotNumber(c);
            break;
        case 5:
            if (S02_KeyToCaseNumber(c))
                S02ValueChanged(c, {kT1, 2}, hooks());
            break;
        default:
            break;
        }
    } else if (section == 1) {
        sentenceDialog("BUN_063", 40, "SI_S02_2", QStringLiteral("ImT_S02_2"), 20);
    } else if (section == 2) {
        S02_ClearSideRoads(c);
    }
    refresh();
}

void SI_S02::sentenceDialog(const char *master, int maxLength, const char *caller, const QString &array, int index) {
    CaseSentenceRequest &r = caseSentenceRequest();
    r.gszBunMaster = QString::fromLatin1(master);
    r.giBunMaxLen = maxLength;
    r.gszBunCaller = QString::fromLatin1(caller);
    r.giBunIndex = index;
    r.gszBunText = card().text(array, index);
    const QLineEdit *box = binder().input({array, index});
    r.gsngBunWidth = box ? PixelsToTwips(box->width()) : 0;
    r.gsngBunHeight = box ? PixelsToTwips(box->height()) : 0;
    SI_BUN dialog(this);
    dialog.Disp();
}

void SI_S02::callUp() {
    saveCase();
    openModal(QStringLiteral("KAN_JireiIchiran"), {QVariant::fromValue<QObject *>(this), QStringLiteral("間接法"),
                                                   session().OwnPath(), card().text(kT1, 0), false});
    reloadIfAsked();
}

// --- the grids ---

void SI_S02::incomeRowCommand(int command) {
    ZpfListBoxHide();
    static constexpr S02IncomeRowCommand kCommands[] = {S02IncomeRowCommand::Insert, S02IncomeRowCommand::Delete,
                                                        S02IncomeRowCommand::Ditto};
    S02_IncomeRowCommand(card(), kCommands[command], m_incomeGrid->ActiveRow());
    refresh();
}

void SI_S02::hoseiRowCommand(bool insert) {
    ZpfListBoxHide();
    const int row = m_hoseiGrid->ActiveRow();
    if (insert)
        S02_HoseiRowInsert(card(), row);
    else
        S02_HoseiRowDelete(card(), row, m_rowQuestion);
    refresh();
}

void SI_S02::DeleteHoseiRow(int row) {
    if (row < 1 || row > card().lastDataRow(QString::fromLatin1(kS02HoseiGrid)))
        return;
    m_hoseiGrid->SetActiveCell(m_hoseiGrid->ActiveCol() < 1 ? 1 : m_hoseiGrid->ActiveCol(), row);
    doza::DeleteHoseiRow(card(), row, m_rowQuestion);
    refresh();
}

void SI_S02::timeCorrectionTable() {
    S02SetTimePeriod(card());
    int result = 2;
    {
        SI_JITEN dialog(this);
        result = dialog.Disp(&card());
    }
    if (result == 2)
        return;
    recompute();
    if (isActiveCard() && session().loading == 0)
        S02TimeRecompute(card());
    refresh();
}

void SI_S02::comparisonCalculation() {
    ZpfListBoxHide();
    saveCase();
    const CaseKey key = keyOnCard();
    if (openModal(QStringLiteral("SI_HYOJUN"), {QVariant::fromValue<QObject *>(this), key.kanri1, key.kanri2}))
        session().cardState = 1;
    ZpfRe_Disp_S02_8();
    reloadIfAsked();
    SelectSection(7);
}

// --- the tools ---

void SI_S02::toolCommand(const QString &id) {
    // 前の事例, 次の事例, 保存, クリア, ﾃﾞｰﾀ削除 and 戻る are the frame's; each load refreshes the time label.
    const CaseKey key = keyOnCard();
    if (id == u"ID_印刷") {
        loadTypedKey();
        openModal(QStringLiteral("Qv_SI_S02_P01"));
        session().cardState = 0;
    } else if (id == u"ID_FD復元" || id == u"ID_鑑定評価システムのＦＤ復元") {
        const bool sibling = id != u"ID_FD復元";
        openCaseDialog(
            QStringLiteral("SI_TXT_REST"),
            [&] {
                gszCallerName() = kFormName;
                if (sibling)
                    caseStore().giCaseFileFormat = 1;
                openModal(QStringLiteral("SI_TXT_REST"), {0});
                if (sibling)
                    caseStore().giCaseFileFormat = 0;
            },
            false);
    } else if (id == u"ID_データ授受") {
        openCaseDialog(
            QStringLiteral("SI_WizCRD"),
            [this] { openModal(QStringLiteral("SI_WizCRD"), {QStringLiteral("間接法"), 6}); }, false);
    } else if (id == u"ID_管理・事例番号置換") {
        openCaseDialog(
            QStringLiteral("KAN_JireiKeyChange"),
            [this] { openModal(QStringLiteral("KAN_JireiKeyChange"), {QVariant::fromValue<QObject *>(this)}); }, false);
    } else if (id == u"ID_図面設定") {
        // The drawings of the case the card shows: another key typed over it is taken up first.
        if (!takeUpShownCase())
            return;
        openModal(QStringLiteral("KAN_MAP"),
                  {QVariant::fromValue<QObject *>(this), key.kanri1, static_cast<qlonglong>(key.kanri2)});
    }
}

} // namespace doza
