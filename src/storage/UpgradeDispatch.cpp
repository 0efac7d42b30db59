#include "storage/UpgradeEngine.h"

#include <QStringList>

#include "maps/DrawingDb.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/DirectCorrectionDb.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterRefresh.h"
#include "storage/MasterDbs.h"
#include "storage/OptionDbs.h"
#include "storage/SentenceDbs.h"
#include "storage/SettingsDb.h"
#include "storage/TimeTableDbs.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

// One creation rule: the file-name endings it serves (upper case) and how it builds the file.
struct NameRule {
    QStringList endings;
    std::function<CreatorFn(const QString &fileName, long fileNo)> make;
};

// A routine of a work-folder database that takes the work-file number whose folder receives its stamp.
template <void (*F)(long, const QString &, Database &)> NameRule byNumber(QStringList endings)
{
    return {std::move(endings), [](const QString &, long fileNo) -> CreatorFn {
                return [fileNo](const QString &path, Database &db) { F(fileNo, path, db); };
            }};
}

// A routine that also takes the file name (the municipal databases, stamped under their own names).
template <void (*F)(long, const QString &, Database &, const QString &, bool)> NameRule byName(QStringList endings)
{
    return {std::move(endings), [](const QString &fileName, long fileNo) -> CreatorFn {
                return [fileName, fileNo](const QString &path, Database &db) { F(fileNo, path, db, fileName, false); };
            }};
}

// A routine that takes only the path and the database cell.
template <void (*F)(const QString &, Database &)> NameRule byPath(QStringList endings)
{
    return {std::move(endings), [](const QString &, long) -> CreatorFn { return F; }};
}

// A table routine that takes a kind name and a number besides the path.
template <void (*F)(const QString &, int, const QString &, Database &)>
NameRule byKindAndNumber(QStringList endings, const char *kind, int number)
{
    const QString k = QString::fromLatin1(kind);
    return {std::move(endings), [k, number](const QString &, long) -> CreatorFn {
                return [k, number](const QString &path, Database &db) { F(k, number, path, db); };
            }};
}

// The comparison-table routines take a kind name and an unused number, and no database cell.
template <void (*F)(const QString &, long, const QString &)> NameRule noCell(QStringList endings, const char *kind)
{
    const QString k = QString::fromLatin1(kind);
    return {std::move(endings), [k](const QString &, long) -> CreatorFn {
                return [k](const QString &path, Database &) { F(k, 0, path); };
            }};
}

NameRule byKind(QStringList endings, void (*f)(const QString &, const QString &, Database &), const char *kind)
{
    const QString k = QString::fromLatin1(kind);
    return {std::move(endings), [f, k](const QString &, long) -> CreatorFn {
                return [f, k](const QString &path, Database &db) { f(k, path, db); };
            }};
}

