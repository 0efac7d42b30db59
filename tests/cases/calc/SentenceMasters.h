#pragma once
// Sentence masters made and read back by the tests.
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <tuple>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/SentenceDbs.h"

namespace doza::test {

// A master holding the sentences (title, text, 行番号).
inline void SeedSentences(const QString &file, int maxLen, const std::vector<std::tuple<QString, QString, int>> &rows) {
    QDir().mkpath(QFileInfo(file).path());
    Database db;
    Create_BunshoDB(maxLen > 199 ? 2 : 1, maxLen, file, db);
    db = Database::OpenDatabase(file);
    for (const auto &[title, text, no] : rows)
        db.Execute(QStringLiteral("INSERT INTO 文章 (タイトル, 内容, 行番号) VALUES (?, ?, ?)"), {title, text, no});
    db.Close();
}

// "title=text@行番号" in 行番号 order.
inline QStringList StoredSentences(const QString &file) {
    Database db = Database::OpenDatabase(file);
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT タイトル, 内容, 行番号 FROM 文章 ORDER BY 行番号, タイトル"));
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out << QStringLiteral("%1=%2@%3").arg(rs.Value(0).toString(), rs.Value(1).toString()).arg(rs.Value(2).toInt());
    db.Close();
    return out;
}

} // namespace doza::test
