#include "cases/datalist/ListCoordinates.h"

#include "cases/datalist/DataListOps.h"
#include "cases/datalist/DataListState.h"
#include "cases/points/PointCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "maps/Geocoding.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza::datalist {

namespace {

// Where a kind keeps its coordinates and the list its map-confirmed cell (0: none).
struct CoordinateStore {
    QString table;
    int page = 0;
    int latItem = 0, lonItem = 0;
    int confirmedCol = 0;
    bool point = false;
};

QString numberText(double v) {
    return CStr(v);
}

void storeCaseValue(Database &db, const CoordinateStore &c, const ListRowKey &key, int item, double value) {
    const QVariantList where{key.text, key.n1, c.page, item};
    db.Execute(
        QStringLiteral("UPDATE [%1] SET 値=? WHERE 管理１=? AND 管理２=? AND 頁番号=? AND 値番号=?").arg(c.table),
        QVariantList{value} + where);
    if (db.RecordsAffected() == 0)
        db.Execute(
            QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(c.table),
            where + QVariantList{value});
}

void storePoint(Database &db, const ListRowKey &key, double lat, double lon) {
    // Only a point the file holds gets its position; none is created.
    db.Execute(
        QStringLiteral("UPDATE 主テーブル SET 緯度=?, 経度=? WHERE 番号№=? AND 番号=? AND 番号１=? AND 番号２=?"),
        {lat, lon, key.cityNo, key.text, key.n1, key.n2});
}

} // namespace

QString PrefectureNameFromMaster(double prefectureCode) {
    QString name;
    if (Mst002_Read(prefectureCode, name) == MstRead::Refused)
        throw MasterRefused{};
    return name;
}

QString MunicipalityName(double prefectureCode, double municipalityCode) {
    QString name;
    if (Mst003_Read(prefectureCode, municipalityCode, name) == MstRead::Refused)
        throw MasterRefused{};
    return name;
}

QString ListRowAddress(const DataListState &state, int row, const GridModel &sheet) {
    if (!state.kind)
        return QString();
    const QString code = QString::fromUtf8(state.kind->code);
    const auto cell = [&](int col) { return sheet.GetText(col, row); };
    // Map_MakeAddress takes the location before the housing address.
    if (code == u"T01")
        return Map_MakeAddress(cell(48), cell(49), cell(12), cell(50));
    if (code == u"S05")
        return Map_MakeAddress(cell(40), cell(41), cell(9), cell(10));
    if (state.kind->point) {
        const double pref = titleInfo().prefectureNo;
        return Map_MakeAddress(PrefectureNameFromMaster(pref), MunicipalityName(pref, Val(cell(5))), cell(11),
                               cell(13));
    }
    return QString();
}

bool FetchLatLon(DataListState &state) {
    const QString caller = state.caller ? state.caller->callerForm() : QString();
    CoordinateStore store;
    QString file;
    QString endText = QStringLiteral("終了しました。");
    if (caller == u"SI_T01") {
        store = {QStringLiteral("取引宅地２"), 3, 25, 24, 45};
        file = WorkFolderPath() + QStringLiteral("/SI_T01.MDB");
    } else if (caller == u"SI_S05") {
        store = {QStringLiteral("賃貸事例２"), 1, 31, 32, 0};
        file = JireiDB_Path(QStringLiteral("S05.MDB"));
    } else if (caller == u"SI_KJN" && state.kind && state.kind->point) {
        store = {QStringLiteral("主テーブル"), 0, 0, 0, 14, true};
        file = PointDbPath(state.kindName);
        endText = QStringLiteral("変換終了しました。");
    } else {
        return false;
    }
    if (file.isEmpty() || !FileExists(file))
        return false;
    GridModel &list = state.list();
    const int rows = list.MaxRows();
    ListProgress *panel = state.progress;
    if (panel)
        panel->begin(QStringLiteral("ただいま緯度経度を取得しています..."), rows);
    bool stopped = false;
    bool failed = false;
    WithOpenDatabase(file, [&](Database &db) {
        try {
            for (int row = 1; row <= rows; ++row) {
                if (state.CheckCancel()) {
                    stopped = true;
                    break;
                }
                if (panel)
                    panel->step(row);
                if (!IsTicked(list, row))
                    continue;
                if (store.confirmedCol != 0 && Val(list.GetText(store.confirmedCol, row)) != 0)
                    continue;
                const ListRowKey key = state.rowKey(row);
                if (key.text.trimmed().isEmpty() && key.n1 == 0)
                    continue;
                const QString address = ListRowAddress(state, row, list);
                QString lat, lon;
                if (!address.isEmpty()) {
                    if (panel)
                        panel->setDetail(store.point ? key.text + QStringLiteral(" ") + numberText(key.n1) +
                                                           QStringLiteral(" - ") + numberText(key.n2)
                                                     : key.text + QStringLiteral(" - ") + numberText(key.n1));
                    QString status;
                    Map_Geocode(address, lat, lon, status);
                }
                if (!lat.isEmpty() && !lon.isEmpty()) {
                    if (store.point) {
                        storePoint(db, key, Val(lat), Val(lon));
                    } else {
                        // Both coordinates of a case, or neither.
                        db.BeginTrans();
                        try {
                            storeCaseValue(db, store, key, store.latItem, Val(lat));
                            storeCaseValue(db, store, key, store.lonItem, Val(lon));
                            db.CommitTrans();
                        } catch (...) {
                            db.Rollback();
                            throw;
                        }
                    }
                }
                SetTick(list, row, false);
                if (state.caller && state.caller->shownKey() == key)
                    state.caller->reloadShown();
            }
        } catch (const DbError &e) {
            failed = true;
            ShowErrorBox(e);
        } catch (const MasterRefused &) {
            failed = true; // the opener has shown its box
        }
    });
    if (panel)
        panel->end(failed ? QString() : stopped ? QStringLiteral("処理を中止しました。") : endText);
    return true;
}

} // namespace doza::datalist
