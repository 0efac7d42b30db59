#pragma once
// "ﾊﾞｯｸｱｯﾌﾟと復元": backs up one work folder or master folder set as an LZH backup set, restores such a set, or
// (third panel) migrates the data of the previous edition. One of the three panels is shown.
#include <QDialog>
#include <array>

#include "backup/sets/WorkSetBackup.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class KAN_BAKREST : public QDialog {
    Q_OBJECT
public:
    explicit KAN_BAKREST(QWidget *parent = nullptr);
    ~KAN_BAKREST() override;

    // mode "バックアップ", "復 元" or "移行ツール"; fName the set; bRestDelete (non-zero) moves the set folder's
    // files to the trash before a restore. Modal.
    Q_INVOKABLE void Disp(const QString &mode, const QString &fName, int bRestDelete);
    // What Disp does before it shows the dialog.
    void Prepare(const QString &mode, const QString &fName, bool bRestDelete);

    void Command1_Click(int index);
    void COPY_START();
    void COPY_START_ALL();
    // The restore button: the restore and the steps after it.
    void RestoreButton();
    void RESTOR_START();
    void RESTOR_START_ALL();
    bool RESTOR_START_SINGLE(const QString &id);
    void IKOU_START();
    void FillOldFileList();
    // The set, its folder and base name as the dialog holds them.
    QString setId() const { return m_set.id; }
    QString setFolder() const { return m_set.folder; }
    QString baseName() const { return m_baseName; }

    std::array<QFrame *, 3> SSPanel3{};
    QLabel *SSPanel4_0, *SSPanel5_0, *Label3, *LabelBackName, *lblFileName, *lblMsg, *lblMsg1;
    std::array<QLabel *, 3> lblRow{};
    std::array<QLabel *, 5> Label2{};
    std::array<QLineEdit *, 2> ImTxtDrive{};
    std::array<QPushButton *, 9> Command1{};
    std::array<QPushButton *, 2> cmdExp{};
    std::array<QCheckBox *, 1> Check1{};
    QCheckBox *CheckOldVovov;
    QFrame *H21VovovPanel;
    QGroupBox *SSFrame2;
    QProgressBar *CSMeter1;
    // The migration panel.
    QLineEdit *ImTxtPath;
    std::array<QComboBox *, 2> Combo1{};
    std::array<QCheckBox *, 1> KanDataCheck{};
    std::array<QCheckBox *, 4> KanMstCheck{};

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void zpfGetName(const QString &fName);
    void showBaseName();
    void browse(QLineEdit *into, bool both);
    // Widens a folder box (and the dialog) until the whole folder shows, as far as the screen allows.
    void fitFolderBox(QLineEdit *box);
    void openExplorer(int index);
    void registerRow(int row);
    WorkSetProgress progress();
    // The source folder of a restore, stored in "Drive.txt"; empty after the message when it is missing.
    QString checkedSource();
    int listActiveRow() const;

    WorkSet m_set;
    QString m_mode;
    QString m_baseName;
    QString m_lastFolder; // the folder of the last set processed, cleaned on closing
    int m_row = 0;
    bool m_deleteFirst = false;
    bool m_activated = false;
    bool m_unloaded = false;
};

// Makes the dialog known by its name to the screens that open it.
void RegisterKAN_BAKREST();

} // namespace doza
