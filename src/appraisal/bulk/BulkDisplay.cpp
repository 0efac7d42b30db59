/*
 * Fills the summary panel of one lot with prices, sales cases, income, cost, reference points and
 * correction data, and hands single cells and fields out as text. Load does the work: it clears
 * the panel, brings the lot's records up to date where their inputs changed, runs the loaders and
 * then derives the percentages from the cells just filled. The loaders meet in m_screen and the
 * grids, where one stores a value that a later one reads, so their order matters. The correction
 * screen is shared with other code through CurrentCorrection(). Its part can be postponed in
 * m_correctionLeft, which LoadPendingCorrection must finish before the panel moves to another lot.
 */
#include "appraisal/bulk/BulkDisplay.h"

#include <QHash>
#include <optional>

#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "approach/GridCellTables.h"
#include "approach/SalesComparison.h"
#include "chain/CostRecalc.h"
#include "chain/IncomeRecalc.h"
#include "chain/LotChainStamp.h"
#include "chain/LotChecks.h"
#include "chain/LotRecalc.h"
#include "chain/PointRecalc.h"
#include "chain/SalesRecalc.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "factors/ComparisonTable.h"
#include "grid/GridTypes.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");
// Both names stand for three option marks, indexes 0 to 2 for the methods 1 to 3 of the income and
// cost records. A mark is held as the number 1 or 0, together with a colour.
const QString kOptIncome = QStringLiteral("SSOpt1_06");
const QString kOptCost = QStringLiteral("SSOpt1_07");

// How the panel shows a number: amounts in yen with separators, areas with two decimals, rates and the
// other figures as the record holds them.
QString Yen(double v) {
    return VbFormat(v, QStringLiteral("#,##0"));
}
QString Area(double v) {
    return VbFormat(v, QStringLiteral("#,##0.00"));
}
QString Plain(double v) {
    return CStr(v);
}
QString OneDecimal(double v) {
    return VbFormat(v, QStringLiteral("0.0"));
}
// The value a cell shows, read back as a number ("1,234" reads 1234).
double CellNumber(const GridModel &g, int col, int row) {
    return Nz_Num(g.GetText(col, row));
}

// Writes just the listed columns of the row; a column left out keeps the text it had, which is how
// some captions stay blank.
void SetHeaders(GridModel &g, int row, std::initializer_list<std::pair<int, const char *>> headers) {
    for (const auto &[col, text] : headers)
        g.SetText(col, row, U(text));
}

// Reads the lot's row of 主テーブル of a work-folder file; nothing without the file or the row.
template <class Read> void WithLotMainRow(const QString &path, const LotKey &key, Read &&read) {
    // The callback runs at most once. When the file or the row is missing the cells keep what
    // clearPanel left in them, so a loader needs no branch of its own for a lot without a record.
    if (!FileExists(path))
        return;
    LotTransaction scope; // joins the load's reads; only read, so no transaction is begun for it
    Database *db = scope.OpenToRead(path);
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(kMain, RecordsetType::Table);
    if (SeekLot(rs, key))
        read(rs);
    rs.Close();
    scope.Commit();
}

// The correction grid's layout holds until its inputs change; without the comparison table beside the factor set
// it is tried at every load, and tells the user the table is missing.
bool CorrectionLayoutKeepable() {
    // False in one case: SI_YOU_4.MDB is there and the comparison table is not. With neither file,
    // or with both, the layout may be kept. Load also uses the answer to decide whether the
    // correction grid can be postponed.
    return !FileExists(LotFilePath(QStringLiteral("SI_YOU_4.MDB"))) || FileExists(ComparisonTablePath());
}

QString Str(const Recordset &rs, const QString &field) {
    return Nz_Str(rs.Value(field));
}
double Num(const Recordset &rs, const QString &field) {
    return Nz_Num(rs.Value(field));
}

} // namespace

