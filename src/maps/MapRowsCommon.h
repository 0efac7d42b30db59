#pragma once
// What the layer loaders and the property panels of the map share: one database open at a time, the title
// record, the price summary's creation, the label-choice file, the price choice of each layer's markers and
// the one frame every property panel is laid out by.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <initializer_list>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

struct MapSession;
class GridModel;

// A database opened with DB_Open and closed with DB_Close when it goes out of scope (also on a throw).
class MapOpenDb {
public:
    MapOpenDb() = default;
    ~MapOpenDb();
    MapOpenDb(const MapOpenDb &) = delete;
    MapOpenDb &operator=(const MapOpenDb &) = delete;
    // False when the opener refused the file (it has shown its box).
    bool Open(const QString &path);
    void Close();
    Database db;
};

// Seeks "=" on IDX1 of a table record set; true when a row matches.
bool Map_SeekIdx1(Recordset &rs, const QVariantList &keys);

// The title record (頁番号 1 of 主テーブル in "SI_01.MDB" of the work folder).
struct MapTitle {
    double prefNo = 0;  // 県コード№
    QString prefName;   // 県コード
    double cityNo = 0;  // 市区町村コード№
    QString cityName;   // 市区町村コード
};
enum class MapTitleRead { Ok, NoFile, NoRecord, Refused };
// Reads the title; a file the opener refuses has been reported. Database failures are thrown.
MapTitleRead Map_ReadTitle(MapTitle &title);

// A file of the open work folder.
QString Map_WorkFile(const QString &name);
// "SI_" + the municipality number as "000" + suffix ("_H.MDB", "_M.MDB") in the work folder.
QString Map_LotFile(double cityNo, const QString &suffix);

// Pages of a paged load: the rows divided by the page size, rounded up, at least 1.
int Map_PageCount(int rows, int pageSize);

// The price summary "SI_00.MDB" belongs to the storage floor above the map: the shell installs its creator.
// Map_EnsurePriceSummary creates the missing file through it (nothing happens without one).
using MapPriceSummaryCreator = std::function<void(const QString &path)>;
void SetMapPriceSummaryCreator(MapPriceSummaryCreator creator);
void Map_EnsurePriceSummary(const QString &path);

// "Map\FrmMapDisp.ini" of the program folder: the label choices, one section per layer.
QString Map_LabelChoicesFile();

// One layer's property panel: items from row 1, the label-choice section, the rows whose tick cell is an
// empty label (items 1, 2, latitude, longitude), the hidden rows, the row whose value cell is multi-line
// and the row whose caption is red (0 for none).
struct MapPanelLayout {
    QStringList captions;
    QString section;
    double captionWidth = 13;
    QList<int> untickable;
    QList<int> hidden;
    int multiLine = 0;
    int redRow = 0;
};
// Lays the property grid out from nothing; false when a grid step failed (no message).
bool Map_LayoutPanel(GridModel &prop, const MapPanelLayout &layout);

// The row whose caption goes red for a layer's price choice; 0 when the choice has none.
struct MapPriceRow {
    int choice;
    int row;
};
int Map_PriceRow(int choice, std::initializer_list<MapPriceRow> rows);

} // namespace doza
