/*
 * Keeps the picture-page settings in one ini file per work folder. Two fixed tables drive it: one
 * lists the layouts on offer, the other says which title fields a layout lets the user edit.
 * Loading and saving the full options go by a file number from the caller, while ReadPicLayoutNo
 * and WritePicLayoutNo take the number of the open work file and touch only the layout key. Both
 * ways of reading turn a stored 0 into 1.
 */
#include "settings/PicturePageOptions.h"

#include <QVariant>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The numbers are what the ini file stores, so an entry keeps its number for good. They have gaps
// (13, 18, 20, 21, 23 and 27 are not offered), so a number is no position in this table.
constexpr PicLayoutOption kLayouts[] = {
    {1, u"標準宅地調書その２"},
    {2, u"現況写真"},
    {3, u"標準地位置図"},
    {4, u"その他書式１"},
    {5, u"その他書式２"},
    {6, u"その他書式３"},
    {7, u"その他書式４"},
    {8, u"その他書式５(ﾀｲﾄﾙ変更可能)"},
    {9, u"その他書式６(ﾀｲﾄﾙ変更可能)"},
    {10, u"その他書式７\n２枚綴り\n(ﾀｲﾄﾙ変更可能)"},
    {11, u"その他書式８(ID番号付)"},
    {12, u"その他書式９  那覇市\n２枚綴り"},
    {14, u"その他書式11  (ﾀｲﾄﾙ変更可能)"},
    {15, u"その他書式12（北九州）"},
    {16, u"その他書式13"},
    {17, u"その他書式14  那覇市\n２枚綴り"},
    {19, u"その他書式16"},
    {22, u"その他書式19"},
    {24, u"その他書式21(ﾀｲﾄﾙ変更可能)"},
    {25, u"その他書式22（仙台）"},
    {26, u"その他書式23  秋田\n２枚綴り"},
    {28, u"その他書式25（仙台）"},
    {29, u"その他書式26 \n２枚綴り"},
};

struct RuleRow {
    int layout;
    bool title, d1, d2, d3, d4;
    const char16_t *caption;
};

// A layout listed in kLayouts but absent here, such as 3, has no editable title. d1 to d4 stand
// for TITLE_ZU1 to TITLE_ZU4: layout 4 opens only the third and fourth.
constexpr RuleRow kRules[] = {
    {2, true, true, true, false, false, u"現況写真"},
    {4, true, false, false, true, true, u"その他書式１のタイトル"},
    {8, true, true, true, false, false, u"その他書式５のタイトル"},
    {9, true, false, false, true, true, u"その他書式６のタイトル"},
    {10, true, true, true, true, true, u"その他書式７のタイトル"},
    {14, true, false, false, false, false, u"その他書式１１のタイトル"},
    {17, true, false, false, false, false, u"その他書式１４のタイトル"},
    {19, false, true, true, true, false, u"その他書式１６のタイトル"},
    {24, true, true, true, true, false, u"その他書式２１のタイトル"},
    {29, false, true, true, true, true, u"その他書式２６のタイトル"},
};

// How many drawing titles a stored layout reads on opening.
int DrawingsRead(int layout) {
    // Reading can go further than editing: layout 2 edits two titles by its rule but reads all
    // four.
    switch (layout) {
    case 2:
    case 4:
    case 8:
    case 9:
    case 10:
    case 29:
        return 4;
    case 19:
    case 24:
        return 3;
    default:
        return 0;
    }
}

QString Key(const char *key) {
    return QString::fromLatin1(key);
}

long StoredLayout(const QString &ini) {
    // A missing key and a stored 0 both end up as 1; other numbers pass unchecked, even those not
    // on offer.
    const long n = static_cast<long>(Nz_Num(ReadIni(kPicIniSection, Key("SHOSIKI"), ini)));
    return n == 0 ? 1 : n;
}

} // namespace

std::span<const PicLayoutOption> PicLayoutOptions() {
    return kLayouts;
}

bool IsPicLayoutOption(int number) {
    for (const PicLayoutOption &o : kLayouts)
        if (o.number == number)
            return true;
    return false;
}

PicTitleRule PicTitleRuleOf(int layout) {
    for (const RuleRow &r : kRules)
        if (r.layout == layout)
            return {r.title, {r.d1, r.d2, r.d3, r.d4}, QString::fromUtf16(r.caption)};
    return {false, {}, QStringLiteral("この書式はタイトル設定出来ません")};
}

QString PicIniPath(long fileNo) {
    // The folder name is the file number padded to four digits: 42 gives "0042/GaikyoPic.ini"
    // under the data path.
    return AddBackslash(folders().gszDataPath) + VbFormat(static_cast<double>(fileNo), QStringLiteral("0000")) +
           QLatin1Char('/') + kPicIniFileName;
}

PicPageOptions LoadPicPageOptions(long fileNo) {
    const QString ini = PicIniPath(fileNo);
    PicPageOptions o;
    o.layout = static_cast<int>(StoredLayout(ini));
    const int drawings = DrawingsRead(o.layout);
    for (int i = 0; i < drawings; ++i)
        o.drawings[i] = ReadIni(kPicIniSection, QStringLiteral("TITLE_ZU%1").arg(i + 1), ini);
    o.title = ReadIni(kPicIniSection, Key("TITLE"), ini);
    o.oldLotNumbers = Nz_Num(ReadIni(kPicIniSection, Key("HYOTAKUNO_OLD_CHK"), ini)) != 0;
    o.taxationUse = Nz_Num(ReadIni(kPicIniSection, Key("KAZEI_YOTO_CHK"), ini)) != 0;
    return o;
}

void SavePicPageOptions(long fileNo, const PicPageOptions &o) {
    const QString ini = PicIniPath(fileNo);
    // A number not on offer is stored as 0 and so comes back as 1: layout 13 is saved as 0 and
    // loaded as 1.
    const int layout = IsPicLayoutOption(o.layout) ? o.layout : 0;
    WriteIni(kPicIniSection, Key("SHOSIKI"), ini, QString::number(layout));
    WriteIni(kPicIniSection, Key("TITLE"), ini, o.title);
    // All four keys are written whatever the layout, so an empty entry replaces a stored title.
    for (int i = 0; i < 4; ++i)
        WriteIni(kPicIniSection, QStringLiteral("TITLE_ZU%1").arg(i + 1), ini, o.drawings[i]);
    WriteIni(kPicIniSection, Key("HYOTAKUNO_OLD_CHK"), ini, o.oldLotNumbers ? Key("1") : Key("0"));
    WriteIni(kPicIniSection, Key("KAZEI_YOTO_CHK"), ini, o.taxationUse ? Key("1") : Key("0"));
}

long ReadPicLayoutNo() {
    return StoredLayout(PicIniPath(workFile().glFileNo));
}

void WritePicLayoutNo(long &layoutNo) {
    if (layoutNo == 0)
        layoutNo = 1;
    // Unlike SavePicPageOptions, this does not compare the number with the offered layouts.
    WriteIni(kPicIniSection, Key("SHOSIKI"), PicIniPath(workFile().glFileNo), QString::number(layoutNo));
}

} // namespace doza
