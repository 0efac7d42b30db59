#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <map>

#include "grid/GridModel.h"
#include "grid/ui/SpanHeaderView.h"
#include "grid/ui/SpreadWidget.h"

namespace doza::test {

namespace {

// Fonts carry a little leading below the glyphs: a caption whose line box is this much taller than its room
// still shows whole.
constexpr int kLineSlack = 2;
// How far right of its box a unit (「年」, 「円/㎡」) may stand and still read as the box's.
constexpr int kUnitGap = 16;

// The caption a user reads: mnemonic marks removed.
QString shownText(const QString &raw) {
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('&') && i + 1 < raw.size())
            ++i;
        out += raw[i];
    }
    return out;
}

QString caption(const QWidget *w) {
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return shownText(b->text());
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return shownText(g->title());
    return {};
}

QString nameOf(const QWidget *w) {
    if (auto *sub = qobject_cast<const QMdiSubWindow *>(w); sub && sub->widget())
        return nameOf(sub->widget()) + QStringLiteral("(frame)");
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    const QString text = caption(w).simplified();
    if (!text.isEmpty())
        return cls + QStringLiteral("「") + text.left(16) + QStringLiteral("」");
    int n = 0;
    if (const QWidget *p = w->parentWidget())
        for (const QObject *o : p->children()) {
            if (o == w)
                break;
            if (o->metaObject() == w->metaObject())
                ++n;
        }
    return cls + QStringLiteral("#%1").arg(n);
}

QString rectText(const QRect &r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Widgets that are Qt's machinery rather than a control of the form.
bool isMachinery(const QWidget *w) {
    return w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QRubberBand *>(w) ||
           qobject_cast<const QSizeGrip *>(w) || qobject_cast<const QFocusFrame *>(w) ||
           qobject_cast<const QSplitterHandle *>(w);
}

// Controls whose inner widgets Qt places.
bool isCompound(const QWidget *w) {
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QToolBar *>(w) || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QAbstractButton *>(w) ||
           (qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QScrollArea *>(w) &&
            !qobject_cast<const QMdiArea *>(w));
}

// A sibling that only paints a background for what lies on it.
bool isBackground(const QWidget *w) {
    const QMetaObject *m = w->metaObject();
    if (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject || qobject_cast<const QGroupBox *>(w))
        return true;
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text().isEmpty();
    return false;
}

// A list dropped down over the form beside a box (a pick list): shown raised above all its siblings, it covers
// them by design while it is open.
bool isDropList(const QWidget *w) {
    if (!qobject_cast<const QListView *>(w) || !w->parentWidget())
        return false;
    const QObjectList &siblings = w->parentWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it)
        if (auto *top = qobject_cast<const QWidget *>(*it); top && top->isVisible() && !top->isWindow())
            return top == w;
    return false;
}

// Controls the user types or picks a value in.
bool isInput(const QWidget *w) {
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w);
}

bool hasCaptionText(const QWidget *w) {
    return !caption(w).trimmed().isEmpty();
}

// The width a line of text takes in a line edit before its start scrolls out of view.
int lineEditRoom(const QLineEdit *e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    r.adjust(m.left(), m.top(), -m.right(), -m.bottom());
    constexpr int kLineEditMargin = 2; // the line edit's own space either side of its text
    return r.width() - 2 * kLineEditMargin;
}

