#pragma once
// Where each field of a point block of "SI_08.MDB" stands on the published-point screen, and which of them a
// point card of "SI_KOUJI.MDB" / "SI_KIJUN.MDB" supplies. One table drives the load, the save and the fetch.
#include <QString>
#include <vector>

namespace doza {

enum class PointCtl { Number, Text, Target, Mark }; // ImNumber1, ImText1, ImNumber2, Check1

struct PointField {
    QString stem; // the field name after 公 / 基 ("時点格差3"); the point card's field name
    PointCtl ctl;
    int index;             // the official point's control
    bool fromCard = false; // read from the point card by the fetch
};

// The fields of one point block in table order, 連動 left out (it is the option pair Option1).
const std::vector<PointField> &PointBlockFields();
// The control array of a kind of control.
QString PointControlArray(PointCtl ctl);
// The control of a field for point kind 1 (official, "公") or 2 (benchmark, "基").
int PointControlIndex(const PointField &field, int kind);
// "公" or "基".
QString PointPrefix(int kind);

} // namespace doza
