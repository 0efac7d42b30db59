#pragma once
// A work folder with one lot and a record of an association layout whose columns all carry a mark ("未" for
// texts, an odd negative number for numbers), so a test sees exactly which columns a filler set and which it left
// alone.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QVariantMap>
#include <map>
#include <string>
#include <utility>

#include "common/Context.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "lots/LotFixture.h"
#include "platform/text/TextLiterals.h"
#include "storage/MasterDbs.h"

namespace doza::test {

class AssocApproachFixture : public LotFixture {
protected:
    static constexpr double kNumberMark = -987654.25;     // no filler value is this
    using Values = std::map<std::pair<int, int>, double>; // (頁番号, 値番号) → 値

    AssocLot assocLot(int kind) const { return AssocLot{key, kind, LotWorkFolder()}; }

    // The layout's record, cleared and every column marked.
    void init(const char *fileName) {
        ASSERT_TRUE(rec.InitClass(QString::fromLatin1(fileName), 3));
        rec.ClearData();
        for (int i = 1; i <= rec.DataCnt(); ++i)
            rec.SetCOLDATA(i, markOf(i));
    }
    // The names of the columns that no longer hold their mark.
    QStringList changed() const {
        QStringList names;
        for (int i = 1; i <= rec.DataCnt(); ++i)
            if (rec.COLDATA(i) != markOf(i))
                names << rec.ColName(i);
        return names;
    }
    // A list as one readable text, for comparisons whose failures show the names.
    static std::string joined(const QStringList &names) { return names.join(u',').toStdString(); }
    bool untouched(const QString &column) const {
        const ColumnDef *c = rec.Column(column);
        return c && c->Value == (c->isText() ? QVariant(U("未")) : QVariant(kNumberMark));
    }
    QVariant col(const QString &column) const { return rec.COLDATA(column); }

    // Inserts a row into a table of a work-folder database.
    static void insert(const QString &file, const QString &table, const QVariantMap &fields) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(file)));
        QStringList marks;
        for (int i = 0; i < fields.size(); ++i)
            marks << QStringLiteral("?");
        db.Execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, fields.keys().join(u','), marks.join(u',')),
            fields.values());
        DB_Close(db);
    }
    // A case: its header row and its value rows (tables stem + "１" and stem + "２").
    static void addCase(const QString &file, const QString &stem, const QString &kanri1, double kanri2,
                        QVariantMap header, const Values &values) {
        header.insert(U("管理１"), kanri1);
        header.insert(U("管理２"), kanri2);
        insert(file, stem + U("１"), header);
        for (const auto &[at, value] : values)
            insert(file, stem + U("２"),
                   {{U("管理１"), kanri1},
                    {U("管理２"), kanri2},
                    {U("頁番号"), double(at.first)},
                    {U("値番号"), double(at.second)},
                    {U("値"), value}});
    }
    // The municipality master of prefecture 13 with 101 千代田区.
    void cityMaster() {
        folders().gszCaseMasterPath = path(U("MST"));
        QDir().mkpath(path(U("MST")));
        const QString master = path(U("MST/MST_003_13.MDB"));
        Database db;
        CreateMasterFileFromSchema(master, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                     "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                     "index IDX1 | primary | 行番号\n"));
        InsertRow(master, "マスタ",
                  {{"行番号", 1.0}, {"コード", 101.0}, {"内容", U("千代田区")}, {"印刷内容", U("千代田区")}});
    }
    // Replaces a work-folder database by bytes that are no database.
    static void damage(const QString &file) {
        QFile f(LotFilePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("this is not a database at all");
    }
    // True while something still holds the work-folder database open.
    static bool heldOpen(const QString &file) { return IsDatabaseHeldOpen(LotFilePath(file)); }

    LotKey key = lot(U("A"), 1, 0);
    ClsKyokaiFmt rec;

private:
    QVariant markOf(int i) const { return rec.Column(i)->isText() ? QVariant(U("未")) : QVariant(kNumberMark); }
};

} // namespace doza::test
