#pragma once
// The transaction case card "取引事例マスタ（宅地、宅地見込地）": one case at a time on five stacked pages, the
// case list on the left and the drawing pane on the right. The inputs are made from the card's item table and
// bound to the card record of the kind's session; the session loads, steps and saves, and every change of case,
// the list refills that save and the closing save the case shown first.
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/PickListEntry.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;

namespace doza {

class CaseCardPanes;
class ClaSpread;
class frmListBox;
class GridModel;
class SpreadWidget;

class SI_T01 : public QWidget {
    Q_OBJECT
public:
    explicit SI_T01(QWidget *parent = nullptr);
    ~SI_T01() override;

    // The form registry's call: the calling screen (a form, or the name of one), as the main menu and the
    // sales-comparison screen give it. The screen key is taken from the screen's remembered key.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void ZpfInit();
    // Refills the case list; `saveFirst` saves the card first; mode "0" to "7", empty = the data list's.
    void ZpfSearchReDisp(bool saveFirst, const QString &mode = QString());
    void ZpfRe_Disp();
    bool ZpfCheckMapBtnEnable() const;
    // A toolbar command by its tool ID (unknown IDs are ignored).
    void ZpfToolCommand(const QString &id);
    // The case of a list row; a row outside the list only moves the list's cursor.
    void ZpfSpdRowDisp(int row);
    // 1 = the row above, 2 = the row below.
    void ZpfSpdMove(int direction);
    void ZpfSpdPaneCheck();
    void ZpfSpdPaneOpen(bool open);
    void ZpfKanriCall();
    void ZpfPicPanel(bool show, int widthTwips = 0);
    void ZpfPicZoom();
    void SelectTab(int index);

    CardBuffer &card() const;
    GridModel *listGrid() const { return m_listGrid.get(); }
    // What the case data list hands over with a chosen case: the key text and the extraction conditions the
    // list's search repeats.
    GridModel *conditionGrid() const { return m_conditionGrid.get(); }
    void setSearchKey(const QString &key) { m_searchKey = key; }
    GridModel *factorGrid(int page) const; // page 4 or 5
    QAction *tool(const QString &id) const;
    // The text or number input of the card item; null when the card has none.
    QLineEdit *input(const QString &array, int index) const;
    int currentTab() const { return m_tab; }

    // Controls by the form's names.
    std::vector<QPushButton *> MenuButton;
    std::vector<QWidget *> SSPanel_T01;
    std::vector<QPushButton *> PanSearchDisp; // 1 to 3 (0 unused)
    std::vector<QRadioButton *> SSOption_T01_1;
    QCheckBox *SSCheck_T01_2 = nullptr;
    QCheckBox *SSCheck_T01_3 = nullptr;
    QCheckBox *SSCheck_T01_4 = nullptr;
    QComboBox *Cmb_T01_4 = nullptr;
    QPushButton *CSCmd_T01_1_7 = nullptr; // 管理呼出
    QPushButton *CSCmd_T01_1_8 = nullptr; // 地図表示
    QLabel *LabelTop = nullptr;
    QLabel *lblHyokainCD = nullptr;
    QLabel *LabelNobeyuka = nullptr;
    QLabel *SSPanel_4_1 = nullptr;
    QLabel *SSPanel_5_1 = nullptr;
    QWidget *SSPanel3 = nullptr;
    std::vector<QLabel *> lblJitenCalcMode; // 4 and 5 used
    std::vector<QLabel *> Label_HYOUJUN;
    QWidget *PanLeft = nullptr;
    QWidget *PanPic = nullptr;
    QCheckBox *chkZoom = nullptr;
    QPushButton *cmdClosePic = nullptr;
    std::vector<QWidget *> sspPanel;
    SpreadWidget *Spd = nullptr;
    QSplitter *Spt = nullptr;
    QScrollArea *SSScrollMain = nullptr;

    // Correction pages: the batch tools' and page commands' entry points, and the comparison button.
    int CopySoroKakaku(int formNo);
    void DeleteHoseiRow(int row);
    QPushButton *SSCmdHjn_T01_4 = nullptr; // "比準計算"

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    CaseCardSession &session() const;
    void buildToolbar();
    // A tool's enabled state, never on for a command whose screen the program lacks.
    void setToolEnabled(const QString &id, bool on);
    // The restore tools: saved first, the restore screen opened for this card; false for any other tool.
    bool ZpfRestoreCommand(const QString &id);
    void showPanelColours();
    // Command buttons whose enabled and visible states the record holds.
    std::map<CardAddress, QPushButton *> m_cardButtons;
    void buildListPane();
    void buildPages();
    void buildPicturePane();
    void buildExtras(const std::vector<QWidget *> &pageBodies);
    // The buttons that reach outside the card: sentences, routes on the web map, the nearest-place search.
    void buildLookupButtons(const std::vector<QWidget *> &pageBodies);
    void openCardSentences(int page, int index); // CSCmd_T01_<page>(index), shown modally
    void searchCardNearest(int index);           // cmdPointMap(index)

