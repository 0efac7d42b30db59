/*
 * Runs the sentence screens on two grids: a list that mirrors the master table and a print grid
 * filled for one print run. Commands pass their database work to withMaster, which opens the
 * master, runs the callback and turns database errors into a message and a false result. Rows are
 * matched between list and master by title, not by position, so the title acts as the key. The
 * order lives in the row number column, which numberRows rewrites from a list of titles. Register
 * and DeleteMarked reload the list after writing.
 */
#include "settings/SentenceLibrary.h"

#include <QDir>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "grid/GridPrint.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

const QString kTitle = QStringLiteral("タイトル");
const QString kBody = QStringLiteral("内容");
const QString kRowNo = QStringLiteral("行番号");

// Needs a recordset whose current index is on the title, which the callers get with IDX1. After
// true the found row is current and can be edited or deleted.
bool seekTitle(Recordset &rs, const QString &title) {
    rs.Seek(QStringLiteral("="), title);
    return !rs.NoMatch();
}

} // namespace

// Only sizes and heads the grids; row 0 holds the headings. The list stays empty until Load, which
// needs the derived class's masterPath and so cannot run from here.
SentenceLibrary::SentenceLibrary(Kind kind) : m_kind(std::move(kind)) {
    m_list.SetMaxCols(kSentenceTextCol);
    m_list.SetMaxRows(0);
    m_list.SetText(kSentenceMarkCol, 0, QStringLiteral("印"));
    m_list.SetText(kSentenceTitleCol, 0, QStringLiteral("タイトル"));
    m_list.SetText(kSentenceTextCol, 0, QStringLiteral("文　　　章"));
    m_list.SetProtect(true);
    m_print.SetMaxCols(2);
    m_print.SetMaxRows(0);
    m_print.SetText(1, 0, QStringLiteral("タイトル"));
    m_print.SetText(2, 0, QStringLiteral("文　　　章"));
}

void SentenceLibrary::setTitle(const QString &title) {
    // Longer titles are cut here, so the later search for an equal title compares the same 20
    // characters that get stored.
    m_title = title.left(kSentenceTitleLength);
}

void SentenceLibrary::prepareRows(int count) {
    m_list.SetMaxRows(count);
    // With no rows the blocks below would run from row 1 to row 0, so there is nothing to format.
    if (count == 0)
        return;
    // Clears the mark column too, so marks do not survive a reload onto rows that may now hold
    // other sentences.
    m_list.ClearText(GridBlock(0, 1, kSentenceTextCol, count));
    m_list.SetCellType(GridBlock(kSentenceMarkCol, 1, kSentenceMarkCol, count), kCellTypeCheckBox);
    m_list.SetTypeCheckCenter(GridBlock(kSentenceMarkCol, 1, kSentenceMarkCol, count), true);
    for (int col : {kSentenceTitleCol, kSentenceTextCol}) {
        const GridBlock block(col, 1, col, count);
        m_list.SetCellType(block, kCellTypeEdit);
        m_list.SetTypeMaxEditLen(block, col == kSentenceTitleCol ? kSentenceTitleLength : maxLength());
        // Only the mark is changed in the list: a double click calls the sentence up rather than editing it,
        // and the list's texts are never written back.
        m_list.SetLock(block, true);
    }
    if (m_kind.multiLineRows)
        m_list.SetTypeEditMultiLine(GridBlock(kSentenceTextCol, 1, kSentenceTextCol, count), true);
    if (m_kind.rowHeight > 0)
        m_list.SetRowHeight(-1, m_kind.rowHeight);
}

// The result is true only when the callback ran to its end and, with a transaction, the commit
// went through. Exceptions other than DbError pass on to the caller.
bool SentenceLibrary::withMaster(const std::function<void(Database &)> &use, bool transaction) {
    const QString path = masterPath();
    if (path.isEmpty())
        return false;
    bool done = false;
    try {
        WithOpenDatabase(
            path,
            [&](Database &db) {
                if (!transaction) {
                    use(db);
                    done = true;
                    return;
                }
                db.BeginTrans();
                try {
                    use(db);
                    db.CommitTrans();
                } catch (...) {
                    // Undoes partial work for any exception, then rethrows it so that a DbError
                    // still reaches the message below.
                    db.Rollback();
                    throw;
                }
                done = true;
            },
            MissingDatabase::Report);
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description, path);
        return false;
    }
    return done;
}

