/*
 * Writes up to five lot files and steps through them together with ApoLotFileSet. Open names the
 * files, each Next moves the opened ones on by one line, and the records then hold the fields of
 * that row. Files are paired by line number alone, so a blank or short line must use up its row
 * and an ended file must not shift the others. A record tells whether its own line fits a lot;
 * RowBelongsTo also asks that the row be usable, which a lacking 0051.TXT or 00511.TXT line
 * prevents. Markers made of a file digit and a line number show where a value was read.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <map>

#include "handover/apoffice/ApoLotFiles.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// Field counts of a full line, kept apart from the record classes so that ColumnCount() is checked
// against a second source. The default serves 00702.TXT and 00703.TXT, whose last group of six
// pieces starts at 21 and ends at 26.
int apoColumns(ApoLotFile file) {
    switch (file) {
    case ApoLotFile::F0051:
        return 183;
    case ApoLotFile::F00511:
        return 44;
    case ApoLotFile::F00701:
        return 63;
    default:
        return 26;
    }
}

// A line of the file's full width: the given fields in place (raw, quotes included), the others empty.
QString apoLine(ApoLotFile file, const std::map<int, QString> &fields, int width = 0) {
    QStringList out;
    // Width 0 means the file's own count. For 0051.TXT a width of 100 makes a short line, and 186
    // adds three empty fields after the 183 of the layout.
    for (int c = 1; c <= (width ? width : apoColumns(file)); ++c) {
        const auto it = fields.find(c);
        out << (it == fields.end() ? QString() : it->second);
    }
    // The fields are not quoted here. A value with a comma needs its own quotes, or the fields
    // after it move by one.
    return out.join(u',');
}

// Column of each file where the lot lines carry a marker naming their line.
int apoMarkerColumn(ApoLotFile file) {
    // These are text columns in all five files, so a marker such as "23" comes back exactly as
    // written. They also lie outside fields 1 to 4, which identify the lot.
    switch (file) {
    case ApoLotFile::F0051:
        return Col0051::Owner;
    case ApoLotFile::F00511:
        return Col00511::RegionCentre;
    case ApoLotFile::F00701:
        return Col00701::ComparisonPrice;
    case ApoLotFile::F00702:
        return Col00702::StandardSentence;
    default:
        return Col00703::SalesReason;
    }
}

// The line of one lot: municipality 201, its lot-number text and number, and the marker.
QString apoLotLine(ApoLotFile file, const QString &lotText, int lotNo, const QString &marker) {
    // The lots of a test differ only in fields 3 and 4, apart from the marker. Fields 1 and 2 are
    // the same for them and cannot tell them apart.
    return apoLine(
        file,
        {{1, U("34")}, {2, U("201")}, {3, lotText}, {4, QString::number(lotNo)}, {apoMarkerColumn(file), marker}});
}

QString apoMarker(const ApoLotFileSet &set, ApoLotFile file) {
    const ApoLotRecord &rec = set.Record(file);
    const int c = apoMarkerColumn(file);
    // Text() of a number column is empty, so the kind of the column decides which reader to ask.
    return rec.IsNumber(c) ? QString::number(rec.Number(c)) : rec.Text(c);
}

const std::vector<ApoLotFile> kApoAll{ApoLotFile::F0051, ApoLotFile::F00511, ApoLotFile::F00701, ApoLotFile::F00702,
                                      ApoLotFile::F00703};

// The fixture only writes files. Each test opens its own ApoLotFileSet, so no reading position
// passes from one test to another.
class ApoLotFilesTest : public TestEnv {
protected:
    // The name argument lets a test write the file under another spelling; left empty, the file
    // gets its regular name. A blank string in the list becomes a blank line that still takes up a
    // row.
    void writeLines(ApoLotFile file, const QStringList &lines, const QString &name = {}) {
        QString text;
        for (const QString &l : lines)
            text += l + U("\r\n");
        writeFile(U("APOfficeData/") + (name.isEmpty() ? ApoLotFileName(file) : name), ToCp932(text));
    }
    // Three lots A-1, B-2, C-3 in every file; the markers are the file's digit and the line number.
    void writeThreeLots() {
        for (ApoLotFile file : kApoAll)
            writeLines(file, threeLots(file));
    }
    static QStringList threeLots(ApoLotFile file) {
        const QString digit = QString::number(int(file) + 1);
        return {apoLotLine(file, U("Ａ"), 1, digit + U("1")), apoLotLine(file, U("Ｂ"), 2, digit + U("2")),
                apoLotLine(file, U("Ｃ"), 3, digit + U("3"))};
    }
    QString folder() const { return path(U("APOfficeData")); }
};

TEST_F(ApoLotFilesTest, EveryColumnLandsInItsPlaceWithItsKind) {
    // Ties a column constant to its place in the line. column is what the program uses, partColumn
    // the same place as a plain number, and number tells whether the column is read as a number or
    // as text.
    struct Case {
        ApoLotFile file;
        int column;
        int partColumn;
        bool number;
    };
    using F = ApoLotFile;
    // Entries that give a plain number twice check only the kind and the content of a column
    // without a constant here. The listed 00701 columns are all text, even the lot number and the
    // prices, while field 4 of the other files is a number.
    const Case cases[] = {
        {F::F0051, Col0051::PrefCode, 1, false},
        {F::F0051, Col0051::CityNo, 2, false},
        {F::F0051, Col0051::LotText, 3, false},
        {F::F0051, Col0051::LotNo, 4, true},
        {F::F0051, Col0051::AppraiserNo, 5, false},
        {F::F0051, 6, 6, true},
        {F::F0051, 8, 8, false},
        {F::F0051, Col0051::Address, 9, false},
        {F::F0051, Col0051::ResidenceDisplay, 10, false},
        {F::F0051, Col0051::Owner, 12, false},
        {F::F0051, 24, 24, true},
        {F::F0051, 25, 25, false},
        {F::F0051, 26, 26, true},
        {F::F0051, Col0051::StructureCode, 27, false},
        {F::F0051, Col0051::StructureOther, 28, false},
        {F::F0051, Col0051::FloorsAbove, 29, true},
        {F::F0051, Col0051::FloorsBelow, 30, true},
        {F::F0051, 33, 33, false},
        {F::F0051, Col0051::IndividualityRate, 45, true},
        {F::F0051, 98, 98, true},
        {F::F0051, 102, 102, false},
        {F::F0051, Col0051::RoadDirectionCode, 103, false},
        {F::F0051, Col0051::RoadWidth, 104, true},
        {F::F0051, Col0051::PavementCode, 107, false},
        {F::F0051, Col0051::RoadKindCode, 108, false},
        {F::F0051, Col0051::RouteName, 109, false},
        {F::F0051, Col0051::RoadSystemCode, 110, false},
        {F::F0051, 111, 111, true},
        {F::F0051, Col0051::StationLine, 112, false},
        {F::F0051, Col0051::StationName, 113, false},
        {F::F0051, Col0051::StationDistance, 115, true},
        {F::F0051, Col0051::StationDistance2, 116, true},
        {F::F0051, Col0051::BusStop, 118, false},
        {F::F0051, Col0051::BusStopDistance, 120, true},
        {F::F0051, Col0051::BusStopDistance2, 121, true},
        {F::F0051, 123, 123, true},
        {F::F0051, Col0051::CommerceCentre, 124, false},
        {F::F0051, Col0051::CommerceCentreDistance, 125, true},
        {F::F0051, Col0051::MainRoad, 126, false},
        {F::F0051, Col0051::MainRoadDistance, 127, true},
        {F::F0051, Col0051::WaterSupplyCode, 131, false},
        {F::F0051, Col0051::CityGasCode, 132, false},
        {F::F0051, Col0051::SewerageCode, 133, false},
        {F::F0051, Col0051::NuisanceFacility, 134, false},
        {F::F0051, 135, 135, true},
        {F::F0051, Col0051::AreaA, 137, true},
        {F::F0051, Col0051::AreaB, 138, true},
        {F::F0051, Col0051::AreaDeducted, 139, true},
        {F::F0051, Col0051::Frontage, 140, true},
        {F::F0051, Col0051::Depth, 141, true},
        {F::F0051, Col0051::LevelCode, 142, false},
        {F::F0051, Col0051::Level1, 143, true},
        {F::F0051, Col0051::Level2, 144, true},
        {F::F0051, 147, 147, true},
        {F::F0051, 44, 44, true},
        {F::F0051, 43, 43, false},
        {F::F0051, 151, 151, true},
        {F::F0051, 173, 173, true},
        {F::F0051, 176, 176, true},
        {F::F0051, Col0051::ShapeCode, 148, false},
        {F::F0051, Col0051::FrontageRelationCode, 149, false},
        {F::F0051, 170, 170, true},
        {F::F0051, Col0051::PlanningAreaCode, 162, false},
        {F::F0051, Col0051::UseDistrictCode, 163, false},
        {F::F0051, 177, 177, false},
        {F::F0051, Col0051::CoverageRatio, 179, true},
        {F::F0051, 180, 180, true},
        {F::F0051, Col0051::FloorAreaRatio, 181, true},
        {F::F0051, Col0051::BaseFloorAreaRatio, 182, true},
        {F::F0051, Col0051::FireZoneCode, 183, false},

        {F::F00511, 3, 3, false},
        {F::F00511, 4, 4, true},
        {F::F00511, Col00511::EnvironmentOther, 6, false},
        {F::F00511, Col00511::LotOtherRemark, 7, false},
        {F::F00511, 11, 11, true},
        {F::F00511, Col00511::StandardPrice, 14, true},
        {F::F00511, Col00511::AppraisedPrice, 15, true},
        {F::F00511, Col00511::StreetOther, 16, false},
        {F::F00511, Col00511::RegionCentre, 17, false},
        {F::F00511, Col00511::RegionCentreDistance, 18, true},
        {F::F00511, Col00511::TrafficOther, 19, false},
        {F::F00511, Col00511::NaturalStateCode, 20, false},
        {F::F00511, Col00511::ReadjustmentCode, 21, false},
        {F::F00511, Col00511::BusinessKindCode, 22, false},
        {F::F00511, Col00511::BusinessKindText, 23, false},
        {F::F00511, Col00511::AdministrativeOther, 24, false},
        {F::F00511, Col00511::StandardSize, 25, true},
        {F::F00511, Col00511::StandardFrontage, 26, true},
        {F::F00511, Col00511::StandardDepth, 27, true},
        {F::F00511, Col00511::StandardLevelCode, 28, false},
        {F::F00511, Col00511::StandardLevel1, 29, true},
        {F::F00511, Col00511::StandardLevel2, 30, true},
        {F::F00511, Col00511::StandardShapeCode, 31, false},
        {F::F00511, Col00511::StandardFrontageRelationCode, 32, false},
        {F::F00511, Col00511::StandardOther, 33, false},
        {F::F00511, Col00511::StandardUse, 34, false},
        {F::F00511, Col00511::LotOther, 35, false},
        {F::F00511, Col00511::BestUse, 36, false},
        {F::F00511, Col00511::PresentUse, 37, false},
        {F::F00511, Col00511::NeighbourhoodFirst, 38, false},
        {F::F00511, Col00511::NeighbourhoodSecond, 39, false},
        {F::F00511, 42, 42, false},
        {F::F00511, 44, 44, true},
        {F::F00511, 43, 43, true},
        {F::F00511, 5, 5, false},

        {F::F00701, Col00701::CityNo, 2, false},
        {F::F00701, Col00701::LotText, 3, false},
        {F::F00701, Col00701::LotNo, 4, false},
        {F::F00701, Col00701::OfficialNoNo, 7, false},
        {F::F00701, Col00701::OfficialNo, 8, false},
        {F::F00701, Col00701::OfficialNo1, 9, false},
        {F::F00701, Col00701::OfficialNo2, 10, false},
        {F::F00701, Col00701::OfficialAreaDiff, 13, false},
        {F::F00701, Col00701::OfficialPrice2, 14, false},
        {F::F00701, Col00701::BenchmarkNoNo, 16, false},
        {F::F00701, Col00701::BenchmarkNo, 17, false},
        {F::F00701, Col00701::BenchmarkNo1, 18, false},
        {F::F00701, Col00701::BenchmarkNo2, 19, false},
        {F::F00701, Col00701::BenchmarkAreaDiff, 22, false},
        {F::F00701, Col00701::BenchmarkPrice2, 23, false},
        {F::F00701, Col00701::Manage1, 24, false},
        {F::F00701, Col00701::Number1, 25, false},
        {F::F00701, Col00701::AreaDiff1, 29, false},
        {F::F00701, Col00701::Manage2, 31, false},
        {F::F00701, Col00701::Number2, 32, false},
        {F::F00701, Col00701::AreaDiff2, 36, false},
        {F::F00701, Col00701::Manage3, 38, false},
        {F::F00701, Col00701::Number3, 39, false},
        {F::F00701, Col00701::AreaDiff3, 43, false},
        {F::F00701, Col00701::IndirectManage, 45, false},
        {F::F00701, Col00701::IndirectNumber, 46, false},
        {F::F00701, Col00701::IndirectAreaDiff, 50, false},
        {F::F00701, Col00701::IndirectNetIncome, 51, false},
        {F::F00701, Col00701::CostManage, 52, false},
        {F::F00701, Col00701::CostNumber, 53, false},
        {F::F00701, Col00701::CostAreaDiff, 57, false},
        {F::F00701, Col00701::CostPrice, 58, false},
        {F::F00701, Col00701::ComparisonPrice, 62, false},
        {F::F00701, 63, 63, false},

        {F::F00702, Col00702::CityNo, 2, false},
        {F::F00702, Col00702::LotText, 3, false},
        {F::F00702, Col00702::LotNo, 4, true},
        {F::F00702, Col00702::StandardSentence, 7, false},
        {F::F00702, Col00702::StandardSentence + 5, 12, false},
        {F::F00702, Col00702::AppraisedSentence, 14, false},
        {F::F00702, Col00702::AppraisedSentence + 5, 19, false},
        {F::F00702, Col00702::IndividualitySentence, 21, false},
        {F::F00702, Col00702::IndividualitySentence + 5, 26, false},

        {F::F00703, 1, 1, false},
        {F::F00703, 4, 4, true},
        {F::F00703, Col00703::SalesReason, 7, false},
        {F::F00703, Col00703::IncomeReason, 14, false},
        {F::F00703, Col00703::CostReason, 21, false},
        {F::F00703, Col00703::CostReason + 5, 26, false},
    };
    // Six pieces explain the + 5 in the table: a sentence starting at column 7 runs to 12, one at
    // 14 to 19 and one at 21 to 26. Another piece count would break these entries.
    EXPECT_EQ(kApoSentencePieces, 6);
    for (ApoLotFile file : kApoAll) {
        // Field k holds "k.5x" (numbers read 0.5 more than the column); three fields beyond the layout.
        QStringList fields;
        for (int k = 1; k <= apoColumns(file) + 3; ++k)
            fields << QString::number(k) + U(".5x");
        QStringList line{fields.join(u',')};
        writeLines(file, line);
        ApoLotFileSet set;
        // Each file is opened alone here, so a row can be read without the others being present.
        ASSERT_TRUE(set.Open(folder(), {file}));
        set.Next();
        const ApoLotRecord &rec = set.Record(file);
        EXPECT_EQ(rec.ColumnCount(), apoColumns(file));
        EXPECT_EQ(rec.State(), ApoLineState::Full);
        // FieldCount is what the line really holds, ColumnCount what the layout has: 186 and 183
        // for 0051.TXT. Surplus fields leave the line Full.
        EXPECT_EQ(rec.FieldCount(), apoColumns(file) + 3);
        for (const Case &c : cases) {
            if (c.file != file)
                continue;
            const QString where = ApoLotFileName(file) + U(" column ") + QString::number(c.partColumn);
            // Fails when a constant is moved without its plain number, before the content checks
            // below give harder messages.
            EXPECT_EQ(c.column, c.partColumn) << where.toStdString();
            EXPECT_EQ(rec.IsNumber(c.column), c.number) << where.toStdString();
            // Number() also works on text columns by reading the leading digits: field 12 holds
            // "12.5x" and gives 12.5. Callers depend on this for the prices in 00701.TXT.
            EXPECT_EQ(rec.Number(c.column), c.partColumn + 0.5) << where.toStdString();
            // A number column keeps no text, so Text() on it is empty even though the field had
            // content; a text column gives back the whole field, the x included.
            EXPECT_EQ(rec.Text(c.column), c.number ? QString() : QString::number(c.partColumn) + U(".5x"))
                << where.toStdString();
        }
        // The line does have a field at this place, but a column past the layout reads as empty
        // and never gives a surplus field.
        EXPECT_EQ(rec.Text(apoColumns(file) + 1), QString()) << "beyond the layout";
    }
}

TEST_F(ApoLotFilesTest, QuotedCommasEmptyColumnsAndTrailingBlanks) {
    // Owner with a quoted comma in column 12: the columns after it keep their places.
    writeLines(ApoLotFile::F0051, {apoLine(ApoLotFile::F0051,
                                           {{3, U("\"Ａ１  \"")},
                                            {4, U("2")},
                                            {12, U("\"山田,太郎\"")},
                                            {13, U("次")},
                                            {29, U("3")},
                                            {183, U("末尾")}},
                                           186)});
    // 00701 holds numbers as text: an empty price column reads 0, a written one its leading number.
    writeLines(ApoLotFile::F00701, {apoLine(ApoLotFile::F00701, {{3, U("Ａ１")}, {4, U(" 2")}, {14, U("12000円")}})});
    ApoLotFileSet set;
    ASSERT_TRUE(set.Open(folder(), {ApoLotFile::F0051, ApoLotFile::F00701}));
    set.Next();
    const Rec0051 &r = set.R0051();
    EXPECT_EQ(r.Text(Col0051::Owner), U("山田,太郎"));
    // Field 13 stands directly after the quoted one. Had the comma in the owner's name split it,
    // this would read 太郎\" or the like and 末尾 would miss column 183.
    EXPECT_EQ(r.Text(13), U("次"));
    EXPECT_EQ(r.Number(Col0051::FloorsAbove), 3);
    EXPECT_EQ(r.Text(Col0051::FireZoneCode), U("末尾"));
    // An empty number column reads 0, so a caller cannot tell it from a written 0 by Number()
    // alone.
    EXPECT_EQ(r.Number(Col0051::AreaB), 0);
    EXPECT_EQ(r.Text(Col0051::RouteName), QString());
    // Text() keeps the trailing blanks that stood inside the quotes; BelongsTo, next, ignores
    // them.
    EXPECT_EQ(r.Text(Col0051::LotText), U("Ａ１  "));
    EXPECT_TRUE(r.BelongsTo(U("Ａ１"), 2));
    EXPECT_FALSE(r.BelongsTo(U("Ａ１"), 3));
    // The lot text must match as a whole: "Ａ" is the start of "Ａ１" and still does not count.
    EXPECT_FALSE(r.BelongsTo(U("Ａ"), 2));
    const Rec00701 &a = set.R00701();
    EXPECT_EQ(a.Number(Col00701::OfficialPrice2), 12000);
    EXPECT_EQ(a.Number(Col00701::BenchmarkPrice2), 0);
    EXPECT_EQ(a.Text(Col00701::BenchmarkPrice2), QString());
    // Field 4 is text in this file and holds " 2" with a leading blank, yet it is compared by
    // value and matches 2.
    EXPECT_TRUE(a.BelongsTo(U("Ａ１"), 2));
    EXPECT_TRUE(set.RowBelongsTo(ApoLotFile::F0051, U("Ａ１"), 2));
}

TEST_F(ApoLotFilesTest, EqualFilesPairLineByLineAndALongerFileKeepsItsRest) {
    writeThreeLots();
    // A fourth line in 00701.TXT is never reached by three rows.
    QStringList longer = threeLots(ApoLotFile::F00701);
    longer << apoLotLine(ApoLotFile::F00701, U("Ｄ"), 4, U("34"));
    writeLines(ApoLotFile::F00701, longer, U("00701.txt"));
    ApoLotFileSet set;
    ASSERT_TRUE(set.Open(folder(), kApoAll));
    const QString lots[] = {U("Ａ"), U("Ｂ"), U("Ｃ")};
    // Open stands before the first line, so Next is called before row 1 is read, and Row() then
    // counts from 1.
    for (int row = 1; row <= 3; ++row) {
        set.Next();
        EXPECT_EQ(set.Row(), row);
        EXPECT_TRUE(set.RowUsable()) << set.RowProblem().toStdString();
        for (ApoLotFile file : kApoAll) {
            EXPECT_EQ(set.Record(file).LineNo(), row);
            EXPECT_EQ(apoMarker(set, file), QString::number(int(file) + 1) + QString::number(row))
                << ApoLotFileName(file).toStdString() << " row " << row;
        }
        // Exactly one lot may match per row: in row 2 that is Ｂ with 2, while Ａ with 1 and Ｃ with
        // 3 must be refused.
        for (int lot = 0; lot < 3; ++lot)
            EXPECT_EQ(set.RowBelongsTo(ApoLotFile::F00702, lots[lot], lot + 1), lot + 1 == row);
    }
}

TEST_F(ApoLotFilesTest, AShorterFileEndsItsReadsWithoutShiftingTheOthers) {
    writeThreeLots();
    // The files now have 3, 2, 3, 2 and 1 lines in the order of kApoAll. Row 2 lacks only
    // 00703.TXT; row 3 lacks 00511.TXT and 00702.TXT too.
    writeLines(ApoLotFile::F00511, threeLots(ApoLotFile::F00511).mid(0, 2));
    writeLines(ApoLotFile::F00702, threeLots(ApoLotFile::F00702).mid(0, 2));
    writeLines(ApoLotFile::F00703, threeLots(ApoLotFile::F00703).mid(0, 1));
    ApoLotFileSet set;
    ASSERT_TRUE(set.Open(folder(), kApoAll));
    set.Next();
    set.Next();
    // 00703.TXT has ended: its read ends quietly, the reasons are empty rather than those of line 1.
    EXPECT_EQ(set.R00703().State(), ApoLineState::End);
    EXPECT_EQ(set.R00703().Text(Col00703::SalesReason), QString());
    EXPECT_TRUE(set.RowUsable());
    EXPECT_TRUE(set.RowBelongsTo(ApoLotFile::F00701, U("Ｂ"), 2));
    set.Next();
    // The files that still have lines stay in step: both markers end in 3, although other files
    // ended earlier.
    EXPECT_EQ(apoMarker(set, ApoLotFile::F0051), U("13"));
    EXPECT_EQ(apoMarker(set, ApoLotFile::F00701), U("33"));
    // 00511.TXT has no line 3: the register row is not written, with its reason in words.
    EXPECT_EQ(set.R00511().State(), ApoLineState::End);
    // The line number of an ended file goes on with the row, so it is 3 here although the last
    // line read was 2. The message below needs it to name the missing line.
    EXPECT_EQ(set.R00511().LineNo(), 3);
    EXPECT_FALSE(set.RowUsable());
    EXPECT_EQ(set.RowProblem(), U("00511.TXT には 3 行目がありません。この行の宅地は取り込みません。"));
    EXPECT_TRUE(set.R0051().BelongsTo(U("Ｃ"), 3));
    // The record's line fits the lot, yet the set refuses it because the row is not usable. Code
    // that writes a lot has to ask the set and not the record alone.
    EXPECT_FALSE(set.RowBelongsTo(ApoLotFile::F0051, U("Ｃ"), 3));
    // 00702.TXT has ended: its line belongs to no lot, even one with an empty lot-number text and number 0.
    EXPECT_EQ(set.R00702().State(), ApoLineState::End);
    EXPECT_FALSE(set.R00702().BelongsTo(QString(), 0));

    // Without 00511.TXT among the files, the same row is usable for the decision's other files.
    ApoLotFileSet approach;
    ASSERT_TRUE(approach.Open(folder(), {ApoLotFile::F00701, ApoLotFile::F00703}));
    approach.Next();
    approach.Next();
    approach.Next();
    EXPECT_TRUE(approach.RowBelongsTo(ApoLotFile::F00701, U("Ｃ"), 3));
}

TEST_F(ApoLotFilesTest, BlankAndShortLinesKeepTheirRowAndCarryNothingOver) {
    writeThreeLots();
    QStringList l00511 = threeLots(ApoLotFile::F00511);
    l00511[1] = QString();
    writeLines(ApoLotFile::F00511, l00511);
    QStringList l0051 = threeLots(ApoLotFile::F0051);
    // 100 of the 183 fields: the owner in 12 is there, the area in 137 is not. The checks on row 3
    // use one of each.
    l0051[2] = apoLine(ApoLotFile::F0051, {{3, U("Ｃ")}, {4, U("3")}, {12, U("短い")}}, 100);
    writeLines(ApoLotFile::F0051, l0051);
    // 00702 line 2 stops after column 10; line 1 has all its pieces.
    QStringList l00702 = threeLots(ApoLotFile::F00702);
    l00702[0] = apoLine(ApoLotFile::F00702, {{3, U("Ａ")}, {4, U("1")}, {11, U("前5")}, {26, U("前末")}});
    l00702[1] = apoLine(ApoLotFile::F00702, {{3, U("Ｂ")}, {4, U("2")}, {7, U("文1")}}, 10);
    writeLines(ApoLotFile::F00702, l00702);
    QStringList l00703 = threeLots(ApoLotFile::F00703);
    l00703[0] = QString();
    writeLines(ApoLotFile::F00703, l00703);

    ApoLotFileSet set;
    ASSERT_TRUE(set.Open(folder(), kApoAll));
    set.Next();
    // A blank 00703 line ends its read quietly; the row stays usable.
    EXPECT_EQ(set.R00703().State(), ApoLineState::Short);
    // A blank line counts as no fields at all, not as one empty field, and the message for row 2
    // gives that same count.
    EXPECT_EQ(set.R00703().FieldCount(), 0);
    EXPECT_TRUE(set.RowUsable());

    set.Next();
    // A blank 00511 line is a line with no fields: the row is not written, the next row still pairs.
    EXPECT_EQ(set.R00511().State(), ApoLineState::Short);
    EXPECT_EQ(set.R00511().Text(Col00511::RegionCentre), QString());
    // The message gives the fields found and those needed, here 0 of 44. It is compared word for
    // word, so a change of wording has to be made here as well.
    EXPECT_EQ(set.RowProblem(),
              U("00511.TXT の 2 行目は項目が 0 個しかありません（44 個必要です）。この行の宅地は取り込みません。"));
    EXPECT_FALSE(set.RowBelongsTo(ApoLotFile::F0051, U("Ｂ"), 2));
    // The short 00702 line still belongs to its lot; the pieces it lacks are empty, not those of line 1.
    EXPECT_EQ(set.R00702().State(), ApoLineState::Short);
    EXPECT_TRUE(set.R00702().BelongsTo(U("Ｂ"), 2));
    EXPECT_EQ(set.R00702().Text(Col00702::StandardSentence), U("文1"));
    EXPECT_EQ(set.R00702().Text(Col00702::StandardSentence + 4), QString());
    EXPECT_EQ(set.R00702().Text(Col00702::IndividualitySentence + 5), QString());

    set.Next();
    EXPECT_EQ(apoMarker(set, ApoLotFile::F00511), U("23"));
    EXPECT_EQ(set.R0051().State(), ApoLineState::Short);
    // What a short line does hold can still be read, and what it lacks reads as empty or 0. The
    // row is refused all the same, so these values are not meant for a register entry.
    EXPECT_EQ(set.R0051().Text(Col0051::Owner), U("短い"));
    EXPECT_EQ(set.R0051().Number(Col0051::AreaA), 0);
    EXPECT_EQ(set.RowProblem(),
              U("0051.TXT の 3 行目は項目が 100 個しかありません（183 個必要です）。この行の宅地は取り込みません。"));
    EXPECT_FALSE(set.RowBelongsTo(ApoLotFile::F0051, U("Ｃ"), 3));
}

TEST_F(ApoLotFilesTest, ARepeatedLotNumberMatchesOnEachOfItsRowsWithThatRowsLines) {
    writeThreeLots();
    QStringList l0051 = threeLots(ApoLotFile::F0051);
    l0051[2] = apoLotLine(ApoLotFile::F0051, U("Ａ"), 1, U("13"));
    writeLines(ApoLotFile::F0051, l0051);
    ApoLotFileSet set;
    ASSERT_TRUE(set.Open(folder(), {ApoLotFile::F0051, ApoLotFile::F00511}));
    QList<int> matched;
    QStringList partners;
    for (int row = 1; row <= 3; ++row) {
        set.Next();
        // The loop runs through to the last row. Stopping at the first match would miss the second
        // line of the same lot.
        if (set.RowBelongsTo(ApoLotFile::F0051, U("Ａ"), 1)) {
            matched << row;
            partners << apoMarker(set, ApoLotFile::F00511);
        }
    }
    EXPECT_EQ(matched, (QList<int>{1, 3}));
    // The partner is the line of the same row, whichever lot it names: marker 23 is on a 00511.TXT
    // line for Ｃ, yet it goes with the second Ａ. RowBelongsTo compares only the file it is given.
    EXPECT_EQ(partners, (QStringList{U("21"), U("23")}));
}

TEST_F(ApoLotFilesTest, AMissingFileOpensNone) {
    writeThreeLots();
    QFile::remove(path(U("APOfficeData/00702.TXT")));
    ApoLotFileSet set;
    // One absent file fails the whole call, although the other four are present, and MissingFile()
    // gives its name for the message.
    EXPECT_FALSE(set.Open(folder(), kApoAll));
    EXPECT_EQ(set.MissingFile(), U("00702.TXT"));
    // Next after a failed Open is allowed and reads nothing: the state stays None, which is
    // neither a short line nor the end of a file.
    set.Next();
    EXPECT_EQ(set.R0051().State(), ApoLineState::None);
    EXPECT_FALSE(set.RowBelongsTo(ApoLotFile::F0051, U("Ａ"), 1));
    // The same object can be opened again with another choice of files. A successful Open clears
    // the name of the missing file.
    ASSERT_TRUE(set.Open(folder(), {ApoLotFile::F0051, ApoLotFile::F00511}));
    EXPECT_EQ(set.MissingFile(), QString());
    set.Next();
    EXPECT_TRUE(set.RowBelongsTo(ApoLotFile::F0051, U("Ａ"), 1));
}

} // namespace
} // namespace doza::test
