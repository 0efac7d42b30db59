/*
 * Prepares what the pages of the list are printed from: the options in the ini file, the ticked
 * rows with their page range, the title record and the lots' abbreviations. SetTimeListPages has
 * to run again after a change of ticks or style, because the drawing trusts the row list it leaves
 * in the state. TimeListPageCount, TimeListFormOf and TimeListEntryOf each hold the same page
 * capacities in their own numbers, so a change to one must be made in the others.
 */
#include "reports/lists/TimeListPrint.h"

#include <QHash>

#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/lists/ListJob.h"
#include "reports/output/PrintJob.h"
#include "reports/points/PointPrintData.h"
#include "storage/RegisterDb.h"

namespace doza::time_list {

namespace {
QString CheckKey(int i) {
    return QStringLiteral("Check1(%1)").arg(i);
}
} // namespace

// The numbers passed along repeat the initial values of TimeListIniOptions and should be changed
// together with them.
TimeListIniOptions ReadTimeListIni() {
    TimeListIniOptions o;
    o.kumamoto = ReadListOption(kScreenName, QStringLiteral("KumamotoOpt"), 2);
    o.rounding = ReadListOption(kScreenName, QStringLiteral("HasuOpt"), 4);
    o.laterNotes = ReadListOption(kScreenName, QStringLiteral("Chiyuui"), 1);
    o.remarkTitle = ReadListOption(kScreenName, QStringLiteral("Option17"), 0);
    o.qualification = ReadListOption(kScreenName, QStringLiteral("Option18"), 0);
    // Reduced to 0 or 1, so any other stored number counts as off.
    o.seal = ReadListOption(kScreenName, QStringLiteral("Option19"), 0) == 1 ? 1 : 0;
    // Only a stored "1" suppresses the rate; any other text prints it.
    for (int i = 0; i < 3; ++i)
        o.skipRate[size_t(i)] = ReadIni(kScreenName, CheckKey(i), WorkFolderVovovIni()).trimmed() == u"1";
    return o;
}

// While the Kumamoto frame is hidden its stored choice is left as it was, instead of being
// overwritten by a value the user could not see.
void WriteTimeListIni(const TimeListIniOptions &o, bool kumamotoShown) {
    if (kumamotoShown)
        WriteListOption(kScreenName, QStringLiteral("KumamotoOpt"), o.kumamoto);
    WriteListOption(kScreenName, QStringLiteral("HasuOpt"), o.rounding);
    WriteListOption(kScreenName, QStringLiteral("Chiyuui"), o.laterNotes);
    WriteListOption(kScreenName, QStringLiteral("Option17"), o.remarkTitle);
    WriteListOption(kScreenName, QStringLiteral("Option18"), o.qualification);
    for (int i = 0; i < 3; ++i)
        WriteListOption(kScreenName, CheckKey(i), o.skipRate[size_t(i)] ? 1 : 0);
    WriteListOption(kScreenName, QStringLiteral("Option19"), o.seal);
}

// Page 1 of a standard style holds fewer lots than the later ones, so it is counted apart. No lots
// give no pages.
int TimeListPageCount(int n, int style) {
    if (n <= 0)
        return 0;
    // Rounds up to full pages of seven: 7 lots take one page, 8 take two.
    if (style == kKumamotoStyle)
        return (n + 6) / 7;
    // Five lots on page 1, then ten a page: 15 lots give 9 / 10 + 2 = 2 pages, 16 give 3.
    if (style == 4)
        return n <= 5 ? 1 : (n - 6) / 10 + 2;
    // Three lots on page 1, then eight a page: 11 lots give 7 / 8 + 2 = 2 pages, 12 give 3.
    return n <= 3 ? 1 : (n - 4) / 8 + 2;
}

// Any page range chosen before is lost. Without a list or grid the row list is emptied as well, so
// no rows of an earlier state remain.
void SetTimeListPages(TimeListPrintState &state) {
    state.ticked = state.list && state.list->grid ? TickedRows(*state.list->grid) : std::vector<int>{};
    const int pages = TimeListPageCount(int(state.ticked.size()), state.formStyle());
    state.pageFrom = pages == 0 ? 0 : 1;
    state.pageTo = pages;
}

QString TimeListYearText(double year) {
    return EraYearText(qint32(year), QStringLiteral("##"));
}

QString TimeListDayText(double value) {
    return VbFormat(value, QStringLiteral("##"));
}

// When the record can't be read the result keeps its initial values with found false; the pages
// are still drawn then, but without the issuer block.
TimeListTitle ReadTimeListTitle() {
    TimeListTitle t;
    PointRecord rec;
    if (!ReadTitleRecord(rec))
        return t;
    auto text = [&rec](const char *field) { return RTrimBlanks(rec.text(QString::fromUtf8(field))); };
    t.found = true;
    t.priceEra = text("価格時点");
    t.priceYear = rec.number(QStringLiteral("価格年"));
    t.priceMonth = rec.number(QStringLiteral("価格月"));
    // The printed municipality name is taken from the field called a code; the number has a field
    // of its own, read below.
    t.cityName = text("市区町村コード");
    t.cityCodeName = t.cityName;
    t.cityNo = rec.number(QStringLiteral("市区町村コード№"));
    t.appraiser = text("氏名");
    t.address = text("住所");
    t.company = text("名称");
    t.qualification = text("資格");
    return t;
}

TimeListPageForm TimeListFormOf(int style, int page) {
    // A style outside 1 to 4 takes the nearest one, so the result is always one of the eight
    // forms.
    const int s = std::clamp(style, 1, 4);
    // Two forms per style, odd for page 1 and even for the rest: style 3 uses 05 and then 06.
    const int number = 2 * s - (page == 1 ? 1 : 0);
    const int rows = s == 4 ? (page == 1 ? 5 : 10) : (page == 1 ? 3 : 8);
    return {QStringLiteral("SI_OPT_06_%1.crf").arg(number, 2, 10, QChar(u'0')), rows};
}

// Skips the lots of the pages before: in style 4, slot 2 of page 3 is 5 + 10 + 2 = 17. The result
// may lie past the end of the list, which the caller has to check.
int TimeListEntryOf(int style, int page, int k) {
    if (page == 1)
        return k;
    return style == 4 ? 5 + 10 * (page - 2) + k : 3 + 8 * (page - 2) + k;
}

void FillTimeListAbbrevs(GridModel &grid) {
    using namespace time_rate_list;
    if (grid.MaxRows() == 0)
        return;
    // One read of the municipality's rows, then a lookup per list row.
    QHash<QString, QString> abbrevs;
    // The separator keeps the parts apart, since "1" and "12" would otherwise give the same key as
    // "11" and "2". Both sides build the key from numbers, so a cell holding "01" still finds a
    // stored 1.
    auto keyText = [](const QString &lotNo, double no1, double no2) {
        return RTrimBlanks(lotNo) + u'\x1f' + CStr(no1) + u'\x1f' + CStr(no2);
    };
    WithOpenDatabase(RegisterDbPath(titleInfo().gdShikuNo), [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            QStringLiteral(
                "SELECT 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 略称 FROM 主テーブル WHERE 市区町村№ = ? "
                "AND 市区町村 = ?"),
            RecordsetType::Snapshot, QVariantList{titleInfo().gdShikuNo, titleInfo().gszCityName});
        // If a lot number occurs twice, the row read last wins.
        for (; !rs.IsEOF(); rs.MoveNext())
            abbrevs.insert(keyText(Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1)), Nz_Num(rs.Value(2))),
                           RTrimBlanks(Nz_Str(rs.Value(3))));
    });
    // Writes to every row: a lot the register lacks gets an empty abbreviation, which also removes
    // an older one.
    for (int row = 1; row <= grid.MaxRows(); ++row)
        grid.SetText(Abbrev, row,
                     abbrevs.value(keyText(grid.GetText(LotNo, row), Val(grid.GetText(LotNo1, row)),
                                           Val(grid.GetText(LotNo2, row)))));
}

// Ticks are tested first, so only one message appears at a time.
bool CheckPriceTextReady(const TimeRateListScreen &screen) {
    if (!screen.grid || TickedRows(*screen.grid).empty()) {
        MsgBox(QStringLiteral("対象データにチェックをつけてください。"), vbOKOnly | vbExclamation);
        return false;
    }
    // Start of ①, end of ①, ② and ③: era code, year, month.
    for (size_t first : {5u, 9u, 17u, 25u}) {
        // One complete point is enough. For the start value 5 the cells 5, 6 and 7 must all be
        // nonzero; a missing era alone already rules the point out.
        const auto &n = screen.imNumber;
        if (n[first] != 0 && n[first + 1] != 0 && n[first + 2] != 0)
            return true;
    }
    MsgBox(QStringLiteral("時点修正期間が入力されていません。"), vbOKOnly | vbExclamation);
    return false;
}

} // namespace doza::time_list
