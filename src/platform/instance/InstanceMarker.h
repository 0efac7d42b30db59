#pragma once
// The marker by which a running instance of the program is seen from another process: a lock file in
// the temp folder, held for the life of the process and freed by the system if the process dies.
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

// Full path of the marker ("Ogqlmetdhflrepepbrv4861" in the marker folder).
QString InstanceMarkerPath();

// Takes the marker for this process (start-up). False when another process holds it already.
bool CreateInstanceMarker();

// True when another process holds the marker. Throws InstanceMarkerError when the marker folder cannot
// be used.
bool IsAnotherInstanceRunning();

// Frees the marker this process holds, if any.
void ReleaseInstanceMarker();

// The folder of the marker; the empty text means the system temp folder (tests use their own).
void SetInstanceMarkerFolder(const QString &folder);

} // namespace doza
