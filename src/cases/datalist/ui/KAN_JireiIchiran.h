#pragma once
// The case data list "データ一覧": every case of one case file (or every point of one kind) as a list, the
// extraction conditions on the second tab, the tick column for the batch commands of the toolbar, and the
// hand-back of a chosen case to the card that opened it. The screen shows the list state dataList(); its
// commands and searches work on that state, so that the cards reach the same state without the screen.
#include <QDialog>
#include <QPointer>
#include <QVariantList>
#include <array>
#include <map>
#include <memory>

#include "cases/datalist/DataListState.h"
#include "controls/FocusOrder.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace doza {

class KAN_JireiIchiran_Progress;
class SpreadWidget;

class KAN_JireiIchiran : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JireiIchiran(QWidget *parent = nullptr);
    ~KAN_JireiIchiran() override;

    // The cards' call: {calling card (QObject *), kind name, case file, management number, copy-search flag};
    // shows the screen modally and returns when it closes.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // Everything Disp does before it shows the screen (the opening search included).
    void Prepare(QObject *maeForm, const QString &kubun, const QString &fileName, const QString &kanriBangou,
                 bool copySearch);
    // Set-up for the current kind: toolbar, display orders, caption, list layout and its stored columns.
    void Disp_INI();
    // Hands the case of the active row back to the calling card.
    void LoadData(const QString &loadFlg = QString());
    // The column of a named column in the 取引宅地 list; 0 for another name or kind.
    long ListCol(const QString &name) const;
    QObject *MaeFormObj() const { return m_maeForm; }
    QString JKubun() const { return state().kindName; }
    QString JFileName() const { return state().file; }
    // The pick list filled with the distinct values of a header-table field of the case file.
    void KanriBangou_get(const QString &bangou);
    // The pick list of an extraction-sheet cell.
    void Mst_Disp(int col, int row);
    // A toolbar command by its tool ID.
    void Tool_Menu(const QString &id);
    DataListState &state() const { return dataList(); }
    QAction *tool(const QString &id) const;

    // The list buttons: 0 呼出, 1 全呼出, 2 抽出開始, 3 全条件クリア, 4 選択行条件クリア, 5 抽出.
    void ListButton(int index);
    // The tab buttons: 0 表示, 1 抽出条件.
    void SelectTab(int index);
    int currentTab() const { return m_tab; }
    // A click, a mouse release (Shift held or not) and a double click on the list sheet.
    void ListClicked(int col, int row);
    void ListReleased(int col, int row, bool shift);
    void ListDoubleClicked(int col, int row);
    // The count label as after a list button.
    void ShowCount();
    // The display order chosen (Combo1): the list sorted.
    void OrderChosen();
    // A pick-list entry taken.
    void PickListChosen(const QString &item);
    // Enter in the extraction sheet.
    void ExtractionEnter();

    // Controls by the form's names.
    QLineEdit *ImText1 = nullptr; // ImText1(0): the key box
    std::array<QPushButton *, 6> CSCmdBtn1{}; // 0 呼出 1 全呼出 2 抽出開始 3 全条件クリア 4 選択行条件クリア 5 抽出
    QComboBox *Combo1 = nullptr;
    QLabel *JireiCount = nullptr;
    QLabel *LabelMode = nullptr;
    QCheckBox *CheckBox = nullptr;
    QCheckBox *ChkLog = nullptr;
    std::array<QPushButton *, 2> cmdChk{};
    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    QListWidget *List1 = nullptr;
    KAN_JireiIchiran_Progress *SSMsg = nullptr;
    std::array<QToolBar *, 3> toolBars{}; // ToolBar1, ToolBar2, 地図ツールバー
    QMenuBar *menuBar = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void buildToolbar();
    void buildExtractionSheet();
    void layOutPanels();
    // Tools shown and enabled for the kind and the caller.
    void showToolsForKind();
    void setTool(const QString &id, bool visible, bool enabled = true);
    void restoreDisplayOptions();
    void applyOptionBoxes();
    void saveScreenState();
    void extractionDialog();
    void clearConditions(bool activeRowOnly);
    void keyBoxFocused(bool in);
    void hidePickList();
    // The toolbar commands of the dispatcher's own table; false when the ID is none of them.
    bool runOwnCommand(const QString &id);
    bool guardTicks() const;
    void handBack(bool withSearch);
    void runRegistered(const QString &id);
    void latLonCommand();
    QString callerForm() const;

    QPointer<QObject> m_maeForm;
    std::unique_ptr<DataListCaller> m_callerHolder;
    DataListCaller *m_caller = nullptr; // the state's caller while the screen runs
    std::map<QString, QAction *> m_tools;
    int m_tab = 0;
    int m_anchorRow = 1;
    int m_pickWidth = 0; // the item width of the pick list as last filled
    bool m_activated = false;
    bool m_kindSheet = false; // the extraction sheet is the dialog's sheet of the kind
    bool m_closed = false;
};

// Puts "KAN_JireiIchiran" into the form registry.
void RegisterKAN_JireiIchiran();

} // namespace doza
