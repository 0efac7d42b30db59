// The renumbering run: the case database, then its correction rows, drawings and approach records, all written
// inside one transaction per file and committed together, so that either every file takes the new keys or none.
#include "cases/renumber/CaseKeyRenumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <optional>

#include "cases/renumber/DrawingMoves.h"
#include "cases/renumber/KeyChangeCommands.h"
#include "common/ArchiveVolumes.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/PreparedStatement.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// The cells of one row as the run reads them.
RenumberRow ReadRow(const GridModel &grid, int r) {
    // The grid row goes along with the values. The three numbers pass through KeyCellNumber, so a
    // blank number cell arrives as 0 and not as an error.
    RenumberRow row;
    row.gridRow = r;
    row.curKey1 = grid.GetText(KeyCol::CurKey1, r);
    row.curKey2 = KeyCellNumber(grid, KeyCol::CurKey2, r);
    row.newKey1 = grid.GetText(KeyCol::NewKey1, r);
    row.newKey2 = KeyCellNumber(grid, KeyCol::NewKey2, r);
    row.newCase = grid.GetText(KeyCol::NewCase, r);
    row.newCaseNo = KeyCellNumber(grid, KeyCol::NewCaseNo, r);
    return row;
}

// A file that cannot be opened counts as different, so the caller falls through to putting the
// copy back instead of assuming that nothing changed.
bool SameBytes(const QString &a, const QString &b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    // Compares in blocks of 1 MiB (1 << 20 bytes). The sizes are already known to be equal, so
    // reaching the end of the first file is also the end of the second.
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

// A database of the run and its copy in the run folder.
struct Backup {
    // The name the opened database reports, not the path that was asked for, so a restore writes
    // to the file actually in use.
    QString path;
    QString copy;
};

// After a failed run the transactions are rolled back; a file that still differs from its copy (and has no
// journal the engine would play back at its next open) gets the copy.
void RestoreBackups(const std::vector<Backup> &backups) {
    for (const Backup &b : backups) {
        // The kept database is released before its file is compared and perhaps overwritten.
        ReleaseKeptDatabase(b.path);
        if (SameBytes(b.path, b.copy) || QFileInfo(b.path + QStringLiteral("-journal")).size() > 0)
            continue;
        CopyFileSafe(b.copy, b.path);
    }
}

// The case database step: new keys into every table that holds 管理１ and 管理２, new case numbers into the
// header and the value row 1/4. Returns the rows counted.
int RenumberCases(const KeyChangeRun &run, Database &db, std::vector<RenumberRow> &rows) {
    // One prepared move per table that has both key fields, built once and bound again for each
    // row. The tables are found from their definitions, so a table with only one of the two fields
    // is left out.
    std::vector<std::unique_ptr<PreparedStatement>> moves;
    for (const TableDef &t : db.TableDefs())
        if (t.field(QStringLiteral("管理１")) && t.field(QStringLiteral("管理２")))
            moves.push_back(std::make_unique<PreparedStatement>(
                db,
                QStringLiteral("UPDATE [%1] SET 管理１ = ?, 管理２ = ? WHERE 管理１ = ? AND 管理２ = ?").arg(t.name)));
    const QString header = CaseKindText(run.kind.row->header);
    // For the kind 直接法 both case number statements stay null, and the test of caseNumbers further
    // down keeps them from being used.
    const bool caseNumbers = QString::fromUtf16(run.kind.word) != QStringLiteral("直接法");
    std::unique_ptr<PreparedStatement> caseText, caseNo;
    if (caseNumbers) {
        caseText = std::make_unique<PreparedStatement>(
            db, QStringLiteral("UPDATE [%1] SET 事例番号 = ? WHERE 管理１ = ? AND 管理２ = ?").arg(header));
        caseNo = std::make_unique<PreparedStatement>(
            db, QStringLiteral("UPDATE [%1] SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 4")
                    .arg(CaseKindText(run.kind.row->values)));
    }
    // Seek works on the current index, so the header is opened as a table and IDX1 is set before
    // the first row.
    Recordset rs = db.OpenRecordset(header, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    int count = 0;
    for (RenumberRow &row : rows) {
        QString key1 = row.curKey1;
        double key2 = row.curKey2;
        if (row.HasNewKey()) {
            // The new key must be free in the header at the moment the row's turn comes. If row 1
            // asks for A/2 in place of A/1 while A/2 still exists, it is refused, even when a
            // later row would move A/2 away.
            rs.Seek(QStringLiteral("="), {row.newKey1, row.newKey2});
            if (!rs.NoMatch()) {
                ShowKeyAlreadyUsed(row);
                // The flag stays in the caller's rows, which go on to the follow-up steps. A
                // refused row keeps its old key, yet its new case number is still written below
                // under that key.
                row.refused = true;
            } else {
                for (auto &m : moves) {
                    m->Bind(1, row.newKey1);
                    m->Bind(2, row.newKey2);
                    m->Bind(3, row.curKey1);
                    m->Bind(4, row.curKey2);
                    m->Run();
                }
                // From here on the case is found under its new key. With the old one the case
                // number updates below would match no record.
                key1 = row.newKey1;
                key2 = row.newKey2;
            }
        }
        if (caseNumbers && row.HasNewCaseNumber()) {
            // Both statements take the value first and the key second and third, so one loop binds
            // them; only the value differs, text for the header and a number for the value row.
            for (auto *st : {caseText.get(), caseNo.get()}) {
                st->Bind(1, st == caseText.get() ? QVariant(row.newCase) : QVariant(row.newCaseNo));
                st->Bind(2, key1);
                st->Bind(3, key2);
                st->Run();
            }
        }
        if (!row.refused)
            ++count;
    }
    rs.Close();
    return count;
}

} // namespace

// Only the exact text "1" counts; a mark of "0", as KeyChangeSetAllMarks writes it, leaves the row
// out.
std::vector<RenumberRow> MarkedRenumberRows(const GridModel &grid) {
    std::vector<RenumberRow> rows;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (grid.GetText(KeyCol::Mark, r) == u"1")
            rows.push_back(ReadRow(grid, r));
    return rows;
}

// Marks set by hand do not survive this: a row marked "1" whose new cells hold no entry loses its
// mark, and an unmarked row with an entry gains one.
int MarkRenumberRows(GridModel &grid) {
    int count = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        KeyChangeMarkRow(grid, r);
        count += grid.GetText(KeyCol::Mark, r) == u"1" ? 1 : 0;
    }
    return count;
}

