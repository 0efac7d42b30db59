#pragma once
// Typed correction conditions kept per case and lot in "SI_HOSEI.MDB", used when the settings say the area
// differences are entered by hand.
#include <QString>

namespace doza {

class GridModel;
struct ApproachScreen;
struct CorrectionScreen;

// Who a condition column describes: 種類 ("対象地", "取引", "収益", "原価", "標準地", "基準地") and its key.
struct ConditionKey {
    QString kind;
    QString kanri; // 管理番号
    double no1 = 0;
    double no2 = 0;
    // A key whose text (trailing blanks removed) is empty and whose numbers are 0 names nothing.
    bool IsPresent() const;
};

// The standard lot's column 3 and every case column named in the case lists. The 対象地 key comes from the
// screen's key boxes, or for "SI_ALL" from its screenKey (the bulk display's lot).
void Save_SI_HOSEI(const ApproachScreen &screen, const CorrectionScreen &hosei);
void Load_SI_HOSEI(const ApproachScreen &screen, CorrectionScreen &hosei);

// One column of a factor grid, as the bulk area-factor input stores its standard lot or transaction case.
// `salesColumn` marks a transaction case's column, whose texts other than the road width the road-width rule
// keeps off the grid (locked, blue).
void SaveConditionColumn(const GridModel &grid, int col, const ConditionKey &key);
void LoadConditionColumn(GridModel &grid, int col, const ConditionKey &key, bool salesColumn);

} // namespace doza
