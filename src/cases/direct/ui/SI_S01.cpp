/*
 * Runs the direct-method card on screen: opens it on a case, reacts to focus, typing and pick
 * lists, recomputes, and chooses the next screen on closing. Control addresses (array, index, row)
 * come in from the frame, go to the S01 rule functions together with the card buffer, and their
 * results are turned into list, focus and repaint actions here. The handlers share the card
 * buffer, the case session, the marked rental slot and the list owner, which records the input a
 * list serves. Changes to the card are followed by refreshLooks() where locks or visibility may
 * have moved. Disp() must set up texts and register data before the base class loads the case.
 */
#include "cases/direct/ui/SI_S01.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "cases/CardHelpers.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DirectCard.h"
#include "cases/DirectFloors.h"
#include "cases/calc/DirectCalc.h"
#include "cases/direct/DirectLotPrefill.h"
#include "cases/direct/DirectMaster.h"
#include "cases/direct/DirectPickLists.h"
#include "cases/direct/DirectRentOps.h"
#include "cases/direct/LinkedRegister.h"
#include "cases/direct/LinkedRentals.h"
#include "cases/direct/RentDiffTable.h"
#include "cases/rental/YieldTable.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "cases/ui/CardFormBinder.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/ReportingErrors.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/CaseKinds.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_S01");
const QString kT1 = QStringLiteral("ImT_S01_1");
const QString kN1 = QStringLiteral("ImN_S01_1");
const QString kGrid = QStringLiteral("vaSpread_S01_3");

// The position here is the section number used by SelectSection() and the card builders, while the
// digit in the control arrays is one higher: section 1 holds ImN_S01_2.
constexpr const char *kSections[] = {"想定建物の状況", "㎡当たりの月額支払賃料算出根拠",
                                     "総収益算出内訳", "基本利率等、建物純収益",
                                     "総費用算出内訳", "土地帰属する純収益"};
constexpr const char *kMenus[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "ツール(&T)", "データ(&D)"};

// Bar order; nullptr ids are separators. The menus are listed below, item by item.
constexpr CaseMasterTool kTools[] = {
    {"ID_終了", "戻る", nullptr, true, 0},
    {nullptr, ""},
    {"ID_一覧表示", "一覧表示", nullptr, true, -1},
    {"ID_一覧非表示", "一覧非表示", nullptr, true, -1},
    {nullptr, ""},
    {"ID_前の事例", "前の事例", nullptr, true, 0},
    {"ID_次の事例", "次の事例", nullptr, true, 0},
    {"ID_保存", "保存", nullptr, true, 0},
    {"ID_印刷", "印刷", "Qv_SI_S01_P01", true, 0},
    {nullptr, ""},
    {"ID_クリア", "クリア", nullptr, true, 1},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除", nullptr, true, 1},
    {nullptr, ""},
    {"ID_データ授受", "データ授受...", "SI_WizCRD", true, 3},
    {nullptr, ""},
    {"ID_管理・事例番号置換", "管理番号置換", "KAN_JireiKeyChange", true, 1},
    {nullptr, ""},
    {"ID_収益チェック", "収益チェック", "SI_OPT_002_SET", true, 2},
    {nullptr, ""},
    {"ID_FD復元", "固定ﾌｧｲﾙ復元", "SI_TXT_REST_Zip", true, 0},
    // Menus only.
    {"ID_収益マスタ一括作成", "収益マスタ一括作成", nullptr, false, 2},
    {"ID_標準宅地調書より読込", "標準宅地調書より読込", nullptr, false, 2},
    {"ID_Qv事例ライブラリ", "事例ライブラリ", nullptr, false, 2},
    {"ID_RoDezavaシステムのＦＤ復元", "Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST_Zip", false, 3},
    {"ID_旧型式FD復元", "旧形式固定ﾌｧｲﾙ復元", "SI_TXT_REST", false, 3},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "旧形式Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST", false, 3},
    {"ID_鑑定評価システムのデータを読込", "鑑定評価システムのデータを読込...", "KAN_CRD_REST", false, 3},
    {"ID_鑑定評価システムへデータを転送", "鑑定評価システムへデータを転送...", "KAN_CRD_COPY", false, 3},
};

