/*
 * Fills a grid from a database query, works on rectangular blocks of its cells, moves rows and
 * writes the contents out as a CP932 CSV file. Data columns and rows count from 1, and row 0 holds
 * the headings. Block members resolve their corners through block(), which leaves the grid in
 * block mode, so each creates a BlockModeOff guard beforehand. Export runs from FileOut through
 * WriteCsvFile, which asks for the path first and only then has the text built row by row.
 */
#include "grid/ClaSpreadWithDAO.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Decides between the two cell types of ListSqlRecord: the types named here get numeric cells, and
// every other field type is shown as text.
bool isNumberField(DbType type) {
    switch (type) {
    case DbType::Integer:
    case DbType::Long:
    case DbType::Currency:
    case DbType::Single:
    case DbType::Double:
        return true;
    default:
        return false;
    }
}

// Switches the pointer's block mode off whatever happens in between.
struct BlockModeOff {
    // Create the guard before calling block(), so that block mode also ends if a later step
    // throws. It does not restore an earlier setting but always ends with false, and the pointer
    // must not be null.
    GridModel *grid;
    ~BlockModeOff() { grid->BlockMode = false; }
};

// Can be nested: an inner guard finds redraw already off and puts back "off", so only the
// outermost one lets the grid paint again.
struct RedrawKept {
    GridModel *grid;
    bool was;
    explicit RedrawKept(GridModel *g) : grid(g), was(g->ReDraw()) { g->SetReDraw(false); }
    ~RedrawKept() { grid->SetReDraw(was); }
};

} // namespace

bool ClaSpreadWithDAO::hasCells() const {
    return Spread && Spread->MaxCols() > 0 && Spread->MaxRows() > 0;
}

// A second corner of 0 means the last column or row: on a grid of 5 columns and 20 rows, block(2,
// 3, 0, 0) covers columns 2 to 5 and rows 3 to 20. Block mode is still on when this returns.
GridBlock ClaSpreadWithDAO::block(int col, int row, int col2, int row2) {
    GridBlock b(col, row, col2 == 0 ? Spread->MaxCols() : col2, row2 == 0 ? Spread->MaxRows() : row2);
    Spread->BlockMode = true;
    Spread->Col = b.col;
    Spread->Row = b.row;
    Spread->Col2 = b.col2;
    Spread->Row2 = b.row2;
    return b;
}

qint32 ClaSpreadWithDAO::ListSqlRecord(const QString &szSQL, bool ColWidthOptimize) {
    if (!Spread)
        return 0;
    try {
        // The old rows go first, so an empty statement, a missing database or a query without
        // records leaves a grid without rows. The headings are replaced only once there is a
        // record.
        Spread->SetMaxRows(0);
        if (szSQL.isEmpty() || !obDB)
            return 0;
        Recordset rs = obDB->OpenRecordset(szSQL, RecordsetType::Snapshot);
        if (rs.IsEOF())
            return 0;
        RedrawKept redraw(Spread);
        // In DAO a snapshot's RecordCount counts the records visited so far; going to the end
        // first gives the full number for sizing the grid.
        rs.MoveLast();
        const long count = rs.RecordCount();
        rs.MoveFirst();
        const int fields = rs.FieldCount();
        Spread->SetMaxRows(int(count));
        Spread->SetMaxCols(fields);
        // The first three characters of a field name are a prefix and not shown: "N02Price" gets
        // the heading "Price". Fields count from 0 and columns from 1, hence f + 1.
        for (int f = 0; f < fields; ++f)
            Spread->SetText(f + 1, 0, rs.Field(f).name.mid(3));
        qint32 row = 0;
        // The second condition keeps the loop within the rows reserved above, even if the record
        // set yields more records than were counted.
        for (; !rs.IsEOF() && row < count; rs.MoveNext()) {
            ++row;
            for (int f = 0; f < fields; ++f) {
                const FieldInfo &info = rs.Field(f);
                const GridBlock cell(f + 1, row);
                if (isNumberField(info.type)) {
                    Spread->SetCellType(cell, kCellTypeFloat);
                    // Characters two and three of the name give the number of decimals: "N02Price"
                    // yields "02", so 2 places.
                    Spread->SetTypeFloatDecimalPlaces(cell, int(Val(info.name.mid(1, 2))));
                } else {
                    Spread->SetCellType(cell, kCellTypeEdit);
                    Spread->SetTypeMaxEditLen(cell, 9999);
                }
                const QVariant v = rs.Value(f);
                // A null field leaves an empty cell, in numeric columns too, so it stays
                // distinguishable from a stored 0.
                Spread->SetText(cell, v.isNull() ? QString() : Nz_Str(v));
            }
        }
        rs.Close();
        if (ColWidthOptimize)
            ColWidthOptimaize(0);
        return row;
    } catch (...) {
        // A failure is reported like an empty result, by 0, and nothing reaches the caller. By now
        // the redraw guard has already restored painting.
        return 0;
    }
}

