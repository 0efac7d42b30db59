/*
 * Carries out the commands of the published-point screen: toolbar ids, numbered buttons, link
 * options, and the adopting, clearing and handing over of a point. Both halves live in one record
 * reached through screen(); kind 1 and kind 2 run the same logic over different input indexes.
 * Handlers change that record first and derive or display from it afterwards, so the order of
 * writing, recompute() and syncFromRecord() matters. Correction factors are held separately in
 * CurrentCorrection(), which is why clearing or adopting a point has to update both places.
 */
#include "approach/ui/MethodScreen.h"
#include "approach/ui/SI_08.h"
#include "approach/ui/SI_08_Internal.h"

#include <QAction>
#include <QPushButton>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CorrectionGrid.h"
#include "approach/PointApproach.h"
#include "cases/points/PointEntryCommands.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"

namespace doza {

using namespace si08;

void SI_08::DoToolCommand(const QString &id) {
    hidePickList();
    // Ids handled by the shared tools end here; an id that matches no branch below does nothing.
    if (sharedTool(id))
        return;
    const LotKey key = screen().KeyFromBoxes();
    if (id == u"ID_画面クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK) {
            ignoringErrors([&] { clearRecord(1); });
            // Stands outside ignoringErrors so the inputs are brought in line with the record even
            // when clearing stops partway.
            syncFromRecord();
        }
    } else if (id == u"ID_印刷") {
        if (ScreenAvailable(QStringLiteral("SI_prn_01")))
            leaveFor(QStringLiteral("SI_prn_01"), {kFormName, key.lotNo, key.lotNo1, key.lotNo2, 0});
    } else if (id == u"ID_印欄一括画面クリア") {
        ignoringErrors([&] { ClearMarkedLots(); });
    } else if (id == u"ID_地域格差補正") {
        SSCommand2Click(0);
    } else if (id == u"ID_設定事項") {
        ChangeSettings(7);
    } else if (id == u"ID_採用公基地図") {
        if (!ScreenAvailable(QStringLiteral("FrmMapDisp")))
            return;
        // The lot is saved only once the map is known to be available, and before the map opens,
        // so a refused command leaves the stored lot untouched.
        saveLot();
        openScreen(QStringLiteral("FrmMapDisp"), {QVariant::fromValue<QObject *>(this), 3}, true);
    }
}

void SI_08::MenuTabClick(int index) {
    MenuTabClicked(index, {.ownTab = 3, .mark = qRgb(192, 0, 0)});
}

void SI_08::SSCommand2Click(int index) {
    hidePickList();
    // The enabled state is tested here because the toolbar also reaches this method, through
    // SSCommand2Click(0); a disabled button therefore blocks the toolbar command too.
    if (!screen().controls.enabled({QStringLiteral("SSCommand2"), index}))
        return;
    // The offsets turn a button index into a kind: 4 and 5 less 3, or 7 and 8 less 6, give 1 and
    // 2. Buttons 0 and 3 share one action because the correction screen receives both halves at
    // once.
    switch (index) {
    case 0:
    case 3:
        ignoringErrors([&] { AreaDifferenceCorrection(); });
        break;
    case 1:
    case 2:
        ShowCardList(index);
        break;
    case 4:
    case 5:
        ClearHalf(index - 3);
        break;
    case 7:
    case 8:
        OpenPointMaster(index - 6);
        break;
    default:
        break;
    }
}

void SI_08::SSCommand3Click(int k) {
    hidePickList();
    if (!screen().controls.enabled({QStringLiteral("SSCommand3"), k}))
        return;
    ClearStandardizationRow(k);
}

void SI_08::Option1Click(int index) {
    if (index < 0 || index > 3)
        return;
    // Options form two pairs, 0 and 1 for the official point, 2 and 3 for the benchmark. Both
    // members of a pair are written, so exactly one ends up checked.
    const int kind = index < 2 ? 1 : 2;
    const int yes = LinkOption(kind);
    screen().setChecked(kOption, yes, index == yes);
    screen().setChecked(kOption, yes + 1, index != yes);
    applyLink(kind);
    // Linking reloads the point from the key already in the inputs and recalculates. Unlinking
    // keeps the values as they stand.
    if (index == yes) {
        const int n = kind == 1 ? 2 : 43, t = kind == 1 ? 1 : 18;
        ignoringErrors([&] {
            GetPoint_SI_08(screen(), kind, screen().number(n), screen().text(t), screen().number(n + 1),
                           screen().number(n + 2));
        });
        recompute();
    }
    syncFromRecord();
}

void SI_08::MapButtonClick(int index) {
    hidePickList();
    if (!screen().controls.enabled({QStringLiteral("MapButton"), index}))
        return;
    openScreen(QStringLiteral("FrmMapDisp"), {QVariant::fromValue<QObject *>(this), index}, true);
}

