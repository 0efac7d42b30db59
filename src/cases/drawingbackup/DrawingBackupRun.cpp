#include "cases/drawingbackup/DrawingBackupRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "cases/CaseDrawingStore.h"
#include "cases/drawingbackup/DrawingStaging.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "grid/GridModel.h"
#include "maps/DrawingDb.h"
#include "platform/archive/LzhArchive.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/Trash.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kLotText = QStringLiteral("GenkyoMap.txt");
const QString kCaseText = QStringLiteral("SI_MAP.txt");

bool isMarked(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row)) != 0;
}

// The picture values of a record: lots 11 to 14, cases 5 and 6 (1-based).
QStringList pictureNames(DrawingSetKind kind, const QStringList &values) {
    QStringList names;
    const int first = kind == DrawingSetKind::Lots ? 10 : 4;
    const int last = kind == DrawingSetKind::Lots ? 13 : 5;
    for (int i = first; i <= last && i < values.size(); ++i)
        if (!values[i].isEmpty())
            names << values[i];
    return names;
}

QString tableOf(DrawingSetKind kind) {
    return kind == DrawingSetKind::Lots ? QStringLiteral("T_HYOTAKU") : QStringLiteral("図形１");
}
QString indexOf(DrawingSetKind kind) {
    return kind == DrawingSetKind::Lots ? QStringLiteral("PrimaryKey") : QStringLiteral("IDX1");
}

// Copies a picture into the copier's folder, asking again while the copy fails; false when given up.
// Opens the drawing database and its table on the index of the seeks, asking again while that fails (the
// opener has shown its box first); false when the user gave up.
bool openDrawingTable(DrawingSetKind kind, const QString &path, Database &db, Recordset &rs) {
    for (;;) {
        DbError failure{0, QString()};
        try {
            if (DB_Open(db, path)) {
                rs = db.OpenRecordset(tableOf(kind), RecordsetType::Table);
                rs.SetIndex(indexOf(kind));
                return true;
            }
            failure = DB_LastRefusal();
        } catch (const DbError &e) {
            failure = e;
        }
        rs = Recordset();
        DB_Close(db);
        if (!DrawingRetryPrompt(int(failure.number), failure.description, true, vbExclamation))
            return false;
    }
}

bool copyPicture(const QString &from, DrawingFolderCopier &to, const QString &name, int icon) {
    while (!to.copy(from, name)) {
        if (!DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + to.pathOf(name), true, icon))
            return false;
    }
    return true;
}

// An existing file, its exact spelling tried before the folder is searched.
bool isFile(const QString &path) {
    return QFileInfo(path).isFile() || FileExists(path);
}

} // namespace

QString DrawingWorkFolder(DrawingSetKind kind) {
    return AddBackslash(kind == DrawingSetKind::Lots ? WorkFolderPath() : JireiDB_Folder(3));
}

QString DrawingDatabasePath(DrawingSetKind kind) {
    return kind == DrawingSetKind::Lots ? DrawingWorkFolder(kind) + QStringLiteral("GenkyoMap.mdb")
                                        : CaseDrawingStorePath(JireiDB_Folder(3));
}

