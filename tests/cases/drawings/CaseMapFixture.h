/*
 * Builds the database and image files that the drawing screen's code reads, so that a test runs
 * against real files in its own folder. SetUp has to come first: it sets the master folder and
 * starts counting beeps. After it, addCase and makeMap write their rows, creating a database the
 * first time it is needed and adding to it afterwards. mapRows reads the drawing list back as text
 * for comparison, and TearDown returns the beep handler that SetUp replaced.
 */
#pragma once
// A work folder (also the case folder) whose lots can adopt cases, with the case databases of the drawing
// screen's kinds, the prefecture and municipality masters and the drawing list SI_MAP.MDB, filled row by row.
#include <QDir>
#include <QFile>
#include <QImage>
#include <initializer_list>
#include <tuple>

#include "cases/search/UseFixture.h"
#include "platform/db/Database.h"
#include "settings/ChoiceMasters.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/MasterDbs.h"
#include "storage/RentalCaseDb.h"
#include "storage/SentenceDbs.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"
#include "support/CaseValue.h"

using doza::U;

namespace doza::test {

class CaseMapFixture : public UseFixture {
protected:
    void SetUp() override {
        UseFixture::SetUp();
        folders().gszCaseMasterPath = path("MST");
        QDir().mkpath(path("MST"));
        // The lambda holds this fixture's address, so the earlier handler is kept and must be put
        // back before the object is gone.
        m_beep = SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override {
        SetBeepHandler(m_beep);
        UseFixture::TearDown();
    }

    QString caseFile(const QString &name) const { return QDir(JireiDB_Folder()).filePath(name); }

    // The case database of a kind code (T01, S02, S05, Z01), made when missing.
    QString caseDb(const char *code) const {
        const QString name = U("SI_") + U(code);
        const QString p = caseFile(name + U(".MDB"));
        // An existing file is returned as it is, which lets several addCase calls fill one
        // database.
        if (QFile::exists(p))
            return p;
        Database db;
        const QString c = U(code);
        if (c == u"T01")
            Create_TorihikiDB(name, p, db);
        else if (c == u"S05")
            Create_ChintaiDB(name, 0, p, db);
        else if (c == u"Z01")
            Create_ZouseiDB(name, 0, p, db);
        else
            Create_ShuekiDB(name, p, db);
        return p;
    }
    // One case: header fields and value rows.
    void addCase(const char *code, const QString &k1, double k2, FieldInits header, std::initializer_list<CaseValue> values) {
        // Header table first, value table second. at() throws for a code not listed, so a new kind
        // needs its pair here as well as the right branch in caseDb.
        static const std::map<QString, std::pair<QString, QString>> kTables = {
            {U("T01"), {U("取引宅地１"), U("取引宅地２")}},
            {U("S02"), {U("間接法１"), U("間接法２")}},
            {U("S05"), {U("賃貸事例１"), U("賃貸事例２")}},
            {U("Z01"), {U("造成１"), U("造成２")}}};
        const QString p = caseDb(code);
        const auto &[h, v] = kTables.at(U(code));
        insert(p, h, {{U("管理１"), k1}, {U("管理２"), k2}}, header);
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        // The table name goes in through arg because a name cannot be bound; the values are bound.
        // An empty list leaves the case with its header alone.
        for (const CaseValue &i : values)
            db.Execute(U("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(v),
                       {k1, k2, i.page, i.no, i.value});
        DB_Close(db);
    }
    // MST_002 with 東京都 (13), MST_003_13 with 千代田 printed 千代田区 (101), MST_004_13 with two appraisers.
    void makeMasters() {
        Database db;
        const QString pref = path("MST/MST_002.MDB");
        Create_MasterDB(5, 20, pref, db);
        execute(pref, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都')"));
        // The 13 in the file name is the prefecture code stored in MST_002 above; the two have to
        // change together.
        const QString city = path("MST/MST_003_13.MDB");
        Create_MasterDB(5, 20, city, db);
        execute(city, U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田', '千代田区')"));
    }
    // Rows of 図形１: (kind, 管理１, 管理２, 位置図, 地形図).
    void makeMap(std::initializer_list<std::tuple<const char *, const char *, double, const char *, const char *>> rows) {
        const QString p = caseFile(U("SI_MAP.MDB"));
        Database db;
        if (!QFile::exists(p))
            Create_MapDB(p, db);
        // No columns are named, so the values must follow the table's own order, with the constant
        // 0 in fourth place.
        for (const auto &[kind, k1, k2, location, terrain] : rows)
            execute(p, U("INSERT INTO 図形１ VALUES (?, ?, ?, 0, ?, ?)"), {U(kind), U(k1), k2, U(location), U(terrain)});
    }
    // 図形１ rows as "kind/管理１/管理２/位置図/地形図", ordered.
    QStringList mapRows() const {
        QStringList out;
        Database db = Database::OpenDatabase(caseFile(U("SI_MAP.MDB")));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 図形１ ORDER BY 事例区分, 管理番号, 管理番号１"),
                                        RecordsetType::Snapshot);
        // Value(3), the column makeMap sets to 0, is left out. An empty field still leaves its
        // slash, so the positions hold.
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringList{rs.Value(0).toString(), rs.Value(1).toString(), rs.Value(2).toString(),
                               rs.Value(4).toString(), rs.Value(5).toString()}
                       .join(u'/');
        return out;
    }
    void writeImage(const QString &name, const char *format, QSize size = QSize(40, 20)) const {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(caseFile(name), format));
    }
    void writeBytes(const QString &name, const QByteArray &bytes) const {
        // Opening with WriteOnly empties an existing file; the QFile flushes and closes when it
        // goes out of scope.
        QFile f(caseFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A failed ASSERT_TRUE leaves this function and not the calling test, which goes on without
    // the row.
    static void execute(const QString &p, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(sql, params);
        DB_Close(db);
    }

    int beeps = 0;

private:
    BeepHandler m_beep;
};

} // namespace doza::test
