#include "backup/restore/RestoreMasters.h"

#include <QStringList>
#include <iterator>

#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr const char *kTablesMissing = "固定資産の比準表の復元するファイルが存在しません！";

constexpr RestoreMaster kMasters[] = {
    {"SI_S01", 0, true, "SI_S01.TXT", "S01.TXT", "収益事例カード（直接法）"},
    {"SI_S02", 1, true, "SI_S02.TXT", "S02.TXT", "収益事例カード（間接法）"},
    {"SI_S05", 2, true, "SI_S05.TXT", "S05.TXT", "収益事例カード（賃貸事例）"},
    {"SI_T01", 3, true, "SI_T01.TXT", "T01.TXT", "取引事例カード（取引宅地）"},
    {"SI_Z01", 5, true, "SI_Z01.TXT", "Z01.TXT", "造成事例カード（造成）"},
    {"SI_HJN_1", 6, false, "SI_HJN.TXT", "", kTablesMissing},
    {"SI_KOUJI", 7, false, "SI_KOUJI.TXT", "", kTablesMissing},
    {"SI_KIJUN", 7, false, "SI_KIJUN.TXT", "", kTablesMissing},
    {"SI_OPT_008", 8, false, "SI_HOSEI05.TXT", "", ""},
    {"SI_YOU_1", 9, false, "SI_YOU_1.TXT", "", "要因項目設定(地域格差)の復元するファイルが存在しません！"},
    {"SI_YOU_2", 9, false, "SI_YOU_2.TXT", "", "要因項目設定(個性率)の復元するファイルが存在しません！"},
    {"SI_YOU_3", 9, false, "SI_YOU_3.TXT", "", "地域格差 比準項目の復元するファイルが存在しません！"},
    {"SI_YOU_4", 9, false, "SI_YOU_4.TXT", "", "地域格差 比準項目の復元するファイルが存在しません！"},
};

bool isAreaFactors(const RestoreMaster &m) {
    return QLatin1String(m.caller) == QLatin1String("SI_OPT_008");
}

QString transactionKind() {
    return U("取引事例");
}

} // namespace

const RestoreMaster *FindRestoreMaster(const QString &caller) {
    for (const RestoreMaster &m : kMasters)
        if (caller == QLatin1String(m.caller))
            return &m;
    return nullptr;
}

QString RestoreTextFile(const RestoreMaster &master, int fileFormat, const QString &areaCaseKind) {
    if (isAreaFactors(master))
        return areaCaseKind == transactionKind() ? U(master.file0) : QString();
    return U(fileFormat == 1 && *master.file1 ? master.file1 : master.file0);
}

QString RestoreMissingMessage(const RestoreMaster &master, int fileFormat, const QString &areaCaseKind) {
    if (isAreaFactors(master))
        return areaCaseKind + U(" の復元するファイルが存在しません！");
    if (master.caseKind)
        return (fileFormat == 1 ? U("鑑定評価システムの") : U("固定資産の")) + U(master.missing) +
               U("の復元するファイルが存在しません！");
    return U(master.missing);
}

bool RestoreTagAccepted(const RestoreMaster &master, bool zipScreen, int fileFormat, const QString &tag) {
    return CardTextTagAccepted(tag, zipScreen ? CardTextRestore::Zip : CardTextRestore::Folder, fileFormat == 1,
                               U(master.caller));
}

QString ArchivePrefix(const QString &caller, int mode, int fileFormat, const QString &areaCaseKind) {
    if (mode == 1) {
        static const char *const kCases[][3] = {{"SI_S05", "Qv固定Zip_賃貸事例", "QvZip_賃貸事例"},
                                                {"SI_T01", "Qv固定Zip_取引宅地", "QvZip_取引宅地"},
                                                {"SI_Z01", "Qv固定Zip_造成事例", "QvZip_造成事例"}};
        for (const auto &c : kCases)
            if (caller == QLatin1String(c[0]))
                return U(fileFormat == 1 ? c[2] : c[1]);
        return {};
    }
    const RestoreMaster *m = FindRestoreMaster(caller);
    if (!m)
        return {};
    if (m->caseKind)
        return fileFormat == 1 ? caller.mid(3) : caller;
    if (caller == QLatin1String("SI_HJN_1"))
        return QStringLiteral("SI_HJN");
    if (isAreaFactors(*m))
        return areaCaseKind == transactionKind() ? QStringLiteral("SI_HOSEI05") : QString();
    return caller;
}

} // namespace doza
