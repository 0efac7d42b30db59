#include "appraisal/sentences/LotSentences.h"

#include <QDir>
#include <QRegularExpression>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "grid/GridPrint.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/SentenceDbs.h"

namespace doza {

namespace {

const QString kTable = QStringLiteral("主テーブル");
const QString kTitle = QStringLiteral("タイトル");
const QString kBody = QStringLiteral("内容");
const QString kRowNo = QStringLiteral("行番号");

Recordset openSentences(Database &db, const QString &index) {
    Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
    rs.SetIndex(index);
    return rs;
}

bool seekTitle(Recordset &rs, const QString &title) {
    rs.Seek(QStringLiteral("="), title);
    return !rs.NoMatch();
}

// Every listed title found in the master takes its list position as 行番号.
void numberRows(Database &db, const QStringList &titles) {
    Recordset rs = openSentences(db, QStringLiteral("IDX1"));
    for (int i = 0; i < titles.size(); ++i) {
        if (!seekTitle(rs, titles[i]))
            continue;
        rs.Edit();
        rs.SetValue(kRowNo, i + 1);
        rs.Update();
    }
}

} // namespace

QString ShownLotSentence(const QString &text, int maxLen) {
    if (maxLen <= 0)
        return RTrimBlanks(text);
    // Cut at whole characters, so a double-byte character is never shown in halves.
    return RTrimBlanks(MidByAnsiBytes(text, 1, maxLen));
}

LotSentences::LotSentences(const SentencePickRequest &request) : m_request(request) {
    m_list.SetMaxCols(kLotSentenceTextCol);
    m_list.SetMaxRows(0);
    m_list.SetText(kLotSentenceMarkCol, 0, QStringLiteral("印"));
    m_list.SetText(kLotSentenceTitleCol, 0, QStringLiteral("タイトル"));
    m_list.SetText(kLotSentenceTextCol, 0, QStringLiteral("文　　　章"));
    m_list.SetProtect(true);
    m_print.SetMaxCols(2);
    m_print.SetMaxRows(0);
    m_print.SetText(1, 0, QStringLiteral("タイトル"));
    m_print.SetText(2, 0, QStringLiteral("文　　　章"));
}

QString LotSentences::masterPath() const {
    // The name comes from the calling screen; it must stay a plain file name inside the folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_\\-]+$"));
    if (!plainName.match(m_request.gvBun2Master).hasMatch())
        return QString();
    return QDir(folders().gszLotSentencePath).filePath(m_request.gvBun2Master + QStringLiteral(".MDB"));
}

bool LotSentences::Open() {
    const QString path = masterPath();
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("文章マスタのファイル名が正しくありません！"), vbExclamation);
        return false;
    }
    try {
        if (!FolderExists(folders().gszLotSentencePath))
            MakeFolderTree(folders().gszLotSentencePath);
        if (!FileExists(path)) {
            Database db;
            CreateDb_Bun(2, 0, path, db);
        }
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description, path);
        return false;
    }
    setText(m_request.gszBun2Text);
    return Load();
}

void LotSentences::setTitle(const QString &title) {
    m_title = title.left(kLotSentenceTitleLength);
}

void LotSentences::setText(const QString &input) {
    // The screens keep line breaks as CR LF, and the byte limit counts them so.
    QString text = input;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_text = m_request.giBun2MaxLen > 0 && AnsiByteLength(text) > m_request.giBun2MaxLen
                 ? MidByAnsiBytes(text, 1, m_request.giBun2MaxLen)
                 : text;
    if (m_text.endsWith(QLatin1Char('\r')))
        m_text.chop(1);
}

void LotSentences::prepareRows(int count) {
    m_list.SetMaxRows(count);
    if (count == 0)
        return;
    m_list.ClearText(GridBlock(0, 1, kLotSentenceTextCol, count));
    m_list.SetCellType(GridBlock(kLotSentenceMarkCol, 1, kLotSentenceMarkCol, count), kCellTypeCheckBox);
    m_list.SetTypeCheckCenter(GridBlock(kLotSentenceMarkCol, 1, kLotSentenceMarkCol, count), true);
    for (int col : {kLotSentenceTitleCol, kLotSentenceTextCol}) {
        const GridBlock block(col, 1, col, count);
        m_list.SetCellType(block, kCellTypeEdit);
        m_list.SetTypeMaxEditLen(block, col == kLotSentenceTitleCol ? kLotSentenceTitleLength : m_request.giBun2MaxLen);
        // Only the mark is changed in the list: a double click calls the sentence up rather than editing it.
        m_list.SetLock(block, true);
    }
    m_list.SetTypeEditMultiLine(GridBlock(kLotSentenceTextCol, 1, kLotSentenceTextCol, count), true);
    m_list.SetRowHeight(-1, kLotSentenceRowHeight);
}

bool LotSentences::Load() {
    const QString path = masterPath();
    m_caption = QStringLiteral("固定文章メンテナンス [%1]").arg(QDir::toNativeSeparators(path));
    struct Row {
        QString title, text;
    };
    std::vector<Row> rows;
    const bool read = withMaster([&](Database &db) {
        Recordset rs = openSentences(db, QStringLiteral("IDX2"));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back(
                {rs.Value(kTitle).toString(), ShownLotSentence(rs.Value(kBody).toString(), m_request.giBun2MaxLen)});
    });
    if (!read)
        return false;
    prepareRows(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        m_list.SetText(kLotSentenceTitleCol, int(i) + 1, rows[i].title);
        m_list.SetText(kLotSentenceTextCol, int(i) + 1, rows[i].text);
    }
    m_list.SetActiveCell(kLotSentenceMarkCol, 1);
    return true;
}

