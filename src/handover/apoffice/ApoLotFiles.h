#pragma once
// The five lot files of an APOffice set (0051.TXT, 00511.TXT, 00701.TXT, 00702.TXT, 00703.TXT): one line per
// standard lot, line n of every file belonging to row n of the lot grid. Each reader takes the next line of its
// file into its record; the file set reads one line of each open file per row so that the pairing never slips,
// whatever a file holds.
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include "handover/othersystems/QuotedLine.h"

namespace doza {

enum class ApoLotFile { F0051, F00511, F00701, F00702, F00703 };

// "0051.TXT" and so on.
QString ApoLotFileName(ApoLotFile file);

// How the last read of a record went.
enum class ApoLineState {
    None,  // nothing read yet
    Full,  // a line with at least the layout's fields
    Short, // a line with fewer fields (a blank line has none); the missing columns are empty or 0
    End,   // no line left; every column is empty or 0
};

// One record per file, one value per column (columns counted from 1): a text column holds its field unchanged,
// a number column the field's leading number.
class ApoLotRecord {
public:
    explicit ApoLotRecord(ApoLotFile file);

    ApoLotFile File() const { return m_file; }
    int ColumnCount() const { return int(m_isNumber.size()) - 1; }
    bool IsNumber(int column) const;

    // The text of a text column; the empty text for a number column or a column outside the layout.
    QString Text(int column) const;
    // The value of a number column; for a text column its leading number (00701.TXT holds its numbers as text).
    double Number(int column) const;

    ApoLineState State() const { return m_state; }
    // The line number of the last read (from 1); at the end, the number the missing line would have had.
    int LineNo() const { return m_lineNo; }
    // Fields the last line had (before columns beyond the layout were dropped).
    int FieldCount() const { return m_fieldCount; }

    // Columns 3 and 4 (0051, 00701, 00702): the lot-number text without trailing blanks equals lotText and the
    // lot number equals lotNo2. A line that ended before column 4, or no line at all, belongs to no lot.
    bool BelongsTo(const QString &lotText, double lotNo2) const;

