#pragma once
// Rows of a form's pick list as the master fillers write them (the name padded to its bytes, two tabs, the code
// right-aligned in five characters) drawn as a name column and a right-aligned code column: the tabs would
// otherwise stand at the style's wide tab stops and push the code out of a list as narrow as the input it serves.
// The width a row asks for is the width it is drawn in, so a list sized to its rows shows them whole.
#include <QStyledItemDelegate>

class QListWidget;

namespace doza {

class PickRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // A row as two columns; not split: drawn as it stands.
    struct Columns {
        QString name;
        QString code;
        bool codeFirst = false; // the code column leads, else it closes the row at the right edge
        bool split = false;
    };
    // The tab rows; a list whose rows have another form splits those itself.
    virtual Columns columns(const QString &row) const;
};

// The width a list needs to show its widest row whole, its frame and a vertical scroll bar included.
int PickListWidthForRows(const QListWidget *list);

} // namespace doza
