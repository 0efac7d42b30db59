/*
 * Works out how far each of three rental cases differs from the subject property and turns the
 * differences into correction indexes and trial rents. Activate fills two grids once, from the
 * card, the stored differences and the databases; after that the edit and click handlers pass a
 * changed difference column to KEISAN, which rewrites totals, indexes and averages. The busy flag
 * keeps the program's own cell writes from starting another calculation. Results stay in the grids
 * until JIREI_OUT writes them to the card, for one case by its button or for all on closing.
 * Closing stores the differences whatever the answer.
 */
#include "cases/direct/RentDiffTable.h"

#include <QSet>
#include <cmath>

#include "cases/CardBuffer.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// A function-local static is built on the first call, so an opener can be registered even while
// other statics are still being initialised.
RentDiffTableOpener &opener() {
    static RentDiffTableOpener o;
    return o;
}

const QString kT1 = QStringLiteral("ImT_S01_1");
const QString kN1 = QStringLiteral("ImN_S01_1");
const QString kT2 = QStringLiteral("ImT_S01_2");
// Each slot j owns fourteen numbers from 14 * (j - 1). Numbers 42 to 45 come after the three slots
// and are shared: 44 and 45 are the storeys above and below ground of the standard floor.
const QString kN2 = QStringLiteral("ImN_S01_2");
const QString kSlotCheck = QStringLiteral("SSCheck_S01_2");
constexpr long kYellow = 0x80FFFF;
constexpr long kWhite = 0xFFFFFF;
constexpr long kLockedGrey = 0xE0E0E0;
// Characters of a content column: the neighbourhood box and 「／(近隣地域)」 beside it.
constexpr double kCheckColWidth = 16;
// Subject rows the program fills from the card, and those the register fills when it can.
const QSet<int> kSubjectFilledRows{2, 3, 9, 20, 21, 29, 10, 11, 27};

// Entry row - 1 names sheet row row. The bracketed headings fall on rows 1, 8 and 24, and KEISAN
// sums the fixed ranges between them, so adding or moving a factor means changing those ranges and
// the row numbers used throughout.
constexpr const char *kFactors[] = {"【建物格差修正】",
                                    "建物延床面積",
                                    "構造・階数",
                                    "経過年数",
                                    "品等",
                                    "その他",
                                    "その他2",
                                    "【地域要因】",
                                    "街路(幅員)",
                                    "交通(最寄り駅)",
                                    "交通(最寄り駅距離)",
                                    "交通(最寄バス停)",
                                    "交通(最寄バス停距離)",
                                    "交通(最寄り商業施設)",
                                    "交通(最寄り商業施設距離)",
                                    "環境(居住性)",
                                    "環境(繁華性)",
                                    "環境(自然環境)",
                                    "環境(周辺利用状況)",
                                    "行政(区域区分)",
                                    "行政(用途地域)",
                                    "その他",
                                    "その他2",
                                    "【基準階格差修正】",
                                    "契約面積",
                                    "間取り",
                                    "方位",
                                    "開口部方位",
                                    "基準階",
                                    "その他",
                                    "その他2"};
constexpr const char *kCaseHeads[] = {"事例",       "番号",       "名称",         "用途",           "実質賃料",
                                      "(支払賃料)", "事情補正",   "時点修正",     "標準化補正",     "建物格差",
                                      "地域要因",   "基準階修正", "試算実質賃料", "(試算支払賃料)", "格差代入",
                                      "管理",       "番号",       "地域"};
const char16_t *const kLetters[] = {u"ａ", u"ｂ", u"ｃ"};

QString SlotLetter(int j) {
    return QString::fromUtf16(kLetters[j - 1]);
}

