#pragma once
// What the two code-master screens have in common: the master list and the grid, the prefecture input with its
// pick list, the take-over from the appraisal system, the grid's own commands, and saving on close. Each
// screen gives its captions and names, and says how its grid is saved.
#include <QDialog>
#include <QMap>
#include <QString>
#include <functional>

#include "controls/FocusOrder.h"
#include "controls/ToolBars.h"

class QAction;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;

// The appraisers' sort commands, in the sort menu of both screens.
inline constexpr ToolDef kAppraiserSortTools[] = {
    {"ID_評価員番号並び替え", "評価員番号並び替え"},
    {"ID_分科会並び替え", "分科会並び替え"},
    {"ID_フリガナ並び替え", "フリガナ並び替え"},
};

// A screen's own captions and names.
struct CodeMasterScreenText {
    QString formName;
    QString caption;
    QString sortMenu;
    QString frameName;
    QString refer;
    QString import;
    // The screen's commands run under RunGuarded (else a failure is left to the application).
    bool guarded = false;
};

class CodeMasterScreen : public QDialog {
    Q_OBJECT
public:
    CodeMasterScreen(const CodeMasterScreenText &text, QWidget *parent);

    // A toolbar or menu command by its tool ID; unknown IDs do nothing.
    virtual void ToolClick(const QString &id) = 0;
    // The prefecture code's events (key codes as the keyboard gives them: 13 Enter, 33 Page Up, 34 Page Down).
    virtual void ImNumber1_GotFocus(int index) = 0;
    virtual void ImNumber1_KeyDown(int index, int keyCode) = 0;
    // Double-click on the current row of the prefecture list.
    virtual void List1_DblClick() = 0;
    // The take-over button and the disc import.
    virtual void CSCmdBtn1_Click(int index) = 0;
    virtual void Command1_Click(int index) = 0;
    // The folder browser of the take-over.
    void CsCmdRefer_Click();

    // The lookup master of a code field: the prefecture master for field 0, none otherwise.
    void mst_name(int index);
    QString LookupMaster() const { return m_lookupMaster; }

    int PrefCode() const;
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_grid; }
    QLineEdit *ImNumber1(int i) const { return i == 0 ? m_prefCode : nullptr; }
    QLineEdit *ImText1(int i) const { return i == 0 ? m_prefName : nullptr; }
    QLineEdit *ImTxtPath() const { return m_path; }
    QListWidget *List1() const { return m_prefList; }
    QWidget *PrefPanel() const { return m_prefPanel; }
    QPushButton *CsCmdRefer() const { return m_refer; }
    QPushButton *CSCmdBtn1(int i) const { return i == 0 ? m_import : nullptr; }
    QPushButton *Command1(int i) const { return i == 0 ? m_disc : nullptr; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    // Writes the grid back into the file it was read from.
    virtual void saveShown() = 0;
    // The row of the grid's commands that both screens share (戻る to 降順); false for any other ID.
    bool gridToolClick(const QString &id, int markRows, const QString &deleteQuestion);
    // The appraisers' sorts and 分科会クリア; false for any other ID.
    bool appraiserToolClick(const QString &id);
    // バックアップ, 復元 and 基本マスタから読込 through the hooks below; false for any other ID.
    bool masterFileToolClick(const QString &id);
    virtual void backup() = 0;
    virtual void restore() = 0;
    virtual void baseReload() = 0;
    // The backup patterns of the marked rows 1 to rows of the master list.
    QStringList markedPatterns(int rows, const std::function<QString(int)> &pattern) const;
    // Runs a command as the screen runs its commands (guarded or not).
    void runCommand(const std::function<void()> &command);
    QHBoxLayout *prefRow() const { return m_prefRow; }

    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    SpreadWidget *m_list;
    SpreadWidget *m_grid;
    QToolBar *m_toolBar;
    QMap<QString, QAction *> m_tools;
    QMenu *m_sortMenu;
    QWidget *m_prefPanel;
    QLineEdit *m_prefCode;
    QLineEdit *m_prefName;
    QListWidget *m_prefList;
    QGroupBox *m_frame;
    QLineEdit *m_path;
    QPushButton *m_refer;
    QPushButton *m_import;
    QPushButton *m_disc;
    ClsIME m_ime;
    QString m_lookupMaster;
    double m_prefOnFocus = 0;
    bool m_loading = false;
    bool m_closed = false;

private:
    QHBoxLayout *m_prefRow;
    bool m_guarded;
};

// Fills the master list: column 1 the marks (check boxes, all off), column 2 the names under `header`, columns
// 2 to cols locked.
void FillMasterMarkList(GridModel *list, int cols, int rows, const QString &header,
                        const std::function<QString(int)> &name);

} // namespace doza
