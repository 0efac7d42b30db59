#pragma once
// "標準宅地調書一覧": the register records of one municipality narrowed by conditions, marked, called up into
// the register screen, copied for a spreadsheet, or handed to the commands on marked lots.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <array>

#include "lots/RegisterListCommands.h"
#include "settings/ChoiceMasters.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_02_0 : public QDialog, public ListBoxOwner {
    Q_OBJECT
public:
    explicit SI_02_0(QWidget *parent = nullptr);
    ~SI_02_0() override;

    // Fills the list from the register screen's municipality and shows it modally; with copyConditions a lot
    // called up takes the list's conditions into the register screen's search.
    Q_INVOKABLE void Disp(bool copyConditions);
    // What Disp does before it shows the list.
    void Open(bool copyConditions);

    // "抽出開始".
    void Extract();
    // Page 0 the conditions, 1 the list.
    void SelectPage(int page);
    int CurrentPage() const { return m_page; }
    // A tool of the toolbar or menu by its ID.
    void ToolClick(const QString &id);
    // The condition inputs' events.
    void CodeInputFocused(int index);
    void NameInputFocused();
    void CodeInputEnter(int index);
    void NameInputEnter(int index);
    void CodeInputPage(int index, bool pageUp);
    void PickListDoubleClicked(int listIndex);
    // The grid's events: a click on a cell, the release of a mouse button (with its modifiers), a double-click.
    void GridClick(int col, int row);
    void GridMouseUp(Qt::KeyboardModifiers modifiers);
    void GridDoubleClick(int col, int row);

    RegisterListConditions Conditions() const;
    QLineEdit *ImNumber1(int index) const { return m_number.at(index); }
    QLineEdit *ImText1(int index) const { return m_text.at(index); }
    QPushButton *CSCmdBtn1(int index) const { return m_cmd.at(index); }
    SpreadWidget *vaSpread1() const { return m_spread; }
    QListWidget *List1() const { return m_list; }
    QFrame *SSMsg() const { return m_msgPanel; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }
    // The input that moved the focus last (SI_SetFocus), for tests without a window system focus.
    QWidget *FocusTarget() const { return m_focusTarget; }

    // ListBoxOwner
    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void SetListBackColor(QRgb color) override;
    void ShowEmptyHint(const QString &hint) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Progress;
    void buildConditionsPage(QWidget *page);
    void buildTools();
    void SI_SetFocus(bool codeInput, int index);
    void focusInput(QWidget *w);
    void showPickList(int index);
    void copyList();
    bool runCommand(const QString &id);
    void afterMap();
    RegisterListView view();

    std::array<QLineEdit *, 9> m_number{};
    std::array<QLineEdit *, 7> m_text{};
    std::array<QString, 9> m_tag; // a code input's text when it took the focus
    std::array<QPushButton *, 2> m_cmd{};
    std::array<QPushButton *, 2> m_tab{};
    std::array<QWidget *, 2> m_panel{};
    SpreadWidget *m_spread;
    QListWidget *m_list;
    QFrame *m_msgPanel;
    QLabel *m_msg[2];
    QProgressBar *m_meter;
    QPushButton *m_break;
    QToolBar *m_bar;
    QMenuBar *m_menuBar;
    QHash<QString, QAction *> m_tools;
    std::unique_ptr<Progress> m_progress;
    RegisterListConditions m_running; // the conditions a command works with while it runs
    QPointer<QWidget> m_focusTarget;
    int m_page = 1;
    int m_listOwner = -1;
    QString m_listMaster;
    bool m_copyConditions = false;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
};

} // namespace doza
