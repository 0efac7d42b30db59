/*
 * Turns the rows of a rate grid into comma-separated CP932 lines and carries them to a folder, and
 * in the other direction parses such a file into rows and merges them into a grid by area name. An
 * export checks the names, builds the lines, stages them as a file and copies that file out, and
 * the first refusal or failure ends it with false. Reading a copy leaves the grid untouched; the
 * rows change it when RestoreRateRows gets them. No state is kept between calls, so grid and rows
 * are passed in each time.
 */
#include "cases/calc/RateTableCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "cases/calc/RateTable.h"
#include "common/CaseDbLocation.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SequentialText.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The copy file in `folder`, or the empty text when writing it could land outside the folder (the name is
// taken by a link or a folder).
QString TargetInFolder(const QString &folder, const QString &fileName) {
    const QString target = ResolvePath(AddBackslash(folder) + fileName);
    // A target that does not exist yet is neither a link nor a folder and passes; an ordinary file
    // of that name passes too, and replacing it is settled later in the copy step.
    const QFileInfo info(target);
    if (info.isSymLink() || info.isDir())
        return QString();
    return target;
}

} // namespace

QByteArray RateCopyBytes(const GridModel &rates) {
    return RateCopyBytesOf(rates, kRateCopyTag, kRateTableCols);
}

QByteArray RateCopyBytesOf(const GridModel &rates, const QString &tag, int lastCol) {
    QByteArray bytes;
    for (const QByteArray &line : RateCopyLinesOf(rates, tag, lastCol))
        bytes += line;
    return bytes;
}

// Element 0 is the header, so grid row r sits at index r: two data rows give three lines.
// ExportRateCopyFile relies on this for its count and its loop.
std::vector<QByteArray> RateCopyLinesOf(const GridModel &rates, const QString &tag, int lastCol) {
    const int n = rates.DataRowCnt();
    std::vector<QByteArray> lines;
    lines.push_back(ToCp932(SequentialQuoted(tag) + QLatin1Char(',') + SequentialNumber(n) + kCrLf));
    for (int r = 1; r <= n; ++r) {
        QString line = SequentialNumber(r) + QLatin1Char(',') + SequentialQuoted(Nz_Str(rates.GetText(1, r)));
        for (int c = 2; c <= lastCol; ++c)
            line += QLatin1Char(',') + SequentialNumber(Nz_Num(rates.GetText(c, r)));
        lines.push_back(ToCp932(line + kCrLf));
    }
    return lines;
}

// Items are taken by position, 25 per row (number, name, 23 values), so this reads only files
// written with a lastCol of 24; another width would shift every later item.
std::vector<RateCopyRow> ParseRateCopy(const QByteArray &bytes, int &count) {
    SequentialItemReader in(FromCp932(bytes));
    in.text(); // the tag
    // A missing or negative count becomes 0 and no row is read. The caller gets the header's
    // number even when fewer rows are returned.
    count = std::max(0, int(in.number().value_or(0)));
    std::vector<RateCopyRow> rows;
    // A count beyond what the file could hold is cut to the items there are.
    for (int r = 1; r <= count && !in.atEnd(); ++r) {
        RateCopyRow row;
        // The number is dropped, but it has to be read so that the next item is the name.
        in.number(); // the row number
        row.name = in.text().value_or(QString());
        for (double &v : row.values)
            v = in.number().value_or(0);
        rows.push_back(row);
    }
    return rows;
}

bool RateNamesCarried(const GridModel &rates, const QString &fileName) {
    UncarriedTexts uncarried;
    for (int r = 1; r <= rates.DataRowCnt(); ++r)
        uncarried.checkCharacters(QString::number(r) + QStringLiteral("行目"), rates.GetText(1, 0).trimmed(),
                                  Nz_Str(rates.GetText(1, r)));
    if (uncarried.isEmpty())
        return true;
    MsgBox(uncarried.message(fileName), vbExclamation);
    return false;
}

// The name check belongs to this function and not to ExportRateCopyFile, so another caller of that
// one must run RateNamesCarried itself before building its lines.
bool ExportRateTable(const GridModel &rates, const QString &folder, const std::function<void(int)> &progress) {
    if (!RateNamesCarried(rates, kRateCopyFileName))
        return false;
    return ExportRateCopyFile(RateCopyLinesOf(rates, kRateCopyTag, kRateTableCols), kRateCopyFileName, folder,
                              progress);
}