// A cell's text as a number; empty or not a number counts as 0.
double CellNumber(const GridModel &g, int col, int row) {
    QString t = g.GetText(col, row).trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

// "3F", "1B" parts of a storey text: each only when not 0.
QString Floors(double above, double below) {
    // Both parts join without a separator, so 3 above and 1 below give "3F1B"; two zeros give an
    // empty text.
    QString t;
    if (above != 0)
        t += VbFormat(above, QStringLiteral("##")) + QStringLiteral("F");
    if (below != 0)
        t += VbFormat(below, QStringLiteral("##")) + QStringLiteral("B");
    return t;
}

double Round1(double v) {
    return RoundValue(v, 1, -1);
}

// Percentages become multipliers. A time correction of 105 gives 1.05, while any other correction
// of 105 divides and gives about 0.952. A 0 counts as no correction, which also keeps the division
// from meeting zero.
double Factor(double value, bool time) {
    if (value == 0)
        return 1;
    return time ? value / 100 : 100 / value;
}

} // namespace

void SetRentDiffTableOpener(RentDiffTableOpener o) {
    opener() = std::move(o);
}

// Without a registered opener the call does nothing.
void OpenRentDiffTable(QWidget *owner, CardBuffer &directCard) {
    if (opener())
        opener()(owner, directCard);
}

