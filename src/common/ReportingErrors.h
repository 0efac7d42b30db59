#pragma once
// Runs a step whose failure goes to the screen's own handling: what escapes it (a read error of a file the opener
// did open, a damaged file on the opener's second try) is shown in the standard error box, never passed over.
#include <QString>
#include <exception>

#include "common/ErrorBox.h"
#include "platform/db/DbError.h"

namespace doza {

// False when the step failed and the user has been shown the box; `path` is its path line.
template <class F> bool reportingErrors(F &&f, const QString &path = QString()) {
    try {
        f();
        return true;
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()), path);
    }
    return false;
}

// For a step that runs whenever an input gets the focus (a pick list filled from its master): the box is shown once
// for a file that keeps failing, so that the focus the closed box hands back does not bring it up again.
class ToldOnce {
public:
    template <class F> bool run(F &&f, const QString &path) {
        bool done = false;
        if (m_told == path) {
            try {
                f();
                done = true;
            } catch (const std::exception &) {
            }
        } else {
            done = reportingErrors(f, path);
        }
        m_told = done ? QString() : path;
        return done;
    }

private:
    QString m_told;
};

} // namespace doza
