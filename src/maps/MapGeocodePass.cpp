#include "maps/MapGeocodePass.h"

#include <QElapsedTimer>
#include <exception>
#include <map>
#include <memory>

#include "common/AddressText.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/TitleInfo.h"
#include "maps/Geocoding.h"
#include "maps/MapCoords.h"
#include "maps/MapServices.h"
#include "maps/MapSession.h"
#include "platform/db/DbError.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kLotLayer = QStringLiteral("対象地");
const QString kOfficialLayer = QStringLiteral("公示地");
const QString kBenchmarkLayer = QStringLiteral("基準地");
const QString kTransactionLayer = QStringLiteral("取引事例");
const QString kRentalLayer = QStringLiteral("賃貸事例");

QString cell(const MapSession &s, int row, int col) {
    return GetGridText(s.list, row, col);
}

double num(const MapSession &s, int row, int col) {
    return Nz_Num(QVariant(cell(s, row, col)));
}

bool withoutCoordinates(const MapSession &s, int row) {
    return num(s, row, MapCol::kLat) == 0 && num(s, row, MapCol::kLon) == 0;
}

// The city the builder gets: a target lot's print name from the city master, else the list's city.
QString builderCity(const MapSession &s, int row) {
    const QString listed = cell(s, row, MapCol::kCityName);
    if (cell(s, row, MapCol::kLayer) != kLotLayer)
        return listed;
    QString printed;
    try {
        printed = Mst003_Text(titleInfo().prefectureNo, num(s, row, MapCol::kCityCode));
    } catch (const std::exception &) {
        printed.clear();
    }
    return printed.isEmpty() ? listed : printed;
}

// The list's repainting stays off for the whole pass, whichever way it ends.
struct ReDrawOff {
    GridModel &grid;
    bool was;
    explicit ReDrawOff(GridModel &g) : grid(g), was(g.ReDraw()) { grid.SetReDraw(false); }
    ~ReDrawOff() { grid.SetReDraw(was); }
};

void upsertValue(Database &db, const QString &table, const QString &key1, double key2, int page, int item,
                 double value) {
    const QVariantList where{key1, key2, page, item};
    db.Execute(QStringLiteral("UPDATE [%1] SET 値=? WHERE 管理１=? AND 管理２=? AND 頁番号=? AND 値番号=?").arg(table),
               QVariantList{value} + where);
    if (db.RecordsAffected() == 0)
        db.Execute(
            QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(table),
            where + QVariantList{value});
}

// The files a pass writes to stay open until it ends, and their rows are committed together about once a
// second and at the end: a long list then pays neither an open nor a commit per row. A failed write takes back
// its own row only and ends the pass's writing into that file.
class PassFiles {
public:
    PassFiles() { s_current = this; }
    ~PassFiles() {
        s_current = nullptr;
        for (auto &[path, f] : m_open)
            end(path, f, true);
    }
    PassFiles(const PassFiles &) = delete;
    PassFiles &operator=(const PassFiles &) = delete;
    static PassFiles *current() { return s_current; }

