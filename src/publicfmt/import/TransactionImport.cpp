/*
 * Copies ticked records of a staged text file into the tables of a transaction case database, with
 * one database transaction per case. JIREI_T01 opens the database, walks the listed rows while
 * keeping its place in the file, and hands each readable ticked record to T01CaseSaver. The saver
 * lets the row fillers build the case in memory first, then writes header, corrections, values and
 * codes, and last the price level, which is worked out from the rows just stored. The overwrite
 * answer in giMsg1Answer is shared by both levels: the saver reads it to stop asking, and the run
 * reads it to stop altogether.
 */
#include "publicfmt/import/TransactionImport.h"

#include <cmath>
#include <optional>
#include <set>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/import/ImportServices.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/CaseTableMigrations.h"
#include "storage/CodeTableCache.h"
#include "storage/LotDbFixes.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

// The one set of fillers SAVE_TO_01 consults. A member left empty means the built-in FillT01
// function is used for that step.
T01RowFillers &installedFillers() {
    static T01RowFillers fillers;
    return fillers;
}

// Header texts a new case starts with empty.
const char *const kNewCaseEmptyFields[] = {"地番",         "住居表示",         "仮換地",     "閲覧評価員", "閲覧和暦",
                                           "閲覧ログ番号", "収集用事例番号１", "識別コード", "備考",       "郵便検索"};
// The viewing items an update import (mode 1) leaves as they are.
const char *const kViewingFields[] = {"閲覧評価員", "閲覧和暦", "閲覧ログ番号", "収集用事例番号１", "識別コード"};
// The same (頁番号, 値番号) keys that the value table marks as viewing. Filtering again at the write
// also covers rows from installed fillers, so a viewing item added to that table belongs here too.
const std::set<std::pair<int, int>> kViewingValues = {{1, 47}, {1, 64}, {1, 65}, {1, 66}};
const std::set<std::pair<int, int>> kViewingCodes = {{1, 56}, {1, 57}, {1, 60}};

bool isViewingField(const QString &name) {
    for (const char *f : kViewingFields)
        if (name == U(f))
            return true;
    return false;
}

// The keys are set only when a row is added. A filler that puts them into its map cannot move an
// existing row to another case.
bool isKeyField(const QString &name) {
    return name == U("管理１") || name == U("管理２");
}

// A value the field refuses (too long, not of its type, out of its range) is left out and the field keeps
// what it held; any other error still fails the case.
void setOrSkip(Recordset &rs, const QString &name, const QVariant &value) {
    try {
        rs.SetValue(name, value);
    } catch (const DbError &e) {
        if (e.number != dberr::FieldTooSmall && e.number != dberr::ConversionError && e.number != dberr::Overflow)
            throw;
    }
}

} // namespace

// Hands back the set that was installed, so a caller can put it back later by passing it in again.
T01RowFillers SetT01RowFillers(T01RowFillers fillers) {
    T01RowFillers previous = std::move(installedFillers());
    installedFillers() = std::move(fillers);
    return previous;
}

QString FormatKanri2(double kanri2) {
    // Rounded to a whole number before the test, so 12 gives "12", while 0 and 0.4 both give an
    // empty text.
    const double whole = std::round(kanri2);
    return whole == 0 ? QString() : QString::number(whole, 'f', 0);
}

// Empty folders are filled in the saver's own options, and the fillers receive these, not the
// caller's.
T01CaseSaver::T01CaseSaver(Database &db, const T01ImportOptions &options) : m_db(db), m_options(options) {
    // The configured folders unless the wizard named others.
    if (m_options.uniCodeFolder.isEmpty())
        m_options.uniCodeFolder = folders().gszUnifiedCodePath;
    if (m_options.masterFolder.isEmpty())
        m_options.masterFolder = folders().gszCaseMasterPath;
}

bool T01CaseSaver::exists(const QString &key1, double key2) {
    Recordset rs = m_db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
    rs.SetIndex(U("IDX1"));
    rs.Seek(U("="), key1, key2);
    const bool found = !rs.NoMatch();
    rs.Close();
    return found;
}

