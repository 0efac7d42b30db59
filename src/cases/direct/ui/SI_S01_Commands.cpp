// The direct-method master's own tools and the buttons of its sections.
#include <QLineEdit>
#include <QPushButton>

#include "cases/DirectCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/SentenceRequest.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/calc/ui/SI_IJIKANRI.h"
#include "cases/direct/DirectBulkCreate.h"
#include "cases/direct/DirectMaster.h"
#include "cases/direct/DirectPickLists.h"
#include "cases/direct/DirectRentOps.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/ui/CardFormBinder.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/ui/SI_02_Select.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/CaseServiceLogin.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S01_1");
const QString kN1 = QStringLiteral("ImN_S01_1");

// A button that opens a screen by name stays disabled while the program has no such screen.
struct ScreenButton {
    // The name and index together address one control: the index counts within the control array
    // of that name.
    const char *name;
    int index;
    const char *screen;
};
// The screen names must be the ones sectionButton passes to openByName, or a button would be
// enabled for a different screen than it opens.
constexpr ScreenButton kScreenButtons[] = {
    {"CSCmdBtn_S01_1", 0, "KAN_JireiIchiran"},
    {"CSCmd_MAP", 0, "FrmMapDisp"},
    {"CSCmdBtn_S01_4", 1, "KAN_Kousokouka"},
};

// The sentence dialogs of section 0: the input, its master and the longest sentence.
struct Sentence {
    // The button is an index in CSCmdBtn_S01_1, the target an index in ImT_S01_1. The two number
    // different controls and are not interchangeable.
    int button;
    int target;
    const char *master;
    int maxLen;
};
// Button 1 edits ImT_S01_1(15) with a limit of 225, button 2 edits ImT_S01_1(16) with a limit of
// 40.
constexpr Sentence kSentences[] = {{1, 15, "BUN_065", 225}, {2, 16, "BUN_061", 40}};

} // namespace

// Gives null for a name and index that are not in m_buttons, so the result needs a test before
// use.
QPushButton *SI_S01::button(const QString &name, int index) const {
    const auto it = m_buttons.find({name, index});
    return it == m_buttons.end() ? nullptr : it->second;
}

void SI_S01::connectButtons() {
    connect(&binder(), &CardFormBinder::cellClicked, this, [this](const CardAddress &a) {
        // Only an address with a negative row counts as a button. Clicks on grid cells, whose rows
        // start at 1, are passed over here.
        if (a.row < 0)
            ignoringErrors([&] { sectionButton(a.array, a.index); });
    });
    for (const ScreenButton &b : kScreenButtons)
        card().setEnabled({QString::fromUtf8(b.name), b.index}, ScreenAvailable(QString::fromUtf8(b.screen)));
    // The income grid: entering column 2 or 5 opens its list, any other cell closes the grid's list; a
    // double-click is the cell's re-open request.
    connect(incomeGrid(), &GridModel::LeaveCell, this, [this](int, int, int col, int row, bool *) {
        if (row >= 1 && (col == 2 || col == 5)) {
            // Section 3 is recomputed before the list is set up, so the list opens over current
            // values.
            recompute(QStringLiteral("SI_S01_3"));
            ignoringErrors([&] { setUpList(CardAddress::Cell(QStringLiteral("vaSpread_S01_3"), col, row), true); });
        } else {
            // Tells whether the open list belongs to a given column of this grid. Asking for
            // columns 2 and 5 keeps a list that another field opened from being hidden by a move
            // in the grid.
            const auto serves = [&](int listCol) {
                return S01ListServes(listOwner(), CardAddress::Cell(QStringLiteral("vaSpread_S01_3"), listCol, 1));
            };
            if (serves(2) || serves(5))
                ZpfListBoxHide();
        }
    });
    connect(vaSpread_S01_3, &SpreadWidget::DblClick, this, [this](int col, int row) {
        if (row >= 1)
            reopenRequested(CardAddress::Cell(QStringLiteral("vaSpread_S01_3"), col, row));
    });
}

// An unavailable screen is passed over without a message, so callers need no test of their own.
// They go on with their next step either way.
void SI_S01::openByName(const QString &screen, const QVariantList &args, bool modal) {
    if (!ScreenAvailable(screen))
        return;
    ScreenOpenRequest r{screen, args};
    r.modal = modal;
    OpenScreen(r);
}

