/*
 * Turns the listing files of the staging folder into rows of the case grids. RunApoListStep
 * matches a reader with its grid; the reader goes through startReading, then turns lines into rows
 * until the file ends or an item fails. The point files share inputPoints, the area files share
 * inputAreas, and paired files are joined by line position through nextOfPair, without comparing
 * keys. A failure is recorded by SetFile::fail and travels up as false.
 */
#include "handover/apoffice/ApoListFiles.h"

#include <QDir>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <optional>

#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "grid/ListColumns.h"
#include "handover/othersystems/QuotedLine.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Header texts per grid; every column is text, as the readers put what the files hold.
const std::vector<const char16_t *> &headersOf(ApoCaseGrid which) {
    // The value of ApoCaseGrid is the index here. The length of an entry becomes the grid's column
    // count, so it must reach the highest column a reader writes: 15 for the 0071.TXT pair, 18 for
    // the JIREI41.TXT pair.
    static const std::array<std::vector<const char16_t *>, kApoCaseGridCount> headers{{
        {u"取引事例番号", u"番号", u"所在", u"地積", u"コード", u"取引", u"年", u"月", u"取引価格", u"事情補正",
         u"時点修正", u"建付減価", u"標準化", u"推定価格"},
        {u"直接法事例番号", u"番号", u"総収益", u"総費用", u"純収益", u"建物帰属", u"標準画地", u"未収入期間", u"単価",
         u"r", u"g", u"還元利回", u"α", u"収益価格", u"地積"},
        {u"間接法事例番号", u"番号", u"所在", u"純収益", u"α", u"未収入期間", u"事情補正", u"時点修正", u"標準化"},
        {u"造成事例番号", u"番号", u"素地の取得原価", u"事情補正", u"時点修正", u"計", u"造成工事費", u"事情補正",
         u"時点修正", u"計", u"付帯費用", u"事情補正", u"時点修正", u"計", u"有効宅地化率補正", u"計", u"再調達原価",
         u"熟成度"},
        {u"コード", u"標準地事例番号", u"番号", u"番号", u"ｺｰﾄﾞ", u"和暦", u"年", u"月", u"価格", u"時点修正",
         u"標準化", u"街路", u"交通", u"環境", u"画地", u"行政"},
        {u"標準地", u"番号", u"街路", u"交通", u"環境", u"行政", u"他"},
        {u"コード", u"基準事例番号", u"番号", u"番号", u"ｺｰﾄﾞ", u"和暦", u"年", u"月", u"価格", u"時点修正", u"標準化",
         u"街路", u"交通", u"環境", u"画地", u"行政"},
        {u"標準地", u"番号", u"街路", u"交通", u"環境", u"行政", u"他"},
    }};
    return headers[size_t(which)];
}

int addRow(GridModel &grid) {
    grid.SetMaxRows(grid.MaxRows() + 1);
    return grid.MaxRows();
}

// One listing file read line by line; it keeps its name and line number for the failure words.
class SetFile {
public:
    SetFile(const QString &folder, const char *name) : m_name(QString::fromLatin1(name)) {
        m_path = QDir(folder).filePath(m_name);
    }
    bool Exists() const { return FileExists(m_path); }
    bool Open(ApoListFailure *failure) {
        if (m_reader.Open(m_path))
            return true;
        return fail(failure, 53, U("%1 を開けません。").arg(m_name));
    }
    bool Next() { return m_reader.Next(m_fields); }
    int LineNo() const { return m_reader.LineNo(); }
    const QString &Name() const { return m_name; }

    // Items count from 1 and the field list from 0, so item 35 is field 34. An item the line is
    // too short to have comes back as empty text.
    QString Text(int item) const { return FieldOr(m_fields, item - 1); }
    // An item that must hold a number: an empty item or any other text fails the listing.
    std::optional<double> Number(int item, ApoListFailure *failure) const {
        const QString text = Text(item);
        if (const auto value = CDblText(text))
            return value;
        fail(failure, 13,
             text.trimmed().isEmpty()
                 ? U("%1 の %2 行目の %3 番目の項目が空です（数値が必要です）。").arg(m_name).arg(LineNo()).arg(item)
                 : U("%1 の %2 行目の %3 番目の項目「%4」は数値ではありません。")
                       .arg(m_name)
                       .arg(LineNo())
                       .arg(item)
                       .arg(text));
        return std::nullopt;
    }

