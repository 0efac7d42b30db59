#pragma once
// The case sentence library of one text box: the sentence master "BUN_nnn.MDB" (table 文章) in the case
// sentence-master folder, shown as a marked list in 行番号 order, with the title and sentence being edited.
// The master is opened by each command and closed again; every command that writes does so in one
// transaction.
#include <QString>

#include "cases/calc/SentenceRequest.h"
#include "settings/SentenceLibrary.h"

namespace doza {

class CaseSentences : public SentenceLibrary {
public:
    explicit CaseSentences(const CaseSentenceRequest &request = {});

    const CaseSentenceRequest &request() const { return m_request; }
    void setRequest(const CaseSentenceRequest &request) { m_request = request; }
    QString masterPath() const override;

    // Makes the folder and the master when missing (memo sentences above 199 characters), takes the
    // caller's text into the editor and loads the list. False when the master cannot be made or opened.
    bool Open();
    // Cut to the maximum length in characters.
    void setText(const QString &text) override;

    // Closing: saves the order and, when the editor holds text, asks whether it goes into the caller's box.
    // False when the user chose to stay.
    bool Close();

protected:
    QString shownText(const QString &body) const override;
    int maxLength() const override { return m_request.giBunMaxLen; }
    void adjustPrint(GridPrintOptions &options) const override;

private:
    CaseSentenceRequest m_request;
};

// Writes the sentence into the receiving box the caller tag and index name (the card record of that screen);
// false for a tag that receives nothing.
bool HandSentenceBack(const QString &callerTag, int index, const QString &text);

} // namespace doza