// Scans once from left to right and writes the two results only after the whole text has matched,
// so on false the caller's variables are unchanged. " ImNum02 ( 1 ) " gives "ImNum02" and 1;
// "ImNum02()", "ImNum02(-1)" and "ImNum02(1)x" are refused.
bool SplitControlName(const QString &control, QString &name, int &index) {
    // "name(index)" with blanks around each part, read without a pattern match: the panel's sync and each printed
    // page ask for dozens of fields.
    const QStringView c(control);
    // The position is shared by the lambdas below, which capture it by reference. They must
    // therefore be called in the order of the parts: name, opening bracket, digits, closing
    // bracket.
    qsizetype i = 0;
    // The characters from i on that `in` takes; i goes past them.
    const auto run = [&](auto in) {
        const qsizetype from = i;
        while (i < c.size() && in(c[i]))
            ++i;
        return c.sliced(from, i - from);
    };
    // Blanks are the space and the control characters from tab to carriage return; other Unicode
    // spaces count as part of a name.
    const auto blank = [](QChar ch) { return ch == u' ' || (ch >= u'\t' && ch <= u'\r'); };
    // `ch` between blanks.
    const auto take = [&](char16_t ch) {
        run(blank);
        if (i == c.size() || c[i] != ch)
            return false;
        ++i;
        run(blank);
        return true;
    };
    run(blank);
    const QStringView n = run([&](QChar ch) { return ch != u'(' && ch != u')' && !blank(ch); });
    if (n.isEmpty() || !take(u'('))
        return false;
    const QStringView digits = run([](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    // The closing bracket takes the blanks after it along, so anything still left at this point is
    // foreign text and refuses the name. The UTF-16 test also turns away a name with half a
    // surrogate pair.
    if (digits.isEmpty() || !take(u')') || i != c.size() || !c.isValidUtf16())
        return false;
    name = n.toString();
    index = digits.toInt();
    return true;
}

// The key starts with the open title's city and no lot; Load writes the lot into it. The grids are
// set up once here, because clearing the panel leaves sizes and captions alone.
BulkDisplay::BulkDisplay() {
    m_screen.screenKey.shikuNo = titleInfo().gdShikuNo;
    m_screen.screenKey.shiku = titleInfo().gszCityName;
    setUpGrids();
}

// Gives every grid its size and its fixed captions. The loaders and clearPanel address cells by
// these column and row numbers, so a column moved here has to be moved there, and in
// ComputeRatios, too.
void BulkDisplay::setUpGrids() {
    const auto shape = [this](int index, int cols, int rows) {
        GridModel &g = grid(index);
        g.SetMaxCols(cols);
        g.SetMaxRows(rows);
        g.SetCellType(GridBlock(-1, -1), kCellTypeStaticText);
    };
    // Two heading rows, 1 and 3, each stand above a row of values, 2 and 4. Row 2 receives the
    // prices from several loaders; columns 5 to 9 of row 4 are worked out from them by
    // ComputeRatios.
    shape(kPrices, 9, 4);
    SetHeaders(grid(kPrices), 1,
               {{1, "(今回ﾒﾓ)標準価格Ａ"},
                {2, " (前回) 標準価格Ｂ"},
                {3, "Ａ/Ｂ"},
                {4, "評価 標準価格"},
                {5, "比準価格"},
                {6, "収益価格"},
                {7, "積算価格"},
                {8, "公示(規準)"},
                {9, "基準(比準)"}});
    SetHeaders(grid(kPrices), 3,
               {{1, "(今回ﾒﾓ)鑑定価格Ｃ"},
                {2, " (前回) 鑑定価格Ｄ"},
                {3, "Ｃ/Ｄ"},
                {4, "評価 鑑定価格"},
                {5, "標準価格/比準"},
                {6, "収益/標準価格"},
                {7, "積算/標準価格"},
                {8, "公示/標準価格"},
                {9, "基準/標準価格"}});

    // The rows 1 to 3 are the cases a to c. Column 17 has neither a caption nor a value from the
    // loaders, and column 21 is filled last, by ComputeRatios.
    shape(kCases, 21, 3);
    SetHeaders(grid(kCases), 0,
               {{2, "管理"},
                {3, "番号"},
                {4, "事例"},
                {5, "番号"},
                {6, "所在及び地番"},
                {7, "地積"},
                {8, "取引時点"},
                {9, "類型"},
                {10, "取引価格"},
                {11, "事情"},
                {12, "時点"},
                {13, "建付"},
                {14, "／"},
                {15, "標準"},
                {16, "推定価格"},
                {18, "地域"},
                {19, "／"},
                {20, "推定標準"},
                {21, "試/比"}});
    for (int r = 1; r <= 3; ++r)
        grid(kCases).SetText(0, r, QStringList{U("ａ"), U("ｂ"), U("ｃ")}[r - 1]);

    shape(kDirect, 17, 2);
    SetHeaders(grid(kDirect), 1,
               {{2, "管理"},
                {3, "番号"},
                {4, "事例"},
                {5, "番号"},
                {6, "総収益"},
                {7, "総費用"},
                {8, "純収益"},
                {9, "建物帰属純収"},
                {10, "標準的画地の純収益"},
                {11, "α"},
                {12, "未収入期間修正後"},
                {13, "ｒ"},
                {14, "ｇ"},
                {15, "ｒ－ｇ"},
                {16, "地積 ㎡"},
                {17, "円/㎡"}});
    grid(kDirect).SetText(0, 2, U("直接法"));

    shape(kIndirect, 17, 2);
    SetHeaders(grid(kIndirect), 1,
               {{2, "管理"},
                {3, "番号"},
                {4, "事例"},
                {5, "番号"},
                {6, "土地帰属純収"},
                {7, "α"},
                {8, "未収入期間修正後"},
                {9, "事情補正"},
                {10, "時点修正"},
                {11, "標準化"},
                {12, "地域要因"},
                {13, "標準的画地の純収益"},
                {14, "ｒ"},
                {15, "ｇ"},
                {16, "ｒ－ｇ"},
                {17, "円/㎡"}});
    grid(kIndirect).SetText(0, 2, U("間接法"));

    shape(kFarmland, 15, 2);
    SetHeaders(grid(kFarmland), 1,
               {{2, "管理"},
                {3, "番号"},
                {4, "事例"},
                {5, "番号"},
                {6, "主産物"},
                {7, "副産物"},
                {8, "粗利益計"},
                {9, "生産費"},
                {10, "資産利子および経営者利潤"},
                {11, "土地に帰属する純収益"},
                {12, "ｒ"},
                {13, "ｇ"},
                {14, "ｒ－ｇ"},
                {15, "収益価格円/㎡"}});
    grid(kFarmland).SetText(0, 2, U("農地"));

    shape(kCost, 24, 2);
    SetHeaders(grid(kCost), 1, {{2, "管理"},          {3, "番号"},        {4, "事例"},     {5, "番号"},
                                {6, "素地取得価格"},  {7, "事情"},        {8, "時点"},     {9, "素地補修正後"},
                                {10, "造成工事費"},   {11, "標準"},       {12, "時点"},    {13, "造成補修正後"},
                                {14, "付帯費用"},     {15, "標準"},       {16, "時点"},    {17, "付帯補修正後"},
                                {18, "有効宅地化率"}, {19, "除した価格"}, {20, "地域"},    {21, "／"},
                                {22, "再調達原価"},   {23, "熟成度修正"}, {24, "積算価格"}});

    shape(kPoints, 13, 2);
    SetHeaders(grid(kPoints), 0,
               {{2, "連動"},
                {3, "番号"},
                {6, "時点"},
                {7, "発表価格"},
                {8, "時点"},
                {9, "標準"},
                {10, "地域"},
                {11, "／"},
                {12, "規(比)準価格"},
                {13, "価格/標準価格"}});
    grid(kPoints).SetText(0, 1, U("公示地"));
    grid(kPoints).SetText(0, 2, U("基準地"));

    shape(kBreakdown, 12, 5);
    SetHeaders(grid(kBreakdown), 0,
               {{1, "(公)時点修正率内訳"},
                {2, "率"},
                {3, "（公）標準化補正内訳"},
                {4, "率"},
                {5, "(公)地域格差内訳"},
                {6, "率"},
                {7, "(基)時点修正率内訳"},
                {8, "率"},
                {9, "（基）標準化補正内訳"},
                {10, "率"},
                {11, "(基)地域格差内訳"},
                {12, "率"}});

    shape(kStandardization, 15, 12);
    GridModel &st = grid(kStandardization);
    const char *const slotNames[] = {"ａ 標準", "ｂ 標準", "ｃ 標準"};
    const char *const rowLabels[] = {"街路", "交通", "環境", "画地", "行政", "他", "率"};
    for (int n = 1; n <= 3; ++n) {
        // Three blocks of five columns stand side by side, one per case: n = 1, 2, 3 gives the
        // first columns 1, 6 and 11. Within a block the first column holds the row label and the
        // next four hold loaded values. loadCaseRow uses the same formula.
        const int b = 5 * n - 4;
        SetHeaders(st, 0, {{b, "条件"}, {b + 1, "格差"}, {b + 2, "区分"}, {b + 3, slotNames[n - 1]}, {b + 4, "率"}});
        for (int r = 1; r <= 7; ++r)
            st.SetText(b, r, U(rowLabels[r - 1]));
    }

    shape(kIndividuality, 4, 10);
    SetHeaders(grid(kIndividuality), 0, {{1, "要因項目"}, {2, "画地条件内訳"}, {3, "距離(m)"}, {4, "率"}});

    // The price, income and cost grids are headed by their own first rows; the others by their column
    // captions, which leave some columns blank. No grid shows column letters.
    for (GridModel &g : m_grids)
        g.SetColHeaderDisplay(0);
    for (int index : {kPrices, kDirect, kIndirect, kFarmland, kCost})
        grid(index).SetRowHidden(0, true);

    // The farmland grid stands in the direct-method grid's place only when a lot's income record asks for it.
    m_screen.controls.setVisible({QStringLiteral("vaSpread2"), kFarmland}, false);
}

// Gives the text of a grid cell for a name like "vaSpread2(0)". A wrong name, an index without a
// grid or a cell outside the grid gives an empty text. The index is tested before the grid is
// fetched, since it comes from the caller's text.
QString BulkDisplay::cell(const QString &gridName, int col, int row) const {
    QString name;
    int index = -1;
    if (!SplitControlName(gridName, name, index) || name != u"vaSpread2" || index < 0 || index >= kGrids)
        return QString();
    const GridModel &g = grid(index);
    // Column 0 and row 0 are allowed, so captions can be read as well as values.
    if (col < 0 || row < 0 || col > g.MaxCols() || row > g.MaxRows())
        return QString();
    return g.DisplayText(col, row);
}

// The control's name decides the format of its number: ImNum02 is shown as an area, so 120.5 gives
// "120.50", and ImNum05 as yen, so 1500000 gives "1,500,000". A name not listed here is read as
// text.
QString BulkDisplay::field(const QString &control) const {
    QString name;
    int index = -1;
    if (!SplitControlName(control, name, index))
        return QString();
    const CardBuffer &c = m_screen.controls;
    if (name == u"ImNum02")
        return Area(c.number(name, index));
    if (name == u"ImNum05" || name == u"ImNum09")
        return Yen(c.number(name, index));
    if (name == u"ImNum12")
        return OneDecimal(c.number(name, index));
    if (name == u"ImNumber1")
        return Plain(c.number(name, index));
    // An option mark is reported as "1" for any number other than 0, so a caller can compare the
    // text without knowing the stored value.
    if (name == kOptIncome || name == kOptCost)
        return c.number(name, index) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return c.text(name, index);
}

// Postponed correction work is handed m_screen, so it is finished before the title fields in it
// change.
void BulkDisplay::SetTitleKey(const QString &lotNo, double lotNo1, double lotNo2) {
    LoadPendingCorrection();
    m_screen.setText(0, lotNo);
    m_screen.setNumber(0, lotNo1);
    m_screen.setNumber(1, lotNo2);
}

// Finishes postponed correction work first. Left pending, it would run at a later call and put the
// old lot's records into the correction grid after this clear.
void BulkDisplay::Clear() {
    LoadPendingCorrection();
    clearPanel(false);
}

// Empties the values and locks the cells while the captions stay. With keepCorrectionLayout the
// remembered layout survives for the next lot; without withCorrection the correction grid is not
// touched, and the caller has to see to its clearing, as Load does through m_correctionLeft.
void BulkDisplay::clearPanel(bool keepCorrectionLayout, bool withCorrection) {
    if (!keepCorrectionLayout)
        m_correctionLayout.reset();
    CardBuffer &c = m_screen.controls;
    c.setText(QStringLiteral("Label5"), 1, QString());
    const auto readOnly = [&c](const QString &name, int index) { c.setEnabled({name, index}, false); };
    for (int i = 0; i <= 4; ++i) {
        c.setText(QStringLiteral("ImTxt02"), i, QString());
        readOnly(QStringLiteral("ImTxt02"), i);
    }
    c.setText(QStringLiteral("ImTxt07"), 0, QString());
    readOnly(QStringLiteral("ImTxt07"), 0);
    // Each pair gives a control array and its last index, so ImNum02 and ImNum05 are reset from 0
    // to 2 and the other two at index 0 alone.
    for (const auto &[name, last] :
         {std::pair{"ImNum02", 2}, std::pair{"ImNum05", 2}, std::pair{"ImNum09", 0}, std::pair{"ImNum12", 0}}) {
        for (int i = 0; i <= last; ++i) {
            c.setNumber(U(name), i, 0);
            readOnly(U(name), i);
        }
    }
    // Dark grey marks a method not chosen. loadIncome and loadCost turn the chosen one red, so the
    // colour has to be reset here or the previous lot's choice would stay red beside the new one.
    for (const QString &opt : {kOptIncome, kOptCost}) {
        for (int i = 0; i <= 2; ++i) {
            c.setNumber(opt, i, 0);
            c.setColour({opt, i}, QColor(64, 64, 64), CardBuffer::ColourRole::Value);
        }
    }
    // The caption for a lot without weighted cases; loadSales replaces it when the lot has a sales
    // record.
    c.setText(QStringLiteral("Label3"), 37, U("重視事例平均"));

    const auto clear = [this](int index, const GridBlock &block) {
        grid(index).ClearText(block);
        grid(index).SetLock(block, true);
    };
    // The cleared blocks start below the captions. In this grid those are in the rows 1 and 3, so
    // the two value rows are cleared one by one; grids with their captions in row 0 are cleared
    // from row 1.
    clear(kPrices, GridBlock(1, 2, 9, 2));
    clear(kPrices, GridBlock(1, 4, 9, 4));
    for (int index : {kCases, kPoints, kBreakdown, kIndividuality})
        clear(index, GridBlock(1, 1, grid(index).MaxCols(), grid(index).MaxRows()));
    for (int index : {kDirect, kIndirect, kCost})
        clear(index, GridBlock(1, 2, grid(index).MaxCols(), grid(index).MaxRows()));
    // Clears the columns 2 to 5, 7 to 10 and 12 to 15. The columns 1, 6 and 11 are stepped over
    // because they hold the row labels written once by setUpGrids.
    for (int b : {2, 7, 12})
        clear(kStandardization, GridBlock(b, 1, b + 3, grid(kStandardization).MaxRows()));

    if (withCorrection)
        clearCorrection(keepCorrectionLayout);
}

// Errors are swallowed so that trouble with the correction grid does not keep the rest of the
// panel from being cleared and loaded.
void BulkDisplay::clearCorrection(bool keepLayout) {
    ignoringErrors([keepLayout] { Clear_SI_HOSEI_Grid(CurrentCorrection(), 0, keepLayout); });
}

// Forgets the remembered layout and resets the condition cells built for it. Without a remembered
// layout it does nothing, so it may be called on every path that shows no lot.
void BulkDisplay::dropCorrectionLayout() {
    if (!m_correctionLayout)
        return;
    m_correctionLayout.reset();
    ignoringErrors([] { ResetConditionCells(CurrentCorrection().factor); });
}

// Shows the lot of a row of the list, whose columns 2 to 4 hold the lot's key. Returns true when a
// lot was loaded, and false for the row already loaded, a row outside the list or a row without a
// lot number. With correctionLater the correction part, or at least its records, waits for
// LoadPendingCorrection.
bool BulkDisplay::Load(const GridModel &lotList, int row, bool correctionLater) {
    // Asking for the same row again changes nothing, and correction work still pending stays
    // pending.
    if (row == m_loadedRow)
        return false;
    // Has to come before the key changes below: the pending records are read by
    // m_screen.screenKey, which still names the previous lot here.
    LoadPendingCorrection();
    // Noted before the row is checked, so a row without a lot that is asked for twice is cleared
    // once.
    m_loadedRow = row;
    // The correction grid's layout stays for the next lot; a load that shows no lot leaves it as a clear would.
    const bool keepLayout = m_correctionLayout.has_value();
    // The same test as the one on the finished key further down, made early because the clear must
    // already know whether a lot follows. A row counts as a lot when its text is not blank or
    // either number is not 0.
    const bool showsLot = row >= 1 && row <= lotList.MaxRows() &&
                          (!RTrimBlanks(lotList.GetText(2, row)).isEmpty() || Val(lotList.GetText(3, row)) != 0 ||
                           Val(lotList.GetText(4, row)) != 0);
    // A layout that may tell the user of a missing table does so while the load runs, as it always did.
    const bool correctionGridLater = correctionLater && showsLot && CorrectionLayoutKeepable();
    clearPanel(keepLayout, !correctionGridLater);
    // Since the clear left the correction grid out, the clearing itself becomes the first piece of
    // postponed work, along with whether the layout is to be kept. The layout and the records are
    // added once the loaders have run.
    if (correctionGridLater)
        m_correctionLeft = CorrectionLeft{keepLayout};
    // The clear above was told to keep the layout for a following lot. With no lot to show, the
    // layout goes now, so the grid ends as it would after Clear.
    if (row < 1 || row > lotList.MaxRows()) {
        dropCorrectionLayout();
        return false;
    }
    // The chain, the refresh, the loaders and the correction loads open the same few files one after another:
    // their connections are kept (schemas read once) until the load ends, when all are closed.
    const DbKeepOpenScope keepFilesOpen;
    // A reference into the screen, so filling it sets the key that the loaders and the postponed
    // correction work read.
    LotKey &key = m_screen.screenKey;
    key.shikuNo = titleInfo().gdShikuNo;
    key.shiku = titleInfo().gszCityName;
    key.lotNo = RTrimBlanks(lotList.GetText(2, row));
    key.lotNo1 = Val(lotList.GetText(3, row));
    key.lotNo2 = Val(lotList.GetText(4, row));
    if (RTrimBlanks(key.lotNo).isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0) {
        dropCorrectionLayout();
        return false;
    }

    ignoringErrors([&] { LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2); });
    // The chain brings the lot's records up to date before they are read; its messages have no place here.
    const QString label = key.lotNo + FormatNo6(key.lotNo1) + U("－") + FormatNo6(key.lotNo2);
    const auto chain = [&] {
        const ChainLotRun run(key);
        RunLotChainSteps(nullptr, label, key);
    };
    // A lot whose chain inputs are unchanged since its last run would be recomputed to what it holds: only the
    // summary panel is read.
    const bool upToDate = LotChainUpToDate(key);
    // Works on copies of the panel and the key. The panel is handed back after the refresh has
    // returned, so an error in the refresh leaves the correction screen's panel as it was.
    const auto refreshSummary = [&] {
        CorrectionScreen &hosei = CurrentCorrection();
        LotSummaryPanel panel = hosei.Panel();
        LotKey summaryKey = key;
        RefreshLotSummary(panel, summaryKey, !upToDate);
        hosei.TakePanel(panel);
    };
    if (upToDate) {
        ignoringErrors(refreshSummary);
    } else {
        // The chain and the summary refresh (which recomputes the lot again) in one save, so each file is opened
        // and committed once. Should either fail, that save is rolled back and the two run in saves of their
        // own, so that a failing refresh never takes the chain's writes with it.
        bool together = false, committed = false;
        // The two flags tell three endings apart. Both steps done and saved: the run is noted.
        // Both done but Commit answers false: nothing is noted and nothing is repeated. An
        // exception on the way: together stays false and the separate saves below take over.
        try {
            LotTransaction save;
            chain();
            refreshSummary();
            committed = save.Commit();
            together = true;
        } catch (...) {
        }
        if (together) {
            if (committed)
                NoteLotChainRun(key);
        } else {
            // Becomes true only through the chain's own commit. If the chain fails, the run is not
            // noted and the refresh is still tried; if only the refresh fails, the chain's run is
            // noted all the same.
            bool ran = false;
            ignoringErrors([&] {
                LotTransaction save;
                chain();
                ran = save.Commit();
            });
            ignoringErrors(refreshSummary);
            if (ran)
                NoteLotChainRun(key);
        }
    }

    // The loaders and the correction loads only read, and read the same files: in one scope each file is opened
    // once.
    ignoringErrors([&] {
        // Each loader has its own error guard inside the common scope, so a damaged or locked file
        // costs the panel its own section and the following loaders still run.
        LotTransaction reads;
        // Comes before the others because it stores the use district in ImTxt02(4), which
        // loadIndividuality and wantedLayout read back from the panel.
        ignoringErrors([&] { loadRegister(); });
        ignoringErrors([&] { loadMemoPrices(); });
        ignoringErrors([&] { loadSales(); });
        ignoringErrors([&] { loadIncome(); });
        ignoringErrors([&] { loadCost(); });
        ignoringErrors([&] { loadPoints(); });
        ignoringErrors([&] { loadDetermination(); });
        ignoringErrors([&] { loadIndividuality(); });
        // When the whole grid waits, the wanted layout is fixed now, while the district and the
        // write serial belong to this load, and the records are marked as due.
        // LoadPendingCorrection then has all three steps to do.
        if (correctionGridLater) {
            m_correctionLeft->layout = wantedLayout();
            m_correctionLeft->records = true;
        } else {
            // The grid was already cleared in this load, so it is laid out at once. With
            // correctionLater the remaining work has no clear and no layout in it, just the
            // records.
            layOutCorrection(wantedLayout());
            if (correctionLater)
                m_correctionLeft = CorrectionLeft{{}, {}, true};
            else
                loadCorrectionRecords();
        }
        reads.Commit();
    });
    // Reads the finished cells, so it has to follow the loaders. A section that could not be read
    // is blank and gets no percentage.
    ComputeRatios();
    return true;
}

// Besides filling the head of the panel this supplies the use district, the fifth text (index 4),
// on which the individuality rows and the correction layout depend.
void BulkDisplay::loadRegister() {
    WithLotMainRow(RegisterDbPath(m_screen.screenKey.shikuNo), m_screen.screenKey, [this](Recordset &rs) {
        CardBuffer &c = m_screen.controls;
        const char *const texts[] = {"担当鑑定士", "所在地番", "住居表示", "所有者名", "用途区分"};
        for (int i = 0; i < 5; ++i)
            c.setText(QStringLiteral("ImTxt02"), i, Str(rs, U(texts[i])));
        c.setText(QStringLiteral("Label5"), 1, Str(rs, U("用途区分№")));
        const char *const numbers[] = {"地積", "標準規模", "対象規模"};
        for (int i = 0; i < 3; ++i)
            c.setNumber(QStringLiteral("ImNum02"), i, Num(rs, U(numbers[i])));
    });
}

// The rates in column 3 are shown as stored in the record; they are not recomputed from the two
// prices beside them, unlike the percentages of ComputeRatios.
void BulkDisplay::loadMemoPrices() {
    const QString path = LotFilePath(MemoPriceDbFileName(long(m_screen.screenKey.shikuNo), MemoPriceDb::M));
    WithLotMainRow(path, m_screen.screenKey, [this](Recordset &rs) {
        GridModel &g = grid(kPrices);
        g.SetText(1, 2, Yen(Num(rs, U("今回標準価格A"))));
        g.SetText(2, 2, Yen(Num(rs, U("前回標準価格B"))));
        g.SetText(3, 2, Plain(Num(rs, U("率1"))));
        g.SetText(1, 4, Yen(Num(rs, U("今回鑑定価格C"))));
        g.SetText(2, 4, Yen(Num(rs, U("前回鑑定価格D"))));
        g.SetText(3, 4, Plain(Num(rs, U("率2"))));
    });
}

// Works in two stages. The lot's own sales record fills the three case rows, then loadCaseRow
// looks up each case in the case file and replaces the location, area, date, type and slash mark
// with the case's own data. A case not found there keeps the values of the first stage.
void BulkDisplay::loadSales() {
    GridModel &g = grid(kCases);
    WithLotMainRow(LotFilePath(QStringLiteral("SI_05.MDB")), m_screen.screenKey, [&](Recordset &rs) {
        for (int n = 1; n <= 3; ++n) {
            // Appends the case number to the field stem, so "管理" becomes "管理2" for the second
            // case.
            const auto f = [n](const char *stem) { return U(stem) + QString::number(n); };
            g.SetText(2, n, Str(rs, f("管理")));
            g.SetText(3, n, Plain(Num(rs, f("番号"))));
            g.SetText(4, n, QString());
            g.SetText(5, n, QString());
            g.SetText(6, n, RTrimBlanks(Str(rs, f("所在"))));
            g.SetText(7, n, Area(Num(rs, f("地積"))));
            // The year and month are padded to two digits: year 5 and month 3 give the era mark
            // followed by "05/03". loadCaseRow later adds the day.
            g.SetText(8, n,
                      EraMarkText(Str(rs, f("和暦"))) + VbFormat(Num(rs, f("年")), QStringLiteral("00")) + U("/") +
                          VbFormat(Num(rs, f("月")), QStringLiteral("00")));
            g.SetText(9, n, QString());
            g.SetText(10, n, Yen(Num(rs, f("取引価格"))));
            g.SetText(11, n, Plain(Num(rs, f("事情補正"))));
            g.SetText(12, n, Plain(Num(rs, f("時点修正"))));
            g.SetText(13, n, Plain(Num(rs, f("建付減価"))));
            g.SetText(14, n, Plain(Num(rs, f("建付印"))));
            g.SetText(15, n, Plain(Num(rs, f("標準補正"))));
            g.SetText(16, n, Yen(Num(rs, f("推定価格"))));
            g.SetText(18, n, Plain(Num(rs, f("地域格差"))));
            g.SetText(19, n, Plain(Num(rs, f("地域印"))));
            g.SetText(20, n, Yen(Num(rs, f("補正後価格"))));
        }
        CardBuffer &c = m_screen.controls;
        c.setNumber(QStringLiteral("ImNum05"), 0, Num(rs, U("平均価格")));
        // The comparative price goes to two places, the panel field and the price grid.
        // ComputeRatios takes it from the grid cell.
        const double comparative = Num(rs, U("比準価格"));
        grid(kPrices).SetText(5, 2, Yen(comparative));
        c.setNumber(QStringLiteral("ImNum05"), 1, comparative);
        c.setNumber(QStringLiteral("ImNum05"), 2, Num(rs, U("ﾁｪｯｸの平均価格")));
        // Collects the marks of the weighted cases for the caption: with a and c marked it reads
        // "重視ac平均", with none "重視事例平均". The fourth case is called "d" when SalesFourCases is 1,
        // otherwise "予1".
        QString marks;
        if (Num(rs, U("a事例の平均ﾁｪｯｸ")) != 0)
            marks += U("a");
        if (Num(rs, U("b事例の平均ﾁｪｯｸ")) != 0)
            marks += U("b");
        if (Num(rs, U("c事例の平均ﾁｪｯｸ")) != 0)
            marks += U("c");
        if (Num(rs, U("予備1の平均ﾁｪｯｸ")) != 0)
            marks += gtSettings().SalesFourCases == 1 ? U("d") : U("予1");
        if (Num(rs, U("予備2の平均ﾁｪｯｸ")) != 0)
            marks += U("予2");
        c.setText(QStringLiteral("Label3"), 37, U("重視") + (marks.isEmpty() ? U("事例") : marks) + U("平均"));
    });
    // The case file is opened once for the three rows.
    std::vector<int> rows;
    // The case keys are read back from the grid cells filled above. A blank text with number 0
    // means there is no case in that row, so a lot without a sales record leaves the list empty
    // and the case file is not opened.
    for (int n = 1; n <= 3; ++n)
        if (!RTrimBlanks(g.GetText(2, n)).isEmpty() || Val(g.GetText(3, n)) != 0)
            rows.push_back(n);
    if (rows.empty())
        return;
    const QString cases = LotFilePath(QStringLiteral("SI_T01.MDB"));
    if (!FileExists(cases))
        return;
    LotTransaction scope; // joins the load's reads
    Database *db = scope.OpenToRead(cases);
    if (!db)
        return;
    for (int n : rows)
        ignoringErrors([&] { loadCaseRow(*db, g.GetText(2, n), Val(g.GetText(3, n)), n); });
    scope.Commit();
}

// Fills one case's row in the case grid and its block in the standardization grid. The caller
// lends the open database, which serves all rows; an error here ends this row and not the next.
void BulkDisplay::loadCaseRow(Database &db, const QString &kanri1, double kanri2, int row) {
    if (RTrimBlanks(kanri1).isEmpty() && kanri2 == 0)
        return;
    GridModel &g = grid(kCases);
    GridModel &st = grid(kStandardization);
    const int b = 5 * row - 4;
    [&] {
        Recordset head = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        head.Seek(QStringLiteral("="), kanri1, kanri2);
        // Without a head record the row keeps what the lot's own sales record gave, and the
        // standardization block stays blank.
        if (head.NoMatch())
            return;
        const QString dateKind = GetTorihikiDateKind(U("取引宅地"), db, kanri1, kanri2);
        g.SetText(6, row, RTrimBlanks(Str(head, U("所在地番"))));
        g.SetText(9, row, RTrimBlanks(Str(head, U("類型"))));

        // The case's value rows read at once rather than sought one by one (their key is unique).
        QHash<std::pair<double, double>, double> values;
        {
            // The whole case is read into a table keyed by page and number. Both parts are kept as
            // doubles, so the integers of the lookups below are converted before they are
            // searched.
            ForwardRows rows(db, U("SELECT 頁番号, 値番号, 値 FROM 取引宅地２ WHERE 管理１ = ? AND 管理２ = ?"),
                             {kanri1, kanri2});
            while (rows.Next())
                values.insert({ForwardNumber(rows, 0), ForwardNumber(rows, 1)}, ForwardNumber(rows, 2));
        }
        // A missing value row: std::nullopt (the value then counts as 0 where a number is needed).
        const auto value = [&](int page, int number) -> std::optional<double> {
            const auto it = values.constFind({double(page), double(number)});
            if (it == values.constEnd())
                return std::nullopt;
            return *it;
        };
        const auto v0 = [&](int page, int number) { return value(page, number).value_or(0); };

        const double scale = Num(head, U("規模区分"));
        // The scale kind picks which of two stored areas counts, and value 10 of page 1 is taken
        // off it. With kind 1, a value 8 of 200 and a value 10 of 20.5 the cell shows "179.50".
        const double area = (scale == 1 ? v0(1, 8) : scale == 2 ? v0(1, 9) : 0) - v0(1, 10);
        g.SetText(7, row, Area(area));
        QString era;
        double y = 0, m = 0, d = 0;
        if (dateKind == u"契約日") {
            era = Str(head, U("契約日和暦"));
            y = v0(1, 38), m = v0(1, 37), d = v0(1, 39);
        } else {
            era = Str(head, U("取引和暦"));
            y = v0(1, 24), m = v0(1, 25), d = v0(1, 26);
        }
        const QString two = QStringLiteral("00");
        g.SetText(8, row, EraMarkText(era) + VbFormat(y, two) + U("/") + VbFormat(m, two) + U("/") + VbFormat(d, two));

        // The values 8 to 13 of page 4 go to the rows 1 to 6 and value 6 to row 7, the line
        // labelled 率. A missing value row leaves the cell blank, while a stored 0 is shown as "0".
        for (int i = 1; i <= 6; ++i)
            if (const auto v = value(4, 7 + i))
                st.SetText(b + 1, i, Plain(*v));
        if (const auto v = value(4, 6))
            st.SetText(b + 1, 7, Plain(*v));
        // The numbers run 105, 205 and so on to 1205 for the rows 1 to 12. Unlike the column
        // filled above, a stored 0 is left blank here.
        for (int j = 1; j <= 12; ++j)
            if (const auto v = value(4, 100 * j + 5))
                st.SetText(b + 4, j, *v == 0 ? QString() : Plain(*v));

        Recordset corr = db.OpenRecordset(U("取引宅地補正"), RecordsetType::Table);
        corr.SetIndex(QStringLiteral("IDX1"));
        corr.Seek(QStringLiteral("="), kanri1, kanri2);
        if (corr.NoMatch())
            return;
        g.SetText(14, row, Plain(Num(corr, U("建付スラッシュ"))));
        for (int i = 1; i <= 12; ++i) {
            st.SetText(b + 2, i, Str(corr, U("標準条件") + QString::number(i)));
            // Free text entered for the item takes precedence over its standard wording; a text of
            // blanks counts as not entered.
            const QString other = Str(corr, U("標準その他内容") + QString::number(i));
            st.SetText(b + 3, i, RTrimBlanks(other).isEmpty() ? Str(corr, U("標準内容") + QString::number(i)) : other);
        }
    }();
}

// The record's method decides which income grid is visible, which option is marked and where the
// income price comes from. That price is also copied to column 6 of the price grid, where
// ComputeRatios needs it.
void BulkDisplay::loadIncome() {
    WithLotMainRow(LotFilePath(QStringLiteral("SI_06.MDB")), m_screen.screenKey, [this](Recordset &rs) {
        CardBuffer &c = m_screen.controls;
        const QString spread = QStringLiteral("vaSpread2");
        const auto show = [&](bool direct, bool indirect, bool farm) {
            c.setVisible({spread, kDirect}, direct);
            c.setVisible({spread, kIndirect}, indirect);
            c.setVisible({spread, kFarmland}, farm);
        };
        const auto select = [&](int option) {
            c.setNumber(kOptIncome, option, 1);
            c.setColour({kOptIncome, option}, QColor(255, 0, 0), CardBuffer::ColourRole::Value);
        };
        const double method = Num(rs, U("算定方法"));
        // Writes a list of record fields into row 2 of a grid with one number format, so each
        // branch below is little more than a table of columns and field names.
        const auto put = [&](GridModel &g, std::initializer_list<std::pair<int, const char *>> cells,
                             QString (*format)(double)) {
            for (const auto &[col, field] : cells)
                g.SetText(col, 2, format(Num(rs, U(field))));
        };
        // Has to be tested before the plain method 1, of which it is the special case for summary
        // style 7. It shows the farmland grid in place of the direct-method grid and takes the
        // price from 農収益価格.
        if (method == 1 && gtSettings().SummaryStyleNo == 7) {
            select(0);
            show(false, false, true);
            GridModel &g = grid(kFarmland);
            put(g,
                {{6, "農主産物"},
                 {7, "農副産物"},
                 {8, "農粗利益計"},
                 {9, "農生産費"},
                 {10, "農資産利子"},
                 {11, "農純収益単価"},
                 {15, "農収益価格"}},
                Yen);
            put(g, {{12, "農ｒ"}, {13, "農ｇ"}, {14, "農還元利回り"}}, Plain);
            grid(kPrices).SetText(6, 2, Yen(Num(rs, U("農収益価格"))));
        } else if (method == 1) {
            select(0);
            show(true, false, false);
            GridModel &g = grid(kDirect);
            g.SetText(2, 2, Str(rs, U("直管理")));
            put(g, {{3, "直番号"}, {11, "直純収益率"}, {13, "ｒ"}, {14, "ｇ"}, {15, "還元利回り"}}, Plain);
            put(g,
                {{6, "直総収益"},
                 {7, "直総費用"},
                 {8, "直純収益"},
                 {9, "直建物純収益"},
                 {10, "直画地純収益"},
                 {12, "直純収益総額"},
                 {17, "収益価格"}},
                Yen);
            put(g, {{16, "地積"}}, Area);
            grid(kPrices).SetText(6, 2, Yen(Num(rs, U("収益価格"))));
        } else if (method == 2) {
            select(1);
            show(false, true, false);
            GridModel &g = grid(kIndirect);
            g.SetText(2, 2, Str(rs, U("間管理")));
            put(g,
                {{3, "間番号"},
                 {7, "間修正後純収益率"},
                 {9, "間事情補正"},
                 {10, "間時点修正"},
                 {11, "間標準化補正"},
                 {12, "間地域格差"},
                 {14, "ｒ"},
                 {15, "ｇ"},
                 {16, "還元利回り"}},
                Plain);
            put(g, {{6, "間純収益"}, {8, "間修正後純収益単価"}, {13, "間画地純収益"}, {17, "収益価格"}}, Yen);
            grid(kPrices).SetText(6, 2, Yen(Num(rs, U("収益価格"))));
        } else if (method == 3) {
            // Method 3 has no figures to show: all three grids are hidden and the income price
            // stays blank, so it gets no percentage either.
            select(2);
            show(false, false, false);
        }
    });
}

void BulkDisplay::loadCost() {
    WithLotMainRow(LotFilePath(QStringLiteral("SI_07.MDB")), m_screen.screenKey, [this](Recordset &rs) {
        CardBuffer &c = m_screen.controls;
        // The three methods become the option indexes 0 to 2, method 2 marking option 1. Any other
        // value marks none, and the test keeps the index below within the control array.
        const double method = Num(rs, U("算定方法"));
        if (method == 1 || method == 2 || method == 3) {
            const int option = int(method) - 1;
            c.setNumber(kOptCost, option, 1);
            c.setColour({kOptCost, option}, QColor(255, 0, 0), CardBuffer::ColourRole::Value);
        }
        c.setText(QStringLiteral("ImTxt07"), 0, Str(rs, U("理由")));
        GridModel &g = grid(kCost);
        g.SetText(2, 2, Str(rs, U("管理")));
        g.SetText(3, 2, Plain(Num(rs, U("番号"))));
        const std::pair<int, const char *> yen[] = {{6, "素地取得原価"}, {9, "素地価格"},    {10, "造成工事費"},
                                                    {13, "造成価格"},    {14, "付帯費用"},   {17, "付帯価格"},
                                                    {19, "有効価格"},    {22, "再調達原価"}, {24, "積算価格"}};
        const std::pair<int, const char *> plain[] = {
            {7, "素地事情補正"},    {8, "素地時点修正"},  {11, "造成標準化補正"}, {12, "造成時点修正"},
            {15, "付帯標準化補正"}, {16, "付帯時点修正"}, {18, "有効宅地化率"},   {20, "地域格差"},
            {21, "地域印"},         {23, "熟成度修正"}};
        for (const auto &[col, field] : yen)
            g.SetText(col, 2, Yen(Num(rs, U(field))));
        for (const auto &[col, field] : plain)
            g.SetText(col, 2, Plain(Num(rs, U(field))));
        // The cost price is repeated in the price grid, where ComputeRatios sets it against the
        // standard price.
        grid(kPrices).SetText(7, 2, Yen(Num(rs, U("積算価格"))));
    });
}

// Reads both kinds of reference point from the one record of the lot: row 1 from the fields
// beginning with 公, row 2 from the same stems beginning with 基. The resulting prices are repeated
// in the price grid.
void BulkDisplay::loadPoints() {
    WithLotMainRow(LotFilePath(QStringLiteral("SI_08.MDB")), m_screen.screenKey, [this](Recordset &rs) {
        GridModel &g = grid(kPoints);
        for (int row = 1; row <= 2; ++row) {
            const QString p = row == 1 ? U("公") : U("基");
            const auto f = [&p](const char *stem) { return p + U(stem); };
            g.SetText(2, row, Plain(Num(rs, f("連動"))));
            g.SetText(3, row, Str(rs, f("番号")));
            g.SetText(4, row, Plain(Num(rs, f("番号1"))));
            g.SetText(5, row, Plain(Num(rs, f("番号2"))));
            g.SetText(6, row,
                      EraMarkText(Str(rs, f("和暦"))) + VbFormat(Num(rs, f("年")), QStringLiteral("00")) + U("/") +
                          VbFormat(Num(rs, f("月")), QStringLiteral("00")));
            g.SetText(7, row, Yen(Num(rs, f("価格1"))));
            g.SetText(8, row, Plain(Num(rs, f("時点"))));
            g.SetText(9, row, Plain(Num(rs, f("標準化"))));
            g.SetText(10, row, Plain(Num(rs, f("地域格差"))));
            g.SetText(11, row, Plain(Num(rs, f("地域印"))));
            g.SetText(12, row, Yen(Num(rs, f("価格2"))));
        }
        grid(kPrices).SetText(8, 2, Yen(Num(rs, U("公価格2"))));
        grid(kPrices).SetText(9, 2, Yen(Num(rs, U("基価格2"))));
        GridModel &bd = grid(kBreakdown);
        const char *const pairs[][2] = {{"公時点内訳", "公時点格差"},     {"公標準化内訳", "公標準化格差"},
                                        {"公地域内訳", "公地域格差"},     {"基時点内訳", "基時点格差"},
                                        {"基標準化内訳", "基標準化格差"}, {"基地域内訳", "基地域格差"}};
        for (int i = 1; i <= 5; ++i) {
            // Each pair of fields fills two neighbouring columns: k = 0 gives the columns 1 and 2,
            // k = 5 the columns 11 and 12. The order of the pairs must therefore match the
            // captions of the breakdown grid.
            for (int k = 0; k < 6; ++k) {
                const QString text = Str(rs, U(pairs[k][0]) + QString::number(i));
                const double rate = Num(rs, U(pairs[k][1]) + QString::number(i));
                // An entry is shown only with both a text and a rate other than 0. Entries are not
                // moved up, so a skipped one leaves its row blank in that pair of columns.
                if (RTrimBlanks(text).isEmpty() || rate == 0)
                    continue;
                bd.SetText(2 * k + 1, i, text);
                bd.SetText(2 * k + 2, i, Plain(rate));
            }
        }
    });
}

// Supplies the standard price in column 4 of row 2, by which most percentages are divided. Without
// it ComputeRatios fills in just those of the cases against the comparative price.
void BulkDisplay::loadDetermination() {
    WithLotMainRow(LotFilePath(QStringLiteral("SI_09.MDB")), m_screen.screenKey, [this](Recordset &rs) {
        grid(kPrices).SetText(4, 2, Yen(Num(rs, U("標準価格"))));
        grid(kPrices).SetText(4, 4, Yen(Num(rs, U("鑑定価格"))));
        m_screen.controls.setNumber(QStringLiteral("ImNum12"), 0, Num(rs, U("個性率")));
        m_screen.controls.setNumber(QStringLiteral("ImNum09"), 0, Num(rs, U("総額")));
    });
}

// Joins two files: the factor names of the district's table and the lot's own data rows. The
// district comes from the panel, so loadRegister must have run; without a district nothing is
// shown.
void BulkDisplay::loadIndividuality() {
    const QString district = m_screen.controls.text(QStringLiteral("ImTxt02"), 4);
    if (district.isEmpty())
        return;
    // Names of the factor items 1 to 10 of the lot's use district and comparison table.
    std::array<QString, 11> names;
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_YOU_2.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int j = 1; j <= 10; ++j) {
            rs.Seek(QStringLiteral("="), district, gtSettings().AdoptedTableName, double(j));
            if (!rs.NoMatch())
                names[size_t(j)] = Nz_Str(rs.Value(U("要因項目")));
        }
    });
    struct DataRow {
        QString standard, condition;
        double distance = 0, rate = 0;
        bool present = false;
    };
    // The arrays are indexed by the numbers of the rows themselves, with the lower places unused,
    // so 5 to 14 need no shifting. Rows 101 to 106 lose their hundred and become 1 to 6.
    std::array<DataRow, 15> factorRows; // 5 to 14
    std::array<DataRow, 7> tokyoRows;   // 101 to 106 as 1 to 6
    const bool opened = WithOpenDatabase(LotFilePath(QStringLiteral("SI_12.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("サブテーブル１"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        const LotKey &key = m_screen.screenKey;
        // The row's key is the lot's key with the row number added at the end. A row not found
        // leaves present false, which is different from a row found with rate 0.
        const auto read = [&](int number, DataRow &into) {
            QVariantList k = key.Values();
            k << double(number);
            rs.Seek(QStringLiteral("="), k);
            if (rs.NoMatch())
                return;
            into.present = true;
            into.standard = Nz_Str(rs.Value(U("標準データ1")));
            into.condition = Nz_Str(rs.Value(U("対象データ1")));
            into.distance = Nz_Num(rs.Value(U("対象データ2")));
            into.rate = Nz_Num(rs.Value(U("対象格差率1")));
        };
        for (int k = 5; k <= 14; ++k)
            read(k, factorRows[size_t(k)]);
        for (int k = 1; k <= 6; ++k)
            read(100 + k, tokyoRows[size_t(k)]);
    });
    if (!opened)
        return;
    GridModel &g = grid(kIndividuality);
    // Data row k belongs to factor item k - 4, so row 5 takes name 1 and row 14 name 10. An item
    // without a name is shown as 画地, and a distance of 0 is left blank.
    const auto putFactor = [&](int gridRow, int k) {
        const DataRow &d = factorRows[size_t(k)];
        const QString &name = names[size_t(k - 4)];
        g.SetText(1, gridRow, name.isEmpty() ? U("画地") : name);
        g.SetText(2, gridRow, d.condition);
        if (d.distance != 0)
            g.SetText(3, gridRow, FormatPrintNum(d.distance, QStringLiteral("0.00")));
        g.SetText(4, gridRow, FormatPrintNum(d.rate, QStringLiteral("0.0")));
    };
    // Under summary style 3 the rows are packed: rows without a rate are skipped, and the rest
    // follow one another from the top, 101 to 106 before 5 to 14. As these can be 16 rows and the
    // grid has 10, both loops stop when it is full.
    if (gtSettings().SummaryStyleNo == 3) {
        int gridRow = 0;
        for (int k = 1; k <= 6 && gridRow < g.MaxRows(); ++k) {
            const DataRow &d = tokyoRows[size_t(k)];
            if (!d.present || d.rate == 0)
                continue;
            ++gridRow;
            g.SetText(1, gridRow, d.standard);
            g.SetText(2, gridRow, d.condition);
            g.SetText(4, gridRow, FormatPrintNum(d.rate, QStringLiteral("0.0")));
        }
        for (int k = 5; k <= 14 && gridRow < g.MaxRows(); ++k) {
            const DataRow &d = factorRows[size_t(k)];
            if (d.present && d.rate != 0)
                putFactor(++gridRow, k);
        }
    } else {
        // In the other styles each factor keeps a fixed line, k - 4, so missing rows leave gaps,
        // and a row that is present is shown even when its rate is 0.
        for (int k = 5; k <= 14; ++k)
            if (factorRows[size_t(k)].present)
                putFactor(k - 4, k);
    }
}

