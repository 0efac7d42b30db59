// Saving and restoring a condition grid in "Vovov.ini" of the program folder: one section per kind, one key
// per stored row, values in the row's form. The stored format has no escaping, so a text holding "," comes
// back split.
#include "cases/conditions/ConditionRows.h"

#include <QStringList>

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The entry of a row that names its form.
const CondRow *storedEntry(const ConditionKind &k, int row) {
    // A grid row can have several entries, such as extra cells and fixed texts with the form None.
    // The first one that has a form speaks for the row.
    for (const CondRow &e : k.rows_)
        if (e.row == row && e.form != IniForm::None && e.cell != CondCell::Heading)
            return &e;
    return nullptr;
}

QString cellText(const GridModel &g, int col, int row) {
    return Trim(g.GetText(col, row));
}

QString numberText(double n) {
    return CStr(n);
}

// Drops one comma at most, so "5,," becomes "5,".
QString cutTrailingComma(QString v) {
    if (v.endsWith(QLatin1Char(',')))
        v.chop(1);
    return v;
}

// A column of 0 in the table means unset; the positional form then runs from column 2 to column 6.
int positionalFirst(const CondRow &e) {
    return e.colFirst > 0 ? e.colFirst : 2;
}

int positionalLast(const CondRow &e) {
    return e.colLast > 0 ? e.colLast : 6;
}

// A range bound goes back into a number cell as its number when not 0, into another cell as its text.
void placeBound(GridModel &g, int col, int row, const QString &part) {
    const QString t = Trim(part);
    // Skipping 0 leaves a number cell as it was instead of showing a bound nobody entered.
    if (IsNumericCellType(g.CellType(col, row))) {
        if (const double n = Val(t); n != 0)
            g.SetText(col, row, numberText(n));
    } else if (!t.isEmpty()) {
        g.SetText(col, row, t);
    }
}

// A caller's section name wins; without one the kind's own name is the section.
QString sectionOf(const ConditionKind &k, const QString &section) {
    return section.isEmpty() ? QString::fromUtf8(k.kind) : section;
}

} // namespace

// Builds the stored text of one row. The kind's own hook is asked first and its answer is final,
// even when empty. An empty result tells SaveConditions to delete the key.
QString ConditionValueOf(const GridModel &g, const ConditionKind &k, const CondRow &e) {
    if (k.ownValue)
        if (std::optional<QString> own = k.ownValue(g, e))
            return *own;
    const int row = e.row;
    QStringList parts;
    switch (e.form) {
    case IniForm::None:
        return QString();
    case IniForm::SingleNumber: {
        const double n = Val(cellText(g, 2, row));
        return n == 0 ? QString() : numberText(n);
    }
    case IniForm::SingleText:
        return cellText(g, 2, row);
    // Blank and zero cells are left out, so the list closes up: 101 and 103 in columns 2 and 4
    // become "101,103" and come back in columns 2 and 3.
    case IniForm::NumberList:
        for (int c = 2; c <= 5; ++c)
            if (const double n = Val(cellText(g, c, row)); n != 0)
                parts << numberText(n);
        return Trim(cutTrailingComma(parts.join(QLatin1Char(','))));
    case IniForm::TextList:
        for (int c = 2; c <= 5; ++c)
            if (const QString t = cellText(g, c, row); !t.isEmpty())
                parts << t;
        return Trim(cutTrailingComma(parts.join(QLatin1Char(','))));
    // The comma shows which bound is meant: a lower bound alone is stored as "100", an upper one
    // alone as ",200". Two blanks leave just the comma, which counts as empty.
    case IniForm::Range: {
        const QString v = cellText(g, 2, row) + QLatin1Char(',') + cellText(g, 4, row);
        if (Trim(v).isEmpty() || v.size() <= 1)
            return QString();
        return cutTrailingComma(v);
    }
    // Blanks between filled cells are kept, because a part's position is its column.
    case IniForm::Positional:
        for (int c = positionalFirst(e); c <= positionalLast(e); ++c)
            parts << cellText(g, c, row);
        return Trim(cutTrailingComma(parts.join(QLatin1Char(','))));
    // Two commas alone mean three blank cells. No trailing comma is cut, since the value is placed
    // only if it splits into exactly three parts.
    case IniForm::Triple: {
        const QString v =
            cellText(g, 2, row) + QLatin1Char(',') + cellText(g, 3, row) + QLatin1Char(',') + cellText(g, 5, row);
        return Trim(v).size() > 2 ? v : QString();
    }
    }
    return QString();
}