    // The false it returns lets a caller record the failure and leave in one statement; without a
    // place for the words, the false alone ends the reading.
    static bool fail(ApoListFailure *failure, int number, const QString &description) {
        if (failure)
            *failure = {number, description};
        return false;
    }

private:
    QString m_name;
    QString m_path;
    QuotedLineReader m_reader;
    QStringList m_fields;
};

// A reader empties its grid, then reads only when all its files are there.
enum class Start { Absent, Open, Failed };
Start startReading(GridModel &grid, std::initializer_list<SetFile *> files, ApoListFailure *failure) {
    // Emptying comes before the file checks, so a missing or unopenable file leaves no rows of an
    // earlier listing behind.
    grid.SetMaxRows(0);
    // All files are looked for before one is opened: a pair with one file missing counts as
    // absent, not as a failure.
    for (SetFile *f : files)
        if (!f->Exists())
            return Start::Absent;
    for (SetFile *f : files)
        if (!f->Open(failure))
            return Start::Failed;
    return Start::Open;
}

// The second file of a pair must have a line for every line of the first.
bool nextOfPair(SetFile &first, SetFile &second, ApoListFailure *failure) {
    if (second.Next())
        return true;
    return SetFile::fail(failure, 62,
                         U("%1 には %2 行目がありません（%3 より行が少ない）。")
                             .arg(second.Name())
                             .arg(first.LineNo())
                             .arg(first.Name()));
}

// 0052.TXT and 0053.TXT share their layout.
bool inputPoints(const QString &folder, const char *name, GridModel &grid, ApoListFailure *failure) {
    using namespace ApoPointCol;
    SetFile file(folder, name);
    // An absent file answers true, and only a file that would not open answers false. The other
    // readers begin the same way.
    if (const Start start = startReading(grid, {&file}, failure); start != Start::Open)
        return start == Start::Absent;
    while (file.Next()) {
        // The date is checked before the row is added, so a line whose item 35 is not a number
        // leaves no row.
        const auto date = file.Number(35, failure);
        if (!date)
            return false;
        const int row = addRow(grid);
        for (int c = NoNo; c <= No2; ++c)
            grid.SetText(c, row, file.Text(c + 1));
        // With a date of 0 the era, year and month cells are not written, while the price and the
        // differences still are.
        if (*date != 0) {
            // Padding to eight digits makes the cuts below fall on year, month and day: 20240701
            // gives 2024, 07 and 01, and the era is asked for 2024/07/01.
            const QString digits = VbFormat(std::floor(*date), U("00000000"));
            const QString year = digits.mid(0, 4), month = digits.mid(4, 2), day = digits.mid(6, 2);
            const QString era = Format_Wareki(year + u'/' + month + u'/' + day, U("GGG"));
            long code = 0;
            try {
                code = Mst001_CodeByName(era);
            } catch (const DbError &e) {
                // An era master that cannot be read fails the listing, as an unreadable item does.
                return SetFile::fail(failure, int(e.number), e.description);
            }
            grid.SetText(EraCode, row, CStr(code));
            grid.SetText(EraName, row, era);
            // The era's code serves as the offset from the western year: if the code is 2018, the
            // year 2024 is written as 6.
            grid.SetText(Year, row, CStr(Val(year) - code));
            grid.SetText(Month, row, CStr(Val(month)));
        }
        grid.SetText(Price, row, file.Text(21));
        grid.SetText(TimeCorrection, row, file.Text(42));
        grid.SetText(Standardization, row, file.Text(46));
        grid.SetText(Street, row, file.Text(47));
        grid.SetText(Traffic, row, file.Text(48));
        // Item 52 follows the five differences with no column of its own; it is added to the environment
        // difference, so that the differences still sum to the standardization.
        const QString env = file.Text(49), extra = file.Text(52);
        // With item 52 blank the environment text is kept as read; otherwise the sum replaces it,
        // so -2 and 1 give -1.
        grid.SetText(Environment, row, Trim(extra).isEmpty() ? env : CStr(Val(env) + Val(extra)));
        grid.SetText(Lot, row, file.Text(50));
        grid.SetText(Administrative, row, file.Text(51));
    }
    return true;
}

