/*
 * Draws the grid's cells and runs their editors, taking attributes and values from GridModel.
 * Model indexes count from 0 and the grid from 1, so row and column are raised by 1 before the
 * grid is asked. An edit passes through createEditor, setEditorData, setModelData and
 * destroyEditor; the first switches the grid's edit mode on and the last switches it off. Check
 * box and button cells react in editorEvent instead, without an editor.
 */
#include "grid/ui/SpreadDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>

#include "common/TextBytes.h"
#include "controls/InputLimit.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "controls/TextArea.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {

// A combo cell's editor that knows whether a choice came from its open list or from a key on the closed box.
class CellCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool pickedFromList() const { return m_listUp; }
    void showPopup() override {
        m_listUp = true;
        QComboBox::showPopup();
    }
    // The timer is bound to the combo, so the call is dropped if the editor is deleted before the
    // event loop runs again.
    void hidePopup() override {
        QComboBox::hidePopup();
        // A pick is announced right after the list hides: it still counts as from the list then.
        QTimer::singleShot(0, this, [this] { m_listUp = false; });
    }

private:
    bool m_listUp = false;
};

// Used for painting and for the one-line editor alike, so the text does not jump sideways when an
// edit starts.
Qt::Alignment hAlignment(int code) {
    switch (code) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// Codes other than 0 and 1 centre the text, whereas the horizontal default is the left edge.
Qt::Alignment vAlignment(int code) {
    switch (code) {
    case 0:
        return Qt::AlignTop;
    case 1:
        return Qt::AlignBottom;
    default:
        return Qt::AlignVCenter;
    }
}

// The style for no border never gets here, because paintBorders returns before asking; unknown
// styles draw solid.
Qt::PenStyle penStyle(int style) {
    switch (style) {
    case kBorderStyleDash:
        return Qt::DashLine;
    case kBorderStyleDot:
        return Qt::DotLine;
    case kBorderStyleDashDot:
        return Qt::DashDotLine;
    case kBorderStyleDashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The input mask of a date cell: digits with the separator between the parts.
QString dateMask(bool century, int format, QChar sep) {
    // The backslash makes the separator a literal, since some characters have a meaning of their
    // own in a Qt input mask. Format 3 with a century and '/' gives 0000\/00\/00. Format 4 has the
    // year and one more part, format 5 two parts without a year, and any other format gives no
    // mask at all.
    const QString s = QStringLiteral("\\") + sep;
    const QString y = century ? QStringLiteral("0000") : QStringLiteral("00");
    switch (format) {
    case 3:
        return y + s + QStringLiteral("00") + s + QStringLiteral("00");
    case 4:
        return y + s + QStringLiteral("00");
    case 5:
        return QStringLiteral("00") + s + QStringLiteral("00");
    default:
        return QString();
    }
}

// A masked text without any digit is an empty value.
QString unmasked(const QLineEdit *e) {
    // With a mask, text() drops the blanks but keeps the separators, so an untouched date reads as
    // "//" and has to be recognised by its lack of digits.
    const QString t = e->text();
    for (QChar ch : t)
        if (ch.isDigit())
            return t;
    return QString();
}

// Whether the cell takes the editor's whole text (an empty one clears it), after the validator's own fixup,
// which may change `text`.
bool wholeTextTaken(const QLineEdit *e, QString &text) {
    const QValidator *v = e->validator();
    if (!v || text.isEmpty())
        return true;
    // Works on a copy, because validate and fixup may rewrite their argument; the caller's text
    // changes only when the result is acceptable. For a numeric cell a lone "-" is not acceptable,
    // so false comes back and the text stays as it was.
    QString t = text;
    int pos = int(t.size());
    if (v->validate(t, pos) == QValidator::Acceptable) {
        text = t;
        return true;
    }
    v->fixup(t);
    pos = int(t.size());
    if (t.isEmpty() || v->validate(t, pos) != QValidator::Acceptable)
        return false;
    text = t;
    return true;
}

} // namespace

SpreadDelegate::SpreadDelegate(GridModel *grid, QObject *parent) : QStyledItemDelegate(parent), m_grid(grid) {}

// Layers go from back to front: background, content, borders, the selection tint, then the focus
// frame. The painter is shared by the cells of the view, so the font and pens set here are undone
// by the restore at the end; an early return after save would break that pairing.
void SpreadDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    if (!m_grid)
        return;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const int type = m_grid->CellType(col, row);
    const QRect r = option.rect;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    p->save();
    p->fillRect(r, VbColor(m_grid->BackColor(col, row)));

    QFont font = option.font;
    font.setBold(m_grid->FontBold(col, row));
    p->setFont(font);
    const QColor fore = VbColor(m_grid->ForeColor(col, row));

    if (type == kCellTypeCheckBox) {
        const bool ticked = m_grid->GetText(col, row) == QLatin1String("1");
        const QImage img = m_grid->Picture(m_grid->TypeCheckPicture(col, row, ticked));
        // Without a picture a 13 by 13 box is assumed, so the placing below works the same either
        // way. Centred in a cell 60 pixels wide, it starts (60 - 13) / 2 = 23 pixels from the left
        // edge; otherwise it starts at 2.
        const QSize box = img.isNull() ? QSize(13, 13) : img.size();
        const QString caption = m_grid->TypeCheckText(col, row);
        int x = r.left() + 2;
        if (m_grid->TypeCheckCenter(col, row))
            x = r.left() + (r.width() - box.width()) / 2;
        const QRect boxRect(x, r.top() + (r.height() - box.height()) / 2, box.width(), box.height());
        if (!img.isNull()) {
            p->drawImage(boxRect.topLeft(), img);
        } else {
            QStyleOptionButton b;
            b.rect = boxRect;
            b.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, widget);
        }
        // A centred box has no room reserved for a caption, so its caption is not drawn.
        if (!caption.isEmpty() && !m_grid->TypeCheckCenter(col, row)) {
            p->setPen(fore);
            p->drawText(QRect(boxRect.right() + 4, r.top(), r.right() - boxRect.right() - 4, r.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
    } else if (type == kCellTypeButton) {
        QStyleOptionButton b;
        b.rect = r.adjusted(1, 1, -1, -1);
        b.text = m_grid->TypeButtonText(col, row);
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        // The palette is copied first and two colours replaced after it; the other way round the
        // copy would wipe them out.
        b.palette = option.palette;
        b.palette.setColor(QPalette::Button, VbColor(m_grid->TypeButtonColor(col, row)));
        b.palette.setColor(QPalette::ButtonText, VbColor(m_grid->TypeButtonTextColor(col, row)));
        b.fontMetrics = QFontMetrics(font);
        style->drawControl(QStyle::CE_PushButton, &b, p, widget);
    } else {
        const QString text = m_grid->DisplayText(col, row);
        int flags = int(hAlignment(m_grid->TypeHAlign(col, row)) | vAlignment(m_grid->TypeVAlign(col, row)));
        const bool wrap = (type == kCellTypeStaticText && m_grid->TypeTextWordWrap(col, row)) ||
                          (type == kCellTypeEdit && m_grid->TypeEditMultiLine(col, row));
        if (wrap)
            flags |= Qt::TextWordWrap;
        QRect tr = r.adjusted(2, 0, -2, 0);
        if (type == kCellTypeComboBox) {
            // The arrow is 14 pixels, or the cell's height when that is less. In a cell whose last
            // pixel is 99 it starts at 85 and the text ends at 83, so a long value does not run
            // under it.
            const int arrow = std::min(14, r.height());
            QStyleOption a;
            a.rect = QRect(r.right() - arrow, r.top() + (r.height() - arrow) / 2, arrow, arrow);
            a.palette = option.palette;
            a.state = QStyle::State_Enabled;
            style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &a, p, widget);
            tr.setRight(a.rect.left() - 2);
        }
        // The shadow goes down first, one pixel to the right and below, so that the text proper
        // lies over it.
        if (type == kCellTypeStaticText && m_grid->TypeTextShadow(col, row)) {
            p->setPen(QColor(160, 160, 160));
            p->drawText(tr.translated(1, 1), flags, text);
        }
        p->setPen(fore);
        p->drawText(tr, flags, text);
    }

    paintBorders(p, r, col, row);
    if (option.state & QStyle::State_Selected) {
        QColor h = option.palette.color(QPalette::Highlight);
        // At 70 of 255 the tint leaves the cell's own colours and text visible, which is why it
        // can be painted on top.
        h.setAlpha(70);
        p->fillRect(r, h);
    }
    if (option.state & QStyle::State_HasFocus) {
        p->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        p->drawRect(r.adjusted(1, 1, -1, -1));
    }
    p->restore();
}

// The sides are bit flags, so any combination can be drawn, in one colour and one style for the
// whole cell. The corners of a QRect are its outermost pixels inside, which puts the lines within
// the cell instead of on its neighbour.
void SpreadDelegate::paintBorders(QPainter *p, const QRect &r, int col, int row) const {
    const int sides = m_grid->BorderType(col, row);
    if (!sides || m_grid->BorderStyle(col, row) == kBorderStyleNone)
        return;
    QPen pen(VbColor(m_grid->BorderColor(col, row)));
    pen.setStyle(penStyle(m_grid->BorderStyle(col, row)));
    p->setPen(pen);
    if (sides & kBorderLeft)
        p->drawLine(r.topLeft(), r.bottomLeft());
    if (sides & kBorderRight)
        p->drawLine(r.topRight(), r.bottomRight());
    if (sides & kBorderTop)
        p->drawLine(r.topLeft(), r.topRight());
    if (sides & kBorderBottom)
        p->drawLine(r.bottomLeft(), r.bottomRight());
}

// Returning null tells the view to open no editor. The kind of editor follows the cell type: a
// combo box, a text area for multi-line text, and a line edit for the remaining types, with a
// validator or mask according to the type.
QWidget *SpreadDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const {
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (!m_grid || !m_grid->IsEditable(col, row))
        return nullptr;
    const int type = m_grid->CellType(col, row);
    QWidget *editor = nullptr;
    if (type == kCellTypeComboBox) {
        auto *cb = new CellCombo(parent);
        cb->addItems(m_grid->ComboItems(col, row));
        cb->setEditable(m_grid->TypeComboBoxEditable(col, row));
        // A pick from the list is the cell's value and ends the edit, as the list closes: the grid takes the
        // arrows and the typing again instead of the box stepping through its items or dropping the keys.
        auto *self = const_cast<SpreadDelegate *>(this);
        connect(cb, &QComboBox::activated, self, [self, cb] {
            // A choice made by key on the closed box keeps the editor open, so the user can step
            // on to another item.
            if (!cb->pickedFromList())
                return;
            // The value is committed while the editor still exists. Committing runs grid code that
            // may itself end the edit, so the close is sent only if the editor is still recorded
            // as open.
            Q_EMIT self->commitData(cb);
            if (self->isOpenEditor(cb))
                Q_EMIT self->closeEditor(cb, QAbstractItemDelegate::NoHint);
        });
        editor = cb;
    } else if (type == kCellTypeEdit && m_grid->TypeEditMultiLine(col, row)) {
        auto *te = NewTextArea(parent);
        LimitTextInput(te, m_grid->EditCellLimit(col, row));
        editor = te;
    } else {
        auto *le = new QLineEdit(parent);
        le->setFrame(false);
        if (type == kCellTypeEdit) {
            if (m_grid->TypeEditPassword(col, row))
                le->setEchoMode(QLineEdit::Password);
            QString pattern;
            // Codes other than 1 to 3 put no restriction on the characters.
            switch (m_grid->TypeEditCharSet(col, row)) {
            case 1:
                pattern = QStringLiteral("[A-Za-z]*");
                break;
            case 2:
                pattern = QStringLiteral("[A-Za-z0-9]*");
                break;
            case 3:
                // A number as typed: a sign first, digits and one point, so nothing it refuses becomes 0 later.
                pattern = QStringLiteral("[-+]?[0-9]*\\.?[0-9]*");
                break;
            default:
                break;
            }
            if (!pattern.isEmpty())
                le->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), le));
            LimitTextInput(le, m_grid->EditCellLimit(col, row));
            const int charCase = m_grid->TypeEditCharCase(col, row);
            if (charCase == 0 || charCase == 2) {
                // textEdited fires for typing and not for setText, so the handler does not call
                // itself. setText moves the cursor to the end, so its place is put back: typing b
                // inside "AC" gives "AbC" with the cursor at 2, and "ABC" keeps it there. Code 0
                // is lower case and 2 upper case; with others the text stays as typed.
                connect(le, &QLineEdit::textEdited, le, [le, charCase](const QString &t) {
                    const QString c = charCase == 2 ? t.toUpper() : t.toLower();
                    if (c != t) {
                        const int pos = le->cursorPosition();
                        le->setText(c);
                        le->setCursorPosition(pos);
                    }
                });
            }
        } else if (IsNumericCellType(type)) {
            // An integer cell takes no decimals, whatever number of places is set for it.
            const int places = type == kCellTypeInteger ? 0 : m_grid->TypeFloatDecimalPlaces(col, row);
            auto *v = new QDoubleValidator(m_grid->TypeFloatMin(col, row), m_grid->TypeFloatMax(col, row), places, le);
            // Standard notation refuses exponents such as "1e5", and the C locale makes the point
            // the decimal sign whatever the system's language.
            v->setNotation(QDoubleValidator::StandardNotation);
            v->setLocale(QLocale::c());
            le->setValidator(v);
        } else if (type == kCellTypeDate) {
            le->setInputMask(dateMask(m_grid->TypeDateCentury(col, row), m_grid->TypeDateFormat(col, row),
                                      m_grid->TypeDateSeparator(col, row)));
        } else if (type == kCellTypeTime) {
            // Two digits, the separator as a literal, two digits; setModelData treats the result
            // like a masked date.
            le->setInputMask(QStringLiteral("00\\") + m_grid->TypeTimeSeparator(col, row) + QStringLiteral("00"));
        }
        le->setAlignment(hAlignment(m_grid->TypeHAlign(col, row)) | Qt::AlignVCenter);
        editor = le;
    }
    // The editor is recorded before the grid hears of the edit, so whatever that call sets off
    // already finds it. The index is persistent and follows its cell when rows are inserted or
    // removed.
    m_editor = editor;
    m_editedIndex = index;
    // Editors deleted without passing through destroyEditor leave null pointers behind, which are
    // dropped here.
    m_open.removeAll(nullptr);
    m_open.push_back(editor);
    m_grid->SetEditModeFromView(true, col, row);
    return editor;
}

