/*
 * Fills a grid with new standard lots, numbers them in bulk and inserts them into the
 * municipality's register database. The hidden column kNumChanged ties the steps together: edits
 * and automatic numbering set it through flagRow, and the save reads it to pick its rows and
 * clears it afterwards. SetupNumberingGrid empties the grid, so it comes before
 * ApplyNumberingLists, which puts the masters' lists and the default appraiser into the combo
 * columns. Combo cells hold number and name as one text, built by NumberingComboItem and taken
 * apart by SplitComboValue when a row is saved.
 */
#include "lots/LotNumbering.h"

#include <limits>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// NumberingComboItem writes this full-width colon and SplitComboValue searches for it, so both
// must use the same character.
const QString kColon = QStringLiteral("：");

struct ColumnDef {
    int col;
    const char *heading;
    double width;
};
// The col of an entry, not its place in this list, decides where its heading and width go.
constexpr ColumnDef kColumns[] = {
    {kNumMark, "印", 4},
    {kNumLotNo, "標準宅地番号", 16},
    {kNumLotNo1, "標準宅地番号1", 6},
    {kNumLotNo2, "標準宅地番号2", 8},
    {kNumAbbrev, "略  称", 10},
    {kNumSeiri, "整理番号", 8},
    {kNumUse, "用途区分", 10},
    {kNumBlock, "ﾌﾞﾛｯｸ名", 16},
    {kNumAppraiser, "担当鑑定評価員", 20},
    {kNumChanged, "編集", 4},
};

void setupWholeNumber(GridModel &grid, int col, double limit) {
    const GridBlock block(col, kGridAll);
    grid.SetCellType(block, kCellTypeInteger);
    grid.SetTypeFloatMin(block, -limit);
    grid.SetTypeFloatMax(block, limit);
    grid.SetTypeFloatDecimalPlaces(block, 0);
}

void setupText(GridModel &grid, int col, int length) {
    const GridBlock block(col, kGridAll);
    grid.SetCellType(block, kCellTypeEdit);
    grid.SetTypeMaxEditLen(block, length);
    grid.SetTypeHAlign(block, 0);
}

// The items of a master in 行番号 order, rows with a blank item left out.
QString masterList(const QString &path, const char *numberField, const char *itemField, int width) {
    if (path.isEmpty() || !FileExists(path)) {
        MsgBox(U("対象のファイルが存在しません！"), vbExclamation);
        return {};
    }
    QStringList items;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString item = RTrimBlanks(Nz_Str(rs.Value(U(itemField))));
            if (!Trim(item).isEmpty())
                items << NumberingComboItem(Nz_Num(rs.Value(U(numberField))), item, width);
        }
    });
    return items.join(QLatin1Char('\t'));
}

// White also removes the red of an earlier refusal, and the flag makes the next save try the row
// again.
void flagRow(GridModel &grid, int row) {
    grid.SetText(kNumChanged, row, QStringLiteral("1"));
    grid.SetBackColor(GridBlock(kGridAll, row), kNumberingRowColor);
}

bool isWideDigit(QChar c) {
    return c >= QChar(0xFF10) && c <= QChar(0xFF19);
}
// Half-width and full-width digits count alike. QChar::isDigit would also accept the digits of
// other scripts, which stay ordinary text here.
bool isDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || isWideDigit(c);
}

// kGridAll as the column means whole rows, which cover every column. The two corners may come in
// either order, hence min and max.
bool blockCovers(const GridBlock &b, int col) {
    return b.col == kGridAll || (col >= std::min(b.col, b.col2) && col <= std::max(b.col, b.col2));
}

// The first row keeps its value and each row below gets that value plus its distance: 10 in row 3
// gives 11 in row 4 and 12 in row 5. A blank first cell numbers nothing.
void numberColumn(GridModel &grid, int col, int first, int last) {
    const QString startText = grid.GetText(col, first);
    if (Trim(startText).isEmpty())
        return;
    // The same upper limits as SetupNumberingGrid gives these columns. From 9998 in 標準宅地番号1 the
    // next row gets 9999, and the rows after it keep their content and are not flagged.
    const double upper = col == kNumLotNo1 ? 9999 : 999999;
    const qint64 start = qint64(Val(startText));
    for (int r = first + 1; r <= last; ++r) {
        const qint64 v = start + (r - first);
        if (v > upper)
            continue;
        grid.SetText(col, r, QString::number(v));
        flagRow(grid, r);
    }
}