// 0061.TXT and 0062.TXT: one line per factor group of a standard lot, collected in the lot's row.
bool inputAreas(const QString &folder, const char *name, GridModel &grid, ApoListFailure *failure) {
    using namespace ApoAreaCol;
    SetFile file(folder, name);
    if (const Start start = startReading(grid, {&file}, failure); start != Start::Open)
        return start == Start::Absent;
    while (file.Next()) {
        // Lines whose item 6 is not 0 are passed over before items 4 and 5 are read, so a bad
        // number there cannot fail the listing.
        const auto taken = file.Number(6, failure);
        if (!taken)
            return false;
        if (*taken != 0)
            continue;
        const auto lotNo = file.Number(4, failure);
        if (!lotNo)
            return false;
        const auto group = file.Number(5, failure);
        if (!group)
            return false;
        const QString lotText = RTrimBlanks(file.Text(3));
        // The same whole number serves the search and the cell, as FindApoCaseRow compares numbers
        // for exact equality.
        const double whole = std::floor(*lotNo);
        // The lot's first line makes the row and later ones add to it, wherever they stand in the
        // file. If a group comes twice for a lot, the later line overwrites the earlier
        // difference.
        int row = FindApoCaseRow(grid, lotText, whole);
        if (row == 0)
            row = addRow(grid);
        grid.SetText(LotText, row, lotText);
        grid.SetText(LotNo, row, CStr(whole));
        // 0 means the line has no difference to store. The row exists by now all the same, so a
        // lot with only such lines is listed with empty differences.
        int column = 0;
        switch (int(std::floor(*group))) {
        case 1:
            column = Street;
            break;
        case 2:
            column = Traffic;
            break;
        case 3:
            column = Environment;
            break;
        case 5:
            column = Administrative;
            break;
        case 6:
            column = Other;
            break;
        default: // 4 (画地) and any other group: no difference column
            break;
        }
        if (column)
            grid.SetText(column, row, file.Text(19));
    }
    return true;
}

} // namespace

void SetupApoCaseGrid(GridModel &grid, ApoCaseGrid which) {
    const auto &headers = headersOf(which);
    std::vector<ListColumn> columns;
    for (const char16_t *h : headers)
        columns.push_back({h, 10, -1});
    SetUpListColumns(grid, columns.data(), int(columns.size()), 0);
    grid.SetMaxRows(0);
}

ApoCaseGrids::ApoCaseGrids() {
    for (int i = 0; i < kApoCaseGridCount; ++i) {
        m_grids[size_t(i)] = std::make_unique<GridModel>();
        SetupApoCaseGrid(*m_grids[size_t(i)], ApoCaseGrid(i));
    }
}

// GridModel is complete only here, the header merely naming it, and unique_ptr needs the complete
// type to delete the grids.
ApoCaseGrids::~ApoCaseGrids() = default;

GridModel &ApoCaseGrids::Grid(ApoCaseGrid which) {
    return *m_grids[size_t(which)];
}

const GridModel &ApoCaseGrids::Grid(ApoCaseGrid which) const {
    return *m_grids[size_t(which)];
}

// Only the row counts are set; the grid objects stay, so references taken through Grid remain
// valid.
void ApoCaseGrids::Empty() {
    for (auto &grid : m_grids)
        grid->SetMaxRows(0);
}

int FindApoCaseRow(const GridModel &grid, const QString &key, double number) {
    const QString wanted = RTrimBlanks(key);
    // Leading blanks in the key count, and the number must match exactly. A cell with no leading
    // number reads as 0 and so matches a search for 0.
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (RTrimBlanks(grid.GetText(1, row)) == wanted && Val(grid.GetText(2, row)) == number)
            return row;
    }
    return 0;
}

bool Input_0052(const QString &folder, GridModel &grid, ApoListFailure *failure) {
    return inputPoints(folder, "0052.TXT", grid, failure);
}

bool Input_0053(const QString &folder, GridModel &grid, ApoListFailure *failure) {
    return inputPoints(folder, "0053.TXT", grid, failure);
}

bool Input_0061(const QString &folder, GridModel &grid, ApoListFailure *failure) {
    return inputAreas(folder, "0061.TXT", grid, failure);
}

