/*
 * Finds the template folder of each kind, reads the codes of the title record and keeps the
 * options the CSV screens remember. The title flag and the appraiser option go to an ini file in
 * the work folder, the paths to the application settings. The form name is the section in both, so
 * two forms never share a value. The readers turn missing or odd text into a usable value.
 */
#include "handover/csv/CsvTemplates.h"

#include <cmath>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

// The template operations of the screens are in ui/CsvTemplateList.cpp.
namespace doza {

namespace {

// The whole number a text reads as, halves to even as the original's conversion rounds.
long tplWholeNumber(const QString &text) {
    // Under the default rounding mode "2.5" gives 2 and "3.5" gives 4.
    const double v = std::nearbyint(Val(text));
    // The range test comes before the cast because long may have only 32 bits; anything outside
    // reads as 0.
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return 0;
    return long(v);
}

} // namespace

QString CsvTemplateFolder(CsvTemplateKind kind) {
    QString sub;
    switch (kind) {
    case CsvTemplateKind::Export:
        sub = QStringLiteral("CsvTemplate/Exp");
        break;
    case CsvTemplateKind::Import:
        sub = QStringLiteral("CsvTemplate/Imp");
        break;
    case CsvTemplateKind::ImportIncome:
        sub = QStringLiteral("CsvTemplate/Imp/S01");
        break;
    }
    return ResolvePath(AddBackslash(folders().gszRootPath) + sub);
}

bool ReadCsvTitleCodes(CsvTitleCodes &codes) {
    const QString path = ResolvePath(LotFilePath(QStringLiteral("SI_01.MDB")));
    if (!FileExists(path))
        return false;
    Database db;
    if (!DB_Open(db, path))
        return false;
    bool ok = false;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        // NoMatch is tested first, since a failed Seek leaves no record to read. If a read throws
        // halfway, codes may be partly filled, so callers use it only after true.
        if (!rs.NoMatch() && Nz_Num(rs.Value(QStringLiteral("県コード№"))) != 0 &&
            Nz_Num(rs.Value(QStringLiteral("市区町村コード№"))) != 0) {
            codes.prefCode = Nz_Num(rs.Value(QStringLiteral("県コード№")));
            codes.prefName = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("県コード"))));
            codes.cityCode = Nz_Num(rs.Value(QStringLiteral("市区町村コード№")));
            codes.cityName = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("市区町村コード"))));
            ok = true;
        }
        rs.Close();
    } catch (...) {
        ok = false; // an unreadable title page is a missing one
    }
    // The catch above swallows every exception, so both outcomes reach this close.
    DB_Close(db);
    return ok;
}

QString CsvWorkFolderIni() { return WorkFolderPath() + QStringLiteral("Vovov.ini"); }

bool ReadCsvTitleFlg(const QString &form) {
    const QString v = ReadIni(form, QStringLiteral("TitleFlg"), CsvWorkFolderIni());
    if (Trim(v).isEmpty())
        return true;
    // "0.4" rounds to 0 and counts as unticked, and so does text without a number.
    return tplWholeNumber(v) != 0;
}

void WriteCsvTitleFlg(const QString &form, bool ticked) {
    WriteIni(form, QStringLiteral("TitleFlg"), CsvWorkFolderIni(), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

int ReadCsvHyokainFlg(const QString &form, int current) {
    const QString v = ReadIni(form, QStringLiteral("HyokainFlg"), CsvWorkFolderIni());
    if (Trim(v).isEmpty())
        return 0;
    const long n = tplWholeNumber(v);
    // A stored "3" with current 1 gives 1, so the result stays within 0 to 2 as long as current
    // does.
    return n >= 0 && n <= 2 ? int(n) : current;
}

void WriteCsvHyokainFlg(const QString &form, int option) {
    // Any option other than 0 and 1 is stored as 2, so no number outside the reader's range is
    // written here.
    const int stored = option == 0 ? 0 : option == 1 ? 1 : 2;
    WriteIni(form, QStringLiteral("HyokainFlg"), CsvWorkFolderIni(), QString::number(stored));
}

QString ReadCsvPathSetting(const QString &form, const QString &key) { return GetAppSetting(form, key, QString()); }

void SaveCsvPathSetting(const QString &form, const QString &key, const QString &value) {
    SaveAppSetting(form, key, value);
}

} // namespace doza
