#pragma once
// Latitude and longitude of the ticked cases and points of the data list: the geocoding address of a list row,
// the fetch loop that stores what the geocoder returns, and the master names the point addresses use.
#include <QString>

namespace doza {

class DataListState;
class GridModel;

namespace datalist {

// The address of a row of `sheet` by the state's kind (取引宅地, 賃貸, 公示地, 基準地); empty for another kind.
QString ListRowAddress(const DataListState &state, int row, const GridModel &sheet);
// 内容 of the prefecture code in "MST_002.MDB"; 印刷内容 of the municipality code in "MST_003_<pp>.MDB". The empty
// text when the master or the code is missing. A master that cannot be read throws DbError; one the opener refused
// (it has shown its box) throws MasterRefused: an address without its names would be geocoded elsewhere.
struct MasterRefused {};
QString PrefectureNameFromMaster(double prefectureCode);
QString MunicipalityName(double prefectureCode, double municipalityCode);

// 緯度経度取得 by the calling card: SI_T01 the unconfirmed transaction cases, SI_S05 the rental cases, SI_KJN the
// unconfirmed points of the list's kind; each processed row is unticked and the caller reloaded when it shows
// the case. Nothing for another caller or a missing file. False when nothing ran. A failure on the way (a master
// of a point address included) ends the fetch with the error box; the rows done before keep what was stored.
bool FetchLatLon(DataListState &state);

} // namespace datalist
} // namespace doza