bool Henkan(const KeyChangeRun &run, GridModel &grid, int *converted) {
    if (converted)
        *converted = 0;
    // The folder and the file name are joined as they stand, so run.folder has to end with a
    // separator.
    const QString casePath = run.folder + CaseKindText(run.kind.row->workFile);
    if (!FileExists(casePath)) {
        MsgBox(QStringLiteral("事例ファイルが存在しません！"), vbInformation);
        return false;
    }
    const QString stage = QDir::cleanPath(run.folder + QString::fromUtf16(kRenumberRunFolder));
    if (!PrepareWorkFolder(stage))
        return false;
    std::vector<RenumberRow> rows = MarkedRenumberRows(grid);
    // The marks are remembered as they were before the steps, since the grid is handed on to
    // Henkan_Hyoka and a failed run has to show them again.
    QStringList marks;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        marks << grid.GetText(KeyCol::Mark, r);
    // Declared outside the try block because the copies are needed after the transaction in it has
    // been destroyed.
    std::vector<Backup> backups;
    int count = 0;
    bool done = false;
    std::optional<ErrInfo> failure;
    try {
        // Both objects live only inside the try block. On a throw they are gone before the catch
        // body runs, so RestoreBackups never works beside an open transaction.
        LotTransaction tx;
        DrawingMoves drawings(stage);
        // Every file first, so that one that is in use stops the run before anything changes.
        bool refused = false;
        // Null means unwanted, missing or refused. Only a failed tx.Open sets the flag, and after
        // that the remaining calls open nothing.
        const auto open = [&](const QString &name, bool wanted) -> Database * {
            const QString path = run.folder + name;
            if (!wanted || refused || !FileExists(path))
                return nullptr;
            Database *db = tx.Open(path);
            if (!db) {
                refused = true;
                return nullptr;
            }
            const QString copy = stage + u'/' + QFileInfo(db->Name()).fileName();
            // The copy is taken before any step has written to the database. A failed copy throws
            // and ends the run through the common failure path.
            if (!CopyFileSafe(db->Name(), copy))
                throw DbError::make(dberr::CannotOpen, copy);
            // Recorded only once the copy is complete, so a partial copy can never be put back
            // over a database.
            backups.push_back({db->Name(), copy});
            return db;
        };
        Database *caseDb = open(CaseKindText(run.kind.row->workFile), true);
        Database *hosei = open(QStringLiteral("SI_HOSEI.MDB"), *run.kind.correctionKind != 0);
        Database *map = open(QStringLiteral("SI_MAP.MDB"), true);
        // The report database takes part only when the user wants the reports to follow and the
        // kind has a link.
        Database *link =
            open(QString::fromUtf16(run.kind.linkDb), run.followReports && run.kind.link != KeyChangeLink::None);
        if (refused || !caseDb) {
            QDir(stage).removeRecursively();
            return false;
        }

        // This step comes first because it decides which rows are refused, and the follow-ups
        // receive the rows with that result.
        count = RenumberCases(run, *caseDb, rows);
        Henkan_Hosei(run, rows, hosei);
        Henkan_Map(run, rows, tx, map, drawings);
        Henkan_Hyoka(run, rows, link, grid);
        // The drawings take their new names inside the commit, so a kill leaves them of the same moment as the rows.
        if (UnitFileMoves moves = drawings.Moves(); !moves.moves.empty())
            tx.MoveAtCommit(std::move(moves));
        done = tx.Commit();
    } catch (const DbError &e) {
        failure = ErrInfo{e.number, e.description};
    } catch (const std::exception &e) {
        failure = ErrInfo{0, QString::fromUtf8(e.what())};
    }
    if (!done) {
        // The copies lie in the run folder, so they must be put back before that folder is removed
        // below.
        RestoreBackups(backups);
        for (int r = 1; r <= grid.MaxRows() && r <= marks.size(); ++r)
            grid.SetText(KeyCol::Mark, r, marks[r - 1]);
        QDir(stage).removeRecursively();
        // When Commit returned false without throwing there is no failure to show, and the run
        // ends here with no error box.
        if (failure)
            ShowErrorBox(*failure);
        return false;
    }
    QDir(stage).removeRecursively();
    if (converted)
        *converted = count;
    MsgBox(QString::number(count) + QStringLiteral("件変換しました。"), vbInformation);
    return true;
}

bool RunCaseKeyRenumber(const KeyChangeRun &run, GridModel &grid, int *converted) {
    if (converted)
        *converted = 0;
    // The marks are derived anew before the questions, so they stay refreshed even when the user
    // then answers no.
    if (MarkRenumberRows(grid) == 0) {
        MsgBox(QStringLiteral("変換可能な番号はありませんでした。"), vbExclamation);
        return false;
    }
    // Asked only when the reports do not follow; the second button, No, is the default, so
    // pressing Enter does not start the run.
    if (!run.followReports && MsgBox(QStringLiteral("■評価書も連動するに、印が付いていません。\r\n"
                                                    "このまま変更をすると、評価書で採用した事例の紐切れが起きます。\r\n"
                                                    "本当に実行しても良いですか？"),
                                     vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return false;
    if (MsgBox(QStringLiteral("印のついている宅地のみ変換しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    return Henkan(run, grid, converted);
}

} // namespace doza
