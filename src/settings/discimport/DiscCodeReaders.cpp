/*
 * Turns the text of one unpacked disc archive into grid rows and runs the import around it.
 * RunDiscImport finds and unpacks the archive, asks the user unless the run is a bulk one, and
 * hands the bytes to ReadDiscCodes. That function decodes them and compares the prefecture of the
 * first record before it parses anything. Municipalities are read line by line, while appraisers
 * and sections are one stream of items in which line ends do not matter. Rows travel in
 * DiscReadResult and reach the caller only for the outcomes Read and Broken.
 */
#include "settings/discimport/DiscCodeReaders.h"

#include <QFile>

#include "common/Paths.h"
#include "common/SequentialText.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "settings/discimport/DiscArchives.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Items of the appraiser and section records keep at most this many characters.
constexpr int kItemChars = 50;
// readRecords finds record borders by counting alone, so this must equal the file's items per
// record; one off would shift every later record.
constexpr int kAppraiserItems = 14;
constexpr int kSectionItems = 4;
// The highest item read from a line is items[7], so shorter lines are skipped before they are
// indexed.
constexpr int kMunicipalityItems = 8;
constexpr double kPrefectureRowCode = 900;

// Where the appraiser items go: item index → grid column.
constexpr std::pair<int, int> kAppraiserColumns[] = {{0, 1}, {4, 2}, {6, 3}, {8, 4}, {9, 5},
                                                     {3, 6}, {1, 7}, {2, 8}, {7, 9}};
// The highest column in kAppraiserColumns, whose pairs fill columns 1 to 9 once each. Items 5 and
// 10 to 13 are read but go nowhere.
constexpr int kAppraiserCols = 9;

// The short prefecture name of the numbers' columns in the prefecture row.
QString shortPrefectureName(const QString &firstItem, const QString &prefName) {
    if (firstItem == u"1")
        return QStringLiteral("北海道");
    if (firstItem == u"13")
        return QStringLiteral("東京");
    if (firstItem == u"26")
        return QStringLiteral("京都");
    if (firstItem == u"27")
        return QStringLiteral("大阪");
    // A name without 県 comes back unchanged; "青森県" gives "青森".
    return QString(prefName).remove(u'県');
}

// The trip through a number drops leading zeros, so "007" becomes "7".
QString numberText(const QString &item) {
    return CStr(Val(item));
}

// Takes both CRLF and LF ends. A text that ends in a line break gives one empty last line, which
// readMunicipalities drops for having too few items.
QStringList lines(const QString &text) {
    QStringList out = text.split(u'\n');
    for (QString &l : out)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return out;
}

// The item of the prefecture check (the first, the second for the appraisers), blanks at its end removed.
QString prefectureItem(int kind, const QString &text) {
    SequentialItemReader items(kind == kDiscMunicipalities ? lines(text).value(0) : text);
    std::optional<QString> item = items.text();
    // The second read replaces the first: an appraiser record has its prefecture in item 1, the
    // one that also fills column 7.
    if (kind == kDiscAppraisers)
        item = items.text();
    return RTrimBlanks(item.value_or(QString()));
}

void readMunicipalities(const QString &text, const QString &firstItem, const QString &prefName, CodeGridRows &rows) {
    for (QString line : lines(text)) {
        // Quotes go first, so a comma inside a quoted name splits it.
        line.remove(u'"');
        const QStringList items = line.split(u',');
        if (items.size() < kMunicipalityItems)
            continue;
        const double code = Val(items[1]);
        // Val gives 0 for text that does not start with a number, so heading lines and lines
        // without a code end here.
        if (code == 0)
            continue;
        const QString first = RTrimBlanks(items[4]);
        const QString second = RTrimBlanks(items[5]);
        // With items 4 and 5 "A郡" and "B町", column 2 gets "B町" and column 3 "A郡B町"; with item 5
        // blank both get item 4. Items 7 and 6 go in swapped, to columns 4 and 5.
        rows << QStringList{CStr(code), second.isEmpty() ? first : second, first + second, RTrimBlanks(items[7]),
                            RTrimBlanks(items[6])};
    }
    const QString shortName = shortPrefectureName(firstItem, prefName);
    // Added even when no line above gave a row, so a municipality list has at least this one.
    rows << QStringList{CStr(kPrefectureRowCode), prefName, QString(), shortName, shortName};
}

// Records of a fixed item count read item after item, whatever the lines; false when the last record runs
// past the end of the file.
bool readRecords(const QString &text, int count, const std::function<void(const QStringList &)> &take) {
    SequentialItemReader items(text);
    // One list serves all records and its slots are overwritten each time, so `take` must copy
    // what it wants to keep.
    QStringList record(count);
    while (!items.atEnd()) {
        for (int i = 0; i < count; ++i) {
            std::optional<QString> item = items.text();
            // The end is expected only between records. Ten section items make two rows and then
            // false: the two left over are dropped, the rows already taken stay.
            if (!item)
                return false;
            QString &value = record[i];
            value = std::move(*item);
            if (value.size() > kItemChars)
                value.truncate(kItemChars);
            // Blanks go after the cut, so one that the cut leaves at the end is removed too.
            if (value.endsWith(u' '))
                value = RTrimBlanks(value);
        }
        take(record);
    }
    return true;
}

