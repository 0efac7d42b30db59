#pragma once
// Names and SQL text of the engine dialect the callers write, turned into what SQLite runs.
#include <QHash>
#include <QString>

class QCollator;
struct sqlite3;

namespace doza {

// The one folded form of a table, field, index or property name: NFKC (full/half width) and lower case.
// 標準宅地番号１, "標準宅地番号1" and "ｺｰﾄﾞ"/"コード" become the same name.
QString FoldName(const QString &name);

// A folded name as an SQLite identifier (`...` with inner backticks doubled).
QString QuoteName(const QString &folded);

struct TranslatedSql {
    QString sql;
    // Folded identifier -> spelling as first written in the text (names result columns).
    QHash<QString, QString> spellings;
    // The one table of a plain "SELECT ... FROM t [WHERE ...] [ORDER BY ...]" (folded), else empty:
    // such a query gives an updatable record set.
    QString singleTable;
    // Where "SELECT" ends in sql (for adding the row id to a single-table select), or -1.
    int selectEnd = -1;
};

// Engine SQL to SQLite: identifiers folded and quoted (bare, [bracketed], qualified), "..." literals to
// '...', & to ||, True/False to -1/0, #y/m/d# dates, DELETE * FROM, engine functions to their registered
// names. Like keeps its keyword: the registered like() applies the engine's patterns.
TranslatedSql TranslateJetSql(const QString &sql);

// The engine's Like: * ? # [a-z] [!x], without regard to case and width.
bool JetLike(const QString &text, const QString &pattern);

// Collations ("JA" and the English NOCASE) and the engine functions on one connection.
void RegisterSqlExtensions(sqlite3 *db);

// The Japanese collation of the engine (case, width and kana kind ignored); also sorts grid text.
const QCollator &JapaneseCollator();

// Compares two UTF-8 texts as the Japanese collation does (case, width and kana kind ignored).
int JapaneseCompare(int len1, const void *s1, int len2, const void *s2);

} // namespace doza
