#include "backup/browser/ui/KAN_EXP.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/DbMaintenance.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_EXP");
const QString kCrLf = QStringLiteral("\r\n");
const QString kFolderType = QStringLiteral("ファイル フォルダ");

QString RTrim(QString s) {
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// The folder text as the file system knows it ("\" or "/", any letter case).
QString OnDisk(const QString &path) {
    return ResolvePath(NativeSeparators(path));
}

// The type text of an entry: folders as the shell names them, files by their extension.
QString TypeText(const QFileInfo &info) {
    if (info.isDir())
        return kFolderType;
    const QString ext = info.suffix().toUpper();
    return ext.isEmpty() ? U("ファイル") : ext + U(" ファイル");
}

qint64 FolderBytes(const QString &folder) {
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

struct Tool {
    const char *id;
    const char *caption;
};
const Tool kTools[] = {
    {"ID_再表示", "再表示(&R)"},   {"ID_大きいアイコン", "大きいアイコン"}, {"ID_小さいアイコン", "小さいアイコン"},
    {"ID_リスト", "リスト"},         {"ID_レポート", "レポート"},             {"ID_プロパティ", "プロパティ"},
    {"ID_修復と最適化", "修復と最適化"},
};

} // namespace

void RegisterKAN_EXP() {
    RegisterFormFactory(kFormName, [] { return new KAN_EXP; });
}

KAN_EXP::KAN_EXP(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("フォルダ／ドライブ表示"));
    auto *root = new QVBoxLayout(this);

    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const Tool &t : kTools) {
        QAction *a = SSActiveToolBars1->addAction(U(t.caption));
        const QString id = U(t.id);
        a->setObjectName(id);
        connect(a, &QAction::triggered, this, [this, id] { ToolClick(id); });
    }
    root->addWidget(SSActiveToolBars1);

    auto *place = new QHBoxLayout;
    place->addWidget(new QLabel(U("表示する場所："), this));
    ImTxtDrive = new QLineEdit(this);
    ImTxtDrive->setObjectName(QStringLiteral("ImTxtDrive"));
    place->addWidget(ImTxtDrive, 1);
    cmdFolderParent = new QPushButton(U("↑"), this);
    cmdFolderParent->setObjectName(QStringLiteral("cmdFolderParent"));
    cmdFolderParent->setToolTip(U("1つ上のフォルダへ"));
    cmdFolderParent->setAutoDefault(false);
    place->addWidget(cmdFolderParent);
    cmdFolder = new QPushButton(U("参照"), this);
    cmdFolder->setObjectName(QStringLiteral("cmdFolder"));
    cmdFolder->setAutoDefault(false);
    place->addWidget(cmdFolder);
    root->addLayout(place);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({U("名前"), U("種類"), U("更新日時"), U("サイズ")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setSortingEnabled(false);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->resizeSection(0, 220);
    ListView1->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_iconView = new QListView(this);
    m_iconView->setObjectName(QStringLiteral("ListView1_icons"));
    m_iconView->setModel(ListView1->model());
    m_iconView->setSelectionModel(ListView1->selectionModel());
    m_iconView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_iconView->setResizeMode(QListView::Adjust);
    m_iconView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_views = new QStackedWidget(this);
    m_views->addWidget(ListView1);
    m_views->addWidget(m_iconView);
    m_views->setMinimumSize(560, 320);
    root->addWidget(m_views, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCancel = new QPushButton(U("閉じる(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdFolderParent, &QPushButton::clicked, this, &KAN_EXP::GoToParent);
    connect(cmdFolder, &QPushButton::clicked, this, &KAN_EXP::BrowseFolder);
    connect(ImTxtDrive, &QLineEdit::textChanged, this, &KAN_EXP::ShowFolderContents);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &KAN_EXP::SortByColumn);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { OpenRow(ListView1->indexOfTopLevelItem(item)); });
    connect(m_iconView, &QListView::doubleClicked, this, [this](const QModelIndex &index) { OpenRow(index.row()); });

    setView(lvwReport);
    DisableSpinButtons(this);
    // The folder used last for media, then Disp's own folder.
    ImTxtDrive->setText(RTrim(DriveTxt_Read()));
}

KAN_EXP::~KAN_EXP() = default;

void KAN_EXP::Disp(const QString &path) {
    if (!path.trimmed().isEmpty() && IsDirectory(OnDisk(path)))
        ImTxtDrive->setText(path);
    CenterFormOnScreen(this);
    exec();
}

QString KAN_EXP::currentFolder() const {
    return ImTxtDrive->text();
}

void KAN_EXP::ShowFolderContents() {
    ListView1->clear();
    const QString text = currentFolder();
    if (text.trimmed().isEmpty())
        return;
    const QString folder = OnDisk(text);
    if (!IsDirectory(folder))
        return;
    // Summing the folders' contents can take a while on a large tree.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort))
        AddFolderItem(folder, name, true);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        AddFolderItem(folder, name, false);
    if (m_sortColumn >= 0)
        ListView1->sortItems(m_sortColumn, m_sortOrder);
    // The type and the date and time are read whole, not cut off.
    for (int column : {1, 2}) {
        const int before = ListView1->header()->sectionSize(column);
        ListView1->resizeColumnToContents(column);
        if (ListView1->header()->sectionSize(column) < before)
            ListView1->header()->resizeSection(column, before);
    }
    QApplication::restoreOverrideCursor();
}

void KAN_EXP::AddFolderItem(const QString &folder, const QString &name, bool isFolder) {
    const QString full = AddBackslash(folder) + name;
    const QFileInfo info(full);
    const QString type = TypeText(info);
    const qint64 bytes = isFolder ? FolderBytes(full) : info.size();
    auto *item = new QTreeWidgetItem(ListView1);
    item->setText(0, name);
    item->setData(0, Qt::UserRole, name); // the tag
    item->setText(1, type);
    item->setText(2, info.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm")));
    item->setText(3, VbFormat(static_cast<double>(bytes) / 1024.0, QStringLiteral("#,##0")) + QStringLiteral("KB"));
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // The first entry of a type gives the icon of all of that type.
    if (!m_imgIco.contains(type)) {
        static QFileIconProvider provider;
        const QIcon icon = provider.icon(info);
        m_imgIco.insert(type, icon);
        m_imgIcoSmall.insert(type, icon);
    }
    item->setIcon(0, m_view == lvwIcon ? m_imgIco.value(type) : m_imgIcoSmall.value(type));
}

QIcon KAN_EXP::typeIcon(const QString &type, bool large) const {
    return large ? m_imgIco.value(type) : m_imgIcoSmall.value(type);
}

void KAN_EXP::setView(View view) {
    m_view = view;
    if (view == lvwReport) {
        m_views->setCurrentWidget(ListView1);
        return;
    }
    m_iconView->setViewMode(view == lvwList ? QListView::ListMode : QListView::IconMode);
    m_iconView->setFlow(view == lvwList ? QListView::TopToBottom : QListView::LeftToRight);
    m_iconView->setWrapping(true);
    m_iconView->setIconSize(view == lvwIcon ? QSize(32, 32) : QSize(16, 16));
    m_iconView->setGridSize(view == lvwIcon ? QSize(96, 64) : QSize());
    m_views->setCurrentWidget(m_iconView);
}

void KAN_EXP::ToolClick(const QString &id) {
    if (id == U("ID_再表示"))
        ShowFolderContents();
    else if (id == U("ID_大きいアイコン"))
        setView(lvwIcon);
    else if (id == U("ID_小さいアイコン"))
        setView(lvwSmallIcon);
    else if (id == U("ID_リスト"))
        setView(lvwList);
    else if (id == U("ID_レポート"))
        setView(lvwReport);
    else if (id == U("ID_プロパティ"))
        ShowSelectedProperties();
    else if (id == U("ID_修復と最適化"))
        CompactSelectedMdb();
}

int KAN_EXP::rowCount() const {
    return ListView1->topLevelItemCount();
}

QString KAN_EXP::cellText(int row, int column) const {
    const QTreeWidgetItem *item = ListView1->topLevelItem(row);
    return item ? item->text(column) : QString();
}

void KAN_EXP::selectRows(const QList<int> &rows) {
    ListView1->clearSelection();
    for (int r : rows)
        if (QTreeWidgetItem *item = ListView1->topLevelItem(r))
            item->setSelected(true);
}

QList<QTreeWidgetItem *> KAN_EXP::selectedItems() const {
    // In the list's order, whatever order the rows were picked in.
    QList<QTreeWidgetItem *> items;
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r)
        if (ListView1->topLevelItem(r)->isSelected())
            items << ListView1->topLevelItem(r);
    return items;
}

void KAN_EXP::OpenRow(int row) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(row);
    if (!item || item->text(1) != kFolderType)
        return;
    ImTxtDrive->setText(AddBackslash(currentFolder()) + item->data(0, Qt::UserRole).toString());
}

void KAN_EXP::GoToParent() {
    QString text = currentFolder();
    if (!IsDirectory(OnDisk(text)))
        return;
    while (text.size() > 1 && (text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'))))
        text.chop(1);
    // A drive's root ("C:\", "/") has no parent.
    const QString root = DriveRoot(text);
    if (text.isEmpty() || text == root || AddBackslash(text) == root || text + QLatin1Char('\\') == root)
        return;
    QString parent = PathParentPart(text);
    if (parent.isEmpty() && text.startsWith(QLatin1Char('/')))
        parent = QStringLiteral("/");
    else if (parent.endsWith(QLatin1Char(':')))
        parent += QLatin1Char('\\');
    if (!parent.isEmpty())
        ImTxtDrive->setText(parent);
}

void KAN_EXP::BrowseFolder() {
    const QString chosen = BrowseFromTyped(this, currentFolder());
    if (!chosen.isEmpty())
        ImTxtDrive->setText(chosen);
}

void KAN_EXP::SortByColumn(int column) {
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }
    // The shown texts are compared, as they stand.
    ListView1->sortItems(m_sortColumn, m_sortOrder);
}

void KAN_EXP::ShowSelectedProperties() {
    const QList<QTreeWidgetItem *> items = selectedItems();
    if (items.isEmpty()) {
        MsgBox(U("ファイル又はフォルダが選択されていません。"), vbExclamation);
        return;
    }
    ShowFileProperties(this, AddBackslash(currentFolder()) + items.first()->data(0, Qt::UserRole).toString());
}

void KAN_EXP::CompactSelectedMdb() {
    const QString folder = currentFolder();
    if (folder.isEmpty())
        return;
    int done = 0;
    bool waiting = false;
    const auto restore = [&] {
        if (waiting)
            QApplication::restoreOverrideCursor();
        waiting = false;
    };
    for (QTreeWidgetItem *item : selectedItems()) {
        const QString full = AddBackslash(folder) + item->data(0, Qt::UserRole).toString();
        if (!full.toUpper().endsWith(QLatin1String(".MDB")))
            continue;
        if (done == 0) {
            restore();
            if (MsgBox(U("選択されているMDBファイルの修復と最適化を行います。") + kCrLf + U("よろしいですか？"),
                       vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
                return;
        }
        if (!waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        waiting = true;
        if (DB_CompactFile(OnDisk(full)) == 0)
            ++done;
    }
    restore();
    if (done > 0) {
        ShowFolderContents();
        MsgBox(QString::number(done) + U("件のMDBファイルが処理されました！"), vbInformation);
    } else {
        MsgBox(U("MDBファイルを選択して下さい！"), vbExclamation);
    }
}

} // namespace doza
