#pragma once
// Table layouts are written once as text, a line per field in the shape they are documented in, and every
// database is created from that text. A layout:
//
//   table 主テーブル
//   行番号   | Double    | 0 |
//   和暦     | Text(255) |   | allowed
//   区分     | Integer   | none |
//   for n = 1..3
//     設定{n}     | Double | 0 |        half-width number in the name
//     管理{n:w}   | Text(40) | | allowed  full-width digits (管理１)
//   end
//   index IDX1 | primary | 行番号, -和暦
//
// Columns: name | type | default | empty text. Types: Text(n), Text (255), Memo, Byte, Integer, Long, Single,
// Double, Currency, Date, Boolean. Default: empty or "none" = no default; a number; or a text in double
// quotes. Empty text: "allowed" lets a Text or Memo field hold the empty text. Index kinds: primary, unique,
// plain; a leading "-" sorts that key field descending. Lines starting with "#" are comments; "for" blocks
// nest, each with its own variable.
#include <QString>
#include <stdexcept>
#include <vector>

#include "platform/db/Database.h"

namespace doza {

struct SchemaTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a layout; a malformed line throws SchemaTextError naming the line.
std::vector<TableDef> ParseSchemaText(const QString &text);

// The characters text field `field` of table `table` holds in parsed layouts (names as the database folds them);
// 0 when it is no text field of a set size there.
int SchemaTextSize(const std::vector<TableDef> &tables, const QString &table, const QString &field);

// Creates every table of the layout in the open database, in order, each with its indexes.
void CreateTablesFromSchema(Database &db, const QString &schemaText);

} // namespace doza
