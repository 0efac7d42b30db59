/*
 * Carries the determination screen's logic on a DecisionEntry. Values pass between the record and
 * a CardBuffer, while limits, messages, notes and focus moves are answered from fixed tables and
 * the settings. In the breakdown, a comparison-table lookup supplies the differences in column 10,
 * which are totalled apart from the decided column 9; Copy_Vovov carries column 10 into 9, and
 * Uchiwake_Set turns column 9 into the breakdown text. A change to the entry reaches the controls
 * only when DecisionToControls runs again.
 */
#include "determination/DecisionScreen.h"

#include <array>

#include "factors/ComparisonTable.h"
#include "cases/CardBuffer.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "factors/FactorLookup.h"
#include "lots/DecisionRecord.h"
#include "lots/IndividualityRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kText = QStringLiteral("ImText1");
const QString kNumber = QStringLiteral("ImNumber1");
constexpr int kTokyoStyle = 3; // "2027rivuvi様式"
constexpr int kRurStyle = 4;   // "H21rur様式"
// Indexed by set, giving the ImText1 index; DecisionTextIndex and DecisionTextSet both read it, so
// the two directions cannot drift apart.
constexpr int kTextOfSet[kDecisionTextSets] = {5, 1, 2, 3, 4};

double cellNumber(const GridModel &grid, int col, int row) {
    return Nz_Num(grid.GetText(col, row));
}

// Styles of the 2027 report forms print the standard and appraised texts in narrower boxes.
bool narrowStyle(int summaryStyleNo) {
    return summaryStyleNo == 3 || summaryStyleNo == 6 || summaryStyleNo == 7;
}

// bytes and lines limit the printed box, with a full-width character counting as two bytes: 54
// characters make 108. maxLength limits the input separately and can be larger than their product,
// as in kStandardB, where 92 times 9 is 828 but 1560 bytes may be typed. The Off and On sizes
// belong to the normal and the large font.
struct LimitRow {
    int bytes, lines;
    const char *note;
    int maxLength, wOff, hOff, wOn, hOn;
};
constexpr LimitRow kMarket{108, 9, "※１行に全角５４文字、９行まで", 972, 9855, 1755, 13065, 2115};
constexpr LimitRow kRateNote{20, 6, "※１行に全角１０文字、６行まで", 120, 1980, 1230, 2520, 1455};
constexpr LimitRow kBreakdown{44, 3, "※１行に全角２２文字、３行まで", 200, 4065, 630, 5370, 765};
constexpr LimitRow kStandardA{120, 13, "※１行に全角６０文字、１３行まで", 1560, 10980, 2535, 14520, 3015};
constexpr LimitRow kStandardB{92, 9, "※１行に全角４６文字、９行まで", 1560, 8400, 1755, 11145, 2115};
constexpr LimitRow kAppraisedA{96, 7, "※１行に全角４８文字、７行まで", 672, 8775, 1395, 11610, 1710};
constexpr LimitRow kAppraisedB{24, 11, "※１行に全角１２文字、１１行まで", 672, 2325, 2115, 3000, 2565};

// "+" before positive rates, one decimal.
QString signedRate(double rate) {
    // The format itself supplies only a minus sign, so the plus is added by hand: 2.5 becomes
    // "+2.5" and -3 becomes "-3.0".
    const QString t = VbFormat(rate, QStringLiteral("0.0"));
    return rate > 0 ? QStringLiteral("+") + t : t;
}

// The target points at the grid inside the entry, so the entry must outlive it. The use district
// comes from the lot's block, but the table name from the settings.
LookupTarget lookupTarget(DecisionEntry &entry) {
    LookupTarget t{LookupScreen::Determination};
    t.grid = &entry.block.breakdown;
    t.useDistrict = entry.block.useDistrict;
    t.tableName = gtSettings().AdoptedTableName;
    return t;
}

} // namespace

// --- the record in the controls ---

