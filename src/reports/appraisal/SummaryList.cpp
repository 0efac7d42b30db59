/*
 * Fills the site list of the summary tab and works out how it is split into pages. Rows are first
 * collected in a vector, either from the dialog's site list or from the parent/child file and the
 * register, and are then written to the grid together. SummaryPageCount and SummaryPageRows rest
 * on the same numbers of rows per page, so a change to one needs the same change in the other.
 * SummaryRowKey reads back the key cells that WriteRows fills.
 */
#include "reports/appraisal/SummaryList.h"

#include <algorithm>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotOrder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const char *const kNoTree = "親子設定を先に行って下さい！";
const char *const kNoRegister = "標準宅地調書がありません。";

QString NumText(double v) {
    return QString::number(v, 'g', 15);
}
// Zero is shown as blank; SummaryRowKey reads the blank back as 0 through Val, so the key survives
// the trip through the grid.
QString NonZeroText(double v) {
    return v == 0 ? QString() : NumText(v);
}

// One list row before it goes to the grid. The two codes are texts made for sorting and stay empty
// when they cannot be built.
struct SummaryRow {
    LotKey key;
    QString parent; // 親
    QString treeCode, siteCode;
};

void WriteRows(GridModel &g, const std::vector<SummaryRow> &rows) {
    g.SetMaxRows(int(rows.size()));
    int r = 0;
    for (const SummaryRow &row : rows) {
        ++r;
        g.SetText(kSokCityNo, r, NumText(row.key.shikuNo));
        g.SetText(kSokCity, r, row.key.shiku);
        g.SetText(kSokLotNo, r, row.key.lotNo);
        g.SetText(kSokNo1, r, NonZeroText(row.key.lotNo1));
        g.SetText(kSokNo2, r, NonZeroText(row.key.lotNo2));
        g.SetText(kSokParent, r, row.parent);
        g.SetText(kSokTreeCode, r, row.treeCode);
        g.SetText(kSokSiteCode, r, row.siteCode);
    }
}

// Row 0 holds the captions. The column count must not exceed the nine entries of kHeaders; the
// print list passes 8 and so gets no mark column.
void SetupColumns(GridModel &g, int cols) {
    static const char *const kHeaders[] = {"市区町村", "市区町村名", "宅地",       "番", "号",
                                           "親子",     "親子コード", "標宅コード", "印"};
    g.SetMaxCols(cols);
    g.SetMaxRows(0);
    for (int c = 1; c <= cols; ++c)
        g.SetText(c, 0, QString::fromUtf8(kHeaders[c - 1]));
}

// The 2009 set: the parent/child setting in key order, with the sort keys of both orders.
bool LoadFromTree(std::vector<SummaryRow> &rows, int summaryOrder) {
    const TitleInfo &title = titleInfo();
    const QString treePath = LotTreeDbPath();
    if (!FileExists(treePath)) {
        MsgBox(QString::fromUtf8(kNoTree), vbExclamation);
        return false;
    }
    Database tree;
    if (!DB_Open(tree, treePath))
        return false;
    Recordset rs = tree.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    // An empty table is treated like a missing file, with the same message. From here on, each
    // early exit closes what has been opened so far.
    if (rs.IsEOF()) {
        rs.Close();
        DB_Close(tree);
        MsgBox(QString::fromUtf8(kNoTree), vbExclamation);
        return false;
    }
    const QString registerPath = RegisterDbPath(title.gdShikuNo);
    if (!FileExists(registerPath)) {
        rs.Close();
        DB_Close(tree);
        MsgBox(QString::fromUtf8(kNoRegister), vbExclamation);
        return false;
    }
    Database reg;
    if (!DB_Open(reg, registerPath)) {
        rs.Close();
        DB_Close(tree);
        return false;
    }
    Recordset regRs = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A second recordset on the same table: seeking a parent through rs would move the loop off
    // its current record.
    Recordset parents = tree.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    const QString fmt = QStringLiteral("000");
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        SummaryRow row;
        const LotKey own = LotKeyOfRow(rs);
        // The work file's municipality, not the record's own, as the register and the tree are sought.
        row.key = LotKey{title.gdShikuNo, title.gszCityName, own.lotNo, own.lotNo1, own.lotNo2};
        const double parentFlag = Nz_Num(rs.Value(QStringLiteral("親")));
        row.parent = NumText(parentFlag);
        const double position = Nz_Num(rs.Value(QStringLiteral("位置")));
        QString code;
        // A parent's code is its position in three digits, and a child's is the parent's code
        // followed by its own. A parent at 3 gives "003" and its child at 7 gives "003007", which
        // sorts after "003" and before "004". A child whose parent is not found gets no code.
        if (parentFlag == 1) {
            code = VbFormat(position, fmt);
        } else {
            const LotKey p = LotKeyOfRow(rs, QStringLiteral("親"));
            const LotKey parentKey{title.gdShikuNo, title.gszCityName, p.lotNo, p.lotNo1, p.lotNo2};
            if (SeekLot(parents, parentKey))
                code = VbFormat(Nz_Num(parents.Value(QStringLiteral("位置"))), fmt) + VbFormat(position, fmt);
        }
        if (Val(code) != 0)
            row.treeCode = code;
        // The fixed widths make text order follow number order within each numeric part: without
        // the zeros "10" would sort before "9". A lot that is not in the register keeps an empty
        // code and so comes first in number order.
        if (SeekLot(regRs, row.key)) {
            const QString six = QStringLiteral("000000");
            row.siteCode = VbFormat(Nz_Num(regRs.Value(QStringLiteral("整理番号"))), six) +
                           Nz_Str(regRs.Value(QStringLiteral("標準宅地番号"))) + VbFormat(own.lotNo1, six) +
                           VbFormat(own.lotNo2, six);
        }
        rows.push_back(row);
    }
    parents.Close();
    regRs.Close();
    rs.Close();
    DB_Close(reg);
    DB_Close(tree);
    const bool byNumber = summaryOrder == 1;
    // Rows with equal or empty codes keep the index order in which they were read, which a plain
    // sort would not promise.
    std::stable_sort(rows.begin(), rows.end(), [byNumber](const SummaryRow &a, const SummaryRow &b) {
        return byNumber ? a.siteCode < b.siteCode : a.treeCode < b.treeCode;
    });
    return true;
}

} // namespace

