#pragma once
// What the two sentence screens share: the marked list with its head buttons above, the title and sentence
// editor with its buttons below, and the commands that only pass through to the sentence library.
#include <QDialog>
#include <initializer_list>
#include <span>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace doza {

class SentenceLibrary;
class SpreadWidget;

class SentenceLibraryDialog : public QDialog {
public:
    QLineEdit *titleInput = nullptr;     // ImText1(0)
    QPlainTextEdit *textInput = nullptr; // ImText1(1)
    SpreadWidget *vaSpread1 = nullptr;

protected:
    explicit SentenceLibraryDialog(QWidget *parent) : QDialog(parent) {}

    // Where the buttons (by index in `buttons`) stand and what the panes say besides the common captions.
    struct Panes {
        std::initializer_list<int> headButtons;  // beside the heading, left to right
        std::initializer_list<int> lowerButtons; // under the editor, after a stretch
        bool markedHint = false;                 // "（印刷・削除対象のもの）" under the hints
        bool textLabel = false;                  // "文　　章" before the sentence
    };
    // Makes the buttons (each runs command(its index)), the panes over `library`'s list and the editor's
    // wiring. Called once by the screen's constructor, after its library exists.
    void buildPanes(SentenceLibrary &library, std::span<QPushButton *> buttons, std::span<const char *const> captions,
                    const Panes &panes);

    virtual void command(int index) = 0;
    // The sentence as the editor shows it.
    virtual QString shownText(const QString &text) const { return text; }

    // The commands that are the library's own: marks, register (the focus goes to what is missing), delete,
    // print on the printer, and the moves; None for a button that is the screen's own.
    enum class ListCommand { None, AllOn, AllOff, Register, Delete, Print, Up, Down };
    void runListCommand(ListCommand c);

    void showRecord();

private:
    void textEdited();

    SentenceLibrary *m_library = nullptr;
    int m_showing = 0;
};

} // namespace doza
