#pragma once
// Kills a process that saves lots across several files at random moments and checks, after each kill, that every
// file is sound and every lot is wholly from one save: the same round in every file, never older than a round
// seen before. Shared by the quick test and the long bench.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <csignal>
#include <random>
#include <unistd.h>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/Recordset.h"

namespace doza::killtest {

inline constexpr int kFiles = 5; // register, drawing database, price summary, approach records, sheet
inline constexpr int kLots = 4;

inline QString FilePath(const QString &folder, int i) {
    return folder + QStringLiteral("/F%1.MDB").arg(i);
}

// The round a lot of a save carries in each field, so that a half-saved lot shows as two rounds.
inline QString LotNumberText(long round, int lot) {
    return QStringLiteral("文6-%1-%2").arg(round).arg(lot);
}
inline double LotArea(long round, int lot) {
    return double(round) + lot / 10.0 + 0.5;
}

// Makes the files with round 0.
inline void MakeFiles(const QString &folder) {
    TableDef def{QStringLiteral("主テーブル"),
                 0,
                 {FieldDef::Of(QStringLiteral("番号"), DbType::Long), FieldDef::Text(QStringLiteral("所在地番"), 60),
                  FieldDef::Of(QStringLiteral("地積"), DbType::Double),
                  FieldDef::Of(QStringLiteral("回"), DbType::Long), FieldDef::Of(QStringLiteral("備考"), DbType::Memo)},
                 {IndexDef{QStringLiteral("IDX1"), {QStringLiteral("番号")}, true, true}}};
    for (int i = 0; i < kFiles; ++i) {
        Database db = Database::CreateDatabase(FilePath(folder, i));
        db.CreateTableDef(def);
        for (int lot = 0; lot < kLots; ++lot)
            db.Execute(
                QStringLiteral("INSERT INTO 主テーブル (番号, 所在地番, 地積, 回, 備考) VALUES (?, ?, ?, 0, '地')"),
                {lot, LotNumberText(0, lot), LotArea(0, lot)});
        db.Close();
    }
}

inline void MakeFilesAgain(const QString &folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    MakeFiles(folder);
}

// Empty when the files are sound and agree; else what is wrong. `lastRound` is the round found before and becomes
// the round found now.
inline QString CheckFiles(const QString &folder, long &lastRound) {
    long round = -1;
    for (int i = 0; i < kFiles; ++i) {
        Database db = Database::OpenDatabase(FilePath(folder, i));
        QString verdict;
        sqlite3_stmt *check = nullptr;
        if (sqlite3_prepare_v2(db.core()->db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)));
        sqlite3_finalize(check);
        if (verdict != QLatin1String("ok"))
            return QStringLiteral("F%1: %2").arg(i).arg(verdict);
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 番号, 所在地番, 地積, 回 FROM 主テーブル ORDER BY 番号"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int lot = rs.Value(0).toInt();
            const long r = long(rs.Value(3).toLongLong());
            if (round < 0)
                round = r;
            if (r != round || rs.Value(1).toString() != LotNumberText(r, lot) ||
                rs.Value(2).toDouble() != LotArea(r, lot))
                return QStringLiteral("F%1 lot %2: round %3 (%4, %5) beside round %6")
                    .arg(i)
                    .arg(lot)
                    .arg(r)
                    .arg(rs.Value(1).toString())
                    .arg(rs.Value(2).toDouble())
                    .arg(round);
        }
        rs.Close();
        db.Close();
    }
    if (round < lastRound)
        return QStringLiteral("round %1 after round %2").arg(round).arg(lastRound);
    lastRound = round;
    return {};
}

// The files with that ending beside the database files (the unit markers and record, the journals).
inline QStringList UnitLeftovers(const QString &folder, const char *suffix) {
    return QDir(folder).entryList({QStringLiteral("*") + QLatin1String(suffix)}, QDir::Files);
}

// True when a journal beside the files still has its header: the engine had a write or commit under way.
inline bool AnyJournalInUse(const QString &folder) {
    for (const QString &name : UnitLeftovers(folder, "-journal")) {
        QFile f(folder + u'/' + name);
        if (f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray::fromHex("d9d505f920a163d7"))
            return true;
    }
    return false;
}

struct KillRun {
    int kills = 0;
    int inSave = 0;          // kills that left a journal in use (a save was writing or committing)
    int pastCommitPoint = 0; // kills after a unit's commit record was written
    long lastRound = 0;
    QString failure;
};

// Starts the child on the folder `kills` times, each time killing it at a random moment once it has saved, and
// checks the files after each kill.
inline KillRun RunKills(const QString &child, const QString &folder, int kills, unsigned seed) {
    KillRun run;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitUs(0, 30000);
    for (int i = 0; i < kills && run.failure.isEmpty(); ++i) {
        QProcess p;
        const long started = run.lastRound + 1;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(child, {folder, QString::number(run.lastRound + 1)});
        if (!p.waitForStarted(10000) || !p.waitForReadyRead(10000)) {
            run.failure = QStringLiteral("child did not start: ") + QString::fromLocal8Bit(p.readAll());
            break;
        }
        ::usleep(useconds_t(waitUs(random)));
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(10000);
        if (p.exitStatus() != QProcess::CrashExit) {
            run.failure = QStringLiteral("child ended by itself: ") + QString::fromLocal8Bit(p.readAll());
            break;
        }
        ++run.kills;
        if (AnyJournalInUse(folder))
            ++run.inSave;
        if (!UnitLeftovers(folder, "-dozacommit").isEmpty())
            ++run.pastCommitPoint;
        // The damage check of a work file's opening must not take an interrupted save for a damaged file.
        for (int f = 0; f < kFiles && run.failure.isEmpty(); ++f)
            if (DB_IsDamaged(FilePath(folder, f)))
                run.failure = QStringLiteral("F%1 taken for damaged after kill %2").arg(f).arg(run.kills);
        if (run.failure.isEmpty())
            run.failure = CheckFiles(folder, run.lastRound);
        if (run.failure.isEmpty() && run.lastRound < started)
            run.failure = QStringLiteral("the save the child reported (round %1) is lost").arg(started);
    }
    return run;
}

} // namespace doza::killtest