// Reverses ConditionValueOf for the general forms. Parts beyond the last column are ignored, and a
// blank value leaves the cells as they are.
void PlaceConditionValue(GridModel &g, const CondRow &e, const QString &stored, int prefecture) {
    const int row = e.row;
    QString value = stored;
    // The given prefecture stands in only for a blank value; a prefecture of 0 is still not
    // written, as the number form skips 0.
    if (e.form == IniForm::SingleNumber && Trim(value).isEmpty() && (e.flags & kCondPrefDefault))
        value = numberText(prefecture);
    if (Trim(value).isEmpty())
        return;
    const QStringList parts = value.split(QLatin1Char(','));
    switch (e.form) {
    case IniForm::None:
        return;
    case IniForm::SingleNumber:
        if (const double n = Val(Trim(value)); n != 0)
            g.SetText(2, row, numberText(n));
        return;
    case IniForm::SingleText:
        g.SetText(2, row, Trim(value));
        return;
    case IniForm::NumberList:
        for (int i = 0; i < parts.size() && 2 + i <= 5; ++i)
            if (const double n = Val(Trim(parts[i])); n != 0)
                g.SetText(2 + i, row, numberText(n));
        return;
    case IniForm::TextList:
        for (int i = 0; i < parts.size() && 2 + i <= 5; ++i)
            if (const QString t = Trim(parts[i]); !t.isEmpty())
                g.SetText(2 + i, row, t);
        return;
    case IniForm::Range:
        placeBound(g, 2, row, parts.value(0));
        if (parts.size() > 1)
            placeBound(g, 4, row, parts[1]);
        return;
    // Unlike the list forms this writes empty parts too, so a blank position clears its cell.
    case IniForm::Positional:
        for (int i = 0; i < parts.size() && positionalFirst(e) + i <= positionalLast(e); ++i)
            g.SetText(positionalFirst(e) + i, row, Trim(parts[i]));
        return;
    case IniForm::Triple:
        if (parts.size() != 3)
            return;
        // The third part belongs to column 5, not 4, matching the columns read when saving.
        for (int i = 0; i < 3; ++i)
            if (const QString t = Trim(parts[i]); !t.isEmpty())
                g.SetText(i == 2 ? 5 : 2 + i, row, t);
        return;
    }
}

// Writes the rows named in saveOrder; a row without a stored form or a key is passed over.
void SaveConditions(const GridModel &g, const ConditionKind &k, const QString &section) {
    if (!k.keepsConditions)
        return;
    const QString s = sectionOf(k, section);
    for (int row : k.saveOrder) {
        const CondRow *e = storedEntry(k, row);
        if (!e)
            continue;
        const QString key = ConditionIniKey(k, row);
        if (key.isEmpty())
            continue;
        const QString value = ConditionValueOf(g, k, *e);
        // An emptied row loses its key, or the earlier value would come back at the next restore.
        if (value.isEmpty())
            DeleteIniKey(s, key);
        else
            WriteIni(s, key, QString(), value);
    }
}

void RestoreConditions(GridModel &g, const ConditionKind &k, int prefecture, const QString &section) {
    if (!k.keepsConditions)
        return;
    const QString s = sectionOf(k, section);
    for (int row : k.saveOrder) {
        const CondRow *e = storedEntry(k, row);
        // Rows with this flag are saved but not put back.
        if (!e || (e->flags & kCondNoRestore))
            continue;
        const QString key = ConditionIniKey(k, row);
        if (key.isEmpty())
            continue;
        const QString value = ReadIni(s, key);
        // The kind's hook goes first, and the general placing follows only if it declines. This
        // runs for a blank value too, which is what lets the prefecture default take effect.
        if (!k.ownPlace || !k.ownPlace(g, *e, value))
            PlaceConditionValue(g, *e, value, prefecture);
    }
}

} // namespace doza
