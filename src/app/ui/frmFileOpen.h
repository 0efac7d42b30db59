#pragma once
// Chooses one file, several files or a folder from a drive list, a folder list and the matching files.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace doza {

class frmFileOpen : public QDialog {
    Q_OBJECT
public:
    explicit frmFileOpen(QWidget *parent = nullptr);

    // flags: FileChooserFlag bits. The chosen full path, several joined by "|", or a folder ending with a
    // separator; empty when nothing was chosen or the dialog was cancelled.
    QString ShowForm(int flags, const QString &startFolder, const QString &pattern, const QString &caption);

    // The folder list's path; setting it refills the file list. False when the folder does not exist.
    QString DirPath() const { return m_dirPath; }
    bool SetDirPath(const QString &path);
    // Opens an entry of the folder list ("..": the parent).
    void OpenDirEntry(const QString &name);

    QComboBox *Drive1() const { return m_drive; }
    QListWidget *Dir1() const { return m_dir; }
    QListWidget *lstSingleSelect() const { return m_single; }
    QListWidget *lstMultiSelect() const { return m_multi; }
    QLineEdit *Text1() const { return m_pattern; }
    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_cancel; }
    // The folder the folder list shows, read-only.
    QLineEdit *txtDirPath() const { return m_dirPathBox; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QListWidget *fileList() const;
    void fillDirList();
    void fillFileList();
    void arrange();
    void confirm();
    void cancel();
    void driveChanged(int index);

    QComboBox *m_drive;
    QListWidget *m_dir;
    QListWidget *m_single;
    QListWidget *m_multi;
    QLineEdit *m_pattern;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QLineEdit *m_dirPathBox;
    int m_flags = 0;
    QString m_dirPath;
    QString m_currentPattern = QStringLiteral("*.*");
    QString m_result;
};

} // namespace doza
