#pragma once
// The fixed sentences of a lot screen's text box: the sentence master "<name>.MDB" (table 主テーブル) in
// the lot sentence-master folder, shown as a marked list in 行番号 order, with the title and sentence being
// edited. The master is opened by each command and closed again; every command that writes does so in one
// transaction. Sentence lengths are Shift-JIS bytes.
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

#include "appraisal/sentences/SentencePickRequest.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"

namespace doza {

// Columns of the list: the mark, the title, the sentence.
inline constexpr int kLotSentenceMarkCol = 1;
inline constexpr int kLotSentenceTitleCol = 2;
inline constexpr int kLotSentenceTextCol = 3;
inline constexpr int kLotSentenceTitleLength = 20;
inline constexpr double kLotSentenceRowHeight = 18;

// The sentence as the list shows it: its first maxLen bytes at whole characters, trimmed at the right; the
// whole sentence when maxLen is not positive.
QString ShownLotSentence(const QString &text, int maxLen);

class LotSentences {
public:
    explicit LotSentences(const SentencePickRequest &request = {});

    const SentencePickRequest &request() const { return m_request; }
    void setRequest(const SentencePickRequest &request) { m_request = request; }
    // Empty when the master name could reach outside the folder.
    QString masterPath() const;
    QString caption() const { return m_caption; }

    // Makes the folder and the master (memo sentences) when missing, takes the caller's text into the
    // editor and loads the list. False when the master cannot be made or opened.
    bool Open();
    // SI_BUN_LOAD: rebuilds the list from the master in 行番号 order.
    bool Load();

    GridModel &list() { return m_list; }
    GridModel &printGrid() { return m_print; }
    int rows() const { return m_list.MaxRows(); }

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    void setTitle(const QString &title);
    // Line breaks become CR LF; cut to the box's maximum length in bytes.
    void setText(const QString &text);

    bool marked(int row) const;
    void setMark(int row, bool on);
    void setAllMarks(bool on);
    // The row's title and sentence into the editor.
    void CallUp(int row);

    // SI_BUN_SAVE ("文章登録"); true when the master was written.
    bool Register();
    // SI_BUN_DEL ("文章削除"); true when the master was written.
    bool DeleteMarked();
    // "印刷": the marked sentences through the output when the user agrees; the number of pages printed.
    using PageOutput = std::function<int(const std::function<int(QPagedPaintDevice &)> &draw)>;
    int PrintMarked(const PageOutput &output);
    // ROW_SAVE: every listed title found in the master takes its list position as 行番号.
    bool SaveOrder();
    // "上へ" / "下へ": the active row's title and sentence change places with the neighbour's.
    void MoveUp();
    void MoveDown();

    // Leaving: stores the order and, when the editor holds text, hands it to the caller at once or when the
    // user agrees. True when the sentence was handed back.
    bool Close(bool handBackAtOnce);

private:
    void prepareRows(int count);
    bool withMaster(const std::function<void(Database &)> &use, bool transaction = false);
    void swapRows(int a, int b);

    SentencePickRequest m_request;
    QString m_caption;
    QString m_title;
    QString m_text;
    GridModel m_list;
    GridModel m_print;
};

} // namespace doza
