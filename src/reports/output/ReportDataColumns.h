#pragma once
// The 257 columns of the appraisal report data (様式1 to 様式4, one row per standard site that is not a child
// site): their headings, the record each one draws from and the rule that turns the stored values into the
// cell. The rules are pure: they read one site's values, the work file's common rows and the settings.
#include <QHash>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

namespace doza {

struct SettingsRecord;

// Where a column's value comes from. Site* sources are the site's rows of the main query (one per table).
enum class DataSource {
    None,
    Title,     // SI_01 主テーブル 頁番号 1
    Cover,     // SI_10 主テーブル
    Condition, // SI_10 サブテーブル 頁番号 1
    Lot,       // SI_04 key and the master's print name
    Register,  // register 主テーブル
    RegText,   // register サブテーブル
    Sales,     // SI_05
    Income,    // SI_06
    Cost,      // SI_07
    Point,     // SI_08
    Decision,  // SI_09
    Summary,   // SI_00
};

enum class DataRule {
    Field, // the stored value, number cells with the column's places
    IssueNo,
    IssueDate,
    Qualification,
    PriceDate,
    ConditionText, // field = the item
    SiteNumber,
    Location,
    CaseLocation, // arg = slot
    YearMonth,    // field = year, field2 = month
    CostMethod,
    OneDecimal, // the cost factors' one-decimal rule
    Area81,
    PointNumber,
    BenchNumber,
    BreakdownText,
    TimeDiff,
    StdDiff, // field2 = the breakdown text of the column before
    AreaBreakdown,
    AreaDiff,
    Sentence,
    IndividualityRate,
    IndividualityText,
    Width,
    StationName,
    Distance, // field = the place (最寄駅, ...)
    DistanceKind,
    StdArea,
    FrontDepth, // field = 標準間口 ...; field2 = the parcel's prefix (標準 or 対象)
    HeightDiff, // field2 = the parcel's prefix
    SubjectArea,
    SubjectShape,
    UseStructure,
};

// Columns that a site's own figures leave empty.
enum class DataGuard { None, IncomeA, IncomeAB, Cost, Official, Benchmark };

struct ReportDataColumn {
    QString heading;
    DataSource source = DataSource::None;
    QString field;
    QString field2;
    int places = 0;
    DataRule rule = DataRule::Field;
    DataGuard guard = DataGuard::None;
    int arg = 0;
};

// The 257 columns in grid order (element 0 is column 1).
const std::vector<ReportDataColumn> &AppraisalDataColumns();

// The fields each site table must deliver for the columns (the main query's select list).
std::map<DataSource, QStringList> AppraisalDataFields();

// One site's values: per source, field name (as the columns spell it, compared folded) → value. A source
// without a row simply has no values.
class SiteValues {
public:
    void set(DataSource source, const QString &field, const QVariant &value);
    QVariant value(DataSource source, const QString &field) const;
    QString text(DataSource source, const QString &field) const;  // Nz_Str
    double number(DataSource source, const QString &field) const; // Nz_Num
    bool has(DataSource source, const QString &field) const;
    void clearSource(DataSource source);

private:
    QHash<QString, QVariant> m_values;
};

// What the composing needs beyond the site's rows.
struct AppraisalDataContext {
    bool locationWithCity = true;   // the screen's check box
    QString masterPrintName;        // 印刷内容 of the site's municipality (set per site)
    bool caseValuesPresent = false; // whether 取引宅地２ holds any row
    // (管理１ + "\x1f" + 管理２) → {prefecture code, municipality code}
    QHash<QString, std::pair<double, double>> caseCodes;
};

struct DataCell {
    QString text;
    bool number = false;
    int places = 0;
    bool operator==(const DataCell &) const = default;
};

// The cell of a column for a site. The common rows (title, condition) are given as sources of `site`.
DataCell ComposeDataCell(const ReportDataColumn &column, const SiteValues &site, const AppraisalDataContext &ctx,
                         const SettingsRecord &settings);

// The field cell of a stored value: empty for Null and for a value whose text trims to "0"; a number cell
// for a numeric value.
DataCell FieldCell(const QVariant &value, int places);

// " name" / " no1" / "-no2" joined, first character dropped.
QString SiteNumberJoin(const QString &name, double no1, double no2);
// A benchmark number: the municipality name with its prefecture kind, then " no1" and "-no2" when not 0.
QString BenchNumberText(const QString &name, double no1, double no2);

QString CaseCodesKey(const QString &key1, double key2);

} // namespace doza
