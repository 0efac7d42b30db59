/*
 * Runs the rental case card inside the case master frame by filling in its hooks for opening,
 * showing, input, Enter, focus and closing. Input events go with the card buffer to the S05 rule
 * functions, and what these return, a next address or a list request, is turned here into focus
 * moves and pick lists. listOwner() records which input the list serves and has to be set before a
 * list is shown, because a chosen line is placed by it. On closing, control goes back to the menu
 * or to the calling form.
 */
#include "cases/rental/ui/SI_S05.h"
#include "cases/ui/CardFormBinder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "cases/CaseMasterCommon.h"
#include "cases/RentalCard.h"
#include "cases/rental/RentalCandidates.h"
#include "cases/rental/RentalPickLists.h"
#include "common/AddressText.h"
#include "common/IgnoringErrors.h"
#include "common/PickList.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/CaseKinds.h"
#include "storage/RentalCaseDb.h"

namespace doza {

using namespace rental;

namespace {

const QString kFormName = QStringLiteral("SI_S05");

constexpr const char *kSections[] = {"建物の状況", "全体建物・立地", "補正の内容"};
constexpr const char *kMenus[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "ツール(&T)", "データ(&D)"};

// Bar order first; the tools after the bar's last are offered in the menus only.
constexpr CaseMasterTool kTools[] = {
    {"ID_終了", "戻る", nullptr, true, 0},
    {nullptr, ""},
    {"ID_一覧表示", "一覧表示", nullptr, true, 1},
    {"ID_一覧非表示", "一覧非表示", nullptr, true, 1},
    {nullptr, ""},
    {"ID_前の事例", "前の事例", nullptr, true, 1},
    {"ID_次の事例", "次の事例", nullptr, true, 1},
    {nullptr, ""},
    {"ID_保存", "保存", nullptr, true, 0},
    {"ID_印刷", "印刷", "Qv_SI_S05_P01", true, 0},
    {"ID_クリア", "クリア", nullptr, true, 1},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除", nullptr, true, 1},
    {nullptr, ""},
    {"ID_データ授受", "データ授受...", "SI_WizCRD", true, 3},
    {"ID_管理・事例番号置換", "管理・事例番号置換", "KAN_JireiKeyChange", true, 2},
    {"ID_FD復元", "固定ﾌｧｲﾙ復元", "SI_TXT_REST_Zip", true, 3},
    {"ID_Qv固定Zip読込", "Qv固定Zip読込", "SI_TXT_REST_Zip", true, 3},
    {nullptr, ""},
    {"ID_図面設定", "図面設定", "KAN_MAP", true, 2},
    {"ID_図面パネル", "図面表示", nullptr, true, 2},
    {"ID_埼玉DOZA", "埼玉DOZA...", nullptr, true, 2},
    {"ID_旧型式FD復元", "旧形式固定ﾌｧｲﾙ復元", "SI_TXT_REST", false, 3},
    {"ID_Qv鑑定Zip読込", "Qv鑑定Zip読込...", "SI_TXT_REST_Zip", false, 3},
    {"ID_RoDezavaシステムのＦＤ復元", "Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST_Zip", false, 3},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "旧形式Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST", false, 3},
    {"ID_鑑定評価システムのデータを読込", "鑑定評価システムのデータを読込...", "KAN_CRD_REST", false, 3},
    {"ID_鑑定評価システムへデータを転送", "鑑定評価システムへデータを転送...", "KAN_CRD_COPY", false, 3},
};

constexpr CaseMasterLayout kMaster{&kCaseKindS05, "収益事例マスタ（賃貸事例カード）", kSections, kTools, kMenus, true,
                                   true};

} // namespace

SI_S05::SI_S05(QWidget *parent) : CaseMasterFrame(kMaster, rentalCardSession(), parent) {
    // returnAfterClose sets this pointer back to null.
    caseMasterContext().goSI_S05 = this;
}

SI_S05::~SI_S05() = default;

// The callbacks hold this form's pointer, so the struct must not outlive the form; it is made
// afresh for each call. The time recomputation asks isActiveCard when it runs, not when the struct
// is made.
S05EntryHooks SI_S05::hooks() {
    S05EntryHooks h;
    h.timeRecompute = [this] {
        if (isActiveCard())
            S05TimeRecompute(card());
    };
    h.drawingTool = [this](bool on) { setToolEnabled(QStringLiteral("ID_図面設定"), on); };
    return h;
}