QString formName(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool shown(const QWidget *w) {
    return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0 && !isMachinery(w);
}

class Checker {
public:
    Checker(QWidget *root, LayoutRules rules)
        : m_root(root), m_screen(formName(root)), m_all(rules != LayoutRules::Placement),
          m_labels(rules == LayoutRules::Labels) {}

    void run() {
        if (m_root->isWindow() &&
            (m_root->width() > kLayoutScreen.width() || m_root->height() > kLayoutScreen.height()))
            add(m_root, "cut",
                QStringLiteral("%1×%2 is larger than the screen").arg(m_root->width()).arg(m_root->height()));
        if (m_all && m_root->isWindow() && m_root->isVisible() &&
            !QRect(QPoint(0, 0), kLayoutScreen).contains(m_root->frameGeometry()))
            add(m_root, "cut", QStringLiteral("%1 outside the screen").arg(rectText(m_root->frameGeometry())));
        walk(m_root);
        if (m_all)
            checkCaptions();
    }
    std::vector<LayoutIssue> issues;

private:
    void add(const QWidget *w, const char *kind, const QString &detail) {
        issues.push_back({m_screen, WidgetPath(formOf(w), w), QString::fromLatin1(kind), detail});
    }

    QList<QWidget *> childrenOf(const QWidget *w) const {
        QList<QWidget *> out;
        for (QObject *o : w->children())
            if (auto *c = qobject_cast<QWidget *>(o); c && shown(c))
                out << c;
        return out;
    }

    void walk(QWidget *w) {
        checkText(w);
        if (m_all)
            checkValue(w);
        if (m_all && (isInput(w) || hasCaptionText(w)))
            m_placed[formOf(w)].push_back({m_screen, w});
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            checkHeaders(view);
            if (auto *table = qobject_cast<QTableView *>(view))
                checkRowsShown(table);
            if (auto *spread = qobject_cast<SpreadWidget *>(view); spread && m_all) {
                checkLetters(spread);
                checkCells(spread);
                if (spread->frozenView()->isVisible())
                    checkCells(spread->frozenView(), spread);
            }
            return;
        }
        if (isCompound(w))
            return;
        if (auto *area = qobject_cast<QMdiArea *>(w)) {
            // Screens stack inside the main window; each must lie inside its area.
            const QString outer = m_screen;
            for (QMdiSubWindow *sub : area->subWindowList())
                if (sub->isVisible()) {
                    m_screen = sub->widget() ? formName(sub->widget()) : formName(sub);
                    checkInside(sub, area->viewport()->rect());
                    walk(sub);
                }
            m_screen = outer;
            return;
        }
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            if (QWidget *content = scroll->widget(); content && shown(content)) {
                if (m_all)
                    checkSideways(scroll, content);
                walk(content);
            }
            return;
        }
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w)) {
            if (QWidget *form = sub->widget(); form && form->isVisible()) {
                checkInside(form, sub->rect());
                walk(form);
            }
            return;
        }
        const QList<QWidget *> kids = childrenOf(w);
        for (QWidget *c : kids)
            checkInside(c, w->rect());
        // Pages of a tab widget show one at a time beside their tab bar.
        if (!qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < kids.size(); ++i)
                for (int j = i + 1; j < kids.size(); ++j)
                    checkOverlap(kids[i], kids[j]);
        for (QWidget *c : kids)
            walk(c);
    }

    // A screen's panel scrolls down, not sideways: the first control in reading order that reaches past the
    // right edge of the panel's window is cut off for a user who reads the screen top-down.
    void checkSideways(const QScrollArea *scroll, const QWidget *content) {
        const int room = scroll->viewport()->width();
        if (content->width() <= room)
            return;
        const QWidget *first = nullptr;
        QRect firstRect;
        for (const QWidget *w : content->findChildren<QWidget *>()) {
            if (!shown(w) || !(isInput(w) || hasCaptionText(w)))
                continue;
            bool inCompound = false;
            for (const QWidget *p = w->parentWidget(); p && p != content && !inCompound; p = p->parentWidget())
                inCompound = isCompound(p);
            if (inCompound)
                continue;
            const QRect r(w->mapTo(content, QPoint(0, 0)), w->size());
            if (r.right() < room)
                continue;
            if (!first || r.top() < firstRect.top() || (r.top() == firstRect.top() && r.left() < firstRect.left())) {
                first = w;
                firstRect = r;
            }
        }
        add(first ? first : content, "cut",
            QStringLiteral("%1 past the right edge (%2) of the scrolled panel: the screen scrolls sideways")
                .arg(rectText(first ? firstRect : content->rect()))
                .arg(room));
    }

    void checkInside(const QWidget *c, const QRect &room) {
        if (!room.contains(c->geometry()))
            add(c, "cut", QStringLiteral("%1 outside %2").arg(rectText(c->geometry()), rectText(room)));
    }

    void checkOverlap(const QWidget *a, const QWidget *b) {
        const QRect common = a->geometry().intersected(b->geometry());
        if (common.isEmpty())
            return;
        if ((isBackground(a) && a->geometry().contains(b->geometry())) ||
            (isBackground(b) && b->geometry().contains(a->geometry())) || isDropList(a) || isDropList(b))
            return;
        add(a, "overlap", QStringLiteral("covers %1 at %2").arg(WidgetPath(formOf(b), b), rectText(common)));
    }

    // A grid without a vertical scroll bar shows every row whole: a row past its window is reached only by
    // scrolling with the wheel or the keys, which nothing on the screen offers.
    void checkRowsShown(const QTableView *view) {
        if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || !view->model())
            return;
        const int room = view->viewport()->height();
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            if (view->isRowHidden(r) || view->rowHeight(r) == 0)
                continue;
            const int bottom = view->rowViewportPosition(r) + view->verticalScrollBar()->value() + view->rowHeight(r);
            if (bottom > room) {
                add(view, "cut",
                    QStringLiteral("row %1 of %2 ends at %3, below the grid's window (%4) that has no scroll bar")
                        .arg(r + 1)
                        .arg(view->model()->rowCount())
                        .arg(bottom)
                        .arg(room));
                return;
            }
        }
    }

    // Width and height a caption of these lines needs in the font.
    static QSize textSize(const QFontMetrics &fm, const QString &text) {
        int w = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        return {w, int(lines.size()) * fm.height()};
    }

    void checkFits(const QWidget *w, const QString &text, const QRect &room, int extraWidth = 0) {
        const QSize need = textSize(w->fontMetrics(), text) + QSize(extraWidth, 0);
        if (need.width() > room.width() || need.height() - kLineSlack > room.height())
            add(w, "text",
                QStringLiteral("「%1」 needs %2×%3, has %4×%5")
                    .arg(text.simplified())
                    .arg(need.width())
                    .arg(need.height())
                    .arg(room.width())
                    .arg(room.height()));
    }

    void checkText(const QWidget *w) {
        if (auto *l = qobject_cast<const QLabel *>(w)) {
            const QString text = l->text();
            const bool rich =
                l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (text.isEmpty() || rich)
                return;
            QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->indent() > 0)
                room.adjust(l->indent(), 0, 0, 0);
            if (!l->wordWrap()) {
                checkFits(w, text, room);
            } else {
                const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                                 Qt::TextWordWrap | l->alignment(), text);
                if (need.height() - kLineSlack > room.height())
                    add(w, "text",
                        QStringLiteral("「%1」 needs %2 lines' height %3, has %4")
                            .arg(text.simplified())
                            .arg(need.height() / std::max(1, l->fontMetrics().height()))
                            .arg(need.height())
                            .arg(room.height()));
            }
            return;
        }
        if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
            const QString text = shownText(b->text());
            if (text.isEmpty() || qobject_cast<const QToolButton *>(w))
                return;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = text;
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            QStyle::SubElement element = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox *>(w))
                element = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton *>(w))
                element = QStyle::SE_RadioButtonContents;
            checkFits(w, text, b->style()->subElementRect(element, &opt, b), icon);
            return;
        }
        if (auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().isEmpty())
            checkFits(w, shownText(g->title()), g->rect().adjusted(4, 0, -4, 0));
    }

    // A row heading is drawn on one line in the width of the heading column: a longer one loses its end.
    void checkRowHeadings(QTableView *view) {
        const QHeaderView *header = view->verticalHeader();
        if (!header || !header->isVisible() || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        constexpr int kRowsChecked = 500;
        for (int i = 0; i < std::min(header->count(), kRowsChecked); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            const QString text = header->model()->headerData(i, Qt::Vertical, Qt::DisplayRole).toString();
            if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                continue;
            QFont font = header->font();
            if (const QVariant f = header->model()->headerData(i, Qt::Vertical, Qt::FontRole); f.isValid())
                font = f.value<QFont>();
            const int need = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
            if (need > header->width()) {
                issues.push_back({m_screen, WidgetPath(formOf(view), view) + QStringLiteral("/行%1").arg(i + 1),
                                  QStringLiteral("header"),
                                  QStringLiteral("「%1」 needs %2, has %3").arg(text).arg(need).arg(header->width())});
                return;
            }
        }
    }

    void checkHeaders(QAbstractItemView *view) {
        if (auto *table = qobject_cast<QTableView *>(view))
            checkRowHeadings(table);
        QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<QTableView *>(view))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        if (!header || !header->isVisible() || !header->model())
            return;
        auto *spans = qobject_cast<SpanHeaderView *>(header);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            int first = i;
            int count = 1;
            if (spans)
                std::tie(first, count) = spans->spanOf(i);
            if (first != i)
                continue;
            int room = 0;
            for (int s = first; s < first + count; ++s)
                if (!header->isSectionHidden(s))
                    room += header->sectionSize(s);
            const QString text = header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QFont font = header->font();
            if (const QVariant f = header->model()->headerData(i, Qt::Horizontal, Qt::FontRole); f.isValid())
                font = f.value<QFont>();
            // A caption wraps on its room; its lines (the margins above and below them included when it
            // takes more than one) must fit the height of the header row, and no word may be wider than the room.
            const QFontMetrics fm(font);
            const QRect box = fm.boundingRect(QRect(0, 0, std::max(1, room - 2 * margin), 100000),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
            const int lines = std::max(1, (box.height() + fm.height() / 2) / fm.height());
            const QSize need(box.width() + 2 * margin, lines > 1 ? box.height() + 2 * margin : box.height());
            if (need.width() > room || need.height() - kLineSlack > header->height())
                issues.push_back({m_screen, WidgetPath(formOf(view), view) + QStringLiteral("/列%1").arg(i + 1),
                                  QStringLiteral("header"),
                                  QStringLiteral("「%1」 needs %2×%3 in %4 lines, has %5×%6")
                                      .arg(text.simplified())
                                      .arg(need.width())
                                      .arg(need.height())
                                      .arg(lines)
                                      .arg(room)
                                      .arg(header->height())});
        }
    }

    // Column letters over a grid whose columns have captions of their own or none.
    void checkLetters(const SpreadWidget *view) {
        if (!view->horizontalHeader()->isVisible())
            return;
        const QStringList shown = DefaultColumnLabels(view);
        if (!shown.isEmpty())
            add(view, "letters", QStringLiteral("header shows 「%1」").arg(shown.join(QLatin1Char(' '))));
    }

    void addValue(const QWidget *w, const QString &where, const QString &text, int need, int room) {
        issues.push_back({m_screen, WidgetPath(formOf(w), w) + where, QStringLiteral("value"),
                          QStringLiteral("「%1」 needs %2, has %3").arg(text.simplified()).arg(need).arg(room)});
    }

    // The value a box shows must fit it whole: a line edit scrolls the start of a longer text out of view.
    void checkValue(const QWidget *w) {
        const QLineEdit *edit = qobject_cast<const QLineEdit *>(w);
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            edit = spin->findChild<QLineEdit *>();
        if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            if (combo->isEditable()) {
                edit = combo->lineEdit();
            } else {
                QStyleOptionComboBox opt;
                opt.initFrom(combo);
                opt.editable = false;
                const QRect room =
                    combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
                const QString text = combo->currentText();
                const int need = combo->fontMetrics().horizontalAdvance(text);
                if (!text.isEmpty() && need > room.width())
                    addValue(w, {}, text, need, room.width());
                return;
            }
        }
        if (!edit)
            return;
        const QString text = edit->displayText();
        const int need = edit->fontMetrics().horizontalAdvance(text);
        const int room = lineEditRoom(edit);
        if (!text.isEmpty() && need > room)
            addValue(w, {}, text, need, room);
    }

    // Each cell's value must fit its column (or its span of columns): cells draw their text clipped, without
    // an ellipsis, so a longer value loses its first or last characters unseen. One finding per column.
    void checkCells(QTableView *view, SpreadWidget *owner = nullptr) {
        auto *spread = owner ? owner : qobject_cast<SpreadWidget *>(view);
        GridModel *g = spread ? spread->grid() : nullptr;
        if (!g)
            return;
        constexpr int kCellMargin = 2; // the delegate's space either side of a cell's text
        constexpr int kRowsChecked = 500;
        QFont bold = view->font();
        bold.setBold(true);
        const QFontMetrics plain(view->font());
        const QFontMetrics heavy(bold);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (view->isColumnHidden(c - 1) || view->columnWidth(c - 1) == 0)
                continue;
            for (int r = 1; r <= std::min(g->MaxRows(), kRowsChecked); ++r) {
                if (view->isRowHidden(r - 1) || view->rowHeight(r - 1) == 0)
                    continue;
                const int type = g->CellType(c, r);
                if (type == kCellTypeCheckBox || type == kCellTypeButton ||
                    (type == kCellTypeStaticText && g->TypeTextWordWrap(c, r)) ||
                    (type == kCellTypeEdit && g->TypeEditMultiLine(c, r)))
                    continue;
                if (view->rowSpan(r - 1, c - 1) < 1 || view->columnSpan(r - 1, c - 1) < 1)
                    continue;
                const QString text = g->DisplayText(c, r);
                if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                    continue;
                int room = -2 * kCellMargin;
                for (int s = c; s < c + view->columnSpan(r - 1, c - 1); ++s)
                    if (!view->isColumnHidden(s - 1))
                        room += view->columnWidth(s - 1);
                if (type == kCellTypeComboBox)
                    room -= std::min(14, view->rowHeight(r - 1)) + 2;
                const int need = (g->FontBold(c, r) ? heavy : plain).horizontalAdvance(text);
                if (need > room) {
                    addValue(view, QStringLiteral("/列%1行%2").arg(c).arg(r), text, need, room);
                    break;
                }
            }
        }
    }

    // Every input needs a caption the user reads with it, or a tooltip: a label ending just left of it on
    // its row, or just above it over its width, or the title of a group box or window it is alone in. A
    // label that names only a unit or a separator (「円/㎡」, 「/」) is no caption.
    void checkCaptions() {
        for (auto &[form, placed] : m_placed) {
            std::vector<std::pair<const QWidget *, QRect>> at;
            for (const auto &[screen, w] : placed)
                at.push_back({w, QRect(w->mapTo(form, QPoint(0, 0)), w->size())});
            m_screen = placed.front().first;
            auto sameRow = [](const QRect &a, const QRect &b) {
                return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) >=
                       std::min(a.height(), b.height()) / 2;
            };
            // A caption that names only a unit (「円/㎡」) or a separator (「/」) does not say what the box holds.
            static const QRegularExpression unitOnly(QStringLiteral("^[\\s/／~～%％円㎡㎥年月日()（）－-]*$"));
            auto isUnit = [&](const QWidget *label) { return unitOnly.match(caption(label).trimmed()).hasMatch(); };
            for (const auto &[w, box] : at) {
                if (!isInput(w) || inItemView(w))
                    continue;
                bool found = false;
                // The nearest control to the left on the row, the nearest right of it, and the nearest above
                // over the box's width.
                const QWidget *left = nullptr;
                QRect leftAt;
                const QWidget *right = nullptr;
                QRect rightAt;
                const QWidget *above = nullptr;
                QRect aboveAt;
                for (const auto &[o, r] : at) {
                    if (o == w)
                        continue;
                    if (sameRow(r, box) && r.right() <= box.left() + 2 && box.left() - r.right() <= 60 &&
                        (!left || r.right() > leftAt.right()))
                        left = o, leftAt = r;
                    if (sameRow(r, box) && r.left() >= box.right() - 2 && r.left() - box.right() <= kUnitGap &&
                        (!right || r.left() < rightAt.left()))
                        right = o, rightAt = r;
                    const int overlap = std::min(r.right(), box.right()) - std::max(r.left(), box.left());
                    if (r.bottom() <= box.top() + 2 && box.top() - r.bottom() <= 30 && overlap > 0 &&
                        (overlap >= box.width() / 3 || r.left() >= box.left() - 4) &&
                        (!above || r.bottom() > aboveAt.bottom()))
                        above = o, aboveAt = r;
                }
                const auto isLabel = [](const QWidget *o) { return o && qobject_cast<const QLabel *>(o); };
                // A box named by its tooltip alone still shows a label beside it: its unit or separator
                // (「年」 after a year, 「－」 between a key's parts) or its caption; a bare box among others is
                // read by nobody who does not point at it.
                if (!w->toolTip().isEmpty()) {
                    if (!m_labels)
                        continue;
                    const bool shownWithLabel = isLabel(left) || isLabel(right) || (isLabel(above) && !isUnit(above));
                    if (!shownWithLabel && !inTitledGroupAlone(w, form, at))
                        add(w, "label",
                            QStringLiteral("no label beside it: only its tooltip 「%1」 names it").arg(w->toolTip()));
                    continue;
                }
                if (isLabel(left) && !isUnit(left))
                    found = true;
                if (above && !isInput(above) && !isUnit(above) && qobject_cast<const QLabel *>(above))
                    found = true;
                if (!found)
                    found = inTitledGroupAlone(w, form, at);
                // The one input of a window (a preview) is named by the window's title.
                if (!found && form->isWindow() && !form->windowTitle().trimmed().isEmpty())
                    found = std::count_if(at.begin(), at.end(), [](const auto &o) { return isInput(o.first); }) == 1;
                if (!found)
                    add(w, "caption", QStringLiteral("no caption beside or above it, no tooltip"));
            }
        }
        m_placed.clear();
    }

    // The one input of a group box with a title: the title names it.
    static bool inTitledGroupAlone(const QWidget *w, const QWidget *form,
                                   const std::vector<std::pair<const QWidget *, QRect>> &at) {
        for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
            if (auto *g = qobject_cast<const QGroupBox *>(p); g && !g->title().trimmed().isEmpty()) {
                int inputs = 0;
                for (const auto &[o, r] : at)
                    inputs += isInput(o) && g->isAncestorOf(o);
                return inputs == 1;
            }
        return false;
    }

    static bool inItemView(const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView *>(p))
                return true;
        return false;
    }

    // Paths start at the screen a widget belongs to: the form inside its MDI frame, else the window.
    const QWidget *formOf(const QWidget *w) const {
        if (qobject_cast<const QMdiSubWindow *>(w))
            return w;
        for (const QWidget *p = w; p && p != m_root; p = p->parentWidget())
            if (auto *sub = qobject_cast<const QMdiSubWindow *>(p->parentWidget()); sub && sub->widget() == p)
                return p;
        return m_root;
    }

    QWidget *m_root;
    QString m_screen;
    bool m_all;
    bool m_labels;
    // Inputs and captions by form, with the screen they were found on.
    std::map<const QWidget *, std::vector<std::pair<QString, const QWidget *>>> m_placed;
};

} // namespace