bool Input_0062(const QString &folder, GridModel &grid, ApoListFailure *failure) {
    return inputAreas(folder, "0062.TXT", grid, failure);
}

bool Input_0071_0072(const QString &folder, GridModel &grid, ApoListFailure *failure) {
    SetFile a(folder, "0071.TXT"), b(folder, "0072.TXT");
    if (const Start start = startReading(grid, {&a, &b}, failure); start != Start::Open)
        return start == Start::Absent;
    // Column by column: the 0072.TXT item, and last the area from 0071.TXT.
    static constexpr int kItems72[] = {3, 4, 45, 46, 47, 48, 49, 50, 51, 28, 32, 52, 35, 54};
    while (a.Next()) {
        if (!nextOfPair(a, b, failure))
            return false;
        const int row = addRow(grid);
        // Fourteen items fill columns 1 to 14, from item 3 in column 1 to item 54 in column 14. A
        // further item in the list would land in column 15 and be overwritten by the area.
        int column = 1;
        for (int item : kItems72)
            grid.SetText(column++, row, b.Text(item));
        grid.SetText(15, row, a.Text(26));
    }
    return true;
}

bool Input_JIREI41(const QString &folder, GridModel &grid, ApoListFailure *failure) {
    SetFile a(folder, "JIREI41.TXT"), b(folder, "JIREI42.TXT");
    if (const Start start = startReading(grid, {&a, &b}, failure); start != Start::Open)
        return start == Start::Absent;
    struct Source {
        bool second; // JIREI42.TXT
        int item;
    };
    // Columns 1 to 14, 16 to 18; column 15 is the rate of JIREI42 item 38.
    static constexpr Source kColumns[] = {{false, 1},   {false, 2},   {false, 39},  {false, 45},  {false, 40},
                                          {false, 46},  {false, 123}, {false, 126}, {false, 128}, {true, 35},
                                          {true, 30},   {true, 33},   {true, 116},  {true, 36},   {true, 0},
                                          {false, 133}, {true, 39},   {true, 40}};
    while (a.Next()) {
        if (!nextOfPair(a, b, failure))
            return false;
        // Read before the row is added, so an unreadable rate leaves no half-filled row. An empty
        // item fails here, while 0 is accepted.
        const auto rate = b.Number(38, failure);
        if (!rate)
            return false;
        const int row = addRow(grid);
        int column = 1;
        for (const Source &s : kColumns) {
            // Item 0 marks the column this loop leaves alone; the count still moves past it, which
            // keeps the last three entries in columns 16 to 18.
            if (s.item)
                grid.SetText(column, row, (s.second ? b : a).Text(s.item));
            ++column;
        }
        // The rate is divided by 100 for the grid, 85 becoming 0.85; a rate of 0 leaves column 15
        // unwritten.
        if (*rate != 0)
            grid.SetText(15, row, CStr(*rate / 100));
    }
    return true;
}

const std::vector<ApoListStep> &ApoListOrder() {
    // Each step fills a grid of its own and reads no other, so repeating a failed one does not
    // disturb what earlier steps listed.
    static const std::vector<ApoListStep> order{ApoListStep::D0071_0072, ApoListStep::JIREI41, ApoListStep::D0052,
                                                ApoListStep::D0061,      ApoListStep::D0053,   ApoListStep::D0062};
    return order;
}

bool RunApoListStep(ApoListStep step, const QString &folder, ApoCaseGrids &grids, ApoListFailure *failure) {
    switch (step) {
    case ApoListStep::D0071_0072:
        return Input_0071_0072(folder, grids.Grid(ApoCaseGrid::DirectIncome), failure);
    case ApoListStep::JIREI41:
        return Input_JIREI41(folder, grids.Grid(ApoCaseGrid::Development), failure);
    case ApoListStep::D0052:
        return Input_0052(folder, grids.Grid(ApoCaseGrid::OfficialPoint), failure);
    case ApoListStep::D0061:
        return Input_0061(folder, grids.Grid(ApoCaseGrid::OfficialArea), failure);
    case ApoListStep::D0053:
        return Input_0053(folder, grids.Grid(ApoCaseGrid::BenchmarkPoint), failure);
    case ApoListStep::D0062:
        break;
    }
    return Input_0062(folder, grids.Grid(ApoCaseGrid::BenchmarkArea), failure);
}

} // namespace doza
