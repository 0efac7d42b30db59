#pragma once
// A work folder for the point imports, with a stand-in for the foreign-file reader: tables are rows built in
// memory, keyed by the file's name and the table's name; the files themselves exist (empty) so that the
// imports find them.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "cases/points/PointCard.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "platform/db/ForeignMdb.h"
#include "shell/AppContext.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

namespace doza::test {

class FakeForeignFiles : public ForeignMdbReader {
public:
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        ++reads;
        const auto it = tables.constFind({QFileInfo(path).fileName(), table});
        if (it == tables.constEnd())
            return false;
        rows = *it;
        return true;
    }
    bool Refused(const QString &path) override { return refused.contains(QFileInfo(path).fileName()); }
    QMap<std::pair<QString, QString>, std::vector<QVariantMap>> tables;
    QStringList refused; // file names read as damaged
    int reads = 0;
};

class PointImportFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetTitleInfo();
        ResetAppContext();
        ResetPointMasterCard();
        folders().gszDataPath = path("DATA");
        folders().gszLotMasterPath = path("MST_SI");
        folders().gszLotCodePath = path("CODE_SI");
        folders().gszCaseMasterPath = path("MASTER");
        workFile().glFileNo = 1;
        for (const char *d : {"DATA/0001", "MST_SI", "CODE_SI", "MASTER"})
            QDir().mkpath(path(d));
        fake = std::make_shared<FakeForeignFiles>();
        m_previous = SetForeignMdbReader(fake);
    }
    void TearDown() override {
        SetForeignMdbReader(m_previous);
        TestEnv::TearDown();
    }

    // An (empty) file the imports find, standing for a foreign database.
    QString sourceFile(const QString &relative) {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        return p;
    }
    void makeEraMaster() {
        const QString p = path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 4, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                   {1.0, 1988.0, QStringLiteral("平成")});
        db.Execute(QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                   {2.0, 2018.0, QStringLiteral("令和")});
        DB_Close(db);
    }
    static QVariant day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

    // A stored point of the kind, loaded back through a card of the test's own.
    static PointCard stored(const QString &kind, const PointKey &key, bool *found = nullptr) {
        PointCard card;
        const int mode = workFile().gvBatchMode;
        workFile().gvBatchMode = 1;
        card.current = key;
        card.setKeyInputs(key);
        card.mdbPath = PointDbPath(kind);
        const bool ok = QFile::exists(card.mdbPath) && KJN_LoadCard(card, kind, true, 0);
        workFile().gvBatchMode = mode;
        if (found)
            *found = ok;
        return card;
    }
    // Saves a point as the master would (interactive mode: no question).
    static void save(const QString &kind, PointCard card) { KJN_SaveCard(card, kind); }

    std::shared_ptr<FakeForeignFiles> fake;

private:
    std::shared_ptr<ForeignMdbReader> m_previous;
};

} // namespace doza::test
