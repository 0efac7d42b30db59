#pragma once
// The import dialog "ファイル復元": reads "SI_SET_1.TXT" of a chosen folder into the settings dialog's
// controls. The values reach the work file's settings when the settings dialog is confirmed.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

class SettingsForm;

class SI_SET_1_IMP : public QDialog {
    Q_OBJECT
public:
    // form: the controls of the settings dialog the file is read into.
    explicit SI_SET_1_IMP(SettingsForm &form, QWidget *parent = nullptr);

    // Shows the dialog modally.
    void Disp();
    // "復元開始".
    void Restore();

    std::array<QLineEdit *, 1> ImText1;     // the folder
    std::array<QPushButton *, 1> cmdTool1;  // "参照"
    std::array<QPushButton *, 1> cmdExp;    // the folder's contents
    std::array<QPushButton *, 2> CSCmdBtn1; // "復元開始", "キャンセル"
    QProgressBar *Meter;
    QLabel *Text1; // status line

protected:
    void done(int result) override;

private:
    void browse();

    SettingsForm &m_form;
};

// The parts the two settings text dialogs share, added to the dialog's layout: the folder row ("ﾌｧｲﾙの場所：",
// the folder box, "参照" and the contents button, off without its screen) and the two buttons with the status
// line under them.
// Shows the folder and drive browser on the folder, when the program has it.
void ShowFolderContents(const QString &folder);
void AddSettingsTextFolderRow(QDialog *dialog, QVBoxLayout *root, QLineEdit *&folder, QPushButton *&browse,
                              QPushButton *&contents);
QLabel *AddSettingsTextButtons(QDialog *dialog, QVBoxLayout *root, const QString &startCaption,
                               std::array<QPushButton *, 2> &buttons);

} // namespace doza
