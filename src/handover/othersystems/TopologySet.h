#pragma once
// The topology system's six-file text set beside its standard-lot file: where each file lies and how each is
// cut into fields. The appraiser, factor-name and comparison-table files are cut line by line through the
// quoted-line placeholders; the income-price file line by line with SplitQuotedCsvLine; the sentence file item
// by item, so a quoted sentence may hold commas and line breaks. The first line of every file is its header.
#include <QString>
#include <QStringList>
#include <memory>

namespace doza {

class ClsTextFile;

enum class TopologyFile { Standard, Comparison, FactorNames, Appraisers, Sentences, IncomePrices };
// The six files in the order the import looks for them.
inline constexpr TopologyFile kTopologyFiles[] = {TopologyFile::Standard,    TopologyFile::Comparison,
                                                  TopologyFile::FactorNames, TopologyFile::Appraisers,
                                                  TopologyFile::Sentences,   TopologyFile::IncomePrices};

// "*標準宅地.txt", "*比準表.txt", "*要因名.txt", "*評価員.txt", "*文書登録.txt", "*収益価格.txt".
QString TopologyFilePattern(TopologyFile file);
// Fields of one record: 219, 64, 28, 8, 12, 28.
int TopologyFieldCount(TopologyFile file);

// The first file of the folder, in the order the folder lists its files, whose name matches the pattern ("*"
// any characters, letter case ignored); the full path, or the empty text when none matches.
QString FindSetFile(const QString &folder, const QString &pattern);
// The set's file of that kind in the folder of the chosen standard-lot file.
QString FindTopologyFile(const QString &standardFile, TopologyFile file);

// Fields of a line, first at index 0: a comma outside double quotes ends a field; a field that begins and ends
// with a quote loses them and its doubled quotes become one. An empty line has no fields; a line ending in a
// comma has an empty last field.
QStringList SplitQuotedCsvLine(const QString &line);
// Fields of a line of the placeholder-cut files: escaped, every quote removed, split at the commas, the
// placeholders turned back in every field after the first (a quote inside a text closes it only before a
// comma or at the line end). An empty line has no fields.
QStringList CutTopologyLine(const QString &line);

// Field positions (from 0).
namespace topo_appraiser {
enum : int { Code = 0, Prefecture, Name, Office, Tel, Fax, Address, Qualification };
}
namespace topo_sentence {
enum : int {
    LotNo = 0,
    Case1,
    Case2,
    Case3,
    AveragePrice,
    ComparisonPrice,
    ComparisonReason,
    CostReason,
    StandardReason,
    StandardPrice,
    AppraisedReason,
    Market
};
}
namespace topo_income {
enum : int {
    LotNo = 0,
    Method,
    DirectRent,
    DirectDeposits,
    DirectGross,
    DirectExpenses,
    DirectNet,
    DirectBuildingNet,
    DirectStandardNet,
    DirectCorrected,
    DirectCorrectedM2,
    DirectRate,
    DirectPrice,
    DirectPriceM2,
    Location,
    IndirectNet,
    IndirectCorrectedNet,
    Circumstance,
    TimeCorrection,
    Standardization,
    Standardized,
    AreaDifference,
    IndirectStandardNet,
    IndirectRate,
    IndirectPrice,
    IncomePrice,
    Reason,
    CaseNo
};
}
namespace topo_comparison {
enum : int { SlotTitle = 0, District = 1, Kind = 2, Sequence = 63 };
// Grade i (1 to 20): its label, code and data.
inline int GradeLabel(int i) {
    return 3 + 3 * (i - 1);
}
inline int GradeCode(int i) {
    return 4 + 3 * (i - 1);
}
inline int GradeData(int i) {
    return 5 + 3 * (i - 1);
}
} // namespace topo_comparison

// Reads one file of the set (not the standard-lot file) record by record, cut as its kind is cut. The header
// line is read on Open. Blank lines (and, in the sentence file, a blank line between records) are passed over.
class TopologyFileReader {
public:
    TopologyFileReader();
    ~TopologyFileReader();
    TopologyFileReader(const TopologyFileReader &) = delete;
    TopologyFileReader &operator=(const TopologyFileReader &) = delete;

    // False when the file cannot be opened, or holds a NUL or bytes that are no CP932 text (OpenFault then
    // names the file and the line).
    bool Open(const QString &path, TopologyFile kind);
    // Why the last Open failed, for the user; empty when the file could not be opened at all.
    const QString &OpenFault() const { return m_openFault; }
    void Close();
    // The header line cut as the records are (the sentence file's header line by the placeholder cut).
    const QStringList &Header() const { return m_header; }
    // The next record; false at the end. A record may hold fewer or more fields than the kind's count, except
    // in the sentence file, which always gives twelve items.
    bool Next(QStringList &fields);
    // The sentence file ended inside a record (its items are lost); false for the other kinds.
    bool Truncated() const { return m_truncated; }
    // The items read of the record the file cut short (empty when none was).
    const QStringList &CutRecord() const { return m_cut; }
    // Records given so far.
    int RecordNo() const { return m_records; }

private:
    bool nextItems(QStringList &fields);

    std::unique_ptr<ClsTextFile> m_file;
    QString m_openFault;
    TopologyFile m_kind = TopologyFile::Appraisers;
    QStringList m_header;
    int m_records = 0;
    bool m_truncated = false;
    QStringList m_cut;
};

} // namespace doza
