/*
 * Reads the lot files side by side: one call of ApoLotFileSet::Next moves each open file on by one
 * line and loads it into that file's record. A static layout decides whether Fill keeps a column's
 * text or takes its leading number. Open comes first, then one Next per grid row, then RowUsable
 * or RowBelongsTo before values are used. A short or missing line is no error while reading; it
 * becomes the record's state, from which RowProblem judges the row.
 */
#include "handover/apoffice/ApoLotFiles.h"

#include <QDir>

#include <utility>

#include "platform/text/VbText.h"

namespace doza {

namespace {

using Range = std::pair<int, int>;

// One entry a file, in the order of ApoLotFile: its name, its column count and its number columns.
struct ApoLayout {
    const char *name;
    int columns;
    // Inclusive ranges counted from 1: {6, 7} marks columns 6 and 7. A column in no range is text.
    std::vector<Range> numberColumns;
};

const ApoLayout &layoutOf(ApoLotFile file) {
    static const std::array<ApoLayout, 5> layouts{{
        {"0051.TXT", 183, {{4, 4},     {6, 7},     {18, 24},   {26, 26},   {29, 32},   {34, 34},   {40, 42},
                           {44, 51},   {54, 54},   {57, 57},   {60, 60},   {63, 63},   {66, 66},   {69, 69},
                           {72, 72},   {75, 75},   {78, 78},   {81, 81},   {84, 84},   {87, 87},   {94, 94},
                           {98, 98},   {104, 104}, {111, 111}, {115, 116}, {120, 121}, {123, 123}, {125, 125},
                           {127, 127}, {135, 135}, {137, 141}, {143, 144}, {147, 147}, {151, 151}, {154, 154},
                           {157, 157}, {160, 160}, {170, 170}, {172, 173}, {176, 176}, {178, 182}}},
        {"00511.TXT", 44, {{4, 4}, {11, 15}, {18, 18}, {25, 27}, {29, 30}, {43, 44}}},
        {"00701.TXT", 63, {}},
        {"00702.TXT", 26, {{4, 4}}},
        {"00703.TXT", 26, {{4, 4}}},
    }};
    return layouts[size_t(file)];
}

// The two files whose reads end quietly on a short line or at the end.
bool endsQuietly(ApoLotFile file) {
    return file == ApoLotFile::F00702 || file == ApoLotFile::F00703;
}

void readInto(QuotedLineReader &file, ApoLotRecord &rec) {
    QStringList fields;
    if (file.Next(fields))
        rec.Fill(fields, file.LineNo());
    else
        rec.SetEnd(file.LineNo() + 1);
}

constexpr std::array<ApoLotFile, 5> kAllFiles{ApoLotFile::F0051, ApoLotFile::F00511, ApoLotFile::F00701,
                                              ApoLotFile::F00702, ApoLotFile::F00703};

} // namespace

QString ApoLotFileName(ApoLotFile file) {
    return QString::fromLatin1(layoutOf(file).name);
}

ApoLotRecord::ApoLotRecord(ApoLotFile file) : m_file(file) {
    const ApoLayout &layout = layoutOf(file);
    m_isNumber.assign(layout.columns + 1, false);
    for (const auto &[from, to] : layout.numberColumns)
        for (int c = from; c <= to; ++c)
            m_isNumber[c] = true;
    m_texts.assign(layout.columns + 1, QString());
    m_numbers.assign(layout.columns + 1, 0.0);
}

bool ApoLotRecord::IsNumber(int column) const {
    return column >= 1 && column <= ColumnCount() && m_isNumber[column];
}

QString ApoLotRecord::Text(int column) const {
    if (column < 1 || column > ColumnCount() || m_isNumber[column])
        return {};
    return m_texts[column];
}

double ApoLotRecord::Number(int column) const {
    if (column < 1 || column > ColumnCount())
        return 0;
    // Column 4 is a number column in 0051.TXT but text in 00701.TXT; taking the leading number
    // here lets BelongsTo compare both the same way.
    return m_isNumber[column] ? m_numbers[column] : Val(m_texts[column]);
}

bool ApoLotRecord::BelongsTo(const QString &lotText, double lotNo2) const {
    // Without the field-count test a blank line would read as empty text and 0, and so match a lot
    // with those keys. A short line that reaches column 4 can still belong. Only the file's side
    // is trimmed below, so lotText must come without trailing blanks.
    if (m_state == ApoLineState::None || m_state == ApoLineState::End || m_fieldCount < 4)
        return false;
    return RTrimBlanks(Text(3)) == lotText && Number(4) == lotNo2;
}

void ApoLotRecord::Fill(const QStringList &fields, int lineNo) {
    const int columns = ColumnCount();
    for (int c = 1; c <= columns; ++c) {
        const QString field = FieldOr(fields, c - 1);
        if (m_isNumber[c]) {
            m_numbers[c] = Val(field);
            m_texts[c].clear();
        } else {
            m_texts[c] = field;
            m_numbers[c] = 0;
        }
    }
    m_fieldCount = int(fields.size());
    // Surplus fields do not matter: for the 26 columns of 00702.TXT, 30 fields count as full and
    // 20 as short. The true count is kept for the message to the user.
    m_state = m_fieldCount >= columns ? ApoLineState::Full : ApoLineState::Short;
    m_lineNo = lineNo;
}

void ApoLotRecord::SetEnd(int lineNo) {
    Fill({}, lineNo);
    // Set after Fill, which leaves the state Short for its empty field list.
    m_state = ApoLineState::End;
}

// The five readers differ only in the record type, so the compiler refuses another file's record;
// passing the right open file is up to the caller.
void InPut_0051(QuotedLineReader &file, Rec0051 &rec) {
    readInto(file, rec);
}
void Input_00511(QuotedLineReader &file, Rec00511 &rec) {
    readInto(file, rec);
}
void Input_00701(QuotedLineReader &file, Rec00701 &rec) {
    readInto(file, rec);
}
void Input_00702(QuotedLineReader &file, Rec00702 &rec) {
    readInto(file, rec);
}
void Input_00703(QuotedLineReader &file, Rec00703 &rec) {
    readInto(file, rec);
}

ApoLotFileSet::ApoLotFileSet() = default;

ApoLotFileSet::~ApoLotFileSet() = default;

bool ApoLotFileSet::Open(const QString &folder, const std::vector<ApoLotFile> &files) {
    Close();
    const QDir dir(folder);
    for (ApoLotFile file : files) {
        auto &slot = m_files[size_t(file)];
        if (slot)
            continue;
        slot = std::make_unique<QuotedLineReader>();
        if (!slot->Open(dir.filePath(ApoLotFileName(file)))) {
            Close();
            // Set after Close, which clears the name.
            m_missing = ApoLotFileName(file);
            return false;
        }
    }
    return true;
}

void ApoLotFileSet::Close() {
    for (auto &file : m_files)
        file.reset();
    // Fresh records are in state None, so no value of an earlier set is taken for a row of the
    // next.
    m_r0051 = Rec0051();
    m_r00511 = Rec00511();
    m_r00701 = Rec00701();
    m_r00702 = Rec00702();
    m_r00703 = Rec00703();
    m_row = 0;
    m_missing.clear();
}

bool ApoLotFileSet::isOpen(ApoLotFile file) const {
    return bool(m_files[size_t(file)]);
}

void ApoLotFileSet::Next() {
    // The row counts even when a file has run out; that file's record then goes to End while the
    // others stay in step with the grid.
    ++m_row;
    if (isOpen(ApoLotFile::F0051))
        InPut_0051(*m_files[size_t(ApoLotFile::F0051)], m_r0051);
    if (isOpen(ApoLotFile::F00511))
        Input_00511(*m_files[size_t(ApoLotFile::F00511)], m_r00511);
    if (isOpen(ApoLotFile::F00701))
        Input_00701(*m_files[size_t(ApoLotFile::F00701)], m_r00701);
    if (isOpen(ApoLotFile::F00702))
        Input_00702(*m_files[size_t(ApoLotFile::F00702)], m_r00702);
    if (isOpen(ApoLotFile::F00703))
        Input_00703(*m_files[size_t(ApoLotFile::F00703)], m_r00703);
}

const ApoLotRecord &ApoLotFileSet::Record(ApoLotFile file) const {
    switch (file) {
    case ApoLotFile::F0051:
        return m_r0051;
    case ApoLotFile::F00511:
        return m_r00511;
    case ApoLotFile::F00701:
        return m_r00701;
    case ApoLotFile::F00702:
        return m_r00702;
    case ApoLotFile::F00703:
        break;
    }
    return m_r00703;
}

bool ApoLotFileSet::RowUsable() const {
    return RowProblem().isEmpty();
}

bool ApoLotFileSet::RowBelongsTo(ApoLotFile keyFile, const QString &lotText, double lotNo2) const {
    // An unopened key file is refused first, because RowProblem passes over it and would raise no
    // objection.
    return isOpen(keyFile) && RowUsable() && Record(keyFile).BelongsTo(lotText, lotNo2);
}

QString ApoLotFileSet::RowProblem() const {
    for (ApoLotFile file : kAllFiles) {
        // 00702.TXT and 00703.TXT never make a row unusable, even before the first Next; BelongsTo
        // still turns away a record that has not been read.
        if (!isOpen(file) || endsQuietly(file))
            continue;
        const ApoLotRecord &rec = Record(file);
        switch (rec.State()) {
        case ApoLineState::Full:
            break;
        case ApoLineState::None:
            return QStringLiteral("%1 はまだ読まれていません。").arg(ApoLotFileName(file));
        case ApoLineState::End:
            return QStringLiteral("%1 には %2 行目がありません。この行の宅地は取り込みません。")
                .arg(ApoLotFileName(file))
                .arg(rec.LineNo());
        case ApoLineState::Short:
            return QStringLiteral(
                       "%1 の %2 行目は項目が %3 個しかありません（%4 個必要です）。この行の宅地は取り込みません。")
                .arg(ApoLotFileName(file))
                .arg(rec.LineNo())
                .arg(rec.FieldCount())
                .arg(rec.ColumnCount());
        }
    }
    return {};
}

} // namespace doza
