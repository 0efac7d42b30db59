/*
 * Reads and writes the location and topographic drawing names kept per case in 図形１, builds their
 * standard file names, and clears out rows and picture files that are no longer needed. Reads and
 * saves of rows go through withDrawingsAt, which turns a database error into a message and false;
 * the writers create a missing list first. The clean-up and the name queries open databases
 * directly because their failures mean something else: orphan removal passes over them, while the
 * name queries report that they cannot tell, which their callers take as "in use".
 * CaseDrawing_DeleteUnusedFiles joins these parts: orphan rows go first, then the names are
 * collected, then unnamed pictures are moved.
 */
#include "cases/CaseDrawingStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CaseKinds.h"
#include "storage/SentenceDbs.h"

namespace doza {

namespace {

// The names are stored in the rows as 事例区分 and compared exactly, so changing a text here would cut
// the existing rows of that kind off from lookups and clean-up.
constexpr CaseDrawingKind kKinds[] = {
    {u"取引(宅地・見込地)", &kCaseKindT01, true}, {u"取引(林地)", &kCaseKindT02, false},
    {u"収益(間接)", &kCaseKindS02, false},        {u"賃貸事例", &kCaseKindS05, true},
    {u"造成事例", &kCaseKindZ01, true},
};

// Only these kinds lose rows whose case is gone; the others keep theirs.
constexpr const char16_t *kCleanedKinds[] = {u"T01", u"S05", u"Z01"};

const QString kTable = QStringLiteral("図形１");
const QString kIndex = QStringLiteral("IDX1");
const QString kNewLine = QStringLiteral("\r\n");

QString folderOrCurrent(const QString &folder) {
    return folder.isEmpty() ? JireiDB_Folder() : folder;
}

QString inFolder(const QString &folder, const QString &name) {
    return ResolvePath(QDir(folderOrCurrent(folder)).filePath(name));
}

Recordset openDrawings(Database &db) {
    Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
    rs.SetIndex(kIndex);
    return rs;
}

// The index is sought with four values; the last is 管理番号２, which putRow stores as 0, so rows
// written here are found again. The record set must already have IDX1 set, as openDrawings does.
void seek(Recordset &rs, const QString &kind, const QString &kanri1, double kanri2) {
    rs.Seek(QStringLiteral("="), {kind, kanri1, kanri2, 0.0});
}

// Adds or edits depending on the seek, so saving the same key twice leaves one row with the later
// drawings. The key fields are written in both cases, since a new row has none yet.
void putRow(Recordset &rs, const CaseDrawingRecord &r) {
    seek(rs, r.kind, r.kanri1, r.kanri2);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("事例区分"), r.kind);
    rs.SetValue(QStringLiteral("管理番号"), r.kanri1);
    rs.SetValue(QStringLiteral("管理番号１"), r.kanri2);
    rs.SetValue(QStringLiteral("管理番号２"), 0.0);
    rs.SetValue(QStringLiteral("位置図"), r.location);
    rs.SetValue(QStringLiteral("地形図"), r.terrain);
    rs.Update();
}

// Runs `use` on the open drawing list; false when it is missing, refused or fails on the way (a failure the
// opener did not show is shown here).
template <class Use> bool withDrawingsAt(const QString &path, Use &&use) {
    try {
        return WithOpenDatabase(path, [&](Database &db) { use(db); });
    } catch (const DbError &e) {
        MsgBox(QStringLiteral("図面の一覧（") + QFileInfo(path).fileName() + QStringLiteral("）を読み書きできませんでした。") +
                   kNewLine + e.description,
               vbCritical);
        return false;
    }
}
template <class Use> bool withDrawings(const QString &folder, Use &&use) {
    return withDrawingsAt(CaseDrawingStorePath(folder), std::forward<Use>(use));
}

// Removes the rows of one kind whose case its database no longer holds; every error ends the step quietly.
int removeOrphans(const QString &folder, const CaseDrawingKind &kind) {
    const QString map = CaseDrawingStorePath(folder);
    const QString cases = inFolder(folder, CaseKindText(kind.row->workFile));
    if (!FileExists(map) || !FileExists(cases))
        return 0;
    int removed = 0;
    try {
        WithOpenDatabase(map, [&](Database &mapDb) {
            WithOpenDatabase(cases, [&](Database &caseDb) {
                Recordset header = caseDb.OpenRecordset(CaseKindText(kind.row->header), RecordsetType::Table);
                header.SetIndex(kIndex);
                // Only rows stored under this kind's full name are visited, because the same case
                // numbers may exist under another kind.
                Recordset rows = mapDb.OpenRecordset(QStringLiteral("SELECT * FROM 図形１ WHERE 事例区分 = ?"),
                                                     RecordsetType::Dynaset, {QString::fromUtf16(kind.name)});
                while (!rows.IsEOF()) {
                    // The case header is sought with the two case numbers alone; a Null 管理番号１ is
                    // looked up as 0.
                    header.Seek(QStringLiteral("="), {Nz_Str(rows.Value(QStringLiteral("管理番号"))),
                                                      rows.Value(QStringLiteral("管理番号１")).toDouble()});
                    if (header.NoMatch()) {
                        rows.Delete();
                        ++removed;
                    }
                    // Needed after a deletion too: the deleted row stays the current one until the
                    // record set moves on.
                    rows.MoveNext();
                }
            });
        });
    } catch (...) {
        // The clean-up passes over what it cannot read.
    }
    return removed;
}

// Empty and Null fields are left out, so a row without drawings adds no blank name to the set.
void addUpper(QSet<QString> &names, const QVariant &value) {
    const QString name = Nz_Str(value);
    if (!name.isEmpty())
        names.insert(name.toUpper());
}

} // namespace