void DecisionToControls(const DecisionEntry &entry, CardBuffer &controls) {
    for (int i = 0; i < int(entry.number.size()); ++i)
        controls.setNumber(kNumber, i, entry.number[size_t(i)]);
    for (int i : {0, 1, 2, 3, 5})
        controls.setText(kText, i, entry.text[size_t(i)]);
    controls.setText(kText, 4, entry.block.tokyoBreakdownText);
    controls.setNumber(QStringLiteral("Check2"), 0, entry.entered ? 1 : 0);
}

void DecisionFromControls(const CardBuffer &controls, DecisionEntry &entry) {
    for (int i = 0; i < int(entry.number.size()); ++i)
        entry.number[size_t(i)] = controls.number(kNumber, i);
    // Index 4 is left out in both directions because that control belongs to the block's breakdown
    // text; entry.text[4] is neither shown nor overwritten.
    for (int i : {0, 1, 2, 3, 5})
        entry.text[size_t(i)] = controls.text(kText, i);
    entry.block.tokyoBreakdownText = controls.text(kText, 4);
    entry.entered = controls.number(QStringLiteral("Check2"), 0) != 0;
}

// --- texts ---

int DecisionTextIndex(int set) {
    return set >= 0 && set < kDecisionTextSets ? kTextOfSet[set] : -1;
}

int DecisionTextSet(int textIndex) {
    for (int set = 0; set < kDecisionTextSets; ++set)
        if (kTextOfSet[set] == textIndex)
            return set;
    return -1;
}

// The style picks the row for sets 1 and 2 only: set 1 under style 6 gives 92 bytes by 9 lines,
// under style 4 it gives 120 by 13. The font switch changes the box and font size, never the
// character limits.
DecisionTextLimits DecisionTextLimitsFor(int set, int summaryStyleNo, bool largeFont) {
    const bool narrow = narrowStyle(summaryStyleNo);
    const LimitRow *row = nullptr;
    switch (set) {
    case 0:
        row = &kMarket;
        break;
    case 1:
        row = narrow ? &kStandardB : &kStandardA;
        break;
    case 2:
        row = narrow ? &kAppraisedB : &kAppraisedA;
        break;
    case 3:
        row = &kRateNote;
        break;
    case 4:
        row = &kBreakdown;
        break;
    default:
        // The default has 0 bytes per line, which DecisionTextMessage takes as no limit to check.
        return {};
    }
    DecisionTextLimits l;
    l.bytesPerLine = row->bytes;
    l.lines = row->lines;
    l.note = QString::fromUtf8(row->note);
    l.maxLength = row->maxLength;
    l.widthTwips = largeFont ? row->wOn : row->wOff;
    l.heightTwips = largeFont ? row->hOn : row->hOff;
    l.fontSize = largeFont ? 11 : 9;
    return l;
}

QString DecisionTextMessage(const QString &text, const DecisionTextLimits &limits) {
    if (limits.bytesPerLine <= 0)
        return {};
    // The total allowed is bytes times lines, for set 0 108 times 9, or 972; the line width and
    // the line count are passed along as well.
    const QString m = CheckTextLength(text, double(limits.bytesPerLine) * limits.lines, qint16(limits.bytesPerLine),
                                      qint16(limits.lines));
    // Only these two messages count as over the limit; any other answer of CheckTextLength is
    // dropped and the text is treated as fitting.
    if (m == QString::fromUtf8(kMsgTooManyChars) || m == QString::fromUtf8(kMsgTooManyLines))
        return m;
    return {};
}

QString DecisionSentenceMaster(int set) {
    static const char *const masters[] = {"sibn_015", "sibn_012", "sibn_013", "sibn_014"};
    // The bound is 4 and not kDecisionTextSets, because the last set has no master in the array.
    return set >= 0 && set < 4 ? QString::fromLatin1(masters[set]) : QString();
}