// Mode 0 asks before overwriting an existing case; mode 1 never asks, and adds the case when its
// key is not found. The result tells written, skipped by the user's answer, and failed apart;
// m_error holds the last database error.
int T01CaseSaver::SAVE_TO_01(ClsPubFmt2027 &record, const QString &key1, double key2, int mode) {
    AppContext &app = appContext();
    bool found = false;
    try {
        found = exists(key1, key2);
    } catch (const DbError &e) {
        m_error = e;
        ShowErrorBox(e.number, e.description, m_db.Name());
        return kT01Failed;
    }
    // An answer of 2 left from an earlier case suppresses the question for the rest of the run,
    // which is why JIREI_T01 resets it to 0 at the start. Answers 1 and 3 both skip this case, and
    // 3 also makes JIREI_T01 stop.
    if (found && mode != 1 && app.giMsg1Answer != 2) {
        app.gszMsg1Text =
            key1 + U("－") + FormatKanri2(key2) + U("の事例は既に存在しています。上書きしても良いですか？");
        const int answer = AskOverwrite();
        if (answer == 1 || answer == 3)
            return kT01Skipped;
    }

    const T01RowFillers &f = installedFillers();
    for (;;) {
        try {
            // Built anew on a retry: the builders give the same rows for the same record.
            T01CaseRows rows;
            rows.kanri1 = key1;
            rows.kanri2 = key2;
            rows.newCase = !found;
            rows.mode = mode;
            // The order matters: the header step sets the prospective flag and changes record
            // columns that the value step reads, and the code step comes after the values.
            f.header ? f.header(record, m_options, rows) : FillT01HeaderRows(record, m_options, rows);
            f.values ? f.values(record, m_options, rows) : FillT01ValueRows(record, m_options, rows);
            f.codes ? f.codes(record, m_options, rows) : FillT01CodeRows(record, m_options, rows);
            // Begun only after the rows are built, so the transaction spans just the writes. The
            // tables of a case are committed together or not at all.
            m_db.BeginTrans();
            write(rows, mode);
            m_db.CommitTrans();
            return kT01Written;
        } catch (const DbError &e) {
            m_error = e;
            // An error from a filler arrives before any transaction was begun, so there may be
            // nothing to roll back. A failing rollback is swallowed so that the question below
            // still concerns the first error.
            if (m_db.TransactionDepth() > 0) {
                try {
                    m_db.Rollback();
                } catch (const DbError &) {
                }
            }
            if (!AskFileErrorRetry(int(e.number), U("複写エラー"), false))
                return kT01Failed;
        }
    }
}

// Runs inside the caller's transaction. Header and correction rows are each sought by key and then
// added or edited, independently of rows.newCase, which only steers the value and code rows.
void T01CaseSaver::write(const T01CaseRows &rows, int mode) {
    const QString &k1 = rows.kanri1;
    const double k2 = rows.kanri2;
    {
        Recordset rs = m_db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), k1, k2);
        if (rs.NoMatch()) {
            rs.AddNew();
            rs.SetValue(U("管理１"), k1);
            rs.SetValue(U("管理２"), k2);
            // Set before the header fields, which may then overwrite them. When mode 1 adds a
            // case, the viewing fields are withheld below and so keep these empty texts.
            for (const char *name : kNewCaseEmptyFields)
                rs.SetValue(U(name), QString());
        } else {
            rs.Edit();
        }
        for (const auto &[name, value] : rows.header)
            if (!isKeyField(name) && !(mode == 1 && isViewingField(name)))
                setOrSkip(rs, name, value);
        rs.Update();
        rs.Close();
    }
    {
        Recordset rs = m_db.OpenRecordset(U("取引宅地補正"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), k1, k2);
        if (rs.NoMatch()) {
            rs.AddNew();
            rs.SetValue(U("管理１"), k1);
            rs.SetValue(U("管理２"), k2);
            for (const char *stem :
                 {"標準条件", "標準内容", "標準その他内容", "見込地標準条件", "見込地標準内容", "見込地標準その他内容"})
                for (int n = 1; n <= 12; ++n)
                    rs.SetValue(U(stem) + QString::number(n), QString());
        } else {
            rs.Edit();
        }
        for (const auto &[name, value] : rows.correction)
            if (!isKeyField(name))
                setOrSkip(rs, name, value);
        rs.Update();
        rs.Close();
    }
    // These rows must be in the table before writePriceLevel runs, because it reads its inputs
    // back from there.
    writeRows(U("取引宅地２"), rows, rows.values, mode, false);
    writeRows(U("取引宅地３"), rows, rows.codes, mode, true);
    if (m_options.priceLevelFromRoute)
        writePriceLevel(rows);
}