    // Every column from the fields of one line; columns the line lacks become empty or 0, so a short line never
    // keeps values of the line before it.
    void Fill(const QStringList &fields, int lineNo);
    // No line left: every column empty or 0.
    void SetEnd(int lineNo);

private:
    ApoLotFile m_file;
    std::vector<bool> m_isNumber; // index 0 unused
    std::vector<QString> m_texts;
    std::vector<double> m_numbers;
    ApoLineState m_state = ApoLineState::None;
    int m_lineNo = 0;
    int m_fieldCount = 0;
};

struct Rec0051 : ApoLotRecord {
    Rec0051() : ApoLotRecord(ApoLotFile::F0051) {}
};
struct Rec00511 : ApoLotRecord {
    Rec00511() : ApoLotRecord(ApoLotFile::F00511) {}
};
struct Rec00701 : ApoLotRecord {
    Rec00701() : ApoLotRecord(ApoLotFile::F00701) {}
};
struct Rec00702 : ApoLotRecord {
    Rec00702() : ApoLotRecord(ApoLotFile::F00702) {}
};
struct Rec00703 : ApoLotRecord {
    Rec00703() : ApoLotRecord(ApoLotFile::F00703) {}
};

// The readers: the next line of a file the caller opened into the file's record. A line past the end or with
// fewer fields is not an error here (00702.TXT and 00703.TXT end such a read quietly); the record's state says
// what was read.
void InPut_0051(QuotedLineReader &file, Rec0051 &rec);
void Input_00511(QuotedLineReader &file, Rec00511 &rec);
void Input_00701(QuotedLineReader &file, Rec00701 &rec);
void Input_00702(QuotedLineReader &file, Rec00702 &rec);
void Input_00703(QuotedLineReader &file, Rec00703 &rec);

// The columns the converters use (the rest are read and not used).
namespace Col0051 {
enum : int {
    PrefCode = 1,
    CityNo = 2,
    LotText = 3,
    LotNo = 4,
    AppraiserNo = 5,
    Address = 9,
    ResidenceDisplay = 10,
    Owner = 12,
    StructureCode = 27,
    StructureOther = 28,
    FloorsAbove = 29,
    FloorsBelow = 30,
    IndividualityRate = 45,
    RoadDirectionCode = 103,
    RoadWidth = 104,
    PavementCode = 107,
    RoadKindCode = 108,
    RouteName = 109,
    RoadSystemCode = 110,
    StationLine = 112,
    StationName = 113,
    StationDistance = 115,
    StationDistance2 = 116,
    BusStop = 118,
    BusStopDistance = 120,
    BusStopDistance2 = 121,
    CommerceCentre = 124,
    CommerceCentreDistance = 125,
    MainRoad = 126,
    MainRoadDistance = 127,
    WaterSupplyCode = 131,
    CityGasCode = 132,
    SewerageCode = 133,
    NuisanceFacility = 134,
    AreaA = 137,
    AreaB = 138,
    AreaDeducted = 139,
    Frontage = 140,
    Depth = 141,
    LevelCode = 142,
    Level1 = 143,
    Level2 = 144,
    ShapeCode = 148,
    FrontageRelationCode = 149,
    PlanningAreaCode = 162,
    UseDistrictCode = 163,
    CoverageRatio = 179,
    FloorAreaRatio = 181,
    BaseFloorAreaRatio = 182,
    FireZoneCode = 183,
};
}
namespace Col00511 {
enum : int {
    EnvironmentOther = 6,
    LotOtherRemark = 7,
    StandardPrice = 14,
    AppraisedPrice = 15,
    StreetOther = 16,
    RegionCentre = 17,
    RegionCentreDistance = 18,
    TrafficOther = 19,
    NaturalStateCode = 20,
    ReadjustmentCode = 21,
    BusinessKindCode = 22,
    BusinessKindText = 23,
    AdministrativeOther = 24,
    StandardSize = 25,
    StandardFrontage = 26,
    StandardDepth = 27,
    StandardLevelCode = 28,
    StandardLevel1 = 29,
    StandardLevel2 = 30,
    StandardShapeCode = 31,
    StandardFrontageRelationCode = 32,
    StandardOther = 33,
    StandardUse = 34,
    LotOther = 35,
    BestUse = 36,
    PresentUse = 37,
    NeighbourhoodFirst = 38,
    NeighbourhoodSecond = 39,
};
}
namespace Col00701 {
enum : int {
    CityNo = 2,
    LotText = 3,
    LotNo = 4,
    OfficialNoNo = 7,
    OfficialNo = 8,
    OfficialNo1 = 9,
    OfficialNo2 = 10,
    OfficialAreaDiff = 13,
    OfficialPrice2 = 14,
    BenchmarkNoNo = 16,
    BenchmarkNo = 17,
    BenchmarkNo1 = 18,
    BenchmarkNo2 = 19,
    BenchmarkAreaDiff = 22,
    BenchmarkPrice2 = 23,
    Manage1 = 24,
    Number1 = 25,
    AreaDiff1 = 29,
    Manage2 = 31,
    Number2 = 32,
    AreaDiff2 = 36,
    Manage3 = 38,
    Number3 = 39,
    AreaDiff3 = 43,
    IndirectManage = 45,
    IndirectNumber = 46,
    IndirectAreaDiff = 50,
    IndirectNetIncome = 51,
    CostManage = 52,
    CostNumber = 53,
    CostAreaDiff = 57,
    CostPrice = 58,
    ComparisonPrice = 62,
};
}
namespace Col00702 {
enum : int {
    CityNo = 2,
    LotText = 3,
    LotNo = 4,
    StandardSentence = 7,
    AppraisedSentence = 14,
    IndividualitySentence = 21
};
}
namespace Col00703 {
enum : int { SalesReason = 7, IncomeReason = 14, CostReason = 21 };
}
// Each sentence of 00702.TXT and each reason of 00703.TXT arrives in this many pieces from its first column.
inline constexpr int kApoSentencePieces = 6;

// The lot files a converter needs, read in step: Next reads one line of every open file, in the order of
// ApoLotFile, so that after n calls every record holds line n of its file.
class ApoLotFileSet {
public:
    ApoLotFileSet();
    ~ApoLotFileSet();
    ApoLotFileSet(const ApoLotFileSet &) = delete;
    ApoLotFileSet &operator=(const ApoLotFileSet &) = delete;

    // Opens the files in the folder (names found regardless of letter case). When one is missing or cannot be
    // opened, none stays open and MissingFile names it.
    bool Open(const QString &folder, const std::vector<ApoLotFile> &files);
    void Close();
    QString MissingFile() const { return m_missing; }

    // Reads the next row; the rows count from 1.
    void Next();
    int Row() const { return m_row; }

    const ApoLotRecord &Record(ApoLotFile file) const;
    const Rec0051 &R0051() const { return m_r0051; }
    const Rec00511 &R00511() const { return m_r00511; }
    const Rec00701 &R00701() const { return m_r00701; }
    const Rec00702 &R00702() const { return m_r00702; }
    const Rec00703 &R00703() const { return m_r00703; }

    // The row can be written from: every open file among 0051.TXT, 00511.TXT and 00701.TXT gave a full line
    // (00702.TXT and 00703.TXT end a short read quietly, their missing pieces empty).
    bool RowUsable() const;
    // The row is usable and the key file's line belongs to the lot.
    bool RowBelongsTo(ApoLotFile keyFile, const QString &lotText, double lotNo2) const;
    // Why the row is not usable, in words for the user; empty when it is.
    QString RowProblem() const;

private:
    bool isOpen(ApoLotFile file) const;

    std::array<std::unique_ptr<QuotedLineReader>, 5> m_files;
    Rec0051 m_r0051;
    Rec00511 m_r00511;
    Rec00701 m_r00701;
    Rec00702 m_r00702;
    Rec00703 m_r00703;
    int m_row = 0;
    QString m_missing;
};

} // namespace doza
