#pragma once
// The headless state of the four approach screens (SI_05 sales comparison, SI_06 income, SI_07 cost, SI_08
// published points) and of the area-factor correction screen SI_HOSEI that every one of them fills. Records,
// calculations, the check chain and batch runs work on these; the Qt screens bind their widgets to them.
#include <QString>
#include <array>
#include <memory>

#include "cases/CardBuffer.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/PriceSummary.h"

namespace doza {

// One approach screen: its inputs, marks and display captions by control array and index (ImText1,
// ImNumber1, ImNumber2, ImNumber3, Check1, Check2, Chk, Lbl, Label3, Label5, LabelChiban, MsgWareki, ...), its
// copy of the lot key and its lot summary grid vaSpread5.
struct ApproachScreen {
    explicit ApproachScreen(const QString &formName);

    QString name;        // "SI_05" ... "SI_08"
    CardBuffer controls; // values, colours, enabled (read-only) and visible states
    LotKey screenKey;    // ScreenLotKey: parts 1 and 2 from the work file, 3 to 5 from the key boxes
    GridModel summary;   // vaSpread5
    int loading = 0;     // 1 while a load sets the controls (mark handlers then do nothing)
    QString pointKind;   // SI_08 only: "公示地", "基準地" or empty

    // The key boxes ImText1(0) (right-trimmed), ImNumber1(0), ImNumber1(1) with parts 1 and 2 of screenKey.
    LotKey KeyFromBoxes() const;
    void SetKeyBoxes(const LotKey &key);
    // Copies the key boxes into parts 3 to 5 of screenKey and returns it.
    const LotKey &TakeKeyFromBoxes();

    // Shorthands over `controls`.
    QString text(int index) const { return controls.text(QStringLiteral("ImText1"), index); }
    double number(int index) const { return controls.number(QStringLiteral("ImNumber1"), index); }
    void setText(int index, const QString &t) { controls.setText(QStringLiteral("ImText1"), index, t); }
    void setNumber(int index, double v) { controls.setNumber(QStringLiteral("ImNumber1"), index, v); }
    // A check box (Check1, Check2, Chk, option buttons): set when its value is not 0.
    bool checked(const QString &array, int index) const { return controls.number(array, index) != 0; }
    void setChecked(const QString &array, int index, bool on) { controls.setNumber(array, index, on ? 1 : 0); }

    // The summary panel over vaSpread5 and the captions Label5(0), Label5(1) and ImText1(100).
    LotSummaryPanel Panel();
    void TakePanel(const LotSummaryPanel &panel);
};

// A screen the correction screen can be opened from (the approach screens, the bulk display): it reads the lot
// key and the use district from its ApproachScreen.
class ApproachScreenOwner {
public:
    virtual ~ApproachScreenOwner() = default;
    virtual ApproachScreen &approachScreen() = 0;
};

// The caller's use district: Label5(0), on the bulk display ImTxt02(4), on SI_14 ImText1(1).
QString ScreenUseDistrict(const ApproachScreen &screen);

// The correction screen SI_HOSEI: the factor grid vaSpread2 (83 rows × 39 columns), the four case lists
// vaSpread1(0) sales cases, (1) the indirect income case, (2) the development case, (3) the two points, its own
// controls (ImText1(0), ImNumber1(0..9), ImText1(6), Label2) and the factor panel sspYouin.
struct CorrectionScreen {
    CorrectionScreen();

    static constexpr int kRows = 83;
    static constexpr int kCols = 39;
    static constexpr int kSalesList = 0, kIncomeList = 1, kCostList = 2, kPointList = 3;

    GridModel factor;               // vaSpread2
    std::array<GridModel, 4> cases; // vaSpread1(0) ... vaSpread1(3)
    CardBuffer controls;
    GridModel summary;              // its own vaSpread5
    bool youinPanelVisible = false; // sspYouin
    QString caller;                 // the approach screen that opened or last filled it ("SI_05" ...)

    // Its summary panel over vaSpread5 and the captions Label5(0), Label5(1) and ImText1(100).
    LotSummaryPanel Panel();
    void TakePanel(const LotSummaryPanel &panel);

    // The first column of case group g (1 to 9): 4 × g.
    static constexpr int GroupColumn(int g) { return 4 * g; }
};

// What the open lot keeps between its screens: the correction screen, the approach screen objects in use
// and the flags and case keys the Parts keep in module globals. Tests reset it.
struct ApproachContext {
    std::unique_ptr<CorrectionScreen> hosei = std::make_unique<CorrectionScreen>();
    ApproachScreen *goSi05 = nullptr; // the sales-comparison screen last loaded
    int giApproachClosed = 1;         // 0 while an approach screen is open
    // The case and point keys shared with the case masters.
    QString gszT01Kanri1;
    double gdT01Kanri2 = 0;
    QString gszZ01Kanri1;
    double gdZ01Kanri2 = 0;
    // The lot the individuality-rate screen opens on (gszSI12LoadName3, gdSI12LoadName4, gdSI12LoadName5),
    // set by the screen that opens it.
    QString si12LotNo;
    double si12LotNo1 = 0;
    double si12LotNo2 = 0;
    bool gbSI12BatchMode = false; // the factor-difference list computes every lot's rate without showing SI_12
    bool gbGridLoading = false;   // a loader fills the grids of SI_09, SI_11, SI_12 or SI_14: their handlers wait
};

ApproachContext &approachContext();
void ResetApproachContext();
inline CorrectionScreen &CurrentCorrection() {
    return *approachContext().hosei;
}

// Marks the grids as loading for a scope; the previous mark comes back at its end, whatever happens.
class GridLoadingScope {
public:
    GridLoadingScope() : m_was(approachContext().gbGridLoading) { approachContext().gbGridLoading = true; }
    ~GridLoadingScope() { approachContext().gbGridLoading = m_was; }
    GridLoadingScope(const GridLoadingScope &) = delete;
    GridLoadingScope &operator=(const GridLoadingScope &) = delete;

private:
    bool m_was;
};

} // namespace doza
