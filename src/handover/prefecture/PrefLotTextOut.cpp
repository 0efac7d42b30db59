#include <QFileInfo>
#include <QStringList>
#include <exception>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/PrefExport.h"
#include "handover/prefecture/PrefWorkDb.h"
#include "lots/LotNavigation.h"
#include "lots/RegisterStore.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

void ExportTakuchiText(const PrefExportRequest &request) {
    if (request.lots.empty()) {
        MsgBox(U("出力対象が選択されていません。"), vbExclamation);
        return;
    }
    if (MsgBox(U("標準宅地txtを作成しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return;

    const long shikuNo = request.municipalityNo;
    const long fileNo = workFile().glFileNo;
    Database reg, memo;
    struct Closer {
        Database &a, &b;
        ~Closer() {
            DB_Close(b);
            DB_Close(a);
        }
    } closer{reg, memo};
    if (!OpenPrefWorkDb(reg, request.workFolder, RegisterDbFileName(shikuNo),
                        [fileNo](const QString &p, Database &made) {
                            CreateDb_H(fileNo, p, made, QFileInfo(p).fileName(), false);
                        }))
        return;
    if (!OpenPrefWorkDb(memo, request.workFolder, MemoPriceDbFileName(shikuNo, MemoPriceDb::M),
                        [fileNo](const QString &p, Database &made) {
                            CreateDb_M(fileNo, p, made, QFileInfo(p).fileName(), false);
                        }))
        return;

    const QString fileName = U(kStandardLotFileName);
    const QString target = AddBackslash(request.outFolder) + fileName;
    if (FileExists(target) && MsgBox(U("同名のファイルが存在します。") + fileName + U("を上書きしてもよいですか？"),
                                     vbOKCancel | vbQuestion) != vbOK)
        return;

    // Every line is made before the file is written, and the new file takes the place of an old one only
    // when it is whole: a failure leaves the old file as it was and is told, never reported as done.
    QStringList lines{StandardLotHeadingLine(kPrefLotColumns)};
    bool read = false;
    UncarriedTexts uncarried;
    QStringList missing; // ticked lots the register lacks: no line, and said
    try {
        StandardLotReader reader(reg, &memo);
        for (const LotKey &key : request.lots) {
            // The register screen opens next on the last ticked lot, found or not.
            registerEntry().registerKey = key;
            StandardLotRows rows;
            // A lot missing from the register gets no line.
            const QString label = LotLabel(key.lotNo, key.lotNo1, key.lotNo2, QStringLiteral("－"));
            if (reader.Read(key, rows))
                lines << PrefLotLine(rows, request.municipalityNo, &uncarried, label);
            else
                missing << label;
        }
        read = true;
    } catch (const DbError &e) {
        ShowErrorBox(e, reg.Name());
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()), reg.Name());
    }
    // A text the file cannot carry as it stands is named, and no file is written.
    if (read && !uncarried.isEmpty()) {
        MsgBox(uncarried.message(fileName), vbExclamation);
        return;
    }
    if (!WriteStandardLotFile(target, lines, read))
        return;
    QString done = U("標準宅地txtの出力が完了しました。") + U("（%1件）").arg(lines.size() - 1);
    if (!missing.isEmpty())
        done += QStringLiteral("\r\n") + U("台帳にない次の宅地は出力していません：") + missing.join(U("、"));
    if (MsgBox(done + QStringLiteral("\r\n\r\n") + U("出力したフォルダを開きますか？"),
               vbOKCancel | vbInformation) == vbOK)
        // The desktop opener takes no owner window.
        ExploreFolder(nullptr, request.outFolder);
}

} // namespace doza
