#pragma once
// A sentence master shown as a marked list: its titles and sentences in 行番号 order, the title and sentence
// being edited, and the commands of the sentence screens (register, delete, print, reorder). The master is
// opened by each command and closed again; every command that writes does so in one transaction. The lot
// screens' fixed sentences and the case cards' sentences are two kinds of it.
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/text/TextLimit.h"

namespace doza {

struct GridPrintOptions;

// Columns of the list: the mark, the title, the sentence.
inline constexpr int kSentenceMarkCol = 1;
inline constexpr int kSentenceTitleCol = 2;
inline constexpr int kSentenceTextCol = 3;
inline constexpr int kSentenceTitleLength = 20;

class SentenceLibrary {
public:
    // What tells the two kinds apart besides their masters.
    struct Kind {
        QString table;         // the master's table
        QString captionPrefix; // "… [path]"
        QString jobName;       // of the print
        bool skipEmptyPrintRows = false;
        bool multiLineRows = false;
        double rowHeight = 0; // 0: the grid's own
    };

    virtual ~SentenceLibrary() = default;

    // The master's full path; empty when it cannot be named (the command then does nothing).
    virtual QString masterPath() const = 0;
    QString caption() const { return m_caption; }

    // Rebuilds the list from the master in 行番号 order.
    bool Load();

    GridModel &list() { return m_list; }
    GridModel &printGrid() { return m_print; }
    int rows() const { return m_list.MaxRows(); }

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    void setTitle(const QString &title);
    virtual void setText(const QString &text) = 0;

    bool marked(int row) const;
    void setMark(int row, bool on);
    void setAllMarks(bool on);
    // The row's title and sentence into the editor.
    void CallUp(int row);

    // "文章登録": adds the sentence at the top of the list or, when the user agrees, replaces the sentence of
    // the same title. Failure stops are reported to the user; true when the master was written.
    bool Register();
    // "文章削除": deletes the marked sentences when the user agrees.
    bool DeleteMarked();
    // "印刷": the marked sentences, when the user agrees, drawn through the output (a printer or a file; used
    // only when there is something to print); the number of pages printed.
    using PageOutput = std::function<int(const std::function<int(QPagedPaintDevice &)> &draw)>;
    int PrintMarked(const PageOutput &output);
    // Every listed title found in the master takes its list position as 行番号.
    bool SaveOrder();
    // "上へ" / "下へ": the active row's title and sentence change places with the neighbour's (the marks stay),
    // the order is saved and the neighbour becomes active.
    void MoveUp();
    void MoveDown();

    // What the sentence editor takes: the caller's box's length (characters here; a kind may count otherwise).
    virtual TextLimit editorLimit() const { return {maxLength(), 0}; }
    // Whether a line break of the editor counts as the CR LF its caller keeps.
    virtual bool editorBreaksAsCrLf() const { return false; }

protected:
    explicit SentenceLibrary(Kind kind);
    // The sentence as the list shows it.
    virtual QString shownText(const QString &body) const = 0;
    // The longest sentence in the list's cells.
    virtual int maxLength() const = 0;
    virtual void adjustPrint(GridPrintOptions &) const {}
    // Opens the master for one command (in one transaction when asked); false after a reported failure.
    bool withMaster(const std::function<void(Database &)> &use, bool transaction = false);

    QString m_text;

private:
    void prepareRows(int count);
    void swapRows(int a, int b);

    Kind m_kind;
    QString m_caption;
    QString m_title;
    GridModel m_list;
    GridModel m_print;
};

} // namespace doza
