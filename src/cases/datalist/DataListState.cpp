// Placeholder bodies; the list's state routines are written next.
#include "cases/datalist/DataListState.h"

#include "cases/CaseCardStore.h"
#include "cases/points/PointCard.h"
#include "grid/GridModel.h"

#include <map>

namespace doza {

ListRowKey ToListKey(const CaseKey &key) { return {key.kanri1, key.kanri2}; }
ListRowKey ToListKey(const PointKey &key) { return {key.bangou, key.bangou1, key.bangou2, key.bangouNo}; }
CaseKey ToCaseKey(const ListRowKey &key) { return {key.text, key.n1}; }
PointKey ToPointKey(const ListRowKey &key) { return {key.cityNo, key.text, key.n1, key.n2}; }

DataListState::DataListState() : m_list(std::make_unique<GridModel>()), m_extraction(std::make_unique<GridModel>()) {}
DataListState::~DataListState() = default;

void DataListState::pu_ReDisp_Ini(const QString &f, const QString &k) {
    file = f;
    kindName = k;
    kind = FindListKind(k);
}
std::vector<int> DataListState::tickedRows() const { return {}; }
ListRowKey DataListState::rowKey(int) const { return {}; }
int DataListState::FindCardCaseRow(const GridModel &) const { return 1; }
bool DataListState::CheckCancel() { return progress && progress->checkCancel(); }
void DataListState::SaveCallerCard() {}
void DataListState::RefreshListRow(int, const ListRowKey &) {}
void DataListState::RerunLastSearch() {}
void DataListState::LoadData(int) {}
void DataListState::HandSearchOver() {}
BatchTally DataListState::RunTickedRows(const QString &, const QString &,
                                        const std::function<RowOutcome(int, const ListRowKey &)> &) {
    return {};
}

namespace {
std::map<QString, ListCommand> &commands() {
    static std::map<QString, ListCommand> c;
    return c;
}
} // namespace

void RegisterListCommand(const QString &toolId, ListCommand command) { commands()[toolId] = std::move(command); }
const ListCommand *FindListCommand(const QString &toolId) {
    auto it = commands().find(toolId);
    return it == commands().end() ? nullptr : &it->second;
}

DataListState &dataList() {
    static DataListState state;
    return state;
}
void ResetDataList() {}

} // namespace doza
