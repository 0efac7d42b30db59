/*
 * Carries the effect of one input on the rest of the card. A typed value arrives through
 * Z01InputChanged, one written by a rule or button through Z01Put, and the array name and index
 * pick the branch to run. A branch may write further inputs with Z01Put, so rules can nest.
 * Panels, codes and labels are written straight to the card and start no rules. Z01InitPanels has
 * to run first, because two fixed captions are set only there. The loading flag of the shared card
 * session holds back the time refresh. The Enter order, the clear groups and the ini defaults work
 * from tables and index ranges.
 */
#include "cases/development/DevelopmentEntryRules.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

#include "cases/CardHelpers.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DevelopmentCard.h"
#include "cases/development/DevelopmentOps.h"
#include "common/AddressText.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kForm = QStringLiteral("SI_Z01");
const QString kT1 = QStringLiteral("ImT_Z01_1");
const QString kN1 = QStringLiteral("ImN_Z01_1");
const QString kT2 = QStringLiteral("ImT_Z01_2");
const QString kN2 = QStringLiteral("ImN_Z01_2");
const QString kT3 = QStringLiteral("ImT_Z01_3");
const QString kN3 = QStringLiteral("ImN_Z01_3");
const QString kN5 = QStringLiteral("ImN_Z01_5");
const QString kPanel1 = QStringLiteral("MsgPanel_Z01_1");

