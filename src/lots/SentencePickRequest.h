#pragma once
// What a lot screen sets before it shows the fixed-sentence picker "SI_BUN2": the sentence master, the
// receiving box (caller and index), its longest text in Shift-JIS bytes, its text and its size in twips.
// The caller receives the chosen sentence through its invokable SetImText1(int, QString) and may lend the
// box itself through ImText1Box(int) (the picker takes its font size).
#include <QObject>
#include <QPointer>
#include <QString>

namespace doza {

struct SentencePickRequest {
    QString gvBun2Master;           // "sibn_012" and the like, without ".MDB"
    QPointer<QObject> goBun2Caller; // the calling screen
    int giBun2Index = 0;            // ImText1(index) of the caller
    int giBun2MaxLen = 0;           // bytes
    QString gszBun2Text;
    double gsngBun2Width = 0;
    double gsngBun2Height = 0;
};

SentencePickRequest &sentencePickRequest();
void ResetSentencePickRequest();
void SetSentencePickRequest(const QString &master, QObject *caller, int index, int maxLen, const QString &text,
                            double widthTwips, double heightTwips);

// Writes the text into the caller's ImText1(index); false when there is no caller or it takes nothing.
bool HandSentenceToCaller(const SentencePickRequest &request, const QString &text);

} // namespace doza