// Describes the layout by the district, the adopted table and the write serial. Comparing all
// three tells layOutCorrection whether a kept layout still fits. The district is read from the
// panel, so this must follow loadRegister.
BulkDisplay::CorrectionLayout BulkDisplay::wantedLayout() const {
    return {m_screen.controls.text(QStringLiteral("ImTxt02"), 4), gtSettings().AdoptedTableName,
            Database::WriteSerial()};
}

void BulkDisplay::layOutCorrection(const CorrectionLayout &layout) {
    CorrectionScreen &hosei = CurrentCorrection();
    hosei.caller = m_screen.name;
    // The condition cells' kinds and heading lists follow the factor set and the comparison table: laid out
    // again only when another set is wanted or anything was written since (a table edited, a lot recomputed).
    // Without the comparison table beside the factor set the layout is tried (and its message given) at every
    // load, as it always was.
    const bool keep = m_correctionLayout == layout;
    // Drops the old layout before the new item names are set, so that cells made for another
    // factor set do not remain under them.
    if (!keep)
        dropCorrectionLayout(); // the clear kept it
    // Runs at every call, also when the layout is kept; only the heading lists below are spared.
    ignoringErrors([&] { Set_Hosei_Komoku(layout.district, layout.table, hosei.factor); });
    if (!keep) {
        ignoringErrors([&] { Set_Hosei_KakutiComboList(m_screen, hosei); });
        if (CorrectionLayoutKeepable())
            m_correctionLayout = layout;
    }
}

