/*
 * Writes the ticked rows of the output grid into the return file. A run goes through
 * WriteTokyoFile, which refuses an incomplete grid or a missing appraiser number, passes the
 * ticked rows through the text check, asks for a path and only then writes. The check and the
 * writing both load a row into the same record `fmt` through setRowValues, so the texts checked
 * are the texts written. The check empties that record when it ends, and the writing empties it
 * again before its first row.
 */
#include "handover/tokyo/output/TokyoOutputWriter.h"

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "exchange/ColumnTextFile.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/TokyoKey.h"
#include "lots/LotNavigation.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("SI_OPT_13_OUTPUT");
const QString kFolderKey = QStringLiteral("出力パス");
const QString kTokyoFileTitle = QStringLiteral("東京都共通フォーマット");

// The name is joined on as it stands, so workPath has to end in a separator.
QString iniFile(const QString &workPath) {
    return workPath + QStringLiteral("Vovov.ini");
}

// Column 2 holds the tick. An empty cell reads as 0, which keeps its row out of both the check and
// the file.
bool ticked(ClaSpread &grid, int row) {
    return Val(grid.CellValue(2, row).toString()) != 0;
}

} // namespace

// "12" gives "0012", while a five-digit number keeps all its digits. In Qt's pattern MM is the
// month and mm the minutes, so the case of the letters matters.
QString TokyoOutputFileName(const QString &appraiserNo, const QDateTime &now) {
    return QStringLiteral("TKH") + VbFormat(Val(appraiserNo), QStringLiteral("0000")) + u'_' +
           now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt");
}

QString TokyoOutputStartFolder(const QString &workPath) {
    const QString kept = ReadIni(kSection, kFolderKey, iniFile(workPath));
    if (!kept.isEmpty() && FolderExists(kept))
        return kept;
    return DesktopFolder();
}

// Texts are recognised by the format's column type, numbers by the type of the grid cell. A column
// withheld by NullPut still gives a value: an empty text, or 0 where the cell is a number cell.
QVariant TokyoOutputColumnValue(ClaSpread &grid, const ClsTokyoFmt2027 &fmt, int row, int c) {
    const int col = c + 2;
    const QString type = fmt.FieldType(c);
    const bool withheld = fmt.NullPut(c);
    if (type == u"String" || type == u"Memo") {
        if (withheld)
            return QString();
        // A line break counts two characters of the width, as the Bureau's readers count it.
        QString t = grid.CellValue(col, row).toString();
        // The breaks are widened before the cut and narrowed after it. With width 6, "ab", a break
        // and "cdef" make 8 characters, are cut to "ab", CR, LF, "cd" and come back as "ab", a
        // break and "cd".
        t.replace(kTokyoLineBreak, QStringLiteral("\r\n"));
        const int width = fmt.Length(c);
        if (t.size() > width)
            t.truncate(width);
        return t.replace(QStringLiteral("\r\n"), kTokyoLineBreak);
    }
    GridModel *g = grid.Spd;
    const int cellType = g->CellType(col, row);
    if (cellType != kCellTypeFloat && cellType != kCellTypeCurrency)
        return withheld ? QString() : grid.CellValue(col, row).toString();
    const int decimals = g->TypeFloatDecimalPlaces(col, row);
    const double value = withheld ? 0.0 : Val(g->GetText(col, row));
    // Two decimals give the pattern "###0.00", so 12.5 becomes "12.50" and a withheld value
    // "0.00". Without decimals the number itself is handed on, not a text.
    if (decimals > 0)
        return VbFormat(value, QStringLiteral("###0.") + QString(decimals, u'0'));
    return value;
}

namespace {

// Each grid column from 3 on overwrites its place in the record, so nothing of the previous row
// remains there. The first two grid columns have no place in the format.
void setRowValues(ClaSpread &grid, ClsTokyoFmt2027 &fmt, int row) {
    for (int col = 3; col <= grid.Spd->MaxCols(); ++col)
        fmt.SetCOLDATA(col - 2, TokyoOutputColumnValue(grid, fmt, row, col - 2));
}

} // namespace

void CheckTokyoTexts(const ClsTokyoFmt2027 &fmt, UncarriedTexts &problems, const QString &where) {
    for (int pos = 1; pos <= fmt.DataCnt(); ++pos) {
        const ColumnDef &c = fmt.Column(pos);
        // Positions 250 to 268, both included, are passed over, and so is a column whose value is
        // null.
        if (!c.isText() || (pos >= 250 && pos <= 268) || (c.Value.isValid() && c.Value.isNull()))
            continue;
        // Checked as the line writes it: without CR, LF and TAB, so a quote they kept from a comma is seen.
        problems.check(where, c.ColName, JireiH27Text(c), CsvLineBreaks::Remove, {});
    }
}

