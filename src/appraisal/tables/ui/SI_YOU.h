#pragma once
// The factor-item editors SI_YOU_1 to SI_YOU_4: one modeless window, a view over the working record of its
// kind (FactorItemEditor::set()). Opened from the main menu and the work-file list, always without a set.
#include <QString>
#include <QWidget>
#include <map>

#include "appraisal/tables/FactorItemEditor.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;
class frmListBox;

class SI_YOU : public QWidget {
    Q_OBJECT
public:
    explicit SI_YOU(int kind, QWidget *parent = nullptr);
    ~SI_YOU() override;

    // Opens empty on the current folder's database and shows the window.
    Q_INVOKABLE void Disp();
    // Disp without showing.
    void Prepare();
    // Puts a key into the inputs and loads it (the list of sets hands its choice over this way).
    Q_INVOKABLE void TakeSet(const QString &youtoKuiki, const QString &shoshikiName);

    void ToolCommand(const QString &id);
    QAction *tool(const QString &id) const;
    FactorItemEditor &editor() { return m_editor; }
    // The inputs shown again from the record.
    void refresh();

    void SI_SetFocus(const QString &control, int index);
    void pr_fmListBox_ListEnter(const QString &strList);
    // The pick list of an input shown (0, 3; SI_YOU_1 also 1); owner -1 when none is.
    void showPickList(int owner, QWidget *beside);
    void hidePickList();
    bool listShownFor(int owner) const;
    int pickListOwner() const { return m_owner; }
    frmListBox *pickList() const { return m_list; }

    QLineEdit *ImText1[4] = {};
    QLineEdit *ImNumber1[1] = {};
    QPushButton *CSCmdBtn1[4] = {};
    QLabel *Label1[3] = {};
    SpreadWidget *SS1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTools();
    void textEntered(int index);
    void numberEntered();
    bool numberKey(const QKeyEvent &key);
    void buttonClicked(int index);
    // Opens a screen of another part by name, after saving; false when it is not in this build.
    bool openByName(const QString &form, const QVariantList &args);
    void finish();

    FactorItemEditor m_editor;
    std::map<QString, QAction *> m_tools;
    frmListBox *m_list = nullptr;
    int m_owner = -1;
    bool m_listEverShown = false;
    double m_numberAtFocus = 0;
    int m_filling = 0;
    bool m_closed = false;
};

// Adds "SI_YOU_1" to "SI_YOU_4" to the form registry.
void RegisterSI_YOU();

} // namespace doza
