#include "backup/hicalc/HiCalcFiles.h"

#include <QStringList>
#include <algorithm>

#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/arealists/BulkAreaFactorFiles.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr int kErrNotFound = 53;
constexpr int kErrPastEnd = 62;

QString pastEndText() {
    return U("ファイルの終わりを越えて読み込もうとしました。");
}

class LineFile {
public:
    explicit LineFile(const QString &path) {
        if (!m_file.ReadOpenText(path))
            throw HiCalcError(kErrNotFound, U("ファイルが見つかりません。"));
    }
    ~LineFile() { m_file.CloseText(); }
    ClsTextFile &file() { return m_file; }
    // The next record line with its double quotes deleted, split at the commas.
    QStringList nextFields() {
        if (m_file.EOFText())
            throw HiCalcError(kErrPastEnd, pastEndText());
        QString line = m_file.FileReadGetLine();
        line.remove(u'"');
        return line.split(u',');
    }

private:
    ClsTextFile m_file;
};

QString itemOrFail(ClsTextFile &file) {
    QString item;
    if (!file.FileReadItem(item))
        throw HiCalcError(kErrPastEnd, pastEndText());
    return item;
}

QString fieldOf(const QStringList &fields, int i) {
    return i < fields.size() ? fields[i] : QString();
}

QString numberText(const QString &field) {
    return QString::number(Val(field), 'g', 15);
}

void layOut(GridModel &grid, const std::vector<std::pair<const char *, double>> &columns) {
    const int cols = int(columns.size());
    grid.SetMaxCols(cols);
    grid.SetMaxRows(0);
    for (int c = 1; c <= cols; ++c) {
        grid.SetText(c, 0, U(columns[size_t(c - 1)].first));
        if (columns[size_t(c - 1)].second > 0)
            grid.SetColWidth(c, columns[size_t(c - 1)].second);
    }
    grid.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    for (int c = 2; c <= cols; ++c)
        grid.SetCellType(GridBlock(c, -1), kCellTypeStaticText);
}

// Reads every announced line before the list changes, so a short file leaves the list as it was.
template <class Row>
int fillList(GridModel &grid, LineFile &in, int count, Row &&row) {
    if (count <= 0) {
        grid.SetMaxRows(0);
        return 0;
    }
    std::vector<QStringList> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(row(in.nextFields()));
    grid.SetMaxRows(count);
    for (int r = 1; r <= count; ++r) {
        grid.SetText(1, r, QStringLiteral("0"));
        const QStringList &cells = rows[size_t(r - 1)];
        for (int c = 0; c < cells.size(); ++c)
            grid.SetText(c + 2, r, cells[c]);
    }
    grid.SetActiveCell(1, 1);
    grid.ShowCell(1, 1);
    return count;
}

} // namespace

HiCalcError::HiCalcError(int errorNumber, const QString &text)
    : std::runtime_error(text.toStdString()), number(errorNumber), message(text) {}

int HiCalcSetNumber(const QString &callerName) {
    return callerName == QLatin1String("SI_OPT_008") ? kHiCaseSet : kHiTableSet;
}

QString HiCalcSetName(int setNumber) {
    return QStringLiteral("QvBk_HI") + QStringLiteral("%1").arg(setNumber, 2, 10, QLatin1Char('0'));
}

QString HiCalcFileName(int setNumber) {
    return setNumber == kHiCaseSet ? QStringLiteral("HI_12.TXT") : QStringLiteral("HI_HJN.TXT");
}

HiCalcHeader ReadHiHjnHeader(ClsTextFile &file) {
    HiCalcHeader header;
    const QString first = itemOrFail(file);
    if (CardTextTagAtLeast(first, u"H11")) {
        header.version = first;
        header.count = int(Val(itemOrFail(file)));
    } else {
        header.version = QStringLiteral("H10");
        header.count = int(Val(first));
    }
    return header;
}

HiCalcHeader ReadHi12Header(ClsTextFile &file) {
    HiCalcHeader header;
    header.version = itemOrFail(file);
    header.count = int(Val(itemOrFail(file)));
    return header;
}

