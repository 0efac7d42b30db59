/*
 * Holds the one installed question callback and words the result of a copy run. AskOverwrite calls
 * the callback and leaves the answer in the application context as well as returning it; CopyTally
 * only formats counts that its user has filled in.
 */
#include "shell/OverwriteQuestion.h"

#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"

namespace doza {

namespace {
OverwriteQuestion &installed() {
    // Built on first use, so installing a box does not depend on the initialisation order of other
    // static objects.
    static OverwriteQuestion question;
    return question;
}
} // namespace

OverwriteQuestion SetOverwriteQuestion(OverwriteQuestion question) {
    OverwriteQuestion previous = std::move(installed());
    installed() = std::move(question);
    return previous;
}

int AskOverwrite() {
    const int answer = installed() ? installed()() : 3;
    appContext().giMsg1Answer = answer;
    return answer;
}

QString CopyTally::message(const QString &verb) const {
    // The first sentence appears even for 0 copies; the other two only when their count is above
    // 0.
    QString text = QString::number(copied) + QStringLiteral("件のデータを") + verb + QStringLiteral("しました！");
    if (passed > 0)
        text += QStringLiteral("\r\n\r\n") + QString::number(passed) +
                QStringLiteral("件は上書きしなかったか元のファイルが無いため、") + verb +
                QStringLiteral("していません。");
    if (failed > 0)
        text += QStringLiteral("\r\n\r\n") + QString::number(failed) + QStringLiteral("件は") + verb +
                QStringLiteral("できなかったため、印を残しています。");
    return text;
}

int CopyTally::icon() const {
    return failed > 0 ? vbExclamation : vbInformation;
}

} // namespace doza