// The route zigzags between the text and number arrays: ImT_Z01_1(2) leads to ImN_Z01_1(4), which
// leads to ImT_Z01_1(3). Inputs without an entry, such as ImN_Z01_1(1), are left to NextFocus and
// the last index given to it. An index changed here has to stay within kLastIndex.
constexpr EnterMove kEnter[] = {
    {"ImT_Z01_1", 0, "ImN_Z01_1", 0},   {"ImT_Z01_1", 1, "ImN_Z01_1", 1},   {"ImT_Z01_1", 2, "ImN_Z01_1", 4},
    {"ImT_Z01_1", 5, "ImN_Z01_1", 5},   {"ImT_Z01_1", 8, "ImN_Z01_1", 8},   {"ImT_Z01_1", 10, "ImN_Z01_1", 14},
    {"ImT_Z01_1", 11, "ImN_Z01_1", 16}, {"ImT_Z01_1", 12, "ImN_Z01_1", 18}, {"ImT_Z01_1", 13, "ImN_Z01_1", 22},
    {"ImT_Z01_1", 18, "ImN_Z01_1", 24}, {"ImT_Z01_1", 19, "ImN_Z01_1", 27}, {"ImT_Z01_1", 20, "ImN_Z01_1", 30},
    {"ImT_Z01_1", 24, "ImN_Z01_1", 32}, {"ImT_Z01_1", 25, "ImN_Z01_1", 34}, {"ImT_Z01_1", 26, "ImN_Z01_1", 37},
    {"ImT_Z01_1", 27, "ImN_Z01_1", 40}, {"ImT_Z01_1", 28, "ImN_Z01_1", 43}, {"ImT_Z01_1", 29, "", 0},
    {"ImT_Z01_1", 30, "ImT_Z01_1", 6},

    {"ImN_Z01_1", 0, "ImT_Z01_1", 1},   {"ImN_Z01_1", 3, "ImT_Z01_1", 2},   {"ImN_Z01_1", 4, "ImT_Z01_1", 3},
    {"ImN_Z01_1", 7, "ImT_Z01_1", 29},  {"ImN_Z01_1", 12, "ImT_Z01_1", 9},  {"ImN_Z01_1", 15, "ImT_Z01_1", 11},
    {"ImN_Z01_1", 17, "ImT_Z01_1", 12}, {"ImN_Z01_1", 21, "ImT_Z01_1", 13}, {"ImN_Z01_1", 23, "ImT_Z01_1", 14},
    {"ImN_Z01_1", 26, "ImT_Z01_1", 19}, {"ImN_Z01_1", 29, "ImT_Z01_1", 20}, {"ImN_Z01_1", 31, "ImT_Z01_1", 21},
    {"ImN_Z01_1", 32, "ImT_Z01_1", 25}, {"ImN_Z01_1", 36, "ImT_Z01_1", 26}, {"ImN_Z01_1", 39, "ImT_Z01_1", 27},
    {"ImN_Z01_1", 42, "ImT_Z01_1", 28}, {"ImN_Z01_1", 45, "MenuButton", 1},

    {"ImT_Z01_2", 1, "ImN_Z01_2", 0},   {"ImT_Z01_2", 9, "ImN_Z01_2", 1},   {"ImT_Z01_2", 11, "ImN_Z01_2", 3},
    {"ImT_Z01_2", 12, "ImN_Z01_2", 5},  {"ImT_Z01_2", 13, "ImN_Z01_2", 6},  {"ImT_Z01_2", 14, "ImN_Z01_2", 7},
    {"ImT_Z01_2", 24, "ImN_Z01_2", 8},  {"ImT_Z01_2", 25, "MenuButton", 2},

    {"ImN_Z01_2", 0, "ImT_Z01_2", 2},   {"ImN_Z01_2", 2, "ImT_Z01_2", 10},  {"ImN_Z01_2", 4, "ImT_Z01_2", 12},
    {"ImN_Z01_2", 5, "ImT_Z01_2", 13},  {"ImN_Z01_2", 6, "ImT_Z01_2", 14},  {"ImN_Z01_2", 7, "ImT_Z01_2", 15},
    {"ImN_Z01_2", 8, "ImT_Z01_2", 25},

    {"ImN_Z01_3", 4, "ImT_Z01_3", 0},   {"ImN_Z01_3", 6, "ImT_Z01_3", 1},   {"ImN_Z01_3", 7, "ImT_Z01_3", 3},
    {"ImN_Z01_3", 8, "ImT_Z01_3", 6},   {"ImN_Z01_3", 9, "ImT_Z01_3", 8},   {"ImN_Z01_3", 10, "ImT_Z01_3", 10},
    {"ImN_Z01_3", 14, "ImT_Z01_3", 22}, {"ImN_Z01_3", 16, "ImT_Z01_3", 24},

    {"ImT_Z01_3", 0, "ImN_Z01_3", 5},   {"ImT_Z01_3", 2, "ImN_Z01_3", 7},   {"ImT_Z01_3", 5, "ImN_Z01_3", 8},
    {"ImT_Z01_3", 7, "ImN_Z01_3", 9},   {"ImT_Z01_3", 9, "ImN_Z01_3", 10},  {"ImT_Z01_3", 21, "ImN_Z01_3", 11},
    {"ImT_Z01_3", 23, "ImN_Z01_3", 15}, {"ImT_Z01_3", 24, "", 0},

    {"ImT_Z01_4", 0, "ImN_Z01_4", 0},   {"ImT_Z01_4", 1, "ImN_Z01_4", 1},   {"ImT_Z01_4", 2, "ImN_Z01_4", 2},
    {"ImT_Z01_4", 3, "ImN_Z01_4", 4},   {"ImT_Z01_4", 4, "ImN_Z01_4", 5},   {"ImT_Z01_4", 5, "ImN_Z01_4", 6},

    {"ImN_Z01_4", 0, "ImT_Z01_4", 1},   {"ImN_Z01_4", 1, "ImT_Z01_4", 2},   {"ImN_Z01_4", 2, "ImT_Z01_4", 3},
    {"ImN_Z01_4", 4, "ImT_Z01_4", 4},   {"ImN_Z01_4", 5, "ImT_Z01_4", 5},   {"ImN_Z01_4", 6, "ImN_Z01_4", 14},
    {"ImN_Z01_4", 14, "MenuButton", 4}, {"ImN_Z01_4", 15, "MenuButton", 4},

    {"ImN_Z01_5", 2, "ImN_Z01_5", 3},   {"ImN_Z01_5", 3, "ImN_Z01_5", 7},   {"ImN_Z01_5", 8, "ImN_Z01_5", 12},
    {"ImN_Z01_5", 13, "MenuButton", 0}, {"ImN_Z01_5", 16, "MenuButton", 0},
};

