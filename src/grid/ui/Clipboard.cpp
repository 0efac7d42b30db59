/*
 * Moves text or grid blocks between the system clipboard and the control with the focus. Copy and
 * paste ask GridOfControl whether that control lies in a grid; if so, an open cell editor is
 * handled as text, otherwise the selected block goes through the grid model's own clipboard calls.
 * Outside a grid, selectedTextOf reads and replaceSelection writes, each choosing its way by the
 * control's type.
 */
#include "grid/ui/Clipboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "controls/TextArea.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

// A combo box that is not editable has no line edit, so null comes back for it as for a control of
// another kind. A spin box keeps its line edit protected, hence the search among its children.
QLineEdit *lineEditOf(QWidget *w) {
    if (auto *le = qobject_cast<QLineEdit *>(w))
        return le;
    if (auto *cb = qobject_cast<QComboBox *>(w))
        return cb->lineEdit();
    if (qobject_cast<QAbstractSpinBox *>(w))
        return w->findChild<QLineEdit *>();
    return nullptr;
}

QString selectedTextOf(QWidget *w) {
    if (QLineEdit *le = lineEditOf(w))
        return le->selectedText();
    // Qt separates the paragraphs of a selection with U+2029, which other programs may not take as
    // a line break; two selected lines leave here joined by a newline.
    if (auto *te = qobject_cast<QPlainTextEdit *>(w))
        return te->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    if (auto *te = qobject_cast<QTextEdit *>(w))
        return te->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return QString();
}

// Replaces the selection (or inserts at the cursor); false for a control without text.
bool replaceSelection(QWidget *w, const QString &text) {
    if (QLineEdit *le = lineEditOf(w)) {
        // Inserting an empty string deletes the selection, which is how Clip_Cut removes the text.
        le->insert(text);
        return true;
    }
    // Asked before the general Qt editors, so that a TextArea takes this path even if it would
    // match a cast below.
    if (auto *area = qobject_cast<TextArea *>(w)) {
        area->insertAsUser(text); // its length applies, as to the user's own paste
        return true;
    }
    if (auto *te = qobject_cast<QPlainTextEdit *>(w)) {
        te->textCursor().insertText(text);
        return true;
    }
    if (auto *te = qobject_cast<QTextEdit *>(w)) {
        te->textCursor().insertText(text);
        return true;
    }
    return false;
}

// The selected block, whole rows covering column 1 to the last and whole columns row 1 to the last.
GridBlock blockToUse(const GridModel &g) {
    // One open end is enough to widen that direction. With 10 columns and rows 3 to 5 selected as
    // whole rows, the columns become 1 to 10 and the rows stay 3 to 5.
    GridBlock b = g.SelBlock();
    if (b.col == kGridAll || b.col2 == kGridAll) {
        b.col = 1;
        b.col2 = g.MaxCols();
    }
    if (b.row == kGridAll || b.row2 == kGridAll) {
        b.row = 1;
        b.row2 = g.MaxRows();
    }
    return b;
}

} // namespace

SpreadWidget *GridOfControl(QWidget *control) {
    for (QWidget *w = control; w; w = w->parentWidget())
        if (auto *s = qobject_cast<SpreadWidget *>(w))
            return s;
    return nullptr;
}

void Clip_Copy(QWidget *activeControl) {
    if (!activeControl)
        return;
    QClipboard *clip = QGuiApplication::clipboard();
    if (SpreadWidget *spread = GridOfControl(activeControl)) {
        GridModel *g = spread->grid();
        // Edit mode without an editor widget falls through to the block copy.
        if (g->EditMode() && spread->activeEditor()) {
            g->Col = g->ActiveCol();
            g->Row = g->ActiveRow();
            clip->setText(selectedTextOf(spread->activeEditor()));
            return;
        }
        const GridBlock b = blockToUse(*g);
        // With BlockMode on, Col, Row, Col2 and Row2 describe the block; the mode is switched off
        // again afterwards, but the four coordinates keep their values.
        g->BlockMode = true;
        g->Col = b.col;
        g->Row = b.row;
        g->Col2 = b.col2;
        g->Row2 = b.row2;
        g->ClipboardCopy(b);
        g->BlockMode = false;
        return;
    }
    // Cleared first, so copying without a selection leaves the clipboard empty.
    clip->clear();
    const QString text = selectedTextOf(activeControl);
    if (!text.isEmpty())
        clip->setText(text);
}

void Clip_Cut(QWidget *activeControl) {
    if (!activeControl || GridOfControl(activeControl))
        return;
    const QString text = selectedTextOf(activeControl);
    // Unlike a copy, a cut without a selection keeps what the clipboard held.
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    replaceSelection(activeControl, QString());
}

void Clip_Paste(QWidget *activeControl) {
    if (!activeControl)
        return;
    // Read before the kind of target is known, so a clipboard holding only an image, say, gives
    // the message for grids too. The block paste below is handed only the block, not this text.
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("データの型が一致しません！"), vbExclamation);
        return;
    }
    if (SpreadWidget *spread = GridOfControl(activeControl)) {
        GridModel *g = spread->grid();
        if (g->EditMode() && spread->activeEditor()) {
            g->Col = g->ActiveCol();
            g->Row = g->ActiveRow();
            replaceSelection(spread->activeEditor(), text);
            return;
        }
        const GridBlock b = blockToUse(*g);
        g->BlockMode = true;
        g->Col = b.col;
        g->Row = b.row;
        g->Col2 = b.col2;
        g->Row2 = b.row2;
        g->ClipboardPaste(b);
        g->BlockMode = false;
        return;
    }
    replaceSelection(activeControl, text);
}

} // namespace doza
