#pragma once
// A work folder for the workbook imports: the title page, the masters, workbooks written in the test's folder,
// and rows of the stored databases read back by key.
#include <QDir>
#include <QVariant>
#include <optional>
#include <variant>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/workbook/XlsWriter.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "storage/CatalogueDbs.h"
#include "support/LotTestEnv.h"

namespace doza::test {

// A cell of a written workbook: a text, a number, or nothing.
using PrefBookCell = std::variant<std::monostate, QString, double>;
struct PrefBookSheet {
    QString name;
    std::vector<std::vector<PrefBookCell>> rows; // row 1 first
};

class PrefBookFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotMasterPath);
        QDir().mkpath(folders().gszLotCodePath);
    }

    // The title page's row 1 with the municipality (replacing an earlier one).
    void addTitle(double cityNo = 7, const QString &city = QStringLiteral("東町")) {
        const QString p = LotFilePath("SI_01.MDB");
        if (!FileExists(p)) {
            Database made;
            CreateDb_SI_01(1, p, made);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute("DELETE FROM 主テーブル WHERE 頁番号 = 1");
        db.Execute("INSERT INTO 主テーブル (頁番号, 市区町村コード№, 市区町村コード) VALUES (1, ?, ?)", {cityNo, city});
        DB_Close(db);
    }
    void addChoice(int master, double rowNo, const QString &item) {
        InsertRows(EnsureLotMaster(master), QStringLiteral("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"),
                   {{rowNo, item}});
    }
    void addAppraiser(double code, const QString &name, double subCommittee) {
        InsertRows(EnsureLotCode(LotCodeAppraiser, 34),
                   QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目５) VALUES (?, ?, ?, ?)"),
                   {{code, code, name, subCommittee}});
    }

    QString writeBook(const QString &name, const std::vector<PrefBookSheet> &sheets) {
        XlsBook book;
        for (const PrefBookSheet &s : sheets) {
            XlsSheet *sheet = book.AddSheet(s.name);
            for (size_t r = 0; r < s.rows.size(); ++r)
                for (size_t c = 0; c < s.rows[r].size(); ++c) {
                    const PrefBookCell &cell = s.rows[r][c];
                    if (const QString *t = std::get_if<QString>(&cell))
                        sheet->SetText(int(r), int(c), *t);
                    else if (const double *n = std::get_if<double>(&cell))
                        sheet->SetNumber(int(r), int(c), *n);
                }
        }
        const QString p = path(name);
        EXPECT_TRUE(book.Save(p));
        return p;
    }
    // A heading row of `count` columns with "経度" in the last.
    static std::vector<PrefBookCell> headings(int count) {
        std::vector<PrefBookCell> row(size_t(count), QStringLiteral("見出し"));
        row.back() = QStringLiteral("経度");
        return row;
    }

    static LotKey key(const QString &lotNo) { return LotKey{7, QStringLiteral("東町"), lotNo, 0, 0}; }

    // The named fields of the key's row of a table; none when the file or the row is missing.
    std::optional<QVariantMap> row(const QString &file, const QString &table, const LotKey &k,
                                   const QStringList &fields) {
        const QString p = LotFilePath(file);
        if (!FileExists(p))
            return std::nullopt;
        Database db;
        if (!DB_Open(db, p))
            return std::nullopt;
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        std::optional<QVariantMap> out;
        if (SeekLot(rs, k)) {
            out.emplace();
            for (const QString &f : fields)
                out->insert(f, rs.Value(f));
        }
        rs.Close();
        DB_Close(db);
        return out;
    }
    long rowCount(const QString &file, const QString &table) {
        Database db;
        if (!DB_Open(db, LotFilePath(file)))
            return -1;
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table, RecordsetType::Snapshot);
        const long n = rs.Value(0).toLongLong();
        rs.Close();
        DB_Close(db);
        return n;
    }

    MsgBoxResponder boxes; // any box not queued fails the test
};

} // namespace doza::test