bool IsH21SummaryStyle(int style) {
    return style == 1 || style == 2;
}

bool IsCurrentSummaryStyle(int style) {
    return style == 3 || style == 6 || style == 7;
}

// Style 1 has 5 rows on page 1 and 13 on each later page: 18 rows make 2 pages, 19 make 3. The
// other styles start with a header page without rows, so 21 rows in the current set make 3 pages,
// or 4 with ten rows a page. An empty list still counts 2 pages there.
int SummaryPageCount(int style, bool tenRows, int rows) {
    if (style == 1)
        return rows <= 5 ? 1 : (rows - 6) / 13 + 2;
    if (style == 2)
        return (rows - 1) / 13 + 2;
    if (IsCurrentSummaryStyle(style))
        return (rows - 1) / (tenRows ? 10 : 20) + 2;
    return 1;
}

// For style 2, page 3 covers rows 14 to 26, cut to 14 to 20 when the list has 20. A page past the
// end, or a header page, comes back with first greater than last.
SummaryRowRange SummaryPageRows(int style, bool tenRows, int page, int rowCount) {
    SummaryRowRange r;
    if (style == 1) {
        if (page == 1) {
            r = {1, 5};
        } else {
            r.first = 13 * (page - 2) + 6;
            r.last = r.first + 12;
        }
    } else if (page >= 2 && (style == 2 || IsCurrentSummaryStyle(style))) {
        const int k = style == 2 ? 13 : (tenRows ? 10 : 20);
        r = {k * (page - 2) + 1, k * (page - 1)};
    }
    r.last = std::min(r.last, rowCount);
    return r;
}

SummaryPageRange FullPageRange(int pageCount) {
    return {1, pageCount, pageCount};
}

void SetupSummaryListGrid(GridModel &summary) {
    SetupColumns(summary, kSummaryListCols);
    summary.SetCellType(GridBlock(kSokMark, kGridAll), kCellTypeCheckBox);
}

void SetupPrintListGrid(GridModel &print) {
    SetupColumns(print, kPrintListCols);
}

bool LoadSummaryList(GridModel &summary, int style, int summaryOrder, const std::vector<LotKey> &siteList) {
    std::vector<SummaryRow> rows;
    // Emptied before loading, so a failed load does not leave the rows of an earlier one on show.
    summary.SetMaxRows(0);
    // These styles keep the order of siteList: summaryOrder has no effect, and the parent and code
    // columns stay blank.
    if (IsCurrentSummaryStyle(style)) {
        for (const LotKey &k : siteList)
            rows.push_back(
                {LotKey{k.shikuNo, RTrimBlanks(k.shiku), RTrimBlanks(k.lotNo), k.lotNo1, k.lotNo2}, {}, {}, {}});
    } else if (!LoadFromTree(rows, summaryOrder)) {
        return false;
    }
    WriteRows(summary, rows);
    return true;
}

LotKey SummaryRowKey(const GridModel &grid, int row) {
    return LotKey{Val(grid.GetText(kSokCityNo, row)), grid.GetText(kSokCity, row), grid.GetText(kSokLotNo, row),
                  Val(grid.GetText(kSokNo1, row)), Val(grid.GetText(kSokNo2, row))};
}

} // namespace doza
