/*
 * Builds on disk what an import test needs, with the project's own writers. t01Text() turns cases
 * into the bytes of a source text, and archive() packs such bytes under a password.
 * evaluatorMaster() and master() create the databases in the MASTER folder that SetUp() makes and
 * enters in the settings, so they can be called only after it.
 */
#pragma once
// A program folder with a case-master folder, and the public-format sources the import reads: layout-0 lines
// written by the record class, packed into password archives, and the prefecture, city and evaluator masters.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "exchange/PubFmt2027.h"
#include "platform/archive/ZipArchive.h"
#include "platform/text/TextLiterals.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

namespace doza::test {

// Only the first four fields lack a default, so a case can be as short as {"K", 7, "13", "101"}.
// Fields left out are still set in the record, as blank or 0.
struct PubT01Case {
    const char *key1;
    double key2;
    const char *pref;
    const char *city;
    const char *evaluator = "";
    const char *postcode = "";
    const char *collect1 = "";
    double collect2 = 0;
    const char *location = "";
    const char *lotNo = "";
    const char *area = "";
};

class PubImportFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The same folder that the master helpers below write to, so code that goes by this
        // setting finds their files.
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
    }

    // The layout-0 lines of the cases, as the record class writes them.
    QByteArray t01Text(const std::vector<PubT01Case> &cases) {
        const QString file = path("lines.tmp");
        ClsPubFmt2027 rec;
        EXPECT_TRUE(rec.InitClass(0, 3));
        EXPECT_TRUE(rec.FileWriteOpenText(file, true));
        for (const PubT01Case &c : cases) {
            // One record object serves all cases, so it is emptied before the next one's values go
            // in.
            rec.ClearData();
            rec.SetCOLDATA(U("[取引事例番号][取引事例番号1]"), U(c.key1));
            rec.SetCOLDATA(U("[取引事例番号][取引事例番号2]"), c.key2);
            rec.SetCOLDATA(U("[市区町村][都道府県コード]"), U(c.pref));
            rec.SetCOLDATA(U("[市区町村][市区町村コード]"), U(c.city));
            rec.SetCOLDATA(U("[収集者][評価員番号]"), U(c.evaluator));
            rec.SetCOLDATA(U("[郵便番号]"), U(c.postcode));
            rec.SetCOLDATA(U("[収集用事例番号][収集用事例番号1]"), U(c.collect1));
            rec.SetCOLDATA(U("[収集用事例番号][収集用事例番号2]"), c.collect2);
            rec.SetCOLDATA(U("[所在及び地番][所在地]"), U(c.location));
            rec.SetCOLDATA(U("[所在及び地番][地番]"), U(c.lotNo));
            rec.SetCOLDATA(U("[行政条件][区域区分]"), U(c.area));
            EXPECT_EQ(rec.FileWrite_JireiH23(true), 0);
        }
        // Closed before reading, so that the bytes read back are complete.
        rec.FileCloseText();
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        // Each call uses the same temporary name, so nothing is left for the next one to meet.
        QFile::remove(file);
        return bytes;
    }

    // An archive under the program folder holding the text as one entry.
    QString archive(const QString &relative, const QByteArray &text, const QString &password = PubFmtArchivePassword(),
                    const QString &entry = QStringLiteral("KOTEI_2026.txt")) {
        const QString a = path(relative);
        // The relative name may contain folders that do not exist yet. The checks here are EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        QDir().mkpath(QFileInfo(a).path());
        EXPECT_TRUE(WriteZipArchive(a, {{entry, QString(), text}}, password).ok());
        return a;
    }

    // The prefecture is padded to two digits in the file name: 1 gives MST_004_01.MDB and 13 gives
    // MST_004_13.MDB.
    void evaluatorMaster(int pref, const std::vector<std::pair<int, const char *>> &rows) {
        const QString p = path(QStringLiteral("MASTER/MST_004_%1.MDB").arg(pref, 2, 10, QLatin1Char('0')));
        Database db;
        Create_MasterDB(2, 0, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        for (const auto &[code, name] : rows)
            db.Execute(U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {double(code), U(name)});
        DB_Close(db);
    }

    // Prefecture master (kind 1) or city master (kind 5): rows of code and 内容.
    void master(const QString &name, int kind, const std::vector<std::pair<int, const char *>> &rows) {
        const QString p = path(QStringLiteral("MASTER/") + name);
        Database db;
        Create_MasterDB(kind, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        // Line numbers run from 1 in the order of the rows given, whatever their codes are.
        int line = 0;
        for (const auto &[code, text] : rows)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                       {double(++line), double(code), U(text)});
        DB_Close(db);
    }
};

} // namespace doza::test
