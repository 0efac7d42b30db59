#pragma once
// A work file with Tokyo common lines loaded into the import grid as the import screen loads them.
#include <QStringList>
#include <map>

#include "common/DbOpener.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/import/TokyoItemImport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "support/LotTestEnv.h"
#include "support/LotRowField.h"

namespace doza::tokyoitemtest {

// Field contents by format column, as they stand between the separators; text columns are quoted here.
using Fields = std::map<int, QString>;

// The key columns of a ward's appraisal point (種類区分 4) and whatever else is given.
inline Fields Point(const QString &ward, const QString &wardNo, const QString &use, const QString &lot,
                    Fields more = {}) {
    Fields f{{1, ward}, {2, wardNo}, {3, use}, {4, lot}, {7, QStringLiteral("0012")}, {8, QStringLiteral("4")}};
    for (const auto &[k, v] : more)
        f[k] = v;
    return f;
}

// One line of `count` fields (790 unless told).
inline QByteArray LineOf(const ClsTokyoFmt2027 &rec, const Fields &fields, int count = 790) {
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        const auto it = fields.find(i);
        const QString v = it == fields.end() ? QString() : it->second;
        const bool text = i <= rec.DataCnt() && rec.Column(i).isText();
        out << (text ? u'"' + v + u'"' : v);
    }
    return ToCp932(out.join(u',')) + "\r\n";
}

inline QVariant FieldAt(const QString &path, const QString &table, const LotKey &key, const QString &field) {
    return test::LotRowField(path, table, key, field);
}

inline long CountRows(const QString &path, const QString &table) {
    long n = -1;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + table, RecordsetType::Snapshot);
        n = long(rs.Value(0).toDouble());
    });
    return n;
}

class TokyoItemEnv : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        rec.InitClass(QString(), 3);
        spread.StartObject(&grid);
    }
    void TearDown() override {
        spread.EndObject();
        LotTestEnv::TearDown();
    }
    // The lines written to a file and loaded into the grid, every row ticked.
    void load(const std::vector<Fields> &lines) {
        QByteArray bytes;
        for (const Fields &f : lines)
            bytes += LineOf(rec, f);
        writeFile(QStringLiteral("in.txt"), bytes);
        ASSERT_TRUE(rec.InitSpread(spread, true));
        ASSERT_TRUE(rec.FileSpreadToKyo(spread, path(QStringLiteral("in.txt")), true));
        for (int r = 1; r <= grid.MaxRows(); ++r)
            grid.SetText(2, r, QStringLiteral("1"));
    }
    TokyoItemImport input() { return TokyoItemImport{spread, LotWorkFolder() + u'/', 1}; }
    static QString work(const char *file) { return LotFilePath(QString::fromUtf8(file)); }

    ClsTokyoFmt2027 rec;
    GridModel grid;
    ClaSpread spread;
};

} // namespace doza::tokyoitemtest