// Counts up the last run of digits in the text and keeps what stands before and after it. "A-08号"
// splits into "A-", "08" and "号", so the rows below become "A-09号", "A-10号" and so on. A text
// without a digit numbers nothing.
void numberText(GridModel &grid, int first, int last) {
    const QString text = grid.GetText(kNumLotNo, first);
    if (Trim(text).isEmpty())
        return;
    qsizetype end = text.size();
    while (end > 0 && !isDigit(text.at(end - 1)))
        --end;
    if (end == 0)
        return;
    qsizetype begin = end;
    while (begin > 0 && isDigit(text.at(begin - 1)))
        --begin;
    const QString head = text.left(begin);
    const QString run = text.mid(begin, end - begin);
    const QString tail = text.mid(end);
    // The first digit decides for the whole run, so a run mixing both widths continues in the
    // width it starts with.
    const bool wide = isWideDigit(run.at(0));
    bool ok = false;
    const qint64 start = ToNarrow(run).toLongLong(&ok);
    // Runs beyond a 32-bit number are left alone.
    if (!ok || start > std::numeric_limits<qint32>::max())
        return;
    const qsizetype k = 20 + Cp932ByteLength(run) - Cp932ByteLength(head + tail);
    if (k <= 0)
        return;
    // The largest number of k digits: k = 3 multiplies up to 1000 and gives 999. From 18 on the
    // largest qint64 stands in, which keeps the multiplication from overflowing.
    const qint64 upper = k >= 18 ? std::numeric_limits<qint64>::max() : [k] {
        qint64 u = 1;
        for (qsizetype i = 0; i < k; ++i)
            u *= 10;
        return u - 1;
    }();
    // A run of two or more digits keeps its width with leading zeros, while a single digit is not
    // padded: "08" goes on to "09", "9" to "10". The width is a minimum, so "99" grows to "100".
    const int pad = run.size() >= 2 ? int(run.size()) : 0;
    for (int r = first + 1; r <= last; ++r) {
        const qint64 v = start + (r - first);
        if (v > upper)
            continue;
        QString digits = QString::number(v).rightJustified(pad, QLatin1Char('0'));
        // Widened after the padding, so that the filled-in zeros become full-width too.
        if (wide)
            digits = ToWide(digits);
        grid.SetText(kNumLotNo, r, head + digits + tail);
        flagRow(grid, r);
    }
}

// The lot number as it goes into the key, without line breaks; the cell itself keeps its text.
QString lotNoOfRow(const GridModel &grid, int row) {
    QString lotNo = grid.GetText(kNumLotNo, row);
    lotNo.remove(QStringLiteral("\r\n"));
    return lotNo;
}

} // namespace

void SetupNumberingGrid(GridModel &grid, int rows) {
    grid.SetMaxCols(kNumberingCols);
    grid.SetMaxRows(0); // drops whatever rows held
    grid.SetMaxRows(rows);
    grid.SetColWidth(0, 6);
    for (const ColumnDef &c : kColumns) {
        grid.SetText(c.col, 0, U(c.heading));
        grid.SetColWidth(c.col, c.width);
    }
    grid.SetCellType(GridBlock(kNumMark, kGridAll), kCellTypeCheckBox);
    setupText(grid, kNumLotNo, 20);
    setupWholeNumber(grid, kNumLotNo1, 9999);
    setupWholeNumber(grid, kNumLotNo2, 999999);
    setupText(grid, kNumAbbrev, 10);
    setupWholeNumber(grid, kNumSeiri, 999999);
    for (int col = kNumUse; col <= kNumAppraiser; ++col) {
        grid.SetCellType(GridBlock(col, kGridAll), kCellTypeComboBox);
        grid.SetTypeComboBoxEditable(GridBlock(col, kGridAll), false);
    }
    grid.SetCellType(GridBlock(kNumChanged, kGridAll), kCellTypeCheckBox);
    grid.SetLock(GridBlock(kGridAll, kGridAll), false);
    // Must follow the unlocking of the whole grid, which would otherwise open this column again.
    grid.SetLock(GridBlock(kNumChanged, kGridAll), true);
    grid.SetColHidden(kNumMark, true);
    grid.SetColHidden(kNumChanged, true);
    grid.SetRowHeight(0, 40);
    for (int r = 1; r <= rows; ++r)
        grid.SetRowHeight(r, 13);
    grid.SetForeColor(GridBlock(kGridAll, kGridAll), 0);
    // The hidden mark and the three key columns stay in view when the grid is scrolled sideways.
    grid.SetColsFrozen(4);
}

