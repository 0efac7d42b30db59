/*
 * Writes a small register into a numbered work file, runs the hand-over writers on it and reads
 * the set back into another work file, so that a test can compare stored fields with what it put
 * in. The usual path is putLot, then create2027 or tickCreate with a writer, then openWorkFile,
 * tickRestore and a reader. Sets are written to and read from the same folder, "fd", so no copying
 * lies between. The look-ups afterwards see the work file open at that moment, and settings in ctx
 * stay in force from one run to the next.
 */
#pragma once
// The register hand-over tests' work file: a register whose lots carry a value per item, both lot lists and
// the overwrite question answered from a queue; the drawing variant adds a drawing record with pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/HandoverPacking.h"
#include "handover/set/RegisterHandoverFile.h"
#include "lots/LotKey.h"
#include "maps/DrawingDb.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/RegisterDb.h"
#include "support/Cp932WriterCases.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

namespace {

using Items = std::map<int, QVariant>; // item position -> stored value

// A file that is absent or cannot be opened gives an empty array, the same as an empty file, so a
// test that must tell them apart checks for existence too. Both helpers may stay unused because
// each test source including this header gets its own copy.
[[maybe_unused]] QByteArray fileBytes(const QString &p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The items of one written value list in a layout, as the file holds them.
[[maybe_unused]] QByteArray written(const QVariantList &values, HandoverLayout layout, const QString &file) {
    ClsTextFile out;
    EXPECT_TRUE(out.WriteOpenText(file, true));
    WriteHandoverItems(out, values, layout);
    // Closed before reading back, so that the bytes compared are the complete file.
    out.CloseText();
    return fileBytes(file);
}

} // namespace

class RegisterHandoverTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        QDir().mkpath(path("fd"));
        ctx.programFolder = programFolder();
        ctx.workFolder = LotWorkFolder();
        ctx.sourceFolder = path("fd");
        ctx.destFolder = path("fd");
        ctx.shikuNo = 7;
        ctx.shiku = U("東町");
        ctx.createList = &createList;
        ctx.restoreList = &restoreList;
        createList.SetMaxCols(22);
        restoreList.SetMaxCols(21);
        // The previous handler is kept for TearDown. With no answer queued the box returns 3,
        // which leaves existing lots as they are, so an unexpected question cannot overwrite
        // anything.
        m_question = SetOverwriteQuestion([this] {
            asked << appContext().gszMsg1Text;
            const int a = answers.empty() ? 3 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return a;
        });
    }
    void TearDown() override {
        // The installed handler captures this fixture, so it has to go before the fixture does.
        SetOverwriteQuestion(m_question);
        LotTestEnv::TearDown();
    }

    // The number is fixed at 7 and does not follow ctx.shikuNo; a test with another municipality
    // builds its own file name.
    QString registerDb() const { return LotFilePath(RegisterDbFileName(7)); }

    // A lot of the register; with `full` every carried item gets a value of its own, `items` override.
    void putLot(const LotKey &key, bool full, const Items &items = {}) {
        // The first lot put into a work file creates its register. The creating handle ends with
        // this block, before the file is opened again below.
        if (!QFile::exists(registerDb())) {
            Database made;
            CreateDb_H(workFile().glFileNo, registerDb(), made, RegisterDbFileName(7), false);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, registerDb()));
        Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        main.AddNew();
        sub.AddNew();
        WriteLotKey(main, key);
        WriteLotKey(sub, key);
        const auto &table = RegisterHandoverLayout();
        for (int p = 1; p <= kRegisterItemsFull; ++p) {
            const RegisterHandoverItem &it = table[size_t(p - 1)];
            // Positions 1, 2, 4, 5 and 6 and the key items of the sub table were set by
            // WriteLotKey, so values given for them in `items` are ignored. Position 3 is not part
            // of the key and is filled like any other.
            if (it.table == HandoverItemTable::SubKey || (p >= 1 && p <= 6 && p != 3))
                continue; // the key
            QVariant v;
            // An entry in `items` wins even when `full` is set. Otherwise the value tells its
            // position: text item 7 becomes "項目7" and number item 19 becomes 19.25, so a shifted
            // item shows up at once. Item 163 gets 1.0 instead.
            if (items.count(p))
                v = items.at(p);
            else if (full)
                v = it.kind == HandoverItemKind::Number ? QVariant(p == 163 ? 1.0 : p + 0.25)
                                                        : QVariant(U("項目") + QString::number(p));
            else
                continue;
            Recordset &rs = it.table == HandoverItemTable::Sub ? sub : main;
            rs.SetValue(QString::fromUtf16(it.field), v);
        }
        // Both rows are stored even if no item went into one of them, so each lot has its key in
        // both tables.
        main.Update();
        sub.Update();
        main.Close();
        sub.Close();
        DB_Close(db);
    }
    // The marker "<no row>" separates a lot that is not there from a field that is empty or null.
    // Failures use EXPECT because the ASSERT macros cannot return from a function with a result.
    QVariant stored(const LotKey &key, const QString &field, const QString &table = QStringLiteral("主テーブル")) {
        Database db;
        EXPECT_TRUE(DB_Open(db, registerDb()));
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        const QVariant v = SeekLot(rs, key) ? rs.Value(field) : QVariant(QStringLiteral("<no row>"));
        rs.Close();
        DB_Close(db);
        return v;
    }
    int lotCount() {
        Database db;
        EXPECT_TRUE(DB_Open(db, registerDb()));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
        int n = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            ++n;
        rs.Close();
        DB_Close(db);
        return n;
    }

    // Row r holds the r-th key: the tick in column 1, the lot number in column 3, its sub-numbers
    // in 4 and 5. A sub-number of 0 is left blank, so lot `a` reads "A", "1", "" and lot `b` reads
    // "B", "2", "3".
    void tickCreate(const std::vector<LotKey> &keys) {
        createList.SetMaxRows(int(keys.size()));
        for (int r = 1; r <= int(keys.size()); ++r) {
            const LotKey &k = keys[size_t(r - 1)];
            createList.SetText(1, r, QStringLiteral("1"));
            createList.SetText(3, r, k.lotNo);
            createList.SetText(4, r, k.lotNo1 ? QString::number(k.lotNo1) : QString());
            createList.SetText(5, r, k.lotNo2 ? QString::number(k.lotNo2) : QString());
        }
    }
    // Only the tick is set, since restore rows pair with the file's lot lines by position: {false,
    // false, true} takes the third lot alone.
    void tickRestore(const std::vector<bool> &ticks) {
        restoreList.SetMaxRows(int(ticks.size()));
        for (int r = 1; r <= int(ticks.size()); ++r)
            restoreList.SetText(1, r, ticks[size_t(r - 1)] ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Makes work file n the open one, its folder the reader's.
    void openWorkFile(long n) {
        // The number is set first because the folder asked for next depends on it.
        workFile().glFileNo = n;
        QDir().mkpath(LotWorkFolder());
        ctx.workFolder = LotWorkFolder();
    }
    QByteArray stagedText(const QString &name = QStringLiteral("007_h.txt")) {
        return fileBytes(AddBackslashed(ctx.StagingFolder()) + name);
    }
    static QString AddBackslashed(const QString &f) { return f.endsWith(u'/') ? f : f + u'/'; }

    // Writes the register kind from the open work file, with the create run's staging step.
    void create2027(const std::vector<LotKey> &keys) {
        tickCreate(keys);
        ASSERT_TRUE(PrepareStagingFolder(ctx));
        SI_02h_copy(ctx, ctx.shikuNo, ctx.shiku);
    }
    void restore(bool zip) {
        // The same folder may hold both forms; true reads the archive and false the plain text.
        // Number and name go in as locals, which keeps ctx out of the reader's reach.
        ctx.zipRestore = zip;
        double no = ctx.shikuNo;
        QString name = ctx.shiku;
        SI_02h_rest(ctx, no, name);
    }

    HandoverContext ctx;
    GridModel createList, restoreList;
    // Used up from the front, one for each question: 2 overwrites all later existing lots, 3 skips
    // them.
    std::vector<int> answers;
    QStringList asked;
    const LotKey a{7, U("東町"), QStringLiteral("A"), 1, 0};
    const LotKey b{7, U("東町"), QStringLiteral("B"), 2, 3};
    const LotKey c{7, U("東町"), QStringLiteral("C"), 3, 0};

private:
    OverwriteQuestion m_question;
};

// Both lots are full in the register but only lot A has a drawing record, so a set shows a stored
// record beside one filled from the register.
class RegisterDrawingHandoverTest : public RegisterHandoverTest {
protected:
    void SetUp() override {
        RegisterHandoverTest::SetUp();
        ctx.kinds[4] = true;
        putLot(a, true);
        putLot(b, true);
        ASSERT_TRUE(GenkyoDB_Create(LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
        Recordset rs = db.OpenRecordset(QStringLiteral("T_HYOTAKU"), RecordsetType::Table);
        rs.AddNew();
        // The five key fields repeat lot `a` exactly, which ties the record to that lot.
        rs.SetValue(QStringLiteral("F_SIKUNO"), 7.0);
        rs.SetValue(QStringLiteral("F_SIKU"), U("東町"));
        rs.SetValue(QStringLiteral("F_NUMBER1"), QStringLiteral("A"));
        rs.SetValue(QStringLiteral("F_NUMBER2"), 1.0);
        rs.SetValue(QStringLiteral("F_NUMBER3"), 0.0);
        rs.SetValue(QStringLiteral("F_SYOZAI"), U("東町1番"));
        rs.SetValue(QStringLiteral("F_PIC_PATH01"), QStringLiteral("a1.jpg"));
        rs.SetValue(QStringLiteral("F_PIC_PATH02"), QStringLiteral("a2.jpg"));
        rs.SetValue(QStringLiteral("F_PIC_PATH03"), QStringLiteral("gone.jpg")); // not in the work folder
        rs.SetValue(QStringLiteral("F_SCALE"), 500.0);
        rs.Update();
        rs.Close();
        DB_Close(db);
        writeFile(QStringLiteral("data/0001/a1.jpg"), "picture one");
        writeFile(QStringLiteral("data/0001/a2.jpg"), "picture two");
    }
    // The drawing rows of the open work file as "F_NUMBER1|F_YOTO|F_TISEKI|F_SYOZAI|pictures|F_SCALE".
    QStringList drawingRows() {
        QStringList out;
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
        // The recordset lives only as long as the loop, so it is gone before the database is
        // closed. The ordering puts A before B, as expectedRows has them.
        for (Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM T_HYOTAKU ORDER BY F_NUMBER1"),
                                             RecordsetType::Snapshot);
             !rs.IsEOF(); rs.MoveNext()) {
            QStringList v;
            for (const char *f : {"F_NUMBER1", "F_YOTO", "F_TISEKI", "F_SYOZAI", "F_PIC_PATH01", "F_PIC_PATH02",
                                  "F_PIC_PATH03", "F_PIC_PATH04", "F_SCALE"})
                v << rs.Value(QString::fromLatin1(f)).toString();
            out << v.join(u'|');
        }
        DB_Close(db);
        return out;
    }
    // A keeps its own record, with the unset F_YOTO empty and F_TISEKI 0. B has no record, so its
    // texts and area come from register items 10, 19 and 16, with no pictures and scale 0.
    const QStringList expectedRows{U("A||0|東町1番|a1.jpg|a2.jpg|gone.jpg||500"), U("B|項目10|19.25|項目16|||||0")};
    // The old screen's create run of lots A and B with their drawings.
    void createOldSet() {
        tickCreate({a, b});
        // Stays set after the call, so a following read on the 2027 screen has to clear it.
        ctx.oldScreen = true;
        MsgBoxResponder box;
        box.answer(vbOK, U("2件のデータを複写しました。"));
        SI_02h_copy_txt(ctx, 7, U("東町"));
        EXPECT_TRUE(box.allAnswered());
    }
};

} // namespace doza::test
