/*
 * Stores cases under a key in every place that refers to them, so that a test can renumber them
 * and then see what moved. makeFiles comes first in a test: it chooses the kind that the other
 * helpers read and creates the empty databases. addCase then writes one case throughout those
 * files and labels its copies with an origin text, which does not depend on the key. fillGrid
 * enters the wanted new numbers and run describes the renumbering to perform. Afterwards cases,
 * query and drawing read the files back, and the origin shows which case ended up under which key.
 */
#pragma once
// A work folder with the files a renumbering run writes: the case database of a kind, SI_HOSEI.MDB, SI_MAP.MDB
// with the drawing files, and the approach database that adopts the kind's cases; and the renumbering grid.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "cases/calc/WorkFolderFixture.h"
#include "cases/renumber/CaseKeyRenumber.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "storage/CaseKinds.h"
#include "storage/CostApproachDb.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/IndirectCaseDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SentenceDbs.h"
#include "storage/TransactionCaseDb.h"

using doza::U;

namespace doza::test {

// One grid row: the current key and what is typed in the new-number columns.
struct GridRow {
    // Only the current key is required; {"A", 1, "B", 2} asks for A/1 to become B/2. A new number
    // of 0 means that nothing was typed, and fillGrid leaves that cell empty.
    const char *cur1;
    double cur2;
    const char *new1 = "";
    double new2 = 0;
    const char *newCase = "";
    double newCaseNo = 0;
    const char *mark = "";
};

class RenumberTest : public WorkFolderTest {
protected:
    QString w(const QString &name) const { return WorkFolderPath() + name; }
    // The lookup result is dereferenced at once, so the word must be one of the known kinds.
    const KeyChangeKind &kindOf(const char *word) const { return *KeyChangeKindByWord(U(word)); }
    QString kindWord() const { return QString::fromUtf16(kind->word); }

    // Makes the files of the kind, empty.
    void makeFiles(const char *word) {
        kind = &kindOf(word);
        Database db;
        const QString caseFile = w(CaseKindText(kind->row->workFile));
        // Drops the four characters of the extension: SI_T01.MDB becomes SI_T01.
        const QString base = CaseKindText(kind->row->workFile).chopped(4);
        // The link type also decides the layout of the case file. A kind without a link gets the
        // transaction layout, and further down no approach database is made for it.
        switch (kind->link) {
        case KeyChangeLink::Si05Slots:
        case KeyChangeLink::None:
            Create_TorihikiDB(base, caseFile, db);
            break;
        case KeyChangeLink::Si06Direct:
        case KeyChangeLink::Si06Indirect:
            Create_ShuekiDB(base, caseFile, db);
            break;
        case KeyChangeLink::S01RentalSlots:
            Create_ChintaiDB(base, 0, caseFile, db);
            break;
        case KeyChangeLink::Si07:
            Create_ZouseiDB(base, 0, caseFile, db);
            break;
        }
        CreateDb_SI_HOSEI(1, w(U("SI_HOSEI.MDB")), db);
        Create_MapDB(w(U("SI_MAP.MDB")), db);
        const QString linkFile = w(QString::fromUtf16(kind->linkDb));
        if (kind->link == KeyChangeLink::Si05Slots)
            CreateDb_SI_05(1, linkFile, db);
        else if (kind->link == KeyChangeLink::Si06Direct || kind->link == KeyChangeLink::Si06Indirect)
            CreateDb_SI_06(1, linkFile, db);
        else if (kind->link == KeyChangeLink::Si07)
            CreateDb_SI_07(1, linkFile, db);
        else if (kind->link == KeyChangeLink::S01RentalSlots)
            Create_ShuekiDB(U("SI_S01"), linkFile, db);
    }