void SI_08::cmdHyokashoClick(int) {
    // The official point's previous-year report: its price year is era code + era year.
    const double eraCode = screen().number(5), eraYear = screen().number(6);
    // A zero in either part must stop here, because the sum is passed on as the year: 0 and 31
    // would go out as 31.
    if (eraCode == 0 || eraYear == 0) {
        MsgBox(QStringLiteral("公示地の価格年が指定されていません！"), vbExclamation | vbOKOnly);
        return;
    }
    const double no = screen().number(2), no1 = screen().number(3), no2 = screen().number(4);
    if (RTrimBlanks(screen().text(1)).isEmpty() && no1 == 0 && no2 == 0) {
        MsgBox(QStringLiteral("標準地番号が指定されていません！"), vbExclamation | vbOKOnly);
        return;
    }
    OpenPrevYearReport(int(eraCode + eraYear), int(titleInfo().prefectureNo), int(no), int(no1), int(no2));
}

// --- the halves ---

void SI_08::ClearHalf(int kind) {
    const QString question = kind == 1 ? QStringLiteral("標準地のデータをクリアしても良いですか？")
                                       : QStringLiteral("基準地のデータをクリアしても良いですか？");
    if (MsgBox(question, vbQuestion | vbOKCancel) != vbOK)
        return;
    ClearMapPoint(kind);
}

// Empties one half without asking; ClearHalf puts the question first. Each half owns two separate
// index ranges for texts and two for numbers. Together the halves cover texts 1 to 48 and numbers
// 2 to 105, so text 0 and numbers 0 and 1 survive.
void SI_08::ClearMapPoint(int kind) {
    CardBuffer &c = screen().controls;
    auto clearTexts = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            screen().setText(i, QString());
    };
    auto clearNumbers = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            screen().setNumber(i, 0);
    };
    if (kind == 1) {
        clearTexts(1, 17);
        clearTexts(35, 41);
        clearNumbers(2, 42);
        clearNumbers(84, 94);
    } else {
        clearTexts(18, 34);
        clearTexts(42, 48);
        clearNumbers(43, 83);
        clearNumbers(95, 105);
    }
    // Kind 1 gives targets 0 and 1, kind 2 gives 2 and 3.
    for (int i : {2 * (kind - 1), 2 * (kind - 1) + 1})
        c.setNumber(kTarget, i, 0);
    screen().setChecked(kMark, kind - 1, false);
    const int yes = LinkOption(kind);
    screen().setChecked(kOption, yes, false);
    screen().setChecked(kOption, yes + 1, false);
    // Going through the handler with the unlinked option also runs applyLink, and does not load a
    // point into the half just emptied.
    Option1Click(yes + 1);
    ignoringErrors([&] { Clear_SI_HOSEI_Jirei(CurrentCorrection(), kind == 1 ? 6 : 7); });
    recompute();
}

void SI_08::AdoptMapPoint(int kind, double no, const QString &number, double no1, double no2) {
    const int n = kind == 1 ? 2 : 43, t = kind == 1 ? 1 : 18;
    screen().setNumber(n, no);
    screen().setText(t, number);
    screen().setNumber(n + 1, no1);
    screen().setNumber(n + 2, no2);
    // The key as the inputs now hold it.
    const double keyNo = screen().number(n), key1 = screen().number(n + 1), key2 = screen().number(n + 2);
    const QString key = screen().text(t);
    GetPoint_SI_08(screen(), kind, keyNo, key, key1, key2);
    ignoringErrors([&] { LoadHosei_KJN(CurrentCorrection(), kind, keyNo, key, key1, key2); });
    recompute();
    // The options are set directly because Option1Click would load the point and recalculate a
    // second time.
    const int yes = LinkOption(kind);
    screen().setChecked(kOption, yes, true);
    screen().setChecked(kOption, yes + 1, false);
    applyLink(kind);
    syncFromRecord();
}

void SI_08::OpenPointMaster(int kind) {
    if (!linked(kind)) {
        MsgBox(kind == 1 ? QStringLiteral("公示地ｶｰﾄﾞとの連動を｢する｣にしてください。")
                         : QStringLiteral("基準地ｶｰﾄﾞとの連動を｢する｣にしてください。"),
               vbExclamation | vbOKOnly);
        return;
    }
    const int n = kind == 1 ? 2 : 43, t = kind == 1 ? 1 : 18;
    const double no = screen().number(n), no1 = screen().number(n + 1), no2 = screen().number(n + 2);
    const QString name = screen().text(t);
    // One filled part of the key is enough to go on; only a wholly empty key counts as no point
    // chosen.
    if (no == 0 && RTrimBlanks(name).isEmpty() && no1 == 0 && no2 == 0) {
        MsgBox(kind == 1 ? QStringLiteral("先に公示地を選択してください。")
                         : QStringLiteral("先に基準地を選択してください。"),
               vbExclamation | vbOKOnly);
        return;
    }
    // The point's key travels through the target screen's key map, not the arguments, so it has to
    // be in place before leaveFor.
    QVariantMap &keys = ScreenKeys(QStringLiteral("SI_KJN"));
    keys[QStringLiteral("番号№")] = no;
    keys[QStringLiteral("番号")] = name;
    keys[QStringLiteral("番号1")] = no1;
    keys[QStringLiteral("番号2")] = no2;
    menuContext().giReturnScreen = 15;
    menuContext().giMenuScreenNo = qint16(kind == 1 ? 10 : 11);
    leaveFor(QStringLiteral("SI_KJN"), {kFormName, PointWord(kind)});
}