std::span<const CaseDrawingKind> CaseDrawingKinds() {
    return kKinds;
}

const CaseDrawingKind *CaseDrawingKindByName(const QString &name) {
    for (const CaseDrawingKind &k : kKinds)
        if (name == QString::fromUtf16(k.name))
            return &k;
    return nullptr;
}

const CaseDrawingKind *CaseDrawingKindByCode(const QString &code) {
    for (const CaseDrawingKind &k : kKinds)
        if (code == CaseKindText(k.row->code))
            return &k;
    return nullptr;
}

QString CaseDrawingStorePath(const QString &folder) {
    return inFolder(folder, QStringLiteral("SI_MAP.MDB"));
}

// The handle given to Create_MapDB is local and gone before a caller opens the new list by its
// path.
bool CaseDrawing_EnsureStore(const QString &folder) {
    const QString path = CaseDrawingStorePath(folder);
    if (FileExists(path))
        return true;
    try {
        Database db;
        Create_MapDB(path, db);
        return true;
    } catch (const DbError &e) {
        MsgBox(QStringLiteral("図面の一覧（SI_MAP.MDB）を作成できませんでした。") + kNewLine + e.description,
               vbCritical);
        return false;
    }
}

std::optional<CaseDrawingRecord> CaseDrawing_Read(const QString &folder, const QString &kind, const QString &kanri1,
                                                  double kanri2) {
    // A card shows its drawings at every load: a missing list is told by the one look that resolves its name.
    EntryKind entry;
    // ResolvePath reports the entry kind along with the resolved name, so no separate existence
    // check is made; anything but a file gives no row and no message.
    const QString path = ResolvePath(QDir(folderOrCurrent(folder)).filePath(QStringLiteral("SI_MAP.MDB")), entry);
    if (entry != EntryKind::File)
        return std::nullopt;
    return CaseDrawing_ReadAt(path, kind, kanri1, kanri2);
}

std::optional<CaseDrawingRecord> CaseDrawing_ReadAt(const QString &path, const QString &kind, const QString &kanri1,
                                                    double kanri2) {
    std::optional<CaseDrawingRecord> found;
    // The result is not checked: when the list is refused or fails, `found` is still empty, which
    // is the same answer as for a missing row.
    withDrawingsAt(path, [&](Database &db) {
        Recordset rs = openDrawings(db);
        seek(rs, kind, kanri1, kanri2);
        if (rs.NoMatch())
            return;
        found = CaseDrawingRecord{kind, kanri1, kanri2, Nz_Str(rs.Value(QStringLiteral("位置図"))),
                                  Nz_Str(rs.Value(QStringLiteral("地形図")))};
    });
    return found;
}

