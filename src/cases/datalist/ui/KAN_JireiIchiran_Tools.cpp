// The toolbars and menus of the case data list, the tools each kind sees, and the dispatcher Tool_Menu.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "cases/calc/JitenPeriod.h"
#include "cases/datalist/DataListOps.h"
#include "cases/datalist/ListCoordinates.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/datalist/ui/KAN_JireiIchiran_Progress.h"
#include "cases/search/UsedBy.h"
#include "common/SettingsRecord.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"
#include "shell/MasterCopySource.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

// Kinds as bits, for the visibility table.
enum : unsigned { kT01 = 1, kS01 = 2, kS02 = 4, kS05 = 8, kZ01 = 16, kPts = 32, kAll = 63 };

// The id is the key that ties everything together: buildToolbar() stores the action under it, the
// layout arrays name it, and toolScreen(), ownCommand() and runOwnCommand() compare against it. A
// changed spelling has to be changed in all of them.
struct ListTool {
    const char *id;
    const char *caption;
    bool ticks = false;    // the tick guard applies
    // showToolsForKind() ANDs this mask with the single bit from kindBit(). For example, kT01 |
    // kS05 is 9, so a list with bit 8 shows the tool and one with bit 4 does not; kAll & ~kPts is
    // 31, which leaves out bit 32. A mask of 0 matches no list.
    unsigned kinds = kAll; // the kinds that see it
};

// Every tool of the form (ID, caption, tick guard, kinds). Tools no kind reaches are kept hidden.
constexpr ListTool kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_開く", "開く"},
    {"ID_全印On", "全ON"},
    {"ID_全印Off", "全OFF"},
    {"ID_採用事例ON", "採用ON"},
    {"ID_選択の反転", "選択の反転"},
    {"ID_カード印刷", "カード印刷", true},
    {"ID_一覧印刷", "一覧印刷...", true, kAll & ~kPts},
    {"ID_【総務省書式】公示地・基準地補正率印刷", "【総務省書式】補正率一覧表)", true, kPts},
    {"ID_FD複写", "ﾌｧｲﾙ複写", true},
    {"ID_Qv固定Zip作成", "Qv固定Zip作成", true, kT01 | kS05 | kZ01},
    {"ID_事例分析", "事例分析", true, kT01},
    {"ID_データ削除", "データ削除", true},
    {"ID_価格年一括変換", "価格年", true},
    {"ID_月率変動率一括代入", "月率・時点修正率一括計算", true, kT01},
    {"ID_時点修正率一括変換", "時点修正率一括変換", true, kT01 | kS02 | kS05 | kZ01},
    {"ID_調査年月日一括変換", "調査年月日", true, kT01 | kS02 | kS05 | kZ01},
    {"ID_分科会一括変換", "分科会・評価員", true, kAll & ~kPts},
    {"ID_図面縮尺一括変換", "図面縮尺", true, kT01 | kS05 | kZ01},
    {"ID_貸家建付地建付減価変換", "貸家建付地変換", false, kT01},
    {"ID_重複呼出", "重複呼出", false, kT01 | kS02},
    {"ID_賃貸事例一括クリア", "賃貸事例一括クリア", true, kS01},
    {"ID_同一所在呼出", "所在重複抽出", false, kT01 | kS05},
    {"ID_採用呼出", "採用呼出"},
    {"ID_値一括変換2", "値一括変換", true, kS01},
    {"ID_土地の種別一括置換2", "土地の種別抽出", false, kZ01},
    {"ID_容積率複写", "指定容積率を基準容積率へ複写", true, kPts},
    {"ID_緯度経度変換", "緯度経度取得", true, kT01 | kS05 | kPts},
    {"ID_地図表示", "位置表示", true, kT01 | kS05 | kPts},
    {"ID_個人取引当事者クリア", "個人取引当事者クリア", true, kT01},
    {"ID_値一括変換", "値一括変換", true, kT01 | kS01 | kS05},
    {"ID_所在分割", "所在分割", true, kT01},
    {"ID_所在ｶﾅ変換", "所在ｶﾅ取得", true, kT01 | kS05 | kPts},
    {"ID_土地の種別一括置換", "土地の種別抽出", false, kT01 | kS02 | kS05 | kZ01},
    {"ID_方位補正ｶｯﾄ", "方位補正ｶｯﾄ", false, kT01 | kS02},
    {"ID_間接事例ﾏｽﾀへ転送", "間接へ転送", true, 0},
    {"ID_賃貸事例ﾏｽﾀへ転送", "賃貸へ転送", true, kS02},
    {"ID_管理・事例番号置換", "管理・事例番号置換..."},
    {"ID_一括確定", "一括確定", true, kT01 | kPts},
    {"ID_確定一括解除", "確定一括解除", true, kT01 | kPts},
    {"ID_一覧ｺﾋﾟｰ", "一覧ｺﾋﾟｰ"},
    {"ID_地積・取引単価一括変更（その１）", "地積・取引単価一括変更（その１）#", true, kT01},
    {"ID_地積・取引単価一括変更（その２）", "地積・取引単価一括変更（その２）#", true, kT01},
    {"ID_同一地積呼出", "同一地積呼出", false, kT01},
    {"ID_月率変動率再計算", "月率変動率再計算", true, kPts},
    {"ID_所在数字変換", "丁目数字に変換（一二三→１２３）", false, kT01 | kS02 | kS05 | kZ01},
    {"ID_所在漢字変換", "丁目漢字に変換（１２３→一二三）", false, kT01 | kS02 | kS05 | kZ01},
    {"ID_住所ｶﾅ変換", "所在ｶﾅ変換", true, kT01},
};

