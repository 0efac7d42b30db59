/*
 * Carries the print dialog's options between a ReportPrintOptions record and one ini section, and
 * stores the area rounding choice in a database. Reading starts from the record's defaults and
 * lets stored values replace them, with numbers forced into the range of their control. Writing
 * uses the same key names, so a key changed on one side must change on the other. The rounding
 * choice takes a separate path: SAVE_SI_SET_1 turns it into flag rows and reloads the settings
 * after a successful commit.
 */
#include "reports/appraisal/ReportPrintOptions.h"

#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kReportPrintForm);

QString checkKey(int n) {
    return QStringLiteral("Check%1").arg(n);
}

// "Check12" → 12; 0 for any other name.
int checkNumber(const QString &name) {
    if (!name.startsWith(QLatin1String("Check"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int n = name.mid(5).toInt(&ok);
    // Zero doubles as "no such check box", which works because numbering starts at 1: "Check18"
    // gives 18, while "Check0", "Check19" and "CheckA" give 0.
    return ok && n >= 1 && n <= kReportPrintChecks ? n : 0;
}

int readInt(const QString &text) {
    // Val takes the leading number and the cast drops its fraction, so "1.9" gives 1.
    return static_cast<int>(Val(text));
}

} // namespace

// An out-of-range number reads as 0, the same as an unticked box; CheckValue answers -1 instead,
// so its callers can tell the two apart.
int ReportPrintOptions::Check(int n) const {
    return n >= 1 && n <= kReportPrintChecks ? check[n] : 0;
}

void ReportPrintOptions::SetCheck(int n, int value) {
    if (n >= 1 && n <= kReportPrintChecks)
        check[n] = value != 0 ? 1 : 0;
}

int ReportPrintOptions::CheckValue(const QString &name) const {
    const int n = checkNumber(name);
    return n ? check[n] : -1;
}

bool ReportPrintOptions::OptionValue(const QString &name, int index) const {
    if (name.compare(QLatin1String("Option1"), Qt::CaseInsensitive) == 0)
        return Option1 == index;
    if (name.compare(QLatin1String("Option2"), Qt::CaseInsensitive) == 0)
        return Option2 == index;
    if (name.compare(QLatin1String("Option3"), Qt::CaseInsensitive) == 0)
        return Option3 == index;
    if (name.compare(QLatin1String("OptH24_TATE"), Qt::CaseInsensitive) == 0)
        return OptH24_TATE == index;
    return false;
}

QString ReportPrintOptions::TextValue(const QString &name, int index) const {
    if (name.compare(QLatin1String("ImText1"), Qt::CaseInsensitive) == 0 && index == 0)
        return ImText1_0;
    return {};
}

QString ReportPrintIniFile() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

ReportPrintOptions ReadReportPrintOptions(int styleVariant, const QString &iniFile) {
    ReportPrintOptions o;
    const auto read = [&](const QString &key) { return ReadIni(kSection, key, iniFile); };
    const auto readCheck = [&](int n) {
        const QString text = read(checkKey(n));
        // Empty text keeps the record's default, so Check15 stays 1 without a stored value, while
        // a stored "0" clears it.
        if (!text.isEmpty())
            o.SetCheck(n, readInt(text));
    };
    for (int n = 1; n <= 11; ++n)
        readCheck(n);
    // Must follow the loop, which may just have loaded a stored 1. Writing this record back then
    // stores 0 for Check10.
    if (styleVariant != 6)
        o.SetCheck(10, 0);
    o.Cbo1 = readInt(read(QStringLiteral("Cbo1")));
    // Values outside the list fall back to the first entry and are not clamped to the nearest one:
    // 12 becomes 0, not 9.
    if (o.Cbo1 < 0 || o.Cbo1 > 9)
        o.Cbo1 = 0;
    o.OptH24_TATE = readInt(read(QStringLiteral("OptH24_TATE"))) == 1 ? 1 : 0;
    o.Option1 = readInt(read(QStringLiteral("Option1"))) == 1 ? 1 : 0;
    readCheck(12);
    readCheck(13);
    o.ImText1_0 = read(QStringLiteral("ImText1(0)"));
    const QString seihon = read(QStringLiteral("SeihonPrn"));
    // Compared as text, not as a number: "2" selects index 2, but "02" gives 0.
    o.Option3 = seihon == u"1" ? 1 : seihon == u"2" ? 2 : 0;
    readCheck(14);
    readCheck(15);
    const QString font = read(QStringLiteral("HyokainFont"));
    if (!font.isEmpty())
        o.Option2 = readInt(font) == 1 ? 1 : 0;
    for (int n = 16; n <= 18; ++n)
        readCheck(n);
    // Needs Check1 already read. PRN_MAIN takes the copy again before drawing, so a later change
    // of Check1 still reaches the pages.
    o.locationWithCity = o.check[1];
    return o;
}

void WriteReportPrintOptions(const ReportPrintOptions &o, const QString &pdfFolder, const QString &iniFile) {
    const auto write = [&](const QString &key, const QString &value) { WriteIni(kSection, key, iniFile, value); };
    // The array is written as it stands; the file holds only 0 and 1 as long as values were set
    // through SetCheck.
    for (int n = 1; n <= 11; ++n)
        write(checkKey(n), QString::number(o.check[n]));
    write(QStringLiteral("Cbo1"), QString::number(o.Cbo1));
    write(QStringLiteral("OptH24_TATE"), o.OptH24_TATE == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    write(QStringLiteral("Option1"), o.Option1 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    write(checkKey(12), QString::number(o.check[12]));
    write(checkKey(13), QString::number(o.check[13]));
    write(QStringLiteral("ImText1(0)"), o.ImText1_0);
    write(checkKey(14), QString::number(o.check[14]));
    write(checkKey(15), QString::number(o.check[15]));
    write(QStringLiteral("HyokainFont"), QString::number(o.Option2));
    write(QStringLiteral("SeihonPrn"), QString::number(o.Option3));
    // With an empty folder nothing is written, so a folder stored earlier is kept.
    if (!pdfFolder.isEmpty())
        WriteIni(QStringLiteral("FrmOutputPdf_SI_H24"), QStringLiteral("SavePdfFolder"), QString(), pdfFolder);
    for (int n = 16; n <= 18; ++n)
        write(checkKey(n), QString::number(o.check[n]));
}

void WriteReportPrintCheck(int n, int value, const QString &iniFile) {
    WriteIni(kSection, checkKey(n), iniFile, QString::number(value != 0 ? 1 : 0));
}

const std::array<CaseAreaRoundingItem, 4> &CaseAreaRoundingItems() {
    static const std::array<CaseAreaRoundingItem, 4> items{{{u"小数点2桁印字", 0},
                                                            {u"小数点以下を切り捨て1㎡単位で印字", 1},
                                                            {u"小数点以下を四捨五入1㎡単位で印字", 2},
                                                            {u"1の位を四捨五入10㎡単位で印字", 3}}};
    return items;
}

void SAVE_SI_SET_1(int roundingData) {
    LotTransaction save;
    Database *db =
        save.Open(LotFilePath(QStringLiteral("SI_SET_1.MDB")), [](const QString &path) { CreateDb_SI_SET_1(path); });
    // Without a database nothing is stored and the settings are not reloaded.
    if (!db)
        return;
    Recordset &main = save.Table(db, QStringLiteral("主テーブル"));
    main.SetIndex(QStringLiteral("IDX1"));
    main.Seek(QStringLiteral("="), 1.0);
    if (main.NoMatch())
        main.AddNew();
    else
        main.Edit();
    main.SetValue(QStringLiteral("頁番号"), 1.0);
    main.Update();
    Recordset &numbers = save.Table(db, QStringLiteral("数値テーブル"));
    numbers.SetIndex(QStringLiteral("IDX1"));
    // Pairs of item number and the choice that sets it. Choice 2 stores 0, 1, 0 in items 119, 184
    // and 620; choice 0 has no pair and is stored as all three being 0.
    const std::pair<int, int> flags[] = {{119, 1}, {184, 2}, {620, 3}};
    for (const auto &[item, data] : flags) {
        numbers.Seek(QStringLiteral("="), 1.0, double(item));
        if (numbers.NoMatch()) {
            numbers.AddNew();
            // Both key fields are filled only for a new row; an existing one was found by them, so
            // only its data changes.
            numbers.SetValue(QStringLiteral("頁番号"), 1.0);
            numbers.SetValue(QStringLiteral("インデックス番号"), double(item));
        } else {
            numbers.Edit();
        }
        numbers.SetValue(QStringLiteral("データ"), roundingData == data ? 1.0 : 0.0);
        numbers.Update();
    }
    // The reload waits for the commit so that it reads the new flags; after a failed commit the
    // loaded settings stay as they were.
    if (save.Commit())
        LoadSettings();
}

} // namespace doza
