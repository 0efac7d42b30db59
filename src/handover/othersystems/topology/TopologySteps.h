#pragma once
// The steps of the topology import besides the standard-lot record: the comparison table and factor names
// staged once per run, the appraisers into the title page, and per lot its sentences and income price.
// The staging tables live in a scratch database of the run, not in the title page's file.
#include <QString>
#include <memory>

#include "lots/LotKey.h"

namespace doza {

class Database;

// Creates, empties and fills T_TOPOLOGY_HIJUN and T_TOPOLOGY_YOUIN_NAME in `staging` from the set of the chosen
// standard-lot file; false after telling the user.
bool ImportTopologyHijun(Database &staging, const QString &standardFile);
// Fills the appraiser fields of the title page from the set's *評価員.txt; false after telling the user.
bool ImportTopologyAppraisers(Database &titleDb, const QString &standardFile);
// The condition slot of the district that holds the factor; empty when none.
QString FindFactorSlot(Database &staging, const QString &factorName, const QString &district);
// The label that a code of the slot stands for; empty when none.
QString FindGradeLabel(Database &staging, const QString &district, const QString &slotTitle, const QString &code);
// The slot title of a staging column name.
QString YouinColumnTitle(const QString &column);
// The prefecture's name; empty for an unknown code.
QString PrefNameByCode(int code);

// One lot's sentences (*文書登録.txt) into its sales-comparison, cost and decision records, and its income price
// (*収益価格.txt) into its income record. Each joins the LotTransaction the run holds for the lot; false after
// telling the user (the run then rolls the lot back).
bool DATA_SI_Bun(const LotKey &key, const QString &standardFile);
bool DATA_SI_06(const LotKey &key, const QString &standardFile);

// While one lives (a run holds one), the two steps above read each file once and keep its records by lot
// number, instead of reading the whole file again for every lot.
class TopologyTextsScope {
public:
    TopologyTextsScope();
    ~TopologyTextsScope();
    TopologyTextsScope(const TopologyTextsScope &) = delete;
    TopologyTextsScope &operator=(const TopologyTextsScope &) = delete;
    struct Records;
    Records &records() { return *m_records; }

private:
    std::unique_ptr<Records> m_records;
    TopologyTextsScope *m_outer;
};

} // namespace doza
