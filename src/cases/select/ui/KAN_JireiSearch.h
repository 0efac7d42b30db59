#pragma once
// The extraction-condition screen "抽出条件設定": the condition grid of one case kind, kept in "Vovov.ini"
// from one use to the next, with the pick list of the cell being edited. The caller loads it, calls Disp,
// reads SeachMode and, for a search, the grid vaSpread2(SpdIndex()), then destroys it; destroying it saves
// the conditions.
#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>

#include "cases/conditions/ConditionRows.h"
#include "controls/FocusOrder.h"
#include "grid/GridModel.h"

class QAbstractButton;
class QFrame;
class QListWidget;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

// The floating pick list of one cell of a kind's condition sheet, cleared, coloured, shown and filled (from the
// master, or from the case file's values): the request it was filled by, or none when the cell has no list.
std::optional<PickRequest> ShowConditionPickList(QListWidget *list, const QString &formName, const ConditionKind &kind,
                                                 const GridModel &g, int col, int row, const QString &caseFile);

class KAN_JireiSearch : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JireiSearch(QWidget *parent = nullptr);
    ~KAN_JireiSearch() override;

    // Prepares the grid of the kind, restores its conditions and shows the screen modally (show true), or
    // runs 抽出開始 at once. True unless the screen was closed without a list command. A kind without a grid
    // ("利回り事例", "開発法") shows nothing and gives false.
    Q_INVOKABLE bool Disp(QWidget *maeForm, const QString &kubun, const QString &fileName, bool show);
    // Which list command closed it: 0 "全呼出", 1 "抽出開始", 2 "採用呼出".
    int SeachMode() const { return m_mode; }
    int SpdIndex() const { return m_index; }
    void SetSpdIndex(int index) { m_index = qint16(index); }
    bool Cancelled() const { return m_cancelled; }
    // The condition grid of an index 0 to 6 (any other index gives grid 0).
    GridModel &vaSpread2(int index);
    SpreadWidget *spread(int index) const;
    QString fileName() const { return m_fileName; }
    QString caseKind() const { return m_kindName; }
    QWidget *maeForm() const { return m_maeForm; }
    int ListCellKey() const { return m_listCellKey; }

    // Lays out the grid of the kind and restores its conditions.
    void Disp_INI();
    // Opens the pick list of the cell, unless it was the cell listed last.
    void Mst_Disp(int col, int row);
    // The toolbar's commands by tool ID ("ID_戻る", "ID_全呼出", …); any other ID does nothing.
    void DoToolCommand(const QString &id);
    // Fills the pick list with the distinct values of a field of the kind's header table in the case database.
    void KanriBangou_get(const QString &field);
    // The click on an item of the pick list.
    void ListChosen(int index);
    // The Enter key in the grid: the next value cell, and its pick list.
    void EnterKey();

    QFrame *SSPanel1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *CmdOK = nullptr; // "抽出開始"
    // The tool band's buttons by caption.
    QAbstractButton *CmdClose = nullptr;   // "閉じる"
    QAbstractButton *CmdAll = nullptr;     // "全呼出"
    QAbstractButton *CmdAdopted = nullptr; // "採用呼出"
    QAbstractButton *CmdExtract = nullptr; // "抽出開始"

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTools();
    void ArrangeControls();
    void ClearAllConditions();
    void ClearSelectedRow();
    void listCommand(int mode);
    void setCardState();
    void unload();
    GridModel &grid() { return vaSpread2(m_index); }

    std::array<GridModel, 7> m_grids;
    std::array<SpreadWidget *, 7> m_views{};
    const ConditionKind *m_kind = nullptr;
    QPointer<QWidget> m_maeForm;
    QString m_kindName;
    QString m_fileName;
    ClsIME m_ime;
    qint16 m_index = 0;
    int m_mode = 1;
    bool m_cancelled = true;
    int m_listCellKey = 0;
    int m_pickWidth = 0;
    bool m_unloaded = false;
    bool m_plainGrid = false;
};

void RegisterKAN_JireiSearch();

} // namespace doza
