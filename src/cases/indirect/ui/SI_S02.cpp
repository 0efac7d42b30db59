#include "cases/indirect/ui/SI_S02.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "cases/CaseMasterCommon.h"
#include "cases/IndirectCard.h"
#include "cases/indirect/IndirectInputs.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/CaseKinds.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kS02Form);

// Tools in bar order; a null id is a separator.
constexpr CaseMasterTool kTools[] = {
    {"ID_前の事例", "前の事例"},
    {"ID_次の事例", "次の事例"},
    {"ID_保存", "保存"},
    {"ID_印刷", "印刷", "Qv_SI_S02_P01"},
    {nullptr, ""},
    {"ID_FD復元", "ﾌｧｲﾙ復元", "SI_TXT_REST"},
    {nullptr, ""},
    {"ID_クリア", "クリア"},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除"},
    {"ID_管理・事例番号置換", "管理・事例番号置換", "KAN_JireiKeyChange"},
    {"ID_データ授受", "データ授受...", "SI_WizCRD"},
    {"ID_鑑定評価システムのＦＤ復元", "鑑定評価システムのﾌｧｲﾙ復元...", "SI_TXT_REST"},
    {"ID_図面設定", "図面設定", "KAN_MAP"},
    {nullptr, ""},
    {"ID_終了", "戻る"},
    // The tool set's members without a command: a click only hides the pick list.
    {"ID_行挿入", "行挿入", nullptr, false},
    {"ID_行削除", "行削除", nullptr, false},
    {"ID_戻る", "戻る", nullptr, false},
    {"ID_開く", "開く", nullptr, false},
    {"ID_ﾃﾞｰﾀ複写", "ﾃﾞｰﾀ複写", nullptr, false},
    {"ID_評価書より読込", "評価書より読込", nullptr, false},
    {"ID_鑑定評価システム", "鑑定評価システム", nullptr, false},
    {"ID_鑑定評価システムのデータを読込", "鑑定評価システムのﾌｧｲﾙを読込...", nullptr, false},
};
// The menus item by item, so that ﾌｧｲﾙ keeps the separators around ﾌｧｲﾙ復元.
constexpr const char *kFileMenu[] = {"ID_前の事例", "ID_次の事例", "ID_保存", "ID_印刷", nullptr,
                                     "ID_FD復元",   nullptr,       "ID_終了"};
constexpr const char *kEditMenu[] = {"ID_クリア", "ID_ﾃﾞｰﾀ削除", "ID_管理・事例番号置換"};
constexpr const char *kToolMenu[] = {"ID_データ授受"};
constexpr const char *kSiblingMenu[] = {"ID_鑑定評価システムのＦＤ復元"};
constexpr CaseMasterMenu kMenus[] = {
    {"ﾌｧｲﾙ(&F)", kFileMenu}, {"編集(&E)", kEditMenu}, {"ツール(&T)", kToolMenu}, {"鑑定評価システム", kSiblingMenu}};

constexpr CaseMasterLayout kMaster{&kCaseKindS02, "収益事例マスタ（間接法）", kS02Sections, kTools, {}, false, false,
                                   kS02SectionButtons, "SSPanel", kMenus};

} // namespace

SI_S02::SI_S02(QWidget *parent) : CaseMasterFrame(kMaster, indirectCardSession(), parent) {
    setObjectName(kFormName);
}

SI_S02::~SI_S02() {
    if (caseMasterContext().goSI_S02 == this)
        caseMasterContext().goSI_S02 = nullptr;
}

void SI_S02::Disp(const QVariantList &args) {
    // Saving runs interactively; the row question is on for the user's deletions.
    workFile().gvBatchMode = 0;
    m_rowQuestion = true;
    caseMasterContext().goSI_S02 = this;
    CaseMasterFrame::Disp(args);
    // The key handed over is on the card now; an empty key global makes the next save before a load write
    // nothing.
    ScreenKeys(kFormName).clear();
    setToolEnabled(QStringLiteral("ID_図面設定"), false);
    // The buttons that open another screen by name stay off while it does not exist.
    card().setEnabled({QStringLiteral("CSCmdBtn_S02_1"), 0}, ScreenAvailable(QStringLiteral("KAN_JireiIchiran")));
    card().setEnabled({QStringLiteral("SSCmdHjn_S02_8"), 0}, ScreenAvailable(QStringLiteral("SI_HYOJUN")));
    refresh();
    ZpfInit();
}

void SI_S02::ZpfInit() {
    if (SSScrollMain)
        SSScrollMain->verticalScrollBar()->setValue(0);
}

void SI_S02::ZpfRe_Disp_S02_8() {
    doza::ZpfRe_Disp_S02_8(card());
    refresh();
}

void SI_S02::CheckTotiShubetu() {
    doza::CheckTotiShubetu(card());
}

void SI_S02::createDatabase(const QString &path) {
    Database db;
    Create_ShuekiDB(kFormName, path, db);
}

void SI_S02::caseShown() {
    S02RefreshDisplays(card());
    doza::ZpfRe_Disp_S02_8(card());
    // A load writes 管理２: the drawing tool follows it.
    setToolEnabled(QStringLiteral("ID_図面設定"), S02DrawingToolOn(card()));
    refresh();
}

// A cleared card shows its grids from their corner.
void SI_S02::cardCleared() {
    for (GridModel *grid : {m_incomeGrid.get(), m_hoseiGrid.get()}) {
        if (!grid)
            continue;
        grid->SetActiveCell(0, 0);
        grid->ShowCell(1, 1, 1);
    }
}

void SI_S02::reDisplay() {
    ZpfRe_Disp_S02_8();
}

void SI_S02::reloadIfAsked() {
    if (session().cardState == 1)
        loadCase();
    recompute();
}

void SI_S02::returnAfterClose() {
    session().current = CaseKey{};
    ScreenKeys(kFormName).clear();
    if (caller() || !callerName().isEmpty()) {
        CaseMasterFrame::returnAfterClose();
        return;
    }
    const MenuContext &menu = menuContext();
    if (menu.giReturnScreen == 14) {
        if (ScreenAvailable(QStringLiteral("SI_06")))
            OpenScreen({QStringLiteral("SI_06"), {}});
    } else if (menu.giReturnScreen == 21) {
        // The caller takes over itself.
    } else if (menu.giMenuScreenNo == 104 && ScreenAvailable(QStringLiteral("SI_07"))) {
        OpenScreen({QStringLiteral("SI_07"), {}});
    } else {
        CaseMasterFrame::returnAfterClose();
    }
    if (caseMasterContext().goSI_S02 == this)
        caseMasterContext().goSI_S02 = nullptr;
}

void RegisterSI_S02() {
    RegisterFormFactory(kFormName, [] { return new SI_S02; });
}

} // namespace doza
