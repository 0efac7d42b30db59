#include "cases/development/ui/SI_Z01.h"

#include <QApplication>
#include <QPushButton>

#include "cases/CaseMasterCommon.h"
#include "cases/DevelopmentCard.h"
#include "cases/development/DevelopmentInputs.h"
#include "cases/development/DevelopmentOps.h"
#include "cases/ui/CardFormBinder.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/CaseKinds.h"
#include "storage/DevelopmentCaseDb.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_Z01");

constexpr const char *kSections[] = {"所在及び地番", "街路・交通・環境", "画地・行政・備考", "造成工事費の内訳",
                                     "補正の内容"};
constexpr const char *kMenus[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "ツール(&T)", "データ(&D)"};

// Bar order; the tools without a command sit in their menus only.
constexpr CaseMasterTool kTools[] = {
    {"ID_終了", "戻る", nullptr, true, 0},
    {"ID_一覧表示", "一覧表示", nullptr, true, 2},
    {"ID_一覧非表示", "一覧非表示", nullptr, true, 2},
    {nullptr, ""},
    {"ID_前の事例", "前の事例", nullptr, true, 1},
    {"ID_次の事例", "次の事例", nullptr, true, 1},
    {"ID_保存", "保存", nullptr, true, 0},
    {"ID_印刷", "印刷", "Qv_SI_Z01_P01", true, 0},
    {"ID_クリア", "クリア", nullptr, true, 1},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除", nullptr, true, 1},
    {nullptr, ""},
    {"ID_図面設定", "図面設定", "KAN_MAP", true, 2},
    {"ID_図面パネル", "図面表示", nullptr, true, 2},
    {"ID_管理・事例番号置換", "管理・事例番号置換", "KAN_JireiKeyChange", false, 1},
    {"ID_データ授受", "データ授受...", "SI_WizCRD", false, 3},
    {"ID_データ授受調査", "データ授受(調査)...", "SI_WizCRD", false, 3},
    {"ID_データ授受公示", "データ授受(公示)...", "SI_WizCRD", false, 3},
    {"ID_FD復元", "固定ﾌｧｲﾙ復元", "SI_TXT_REST_Zip", false, 3},
    {"ID_旧型式FD復元", "旧形式固定ﾌｧｲﾙ復元", "SI_TXT_REST", false, 3},
    {"ID_Qv固定Zip読込", "Qv固定Zip読込", "SI_TXT_REST_Zip", false, 3},
    {"ID_Qv鑑定Zip読込", "Qv鑑定Zip読込...", "SI_TXT_REST_Zip", false, 3},
    {"ID_RoDezavaシステムのＦＤ復元", "Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST_Zip", false, 3},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "旧形式Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST", false, 3},
    {"ID_鑑定評価システムのデータを読込", "鑑定評価システムのデータを読込...", "KAN_CRD_REST", false, 3},
    {"ID_鑑定評価システムへデータを転送", "鑑定評価システムへデータを転送...", "KAN_CRD_COPY", false, 3},
    {"ID_行挿入", "行挿入", nullptr, false, 1},
    {"ID_行削除", "行削除", nullptr, false, 1},
    {"ID_戻る", "戻る", nullptr, false, 0},
    {"ID_開く", "開く", nullptr, false, 0},
    {"ID_ﾃﾞｰﾀ複写", "ﾃﾞｰﾀ複写", nullptr, false, 1},
    {"ID_固定形式", "固定形式", nullptr, false, 3},
    {"ID_鑑定形式", "鑑定形式", nullptr, false, 3},
    {"ID_鑑定評価システム", "鑑定評価システム", nullptr, false, 3},
};

const CaseMasterLayout kMaster{&kCaseKindZ01, "造成事例マスタ", kSections, kTools, kMenus, true, true};

} // namespace

SI_Z01::SI_Z01(QWidget *parent) : CaseMasterFrame(kMaster, developmentCardSession(), parent) {
    caseMasterContext().goSI_Z01 = this;
}

SI_Z01::~SI_Z01() {
    // The children give up the focus as they go: no focus change may reach this screen by then.
    disconnect(m_focusWatch);
}