void ClaSpreadWithDAO::ColWidthOptimaize(int Col) {
    if (!Spread)
        return;
    const int first = Col == 0 ? 1 : Col;
    const int last = Col == 0 ? Spread->MaxCols() : Col;
    for (int c = first; c <= last; ++c) {
        // The text is measured while the column is at this very large width, not at its old one,
        // so the two calls must keep their order.
        Spread->SetColWidth(c, 99999);
        Spread->SetColWidth(c, Spread->MaxTextColWidth(c));
    }
}

void ClaSpreadWithDAO::NoOverlap(int Col) {
    if (!Spread)
        return;
    // Compares with the last text kept rather than with the cell above, which may just have been
    // blanked: A, A, A, B, A becomes A, blank, blank, B, A. Only neighbouring repeats go, so the
    // last A stays.
    QString kept = Spread->GetText(Col, 1);
    for (int r = 2; r <= Spread->MaxRows(); ++r) {
        const QString text = Spread->GetText(Col, r);
        if (text == kept)
            Spread->SetText(Col, r, QString());
        else
            kept = text;
    }
}

void ClaSpreadWithDAO::CellLock(int Col, int Row, int Col2, int Row2) {
    if (!Spread)
        return;
    BlockModeOff off{Spread};
    Spread->SetLock(block(Col, Row, Col2, Row2), true);
}

void ClaSpreadWithDAO::CellUnLock(int Col, int Row, int Col2, int Row2) {
    if (!Spread)
        return;
    BlockModeOff off{Spread};
    Spread->SetLock(block(Col, Row, Col2, Row2), false);
}

QString ClaSpreadWithDAO::GetText(int Col, int Row) {
    return Spread ? Spread->DisplayText(Col, Row) : QString();
}

double ClaSpreadWithDAO::GetValue(int Col, int Row) {
    // Reads the stored value as a number, where GetText gives the text as displayed; without a
    // grid the answer is 0.
    return Spread ? Val(Spread->Value(Col, Row)) : 0;
}

void ClaSpreadWithDAO::SetText(int Col, int Row, int Col2, int Row2, const QVariant &vVal) {
    if (!hasCells())
        return;
    BlockModeOff off{Spread};
    Spread->SetText(block(Col, Row, Col2, Row2), Nz_Str(vVal));
}

void ClaSpreadWithDAO::SetValue(int Col, int Row, int Col2, int Row2, const QVariant &vVal) {
    if (!hasCells())
        return;
    BlockModeOff off{Spread};
    // Null is written as "0" here, whereas SetText leaves the handling of null to Nz_Str.
    Spread->SetValue(block(Col, Row, Col2, Row2), vVal.isNull() ? QStringLiteral("0") : Nz_Str(vVal));
}

void ClaSpreadWithDAO::SetActiveCellVal(const QVariant &vVal) {
    if (!hasCells() || Spread->ActiveCol() < 1 || Spread->ActiveRow() < 1)
        return;
    Spread->SetValue(GridBlock(Spread->ActiveCol(), Spread->ActiveRow()), Nz_Str(vVal));
}

double ClaSpreadWithDAO::sumBlock(int col, int row, int col2, int row2,
                                  const std::function<std::optional<double>(int, int)> &term) {
    if (!hasCells())
        return 0;
    BlockModeOff off{Spread};
    // The loops use the resolved corners in b, not the arguments, which may still be 0 for "last".
    // A term without a value is left out of the sum, and a second corner before the first gives 0.
    const GridBlock b = block(col, row, col2, row2);
    double sum = 0;
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            if (const std::optional<double> v = term(c, r))
                sum += *v;
    return sum;
}

double ClaSpreadWithDAO::GetBlockSum(int Col, int Row, int Col2, int Row2) {
    return sumBlock(Col, Row, Col2, Row2, [this](int c, int r) { return CDblText(Spread->Value(c, r)); });
}