// Time from the first month to the second, counted in whole months. From 2010/4 to 2023/7 is 159
// months, which gives 13 years and 3 months.
QString Keika_KEISAN(double y1, double m1, double y2, double m2) {
    // Years and months arrive as doubles from stored values, so fractions are refused along with
    // values out of range; the difference then stays 0.
    const auto valid = [](double y, double m) {
        return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && y == std::floor(y) && m == std::floor(m);
    };
    long months = 0;
    if (valid(y1, m1) && valid(y2, m2))
        months = long(y2 * 12 + m2) - long(y1 * 12 + m1);
    const long years = months / 12; // toward zero, the rest keeping the sign
    const long rest = months % 12;
    QString t;
    if (years != 0)
        t += VbFormat(double(years), QStringLiteral("###")) + QStringLiteral("年");
    if (rest != 0)
        t += VbFormat(double(rest), QStringLiteral("###")) + QStringLiteral("ケ月");
    // Equal months and invalid input both end here as "0".
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Only the empty layout is built here; the card and the databases are first read in Activate.
RentDiffTable::RentDiffTable(CardBuffer &c) : card(c) {
    SetupGrids();
}

void RentDiffTable::SetupGrids() {
    cases.SetMaxCols(CaseCols);
    cases.SetMaxRows(3);
    for (int col = 1; col <= CaseCols; ++col)
        cases.SetText(col, 0, QString::fromUtf8(kCaseHeads[col - 1]));
    for (int j = 1; j <= 3; ++j)
        cases.SetText(0, j, SlotLetter(j));
    // Everything is locked first and the transfer buttons are opened afterwards; the other way
    // round the buttons would be locked again.
    cases.SetLock(GridBlock(-1, -1), true);
    cases.SetLock(GridBlock(TransferCol, 1, TransferCol, 3), false);
    cases.SetCellType(GridBlock(TransferCol, 1, TransferCol, 3), kCellTypeButton);
    cases.SetTypeButtonText(GridBlock(TransferCol, 1, TransferCol, 3), QStringLiteral("代入"));

    GridModel &g = sheet.rows;
    g.SetMaxCols(kSheetCols);
    g.SetMaxRows(DirectDiffSheet::kLastRow);
    g.SetText(1, 0, QStringLiteral("要因"));
    g.SetText(kSubjectCol, 0, QStringLiteral("対象地"));
    g.SetText(ContentCol(1), 0, QStringLiteral("ａ事例"));
    g.SetText(ContentCol(2), 0, QStringLiteral("b事例"));
    g.SetText(ContentCol(3), 0, QStringLiteral("ｃ事例"));
    for (int row = 1; row <= DirectDiffSheet::kLastRow; ++row)
        g.SetText(1, row, QString::fromUtf8(kFactors[row - 1]));
    // Typed cells are yellow ("黄色：手入力可能"); the names, totals and the subject's filled rows are locked.
    g.SetLock(GridBlock(-1, -1), true);
    // Unlocking and the yellow colour go together, so the colour tells the user which cells take
    // typing.
    const auto open = [&g](int col, int row) {
        g.SetLock(GridBlock(col, row), false);
        g.SetBackColor(GridBlock(col, row), kYellow);
    };
    for (int row = 1; row <= DirectDiffSheet::kLastRow; ++row) {
        const bool head = row == 1 || row == kAreaHeadRow || row == 24;
        if (!head && !kSubjectFilledRows.contains(row))
            open(kSubjectCol, row);
        for (int j = 1; j <= 3; ++j) {
            // The area heading stays open in the content column because its neighbourhood box sits
            // there. The difference cells of all three headings stay locked, since KEISAN writes
            // the totals into them.
            if (row != 1 && row != 24)
                open(ContentCol(j), row);
            if (!head)
                open(DiffCol(j), row);
        }
    }
    for (int row : {1, kAreaHeadRow, 24})
        g.SetFontBold(GridBlock(1, row), true);
    for (int j = 1; j <= 3; ++j) {
        // The box keeps its state as cell text: KEISAN takes "1" as ticked and writes "0" to
        // untick it.
        g.SetCellType(GridBlock(ContentCol(j), kAreaHeadRow), kCellTypeCheckBox);
        g.SetTypeCheckText(GridBlock(ContentCol(j), kAreaHeadRow), QStringLiteral("／(近隣地域)"));
        g.SetTypeHAlign(GridBlock(DiffCol(j), -1), 1);
        // A case's caption heads its whole group; the box and its words fit the content column.
        g.AddCellSpan(ContentCol(j), 0, 3, 1);
        g.SetColWidth(ContentCol(j), kCheckColWidth);
    }
    // The factor names whole; columns without a caption of their own show none.
    g.WidenColToText(1);
    g.SetColHeaderDisplay(0);
}

// Asks the case grid, whereas SlotHoldsCase asks the card. The two agree once JIREI_SET has copied
// the keys; either half of the key is enough.
bool RentDiffTable::RowHoldsCase(int j) const {
    return !Trim(cases.GetText(Key1Col, j)).isEmpty() || Val(cases.GetText(Key2Col, j)) != 0;
}

bool RentDiffTable::SlotHoldsCase(int j) const {
    const int k = j - 1;
    return !Trim(card.text(kT2, 2 * k)).isEmpty() || card.number(kN2, 14 * k) != 0;
}

DiffRowsKey RentDiffTable::SubjectKey() const {
    return {QStringLiteral("対象地"), card.text(kT1, 0), card.number(kN1, 0), 0, QString(), 0, 0};
}

// The key names the subject as well as the rental case, so differences noted for one case against
// two subjects are kept apart. The case half comes from the grid, which JIREI_SET must have filled
// before.
DiffRowsKey RentDiffTable::CaseKey(int j) const {
    return {QStringLiteral("賃貸事例"),
            card.text(kT1, 0),
            card.number(kN1, 0),
            0,
            cases.GetText(Key1Col, j),
            Val(cases.GetText(Key2Col, j)),
            0};
}

// Visits the subject and then all three cases, free slots included with a blank case key. Loading
// and saving share this walk, so a key meets the same sheet column both times.
template <class F> void RentDiffTable::ForEachKey(F &&f) {
    f(SubjectKey(), kSubjectCol);
    for (int j = 1; j <= 3; ++j)
        f(CaseKey(j), ContentCol(j));
}

void RentDiffTable::Activate() {
    // Later calls do nothing, so differences typed since the first one are not loaded over.
    if (activated)
        return;
    // Held during the whole fill, so that cell writes reported back through SheetChanged do not
    // calculate on a half-filled sheet.
    busy = 1;
    Get_SI_01();
    JIREI_SET();
    // Needs the case keys from JIREI_SET. The two steps after it write current data over whatever
    // was loaded into the same cells.
    ForEachKey([this](const DiffRowsKey &key, int col) { S01H_LoadDiffs(sheet, key, col); });
    GET_TAISHOU();
    GET_JIREI();
    // Released before the calculations because KEISAN sets and clears the flag itself.
    busy = 0;
    for (int j = 1; j <= 3; ++j)
        KEISAN(DiffCol(j), j);
    numbers[2] = card.number(kN2, 42);
    numbers[3] = card.number(kN2, 43);
    floorCaption = QStringLiteral("※基準階 ");
    if (const double above = card.number(kN2, 44); above != 0)
        floorCaption += VbFormat(above, QStringLiteral("#0")) + QStringLiteral(" F ");
    if (const double below = card.number(kN2, 45); below != 0)
        floorCaption += VbFormat(below, QStringLiteral("#0")) + QStringLiteral(" B ");
    activated = true;
    cases.SetActiveCell(0, 0);
    sheet.rows.SetActiveCell(0, 0);
}

void RentDiffTable::Get_SI_01() {
    // The month 7 stands when the file cannot be opened or has no such record; a stored 0 becomes
    // 1 below. GET_JIREI needs the month for the building age, so this runs first.
    priceMonth = 7;
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")), [this](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), {1});
        if (!rs.NoMatch())
            priceMonth = int(Nz_Num(rs.Value(QStringLiteral("価格月"))));
        rs.Close();
    });
    if (priceMonth == 0)
        priceMonth = 1;
}