QString DecisionPriceSymbol(const QString &toolId) {
    static const std::array<std::pair<const char *, const char *>, 11> symbols = {{
        {"ID_比準価格", "＄Ｊ"},
        {"ID_収益価格", "＄Ｓ"},
        {"ID_積算価格", "＄Ｇ"},
        {"ID_公示価格", "＄Ｏ"},
        {"ID_基準価格", "＄Ｃ"},
        {"ID_標準価格", "＄Ｈ"},
        {"ID_個性率", "＄Ｒ"},
        {"ID_㎡鑑定価格", "＄Ｋ"},
        {"ID_地積", "＄Ｍ"},
        {"ID_総額", "＄Ｔ"},
        {"ID_円／㎡", "円／㎡"},
    }};
    for (const auto &[id, symbol] : symbols)
        if (toolId == QString::fromUtf8(id))
            return QString::fromUtf8(symbol);
    return {};
}

bool TakesPriceSymbols(int textIndex) {
    return textIndex == 1 || textIndex == 2 || textIndex == 5;
}

// Enter follows short chains: ImText1(0) leads to ImNumber1(0), then (1), then the title;
// ImNumber1(6) or (7) leads to (2), and (2) or (8) to ImText1(1), where the focus stays. A control
// name other than ImText1 is handled as ImNumber1.
std::pair<QString, int> DecisionEnterNext(const QString &control, int index) {
    if (control == kText) {
        if (index == 0)
            return {kNumber, 0};
        if (index == 4)
            return {kText, 5};
        return {kText, index};
    }
    switch (index) {
    case 0:
        return {kNumber, 1};
    case 1:
        return {QStringLiteral("SSPanelTabTitle"), 0};
    case 2:
    case 8:
        return {kText, 1};
    case 6:
    case 7:
        return {kNumber, 2};
    default:
        return {kNumber, index};
    }
}

// --- settings-dependent parts ---

QString DecisionPriceNote(int category) {
    const SettingsRecord &s = gtSettings();
    // Guards both array reads below, which are offset differently: category 2 reads
    // TopThreeDigits[1] and PriceRoundMethod[3].
    if (category < 1 || category > 3)
        return {};
    const QString head =
        s.TopThreeDigits[category - 1] == 1 ? QStringLiteral("上３桁表示") : QStringLiteral("詳細設定");
    // The method words of the price kinds stand one column right of the kind (as RoundByMethodName reads them).
    return head + QStringLiteral("|") + s.PriceRoundMethod[category + 1];
}

QString DecisionCombinationNote() {
    const int column = DecisionTokyoStyle() ? 5 : 6;
    const SettingsRecord &s = gtSettings();
    return s.FactorRules(column, 1) + QStringLiteral(" | ") + s.FactorRules(column, 2) + QStringLiteral(" | ") +
           s.FactorRules(column, 3);
}

bool DecisionTokyoStyle() {
    return gtSettings().SummaryStyleNo == kTokyoStyle;
}

bool DecisionRurStyle() {
    return gtSettings().SummaryStyleNo == kRurStyle;
}

QString ParentTextNote(int which) {
    const SettingsRecord &s = gtSettings();
    const int skip = which == 0 ? s.GroupSkipMarket : s.GroupSkipAdjustment;
    return skip != 0 ? QStringLiteral("親の文章を複写しない") : QStringLiteral("親の文章を複写する");
}

bool ChildTextEditable(int which) {
    const SettingsRecord &s = gtSettings();
    // Editing needs exactly the value 1, while ParentTextNote announces "not copied" for every
    // nonzero value.
    return (which == 0 ? s.GroupSkipMarket : s.GroupSkipAdjustment) == 1;
}

LookupTarget DecisionLookupTarget(DecisionEntry &entry) {
    return lookupTarget(entry);
}

QString Get_Joken(int row) {
    return LookupCondition(LookupScreen::Determination, row);
}