// The last index of each input array.
constexpr std::pair<const char *, int> kLastIndex[] = {
    {"ImT_Z01_1", 30}, {"ImN_Z01_1", 45}, {"ImT_Z01_2", 25}, {"ImN_Z01_2", 8},  {"ImT_Z01_3", 24},
    {"ImN_Z01_3", 16}, {"ImT_Z01_4", 5},  {"ImN_Z01_4", 15}, {"ImN_Z01_5", 16},
};

// The last field decides the state on a new screen: Z01InitPanels hides the entries with true and
// shows those with false. A new warning panel needs a line here to start hidden.
constexpr Z01PanelItem kPanels[] = {
    {"MsgPanelKanriNo", 0, 1, true},
    {"MsgWareki", 0, 1, true},
    {"MsgWareki", 1, 1, true},
    {"MsgWareki", 2, 1, true},
    {"MsgWareki", 3, 1, true},
    {"MsgWareki", 4, 1, true},
    {"MsgPanel_Z01_1", 1, 1, true},
    {"MsgPanel_Z01_1", 2, 1, true},
    {"MsgPanel_Z01_1", 5, 1, true},
    {"MsgPanel", 0, 1, true},
    {"MsgPanel", 1, 1, true},
    {"MsgPanel", 2, 1, true},
    {"MsgPanel", 3, 3, true},
    {"MsgPanel", 4, 3, true},
    {"MsgPanel", 5, 3, true},
    {"MsgPanel", 6, 3, true},
    {"MsgPanel_Z01_1", 6, 1, false},
    {"SikuName_Z01_1", 0, 1, false},
    {"Label_KYouseki_Z01_3", 0, 3, false},
    {"Label_Jiten_Syuusei_Z01_5", 0, 5, false},
    {"Label_Jiten_Syuusei_Z01_5", 1, 5, false},
    {"Label_Jiten_Syuusei_Z01_5", 2, 5, false},
};

// The その他 pairs: choice, its text and the panel MsgPanel(panel).
struct SonotaPair {
    // The section also names the array: {1, 22, 24, 2} compares ImT_Z01_1(22) with ImT_Z01_1(24)
    // and answers on MsgPanel(2).
    int section;
    int choice;
    int other;
    int panel;
};
constexpr SonotaPair kSonota[] = {{1, 14, 15, 0}, {1, 16, 17, 1}, {1, 22, 24, 2}, {3, 14, 15, 3},
                                  {3, 16, 17, 4}, {3, 18, 19, 5}, {3, 20, 21, 6}};

// Read from the session at each call, so a rule that runs in the middle of a load sees the current
// state.
bool loading() {
    return developmentCardSession().loading == 1;
}

QString trimmed(const CardBuffer &card, const QString &array, int index) {
    return Trim(card.text(array, index));
}

// Reads section 1 numbers only and drops a fraction toward zero, since the era check is given
// whole years, months and days.
qint32 whole(const CardBuffer &card, int index) {
    return static_cast<qint32>(card.number(kN1, index));
}

