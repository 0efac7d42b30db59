// The factor-difference list's commands on its blocks and the choice of its parent lot.
#include "common/DbOpener.h"
#include "storage/MasterLookups.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "determination/FactorList.h"
#include "factors/FactorLookup.h"
#include "determination/LotBlockPrices.h"
#include "lots/LotOrder.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "platform/text/TextLiterals.h"

namespace doza {

using namespace factorlist;

namespace {

// A given column may be any column inside a block; without one, the parent's block is included
// too.
std::vector<int> BlocksOf(const FactorListScreen &s, std::optional<int> col) {
    if (col)
        return {BlockOfColumn(*col)};
    return s.blocks();
}

// Pads with blanks on the left, so 12 in width 4 gets two of them; longer text is returned uncut.
QString RightAligned(const QString &text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

} // namespace

void Clear_Kakusa(FactorListScreen &s, std::optional<int> col) {
    GridModel &g = s.factors;
    for (int c : BlocksOf(s, col)) {
        // With 47 rows this covers rows 10 to 44 of the two difference columns. The lot key in the
        // block's first column and the 手動 state in row 47 are not touched.
        g.ClearText(GridBlock(c + 2, kFirstFactorRow, c + 3, g.MaxRows() - 3));
        g.ClearText(GridBlock(c + 2, kTrialAppraisedRow, c + 3, kTrialAppraisedRow));
    }
}

void Copy_Vovov(FactorListScreen &s, std::optional<int> col) {
    GridModel &g = s.factors;
    for (int c : BlocksOf(s, col)) {
        // For the block at column 9, column 12 is copied over column 11, replacing differences
        // typed by hand.
        for (int r = kFirstFactorRow; r <= g.MaxRows() - 3; ++r)
            g.SetText(c + 2, r, FormatPrintNum(Val(g.GetText(c + 3, r)), U("0.0")));
        g.SetText(c + 2, kTrialAppraisedRow, FormatPrintNum(Val(g.GetText(c + 3, kTrialAppraisedRow)), U("0.0")));
    }
    // Runs after the copy, because it recomputes from the decided column, and for the same block
    // or blocks.
    RecalcBlocks(s, 2, col);
}

QString FactorListCondition(int row) {
    return LookupCondition(LookupScreen::FactorList, row);
}

std::vector<LotKey> FactorListParents() {
    std::vector<LotKey> parents;
    WithOpenDatabase(LotTreeDbPath(), [&](Database &db) { parents = TreeParents(db, true); });
    return parents;
}

int SI_11_next_prev(const QString &direction, FactorListScreen &s, const QString &lotNo, double lotNo1, double lotNo2) {
    if (!FileExists(LotTreeDbPath()))
        return 0;
    const std::vector<LotKey> parents = FactorListParents();
    // The stored lot number is compared exactly, so trailing blanks of the input would prevent a
    // match.
    const QString wanted = RTrimBlanks(lotNo);
    int at = -1;
    for (int i = 0; i < int(parents.size()); ++i)
        if (parents[i].lotNo == wanted && parents[i].lotNo1 == lotNo1 && parents[i].lotNo2 == lotNo2) {
            at = i;
            break;
        }
    int target = -1;
    if (at < 0) {
        // An unknown key that is not empty moves nothing and shows no message; a wholly empty key
        // goes to the first parent in either direction.
        const bool emptyKey = wanted.isEmpty() && lotNo1 == 0 && lotNo2 == 0;
        if (!emptyKey || parents.empty())
            return 0;
        target = 0;
    } else if (direction == U("prev")) {
        if (at == 0) {
            MsgBox(U("最初のデータです。"), vbInformation);
            return 0;
        }
        target = at - 1;
    } else {
        // Any direction other than prev counts as next. With three parents the last is at index 2,
        // and 2 + 1 reaches the size, so the end is reported.
        if (at + 1 >= int(parents.size())) {
            MsgBox(U("最後のデータです。"), vbInformation);
            return 0;
        }
        target = at + 1;
    }
    const LotKey &k = parents[size_t(target)];
    // Moves the inputs alone; the grids still show the old lot until they are loaded again.
    s.setLotInputs(k.lotNo, k.lotNo1, k.lotNo2);
    return 1;
}

QStringList FactorListItems() {
    QStringList items;
    WithOpenDatabase(LotTreeDbPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            U("SELECT p.標準宅地番号, p.標準宅地番号１, p.標準宅地番号２ FROM 主テーブル AS p WHERE p.親 = 1 AND "
              "EXISTS (SELECT 1 FROM 主テーブル AS c WHERE c.親市区町村№ = p.市区町村№ AND c.親市区町村 = p.市区町村 "
              "AND c.親標準宅地番号 = p.標準宅地番号 AND c.親標準宅地番号１ = p.標準宅地番号１ AND "
              "c.親標準宅地番号２ = p.標準宅地番号２) ORDER BY p.位置"),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString lotNo = Nz_Str(rs.Value(0));
            const double no1 = Nz_Num(rs.Value(1)), no2 = Nz_Num(rs.Value(2));
            if (lotNo.isEmpty() && no1 == 0 && no2 == 0)
                continue;
            // The first number is left blank when 0, but the second shows a 0 at the end of its
            // six places. ParseFactorListItem relies on these widths.
            const QString second = no2 == 0 ? QString(6, u' ') + U("0") : RightAligned(CStr(no2), 6);
            items << PickListCut(lotNo, 20) + U(" ") + RightAligned(VbFormat(no1, U("#")), 4) + U("－") + second;
        }
    });
    return items;
}

void ParseFactorListItem(const QString &item, QString &lotNo, double &lotNo1, double &lotNo2) {
    // Positions count ANSI bytes, where a full-width character takes two: bytes 1 to 20 are the
    // lot number, 21 a blank, 22 to 25 the first number. The second number is simply the last six
    // characters.
    lotNo = RTrimBlanks(MidB_Ansi(item, 1, 20));
    lotNo1 = Val(MidB_Ansi(item, 22, 4));
    lotNo2 = Val(item.right(6));
}

} // namespace doza
