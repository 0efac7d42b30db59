/*
 * Reads a CSV file for an import and turns what happened to its records into Japanese message
 * text. A caller's CsvImportTally carries the state: its field count goes in first,
 * ReadCsvFileWhole adds the path, reader notes and record count, and CsvRecordFits counts the
 * records of another width. The completion functions then only read that tally to choose the
 * wording and the icon. A file that cannot be read leaves as a CsvFileRefused whose message is
 * ready to show.
 */
#include "handover/csv/CsvImportReport.h"

#include <algorithm>

#include "common/TextFile.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString fileName(const QString &path) {
    return QStringLiteral("ファイル「") + NativeSeparators(path) + QStringLiteral("」");
}

QString count(qint64 n) {
    return QString::number(n) + QStringLiteral("件");
}

// Why the reader gave up, in words for the user.
QString reason(const CsvReaderError &e) {
    switch (e.number) {
    case csverr::Format:
        return QStringLiteral("書式が不正です。引用符（\"）で閉じた項目の後ろに区切りのカンマ以外の文字があります。");
    case csverr::Overflow:
        return QStringLiteral(
            "1件のレコードが32,767文字を超えています。引用符（\"）が閉じられていない可能性があります。");
    case csverr::PastEndOfFile:
        return QStringLiteral("引用符（\"）が閉じられないままファイルが終わっています。");
    default:
        return e.description;
    }
}

// A record the reader gave up on: the file, the line and why.
QString unreadable(const QString &path, const CsvReaderError &e) {
    // A line of 0 or less means no known position, so the text then names the file alone.
    const QString at = e.line > 0 ? QStringLiteral("の") + QString::number(e.line) + QStringLiteral("行目") : QString();
    return fileName(path) + at + QStringLiteral("のレコードが読めません。") + kBreak + reason(e);
}

QString emptyFileText(const QString &path) {
    return fileName(path) + QStringLiteral("にはレコードがありません（空のファイルです）。");
}

const QString kAskForData = QStringLiteral("取り込むデータのあるファイルを指定して下さい。");

} // namespace

// The base class gets the text as UTF-8 for what(), while message keeps the QString so that the
// Japanese needs no conversion back.
CsvFileRefused::CsvFileRefused(const QString &text) : std::runtime_error(text.toStdString()), message(text) {}

// tally.fieldCount must be set before the call, since the record count depends on it. On a refusal
// the tally is left as it was.
std::vector<CsvRecord> ReadCsvFileWhole(const QString &path, CsvImportTally &tally) {
    const QString stop = kBreak + QStringLiteral("取込を中止しました。データは書き込んでいません。");
    ClsCsvReader reader;
    if (!reader.OpenStream(path))
        throw CsvFileRefused(fileName(path) + QStringLiteral("が開けません。") + stop);
    try {
        std::vector<CsvRecord> records = reader.ReadToEnd();
        tally.path = path;
        tally.notes = reader.Notes();
        // A blank line is a record only to a run of one field, which imports it.
        tally.records = int(std::count_if(records.begin(), records.end(), [&](const CsvRecord &r) {
            // With fieldCount 3, two full records and a blank line between them count as 2. The
            // blank stays in the returned vector, so its size can exceed tally.records.
            return tally.fieldCount == 1 || !(r.Count() == 1 && r.Item(1).trimmed().isEmpty());
        }));
        return records;
    } catch (const CsvReaderError &e) {
        // A BadText description is used as the whole sentence; other errors get the file, line and
        // reason from unreadable().
        throw CsvFileRefused((e.number == csverr::BadText ? e.description : unreadable(path, e)) + stop);
    }
}

QStringList ReadCsvFirstRecord(const QString &path) {
    const QString unlisted = kBreak + QStringLiteral("取込元の列は表示していません。");
    ClsCsvReader reader;
    if (!reader.OpenStream(path))
        throw CsvFileRefused(fileName(path) + QStringLiteral("が開けません。") + unlisted);
    // The run refuses a file for a fault anywhere in it, and whether it is UTF-8 is a matter of the whole file.
    if (const QString fault = TextFileFaultMessage(path); !fault.isEmpty())
        throw CsvFileRefused(fault + unlisted);
    // Tested before ReadLine so that an empty file gets its own wording instead of a reader error.
    if (reader.EndOfStream())
        throw CsvFileRefused(emptyFileText(path) + kBreak + kAskForData);
    try {
        return reader.ReadLine().Fields();
    } catch (const CsvReaderError &e) {
        throw CsvFileRefused((e.number == csverr::BadText ? e.description : unreadable(path, e)) + unlisted);
    }
}

bool CsvRecordFits(const QStringList &fields, CsvImportTally &tally) {
    if (fields.size() == tally.fieldCount)
        return true;
    // In a run of 5 fields, a record of 4 is counted and a blank line is dropped uncounted. In a
    // run of one field the blank has already passed above.
    if (!(fields.size() == 1 && fields[0].trimmed().isEmpty()))
        ++tally.wrongFieldCount;
    return false;
}

bool CsvImportLeftOut(const CsvImportTally &t) {
    return t.notes.any() || t.wrongFieldCount > 0 || t.noKey > 0;
}

bool CsvImportNothingInFile(const CsvImportTally &t) {
    // Any reader note rules this out: a header followed by unread records is reported as left out,
    // not as empty.
    return !t.notes.any() && (t.records == 0 || (t.records == 1 && t.headerLine));
}

QString CsvImportDoneText(const QString &done, const CsvImportTally &t) {
    if (CsvImportNothingInFile(t))
        return done + kBreak + kBreak +
               (t.records == 0 ? emptyFileText(t.path)
                               : fileName(t.path) + QStringLiteral("には見出し行のほかにレコードがありません。")) +
               kBreak + kAskForData;
    if (!CsvImportLeftOut(t))
        return done;
    QString text = done + kBreak + kBreak + fileName(t.path) + QStringLiteral("の次のレコードは取り込んでいません。");
    if (t.wrongFieldCount > 0)
        text += kBreak + QStringLiteral("・列数が取込元の") + QString::number(t.fieldCount) +
                QStringLiteral("列と違うレコード：") + count(t.wrongFieldCount);
    if (t.noKey > 0)
        text += kBreak + QStringLiteral("・管理番号のないレコード：") + count(t.noKey);
    if (t.notes.afterLoneCr > 0)
        text += kBreak + QStringLiteral("・") + QString::number(t.notes.afterLoneCrLine) +
                QStringLiteral("行目からCRだけの改行の後ろにあり、読まれなかったレコード：") +
                count(t.notes.afterLoneCr);
    // openAtEnd is a number of lines, all swallowed by one unclosed quote, hence the fixed count
    // of one record.
    if (t.notes.openAtEnd > 0)
        text += kBreak + QStringLiteral("・") + QString::number(t.notes.openAtEndLine) +
                QStringLiteral("行目で引用符（\"）が閉じられないままファイルが終わったレコード（") +
                QString::number(t.notes.openAtEnd) + QStringLiteral("行分）：1件");
    return text;
}

QString CsvStopPlace(const CsvImportTally &t) {
    if (t.writing <= 0)
        return {};
    // arg() binds to the literal only, so a "%1" in the file's path stays untouched.
    return fileName(t.path) + QStringLiteral(" %1件目のレコード").arg(t.writing);
}

void ShowCsvImportDone(const QString &done, const CsvImportTally &t) {
    MsgBox(CsvImportDoneText(done, t),
           CsvImportLeftOut(t) || CsvImportNothingInFile(t) ? vbExclamation : vbInformation);
}

} // namespace doza