const char *const kFileMenu[] = {"ID_前の事例", "ID_次の事例", "ID_保存", "ID_印刷",
                                 nullptr,       "ID_FD復元",   nullptr,   "ID_終了"};
const char *const kEditMenu[] = {"ID_クリア", "ID_ﾃﾞｰﾀ削除", "ID_管理・事例番号置換"};
const char *const kToolMenu[] = {"ID_収益チェック", nullptr, "ID_収益マスタ一括作成", nullptr,
                                 "ID_標準宅地調書より読込"};
const char *const kDataMenu[] = {"ID_データ授受",
                                 nullptr,
                                 "ID_RoDezavaシステムのＦＤ復元",
                                 nullptr,
                                 "ID_旧型式FD復元",
                                 nullptr,
                                 "ID_旧型式RoDezavaシステムのＦＤ復元",
                                 nullptr,
                                 "ID_鑑定評価システムのデータを読込",
                                 "ID_鑑定評価システムへデータを転送"};
// 事例ライブラリ sits on the bar itself, after a separator.
const char *const kBarCommands[] = {nullptr, "ID_Qv事例ライブラリ"};
constexpr CaseMasterMenu kMenuItems[] = {
    {kMenus[0], kFileMenu}, {kMenus[1], kEditMenu},  {kMenus[2], kToolMenu},
    {kMenus[3], kDataMenu}, {nullptr, kBarCommands},
};

constexpr CaseMasterLayout kMaster{
    &kCaseKindS01, "収益還元マスタ（直接法）", kSections, kTools, {}, true, false, {}, "SSPanel", kMenuItems};

// The lot the income-approach screen shows (its remembered key in the title's municipality).
LotKey incomeScreenLot() {
    // A key missing from the remembered map yields an empty text or 0, so an income screen not yet
    // used gives a lot with the municipality alone.
    const QVariantMap &keys = ScreenKeys(QStringLiteral("SI_06"));
    return LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName,
                              keys.value(QStringLiteral("標準宅地番号")).toString(),
                              keys.value(QStringLiteral("標準宅地番号１")).toDouble(),
                              keys.value(QStringLiteral("標準宅地番号２")).toDouble());
}

// Takes just the last character, so it fits arrays that end in a single digit; the callers test
// the ImN_S01_ prefix first.
QString sectionTag(const QString &array) {
    // ImN_S01_3 → "SI_S01_3"
    return QStringLiteral("SI_S01_") + array.right(1);
}

} // namespace

SI_S01::SI_S01(QWidget *parent) : CaseMasterFrame(kMaster, directCardSession(), parent) {}

SI_S01::~SI_S01() {
    // The dialog is created without a parent, so Qt does not delete it with the card; deleting a
    // null pointer does nothing when it was never opened.
    delete m_select;
    // The shared pointer is cleared only while it still names this card. Another card may have
    // registered itself since, and its entry has to stay.
    if (caseMasterContext().goS01Card == this)
        caseMasterContext().goS01Card = nullptr;
}

// The selection dialog lives as long as the card, so its list and options are there at the next opening.
void SI_S01::chooseRentals() {
    if (!m_select)
        m_select = new KAN_JireiSelect;
    // This is a reference into the dialog's own state, so the slots and the lot written below are
    // in place before refresh() and Disp() work with them.
    CaseSelection &state = m_select->state();
    const std::array<CaseSlot, 3> shown = S01_SelectionSlots(card());
    std::copy(shown.begin(), shown.end(), state.slots.begin());
    // The station restriction of the rental search looks at the card's lot.
    state.targetLot = LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, card().text(kT1, 2),
                             card().number(kN1, 4), card().number(kN1, 5)};
    m_select->refresh();
    m_select->Disp(this, QStringLiteral("賃貸"), card().number(kN1, 2), card().number(kN1, 3));
    // The flag is read straight after Disp() returns. With a value other than 1 the card's three
    // slots stay as they were.
    if (caseSelect().giJireiSelectAccepted == 1) {
        // Lets waiting events such as repaints run before the slots are written into the card.
        QCoreApplication::processEvents();
        S01_ApplySelection(card(), std::span<const CaseSlot, 3>(state.slots.data(), 3));
    }
    // Reset on both paths, or a 1 left over from this opening would count as acceptance at the
    // next one.
    caseSelect().giJireiSelectAccepted = 0;
    m_select->hide();
    SetFocusSafe(this);
}

