/*
 * Builds, for each card kind asked about, a map from input address to the character size of the
 * database field that stores it, and uses it to cap typing. The sizes come from the schema text of
 * the kind's case database. CardTextFieldChars keeps each map after the first request, and
 * LimitCardGridTexts asks it cell by cell and lowers the grid's edit lengths.
 */
#include "cases/CardFieldSizes.h"

#include <map>
#include <vector>

#include "cases/CaseCardStore.h"
#include "grid/GridModel.h"
#include "storage/CaseDbCreation.h"
#include "storage/SchemaText.h"

namespace doza {

namespace {

using Sizes = std::map<CardAddress, int>;

bool isText(CardConv c) {
    return c == CardConv::Trimmed || c == CardConv::AsStored || c == CardConv::Wrapped;
}

const TableDef *tableOf(const std::vector<TableDef> &tables, const char *name) {
    if (!name)
        return nullptr;
    for (const TableDef &t : tables)
        if (t.name == QString::fromUtf8(name))
            return &t;
    return nullptr;
}

// Only text fields with a set size get an entry; a missing table, an unknown field or another type
// adds nothing, and the lookup then answers 0.
void put(Sizes &out, const CardAddress &a, const TableDef *t, const QString &field) {
    const FieldDef *f = t ? t->field(field) : nullptr;
    if (f && f->type == DbType::Text && f->size > 0)
        out[a] = f->size;
}

Sizes sizesOf(const CardKind &shown) {
    // A layout only read saves through another kind's tables.
    const CardKind &kind = shown.savedAs ? *shown.savedAs : shown;
    // The file name without its extension picks the layout: "T01.MDB" gives "T01". An unknown code
    // yields an empty map, so no input is limited.
    const QString code = QString::fromUtf8(kind.fileName).section(u'.', 0, 0);
    const CaseDbKind *db = FindCaseDbKind(code);
    if (!db)
        return {};
    const std::vector<TableDef> tables = ParseSchemaText(CaseDbLayout(*db));
    const TableDef *header = tableOf(tables, kind.headerTable);
    const TableDef *correction = tableOf(tables, kind.correctionTable);
    Sizes out;
    // Addresses come from the shown kind and sizes from the saving kind's tables: the user types
    // into the one, but the text must fit the other.
    put(out, {CardArrayName(shown.keyTextArray), 0}, header, QString::fromUtf8(kCaseKeyText));
    for (const CardFieldItem &it : shown.header)
        if (isText(it.conv))
            put(out, {CardArrayName(it.array), it.index}, header, QString::fromUtf8(it.field));
    for (const CardFieldItem &it : shown.correction)
        if (isText(it.conv))
            put(out, {CardArrayName(it.array), it.index}, correction, QString::fromUtf8(it.field));
    const auto cells = [&](std::span<const CardGridTextItem> items, const TableDef *t) {
        for (const CardGridTextItem &it : items)
            for (int row = 1; row <= it.rows; ++row)
                put(out, CardAddress::Cell(CardArrayName(it.grid), it.col, row), t, CardGridTextField(it, row));
    };
    cells(shown.headerCells, header);
    cells(shown.correctionCells, correction);
    return out;
}

} // namespace

int CardTextFieldChars(const CardKind &kind, const CardAddress &a) {
    // Keyed by the kind's address, so a CardKind must stay in place and unchanged once asked
    // about; even an empty map is kept and not built again.
    static std::map<const CardKind *, Sizes> known;
    auto it = known.find(&kind);
    if (it == known.end())
        it = known.emplace(&kind, sizesOf(kind)).first;
    const auto found = it->second.find(a);
    return found == it->second.end() ? 0 : found->second;
}

void LimitCardGridTexts(GridModel &grid, const CardKind &kind, const QString &name) {
    for (auto items : {kind.headerCells, kind.correctionCells})
        for (const CardGridTextItem &it : items) {
            if (QString::fromUtf8(it.grid) != name)
                continue;
            for (int row = 1; row <= it.rows; ++row) {
                // With a 20-character field an edit length of 40 drops to 20, while 10 stays.
                const int chars = CardTextFieldChars(kind, CardAddress::Cell(name, it.col, row));
                // A length in bytes within the field's characters holds no more than they do.
                if (chars > 0 && grid.TypeMaxEditLen(it.col, row) > chars)
                    grid.SetTypeMaxEditLen(GridBlock(it.col, row), chars);
            }
        }
}

} // namespace doza