DrawingBackupOutcome BackUpMarkedDrawings(DrawingSetKind kind, GridModel &list, const QString &kindText,
                                          const DrawingProgress &progress, const QString &targetFolder) {
    DrawingBackupOutcome outcome;
    const bool lots = kind == DrawingSetKind::Lots;
    const int markCol = lots ? 3 : 1;
    const int rows = list.MaxRows();
    int marked = 0;
    for (int r = 1; r <= rows; ++r)
        marked += isMarked(list, markCol, r) ? 1 : 0;
    if (marked == 0) {
        MsgBox(U("複写したいデータに印をつけて下さい！"), vbOKOnly | vbExclamation);
        return outcome;
    }
    progress.setMeter(0, marked);

    if (!PrepareDrawingStaging())
        return outcome;
    const QString staging = AddBackslash(DrawingStagingFolder());
    DrawingFolderCopier toStaging(staging, true);
    const QString work = DrawingWorkFolder(kind);
    const QString kind1 = RTrimBlanks(kindText);
    const QString dbPath = DrawingDatabasePath(kind);
    Database db;
    Recordset rs;
    // Without a drawing database no marked row has a record; nothing is made for the backup. One that is
    // there but cannot be read (held by another user) must not pass for one without records.
    const bool haveDb = FileExists(dbPath);
    if (haveDb && !openDrawingTable(kind, dbPath, db, rs))
        return outcome;
    const auto &fields = lots ? LotDrawingFields() : CaseDrawingFields();
    QString body;
    UncarriedTexts uncarried;
    int records = 0;
    bool stopped = false;
    std::vector<int> doneRows; // unmarked once the set holds them
    for (int r = 1; r <= rows && !stopped; ++r) {
        if (!isMarked(list, markCol, r))
            continue;
        ++outcome.done;
        QString label;
        if (lots) {
            label = list.GetText(6, r) + VbFormat(Val(list.GetText(7, r)), QStringLiteral("######")) + U("－") +
                    VbFormat(Val(list.GetText(8, r)), QStringLiteral("######"));
        } else {
            label = kind1 + U("　") + list.GetText(2, r) + U("－") +
                    VbFormat(Val(list.GetText(3, r)), QStringLiteral("######"));
        }
        progress.show(VbFormat(outcome.done, QStringLiteral("####")) + U("／") + VbFormat(marked, QStringLiteral("####")) +
                      U("件 ただ今、") + U("「") + label + U("」複写中・・・"));
        bool found = false;
        QString line;
        QStringList values;
        while (haveDb) {
            try {
                if (lots)
                    rs.Seek(QStringLiteral("="), {Val(list.GetText(4, r)), list.GetText(5, r), list.GetText(6, r),
                                                  Val(list.GetText(7, r)), Val(list.GetText(8, r))});
                else
                    rs.Seek(QStringLiteral("="), {kind1, list.GetText(2, r), Val(list.GetText(3, r)), 0.0});
                found = !rs.NoMatch();
                if (found) {
                    line = DrawingTextLine(rs, fields);
                    values.clear();
                    for (const DrawingTextField &f : fields)
                        values << Nz_Str(rs.Value(QString::fromUtf8(f.name)));
                }
                break;
            } catch (const DbError &e) {
                if (!DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation)) {
                    stopped = true;
                    break;
                }
            }
        }
        if (stopped)
            break;
        if (found) {
            for (qsizetype i = 0; i < values.size() && i < qsizetype(fields.size()); ++i)
                uncarried.checkCharacters(label, QString::fromUtf8(fields[size_t(i)].name), values[i]);
            body += line;
            ++records;
            for (const QString &name : pictureNames(kind, values)) {
                // A stored name that leaves the work folder is not followed.
                if (!IsPlainDrawingName(name) || !isFile(work + name))
                    continue;
                if (!copyPicture(work + name, toStaging, name, vbExclamation)) {
                    stopped = true;
                    break;
                }
            }
        }
        doneRows.push_back(r);
        progress.setMeter(outcome.done);
    }
    rs.Close();
    if (haveDb)
        DB_Close(db);
    if (stopped)
        return outcome;
    // A text CP932 cannot hold is named, and no set is made that would carry it as "?".
    if (!uncarried.isEmpty()) {
        MsgBox(uncarried.message(lots ? kLotText : kCaseText), vbExclamation);
        return outcome;
    }

    for (;;) {
        QSaveFile file(staging + (lots ? kLotText : kCaseText));
        const QByteArray bytes = ToCp932(DrawingTextHeader(records) + body);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            break;
        if (!DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。"), true, vbExclamation))
            return outcome;
    }

    QString setName = lots ? QString::fromUtf16(kLotDrawingSetName) : CaseDrawingSetName(kind1);
    if (setName.isEmpty()) // a caller without a kind of the store: the set every case restore also reads
        setName = QString::fromUtf16(kGenericCaseDrawingSetName);
    outcome.packed = true;
    outcome.pack = PackDrawingBackup(progress, staging, targetFolder, setName);
    // Only a set written whole counts its rows; otherwise every row keeps its mark for the next try.
    if (outcome.pack != DrawingPackResult::Done)
        return outcome;
    for (int r : doneRows)
        list.SetText(markCol, r, QStringLiteral("0"));
    MsgBox(VbFormat(outcome.done, QStringLiteral("###0")) + U("件のデータを複写しました。"), vbOKOnly | vbInformation);
    return outcome;
}

QString DrawingRestoreTextPath(DrawingSetKind kind) {
    const QString staging = AddBackslash(DrawingStagingFolder());
    if (kind == DrawingSetKind::Lots)
        return staging + kLotText;
    return GetRestName(staging);
}

