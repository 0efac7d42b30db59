/*
 * Decides from a list file's name alone which maintenance screen keeps it, and builds the
 * empty-list hint from that caption. The file is never opened, and an unrecognised name yields
 * empty text all the way through.
 */
#include "settings/ListKeepers.h"

#include "common/Paths.h"

namespace doza {

QString ListKeeperCaption(const QString &path) {
    const QString name = PathNamePart(path).toLower();
    if (!name.endsWith(QLatin1String(".mdb")))
        return QString();
    // Tested before the shorter "code_" prefix, which would also match these names and give the
    // general caption.
    if (name.startsWith(QLatin1String("code_026_")))
        return QString::fromUtf16(kFactorCodeScreenCaption);
    if (name.startsWith(QLatin1String("code_")))
        return QString::fromUtf16(kGeneralCodeScreenCaption);
    if (name.startsWith(QLatin1String("sicd_")))
        return QString::fromUtf16(kLotCodeScreenCaption);
    if (name.startsWith(QLatin1String("simt_")))
        return QString::fromUtf16(kLotMasterScreenCaption);
    if (name.startsWith(QLatin1String("mst_"))) {
        bool number = false;
        // The three characters after "mst_" decide: "mst_004_13.mdb" gives 4, a code master, and
        // "mst_105_13.mdb" gives 105, a text master. Non-numeric characters there leave the
        // caption empty.
        const int no = name.mid(4, 3).toInt(&number);
        if (number)
            return QString::fromUtf16(no < 8 ? kCaseCodeScreenCaption : kCaseTextScreenCaption);
    }
    return QString();
}

QString EmptyListHint(const QString &path) {
    return EmptyListHintFor(ListKeeperCaption(path));
}

QString EmptyListHintFor(const QString &caption) {
    if (caption.isEmpty())
        return QString();
    return QStringLiteral("※このリストは未登録です。「") + caption + QStringLiteral("」で登録してください。");
}

} // namespace doza
