#pragma once
// The standard error box, the trace file of step marks, the check against a second running instance
// and the date and time stamps.
#include <QDateTime>
#include <QString>
#include <functional>
#include <stdexcept>

namespace doza {

// The error being handled: its number and description (what VB keeps in Err).
struct ErrInfo {
    long number = 0;
    QString description;
};

// Raised when the trace file cannot be written (the work folder is missing, the file is locked).
class TraceLogError : public std::runtime_error {
public:
    TraceLogError(long number, const QString &description);
    const ErrInfo &info() const { return m_info; }

private:
    ErrInfo m_info;
};

// The box that asks the user to pass the error on to support; the empty path shows no path line.
void ShowErrorBox(long number, const QString &description, const QString &path = QString());
void ShowErrorBox(const ErrInfo &err, const QString &path = QString());
// Any error type that carries a number and a description (the database errors, for one).
template <class E>
requires requires(const E &e) {
    ErrInfo{e.number, e.description};
}
void ShowErrorBox(const E &err, const QString &path = QString()) {
    ShowErrorBox(ErrInfo{err.number, err.description}, path);
}

// The same lines without a path, titled as a fatal error.
void ShowFatalErrorBox(long number, const QString &description);
void ShowFatalErrorBox(const ErrInfo &err);

// Today's trace file: "Log_" + yyyymmdd + ".txt" in the folder of the open work file.
QString TraceLogPath();
// Writes one line "date time : text" (CP932, CR LF). startNew empties the day's file first; without it
// the line is appended and the file made when missing. Throws TraceLogError on failure.
void WriteTraceLog(const QString &text, bool startNew);

// True when no other instance of the program runs; otherwise tells the user and returns false.
bool CheckPrevInstance();

// "yyyy/MM/dd" of today.
QString TodayText();
// TodayText, a blank and the time "H:mm:ss".
QString NowText();

// Folders synchronised by cloud storage are accepted like any other.
bool CheckOneDrivePath(const QString &path);

// The clock behind the date and time texts; tests set a fixed one. Returns the previous clock; the empty
// function restores the system clock.
using ClockFunction = std::function<QDateTime()>;
ClockFunction SetClock(ClockFunction clock);
QDateTime CurrentDateTime();

} // namespace doza