// The order matters: controls first, then the stored register data and fixed texts, then the base
// display that loads the case, and last the steps that need to know whether a key is on the card.
void SI_S01::Disp(const QVariantList &args) {
    build();
    // The register attributes go into the stored cases before the first load: the handed key's case, or
    // every case when none is handed.
    const QVariantMap &keys = ScreenKeys(kFormName);
    // A key handed through the screen keys wins over the session's current case; the presence of
    // 管理１ decides, not its content.
    const CaseKey handed =
        keys.contains(QStringLiteral("管理１"))
            ? CaseKey{keys.value(QStringLiteral("管理１")).toString(), keys.value(QStringLiteral("管理２")).toDouble()}
            : session().current;
    // A failing register refresh is dropped here so that the card still opens on the data already
    // stored.
    ignoringErrors([&] { S01_RefreshRegister(handed); });

    CardBuffer &c = card();
    c.setText(QStringLiteral("Label_kouhou"), 1, QStringLiteral("宅地番号で、「標準宅地調書」と連動します。"));
    c.setText(QStringLiteral("MsgPanel_S01_1"), 3,
              QStringLiteral("標準宅地調書で、指定建蔽率・指定容積率を入力してください。"));
    // The note hides once the register is read; the boxes of its columns stay where they stood.
    if (QWidget *note = binder().widget(CardAddress{QStringLiteral("MsgPanel_S01_1"), 3}))
        KeepPlaceWhenHidden(note);
    // The warnings the card computation shows and hides.
    const std::tuple<const char *, int, const char *> warnings[] = {
        {"MsgPanel_S01_1", 1, "建築面積が基準建蔽率の範囲を超えています。"},
        {"MsgPanel_S01_1", 2, "延床面積が基準、特例的容積率の範囲を超えています。"},
        {"MsgPanel_S01_1", 4, "②床面積合計が基準容積率の範囲を超えています。"},
        {"SSPanel1_S01_2", 1, "⑨試算実質賃料の範囲外"},
        {"SSPanel1_S01_2", 2, "月額支払賃料が試算値の範囲外になりました。"},
        {"SSPanel1_S01_2", 3, "未入力"},
        {"SSPanel1_S01_3", 0, "有効率が100％超えています。"},
        {"SSPanel1_S01_3", 1, "前画面にて、基準階の支払賃料確認！"}};
    for (const auto &[panel, index, text] : warnings)
        c.setText(QString::fromUtf8(panel), index, QString::fromUtf8(text));
    // Setting 0 names the plain lot area and 2 the area of the lot conditions; 1 and other values
    // fall to the standard lot's area.
    const int area = gtSettings().CalcAreaChoice;
    c.setText(QStringLiteral("Label1"), 58,
              area == 0   ? QStringLiteral("地積")
              : area == 2 ? QStringLiteral("画地条件の地積")
                          : QStringLiteral("標準的画地の地積"));
    // Index 7 is the 格差計算表 button of the rent section, offered only when the store mode is not 0.
    c.setVisible({QStringLiteral("CSCmdBtn_S01_2"), 7}, folders().giJireiStoreMode != 0);
    m_slot = 0;
    menuContext().giMenuScreenNo = 0;

    CaseMasterFrame::Disp(args);

    // Tested after the base display, because only then does an empty key tell that the lot has no
    // case yet.
    if (callerName().compare(QStringLiteral("SI_06"), Qt::CaseInsensitive) == 0 && keyOnCard().IsEmpty()) {
        // The new case of the lot: its key, price date and codes from the title and the register. A file that
        // cannot be read is told; the card keeps what was filled before it.
        reportingErrors([&] {
            // The session key changes only when the prefill returns one; SI_S01_GET_SI_02 runs in
            // either case, but not after an error in the prefill.
            if (const auto key = S01_LotPrefill(c, incomeScreenLot()))
                session().current = *key;
            SI_S01_GET_SI_02(c);
        });
    }
    ZpfRe_Disp_S01_2();
    // After a visit to the rental card the rent section stays in view.
    if (m_fromRental)
        SelectSection(1);
    refreshLooks();
}