// --- the breakdown ---

void DecisionLookup(DecisionEntry &entry, std::optional<int> row) {
    // Without a row the empty optional is passed on, which makes the lookup cover all item rows.
    Get_Kakusa(DecisionLookupTarget(entry), std::nullopt, row);
}

void DecisionBreakdownEdited(DecisionEntry &entry, int col, int row) {
    if (row < IndividualityBlock::kFirstFactorRow)
        return;
    // The lookup has to come first, since it renews the column 10 value that the total then
    // includes. The decided column is not totalled here, because it changes only by direct entry,
    // Copy_Vovov or clearing.
    if (col >= 5 && col <= 8) {
        DecisionLookup(entry, row);
        TotalDecisionRates(entry, 1);
    } else if (col == 10) {
        TotalDecisionRates(entry, 1);
    } else if (col == 9) {
        TotalDecisionRates(entry, 2);
    }
}

void Copy_Vovov(DecisionEntry &entry) {
    GridModel &g = entry.block.breakdown;
    // Covers every row down to the end of the grid and overwrites decided rates entered by hand.
    // The total waits until the loop is done, and only that of column 9 is needed because column
    // 10 is just read.
    for (int row = IndividualityBlock::kFirstFactorRow; row <= g.MaxRows(); ++row)
        g.SetText(9, row, RateCellText(cellNumber(g, 10, row)));
    TotalDecisionRates(entry, 2);
}

void ClearDecisionDifferences(DecisionEntry &entry) {
    // The clearing must precede both totals, or they would still be built from the old rates.
    SetupDecisionGrid(entry, 2);
    TotalDecisionRates(entry, 1);
    TotalDecisionRates(entry, 2);
}

void RecalcDecisionDifferences(DecisionEntry &entry) {
    DecisionLookup(entry);
    // Only the comparison total is renewed; decided rates stay until Copy_Vovov is called.
    TotalDecisionRates(entry, 1);
}

// Lists the nonzero rates, the Tokyo rows first and then the decided rates of the breakdown. For
// example, 規模 at 2 and 形状 at -3 with the condition 不整形 give "規模 +2.0 ，形状 不整形 -3.0".
QString DecisionBreakdownText(const IndividualityBlock &block, bool tokyo) {
    QStringList pieces;
    if (tokyo) {
        const GridModel &t = block.tokyoRows;
        for (int row = 1; row <= t.MaxRows(); ++row)
            if (const double rate = cellNumber(t, 4, row); rate != 0)
                pieces << Trim(t.GetText(3, row)) + QStringLiteral(" ") + signedRate(rate);
    }
    const GridModel &g = block.breakdown;
    // Bounded by the number of factor items and not by MaxRows, so rows below the items never
    // enter the text.
    for (int row = IndividualityBlock::kFirstFactorRow;
         row < IndividualityBlock::kFirstFactorRow + IndividualityBlock::kFactorItems; ++row) {
        const double rate = cellNumber(g, 9, row);
        if (rate == 0)
            continue;
        const QString item = Trim(g.GetText(2, row));
        QString piece = item;
        // These three items appear with name and rate alone; the others also show their condition
        // from column 7.
        if (item != u"規模" && item != u"間口" && item != u"奥行")
            piece += QStringLiteral(" ") + Trim(g.GetText(7, row));
        pieces << piece + QStringLiteral(" ") + signedRate(rate);
    }
    return pieces.join(QStringLiteral(" ，"));
}

bool Uchiwake_Set(DecisionEntry &entry) {
    const QString text = DecisionBreakdownText(entry.block, DecisionTokyoStyle());
    if (text.isEmpty())
        return false;
    // The text goes into this field in either style, whatever its name suggests, and
    // DecisionToControls shows it as ImText1(4). An earlier text is replaced completely, not
    // extended.
    entry.block.tokyoBreakdownText = text;
    return true;
}

