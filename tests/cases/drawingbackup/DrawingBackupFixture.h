/*
 * Prepares the data that drawing backup tests start from and reads the results back. A test
 * usually inserts lot rows with addLots, writes their picture files under work() with put, and
 * builds a caller whose grid repeats the keys of those rows with marks. The backup screens get
 * just the caller's form, while the run itself can be given the grid directly. Afterwards lotRows
 * and bytesOf give the database rows and file contents in a form that can be compared with what
 * was there before.
 */
#pragma once
// A work file with drawings of lots and cases, a caller form holding the marked list, and a backup folder.
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QWidget>

#include "cases/CaseDrawingStore.h"
#include "cases/drawingbackup/DrawingBackupRun.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/DrawingDb.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// A picture of the format, with noise so that packing cannot shrink it much.
inline QByteArray NoisyPicture(const char *format, int w, int h, quint32 seed) {
    // The pixels depend on the seed alone, so one seed gives the same picture again and different
    // seeds give files that a mixed-up restore cannot confuse.
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rnd(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, rnd.generate() | 0xFF000000u);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format, 90);
    return bytes;
}

// One row of T_HYOTAKU. The text `no` goes to F_NUMBER1, while no1 and no2 go to F_NUMBER2 and
// F_NUMBER3; an empty picture name means that place has no picture.
struct LotRow {
    double sikuNo;
    QString siku, no;
    double no1, no2;
    QString pics[4];
};

class DrawingBackupFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        folders().giJireiStoreMode = 3;
        QDir().mkpath(backup());
    }
    void TearDown() override {
        // A test's free-space function may hold references to its local variables, so it must be
        // gone before another test can cause it to be called.
        SetDrawingDiskFreeForTests({});
        ResetCaseStore();
        LotTestEnv::TearDown();
    }

    // Names are appended without a separator, so the folder has to end in one; without a name the
    // folder itself is returned.
    QString work(const QString &name = QString()) const { return DrawingWorkFolder(DrawingSetKind::Lots) + name; }
    QString backup(const QString &name = QString()) const { return path(QStringLiteral("fd/")) + name; }
    // A missing file reads as empty, just as a file without content does, so tests that care about
    // the difference also ask whether it exists.
    static QByteArray bytesOf(const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Makes the parent folders and replaces an earlier file. A failed open ends this helper only,
    // since a fatal assertion returns from the function it stands in and the test goes on.
    static void put(const QString &p, const QByteArray &b) {
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }

    // Creates the database on first use and appends to it after that. Each row gets the same
    // address, whose comma makes the text format of a backup depend on its quoting.
    void addLots(const std::vector<LotRow> &rows) {
        const QString db = DrawingDatabasePath(DrawingSetKind::Lots);
        if (!QFile::exists(db))
            ASSERT_TRUE(GenkyoDB_Create(db));
        Database d = Database::OpenDatabase(db);
        Recordset rs = d.OpenRecordset(QStringLiteral("T_HYOTAKU"), RecordsetType::Table);
        for (const LotRow &r : rows) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("F_SIKUNO"), r.sikuNo);
            rs.SetValue(QStringLiteral("F_SIKU"), r.siku);
            rs.SetValue(QStringLiteral("F_NUMBER1"), r.no);
            rs.SetValue(QStringLiteral("F_NUMBER2"), r.no1);
            rs.SetValue(QStringLiteral("F_NUMBER3"), r.no2);
            rs.SetValue(QStringLiteral("F_SYOZAI"), U("東町1丁目2番, 3"));
            rs.SetValue(QStringLiteral("F_TISEKI"), 123.45);
            for (int i = 0; i < 4; ++i)
                rs.SetValue(QStringLiteral("F_PIC_PATH0%1").arg(i + 1), r.pics[i]);
            rs.Update();
        }
    }
    // The rows of T_HYOTAKU as "number1|no1|no2|pic1|pic2|pic3|pic4|tiseki|syozai".
    QStringList lotRows() const {
        // The order by number makes two snapshots comparable even if a restored row was deleted
        // and inserted again in another place.
        QStringList out;
        Database d = Database::OpenDatabase(DrawingDatabasePath(DrawingSetKind::Lots));
        for (Recordset rs = d.OpenRecordset(QStringLiteral("SELECT * FROM T_HYOTAKU ORDER BY F_NUMBER1, F_NUMBER2"),
                                            RecordsetType::Snapshot);
             !rs.IsEOF(); rs.MoveNext()) {
            QStringList v;
            for (const char *f : {"F_NUMBER1", "F_NUMBER2", "F_NUMBER3", "F_PIC_PATH01", "F_PIC_PATH02",
                                  "F_PIC_PATH03", "F_PIC_PATH04", "F_TISEKI", "F_SYOZAI"})
                v << rs.Value(QString::fromLatin1(f)).toString();
            out << v.join(QLatin1Char('|'));
        }
        return out;
    }

    // The caller of the lot screens: its list SpdList with the lots in columns 4 to 8, marked in column 3.
    struct Caller {
        QWidget form;
        GridModel list;
        SpreadWidget *view = nullptr;
        QComboBox *kind = nullptr;
    };
    // There must be one mark for each row, as both vectors are read with the same index. The key
    // cells are written as text from the values that addLots stores as numbers.
    std::unique_ptr<Caller> lotCaller(const std::vector<LotRow> &rows, const std::vector<bool> &marks) {
        auto c = std::make_unique<Caller>();
        c->list.SetMaxCols(8);
        c->list.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            const LotRow &l = rows[size_t(r - 1)];
            c->list.SetText(3, r, marks[size_t(r - 1)] ? QStringLiteral("1") : QStringLiteral("0"));
            c->list.SetText(4, r, QString::number(l.sikuNo));
            c->list.SetText(5, r, l.siku);
            c->list.SetText(6, r, l.no);
            c->list.SetText(7, r, QString::number(l.no1));
            c->list.SetText(8, r, QString::number(l.no2));
        }
        c->view = new SpreadWidget(&c->form, &c->list);
        // The screens receive the form and not the grid, so the object name is what tells them
        // which child to use.
        c->view->setObjectName(QStringLiteral("SpdList"));
        return c;
    }
    // Every case row is marked. Here the mark is in column 1 and the key in columns 2 and 3,
    // unlike the lot list.
    std::unique_ptr<Caller> caseCaller(const QString &kind, const std::vector<std::pair<QString, double>> &keys) {
        auto c = std::make_unique<Caller>();
        c->list.SetMaxCols(3);
        c->list.SetMaxRows(int(keys.size()));
        for (int r = 1; r <= int(keys.size()); ++r) {
            c->list.SetText(1, r, QStringLiteral("1"));
            c->list.SetText(2, r, keys[size_t(r - 1)].first);
            c->list.SetText(3, r, QString::number(keys[size_t(r - 1)].second));
        }
        c->view = new SpreadWidget(&c->form, &c->list);
        c->view->setObjectName(QStringLiteral("vaSpread1"));
        c->kind = new QComboBox(&c->form);
        c->kind->setObjectName(QStringLiteral("Combo1"));
        // The blanks after the kind must not get into the set: the round trip later reads the
        // record under the kind without them.
        c->kind->addItem(kind + QStringLiteral("  "));
        return c;
    }
};

} // namespace doza::test
