#include "approach/ConditionStore.h"

#include <vector>

#include "approach/ApproachScreen.h"
#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "storage/FactorDifferenceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr long kBlack = 0x000000;
constexpr long kBlue = 0xFF0000;

struct GroupTitle {
    const char *title;
    const char *group;
    bool onLoad;
};

// Row 73's "【その他条件】" is none of these, so the items below it stay in "行政".
constexpr GroupTitle kTitles[] = {
    {"【街路条件】", "街路", true},    {"【交通接近条件】", "交通接近", true}, {"【環境条件】", "環境", true},
    {"【行政的条件】", "行政", true},  {"【その他】", "その他", true},         {"【宅地造成】", "宅地造成", false},
    {"【自然的条件】", "自然", false}, {"【宅地化条件】", "宅地化", false},
};

// The group a title row starts, or nothing for an item row.
std::optional<QString> GroupOfTitle(const QString &text, bool onLoad) {
    for (const GroupTitle &t : kTitles)
        if ((!onLoad || t.onLoad) && text == U(t.title))
            return U(t.group);
    return std::nullopt;
}

QString HoseiDbPath() {
    return LotFilePath(QStringLiteral("SI_HOSEI.MDB"));
}

Database *OpenStore(LotTransaction &scope) {
    return scope.Open(HoseiDbPath(), [](const QString &path) {
        Database created;
        CreateDb_SI_HOSEI(workFile().glFileNo, path, created);
    });
}

QVariantList SeekValues(const ConditionKey &key, const QString &group, const QString &item) {
    return {key.kind, key.kanri, key.no1, key.no2, group, item};
}

void SaveColumn(Database &db, const GridModel &grid, int col, const ConditionKey &key) {
    Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    rs.SetIndex(U("IDX1"));
    QString group;
    for (int row = 2; row <= grid.MaxRows(); ++row) {
        try {
            const QString item = RTrimBlanks(grid.GetText(1, row));
            if (const auto g = GroupOfTitle(item, false)) {
                group = *g;
                continue;
            }
            if (group.isEmpty() || item.isEmpty())
                continue;
            rs.Seek(U("="), SeekValues(key, group, item));
            if (rs.NoMatch())
                rs.AddNew();
            else
                rs.Edit();
            rs.SetValue(U("種類"), key.kind);
            rs.SetValue(U("管理番号"), key.kanri);
            rs.SetValue(U("番号１"), key.no1);
            rs.SetValue(U("番号２"), key.no2);
            rs.SetValue(U("条件"), group);
            rs.SetValue(U("要因"), item);
            rs.SetValue(U("内容"), RTrimBlanks(grid.GetText(col, row)));
            rs.Update();
        } catch (const DbError &) {
            if (rs.EditMode() != 0)
                rs.CancelUpdate(); // this row is left out; the others are stored
        }
    }
    rs.Close();
}

void LoadColumn(Database &db, GridModel &grid, int col, const ConditionKey &key, bool salesColumn) {
    const bool roadRule = salesColumn && RoadWidthRuleInForce();
    Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    rs.SetIndex(U("IDX1"));
    QString group;
    for (int row = 3; row <= grid.MaxRows(); ++row) {
        try {
            const QString item = RTrimBlanks(grid.GetText(1, row));
            if (const auto g = GroupOfTitle(item, true)) {
                group = *g;
                continue;
            }
            if (group.isEmpty())
                continue;
            rs.Seek(U("="), SeekValues(key, group, item));
            if (rs.NoMatch())
                continue;
            QString text = Nz_Str(rs.Value(U("内容")));
            if (gtSettings().AddEkiCases == 1 && item == U("最寄り駅名") && !text.isEmpty() && !text.endsWith(U("駅")))
                text += U("駅");
            if (group == U("街路") && item == U("道路幅員")) {
                grid.SetText(col, row, text);
            } else if (roadRule) {
                grid.SetLock(GridBlock(col, row), true);
                grid.SetForeColor(GridBlock(col, row), kBlue);
            } else {
                grid.SetText(col, row, text);
            }
        } catch (const DbError &) {
            // the row keeps what it showed
        }
    }
    rs.Close();
}

void MakeEditable(GridModel &grid, int col, int firstRow, int skipRow = -1) {
    for (int row = firstRow; row <= grid.MaxRows(); ++row) {
        if (row == skipRow)
            continue;
        grid.SetLock(GridBlock(col, row), false);
        grid.SetForeColor(GridBlock(col, row), kBlack);
    }
}

