/*
 * Splits a tab-separated row into a name and a code, then measures and paints the two as columns.
 * sizeHint and paint both start from the virtual columns() and take margin, gap and code width
 * from the same helpers, so a change to one of these reaches both. A row that does not split goes
 * to the base delegate as it is. PickListWidthForRows turns the rows' hints into a width for the
 * whole list.
 */
#include "controls/PickRowDelegate.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

namespace doza {

namespace {

QString withoutTrailingBlanks(QString text) {
    // The padding may mix ASCII blanks and ideographic spaces (U+3000); leading blanks stay.
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar(0x3000)))
        text.chop(1);
    return text;
}

// Five digits are the least width, so short codes share one column from row to row; a longer code
// widens the column of its own row only.
int codeWidth(const QFontMetrics &fm, const QString &code) {
    return std::max(fm.horizontalAdvance(QStringLiteral("00000")), fm.horizontalAdvance(code));
}

int gapWidth(const QFontMetrics &fm) {
    return fm.horizontalAdvance(QLatin1Char(' ')) * 2;
}

QStyle *styleOf(const QStyleOptionViewItem &opt) {
    return opt.widget ? opt.widget->style() : QApplication::style();
}

// The style's margin on each side of an item's text.
int textMargin(const QStyleOptionViewItem &opt) {
    return styleOf(opt)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
}

} // namespace

// The last tab parts the code from the rest. "AB  ", two tabs and "   12" give the name "AB" and
// the code "12": the empty field between the tabs is skipped. A row without a tab comes back with
// split false.
PickRowDelegate::Columns PickRowDelegate::columns(const QString &row) const {
    const qsizetype last = row.lastIndexOf(QLatin1Char('\t'));
    if (last < 0)
        return {};
    // Fields between the name and the code (a master's 官報公示) stay in the name column.
    QStringList lead;
    for (const QString &field : row.left(last).split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        const QString shown = withoutTrailingBlanks(field);
        if (!shown.isEmpty())
            lead << shown;
    }
    return {lead.join(QStringLiteral("  ")), row.mid(last + 1).trimmed(), false, true};
}

QSize PickRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const Columns row = columns(index.data(Qt::DisplayRole).toString());
    if (!row.split)
        return size;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // The text is taken out before the style measures, or the raw row with its tabs would be
    // counted on top of the columns. The height stays that of the base hint.
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    // Whatever the item holds besides its text (an icon, a check box), then the text's margins and columns.
    const int plain = styleOf(opt)->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget).width();
    const QFontMetrics &fm = opt.fontMetrics;
    size.setWidth(plain + 2 * textMargin(opt) + fm.horizontalAdvance(row.name) + gapWidth(fm) +
                  codeWidth(fm, row.code));
    return size;
}

void PickRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const Columns row = columns(index.data(Qt::DisplayRole).toString());
    if (!row.split) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // With the text cleared, the style draws the background, selection, icon and check box, but
    // not the raw row under the columns.
    opt.text.clear();
    QStyle *style = styleOf(opt);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const int margin = textMargin(opt);
    const QRect text =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(margin, 0, -margin, 0);

    const QFontMetrics &fm = opt.fontMetrics;
    const int code = codeWidth(fm, row.code);
    const int gap = gapWidth(fm);
    // With a text area 200 wide, a code of 40 and a gap of 8, the code starts at 160 and the name
    // gets 152; with codeFirst the name starts at 48. In an area narrower than code and gap, a
    // leading name shrinks to nothing and the code keeps its width.
    const QRect codeRect(row.codeFirst ? text.left() : text.left() + text.width() - code, text.top(), code,
                         text.height());
    const QRect nameRect = row.codeFirst ? text.adjusted(code + gap, 0, 0, 0)
                                         : QRect(text.left(), text.top(), std::max(0, text.width() - code - gap),
                                                 text.height());
    painter->save();
    painter->setFont(opt.font);
    // The style no longer draws the text, so its colour on a selected row has to be chosen here.
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(codeRect, Qt::AlignRight | Qt::AlignVCenter, row.code);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(row.name, Qt::ElideRight, nameRect.width()));
    painter->restore();
}

// The scroll bar's width is counted whether or not it is showing, so its appearance does not cut
// into the rows.
int PickListWidthForRows(const QListWidget *list) {
    return list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4;
}

} // namespace doza