// A short argument list gives an invalid QVariant, which reads as false. The caller's object name
// is taken only when a form was handed; otherwise callerName() serves on closing.
void SI_S01::takeArguments(const QVariantList &args) {
    m_fromRental = args.value(1).toBool();
    if (caller())
        m_callerForm = caller()->objectName();
}

void SI_S01::createDatabase(const QString &path) {
    Database db;
    Create_ShuekiDB(kFormName, path, db);
}

// The slot comes from the shared giS01Section instead of m_slot, so another screen can decide
// which slot is marked.
void SI_S01::ZpfRe_Disp_S01_2() {
    Chintai_Chk(card());
    markSlot(caseMasterContext().giS01Section);
}

// Keeps m_slot, which markedSlot() reports, in step with the marks drawn in the card and the case
// list; setting the field alone would let them drift apart.
void SI_S01::markSlot(int slot) {
    m_slot = slot;
    S01_MarkSlot(card(), slot, listGrid());
}

// The callbacks capture this screen, so they must not be kept beyond its life. They are built
// afresh for each use.
DirectOpsHooks SI_S01::opsHooks() {
    DirectOpsHooks h;
    h.yieldPicker = [this]() -> std::optional<std::array<double, 4>> {
        const auto row = PickYieldRow(this, false);
        if (!row)
            return std::nullopt;
        // The order is part of the contract: r, n, deposit months, key-money months, the same
        // order as inputs 48 to 51 of the rent section. An empty result means no row was picked.
        return std::array<double, 4>{row->r, row->n, row->depositMonths, row->keyMonths};
    };
    h.diffTable = [this] { OpenRentDiffTable(this, card()); };
    h.chooseRentals = [this] {
        chooseRentals();
        Chintai_Chk(card());
    };
    // The edit passed in is not used. Closing leads to returnAfterClose(), which opens the rental
    // card when giReturnScreen is 4.
    h.openRental = [this](const S01MasterEdit &) { close(); };
    // Finds the slot from the focused input. This works after a button click because the buttons
    // of the rent section take no focus.
    h.remark = [this] { markSlot(S01_SlotOf(binder().addressOf(focusWidget()))); };
    h.ruleCheck = [this] { S01_CheckHosokuRule(card()); };
    return h;
}

// Refreshes what is derived from the newly shown case, then registers the card as goS01Card; the
// destructor and the closing path take that entry back.
void SI_S01::caseShown() {
    CardBuffer &c = card();
    S01RefreshDisplays(c);
    Chintai_Chk(c);
    DISP_Kijyunkai(c);
    Card_SetTopLabel(c, kFormName, keyOnCard());
    caseMasterContext().goS01Card = this;
}

void SI_S01::reDisplay() {
    S01RefreshDisplays(card());
}

// Lets the entry rules call back into the card without knowing the form. As with the command
// hooks, the callbacks hold this screen's pointer.
S01EntryHooks SI_S01::entryHooks() {
    S01EntryHooks h;
    h.rentalCheck = [this] { Chintai_Chk(card()); };
    h.rentCopy = [this](int index) { S01_RentValueChanged(card(), index); };
    h.standardFloorCaption = [this] { DISP_Kijyunkai(card()); };
    return h;
}

// The tag names the section whose figures changed. An error in the computation is dropped, and
// because refreshLooks() stands outside the guarded call, the controls are updated even then.
void SI_S01::recompute(const QString &tag) {
    ignoringErrors([&] { Keisan_Card_S01(card(), session().loading != 0, S01_FindKijunKai, tag); });
    refreshLooks();
}

void SI_S01::refreshLooks() {
    binder().applyLooks(m_computed);
}

