/*
 * Reads the price point and related title figures from the work file's databases and keeps one
 * shared copy for other code. LoadTitleInfo fills that copy from the title page, WorkFileTitleText
 * sets its caption separately, and the price-year checks read only the copy, so it has to be
 * loaded before they are asked. GetKakakuJiten and Get_KakakuTsuki bypass the copy and open a
 * database at each call. SetPeriodToPricePoint passes what it reads on to the shared
 * time-correction period.
 */
#include "common/TitleInfo.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/TimeCorrection.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"

namespace doza {

TitleInfo &titleInfo() {
    static TitleInfo info;
    return info;
}

void ResetTitleInfo() {
    // Assigns into the existing object, so references obtained from titleInfo() earlier stay valid
    // and see the emptied values, the caption included.
    titleInfo() = TitleInfo();
}

bool ReadTitleInfo(Database &db, TitleInfo &info) {
    // Works on a copy that is assigned back only at the very end: a missing row or an exception
    // halfway leaves the caller's values whole. Starting from `info` rather than from an empty
    // object also keeps gszWorkFileTitle, which this function does not read.
    TitleInfo read = info;
    bool found = false;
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
        read.gdTantoShimeiNo = Val(RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("氏名№")))));
        read.gszTantoShimei = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("氏名"))));
    }
    rs.Close();
    if (!found)
        return false;

    ClsDate date;
    date.SetEra(read.gszPriceEra);
    auto twoDigits = [](double v) { return QStringLiteral("%1").arg(static_cast<long>(v), 2, 10, QLatin1Char('0')); };
    // The era date is passed as six digits, year, month and day, with the day fixed at 01: year 6
    // and month 4 give "060401". The era has to be set before the date is converted.
    date.SetWarekiDate(twoDigits(read.gdPriceYear) + twoDigits(read.gdPriceMonth) + QStringLiteral("01"));
    date.GetSeireki();
    read.gdPriceYearAD = date.SeirekiDate().left(4).toDouble(); // 0 when it did not convert
    info = read;
    return true;
}

bool ReadTitleInfo(const QString &folder, TitleInfo &info) {
    const QString path = ResolvePath(AddBackslash(folder) + QStringLiteral("SI_01.MDB"));
    bool found = false;
    // When the callback is not run, `found` keeps its false and `info` is not touched.
    WithOpenDatabase(path, [&](Database &db) { found = ReadTitleInfo(db, info); });
    return found;
}

void LoadTitleInfo() {
    // The folder name is the file number padded to four digits, so number 12 is looked up in
    // "0012".
    const QString folder =
        AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
    ReadTitleInfo(folder, titleInfo());
}

namespace {

QString fourDigits(long n) {
    return VbFormat(static_cast<double>(n), QStringLiteral("0000"));
}

// 値 of the row with the two-part key, 0 when it is missing.
double seekValue(Database &db, const QString &table, double key1, double key2) {
    // A missing row counts as 0, so a caller that adds two of these values gets the other one
    // alone.
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), key1, key2);
    const double v = rs.NoMatch() ? 0 : Nz_Num(rs.Value(QStringLiteral("値")));
    rs.Close();
    return v;
}

double readTitlePage(const QString &itemName) {
    const QString path = WorkFolderPath() + QStringLiteral("SI_01.MDB");
    double v = 0;
    if (!WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1);
            if (!rs.NoMatch()) {
                // The price year is the sum of two fields, the year within the era and the number
                // stored beside it: 6 and 2018 would give 2024. An item name other than these two
                // leaves `v` at 0.
                if (itemName == QStringLiteral("価格年"))
                    v = Nz_Num(rs.Value(QStringLiteral("価格年"))) + Nz_Num(rs.Value(QStringLiteral("価格時点№")));
                else if (itemName == QStringLiteral("価格月"))
                    v = Nz_Num(rs.Value(QStringLiteral("価格月")));
            }
            rs.Close();
        }))
        return 0;
    return v;
}