bool ExportRateCopyFile(const std::vector<QByteArray> &lines, const QString &fileName, const QString &folder,
                        const std::function<void(int)> &progress) {
    // The header is not counted: a list holding only the header gives 0 and is refused like an
    // empty one.
    const int n = lines.empty() ? 0 : int(lines.size()) - 1;
    if (n == 0) {
        MsgBox(QStringLiteral("変動率表が存在しません！"), vbInformation);
        return false;
    }
    // A blank folder, a missing folder and a name that is already taken all end as an empty target
    // and share one message.
    const QString target = folder.trimmed().isEmpty() || !FolderExists(folder) ? QString() : TargetInFolder(folder, fileName);
    if (target.isEmpty()) {
        MsgBox(QStringLiteral("複写先が存在しないか無効です！"), vbInformation);
        return false;
    }
    if (MsgBox(QStringLiteral("'") + folder + QStringLiteral("' に複写しても良いですか？"), vbOKCancel | vbQuestion) ==
        vbCancel)
        return false;
    const QString staging = AddBackslash(JireiDB_Folder()) + fileName;
    // QSaveFile writes to a temporary file and replaces the staged file only on commit, so leaving
    // early keeps an earlier staged copy as it was.
    QSaveFile file(staging);
    // The header, then the meter shown and going on by one per row written.
    bool written = file.open(QIODevice::WriteOnly) && file.write(lines.front()) >= 0;
    if (written && progress)
        progress(0);
    // The first failed write clears the flag, which stops the loop and keeps the meter from
    // counting that row.
    for (int r = 1; written && r <= n; ++r) {
        written = file.write(lines[size_t(r)]) >= 0;
        if (written && progress)
            progress(r);
    }
    // The commit has to come before the copy below, because the staged file does not have its new
    // content until then.
    if (!written || !file.commit()) {
        MsgBox(staging + kCrLf + file.errorString(), vbExclamation);
        return false;
    }
    if (!CopyFileAsk(staging, target, true))
        return false;
    MsgBox(QString::number(n) + QStringLiteral("件のデータを複写しました！"), vbInformation);
    return true;
}

std::vector<RateCopyRow> ReadRateCopyFolder(const QString &folder) {
    const QString path = ResolvePath(AddBackslash(folder) + kRateCopyFileName);
    QFile file(path);
    if (folder.trimmed().isEmpty() || !FileExists(path) || !file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("復元するファイルが存在しません！"), vbExclamation);
        return {};
    }
    int count = 0;
    std::vector<RateCopyRow> rows = ParseRateCopy(file.readAll(), count);
    if (count == 0 || rows.empty()) {
        MsgBox(QStringLiteral("対象データが存在しません！"), vbInformation);
        return {};
    }
    return rows;
}

// The name is searched first, so a full grid still takes an area it already holds. A new name goes
// below the last data row and never into a gap above it; with 50 rows in use the next would be 51,
// which gives 0.
int RateRestoreTarget(const GridModel &rates, int gridRows, const QString &name) {
    for (int r = 1; r <= gridRows; ++r)
        if (rates.GetText(1, r) == name)
            return r;
    const int next = rates.DataRowCnt() + 1;
    return next <= gridRows ? next : 0;
}

// The length is counted in UTF-16 units: exactly 20 fits, and a character outside the basic plane
// counts as two.
bool RateAreaNameFits(const QString &name, QStringList *tooLong) {
    if (name.size() <= kRateAreaNameChars)
        return true;
    if (tooLong)
        tooLong->append(name);
    return false;
}

void RateRestoreEndMessage(int written, const QStringList &tooLong) {
    QString note;
    if (!tooLong.isEmpty())
        note = QStringLiteral("次の地域名は%1文字を超えるため、復元していません。").arg(kRateAreaNameChars) +
               QStringLiteral("\n・") + tooLong.join(QStringLiteral("\n・"));
    if (written > 0)
        MsgBox(QString::number(written) + QStringLiteral("件のデータを復元しました！") +
                   (note.isEmpty() ? QString() : QStringLiteral("\n\n") + note),
               vbInformation);
    else if (!note.isEmpty())
        MsgBox(note, vbExclamation);
    else
        MsgBox(QStringLiteral("地域リストの対象行に印をつけてください！"), vbInformation);
}

int RestoreRateRows(GridModel &rates, const std::vector<RateCopyRow> &rows, const std::function<void(int)> &progress,
                    QStringList *tooLong) {
    int written = 0;
    for (const RateCopyRow &row : rows) {
        if (!RateAreaNameFits(row.name, tooLong))
            continue;
        // The place is looked up again for each row because the rows already written move the end
        // of the data. A name that occurs twice in the input therefore lands on the same row, and
        // the later values stay.
        const int target = RateRestoreTarget(rates, kRateTableRows, row.name);
        if (target == 0)
            continue;
        rates.SetText(1, target, row.name);
        // Value k belongs to column k + 2, so values 0 to 22 fill columns 2 to 24.
        for (int k = 0; k < kRateCopyValues; ++k)
            rates.SetText(k + 2, target, CStr(row.values[k]));
        ++written;
        if (progress)
            progress(written);
    }
    return written;
}

} // namespace doza
