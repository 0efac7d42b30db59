#pragma once
// The working record of the standardization dialog "標準化補正比準": the factor-item grid SS1(0) of a
// transaction case against the standard lot of its use district, the road-width difference found in the
// comparison tables of the open work file, and what goes back to the card when the dialog closes. Only the
// road-width row is shown; the other item rows exist hidden and every whole-grid pass runs over them.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "grid/GridModel.h"

namespace doza {

class CardBuffer;

// The shared factor-item lists of the grid that was prepared last, by grid row (0 to 83).
struct FactorItemLists {
    std::vector<QString> gaFactorItemName;
    std::vector<QString> gaFactorItemMethod;
    std::vector<double> gaFactorItemCategory;
};
FactorItemLists &factorItemLists();

class StandardizationDialogModel {
public:
    static constexpr int kCols = 8;
    static constexpr int kRows = 83;
    static constexpr int kRoadWidthRow = 4;
    // Columns of SS1(0).
    enum Col {
        Group = 1,
        Item = 2,
        NoPrint = 3,
        Case = 4,
        Standard = 5,
        Difference = 6,
        TableDifference = 7,
        Method = 8
    };

    StandardizationDialogModel();

    GridModel grid;           // SS1(0)
    QStringList useDistricts; // the items of Combo1(0)
    QString tableName;        // ImText1(3)
    bool gridShown = false;
    bool recomputeOnReturn = false;

    const QString &useDistrict() const { return m_useDistrict; }

    // Opening for a card: the use-district list, the card's widths, use district and stored road-width
    // difference, then the computation.
    void Open(const CardBuffer &card);
    // A new text of the use-district box; a change prepares the grid and computes it.
    void SetUseDistrict(const QString &text);

    void Set_Hijunkomoku(const QString &youtoKuiki, const QString &hijunName);
    void Keisan_HijunKakusa(std::optional<int> row = std::nullopt);
    void Keisan_KakusaGokei(std::optional<int> col = std::nullopt);
    void Copy_HijunKakusa();
    // The user changed a cell.
    void CellEdited(int col, int row);
    // "事例地を複写": asks, then copies the case's contents to the standard lot's; true when copied.
    bool Copy_JireiChi();

    // 比準表表示 on the active cell: false when nothing is to be opened (grid hidden, or a heading row, said).
    // Otherwise the comparison-table key is set, the recompute flag raised and the two contents handed back.
    struct EditorRequest {
        QString standardContent;
        QString caseContent;
    };
    std::optional<EditorRequest> DISP_HJN(int activeCol, int activeRow);
    // The dialog became active again.
    void Activated();

    // 戻る: true when the dialog closes (Tenso_Master first when the answer is Yes and the grid is shown).
    bool Return(CardBuffer &card);
    // Adds the road-width difference as a new row of the card's page-4 grid; false when the grid is full.
    bool Tenso_Master(CardBuffer &card);
    // Whatever closes the dialog: the use district and the standard lot's width back to the card.
    void PUT_SI_T01(CardBuffer &card) const;

private:
    void buildGrid();
    void recompute(bool bothTotals);
    double number(int col, int row) const;
    void setNumber(int col, int row, double v);
    bool isItemRow(int row) const;

    QString m_useDistrict;
};

} // namespace doza