// In order: the first rule whose ending matches decides ("SI_S01_H" before the general "_H").
const std::vector<NameRule> &nameRules()
{
    static const std::vector<NameRule> rules = [] {
        std::vector<NameRule> r;
        r.push_back(byKind({"SI_FILE.MDB"}, CreateDb_SI_FILE, "si_file"));
        r.push_back(byNumber<CreateDb_SI_00>({"SI_00.MDB"}));
        r.push_back(byNumber<CreateDb_SI_01>({"SI_01.MDB"}));
        r.push_back(byNumber<CreateDb_SI_S01_H>({"SI_S01_H.MDB"}));
        r.push_back(byName<CreateDb_H>({"_H.MDB"}));
        r.push_back(byName<CreateDb_M>({"_M.MDB"}));
        r.push_back(byName<CreateDb_K>({"_K.MDB"}));
        r.push_back(byName<CreateDb_S>({"_S.MDB"}));
        r.push_back(byNumber<CreateDb_SI_04>({"SI_04.MDB", "SI_04_1.MDB"}));
        r.push_back(byNumber<CreateDb_SI_05>({"SI_05.MDB"}));
        r.push_back(byNumber<CreateDb_SI_06>({"SI_06.MDB"}));
        r.push_back(byNumber<CreateDb_SI_07>({"SI_07.MDB"}));
        r.push_back(byNumber<CreateDb_SI_08>({"SI_08.MDB"}));
        r.push_back(byNumber<CreateDb_SI_09>({"SI_09.MDB"}));
        r.push_back(byNumber<CreateDb_SI_10>({"SI_10.MDB"}));
        r.push_back(byNumber<CreateDb_SI_11>({"SI_11.MDB"}));
        r.push_back(byNumber<CreateDb_SI_12>({"SI_12.MDB"}));
        r.push_back(byNumber<CreateDb_SI_14>({"SI_14.MDB"}));
        r.push_back(byNumber<CreateDb_SI_PAGE>({"SI_PAGE.MDB"}));
        r.push_back(byNumber<CreateDb_SI_OPT_005>({"SI_OPT_005.MDB"}));
        r.push_back(byNumber<CreateDb_SI_OPT_006>({"SI_OPT_006.MDB"}));
        r.push_back(byNumber<CreateDb_SI_HOSEI>({"SI_HOSEI.MDB"}));
        r.push_back(byNumber<CreateDb_SI_OPT_13>({"SI_OPT_13.MDB"}));
        r.push_back(byNumber<CreateDb_SI_OPT_9>({"SI_OPT_9.MDB"}));
        r.push_back(byKind({"SI_T01.MDB"}, Create_TorihikiDB, "SI_T01"));
        r.push_back(byKind({"SI_S01.MDB"}, Create_ShuekiDB, "SI_S01"));
        r.push_back(byKind({"SI_S02.MDB"}, Create_ShuekiDB, "SI_S02"));
        r.push_back({{"SI_S05.MDB"}, [](const QString &, long) -> CreatorFn {
                         return [](const QString &path, Database &db) { Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, db); };
                     }});
        r.push_back({{"SI_Z01.MDB"}, [](const QString &, long) -> CreatorFn {
                         return [](const QString &path, Database &db) { Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, path, db); };
                     }});
        r.push_back(byPath<KJN_CreateDb>({"SI_KOUJI.MDB", "SI_KIJUN.MDB"}));
        r.push_back(noCell<CreateDb_SI_YOU_1>({"SI_YOU_1.MDB"}, "SI_YOU_1"));
        r.push_back(noCell<CreateDb_SI_YOU_2>({"SI_YOU_2.MDB"}, "SI_YOU_2"));
        r.push_back(noCell<CreateDb_SI_YOU_3>({"SI_YOU_3.MDB"}, "SI_YOU_3"));
        r.push_back(noCell<CreateDb_SI_YOU_4>({"SI_YOU_4.MDB"}, "SI_YOU_4"));
        r.push_back(noCell<CreateDb_SI_HJN>({"SI_HJN.MDB"}, "si_hjn_1"));
        r.push_back(byPath<Create_ChinryoDB>({"SI_CHIN3.MDB"}));
        r.push_back(byPath<Create_DentakuDB>({"SI_DENTAKU.MDB"}));
        r.push_back(byKindAndNumber<Create_JitenDB>({"SI_JITEN.MDB"}, "SI_JITEN", 1));
        r.push_back(byKindAndNumber<Create_JitenDB>({"SI_JITEN2.MDB"}, "SI_JITEN2", 1));
        r.push_back(byKindAndNumber<Create_KanJitenDB>({"KAN_JITEN.MDB"}, "KAN_JITEN", 1));
        r.push_back(byPath<Create_MapDB>({"SI_MAP.MDB"}));
        r.push_back(byKind({"SI_OPT_10.MDB"}, Create_MenuDB, "SI_OPT_010"));
        r.push_back(byKind({"SI_OPT_2.MDB"}, CreateDb_SI_FILE, "SI_OPT_002"));
        r.push_back({{"SI_SET_1.MDB"}, [](const QString &, long) -> CreatorFn {
                         return [](const QString &path, Database &) { CreateDb_SI_SET_1(QStringLiteral("SI_SET_1"), 0, path); };
                     }});
        r.push_back({{"GENKYOMAP.MDB"}, [](const QString &, long) -> CreatorFn {
                         return [](const QString &path, Database &) { GenkyoDB_Create(path); };
                     }});
        r.push_back(byKind({"SI_MENU1.MDB"}, Create_MenuDB, "si_MENU1"));
        return r;
    }();
    return rules;
}