bool CaseDrawing_Write(const QString &folder, const CaseDrawingRecord &record) {
    if (!CaseDrawing_EnsureStore(folder))
        return false;
    return withDrawings(folder, [&](Database &db) {
        Recordset rs = openDrawings(db);
        putRow(rs, record);
    });
}

// The kind is given by name, but its code goes into the file name. A picture number other than 1
// or 2 gives an empty text, as an unknown kind does.
QString CaseDrawing_FileName(const QString &kind, const QString &kanri1, double kanri2, int picture,
                             const QString &extension) {
    const CaseDrawingKind *k = CaseDrawingKindByName(kind);
    if (!k || (picture != 1 && picture != 2))
        return QString();
    return MapPicFileName(picture, kanri1, kanri2, CaseKindText(k->row->code), extension);
}

bool CaseDrawing_LoadList(CaseDrawingList &list, const QString &kindText, const QString &folder) {
    const QString kind = RTrimBlanks(kindText);
    if (kind.isEmpty() || list.rows.empty())
        return true;
    bool ok = true;
    // A missing list is not created for a mere read; the rows keep what they hold and the call
    // succeeds.
    if (FileExists(CaseDrawingStorePath(folder))) {
        ok = withDrawings(folder, [&](Database &db) {
            Recordset rs = openDrawings(db);
            for (CaseDrawingRow &row : list.rows) {
                seek(rs, kind, row.kanri1, row.kanri2);
                if (rs.NoMatch())
                    continue;
                row.location = Nz_Str(rs.Value(QStringLiteral("位置図")));
                row.terrain = Nz_Str(rs.Value(QStringLiteral("地形図")));
            }
        });
    }
    // Set even when the drawing list does not exist yet, so that a later CaseDrawing_SaveList has
    // a kind to write under. "賃貸事例" with two trailing blanks is kept as "賃貸事例".
    list.listKind = kind;
    return ok;
}

bool CaseDrawing_SaveList(const CaseDrawingList &list, const QString &folder) {
    if (list.listKind.isEmpty())
        return true;
    // The store must exist before withDrawings opens it by path.
    if (!CaseDrawing_EnsureStore(folder))
        return false;
    return withDrawings(folder, [&](Database &db) {
        Recordset rs = openDrawings(db);
        // All rows or none: a list half written would part drawings from their cases.
        db.BeginTrans();
        try {
            for (const CaseDrawingRow &row : list.rows)
                putRow(rs, {list.listKind, row.kanri1, row.kanri2, row.location, row.terrain});
            db.CommitTrans();
        } catch (...) {
            // Rolled back while the database is still open, then thrown on so that withDrawings
            // shows the message and returns false.
            db.Rollback();
            throw;
        }
    });
}

QString CaseDrawing_RowFileName(const CaseDrawingList &list, int picture, int row, const QString &extension) {
    if (row < 1 || row > int(list.rows.size()))
        return QString();
    // Rows count from 1: in a list of three, row 1 reads index 0, row 3 reads index 2, and rows 0
    // and 4 were turned away above.
    const CaseDrawingRow &r = list.rows[size_t(row - 1)];
    return CaseDrawing_FileName(list.listKind, r.kanri1, r.kanri2, picture, extension);
}

int CaseDrawing_RemoveOrphanRows(const QString &folder) {
    int removed = 0;
    for (const char16_t *code : kCleanedKinds)
        removed += removeOrphans(folder, *CaseDrawingKindByCode(QString::fromUtf16(code)));
    return removed;
}

std::optional<QStringList> CaseDrawing_NamesInUse(const QString &folder) {
    return CaseDrawing_NamesOf(folder, true, true);
}