bool contains(std::span<const int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Caption and visibility change together: an empty caption both wipes the old text and hides the
// panel, so a rule needs just one call for either outcome.
void showPanel(CardBuffer &card, const QString &array, int index, const QString &caption) {
    card.setText(array, index, caption);
    card.setVisible({array, index}, !caption.isEmpty());
}

void timeRefresh(const Z01EntryHooks &hooks) {
    if (!loading() && hooks.timeRefresh)
        hooks.timeRefresh();
}

void drawingTool(const CardBuffer &card, const Z01EntryHooks &hooks) {
    if (hooks.drawingTool)
        hooks.drawingTool(!card.text(kT1, 0).isEmpty() && card.number(kN1, 0) != 0);
}

// The code goes first, so the rules started by the emptied text already find code 0. It is also
// reset when the text was empty before, a case in which Z01Put runs no rules.
void clearCoded(CardBuffer &card, const QString &array, int index, int section, const Z01EntryHooks &hooks) {
    card.setCode(index, section, 0);
    Z01Put(card, {array, index}, QString(), hooks);
}

// The five era panels: each shown while its date (or either date of a period) is not a valid era date.
void eraChecks(CardBuffer &card) {
    // `era` is an index of ImT_Z01_1, `year` the first of three consecutive indexes of ImN_Z01_1:
    // date(19, 27) takes the era from text 19 and year, month and day from numbers 27, 28 and 29.
    auto date = [&](int era, int year) {
        return IsValidWarekiDate(card.text(kT1, era), whole(card, year), whole(card, year + 1), whole(card, year + 2),
                                 0);
    };
    auto show = [&](int panel, bool ok, const char *caption) {
        showPanel(card, QStringLiteral("MsgWareki"), panel, ok ? QString() : QString::fromUtf8(caption));
    };
    // The price point has just an era and a year on the card, so month and day are filled with 1
    // and the check gets a different last argument, 2 instead of 0.
    show(0, IsValidWarekiDate(card.text(kT1, 1), whole(card, 1), 1, 1, 2), "注：価格年和暦が正しくありません！");
    show(1, date(5, 5), "※調査年月日和暦が正しくありません！");
    // A period shares one panel for both ends, so a single bad date is enough to show it.
    show(2, date(18, 24) && date(19, 27), "※取得時点和暦が正しくありません！");
    show(3, date(25, 34) && date(26, 37), "※造成工事和暦が正しくありません！");
    show(4, date(27, 40) && date(28, 43), "※販売期間和暦が正しくありません！");
}

// MsgPanel_Z01_1(2): what is filled although 事情の有無 says "無", or filled without it; `circumstance` false
// (a change of another input) only hides it.
void circumstanceHint(CardBuffer &card, bool circumstance) {
    QString caption;
    if (circumstance) {
        const QString has = trimmed(card, kT1, 21);
        const bool content = !trimmed(card, kT1, 22).isEmpty();
        const bool limited = !trimmed(card, kT1, 23).isEmpty();
        const bool other = !trimmed(card, kT1, 24).isEmpty();
        // The three tests are not exclusive and the last match wins: with both 22 and 24 filled
        // the caption is "↓その他入力あり". Once that input is emptied, the next check shows the content
        // hint. Any value of input 21 other than "無" or blank gives no hint.
        if (has == u"無") {
            if (content)
                caption = QStringLiteral("↓事情の内容あり");
            if (limited)
                caption = QStringLiteral("↓限定価格あり");
            if (other)
                caption = QStringLiteral("↓その他入力あり");
        } else if (has.isEmpty() && (content || limited || other)) {
            caption = QStringLiteral("↓事情の有無空欄");
        }
    }
    showPanel(card, kPanel1, 2, caption);
}

// 補正率逆転注意: 売急ぎ with a rate above 0, 買進み below 0.
void reversedCheck(CardBuffer &card) {
    const QString kind = trimmed(card, kT1, 22);
    const double rate = card.number(kN1, 32);
    // Only the visibility is set here, as the caption comes from Z01InitPanels. A rate of exactly
    // 0 shows no warning for either kind.
    card.setVisible({kPanel1, 1}, (kind == u"売急ぎ" && rate > 0) || (kind == u"買進み" && rate < 0));
}

void sonotaChecks(CardBuffer &card, int section, int index) {
    for (const SonotaPair &p : kSonota) {
        // Section 1 tests all its pairs whatever the index is, so -1 is a valid argument there.
        // Section 3 tests just the pair that holds the index as choice or as text: 16 and 17 both
        // lead to MsgPanel(4).
        if (p.section != section || (section == 3 && index != p.choice && index != p.other))
            continue;
        const QString array = QStringLiteral("ImT_Z01_%1").arg(section);
        SonotaWarnLabel(card, {QStringLiteral("MsgPanel"), p.panel}, card.text(array, p.other),
                        card.text(array, p.choice));
    }
}

// The municipality's print name (印刷内容 of the prefecture's municipality master).
void municipalityName(CardBuffer &card) {
    Card_ShowMunicipalityName(card, kN1, QStringLiteral("SikuName_Z01_1"));
}

void topLabel(CardBuffer &card) {
    Card_SetTopLabel(card, kForm, {card.text(kT1, 0), card.number(kN1, 0)});
}

// First come the rules of the single input, then the checks shared by all texts of section 1. The
// shared ones come last so that they judge the record after a branch has emptied other inputs.
void textChanged1(CardBuffer &card, int i, const Z01EntryHooks &hooks) {
    if (i == 0) {
        // 管理１: full width, 20 bytes at most; the check only warns.
        showPanel(card, QStringLiteral("MsgPanelKanriNo"), 0, CheckZenkakuText(card.text(kT1, 0), 20, 20, 1));
    } else if (i == 2) {
        topLabel(card);
    } else if (i == 8) {
        if (!loading())
            Z01_CheckTotiShubetu(card);
    } else if (i == 21) {
        if (trimmed(card, kT1, 21) == u"無") {
            // With "無" the rate and the three circumstance inputs lose their meaning and are
            // emptied. Each write re-enters the rules for its own input, which also hides the
            // reversed-rate warning. Inputs 22 to 24 never write input 21, so the nesting ends
            // there. One recompute after the loop covers all four changes.
            Z01Put(card, {kN1, 32}, 0.0, hooks);
            for (int k : {22, 23, 24})
                clearCoded(card, kT1, k, 1, hooks);
            Z01_Recalc(card);
        }
    } else if (i == 22) {
        reversedCheck(card);
    }
    // These are the eras of the price year and of the start dates that Z01_SetTimeCorrectionPeriod
    // reads. Era 18, the other date in the acquisition check, is not among them and starts no
    // refresh.
    if (contains(std::array{1, 19, 25, 26}, i))
        timeRefresh(hooks);
    circumstanceHint(card, i >= 21 && i <= 24);
    sonotaChecks(card, 1, i);
    eraChecks(card);
}

void numberChanged1(CardBuffer &card, int i, const Z01EntryHooks &hooks) {
    if (i == 0) {
        drawingTool(card, hooks);
    } else if (i == 2 || i == 3) {
        municipalityName(card);
    } else if (i == 4) {
        topLabel(card);
    } else if (i == 8 || i == 9) {
        // The ratio is written before the recompute, so the record already holds the value for the
        // new areas when the calculation runs.
        Z01_EffectiveRatio(card);
        Z01_Recalc(card);
    } else if (i == 32) {
        reversedCheck(card);
    }
    // The number side of the same dates: price year 1, then year, month and day at 27 to 29, 34 to
    // 36 and 37 to 39. A date added to the calculators needs its indexes here and its era in
    // textChanged1.
    if (i == 1 || (i >= 27 && i <= 29) || (i >= 34 && i <= 39))
        timeRefresh(hooks);
    eraChecks(card);
}

// Reading and saving both build their keys here, so a changed format would leave values saved
// earlier unread. For condition 15 the keys are "ImT_Z01_2(15)" and "SI_Z01CODE#(2-15)".
QString textKey(int i) {
    return QStringLiteral("ImT_Z01_2(%1)").arg(i);
}
QString codeKey(int i) {
    return QStringLiteral("SI_Z01CODE#(2-%1)").arg(i);
}
const QString kSection = QStringLiteral("SI_Z01-環境");
const QString kDistanceKey = QStringLiteral("ImN_Z01_2(8)");
constexpr int kFirstCondition = 15, kLastCondition = 25, kGas = 20;

} // namespace