// Does what Load postponed, in the order the grid needs: clear, lay out, then read the records
// into it. Parts that were not postponed are skipped, and with nothing pending the call returns at
// once, so callers may use it freely.
void BulkDisplay::LoadPendingCorrection() {
    if (!m_correctionLeft)
        return;
    // The work is taken out of the member before it starts, so an error or a nested call does not
    // make it run a second time.
    const CorrectionLeft left = *std::exchange(m_correctionLeft, std::nullopt);
    const DbKeepOpenScope keepFilesOpen;
    if (left.clearKeepingLayout)
        clearCorrection(*left.clearKeepingLayout);
    if (left.layout)
        layOutCorrection(*left.layout);
    if (left.records)
        loadCorrectionRecords();
}

// Reads the correction data of the lot in m_screen.screenKey, so it must run while that key still
// names the lot the grid was laid out for. Each record has its own error guard, and one that fails
// leaves the others to load.
void BulkDisplay::loadCorrectionRecords() {
    CorrectionScreen &hosei = CurrentCorrection();
    const LotKey &key = m_screen.screenKey;
    // The loads only read; in one scope the register, the approach records and the case files they share are
    // each opened once.
    ignoringErrors([&] {
        LotTransaction reads;
        ignoringErrors([&] { LoadHosei_SI_05(hosei, key); });
        ignoringErrors([&] { LoadHosei_SI_06(hosei, key); });
        ignoringErrors([&] { LoadHosei_SI_07(hosei, key); });
        ignoringErrors([&] { LoadHosei_SI_08(hosei, key); });
        // Comes after the four approach records and is left out when SalesMasterLive is set to
        // anything but 0.
        if (gtSettings().SalesMasterLive == 0)
            ignoringErrors([&] { Load_SI_HOSEI(m_screen, hosei); });
        reads.Commit();
    });
}

