#include "common/TitleInfo.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"

namespace doza {

TitleInfo &titleInfo() {
    static TitleInfo info;
    return info;
}

void ResetTitleInfo() {
    titleInfo() = TitleInfo();
}

bool ReadTitleInfo(const QString &folder, TitleInfo &info) {
    const QString path = ResolvePath(AddBackslash(folder) + QStringLiteral("SI_01.MDB"));
    if (!FileExists(path))
        return false;
    Database db;
    if (!DB_Open(db, path))
        return false;
    TitleInfo read = info;
    bool found = false;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (!rs.NoMatch()) {
            found = true;
            read.prefectureNo = Nz_Num(rs.Value(QStringLiteral("県コード№")));
            read.gdShikuNo = Nz_Num(rs.Value(QStringLiteral("市区町村コード№")));
            read.gszCityName = Nz_Str(rs.Value(QStringLiteral("市区町村コード")));
            read.gszPriceEra = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("価格時点"))));
            read.gdPriceYear = Nz_Num(rs.Value(QStringLiteral("価格年")));
            read.gdPriceMonth = Nz_Num(rs.Value(QStringLiteral("価格月")));
            read.gszTeishutsusaki = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("提出先"))));
        }
        rs.Close();
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    if (!found)
        return false;

    ClsDate date;
    date.SetEra(read.gszPriceEra);
    auto twoDigits = [](double v) { return QStringLiteral("%1").arg(static_cast<long>(v), 2, 10, QLatin1Char('0')); };
    date.SetWarekiDate(twoDigits(read.gdPriceYear) + twoDigits(read.gdPriceMonth) + QStringLiteral("01"));
    date.GetSeireki();
    read.gdPriceYearAD = date.SeirekiDate().left(4).toDouble(); // 0 when it did not convert
    info = read;
    return true;
}

void LoadTitleInfo() {
    const QString folder =
        AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
    ReadTitleInfo(folder, titleInfo());
}

} // namespace doza
