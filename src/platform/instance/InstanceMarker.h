#pragma once
// The marker by which a running instance of the program is seen from another process: a lock file held
// for the life of the process and freed by the system if the process dies. It lives in the user's private
// runtime folder, so another user's instance neither blocks this one nor can plant a marker for it, and it
// is named after the program folder, so each installation counts on its own.
#include <QString>
#include <stdexcept>

namespace doza {

class InstanceMarkerError : public std::runtime_error {
public:
    InstanceMarkerError(long number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number) {}
    long number() const { return m_number; }

private:
    long m_number;
};

// Full path of the marker of the program in `programFolder`: "Ogqlmetdhflrepepbrv4861." and a key of the
// folder, in the marker folder. Throws InstanceMarkerError when the user has no private folder for it.
QString InstanceMarkerPath(const QString &programFolder);

// Takes the marker for this process (start-up). False when another process holds it already or there is
// no folder for it.
bool CreateInstanceMarker(const QString &programFolder);

// True when another process holds the marker of that program folder. Throws InstanceMarkerError when the
// marker folder cannot be used.
bool IsAnotherInstanceRunning(const QString &programFolder);

// Frees the marker this process holds, if any.
void ReleaseInstanceMarker();

// The folder of the marker; the empty text means the user's runtime folder (tests use their own).
void SetInstanceMarkerFolder(const QString &folder);

// The user's private runtime folder: $XDG_RUNTIME_DIR when it is a folder of this user that no one else
// may enter, else a folder of the user's own made with those rights. Empty when there is none.
QString UserRuntimeFolder();

} // namespace doza
