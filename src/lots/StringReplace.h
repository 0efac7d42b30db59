#pragma once
// String replacement in the register ("標準宅地調書文字列置換") without its window: the values one text item
// holds across the municipality's lots, the new value typed or picked beside each, and the conversion that
// rewrites every lot holding an old value, all rows in one transaction.
#include <QString>
#include <QStringList>
#include <functional>

#include "grid/GridModel.h"

namespace doza {

struct RegisterItem;

// What the string replacements of the register and of the published points share: the grid of column 1
// "変換前データ" (locked) and column 2 "変換後データ" (an editable drop-down), the drop-down values of a choice
// master (項目 of each row that is not empty, in IDX1 order; none for a missing file) and the status line of
// one replaced row.
void SetupReplacementGrid(GridModel &grid);
QStringList ReplacementChoices(const QString &masterPath);
QString ReplacementStatusText(const QString &item, const QString &before, const QString &after);
// Walks the grid's rows in order: the status line of the row (then `progress`), `apply` when the row has an after
// value, then the meter.
void ReplaceGridRows(const GridModel &grid, const QString &item, QString &status, int &meter,
                     const std::function<void()> &progress,
                     const std::function<void(const QString &before, const QString &after)> &apply);
// The place a replacement stopped at, for the error box: the file and the grid row after the `meter` rows done.
QString ReplacementStopPlace(const QString &path, int meter);
// The end of a replacement: the status line emptied and "変換作業が終了しました！".
void FinishReplacement(QString &status, const std::function<void()> &progress);

class StringReplace {
public:
    struct Item {
        const char *name;  // as offered in the list
        const char *field; // the register item it changes
        int master;        // choice master of the new values
    };
    // The items offered, in their order.
    static const std::vector<Item> &Items();
    // The register item of an offered item (its 主テーブル text field).
    static const RegisterItem &RegisterItemOf(const Item &item);

    StringReplace();

    GridModel &grid() { return m_grid; }
    // The chosen item (Combo1), -1 for none.
    int item = -1;
    // ImText2(1) and the meter CSMeter1.
    QString statusText;
    int meterMax = 0;
    int meterValue = 0;
    // Called after each step of the conversion so that the window repaints.
    std::function<void()> progress;

    // Call-up: the distinct non-empty values of the item's field into column 1, the master's items as the
    // choices of column 2.
    void LOAD_DATA();
    void Set_SSCombo();
    // Button 1: asks, then converts. cnv_main is the conversion after the question.
    void StartConversion();
    void cnv_main();

private:
    bool itemChosen() const;
    GridModel m_grid;
};

} // namespace doza