CardAddress Z01EnterTarget(const CardBuffer &card, const CardAddress &input) {
    // A row of 0 or more means a grid cell. Cells have no place in the Enter order and get the
    // empty target.
    if (input.row >= 0)
        return {QString(), -1};
    // Stays -1 for an array that is not in kLastIndex, which then also yields the empty target.
    int last = -1;
    for (const auto &[array, index] : kLastIndex)
        if (input.array == QLatin1String(array))
            last = index;
    if (last < 0)
        return {QString(), -1};
    CardAddress to = NextFocus(kEnter, input, last);
    // Section 1's numbers pass over the disabled ones (the time correction while page 5 has one).
    while (to.array == kN1 && !card.enabled(to))
        to = to.index < 45 ? CardAddress{kN1, to.index + 1} : CardAddress{QString(), -1};
    return to;
}

void Z01Put(CardBuffer &card, const CardAddress &input, const QVariant &value, const Z01EntryHooks &hooks) {
    // The old value has to be read before the write, or the comparison below would never find a
    // change.
    const QVariant before = card.value(input);
    card.set(input, value);
    const bool number = input.array.startsWith(QLatin1String("ImN_"));
    // Numbers are compared as doubles, so an empty value and 0 count as equal: the write happens
    // but no rule runs. Texts are compared as strings. Skipping unchanged values also keeps nested
    // writes from repeating rules.
    if (number ? before.toDouble() != value.toDouble() : before.toString() != value.toString())
        Z01InputChanged(card, input, hooks);
}