// The master number n: the three characters from the fifth on, 0 when they are no number.
int masterNumber(const QString &upperName)
{
    bool ok = false;
    const int n = upperName.mid(4, 3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

CreatorFn masterCreator(int kind, int width)
{
    return [kind, width](const QString &path, Database &db) { Create_MasterDB(kind, width, path, db); };
}

// Case masters by their class and number.
CreatorFn caseMasterCreator(const QString &upper)
{
    const int n = masterNumber(upper);
    switch (MasterFileClass(upper)) {
    case 1: {
        const int w1 = BasicMasterCodeWidth(n);
        if (n == 3)
            return masterCreator(5, w1);
        if (n == 4)
            return masterCreator(2, 0);
        if (n == 6 || n == 7)
            return masterCreator(3, w1);
        return masterCreator(1, w1); // 1, 2, 5, 8 and 9
    }
    case 2: {
        static const char *const kPairs[] = {"MST_014.MDB", "MST_091.MDB", "MST_104.MDB", "MST_022.MDB", "MST_023.MDB",
                                             "MST_024.MDB", "MST_025.MDB", "MST_026.MDB", "MST_092.MDB", "MST_211.MDB",
                                             "MST_212.MDB", "MST_213.MDB", "MST_215.MDB", "MST_216.MDB", "MST_217.MDB",
                                             "MST_219.MDB"};
        for (const char *name : kPairs)
            if (upper == QLatin1String(name))
                return masterCreator(6, MasterCodeWidth(n));
        return masterCreator(4, MasterCodeWidth(n));
    }
    case 3: {
        const int kind = n == 1 ? 1 : n == 2 ? 2 : (n == 3 || n == 4) ? 3 : 0;
        if (!kind)
            return {};
        return [kind](const QString &path, Database &db) { Create_SettingDB(kind, path, db); };
    }
    default:
        return {};
    }
}

// Lot code masters: the sixth character when it is 3, 4 or 5 (per-prefecture files), else the number from
// the sixth character on.
int lotCodeNumber(const QString &upperName)
{
    const QChar c = upperName.size() > 5 ? upperName.at(5) : QChar();
    if (c == QLatin1Char('3') || c == QLatin1Char('4') || c == QLatin1Char('5'))
        return c.digitValue();
    bool ok = false;
    const int n = upperName.mid(5, 3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The rules by folder: they apply only to master folders that keep their default names.
CreatorFn folderCreator(const QString &fileName, const QString &folder)
{
    QString f = folder.toUpper().replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (f.endsWith(QLatin1Char('/')))
        f.chop(1);
    const QString upper = fileName.toUpper();
    if (f.endsWith(QLatin1String("/MST_SI"))) {
        if (upper.endsWith(QLatin1String("_C.MDB")))
            return {};
        return [](const QString &path, Database &db) { CreateTable_LotMaster(255, path, db); };
    }
    if (f.endsWith(QLatin1String("/MST")))
        return caseMasterCreator(upper);
    if (f.endsWith(QLatin1String("/BUN_SI")))
        return [](const QString &path, Database &db) { CreateDb_Bun(2, 0, path, db); };
    if (f.endsWith(QLatin1String("/BUN")))
        return [](const QString &path, Database &db) { Create_BunshoDB(2, 0, path, db); };
    if (f.endsWith(QLatin1String("/CODE_SI"))) {
        const int code = lotCodeNumber(upper);
        return [code](const QString &path, Database &db) { CreateDb_LotCode(code, path, db); };
    }
    if (f.endsWith(QLatin1String("/CODE")))
        return [](const QString &path, Database &db) { Create_CodeDB(1, 1, path, db); };
    return {};
}

} // namespace

// File-name rules are tried first, in order; folder rules only when no name rule applies. Kinds whose
// creation routine is not part of the program yet have no rule, so their files are left as they are.
CreatorFn CreatorForFile(const QString &fileName, const QString &folder, long folderCode)
{
    const QString upper = fileName.toUpper();
    for (const NameRule &rule : nameRules())
        for (const QString &ending : rule.endings)
            if (upper.endsWith(ending))
                return rule.make(fileName, folderCode);
    return folderCreator(fileName, folder);
}

} // namespace doza
