#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ReportTextGrid.h"
#include "handover/report_text/ExportLotList.h"
#include "handover/report_text/ExportRun.h"
#include "handover/report_text/ImportHeader.h"
#include "handover/report_text/ImportRun.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace report_text_round_trip_test {

// The lots of the synthetic file: two good ones, then one whose key is no number.
const LotKey kFirst{7, U("東町"), U("10"), 2, 3};
const LotKey kSecond{7, U("東町"), U("20"), 0, 0};

// A value of the column's kind within its limits: era names, months and days as dates take them, codes
// zero-filled, texts "文" + position cut to the width, numbers inside the column's maximum with its decimals.
QVariant PlausibleValue(const ClsTVovovFmt2024 &rec, int position, int seed) {
    const ColumnDef &c = rec.Column(position);
    const QString &name = c.ColName;
    const int n = position + seed;
    if (c.isText() && name.endsWith(U("(和暦)")))
        return U("令和");
    if (c.ZeroFill)
        return QString::number(1 + n % 9);
    if (c.isText()) {
        const QString text = U("文") + QString::number(n);
        return c.Length * 2 >= Cp932ByteLength(text) ? text : U("文");
    }
    if (name.endsWith(U("(月)")))
        return double(1 + n % 12);
    if (name.endsWith(U("(日)")))
        return double(1 + n % 28);
    double top = 90;
    bool decimals = c.FieldType != u"Long" && c.FieldType != u"Integer" && c.FieldType != u"Byte";
    if (!c.MaxValue.isEmpty()) {
        top = std::min(top, c.MaxValue.toDouble());
        decimals = decimals && c.MaxValue.contains(u'.');
    }
    if (top < 1)
        return decimals ? 0.5 : 0.0;
    const double whole = 1 + n % int(top);
    return decimals && whole + 0.5 <= top ? whole + 0.5 : whole;
}

void SetKey(ClsTVovovFmt2024 &rec, const QVariant &shikuNo, const LotKey &key) {
    rec.SetCOLDATA(U("市区町村コード"), shikuNo);
    rec.SetCOLDATA(U("市区町村名"), key.shiku);
    rec.SetCOLDATA(U("標準地番号1"), key.lotNo);
    rec.SetCOLDATA(U("標準地番号2"), key.lotNo1);
    rec.SetCOLDATA(U("標準地番号3"), key.lotNo2);
}

// The record lines of a report-text file, the header first.
QList<QByteArray> Lines(const QString &file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QList<QByteArray> out = f.readAll().split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The fields of one line as the record reads them back.
QStringList Fields(const QByteArray &line) {
    QByteArray body = line;
    if (body.endsWith('\r'))
        body.chop(1);
    QStringList out;
    for (const QByteArray &f : body.split('|'))
        out << FromCp932(f);
    return out;
}

class ReportTextRoundTripTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        QDir().mkpath(homeFolder() + U("/Desktop"));
        m_boxes = SetMsgBoxHandler([this](const MsgBoxCall &call) {
            prompts.push_back(call.prompt);
            return MsgBoxButtons(call.buttons) == vbOKCancel ? vbCancel : vbOK;
        });
    }
    void TearDown() override {
        SetMsgBoxHandler(m_boxes);
        LotTestEnv::TearDown();
    }

    // An empty work file of that number opened: nothing of the last one is kept in memory.
    void openEmptyWorkFile(int number) {
        workFile().glFileNo = number;
        folders().giJireiStoreMode = 3; // the case cards in the work folder, as opening a work file sets
        QDir().mkpath(LotWorkFolder());
        titleInfo() = TitleInfo{};
        ResetSettings();
    }

    // The synthetic file F0: every column of every record holds a value of its kind.
    void writeSyntheticFile(const QString &file) {
        ClsTVovovFmt2024 rec;
        ASSERT_TRUE(rec.FileWriteOpenText(file, true));
        ReportTextHeader header;
        header.count = 3;
        header.style = 6;
        header.tableName = U("2027標準");
        header.setting617 = 0;
        header.photoLayout = 2;
        rec.WriteHeader(header);
        const auto fill = [&](int seed) {
            rec.ClearData();
            for (int p = 1; p <= rec.DataCnt(); ++p)
                rec.SetCOLDATA(p, PlausibleValue(rec, p, seed));
            rec.SetCOLDATA(U("県コード"), U("13"));
            rec.SetCOLDATA(U("県名"), U("東京都"));
            rec.SetCOLDATA(U("収益算定区分"), 1.0); // the direct method, whose case card travels with the lot
            // Coordinates in degrees with their decimals, in the columns of the format's crossing.
            rec.SetCOLDATA(U("経度(世界測地系)"), 35.681236 + seed);
            rec.SetCOLDATA(U("緯度(世界測地系)"), 139.767125);
        };
        fill(0);
        SetKey(rec, U("007"), kFirst);
        ASSERT_EQ(rec.FileWrite(true), 0);
        fill(2);
        SetKey(rec, U("007"), kSecond);
        ASSERT_EQ(rec.FileWrite(true), 0);
        fill(1);
        SetKey(rec, U("x"), kFirst); // no number: the lot cannot be keyed
        ASSERT_EQ(rec.FileWrite(true), 0);
        ASSERT_TRUE(rec.FileCloseText());
    }

    // The import wizard's road: the file read into its grid, every row ticked, the header's settings taken
    // over, the store loop.
    ImportRunResult importFile(const QString &file) {
        ClsTVovovFmt2024 rec;
        rec.InitClass(file, 3);
        GridModel grid;
        ClaSpread spread;
        spread.StartObject(&grid);
        InitSpread(rec, spread, true);
        EXPECT_TRUE(rec.FileReadOpenText(file));
        QStringList header;
        EXPECT_GE(rec.FileReadLine(header), 6);
        while (!rec.FileEOFText()) {
            const qint16 read = rec.FileReadEx();
            if (read == -2)
                break;
            EXPECT_EQ(read, 0);
            ObjToSpread(rec, spread);
            grid.SetText(2, grid.MaxRows(), U("1"));
        }
        rec.FileCloseText();
        EXPECT_TRUE(ZpfSaveCsvHeader(header.mid(0, 7)));
        const ImportRunResult result = StoreCheckedReports(rec, spread);
        spread.EndObject();
        // The title page the import made is the work file's from now on, as its next opening reads it.
        LoadTitleInfo();
        return result;
    }

    // The export wizard's road: the work file's lots listed, all ticked, the run into the file.
    void exportTo(const QString &file) {
        const ExportTitle title = ReadExportTitle();
        GridModel lots;
        FillExportLotList(lots, title.shikuNo, title.shiku);
        Grid_CheckColumn(lots, 1, export_list::kTick);
        ExportRunContext ctx;
        ctx.lots = &lots;
        ctx.prefCode = 13;
        ctx.shikuNo = title.shikuNo;
        ctx.shiku = title.shiku;
        ctx.chooseFile = [file](const QString &, const QString &) { return file; };
        ASSERT_EQ(ExportAppraisalReports(ctx), ExportOutcome::Written);
    }

    std::vector<QString> prompts;

