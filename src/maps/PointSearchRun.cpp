/*
 * Runs the nearest-point search and fills the result grid, working on the target, options, kind
 * and grid held in PointSearchState. RunSearch checks the input, empties the grid, and adds the
 * points of the point files before those of the web service. That order matters: a web point with
 * the same line and name as a row already there only fills that row's empty cells. Road distances
 * follow, and sorting comes last because it may use them. The free functions supply the search
 * box, the normalised names that make the matching work, and the layout of the grid.
 */
#include "maps/PointSearchRun.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "maps/Geocoding.h"
#include "maps/PointMapDb.h"
#include "maps/RouteDistance.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

constexpr double kPi = 3.14159265358979;

// The order is fixed by the facility numbers 6 to 11, from which GenreQuery subtracts 6. Number 7
// is therefore "高速ＩＣ", the one whose names addWebPoints shortens.
const char *const kFacilityNames[] = {"役所", "高速ＩＣ", "小学校・中学校", "百貨店", "スーパー", "郵便局"};

QString num(double v) { return CStr(v); }

bool textEmpty(const QString &t) { return t.isEmpty(); }
// A numeric cell holding 0 counts as empty, so a later source may still fill it.
bool numberEmpty(const QString &t) { return t.trimmed().isEmpty() || Val(t) == 0; }

} // namespace

// Metres become seconds of arc and then degrees. At about 30.8184 m a second, 1,000 m adds roughly
// 0.00901 degrees; a negative distance gives the southern edge.
double PointMap_LatPlusMeters(double latitude, double metres) {
    const double perSecond = RoundValue(110946.25213273447 / 3600, 1, -4);
    return RoundValue(latitude + metres / perSecond / 3600, 1, -7);
}

double PointMap_LonPlusMeters(double latitude, double longitude, double metres) {
    // The length of the circle of latitude in metres, which shrinks towards the poles; 1296000 is
    // the number of arc seconds in a full circle. At latitude 35 a second is about 25.245 m, so
    // 1,000 m is roughly 0.0110 degrees.
    const double c = 6356752 * std::cos(latitude / 180 * kPi) * 2 * kPi;
    const double perSecond = RoundValue(c / 1296000, 1, -4);
    if (perSecond == 0)
        return longitude; // at the pole the box has no width
    return RoundValue(longitude + metres / perSecond / 3600, 1, -7);
}

// Keeps what stands before the first "駅": "東京駅" gives "東京". Text without it comes back unchanged.
QString PointMap_CutAtEki(const QString &text) {
    const qsizetype at = text.indexOf(QStringLiteral("駅"));
    return at < 0 ? text : text.left(at);
}

// Brings line names from both sources to one form so that they compare equal. The bracket is cut
// before the ending is tested, or "線" would not be last: "JR 中央線(快速)" becomes "JR中央線", then
// "JR中央", and finally "ＪＲ中央".
QString PointMap_LineName(const QString &text) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x3000));
    qsizetype at = t.indexOf(QLatin1Char('('));
    if (at >= 0)
        t = t.left(at);
    at = t.indexOf(QStringLiteral("（"));
    if (at >= 0)
        t = t.left(at);
    if (t.endsWith(QStringLiteral("線")))
        t.chop(1);
    return StrConv(t, vbWide);
}

// The limit of 24 counts bytes in the ANSI code page, where a Japanese character takes two. A name
// that fits is kept whole. A longer one is reduced to the part after its last "／" and then to what
// follows "号線": "首都高速都心環状線／霞が関" has 26 bytes and becomes "霞が関".
QString ShortenIcName(const QString &name) {
    QString n = name;
    if (AnsiByteLen(n) > 24) {
        const qsizetype slash = n.lastIndexOf(QStringLiteral("／"));
        if (slash >= 0)
            n = MidB_Ansi(n.mid(slash + 1), 1, 24);
        const qsizetype route = n.indexOf(QStringLiteral("号線"));
        if (route >= 0)
            n = n.mid(route + 2);
    }
    return MidB_Ansi(n, 1, 24);
}

