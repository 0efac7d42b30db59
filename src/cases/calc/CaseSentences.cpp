#include "cases/calc/CaseSentences.h"

#include <QDir>
#include <QPagedPaintDevice>

#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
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

const QString kTable = QStringLiteral("文章");
const QString kTitle = QStringLiteral("タイトル");
const QString kBody = QStringLiteral("内容");
const QString kRowNo = QStringLiteral("行番号");
// Above this length the sentences are memos.
constexpr int kLongestTextField = 199;

Recordset openSentences(Database &db, const QString &index) {
    Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
    rs.SetIndex(index);
    return rs;
}

bool seekTitle(Recordset &rs, const QString &title) {
    rs.Seek(QStringLiteral("="), title);
    return !rs.NoMatch();
}

} // namespace

CaseSentences::CaseSentences(const CaseSentenceRequest &request) : m_request(request) {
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

QString CaseSentences::masterPath() const {
    return QDir(folders().gszCaseSentencePath).filePath(m_request.gszBunMaster + QStringLiteral(".MDB"));
}

bool CaseSentences::Open() {
    const QString path = masterPath();
    try {
        if (!FolderExists(folders().gszCaseSentencePath))
            MakeFolderTree(folders().gszCaseSentencePath);
        if (!FileExists(path)) {
            Database db;
            const bool memo = m_request.giBunMaxLen > kLongestTextField;
            Create_BunshoDB(memo ? 2 : 1, m_request.giBunMaxLen, path, db);
        }
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description, path);
        return false;
    }
    setText(m_request.gszBunText);
    return Load();
}

void CaseSentences::setTitle(const QString &title) {
    m_title = title.left(kSentenceTitleLength);
}

void CaseSentences::setText(const QString &text) {
    m_text = m_request.giBunMaxLen > 0 ? text.left(m_request.giBunMaxLen) : text;
}

void CaseSentences::prepareRows(int count) {
    m_list.SetMaxRows(count);
    if (count == 0)
        return;
    m_list.ClearText(GridBlock(0, 1, kSentenceTextCol, count));
    m_list.SetCellType(GridBlock(kSentenceMarkCol, 1, kSentenceMarkCol, count), kCellTypeCheckBox);
    m_list.SetTypeCheckCenter(GridBlock(kSentenceMarkCol, 1, kSentenceMarkCol, count), true);
    for (int col : {kSentenceTitleCol, kSentenceTextCol}) {
        const GridBlock block(col, 1, col, count);
        m_list.SetCellType(block, kCellTypeEdit);
        m_list.SetTypeMaxEditLen(block, col == kSentenceTitleCol ? kSentenceTitleLength : m_request.giBunMaxLen);
        // Only the mark is changed in the list: a double click calls the sentence up rather than editing it,
        // and the list's texts are never written back.
        m_list.SetLock(block, true);
    }
}