// The bars and menus in their order; nullptr marks a separator.
// The print tools with their separators, as the first toolbar and the file menu both show them.
constexpr const char *kPrintTools[] = {
    "ID_カード印刷", nullptr, "ID_一覧印刷", nullptr, "ID_【総務省書式】公示地・基準地補正率印刷", nullptr};
// The first toolbar is this array, then kPrintTools, then kToolBar1Tail. This array and
// kPrintTools both end in a separator, so the groups stay divided without one at the start of the
// next.
constexpr const char *kToolBar1Head[] = {"ID_戻る",    nullptr, "ID_開く",       nullptr, "ID_全印On",     nullptr,
                                         "ID_全印Off", nullptr, "ID_採用事例ON", nullptr, "ID_選択の反転", nullptr};
constexpr const char *kToolBar1Tail[] = {"ID_FD複写", "ID_Qv固定Zip作成", "ID_事例分析", "ID_データ削除"};
constexpr const char *kToolBar2[] = {"ID_価格年一括変換",
                                     nullptr,
                                     "ID_月率変動率一括代入",
                                     nullptr,
                                     "ID_時点修正率一括変換",
                                     nullptr,
                                     "ID_調査年月日一括変換",
                                     nullptr,
                                     "ID_分科会一括変換",
                                     "ID_図面縮尺一括変換",
                                     "ID_貸家建付地建付減価変換",
                                     "ID_重複呼出",
                                     nullptr,
                                     "ID_賃貸事例一括クリア",
                                     nullptr,
                                     "ID_同一所在呼出",
                                     nullptr,
                                     "ID_採用呼出",
                                     nullptr,
                                     "ID_値一括変換2",
                                     nullptr,
                                     "ID_土地の種別一括置換2",
                                     nullptr,
                                     "ID_容積率複写"};
constexpr const char *kMapBar[] = {"ID_緯度経度変換", "ID_地図表示",   nullptr,         "ID_個人取引当事者クリア",
                                   "ID_値一括変換",   "ID_所在分割",   "ID_所在ｶﾅ変換", "ID_土地の種別一括置換",
                                   nullptr,           "ID_方位補正ｶｯﾄ"};
constexpr const char *kFileMenuHead[] = {"ID_開く", nullptr, "ID_データ削除", nullptr};
constexpr const char *kFileMenuTail[] = {
    "ID_間接事例ﾏｽﾀへ転送", nullptr, "ID_賃貸事例ﾏｽﾀへ転送", nullptr, "ID_FD複写", nullptr, "ID_戻る"};