bool ReadStagedDrawings(DrawingSetKind kind, const QString &missingName, DrawingText &text, bool keepBlanks) {
    const QString path = DrawingRestoreTextPath(kind);
    if (path.isEmpty() || !IsFilePath(path)) {
        MsgBox(kind == DrawingSetKind::Lots ? missingName + U("のファイルが存在しません！") : U("ファイルが存在しません！"),
               vbOKOnly | vbExclamation);
        return false;
    }
    const int values = kind == DrawingSetKind::Lots ? kLotDrawingValues : kCaseDrawingValues;
    for (;;) {
        if (ReadDrawingText(path, values, text, keepBlanks) && text.complete)
            return true;
        const int error = text.complete ? 53 : 62;
        if (!DrawingRetryPrompt(error, error == 62 ? U("ファイルの終わりを越えて読み込もうとしました。") : path, true,
                                vbQuestion))
            return false;
    }
}

namespace {

struct GiveUp {};

// The staged pictures restores moved into the work folder (the staging no longer holds them), listed in the
// staging folder: a later restore from the same listing that needs one of them unpacks the staging's archive
// again, so that it restores the backup's picture as the first one did.
class MovedPictures {
public:
    explicit MovedPictures(const QString &staging) : m_staging(staging), m_list(staging + QStringLiteral(".moved")) {
        QFile file(m_list);
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    m_listed.insert(QString::fromUtf8(line));
    }
    void restage(const QStringList &needed) {
        const auto gone = [&](const QString &name) { return m_listed.contains(name) && !isFile(m_staging + name); };
        if (m_listed.isEmpty() || std::none_of(needed.begin(), needed.end(), gone))
            return;
        const QStringList archives = QDir(m_staging).entryList({QStringLiteral("*.lzh")}, QDir::Files);
        bool whole = !archives.isEmpty();
        for (const QString &archive : archives)
            whole = ExtractLzhArchive(m_staging + archive, m_staging).ok() && whole;
        if (whole) {
            m_listed.clear();
            QFile::remove(m_list);
        }
    }
    // Before the first move of a run every picture it may move is listed, so that a stop midway leaves none
    // unlisted; false when the list cannot be written (the pictures are copied then). Once the run ended, the
    // list keeps those it left moved.
    bool aboutToMove(const QStringList &names) {
        if (m_announced == 0)
            m_announced = write(names) ? names.size() : -1;
        return m_announced > 0;
    }
    void settle(const QSet<QString> &moved) {
        if (m_announced > 0 && moved.size() < m_announced) // else all of them moved, as the list says
            write(moved);
    }

private:
    template <class Names>
    bool write(const Names &names) {
        QByteArray text;
        for (const QString &name : m_listed)
            text += name.toUtf8() + '\n';
        for (const QString &name : names)
            text += name.toUtf8() + '\n';
        QSaveFile file(m_list);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    }

    QString m_staging, m_list;
    QSet<QString> m_listed; // moved by earlier runs
    qsizetype m_announced = 0; // the names listed before the first move; -1: the list could not be written
};

// Files of the work folder a restore replaces or adds, and how to put each back. A replaced file waits in the
// keep folder (it is the old file itself, no copy); once the run succeeded the keep folder goes to the trash as
// one folder, or where the trash cannot take it stays in the safety folder, which the next unpacking empties
// into the trash.
class TouchedFiles {
public:
    explicit TouchedFiles(QString keepFolder) : m_keep(std::move(keepFolder)) {}

