#pragma once
// The raw side of a save, made from what the program's save wrote. Every connection of the process reports the
// rows it changes (SQLite's update hook) and its commits, hooked as it opens; the rows one save of the program
// changed are read back after it, and the raw side writes exactly those rows with the same values, on the C API,
// into a copy of the work folder taken before the program's first save. The copy thus goes through the same
// states as the work folder: every raw write changes the values it writes, as the program's did.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BenchRawSql.h"

namespace doza::bench {

// One row a save changed, as it stood after the save (no values: the save deleted it).
struct SavedRow {
    QString file; // relative to the work folder
    QByteArray table;
    sqlite3_int64 rowid = 0;
    bool deleted = false;
    QByteArrayList columns;
    std::vector<QVariant> values;
    int rowidColumn = -1; // the column that is the row id (INTEGER PRIMARY KEY), if any
};

struct SavedWrites {
    std::vector<SavedRow> rows;
    int commits = 0;
    bool timed = true; // false: a step outside the measured time (the raw side writes it outside too)
};

class WriteLog {
public:
    static WriteLog &get() {
        static WriteLog log;
        return log;
    }
    // Hooks every connection opened from now on; call before the program opens anything.
    void install() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&WriteLog::onOpen)); }
    void start() {
        m_changed.clear();
        m_commits = 0;
        m_on = true;
    }
    // The rows changed since start(), keyed by (file, table, rowid), and the commits that wrote any.
    std::set<std::tuple<QString, QByteArray, sqlite3_int64>> stop(int &commits) {
        m_on = false;
        commits = m_commits;
        return std::move(m_changed);
    }

private:
    static int onOpen(sqlite3 *db, const char **, const void *) {
        sqlite3_update_hook(db, &WriteLog::onUpdate, db);
        sqlite3_commit_hook(db, &WriteLog::onCommit, db);
        return SQLITE_OK;
    }
    static void onUpdate(void *db, int, const char *schema, const char *table, sqlite3_int64 rowid) {
        WriteLog &log = get();
        if (!log.m_on)
            return;
        const char *file = sqlite3_db_filename(static_cast<sqlite3 *>(db), schema);
        // Once per file name: the hook runs inside the measured writes.
        QString &path = log.m_paths[file ? file : ""];
        if (path.isEmpty())
            path = QFileInfo(QString::fromUtf8(file ? file : "")).absoluteFilePath();
        log.m_changed.insert({path, table, rowid});
        log.m_dirty.insert(db);
    }
    static int onCommit(void *db) {
        WriteLog &log = get();
        if (log.m_on && log.m_dirty.erase(db))
            ++log.m_commits;
        return 0;
    }
    bool m_on = false;
    int m_commits = 0;
    std::set<std::tuple<QString, QByteArray, sqlite3_int64>> m_changed;
    std::set<void *> m_dirty;
    std::map<std::string, QString> m_paths;
};

// Copies every file of a folder tree into another folder.
inline void copyTree(const QString &from, const QString &to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        if (!QFile::copy(src, dst))
            std::abort();
    }
}

class SaveReplay {
public:
    // `root`: the folder every file the saves write lies in.
    explicit SaveReplay(const QString &root) : m_root(QFileInfo(root).absoluteFilePath()) {}

