/*
 * Lists three kinds of text file in a grid and stores the ticked rows in the databases of the work
 * folder. The readers share readText and differ only in their TextLayout. The sentence and income
 * stores share storeLots, which saves each row in a LotTransaction of its own through a LotWrite
 * function and adds the lot to the tree; StoreAppraiser goes its own way because it fills a single
 * title row. Helpers throw when a file cannot be opened for saving, and the stores turn that into
 * a message and false. The counts of skipped lines pass from a reader through the caller into the
 * completion message.
 */
#include "handover/prefecture/PrefTextImports.h"

#include <exception>
#include <limits>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextFile.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/othersystems/TopologySet.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/SalesComparisonDb.h"

namespace doza {

namespace {

constexpr int kTick = 1;
const QString kMain = QStringLiteral("主テーブル");

// Field k of a record (from 1) lies in grid column k + 1.
struct TextLayout {
    TopologyFile file;
    // In the two lot files the first field lands in column 2, from which storeLots builds the lot
    // key, so blanks left around it would become part of the key. The appraiser file's first field
    // is later read as a number.
    bool trimFirst;
    const char *errorPrefix;
};

const TextLayout kAppraiserText{TopologyFile::Appraisers, false, "評価員の取り込みに失敗しました。 ｴﾗｰ内容："};
const TextLayout kSentenceText{TopologyFile::Sentences, true, "文章の取り込みに失敗しました。 ｴﾗｰ内容："};
const TextLayout kIncomeText{TopologyFile::IncomePrices, true, "収益価格の取り込みに失敗しました。 ｴﾗｰ内容："};

const char *const kFileNotFound = "ファイルが見つかりません。";

// A heading longer than the records: the unescape would run past the record's last field. A heading whose
// line ends in LF alone has taken the next line into it.
QString longHeadingText(const QString &path, const QString &heading, qsizetype headFields, int count) {
    QString text = U("ファイル「%1」の1行目（見出し行）は%2項目あり、%3項目の行より多いため読み込めません。")
                       .arg(NativeSeparators(path))
                       .arg(headFields)
                       .arg(count);
    if (heading.contains(u'\n'))
        text += U("1行目の行末がLFだけのため、次の行とつながっています。行末をCR LFにして保存し直してください。");
    return text;
}

// Thrown and caught only within readText, which puts the layout's prefix before the description.
// It is no std::exception, so other failures pass that catch and reach the caller.
struct PrefTextReadError {
    QString description;
};

// Special characters inside quotes become placeholders first; only then can the quotes be dropped
// and the line split at its commas without cutting a quoted field in two. The fields returned
// still hold the placeholders.
QStringList cutPlaceholderLine(const QString &line) {
    QString escaped = EscapeQuotedSpecials(line);
    escaped.remove(u'"');
    return escaped.split(u',');
}

bool readText(GridModel &grid, const QString &path, const TextLayout &layout, PrefSkippedLines *skipped) {
    const int count = TopologyFieldCount(layout.file);
    PrefSkippedLines passed;
    passed.fieldCount = count;
    // What the reading passed over is told with the store's completion.
    struct Keep {
        PrefSkippedLines &passed;
        PrefSkippedLines *skipped;
        // Runs on each way out, failures included, so the caller's earlier counts are replaced
        // even when the reading returns false.
        ~Keep() {
            if (skipped)
                *skipped = passed;
        }
    } keep{passed, skipped};
    Cp932TextReader reader;
    const GridRedrawOff hold(&grid);
    try {
        // Comes before the grid is emptied, so a file that cannot be opened leaves the previous
        // list standing.
        if (!reader.open(path))
            throw PrefTextReadError{U(kFileNotFound)};
        // A line ends at CR LF or at a lone CR.
        QStringView line;
        const bool headed = reader.readLine(line, true);
        // Copied, because line is set anew by each read below and the heading may still be needed
        // for the error text.
        const QString heading = headed ? line.toString() : QString();
        // The index of the heading's last field, not the number of fields: a heading of 6 gives 5.
        // It decides how far the fields of each record are unescaped; without a heading it is 0.
        const qsizetype headLast = headed ? cutPlaceholderLine(heading).size() - 1 : 0;
        grid.SetMaxRows(0);
        // A NUL or bytes that are no CP932 text would be listed and stored as they decode: refused first.
        if (const QString fault = TextFileFaultMessage(path); !fault.isEmpty())
            throw PrefTextReadError{fault};
        int lineNo = 1;
        while (reader.readLine(line, true)) {
            ++lineNo;
            QStringList fields = cutPlaceholderLine(line.toString());
            // Tested before the heading's length, so a heading that is too long stops the reading
            // only when a record of the right length turns up.
            if (fields.size() != count) {
                passed.note(lineNo);
                continue;
            }
            // With records of, say, 6 fields the last index is 5; a headLast of 6 would take the
            // loop below past the end of the list.
            if (headLast >= count)
                throw PrefTextReadError{longHeadingText(path, heading, headLast + 1, count)};
            // Field 0 is left out, and fields beyond the heading's last one stay as they were cut.
            for (qsizetype i = 1; i <= headLast; ++i)
                fields[i] = UnescapePlaceholders(fields[i]);
            if (layout.trimFirst)
                fields[0] = Trim(fields[0]);
            const int row = grid.MaxRows() + 1;
            grid.SetMaxRows(row);
            // Each row starts unticked; the stores take only the rows ticked afterwards.
            grid.SetText(kTick, row, QStringLiteral("0"));
            for (int k = 0; k < count; ++k)
                grid.SetText(k + 2, row, fields[k]);
        }
    } catch (const PrefTextReadError &e) {
        reader.close();
        MsgBox(U(layout.errorPrefix) + e.description);
        return false;
    }
    reader.close();
    return true;
}

QString cell(const GridModel &grid, int col, int row) {
    return grid.GetText(col, row);
}

double leadingNumber(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

bool blank(const QString &text) {
    return Trim(text).isEmpty();
}

// Makes a three-argument creator fit the callback that Open takes. The creator is a template
// argument, so no state has to be captured.
template <void (*Create)(long, const QString &, Database &)> void createInWork(const QString &path) {
    Database made;
    Create(workFile().glFileNo, path, made);
}

// Throws where Open gives null, so callers can use the result at once. The Database is reached
// through the transaction and must not be used after it.
Database &openInSave(LotTransaction &tx, const QString &fileName, const std::function<void(const QString &)> &create) {
    const QString path = LotFilePath(fileName);
    Database *db = tx.Open(path, create);
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    return *db;
}

// Seeks the key; edits the row found or adds one with the table's defaults and the key.
void editOrAddKeyed(Recordset &rs, const LotKey &key) {
    if (SeekLot(rs, key)) {
        // The row is left in edit state, and fields the caller does not set keep their stored
        // values. In both branches the caller still has to call Update.
        rs.Edit();
    } else {
        rs.AddNew();
        WriteLotKey(rs, key);
    }
}

QString errorText(const std::exception &e) {
    // A DbError brings its description as text; what() of the others is decoded as UTF-8.
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return db->description;
    return QString::fromUtf8(e.what());
}

// The title page's municipality number and text; false (after the opener's box) when it cannot be opened.
bool readTitleMunicipality(double &shikuNo, QString &shiku) {
    // Cleared first, so a title file without the sought row returns true with number 0 and an
    // empty text.
    shikuNo = 0;
    shiku.clear();
    return WithOpenDatabase(
        LotFilePath(QStringLiteral("SI_01.MDB")),
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            // The title page is the row with key 1, the one StoreAppraiser seeks and, when it is
            // absent, adds with 頁番号 1.
            rs.Seek(QStringLiteral("="), 1.0);
            if (!rs.NoMatch()) {
                shikuNo = Nz_Num(rs.Value(QStringLiteral("市区町村コード№")));
                shiku = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("市区町村コード"))));
            }
            rs.Close();
        },
        MissingDatabase::Report);
}

