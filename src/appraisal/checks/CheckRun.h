#pragma once
// What the two check screens share: the lot label of their messages, the running text and the closing count
// of a run, and the grids' printing.
#include <QString>
#include <functional>

namespace doza {

class GridModel;

// 標準宅地番号, 番号１ "######", "－", 番号２ "######"; a zero part prints as nothing (住/3/0 reads 住3－).
QString CheckLotLabel(const QString &lotNo, double lotNo1, double lotNo2);
// "ただ今、「" + label + "」チェック中・・・".
QString CheckingText(const QString &label);
// The count "###0" followed by "件のデータをチェックしました。".
QString CheckedCountText(int count);

// Progress of a run over rows: the status text and the meter; both may be empty.
struct CheckProgress {
    std::function<void(const QString &)> status;
    std::function<void(int value, int maximum)> meter;
    void setStatus(const QString &text) const {
        if (status)
            status(text);
    }
    void setMeter(int value, int maximum) const {
        if (meter)
            meter(value, maximum);
    }
};

// True when a row of the grid holds a value in any column.
bool GridHasData(const GridModel &grid);
// Tests the grid for rows ("印刷対象のデータがありません！"), asks "表示されている内容を印刷しますか？" and on OK
// prints it with the grid's own printing (in colour when asked) on the form's printer. True when printed.
bool PrintCheckGrid(const GridModel &grid, const QString &formName, bool color);

} // namespace doza