// Number 12 with width 5 gives three blanks, "12", the colon and the name. A number longer than
// the width is not cut.
QString NumberingComboItem(double number, const QString &name, int width) {
    const QString pattern = width == 3 ? QStringLiteral("##0") : QStringLiteral("####0");
    return VbFormat(number, pattern).rightJustified(width, QLatin1Char(' ')) + kColon + name;
}

NumberingLists LoadNumberingLists() {
    // The block and appraiser masters are chosen by the prefecture of the current title; the list
    // of uses does not depend on it.
    const int pref = int(titleInfo().prefectureNo);
    NumberingLists lists;
    lists.use = masterList(LotMasterPath(2), "行番号", "項目", 3);
    lists.block = masterList(LotCodePath(LotCodeBlock, pref), "コード", "項目1", 5);
    lists.appraiser = masterList(LotCodePath(LotCodeAppraiser, pref), "コード", "項目1", 5);
    return lists;
}

void ApplyNumberingLists(GridModel &grid, const NumberingLists &lists, double appraiserNo,
                         const QString &appraiserName) {
    grid.SetTypeComboBoxList(GridBlock(kNumUse, kGridAll), lists.use);
    grid.SetTypeComboBoxList(GridBlock(kNumBlock, kGridAll), lists.block);
    grid.SetTypeComboBoxList(GridBlock(kNumAppraiser, kGridAll), lists.appraiser);
    // Built with width 5 like the items of the appraiser list, so that the text equals its item.
    // NumberingRowHasKey ignores this column, so the default alone never gives a row a key.
    if (!Trim(appraiserName).isEmpty())
        grid.SetText(GridBlock(kNumAppraiser, 1, kNumAppraiser, grid.MaxRows()),
                     NumberingComboItem(appraiserNo, appraiserName, 5));
}

// " 12：A：B" gives 12 and "A：B". An empty cell gives 0 and an empty text, which is what the save
// stores for a combo left unchosen.
std::pair<double, QString> SplitComboValue(const QString &value) {
    const qsizetype at = value.indexOf(kColon);
    if (at < 0)
        return {Val(value), value};
    return {Val(value.left(at)), value.mid(at + 1)};
}

void NumberingCellChanged(GridModel &grid, int col, int row) {
    if (col == kNumMark || row < 1 || row > grid.MaxRows())
        return;
    flagRow(grid, row);
    // Only an edit of the last row adds one, so there is a free row below it again; the star moves
    // down to that row.
    if (row != grid.MaxRows())
        return;
    grid.SetMaxRows(row + 1);
    grid.SetRowHeight(row + 1, 13);
    grid.SetText(0, row, QString());
    grid.SetText(0, row + 1, QStringLiteral("*"));
}

// A number typed as 0 counts as not entered. The other columns do not matter, so a row with only
// an abbreviation has no key.
bool NumberingRowHasKey(const GridModel &grid, int row) {
    return !Trim(grid.GetText(kNumLotNo, row)).isEmpty() || Val(grid.GetText(kNumLotNo1, row)) != 0 ||
           Val(grid.GetText(kNumLotNo2, row)) != 0;
}

bool NumberingRowChanged(const GridModel &grid, int row) {
    return grid.GetText(kNumChanged, row) == QStringLiteral("1");
}

// Flagged rows without a key are not counted here, although SaveNumberingRows handles them and
// clears their flag.
int CountNumberingRowsToSave(const GridModel &grid) {
    int n = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        n += NumberingRowChanged(grid, r) && NumberingRowHasKey(grid, r) ? 1 : 0;
    return n;
}