    template <class Write> void write(const QString &path, Write &write) {
        auto it = m_open.find(path);
        if (it == m_open.end()) {
            File f;
            f.db = std::make_unique<Database>();
            if (!DB_Open(*f.db, path))
                f.db.reset(); // the opener has shown why; the pass does not ask again
            it = m_open.emplace(path, std::move(f)).first;
        }
        File &f = it->second;
        if (!f.db)
            return;
        bool inRow = false;
        try {
            if (!f.inTrans) {
                f.db->BeginTrans();
                f.inTrans = true;
                f.since.start();
            }
            // The row in a savepoint of its own: a failed write takes back only that row.
            f.db->BeginTrans();
            inRow = true;
            write(*f.db);
            inRow = false;
            f.db->CommitTrans();
            if (f.since.elapsed() >= 1000) {
                f.inTrans = false;
                f.db->CommitTrans();
            }
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
            try {
                if (inRow)
                    f.db->Rollback();
            } catch (const DbError &) {
                f.inTrans = false; // nothing left to keep
            }
            // The rows written before stay; the file is not written again in this pass, so the box comes once.
            end(path, f, true);
        }
    }

private:
    struct File {
        std::unique_ptr<Database> db;
        bool inTrans = false;
        QElapsedTimer since;
    };
    static void end(const QString &path, File &f, bool commit) {
        if (!f.db)
            return;
        try {
            if (f.inTrans) {
                f.inTrans = false;
                if (commit)
                    f.db->CommitTrans();
                else
                    f.db->Rollback();
            }
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
        DB_Close(*f.db);
        f.db.reset();
    }

    static inline PassFiles *s_current = nullptr;
    std::map<QString, File> m_open;
};

// Writes into the file when it exists, within the pass's open files or opened and closed for this row; a
// database error shows the box with the path.
template <class Write> void writeInto(const QString &path, Write &&write) {
    if (path.isEmpty() || !FileExists(path))
        return;
    if (PassFiles *pass = PassFiles::current()) {
        pass->write(path, write);
        return;
    }
    try {
        WithOpenDatabase(path, [&](Database &db) {
            db.BeginTrans();
            try {
                write(db);
                db.CommitTrans();
            } catch (...) {
                db.Rollback();
                throw;
            }
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
}

enum class Outcome { Resolved, NotFound, AskAgain, ServerDown };

} // namespace

bool List_PaintRow(MapSession &s, int row, int col, long color) {
    if (row < 1 || row > s.list.MaxRows() || col < -1 || col == 0 || col > s.list.MaxCols())
        return false;
    s.list.SetForeColor(GridBlock(col, row), color);
    return true;
}

void LatLon_SaveRow(MapSession &s, int row) {
    if (row < 1)
        row = s.list.ActiveRow();
    if (row < 1 || row > s.list.MaxRows())
        return;
    const QString layer = cell(s, row, MapCol::kLayer);
    const double lat = num(s, row, MapCol::kLat);
    const double lon = num(s, row, MapCol::kLon);
    const QString key1 = cell(s, row, MapCol::kKey1);
    const double key2 = num(s, row, MapCol::kKey2);
    const double key3 = num(s, row, MapCol::kKey3);
    const double city = num(s, row, MapCol::kCityCode);
    if (layer == kLotLayer) {
        const QString path = WorkFolderPath() + QStringLiteral("SI_") + VbFormat(city, QStringLiteral("000")) +
                             QStringLiteral("_H.MDB");
        writeInto(path, [&](Database &db) {
            db.Execute(QStringLiteral("UPDATE 主テーブル SET 確定フラグ=1, 緯度=?, 経度=? WHERE 市区町村№=? AND "
                                      "市区町村=? AND 標準宅地番号=? AND 標準宅地番号１=? AND 標準宅地番号２=?"),
                       {lat, lon, city, cell(s, row, MapCol::kCityName), key1, key2, key3});
        });
    } else if (layer == kOfficialLayer || layer == kBenchmarkLayer) {
        const QString path =
            WorkFolderPath() + (layer == kOfficialLayer ? QStringLiteral("SI_KOUJI.MDB") : QStringLiteral("SI_KIJUN.MDB"));
        writeInto(path, [&](Database &db) {
            db.Execute(QStringLiteral("UPDATE 主テーブル SET 確定フラグ=1, 緯度=?, 経度=? WHERE 番号№=? AND 番号=? AND "
                                      "番号１=? AND 番号２=?"),
                       {lat, lon, city, key1, key2, key3});
        });
    } else if (layer == kTransactionLayer || layer == kRentalLayer) {
        // A case keeps both coordinates or neither; a point outside the box is not stored.
        if (lat == 0 || lon == 0)
            return;
        const bool sales = layer == kTransactionLayer;
        const QString path = JireiDB_Path(sales ? QStringLiteral("T01.MDB") : QStringLiteral("S05.MDB"));
        const QString table = sales ? QStringLiteral("取引宅地２") : QStringLiteral("賃貸事例２");
        const int page = sales ? 3 : 1;
        const int latItem = sales ? 25 : 31;
        const int lonItem = sales ? 24 : 32;
        writeInto(path, [&](Database &db) {
            upsertValue(db, table, key1, key2, page, latItem, lat);
            upsertValue(db, table, key1, key2, page, lonItem, lon);
        });
    }
}

bool fAddressToLatLon(MapSession &s) {
    GridModel &list = s.list;
    s.geocodeNotice.clear();
    const bool noServer = MapServerAddress().isEmpty();
    ReDrawOff redraw(list);
    PassFiles files;
    const int last = list.MaxRows();
    bool serverDown = false;
    for (int r = 1; r <= last && !serverDown && s.geocodeNotice.isEmpty(); ++r) {
        if (list.RowHidden(r))
            continue;
        int repeats = 0;
        for (;;) {
            list.SetActiveCell(1, r);
            list.SetSelBlock(GridBlock(-1, r, -1, r));
            const QString p = cell(s, r, MapCol::kPrefName);
            const QString c = cell(s, r, MapCol::kCityName);
            const QString h = cell(s, r, MapCol::kHousing);
            const QString l = Shozai_FirstLot(cell(s, r, MapCol::kLocation));
            const QString a1 = h.isEmpty() ? QString() : p + c + h;
            const QString a2 = l.isEmpty() ? QString() : p + c + l;
            if ((a1.isEmpty() && a2.isEmpty() && (p + c).isEmpty()) || !withoutCoordinates(s, r))
                break;
            if (noServer) {
                s.geocodeNotice = QStringLiteral("地図サーバが設定されていないので、緯度経度を取得できません。");
                break;
            }
            // The housing address goes where the builder takes the location: a numbered housing address is
            // preferred and the location is the fallback.
            QString ask = Map_MakeAddress(p, builderCity(s, r), h, cell(s, r, MapCol::kLocation));
            bool secondAsk = false;
            Outcome outcome = Outcome::AskAgain;
            QString status;
            for (;;) {
                QString lat, lon;
                status.clear();
                bool answered = false;
                if (!Map_AddressToLatLon(ask, lat, lon, status, answered)) {
                    ShowErrorBox(0, status);
                    return false;
                }
                if (!answered) {
                    // A server that gives no page would cost every further row its full timeout.
                    outcome = Outcome::ServerDown;
                } else if (status == u"OK") {
                    if (!lat.isEmpty() && !lon.isEmpty()) {
                        const QString latText = CStr(Map_CheckLat(Nz_Num(QVariant(lat))));
                        const QString lonText = CStr(Map_CheckLon(Nz_Num(QVariant(lon))));
                        SetGridText(list, r, MapCol::kLatDms, Map_DegToDms(latText));
                        SetGridText(list, r, MapCol::kLonDms, Map_DegToDms(lonText));
                        SetGridText(list, r, MapCol::kLat, latText);
                        SetGridText(list, r, MapCol::kLon, lonText);
                        LatLon_SaveRow(s, r);
                    }
                    Map_Sleep(100);
                    outcome = Outcome::Resolved;
                } else if (status == u"ZERO_RESULTS") {
                    if (!secondAsk) {
                        secondAsk = true;
                        ask = a2;
                        continue;
                    }
                    SetGridText(list, r, MapCol::kLatDms, QStringLiteral("NOT DATA"));
                    List_PaintRow(s, r, -1, kMapGrayText);
                    Map_Sleep(100);
                    outcome = Outcome::NotFound;
                } else {
                    Map_PaceAfter(status);
                    outcome = Outcome::AskAgain;
                }
                break;
            }
            // Once unticked and grey before a repeated ask, the row stays so even when that ask resolves it.
            if (num(s, r, MapCol::kLat) == 0 || num(s, r, MapCol::kLon) == 0) {
                SetGridText(list, r, MapCol::kShown, QStringLiteral("0"));
                List_PaintRow(s, r, -1, kMapGrayText);
            }
            if (outcome == Outcome::ServerDown) {
                serverDown = true;
                break;
            }
            if (outcome != Outcome::AskAgain)
                break;
            if (repeats++ >= kMapGeocodeRepeats) {
                SetGridText(list, r, MapCol::kLatDms, status);
                break;
            }
        }
    }
    if (serverDown)
        s.geocodeNotice = QStringLiteral("地図サーバから応答がないので、緯度経度の取得を中断しました。");
    if (!s.geocodeNotice.isEmpty())
        s.SetMessage(s.geocodeNotice);
    if (last >= 1)
        list.SetSelBlock(GridBlock(-1, 1, -1, last));
    return true;
}

} // namespace doza
