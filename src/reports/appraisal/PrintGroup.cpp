/*
 * Keeps named groups of sites as sections of an ini file and carries them to and from grids, where
 * a "1" in the mark column means chosen. Reading goes through the whole text line by line, while
 * writing and removing use the ini calls. ApplyGroup first marks the summary list and then
 * rebuilds the print list from those marks. LoadGroupGrid fills the registration grid from two
 * databases, the tree giving the rows and the register their addresses.
 */
#include "reports/appraisal/PrintGroup.h"

#include <QFile>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/LotOrder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The file's lines; a missing file is created empty, as the group list expects a file to be there.
QStringList GroupFileLines(const QString &iniPath) {
    // ReadWrite mode is what creates the missing file. When the open fails, callers get no lines,
    // just as for a file without groups.
    QFile f(iniPath);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    const QString text = FromCp932(f.readAll());
    f.close();
    // Text that ends in a line break gives an empty last string; the readers pass over it, since
    // it is neither a heading nor an entry.
    return text.split(QStringLiteral("\r\n"));
}

bool IsSectionLine(const QString &line) {
    return line.startsWith(QLatin1Char('['));
}

QString SectionName(const QString &line) {
    // Drops the first and last characters, so "[North]" gives "North"; a lone "[" is too short for
    // that and gives an empty name.
    return line.size() < 2 ? QString() : line.mid(1, line.size() - 2);
}

bool RowHoldsSite(const GridModel &g, int row, const GroupColumns &c, const QString &no, double no1, double no2) {
    // The range test comes first because the row may be a hint read from the file, such as 0 or a
    // row the grid no longer has. The number text must match exactly, the other two by value, so
    // an empty cell equals 0.
    return row >= 1 && row <= g.MaxRows() && g.GetText(c.lotNo, row) == no && Val(g.GetText(c.no1, row)) == no1 &&
           Val(g.GetText(c.no2, row)) == no2;
}

} // namespace

static QString NumText(double v) {
    return QString::number(v, 'g', 15);
}

QString SokGroupIniPath() {
    return LotFilePath(QStringLiteral("SokGroup.ini"));
}

QStringList ReadGroupNames(const QString &iniPath) {
    QStringList names;
    for (const QString &line : GroupFileLines(iniPath))
        if (IsSectionLine(line))
            names << SectionName(line);
    return names;
}

QStringList ReadGroupEntries(const QString &iniPath, const QString &group) {
    QStringList entries;
    bool inside = false;
    for (const QString &line : GroupFileLines(iniPath)) {
        if (IsSectionLine(line)) {
            // The next heading ends the wanted section, so when a name occurs twice only the first
            // section counts.
            if (inside)
                break;
            inside = SectionName(line) == group;
            continue;
        }
        if (inside && !line.isEmpty())
            entries << line;
    }
    return entries;
}

void MarkGroupRows(GridModel &grid, const QStringList &entries, const GroupColumns &cols) {
    for (const QString &entry : entries) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // For "12=5,1,0" the hint is row 12 and the site is number "5" with 1 and 0. If that site
        // now stands in row 14, row 12 fails the test and the search from row 1 finds it.
        const int hint = int(Val(entry.left(eq)));
        const QStringList fields = entry.mid(eq + 1).split(QLatin1Char(','));
        if (fields.size() < 3)
            continue;
        const QString no = fields[0];
        const double no1 = Val(fields[1]), no2 = Val(fields[2]);
        int row = RowHoldsSite(grid, hint, cols, no, no1, no2) ? hint : 0;
        // The row == 0 condition skips the search when the hint was right and stops it at the
        // first match.
        for (int r = 1; row == 0 && r <= grid.MaxRows(); ++r)
            if (RowHoldsSite(grid, r, cols, no, no1, no2))
                row = r;
        if (row > 0)
            grid.SetText(cols.mark, row, QStringLiteral("1"));
    }
}

void SetAllMarks(GridModel &grid, int markCol, bool marked) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.SetText(markCol, r, marked ? QStringLiteral("1") : QStringLiteral("0"));
}

int CountMarked(const GridModel &grid, int markCol) {
    int n = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (grid.GetText(markCol, r) == QLatin1String("1"))
            ++n;
    return n;
}

bool WriteGroup(const QString &iniPath, const QString &group, const GridModel &grid, const GroupColumns &cols) {
    // The keys are row numbers, so the old section has to go first: a group saved with rows 3 and
    // 7 and now marked only in row 3 would otherwise keep its key 7.
    RemoveGroup(iniPath, group);
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (grid.GetText(cols.mark, r) != QLatin1String("1"))
            continue;
        // An empty number cell is written as 0, so the value has the three fields MarkGroupRows
        // asks for and still matches the empty cell when read back.
        const QString value = grid.GetText(cols.lotNo, r) + QLatin1Char(',') + NumText(Val(grid.GetText(cols.no1, r))) +
                              QLatin1Char(',') + NumText(Val(grid.GetText(cols.no2, r)));
        if (WriteIni(group, QString::number(r), iniPath, value) == 0)
            return false;
    }
    return true;
}

