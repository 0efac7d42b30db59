#pragma once
// An OPS Data folder whose "Kohyo2012D.mdb" is answered by a stand-in reader, the address masters of the case-master
// folder, and a work folder, all inside the test's program folder.
#include <QDir>
#include <QVariantMap>
#include <map>
#include <memory>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/QuietClose.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "support/TestEnv.h"

namespace doza::test {

// Answers ReadTable from rows held per table; other tables are missing.
class OpsStandInReader : public ForeignMdbReader {
public:
    std::map<QString, std::vector<QVariantMap>> tables;
    bool ReadTable(const QString &, const QString &table, std::vector<QVariantMap> &rows) override {
        const auto it = tables.find(table);
        if (it == tables.end())
            return false;
        rows = it->second;
        return true;
    }
};

class OpsFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        reader = std::make_shared<OpsStandInReader>();
        previous = SetForeignMdbReader(reader);
        QDir().mkpath(dataFolder());
        QDir().mkpath(workFolder());
        QDir().mkpath(masterFolder());
        // The reader stands in for the file, which only has to look like an Access file.
        writeFile(QStringLiteral("Data/Kohyo2012D.mdb"), QByteArray("\0\1\0\0Standard Jet DB\0", 20));
        folders().gszCaseMasterPath = masterFolder();
        workFile().glFileNo = 1;
    }
    void TearDown() override {
        SetForeignMdbReader(previous);
        TestEnv::TearDown();
    }

    static QString u(const char *s) { return QString::fromUtf8(s); }
    QString dataFolder() const { return path(QStringLiteral("Data")); }
    QString workFolder() const { return path(QStringLiteral("0001")); }
    QString masterFolder() const { return path(QStringLiteral("MST")); }

    // One OPS row: its key, municipality and whatever else the test sets.
    static QVariantMap opsRow(double when, const QString &lotNo, const QString &lotNo1, const QString &city,
                              const QVariantMap &more = {}) {
        QVariantMap row{{QStringLiteral("価格時点"), when},
                        {QStringLiteral("標準宅地番号"), lotNo},
                        {QStringLiteral("標準宅地番号１"), lotNo1},
                        {QStringLiteral("市区町村名"), city}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            row.insert(it.key(), it.value());
        return row;
    }
    void setOpsRows(const std::vector<QVariantMap> &rows) { reader->tables[QStringLiteral("標準宅地")] = rows; }

    // A master table マスタ (行番号, コード, 内容, 印刷内容) with the rows given as code and name.
    void master(const QString &file, const std::vector<std::pair<int, QString>> &rows) {
        Database db = Database::CreateDatabase(QDir(masterFolder()).filePath(file));
        TableDef def;
        def.name = QStringLiteral("マスタ");
        def.fields = {FieldDef::Of(QStringLiteral("行番号"), DbType::Long), FieldDef::Of(QStringLiteral("コード"), DbType::Long),
                      FieldDef::Text(QStringLiteral("内容"), 255), FieldDef::Text(QStringLiteral("印刷内容"), 255)};
        db.CreateTableDef(def);
        int n = 0;
        for (const auto &[code, name] : rows)
            db.Execute(QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (?, ?, ?, ?)"),
                       {++n, code, name, name});
        db.Close();
    }

    QString registerPath(int code) const {
        return QDir(workFolder()).filePath(QStringLiteral("SI_%1_H.MDB").arg(code, 3, 10, QLatin1Char('0')));
    }

    // The rows of a register table for a lot number, each as field -> value.
    std::vector<QVariantMap> registerRows(int code, const QString &table, const QString &lotNo) {
        std::vector<QVariantMap> out;
        Database db;
        if (!DB_Open(db, registerPath(code)))
            return out;
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 標準宅地番号 = ?"),
                                        RecordsetType::Snapshot, {lotNo});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QVariantMap row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.insert(rs.Field(i).name, rs.Value(i));
            out.push_back(row);
        }
        CloseAndRelease(rs);
        DB_Close(db);
        return out;
    }

    std::shared_ptr<OpsStandInReader> reader;
    std::shared_ptr<ForeignMdbReader> previous;
};

} // namespace doza::test
