#include "publicfmt/PrefectureTable.h"

#include <algorithm>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

std::vector<PrefectureEntry> &table() {
    static std::vector<PrefectureEntry> entries;
    return entries;
}

QString masterFile(const QString &name) {
    return AddBackslash(folders().gszCaseMasterPath) + name;
}

// The 内容 of the first row whose コード is the city code; empty when there is none.
QString cityName(Database &db, const QString &cityCode) {
    try {
        Recordset rs = db.OpenRecordset(U("SELECT 内容 FROM マスタ WHERE コード = ? ORDER BY コード"),
                                        RecordsetType::Snapshot, {Val(cityCode)});
        return rs.IsEOF() ? QString() : rs.Value(U("内容")).toString();
    } catch (const DbError &) {
        return QString(); // a master of another layout names nothing
    }
}

} // namespace

void LoadPrefectureTable() {
    std::vector<PrefectureEntry> &entries = table();
    entries.clear();
    const QString path = masterFile(QStringLiteral("MST_002.MDB"));
    if (!FileExists(path))
        return;
    try {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("マスタ"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString name = rs.Value(U("内容")).toString();
                if (Trim(name).isEmpty())
                    continue;
                entries.push_back({VbFormat(Val(rs.Value(U("コード")).toString()), QStringLiteral("####0")), name});
            }
        });
    } catch (const DbError &e) {
        // A damaged master the opener could not take, or one without its table or index: told as the opener tells,
        // and no prefecture is named.
        ShowErrorBox(e, path);
        entries.clear();
    }
}

const std::vector<PrefectureEntry> &PrefectureTable() {
    return table();
}

QString PrefectureName(const QString &code) {
    const double wanted = Val(code);
    const std::vector<PrefectureEntry> &entries = table();
    const size_t last = std::min<size_t>(entries.size(), 47);
    for (size_t i = 0; i < last; ++i)
        if (Val(entries[i].code) == wanted)
            return entries[i].name;
    return QString();
}

std::vector<CityListRow> FillCityList(QStringList &codes) {
    std::sort(codes.begin(), codes.end());
    LoadPrefectureTable();
    std::vector<CityListRow> rows;
    rows.reserve(size_t(codes.size()));
    Database master;
    bool masterOpen = false;
    QString openPref;
    bool first = true;
    for (const QString &code : codes) {
        CityListRow row;
        row.prefCode = code.left(2);
        row.prefName = PrefectureName(row.prefCode);
        row.cityCode = code.mid(2, 3);
        if (first || row.prefCode != openPref) {
            first = false;
            openPref = row.prefCode;
            if (masterOpen)
                DB_Close(master);
            masterOpen = false;
            // A missing master names nothing; one that will not open has told so through its box.
            const QString path = masterFile(QStringLiteral("mst_003_") + row.prefCode + QStringLiteral(".MDB"));
            if (FileExists(path)) {
                try {
                    masterOpen = DB_Open(master, path);
                } catch (const DbError &e) {
                    ShowErrorBox(e.number, e.description, path);
                }
            }
        }
        if (masterOpen)
            row.cityName = cityName(master, row.cityCode);
        rows.push_back(row);
    }
    if (masterOpen)
        DB_Close(master);
    return rows;
}

bool MarkCasesOfCities(GridModel &cases, const QString &evaluator, const std::vector<CityListRow> &cities,
                       const std::vector<bool> &marked, bool othersOnly) {
    const QString own = Trim(evaluator);
    if (othersOnly && own.isEmpty()) {
        MsgBox(U("評価員が指定されていません。"), vbExclamation | vbOKOnly);
        return false;
    }
    int count = 0;
    for (int r = 1; r <= cases.MaxRows(); ++r) {
        cases.SetText(kCaseListTick, r, QStringLiteral("0"));
        // The list holds the codes as numbers ("1"), the selector as digits ("01"): compared as numbers.
        const double pref = Val(cases.GetText(kCaseListPref, r));
        const double city = Val(cases.GetText(kCaseListCity, r));
        const bool ownCase = Trim(cases.GetText(kCaseListEvaluator, r)) == own;
        for (size_t c = 0; c < cities.size(); ++c) {
            if (c >= marked.size() || !marked[c])
                continue;
            ++count;
            if (Val(cities[c].prefCode) == pref && Val(cities[c].cityCode) == city && !(othersOnly && ownCase))
                cases.SetText(kCaseListTick, r, QStringLiteral("1"));
        }
    }
    if (count == 0) {
        MsgBox(U("市区町村に印をつけてください！"), vbExclamation | vbOKOnly);
        return false;
    }
    return true;
}

} // namespace doza