namespace {

Recordset openSentences(Database &db, const QString &table, const QString &index) {
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(index);
    return rs;
}

void numberRows(Database &db, const QString &table, const QStringList &titles) {
    Recordset rs = openSentences(db, table, QStringLiteral("IDX1"));
    // The number is the position in the given list, also when a title before it is not found: for
    // A, B, C with B gone from the table, A gets 1 and C gets 3. Rows whose title is not in the
    // list keep their number.
    for (int i = 0; i < titles.size(); ++i) {
        if (!seekTitle(rs, titles[i]))
            continue;
        rs.Edit();
        rs.SetValue(kRowNo, i + 1);
        rs.Update();
    }
}

} // namespace

bool SentenceLibrary::Load() {
    m_caption = QStringLiteral("%1 [%2]").arg(m_kind.captionPrefix, QDir::toNativeSeparators(masterPath()));
    struct Row {
        QString title, text;
    };
    // Rows are collected first and put into the grid only after a complete read, so a failed read
    // leaves the old list standing.
    std::vector<Row> rows;
    const bool read = withMaster([&](Database &db) {
        // IDX2 gives the rows in list order, while IDX1 is the index for finding a title.
        Recordset rs = openSentences(db, m_kind.table, QStringLiteral("IDX2"));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({rs.Value(kTitle).toString(), shownText(rs.Value(kBody).toString())});
    });
    if (!read)
        return false;
    prepareRows(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        m_list.SetText(kSentenceTitleCol, int(i) + 1, rows[i].title);
        m_list.SetText(kSentenceTextCol, int(i) + 1, rows[i].text);
    }
    m_list.SetActiveCell(kSentenceMarkCol, 1);
    return true;
}

bool SentenceLibrary::marked(int row) const {
    return m_list.GetText(kSentenceMarkCol, row) == QLatin1String("1");
}