void RentDiffTable::JIREI_SET() {
    for (int j = 1; j <= 3; ++j) {
        const int k = j - 1;
        if (SlotHoldsCase(j)) {
            cases.SetText(Key1Col, j, card.text(kT2, 2 * k));
            cases.SetText(Key2Col, j, CStr(card.number(kN2, 14 * k)));
            cases.SetText(NameCol, j, card.text(kT2, 2 * k + 1));
            cases.SetText(NumberCol, j, CStr(card.number(kN2, 14 * k + 3)));
            // Relies on the columns from EffectiveCol to StandardCol lying side by side in the
            // order of the card's numbers from 4 on. For slot 2 the first one comes from number 14
            // + 4 = 18.
            for (int col = EffectiveCol; col <= StandardCol; ++col)
                cases.SetText(col, j, CStr(card.number(kN2, 14 * k + 4 + col - EffectiveCol)));
        } else {
            // A free slot loses its whole three-column group, so the cells SetupGrids opened for
            // it cannot be typed into.
            const GridBlock group(ContentCol(j), -1, DiffCol(j) + 1, -1);
            sheet.rows.SetLock(group, true);
            sheet.rows.SetBackColor(group, kLockedGrey);
        }
    }
}

void RentDiffTable::GET_TAISHOU() {
    GridModel &g = sheet.rows;
    const int c = kSubjectCol;
    const double floorArea = card.number(kN1, 13);
    g.SetText(c, 2, CStr(floorArea));
    // Only an area other than 0 gets two decimals; 0 stays as the plain number written above.
    if (floorArea != 0)
        g.SetText(c, 2, VbFormat(floorArea, QStringLiteral("######0.00")));
    const QString structure = card.text(kT1, 8);
    g.SetText(c, 3, structure + QStringLiteral(" ") + Floors(card.number(kN1, 10), card.number(kN1, 11)));
    const double width = card.number(kN1, 20);
    g.SetText(c, 9, width != 0 ? VbFormat(width, QStringLiteral("##0.0")) : QString());
    g.SetText(c, 20, card.text(kT1, 9));
    g.SetText(c, 21, card.text(kT1, 10));
    g.SetText(c, 29, structure + QStringLiteral(" ") + Floors(card.number(kN2, 44), card.number(kN2, 45)));

    const QString lotText = card.text(kT1, 2);
    const double lot1 = card.number(kN1, 4);
    const double lot2 = card.number(kN1, 5);
    // Without a lot there is nothing to look up, and the three register rows stay locked as
    // SetupGrids left them.
    if (Trim(lotText).isEmpty() && lot1 == 0 && lot2 == 0 && card.code(3, 1) == 0)
        return;
    constexpr int kRegisterRows[] = {27, 10, 11};
    // Opened before the lookup and locked again only when a record is found, so the user can type
    // these values if the register is unavailable or does not know the lot.
    for (int row : kRegisterRows) {
        g.SetBackColor(GridBlock(c, row), kYellow);
        g.SetLock(GridBlock(c, row), false);
    }
    // The lot's text reaches the query only as a bound value.
    WithOpenDatabase(RegisterDbPath(card.number(kN1, 3)), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT 道路方位, 最寄駅, 最寄駅ｍ FROM 主テーブル WHERE "
                                            "標準宅地番号 = ? AND 標準宅地番号１ = ? AND 標準宅地番号２ = ?"),
                             RecordsetType::Snapshot, {lotText, lot1, lot2});
        if (!rs.IsEOF()) {
            g.SetText(c, 27, RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("道路方位")))));
            g.SetText(c, 10, RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("最寄駅")))));
            const double distance = Nz_Num(rs.Value(QStringLiteral("最寄駅ｍ")));
            g.SetText(c, 11, distance != 0 ? VbFormat(distance, QStringLiteral("###,###,###")) : QString());
            for (int row : kRegisterRows) {
                g.SetBackColor(GridBlock(c, row), kWhite);
                g.SetLock(GridBlock(c, row), true);
            }
        }
        rs.Close();
    });
}

