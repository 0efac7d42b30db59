#pragma once
// What a case screen sets before it shows the case sentence dialog: the sentence master, the longest sentence
// of the receiving box, the box (caller tag and index), the box's text and its size.
#include <QString>

namespace doza {

struct CaseSentenceRequest {
    QString gszBunMaster;    // file name of the master without ".MDB", e.g. "BUN_063"
    int giBunMaxLen = 0;     // longest sentence of the box
    QString gszBunCaller;    // "SI_T01_2" and the like: the screen and page that receive the sentence
    int giBunIndex = 0;      // index of the box in that page's text inputs
    QString gszBunText;      // the box's text when the dialog opens
    double gsngBunWidth = 0; // the box's size in twips
    double gsngBunHeight = 0;
};

inline CaseSentenceRequest &caseSentenceRequest() {
    static CaseSentenceRequest request;
    return request;
}

} // namespace doza