    // True when the run already wrote the target of the case-folded picture name (a second record naming it).
    bool seen(const QString &key) const { return m_seen.contains(key); }
    // The record names whose staged files this run moved into the work folder.
    const QSet<QString> &movedNames() const { return m_moved; }
    // A free name in the keep folder for the file now under `name`; empty when the folder cannot be made.
    QString keepPath(const QString &name) {
        if (!m_keepMade) {
            QDir(m_keep).removeRecursively();
            m_keepMade = MakeFolderTree(m_keep);
            if (!m_keepMade)
                return QString();
        }
        // The picture keeps its name in the trash; a name an earlier try already used is numbered, so that a try
        // after a put-back never meets what an earlier one kept.
        QString kept = name;
        while (m_used.contains(kept))
            kept = QString::number(m_next++) + QLatin1Char('_') + name;
        m_used.insert(kept);
        return AddBackslash(m_keep) + kept;
    }
    // The picture took the target's name: its old file lies at `kept`, or there was none (kept empty); `from`:
    // the staged file that moved there (empty for a copy).
    void note(const QString &key, const QString &target, const QString &kept, const QString &name,
              const QString &from) {
        if (m_seen.contains(key))
            return;
        if (!from.isEmpty())
            m_moved.insert(name);
        m_seen.insert(key);
        m_entries.push_back({target, kept, from});
        NoteEntryChanged(target);
    }
    void putBack() {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            // A moved staged file goes back too, for the next try.
            if (!it->from.isEmpty()) {
                DrawingFolderCopier::moveBack(it->target, it->copy, it->from);
                continue;
            }
            const QByteArray target = QFile::encodeName(it->target);
            // The kept file takes its name back in one step, over the run's copy.
            if (it->copy.isEmpty() ? ::unlink(target.constData()) != 0
                                   : ::rename(QFile::encodeName(it->copy).constData(), target.constData()) != 0)
                CopyFileSafe(it->copy, it->target);
            NoteEntryChanged(it->target);
        }
        m_entries.clear();
        m_seen.clear();
        m_moved.clear();
    }
    void forget() {
        m_entries.clear();
        m_seen.clear();
        if (m_keepMade) {
            TrashBatch trash;
            trash.moveToTrash(m_keep);
        }
        m_keepMade = false;
    }

private:
    struct Entry {
        QString target, copy, from;
    };
    QString m_keep;
    int m_next = 0;
    std::vector<Entry> m_entries;
    QSet<QString> m_seen;
    QSet<QString> m_moved;
    QSet<QString> m_used; // names handed out in the keep folder
    bool m_keepMade = false;
};

} // namespace

int RestoreMarkedDrawings(DrawingSetKind kind, const std::vector<bool> &marked, const DrawingProgress &progress,
                          const std::function<void(int row)> &rowDone) {
    const bool lots = kind == DrawingSetKind::Lots;
    const int count = int(std::count(marked.begin(), marked.end(), true));
    if (count == 0) {
        MsgBox(U("取り込みたい宅地にチェックして下さい！"), vbOKOnly | vbExclamation);
        return 0;
    }
    progress.setMeter(0, count);

    // Check first: the text, a record for every marked row, plain picture names.
    const QString path = DrawingRestoreTextPath(kind);
    if (!lots && path.isEmpty()) {
        MsgBox(U("ファイルが存在しません！"), vbOKOnly | vbExclamation);
        return 0;
    }
    DrawingText text;
    for (;;) {
        const bool read = ReadDrawingText(path, lots ? kLotDrawingValues : kCaseDrawingValues, text);
        int lastMarked = 0;
        for (size_t r = 0; r < marked.size(); ++r)
            if (marked[r])
                lastMarked = int(r) + 1;
        if (read && int(text.records.size()) >= lastMarked)
            break;
        const int error = read ? 62 : 53;
        if (!DrawingRetryPrompt(error, read ? U("ファイルの終わりを越えて読み込もうとしました。") : path, true, vbQuestion))
            return 0;
    }
    return RestoreDrawingRecords(kind, text, marked, progress, rowDone);
}

