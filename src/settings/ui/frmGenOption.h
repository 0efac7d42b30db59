#pragma once
// The picture-page layout dialog "書式設定": the print layout of the current-state drawing pages, the titles
// the layout lets the user change and two print options, kept in the work file's "GaikyoPic.ini".
#include <QDialog>
#include <array>
#include <map>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class frmGenOption : public QDialog {
    Q_OBJECT
public:
    explicit frmGenOption(QWidget *parent = nullptr);

    // Loads the work file's settings and shows the dialog modally.
    void Disp(long fileNo);
    // Loads the work file's settings into the controls without showing them.
    void LoadFrom(long fileNo);

    // The number of the selected layout; 0 when none is.
    int SelectedLayout() const;
    // Selects a layout and applies its title rule; a number without an option selects none.
    void SelectLayout(int layout);

    std::map<int, QRadioButton *> SSOption1; // by layout number
    QGroupBox *Frame1;
    QLineEdit *txtTitle;
    std::array<QLineEdit *, 4> txtZumen; // txtZumen1 to txtZumen4
    std::array<QCheckBox *, 2> Check1;
    std::array<QPushButton *, 2> Command; // "ＯＫ", "ｷｬﾝｾﾙ"

protected:
    // Esc answers like "ＯＫ"; the close box closes without writing.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTitleRule(int layout);
    void showEveryOption();
    void save();
    void closeDialog();

    long m_fileNo = 0;
};

} // namespace doza
