#pragma once
// The title page "表題入力": the heading data of the open work file (price point, prefecture and
// municipality, title, addressee, issue number and date, appraisers). Leaving it saves the page with the
// work file's catalogue row and goes back to the main menu or to the form that opened it.
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <vector>

#include "app/TitlePage.h"
#include "common/ReportingErrors.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QValidator;

namespace doza {

class frmListBox;
class TextLimitValidator;

class SI_01 : public QWidget {
    Q_OBJECT
public:
    explicit SI_01(QWidget *parent = nullptr);
    ~SI_01() override;

    // Opens the page modeless. caller: the form whose Disp runs again when the page closes; none returns
    // to the main menu.
    void Disp(QWidget *caller);
    // The form registry's call: a form as first argument is the caller.
    Q_INVOKABLE void Disp(const QVariantList &args);

    void SI_01_load();
    // False when nothing could be saved (the error has been shown).
    bool SI_01_SAVE();
    bool si_file_put();
    void SI_01_cla();
    // The master file behind number input `index`; also remembered as the master of the focused input.
    QString mst_name(int index);
    // The pick list chose the line `text` (its current row is the chosen one).
    void pr_fmListBox_ListEnter(const QString &text);
    // Moves the focus on from the input (control "ImNumber1", "ImText1" or "Combo1").
    void SI_SetFocus(const QString &control, int index, int keyCode);

    TitlePageValues values() const;
    void setValues(const TitlePageValues &values);
    frmListBox *listBox() const;
    // The number input whose pick list is shown; -1 when none.
    int listIndex() const { return m_listIndex; }
    QWidget *caller() const { return m_caller; }

    std::vector<QLineEdit *> ImNumber1; // 12
    std::vector<QLineEdit *> ImText1;   // 11
    std::vector<QComboBox *> Combo1;    // 1
    std::vector<QLabel *> MsgPanel;     // 4
    QLabel *Label_No = nullptr;
    QLabel *Label_Date = nullptr;
    QLabel *Picture_No = nullptr;
    QLabel *Picture_Date = nullptr;
    QLabel *Label_Name2 = nullptr; // "氏名２"
    QWidget *SSPanel1_0 = nullptr;
    QAction *backTool = nullptr; // "ID_戻る"

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildControls();
    void numberFocused(int index);
    void numberKey(int index, int keyCode);
    // Leaving a code box with a changed code: the name beside follows the code.
    void codeLeft(int index);
    // The name beside number input `index` (and an appraiser's office address) from a lookup.
    // False when the master cannot be read (told once while it keeps failing).
    bool lookUpCode(int index, TitlePageValues &v);
    void takeLookedUpTexts(int index, const TitlePageValues &found);
    void moveListSelection(int rows);
    void hideList();
    void showListOfFocusedInput();
    void eraCheck();
    void tokyoCheck();
    void applySettingsLayout();
    void focusInput(const TitleInputRef &input);
    double number(int index) const;
    void setNumber(int index, double value);

    QPointer<QWidget> m_caller;
    QPointer<frmListBox> m_list;
    int m_listIndex = -1;
    QString m_masterFile;
    ToldOnce m_listRead; // the box of a master that cannot be read, once while it keeps failing
    TextLimitValidator *m_officeLimit[2] = {nullptr, nullptr}; // byte limits of 住所 and 名称
    double m_enteredValue = 0;
    bool m_loading = false;
    bool m_closing = false;
    bool m_leftForList = false; // the page's activation went to its own pick list
    bool m_active = true;       // since its last activation, not deactivated
};

// Puts "SI_01" into the form registry.
void RegisterSI_01();

} // namespace doza