Z01EntryHooks SI_Z01::hooks() {
    Z01EntryHooks h;
    h.timeRefresh = [this] {
        if (isActiveCard())
            Z01_TimeCandidates(card(), true);
    };
    h.drawingTool = [this](bool on) { setToolEnabled(QStringLiteral("ID_図面設定"), on); };
    return h;
}

// The candidate refresh runs only while this card is the window the user works in (offscreen: while shown).
bool SI_Z01::isActiveCard() const {
    if (session().loading == 1 || !isVisible())
        return false;
    const QWidget *active = QApplication::activeWindow();
    return !active || active == window() || isActiveWindow();
}

// The record writes its values into the widgets as they change; what follows here are the looks.
void SI_Z01::refresh() {
    refreshGridCaptions();
    m_computed.clear();
    for (const Z01Computed &c : kZ01Computed)
        m_computed.push_back({QString::fromUtf8(c.array), c.index});
    // With the automatic option the three time corrections are the calculation's too.
    if (Z01_TimeRateAuto())
        for (int i : {3, 8, 13})
            m_computed.push_back({QStringLiteral("ImN_Z01_5"), i});
    Z01_FollowTimeCorrection(card()); // typed, calculated or cleared, page 5's time correction decides
    binder().applyLooks(m_computed);
    for (const auto &[address, button] : m_buttons) {
        const QString screen = Z01ButtonScreen(address);
        button->setEnabled(card().enabled(address) && (screen.isEmpty() || ScreenAvailable(screen)));
        button->setVisible(card().visible(address));
    }
}

void SI_Z01::Disp(const QVariantList &args) {
    CaseMasterFrame::Disp(args);
    // The opening load leaves the drawing tool off until 管理２ is changed.
    setToolEnabled(QStringLiteral("ID_図面設定"), false);
}

void SI_Z01::caseShown() {
    Z01RefreshDisplays(card());
    // The candidates' labels follow every case shown (stepping included); the inputs stay as stored.
    Z01_TimeCandidates(card(), false);
    const CaseKey key = keyOnCard();
    setToolEnabled(QStringLiteral("ID_図面設定"), !key.kanri1.isEmpty() && key.kanri2 != 0);
    refresh();
}

// A cleared card shows its cost grids from their corner.
void SI_Z01::cardCleared() {
    for (const auto &grid : m_costGrids) {
        if (!grid)
            continue;
        grid->SetActiveCell(0, 0);
        grid->ShowCell(1, 1, 1);
    }
}

void SI_Z01::focusKeyInput() {
    // The key's section comes into view first (after 保存 the card may be scrolled down to its grids): the key's
    // list opens beside the box, not over the toolbar.
    SelectSection(0);
    CaseMasterFrame::focusKeyInput();
}

void SI_Z01::reDisplay() {
    Z01_Recalc(card());
    Z01_TimeCandidates(card(), false);
    refresh();
}

void SI_Z01::CheckTotiShubetu() {
    Z01_CheckTotiShubetu(card());
    refresh();
}

void SI_Z01::createDatabase(const QString &path) {
    Database db;
    Create_ZouseiDB(kFormName, 0, path, db);
}

void SI_Z01::returnAfterClose() {
    caseMasterContext().goSI_Z01 = nullptr;
    // A caller form (or a named one, the main menu among them) gets its screen back as the frame does it.
    if (caller() || !callerName().isEmpty()) {
        CaseMasterFrame::returnAfterClose();
        return;
    }
    // Opened without a caller form: the key globals go, then the return code decides.
    session().current = {};
    ScreenKeys(kFormName).clear();
    const MenuContext &menu = menuContext();
    if (menu.giReturnScreen == 15) {
        if (ScreenAvailable(QStringLiteral("SI_07")))
            OpenScreen({QStringLiteral("SI_07"), {}});
    } else if (menu.giReturnScreen == 21) {
    } else if (menu.giMenuScreenNo == 105) {
        if (ScreenAvailable(QStringLiteral("SI_08")))
            OpenScreen({QStringLiteral("SI_08"), {}});
    } else {
        ShowMainMenu();
    }
}

void RegisterSI_Z01() {
    RegisterFormFactory(kFormName, [] { return new SI_Z01; });
}

} // namespace doza