private:
    MsgBoxHandler m_boxes;
};

TEST_F(ReportTextRoundTripTest, ExportOfAnImportedFileGivesTheSameBytesAgain) {
    const QString f0 = path(U("F0.txt")), f1 = path(U("F1.txt")), f2 = path(U("F2.txt"));
    writeSyntheticFile(f0);

    openEmptyWorkFile(1);
    const ImportRunResult first = importFile(f0);
    // The lot that cannot be keyed ends the run in the error box, after the lots before it were stored.
    EXPECT_EQ(first.stored, 2);
    EXPECT_EQ(first.failed, 1);
    ASSERT_FALSE(prompts.empty());
    EXPECT_TRUE(prompts.back().startsWith(U("このﾒｯｾｰｼﾞの内容を"))) << prompts.back().toStdString();
    EXPECT_TRUE(prompts.back().contains(U("[一覧の3行目 102－3]"))) << prompts.back().toStdString();
    EXPECT_EQ(std::count_if(prompts.begin(), prompts.end(),
                            [](const QString &p) { return p.startsWith(U("取込が完了しました。")); }),
              0);
    exportTo(f1);

    openEmptyWorkFile(2);
    prompts.clear();
    const ImportRunResult second = importFile(f1);
    EXPECT_EQ(second.stored, 2);
    EXPECT_EQ(second.failed, 0);
    exportTo(f2);
    // Nothing but the end of each run was told.
    for (const QString &p : prompts)
        EXPECT_TRUE(p.startsWith(U("取込が完了しました。")) || p.startsWith(U("完了しました。"))) << p.toStdString();

    const QList<QByteArray> l0 = Lines(f0), l1 = Lines(f1), l2 = Lines(f2);
    ASSERT_EQ(l1.size(), 3);
    // The header of the lots written, with the settings the file brought.
    QByteArray header0 = l0[0];
    EXPECT_EQ(l1[0], header0.replace("|3|", "|2|"));
    ASSERT_EQ(l2.size(), l1.size());
    for (int i = 0; i < l1.size(); ++i) {
        if (l1[i] == l2[i])
            continue;
        // Name the columns that moved, not two lines of 3,757 fields.
        const QStringList a = Fields(l1[i]), b = Fields(l2[i]);
        ClsTVovovFmt2024 names;
        ASSERT_EQ(a.size(), b.size());
        for (int p = 0; p < a.size(); ++p)
            EXPECT_EQ(a[p], b[p]) << "line " << i + 1 << " column " << p + 1 << " "
                                  << names.Column(p + 1).ColName.toStdString();
    }
    EXPECT_EQ(QFile(f1).size(), QFile(f2).size());

    // Columns the stores keep as they stand come out of the export as they went in, some of every group.
    ClsTVovovFmt2024 rec;
    const QStringList in = Fields(l0[1]), out = Fields(l1[1]);
    // (The title page and the condition texts are the work file's: the last lot imported gives them.)
    for (const char *column : {"所在及び地番",
                               "住居表示",
                               "地積",
                               "街路－幅員",
                               "交通－最寄駅名",
                               "鑑定評価を行った日",
                               "事例ａ－管理番号1",
                               "事例ａ－地積公簿",
                               "事例ａ－取引価格",
                               "事例ｅ－地域格差内訳格差67",
                               "原価－管理番号1",
                               "原価－付帯費用の時点修正",
                               "公示－番号",
                               "基準－時点修正内容5",
                               "公示－地域格差内訳内容1",
                               "鑑定価格",
                               "評価額決定",
                               "個別－比準格差1",
                               "直接－管理番号1",
                               "直接－還元利回り",
                               "建物の状況－建築面積",
                               "経度(世界測地系)",
                               "緯度(世界測地系)"}) {
        const int p = rec.PositionOf(U(column));
        ASSERT_GT(p, 0) << column;
        EXPECT_EQ(out[p - 1], in[p - 1]) << column;
    }
    // The lot was recomputed before it was written: its total from its appraised price and its area.
    const auto number = [&](const char *column) { return out[rec.PositionOf(U(column)) - 1].toDouble(); };
    EXPECT_EQ(number("総額"), number("鑑定価格") * number("地積"));
    EXPECT_NE(number("総額"), in[rec.PositionOf(U("総額")) - 1].toDouble());
}

} // namespace report_text_round_trip_test
} // namespace doza
