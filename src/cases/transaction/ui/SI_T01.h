#pragma once
// The transaction case card "取引事例マスタ（宅地、宅地見込地）": one case at a time on five stacked pages, the
// case list on the left and the drawing pane on the right. The inputs are made from the card's item table and
// bound to the card record of the kind's session; the session loads, steps and saves, and every change of case,
// the list refills that save and the closing save the case shown first. The toolbar, the pages' frame, the list
// and the drawing pane are the case-master frame's; the card binds its own inputs.
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/PickListEntry.h"
#include "cases/transaction/TypedEra.h"
#include "cases/ui/CaseMasterFrame.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace doza {

class SI_T01 : public CaseMasterFrame {
    Q_OBJECT
public:
    explicit SI_T01(QWidget *parent = nullptr);
    ~SI_T01() override;

    // The form registry's call: the calling screen (a form, or the name of one), as the main menu and the
    // sales-comparison screen give it. The screen key is taken from the screen's remembered key.
    Q_INVOKABLE void Disp(const QVariantList &args) override;
    void ZpfInit() override;
    bool ZpfCheckMapBtnEnable() const;
    void SelectTab(int index) { SelectSection(index); }

    GridModel *factorGrid(int page) const; // page 4 or 5
    // The text or number input of the card item; null when the card has none.
    QLineEdit *input(const QString &array, int index) const;
    int currentTab() const { return currentSection(); }

    // Controls by the form's names.
    std::vector<QWidget *> SSPanel_T01;
    std::vector<QRadioButton *> SSOption_T01_1;
    QCheckBox *SSCheck_T01_2 = nullptr;
    QCheckBox *SSCheck_T01_3 = nullptr;
    QCheckBox *SSCheck_T01_4 = nullptr;
    QComboBox *Cmb_T01_4 = nullptr;
    QPushButton *CSCmd_T01_1_7 = nullptr; // 管理呼出
    QPushButton *CSCmd_T01_1_8 = nullptr; // 地図表示
    QLabel *lblHyokainCD = nullptr;
    QLabel *LabelNobeyuka = nullptr;
    QLabel *SSPanel_4_1 = nullptr;
    QLabel *SSPanel_5_1 = nullptr;
    QWidget *SSPanel3 = nullptr;
    std::vector<QLabel *> lblJitenCalcMode; // 4 and 5 used
    std::vector<QLabel *> Label_HYOUJUN;
    std::vector<QWidget *> sspPanel;

    // Correction pages: the batch tools' and page commands' entry points, and the comparison button.
    int CopySoroKakaku(int formNo);
    void DeleteHoseiRow(int row);
    QPushButton *SSCmdHjn_T01_4 = nullptr; // "比準計算"

protected:
    void buildCard() override;
    void toolCommand(const QString &id) override;
    void caseShown() override;
    void reDisplay() override;
    void firstActivated() override;
    int listPaneTwips() const override;
    void focusKeyInput() override;
    void returnAfterClose() override;
    void createDatabase(const QString &path) override;
    void pickListEntered(const QString &line) override { pr_fmListBox_ListEnter(line); }
    void settleTypedInput() override;

private:
    // The restore tools: saved first, the restore screen opened for this card; false for any other tool.
    bool ZpfRestoreCommand(const QString &id);
    void showPanelColours();
    // Command buttons whose enabled and visible states the record holds.
    std::map<CardAddress, QPushButton *> m_cardButtons;
    void bindPictures();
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
    // Locks and back colours of the correction grids' cells as the record holds them.
    void applyFactorGridLooks();
    void userEdited(const CardAddress &a, const QVariant &value);
    void followLandType();
    // Era inputs of the era master between the user's edits; one left holding a start of a name gets its era back.
    std::map<CardAddress, EraTyping> m_eraTyping;
    void eraLeft(const CardAddress &a);
    void eraLeftLater(const CardAddress &a);

    int m_binding = 0; // >0 while the record writes into the widgets
    CardAddress m_editing{QString(), -1};
    std::map<CardAddress, QWidget *> m_inputs;
    std::map<CardAddress, QLabel *> m_captions;
    std::unique_ptr<GridModel> m_factorGrids[2];

    void buildCorrectionPages();
    void hoseiGridMoved(int page, int col, int row);
    void routeCorrectionInputs(int page);
    void showEraList(int page);
    void openStandardization();
    std::shared_ptr<bool> m_correctionAlive = std::make_shared<bool>(true);
    // The entry rules of pages 1 to 3 and the floating pick list.
public:
    // A chosen entry of the pick list lands in the input that opened it.
    void pr_fmListBox_ListEnter(const QString &line);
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
    // Runs a sheet dialog of this card whose OK writes into the card as typed values: the time correction runs
    // though the dialog is the active window, and the card then shows what the rules wrote.
    void openCardSheet(const std::function<void(const T01EntryHooks &)> &open);
    void entryFocused(const CardAddress &a);
    void entryDoubleClicked(const CardAddress &a);
    void entryChanged(const CardAddress &a);
    void refillList();
    void focusInput(const CardAddress &a);
    void showRuleDisplays();

    std::map<QObject *, CardAddress> m_addressOf;
    QObject *m_focusLeftWindow = nullptr; // the input that had the focus when the card's window lost it
    std::map<CardAddress, QLabel *> m_ruleLabels;
    std::map<int, QMenu *> m_popups; // by the index of the input

    // The card's commands: deleting and renumbering cases, the unit-price menus and the page buttons.
public:
    // "ID_ﾃﾞｰﾀ削除": deletes the case of the screen key after asking.
    void ZpfDeleteCase() override;
    // Card_Save_T01: the shown case stored (nothing without one).
    bool saveCase() override;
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
};

// Puts "SI_T01" into the form registry.
void RegisterSI_T01();

} // namespace doza