// An approach record whose reason, when given, is the text and whose method becomes 3 (reason only).
void writeReasonRecord(Database &db, const LotKey &key, const QString &reason) {
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    editOrAddKeyed(rs, key);
    // A blank reason still leaves a row for the lot, but 理由 and 算定方法 then keep what they held, or
    // the defaults in a new row.
    if (!blank(reason)) {
        rs.SetValue(QStringLiteral("理由"), reason);
        rs.SetValue(QStringLiteral("算定方法"), 3.0);
    }
    rs.Update();
}

using LotWrite = void (*)(LotTransaction &tx, const GridModel &grid, int row, const LotKey &key);

// A field written from a grid column: its text, or its leading number.
struct CellField {
    const char16_t *field;
    int col;
    bool number;
};

// Expects a record already in edit or add state and leaves Update to the caller.
void writeCells(Recordset &rs, const GridModel &grid, int row, std::initializer_list<CellField> fields) {
    for (const CellField &f : fields) {
        const QString name = QString::fromUtf16(f.field);
        if (f.number)
            rs.SetValue(name, leadingNumber(grid, f.col, row));
        else
            rs.SetValue(name, cell(grid, f.col, row));
    }
}

// Spreads one grid row over three files under the same key: columns 3 to 8 go to SI_05, column 9
// to SI_07 and columns 10 to 13 to SI_09. All three are opened through tx, so the one Commit in
// storeLots covers them.
void writeSentences(LotTransaction &tx, const GridModel &grid, int row, const LotKey &key) {
    {
        Recordset rs = openInSave(tx, QStringLiteral("SI_05.MDB"), createInWork<CreateDb_SI_05>)
                           .OpenRecordset(kMain, RecordsetType::Table);
        editOrAddKeyed(rs, key);
        writeCells(rs, grid, row,
                   {{u"管理1", 3, false},
                    {u"管理2", 4, false},
                    {u"管理3", 5, false},
                    {u"平均価格", 6, true},
                    {u"比準価格", 7, true},
                    {u"理由", 8, false}});
        // These two have no grid column and are emptied in an existing row as well. QString("") is
        // an empty text that is not null, unlike QString().
        rs.SetValue(QStringLiteral("管理4"), QString(""));
        rs.SetValue(QStringLiteral("管理5"), QString(""));
        rs.Update();
    }
    writeReasonRecord(openInSave(tx, QStringLiteral("SI_07.MDB"), createInWork<CreateDb_SI_07>), key,
                      cell(grid, 9, row));
    Recordset rs = openInSave(tx, QStringLiteral("SI_09.MDB"), createInWork<CreateDb_SI_09>)
                       .OpenRecordset(kMain, RecordsetType::Table);
    editOrAddKeyed(rs, key);
    writeCells(rs, grid, row,
               {{u"市場の特性", 13, false}, {u"標準価格文章", 10, false}, {u"鑑定価格文章", 12, false},
                {u"標準価格", 11, true}});
    rs.Update();
}

