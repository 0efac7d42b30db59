#pragma once
// The land-development case master "造成事例マスタ": one case at a time on five stacked sections, the case list on
// the left and the drawing pane on the right, on the frame the case masters share. The card's rules live in
// cases/development (entry rules, pick lists, calculations); the screen routes its widget events there and
// opens the dialogs by name.
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "cases/development/DevelopmentEntryRules.h"
#include "cases/ui/CaseMasterKindHooks.h"

class QPushButton;

namespace doza {

struct CardDialogTool;
class GridModel;
class SpreadWidget;

class SI_Z01 : public CaseMasterFrame {
    Q_OBJECT
public:
    explicit SI_Z01(QWidget *parent = nullptr);
    ~SI_Z01() override;

    Q_INVOKABLE void Disp(const QVariantList &args) override;

    // The cost grids of section 4 (0 direct, 1 indirect, 2 incidental).
    GridModel *costGrid(int g) const { return m_costGrids[size_t(g)].get(); }
    SpreadWidget *costSpread(int g) const { return m_costSpreads[size_t(g)]; }
    // A command button of the card by its address ("CSCmdBtn_Z01_2", 1); null when the card has none.
    QPushButton *cardButton(const CardAddress &a) const;

    // A chosen entry of the pick list lands in the input that opened it.
    void pr_fmListBox_ListEnter(const QString &line);
    // The land-type check (nothing to check on this card).
    void CheckTotiShubetu();
    // The buttons of the card by their addresses (CSCmdBtn_Z01_1..5, SSCmdHjn_Z01_5).
    void cardCommand(const CardAddress &button);
    // The time-correction calculator: 0 page 1's time correction, 1 to 3 the rows of page 5.
    void timeCalculator(int row);
    // 行挿入 / 行削除 on the active row of a cost grid.
    void costRowCommand(int grid, bool insert);

protected:
    DOZA_CASE_MASTER_KIND_HOOKS
    void cardCleared() override;
    void focusKeyInput() override;

private:
    QMetaObject::Connection m_focusWatch;
    Z01EntryHooks hooks();
    bool isActiveCard() const;
    void refresh(); // the widgets follow the record
    void showList(const CardAddress &a);
    void buildCostGrids();
    void refreshGridCaptions();
    void buildButtons();
    void cellLeft(int grid, int newCol, int newRow);
    void openByName(const QString &screen, const QVariantList &args, bool modal);
    void restoreCommand(const CardDialogTool &tool);

    std::array<std::unique_ptr<GridModel>, 3> m_costGrids;
    std::array<SpreadWidget *, 3> m_costSpreads{};
    std::map<CardAddress, QPushButton *> m_buttons;
};

// The screen a card button opens by name (抽出, 比準計算); empty for the others.
QString Z01ButtonScreen(const CardAddress &button);

// Puts "SI_Z01" into the form registry.
void RegisterSI_Z01();

} // namespace doza