double readSurveyTitle(const QString &itemName) {
    const QString path = WorkFolderPath() + QStringLiteral("CO_01.MDB");
    double v = 0;
    if (!WithOpenDatabase(path, [&](Database &db) {
            Recordset head = db.OpenRecordset(QStringLiteral("表題入力１"), RecordsetType::Table);
            head.SetIndex(QStringLiteral("IDX1"));
            head.Seek(QStringLiteral("="), 1);
            const bool found = !head.NoMatch();
            // Closed before the values are fetched, since seekValue opens its own recordsets on
            // the same database; only the existence of the head row matters here.
            head.Close();
            if (found) {
                // The year again comes in two parts, from key (1, 0) of one table and key (1, 1)
                // of another, while the month sits under key (1, 1) of the first.
                if (itemName == QStringLiteral("価格年"))
                    v = seekValue(db, QStringLiteral("表題入力２"), 1, 0) +
                        seekValue(db, QStringLiteral("表題入力３"), 1, 1);
                else if (itemName == QStringLiteral("価格月"))
                    v = seekValue(db, QStringLiteral("表題入力２"), 1, 1);
            }
        }))
        return 0;
    return v;
}

} // namespace

void WorkFileTitleText(int kind, long fileNo, int layout) {
    if (kind != 3)
        return;
    const QString path = AddBackslash(folders().gszDataPath) + QStringLiteral("si_FILE.MDB");
    // Set before the catalogue is opened, so the path is left there even when the opening fails.
    pickList().gszMdbPath = path;
    WithOpenDatabase(
        path,
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), static_cast<double>(fileNo));
            // Without a catalogue row the caption is the number alone, such as "№ 0012".
            QString caption = QStringLiteral("№ ") + fourDigits(fileNo);
            if (!rs.NoMatch()) {
                const QString title = Trim(Nz_Str(rs.Value(QStringLiteral("タイトル"))));
                const QString eraYear = Nz_Str(rs.Value(QStringLiteral("和暦"))) +
                                        VbFormat(Nz_Num(rs.Value(QStringLiteral("年"))), QStringLiteral("##")) +
                                        QStringLiteral("年");
                if (layout == 1)
                    caption += QStringLiteral(" ：『 ") + title + QStringLiteral(" 』 \r\n価格時点：『 ") + eraYear +
                               QStringLiteral("1月1日 』 ");
                else
                    caption += QStringLiteral(" ： 『 ") + title + QStringLiteral("』  価格時点：") + eraYear;
            }
            rs.Close();
            // Assigned after every read, so an exception on the way leaves the former caption in
            // place.
            titleInfo().gszWorkFileTitle = caption;
        },
        MissingDatabase::Report);
}

double GetKakakuJiten(const QString &itemName) {
    // The storage mode decides which database answers; database errors are not caught here and
    // reach the caller.
    switch (folders().giJireiStoreMode) {
    case 3:
        return readTitlePage(itemName);
    case 2:
        return readSurveyTitle(itemName);
    default:
        return 0;
    }
}

void SetPeriodToPricePoint() {
    TimeCorrectionPeriod &p = timeCorrectionPeriod();
    p.gdJitenToYear = GetKakakuJiten(QStringLiteral("価格年"));
    p.gdJitenToMonth = GetKakakuJiten(QStringLiteral("価格月"));
    p.gdJitenToDay = 1;
    // Both ends fall on day 1 of the same month, which makes the period 12 months. When no price
    // year is found the end year is 0, and the rate functions then take the period as incomplete.
    // The monthly rate in the shared period is not changed.
    p.gdJitenFromYear = p.gdJitenToYear - 1;
    p.gdJitenFromMonth = p.gdJitenToMonth;
    p.gdJitenFromDay = 1;
}

double Get_KakakuTsuki() {
    double month = 0;
    try {
        month = readTitlePage(QStringLiteral("価格月"));
    } catch (const DbError &) {
        // A title page that cannot be read counts as missing.
    }
    // Month 0 stands for a missing file, row or value as well as for the caught error, and all of
    // them become January.
    return month != 0 ? month : 1;
}

bool PriceYearWithin3(int year) {
    const double ad = titleInfo().gdPriceYearAD;
    // For a price year of 2024 the years 2021 to 2024 pass, both ends included. While the shared
    // price year is 0, no year above 0 passes.
    return year == 0 || (year >= ad - 3 && year <= ad);
}

QString PriceYearWarnText(const QString &era, double eraYear, int year) {
    // Year 0 is tested separately because PriceYearWithin3 accepts it: an era or era year without
    // a Gregorian year has to reach the "not entered" warning below.
    if ((era.isEmpty() && eraYear == 0) || (year != 0 && PriceYearWithin3(year)))
        return QString();
    return year != 0 ? QStringLiteral("注：価格年が表題入力の価格時点３年以内と違います。")
                     : QStringLiteral("注：※価格年が入力されていません！");
}

} // namespace doza
