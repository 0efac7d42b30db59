/*
 * Shows the folders and files of the machine in a tree, with a path line above it. The two follow
 * each other: a click on a folder fills the line, and Return in the line moves the tree through
 * ShowFolder. Disp opens the dialog at a given folder and comes back when it is closed.
 */
#include "cases/rates/ui/KAN_EXP.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FsPath.h"

namespace doza {

KAN_EXP::KAN_EXP(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_EXP"));
    setWindowTitle(QStringLiteral("フォルダ／ドライブの内容"));
    auto *root = new QVBoxLayout(this);
    ImText1 = new QLineEdit(this);
    ImText1->setObjectName(QStringLiteral("ImText1"));
    root->addWidget(ImText1);
    m_model = new QFileSystemModel(this);
    m_model->setRootPath(QDir::rootPath());
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // Shown only: the viewer neither renames nor moves anything.
    m_model->setReadOnly(true);
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(m_model);
    // Must follow setModel, because the header has no column 0 before the tree has a model.
    Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Dir1->setMinimumSize(480, 320);
    root->addWidget(Dir1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(Dir1, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        // A click on a file leaves the path line at the folder last shown.
        if (m_model->isDir(index))
            ImText1->setText(QDir::toNativeSeparators(m_model->filePath(index)));
    });
    connect(ImText1, &QLineEdit::returnPressed, this, [this] { ShowFolder(ImText1->text()); });
}

// For a blank or missing folder the result is false, and both the line and the tree stay as they
// were.
bool KAN_EXP::ShowFolder(const QString &path) {
    if (path.trimmed().isEmpty() || !FolderExists(path))
        return false;
    // The line keeps the path as it was given; only the tree works with the resolved one.
    ImText1->setText(path);
    const QModelIndex index = m_model->index(ResolvePath(path));
    Dir1->setCurrentIndex(index);
    Dir1->expand(index);
    Dir1->scrollTo(index);
    return true;
}

void KAN_EXP::Disp(const QString &path) {
    // The result is not needed: with an unusable path the dialog still opens, just without a
    // folder selected.
    ShowFolder(path);
    CenterFormOnScreen(this);
    exec();
}

void RegisterKAN_EXP() {
    RegisterFormFactory(QStringLiteral("KAN_EXP"), [] { return new KAN_EXP; });
}

} // namespace doza
