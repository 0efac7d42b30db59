#pragma once
// "絞込み": the user edits the conditions of a list screen's column filter in a grid, one row per filter
// column. Disp returns 1 after "抽出開始(&O)" (the filter then holds the new values and match kinds) and 2
// after "閉じる(&Q)" or the close box (the filter keeps its values, apart from the F_KEN_NAME row, which
// goes into the filter as soon as it changes).
#include <memory>

#include "grid/FilterSheet.h"
#include "grid/ui/ResultDialog.h"

class QFrame;
class QPushButton;

namespace doza {

class SpreadWidget;

// A screen whose filter has columns that depend on others.
class FilterCaller {
public:
    virtual ~FilterCaller() = default;
    // Renews the drop-down items of the columns that depend on the F_KEN_NAME value.
    virtual void FilterShiReload(ClsFilter &filter) = 0;
};

class FrmFilter : public ResultDialog {
    Q_OBJECT
public:
    explicit FrmFilter(QWidget *parent = nullptr);
    ~FrmFilter() override;

    int Disp(FilterCaller *obFrm, ClsFilter *obFilter);

    SpreadWidget *Spd() const { return m_spd; }
    FilterSheet &Sheet() { return *m_sheet; }
    QPushButton *CsCmd(int index) const;

protected:
    void onFirstShown() override;

private:
    void clearAll();
    void confirm();

    GridModel m_grid;
    std::unique_ptr<FilterSheet> m_sheet;
    QFrame *m_panHead;
    QFrame *m_panFoot;
    SpreadWidget *m_spd;
    QPushButton *m_cmd[5] = {};
    FilterCaller *m_caller = nullptr;
    ClsFilter *m_filter = nullptr;
};

} // namespace doza
