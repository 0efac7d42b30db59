#pragma once
// The bulk text replacement of one item of the points' item rows ("文字列一括置換") without its window: the
// values the item holds across all points of a kind (サブテーブル１ of "SI_KOUJI.MDB" or "SI_KIJUN.MDB"), the
// replacement typed or picked beside each, and the replacement of every stored value, row after row in one
// transaction. The main records of the points are never touched.
#include <QString>
#include <QStringList>
#include <functional>

#include "grid/GridModel.h"

namespace doza {

// The 23 item names of the item choice, in list order (Set_Combo).
QStringList PointReplaceItemNames();
// The item row (行番号) of an item name; 0 for any other text (get_fno).
int PointReplaceRow(const QString &itemName);

class PointReplace {
public:
    PointReplace();

    // Column 1 "変換前データ" (locked), column 2 "変換後データ" (an editable drop-down).
    GridModel &grid() { return m_grid; }
    // The kind option: 0 "公示地", 1 "基準地".
    int kindOption = 0;
    // The text of the item choice.
    QString itemName;
    // The status line and the meter.
    QString statusText;
    int meterMax = 0;
    int meterValue = 0;
    // Called after each step of the replacement so that the window repaints.
    std::function<void()> progress;

    // The point database of the kind option in the open work folder.
    QString databasePath() const;

    // "表示": the distinct values of the item into column 1 (the empty value as a blank last row).
    void LOAD_DATA();
    // The after column's drop-down values from the item's choice master (none for the name items).
    void Set_SSCombo();
    // "変換開始": replaces, for the kind and item chosen now, every value of column 1 whose row has an after value.
    void cnv_main();

private:
    bool itemChosen() const;
    // The row of the item chosen, with the kind's file in `path`; 0 when there is nothing to do (the grid loses
    // its rows when the file is missing).
    int itemRow(QString &path);
    GridModel m_grid;
};

} // namespace doza
