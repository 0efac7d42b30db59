#include "shell/OverwriteQuestion.h"

#include "shell/AppContext.h"

namespace doza {

namespace {
OverwriteQuestion &installed() {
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

} // namespace doza
