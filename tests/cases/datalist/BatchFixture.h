#pragma once
// A work folder with a small case file of each kind (cases stored through their card sessions' save), the
// point files, and the data list set to one of them with rows to tick.
#include <QDir>
#include <QStringList>
#include <functional>
#include <optional>

#include "cases/CaseCardSession.h"
#include "cases/datalist/BatchCommands.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListState.h"
#include "cases/points/PointFixture.h"
#include "common/CaseDbLocation.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/PublishedPointDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// The progress panel of a batch run: its end messages, and "ｷｬﾝｾﾙ" pressed (the stop confirmed) before the row
// `stopAt` (counted from `checks`).
class BatchPanel : public ListProgress {
public:
    bool checkCancel() override { return stopAt > 0 && ++checks >= stopAt; }
    void end(const QString &message) override { ended << message; }
    int stopAt = 0, checks = 0;
    QStringList ended;
};

class BatchFixture : public PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        folders().giJireiStoreMode = 3;
        Database db;
        Create_TorihikiDB(U("SI_T01"), JireiDB_Path(U("T01.MDB")), db);
        Create_ShuekiDB(U("SI_S02"), JireiDB_Path(U("S02.MDB")), db);
        Create_ChintaiDB(U("SI_S05"), 0, JireiDB_Path(U("S05.MDB")), db);
        Create_ZouseiDB(U("SI_Z01"), 0, JireiDB_Path(U("Z01.MDB")), db);
        KJN_CreateDb(PointDbPath(U("公示地")), db);
    }
    void TearDown() override {
        dataList().caller = nullptr;
        dataList().progress = nullptr;
        PointFixture::TearDown();
    }

    // The command registered under the tool ID, as the toolbar runs it.
    void run(const char *toolId) {
        const ListCommand *command = FindListCommand(U(toolId));
        ASSERT_NE(command, nullptr) << toolId;
        (*command)(dataList());
    }
    bool ticked(int row) { return dataList().list().GetText(1, row) == U("1"); }

    // Stores a case through its kind's card: the card cleared, filled by `fill`, saved under the key.
    void store(const QString &kind, const CaseKey &key, const std::function<void(CardBuffer &)> &fill = {}) {
        CaseCardSession &s = *batch::SessionOfKind(kind);
        CardBuffer card;
        s.kind().clear(card);
        card.setText(QString::fromUtf8(s.kind().keyTextArray), 0, key.kanri1);
        card.setNumber(QString::fromUtf8(s.kind().keyNumberArray), 0, key.kanri2);
        if (fill)
            fill(card);
        s.current = key;
        ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
        s.current = {};
    }

    // The fill of a rental case of the prefecture with its old subcommittee (code 7) and appraiser (code 8).
    static std::function<void(CardBuffer &)> rentalCommittee(double pref) {
        return [pref](CardBuffer &c) {
            c.setNumber(U("ImN_S05_1"), 2, pref);
            c.setText(U("ImT_S05_1"), 4, U("旧分科会"));
            c.setText(U("ImT_S05_1"), 3, U("旧評価員"));
            c.setCode(4, 1, 7);
            c.setCode(3, 1, 8);
        };
    }

    // The case file of a kind.
    static QString fileOf(const QString &kind) { return ListKindFile(*FindListKind(kind)); }

    QVariantList query(const QString &kind, const QString &sql, const QVariantList &params = {}) {
        return column(fileOf(kind), sql, params);
    }
    // 値 of a value (table "２") or code (table "３") row; nothing when the row is missing.
    std::optional<double> row(const QString &kind, int table, const CaseKey &key, int page, int index) {
        const ListKind &k = *FindListKind(kind);
        const QString name = QString::fromUtf8(table == 2 ? k.values : k.codes);
        const QVariantList v = query(
            kind, U("SELECT 値 FROM ") + name + U(" WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"),
            {key.kanri1, key.kanri2, double(page), double(index)});
        if (v.isEmpty())
            return std::nullopt;
        return Nz_Num(v.front());
    }
    void dropRow(const QString &kind, int table, const CaseKey &key, int page, int index) {
        const ListKind &k = *FindListKind(kind);
        WithOpenDatabase(fileOf(kind), [&](Database &db) {
            db.Execute(U("DELETE FROM ") + QString::fromUtf8(table == 2 ? k.values : k.codes) +
                           U(" WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"),
                       {key.kanri1, key.kanri2, double(page), double(index)});
        });
    }
    QString header(const QString &kind, const CaseKey &key, const QString &field) {
        const QVariantList v =
            query(kind,
                  U("SELECT ") + field + U(" FROM ") + QString::fromUtf8(FindListKind(kind)->header) +
                      U(" WHERE 管理１ = ? AND 管理２ = ?"),
                  {key.kanri1, key.kanri2});
        return v.isEmpty() ? U("<none>") : Nz_Str(v.front());
    }

    // A direct edit of one case as the commands run it (one unit on the kind's file).
    RowOutcome edit(const QString &kind, const std::function<bool(Database &)> &change) {
        dataList().pu_ReDisp_Ini(fileOf(kind), kind);
        return batch::EditOneCase(dataList(), change);
    }

    // The list set to the kind with one row per key, the rows of `ticked` (1-based) ticked.
    void listOf(const QString &kind, const std::vector<ListRowKey> &keys, const std::vector<int> &ticked) {
        DataListState &s = dataList();
        s.pu_ReDisp_Ini(fileOf(kind), kind);
        GridModel &g = s.list();
        g.SetMaxCols(67);
        g.SetMaxRows(int(keys.size()));
        for (int r = 1; r <= int(keys.size()); ++r) {
            const ListRowKey &k = keys[r - 1];
            g.SetText(1, r, U("0"));
            g.SetText(2, r, k.text);
            g.SetText(3, r, k.n1 ? QString::number(k.n1) : QString());
            if (FindListKind(kind)->point) {
                g.SetText(4, r, k.n2 ? QString::number(k.n2) : QString());
                g.SetText(5, r, k.cityNo ? QString::number(k.cityNo) : QString());
            }
        }
        for (int r : ticked)
            g.SetText(1, r, U("1"));
    }
};

} // namespace doza::test