// Does the work due on Enter and returns the address that gets the focus next.
CardAddress SI_S01::enterTarget(const CardAddress &a) {
    // Enter on the second part of the key loads that case and moves on to the price year. It
    // returns before the recomputation below, and the slot mark is dropped because it belonged to
    // the former case.
    if (a.array == kN1 && a.index == 0) {
        loadTypedKey();
        m_slot = 0;
        return {kT1, 1};
    }
    // Covers the standard floor's paid rent (43) and its floor number above ground (44); it must
    // precede recompute() so that the figures start from the updated card.
    if (a.array == QLatin1String("ImN_S01_2") && (a.index == 43 || a.index == 44))
        S01_StandardFloorRentEntered(card());
    // A row below 0 means a plain input, not a grid cell. Text inputs (ImT_) skip this and just
    // move the focus.
    if (a.row < 0 && a.array.startsWith(QLatin1String("ImN_S01_")))
        recompute(sectionTag(a.array));
    return S01EnterTarget(a);
}

void SI_S01::valueChanged(const CardAddress &a) {
    S01ValueChanged(card(), a, entryHooks());
    // Row 0 holds the column heads, so changes there are ignored. For grid addresses the index is
    // the column.
    if (a.array == kGrid && a.row >= 1) {
        S01_GridCellChanged(card(), a.index, a.row, opsHooks());
        if (a.row <= 5)
            S01_CheckHosokuRule(card());
    }
    if (a.array == QLatin1String("SSCheck_S01_2"))
        S01_SlashTicks(card());
}

void SI_S01::inputFocused(const CardAddress &a) {
    // Every control of the rent section marks its slot (and the cases of the list that use it).
    if (a.array == QLatin1String("SSCheck_S01_2")) {
        markSlot(S01_SlotOf(a)); // the slash ticks leave the list alone
        return;
    }
    if (a.array == QLatin1String("ImT_S01_2") || a.array == QLatin1String("ImN_S01_2"))
        markSlot(S01_SlotOf(a));
    setUpList(a, false);
}

// The prefix has 8 characters, so a size of 9 means exactly one digit follows: ImN_S01_4 gives the
// tag SI_S01_4, while a longer name is passed over.
void SI_S01::inputLeft(const CardAddress &a) {
    if (a.row < 0 && a.array.startsWith(QLatin1String("ImN_S01_")) && a.array.size() == 9)
        recompute(sectionTag(a.array));
}

// Decides which list belongs to the input and shows, keeps or hides it. With force set, the list
// is rebuilt even if it already serves this input.
void SI_S01::setUpList(const CardAddress &input, bool force) {
    const S01ListSetup s = S01ListFor(card(), input);
    if (s.page == 0) {
        ZpfListBoxHide();
        return;
    }
    CardListOwner &owner = listOwner();
    // Set before S01ListServes() looks at the owner, so that the page of the input just entered is
    // the one compared.
    owner.tab = s.page;
    // Back in the input it serves, the list stays as it is: shown, or closed by the user. A grid cell's entry
    // always sets its list up anew.
    const bool cell = input.row >= 0;
    if (!force && !cell && S01ListServes(owner, input))
        return;
    ZpfListBoxHide();
    // Set again so that the page holds whatever hiding the list did to the owner.
    owner.tab = s.page;
    // An optional with three outcomes: empty leaves the lock alone, true locks the lot number,
    // false opens it for typing.
    if (s.lotNumberReadOnly) {
        // A 標準地 or 基準地 number comes only from the list.
        card().setReadOnly({kT1, 2}, *s.lotNumberReadOnly);
        refreshLooks();
    }
    // A message takes the place of the list, which is already hidden at this point.
    if (!s.message.isEmpty()) {
        MsgBox(s.message, vbExclamation);
        return;
    }
    if (!s.request && !s.lines)
        return;
    // Recorded per page once it is certain that a list will be shown; S01ListServes() and the
    // take-over of a chosen line rely on the owner.
    owner.index[size_t(s.page)] = s.owner;
    // A grid cell has no widget of its own, so the whole spread stands in for it.
    QWidget *beside = cell ? static_cast<QWidget *>(vaSpread_S01_3) : binder().widget(input);
    frmListBox *list = listBox();
    if (cell) {
        // 600 × 900 twips asked, the list's least sizes taken, at the active cell; shown where it stands.
        list->SizeAndPlaceAtCell(this, 900, 600, vaSpread_S01_3, false, input.index, input.row);
    }
    if (s.request) {
        showPickList(*s.request, beside, cell);
        return;
    }
    // For a cell the place was set above, and a second placement would move the list away from it.
    if (!cell)
        list->SetPos(beside, false, 0, 0, 0, 0, false);
    list->Clear(QString());
    // The lines are present here: without a request and without lines the method returned earlier.
    for (const QString &line : *s.lines)
        list->AddItem(line);
    list->SetListColors(s.navy ? kChoiceListBackColor : kCodeListBackColor, kMasterListTextColor);
    if (s.owner == 200) {
        list->ScreenHeight(this, 5000);
        list->ScreenWidth(this, 4000);
    }
    list->ShowForm(false);
}