// Changes that other screens make through the card leave the time correction alone.
bool SI_S05::isActiveCard() const {
    const QWidget *active = QApplication::activeWindow();
    // With no active window in the application the card counts as active. A null focus widget is
    // no descendant, so the last test then gives false.
    return !active || active == window() || isAncestorOf(QApplication::focusWidget());
}

void SI_S05::recalc() {
    S05Recalc(card());
}

// The first argument is the calling form, as an object or by name, the second its return form.
// value() gives an invalid variant past the end of the list, so a call without arguments leaves
// m_callerForm empty, which returnAfterClose treats as the menu.
void SI_S05::takeArguments(const QVariantList &args) {
    m_returnForm = args.value(1);
    const QVariant from = args.value(0);
    if (const QObject *o = from.value<QObject *>())
        m_callerForm = o->objectName();
    else
        m_callerForm = from.toString();
    S05InitPanels(card());
    card().setVisible({kT1, 37}, gtSettings().CardKanaEdit == 1);
    // Off until caseShown decides it from the case on the card.
    setToolEnabled(QStringLiteral("ID_図面設定"), false);
    // 抽出 and 位置表示 open screens of other parts of the program: offered only when those exist.
    card().setEnabled({QStringLiteral("CSCmdBtn_S05_1"), 0}, ScreenAvailable(QStringLiteral("KAN_JireiIchiran")));
    card().setEnabled({QStringLiteral("CSCmdBtn_S05_1"), 10}, ScreenAvailable(QStringLiteral("FrmMapDisp")));
}

void SI_S05::createDatabase(const QString &path) {
    Database db;
    Create_ChintaiDB(kFormName, 0, path, db);
}

void SI_S05::caseShown() {
    S05RefreshDisplays(card());
    S05TimeLabel(card());
    setToolEnabled(QStringLiteral("ID_図面設定"), S05DrawingToolEnabled(card()));
}

void SI_S05::reDisplay() {
    S05_SheetLabels(card());
    S05TimeLabel(card());
    // Rebuilt from nothing each time, so it holds either no address or kN3 index 4. The input
    // handlers and page commands pass it to applyLooks afterwards.
    m_computed.clear();
    if (S05TimeCorrectionComputed())
        m_computed.push_back({kN3, 4});
}

void SI_S05::valueChanged(const CardAddress &a) {
    S05InputChanged(card(), a, hooks());
    // The sheet's results follow every recalculation the frame runs after a change.
    if (session().loading != 1)
        recalc();
}

void SI_S05::inputLeft(const CardAddress &a) {
    if (S05RecalcsOnLeave(a)) {
        recalc();
        binder().applyLooks(m_computed);
    }
}

CardAddress SI_S05::enterTarget(const CardAddress &a) {
    // The typed key is taken up before S05EnterTarget looks at the card, so the target is worked
    // out from the case then shown.
    if (a == CardAddress{kN1, 0}) {
        // 管理２: the case under the key on the card comes first.
        loadTypedKey();
    }
    if (a == CardAddress{kT1, 6}) {
        // The owner is set before the search, so that the list already has its input when a line
        // is chosen.
        S05PostcodeOwner(listOwner());
        const CardBuffer &c = card();
        ignoringErrors([&] {
            Postcode_Search(*listBox(), QStringLiteral("frmListBox"), c.number(kN1, 2), c.number(kN1, 3),
                            c.text(kT1, 6), this);
        });
        // An empty array name with index -1 is the address of no input; listEntered starts from
        // the same value.
        return {QString(), -1};
    }
    if (S05RecalcsOnLeave(a)) {
        recalc();
        binder().applyLooks(m_computed);
    }
    return S05EnterTarget(card(), a);
}

void SI_S05::openPickList(const CardAddress &a) {
    const int page = S05InputPage(a);
    const int owner = S05ListOwnerIndex(a);
    const std::optional<CardListRequest> r = S05ListFor(card(), a);
    // An input without a list also closes the one left open by the input before it.
    if (!r) {
        ZpfListBoxHide();
        return;
    }
    ZpfListBoxHide();
    pickList().gszPickListCaller = kFormName;
    // The page and the index within it together name the owner. inputFocused compares both to tell
    // whether the list already belongs to the input.
    listOwner().tab = page;
    listOwner().index[size_t(page)] = owner;
    showPickList(*r, binder().widget(a));
}