int RestoreDrawingRecords(DrawingSetKind kind, const DrawingText &text, const std::vector<bool> &markedRows,
                          const DrawingProgress &progress, const std::function<void(int row)> &rowDone) {
    const bool lots = kind == DrawingSetKind::Lots;
    // A marked row beyond the records has nothing to restore.
    std::vector<bool> marked(markedRows.begin(),
                             markedRows.begin() + qsizetype(std::min(markedRows.size(), text.records.size())));
    if (std::count(marked.begin(), marked.end(), true) == 0)
        return 0;
    QStringList needed;
    for (size_t r = 0; r < marked.size(); ++r) {
        if (!marked[r])
            continue;
        for (const QString &name : pictureNames(kind, text.records[r])) {
            needed << name;
            if (!IsPlainDrawingName(name)) {
                MsgBox(U("図面ファイル名が正しくないため読み込めません。") + QStringLiteral("\r\n【") + name + U("】"),
                       vbOKOnly | vbExclamation);
                return 0;
            }
        }
    }

    const QString dbPath = DrawingDatabasePath(kind);
    if (lots ? (!FileExists(dbPath) && !GenkyoDB_Create(dbPath)) : !CaseDrawing_EnsureStore(JireiDB_Folder(3)))
        return 0;

    const QString staging = AddBackslash(DrawingStagingFolder());
    const QString work = DrawingWorkFolder(kind);
    const auto &fields = lots ? LotDrawingFields() : CaseDrawingFields();
    MovedPictures movedOut(staging);
    movedOut.restage(needed);
    TouchedFiles touched(AddBackslash(DrawingSafetyFolder()) + QStringLiteral("work"));
    std::vector<int> restored;
    for (;;) {
        DrawingFolderCopier toWork(work);
        Database db;
        if (!DB_Open(db, dbPath))
            return 0;
        restored.clear();
        try {
            db.BeginTrans();
            Recordset rs = db.OpenRecordset(tableOf(kind), RecordsetType::Table);
            rs.SetIndex(indexOf(kind));
            for (size_t r = 0; r < marked.size(); ++r) {
                if (!marked[r])
                    continue;
                const QStringList &v = text.records[r];
                if (lots)
                    rs.Seek(QStringLiteral("="), {Val(v[0]), v[1], v[2], Val(v[3]), Val(v[4])});
                else
                    rs.Seek(QStringLiteral("="), {v[0], v[1], Val(v[2]), Val(v[3])});
                if (rs.NoMatch())
                    rs.AddNew();
                else
                    rs.Edit();
                for (size_t f = 0; f < fields.size(); ++f)
                    rs.SetValue(QString::fromUtf8(fields[f].name), fields[f].number ? QVariant(Val(v[int(f)]))
                                                                                  : QVariant(v[int(f)]));
                rs.Update();
                for (const QString &name : pictureNames(kind, v)) {
                    using Copier = DrawingFolderCopier;
                    for (;;) {
                        // The pictures of a work folder are told apart without regard to letter case.
                        const QString key = name.toCaseFolded();
                        const QString target = toWork.pathOf(name);
                        const bool again = touched.seen(key);
                        if (again && touched.movedNames().contains(name))
                            break; // its staged file already took the name
                        const QString keep =
                            again ? QString() : touched.keepPath(target.mid(target.lastIndexOf(QLatin1Char('/')) + 1));
                        QString from;
                        auto placed = Copier::Placed::Failed;
                        if (again) {
                            placed = toWork.place(staging + name, name, Copier::OldFile::Overwrite);
                        } else if (!keep.isEmpty()) {
                            // The staged file itself moves: the work folder gets no second copy to make.
                            placed = movedOut.aboutToMove(needed)
                                         ? toWork.move(staging + name, name, keep, &from)
                                         : toWork.place(staging + name, name, Copier::OldFile::Keep, keep);
                        }
                        if (placed == Copier::Placed::Done || placed == Copier::Placed::Kept)
                            touched.note(key, target, placed == Copier::Placed::Kept ? keep : QString(), name, from);
                        if (placed != Copier::Placed::Failed)
                            break; // a picture the set does not hold is passed over
                        if (!DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") +
                                                        toWork.pathOf(name),
                                                true, vbQuestion))
                            throw GiveUp{};
                    }
                }
                restored.push_back(int(r) + 1);
                progress.setMeter(int(restored.size()));
            }
            rs.Close();
            // The pictures reach the disk before the records that name them.
            while (!toWork.sync()) {
                if (!DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + work, true,
                                        vbQuestion))
                    throw GiveUp{};
            }
            db.CommitTrans();
            DB_Close(db);
            break;
        } catch (const GiveUp &) {
            if (db.TransactionDepth() > 0)
                db.Rollback();
            DB_Close(db);
            touched.putBack();
            movedOut.settle({});
            progress.setMeter(0);
            return 0;
        } catch (const DbError &e) {
            if (db.TransactionDepth() > 0)
                db.Rollback();
            DB_Close(db);
            touched.putBack();
            progress.setMeter(0);
            if (!DrawingRetryPrompt(int(e.number), e.description, true, vbQuestion)) {
                movedOut.settle({});
                return 0;
            }
        }
    }
    movedOut.settle(touched.movedNames());
    touched.forget();
    for (int row : restored)
        if (rowDone)
            rowDone(row);
    progress.show(U("終了しました。") + U("（") + VbFormat(double(restored.size()), QStringLiteral("###0")) + U("件）"));
    return int(restored.size());
}

} // namespace doza
