#pragma once
// A work file for the income check: its folder, the template folder, settings files written by key, and
// direct-method cases stored with the values the check reads.
#include <QDir>
#include <QFile>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "reports/lists/IncomeCheckRanges.h"
#include "storage/IncomeCaseDbs.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"
#include "support/CaseValue.h"

using doza::U;

namespace doza::test {

// One stored value of 直接法２: page, value number, value.
class IncomeCheckEnv : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        folders().giJireiStoreMode = 3;
    }

    QString work() const { return IncomeCheckWorkFolder(); }
    QString templates() const { return IncomeCheckTemplateFolder(); }
    QString rangesFile(const QString &folder, const QString &use) const {
        return folder + QLatin1Char('/') + CheckRangesFileName(use);
    }
    // Writes the keys into the use's file of the folder (made when missing).
    void writeRanges(const QString &folder, const QString &use,
                     std::initializer_list<std::pair<const char *, const char *>> keys) const {
        QDir().mkpath(folder);
        QFile f(rangesFile(folder, use));
        f.open(QIODevice::WriteOnly | QIODevice::Append);
        f.close();
        for (const auto &[key, value] : keys)
            WriteIni(kCheckRangesSection, U(key), rangesFile(folder, use), U(value));
    }
    QString readRange(const QString &folder, const QString &use, const char *key) const {
        return ReadIni(kCheckRangesSection, U(key), rangesFile(folder, use));
    }

    // The direct-method case database of the work file, made on first use.
    void addCase(const QString &kanri1, double kanri2, const QString &kozo2, const std::vector<CaseValue> &values,
                 std::initializer_list<const char *> floorKinds = {}) {
        const QString path = JireiDB_Path(QStringLiteral("S01.MDB"));
        if (!QFile::exists(path)) {
            Database created;
            Create_ShuekiDB("SI_S01", path, created);
            DB_Close(created);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        db.Execute(U("INSERT INTO 直接法１ (管理１, 管理２, 構造2) VALUES (?, ?, ?)"), {kanri1, kanri2, kozo2});
        int r = 0;
        for (const char *kind : floorKinds)
            db.Execute(U("UPDATE 直接法１ SET 算出区分%1 = ? WHERE 管理１ = ? AND 管理２ = ?").arg(++r),
                       {U(kind), kanri1, kanri2});
        for (const CaseValue &v : values)
            db.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                       {kanri1, kanri2, v.page, v.no, v.value});
        DB_Close(db);
    }
};

} // namespace doza::test