    // A failed assertion here ends only this helper, so the test continues with its next
    // statement, though it is reported as failed.
    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        ASSERT_TRUE(WithOpenDatabase(w(file), [&](Database &db) { db.Execute(sql, params); }));
    }
    // Returns one text per record with the cells joined by "/". A database error becomes an entry
    // "error N" after the rows read so far, so it shows up in the comparison of the lists instead
    // of ending the test.
    QStringList query(const QString &file, const QString &sql, const QVariantList &params = {}) {
        QStringList out;
        try {
            WithOpenDatabase(w(file), [&](Database &db) {
                Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    QStringList cells;
                    for (int i = 0; i < rs.FieldCount(); ++i)
                        cells << rs.Value(i).toString();
                    out << cells.join(u'/');
                }
            });
        } catch (const DbError &e) {
            out << QStringLiteral("error %1").arg(e.number);
        }
        return out;
    }

    // A stored case with everything that names it: header (`origin`, its identity through the run),
    // value rows 1/2 and 1/4, a third-table row, two correction rows, its drawing row and files, and one adopting
    // approach record (slot `slot`).
    void addCase(const QString &k1, double k2, const QString &origin, int slot = 1) {
        const QString head = CaseKindText(kind->row->header), value = CaseKindText(kind->row->values);
        const QString caseFile = CaseKindText(kind->row->workFile);
        const bool direct = kind->link == KeyChangeLink::Si06Direct;
        // A direct-method card has neither location nor case number here, so its origin goes into
        // 用途２. For the other kinds it goes into 所在地番, and 事例番号 gets it with 旧 in front: origin a
        // gives 旧a.
        exec(
            caseFile,
            direct
                ? QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 用途２) VALUES (?, ?, ?)").arg(head)
                : QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 所在地番, 事例番号) VALUES (?, ?, ?, ?)").arg(head),
            direct ? QVariantList{k1, k2, origin} : QVariantList{k1, k2, origin, U("旧") + origin});
        // Item 4 of page 1 holds the case number, here 500; item 2 is an ordinary value that has
        // to move along with the key.
        for (int no : {2, 4})
            exec(caseFile,
                 QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, ?, ?)")
                     .arg(value),
                 {k1, k2, no, no == 4 ? 500.0 : 13.0});
        exec(caseFile,
             QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 3, 9)")
                 .arg(CaseKindText(kind->row->codes)),
             {k1, k2});
        // A kind whose correction kind is empty gets its two correction rows under 取引, so such
        // rows exist for this key whichever kind is tested.
        const QString hoseiKind = *kind->correctionKind ? QString::fromUtf16(kind->correctionKind) : U("取引");
        for (const char *cond : {"街路", "画地"})
            exec(U("SI_HOSEI.MDB"),
                 U("INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２, 条件, 要因, 内容) VALUES (?, ?, ?, 0, ?, "
                    "'', ?)"),
                 {hoseiKind, k1, k2, U(cond), origin});
        const QString code = QString::fromUtf16(kind->drawingCode);
        QStringList names;
        // Drawing names contain the key if the kind has a drawing code, otherwise the origin. The
        // content is the origin plus 1 or 2 in either case, so a file can still be recognised
        // after it has been renamed.
        for (int d : {1, 2}) {
            names << (code.isEmpty() ? origin + QString::number(d) + U(".bmp") : MapPicFileName(d, k1, k2, code));
            writeDrawing(names.back(), origin + QString::number(d));
        }
        exec(U("SI_MAP.MDB"),
             U("INSERT INTO 図形１ (事例区分, 管理番号, 管理番号１, 管理番号２, 位置図, 地形図) VALUES (?, ?, ?, 0, "
                "?, ?)"),
             {QString::fromUtf16(kind->drawingKind), k1, k2, names[0], names[1]});
        addLink(k1, k2, slot);
    }

    // Adds one approach record that adopts the case. The slot, counted from 1, matters only for
    // the kinds with numbered slots; the direct, indirect and development links have a single pair
    // of columns.
    void addLink(const QString &k1, double k2, int slot) {
        const QString file = QString::fromUtf16(kind->linkDb);
        // %1 and %2 take the column names for key text and key number; slot 2 of the transaction
        // kind gives 管理2 and 番号2.
        const QString lot =
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
               "%1, %2) VALUES (7, '東町', '中央', ?, 0, ?, ?)");
        // The counter goes into each record as its lot number, or as the card's number for
        // rentals, so no two records of a test share it.
        ++lots;
        switch (kind->link) {
        case KeyChangeLink::Si05Slots:
            exec(file, lot.arg(U("管理%1").arg(slot), U("番号%1").arg(slot)), {lots, k1, k2});
            break;
        case KeyChangeLink::Si06Direct:
            exec(file, lot.arg(U("直管理"), U("直番号")), {lots, k1, k2});
            break;
        case KeyChangeLink::Si06Indirect:
            exec(file, lot.arg(U("間管理"), U("間番号")), {lots, k1, k2});
            break;
        case KeyChangeLink::Si07:
            exec(file, lot.arg(U("管理"), U("番号")), {lots, k1, k2});
            break;
        case KeyChangeLink::S01RentalSlots:
            // A rental key is split over two tables: its text is in the slot's column of 直接法１, its
            // number in a page 2 value row of 直接法２. Both carry the card key K and the counter,
            // which ties the halves together.
            exec(file, U("INSERT INTO 直接法１ (管理１, 管理２, ㎡管理番号%1) VALUES ('K', ?, ?)").arg(slot),
                 {lots, k1});
            exec(file, U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', ?, 2, ?, ?)"),
                 {lots, kRentalSlotValueNumbers[slot - 1], k2});
            break;
        case KeyChangeLink::None:
            break;
        }
    }

    void writeDrawing(const QString &name, const QString &content) {
        QFile f(w(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
    }
    // "(none)" stands for a file that cannot be opened, so a missing drawing differs from an empty
    // one, which reads as an empty text.
    QString drawing(const QString &name) {
        QFile f(w(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(none)");
    }

    // The cases as "管理１/管理２/origin" (所在地番, or 用途２ of a direct-method card, which has no location).
    QStringList cases() {
        // Sorting by origin and not by key keeps each case at the same place in the list before
        // and after its key changes.
        const QString origin = kind->link == KeyChangeLink::Si06Direct ? U("用途２") : U("所在地番");
        return query(CaseKindText(kind->row->workFile),
                     QStringLiteral("SELECT 管理１, 管理２, %2 FROM [%1] ORDER BY %2")
                         .arg(CaseKindText(kind->row->header), origin));
    }

    // Sets only the size and the cells, without laying the grid out for a kind. QString::number
    // writes a double with six significant digits, so whole numbers should stay below 1000000:
    // 1234567 would read 1.23457e+06.
    void fillGrid(const std::vector<GridRow> &rows) {
        grid.SetMaxCols(KeyCol::Count);
        grid.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            const GridRow &g = rows[r - 1];
            grid.SetText(KeyCol::Mark, r, U(g.mark));
            grid.SetText(KeyCol::CurKey1, r, U(g.cur1));
            grid.SetText(KeyCol::CurKey2, r, QString::number(g.cur2));
            grid.SetText(KeyCol::NewKey1, r, U(g.new1));
            grid.SetText(KeyCol::NewKey2, r, g.new2 ? QString::number(g.new2) : QString());
            grid.SetText(KeyCol::NewCase, r, U(g.newCase));
            grid.SetText(KeyCol::NewCaseNo, r, g.newCaseNo ? QString::number(g.newCaseNo) : QString());
        }
    }

    // Uses the kind set by makeFiles, so it cannot be called before it. Both switches are on
    // unless a test turns them off.
    KeyChangeRun run(bool renameDrawings = true, bool followReports = true) const {
        return KeyChangeRun{*kind, WorkFolderPath(), renameDrawings, followReports};
    }

    const KeyChangeKind *kind = nullptr;
    GridModel grid;
    // Number of addLink calls so far; it is raised before use, so the first record carries 1.
    double lots = 0;
};

} // namespace doza::test
