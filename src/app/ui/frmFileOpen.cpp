/*
 * Runs a modal chooser that returns its answer as one string: a file path, several joined paths or
 * a folder. ShowForm() stores the flags, sets folder and pattern, and lets arrange() hide what the
 * flags rule out. Each folder change goes through SetDirPath(), which updates m_dirPath and
 * refills both lists from it. The buttons, double clicks and the window's close box end in
 * confirm(), cancel() or closeEvent(), which settle m_result and save the window position.
 */
#include "app/ui/frmFileOpen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/FileChooser.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "controls/WindowPos.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kParent = QStringLiteral("..");

// The drive (root) a path lies on.
QString driveOf(const QString &path) {
    // Climbs parent by parent until the root, so "C:/work/data" gives "C:/". The loop also ends if
    // cdUp() fails, and then the folder reached so far is returned.
    QDir d(QFileInfo(path).absoluteFilePath());
    while (!d.isRoot() && d.cdUp()) {
    }
    return d.path();
}

} // namespace

frmFileOpen::frmFileOpen(QWidget *parent)
    : QDialog(parent), m_drive(new QComboBox(this)), m_dir(new QListWidget(this)), m_single(new QListWidget(this)),
      m_multi(new QListWidget(this)), m_pattern(new QLineEdit(QStringLiteral("*.*"), this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)),
      m_dirPathBox(new QLineEdit(this)) {
    setObjectName(QStringLiteral("frmFileOpen"));
    // The drive list shows only the root here; this box says which folder the folder list shows.
    m_dirPathBox->setObjectName(QStringLiteral("txtDirPath"));
    m_dirPathBox->setReadOnly(true);
    m_dirPathBox->setFocusPolicy(Qt::NoFocus);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_dir->setObjectName(QStringLiteral("Dir1"));
    m_single->setObjectName(QStringLiteral("lstSingleSelect"));
    m_multi->setObjectName(QStringLiteral("lstMultiSelect"));
    m_pattern->setObjectName(QStringLiteral("Text1"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_pattern->setReadOnly(true);
    m_multi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Both file lists share the middle column. The multi-select one stays hidden until arrange()
    // swaps it in.
    m_multi->hide();
    m_ok->setDefault(true);
    // Without this, Cancel would become the default button on getting the focus, and Enter would
    // cancel instead of confirming.
    m_cancel->setAutoDefault(false);
    // These texts must be spelled as driveOf() returns them, since SetDirPath() and driveChanged()
    // find the entry by exact text.
    for (const QFileInfo &d : QDir::drives())
        m_drive->addItem(d.absolutePath());

    auto *left = new QVBoxLayout;
    left->addWidget(m_drive);
    left->addWidget(m_dirPathBox);
    left->addWidget(m_dir);
    auto *patternLine = new QHBoxLayout;
    patternLine->addWidget(new QLabel(QStringLiteral("ﾌｧｲﾙ種類："), this));
    patternLine->addWidget(m_pattern);
    auto *middle = new QVBoxLayout;
    middle->addLayout(patternLine);
    middle->addWidget(m_single);
    middle->addWidget(m_multi);
    auto *right = new QVBoxLayout;
    right->addWidget(m_ok);
    right->addWidget(m_cancel);
    right->addStretch();
    auto *top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(middle);
    top->addLayout(right);

    connect(m_ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_single, &QListWidget::itemDoubleClicked, this, [this] { confirm(); });
    connect(m_multi, &QListWidget::itemDoubleClicked, this, [this] { confirm(); });
    // text() returns a copy, which matters here: opening the entry refills the folder list and
    // deletes the item that was clicked.
    connect(m_dir, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) { OpenDirEntry(it->text()); });
    connect(m_dir, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) {
        if (m_flags & kChooseFolderOnClick)
            OpenDirEntry(it->text());
    });
    // activated fires for a user's choice only, so the setCurrentIndex() calls in this class do
    // not lead back into driveChanged().
    connect(m_drive, &QComboBox::activated, this, [this](int index) { driveChanged(index); });
    connect(m_pattern, &QLineEdit::editingFinished, this, [this] {
        m_currentPattern = m_pattern->text();
        fillFileList();
    });
}

QListWidget *frmFileOpen::fileList() const {
    // The multi-select list counts only if neither folder flag is set. This must agree with
    // arrange(), or the names would go into a list that is hidden.
    return (m_flags & kChooseMulti) && !(m_flags & (kChooseFolderOnly | kChooseNoFolderLists)) ? m_multi : m_single;
}

// On an empty path or one that is no folder, nothing changes and the old folder stays open;
// driveChanged() and ShowForm() rely on that.
bool frmFileOpen::SetDirPath(const QString &path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    // Must be set before the fill calls below, which read m_dirPath and not the argument.
    m_dirPath = QDir::cleanPath(info.absoluteFilePath());
    m_dirPathBox->setText(QDir::toNativeSeparators(m_dirPath));
    m_dirPathBox->setCursorPosition(0);
    const int drive = m_drive->findText(driveOf(m_dirPath));
    // A root that is not in the drive list, such as a network share, leaves the selection as it
    // was.
    if (drive >= 0)
        m_drive->setCurrentIndex(drive);
    fillDirList();
    fillFileList();
    return true;
}