// Collects into a set, so a file named by several rows appears once, and returns the names sorted.
// `fields` must match the number of columns in its SELECT, since values are read by position.
std::optional<QStringList> CaseDrawing_NamesOf(const QString &folder, bool caseDrawings, bool lotDrawings) {
    QSet<QString> names;
    // A list that exists but is refused would make every drawing look unused.
    auto read = [&](const QString &path, const QString &sql, int fields) {
        // A missing list counts as read with no names; only a refused or failing one makes the
        // whole answer empty.
        if (!FileExists(path))
            return true;
        return WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                for (int i = 0; i < fields; ++i)
                    addUpper(names, rs.Value(i));
        });
    };
    try {
        if ((caseDrawings &&
             !read(CaseDrawingStorePath(folder), QStringLiteral("SELECT 位置図, 地形図 FROM 図形１"), 2)) ||
            (lotDrawings &&
             !read(inFolder(folder, QStringLiteral("GenkyoMap.MDB")),
                   QStringLiteral("SELECT F_PIC_PATH01, F_PIC_PATH02, F_PIC_PATH03, F_PIC_PATH04 FROM T_HYOTAKU"), 4)))
            return std::nullopt;
    } catch (const DbError &) {
        return std::nullopt;
    }
    QStringList out(names.begin(), names.end());
    out.sort();
    return out;
}

// Doubt counts as use: a list that is refused or fails gives true, so the file is kept. Names are
// compared trimmed and in upper case, so " a.jpg" matches "A.JPG". An empty name is used by
// nobody.
bool CaseDrawing_UsedElsewhere(const QString &folder, const QString &name, const QString &kind, const QString &kanri1,
                               double kanri2) {
    const QString wanted = name.trimmed().toUpper();
    if (wanted.isEmpty())
        return false;
    const std::optional<QStringList> lots = CaseDrawing_NamesOf(folder, false, true);
    if (!lots)
        return true;
    if (lots->contains(wanted))
        return true;
    const QString path = CaseDrawingStorePath(folder);
    if (!FileExists(path))
        return false;
    bool used = false;
    try {
        const bool read = WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 事例区分, 管理番号, 管理番号１, 位置図, 地形図 FROM 図形１"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF() && !used; rs.MoveNext()) {
                // The row of the asking case is recognised by kind and both numbers together; the
                // same numbers under another kind are a different case and do count.
                const bool own = rs.Value(0).toString() == kind && rs.Value(1).toString() == kanri1 &&
                                 rs.Value(2).toDouble() == kanri2;
                if (!own && (rs.Value(3).toString().trimmed().toUpper() == wanted ||
                             rs.Value(4).toString().trimmed().toUpper() == wanted))
                    used = true;
            }
        });
        // `read` is false when the opener refused the list, and then `used` was never set, so the
        // refusal itself has to give true.
        return used || !read;
    } catch (const DbError &) {
        return true;
    }
}

bool CaseDrawing_DeleteUnusedFiles(const QString &folder, const std::function<void()> &refreshFiles) {
    const QString question = QStringLiteral("この処理は、") + kNewLine + QStringLiteral("設定されていない図面ファイルを") +
                             kNewLine + QStringLiteral("作業フォルダからごみ箱に移動する機能です。") + kNewLine + kNewLine +
                             QStringLiteral("実行しても良いですか？");
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes)
        return false;
    // Must come before the names are collected; otherwise drawings of vanished cases would still
    // be named and their files kept.
    CaseDrawing_RemoveOrphanRows(folder);
    const QString dir = folderOrCurrent(folder);
    const std::optional<QStringList> names = CaseDrawing_NamesInUse(dir);
    if (!names) {
        // Without the names every drawing would look unused: nothing is moved.
        MsgBox(QStringLiteral("図面の設定を読み込めなかったため、ファイルは移動しませんでした。"), vbExclamation);
        // True means only that the user agreed, not that files were moved; `refreshFiles` is not
        // called on this path.
        return true;
    }
    QStringList files;
    CollectFiles(dir, files, false, QString());
    for (const QString &path : files) {
        // The collected names are in upper case, so the file name is raised too before the
        // comparison.
        const QString upper = QFileInfo(path).fileName().toUpper();
        if (upper == QLatin1String("SI_MAP.MDB") || upper == QLatin1String("GENKYOMAP.MDB") || names->contains(upper))
            continue;
        int kind = 0;
        try {
            // Only files recognised as pictures may go: kind 0 is skipped, and a file whose check
            // throws is left in place while the loop goes on.
            kind = ImageFileKind(path);
        } catch (...) {
            continue;
        }
        if (kind == 0)
            continue;
        ShellDelete(path, kShellDeleteFlags); // a file the trash refuses stays
    }
    if (refreshFiles)
        refreshFiles();
    MsgBox(QStringLiteral("処理は終了しました。"), vbInformation);
    return true;
}

} // namespace doza