void RentDiffTable::GET_JIREI() {
    WithOpenDatabase(JireiDB_Path(QStringLiteral("S05.MDB")), [this](Database &db) {
        Recordset head = db.OpenRecordset(QStringLiteral("賃貸事例１"), RecordsetType::Table);
        Recordset values = db.OpenRecordset(QStringLiteral("賃貸事例２"), RecordsetType::Table);
        Recordset codes = db.OpenRecordset(QStringLiteral("賃貸事例３"), RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        GridModel &g = sheet.rows;
        for (int j = 1; j <= 3; ++j) {
            const QString key1 = cases.GetText(Key1Col, j);
            const double key2 = Val(cases.GetText(Key2Col, j));
            head.Seek(QStringLiteral("="), {key1, key2});
            // The sheet cells of a case that is not in the database keep what was loaded from the
            // stored differences; the next slot is still tried.
            if (head.NoMatch())
                continue;
            const auto field = [&](const char *name) {
                return RTrimBlanks(Nz_Str(head.Value(QString::fromUtf8(name))));
            };
            // Both tables are read by case key, page and index; they differ in content, numbers in
            // one and codes in the other.
            const auto value = [&](int page, int index) { return Jirei_SeekValue(values, key1, key2, page, index); };
            const auto code = [&](int page, int index) { return Jirei_SeekValue(codes, key1, key2, page, index); };
            const int c = ContentCol(j);
            cases.SetText(BuildingCol, j, field("ビルアパート名"));
            cases.SetText(UseCol, j, field("建物用途"));
            if (const double area = value(2, 2); area != 0)
                g.SetText(c, 2, VbFormat(area, QStringLiteral("########0.00")));
            g.SetText(c, 3, field("構造") + QStringLiteral(" ") + Floors(value(2, 0), value(2, 1)));
            // Age at the price date: the price year comes from the case's own record, the month
            // from Get_SI_01. Era code and year within the era are added to form the year, so the
            // sum must lie between 100 and 9999 or the age shows as "0". If any part is 0, the
            // cell is left alone.
            const double builtEra = code(2, 4), builtEraYear = value(2, 3), builtMonth = value(2, 4);
            const double priceEra = code(1, 1), priceEraYear = value(1, 1);
            if (builtEra != 0 && builtEraYear != 0 && builtMonth != 0 && priceEra != 0 && priceEraYear != 0 &&
                priceMonth != 0)
                g.SetText(c, 4, Keika_KEISAN(builtEra + builtEraYear, builtMonth, priceEra + priceEraYear, priceMonth));
            g.SetText(c, 5, field("品等"));
            g.SetText(c, 10, field("最寄り駅"));
            g.SetText(c, 11, VbFormat(value(2, 9), QStringLiteral("###,###,###")));
            g.SetText(c, 12, field("最寄りバス停"));
            g.SetText(c, 13, VbFormat(value(2, 10), QStringLiteral("###,###,###")));
            g.SetText(c, 18, field("自然環境"));
            g.SetText(c, 19, field("周辺利用状況"));
            g.SetText(c, 20, field("区域区分"));
            g.SetText(c, 21, field("用途地域"));
            g.SetText(c, 25, VbFormat(value(1, 10), QStringLiteral("########0.00")));
            g.SetText(c, 26, field("間取り"));
            g.SetText(c, 27, field("方位"));
        }
        codes.Close();
        values.Close();
        head.Close();
    });
}

// Recalculates case j from its difference column col; the neighbourhood box is one column to the
// left. With a rent of 3000, a time correction of 102, building differences summing to 5 and all
// else neutral, the trial rent is 3000 * 1.02 * 100 / 105, about 2914.29 before rounding.
void RentDiffTable::KEISAN(int col, int j) {
    // A flag and not a counter: it is 0 at the end whatever it was before, so a caller that needs
    // it held must not call this in between.
    busy = 1;
    if (j >= 1 && j <= 3 && RowHoldsCase(j)) {
        GridModel &g = sheet.rows;
        const auto total = [&](int first, int last) {
            double sum = 0;
            for (int row = first; row <= last; ++row)
                sum += CellNumber(g, col, row);
            return Round1(sum);
        };
        // The ranges leave out the heading rows, which receive these sums; including one would add
        // the previous total again.
        const double building = total(2, 7), area = total(9, 23), floor = total(25, 31);
        g.SetText(col, 1, CStr(building));
        g.SetText(col, kAreaHeadRow, CStr(area));
        g.SetText(col, 24, CStr(floor));
        // Differences are points around 100: a sum of 5 gives the index 105, a sum of -3 gives 97.
        cases.SetText(BuildingIndexCol, j, CStr(Round1(100 + building)));
        cases.SetText(AreaIndexCol, j, CStr(Round1(100 + area)));
        cases.SetText(FloorIndexCol, j, CStr(Round1(100 + floor)));
        const int box = col - 1;
        // Area differences make the case no neighbour: every total that has them beeps, ticked or not.
        if (area != 0) {
            Beep();
            g.SetText(box, kAreaHeadRow, QStringLiteral("0"));
        } else {
            // Factor turns both 0 and 100 into 1, so the tick does not change the trial rents; it
            // shows only in the index and the neighbour mark that JIREI_OUT passes on.
            cases.SetText(AreaIndexCol, j, g.GetText(box, kAreaHeadRow) == QLatin1String("1") ? "0" : "100");
        }
        double f = Factor(Val(cases.GetText(TimeCol, j)), true);
        // Reads the indexes back from the grid, so it has to follow the writes above.
        for (int c : {CircumstanceCol, StandardCol, BuildingIndexCol, AreaIndexCol, FloorIndexCol})
            f *= Factor(Val(cases.GetText(c, j)), false);
        const double effective = Val(cases.GetText(EffectiveCol, j));
        const double paid = Val(cases.GetText(PaidCol, j));
        cases.SetText(TrialEffectiveCol, j, CStr(effective != 0 ? RoundValue(effective * f, 1, 0) : 0));
        cases.SetText(TrialPaidCol, j, CStr(paid != 0 ? RoundValue(paid * f, 1, 0) : 0));
        // Taken after the box may have been unticked above, so the mark agrees with the sheet.
        cases.SetText(NeighbourCol, j, g.GetText(box, kAreaHeadRow) == QLatin1String("1") ? "1" : "0");
        // Averages the two trial-rent columns over all three cases, leaving out zeros: 3000, 0 and
        // 3200 give 3100. The columns must be neighbours, as i is added to the first.
        for (int i = 0; i < 2; ++i) {
            double sum = 0;
            int n = 0;
            for (int row = 1; row <= 3; ++row)
                if (const double v = Val(cases.GetText(TrialEffectiveCol + i, row)); v != 0) {
                    sum += v;
                    ++n;
                }
            numbers[size_t(i)] = n ? RoundValue(sum / n, 1, 0) : 0;
        }
    }
    busy = 0;
}

// Writes the results to numbers 9 to 13 of the slot, for slot 2 numbers 23 to 27, and the
// neighbour mark to its tick. Rents and corrections that came from the card are not written back.
void RentDiffTable::JIREI_OUT(int j, bool quiet) {
    if (j < 1 || j > 3 || !SlotHoldsCase(j))
        return;
    const int k = j - 1;
    const auto number = [&](int col) { return Val(cases.GetText(col, j)); };
    card.setNumber(kN2, 14 * k + 9, number(BuildingIndexCol));
    card.setNumber(kN2, 14 * k + 10, number(AreaIndexCol));
    card.setNumber(kSlotCheck, k, number(NeighbourCol) == 1 ? 1 : 0);
    card.setNumber(kN2, 14 * k + 11, number(FloorIndexCol));
    card.setNumber(kN2, 14 * k + 12, number(TrialEffectiveCol));
    card.setNumber(kN2, 14 * k + 13, number(TrialPaidCol));
    if (!quiet)
        MsgBox(SlotLetter(j) + QStringLiteral("事例を転送しました"), vbInformation);
}

void RentDiffTable::SheetChanged(int col, int /*row*/) {
    if (busy)
        return;
    // Content columns are for reading only; just the difference columns enter the totals. Columns
    // 7, 10 and 13 give cases 1, 2 and 3.
    if (col == 7 || col == 10 || col == 13)
        KEISAN(col, (col - 4) / 3);
}

void RentDiffTable::SheetButtonClicked(int col, int row, bool windowVisible) {
    if (!windowVisible || busy)
        return;
    // A click on the neighbourhood box arrives with the content column, so it is moved to the
    // difference column that KEISAN expects.
    if (row == kAreaHeadRow && (col == 6 || col == 9 || col == 12))
        ++col;
    if (col == 7 || col == 10 || col == 13)
        KEISAN(col, (col - 4) / 3);
}

void RentDiffTable::CaseClicked(int col, int row) {
    // Row 0 is the caption row, and a row without a case has no result to transfer.
    if (col != TransferCol || row < 1 || row > 3 || !RowHoldsCase(row))
        return;
    if (MsgBox(SlotLetter(row) + QStringLiteral("事例の結果を事例マスタに代入しても良いですか？"),
               vbYesNo | vbQuestion) != vbNo)
        JIREI_OUT(row, false);
}

void RentDiffTable::Close() {
    const QString nl = QStringLiteral("\r\n");
    const QString prompt = QStringLiteral("計算表の結果を事例マスタに転送して閉じますか？") + nl +
                           QStringLiteral("『はい』を押すと事例マスタに転送して閉じます") + nl +
                           QStringLiteral("『いいえ』を押すと事例マスタに転送せずに閉じます") + nl;
    if (MsgBox(prompt, vbYesNo | vbQuestion) == vbYes)
        for (int j = 1; j <= 3; ++j)
            if (RowHoldsCase(j))
                JIREI_OUT(j, true);
    // Runs after either answer: declining keeps the results off the card, but the typed
    // differences are stored for the next opening.
    ForEachKey([this](const DiffRowsKey &key, int col) { S01H_SaveDiffs(sheet, key, col); });
}

} // namespace doza
