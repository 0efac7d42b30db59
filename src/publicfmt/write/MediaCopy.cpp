/*
 * Copies one kind of public-format file to a destination once per copy asked for, with a question
 * before each. A small table ties the kind number to its file name and wording. The user's
 * refusals differ in reach: one skips a single copy, others end the run.
 */
#include "publicfmt/write/MediaCopy.h"

#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"
#include "shell/RunHooks.h"

namespace doza {

namespace {

struct MediaKind {
    int kind;
    const char16_t *file;
    const char16_t *what; // the kind's name in the questions and messages
    const char16_t *question;
};

constexpr MediaKind kKinds[] = {
    {1, u"KOTEI_ZOKUSEI_2026.ptf", u"取引事例（宅地）", u"に取引事例（宅地）を複写しても良いですか？"},
    {5, u"PCF.TXT", u"賃貸事例", u"に賃貸事例を複写しても良いですか？"},
    {20, u"KOTEI_RIREKI.txt", u"履歴管理情報", u"に履歴管理情報を複写しても良いですか？"},
};

// A kind that isn't in the table, such as 0, gives null: MediaCopyFileName then returns an empty
// text and FD_COPY shows a message and copies nothing.
const MediaKind *kindOf(int kind) {
    for (const MediaKind &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString MediaCopyFileName(int kind) {
    const MediaKind *k = kindOf(kind);
    return k ? U(k->file) : QString();
}

void FD_COPY(const MediaCopyRequest &request, const std::function<void(const QString &)> &status,
             bool &abortRequested) {
    auto show = [&](const QString &text) {
        if (status)
            status(text);
    };
    const MediaKind *k = kindOf(request.kind);
    if (!k) {
        MsgBox(U("呼び出したい事例を、表示選択の中から選択して下さい！"), vbExclamation);
        return;
    }
    const QString file = U(k->file);
    const QString source = AddBackslash(request.workFolder) + file;
    const QString target = AddBackslash(request.destination) + file;
    const QString start = U(k->what) + U("のファイル[");
    const int copies = request.copies < 1 ? 1 : request.copies;
    for (int n = 1; n <= copies; ++n) {
        // A single copy needs no change of disc, so this prompt appears only from two copies on.
        // Cancelling it is the one way to set abortRequested.
        if (copies >= 2) {
            QString prompt = QString::number(n) + U("部目のデータを作成します。") + kCrLf;
            if (n > 1)
                prompt += U("次のディスクに差し替えてください｡ ") + kCrLf;
            prompt += U("準備は良いですか？") + kCrLf;
            if (MsgBox(prompt, vbOKCancel | vbQuestion) == vbCancel) {
                abortRequested = true;
                show(QString());
                return;
            }
        }
        // Cancelling here skips only this copy; the loop goes on to the next number.
        if (MsgBox(request.destination + U(k->question), vbOKCancel | vbQuestion) == vbCancel)
            continue;
        show(U("ただいま、") + U(k->what) + U("複写中・・"));
        if (!FileExists(source)) {
            Beep();
            MsgBox(start + file + U("]が存在しません"), vbExclamation);
            continue;
        }
        // The copy would make a missing destination folder anew: a medium taken out is asked for instead.
        for (int error = DestinationFolderError(request.destination); error != 0;
             error = DestinationFolderError(request.destination)) {
            // The folder is tested again after each retry. Giving up ends the remaining copies
            // too, but leaves abortRequested as it was.
            if (!AskFileErrorRetry(error, U("複写エラー"))) {
                show(QString());
                return;
            }
        }
        if (CopyFileAsk(source, target, true))
            MsgBox(start + file + U("]を複写しました！"), vbInformation);
    }
    show(QString());
}

// The fraction is cut off only after the range test: 2.9 gives 2, while 99.5 lies above 99 and
// gives 1.
int MediaCopyCount(double boxValue) {
    // Judged on the number itself: a huge one must not wrap into the range as an int.
    return boxValue >= 1 && boxValue <= 99 ? int(boxValue) : 1;
}

} // namespace doza
