/*
 * Keeps one request for the whole program, filled by the calling screen and used to send the
 * chosen sentence back to it.
 */
#include "lots/SentencePickRequest.h"

#include <QMetaObject>

namespace doza {

SentencePickRequest &sentencePickRequest() {
    static SentencePickRequest request;
    return request;
}

void ResetSentencePickRequest() {
    sentencePickRequest() = SentencePickRequest{};
}

void SetSentencePickRequest(const QString &master, QObject *caller, int index, int maxLen, const QString &text,
                            double widthTwips, double heightTwips) {
    // Every field is overwritten, so nothing of an earlier request remains.
    SentencePickRequest &r = sentencePickRequest();
    r.gvBun2Master = master;
    r.goBun2Caller = caller;
    r.giBun2Index = index;
    r.giBun2MaxLen = maxLen;
    r.gszBun2Text = text;
    r.gsngBun2Width = widthTwips;
    r.gsngBun2Height = heightTwips;
}

bool HandSentenceToCaller(const SentencePickRequest &request, const QString &text) {
    // The QPointer is also null once the calling screen has been destroyed.
    if (!request.goBun2Caller)
        return false;
    // A direct call: the box is set before this returns, and a caller without a matching
    // SetImText1 gives false.
    return QMetaObject::invokeMethod(request.goBun2Caller.data(), "SetImText1", Qt::DirectConnection,
                                     Q_ARG(int, request.giBun2Index), Q_ARG(QString, text));
}

} // namespace doza