// Compares addresses without touching the widget, so it may be asked about an editor that is
// already gone; null gives false.
bool SpreadDelegate::isOpenEditor(const QWidget *editor) const {
    return editor &&
           std::any_of(m_open.cbegin(), m_open.cend(), [&](const QPointer<QWidget> &e) { return e == editor; });
}

void SpreadDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    if (!m_grid)
        return;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const QString text = m_grid->GetText(col, row);
    // Change signals of other cells reach every open editor: keep the user's typing unless this cell's
    // value itself changed.
    const QVariant shown = editor->property("doza_gridText");
    if (shown.isValid() && shown.toString() == text)
        return;
    // A property never set reads as invalid, which marks the first load. This has to be read
    // before the property is written below.
    const bool opening = !shown.isValid();
    editor->setProperty("doza_gridText", text);
    if (auto *cb = qobject_cast<QComboBox *>(editor)) {
        // A value missing from the list is shown as free text in an editable box; a fixed box
        // shows no choice at all, instead of an item the cell does not hold.
        const int i = m_grid->ComboSelIndex(col, row);
        if (i >= 0)
            cb->setCurrentIndex(i);
        else if (cb->isEditable())
            cb->setCurrentText(text);
        else
            cb->setCurrentIndex(-1);
    } else if (auto *te = qobject_cast<QPlainTextEdit *>(editor)) {
        te->setPlainText(text);
        // Taken whole as the view does for the one-line editor: what the user types replaces the value.
        if (opening)
            te->selectAll();
    } else if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        // A text put in past the cell's typing limit (a reading the program filled) can be edited down, not grown.
        if (auto *v = qobject_cast<TextLimitValidator *>(const_cast<QValidator *>(le->validator()))) {
            const TextLimit cell = m_grid->EditCellLimit(col, row);
            // With a limit of 5 characters and a text of 8, the limit becomes 8 for this edit. The
            // byte limit is widened in the same way by the CP932 length, and a limit of 0 stays 0.
            // When a later text fits again, the cell's own limit returns.
            v->setLimit(cell.fits(text) ? cell
                                        : TextLimit{cell.chars > 0 ? std::max(cell.chars, int(text.size())) : 0,
                                                    cell.bytes > 0 ? std::max(cell.bytes, int(Cp932ByteLength(text)))
                                                                   : 0});
        }
        le->setText(text);
    }
}

void SpreadDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const {
    if (!m_grid)
        return;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    QString text;
    if (auto *cb = qobject_cast<QComboBox *>(editor)) {
        text = cb->isEditable() ? cb->currentText() : (cb->currentIndex() >= 0 ? cb->currentText() : QString());
    } else if (auto *te = qobject_cast<QPlainTextEdit *>(editor)) {
        text = te->toPlainText();
    } else if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        // A date format without a mask takes the plain branch and goes through the validator check
        // like other text.
        if (!le->inputMask().isEmpty()) {
            text = unmasked(le);
        } else {
            text = le->text();
            // An edit ended from outside (a cursor move, a save) bypasses the editor's Enter check: a text its
            // cell would not take whole (a number past its range, a lone sign) leaves the cell as it was.
            if (!wholeTextTaken(le, text))
                return;
        }
    }
    // Values from an editor enter the grid here, by the call meant for user input; the model
    // argument is not used.
    m_grid->SetTextFromUser(col, row, text);
}

void SpreadDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &) const {
    editor->setGeometry(option.rect);
}

void SpreadDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const {
    // A new editor may already be recorded when an older one is destroyed, so only the recorded
    // one clears these fields.
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editedIndex = QPersistentModelIndex();
    }
    // The base class deletes the editor later, from the event loop, and until then its entry would
    // not turn null by itself. Removing it now makes isOpenEditor answer false at once.
    m_open.removeAll(editor);
    if (m_grid)
        m_grid->SetEditModeFromView(false, index.column() + 1, index.row() + 1);
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Returning true marks the event as handled, so the view does not go on to open an editor; false
// leaves it to the view. Other cell types go straight to the base class.
bool SpreadDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) {
    if (!m_grid)
        return false;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const int type = m_grid->CellType(col, row);
    if (type != kCellTypeCheckBox && type != kCellTypeButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool act = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        // Acts on release, not on press, and only inside the cell, so a press can be called off by
        // dragging away before letting go.
        act = me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        act = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true; // a double click is two clicks, not an edit
    }
    if (!act)
        return false;
    // Both conditions are needed: a locked cell still reacts while the grid is unprotected. In a
    // protected one the event is swallowed and the cell stays as it is.
    if (m_grid->Protect() && m_grid->Lock(col, row))
        return true;
    if (type == kCellTypeCheckBox) {
        // The same test as in paint: the text "1" is ticked and anything else, an empty cell
        // included, is not, so the first click on an empty cell ticks it.
        const bool ticked = m_grid->GetText(col, row) == QLatin1String("1");
        model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    } else {
        m_grid->ClickButtonFromUser(col, row);
    }
    return true;
}

} // namespace doza
