#pragma once
// The export dialog "ファイル複写": writes the settings dialog's controls to "SI_SET_1.TXT" and copies it
// into a chosen folder, asking before it replaces a file there.
#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace doza {

class SettingsForm;

class SI_SET_1_EXP : public QDialog {
    Q_OBJECT
public:
    // form: the controls of the settings dialog that are written.
    explicit SI_SET_1_EXP(const SettingsForm &form, QWidget *parent = nullptr);
    // Without a form: the work file's stored settings.
    explicit SI_SET_1_EXP(QWidget *parent = nullptr);
    ~SI_SET_1_EXP() override;

    // Shows the dialog modally.
    void Disp();
    // "複写開始".
    void Copy();

    std::array<QRadioButton *, 1> OptFormat; // "固定2027", the only format
    std::array<QLineEdit *, 1> ImText1;      // the folder
    std::array<QPushButton *, 1> cmdTool1;   // "参照"
    std::array<QPushButton *, 1> cmdExp;     // the folder's contents
    std::array<QPushButton *, 2> CSCmdBtn1;  // "複写開始", "キャンセル"
    QWidget *PanProgress;                    // "複写しています...　" with the meter
    QProgressBar *Meter;
    QLabel *Text1; // status line

protected:
    void done(int result) override;

private:
    void build();
    void browse();

    std::unique_ptr<SettingsForm> m_own;
    const SettingsForm *m_form;
};

} // namespace doza