QStringList DefaultColumnLabels(const SpreadWidget *view) {
    const GridModel *g = view->grid();
    auto *header = qobject_cast<const SpanHeaderView *>(view->horizontalHeader());
    QStringList shown;
    if (!g || !header || header->isHidden())
        return shown;
    for (int i = 0; i < header->count(); ++i) {
        if (view->isColumnHidden(i) || header->sectionSize(i) == 0)
            continue;
        // A column inside a span shows the caption of the span's first column.
        const int first = header->spanOf(i).first;
        if (first != i && !g->GetText(first + 1, 0).isEmpty())
            continue;
        const QString label = g->ColHeaderText(i + 1);
        if (g->GetText(i + 1, 0).isEmpty() && !label.isEmpty())
            shown << label;
    }
    return shown;
}

QString LayoutIssue::describe() const {
    return screen + QStringLiteral(" ") + widget + QStringLiteral(" [") + kind + QStringLiteral("] ") + detail;
}

QString WidgetPath(const QWidget *root, const QWidget *widget) {
    QStringList parts;
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget())
        parts.prepend(nameOf(w));
    return parts.isEmpty() ? nameOf(widget) : parts.join(QLatin1Char('/'));
}

std::vector<LayoutIssue> CheckLayout(QWidget *window, LayoutRules rules) {
    Checker checker(window, rules);
    checker.run();
    return std::move(checker.issues);
}

void ExpectWholeOnBothScreens(QWidget *dialog, bool smallScreenFull) {
    EXPECT_LE(dialog->minimumSizeHint().height(), 768 - 40);
    EXPECT_LE(dialog->minimumSizeHint().width(), 1024);
    const auto check = [&](const char *size) {
        QCoreApplication::processEvents();
        for (const LayoutIssue &issue : CheckLayout(dialog, LayoutRules::All))
            if (issue.kind != u"caption" && issue.kind != u"letters") // how boxes are named: not this check's
                ADD_FAILURE() << size << ": " << issue.describe().toStdString();
    };
    check("as opened");
    // As a 1024×768 screen opens it: two thirds of the screen at most, what its layout asks at least.
    dialog->resize(dialog->sizeHint().boundedTo(QSize(1024 * 2 / 3, 768 * 2 / 3)).expandedTo(dialog->minimumSize()));
    check("1024 opened");
    if (smallScreenFull) {
        dialog->resize(QSize(1024, 768 - 40).expandedTo(dialog->minimumSizeHint()));
        check("1024");
    }
    dialog->resize(dialog->sizeHint().boundedTo(QSize(1280, 1024 - 40)).expandedTo(dialog->minimumSizeHint()));
    check("1280");
}

} // namespace doza::test