constexpr const char *kEditMenu[] = {"ID_全印On", nullptr, "ID_全印Off"};
// The 特殊計算 submenu is inserted between this array and kToolMenuEnd, which is why this one ends
// with a separator and the other begins with one.
constexpr const char *kToolMenu[] = {"ID_管理・事例番号置換",
                                     nullptr,
                                     "ID_一括確定",
                                     "ID_確定一括解除",
                                     nullptr,
                                     "ID_緯度経度変換",
                                     nullptr,
                                     "ID_地図表示",
                                     nullptr,
                                     "ID_一覧ｺﾋﾟｰ",
                                     nullptr,
                                     "ID_所在分割",
                                     nullptr,
                                     "ID_採用事例ON",
                                     "ID_選択の反転",
                                     nullptr};
constexpr const char *kSpecialMenu[] = {"ID_地積・取引単価一括変更（その１）", nullptr,
                                        "ID_地積・取引単価一括変更（その２）"};
constexpr const char *kToolMenuEnd[] = {nullptr, "ID_重複呼出",           "ID_同一所在呼出", "ID_同一地積呼出",
                                        nullptr, "ID_賃貸事例一括クリア", nullptr,           "ID_方位補正ｶｯﾄ"};
constexpr const char *kBulkMenu[] = {"ID_調査年月日一括変換",
                                     nullptr,
                                     "ID_分科会一括変換",
                                     nullptr,
                                     "ID_図面縮尺一括変換",
                                     nullptr,
                                     "ID_月率変動率一括代入",
                                     nullptr,
                                     "ID_時点修正率一括変換",
                                     nullptr,
                                     "ID_容積率複写",
                                     nullptr,
                                     "ID_月率変動率再計算",
                                     nullptr,
                                     "ID_値一括変換",
                                     nullptr,
                                     "ID_所在数字変換",
                                     "ID_所在漢字変換",
                                     nullptr,
                                     "ID_住所ｶﾅ変換"};

// Gives null for an id that is not in the table. The pointer refers to the constant table itself,
// so it stays valid and must not be freed.
const ListTool *findTool(const QString &id) {
    for (const ListTool &t : kTools)
        if (id == QString::fromUtf8(t.id))
            return &t;
    return nullptr;
}

// Yields exactly one bit, or 0 when no kind is set or its code is unknown; with 0 no mask matches
// and showToolsForKind() hides every tool.
unsigned kindBit(const DataListState &s) {
    if (!s.kind)
        return 0;
    const QString code = QString::fromUtf8(s.kind->code);
    // Tested before the codes, so a point kind gets kPts whatever its code is.
    if (s.kind->point)
        return kPts;
    if (code == u"T01")
        return kT01;
    if (code == u"S01")
        return kS01;
    if (code == u"S02")
        return kS02;
    if (code == u"S05")
        return kS05;
    if (code == u"Z01")
        return kZ01;
    return 0;
}

// The screen a tool opens for the calling card; empty for tools that run a command.
QString toolScreen(const QString &id, const QString &caller) {
    // Drops the first three characters of the caller: "SI_T01" gives "T01", and the card print
    // screen then becomes "Qv_SI_T01_P01".
    const QString code = caller.mid(3);
    if (id == u"ID_カード印刷")
        return caller == u"SI_KJN" ? QStringLiteral("SI_KJN_P01")
                                   : QStringLiteral("Qv_SI_") + code + QStringLiteral("_P01");
    // For SI_KJN the result is empty, which openModal() answers with false and showToolsForKind()
    // takes as a tool without a screen.
    if (id == u"ID_一覧印刷")
        return caller == u"SI_KJN" ? QString() : QStringLiteral("Qv_SI_") + code + QStringLiteral("_P02");
    if (id == u"ID_【総務省書式】公示地・基準地補正率印刷")
        return QStringLiteral("SI_KJN_P02");
    // Both tools share one screen; runOwnCommand() tells them apart by the argument, 1 for the zip
    // and 0 for the plain copy.
    if (id == u"ID_FD複写" || id == u"ID_Qv固定Zip作成")
        return QStringLiteral("SI_TXT_COPY");
    if (id == u"ID_事例分析")
        return QStringLiteral("KAN_JireiBunseki");
    if (id == u"ID_管理・事例番号置換")
        return QStringLiteral("KAN_JireiKeyChange");
    if (id == u"ID_月率変動率一括代入")
        return QStringLiteral("KAN_WizHendo");
    if (id == u"ID_地図表示")
        return QStringLiteral("FrmMapDisp");
    return QString();
}