// Writes one row per (頁番号, 値番号) cell, updating where a row exists and inserting otherwise. Rows of
// the case that are not among the cells stay untouched.
void T01CaseSaver::writeRows(const QString &table, const T01CaseRows &rows,
                             const std::map<std::pair<int, int>, double> &cells, int mode, bool isCodes) {
    if (cells.empty())
        return;
    const auto &viewing = isCodes ? kViewingCodes : kViewingValues;
    // A case that is new here may still have value rows of its key (left by an earlier removal of its
    // header): only then each row is sought before it is added.
    bool mayExist = true;
    // One query for the whole case decides whether updates are needed at all; without leftovers
    // each cell goes straight to the insert.
    if (rows.newCase) {
        Recordset rs = m_db.OpenRecordset(U("SELECT 管理１ FROM ") + table + U(" WHERE 管理１ = ? AND 管理２ = ?"),
                                          RecordsetType::Snapshot, {rows.kanri1, rows.kanri2});
        mayExist = !rs.IsEOF();
        rs.Close();
    }
    PreparedStatement insert(m_db, U("INSERT INTO ") + table +
                                       U(" (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"));
    // The case key is bound once and stays for every run of the statement; only page, number and
    // value change per cell.
    insert.Bind(1, rows.kanri1);
    insert.Bind(2, rows.kanri2);
    std::optional<PreparedStatement> update;
    if (mayExist) {
        update.emplace(m_db, U("UPDATE ") + table +
                                 U(" SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"));
        update->Bind(2, rows.kanri1);
        update->Bind(3, rows.kanri2);
    }
    for (const auto &[pn, value] : cells) {
        if (mode == 1 && viewing.count(pn))
            continue;
        // A value the store refuses (not a finite number): the row keeps what it held.
        if (!std::isfinite(value))
            continue;
        if (update) {
            update->Bind(1, value);
            update->Bind(4, double(pn.first));
            update->Bind(5, double(pn.second));
            // A count above 0 means the row existed and now holds the value. With 0 there is no
            // such row, and the insert below adds it.
            if (update->Run() > 0)
                continue;
        }
        insert.Bind(3, double(pn.first));
        insert.Bind(4, double(pn.second));
        insert.Bind(5, value);
        insert.Run();
    }
}

// The price level rows of option 11 from what 取引宅地２ holds after the case's rows were written.
void T01CaseSaver::writePriceLevel(const T01CaseRows &rows) {
    // Reads the table and not rows.values, since the page may hold figures this import did not
    // supply, such as value 20 from an earlier edit. A missing row gives nullopt, distinct from a
    // stored 0.
    auto stored = [&](int page, int n) -> std::optional<double> {
        Recordset rs = m_db.OpenRecordset(
            U("SELECT 値 FROM 取引宅地２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"),
            RecordsetType::Snapshot, {rows.kanri1, rows.kanri2, double(page), double(n)});
        std::optional<double> v;
        if (!rs.IsEOF())
            v = rs.Value(0).toDouble();
        rs.Close();
        return v;
    };
    // With 17 = 100000, 18 = 1.5 and 20 missing, value 20 becomes 100 and the level 100000 × 1.5 ×
    // 100/100 = 150000; a corrected price of 300000 then gives the ratio 2. If 18 is missing the
    // level is 0, and the ratio is set to 0 without dividing.
    const std::map<std::pair<int, int>, double> out = T01PriceLevelRows(m_options, rows, stored);
    // Carries only the key. Its newCase stays false, so writeRows tries an update first and does
    // not add a second row where 20, 21 or 22 is already stored.
    T01CaseRows existing;
    existing.kanri1 = rows.kanri1;
    existing.kanri2 = rows.kanri2;
    writeRows(U("取引宅地２"), existing, out, 0, false);
}

namespace {

QString statusOf(size_t row, const QString &key1, double key2) {
    return U(" ") + QString::number(row + 1) + U("ただいま、取引事例（宅地）") + key1 + U("－") + FormatKanri2(key2) +
           U("読込中・・");
}

} // namespace

