#pragma once
// A transaction card that opened the data list and does nothing when the list asks it to show, reload, save or
// clear a case: for tests of the list screens themselves.
#include <QObject>

#include "cases/datalist/DataListState.h"

namespace doza::test {

class QuietCardCaller : public QObject, public DataListCaller {
public:
    QString callerForm() const override { return QStringLiteral("SI_T01"); }
    ListRowKey shownKey() const override { return {}; }
    void showCase(const ListRowKey &) override {}
    void reloadShown() override {}
    bool saveShown() override { return true; }
    void clearShown() override {}
};

} // namespace doza::test
