#pragma once
// The case sentence library of one text box: the sentence master "BUN_nnn.MDB" (table 文章) in the case
// sentence-master folder, shown as a marked list in 行番号 order, with the title and sentence being edited.
// The master is opened by each command and closed again; every command that writes does so in one
// transaction.
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <memory>

#include "cases/calc/SentenceRequest.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"

namespace doza {

// Columns of the list: the mark, the title, the sentence.
inline constexpr int kSentenceMarkCol = 1;
inline constexpr int kSentenceTitleCol = 2;
inline constexpr int kSentenceTextCol = 3;
inline constexpr int kSentenceTitleLength = 20;

class CaseSentences {
public:
    explicit CaseSentences(const CaseSentenceRequest &request = {});

    const CaseSentenceRequest &request() const { return m_request; }
    void setRequest(const CaseSentenceRequest &request) { m_request = request; }
    // The master's full path and the caption the list gives the form.
    QString masterPath() const;
    QString caption() const { return m_caption; }

    // Makes the folder and the master when missing (memo sentences above 199 characters), takes the
    // caller's text into the editor and loads the list. False when the master cannot be made or opened.
    bool Open();
    // Rebuilds the list from the master in 行番号 order.
    bool Load();

    GridModel &list() { return m_list; }
    GridModel &printGrid() { return m_print; }
    int rows() const { return m_list.MaxRows(); }

    // The inputs below the list: the title (at most 20 characters) and the sentence (at most the maximum
    // length).
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    void setTitle(const QString &title);
    void setText(const QString &text);

    bool marked(int row) const;
    void setMark(int row, bool on);
    void setAllMarks(bool on);
    // The row's title and sentence into the inputs.
    void CallUp(int row);

    // "文章登録": adds the sentence at the top of the list or, when the user agrees, replaces the sentence
    // of the same title. Failure stops are reported to the user; true when the master was written.
    bool Register();
    // "文章削除": deletes the marked sentences when the user agrees.
    bool DeleteMarked();
    // "印刷": prints the marked sentences when the user agrees, handing their drawing to the output (a printer
    // or a file; it is used only when there is something to print); the number of pages printed.
    using PageOutput = std::function<int(const std::function<int(QPagedPaintDevice &)> &draw)>;
    int PrintMarked(const PageOutput &output);
    // Writes the list order into 行番号.
    bool SaveOrder();
    // "上へ" and "下へ": the active row's title and sentence change places with the neighbour's (the marks
    // stay), the order is saved and the neighbour becomes active.
    void MoveUp();
    void MoveDown();

    // Closing: saves the order and, when the editor holds text, asks whether it goes into the caller's box.
    // False when the user chose to stay.
    bool Close();

private:
    void prepareRows(int count);
    // Opens the master for one command (in one transaction when asked); false after a reported failure.
    bool withMaster(const std::function<void(Database &)> &use, bool transaction = false);
    void swapRows(int a, int b);

    CaseSentenceRequest m_request;
    QString m_caption;
    QString m_title;
    QString m_text;
    GridModel m_list;
    GridModel m_print;
};

// Writes the sentence into the receiving box the caller tag and index name (the card record of that screen);
// false for a tag that receives nothing.
bool HandSentenceBack(const QString &callerTag, int index, const QString &text);

} // namespace doza