int SaveNumberingRows(GridModel &grid, double shikuNo, const QString &shiku,
                      const std::function<void(int, int)> &progress) {
    // Counted beforehand as the total for progress; it includes changed rows without a key,
    // because the loop below reports those too.
    int changed = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        changed += NumberingRowChanged(grid, r) ? 1 : 0;
    const QString path = RegisterDbPath(shikuNo);
    Database db;
    if (!FileExists(path))
        CreateDb_H(workFile().glFileNo, path, db, RegisterDbFileName(long(shikuNo)), false);
    if (!DB_Open(db, path))
        return -1;
    // Closes the database on every way out from here, including a rethrown exception, where the
    // rollback in the catch block has already run.
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};

    const QString exists = U("SELECT COUNT(*) FROM 主テーブル WHERE ") + LotKeyWhere();
    // The first five placeholders take the key's values in the order of LotKey::Values, the other
    // eight the values appended in the loop. The two orders must stay in step.
    const QString insert = U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                             "標準宅地番号２, 略称, 整理番号, 用途区分№, 用途区分, 分科会№, 分科会, 担当鑑定士№, "
                             "担当鑑定士) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The rows' colours and flags change only once the rows are committed: a failed save leaves them offered.
    std::vector<std::pair<int, long>> handled; // row, colour (0: unchanged)
    int refused = 0;
    db.BeginTrans();
    try {
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            if (!NumberingRowChanged(grid, r))
                continue;
            long color = 0;
            if (NumberingRowHasKey(grid, r)) {
                const LotKey key =
                    LotKey::FromInputs(shikuNo, shiku, lotNoOfRow(grid, r), Val(grid.GetText(kNumLotNo1, r)),
                                       Val(grid.GetText(kNumLotNo2, r)));
                // Asked inside the transaction, so rows inserted earlier in this save are found as
                // well: of two rows with the same new key the first is inserted and the second
                // refused.
                Recordset found = db.OpenRecordset(exists, RecordsetType::Snapshot, key.Values());
                const bool existing = Nz_Num(found.Value(0)) > 0;
                found.Close();
                if (existing) {
                    color = kNumberingRefusedColor;
                    ++refused;
                } else {
                    const auto use = SplitComboValue(grid.GetText(kNumUse, r));
                    const auto block = SplitComboValue(grid.GetText(kNumBlock, r));
                    const auto appraiser = SplitComboValue(grid.GetText(kNumAppraiser, r));
                    QVariantList values = key.Values();
                    values << grid.GetText(kNumAbbrev, r) << Val(grid.GetText(kNumSeiri, r)) << use.first << use.second
                           << block.first << block.second << appraiser.first << appraiser.second;
                    try {
                        db.Execute(insert, values);
                        color = kNumberingRowColor;
                    } catch (const DbError &e) {
                        MsgBox(e.description);
                    }
                }
            }
            handled.emplace_back(r, color);
            // With three changed rows the calls are (1, 3), (2, 3) and (3, 3).
            if (progress)
                progress(int(handled.size()), changed);
        }
        // Whatever is thrown before this point, even by progress, undoes all inserts and leaves
        // the grid's flags and colours as they were.
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
    // A refused row turns red and loses its flag, so it is not offered again until a further edit
    // flags it. Rows without a key keep their colour.
    for (const auto &[row, color] : handled) {
        if (color != 0)
            grid.SetBackColor(GridBlock(kGridAll, row), color);
        grid.SetText(kNumChanged, row, QStringLiteral("0"));
    }
    return refused;
}

void AutoNumberBlock(GridModel &grid, const GridBlock &block) {
    // A block of whole columns starts at row 1, and a block reaching past the grid ends at its
    // last row.
    const int first = block.row == kGridAll ? 1 : std::min(block.row, block.row2);
    const int last = block.row == kGridAll ? grid.MaxRows() : std::min(std::max(block.row, block.row2), grid.MaxRows());
    // At least two rows are needed, since the first only supplies the start value; a block that
    // begins in the heading row is ignored.
    if (first < 1 || first >= last)
        return;
    // Each covered column counts from its own first cell, so several key parts advance together,
    // and a column whose first cell is blank is passed over.
    for (const int col : {kNumLotNo, kNumLotNo1, kNumLotNo2, kNumSeiri}) {
        if (!blockCovers(block, col))
            continue;
        if (col == kNumLotNo)
            numberText(grid, first, last);
        else
            numberColumn(grid, col, first, last);
    }
}

} // namespace doza
