#pragma once
// Paints every cell of a grid by its type (text, numbers, check boxes, buttons, combo boxes, borders) and
// makes an editor only for the cell being edited.
#include <QPointer>
#include <QStyledItemDelegate>

namespace doza {

class GridModel;

class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpreadDelegate(GridModel *grid, QObject *parent = nullptr);

    QWidget *activeEditor() const { return m_editor; }
    // The cell of the active editor (invalid once its cell is gone).
    QModelIndex editedIndex() const { return m_editedIndex; }
    // Whether the editor is one this delegate made and has not yet destroyed.
    bool isOpenEditor(const QWidget *editor) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintBorders(QPainter *painter, const QRect &rect, int col, int row) const;

    QPointer<GridModel> m_grid; // the view's grid, which may be freed before the view
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editedIndex;
    mutable QList<QPointer<QWidget>> m_open;
};

} // namespace doza