QString HiFactorCondition(int code, const QString &previous) {
    switch (code) {
    case 1:
        return U("街路");
    case 2:
        return U("交通接近");
    case 3:
        return U("環境");
    case 4:
        return U("行政");
    case 6:
        return U("行政その他");
    default:
        return previous;
    }
}

void LayOutHiTableList(GridModel &grid) {
    layOut(grid, {{"印", 2.87}, {"用途区域", 0}, {"比準表名", 19}, {"条　件", 12}, {"項　目　名", 23.25}});
}

void LayOutHiCaseList(GridModel &grid) {
    layOut(grid, {{"印", 2.87},
                  {"管理", 0},
                  {"番号", 5.62},
                  {"事例", 0},
                  {"番号", 5.62},
                  {"用途区域", 0},
                  {"所在地番", 29},
                  {"標準化補正", 0},
                  {"比準表名", 0},
                  {"地域要因", 0},
                  {"比準表名", 0}});
    for (int c : {3, 5})
        grid.SetCellType(GridBlock(c, -1), kCellTypeFloat);
}

int LOAD_HI_HJN(GridModel &grid, const QString &path) {
    LineFile in(path);
    const HiCalcHeader header = ReadHiHjnHeader(in.file());
    return fillList(grid, in, header.count, [](const QStringList &f) {
        return QStringList{fieldOf(f, 0), fieldOf(f, 1), fieldOf(f, 2), fieldOf(f, 3)};
    });
}

int LOAD_HI_12(GridModel &grid, const QString &path) {
    LineFile in(path);
    const HiCalcHeader header = ReadHi12Header(in.file());
    return fillList(grid, in, header.count, [](const QStringList &f) {
        return QStringList{fieldOf(f, 2),  numberText(fieldOf(f, 3)), fieldOf(f, 4), numberText(fieldOf(f, 5)),
                           fieldOf(f, 6),  fieldOf(f, 7),             fieldOf(f, 9), fieldOf(f, 10),
                           fieldOf(f, 11), fieldOf(f, 12)};
    });
}

std::vector<QString> SplitRecordItems(QStringView line) {
    std::vector<QString> items;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        QString item;
        if (i < n && line[i] == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            item = line.mid(i + 1, end - i - 1).toString();
            // Whatever stands between the closing quote and the comma is dropped.
            i = close < 0 ? n : line.indexOf(u',', close + 1);
            if (i < 0)
                i = n;
        } else {
            qsizetype comma = line.indexOf(u',', i);
            if (comma < 0)
                comma = n;
            item = RTrimBlanks(line.mid(i, comma - i).toString());
            i = comma;
        }
        items.push_back(std::move(item));
        if (i >= n)
            break;
        ++i; // the comma
    }
    return items;
}

HiCaseRecord ReadHi12Record(ClsTextFile &file, bool caseNumberKey) {
    if (file.EOFText())
        throw HiCalcError(kErrPastEnd, pastEndText());
    const QString line = file.FileReadGetLine();
    const std::vector<QString> items = SplitRecordItems(line);
    if (int(items.size()) < kHi12Fields)
        throw HiCalcError(kErrPastEnd, U("比準計算のファイルの形式が異なります（") +
                                           QString::number(items.size()) + U("項目の記録があります）。"));
    HiCaseRecord record;
    record.key = caseNumberKey ? items[4] : items[2];
    record.keyNumber = Val(caseNumberKey ? items[5] : items[3]);
    QString condition;
    for (int g = 0; g < kHi12Groups; ++g) {
        const size_t at = size_t(kHi12FirstGroup + g * kHi12GroupItems);
        condition = HiFactorCondition(int(Val(items[at + 2])), condition);
        const QString item = Hi12FactorName(items[at + 5]);
        const QString content = RTrimBlanks(items[at + 7]);
        if (item.isEmpty() && content.isEmpty())
            continue;
        record.entries.push_back({U("取引"), record.key, record.keyNumber, 0, condition, item, content});
    }
    return record;
}

void PutHiCaseRecord(Recordset &rs, const HiCaseRecord &record) {
    for (const AreaFactorRow &row : record.entries)
        PutAreaFactorRow(rs, row);
}

} // namespace doza