// Edits one text field of section 0 in the sentence dialog. A target that is not in kSentences
// opens nothing.
void SI_S01::sentenceDialog(int target) {
    for (const Sentence &s : kSentences) {
        if (s.target != target)
            continue;
        // The dialog is given only its parent; what to edit travels in this shared request. It is
        // taken by reference and must be filled completely before Disp, or values of an earlier
        // call would remain in it.
        CaseSentenceRequest &r = caseSentenceRequest();
        r.gszBunMaster = QString::fromUtf8(s.master);
        r.giBunMaxLen = s.maxLen;
        r.gszBunCaller = QStringLiteral("SI_S01_1");
        r.giBunIndex = target;
        r.gszBunText = card().text(kT1, target);
        const QLineEdit *box = binder().input({kT1, target});
        // The request carries sizes in twips while the widget measures in pixels. A field without
        // an input on the form gives 0 for both sizes.
        r.gsngBunWidth = box ? PixelsToTwips(box->width()) : 0;
        r.gsngBunHeight = box ? PixelsToTwips(box->height()) : 0;
        SI_BUN dialog(this);
        dialog.Disp();
        // Only the edited field passes through the binder again, not the whole card.
        binder().write({kT1, target});
    }
}

// Dispatches on the control's name first and on its index second. The open list is hidden before
// anything else, and a name or index without a branch still ends in refreshLooks.
void SI_S01::sectionButton(const QString &name, int index) {
    ZpfListBoxHide();
    if (name == u"CSCmdBtn_S01_1") {
        if (index == 0) {
            // 抽出: the case data list, then the list of what it found.
            saveCase();
            openByName(QStringLiteral("KAN_JireiIchiran"),
                       {QVariant::fromValue<QObject *>(this), QStringLiteral("直接法"), session().OwnPath(),
                        card().text(kT1, 0), true});
            ZpfSearchReDisp(true);
            ZpfSpdPaneCheck();
        } else if (index == 7) {
            ZpfKanriCall();
        } else {
            // Translates the button index into a target, which sentenceDialog looks up in the same
            // table: index 1 leads to field 15, while an index such as 3 matches no entry and does
            // nothing.
            for (const Sentence &s : kSentences)
                if (s.button == index)
                    sentenceDialog(s.target);
        }
    } else if (name == u"CSCmdBtn_S01_2") {
        S01_RentButton(card(), index, m_slot, opsHooks());
    } else if (name == u"cmdClear_S01_2") {
        // The clear buttons' index is shifted down by 7 before it is handed on: 7 becomes 0 and 8
        // becomes 1.
        S01_UnlinkButton(card(), index - 7, opsHooks());
    } else if (name == u"CSCmdBtn_S01_3") {
        S01_GridRowCommand(card(), index, incomeGrid()->ActiveRow());
    } else if (name == u"CSCmd_MAP") {
        // The card is saved before the map opens, so the stored case matches what is on the
        // screen.
        saveCase();
        openByName(QStringLiteral("FrmMapDisp"), {QVariant::fromValue<QObject *>(this), 0, true});
    } else if (name == u"CSCmdBtn_S01_4") {
        if (index == 0) {
            SI_IJIKANRI dialog(this);
            dialog.Disp(card());
        } else {
            openByName(QStringLiteral("KAN_Kousokouka"),
                       {QVariant::fromValue<QObject *>(this), QStringLiteral("固定"), card().text(kT1, 2),
                        card().number(kN1, 4), card().number(kN1, 5), card().code(3, 1)});
        }
        // Runs after either branch, because section 4 depends on values these tools work on.
        recompute(QStringLiteral("SI_S01_4"));
    }
    refreshLooks();
}

// Shared path of the restore and transfer tools. The opening steps are packed into a function for
// openCaseDialog, which also learns whether to search again afterwards.
void SI_S01::restoreTool(const QString &screen, const QString &callerName, bool fileFormat, bool reSearch) {
    const auto open = [&] {
        gszCallerName() = callerName;
        // The format is 1 only while openByName runs and 0 again right after it, so the opened
        // screen has to read it during that call. Without fileFormat the stored value is left
        // alone.
        if (fileFormat)
            caseStore().giCaseFileFormat = 1;
        openByName(screen, {QVariant::fromValue<QObject *>(this)});
        if (fileFormat)
            caseStore().giCaseFileFormat = 0;
    };
    // The function captures this method's locals by reference. It must be called before
    // openCaseDialog returns and must not be kept for later.
    openCaseDialog(screen, open, reSearch);
}