void frmFileOpen::OpenDirEntry(const QString &name) {
    QDir d(m_dirPath);
    // QDir refuses to enter a folder that is gone, and then the lists keep showing the current
    // one.
    if (name == kParent ? d.cdUp() : d.cd(name))
        SetDirPath(d.path());
}

void frmFileOpen::fillDirList() {
    m_dir->clear();
    QDir d(m_dirPath);
    // A root has no parent, so ".." is left out there.
    if (!d.isRoot())
        m_dir->addItem(kParent);
    m_dir->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
}

void frmFileOpen::fillFileList() {
    QListWidget *list = fileList();
    list->clear();
    const QStringList names = ChooserMatchingFiles(m_dirPath, m_currentPattern);
    if (names.isEmpty()) {
        list->addItem(QStringLiteral("ファイルはありません"));
        // Disabling the list marks its single line as a message. confirm() tests isEnabled() so
        // that this text is never returned as a file name.
        list->setEnabled(false);
    } else {
        list->addItems(names);
        list->setEnabled(true);
    }
}

void frmFileOpen::arrange() {
    // The first matching flag wins: with kChooseNoFolderLists set, the multi-select and
    // folder-only bits have no effect on the layout, and the single list stays in view.
    if (m_flags & kChooseNoFolderLists) {
        m_drive->hide();
        m_dirPathBox->hide();
        m_dir->hide();
    } else if (m_flags & kChooseFolderOnly) {
        for (QWidget *w :
             {static_cast<QWidget *>(m_single), static_cast<QWidget *>(m_multi), static_cast<QWidget *>(m_pattern)}) {
            w->hide();
            w->setEnabled(false);
        }
    } else if (m_flags & kChooseMulti) {
        m_single->hide();
        m_multi->show();
    }
    adjustSize();
}

QString frmFileOpen::ShowForm(int flags, const QString &startFolder, const QString &pattern, const QString &caption) {
    // Comes first because fileList(), used by every fill below, picks its list by these flags.
    m_flags = flags;
    // Only confirm() fills m_result, so any other way out of the dialog yields an empty string.
    m_result.clear();
    setWindowTitle((flags & kChooseCaption) ? caption : QString::fromUtf8(kAppTitle));
    m_currentPattern = (flags & kChoosePattern) ? pattern : QStringLiteral("*.*");
    m_pattern->setText(m_currentPattern);
    // Opens the program folder as a fallback: if startFolder is empty or missing, the second call
    // fails and this one remains.
    SetDirPath(AppPath());
    if (flags & kChooseStartFolder)
        SetDirPath(startFolder);
    RestoreFormPosition(this);
    arrange();
    // Fills the list even when neither folder above could be opened.
    fillFileList();
    setModal(true);
    // The result goes in as a lambda because m_result is still empty at this point; it has to be
    // read after the dialog has closed.
    return ExecAndRead(this, [this] { return m_result; });
}

void frmFileOpen::confirm() {
    const QString folder = ChooserFolderPrefix(m_dirPath);
    if ((m_flags & kChooseMulti) && fileList() == m_multi) {
        QStringList names;
        if (m_multi->isEnabled()) {
            // Collects names in list order, not in the order they were clicked. With none
            // selected, names stays empty and the dialog still closes as accepted, unlike the
            // single list below.
            for (int i = 0; i < m_multi->count(); ++i) {
                if (m_multi->item(i)->isSelected())
                    names << m_multi->item(i)->text();
            }
        }
        m_result = ChooserJoinChoice(m_dirPath, names);
    } else if (m_flags & kChooseFolderOnly) {
        m_result = folder;
    } else {
        const QListWidgetItem *item = m_single->isEnabled() ? m_single->currentItem() : nullptr;
        // The current item can be unselected, for example when only the keyboard focus rests on
        // it, so both are tested. After the message the dialog stays open.
        if (!item || !item->isSelected() || item->text().isEmpty()) {
            MsgBox(QStringLiteral("ﾌｧｲﾙを選択して下さい。"), vbExclamation);
            return;
        }
        m_result = folder + item->text();
    }
    SaveFormPosition(this);
    done(QDialog::Accepted);
}

void frmFileOpen::cancel() {
    m_result.clear();
    SaveFormPosition(this);
    done(QDialog::Rejected);
}

// The title bar's close button arrives here and not in cancel(), so the same clearing and saving
// is repeated.
void frmFileOpen::closeEvent(QCloseEvent *event) {
    m_result.clear();
    SaveFormPosition(this);
    QDialog::closeEvent(event);
}

void frmFileOpen::driveChanged(int index) {
    const QString drive = m_drive->itemText(index);
    if (!SetDirPath(drive)) {
        QApplication::beep();
        MsgBox(drive + QStringLiteral(": デバイスの準備ができていません。"), vbCritical, windowTitle());
        // SetDirPath() left m_dirPath alone, so the drive of the folder still shown can be worked
        // out from it and selected again.
        const int back = m_drive->findText(driveOf(m_dirPath));
        if (back >= 0)
            m_drive->setCurrentIndex(back);
    }
}

} // namespace doza