void SI_08::AreaDifferenceCorrection() {
    if (!ScreenAvailable(QStringLiteral("SI_HOSEI")))
        return;
    CorrectionScreen &h = CurrentCorrection();
    GridModel &points = h.cases[CorrectionScreen::kPointList];
    // Row j of the point list receives half j: columns 1 to 4 hold the key, columns 5 to 9 five
    // consecutive numbers, 8 to 12 for the official point and 49 to 53 for the benchmark.
    for (int j : {1, 2}) {
        const int n = j == 1 ? 2 : 43, t = j == 1 ? 1 : 18, price = j == 1 ? 8 : 49;
        const std::pair<int, QString> cells[] = {
            {1, CStr(screen().number(n))},         {2, screen().text(t)},
            {3, CStr(screen().number(n + 1))},     {4, CStr(screen().number(n + 2))},
            {5, CStr(screen().number(price))},     {6, CStr(screen().number(price + 1))},
            {7, CStr(screen().number(price + 2))}, {8, CStr(screen().number(price + 3))},
            {9, CStr(screen().number(price + 4))},
        };
        for (const auto &[col, text] : cells)
            points.SetText(col, j, text);
        // Gives 32 for the official point and 36 for the benchmark. A half whose first price input
        // is 0 loses its factor texts in three columns, 32 to 34 or 36 to 38, from row 2 down. The
        // mark is written after that, so the clearing cannot remove it.
        const int first = 4 * j + 28;
        if (screen().number(price) == 0)
            h.factor.ClearText(GridBlock(first, 2, first + 2, CorrectionScreen::kRows));
        h.factor.SetText(first, kAreaMarkRow,
                         screen().checked(kMark, j - 1) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    points.SetText(14, 1, CStr(screen().controls.number(kTarget, 1)));
    points.SetText(14, 2, CStr(screen().controls.number(kTarget, 3)));
    h.caller = kFormName;
    setEnabled(false);
    openScreen(QStringLiteral("SI_HOSEI"), {QVariant::fromValue<QObject *>(this), 3, ShownLotIsTopLevel()}, false);
}

void SI_08::ClearStandardizationRow(int k) {
    if (k < 0 || k > 11)
        return;
    if (MsgBox(QStringLiteral("内訳をクリアしても良いですか？"), vbYesNo | vbInformation | vbDefaultButton2) != vbYes)
        return;
    // k 0 to 5 are the official rows, 6 to 11 the benchmark rows. For k = 8, kind is 2 and row is
    // 2, giving condition HalfText(37, 2), code HalfNumber(27, 2) and text HalfText(10, 2). Row 5
    // breaks the pattern: its code and text come from 93 and 41.
    const int kind = k < 6 ? 1 : 2;
    const int row = k % 6; // 0..5
    const int condition = HalfText(35 + row, kind);
    const int code = HalfNumber(row < 5 ? 23 + 2 * row : 93, kind);
    const int text = HalfText(row < 5 ? 8 + row : 41, kind);
    screen().setText(condition, QString());
    screen().setText(text, QString());
    screen().setNumber(code, 0);
    screen().setNumber(code + 1, 0);
    recompute();
}

void SI_08::ClearMarkedLots() {
    GridModel &list = lotList();
    if (markedRows() == 0) {
        MsgBox(QStringLiteral("クリアするデータに印をつけてください！"), vbExclamation | vbOKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("印のついているデータをクリアします。\r\nよろしいですか？"), vbQuestion | vbOKCancel) !=
        vbOK)
        return;
    // Clearing loads other lots, so the active row is kept to return to it afterwards; a value
    // below 1 means there is no row to show again.
    const int remembered = list.ActiveRow();
    // The shown lot's own edits are kept before the loop loads other lots.
    saveLot();
    int failed = 0;
    const int count = clearMarkedRecords(&failed);
    if (remembered >= 1)
        showListRow(remembered);
    syncFromRecord();
    // Reported last, when the remembered lot is back on screen, with failures counted apart from
    // the cleared lots.
    method::ReportClearedLots(count, failed);
}

} // namespace doza
