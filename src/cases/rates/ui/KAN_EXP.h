#pragma once
// The folder and drive viewer the exchange dialogs open on their folder input: a folder input and the tree
// of the drives and folders with their files, the input following the folder chosen in the tree.
#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace doza {

class KAN_EXP : public QDialog {
    Q_OBJECT
public:
    explicit KAN_EXP(QWidget *parent = nullptr);

    // Shows the viewer modally, at `path` when that is an existing folder.
    Q_INVOKABLE void Disp(const QString &path);
    // Puts the folder into the input and opens the tree there; false when it is no folder.
    bool ShowFolder(const QString &path);

    QLineEdit *ImText1 = nullptr;
    QTreeView *Dir1 = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    QFileSystemModel *m_model = nullptr;
};

void RegisterKAN_EXP();

} // namespace doza