// The dispatcher's own commands: they need neither a registered command nor a screen.
bool ownCommand(const QString &id) {
    // showToolsForKind() enables these without looking further. A new branch in runOwnCommand()
    // that has neither a screen in toolScreen() nor a registered command must be added here, or
    // its tool stays disabled and Tool_Menu() turns it away.
    static const char *const kOwn[] = {"ID_戻る",         "ID_開く",         "ID_全印On",   "ID_全印Off",
                                       "ID_採用事例ON",   "ID_選択の反転",   "ID_一覧ｺﾋﾟｰ", "ID_重複呼出",
                                       "ID_同一所在呼出", "ID_同一地積呼出", "ID_採用呼出", "ID_緯度経度変換"};
    for (const char *o : kOwn)
        if (id == QString::fromUtf8(o))
            return true;
    return false;
}

bool openModal(const QString &screen, const QVariantList &args) {
    // An empty name, an unavailable screen and a failed opening all come back as false. Only the
    // map display looks at the result; the other callers carry on regardless.
    if (screen.isEmpty() || !ScreenAvailable(screen))
        return false;
    ScreenOpenRequest r{screen, args};
    r.modal = true;
    return OpenScreen(r);
}

} // namespace

QAction *KAN_JireiIchiran::tool(const QString &id) const {
    auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void KAN_JireiIchiran::buildToolbar() {
    // All actions are made before any bar is filled, because fill() looks them up in m_tools
    // through tool().
    for (const ListTool &t : kTools) {
        const QString id = QString::fromUtf8(t.id);
        m_tools[id] = NewToolAction(this, id, QString::fromUtf8(t.caption), [this](const QString &i) { Tool_Menu(i); });
    }
    const auto fill = [this](QWidget *bar, std::span<const char *const> ids) {
        for (const char *id : ids) {
            if (!id) {
                // QWidget has addAction() but no addSeparator(), so the bar is cast to whichever
                // of the two types it is.
                if (auto *tb = qobject_cast<QToolBar *>(bar))
                    tb->addSeparator();
                else if (auto *m = qobject_cast<QMenu *>(bar))
                    m->addSeparator();
            } else {
                // tool() gives null for an id without a table entry, so each name in the layout
                // arrays needs one in kTools. A tool on both a toolbar and a menu is the same
                // QAction in each place, so one setTool() call changes both.
                bar->addAction(tool(QString::fromUtf8(id)));
            }
        }
    };
    fill(toolBars[0], kToolBar1Head);
    fill(toolBars[0], kPrintTools);
    fill(toolBars[0], kToolBar1Tail);
    fill(toolBars[1], kToolBar2);
    fill(toolBars[2], kMapBar);
    QMenu *file = menuBar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    fill(file, kFileMenuHead);
    fill(file, kPrintTools);
    fill(file, kFileMenuTail);
    fill(menuBar->addMenu(QStringLiteral("編集(&E)")), kEditMenu);
    QMenu *tools = menuBar->addMenu(QStringLiteral("ツール(&T)"));
    fill(tools, kToolMenu);
    QMenu *special = tools->addMenu(QStringLiteral("特殊計算"));
    // The submenu has no entry in kTools, so it gets an object name by which showToolsForKind()
    // finds it again.
    special->menuAction()->setObjectName(QStringLiteral("ID_特殊計算"));
    fill(special, kSpecialMenu);
    fill(tools, kToolMenuEnd);
    fill(menuBar->addMenu(QStringLiteral("一括変換(&H)")), kBulkMenu);
}

// A hidden tool is also disabled, whatever the caller passes for enabled, so the isEnabled() test
// in Tool_Menu() refuses hidden tools too. An unknown id is ignored.
void KAN_JireiIchiran::setTool(const QString &id, bool visible, bool enabled) {
    if (QAction *a = tool(id)) {
        a->setVisible(visible);
        a->setEnabled(visible && enabled);
    }
}

QString KAN_JireiIchiran::callerForm() const {
    const DataListState &s = state();
    return s.caller ? s.caller->callerForm() : QString();
}

// Works out visibility and enabling separately for each table entry: the kind's bit and two
// settings decide what is seen, and the presence of something to run decides what can be clicked.
// It depends on the state's kind and caller, so it has to run again when either changes.
void KAN_JireiIchiran::showToolsForKind() {
    const DataListState &s = state();
    const unsigned bit = kindBit(s);
    const bool mapsOn = appContext().gszMapSwitch == u"On";
    const bool kanaShown = gtSettings().CardKanaEdit != 2;
    const QString caller = callerForm();
    for (const ListTool &t : kTools) {
        const QString id = QString::fromUtf8(t.id);
        bool visible = (t.kinds & bit) != 0;
        // The two confirm tools need the map switch to be "On" as well as a matching kind.
        if (id == u"ID_一括確定" || id == u"ID_確定一括解除")
            visible = visible && mapsOn;
        else if (id == u"ID_所在ｶﾅ変換")
            visible = visible && kanaShown;
        // A command runs when the dispatcher has it, another module registered it, or its screen exists.
        const QString screen = toolScreen(id, caller);
        // For example, ID_事例分析 has a screen, so ScreenAvailable() decides; ID_値一括変換 has none, so
        // it is enabled only if a command is registered under its id.
        bool enabled = ownCommand(id) || (screen.isEmpty() ? FindListCommand(id) != nullptr : ScreenAvailable(screen));
        // This tool has a screen name, yet runOwnCommand() runs it as a registered command, so
        // both must be there.
        if (id == u"ID_月率変動率一括代入")
            enabled = enabled && FindListCommand(id) != nullptr;
        else if (id == u"ID_地図表示" && bit != kS05)
            enabled = enabled && mapsOn;
        setTool(id, visible, enabled);
    }
    // The third bar holds mainly location tools and goes as a whole for other kinds: bit 8 (S05)
    // keeps it, bit 4 (S02) hides it.
    toolBars[2]->setVisible((bit & (kT01 | kS05 | kPts)) != 0);
    // The special calculations' submenu would stand empty on the other lists.
    for (QAction *a : menuBar->findChildren<QAction *>(QStringLiteral("ID_特殊計算")))
        a->setVisible(bit == kT01);
}

// Besides answering, it tells the user what is missing, so callers just return on false without a
// message of their own.
bool KAN_JireiIchiran::guardTicks() const {
    if (!state().tickedRows().empty())
        return true;
    MsgBox(QStringLiteral("『印』にﾁｪｯｸされていません。\n対象の事例をﾁｪｯｸして当処理を行ってください。\n"),
           vbExclamation);
    return false;
}

void KAN_JireiIchiran::runRegistered(const QString &id) {
    // An id without a registered command is passed over silently. The command works directly on
    // this screen's state.
    if (const ListCommand *command = FindListCommand(id))
        (*command)(state());
}

// Every tool action ends up here. The order matters: running loop, disabled tool and missing ticks
// are refused first, then tick changes are made, then the calling card is saved, and only then
// does runOwnCommand() get the id.
void KAN_JireiIchiran::Tool_Menu(const QString &id) {
    // checkCancel() processes window events in the middle of a loop, so a click on a tool can
    // arrive while one is still at work. Dropping it keeps a second command from starting on the
    // same list.
    if (SSMsg->running())
        return;
    if (QAction *a = tool(id); a && !a->isEnabled())
        return;
    const ListTool *t = findTool(id);
    if (t && t->ticks && !guardTicks())
        return;
    DataListState &s = state();
    // Setting or clearing all ticks is finished here, without saving the card or going through
    // runOwnCommand().
    if (id == u"ID_全印On" || id == u"ID_全印Off") {
        datalist::TickAll(s, id == u"ID_全印On");
        return;
    }
    // Done before the card is saved, so the ticks are inverted even when the save then fails.
    if (id == u"ID_選択の反転")
        datalist::InvertTicks(s);
    // A card whose case could not be stored keeps it: no command reloads or rewrites cases over it (戻る still
    // goes back to it).
    if (!s.SaveCallerCard() && id != u"ID_戻る") {
        MsgBox(s.ShownNotSavedMessage(), vbExclamation);
        return;
    }
    // The search box is copied into the state so that commands can read or change it there, and is
    // written back after they return. Text set in the box itself during a command would be
    // overwritten.
    s.keyBox = ImText1->text();
    // Once the screen has closed, neither the box nor the count is touched.
    const bool closed = runOwnCommand(id);
    if (closed)
        return;
    ImText1->setText(s.keyBox);
    ShowCount();
}

// The commands of the dispatcher's table after the guard and the card save; true when the screen closed. The
// batch commands are registered by their modules and run whole.
bool KAN_JireiIchiran::runOwnCommand(const QString &id) {
    // Chooses by id among the branches below; a table id without a branch of its own goes to
    // runRegistered(). A false result means only that the screen stays open, so declined questions
    // and refused tools return it too.
    DataListState &s = state();
    const QString caller = callerForm();
    const bool points = s.kind && s.kind->point;
    // Accepts both vbYes and vbOK, so it serves either set of buttons.
    const auto ask = [](const QString &text, int buttons) {
        const int answer = MsgBox(text, buttons);
        return answer == vbYes || answer == vbOK;
    };
    if (id == u"ID_開く") {
        handBack(false);
        return true;
    }
    if (id == u"ID_戻る") {
        close();
        return true;
    }
    if (id == u"ID_採用事例ON") {
        Jirei_MarkUsedBy(s.kindName, s.list());
    } else if (id == u"ID_一覧ｺﾋﾟｰ") {
        GridModel &list = s.list();
        if (datalist::RowCount(s) == 0) {
            MsgBox(QStringLiteral("データがありません。"), vbExclamation);
        } else {
            // The grid is put in normal mode only for the copy and then returned to the mode it
            // had. The block starts at column 2 and row 0 and runs to the last column and row.
            const int mode = list.OperationMode();
            list.SetOperationMode(kOpNormal);
            list.ClipboardCopy(GridBlock(2, 0, list.MaxCols(), list.MaxRows()));
            list.SetOperationMode(mode);
            MsgBox(QStringLiteral("現在の一覧データをクリップボードへコピーしました。"), vbInformation);
        }
    } else if (id == u"ID_カード印刷") {
        // The transaction and rental dialogs take (set-up mode 0, close mode 1); the income ones no arguments.
        QVariantList args{0};
        // Point lists pass the kind name and 0. A caller named in none of these branches, such as
        // SI_Z01, keeps the initial single 0.
        if (caller == u"SI_KJN")
            args = {s.kindName, 0};
        else if (caller == u"SI_T01" || caller == u"SI_S05")
            args = {0, 1};
        else if (caller == u"SI_S01" || caller == u"SI_S02")
            args = {};
        openModal(toolScreen(id, caller), args);
    } else if (id == u"ID_一覧印刷") {
        openModal(toolScreen(id, caller), {});
    } else if (id == u"ID_【総務省書式】公示地・基準地補正率印刷") {
        if (caller == u"SI_KJN")
            openModal(toolScreen(id, caller), {s.kindName, 0, true, QString()});
    } else if (id == u"ID_FD複写" || id == u"ID_Qv固定Zip作成") {
        const bool zip = id == u"ID_Qv固定Zip作成";
        // The same three callers as in the tool's mask in kTools; a change to one needs the other.
        if (zip && caller != u"SI_T01" && caller != u"SI_S05" && caller != u"SI_Z01")
            return false;
        // SI_KJN serves two kinds, so its name is split by kindName: 基準地 gives SI_KIJUN and
        // anything else SI_KOUJI. Other callers keep their own name.
        gszCallerName() = caller == u"SI_KJN"
                              ? (s.kindName == u"基準地" ? QStringLiteral("SI_KIJUN") : QStringLiteral("SI_KOUJI"))
                              : caller;
        MasterCopySource source;
        // The source points at this screen's live list, and its repaint callback captures this
        // screen; neither is a copy. It is set before the dialog opens so that the dialog can find
        // it.
        source.list = &s.list();
        source.repaint = [this] { vaSpread1->viewport()->update(); };
        SetMasterCopySource(std::move(source));
        openModal(toolScreen(id, caller), {zip ? 1 : 0});
    } else if (id == u"ID_事例分析") {
        openModal(toolScreen(id, caller), {QVariant::fromValue<QObject *>(this), s.file, s.kindName});
    } else if (id == u"ID_重複呼出" || id == u"ID_同一所在呼出" || id == u"ID_同一地積呼出") {
        QString question;
        // The mode passed to RunDuplicateCallUp() must match the question shown: 1 for all the
        // listed fields equal, 2 for the same location and lot number, 3 for the same area.
        int mode = 1;
        if (id == u"ID_重複呼出") {
            question =
                (s.kindName == u"間接法" ? QStringLiteral("「所在地番・土地収益価格・建築面積・延床面積・建築年月日」")
                                         : QStringLiteral("「所在地番・取引価格・公簿・実測・取引年月日」")) +
                QStringLiteral("がすべて同じものが複数存在する事例を重複事例として表示します。\nよろしいですか？");
        } else if (id == u"ID_同一所在呼出") {
            question = QStringLiteral("所在及び地番が同じものが存在する事例を表示します。\nよろしいですか？");
            mode = 2;
        } else {
            question = QStringLiteral("地積が同じものが存在する事例を表示します。\nよろしいですか？");
            mode = 3;
        }
        // Nothing has been changed up to this point, so declining leaves the list as it was.
        if (!ask(question, vbOKCancel | vbQuestion))
            return false;
        datalist::RunDuplicateCallUp(s, mode);
    } else if (id == u"ID_採用呼出") {
        datalist::RunAdoptedListing(s);
    } else if (id == u"ID_管理・事例番号置換") {
        // Point lists, and lists without a calling card, skip the dialog but still have the list
        // refreshed below.
        if (!points && s.caller) {
            if (!s.SaveCallerCard()) {
                MsgBox(s.ShownNotSavedMessage(), vbExclamation);
                return false;
            }
            // Comes only after a successful save, so a card that could not be stored keeps what it
            // shows.
            s.caller->clearShown();
            openModal(toolScreen(id, caller), {});
        }
        datalist::RefreshList(s);
    } else if (id == u"ID_緯度経度変換") {
        latLonCommand();
    } else if (id == u"ID_地図表示") {
        // The flag tells the map which data it is to show: 4 for SI_T01, 5 for SI_S05, and for
        // SI_KJN 2 with 基準地 or 1 otherwise. 0 means there is no map for this caller, and the
        // dialog is not opened.
        const int flag = caller == u"SI_T01"   ? 4
                         : caller == u"SI_S05" ? 5
                         : caller == u"SI_KJN" ? (s.kindName == u"基準地" ? 2 : 1)
                                               : 0;
        // The card is reloaded only if the map was really opened and a calling card exists.
        if (flag != 0 && openModal(toolScreen(id, caller), {QVariant::fromValue<QObject *>(this), flag, true}) &&
            s.caller)
            s.caller->reloadShown();
        // Runs in every case, even when no map was opened.
        s.RerunLastSearch();
    } else if (findTool(id)) {
        // The commands other modules supply, whole: their questions, loops, end messages and refreshes.
        runRegistered(id);
        // The list is sorted again after the kana command has returned, even if that command
        // changed nothing.
        if (id == u"ID_所在ｶﾅ変換")
            datalist::SortByOrder(s);
    }
    return false;
}

void KAN_JireiIchiran::latLonCommand() {
    DataListState &s = state();
    // Any answer other than Yes ends here, before anything is fetched.
    if (MsgBox(QStringLiteral(
                   "地図確定を行っていないポイントのみ、緯度経度を取得します。\n\n※「住居表示」の無いポイントは、"
                   "正しく取得されません。\n　取得後に、地図表示にて目視し「ポイント移動」を\n　行ってください。\n\n"),
               vbYesNo) != vbYes)
        return;
    const QString caller = callerForm();
    if (caller != u"SI_T01" && caller != u"SI_S05" && caller != u"SI_KJN")
        return;
    // The fetch works on the state, and the refresh has to follow it for the list to be brought up
    // to date.
    datalist::FetchLatLon(s);
    datalist::RefreshList(s);
}

} // namespace doza
