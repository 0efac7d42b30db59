#pragma once
// What a standard CSV reader (Python's csv module, Shift-JIS) makes of a file the program wrote, for tests
// that check the program's writers against its readers and a reader from elsewhere. Inline: the header is
// compiled into the unity batches of the tests that use it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/CsvReader.h"

namespace doza::test {

// The records of the file as Python's csv reader gives them; none when python3 is not installed (the test
// skips) or the reader fails (the message goes to *error).
inline std::optional<std::vector<QStringList>> ReadWithStandardCsv(const QString &path, QString *error = nullptr) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return std::nullopt;
    static const char *const script = "import csv, json, sys\n"
                                      "with open(sys.argv[1], encoding='cp932', newline='') as f:\n"
                                      "    rows = list(csv.reader(f, strict=True))\n"
                                      "sys.stdout.write(json.dumps(rows, ensure_ascii=True))\n";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return std::vector<QStringList>{{QStringLiteral("<python csv failed>")}};
    }
    std::vector<QStringList> records;
    for (const QJsonValue &row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &f : row.toArray())
            fields << f.toString();
        records.push_back(fields);
    }
    return records;
}

inline bool StandardCsvAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

// The records of the file as the program's CSV reader gives them, without the empty piece it reads after the
// last CR LF.
inline std::vector<QStringList> ReadWithCsvReader(const QString &path) {
    ClsCsvReader reader;
    std::vector<QStringList> records;
    if (!reader.OpenStream(path)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return records;
    }
    for (const CsvRecord &r : reader.ReadToEnd())
        records.push_back(r.Fields());
    if (!records.empty() && records.back() == QStringList{QString()})
        records.pop_back();
    return records;
}

// That the standard reader gives the records expected; skips the test when python3 is not installed.
inline void ExpectStandardCsvReads(const QString &path, const std::vector<QStringList> &expected) {
    if (!StandardCsvAvailable())
        GTEST_SKIP() << "python3 is not installed";
    QString error;
    const auto standard = ReadWithStandardCsv(path, &error);
    ASSERT_TRUE(standard);
    EXPECT_EQ(*standard, expected) << error.toStdString();
}

} // namespace doza::test
