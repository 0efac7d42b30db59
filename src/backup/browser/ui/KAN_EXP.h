#pragma once
// "フォルダ／ドライブ表示": the contents of one folder as a list (icons, list or report with name, type, time
// and size), walking through folders, the properties of an entry and the compaction of selected databases.
// Opened by name from many dialogs on their folder.
#include <QDialog>
#include <QHash>
#include <QIcon>

class QAction;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace doza {

class KAN_EXP : public QDialog {
    Q_OBJECT
public:
    // The list's views, in the order of the toolbar.
    enum View { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

    explicit KAN_EXP(QWidget *parent = nullptr);
    ~KAN_EXP() override;

    // Shows the browser modally, on `path` when that is an existing folder (else on the folder of
    // "Drive.txt").
    Q_INVOKABLE void Disp(const QString &path);

    void ShowFolderContents();
    // The toolbar's commands by their identifier ("ID_再表示", "ID_大きいアイコン", …).
    void ToolClick(const QString &id);
    void ShowSelectedProperties();
    void CompactSelectedMdb();
    void GoToParent();
    void BrowseFolder();
    // The double-click on a row: into the folder it names.
    void OpenRow(int row);
    // A click on a column header: that column ascending, or the other way round when it is already sorted.
    void SortByColumn(int column);

    View view() const { return m_view; }
    // The rows in the list's order; the cells of one row by column (0 名前 … 3 サイズ).
    int rowCount() const;
    QString cellText(int row, int column) const;
    void selectRows(const QList<int> &rows);
    // The icon shown for a type text; null when none is stored yet.
    QIcon typeIcon(const QString &type, bool large) const;

    QLineEdit *ImTxtDrive = nullptr;
    QPushButton *cmdFolderParent = nullptr;
    QPushButton *cmdFolder = nullptr;
    QPushButton *cmdCancel = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QTreeWidget *ListView1 = nullptr;

private:
    void AddFolderItem(const QString &folder, const QString &name, bool isFolder);
    void setView(View view);
    QList<QTreeWidgetItem *> selectedItems() const;
    QString currentFolder() const;

    QStackedWidget *m_views = nullptr;
    QListView *m_iconView = nullptr; // the icon and list views over the same rows
    View m_view = lvwReport;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QHash<QString, QIcon> m_imgIco, m_imgIcoSmall;
};

void RegisterKAN_EXP();

} // namespace doza
