/*
 * Builds the output lines of the requested lots in memory from three databases opened read-only,
 * closes the databases, and only then hands the list to the file writer. Two flags carry the
 * outcome past the clean-up: whether the databases opened, and whether the loop over the lots ran
 * to its end.
 */
#include "handover/lottext/TopologyOutput.h"

#include <QStringList>

#include "common/DbOpener.h"
#include "common/UncarriedTexts.h"
#include "handover/lottext/StandardLotText.h"
#include "lots/LotNavigation.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

TopologyWrite WriteTopologyText(const QString &target, const QString &registerPath, const QString &memoPath,
                                const QString &titlePath, const std::vector<LotKey> &lots) {
    QStringList lines{StandardLotHeadingLine(kTopologyLotColumns)};
    Database reg, memo, title;
    bool opened = false;
    bool read = false;
    UncarriedTexts uncarried;
    try {
        opened =
            DB_OpenReadOnly(reg, registerPath) && DB_OpenReadOnly(memo, memoPath) && DB_OpenReadOnly(title, titlePath);
        if (opened) {
            const QVariant appraiserNo = ReadTitleAppraiserNo(title);
            StandardLotReader reader(reg, &memo, &TopologyRegisterFields());
            for (const LotKey &key : lots) {
                StandardLotRows rows;
                // A lot gone from the register since the listing has no line.
                if (reader.Read(key, rows))
                    lines << TopologyLotLine(rows, appraiserNo, &uncarried,
                                             LotLabel(key.lotNo, key.lotNo1, key.lotNo2, QStringLiteral("－")));
            }
            read = true;
        }
    } catch (...) {
        // Lines gathered before the throw stay in the list; the flag keeps such a short list from
        // being written.
        read = false;
    }
    DB_Close(title);
    DB_Close(memo);
    DB_Close(reg);
    if (!opened)
        return TopologyWrite::NotOpened;
    // Asked only after a complete read. A read that broke off goes on to WriteStandardLotFile,
    // which shows its own message and writes nothing when given false.
    if (read && !uncarried.isEmpty()) {
        MsgBox(uncarried.message(QString::fromUtf16(kStandardLotFileName)), vbExclamation);
        return TopologyWrite::Failed;
    }
    return WriteStandardLotFile(target, lines, read) ? TopologyWrite::Written : TopologyWrite::Failed;
}

} // namespace doza