// Uses only column 28, which is field 27 of the record.
void writeIncomeReason(LotTransaction &tx, const GridModel &grid, int row, const LotKey &key) {
    writeReasonRecord(openInSave(tx, QStringLiteral("SI_06.MDB"), createInWork<CreateDb_SI_06>), key,
                      cell(grid, 28, row));
}

} // namespace

// The store's completion, with the lines the reading passed over.
QString PrefCompletionText(const PrefSkippedLines &skipped) {
    const QString note = PrefSkippedLinesText(skipped);
    return U("取込が完了しました。") + (note.isEmpty() ? QString() : U("\n\n") + note);
}

QString PrefStoppedText(const QString &description, int row) {
    if (row <= 0)
        return description;
    return description + U("\n\n") + QString::number(row) + U("行目で取込を中止しました。") + U("\n") +
           U("それより前の行は取り込まれています。");
}

namespace {

bool storeLots(GridModel &grid, LotWrite write, const PrefSkippedLines &skipped) {
    const std::vector<int> ticked = TickedRows(grid, kTick);
    if (ticked.empty()) {
        MsgBox(U("取込対象が選択されていません。"), vbExclamation);
        return false;
    }
    // The last row begun. While it is 0, a failure is told without a row number.
    int at = 0;
    try {
        double shikuNo = 0;
        QString shiku;
        if (!readTitleMunicipality(shikuNo, shiku)) {
            // The refusal's own description is preferred; with number 0 there is none to tell, and
            // a file-not-found text for SI_01.MDB is made instead.
            const DbError refusal = DB_LastRefusal();
            MsgBox(refusal.number != 0 ? refusal.description
                                       : DbError::make(dberr::FileNotFound, QStringLiteral("SI_01.MDB")).description,
                   vbExclamation);
            return false;
        }
        for (const int row : ticked) {
            const LotKey key{shikuNo, shiku, grid.GetText(2, row), 0, 0};
            // A row without a lot number names no lot.
            if (key.IsEmpty())
                continue;
            at = row;
            // Made anew for each row, so a failure at the third lot leaves the first two stored.
            LotTransaction tx;
            write(tx, grid, row, key);
            // Called while tx is still open, so that its own save joins this one and the tree
            // entry and the records stand or fall together.
            EnsureLotInTree(key);
            // A failed Commit becomes an exception, so it ends the run through the same message,
            // with its row, as other failures.
            if (!tx.Commit())
                throw DbError::make(dberr::CannotOpen, LotKeyText(key));
        }
    } catch (const std::exception &e) {
        MsgBox(PrefStoppedText(errorText(e), at), vbExclamation);
        return false;
    }
    MsgBox(PrefCompletionText(skipped), vbInformation);
    return true;
}

} // namespace

