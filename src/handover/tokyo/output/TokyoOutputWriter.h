#pragma once
// The return file of the Tokyo output: one line of the common format per ticked row of the output grid, each
// column as the grid shows it (texts cut to the column's width, numbers with the decimals of their cell).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

class ClaSpread;
class ClsTokyoFmt2027;
class UncarriedTexts;

// "TKH" + the appraiser number as at least four digits + "_" + yyyymmddhhnnss + ".txt".
QString TokyoOutputFileName(const QString &appraiserNo, const QDateTime &now);
// The folder of the last file written (section "SI_OPT_13_OUTPUT", key "出力パス" of the work folder's
// "Vovov.ini"); the desktop when none is kept or it is gone.
QString TokyoOutputStartFolder(const QString &workPath);

// The value of format column c of a grid row as the file takes it.
QVariant TokyoOutputColumnValue(ClaSpread &grid, const ClsTokyoFmt2027 &fmt, int row, int c);
// Notes each text of the record's current values that its line would not carry (a quote before a comma once
// the line has dropped CR, LF and TAB, a character CP932 cannot hold), and each text written without its CR, LF
// or TAB, naming `where` and the column.
void CheckTokyoTexts(const ClsTokyoFmt2027 &fmt, UncarriedTexts &problems, const QString &where);
// The message naming each ticked row's lot and column whose text the file cannot carry; empty when every text
// can be written. `removedNotice` gets the lines for the completion that name the texts written without their
// line breaks.
QString TokyoUncarriedTexts(ClaSpread &grid, ClsTokyoFmt2027 &fmt, QString *removedNotice = nullptr);
// Writes the ticked rows into the file, replacing it only when every line was written; false on failure.
bool WriteTokyoLines(ClaSpread &grid, ClsTokyoFmt2027 &fmt, const QString &path);

struct TokyoWriteRequest {
    double appraiserNo = 0; // of the title panel
    QString appraiserText;  // names the file
    QString workPath;
    // The lines of FillOutputGrid's fillFailures and its stale lots: the grid is incomplete or out of date and
    // no file is written.
    QStringList fillFailures;
    QStringList staleLots;
    // The save dialog (start folder, offered name): the chosen path, empty on cancel.
    std::function<QString(const QString &startFolder, const QString &fileName)> chooseFile;
    std::function<void(bool on)> busy;
};
// What the screen tells after filling the grid when fillers failed: which filler, which file, and that those
// columns kept their defaults; and the lots that could not be recomputed, whose values are those stored before.
QString TokyoFillFailureText(const QStringList &fillFailures, const QStringList &staleLots = {});
// The whole run with its messages; true when the file was written. An incomplete grid is refused with the
// failures named and nothing written.
bool WriteTokyoFile(ClaSpread &grid, ClsTokyoFmt2027 &fmt, const TokyoWriteRequest &request);

} // namespace doza
