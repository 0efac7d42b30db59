#pragma once
// The common machinery of the lists made to a city's own layout: what the list screen reads of the work file when it
// opens, the linked tables under their local names, the definition of one list (columns named by a letter, two
// digits of decimal places and the header; the driving table with its left joins, filter and order; the
// after-steps), the expressions several lists share, and the build that turns a definition into the grid.
//
// Column kinds: a list's query first fills a table of the scratch database whose columns are declared number
// or text as each column's source is, so that the grid makes number cells (with the name's decimal places) of
// numeric columns and text cells of the rest, whatever the expression.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/ClaSpreadWithDAO.h"
#include "grid/GridModel.h"
#include "handover/citylists/CityListScratch.h"
#include "handover/citylists/CityListTexts.h"
#include "platform/db/Database.h"

namespace doza {

// The three options of the list screen.
struct CityListOptions {
    bool withCityName = true; // Check1(0): the location after the city name
    bool saitama = false;     // Check1(1): the appraised-price list in its alternative layout
    bool taxUse = false;      // Check1(2): the use column shows the taxation use division
};

// What the list screen reads of the work file when it opens; what cannot be read stays 0 or empty.
struct CityWorkFile {
    QString folder;        // szFolder, ending in a separator
    int prefCode = 0;      // lPrefCode: the first row of 設定事項 in "SET_001.mdb" of the folder "mst" beside the data
    QString styleName;     // szStyleName: 文字テーブル (1, 100) of "Si_set_1.mdb"
    QString registerDb;    // szRegisterDb, from the title page's municipality number; empty without it
    QString memoDb;        // szMemoDb
    CityUseNames useNames; // aYoutoTable
};
CityWorkFile ReadCityWorkFile(const QString &folder);

// The local names of the linked tables.
enum class CityLink { si00m, si04m, si05m, si06m, si07m, si08m, si09m, si12m, si12s, siyou2s, si_hm, si_hs, si_mm,
                      siOPT005, mst003XX };
QString CityLinkName(CityLink link);
// The table behind a local name for this work file.
CityLinkSource CityLinkOf(const CityWorkFile &work, CityLink link);

// One column: its name ("D00" + header), whether its values are numbers, its source in the engine's SQL over the
// local names, and, for a header with a year label, the header shown instead of the name's.
struct CityColumn {
    QString name;
    bool number = false;
    QString source;
    QString header;
};
CityColumn CityText(const QString &name, const QString &source, const QString &header = QString());
CityColumn CityNumber(const QString &name, const QString &source, const QString &header = QString());

struct CityListSession;

struct CityListDef {
    QString name;         // Label1 and the file name
    QStringList required; // files that must be in the work folder (an empty name counts as missing)
    std::vector<CityLink> links;
    QString from;         // the driving table and its left joins
    QString where;        // empty: no filter
    QString orderBy;      // empty: the engine's order
    std::vector<CityColumn> columns;
    int fixedCols = 1;    // leading columns kept when the grid scrolls sideways
    bool waitCursor = false;
    std::function<void(CityListSession &)> after; // run on the filled grid
};

// The state of the list screen a build works on; the screen owns one, tests make their own.
struct CityListSession {
    CityWorkFile work;
    CityListOptions options;
    Database scratch;        // dbTemp
    GridModel grid;          // vaSpread1
    ClaSpreadWithDAO lister; // oLister over grid and scratch
    QString label;           // Label1
    CityListSession() {
        lister.Spread = &grid;
        lister.obDB = &scratch;
    }
    CityListSession(const CityListSession &) = delete;
    CityListSession &operator=(const CityListSession &) = delete;
};

// The common steps: a missing required file is told ("必要なデータが入力されていません") and changes nothing
// (false); otherwise the label is set, the tables linked and the grid filled, without rows when the query fails
// or gives none (true).
bool BuildCityList(CityListSession &s, const CityListDef &def);

// Every data row n gets n in the column.
void NumberCityRows(CityListSession &s, int col);

// ---- shared expressions ----

// "left.key = right.key AND ..." over the five lot-key fields; with a prefix ("親") on the left's fields.
QString CityKeyJoin(const QString &left, const QString &right, const QString &leftPrefix = QString());
// The lot number of si04m or siOPT005: " " + 標準宅地番号 when not empty, " " + number 1 when not 0, "-" + number
// 2 when not 0, without its first character.
QString CityLotNumber(const QString &table);
// The same over 公番号 (prefix "公") or 基番号 ("基") of si08m; a fixed text afterName (a prefecture mark)
// follows the name part when there is one.
QString CityPointNumber(const QString &prefix, const QString &afterName = QString());
// "（道）" for 1, "（都）" for 13, "（府）" for 26 and 27, else "（県）".
QString CityPrefMark(int prefCode);
// The register's 所在地番, after the city master's 印刷内容 when asked.
QString CityLocation(bool withCityName);
// Parents by their 位置, each followed by its children in theirs (si04m and its parent row si04m_1).
QString CityFamilyOrder();
// For k = 1 to n: LF, item k, " " and rate k as "0.0" for each item that is not empty (two spaces for an empty
// item 1), without the first character; the fields are table.[item + k] and table.[rate + k].
QString CityBreakdown(const QString &table, const QString &item, const QString &rate, int n);
// "水道", "ガス" and "下水" for the register's facilities that are not "無" (null counts as "無"), joined by ",".
QString CitySupplyText();

} // namespace doza
