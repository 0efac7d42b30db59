#pragma once
// The display panel of the bulk display "一括表示" without a window: the panel's grids vaSpread2(0..9), its
// fields by control name (ImTxt02, ImNum02, ImNum05, ImNum09, ImNum12, ImTxt07, Label5(1), Label3(37), the
// options SSOpt1_06 / SSOpt1_07 and the title's ImText1(0), ImNumber1(0..1)) and the loading of one lot of
// the lot list: the lot's check chain, its summary row, every approach record read back, the ratios, and the
// correction grids of the open lot prepared for the same lot.
#include <QString>
#include <array>
#include <optional>

#include "appraisal/bulk/BulkDisplayView.h"
#include "approach/ApproachScreen.h"
#include "grid/GridModel.h"

namespace doza {

class Database;

class BulkDisplay : public BulkDisplayView {
public:
    static constexpr int kGrids = 10;
    // vaSpread2(index)
    static constexpr int kPrices = 0, kCases = 1, kDirect = 2, kIndirect = 3, kPoints = 4, kBreakdown = 5, kCost = 6,
                         kStandardization = 7, kIndividuality = 8, kFarmland = 9;

    BulkDisplay();

    GridModel &grid(int index) { return m_grids[size_t(index)]; }
    const GridModel &grid(int index) const { return m_grids[size_t(index)]; }
    // The fields live in the screen's CardBuffer; its screenKey is the lot shown (ScreenLotKey). The correction
    // screen's loaders read the use district ImTxt02(4) and the key from it.
    ApproachScreen &screen() { return m_screen; }
    const ApproachScreen &screen() const { return m_screen; }

    // BulkDisplayView: "vaSpread2(3)" and "ImNum05(1)" style names; unknown names read as the empty text. An
    // option reads "1" when selected, else "0".
    QString cell(const QString &grid, int col, int row) const override;
    QString field(const QString &control) const override;

    // The title fields ImText1(0), ImNumber1(0), ImNumber1(1).
    void SetTitleKey(const QString &lotNo, double lotNo1, double lotNo2);
    // zpfData_Cla: every field empty or 0 and read-only, options off in dark grey, grid ranges emptied and
    // locked, the correction grid cleared.
    void Clear();
    // zpfData_Load: the lot of lot-list row `row` (columns 2 to 4). The row already shown does nothing.
    // Returns true when a lot was loaded. With correctionLater the correction grid, of which the panel shows
    // nothing, is left to LoadPendingCorrection: its records, and its clear and layout too unless the layout may
    // have something to tell the user.
    bool Load(const GridModel &lotList, int row, bool correctionLater = false);
    // What a load left of the correction grid, done now; nothing when it left nothing. A load, a clear, a new title
    // key and a layout forgotten do it first, as the load would have.
    void LoadPendingCorrection();
    int loadedRow() const { return m_loadedRow; }
    // Disp starts over: the next load always runs and lays the correction grid out anew.
    void ForgetLoadedRow() {
        m_loadedRow = 0;
        ForgetCorrectionLayout();
    }
    // The next load lays the correction grid out anew (another screen may have laid it out its own way).
    void ForgetCorrectionLayout() {
        LoadPendingCorrection();
        m_correctionLayout.reset();
    }
    // zpfKeisan: the ratio cells from what the panel shows.
    void ComputeRatios();

private:
    // What the correction grid's condition cells were laid out for.
    struct CorrectionLayout {
        QString district, table;
        quint64 writes = 0;
        bool operator==(const CorrectionLayout &) const = default;
    };

    // What a load left of the correction grid, in its order: the grid's clear (keeping its layout or not), its
    // layout, its records.
    struct CorrectionLeft {
        std::optional<bool> clearKeepingLayout;
        std::optional<CorrectionLayout> layout;
        bool records = false;
    };

    // The correction grid is cleared with the panel unless withCorrection is false.
    void clearPanel(bool keepCorrectionLayout, bool withCorrection = true);
    void clearCorrection(bool keepLayout);
    // The correction grid's condition cells back to plain cells when a clear kept their layout.
    void dropCorrectionLayout();
    void loadRegister();
    void loadMemoPrices();
    void loadSales();
    void loadCaseRow(Database &db, const QString &kanri1, double kanri2, int row);
    void loadIncome();
    void loadCost();
    void loadPoints();
    void loadDetermination();
    void loadIndividuality();
    // The layout of the grid as this load wants it.
    CorrectionLayout wantedLayout() const;
    void layOutCorrection(const CorrectionLayout &layout);
    void loadCorrectionRecords();
    void setUpGrids();

    std::array<GridModel, kGrids> m_grids;
    ApproachScreen m_screen{QStringLiteral("SI_ALL")};
    int m_loadedRow = 0;
    std::optional<CorrectionLayout> m_correctionLayout;
    std::optional<CorrectionLeft> m_correctionLeft;
};

// The control name "name(index)" split; false for any other shape.
bool SplitControlName(const QString &control, QString &name, int &index);

} // namespace doza
