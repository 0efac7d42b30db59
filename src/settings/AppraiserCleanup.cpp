#include "settings/AppraiserCleanup.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterRefresh.h"

namespace doza {

namespace {

const QString kStamp = QStringLiteral("20211111");

// Empties the fields of every row of each prefecture's appraiser master in the folder; in the default
// prefecture the row of the user's own code keeps them. `prefix` names the stamps' sections; `fileName` spells the
// masters' names as the templates install them ("%1": the prefecture's two digits), so that each is found
// without listing the folder, which a first start has only just written (any other spelling still resolves).
bool clearAppraisers(const QString &folder, const QString &prefix, const QString &fileName, const QString &table,
                     const QStringList &fields, bool onceOnly) {
    if (folder.isEmpty() || !FolderExists(folder)) {
        MsgBox(QStringLiteral("規定県コードが設定されていません！"), vbExclamation | vbOKOnly);
        return false;
    }
    // Once done for every prefecture, nothing is read at all.
    const QString ini = AddBackslash(folder) + QStringLiteral("QvSystem.ini");
    auto sectionOf = [&](int p) { return prefix + QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')); };
    std::vector<int> due;
    std::vector<ProfileValue> keys;
    for (int p = 1; p <= 47; ++p)
        keys.push_back({sectionOf(p), QStringLiteral("Ver"), QString()});
    // The 47 stamps from one read of the file: this is asked at every start.
    const QStringList stamped = onceOnly ? ReadIniValues(ini, keys) : QStringList();
    for (int p = 1; p <= 47; ++p)
        if (!onceOnly || stamped.value(p - 1) < kStamp)
            due.push_back(p);
    if (due.empty())
        return true;
    Settings_Load001();
    Settings_Load002();
    const double ownPref = defaultInfo().gaSetteiPrefCode[0];
    const double ownCode = defaultInfo().gdSetteiAppraiserCode;

    QStringList assignments;
    QVariantList blanks;
    for (const QString &f : fields) {
        assignments << f + QStringLiteral(" = ?");
        blanks << QString();
    }
    const QString update = QStringLiteral("UPDATE %1 SET %2").arg(table, assignments.join(QStringLiteral(", ")));

    // The stamps go into the file in one rewrite, also when a file fails below: a rewrite per prefecture was
    // most of the work on a fresh installation, whose masters hold no rows to clear.
    std::vector<ProfileValue> stamps;
    struct WriteStamps {
        const QString &ini;
        std::vector<ProfileValue> &stamps;
        ~WriteStamps() {
            if (!stamps.empty())
                WriteIniValues(ini, stamps);
        }
    } writeStamps{ini, stamps};
    // The masters a fresh installation copies from one template are the same bytes: a file equal to one the
    // whole update left untouched has nothing to clear either (opening each was most of a first start).
    std::vector<QByteArray> untouched;
    for (int p : due) {
        const QString section = sectionOf(p);
        const QString path = ResolvePath(AddBackslash(folder) + fileName.arg(p, 2, 10, QLatin1Char('0')));
        if (FileExists(path)) {
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            const bool known = !bytes.isEmpty() && std::find(untouched.begin(), untouched.end(), bytes) != untouched.end();
            if (!known) {
                Database db;
                // The opener has reported the failure; without the stamp the file is cleaned on a later run.
                if (!DB_Open(db, path))
                    continue;
                try {
                    if (p == ownPref)
                        db.Execute(update + QStringLiteral(" WHERE コード IS NULL OR コード <> ?"),
                                   QVariantList(blanks) << ownCode);
                    else if (db.Execute(update, blanks) == 0 && !bytes.isEmpty())
                        untouched.push_back(bytes);
                } catch (...) {
                    DB_Close(db);
                    throw;
                }
                DB_Close(db);
            }
        }
        stamps.push_back({section, QStringLiteral("Ver"), kStamp});
    }
    return true;
}

} // namespace

bool ClearCaseAppraiserInfo(int mode) {
    return clearAppraisers(
        folders().gszCaseMasterPath, QStringLiteral("mst_004_"), QStringLiteral("MST_004_%1.MDB"),
        QStringLiteral("マスタ"),
        {QStringLiteral("TEL"), QStringLiteral("住所"), QStringLiteral("自宅住所"), QStringLiteral("FAX")}, mode == -1);
}

bool ClearLotAppraiserInfo(bool onceOnly) {
    return clearAppraisers(
        folders().gszLotCodePath, QStringLiteral("sicd_4"), QStringLiteral("sicd_4%1.mdb"),
        QStringLiteral("主テーブル"),
        {QStringLiteral("項目2"), QStringLiteral("項目3"), QStringLiteral("項目8"), QStringLiteral("項目7")}, onceOnly);
}

void InstallAppraiserCleanup() {
    SetAppraiserCleanup([] {
        ClearCaseAppraiserInfo(-1);
        ClearLotAppraiserInfo(true);
    });
}

} // namespace doza