void SentenceLibrary::setMark(int row, bool on) {
    // Row 0 holds the heading, so a mark outside 1 to rows() is ignored.
    if (row >= 1 && row <= rows())
        m_list.SetText(kSentenceMarkCol, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SentenceLibrary::setAllMarks(bool on) {
    for (int row = 1; row <= rows(); ++row)
        setMark(row, on);
}

void SentenceLibrary::CallUp(int row) {
    if (row < 1 || row > rows())
        return;
    // The sentence comes from the list, thus in the form shownText gave it, not straight from the
    // master.
    setTitle(m_list.GetText(kSentenceTitleCol, row));
    setText(RTrimBlanks(m_list.GetText(kSentenceTextCol, row)));
}

bool SentenceLibrary::SaveOrder() {
    if (rows() == 0)
        return true;
    QStringList titles;
    for (int row = 1; row <= rows(); ++row)
        titles << m_list.GetText(kSentenceTitleCol, row);
    // The titles are taken from the grid beforehand; the transaction keeps a failure from leaving
    // the rows half renumbered.
    return withMaster([&](Database &db) { numberRows(db, m_kind.table, titles); }, true);
}

bool SentenceLibrary::Register() {
    if (m_title.trimmed().isEmpty()) {
        Beep();
        MsgBox(QStringLiteral("登録する文章のタイトルを入力して下さい！"), vbExclamation);
        return false;
    }
    if (m_text.trimmed().isEmpty()) {
        Beep();
        MsgBox(QStringLiteral("登録する文章が入力されていません！"), vbExclamation);
        return false;
    }
    bool exists = false;
    // The search is a separate opening without a transaction, so the master is not kept open while
    // the question below waits for an answer.
    if (!withMaster([&](Database &db) {
            Recordset rs = openSentences(db, m_kind.table, QStringLiteral("IDX1"));
            exists = seekTitle(rs, m_title);
        }))
        return false;
    if (exists) {
        Beep();
        if (MsgBox(QStringLiteral("すでに同じタイトルの文章が存在します！更新しても良いですか？"),
                   vbYesNo | vbQuestion) != vbYes)
            return false;
    }
    // A new title goes to the top of the list; numbering the list then pushes the others down.
    QStringList order;
    if (!exists)
        order << m_title;
    for (int row = 1; row <= rows(); ++row)
        order << m_list.GetText(kSentenceTitleCol, row);
    const bool written = withMaster(
        [&](Database &db) {
            // Moves the listed rows down before the new one comes in. With A and B listed and X
            // new, the order is X, A, B: X is not found yet, A gets 2 and B gets 3, which leaves 1
            // free for X.
            if (!exists)
                numberRows(db, m_kind.table, order);
            Recordset rs = openSentences(db, m_kind.table, QStringLiteral("IDX1"));
            if (exists) {
                seekTitle(rs, m_title);
                rs.Edit();
            } else {
                rs.AddNew();
                rs.SetValue(kRowNo, 1);
            }
            rs.SetValue(kTitle, m_title);
            rs.SetValue(kBody, m_text);
            rs.Update();
            // Closed before numberRows opens its own recordset on the same table.
            rs.Close();
            numberRows(db, m_kind.table, order);
        },
        true);
    if (!written)
        return false;
    MsgBox(exists ? QStringLiteral("文章を更新しました！") : QStringLiteral("新規に文章を登録しました！"),
           vbInformation);
    // The result is ignored on purpose of the return value: true means the master was written,
    // even if the list cannot be read again.
    Load();
    return true;
}

bool SentenceLibrary::DeleteMarked() {
    Beep();
    if (MsgBox(QStringLiteral("印欄にチェックの入っている文章を削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    const bool written = withMaster(
        [&](Database &db) {
            Recordset rs = openSentences(db, m_kind.table, QStringLiteral("IDX1"));
            for (int row = 1; row <= rows(); ++row) {
                // Each marked title is sought afresh, so a deletion before it does not matter, and
                // a title already gone from the master is passed over.
                if (marked(row) && seekTitle(rs, m_list.GetText(kSentenceTitleCol, row)))
                    rs.Delete();
            }
        },
        true);
    if (!written)
        return false;
    // Load keeps the old rows when it fails, so the marks are taken off first.
    setAllMarks(false);
    Load();
    return true;
}

int SentenceLibrary::PrintMarked(const PageOutput &output) {
    if (MsgBox(QStringLiteral("印欄にチェックの入っている文章を印刷しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return 0;
    m_print.SetMaxRows(0);
    for (int row = 1; row <= rows(); ++row) {
        const QString title = m_list.GetText(kSentenceTitleCol, row);
        const QString text = m_list.GetText(kSentenceTextCol, row);
        // Rows empty in both title and sentence are dropped only for kinds that ask for it.
        if (!marked(row) || (m_kind.skipEmptyPrintRows && title.isEmpty() && text.isEmpty()))
            continue;
        const int line = m_print.MaxRows() + 1;
        m_print.SetMaxRows(line);
        m_print.SetText(1, line, title);
        m_print.SetText(2, line, text);
    }
    if (m_print.MaxRows() == 0) {
        MsgBox(QStringLiteral("印欄にチェックを入れてください！"), vbExclamation);
        return 0;
    }
    GridPrintOptions options;
    options.jobName = m_kind.jobName;
    options.usedAreaOnly = true;
    options.fitToPageWidth = true;
    // Called after the common options are set, so a kind can override them.
    adjustPrint(options);
    // Must follow the filling, because the block covers the rows that exist at this point.
    m_print.SetTypeEditMultiLine(GridBlock(2, 1, 2, m_print.MaxRows()), true);
    m_print.SetTypeTextWordWrap(GridBlock(2, 1, 2, m_print.MaxRows()), true);
    if (!output)
        return 0;
    // The drawing function refers to local options, so the output has to call it before returning,
    // not keep it for later.
    return output([&](QPagedPaintDevice &device) { return PrintGrid(m_print, device, options); });
}

void SentenceLibrary::swapRows(int a, int b) {
    for (int col : {kSentenceTitleCol, kSentenceTextCol}) {
        const QString t = m_list.GetText(col, a);
        m_list.SetText(col, a, m_list.GetText(col, b));
        m_list.SetText(col, b, t);
    }
}

void SentenceLibrary::MoveUp() {
    const int r = m_list.ActiveRow();
    // Row 1 has no neighbour above, and a position outside the list is ignored.
    if (r <= 1 || r > rows())
        return;
    swapRows(r, r - 1);
    // SaveOrder numbers the titles as the grid shows them, so the swap has to come first.
    SaveOrder();
    m_list.SetActiveCell(m_list.ActiveCol(), r - 1);
}

void SentenceLibrary::MoveDown() {
    const int r = m_list.ActiveRow();
    if (r < 1 || r >= rows())
        return;
    swapRows(r, r + 1);
    SaveOrder();
    m_list.SetActiveCell(m_list.ActiveCol(), r + 1);
}

} // namespace doza