double ClaSpreadWithDAO::GetBlockSum2(int Col, int Row, int Col2, int Row2) {
    // Works on the displayed text and rounds each cell before adding, halves going to the even
    // neighbour in the default rounding mode: 1.5 and 2.5 add up to 4. A text such as "-5" turns
    // into "0-5", is no number and is skipped.
    return sumBlock(Col, Row, Col2, Row2, [this](int c, int r) -> std::optional<double> {
        // "0" in front: the empty text reads 0 and a sign no longer makes a number.
        if (const std::optional<double> v = CDblText(u'0' + Spread->DisplayText(c, r)))
            return std::nearbyint(*v);
        return std::nullopt;
    });
}

QVariant ClaSpreadWithDAO::GetActiveRowVal(int Col) {
    // Without an active data row the result is an invalid QVariant, which a caller can tell from
    // an empty or zero cell.
    if (!hasCells() || Spread->ActiveRow() < 1)
        return QVariant();
    return Spread->Value(Col, Spread->ActiveRow());
}

QVariant ClaSpreadWithDAO::GetActiveCellVal() {
    if (!hasCells() || Spread->ActiveCol() < 1 || Spread->ActiveRow() < 1)
        return QVariant();
    return Spread->Value(Spread->ActiveCol(), Spread->ActiveRow());
}

void ClaSpreadWithDAO::Activate(int Col, int Row, bool FuzzyFlg) {
    if (!hasCells())
        return;
    if (FuzzyFlg) {
        // With FuzzyFlg an address outside the grid is pulled to the nearest edge: on 10 columns
        // and 5 rows, (12, 0) becomes (10, 1). Without it the active cell stays put. std::clamp
        // needs an upper bound of at least 1 here, which hasCells has ensured.
        Col = std::clamp(Col, 1, Spread->MaxCols());
        Row = std::clamp(Row, 1, Spread->MaxRows());
    } else if (Col < 1 || Col > Spread->MaxCols() || Row < 1 || Row > Spread->MaxRows()) {
        return;
    }
    Spread->SetActiveCell(Col, Row);
}

void ClaSpreadWithDAO::SetBackColor(int Col, int Row, int Col2, int Row2, long RGB) {
    if (!Spread)
        return;
    BlockModeOff off{Spread};
    Spread->SetBackColor(block(Col, Row, Col2, Row2), RGB);
}

void ClaSpreadWithDAO::SetHAlign(int Col, int Row, int Col2, int Row2, int Align) {
    // Translates the caller's 1, 2 and 3 into the grid's 1, 0 and 2. Entry 0 only fills the unused
    // index, as the range check below turns it away.
    static constexpr int kGridAlign[] = {-1, 1, 0, 2};
    if (!Spread || Align < 1 || Align > 3)
        return;
    BlockModeOff off{Spread};
    Spread->SetTypeHAlign(block(Col, Row, Col2, Row2), kGridAlign[Align]);
}

void ClaSpreadWithDAO::InsertRow(int Row) {
    if (Row == 0)
        Row = Spread->ActiveRow();
    if (Row < 0 || Row > Spread->MaxRows())
        return;
    // The grid grows first, so that the last row has somewhere to go when the insert pushes the
    // rows down.
    Spread->SetMaxRows(Spread->MaxRows() + 1);
    Spread->InsertRows(Row, 1);
}

void ClaSpreadWithDAO::DeleteRow(int Row) {
    if (Row == 0)
        Row = Spread->ActiveRow();
    if (Row < 1 || Row > Spread->MaxRows())
        return;
    // The rows below move up before the count shrinks; in the opposite order the last row would be
    // cut off with its data.
    Spread->DeleteRows(Row, 1);
    Spread->SetMaxRows(Spread->MaxRows() - 1);
}

// Moves row + 1 above row: a blank row is inserted at row, the row below it copied there and then deleted.
void ClaSpreadWithDAO::swapWithNext(int row, int activeRow) {
    RedrawKept redraw(Spread);
    const int activeCol = Spread->ActiveCol();
    // With rows A, B, C, D and row 2, the insert gives A, blank, B, C, D; C is copied from row 4
    // into the blank, and deleting row 4 leaves A, C, B, D. The spare row added here is taken off
    // again below, so the row count ends unchanged.
    Spread->SetMaxRows(Spread->MaxRows() + 1);
    InsertRow(row);
    const int moved = row + 2;
    Spread->CopyRange(GridBlock(1, moved, Spread->MaxCols(), moved), 1, row);
    DeleteRow(moved);
    Spread->SetMaxRows(Spread->MaxRows() - 1);
    // Inserting and deleting may shift the active cell, so it is set outright: same column, on the
    // row the caller names.
    Spread->SetActiveCell(activeCol, activeRow);
}

