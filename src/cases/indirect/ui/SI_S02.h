#pragma once
// The indirect-method case master "収益事例マスタ（間接法）": the reduced case-master frame (no case list, no
// drawing pane) over the indirect-method card, its eight sections, the two grids, the buttons inside the
// sections and the return to the screen that opened it.
#include <memory>

#include "cases/indirect/IndirectEntryRules.h"
#include "cases/ui/CaseMasterKindHooks.h"

namespace doza {

class GridModel;
class SpreadWidget;

class SI_S02 : public CaseMasterFrame {
    Q_OBJECT
public:
    explicit SI_S02(QWidget *parent = nullptr);
    ~SI_S02() override;

    // The calling form (or its name); the key comes from ScreenKeys("SI_S02").
    Q_INVOKABLE void Disp(const QVariantList &args) override;
    // Scrolls the card to its top.
    void ZpfInit();
    // The time-correction label of section 7 refreshed (時点修正 red while the option is automatic).
    void ZpfRe_Disp_S02_8();
    // Deletes row `row` of the correction grid without asking (the case data list's batch cut).
    void DeleteHoseiRow(int row);
    // The land-type check: an indirect-method case gets no warning.
    void CheckTotiShubetu();
    bool rowQuestion() const { return m_rowQuestion; }

    GridModel *incomeGrid() const { return m_incomeGrid.get(); }
    GridModel *hoseiGrid() const { return m_hoseiGrid.get(); }
    SpreadWidget *vaSpread_S02_4 = nullptr;
    SpreadWidget *vaSpread_S02_8 = nullptr;

protected:
    DOZA_CASE_MASTER_KIND_HOOKS
    void cardCleared() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // SI_S02_Card.cpp
    void buildGrids();
    void buildNotes();
    void buildBottomPanel();
    void connectButtons();
    // SI_S02_Commands.cpp
    S02EntryHooks hooks();
    void refresh();
    void recompute(const QString &tag = QStringLiteral("SI_S02"));
    void setUpList(const CardAddress &a, bool again = false);
    void gridCellEntered(GridModel *grid, int col, int row);
    void postcodeSearch();
    void sectionButton(int section, int index);
    void incomeRowCommand(int command);
    void hoseiRowCommand(bool insert);
    void timeCorrectionTable();
    void comparisonCalculation();
    void callUp();
    void sentenceDialog(const char *master, int maxLength, const char *caller, const QString &array, int index);
    void reloadIfAsked();

    std::unique_ptr<GridModel> m_incomeGrid;
    std::unique_ptr<GridModel> m_hoseiGrid;
    bool m_rowQuestion = true;
};

void RegisterSI_S02();

} // namespace doza
