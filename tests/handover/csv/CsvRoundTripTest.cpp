#include <gtest/gtest.h>

#include <QDir>

#include "app/TitleMasters.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "handover/csv/CsvExport.h"
#include "handover/csv/CsvImportFixture.h"
#include "handover/csv/CsvRegisterImport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/CodeMasters.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/Cp932WriterCases.h"
#include "support/StandardCsv.h"

namespace doza::test {
namespace {

// What every exported item holds, written into work file 1, exported with every item, imported into the
// empty work file 2 with the matching columns and read back field by field.
class CsvRoundTripTest : public CsvImportEnv {
protected:
    void SetUp() override {
        CsvImportEnv::SetUp();
        previous = SetMsgBoxHandler([this](const MsgBoxCall &call) {
            boxes << call.prompt;
            return vbOK;
        });
        QDir().mkpath(folders().gszLotCodePath);
        MakeLotCodeMaster(folders().gszLotCodePath, LotCodeCity, 13, {{201, U("千代田区")}});
    }
    void TearDown() override {
        SetMsgBoxHandler(previous);
        CsvImportEnv::TearDown();
    }

    static QString tableOf(CsvItemSource s) {
        return s == CsvItemSource::S || s == CsvItemSource::T ? U("サブテーブル") : U("主テーブル");
    }
    QString fileOf(CsvItemSource s) const {
        switch (s) {
        case CsvItemSource::M: return LotFilePath(MemoPriceDbFileName(201, MemoPriceDb::M));
        case CsvItemSource::T: return LotFilePath(U("SI_OPT_006.MDB"));
        default: return LotFilePath(RegisterDbFileName(201));
        }
    }
    // The lot's row of one source, added when missing, with the values given.
    void put(CsvItemSource s, const LotKey &key, const QVariantMap &values) {
        const QString p = fileOf(s);
        if (!FileExists(p)) {
            Database made;
            if (s == CsvItemSource::M)
                CreateDb_M(1, p, made, MemoPriceDbFileName(201, MemoPriceDb::M), false);
            else if (s == CsvItemSource::T)
                CreateDb_SI_OPT_006(1, p, made);
            else
                CreateDb_H(1, p, made, RegisterDbFileName(201), false);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(tableOf(s), RecordsetType::Table);
        if (SeekLot(rs, key)) {
            rs.Edit();
        } else {
            rs.AddNew();
            WriteLotKey(rs, key);
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    QVariant get(CsvItemSource s, const LotKey &key, const QString &field) {
        Database db;
        if (!FileExists(fileOf(s)) || !DB_Open(db, fileOf(s)))
            return U("<no file>");
        QVariant v = U("<no row>");
        {
            Recordset rs = db.OpenRecordset(tableOf(s), RecordsetType::Table);
            if (SeekLot(rs, key))
                v = rs.Value(field);
            rs.Close();
        }
        DB_Close(db);
        return v;
    }

    // Every item of work file 1 exported with its heading line; the file written, empty on failure.
    QString exportEveryItem() {
        CsvExportRequest out;
        out.workFolder = LotWorkFolder();
        out.outputFolder = path(U("out"));
        for (int no = 1; no <= kCsvExportItemCount; ++no) {
            out.itemNumbers << QString::number(no);
            out.headers << U(CsvExportItemAt(no)->header);
        }
        out.prefectureText = U("13");
        out.headerLine = true;
        QString written;
        return RunCsvExport(out, &written) == CsvExportResult::Completed ? written : QString();
    }
    // The import of that file into the empty work file 2, which becomes the open one: import item k is export
    // item k + 1 (the export's first column is the prefecture code).
    CsvImportRequest importIntoSecondWorkFile(const QString &written);

    QStringList boxes;
    MsgBoxHandler previous;
};

// Fields that the import derives rather than takes: the municipality (from the screen and its master) and
// the ± items, which carry the same fields as the percentage items at one decimal.
bool carriedByTheImport(const CsvExportItem &item) {
    return item.source != CsvItemSource::Screen && item.no > 3 && item.form != CsvItemForm::PlusMinus;
}

CsvImportRequest CsvRoundTripTest::importIntoSecondWorkFile(const QString &written) {
    workFile().glFileNo = 2;
    QDir().mkpath(LotWorkFolder());
    titlePage(0, QString(), 13, 201);
    CsvImportRequest in;
    in.csvPath = written;
    in.skipHeader = true;
    in.prefCode = 13;
    in.cityCode = 201;
    in.appraiserOption = 0;
    in.fieldCount = kCsvExportItemCount;
    for (int k = 1; k <= kCsvImportItemCount; ++k)
        in.sourceColumns << (carriedByTheImport(*CsvExportItemAt(k + 1)) ? QString::number(k + 1) : QString());
    return in;
}

TEST_F(CsvRoundTripTest, EveryExportedValueComesBackThroughTheImport) {
    titlePage(0, QString(), 13, 201);
    const LotKey lots[] = {LotKey::FromInputs(201, U("千代田区"), U("宅"), 1, 0),
                           LotKey::FromInputs(201, U("千代田区"), U("宅, 商"), 2, 12)};
    for (int l = 0; l < 2; ++l) {
        std::map<CsvItemSource, QVariantMap> rows;
        for (int no = 1; no <= kCsvExportItemCount; ++no) {
            const CsvExportItem &item = *CsvExportItemAt(no);
            if (!carriedByTheImport(item) || no <= 6)
                continue; // 4 to 6 are the key
            const QString field = U(item.field);
            QVariant v;
            if (item.form == CsvItemForm::Number)
                v = no * 1.25 + l * 1000.5;
            else if (field.endsWith(u"高低差区分"))
                v = U("高低差"); // derived from the two heights, which are not 0
            else if (field == U("標準高低差") || field == U("対象高低差"))
                v = l == 0 ? U("高") : U("低");
            else
                v = U("値%1,%2").arg(no).arg(l);
            rows[item.source][field] = v;
        }
        // A line break inside a quoted field and a text with blanks inside it.
        rows[CsvItemSource::M][U("代表不動産鑑定士意見")] = U("一行目\r\n二行目");
        rows[CsvItemSource::R][U("所在地番")] = U("1 番 地");
        for (const auto &[source, values] : rows)
            put(source, lots[l], values);
    }

    const QString written = exportEveryItem();
    ASSERT_FALSE(written.isEmpty());
    const int firstWorkFile = 1;

    const CsvImportRequest in = importIntoSecondWorkFile(written);
    EXPECT_EQ(RunCsvRegisterImport(in), 2);

    int compared = 0;
    for (const LotKey &key : lots) {
        for (int no = 1; no <= kCsvExportItemCount; ++no) {
            const CsvExportItem &item = *CsvExportItemAt(no);
            if (!carriedByTheImport(item))
                continue;
            // 交通その他距離 (item 38) has no import item; 交通その他距離1 (item 106) carries the same field.
            workFile().glFileNo = firstWorkFile;
            const QVariant before = get(item.source, key, U(item.field));
            workFile().glFileNo = 2;
            const QVariant after = get(item.source, key, U(item.field));
            if (item.form == CsvItemForm::Number)
                EXPECT_EQ(after.toDouble(), before.toDouble()) << item.header << " " << key.lotNo.toStdString();
            else
                EXPECT_EQ(after.toString(), before.toString()) << item.header;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 2 * 106);
    EXPECT_EQ(get(CsvItemSource::M, lots[0], U("代表不動産鑑定士意見")).toString(), U("一行目\r\n二行目"));
}

// Texts holding quotes, commas and line breaks: the program's import takes its own export back whole, and the
// program's CSV reader and a standard one read the same fields.
TEST_F(CsvRoundTripTest, QuotesCommasAndLineBreaksReadBackAsWritten) {
    titlePage(0, QString(), 13, 201);
    const LotKey key = LotKey::FromInputs(201, U("千代田区"), U("宅"), 1, 0);
    const QString address = U("\"一\"番,地\"");
    put(CsvItemSource::R, key, {{U("所在地番"), address}});
    put(CsvItemSource::M, key, {{U("代表不動産鑑定士意見"), U("a\"\"b\rc\nd\r\n\"e,")}});

    const QString written = exportEveryItem();
    ASSERT_FALSE(written.isEmpty());

    const std::vector<QStringList> own = ReadWithCsvReader(written);
    ASSERT_EQ(own.size(), 2u);
    for (const QStringList &r : own)
        EXPECT_EQ(r.size(), kCsvExportItemCount);
    EXPECT_TRUE(own[1].contains(address));
    EXPECT_TRUE(own[1].contains(U("a\"\"b\rc\nd\r\n\"e,")));

    const CsvImportRequest in = importIntoSecondWorkFile(written);
    EXPECT_EQ(RunCsvRegisterImport(in), 1);
    EXPECT_FALSE(boxes.join(u'|').contains(U("書式が不正です"))) << boxes.join(u'|').toStdString();
    EXPECT_EQ(get(CsvItemSource::R, key, U("所在地番")).toString(), address);
    EXPECT_EQ(get(CsvItemSource::M, key, U("代表不動産鑑定士意見")).toString(), U("a\"\"b\rc\nd\r\n\"e,"));

    ExpectStandardCsvReads(written, own);
}

// Every text through the export: a character CP932 cannot hold is named with its lot and item before the file
// is touched, and an earlier file stays; every other text comes back whole through the import and a standard
// reader, 髙 in its IBM code.
TEST_F(CsvRoundTripTest, TextsReadBackOrAreNamedBeforeTheFileIsTouched) {
    titlePage(0, QString(), 13, 201);
    const LotKey key = LotKey::FromInputs(201, U("千代田区"), U("宅"), 1, 0);
    bool imported = false;
    for (const Cp932WriterCase &c : kCp932WriterCases) {
        SCOPED_TRACE(c.text);
        const QString text = U(c.text);
        put(CsvItemSource::R, key, {{U("所在地番"), text}});
        boxes.clear();
        const QString file = path(U("out/201_千代田区.csv"));
        if (c.recordFile == Cp932Outcome::Named) {
            QDir().mkpath(path(U("out")));
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            EXPECT_TRUE(exportEveryItem().isEmpty());
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].contains(U("201_千代田区.csv")) && boxes[0].contains(U("宅 1　所在地番")))
                << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(U("Shift-JISで書けない文字"))) << boxes[0].toStdString();
            QFile kept(file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("old"));
            continue;
        }
        const QString written = exportEveryItem();
        ASSERT_FALSE(written.isEmpty());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        const std::vector<QStringList> own = ReadWithCsvReader(written);
        ASSERT_EQ(own.size(), 2u);
        EXPECT_TRUE(own[1].contains(text));
        ExpectStandardCsvReads(written, own);
        if (text.contains(U("髙"))) {
            QFile f(written);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains(kTakaCp932));
        }
        if (!imported) {
            // Once is enough for the import: it reads what the program's reader reads.
            imported = true;
            const CsvImportRequest in = importIntoSecondWorkFile(written);
            EXPECT_EQ(RunCsvRegisterImport(in), 1);
            EXPECT_EQ(get(CsvItemSource::R, key, U("所在地番")).toString(), text);
            workFile().glFileNo = 1;
        }
    }
}

} // namespace
} // namespace doza::test
