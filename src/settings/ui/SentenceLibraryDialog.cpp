/*
 * Joins an editor form to a SentenceLibrary that holds the actual record. Typing in the title or
 * sentence goes straight into the library, and showRecord brings the library's record back into
 * the fields. The m_showing counter keeps these two directions apart, so that filling a field is
 * not taken for typing. The list grid displays the library's own grid model, and a double-click
 * there calls a record up. buildPanes has to run before anything else, since m_library is null
 * until then.
 */
#include "settings/ui/SentenceLibraryDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/InputLimit.h"
#include "controls/FocusOrder.h"
#include "controls/PagePrinter.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/SentenceLibrary.h"
#include "controls/TextArea.h"

namespace doza {

// The library is kept by pointer and has to outlive the dialog. There must be at least as many
// captions as buttons, and the indexes in panes must lie within buttons, because nothing here
// checks them.
void SentenceLibraryDialog::buildPanes(SentenceLibrary &library, std::span<QPushButton *> buttons,
                                       std::span<const char *const> captions, const Panes &panes) {
    m_library = &library;
    auto *root = new QVBoxLayout(this);
    for (int i = 0; i < int(buttons.size()); ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // Without this, Enter in the title field would also press a button of the dialog instead
        // of just moving on to the sentence.
        buttons[i]->setAutoDefault(false);
        connect(buttons[i], &QPushButton::clicked, this, [this, i] { command(i); });
    }

    auto *upper = new QWidget(this);
    upper->setObjectName(QStringLiteral("SSPanel1"));
    auto *upperBox = new QVBoxLayout(upper);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("文章メンテナンス"), upper));
    for (int i : panes.headButtons)
        head->addWidget(buttons[i]);
    head->addStretch();
    auto *hints = new QVBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("呼出する場合・・・ダブルクリック"), upper));
    hints->addWidget(new QLabel(QStringLiteral("選択する場合・・・印欄でクリック"), upper));
    if (panes.markedHint)
        hints->addWidget(new QLabel(QStringLiteral("（印刷・削除対象のもの）"), upper));
    head->addLayout(hints);
    upperBox->addLayout(head);
    // The widget works on the library's model rather than a copy, so marks and moves made by the
    // library need no transfer to the screen.
    vaSpread1 = new SpreadWidget(upper, &library.list());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    upperBox->addWidget(vaSpread1, 1);
    root->addWidget(upper, 1);

    auto *lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("SSPanel2"));
    auto *lowerBox = new QVBoxLayout(lower);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("タイトル"), lower));
    titleInput = new QLineEdit(lower);
    titleInput->setObjectName(QStringLiteral("ImText1_0"));
    LimitTextInput(titleInput, {kSentenceTitleLength, 0});
    titleRow->addWidget(titleInput, 1);
    lowerBox->addLayout(titleRow);
    textInput = NewTextArea(lower);
    textInput->setObjectName(QStringLiteral("ImText1_1"));
    if (panes.textLabel) {
        auto *textRow = new QHBoxLayout;
        textRow->addWidget(new QLabel(QStringLiteral("文　　章"), lower));
        textRow->addWidget(textInput, 1);
        lowerBox->addLayout(textRow);
    } else {
        lowerBox->addWidget(textInput, 1);
    }
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int i : panes.lowerButtons)
        buttonRow->addWidget(buttons[i]);
    lowerBox->addLayout(buttonRow);
    root->addWidget(lower);

    connect(titleInput, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_showing)
            m_library->setTitle(t);
    });
    connect(titleInput, &QLineEdit::returnPressed, this, [this] { textInput->setFocus(); });
    connect(textInput, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    // Row 0 and below is the heading, which has no record to call up.
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int, int row) {
        if (row < 1)
            return;
        m_library->CallUp(row);
        showRecord();
    });
    DisableSpinButtons(this);
}

void SentenceLibraryDialog::runListCommand(ListCommand c) {
    SentenceLibrary &s = *m_library;
    switch (c) {
    case ListCommand::None:
        break;
    case ListCommand::AllOn:
    case ListCommand::AllOff:
        s.setAllMarks(c == ListCommand::AllOn);
        break;
    case ListCommand::Register:
        // A refused registration puts the focus on the first empty field, title before sentence,
        // with blanks counting as empty. If both are filled, the focus stays where it is.
        if (!s.Register()) {
            if (s.title().trimmed().isEmpty())
                titleInput->setFocus();
            else if (s.text().trimmed().isEmpty())
                textInput->setFocus();
        }
        break;
    case ListCommand::Delete:
        s.DeleteMarked();
        break;
    case ListCommand::Print:
        s.PrintMarked([this](const PagedDrawing &draw) { return PrintPagesOnPrinter(objectName(), draw); });
        break;
    case ListCommand::Up:
        s.MoveUp();
        break;
    case ListCommand::Down:
        s.MoveDown();
        break;
    }
}

// The limit is set before the text goes in, so the new record meets its own limit and not that of
// the record before.
void SentenceLibraryDialog::showRecord() {
    // The caller's request, and so its box's length, is known by now.
    LimitTextInput(textInput, m_library->editorLimit(), m_library->editorBreaksAsCrLf());
    // Both setters fire textChanged. While the counter is above zero the handlers ignore it,
    // otherwise the displayed form of the sentence would be written back into the library.
    ++m_showing;
    titleInput->setText(m_library->title());
    textInput->setPlainText(shownText(m_library->text()));
    --m_showing;
    setWindowTitle(m_library->caption());
}

// The library decides what it keeps. If 12 characters are typed and it keeps 10, the comparison
// differs and the editor is refilled with those 10.
void SentenceLibraryDialog::textEdited() {
    if (m_showing)
        return;
    const QString typed = textInput->toPlainText();
    m_library->setText(typed);
    // The editor refuses what the sentence (or the caller's box) cannot hold.
    if (shownText(m_library->text()) != typed) {
        // Refilling fires textChanged again, and the counter stops that from re-entering this
        // method's work. setPlainText also puts the cursor at the start, hence the move to the
        // end.
        ++m_showing;
        textInput->setPlainText(shownText(m_library->text()));
        textInput->moveCursor(QTextCursor::End);
        --m_showing;
    }
}

} // namespace doza