struct CaseColumn {
    ConditionKey key;
    int col;
    QString owner; // the approach screen that edits the column
    bool sales123;
};

// The case columns of the correction screen in their storing order, keyed from its case lists.
std::vector<CaseColumn> CaseColumns(const CorrectionScreen &hosei) {
    std::vector<CaseColumn> columns;
    auto listKey = [&](int list, int row, const char *kind) {
        const GridModel &g = hosei.cases[size_t(list)];
        return ConditionKey{U(kind), RTrimBlanks(g.GetText(1, row)), Nz_Num(g.GetText(2, row)), 0};
    };
    for (int p = 1; p <= 5; ++p)
        columns.push_back({listKey(CorrectionScreen::kSalesList, p, "取引"), 4 * p, U("SI_05"), p <= 3});
    columns.push_back({listKey(CorrectionScreen::kIncomeList, 1, "収益"), 24, U("SI_06"), false});
    columns.push_back({listKey(CorrectionScreen::kCostList, 1, "原価"), 28, U("SI_07"), false});
    const GridModel &points = hosei.cases[CorrectionScreen::kPointList];
    for (int r = 1; r <= 2; ++r) {
        ConditionKey key{U(r == 1 ? "標準地" : "基準地"), RTrimBlanks(points.GetText(2, r)),
                         Nz_Num(points.GetText(3, r)), Nz_Num(points.GetText(4, r))};
        columns.push_back({key, r == 1 ? 32 : 36, U("SI_08"), false});
    }
    return columns;
}

ConditionKey LotConditionKey(const ApproachScreen &screen) {
    const LotKey lot = screen.name == U("SI_ALL") ? screen.screenKey : screen.KeyFromBoxes();
    return {U("対象地"), RTrimBlanks(lot.lotNo), lot.lotNo1, lot.lotNo2};
}

template <class Step> void Skipping(Step &&step) {
    try {
        step();
    } catch (const DbError &) {
    }
}

} // namespace

bool ConditionKey::IsPresent() const {
    return !RTrimBlanks(kanri).isEmpty() || no1 != 0 || no2 != 0;
}

void SaveConditionColumn(const GridModel &grid, int col, const ConditionKey &key) {
    if (!key.IsPresent())
        return;
    Skipping([&] {
        LotTransaction scope;
        if (Database *db = OpenStore(scope)) {
            SaveColumn(*db, grid, col, key);
            scope.Commit();
        }
    });
}

void LoadConditionColumn(GridModel &grid, int col, const ConditionKey &key, bool salesColumn) {
    if (!key.IsPresent())
        return;
    Skipping([&] {
        LotTransaction scope;
        if (Database *db = OpenStore(scope)) {
            LoadColumn(*db, grid, col, key, salesColumn);
            scope.Commit();
        }
    });
}

void Save_SI_HOSEI(const ApproachScreen &screen, const CorrectionScreen &hosei) {
    Skipping([&] {
        LotTransaction scope;
        Database *db = OpenStore(scope);
        if (!db)
            return;
        const ConditionKey lot = LotConditionKey(screen);
        if (lot.IsPresent())
            Skipping([&] { SaveColumn(*db, hosei.factor, 3, lot); });
        for (const CaseColumn &c : CaseColumns(hosei))
            if (c.key.IsPresent())
                Skipping([&] { SaveColumn(*db, hosei.factor, c.col, c.key); });
        scope.Commit();
    });
}

void Load_SI_HOSEI(const ApproachScreen &screen, CorrectionScreen &hosei) {
    GridModel &grid = hosei.factor;
    grid.SetReDraw(false);
    Skipping([&] {
        LotTransaction scope;
        Database *db = OpenStore(scope);
        if (!db)
            return;
        const ConditionKey lot = LotConditionKey(screen);
        if (lot.IsPresent()) {
            Skipping([&] { LoadColumn(*db, grid, 3, lot, false); });
            MakeEditable(grid, 3, 3);
        }
        const bool roadRule = RoadWidthRuleInForce();
        for (const CaseColumn &c : CaseColumns(hosei)) {
            if (!c.key.IsPresent())
                continue;
            Skipping([&] { LoadColumn(*db, grid, c.col, c.key, c.sales123); });
            if (screen.name == c.owner)
                MakeEditable(grid, c.col, 2, c.owner == U("SI_05") && roadRule ? 4 : -1);
        }
        scope.Commit();
    });
    grid.SetReDraw(true);
}

} // namespace doza