    // Before the program's first measured save: the folder's state the raw side starts from.
    void snapshot() {
        m_copy = std::make_unique<QTemporaryDir>();
        copyTree(m_root, m_copy->path());
        m_next = 0;
    }
    void begin() { WriteLog::get().start(); }
    // After one save of the program: reads back the rows it changed. Outside the measured time.
    void end(bool timed = true) {
        SavedWrites w;
        w.timed = timed;
        const auto changed = WriteLog::get().stop(w.commits);
        std::map<QString, std::unique_ptr<RawFile>> files;
        // Per table read back: its statement, column names and row-id column, made once per step.
        struct Reader {
            sqlite3_stmt *st = nullptr;
            QByteArrayList columns;
            int rowidColumn = -1;
        };
        std::map<std::pair<QString, QByteArray>, Reader> readers;
        std::map<QString, bool> replayed; // per file: whether its rows are replayed
        for (const auto &[path, table, rowid] : changed) {
            if (!path.startsWith(m_root + u'/'))
                continue; // a file outside the work folder (a temporary one)
            const QString file = path.mid(m_root.size() + 1);
            auto known = replayed.find(file);
            if (known == replayed.end()) {
                bool replay = !m_made.count(file);
                if (replay && !QFileInfo::exists(m_copy->path() + u'/' + file)) {
                    // A file the step made: the copy takes it as the step left it, and the raw side writes its
                    // rows no more.
                    std::fprintf(stderr, "note: the program made %s; its rows are not replayed\n", qPrintable(file));
                    QDir().mkpath(QFileInfo(m_copy->path() + u'/' + file).absolutePath());
                    QFile::copy(path, m_copy->path() + u'/' + file);
                    m_made.insert(file);
                    replay = false;
                }
                known = replayed.emplace(file, replay).first;
            }
            if (!known->second)
                continue;
            auto &f = files[path];
            if (!f)
                f = std::make_unique<RawFile>(path, false);
            Reader &r = readers[{path, table}];
            if (!r.st) {
                const QByteArray sql = "SELECT * FROM \"" + table + "\" WHERE rowid = ?";
                sqlite3_prepare_v2(f->handle(), sql.constData(), -1, &r.st, nullptr);
                for (int c = 0; c < sqlite3_column_count(r.st); ++c) {
                    const char *name = sqlite3_column_name(r.st, c);
                    r.columns << QByteArray(name);
                    // The column that is the row id: an added row is given it as its row id, not twice.
                    const char *type = nullptr;
                    int pk = 0;
                    if (sqlite3_table_column_metadata(f->handle(), "main", table.constData(), name, &type, nullptr,
                                                      nullptr, &pk, nullptr) == SQLITE_OK &&
                        pk && type && qstricmp(type, "INTEGER") == 0)
                        r.rowidColumn = c;
                }
            }
            SavedRow row{file, table, rowid};
            sqlite3_reset(r.st);
            sqlite3_bind_int64(r.st, 1, rowid);
            const int rc = sqlite3_step(r.st);
            if (rc == SQLITE_ROW) {
                row.columns = r.columns;
                row.rowidColumn = r.rowidColumn;
                for (int c = 0; c < sqlite3_column_count(r.st); ++c)
                    row.values.push_back(columnValue(r.st, c));
            } else if (rc == SQLITE_DONE) {
                row.deleted = true;
            } else {
                std::fprintf(stderr, "cannot read back %s of %s: %s\n", table.constData(), qPrintable(file),
                             sqlite3_errmsg(f->handle()));
                std::abort();
            }
            w.rows.push_back(std::move(row));
        }
        for (auto &[key, r] : readers)
            sqlite3_finalize(r.st);
        m_saves.push_back(std::move(w));
    }
    // One timed step of `state`: `save` run with what it writes recorded (the recording outside the time).
    template <class Save> void record(benchmark::State &state, Save &&save) {
        begin();
        save();
        state.PauseTiming();
        end();
        state.ResumeTiming();
    }
    // A step outside the measured time that writes (a load before a save): recorded, so the copy follows.
    template <class Step> void recordUntimed(Step &&step) {
        begin();
        step();
        end(false);
    }
    // The raw side of the next recorded step, timed in `state` but for its preparation.
    int replayNext(benchmark::State &state) {
        return writeNext([&] { state.PauseTiming(); }, [&] { state.ResumeTiming(); });
    }
    int saves() const { return int(m_saves.size()); }
    // Drops the steps replayed so far (a long run keeps only what is still to be written).
    void forgetReplayed() {
        m_saves.erase(m_saves.begin(), m_saves.begin() + m_next);
        m_next = 0;
    }
    const SavedWrites &save(int k) const { return m_saves[size_t(k)]; }

    // The raw side of the next recorded timed step: each file it wrote opened on the C API, its rows updated (only
    // the columns whose values change), added or deleted by rowid in one transaction per file, and closed.
    // `pause` and `resume` bracket the preparation (what the copy holds before the write) and the untimed steps
    // recorded before it, which are written first.
    template <class Pause, class Resume> int writeNext(Pause &&pause, Resume &&resume) {
        pause();
        while (m_next < saves() && !m_saves[size_t(m_next)].timed)
            apply(plan(m_saves[size_t(m_next++)]));
        if (m_next >= saves()) {
            std::fprintf(stderr, "no recorded step left to replay\n");
            std::abort();
        }
        const Plan p = plan(m_saves[size_t(m_next++)]);
        m_prepared.clear();
        resume();
        return apply(p);
    }

    // Rows and files of the recorded saves, for the report: "rows in files, commits".
    std::string describe(int k) const {
        const SavedWrites &w = save(k);
        std::set<QString> files;
        for (const SavedRow &r : w.rows)
            files.insert(r.file);
        return std::to_string(w.rows.size()) + " rows in " + std::to_string(files.size()) + " files, " +
               std::to_string(w.commits) + " commits";
    }

private:
    struct Write {
        QByteArray sql;
        std::vector<QVariant> binds;
    };
    using Plan = std::map<QString, std::vector<Write>>; // file of the copy -> its statements, in order