void ClaSpreadWithDAO::MoveUpRow(int Row) {
    if (Row == 0)
        Row = Spread->ActiveRow();
    if (Row < 2 || Row > Spread->MaxRows())
        return;
    // Moving a row up is swapping the pair that starts one row above it; the active cell goes
    // along to Row - 1. Row 1 has nothing above it and is turned away.
    swapWithNext(Row - 1, Row - 1);
}

void ClaSpreadWithDAO::MoveDownRow(int Row) {
    if (Row == 0)
        Row = Spread->ActiveRow();
    if (Row < 1 || Row >= Spread->MaxRows())
        return;
    // The moved row ends at Row + 1 and takes the active cell with it, which is why the last row
    // is refused.
    swapWithNext(Row, Row + 1);
}

QString ClaSpreadWithDAO::CsvLine(int Row, int FirstCol) const {
    QString line;
    if (!Spread)
        return line;
    for (int c = std::max(FirstCol, 1); c <= Spread->MaxCols(); ++c) {
        if (c > std::max(FirstCol, 1))
            line += u',';
        const QString text = Row == 0 ? Spread->GetText(c, 0) : Spread->DisplayText(c, Row);
        if (Row == 0 || Spread->CellType(c, Row) == kCellTypeEdit)
            line += CsvQuoted(text, CsvLineBreaks::Keep);
        else
            line += text;
    }
    // Line breaks inside a cell become a bare LF, so that CR LF marks only the end of a record.
    // WriteCsvFile relies on this when it splits the text to number the lines.
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return line;
}

QString ClaSpreadWithDAO::CsvText() const {
    QString out;
    if (!Spread)
        return out;
    for (int r = 0; r <= Spread->MaxRows(); ++r)
        out += CsvLine(r) + QStringLiteral("\r\n");
    return out;
}

QString WriteCsvFile(const CsvSaveDialog &obDialog, const QString &szFilePath, const std::function<QString()> &text) {
    // No dialog counts as cancelled, as does an empty path. The text function is called only after
    // a path was chosen, so cancelling costs no export work.
    const QString path = obDialog ? obDialog(QStringLiteral("CSVファイル (*.csv)|*.*"), szFilePath) : QString();
    if (path.isEmpty())
        return {};
    // A character CP932 cannot hold would go in as "?": its line is named and nothing is written.
    const QString content = text();
    if (NotInCp932At(content) >= 0) {
        UncarriedTexts uncarried;
        const QStringList lines = content.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < lines.size(); ++i)
            uncarried.checkCharacters(QString::number(i + 1) + QStringLiteral("行目"), QString(), lines[i]);
        MsgBox(uncarried.message(QFileInfo(path).fileName()), vbExclamation);
        return {};
    }
    if (QFileInfo::exists(path) &&
        MsgBox(QStringLiteral("指定したファイルはすでに存在します。上書きしてよろしいですか？"),
               vbOKCancel | vbQuestion, QStringLiteral("上書き確認")) == vbCancel)
        return {};
    // Written beside and swapped in, so that a failed write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        MsgBox(QStringLiteral("ファイルが作れませんでした"), vbCritical, QStringLiteral("エラー"));
        return {};
    }
    // The result of write is not needed here: QSaveFile remembers a write error, and commit then
    // returns false.
    file.write(ToCp932(content));
    if (!file.commit()) {
        MsgBox(QStringLiteral("ファイルが作れませんでした"), vbCritical, QStringLiteral("エラー"));
        return {};
    }
    return path;
}

void ClaSpreadWithDAO::FileOut(const CsvSaveDialog &obDialog, const QString &szFilePath, QObject *hwnd) {
    try {
        const QString path = WriteCsvFile(obDialog, szFilePath, [this] { return CsvText(); });
        if (path.isEmpty())
            return;
        const QString done = QStringLiteral("ファイルを出力しました\nファイル名は ") + path + QStringLiteral(" です。");
        const QString title = QStringLiteral("ファイル出力終了");
        // Without an owner object the user is only told of the file; the offer to open its folder
        // needs one to hand to ExploreFolder.
        if (!hwnd) {
            MsgBox(done, vbOKOnly, title);
            return;
        }
        if (MsgBox(done + QStringLiteral("\n\nフォルダを開きますか？"), vbOKCancel | vbInformation, title) == vbOK) {
            // Either kind of slash may come last: "out/list.csv" gives the folder "out". A name
            // without a slash is passed on whole.
            const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
            ExploreFolder(hwnd, cut >= 0 ? path.left(cut) : path);
        }
    } catch (...) {
        // A failing step ends the output; the member raises nothing.
    }
}

} // namespace doza
