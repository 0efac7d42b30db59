#pragma once
// Case files of a work folder for the data list's searches: the list state set to a kind and file, a result
// sheet laid out for the kind, and the keys a search listed.
#include "cases/datalist/ListSheets.h"
#include "cases/select/SelectFixture.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {

using Keys = std::vector<std::pair<QString, double>>;

class ListSearchFixture : public SelectFixture {
protected:
    // The state set to the kind and file with the kind's tables.
    void setKind(const QString &kindName, const QString &file) {
        state.pu_ReDisp_Ini(file, kindName);
        ASSERT_TRUE(state.kind);
        state.header = QString::fromUtf8(state.kind->header);
        state.values = QString::fromUtf8(state.kind->values);
        state.codes = QString::fromUtf8(state.kind->codes);
        datalist::ZpfSetupSpd(state, result);
    }

    // The keys in columns 2 and 3 of every row, in row order.
    Keys listed() const {
        Keys out;
        for (int r = 1; r <= result.MaxRows(); ++r)
            out.emplace_back(result.GetText(2, r), result.GetText(3, r).toDouble());
        return out;
    }
    // The same sorted, for searches that impose no order.
    Keys listedSorted() const {
        Keys k = listed();
        std::sort(k.begin(), k.end());
        return k;
    }

    DataListState state;
    GridModel result;
};

} // namespace doza::test
