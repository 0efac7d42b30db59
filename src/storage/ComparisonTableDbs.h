#pragma once
// The comparison tables (SI_HJN.MDB) and the four kinds of factor-item set (SI_YOU_1.MDB to SI_YOU_4.MDB)
// of a folder: the routines that create them empty, and the mapping of old factor row numbers.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Each routine creates an empty database at `path` (which must not exist) with the Japanese collation,
// gives it its password policy and writes no schema stamp. The kind name must be the routine's own
// ("si_hjn_1"; "SI_YOU_1" to "SI_YOU_3"; "SI_YOU_4" or "SI_YOU"), compared exactly; another kind throws
// DbError 3265 and makes no file. The number is not used. Failures go to the caller.
// The characters a text field of a comparison table's 主テーブル (用途区域, 比準表名, 条件, 項目名 …) and of a
// factor-item set's 主テーブル (用途区域, 書式名, 様式種類) hold.
int ComparisonTableTextSize(const QString &field);
int FactorItemSetTextSize(const QString &field);

void CreateDb_SI_HJN(const QString &kind, long unused, const QString &path);
void CreateDb_SI_YOU_1(const QString &kind, long unused, const QString &path);
void CreateDb_SI_YOU_2(const QString &kind, long unused, const QString &path);
void CreateDb_SI_YOU_3(const QString &kind, long unused, const QString &path);
void CreateDb_SI_YOU_4(const QString &kind, long unused, const QString &path);

// The same with the routine's own kind name, for the callers that pass only the path.
void CreateDb_SI_HJN(const QString &path);
void CreateDb_SI_YOU_1(const QString &path);
void CreateDb_SI_YOU_2(const QString &path);
void CreateDb_SI_YOU_3(const QString &path);
void CreateDb_SI_YOU_4(const QString &path);

// A factor row number of the old 75-row layout in the current 83-row layout; -1 when the row has no place
// there. With mode 1 the old 行政条件その他 rows become the その他条件 group, otherwise they stay
// 行政条件その他.
int MapFactorRowNo(int oldRow, int mode);

} // namespace doza