QString PrefSkippedLinesText(const PrefSkippedLines &skipped) {
    if (skipped.count == 0)
        return {};
    return U("項目数が%1ではない行が%2行あったため、その行は一覧に読み込まず、取り込んでいません（最初は%3行目）。")
        .arg(skipped.fieldCount)
        .arg(skipped.count)
        .arg(skipped.firstLine);
}

bool ReadAppraiserText(GridModel &grid, const QString &path, PrefSkippedLines *skipped) {
    return readText(grid, path, kAppraiserText, skipped);
}

bool ReadSentenceText(GridModel &grid, const QString &path, PrefSkippedLines *skipped) {
    return readText(grid, path, kSentenceText, skipped);
}

bool ReadIncomeText(GridModel &grid, const QString &path, PrefSkippedLines *skipped) {
    return readText(grid, path, kIncomeText, skipped);
}

QString LookupPrefectureName(qint16 code) {
    double found = 0;
    QString name;
    return LotCode_LookupOut(LotCodePath(LotCodePrefecture, 0), code, QStringLiteral("IDX2"), found, name);
}

bool StoreAppraiser(GridModel &grid, const PrefSkippedLines &skipped) {
    const std::vector<int> ticked = TickedRows(grid, kTick);
    if (ticked.empty()) {
        MsgBox(U("取込対象が選択されていません。"), vbExclamation);
        return false;
    }
    // The title page holds one appraiser: the first ticked row is the one taken.
    const int row = ticked.front();
    try {
        LotTransaction tx;
        Recordset rs = openInSave(tx, QStringLiteral("SI_01.MDB"), createInWork<CreateDb_SI_01>)
                           .OpenRecordset(kMain, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        const double pref = leadingNumber(grid, 3, row);
        rs.SetValue(QStringLiteral("頁番号"), 1.0);
        rs.SetValue(QStringLiteral("県コード№"), pref);
        // Tested before the cast, since a qint16 holds only -32768 to 32767. A code of 40000 is
        // stored as the number but gets an empty name without a lookup.
        const bool fits = pref >= std::numeric_limits<qint16>::min() && pref <= std::numeric_limits<qint16>::max();
        rs.SetValue(QStringLiteral("県コード"), fits ? LookupPrefectureName(qint16(pref)) : QString(""));
        // With another number 資格 is not touched, so an existing title page keeps its entry.
        if (leadingNumber(grid, 9, row) == 1)
            rs.SetValue(QStringLiteral("資格"), U("不動産鑑定士"));
        writeCells(rs, grid, row, {{u"氏名№", 2, true}, {u"氏名", 4, false}, {u"住所", 8, false}, {u"名称", 5, false}});
        rs.Update();
        rs.Close();
        if (!tx.Commit())
            throw DbError::make(dberr::CannotOpen, LotFilePath(QStringLiteral("SI_01.MDB")));
    } catch (const std::exception &e) {
        MsgBox(errorText(e), vbExclamation);
        return false;
    }
    LoadTitleInfo(); // the screens show the new title page without reopening the work file
    QString done = U("取込が完了しました。");
    if (ticked.size() > 1) {
        QStringList others;
        // Starts at 1 because the row at index 0 is the one stored. With three ticked rows the
        // message names the first as taken and counts 2 others.
        for (size_t i = 1; i < ticked.size(); ++i)
            others << U("「") + grid.GetText(4, ticked[i]) + U("」");
        // arg applies to its own literal before the parts are joined, so a percent sign in a name
        // is not taken for a placeholder.
        done += U("\n") + U("表題に登録できる評価員は一人のため、「") + grid.GetText(4, row) +
                U("」だけを取り込みました。") + U("\n") + U("チェックした他の%1件（").arg(ticked.size() - 1) +
                others.join(U("、")) + U("）は取り込んでいません。");
    }
    if (const QString note = PrefSkippedLinesText(skipped); !note.isEmpty())
        done += U("\n\n") + note;
    MsgBox(done, vbInformation);
    return true;
}

bool StoreSentences(GridModel &grid, const PrefSkippedLines &skipped) {
    return storeLots(grid, writeSentences, skipped);
}

bool StoreIncomeReasons(GridModel &grid, const PrefSkippedLines &skipped) {
    return storeLots(grid, writeIncomeReason, skipped);
}

void EnsureLotInTree(const LotKey &key) {
    LotTransaction tx;
    Database &db = openInSave(tx, QStringLiteral("SI_04.MDB"), createInWork<CreateDb_SI_04>);
    {
        Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
        // A lot found is left unchanged; this inner save is still committed before returning.
        if (SeekLot(rs, key)) {
            rs.Close();
            tx.Commit();
            return;
        }
        rs.AddNew();
        // Marks a top-level lot, the same value that the query for the last position selects by.
        rs.SetValue(QStringLiteral("親"), 1.0);
        WriteLotKey(rs, key);
        rs.SetValue(QStringLiteral("親標準宅地番号"), QString(""));
        rs.SetValue(QStringLiteral("親標準宅地番号１"), 0.0);
        rs.SetValue(QStringLiteral("親標準宅地番号２"), 0.0);
        rs.Update();
        rs.Close();
    }
    double last = 0;
    {
        Recordset top =
            db.OpenRecordset(QStringLiteral("SELECT MAX(位置) FROM 主テーブル WHERE 親 = 1"), RecordsetType::Snapshot);
        // The highest position among top-level lots; with 7 the new lot gets 8. A null maximum
        // counts as 0, which gives position 1.
        if (!top.IsEOF())
            last = Nz_Num(top.Value(0));
        top.Close();
    }
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    // The lot is sought again because the recordset that added it was closed before the query ran.
    // Its row gets the position in this second step.
    if (SeekLot(rs, key)) {
        rs.Edit();
        rs.SetValue(QStringLiteral("位置"), last + 1);
        rs.Update();
    }
    rs.Close();
    // Thrown rather than returned, so storeLots leaves its loop before committing the lot's
    // records.
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, LotFilePath(QStringLiteral("SI_04.MDB")));
}

} // namespace doza
