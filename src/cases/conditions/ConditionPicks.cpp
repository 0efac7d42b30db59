// The pick list of a condition cell and the value a chosen item puts into the cell.
#include "cases/conditions/ConditionRows.h"

#include <algorithm>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

bool fromCaseDatabase(int mode) {
    return mode == 21 || mode == 22 || mode == 23 || mode == 122 || mode == 123;
}

// Row 1 counts in column 2 alone, rows 2 and 3 through column 6, although ConditionPickList itself
// offers nothing past column 5.
bool isCodeCell(int col, int row) {
    return (row == 1 && col == 2) || ((row == 2 || row == 3) && col >= 2 && col <= 6);
}

} // namespace

std::optional<PickRequest> ConditionPickList(const ConditionKind &k, const GridModel &g, int col, int row) {
    if (!k.keepsConditions || col < 2 || col > 5 || row < 1)
        return std::nullopt;
    // The kind's hook is asked before the table. True with an empty request means the cell has no
    // list at all, so returning here keeps a table entry from answering for it.
    if (k.pickHook) {
        std::optional<PickRequest> request;
        if (k.pickHook(k, g, col, row, request))
            return request;
    }
    const PickRow *pick = nullptr;
    // The first match wins, so where two blocks overlap the earlier entry decides.
    for (const PickRow &p : k.picks) {
        if (row >= p.rowFirst && row <= p.rowLast && col >= p.colFirst && col <= p.colLast) {
            pick = &p;
            break;
        }
    }
    if (!pick)
        return std::nullopt;
    // An empty prefecture cell gives 0 and the file part "00"; 1 gives "01", which turns
    // MST_003_%02d.MDB into MST_003_01.MDB. A name without the placeholder passes unchanged.
    const int prefecture = int(Val(Trim(g.GetText(2, 1))));
    const QString prefText = QString::asprintf("%02d", prefecture);
    const QString file = QString::fromUtf16(pick->file).replace(QStringLiteral("%02d"), prefText);
    const QString &folder = pick->unified ? folders().gszUnifiedCodePath : folders().gszCaseMasterPath;
    PickRequest r;
    r.masterPath = AddBackslash(folder) + file;
    r.mode = pick->mode;
    r.width = pick->width;
    r.colour = pick->colour;
    r.fromCases = fromCaseDatabase(pick->mode);
    r.prefecture = (pick->mode == 22 || pick->mode == 23) ? prefecture : 0;
    return r;
}

QStringList CaseFieldValues(const QString &caseFile, const QString &table, const QString &field) {
    QStringList out;
    WithOpenDatabase(caseFile, [&](Database &db) {
        // Only a table and field the file has reach the statement.
        const std::vector<TableDef> tables = db.TableDefs();
        const auto t = std::find_if(tables.begin(), tables.end(),
                                    [&](const TableDef &d) { return d.name.compare(table, Qt::CaseInsensitive) == 0; });
        // This return leaves only the lambda, so the caller gets an empty list. Past it, the
        // statement is built from the names in the table definition, not from the arguments.
        if (t == tables.end() || !t->field(field))
            return;
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT DISTINCT [%1] FROM [%2] ORDER BY [%1]").arg(t->field(field)->name, t->name),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << Nz_Str(rs.Value(0));
    });
    return out;
}

QString PickedCellValue(const ConditionKind &, int col, int row, const QString &item, int width) {
    // Val drops leading blanks and zeros: an item ending in "00101" gives "101".
    if (isCodeCell(col, row))
        return CStr(Val(item.right(5)));
    // The cut counts bytes from 1, so a width of 10 keeps five double-byte characters.
    return MidB_Ansi(item, 1, width);
}

} // namespace doza