void SI_S01::reopenRequested(const CardAddress &a) {
    const S01ReopenResult r = S01ReopenRequest(card(), a, entryHooks());
    switch (r.action) {
    case S01Reopen::Refill:
        setUpList(a, true);
        break;
    case S01Reopen::Register:
        if (r.request) {
            // Needed only for the page and owner; the request to show comes from the reopen
            // result.
            const S01ListSetup s = S01ListFor(card(), a);
            listOwner().tab = s.page;
            listOwner().index[size_t(s.page)] = s.owner;
            showPickList(*r.request, a.row >= 0 ? static_cast<QWidget *>(vaSpread_S01_3) : binder().widget(a));
        }
        break;
    // Rebuilds the list only if it is on screen, so one the user closed does not come back.
    case S01Reopen::Reenter:
        if (listBox()->isVisible())
            setUpList(a, true);
        break;
    case S01Reopen::Beep:
        QApplication::beep();
        break;
    case S01Reopen::None:
        break;
    }
    refreshLooks();
}

void SI_S01::listEntered(const QString &line) {
    // The grid's active row goes along so that a line chosen for a floor lands in the right row.
    const S01ListEnterResult r = S01ListEnter(card(), listOwner(), line, m_incomeGrid->ActiveRow(), entryHooks());
    // A row of 0 or more is a cell: it is made active first, then the spread gets the focus. Other
    // addresses are focused directly.
    if (r.focus.row >= 0) {
        m_incomeGrid->SetActiveCell(r.focus.index, r.focus.row);
        vaSpread_S01_3->setFocus();
    } else {
        focusAddress(r.focus);
    }
    if (r.recompute)
        recompute(QStringLiteral("SI_S01_3"));
    refreshLooks();
}

void SI_S01::returnAfterClose() {
    // Read first, since the steps below store it in the lot and the session.
    const CaseKey shown = keyOnCard();
    const bool fromIncome = callerName().compare(QStringLiteral("SI_06"), Qt::CaseInsensitive) == 0 ||
                            m_callerForm.compare(QStringLiteral("SI_06"), Qt::CaseInsensitive) == 0;
    // The lot takes over the case before a route is chosen, so this also happens on a visit to the
    // rental card. Errors are dropped so that closing goes on.
    if (fromIncome)
        ignoringErrors([&] { S01_AdoptIntoLot(card(), shown, incomeScreenLot()); });
    MenuContext &menu = menuContext();
    // This route returns early with giReturnScreen still 4 and goS01Card still set, because the
    // rental card will hand control back here.
    if (menu.giReturnScreen == 4) {
        // The visit to the rental card keeps the key: the rental card hands this screen back on the same case.
        session().current = shown;
        // Passes on who opened this card, so that the caller's name survives the round trip.
        const QString back = m_callerForm.isEmpty() ? callerName() : m_callerForm;
        if (ScreenAvailable(QStringLiteral("SI_S05")))
            OpenScreen({QStringLiteral("SI_S05"), {kFormName, back}});
        return;
    }
    if (caseMasterContext().goS01Card == this)
        caseMasterContext().goS01Card = nullptr;
    if (menu.giReturnScreen == 14 || fromIncome) {
        // Reset so that a later close is not sent to the income screen by the old value.
        menu.giReturnScreen = 0;
        if (ScreenAvailable(QStringLiteral("SI_06")))
            OpenScreen({QStringLiteral("SI_06"), {}});
        return;
    }
    CaseMasterFrame::returnAfterClose();
}

void RegisterSI_S01() {
    RegisterFormFactory(kFormName, [] { return new SI_S01; });
}

} // namespace doza