void Z01InputChanged(CardBuffer &card, const CardAddress &input, const Z01EntryHooks &hooks) {
    if (input.row >= 0)
        return;
    const int i = input.index;
    if (input.array == kT1) {
        textChanged1(card, i, hooks);
    } else if (input.array == kN1) {
        // The next branch lists what Z01_RatioHint reads: the front road, the three side roads,
        // and the zoning and ratio at index 13. The three ImN_Z01_5 inputs further down are the
        // monthly rates of the calculators.
        numberChanged1(card, i, hooks);
    } else if ((input.array == kN2 && i == 0) || (input.array == kN3 && ((i >= 8 && i <= 10) || i == 13)) ||
               (input.array == kT3 && i == 13)) {
        Z01_RatioHint(card);
    } else if (input.array == kT3 && i >= 14 && i <= 21) {
        sonotaChecks(card, 3, i);
    } else if (input.array == kN5 && (i == 2 || i == 7 || i == 12)) {
        timeRefresh(hooks);
    }
}

bool Z01NumberLeft(CardBuffer &card, const CardAddress &input) {
    if (input.row >= 0 || (input.array != kN1 && input.array != u"ImN_Z01_4" && input.array != kN5))
        return false;
    // Most number changes do not recompute by themselves, so the totals catch up here, when the
    // input is left.
    Z01_Recalc(card);
    return true;
}

void Z01InitPanels(CardBuffer &card) {
    for (const Z01PanelItem &p : kPanels)
        card.setVisible({QString::fromUtf8(p.array), p.index}, !p.warning);
    // These two captions never change later; the rules only switch the first panel on and off.
    card.setText(kPanel1, 1, QStringLiteral("補正率逆転注意"));
    card.setText(kPanel1, 6, QStringLiteral("土地の種別"));
}

void Z01RefreshDisplays(CardBuffer &card) {
    municipalityName(card);
    // Passes true so that the stored circumstances are really tested; false would just hide the
    // hint.
    circumstanceHint(card, true);
    reversedCheck(card);
    sonotaChecks(card, 1, -1);
    // Section 3 looks at one pair per call, so each of its pairs is asked for by its choice index.
    for (const SonotaPair &p : kSonota)
        if (p.section == 3)
            sonotaChecks(card, 3, p.choice);
    eraChecks(card);
    Z01_RatioHint(card);
    Z01_CheckTotiShubetu(card);
}

void Z01_CheckTotiShubetu(CardBuffer &card) {
    card.setVisible({kPanel1, 5}, false);
}

std::span<const Z01PanelItem> Z01Panels() {
    return kPanels;
}

