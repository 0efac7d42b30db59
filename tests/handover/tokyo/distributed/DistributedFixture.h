#pragma once
// A distributed file written line by line through the record class, loaded into an import grid as the screen
// loads it (every row ticked), and the stored values read back through the program's database layer.
#include <QDir>
#include <QMap>
#include <QVariant>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/TokyoKey.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "support/LotTestEnv.h"

namespace doza::tokyodist {

// One line of the file: the key columns and whatever else a case sets (format column → value).
struct DistLine {
    QString ward = QStringLiteral("新宿");
    QString wardNo = QStringLiteral("4");
    QString use = QStringLiteral("01");
    QString lot = QStringLiteral("001");
    QString change = QStringLiteral("1");
    int kind = 4;
    int year = 2027;
    QMap<int, QVariant> more;
};

inline LotKey KeyOf(const DistLine &l) {
    return TokyoLotKey(l.ward, l.wardNo.toDouble(), l.use.toDouble(), l.lot.toDouble());
}

class DistributedTestEnv : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetTitleInfo();
        spread.StartObject(&grid);
    }
    void TearDown() override {
        spread.EndObject();
        LotTestEnv::TearDown();
    }
    // Writes the lines as the Bureau's file.
    QString writeLines(const std::vector<DistLine> &lines, const QString &name = QStringLiteral("dist.txt")) {
        ClsTokyoFmt2027 rec;
        rec.InitClass(QString(), 3);
        const QString file = path(name);
        EXPECT_TRUE(rec.FileWriteOpenText(file, true));
        for (const DistLine &l : lines) {
            rec.ClearData();
            rec.SetCOLDATA(1, l.ward);
            rec.SetCOLDATA(2, l.wardNo);
            rec.SetCOLDATA(3, l.use);
            rec.SetCOLDATA(4, l.lot);
            rec.SetCOLDATA(5, l.change);
            rec.SetCOLDATA(6, l.year);
            rec.SetCOLDATA(8, l.kind);
            for (auto it = l.more.begin(); it != l.more.end(); ++it)
                rec.SetCOLDATA(it.key(), it.value());
            EXPECT_FALSE(rec.FileWrite_JireiH27(true));
        }
        EXPECT_TRUE(rec.FileCloseText());
        return file;
    }
    // The grid as "表示" leaves it: one row per line, every row ticked.
    void load(const std::vector<DistLine> &lines) {
        const QString file = writeLines(lines);
        format.InitClass(file, 3);
        ASSERT_TRUE(format.InitSpread(spread, true));
        ASSERT_TRUE(format.FileSpreadToKyo(spread, file, true));
        for (int r = 1; r <= grid.MaxRows(); ++r)
            spread.CellValue(2, r, QStringLiteral("1"));
    }
    static QVariant value(const QString &file, const QString &table, const LotKey &key, const QString &field) {
        // "<none>" when the file or the row is missing.
        QVariant out = QStringLiteral("<none>");
        WithOpenDatabase(LotFilePath(file), [&](Database &db) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            if (SeekLot(rs, key))
                out = rs.Value(field);
        });
        return out;
    }
    static QVariant point(const LotKey &key, const QString &field) {
        return value(QStringLiteral("SI_OPT_13.MDB"), QStringLiteral("主テーブル"), key, field);
    }
    static QVariant reg(const LotKey &key, const QString &field) {
        return value(TokyoRegisterFile(key.shikuNo), QStringLiteral("主テーブル"), key, field);
    }
    static QVariant memo(const LotKey &key, const QString &field) {
        return value(QStringLiteral("SI_%1_M.MDB").arg(qint64(key.shikuNo), 3, 10, QChar(u'0')),
                     QStringLiteral("主テーブル"), key, field);
    }
    // A field of the row of 頁番号 1.
    static QVariant pageOne(const QString &file, const QString &table, const QString &field) {
        QVariant out = QStringLiteral("<none>");
        WithOpenDatabase(LotFilePath(file), [&](Database &db) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1.0);
            if (!rs.NoMatch())
                out = rs.Value(field);
        });
        return out;
    }
    static bool exists(const QString &file) { return FileExists(LotFilePath(file)); }

    ClsTokyoFmt2027 format;
    GridModel grid;
    ClaSpread spread;
};

} // namespace doza::tokyodist
