#pragma once
// A work file with five sites in the parent/child setting and the register, in key order A, A-1, B,
// C-12, Z (Z a child whose parent X has no row; Z missing in the register), for the summary and group tests.
#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "reports/appraisal/SummaryList.h"

namespace doza::test {

class SummaryFixture : public LotListFixture {
protected:
    void makeSites() {
        putTree(lot("A"), 2);
        putTree(lot("A", 1), 1, lot("A"));
        putTree(lot("B"), 1);
        putTree(lot("C", 12), 2, lot("B"));
        putTree(lot("Z"), 1, lot("X"));
        const std::pair<LotKey, int> reg[] = {{lot("A"), 5}, {lot("A", 1), 3}, {lot("B"), 9}, {lot("C", 12), 1}};
        for (const auto &[key, no] : reg)
            putLot(registerFile(), key,
                   {{"整理番号", no}, {"所在地番", key.lotNo + "町1番"}, {"住居表示", "1-2"}, {"地積", 123.45}});
    }
    // Column 3 to 5 of every row as "A", "A-1", "C-12".
    static QStringList sites(const GridModel &g) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            QString s = g.GetText(kSokLotNo, r);
            for (int c : {kSokNo1, kSokNo2})
                if (!g.GetText(c, r).isEmpty())
                    s += "-" + g.GetText(c, r);
            out << s;
        }
        return out;
    }
};

} // namespace doza::test
