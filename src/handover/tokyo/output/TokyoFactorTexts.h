#pragma once
// The factor breakdown texts of the Tokyo common file ("画地条件,形状,-5.0": condition group, item name and
// rate with one decimal, joined by "," without blanks; ",,0.0" for a column without a factor), the item
// names the file expects, and the area-factor columns of one comparison of the output grid.
#include <QString>
#include <functional>

#include "factors/FactorItemArrays.h"
#include "lots/LotKey.h"

namespace doza {

class Database;
struct TokyoOutputFill;

// The text of a column that holds no factor.
inline const QString kTokyoNoFactorText = QStringLiteral(",,0.0");
// A rate as the texts carry it: one decimal, a minus sign when negative, no plus sign.
QString TokyoFactorRateText(double rate);
// group + "," + item + "," + the rate's text.
QString TokyoFactorText(const QString &group, const QString &item, double rate);

// The three parts of a breakdown text, split at every "," (missing parts empty, further parts dropped).
struct TokyoFactorParts {
    QString group;
    QString item;
    QString rate;
};
TokyoFactorParts SplitTokyoFactorText(const QString &text);

// True for the 21 individual-factor item names of the file ("規模", "形状", "方位：北" … "奥行長大").
bool IsKakuchiKomoku(const QString &text);
// The file's item name for a stored item of a canonical condition group (NormalizeJokenName), given the
// compared land's condition for that item (a direction, a kind of frontage) or an empty text. Items the
// file does not list become "その他(" + item + ")"; any item of the empty or an unknown group gives "".
QString TokyoKomokuName(const QString &group, const QString &item, const QString &data);

// The canonical condition group of a row of the area-factor grid (4–18 街路条件, 20–35 交通・接近条件,
// 37–54 環境条件, 56–72 行政的条件, 74–83 その他条件); "" for the heading rows and any other row.
QString Get_RowConditionName(int row);

// The area-factor rows of (use district, comparison table) from the work folder's "SI_YOU_4.MDB" into the
// rows by grid row: group, item (the free name on free-name rows, the commercial-district item by the report
// format), method, and the category of the item's comparison table in "SI_HJN.MDB". Every row is emptied
// first; a missing file or set leaves them empty.
void Set_Hijunkomoku(FactorItemArrays &items, const QString &workPath, const QString &useDistrict,
                     const QString &tableName);

// The twelve area-factor columns of one comparison of the lot (kind 1 to 3: transaction case a to c of
// "SI_05.MDB", 8 the official and 9 the benchmark point of "SI_08.MDB"), written from the column after `col`,
// one per non-zero rate in grid-row order, the rest ",,0.0". `col` always ends 12 columns on; nothing is
// written when the kind, the file or the lot's record is missing.
void FillColumns_AreaFactor(TokyoOutputFill &fill, const LotKey &key, int kind, int &col, int row);

// Runs use(db, prefix) where a work file's tables are read: on the scratch database with prefix "link." while
// the driver holds that file attached under the link (an attached file cannot be opened), else on the file
// itself, opened for the call, with an empty prefix. False, without calling `use`, when the file is missing
// or cannot be opened.
bool WithTokyoWorkFile(TokyoOutputFill &fill, const char *link, const QString &fileName,
                       const std::function<void(Database &db, const QString &prefix)> &use);
// "prefix[field] = ? AND …" over the five key fields (bind LotKey::Values()).
QString TokyoLotWhere(const QString &prefix = QString());

// The lot's 用途区分 and adopted comparison-table name, read through the output's links while the driver
// holds their files attached (an attached file cannot be opened), else from the files.
QString TokyoLotUseDistrict(TokyoOutputFill &fill, const LotKey &key);
QString TokyoLotTableName(TokyoOutputFill &fill, const LotKey &key);

} // namespace doza
