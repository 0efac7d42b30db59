/*
 * Gives the tests of the list drawers a small work file and a grid of lots to draw from. SetUp
 * makes empty databases for the points and the register, and a test then inserts records, adds
 * rows to the work list and calls a drawer with options. The drawers reach the grid through the
 * pointer in options, so rows added after SetUp are seen. Records and rows are written separately,
 * which lets a test list a lot that has no record. Page recording and the appraiser name option
 * are global state, so TearDown puts both back.
 */
#pragma once
// A work file for the replacement-form list drawers: the register of municipality 7 東町, the published-point
// records "SI_08.MDB", the title record, a work list of lots "A" n and pages recorded instead of printed.
#include <QFileInfo>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "reports/lists/ReplacementRateLists.h"
#include "storage/CatalogueDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

using FieldInits = std::initializer_list<std::pair<const char *, QVariant>>;

class ReplacementListFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        StartRecordingPages();
        Database db;
        // The point and register databases are made here because their helpers only insert. The
        // title database is left to addTitle, so a test without that call runs without one.
        CreateDb_SI_08(1, LotFilePath(U("SI_08.MDB")), db);
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        // Ten columns and no rows: an empty list that listLots fills.
        m_list.SetMaxCols(10);
        m_list.SetMaxRows(0);
        // The options keep a pointer, not a copy, so m_list has to live as long as options is
        // used.
        options.workList = &m_list;
        // An empty option takes the place of the current one, which is kept so that TearDown can
        // restore it.
        m_nameOption = SetAppraiserNameOption({});
    }
    void TearDown() override {
        SetAppraiserNameOption(m_nameOption);
        StopRecordingPages();
        LotTestEnv::TearDown();
    }

    static LotKey lot(int n) { return {7, U("東町"), U("A"), double(n), 0}; }

    // The published-point record of lot n.
    void addPoint(int n, const QVariantMap &fields) { insert(LotFilePath(U("SI_08.MDB")), n, fields); }
    // Lot n in the register.
    void addRegistered(int n, const QVariantMap &fields) { insert(RegisterDbPath(7), n, fields); }
    // The fields of a point of prefix 公 or 基 with its standardization differences (items named 項目k).
    static QVariantMap pointFields(const char *prefix, double price, double time, double standard,
                                   std::initializer_list<double> differences = {}, const QVariantMap &more = {}) {
        const QString p = U(prefix);
        QVariantMap f{{p + U("価格１"), price},   {p + U("時点"), time}, {p + U("標準化"), standard},
                      {p + U("和暦"), U("令和")}, {p + U("年"), 7},      {p + U("番号"), U("東町")},
                      {p + U("番号１"), 5},       {p + U("番号２"), 2}};
        // The differences are numbered from 1: {2} under 公 gives 公標準化内訳1 = 項目1 and 公標準化格差1 = 2.
        int k = 0;
        for (double d : differences) {
            ++k;
            f.insert(p + U("標準化内訳%1").arg(k), U("項目%1").arg(k));
            f.insert(p + U("標準化格差%1").arg(k), d);
        }
        // Merged last, so a value in more replaces the default of the same name.
        f.insert(more);
        return f;
    }
    void addTitle(FieldInits fields) {
        Database db;
        // Creates the database itself, so a test that needs a second title removes the file first,
        // as the issuer block test does.
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        QList<std::pair<QString, QVariant>> all{{U("頁番号"), 1}};
        for (const auto &[name, value] : fields)
            all.append({U(name), value});
        insertRow(LotFilePath(U("SI_01.MDB")), all);
    }
    void clearList() { m_list.SetMaxRows(0); }
    // Lots first to last on the work list, in the replacement list's columns.
    void listLots(int first, int last) {
        for (int n = first; n <= last; ++n) {
            // Rows are appended after those already there; a test that wants a fresh list calls
            // clearList first. Lot 2 gets the abbreviation 略2 and the page 42.
            const int r = m_list.MaxRows() + 1;
            m_list.SetMaxRows(r);
            m_list.SetText(1, r, U("1"));
            // The trailing blanks are deliberate input: the records are stored under "A", so a lot
            // that gets drawn shows the blanks do not spoil the lookup.
            m_list.SetText(2, r, U("A  "));
            m_list.SetText(3, r, QString::number(n));
            m_list.SetText(4, r, U("0"));
            m_list.SetText(5, r, U("略%1").arg(n));
            m_list.SetText(6, r, U("%1").arg(40 + n));
        }
    }

    static QString formOf(const ReportPage &p) { return QFileInfo(p.path()).fileName(); }
    static QStringList formsOf(const std::vector<ReportPage> &pages) {
        QStringList out;
        for (const ReportPage &p : pages)
            out << formOf(p);
        return out;
    }
    // The text of a field the page may lack (empty then).
    static QString textOf(const ReportPage &p, const QString &name) {
        const ReportObject *o = p.object(name);
        return o ? o->text : QString();
    }

    ReplacementOptions options;

private:
    static void insert(const QString &path, int n, const QVariantMap &fields) {
        QList<std::pair<QString, QVariant>> all;
        const LotKey k = lot(n);
        const QVariantList values = k.Values();
        // The five key fields are paired by position, so LotKeyFields and Values must keep the
        // same order.
        for (int i = 0; i < 5; ++i)
            all.append({LotKeyFields()[i], values[i]});
        for (auto it = fields.begin(); it != fields.end(); ++it)
            all.append({it.key(), it.value()});
        insertRow(path, all);
    }
    static void insertRow(const QString &path, const QList<std::pair<QString, QVariant>> &fields) {
        QStringList names, marks;
        QVariantList values;
        // The three lists grow together, so the nth question mark belongs to the nth value.
        for (const auto &[name, value] : fields) {
            names << name;
            marks << U("?");
            values << value;
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        // Two fields a and b give ([a],[b]) VALUES (?,?); the join supplies the inner brackets and
        // the template the outer ones. Both texts go into one arg call, so a percent sign in a
        // field name is not taken for a place marker.
        db.Execute(U("INSERT INTO [主テーブル] ([%1]) VALUES (%2)").arg(names.join(U("],[")), marks.join(u',')),
                   values);
        DB_Close(db);
    }

    GridModel m_list;
    AppraiserNameOption m_nameOption;
};

} // namespace doza::test