    Plan plan(const SavedWrites &w) {
        Plan plan;
        for (const SavedRow &row : w.rows) {
            const QString path = m_copy->path() + u'/' + row.file;
            Write out;
            const QByteArray table = "\"" + row.table + "\"";
            if (row.deleted) {
                if (!exists(path, row))
                    continue; // added and deleted again within the step
                out.sql = "DELETE FROM " + table + " WHERE rowid = ?";
                out.binds = {qint64(row.rowid)};
            } else {
                const std::vector<QVariant> before = rowOf(path, row);
                if (before.empty()) {
                    const bool ownId = row.rowidColumn < 0;
                    QByteArrayList marks(row.columns.size() + (ownId ? 1 : 0), "?");
                    out.sql = "INSERT INTO " + table + " (" + (ownId ? "rowid, " : "") + "\"" +
                              row.columns.join("\", \"") + "\") VALUES (" + marks.join(", ") + ")";
                    if (ownId)
                        out.binds = {qint64(row.rowid)};
                    out.binds.insert(out.binds.end(), row.values.begin(), row.values.end());
                } else {
                    QByteArrayList sets;
                    for (size_t c = 0; c < row.values.size(); ++c)
                        if (before[c] != row.values[c] || before[c].isNull() != row.values[c].isNull()) {
                            sets << "\"" + row.columns[qsizetype(c)] + "\" = ?";
                            out.binds.push_back(row.values[c]);
                        }
                    if (sets.isEmpty())
                        continue; // the row was changed and changed back within the step
                    out.sql = "UPDATE " + table + " SET " + sets.join(", ") + " WHERE rowid = ?";
                    out.binds.push_back(qint64(row.rowid));
                }
            }
            plan[path].push_back(std::move(out));
        }
        return plan;
    }

    static int apply(const Plan &plan) {
        int rows = 0;
        for (const auto &[path, writes] : plan) {
            RawFile f(path);
            f.exec("BEGIN IMMEDIATE");
            std::map<QByteArray, sqlite3_stmt *> statements;
            for (const Write &wr : writes) {
                sqlite3_stmt *&st = statements[wr.sql];
                if (!st)
                    sqlite3_prepare_v2(f.handle(), wr.sql.constData(), -1, &st, nullptr);
                else
                    sqlite3_reset(st);
                for (size_t b = 0; b < wr.binds.size(); ++b)
                    bindValue(st, int(b) + 1, wr.binds[b]);
                if (sqlite3_step(st) != SQLITE_DONE || sqlite3_changes(f.handle()) != 1) {
                    std::fprintf(stderr, "raw write failed: %s\n%s\n", sqlite3_errmsg(f.handle()), wr.sql.constData());
                    std::abort();
                }
                ++rows;
            }
            for (auto &[sql, st] : statements)
                sqlite3_finalize(st);
            f.exec("COMMIT");
        }
        return rows;
    }

    // What the copy holds in the row's columns now (nothing when it has no such row).
    std::vector<QVariant> rowOf(const QString &path, const SavedRow &row) {
        const QByteArray columns = row.columns.isEmpty() ? "rowid" : "\"" + row.columns.join("\", \"") + "\"";
        return select(path, "SELECT " + columns + " FROM \"" + row.table + "\" WHERE rowid = ?", row.rowid);
    }
    bool exists(const QString &path, const SavedRow &row) { return !rowOf(path, row).empty(); }
    std::vector<QVariant> select(const QString &path, const QByteArray &sql, sqlite3_int64 rowid) {
        auto &f = m_prepared[path];
        if (!f)
            f = std::make_unique<RawFile>(path, false);
        std::vector<QVariant> out;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(f->handle(), sql.constData(), -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, rowid);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                out.push_back(columnValue(st, c));
        sqlite3_finalize(st);
        return out;
    }

    QString m_root;
    std::unique_ptr<QTemporaryDir> m_copy;
    std::vector<SavedWrites> m_saves;
    std::map<QString, std::unique_ptr<RawFile>> m_prepared;
    std::set<QString> m_made; // files a step made, not replayed
    int m_next = 0;
};

// A work folder made for a benchmark with its copy for the raw side, taken at once; the folder's settings and the
// user's (HOME, the XDG configuration) in folders of their own.
struct ReplayedWorkFile {
    explicit ReplayedWorkFile(QTemporaryDir *made) : dir(made), replay(made->path()) { replay.snapshot(); }
    std::unique_ptr<QTemporaryDir> dir;
    SaveReplay replay;
};

// Points HOME and the XDG configuration folder into `home`: the settings the program writes stay there.
inline void UseOwnHome(const QTemporaryDir &home) {
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
}

} // namespace doza::bench