// 0 asks for stations and 6 to 11 for the facilities of the table above; another number gives an
// empty text.
QString GenreQuery(int facility) {
    if (facility == 0)
        return QString::fromUtf8(kMapStationKeys);
    if (facility < 6 || facility > 11)
        return QString();
    return Map_FacilityKeys(QString::fromUtf8(kFacilityNames[facility - 6]));
}

// Great-circle distance in metres on a sphere, with longitude before latitude in each pair. One
// degree along the equator gives about 111,320 m.
double GetDistance(double lon1, double lat1, double lon2, double lat2) {
    if (lon1 == lon2 && lat1 == lat2)
        return 0;
    const double r = kPi / 180;
    double c = std::sin(lat1 * r) * std::sin(lat2 * r) + std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
    c = std::clamp(c, -1.0, 1.0); // rounding can put nearby points just past 1
    return 6378140 * std::acos(c);
}

// Plane distance in the unit of its arguments: (0, 0) to (3, 4) gives 5.
double GetDistanceSim(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void SetupResultGrid(GridModel &g) {
    g.SetMaxCols(PointCol::Count);
    g.SetMaxRows(0);
    const char *headers[] = {"項目", "評価書へ代入", "変更", "F_CODE", "路線名(\"線\"なし)", "駅", "駅２", "所在",
                             "道路距離", "直線距離", "緯度", "経度", "県", "市区町村", "VaRizadIdu", "Google",
                             "VaRizadIdu"};
    // Column c takes entry c - 1, so the list needs an entry for every column up to
    // PointCol::Count, in column order.
    for (int c = 1; c <= PointCol::Count; ++c)
        g.SetText(c, 0, QString::fromUtf8(headers[c - 1]));
    for (int c : {PointCol::Item, PointCol::FCode, PointCol::Spare})
        g.SetColHidden(c, true);
    for (int c : {PointCol::FCode, PointCol::Road, PointCol::Straight, PointCol::Lat, PointCol::Lon, PointCol::Pref,
                  PointCol::City}) {
        g.SetCellType(GridBlock(c, -1), kCellTypeFloat);
        // Row -1 addresses the whole column. Coordinates show 7 decimals, the other numbers none.
        g.SetTypeFloatDecimalPlaces(GridBlock(c, -1), c == PointCol::Lat || c == PointCol::Lon ? 7 : 0);
    }
    // A distance below 50 m keeps its decimals (RoundTwoDigits), and the caller reads it back from the cell.
    for (int c : {PointCol::Road, PointCol::Straight})
        g.SetTypeFloatKeepsDigits(GridBlock(c, -1), true);
    // Everything is locked first and the button columns are released below; the other order would
    // lock the buttons again.
    g.SetLock(GridBlock(-1, -1), true);
    g.SetProtect(true);
    // Buttons of a locked cell do not click.
    for (int c : {PointCol::Assign, PointCol::Change, PointCol::Google}) {
        g.SetCellType(GridBlock(c, -1), kCellTypeButton);
        // The caption is read from the header row, which must therefore be filled already.
        g.SetTypeButtonText(GridBlock(c, -1), g.GetText(c, 0));
        g.SetLock(GridBlock(c, -1), false);
    }
}

// Besides labelling, these headers act as keys: SortResult looks for the column whose header
// equals sortHeader. Hiding the line column for other kinds also switches off its use as a second
// sort key.
void SetKindColumns(GridModel &g, const QString &kind) {
    const bool station = kind == QStringLiteral("駅");
    g.SetColHidden(PointCol::Line, !station);
    if (station) {
        g.SetText(PointCol::Line, 0, QStringLiteral("路線名(\"線\"なし)"));
        g.SetText(PointCol::Name, 0, QStringLiteral("駅"));
        g.SetText(PointCol::Name2, 0, QStringLiteral("駅２"));
    } else if (kind == QStringLiteral("バス停")) {
        g.SetText(PointCol::Name, 0, QStringLiteral("バス停"));
        g.SetText(PointCol::Name2, 0, QStringLiteral("バス停２"));
    } else {
        g.SetText(PointCol::Name, 0, QStringLiteral("施設名"));
        g.SetText(PointCol::Name2, 0, QStringLiteral("施設名２"));
    }
}

PointSearchRun::PointSearchRun(GridModel &g) : PointSearchState(g) {}

double PointSearchRun::Range() const {
    QString t = options.range;
    // Val stops at a comma, so "5,000" would otherwise count as 5. An empty text gives 0, which
    // the callers take as no radius chosen.
    t.remove(QLatin1Char(','));
    return Val(t.trimmed());
}

// Zero stands for "not given" in the codes, the coordinates and the radius.
bool PointSearchRun::CheckInput() {
    if (target.prefecture == 0 || target.city == 0) {
        MsgBox(QStringLiteral("県または市区町村が指定されていません！"), vbExclamation);
        return false;
    }
    if (target.latitude == 0 || target.longitude == 0) {
        MsgBox(QStringLiteral("緯度経度が指定されていません！"), vbExclamation);
        return false;
    }
    const double range = Range();
    if (range == 0) {
        MsgBox(QStringLiteral("半径を選択してください！"), vbExclamation);
        return false;
    }
    if (options.walk && range > 5000)
        MsgBox(QStringLiteral("徒歩の場合は半径は5,000以下を入力してください！"), vbExclamation);
    return true;
}

// Gives the text for the first thing still missing, or an empty text when the search can start. It
// is more than a query: with a radius set and no position, it tries to geocode the target and may
// change its coordinates.
QString PointSearchRun::ShowInputHint() {
    if (target.pointMapFolder.isEmpty())
        return QStringLiteral("VaRizadIduの場所を指定してください！");
    if (Range() != 0) {
        if (target.latitude == 0 || target.longitude == 0)
            GeocodeTarget();
        // Tested again because geocoding can leave the coordinates at 0, for instance without a
        // server or when the place is not found.
        if (target.latitude == 0 || target.longitude == 0)
            return QStringLiteral("対象地の緯度経度が指定されていません。");
        return QString();
    }
    return QStringLiteral("再検索の範囲を指定してください！");
}

QString PointSearchRun::MakeTargetAddress() const {
    if (target.prefecture == 0 || target.city == 0)
        return QString();
    try {
        return Map_MakeAddress(Mst002_Text(target.prefecture),
                               Mst003_Text(target.prefecture, target.city, QStringLiteral("印刷内容")), QString(),
                               target.address);
    } catch (const DbError &) {
        // When the names of the prefecture and city cannot be read, the address is made from the
        // target's own text alone.
        return Map_MakeAddress(QString(), QString(), QString(), target.address);
    }
}

void PointSearchRun::GeocodeTarget() {
    const QString address = MakeTargetAddress();
    if (address.isEmpty() || !serverReady())
        return;
    QString lat, lon, status;
    GetIdoKeido(address, lat, lon, status);
    // The target changes only when both coordinates came back, so a half answer never mixes with
    // an old position.
    if (!lat.isEmpty() && !lon.isEmpty()) {
        target.latitude = Val(lat.trimmed());
        target.longitude = Val(lon.trimmed());
    }
}

// False means no usable answer: an empty address, a refused request or an exception. A place that
// was not found still gives true, with both coordinates empty, so callers must look at the texts
// and not at the result alone.
bool PointSearchRun::GetIdoKeido(const QString &address, QString &latitude, QString &longitude, QString &status) {
    latitude.clear();
    longitude.clear();
    status.clear();
    if (address.isEmpty())
        return false;
    try {
        if (!services.addressToLatLon(address, latitude, longitude, status))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    // A place not found is final: no coordinates and no second request.
    if (status == QStringLiteral("ZERO_RESULTS")) {
        latitude.clear();
        longitude.clear();
    }
    Map_PaceAfter(status);
    return true;
}

QString PointSearchRun::PointDbPath() const { return ProgramPointDbPath(target.pointMapFolder, kind); }

bool PointSearchRun::SearchPointDb() {
    const double r = Range();
    bool ok = true;
    const std::vector<PointMapRecord> records =
        ReadKindPoints(target.pointMapFolder, kind, PointMap_LatPlusMeters(target.latitude, r),
                        PointMap_LatPlusMeters(target.latitude, -r),
                        PointMap_LonPlusMeters(target.latitude, target.longitude, r),
                        PointMap_LonPlusMeters(target.latitude, target.longitude, -r), options.sameCity,
                        target.prefecture, target.city, &ok);
    // The former drawing state is put back at the end, so a caller that had already switched
    // drawing off keeps it off.
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    for (const PointMapRecord &p : records) {
        const int row = grid.MaxRows() + 1;
        grid.SetMaxRows(row);
        // The upkeep reads this tag to refuse changing or deleting a point of the program's own
        // file.
        grid.SetText(PointCol::Item, row, p.fromProgram ? QString::fromUtf8(kProgramPointTag) : QString());
        grid.SetText(PointCol::FCode, row, num(p.code));
        // Line and station names are normalised just as in addWebPoints, or the same station from
        // the web would get a second row.
        grid.SetText(PointCol::Line, row, PointMap_LineName(p.line));
        grid.SetText(PointCol::Name, row, kind == QStringLiteral("駅") ? PointMap_CutAtEki(p.name) : p.name);
        grid.SetText(PointCol::Name2, row, p.name2);
        grid.SetText(PointCol::Address, row, p.location);
        grid.SetText(PointCol::Lat, row, num(p.lat));
        grid.SetText(PointCol::Lon, row, num(p.lon));
        grid.SetText(PointCol::Pref, row, num(p.prefCode));
        grid.SetText(PointCol::City, row, num(p.cityCode));
        grid.SetText(PointCol::Mark, row, QString::fromUtf8(kPointMark));
    }
    grid.SetReDraw(redraw);
    return ok;
}

// An empty result means there is nothing to send, and the search methods then skip the request.
// The facility number counts only when the kind is not a station and the facilities are shown.
QString PointSearchRun::MakeNearQuery(int facility) {
    if (target.latitude == 0 || target.longitude == 0) {
        MsgBox(QStringLiteral("緯度経度が指定されていないので計測できません。"), vbExclamation);
        return QString();
    }
    const double range = Range();
    if (range == 0) {
        MsgBox(QStringLiteral("半径を入力して下さい。"), vbExclamation);
        return QString();
    }
    MapRouteOptions route;
    if (!MakeRouteOptions(options, route))
        return QString();
    QString kindKeys;
    if (kind == QStringLiteral("バス停"))
        kindKeys = Map_BusStopKeys(target.prefecture);
    if (kind == QStringLiteral("駅")) {
        kindKeys += GenreQuery(0);
    } else if (options.facilitiesShown) {
        bool any = false;
        for (int i = 6; i <= 11; ++i)
            any = any || options.facility[i];
        if (!any) {
            MsgBox(QStringLiteral("施設を選択して下さい。"), vbExclamation);
            return QString();
        }
        kindKeys += GenreQuery(facility);
    }
    return Map_SearchQuery(target.latitude, target.longitude, range, route, kindKeys);
}

void PointSearchRun::SearchStations() {
    const QString q = MakeNearQuery(0);
    QList<NearPoint> points;
    // The -1 tells addWebPoints that these are stations, the one pass that keeps the line name.
    if (!q.isEmpty() && services.searchNear(0, q, points))
        addWebPoints(-1, points);
}

void PointSearchRun::SearchBusStops() {
    const QString q = MakeNearQuery(0);
    QList<NearPoint> points;
    if (!q.isEmpty() && services.searchNear(1, q, points))
        addWebPoints(0, points);
}

void PointSearchRun::SearchFacilities() {
    // Each chosen facility gets a request of its own, so its number is known when the names of its
    // points are treated.
    for (int i = 6; i <= 11; ++i) {
        if (!options.facility[i])
            continue;
        const QString q = MakeNearQuery(i);
        QList<NearPoint> points;
        if (!q.isEmpty() && services.searchNear(2, q, points))
            addWebPoints(i, points);
    }
}

// facility -1 for the stations' pass, 0 for bus stops, else the facility index.
void PointSearchRun::addWebPoints(int facility, const QList<NearPoint> &points) {
    for (const NearPoint &p : points) {
        // A point with a straight distance but no road distance is left out. One with both at 0
        // stays.
        if (p.road == 0 && p.straight != 0)
            continue;
        const QString line = facility == -1 ? PointMap_LineName(p.line) : QString();
        QString name = PointMap_CutAtEki(p.name);
        if (facility == 7)
            name = ShortenIcName(name);
        // Looked up with the normalised texts and an empty second name, so a stored point that has
        // a second name is not matched and the web point gets its own row.
        int row = FindResultRow(line, name, QString());
        if (row == 0) {
            row = grid.MaxRows() + 1;
            grid.SetMaxRows(row);
            // Without the mark the row counts as web data, which DeletePoint refuses to delete.
            grid.SetText(PointCol::Mark, row, QString());
        }
        grid.SetText(PointCol::Line, row, line);
        grid.SetText(PointCol::Name, row, name);
        grid.SetText(PointCol::Name2, row, QString());
        // A copy, because AddressToCodes cuts the prefecture and city names off the text it is
        // given.
        QString address = p.address;
        double pref = 0, city = 0;
        AddressToCodes(address, pref, city);
        // Writes only into an empty cell, so a stored point keeps its own address and position and
        // takes just what it lacks. Rows from the point files have no distances yet and receive
        // them here.
        const auto fill = [&](int col, const QString &value, bool (*empty)(const QString &)) {
            if (empty(grid.GetText(col, row)))
                grid.SetText(col, row, value);
        };
        fill(PointCol::Address, address, textEmpty);
        fill(PointCol::Straight, num(RoundTwoDigits(p.straight)), numberEmpty);
        fill(PointCol::Road, num(RoundTwoDigits(p.road)), numberEmpty);
        fill(PointCol::Lat, num(p.latitude), numberEmpty);
        fill(PointCol::Lon, num(p.longitude), numberEmpty);
        fill(PointCol::Pref, num(pref), numberEmpty);
        fill(PointCol::City, num(city), numberEmpty);
    }
}

int PointSearchRun::FindResultRow(const QString &line, const QString &name, const QString &name2, int skipRow) const {
    return FindPointRow(grid, line, name, name2, skipRow);
}

void PointSearchRun::AddressToCodes(QString &address, double &prefecture, double &city) const {
    // The target's codes are the starting values and remain when the address is empty or no
    // prefecture name fits.
    prefecture = target.prefecture;
    city = target.city;
    if (address.isEmpty())
        return;
    const QString folder = folders().gszCaseMasterPath;
    // Passes the rows to take until it returns true. A missing file, a refused opening or a
    // database error ends the lookup quietly, and the values found so far stand.
    const auto readMaster = [](const QString &path, const QString &sql, const auto &take) {
        if (!FileExists(path))
            return;
        try {
            Database db;
            if (!DB_OpenReadOnly(db, path))
                return;
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                if (take(rs))
                    break;
            rs.Close();
            DB_Close(db);
        } catch (const DbError &) {
        }
    };
    double foundPref = 0;
    readMaster(folder + QStringLiteral("/MST_002.MDB"),
               QStringLiteral("SELECT コード, 内容 FROM マスタ WHERE 内容 IS NOT NULL AND 内容 <> '' ORDER BY コード"),
               [&](Recordset &rs) {
                   const QString name = Nz_Str(rs.Value(QStringLiteral("内容")));
                   // The query leaves out empty names because every text starts with an empty one,
                   // and the first such row would win.
                   if (!address.startsWith(name))
                       return false;
                   foundPref = Nz_Num(rs.Value(QStringLiteral("コード")));
                   // The city is looked for at the start of what remains: "東京都千代田区丸の内" must first
                   // become "千代田区丸の内".
                   address.remove(name);
                   return true;
               });
    if (foundPref == 0)
        return;
    prefecture = foundPref;
    // Each prefecture has its own city file with a two-digit number: code 1 reads
    // "MST_003_01.MDB".
    readMaster(folder + QStringLiteral("/MST_003_") + VbFormat(foundPref, QStringLiteral("00")) +
                   QStringLiteral(".MDB"),
               QStringLiteral("SELECT コード, 内容, 印刷内容 FROM マスタ WHERE 印刷内容 IS NOT NULL AND 印刷内容 <> '' "
                              "ORDER BY コード DESC"),
               [&](Recordset &rs) {
                   // The printed name is tried before "内容". Codes come in descending order and the
                   // first match ends the search, so the highest matching code is taken.
                   QString name = Nz_Str(rs.Value(QStringLiteral("印刷内容")));
                   if (!address.startsWith(name)) {
                       name = Nz_Str(rs.Value(QStringLiteral("内容")));
                       if (name.isEmpty() || !address.startsWith(name))
                           return false;
                   }
                   city = Nz_Num(rs.Value(QStringLiteral("コード")));
                   address.remove(name);
                   return true;
               });
}

void PointSearchRun::SortResult() {
    if (sortHeader.isEmpty())
        return;
    int col = 0;
    // Column 1 is not searched, and the first match wins: "VaRizadIdu" heads two columns and would
    // give column 15.
    for (int c = 2; c <= grid.MaxCols(); ++c)
        if (grid.GetText(c, 0) == sortHeader) {
            col = c;
            break;
        }
    if (col == 0)
        return;
    std::vector<GridSortKey> keys{{col, kSortAscending}};
    // Stations of the same name are ordered by line and then by second name. For other kinds the
    // line column is hidden and the name alone decides.
    if (col == PointCol::Name && !grid.ColHidden(PointCol::Line))
        keys = {{PointCol::Name, kSortAscending}, {PointCol::Line, kSortAscending}, {PointCol::Name2, kSortAscending}};
    if (grid.MaxRows() > 0)
        grid.Sort(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()), kSortByRow, keys);
    if (grid.MaxRows() >= 1) {
        // Sorting has moved the rows, so the mark, the route and the active cell are all set to
        // the new first row.
        MarkRow(*this, 0, 1);
        ShowRoute(*this, 1);
        grid.SetActiveCell(PointCol::Name, 1);
    }
}

// True means the search ran to its end, even with no rows found; false means refused input or an
// error.
bool PointSearchRun::RunSearch() {
    if (!CheckInput())
        return false;
    if (view.setBusy)
        view.setBusy(true);
    // Cleared before the point files are read, because both sources append to the grid and old
    // rows would otherwise mix with new ones.
    grid.SetMaxRows(0);
    ShowStatus(QStringLiteral("検索中"));
    try {
        SearchPointDb();
        if (!options.pointDbOnly && serverReady()) {
            if (kind == QStringLiteral("駅"))
                SearchStations();
            else if (kind == QStringLiteral("バス停"))
                SearchBusStops();
            else
                SearchFacilities();
        }
        // Must come before the sort, since the chosen sort column can be a distance.
        AddRouteDistances(*this, 0);
        SortResult();
        if (grid.MaxRows() == 0)
            ShowStatus(QStringLiteral("該当なし"));
    } catch (const DbError &e) {
        // Every way out after the start has to lift the busy state, here before the error box
        // opens. Rows added before the error stay in the grid.
        if (view.setBusy)
            view.setBusy(false);
        ShowErrorBox(e);
        return false;
    } catch (const std::exception &e) {
        if (view.setBusy)
            view.setBusy(false);
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()));
        return false;
    }
    if (view.setBusy)
        view.setBusy(false);
    return true;
}

} // namespace doza
