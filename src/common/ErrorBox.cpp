/*
 * Shows the standard and fatal error boxes, writes CP932 lines to a trace file per day, and
 * supplies the date and time texts. Both kinds of box take their lines from one helper, and the
 * ErrInfo overloads only unpack the struct. Whatever is dated here, the trace file's name
 * included, goes through CurrentDateTime, so a clock installed with SetClock moves file names and
 * time stamps together. The trace path is worked out anew for each line from the open work file's
 * number, so the log follows whichever work file is open at that moment.
 */
#include "common/ErrorBox.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "common/Context.h"
#include "platform/fs/FsPath.h"
#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {

ClockFunction g_clock;

const QString kCrLf = QStringLiteral("\r\n");

// The date as toString writes "yyyy<sep>MM<sep>dd", without reading the format again at every trace mark; a
// time it would not write in four-digit years goes through it.
QString DateDigits(const QDateTime &t, const char *sep) {
    const QDate d = t.date();
    // Outside the years 1 to 9999, %04d would not give exactly four digits, and the buffer below
    // is sized for four.
    if (!t.isValid() || d.year() < 1 || d.year() > 9999)
        return t.toString(QStringLiteral("yyyy%1MM%1dd").arg(QLatin1String(sep)));
    // 5 March 2024 gives "2024/03/05" with "/" and "20240305" with the empty separator; the longer
    // form and its NUL take 11 bytes.
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%04d%s%02d%s%02d", d.year(), sep, d.month(), sep, d.day());
    return QString::fromLatin1(text, n);
}

// Ends in a line break, so ShowErrorBox can add its path line directly behind it.
QString errorLines(long number, const QString &description) {
    QString text;
    text += QStringLiteral("このﾒｯｾｰｼﾞの内容を") + kCrLf;
    text += QStringLiteral("ﾍﾞｽﾄﾙｿﾌﾄｳｪｱ迄ご連絡ください。") + kCrLf;
    text += kCrLf;
    text += QStringLiteral("ｴﾗｰ番号：") + QString::number(number) + kCrLf;
    text += QStringLiteral("ｴﾗｰ原因：") + description + kCrLf;
    return text;
}

} // namespace

// what() carries the description as UTF-8 without the number; handlers that need both read info().
TraceLogError::TraceLogError(long number, const QString &description)
    : std::runtime_error(description.toStdString()), m_info{number, description} {}

void ShowErrorBox(long number, const QString &description, const QString &path) {
    QString text = errorLines(number, description);
    if (!path.isEmpty())
        text += QStringLiteral("[") + path + QStringLiteral("]") + kCrLf;
    MsgBox(text, vbExclamation | vbOKOnly, QStringLiteral("エラー"));
}

void ShowErrorBox(const ErrInfo &err, const QString &path) {
    ShowErrorBox(err.number, err.description, path);
}

void ShowFatalErrorBox(long number, const QString &description) {
    MsgBox(errorLines(number, description), vbExclamation | vbOKOnly, QStringLiteral("致命的ｴﾗｰ"));
}

void ShowFatalErrorBox(const ErrInfo &err) {
    ShowFatalErrorBox(err.number, err.description);
}

QString TraceLogPath() {
    // The number is padded to at least four digits: work file 12 logs into "0012", while a number
    // above 9999 keeps all its digits.
    const QString folder = folders().gszDataPath + QStringLiteral("/") +
                           QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
    const QString name = QStringLiteral("Log_") + DateDigits(CurrentDateTime(), "") + QStringLiteral(".txt");
    return ResolvePath(folder + QStringLiteral("/") + name);
}

void WriteTraceLog(const QString &text, bool startNew) {
    const QString path = TraceLogPath();
    // O_CREAT makes the file but no folder, so a missing folder is told apart here with its own
    // number, 76, before the open can fail with 75.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw TraceLogError(76, QStringLiteral("パスが見つかりません。"));
    // The descriptor is opened here and handed to the file, which then looks at it once rather than twice: a walk
    // between lots writes a few marks at every step. It is closed at once, as before.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | (startNew ? O_TRUNC : O_APPEND), 0666);
    QFile file;
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (startNew ? QIODevice::Truncate : QIODevice::Append);
    // Once this open succeeds, AutoCloseHandle makes the file object close the descriptor when it
    // leaves scope, on the throw further down as well.
    if (fd < 0 || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        throw TraceLogError(75, QStringLiteral("パス名が無効です。"));
    }
    const QByteArray line = ToCp932(NowText() + QStringLiteral(" : ") + text + kCrLf);
    // The flush brings a failure such as a full disk to light here; left to the destructor, it
    // would go unnoticed and no TraceLogError would be thrown.
    if (file.write(line) != line.size() || !file.flush())
        throw TraceLogError(57, QStringLiteral("デバイス I/O エラーです。"));
}

bool CheckPrevInstance() {
    try {
        if (IsAnotherInstanceRunning(AppPath())) {
            MsgBox(QStringLiteral("「") + QString::fromUtf8(kAppTitle) + QStringLiteral("」は既に起動されています。"),
                   vbExclamation);
            return false;
        }
        return true;
    } catch (const InstanceMarkerError &e) {
        // A check that could not be made counts like a running instance: the user sees a box and
        // the caller gets false.
        ShowErrorBox(e.number(), QString::fromStdString(e.what()));
        return false;
    }
}

QString TodayText() {
    return CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd"));
}

QString NowText() {
    // The clock is read once, so that date and time belong to the same instant; two reads around
    // midnight could join the old date to the new time.
    const QDateTime now = CurrentDateTime();
    if (!now.isValid())
        return now.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" ") +
               now.toString(QStringLiteral("H:mm:ss"));
    const QTime t = now.time();
    char time[16];
    // The hour is not padded, minutes and seconds are: 9:05:07 stays " 9:05:07".
    const int n = std::snprintf(time, sizeof time, " %d:%02d:%02d", t.hour(), t.minute(), t.second());
    return DateDigits(now, "/") + QString::fromLatin1(time, n);
}

bool CheckOneDrivePath(const QString &) {
    return true;
}

ClockFunction SetClock(ClockFunction clock) {
    ClockFunction old = std::move(g_clock);
    g_clock = std::move(clock);
    return old;
}

QDateTime CurrentDateTime() {
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

} // namespace doza