bool LotSentences::marked(int row) const {
    return m_list.GetText(kLotSentenceMarkCol, row) == QLatin1String("1");
}

void LotSentences::setMark(int row, bool on) {
    if (row >= 1 && row <= rows())
        m_list.SetText(kLotSentenceMarkCol, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LotSentences::setAllMarks(bool on) {
    for (int row = 1; row <= rows(); ++row)
        setMark(row, on);
}

void LotSentences::CallUp(int row) {
    if (row < 1 || row > rows())
        return;
    setTitle(m_list.GetText(kLotSentenceTitleCol, row));
    setText(RTrimBlanks(m_list.GetText(kLotSentenceTextCol, row)));
}

bool LotSentences::withMaster(const std::function<void(Database &)> &use, bool transaction) {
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

bool LotSentences::SaveOrder() {
    if (rows() == 0)
        return true;
    QStringList titles;
    for (int row = 1; row <= rows(); ++row)
        titles << m_list.GetText(kLotSentenceTitleCol, row);
    return withMaster([&](Database &db) { numberRows(db, titles); }, true);
}

bool LotSentences::Register() {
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
    if (!withMaster([&](Database &db) {
            Recordset rs = openSentences(db, QStringLiteral("IDX1"));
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
        order << m_list.GetText(kLotSentenceTitleCol, row);
    const bool written = withMaster(
        [&](Database &db) {
            if (!exists)
                numberRows(db, order);
            Recordset rs = openSentences(db, QStringLiteral("IDX1"));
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
            rs.Close();
            numberRows(db, order);
        },
        true);
    if (!written)
        return false;
    MsgBox(exists ? QStringLiteral("文章を更新しました！") : QStringLiteral("新規に文章を登録しました！"),
           vbInformation);
    Load();
    return true;
}

bool LotSentences::DeleteMarked() {
    Beep();
    if (MsgBox(QStringLiteral("印欄にチェックの入っている文章を削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    const bool written = withMaster(
        [&](Database &db) {
            Recordset rs = openSentences(db, QStringLiteral("IDX1"));
            for (int row = 1; row <= rows(); ++row) {
                if (marked(row) && seekTitle(rs, m_list.GetText(kLotSentenceTitleCol, row)))
                    rs.Delete();
            }
        },
        true);
    if (!written)
        return false;
    setAllMarks(false);
    Load();
    return true;
}

int LotSentences::PrintMarked(const PageOutput &output) {
    if (MsgBox(QStringLiteral("印欄にチェックの入っている文章を印刷しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return 0;
    m_print.SetMaxRows(0);
    for (int row = 1; row <= rows(); ++row) {
        if (!marked(row))
            continue;
        const int line = m_print.MaxRows() + 1;
        m_print.SetMaxRows(line);
        m_print.SetText(1, line, m_list.GetText(kLotSentenceTitleCol, row));
        m_print.SetText(2, line, m_list.GetText(kLotSentenceTextCol, row));
    }
    if (m_print.MaxRows() == 0) {
        MsgBox(QStringLiteral("印欄にチェックを入れてください！"), vbExclamation);
        return 0;
    }
    GridPrintOptions options;
    options.jobName = QStringLiteral("固定文章");
    options.usedAreaOnly = true;
    options.fitToPageWidth = true;
    m_print.SetTypeEditMultiLine(GridBlock(2, 1, 2, m_print.MaxRows()), true);
    m_print.SetTypeTextWordWrap(GridBlock(2, 1, 2, m_print.MaxRows()), true);
    if (!output)
        return 0;
    return output([&](QPagedPaintDevice &device) { return PrintGrid(m_print, device, options); });
}

void LotSentences::swapRows(int a, int b) {
    for (int col : {kLotSentenceTitleCol, kLotSentenceTextCol}) {
        const QString t = m_list.GetText(col, a);
        m_list.SetText(col, a, m_list.GetText(col, b));
        m_list.SetText(col, b, t);
    }
}

void LotSentences::MoveUp() {
    const int r = m_list.ActiveRow();
    if (r <= 1 || r > rows())
        return;
    swapRows(r, r - 1);
    SaveOrder();
    m_list.SetActiveCell(m_list.ActiveCol(), r - 1);
}

void LotSentences::MoveDown() {
    const int r = m_list.ActiveRow();
    if (r < 1 || r >= rows())
        return;
    swapRows(r, r + 1);
    SaveOrder();
    m_list.SetActiveCell(m_list.ActiveCol(), r + 1);
}

bool LotSentences::Close(bool handBackAtOnce) {
    SaveOrder();
    if (m_text.trimmed().isEmpty())
        return false;
    Beep();
    if (!handBackAtOnce &&
        MsgBox(QStringLiteral("この文章を評価書に代入しますか？"), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return false;
    return HandSentenceToCaller(m_request, RTrimBlanks(m_text));
}

} // namespace doza