QString workText(const QString &name) {
    return ResolvePath(AddBackslash(DiscWorkFolder()) + name);
}

} // namespace

DiscReadResult ReadDiscCodes(int kind, const QByteArray &bytes, double prefCode, const QString &prefName) {
    DiscReadResult result;
    // Tested before the prefecture, since an empty text has no item to compare and would pass for
    // another prefecture's file.
    if (bytes.isEmpty()) {
        result.outcome = DiscReadOutcome::Empty;
        return result;
    }
    const QString text = FromCp932(bytes);
    const QString first = prefectureItem(kind, text);
    // Compared as numbers, so "01" and "1" both match 1. Nothing has been parsed yet, which keeps
    // rows empty for this outcome.
    if (Val(first) != prefCode) {
        result.outcome = DiscReadOutcome::OtherPrefecture;
        return result;
    }
    bool whole = true;
    if (kind == kDiscMunicipalities) {
        readMunicipalities(text, first, prefName, result.rows);
    } else if (kind == kDiscAppraisers) {
        whole = readRecords(text, kAppraiserItems, [&](const QStringList &record) {
            QStringList row(kAppraiserCols);
            // Columns count from 1 and the list from 0: item 4 belongs in column 2 and lands in
            // row[1].
            for (const auto &[item, col] : kAppraiserColumns)
                row[col - 1] = record[item];
            result.rows << row;
        });
    } else if (kind == kDiscSections) {
        whole = readRecords(text, kSectionItems, [&](const QStringList &record) {
            result.rows << QStringList{numberText(record[1]), record[3]};
        });
    }
    if (!whole) {
        result.outcome = DiscReadOutcome::Broken;
        result.error = QStringLiteral("ファイルの終わりを超えて入力しようとしました。");
    }
    return result;
}

void ErrMsg_Disp(long number, const QString &description) {
    if (number == 0)
        return;
    const QString text = QStringLiteral("原因不明のｴﾗｰが発生しました。") + kCrLf +
                         QStringLiteral("続行しても同じｴﾗｰが出るようでしたら") + kCrLf +
                         QStringLiteral("このﾒｯｾｰｼﾞの内容を") + kCrLf +
                         QStringLiteral("ﾍﾞｽﾄﾙｿﾌﾄｳｪｱ迄ご連絡ください。") + kCrLf + kCrLf + QStringLiteral("ｴﾗｰ番号：") +
                         QString::number(number) + kCrLf + QStringLiteral("ｴﾗｰ原因：") + description;
    MsgBox(text, vbExclamation, QStringLiteral("原因不明ｴﾗｰ"));
}

DiscImportOutcome RunDiscImport(const DiscImportRequest &request, CodeGridRows &rows) {
    // Cleared first, so a run that stops does not leave the rows of an earlier one with the
    // caller.
    rows.clear();
    const auto status = [&](const QString &s) {
        if (request.status)
            request.status(s);
    };
    status(QStringLiteral("準備中です。しばらくお待ちください・・・。"));
    const QString archiveName = DiscArchiveName(request.kind, request.zip);
    if (archiveName.isEmpty())
        return DiscImportOutcome::Stopped;
    const QString archive = ResolvePath(AddBackslash(request.folder) + archiveName);
    if (!FileExists(archive)) {
        MsgBox(request.folder + DiscMissingMessage(request.kind), vbExclamation);
        return DiscImportOutcome::Stopped;
    }
    if (!DiscExtract(archive, request.zip, request.password))
        return DiscImportOutcome::Stopped;
    const QString textName = DiscTextName(archiveName);
    const QString textPath = workText(textName);
    if (!FileExists(textPath)) {
        MsgBox((request.wizard ? textPath : QString()) + QStringLiteral("ﾌｧｲﾙがありません。処理を中断します。"),
               vbCritical);
        return DiscImportOutcome::Stopped;
    }
    status(QString());
    // The bulk test comes first, so a bulk run does not open the box at all.
    if (!request.bulk && MsgBox(QStringLiteral("読込を開始します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return DiscImportOutcome::Stopped;

    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString why = QStringLiteral("ファイルが開けません。") + textPath;
        // ErrMsg_Disp returns nothing, so the cast to void gives both branches the same type.
        request.wizard ? void(MsgBox(why)) : ErrMsg_Disp(75, why);
        return DiscImportOutcome::Stopped;
    }
    DiscReadResult read = ReadDiscCodes(request.kind, file.readAll(), request.prefCode, request.prefName);
    // The bytes are all in memory by now, so the file is not held open while a message box waits.
    file.close();
    switch (read.outcome) {
    case DiscReadOutcome::Empty:
        MsgBox(QStringLiteral("データがありません。"), vbExclamation);
        return DiscImportOutcome::Stopped;
    case DiscReadOutcome::OtherPrefecture:
        MsgBox(QStringLiteral("このFD・CDは、") + request.prefName + QStringLiteral("ではありません！"), vbExclamation);
        return DiscImportOutcome::Stopped;
    case DiscReadOutcome::Broken:
        rows = std::move(read.rows);
        request.wizard ? void(MsgBox(read.error)) : ErrMsg_Disp(62, read.error);
        return DiscImportOutcome::Partial;
    case DiscReadOutcome::Read:
        break;
    }
    rows = std::move(read.rows);
    return DiscImportOutcome::Filled;
}

} // namespace doza