QStringList TokyoGroupList() {
    return {QStringLiteral("街路"), QStringLiteral("交通"), QStringLiteral("環境"), QStringLiteral("行政"),
            QStringLiteral("その他")};
}

QStringList TokyoItemList(const QString &group) {
    // The items of a group are split at the ASCII comma, so an item name must not contain one; the
    // full-width colon and the middle dot are fine. 画地 has items here although TokyoGroupList does
    // not offer it.
    static const std::array<std::pair<const char *, const char *>, 6> items = {{
        {"街路", "系統・連続性,幅員,舗装の状態,歩道の状態"},
        {"交通", "最寄り駅への接近性,最寄りバス停への接近性,最寄り駅の性格,商業施設への接近性,公共施設への接近性"},
        {"環境", "日照・通風等,地質・地盤・地勢等,隣接不動産等周囲の状態,居住環境,用途の多様性,繁華性の程度,"
                 "供給処理施設の状態,危険・嫌悪施設への接近性"},
        {"行政", "用途地域,その他地域・地区等,建蔽率,容積率"},
        {"画地", "規模,間口・奥行の関係,形状,方位：北,方位：北東,方位：東,方位：南東,方位：南,方位：南西,方位：西,"
                 "方位：北西,高低差,角地,準角地,二方路,三方路,四方路,中間画地,セットバック,間口狭小,奥行長大"},
        {"その他", "将来性,市場性"},
    }};
    // Cell text may carry blanks, so it is trimmed before the exact comparison; an unknown group
    // gives an empty list.
    const QString g = Trim(group);
    for (const auto &[name, list] : items)
        if (g == QString::fromUtf8(name))
            return QString::fromUtf8(list).split(QLatin1Char(','));
    return {};
}

// Works in two steps: SI_YOU_2.MDB must hold the item for this district and sheet, and only then
// are the headings read from SI_HJN.MDB. Whenever a step finds nothing, the list is returned
// empty.
QStringList ConditionPickList(const QString &item, const QString &useDistrict, const QString &tableName) {
    QStringList lines;
    const QString youPath = LotFilePath(QStringLiteral("SI_YOU_2.MDB"));
    const QString hjnPath = LotFilePath(QStringLiteral("SI_HJN.MDB"));
    if (useDistrict.isEmpty() || !FileExists(youPath) || !FileExists(hjnPath))
        return lines;
    QString sheetItem;
    WithOpenDatabase(youPath, [&](Database &db) {
        // Selects the same column it filters on, so the query serves as a test for the row;
        // sheetItem stays empty when there is none.
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 要因項目 FROM サブテーブル1 WHERE 要因項目 = ? AND 用途区域 = ? AND 書式名 = ?"),
            RecordsetType::Snapshot, {item, useDistrict, tableName});
        if (!rs.IsEOF())
            sheetItem = Nz_Str(rs.Value(QStringLiteral("要因項目")));
        rs.Close();
    });
    if (sheetItem.isEmpty())
        return lines;
    WithOpenDatabase(hjnPath, [&](Database &db) {
        HijunTableKey key;
        key.gszHjnYoutoKuiki = useDistrict;
        // An empty name is replaced only in this key; the sheet query above receives the name as
        // given.
        key.gszHjnHijunName = tableName.isEmpty() ? QStringLiteral("2027標準") : tableName;
        key.gszHjnJoken = QStringLiteral("画地条件");
        key.gszHjnKomokuName = sheetItem;
        const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key);
        // Leaves only the lambda, so the function still returns its empty list.
        if (!header || header->category == 2 || header->headingRows <= 0)
            return;
        // Blank headings are dropped, so a line's position is not its heading row: titles A, blank
        // and C give two lines, with C second.
        for (const HijunHeading &h : ReadHijunHeadings(db, key, header->headingRows))
            if (!h.title.isEmpty())
                lines << h.title;
    });
    return lines;
}

} // namespace doza
