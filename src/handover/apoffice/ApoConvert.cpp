#include "handover/apoffice/ApoConvert.h"

#include <QCoreApplication>
#include <stdexcept>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/ImportRecord.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Runs the writes as one save: its own, committed here, or the caller's, which it joins. On its own a failure is
// shown and gives false (the lot rolled back); inside the caller's save it is thrown to the caller.
bool asOneSave(const std::function<void()> &writes) {
    LotTransaction tx;
    if (!tx.IsOutermost()) {
        writes();
        return true;
    }
    try {
        writes();
        return tx.Commit();
    } catch (const ApoRowRefused &) {
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

QString gridShiku(const GridModel &grid, int row) {
    return row <= grid.MaxRows() ? RTrimBlanks(grid.GetText(import_grid::Shiku, row)) : QString();
}

void showStatus(const ApoStatusLine &status, const QString &what) {
    if (status)
        status(QStringLiteral("ただ今、") + what + QStringLiteral("取込中・・・"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A row whose key line belongs to the lot but whose files are short or ended there: told, and the call fails
// so that nothing of the lot is written from a half-read row.
[[noreturn]] void refuseRow(const ApoLotFileSet &files) {
    MsgBox(files.RowProblem(), vbOKOnly | vbExclamation);
    throw ApoRowRefused();
}

} // namespace

LotKey ApoLotKey(double shikuNo, const QString &shikuName, const ApoLotArgs &lot) {
    return LotKey{shikuNo, RTrimBlanks(shikuName), RTrimBlanks(lot.lotNo), 0, lot.lotNo2};
}

QString ApoJoinPieces(const ApoLotRecord &rec, int first, bool trimBoth) {
    QString out;
    for (int c = first; c < first + kApoSentencePieces; ++c)
        out += trimBoth ? Trim(rec.Text(c)) : RTrimBlanks(rec.Text(c));
    return out;
}

Database &ApoOpenWorkDb(LotTransaction &tx, const QString &workFolder, const QString &fileName, ApoCreateDb create) {
    const QString path = AddBackslash(workFolder) + fileName;
    Database *db = tx.Open(path, [create](const QString &p) {
        Database made;
        create(workFile().glFileNo, p, made);
    });
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    return *db;
}

ApoConvertResult ApoScanLot(ApoLotFileSet &files, ApoLotFile keyFile, const GridModel &lotGrid, const ApoLotArgs &lot,
                            const QString &what, const ApoStatusLine &status, bool stopAtFirst,
                            const std::function<void(LotKey &)> &writeRow) {
    ApoConvertResult result;
    result.ok = asOneSave([&] {
        for (int row = 1; row <= lotGrid.MaxRows(); ++row) {
            showStatus(status, what);
            files.Next();
            const ApoLotRecord &keyRec = files.Record(keyFile);
            if (!keyRec.BelongsTo(lot.lotNo, lot.lotNo2))
                continue;
            if (!files.RowUsable())
                refuseRow(files);
            LotKey key = ApoLotKey(keyRec.Number(2), gridShiku(lotGrid, row), lot);
            writeRow(key);
            result.screenKey = key;
            ++result.written;
            if (stopAtFirst)
                return;
        }
    });
    if (!result.ok) {
        result.written = 0;
        result.screenKey = LotKey();
    }
    return result;
}

} // namespace doza