    // Binding between the card record and the widgets.
    void bindRecord();
    void writeWidget(const CardAddress &a);
    void writeAllWidgets();
    void applyLooks();
    void userEdited(const CardAddress &a, const QVariant &value);

    // Case changes through the session; each ends with the widgets in step with the record. False when the
    // card stays as it was: the save failed (reported) or the user kept data typed without a case.
    bool loadCase(const CaseLoadOptions &options = {});
    // False when the shown case could not be stored: the error box has been shown, the card keeps its data.
    bool saveCase();
    // A dialog on the case file: the shown case saved first, and dropped before a dialog that rewrites the file,
    // so that no stale copy of it goes back over what the dialog stored; then the list again when `research`.
    void openCaseDialog(const QString &screen, const std::function<void()> &open, bool research);
    bool m_typed = false; // data typed on the card since it was last emptied or showed a case
    void caseShown();
    void followLandType();
    void firstActivation();
    int listPaneTwips() const;

    QPointer<QWidget> m_caller;
    QString m_callerName;
    bool m_activated = false;
    bool m_closing = false;
    int m_tab = 0;
    int m_binding = 0; // >0 while the record writes into the widgets
    CaseCardPanes *m_panes = nullptr; // the case list and the drawings beside the card
    CardAddress m_editing{QString(), -1};
    QString m_searchKey; // ImText1(0): the key text of the list's search
    std::map<CardAddress, QWidget *> m_inputs;
    std::map<CardAddress, QLabel *> m_captions;
    std::vector<CardAddress> m_computed; // shown in red as the card computes them
    std::unique_ptr<GridModel> m_listGrid;
    // vaSpread2: the extraction conditions of the data list for the list's mode "2".
    std::unique_ptr<GridModel> m_conditionGrid;
    std::unique_ptr<ClaSpread> m_listWrapper;
    std::unique_ptr<GridModel> m_factorGrids[2];
    std::map<QString, QAction *> m_tools;

    void buildCorrectionPages();
    void hoseiGridMoved(int page, int col, int row);
    void routeCorrectionInputs(int page);
    void showEraList(int page);
    void openStandardization();
    std::shared_ptr<bool> m_correctionAlive = std::make_shared<bool>(true);
    // The entry rules of pages 1 to 3 and the floating pick list.
public:
    frmListBox *listBox() const { return m_pickList; }
    const T01ListOwner &listOwner() const { return m_listOwner; }
    // A chosen entry of the pick list lands in the input that opened it.
    void pr_fmListBox_ListEnter(const QString &line);
    // The list hidden, no input owns it.
    void ZpfListBoxHide();
    // The Enter-key step of an input.
    void EntryEnter(const CardAddress &a);
    // The popup menu a right click opens on 土地 単価 (MENU03), 建物 単価 (MENU04) or 取引価格 建物 (MENU05);
    // null for another input.
    QMenu *EntryPopup(const CardAddress &a);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpEntryRules(const std::vector<QWidget *> &pageBodies);
    T01EntryHooks entryHooks();
    void entryFocused(const CardAddress &a);
    void entryDoubleClicked(const CardAddress &a);
    void entryChanged(const CardAddress &a);
    // "The card is the active form": the time recomputations of the entry rules run only then.
    bool isActiveCard() const;
    void refillList();
    void focusInput(const CardAddress &a);
    void showRuleDisplays();

    frmListBox *m_pickList = nullptr;
    T01ListOwner m_listOwner;
    std::map<QObject *, CardAddress> m_addressOf;
    std::map<CardAddress, QLabel *> m_ruleLabels;
    std::map<int, QMenu *> m_popups; // by the index of the input

    // The card's commands: deleting and renumbering cases, the unit-price menus and the page buttons.
public:
    // "ID_ﾃﾞｰﾀ削除": deletes the case of the screen key after asking.
    void ZpfDeleteCase();
    // "ID_管理・事例番号置換": the card saved and emptied, the renumbering dialog, the list refilled.
    void ZpfKeyReplace();
    // MENU03_01_Click / MENU04_01_Click with the messages.
    void UnitPriceCommand(bool land, int rule);
    // Splits 所在及び地番: -1 asks how, 1 with the 小字 into the lot number, 2 the lot number only.
    void ShozaiBunkatu(int mode);
    // The land-type warning for the screen key (nothing while a case loads).
    void CheckTotiShubetu();
    void ZpfEturanLock(bool lock);
    void ZpfEturanClear();
    QWidget *SSPanel1 = nullptr; // the viewing information's frame

private:
    void buildCardCommands(const std::vector<QWidget *> &pageBodies);
    void hoseiRowCommand(int page, bool insert);
    void routePriceCopyCommand(int page);
    void clearGroupCommand(T01ClearGroup group);
    void timeCorrectionCommand(int page);
    // The key inputs, the screen key and the card emptied, without saving.
    void clearShownCase();
};

// Puts "SI_T01" into the form registry.
void RegisterSI_T01();

} // namespace doza
