#pragma once
// The fixed sentences of a lot screen's text box: the sentence master "<name>.MDB" (table 主テーブル) in
// the lot sentence-master folder, shown as a marked list in 行番号 order, with the title and sentence being
// edited. The master is opened by each command and closed again; every command that writes does so in one
// transaction. Sentence lengths are Shift-JIS bytes.
#include <QString>

#include "lots/SentencePickRequest.h"
#include "settings/SentenceLibrary.h"

namespace doza {

inline constexpr double kLotSentenceRowHeight = 18;

// The sentence as the list shows it: its first maxLen bytes at whole characters, trimmed at the right; the
// whole sentence when maxLen is not positive.
QString ShownLotSentence(const QString &text, int maxLen);

class LotSentences : public SentenceLibrary {
public:
    explicit LotSentences(const SentencePickRequest &request = {});

    const SentencePickRequest &request() const { return m_request; }
    void setRequest(const SentencePickRequest &request) { m_request = request; }
    // Empty when the master name could reach outside the folder.
    QString masterPath() const override;

    // Makes the folder and the master (memo sentences) when missing, takes the caller's text into the
    // editor and loads the list. False when the master cannot be made or opened.
    bool Open();
    // Line breaks become CR LF; cut to the box's maximum length in bytes.
    void setText(const QString &text) override;

    // Leaving: stores the order and, when the editor holds text, hands it to the caller at once or when the
    // user agrees. True when the sentence was handed back.
    bool Close(bool handBackAtOnce);

    // The caller's box counts Shift-JIS bytes, a line break as CR LF.
    TextLimit editorLimit() const override { return {0, m_request.giBun2MaxLen}; }
    bool editorBreaksAsCrLf() const override { return true; }

protected:
    QString shownText(const QString &body) const override;
    int maxLength() const override { return m_request.giBun2MaxLen; }

private:
    SentencePickRequest m_request;
};

} // namespace doza