// Works from the displayed cells, not from the records, so the percentages agree with the figures
// the user sees, rounded as they are. A missing or zero price on either side leaves its cell blank
// and avoids a division by zero.
void BulkDisplay::ComputeRatios() {
    GridModel &p = grid(kPrices);
    const double s = CellNumber(p, 4, 2);
    const double h = CellNumber(p, 5, 2);
    // Gives a percentage with one decimal: 123000 against 120000 shows "102.5".
    const auto ratio = [](double x, double of) { return OneDecimal(RoundValue(x / of * 100, 1, -1)); };
    // This column is the other way round from those that follow: the standard price is divided by
    // the comparative price, whereas the income, cost and point prices are divided by the standard
    // price.
    if (s != 0 && h != 0)
        p.SetText(5, 4, ratio(s, h));
    if (s != 0) {
        for (int col = 6; col <= 9; ++col) {
            double v = CellNumber(p, col, 2);
            // A negative income price is treated as none, so its percentage stays blank, although
            // the price itself remains on show in row 2.
            if (col == 6 && v < 0)
                v = 0;
            if (v != 0)
                p.SetText(col, 4, ratio(v, s));
        }
        GridModel &pt = grid(kPoints);
        for (int row = 1; row <= 2; ++row)
            if (const double v = CellNumber(pt, 12, row); v != 0)
                pt.SetText(13, row, ratio(v, s));
    }
    if (h != 0) {
        GridModel &c = grid(kCases);
        // The cases are measured against the comparative price, so they get their percentages even
        // when no standard price has been determined.
        for (int row = 1; row <= 3; ++row)
            if (const double v = CellNumber(c, 20, row); v != 0)
                c.SetText(21, row, ratio(v, h));
    }
}

} // namespace doza
