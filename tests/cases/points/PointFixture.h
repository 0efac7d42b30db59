#pragma once
// A work folder 0001 with an era master, a fixed clock and the overwrite box answered by the test.
#include <QDir>
#include <deque>

#include "app/TitleMasters.h"
#include "cases/points/PointCard.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/TitleInfo.h"
#include "platform/db/Recordset.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "support/TestEnv.h"

namespace doza::test {

class PointFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetAppContext();
        folders().gszDataPath = path("DATA");
        folders().gszCaseMasterPath = path("MASTER");
        workFile().glFileNo = 1;
        QDir().mkpath(path("DATA/0001"));
        QDir().mkpath(path("MASTER"));
        MakeEraMaster(path("MASTER/MST_001.MDB"));
        SetClock([] { return QDateTime(QDate(2026, 12, 19), QTime(10, 0)); });
        SetOverwriteQuestion([this] {
            questions.push_back(appContext().gszMsg1Text);
            const int a = overwriteAnswers.empty() ? 3 : overwriteAnswers.front();
            if (!overwriteAnswers.empty())
                overwriteAnswers.pop_front();
            appContext().giMsg1Answer = a;
            return a;
        });
    }
    void TearDown() override {
        SetOverwriteQuestion({});
        SetClock({});
        ResetAppContext();
        TestEnv::TearDown();
    }

    static PointKey key(double no, const QString &name, double n1, double n2) { return {no, name, n1, n2}; }

    // A card holding a point under its key (inputs and key globals).
    static PointCard cardOf(const PointKey &k, double price) {
        PointCard c;
        c.setKeyInputs(k);
        c.current = k;
        c.number[6] = price;
        return c;
    }

    QString koujiPath() const { return path("DATA/0001/SI_KOUJI.MDB"); }

    // Rows of a query on a point file, as the first column.
    QVariantList column(const QString &file, const QString &sql, const QVariantList &params = {}) {
        QVariantList out;
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
            for (; !rs.IsEOF(); rs.MoveNext())
                out << rs.Value(0);
        });
        return out;
    }

    std::deque<int> overwriteAnswers;
    QStringList questions;
};

} // namespace doza::test
