/*
 * Keeps a list of failed print steps, each tagged with the scope name current when it was
 * recorded, and turns the exception being handled into text. List and scope name are static and
 * shared by all callers; the list grows until ClearSkippedSteps empties it.
 */
#include "common/StepLog.h"

#include <QLoggingCategory>
#include <exception>

#include "common/ErrorBox.h"
#include "platform/db/DbError.h"

Q_LOGGING_CATEGORY(lcSkipped, "doza.print.skipped", QtWarningMsg)

namespace doza {

namespace {

std::vector<SkippedStep> &steps() {
    static std::vector<SkippedStep> s;
    return s;
}

QString &currentScope() {
    static QString scope;
    return scope;
}

} // namespace

const std::vector<SkippedStep> &skippedSteps() {
    return steps();
}

void ClearSkippedSteps() {
    steps().clear();
}

void RecordSkippedStep(const QString &step, const QString &reason) {
    steps().push_back({currentScope(), step, reason});
    qCDebug(lcSkipped).noquote() << currentScope() << step << reason;
}

StepScope::StepScope(const QString &name) : m_previous(currentScope()) {
    // Inside "A", a scope "B" makes the name "A.B". Scopes must end in reverse order, since each
    // puts back the name it found.
    currentScope() = m_previous.isEmpty() ? name : m_previous + QLatin1Char('.') + name;
}

StepScope::~StepScope() {
    currentScope() = m_previous;
}

QString CurrentErrorText() {
    try {
        throw;
    } catch (const DbError &e) {
        return QString::number(e.number) + QLatin1Char(' ') + e.description;
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void TraceIgnoredError(const QString &text) noexcept {
    try {
        // An empty text needs an active handler: a bare rethrow without one calls std::terminate,
        // which the catch below cannot stop.
        const QString what = text.isEmpty() ? CurrentErrorText() : text;
        WriteTraceLog(QStringLiteral("無視したエラー: ") + what, false);
    } catch (...) {
    }
}

} // namespace doza