void SI_S01::bulkCreate() {
    S01BulkHooks hooks;
    // An answer other than 1 gives nullopt, which stays distinct from an empty list, the result
    // when the picker was confirmed with nothing ticked. The ticks are read while the picker still
    // exists.
    hooks.pickLots = [this]() -> std::optional<std::vector<S01BulkLot>> {
        SI_02_Select picker(this);
        if (picker.Disp() != 1)
            return std::nullopt;
        return S01_TickedLots(*picker.vaSpread1()->grid());
    };
    // The bulk run recalculates a lot through the same hook as the card's own approach.
    hooks.lotRecalc = directApproachHooks().lotRecalc;
    hooks.reSearch = [this] { ZpfSearchReDisp(false); };
    S01_BulkCreate(hooks);
    // The run may have touched more than one field, so the whole card goes through the binder.
    binder().writeAll();
}

// Each branch is chosen by the exact text of the id. In the restoreTool branches the last two
// arguments are opposites: a tool that switches the file format does not search again, and one
// that leaves it does.
void SI_S01::toolCommand(const QString &id) {
    if (id == u"ID_印刷") {
        // The typed key is loaded first, so that the print screen works on the case the user
        // entered.
        loadTypedKey();
        openByName(QStringLiteral("Qv_SI_S01_P01"), {QVariant::fromValue<QObject *>(this)});
        session().cardState = 0;
    } else if (id == u"ID_FD復元") {
        restoreTool(QStringLiteral("SI_TXT_REST_Zip"), formName(), false, true);
    } else if (id == u"ID_旧型式FD復元") {
        restoreTool(QStringLiteral("SI_TXT_REST"), formName(), false, true);
    } else if (id == u"ID_RoDezavaシステムのＦＤ復元") {
        restoreTool(QStringLiteral("SI_TXT_REST_Zip"), formName(), true, false);
    } else if (id == u"ID_旧型式RoDezavaシステムのＦＤ復元") {
        restoreTool(QStringLiteral("SI_TXT_REST"), formName(), true, false);
    } else if (id == u"ID_鑑定評価システムのデータを読込") {
        restoreTool(QStringLiteral("KAN_CRD_REST"), formName(), true, false);
    } else if (id == u"ID_鑑定評価システムへデータを転送") {
        restoreTool(QStringLiteral("KAN_CRD_COPY"), formName(), true, false);
    } else if (id == u"ID_データ授受") {
        openCaseDialog(
            QStringLiteral("SI_WizCRD"),
            [this] {
                // The wizard takes the caller's name with a small s, as it always has.
                gszCallerName() = QStringLiteral("SI_s01");
                openByName(QStringLiteral("SI_WizCRD"), {QStringLiteral("直接法"), 6});
            },
            true);
    } else if (id == u"ID_管理・事例番号置換") {
        openCaseDialog(
            QStringLiteral("KAN_JireiKeyChange"),
            [this] { openByName(QStringLiteral("KAN_JireiKeyChange"), {QVariant::fromValue<QObject *>(this)}); },
            true);
    } else if (id == u"ID_標準宅地調書より読込") {
        if (MsgBox(QStringLiteral("標準宅地調書より読み込んでも良いですか？"), vbYesNo | vbQuestion) == vbYes)
            SI_S01_GET_SI_02(card());
    } else if (id == u"ID_収益チェック") {
        // Without a key there is no case to check. This is the one branch that leaves early,
        // before refreshLooks, and it has changed nothing by then.
        if (keyOnCard().IsEmpty()) {
            MsgBox(QStringLiteral("データを呼び出してください！"), vbExclamation);
            return;
        }
        saveCase();
        // Only the value 5 selects 商業. Any other value, including 0 for a field not filled in,
        // counts as 住宅.
        const QString use = card().number(kN1, 4) == 5 ? QStringLiteral("商業") : QStringLiteral("住宅");
        openByName(QStringLiteral("SI_OPT_002_SET"),
                   {QVariant::fromValue<QObject *>(this), use, keyOnCard().kanri1, keyOnCard().kanri2});
    } else if (id == u"ID_収益マスタ一括作成") {
        bulkCreate();
    } else if (id == u"ID_Qv事例ライブラリ") {
        // A coordinate of 0 means none was entered and becomes an empty string: 0 gives "", 135.5
        // gives "135.5".
        auto position = [this](int i) {
            const double v = card().number(QStringLiteral("ImNumber1"), i);
            return v == 0 ? QString() : CStr(v);
        };
        OpenCaselibMap(QString(), QString(), position(0), position(1), QString());
    }
    refreshLooks();
}

} // namespace doza
