#pragma once
// "データ結合": copies marked standard lots, case cards and case drawings of one work file (the source row)
// into another work file of the same data folder (the target row). The screen takes both rows, brings both
// work folders to this edition's layouts, extracts the source's lots by conditions and marks rows; the
// merges behind its buttons are installed in merge/MergeSeams.h.
#include <QDialog>
#include <array>
#include <vector>

#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/ListWidgetBox.h"
#include "storage/UpgradeEngine.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class FloatingListGuard;
class ConvertMessagePanel;
class SpreadWidget;

class SI_Import : public QDialog, public UpgradeStatus {
    Q_OBJECT
public:
    explicit SI_Import(QWidget *parent = nullptr);
    ~SI_Import() override;

    // The work-file list's active row as the source row; modal.
    Q_INVOKABLE void Disp(int row);
    // What Disp does before the screen is shown.
    void Prepare(int row);

    // The shared handler of the buttons CSCmdBtn1, by index.
    void CSCmdBtn1_Click(int index);
    void SSCommand1_Click(int index);
    void Kensaku();
    double Get_KenCode(long row) const;
    // False, after its message, when the work-file list holds no work file in the target row: a merge into it
    // would leave data the list neither shows nor opens.
    static bool TargetHoldsWorkFile(long row);
    // The master behind number input `index` (empty for 2, 3 and any other).
    QString mst_name(int index) const;
    // The text input beside number input `index`; -1 for 2, 3 and any other.
    static int SI_ListInNo(int index);
    // Enter in a control: name "ImNumber1", "ImText1" or "ImNumber2" with its index.
    void SI_SetFocus(const QString &name, int index, int keyCode);

    // Pick-list events of the extraction inputs.
    void NumberFocused(int index);
    void NumberEntered(int index);
    // The focus left the input by Tab or a click.
    void NumberLeft(int index);
    void ListChosen(int row);
    // Page Up (33) and Page Down (34) while the pick list is in use.
    void ListPageKey(int keyCode);
    // Clicks on the three grids (mark flips) and the end of a block selection in the lot grid.
    void GridClicked(GridModel &grid, int col, int row);
    void LotBlockEnded(int col);

    // The marked rows of the lot list as lot keys, in list order.
    std::vector<LotKey> MarkedLots() const;
    static void SetAllMarks(GridModel &grid, bool on);

    long lngRow1 = 0;
    long lngRow2 = 0;
    bool IsExpanded() const { return m_expanded; }
    int ActiveListInput() const { return m_listOwner; }
    double SourcePrefCode() const { return m_prefCode; }

    GridModel lots;     // vaSpread1
    GridModel cases;    // vaSpread2
    GridModel drawings; // vaSpread3

    QWidget *SSPanelTop = nullptr;
    std::array<QLineEdit *, 2> ImNumber2{};
    std::array<QPushButton *, 14> CSCmdBtn1{};
    std::array<QPushButton *, 4> SSCommand1{};
    std::array<QWidget *, 4> SSPanel1{};
    std::array<QLineEdit *, 8> ImNumber1{};
    std::array<QLineEdit *, 6> ImText1{};
    QCheckBox *ChkOyako = nullptr;
    std::array<QRadioButton *, 8> SSOption1{};
    std::array<QRadioButton *, 5> SSOption2{};
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    SpreadWidget *vaSpread3 = nullptr;
    QWidget *SSPanel5 = nullptr;
    std::array<QLabel *, 2> ImText2{}; // (1) the status text of the merges
    QProgressBar *CSMeter1 = nullptr;
    ConvertMessagePanel *SSMsg = nullptr;
    QLabel *LabelfileName = nullptr;
    QListWidget *List1 = nullptr;
    ListWidgetBox m_listBox{List1}; // List1 as the master fillers use it
    QLabel *lblmsg = nullptr;

    // UpgradeStatus: the conversion notice while a work folder is brought up to date.
    void ShowConvertingFile(const QString &fileName) override;
    void HidePanel() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    QWidget *buildConditions();
    QWidget *buildLotPanel();
    QWidget *buildCasePanel(int panel, const char *const *captions, int count, int firstButton, GridModel &grid,
                            SpreadWidget *&view);
    void takeRows();
    void startExtraction();
    void startLotMerge();
    void placeList();
    void layOutBody();
    QLineEdit *textBeside(int index) const;
    // Looks a changed value up into the text beside; false when the municipality code is in no master row.
    bool LookUpTypedNumber(int index);
    void SayUnknownCity();

    QWidget *m_body = nullptr; // tabs, panels and status strip: shown once two rows are taken
    double m_prefCode = 0;
    QString m_listPath;
    int m_listOwner = -1;
    FloatingListGuard *m_listGuard = nullptr;
    std::array<QString, 8> m_tags; // the number inputs' values when they got the focus
    int m_blockRow1 = 0;
    int m_blockRow2 = 0;
    bool m_activated = false;
    bool m_expanded = false;
    bool m_unknownCityDue = false; // the box about an unknown municipality code is on its way
};

void RegisterSI_Import();

} // namespace doza
