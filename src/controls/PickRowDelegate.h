#pragma once
// Rows of a form's pick list as the master fillers write them (the name padded to its bytes, two tabs, the code
// right-aligned in five characters) drawn as a name column and a right-aligned code column: the tabs would
// otherwise stand at the style's wide tab stops and push the code out of a list as narrow as the input it serves.
#include <QStyledItemDelegate>

class QListWidget;

namespace doza {

class PickRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // Draws the item without its text (background, selection, focus) and returns where the text goes; `opt`
    // is left prepared for the texts the caller draws with the painter set up by beginTexts.
    QRect paintWithoutText(QPainter *painter, QStyleOptionViewItem &opt, const QModelIndex &index) const;
    static void beginTexts(QPainter *painter, const QStyleOptionViewItem &opt);
};

// The width a list needs to show its widest row whole, its frame and a vertical scroll bar included.
int PickListWidthForRows(const QListWidget *list);

} // namespace doza