bool RemoveGroup(const QString &iniPath, const QString &group) {
    GroupFileLines(iniPath); // makes the file when missing
    return DeleteIniSection(group, iniPath) != 0;
}

int ApplyGroup(GridModel &summary, GridModel &print, const QString &choice, const QString &iniPath, int style,
               bool tenRows) {
    if (choice == QString::fromUtf8(kAllGroups)) {
        SetAllMarks(summary, kSokMark, true);
    } else {
        // MarkGroupRows only sets marks, so those of the previous choice must be cleared before it
        // runs.
        SetAllMarks(summary, kSokMark, false);
        MarkGroupRows(summary, ReadGroupEntries(iniPath, choice));
    }
    // The print list gets its size before it is filled. The loop below applies the same "1" test
    // as CountMarked, so p ends at exactly this number of rows, or at 0 when nothing is marked.
    print.SetMaxRows(CountMarked(summary, kSokMark));
    int p = 0;
    for (int r = 1; r <= summary.MaxRows(); ++r) {
        if (summary.GetText(kSokMark, r) != QLatin1String("1"))
            continue;
        ++p;
        print.SetText(kSokCityNo, p, NumText(Val(summary.GetText(kSokCityNo, r))));
        print.SetText(kSokCity, p, RTrimBlanks(summary.GetText(kSokCity, r)));
        print.SetText(kSokLotNo, p, RTrimBlanks(summary.GetText(kSokLotNo, r)));
        for (int c : {kSokNo1, kSokNo2}) {
            const QString t = summary.GetText(c, r);
            // An empty cell stays empty here; going through Val would turn it into "0".
            print.SetText(c, p, t.isEmpty() ? QString() : NumText(Val(t)));
        }
        // Copies a run of columns by number, so the constants from kSokParent to kSokSiteCode must
        // stay consecutive.
        for (int c = kSokParent; c <= kSokSiteCode; ++c)
            print.SetText(c, p, summary.GetText(c, r));
    }
    return SummaryPageCount(style, tenRows, p);
}

QStringList GroupChoiceItems(const QString &iniPath) {
    return QStringList{QString::fromUtf8(kAllGroups)} + ReadGroupNames(iniPath);
}

} // namespace doza

namespace doza {

bool LoadGroupGrid(GridModel &grid) {
    static const char *const kHeaders[] = {"印", "標準地番号", "番", "号", "住所"};
    grid.SetMaxCols(5);
    grid.SetMaxRows(0);
    for (int c = 1; c <= 5; ++c)
        grid.SetText(c, 0, QString::fromUtf8(kHeaders[c - 1]));
    grid.SetCellType(GridBlock(kRegistrationColumns.mark, kGridAll), kCellTypeCheckBox);

    const TitleInfo &title = titleInfo();
    const QString treePath = LotTreeDbPath();
    const QString noTree = QStringLiteral("親子設定を先に行って下さい！");
    if (!FileExists(treePath)) {
        MsgBox(noTree, vbExclamation);
        return false;
    }
    Database tree;
    if (!DB_OpenReadOnly(tree, treePath))
        return false;
    const std::vector<LotTreeRow> rows = ReadLotTree(tree);
    // The rows are held in memory by now, so the tree database can be closed before the register
    // is opened.
    DB_Close(tree);
    if (rows.empty()) {
        MsgBox(noTree, vbExclamation);
        return false;
    }
    const QString registerPath = RegisterDbPath(title.gdShikuNo);
    if (!FileExists(registerPath)) {
        MsgBox(QStringLiteral("標準宅地調書がありません。"), vbExclamation);
        return false;
    }
    Database reg;
    if (!DB_OpenReadOnly(reg, registerPath))
        return false;
    Recordset rs = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // Rows are added only once both databases are open, so each earlier return of false leaves
    // just the headings.
    grid.SetMaxRows(int(rows.size()));
    int r = 0;
    for (const LotTreeRow &row : rows) {
        ++r;
        const GroupColumns &c = kRegistrationColumns;
        grid.SetText(c.mark, r, QStringLiteral("0"));
        grid.SetText(c.lotNo, r, row.key.lotNo);
        grid.SetText(c.no1, r, row.key.lotNo1 == 0 ? QString() : NumText(row.key.lotNo1));
        grid.SetText(c.no2, r, row.key.lotNo2 == 0 ? QString() : NumText(row.key.lotNo2));
        const LotKey key{title.gdShikuNo, title.gszCityName, row.key.lotNo, row.key.lotNo1, row.key.lotNo2};
        // A site that the register lacks keeps its row, with the address left empty.
        if (SeekLot(rs, key))
            grid.SetText(kRegistrationAddressCol, r, Nz_Str(rs.Value(QStringLiteral("所在地番"))));
    }
    rs.Close();
    DB_Close(reg);
    return true;
}

} // namespace doza