bool CaseSentences::Load() {
    m_caption = QStringLiteral("事例文章メンテナンス [%1]").arg(masterPath());
    struct Row {
        QString title, text;
    };
    std::vector<Row> rows;
    const bool read = withMaster([&](Database &db) {
        Recordset rs = openSentences(db, QStringLiteral("IDX2"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString body = rs.Value(kBody).toString();
            // Cut at whole characters, so a double-byte character is never shown in halves.
            rows.push_back({rs.Value(kTitle).toString(),
                            RTrimBlanks(MidByAnsiBytes(body, 1, std::max(m_request.giBunMaxLen, 0)))});
        }
    });
    if (!read)
        return false;
    prepareRows(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        m_list.SetText(kSentenceTitleCol, int(i) + 1, rows[i].title);
        m_list.SetText(kSentenceTextCol, int(i) + 1, rows[i].text);
    }
    m_list.SetActiveCell(1, 1);
    return true;
}

bool CaseSentences::marked(int row) const {
    return m_list.GetText(kSentenceMarkCol, row) == QLatin1String("1");
}

void CaseSentences::setMark(int row, bool on) {
    if (row >= 1 && row <= rows())
        m_list.SetText(kSentenceMarkCol, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void CaseSentences::setAllMarks(bool on) {
    for (int row = 1; row <= rows(); ++row)
        setMark(row, on);
}

void CaseSentences::CallUp(int row) {
    if (row < 1 || row > rows())
        return;
    setTitle(m_list.GetText(kSentenceTitleCol, row));
    setText(RTrimBlanks(m_list.GetText(kSentenceTextCol, row)));
}

bool CaseSentences::withMaster(const std::function<void(Database &)> &use, bool transaction) {
    bool done = false;
    try {
        WithOpenDatabase(
            masterPath(),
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
        ShowErrorBox(e.number, e.description, masterPath());
        return false;
    }
    return done;
}

namespace {

// Every listed title found in the master takes its list position as 行番号.
void numberRows(Database &db, const GridModel &list) {
    Recordset rs = openSentences(db, QStringLiteral("IDX1"));
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (!seekTitle(rs, list.GetText(kSentenceTitleCol, row)))
            continue;
        rs.Edit();
        rs.SetValue(kRowNo, row);
        rs.Update();
    }
}

} // namespace

bool CaseSentences::SaveOrder() {
    if (rows() == 0)
        return true;
    return withMaster([&](Database &db) { numberRows(db, m_list); }, true);
}

bool CaseSentences::Register() {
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
    // The new title goes to the top of the list; numbering the list then pushes the others down.
    GridModel order;
    order.SetMaxCols(kSentenceTitleCol);
    order.SetMaxRows(rows() + (exists ? 0 : 1));
    const int first = exists ? 1 : 2;
    if (!exists)
        order.SetText(kSentenceTitleCol, 1, m_title);
    for (int row = 1; row <= rows(); ++row)
        order.SetText(kSentenceTitleCol, row + first - 1, m_list.GetText(kSentenceTitleCol, row));
    const bool written = withMaster(
        [&](Database &db) {
            Recordset rs = openSentences(db, QStringLiteral("IDX1"));
            if (exists) {
                seekTitle(rs, m_title);
                rs.Edit();
            } else {
                numberRows(db, order);
                rs.AddNew();
                rs.SetValue(kRowNo, 1);
            }
            rs.SetValue(kTitle, m_title);
            rs.SetValue(kBody, m_text);
            rs.Update();
            if (exists)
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

bool CaseSentences::DeleteMarked() {
    Beep();
    if (MsgBox(QStringLiteral("印欄にチェックの入っている文章を削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    const bool written = withMaster(
        [&](Database &db) {
            Recordset rs = openSentences(db, QStringLiteral("IDX1"));
            for (int row = 1; row <= rows(); ++row) {
                if (marked(row) && seekTitle(rs, m_list.GetText(kSentenceTitleCol, row)))
                    rs.Delete();
            }
        },
        true);
    if (!written)
        return false;
    Load();
    return true;
}

int CaseSentences::PrintMarked(const PageOutput &output) {
    if (MsgBox(QStringLiteral("印欄にチェックの入っている文章を印刷しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return 0;
    m_print.SetMaxRows(0);
    for (int row = 1; row <= rows(); ++row) {
        const QString title = m_list.GetText(kSentenceTitleCol, row);
        const QString text = m_list.GetText(kSentenceTextCol, row);
        if (!marked(row) || (title.isEmpty() && text.isEmpty()))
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
    options.jobName = QStringLiteral("事例文章");
    options.header = QStringLiteral("/l%1/r/d /t").arg(m_request.gszBunMaster);
    options.marginTop = options.marginBottom = 1000;
    options.marginLeft = options.marginRight = 80;
    options.color = false;
    options.usedAreaOnly = true;
    options.fitToPageWidth = true;
    options.zoom = 0.85;
    m_print.SetTypeEditMultiLine(GridBlock(2, 1, 2, m_print.MaxRows()), true);
    m_print.SetTypeTextWordWrap(GridBlock(2, 1, 2, m_print.MaxRows()), true);
    if (!output)
        return 0;
    return output([&](QPagedPaintDevice &device) { return PrintGrid(m_print, device, options); });
}

void CaseSentences::swapRows(int a, int b) {
    for (int col : {kSentenceTitleCol, kSentenceTextCol}) {
        const QString t = m_list.GetText(col, a);
        m_list.SetText(col, a, m_list.GetText(col, b));
        m_list.SetText(col, b, t);
    }
}

void CaseSentences::MoveUp() {
    const int r = m_list.ActiveRow();
    if (r <= 1 || r > rows())
        return;
    swapRows(r, r - 1);
    SaveOrder();
    m_list.SetActiveCell(m_list.ActiveCol(), r - 1);
}

void CaseSentences::MoveDown() {
    const int r = m_list.ActiveRow();
    if (r < 1 || r >= rows())
        return;
    swapRows(r, r + 1);
    SaveOrder();
    m_list.SetActiveCell(m_list.ActiveCol(), r + 1);
}

bool CaseSentences::Close() {
    SaveOrder();
    if (m_text.trimmed().isEmpty())
        return true;
    Beep();
    switch (MsgBox(QStringLiteral("この文章を評価書に代入しますか？"), vbYesNoCancel | vbQuestion)) {
    case vbCancel:
        return false;
    case vbYes:
        HandSentenceBack(m_request.gszBunCaller, m_request.giBunIndex, RTrimBlanks(m_text));
        return true;
    default:
        return true;
    }
}

bool HandSentenceBack(const QString &callerTag, int index, const QString &text) {
    struct Receiver {
        const char *tag;
        CaseCardSession &(*session)();
    };
    static const Receiver receivers[] = {
        {"SI_S02_1", indirectCardSession},    {"SI_S02_2", indirectCardSession},
        {"SI_S05_2", rentalCardSession},      {"SI_T01_1", transactionCardSession},
        {"SI_T01_2", transactionCardSession}, {"SI_T01_3", transactionCardSession},
        {"SI_Z01_2", developmentCardSession}, {"SI_S01_1", directCardSession},
    };
    for (const Receiver &r : receivers) {
        if (callerTag != QLatin1String(r.tag))
            continue;
        // "SI_T01_2" receives into ImT_T01_2.
        r.session().card.setText(QStringLiteral("ImT_") + callerTag.mid(3), index, text);
        return true;
    }
    return false;
}

} // namespace doza
