#pragma once
// The conversion commands of the data list run as the toolbar runs them: the case files of BatchFixture plus the
// direct-method file, the commands registered, a calling card and a progress panel that record what they were
// asked.
#include <QStringList>

#include "cases/datalist/BatchFixture.h"
#include "cases/datalist/BatchValues.h"
#include "storage/IncomeCaseDbs.h"

namespace doza::test {

class ConvertCaller : public DataListCaller {
public:
    explicit ConvertCaller(QString form) : form_(std::move(form)) {}
    QString callerForm() const override { return form_; }
    ListRowKey shownKey() const override { return {}; }
    void showCase(const ListRowKey &) override {}
    void reloadShown() override {}
    bool saveShown() override { return true; }
    void clearShown() override {}
    void reSearch() override { ++reSearches; }
    int reSearches = 0;

private:
    QString form_;
};

class BatchConvertFixture : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        Database db;
        Create_ShuekiDB(U("SI_S01"), JireiDB_Path(U("S01.MDB")), db);
        RegisterConvertCommands();
        dataList().progress = &panel;
    }
    void callFrom(const char *form) {
        caller = std::make_unique<ConvertCaller>(U(form));
        dataList().caller = caller.get();
    }
    void sql(const QString &kind, const QString &statement, const QVariantList &params = {}) {
        WithOpenDatabase(fileOf(kind), [&](Database &db) { db.Execute(statement, params); });
    }

    std::unique_ptr<ConvertCaller> caller;
    BatchPanel panel;
};

} // namespace doza::test