int JIREI_T01(const QString &folder, const QString &dbName, PubImportRun &run) {
    run.stopped = run.openFailed = false;
    AppContext &app = appContext();
    app.giMsg1Answer = 0;
    int total = 0;
    // Only ticked rows count, matching done, which moves on for ticked rows alone.
    for (const PubImportRow &row : run.rows)
        total += row.ticked ? 1 : 0;
    int done = 0;
    if (run.hooks.progress)
        run.hooks.progress(0, total);

    const QString path = AddBackslash(folder) + dbName;
    Database db;
    try {
        if (!FileExists(path))
            Create_TorihikiDB(U("SI_T01"), path, db);
        AddPostcodeFields(path, U("T01"));
        if (!DB_Open(db, path)) {
            run.openFailed = true;
            return 0;
        }
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description, path);
        run.openFailed = true;
        return 0;
    }
    // The code tables and masters the rows look codes up in are read once for the run.
    DbKeepOpenScope keep;
    CodeTableCacheScope codeTables;

    ClsPubFmt2027 rec;
    rec.InitClass(0, 3);
    // Cancel at the retry ends the file as stopped: nothing more of it is read.
    auto openStaged = [&] {
        while (!rec.FileReadOpenText(run.stagedFilePath))
            if (!AskFileErrorRetry(FileErrorNumber(errno), U("複写エラー"), false)) {
                run.stopped = true;
                return false;
            }
        return true;
    };

    int written = 0;
    bool failedCase = false;
    // Turns false whenever the run ends early, which keeps the source file from being deleted
    // below.
    bool complete = openStaged();
    int line = 0; // records read so far
    T01CaseSaver saver(db, run.options);
    for (size_t r = 0; complete && r < run.rows.size(); ++r) {
        if (run.hooks.aborted()) {
            complete = false;
            run.stopped = true;
            break;
        }
        if (run.showRow)
            run.showRow(int(r));
        const PubImportRow &row = run.rows[r];
        int result = 0;
        if (row.recordNo < 1) {
            // A ticked row of this kind gets the same question as an unreadable record; an
            // unticked one is passed over.
            result = -1; // a row that names no record of the file
        } else if (row.recordNo <= line) {
            // Rows out of reading order: read the file again from its start.
            rec.FileCloseText();
            if (!openStaged()) {
                complete = false;
                break;
            }
            line = 0;
        }
        // Records the listing left out are passed over; the result is that of the row's own record.
        while (row.recordNo >= 1 && line < row.recordNo) {
            // A nonzero result of a passed-over record is overwritten by the next read, but -2
            // ends the loop at once, whichever record it comes from.
            result = rec.FileReadExJIREI();
            if (result == -2)
                break;
            ++line;
        }
        if (result == -2) {
            MsgBox(U("一部データが不正です。処理は終了します。"));
            complete = false;
            break;
        }
        // Tested only after the reading, so an unticked row still moves the place in the file, and
        // a -2 met there still ends the run.
        if (!row.ticked)
            continue;

        QString key1 = row.key1;
        double key2 = row.key2;
        if (run.hooks.status)
            run.hooks.status(statusOf(r, key1, key2));
        // Stays so when the user chooses to go on past an unreadable record or when the lookup of
        // the collected case fails; such a row counts as done but not as written.
        int saved = kT01Skipped;
        if (result != 0) {
            const QString q = U("『") + key1 + U("-") + FormatKanri2(key2) + U("』") + U("\n\n") +
                              U("は取り込めません。") + U("\n") + U("このまま処理を継続しますか？") + U("\n");
            if (MsgBox(q, vbYesNo | vbCritical) != vbYes) {
                complete = false;
                run.stopped = true;
                break;
            }
        } else if (run.kindOption == 0) {
            saved = saver.SAVE_TO_01(rec, key1, key2, 0);
        } else if (row.collect1.isEmpty() && row.collect2 == 0) {
            // Without collection numbers the update goes to the row's own key.
            saved = saver.SAVE_TO_01(rec, key1, key2, 1);
        } else if (GET_TO_01_LOADNAME(db, row.collect1, row.collect2, key1, key2)) {
            saved = saver.SAVE_TO_01(rec, key1, key2, 1);
        }
        // Checked before the case is counted as done. Cases committed earlier in the run stay in
        // the database.
        if (app.giMsg1Answer == 3) {
            Beep();
            MsgBox(U("処理を中止しました。"));
            complete = false;
            run.stopped = true;
            break;
        }
        ++done;
        if (run.hooks.progress)
            run.hooks.progress(done, total);
        if (saved == kT01Written) {
            // Only written rows are unticked, so skipped and failed ones remain ticked in the
            // list.
            ++written;
            if (run.hooks.untick)
                run.hooks.untick(int(r));
        } else if (saved == kT01Failed) {
            // A failed case does not stop the run, but it does keep the source file.
            failedCase = true;
        }
    }

    // Only a file imported whole goes to the trash; a case that could not be written or a list of part of the
    // file keeps it.
    if (complete && !failedCase && run.listingComplete && run.kindOption == 0 && IsFilePath(run.currentSourceFile))
        ShellDelete(run.currentSourceFile, kShellDeleteFlags);

    // Reached by early ends of the row loop as well, so the text file and the database are closed
    // on those paths too.
    rec.FileCloseText();
    DB_Close(db);
    FixCoverageWordInFolder(folder, kFixGuarded); // once per file, by its stamp
    if (run.showRow && !run.rows.empty())
        run.showRow(0);
    return written;
}

} // namespace doza