bool Z01_CopyKeyToCaseNumber(CardBuffer &card, const Z01EntryHooks &hooks) {
    if (MsgBox(QStringLiteral("管理番号を事例番号へコピーします。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    // Going through Z01Put runs the rules of text 2 and number 4, and both redraw the top label. A
    // part that already matches is not treated as a change, yet the answer is still true.
    Z01Put(card, {kT1, 2}, card.text(kT1, 0), hooks);
    Z01Put(card, {kN1, 4}, card.number(kN1, 0), hooks);
    return true;
}

bool Z01_ClearCaseNumber(CardBuffer &card, const Z01EntryHooks &hooks) {
    if (MsgBox(QStringLiteral("事例番号をクリアします。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    Z01Put(card, {kT1, 2}, QString(), hooks);
    Z01Put(card, {kN1, 4}, 0.0, hooks);
    return true;
}

void Z01_ClearGroup(CardBuffer &card, Z01ClearGroup group, const Z01EntryHooks &hooks) {
    // Both ranges include their last index. SideRoads sets ImN_Z01_3(8..10) to 0 and empties
    // ImT_Z01_3(4..10) with their codes.
    struct Group {
        Z01ClearGroup group;
        int section;
        int firstNumber, lastNumber;
        int firstText, lastText;
    };
    static constexpr Group kGroups[] = {
        {Z01ClearGroup::StandardLot, 1, 16, 19, 12, 12},
        {Z01ClearGroup::BenchmarkLot, 1, 20, 23, 13, 13},
        {Z01ClearGroup::SideRoads, 3, 8, 10, 4, 10},
    };
    for (const Group &g : kGroups) {
        if (g.group != group)
            continue;
        const QString numbers = QStringLiteral("ImN_Z01_%1").arg(g.section);
        const QString texts = QStringLiteral("ImT_Z01_%1").arg(g.section);
        // Each number that really changes runs its rules, so clearing side roads renews the ratio
        // hint once per changed width. No recompute is started from here.
        for (int i = g.firstNumber; i <= g.lastNumber; ++i)
            Z01Put(card, {numbers, i}, 0.0, hooks);
        for (int i = g.firstText; i <= g.lastText; ++i)
            clearCoded(card, texts, i, g.section, hooks);
    }
}

QString Z01_KankyoIniPath() {
    return AddBackslash(AppPath()) + QStringLiteral("KankyoZ01.ini");
}

bool Z01_KankyoRead(CardBuffer &card, const QString &iniPath) {
    // Tested before the question, so the user is not asked to confirm a load that has nothing to
    // read.
    if (!QFileInfo::exists(iniPath)) {
        MsgBox(QStringLiteral("保存済の環境条件規定値はありません！"), vbInformation);
        return false;
    }
    if (MsgBox(QStringLiteral("環境条件の規定値を読込ます。\r\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    for (int i = kFirstCondition; i <= kLastCondition; ++i) {
        QString text = ReadIni(kSection, textKey(i), iniPath);
        QString code = ReadIni(kSection, codeKey(i), iniPath);
        // The gas supply is the one condition whose stored text and code are converted on the way
        // in; both have to be converted so that they still belong together.
        if (i == kGas) {
            text = GasSupplyText(text);
            code = GasSupplyCode(code);
        }
        // Written directly, without Z01Put: Z01InputChanged has no rule for ImT_Z01_2 or for
        // ImN_Z01_2(8). A rule added for them would not run on this path.
        card.setText(kT2, i, text);
        card.setCode(i, 2, Nz_Num(code));
    }
    card.setNumber(kN2, 8, Nz_Num(ReadIni(kSection, kDistanceKey, iniPath)));
    return true;
}

bool Z01_KankyoSave(const CardBuffer &card, const QString &iniPath) {
    if (MsgBox(QStringLiteral("環境条件の規定値として保存します。\r\nよろしいですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return false;
    // Up to 15 significant digits with a point as decimal sign whatever the system locale, so 0.5
    // is stored as "0.5" and 3 as "3".
    auto number = [](double v) { return QString::number(v, 'g', 15); };
    bool written = true;
    for (int i = kFirstCondition; i <= kLastCondition; ++i) {
        // With &= the write runs even after an earlier one failed, where && would skip it. One
        // failure makes the result false, but the other keys are still written. False therefore
        // means either a cancel or an incomplete save.
        written &= WriteIni(kSection, textKey(i), iniPath, card.text(kT2, i)) != 0;
        written &= WriteIni(kSection, codeKey(i), iniPath, number(card.code(i, 2))) != 0;
    }
    written &= WriteIni(kSection, kDistanceKey, iniPath, number(card.number(kN2, 8))) != 0;
    return written;
}

} // namespace doza