void SI_S05::inputFocused(const CardAddress &a) {
    const int page = S05InputPage(a);
    // A button taking the focus leaves the list as it is; an input of kN3 closes it.
    if (page == 0) {
        // Page 3 and the buttons have no list.
        if (a.array == kN3)
            ZpfListBoxHide();
        return;
    }
    // Back in the input it serves, the list stays as it is: shown, or closed by the user.
    if (listOwner().tab == page && listOwner().index[size_t(page)] == S05ListOwnerIndex(a))
        return;
    openPickList(a);
}

void SI_S05::reopenRequested(const CardAddress &a) {
    const S05ReopenResult r = S05ReopenRequest(card(), a, hooks());
    // Refill reads the list described by pickList() again and leaves the owner alone. Register
    // takes over the returned request together with a new owner. EnterAndRefill opens the input's
    // list even when it was closed, whereas Reenter does so only while the list box is visible.
    switch (r.action) {
    case S05Reopen::Refill: {
        const PickListState &p = pickList();
        // A master that cannot be read is told once; no list is shown for it.
        if (!listRead().run([&] { listBox()->GET_MST(p.gszMdbPath, p.giPickListType, p.giPickListWidth); },
                            p.gszMdbPath))
            listBox()->hide();
        break;
    }
    case S05Reopen::Register:
        if (r.request) {
            const int page = S05InputPage(a);
            listOwner().tab = page;
            listOwner().index[size_t(page)] = S05ListOwnerIndex(a);
            showPickList(*r.request, binder().widget(a));
        }
        break;
    case S05Reopen::EnterAndRefill:
        openPickList(a);
        break;
    case S05Reopen::Reenter:
        if (listBox()->isVisible())
            openPickList(a);
        break;
    case S05Reopen::None:
        break;
    }
    binder().applyLooks(m_computed);
}

void SI_S05::listEntered(const QString &line) {
    // Should S05ListEnter throw, next keeps this empty address, and the list is still hidden and
    // the looks applied.
    CardAddress next{QString(), -1};
    ignoringErrors([&] { next = S05ListEnter(card(), listOwner(), line, hooks()); });
    ZpfListBoxHide();
    binder().applyLooks(m_computed);
    focusAddress(next);
}

void SI_S05::SetChinKoho(const QString &szKubun) {
    // The namespace is needed: inside the class the plain name finds this member, which takes one
    // argument, and hides the free function.
    doza::SetChinKoho(card(), szKubun);
}

void SI_S05::returnAfterClose() {
    MenuContext &menu = menuContext();
    // This comes before the test of giReturnScreen further down. A value of 4 arrives there as 6,
    // which differs from 21, so with giMenuScreenNo 8 the menu is shown after the caller.
    if (menu.giReturnScreen == 4)
        menu.giReturnScreen = 6;
    const bool toMenu =
        m_callerForm.isEmpty() || m_callerForm.compare(QStringLiteral("SI_MENU1"), Qt::CaseInsensitive) == 0;
    if (toMenu) {
        // The menu's own Disp is the menu shown again: once, whatever its number says.
        ShowMainMenu();
    } else {
        // The direct-method master reopens on its case with its own return form.
        const QVariantList args = m_returnForm.isValid() ? QVariantList{m_returnForm, true}
                                                         : QVariantList{QVariant::fromValue<QObject *>(this)};
        // A caller that still exists is shown again through its Disp; otherwise the form is opened
        // by name, if there is such a screen.
        if (QWidget *form = caller())
            InvokeDisp(form, args);
        else if (ScreenAvailable(m_callerForm))
            OpenScreen({m_callerForm, args});
        if (menu.giMenuScreenNo == 8 && menu.giReturnScreen != 21)
            ShowMainMenu();
    }
    // Cleared last: goSI_S05 still points to this form while the calls above run.
    caseMasterContext().goSI_S05 = nullptr;
}

void RegisterSI_S05() {
    RegisterFormFactory(kFormName, [] { return new SI_S05; });
}

} // namespace doza
