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
    void saveShown() override {}
    void clearShown() override {}
    void reSearch() override { ++reSearches; }
    int reSearches = 0;

private:
    QString form_;
};

// The end messages, and "ｷｬﾝｾﾙ" pressed (the stop confirmed) before the row `stopAt`.
class ConvertPanel : public ListProgress {
public:
    bool checkCancel() override { return stopAt > 0 && ++checks >= stopAt; }
    void end(const QString &message) override { ended << message; }
    int stopAt = 0, checks = 0;
    QStringList ended;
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
    void TearDown() override {
        dataList().caller = nullptr;
        dataList().progress = nullptr;
        BatchFixture::TearDown();
    }
    void run(const char *toolId) {
        const ListCommand *command = FindListCommand(U(toolId));
        ASSERT_NE(command, nullptr) << toolId;
        (*command)(dataList());
    }
    void callFrom(const char *form) {
        caller = std::make_unique<ConvertCaller>(U(form));
        dataList().caller = caller.get();
    }
    bool ticked(int row) { return dataList().list().GetText(1, row) == U("1"); }
    void sql(const QString &kind, const QString &statement, const QVariantList &params = {}) {
        WithOpenDatabase(fileOf(kind), [&](Database &db) { db.Execute(statement, params); });
    }

    std::unique_ptr<ConvertCaller> caller;
    ConvertPanel panel;
};

} // namespace doza::test
