#pragma once
// Record classes of the drawing database: the drawing row of a standard lot (T_HYOTAKU) and the version
// row (T_VER), whose column tables also define the layout of the tables; and the drawing title of a work
// file (T_FILE of "SelFile.mdb" in the program folder).
#include <array>

#include "exchange/TableRecord.h"

namespace doza {

inline constexpr std::array<TableColumnDef, 16> kHyotakuColumns{{
    {"F_SIKUNO", "市区町村№", "Double", 0},
    {"F_SIKU", "市区町村", "String", 255},
    {"F_NUMBER1", "標宅番号１", "String", 40},
    {"F_NUMBER2", "標宅番号２", "Long", 0},
    {"F_NUMBER3", "標宅番号３", "Long", 0},
    {"F_YOTO", "用途地区", "String", 255},
    {"F_TISEKI", "地積", "Double", 0},
    {"F_SYOZAI", "所在地番", "String", 255},
    {"F_JUKYO", "住居表示", "String", 255},
    {"F_NAME", "所有者名", "String", 255},
    {"F_PIC_PATH01", "画像ﾊﾟｽ1", "String", 255},
    {"F_PIC_PATH02", "画像ﾊﾟｽ2", "String", 255},
    {"F_PIC_PATH03", "画像ﾊﾟｽ3", "String", 255},
    {"F_PIC_PATH04", "画像ﾊﾟｽ4", "String", 255},
    {"F_SCALE", "縮尺", "Long", 0},
    {"F_JYUPAGE", "住宅地図", "Long", 0},
}};

// The lot key: the first five columns, in this order.
inline constexpr int kHyotakuKeyColumns = 5;

inline constexpr std::array<TableColumnDef, 5> kVerColumns{{
    {"F_CODE", "ｺｰﾄﾞ", "Long", 0},
    {"F_MAJOR", "ﾒｼﾞｬｰ", "Long", 0},
    {"F_MINOR", "ﾏｲﾅｰ", "Long", 0},
    {"F_REVISION", "ﾘﾋﾞｼﾞｮﾝ", "Long", 0},
    {"F_APPNAME", "ｱﾌﾟﾘｹｰｼｮﾝ名", "String", 40},
}};

inline constexpr std::array<TableColumnDef, 3> kFileColumns{{
    {"F_CODE", "ｺｰﾄﾞ", "Long", 0},
    {"F_NO", "行番号", "Long", 0},
    {"F_TITLE", "タイトル", "String", 255},
}};

class ClsTHyotaku : public TableRecord {
public:
    ClsTHyotaku();

    // The five key column names, as the callers pass them to the key-list members.
    static QStringList KeyNames();

    // szKey: column names; the row whose key columns equal the record's values.
    bool ReadKey1(Database &obDB, const QStringList &szKey);
    bool InsertRecNoCode(Database &obDB);
    bool UpdateRecNoCode(Database &obDB, const QStringList &szKey);
    bool DeleteRecNoCode(Database &obDB, const QStringList &szKey);
};

class ClsTVer : public TableRecord {
public:
    ClsTVer();
};

// F_NO is the work file's row number in the work-file catalogue; rows are keyed by F_CODE.
class ClsTFile : public TableRecord {
public:
    ClsTFile();
};

} // namespace doza
