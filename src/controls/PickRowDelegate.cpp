#include "controls/PickRowDelegate.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

namespace doza {

namespace {

struct PickRow {
    QString name;
    QString code;
    bool split = false;
};

PickRow splitRow(const QString &row) {
    const qsizetype tab = row.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {QString(), row, false};
    QString name = row.left(tab);
    while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QChar(0x3000)))
        name.chop(1);
    return {name, row.mid(row.lastIndexOf(QLatin1Char('\t')) + 1).trimmed(), true};
}

int codeWidth(const QFontMetrics &fm) {
    return fm.horizontalAdvance(QStringLiteral("00000"));
}

int gapWidth(const QFontMetrics &fm) {
    return fm.horizontalAdvance(QLatin1Char(' ')) * 2;
}

} // namespace

QSize PickRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const PickRow row = splitRow(text);
    if (row.split) {
        const QFontMetrics &fm = option.fontMetrics;
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const int plain = size.width() - fm.horizontalAdvance(opt.text);
        size.setWidth(plain + fm.horizontalAdvance(row.name) + gapWidth(fm) + codeWidth(fm));
    }
    return size;
}

void PickRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const PickRow row = splitRow(index.data(Qt::DisplayRole).toString());
    if (!row.split) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    const QRect text = paintWithoutText(painter, opt, index);
    const QFontMetrics &fm = opt.fontMetrics;
    const QRect codeRect(text.right() - codeWidth(fm), text.top(), codeWidth(fm), text.height());
    const QRect nameRect(text.left(), text.top(), std::max(0, codeRect.left() - gapWidth(fm) - text.left()),
                         text.height());
    beginTexts(painter, opt);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(row.name, Qt::ElideRight, nameRect.width()));
    painter->drawText(codeRect, Qt::AlignRight | Qt::AlignVCenter, row.code);
    painter->restore();
}

QRect PickRowDelegate::paintWithoutText(QPainter *painter, QStyleOptionViewItem &opt, const QModelIndex &index) const {
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    return style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
}

void PickRowDelegate::beginTexts(QPainter *painter, const QStyleOptionViewItem &opt) {
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
}

int PickListWidthForRows(const QListWidget *list) {
    return list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4;
}

} // namespace doza