QString TokyoUncarriedTexts(ClaSpread &grid, ClsTokyoFmt2027 &fmt, QString *removedNotice) {
    UncarriedTexts problems;
    for (int row = 1; row <= grid.Spd->MaxRows(); ++row) {
        if (!ticked(grid, row))
            continue;
        setRowValues(grid, fmt, row);
        // A row that yields no lot key is named by its place in the grid, such as "5行目".
        const std::optional<LotKey> key = TokyoRowKey(grid, row);
        CheckTokyoTexts(fmt, problems,
                        key ? LotLabel(key->lotNo, key->lotNo1, key->lotNo2, QStringLiteral("－"))
                            : QString::number(row) + QStringLiteral("行目"));
    }
    fmt.ClearData();
    if (removedNotice)
        *removedNotice = problems.removedNotice(kTokyoFileTitle);
    return problems.isEmpty() ? QString() : problems.message(kTokyoFileTitle);
}

bool WriteTokyoLines(ClaSpread &grid, ClsTokyoFmt2027 &fmt, const QString &path) {
    if (!fmt.FileWriteOpenText(path, true))
        return false;
    fmt.ClearData();
    GridModel *g = grid.Spd;
    bool failed = false;
    try {
        for (int row = 1; row <= g->MaxRows() && !failed; ++row) {
            if (!ticked(grid, row))
                continue;
            setRowValues(grid, fmt, row);
            // FileWrite_JireiH27 returns true when the line failed, which also ends the loop.
            failed = fmt.FileWrite_JireiH27(true);
        }
    } catch (const std::exception &) {
        failed = true;
    }
    // The file replaces its target only whole: a failure leaves whatever was there before.
    if (failed) {
        fmt.FileCancelText();
        return false;
    }
    return fmt.FileCloseText();
}

QString TokyoFillFailureText(const QStringList &fillFailures, const QStringList &staleLots) {
    QStringList parts;
    if (!fillFailures.isEmpty())
        parts << QStringLiteral("次の項目を作成できなかったため、該当する列は初期値のままです。\r\n\r\n") +
                     fillFailures.join(QStringLiteral("\r\n"));
    if (!staleLots.isEmpty())
        parts << QStringLiteral("次の標準宅地は再計算できなかったため、以前に保存された値のままです。\r\n\r\n") +
                     staleLots.join(QStringLiteral("\r\n"));
    return parts.join(QStringLiteral("\r\n\r\n"));
}

bool WriteTokyoFile(ClaSpread &grid, ClsTokyoFmt2027 &fmt, const TokyoWriteRequest &request) {
    if (!request.fillFailures.isEmpty() || !request.staleLots.isEmpty()) {
        MsgBox(TokyoFillFailureText(request.fillFailures, request.staleLots) +
                   QStringLiteral("\r\n\r\nTXT出力は行いませんでした。ファイルを確認後、画面を開き直してください。"),
               vbExclamation);
        return false;
    }
    if (request.appraiserNo <= 0) {
        MsgBox(QStringLiteral("表題入力にて、評価員番号を入力してください。"), vbInformation);
        return false;
    }
    // A text the line cannot carry as it stands is named before anything is asked or written.
    QString removed;
    if (const QString uncarried = TokyoUncarriedTexts(grid, fmt, &removed); !uncarried.isEmpty()) {
        MsgBox(uncarried, vbExclamation);
        return false;
    }
    const QString start = TokyoOutputStartFolder(request.workPath);
    // Without a dialog function the path stays empty, which ends the run just as a cancel does.
    QString path =
        request.chooseFile
            ? request.chooseFile(start, TokyoOutputFileName(request.appraiserText, QDateTime::currentDateTime()))
            : QString();
    if (path.trimmed().isEmpty())
        return false;
    // Stored before the writing starts, so the next dialog opens in this folder even if the file
    // then fails.
    WriteIni(kSection, kFolderKey, iniFile(request.workPath), PathFolderPart2(path));
    if (!HasExtension(path))
        path += QStringLiteral(".csv");
    if (request.busy)
        request.busy(true);
    // The result is held back so that the busy state ends before either message appears.
    const bool ok = WriteTokyoLines(grid, fmt, path);
    if (request.busy)
        request.busy(false);
    if (!ok) {
        MsgBox(QStringLiteral("CSV出力に失敗しました。データを確認後、もう一度実行してください。"), vbExclamation);
        return false;
    }
    MsgBox(QStringLiteral("TXT出力が完了しました。") +
               (removed.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + removed),
           vbInformation);
    return true;
}

} // namespace doza
