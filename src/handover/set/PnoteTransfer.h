#pragma once
// The memo-price collection program's data sets as the hand-over screens and the memo-program dialog reach
// them. The sets are written in this program's own database format; a data-set file that is an Access file
// (written by the memo program itself) is only read, through a staged copy of this program's format.
//
// PN_02_OUT and PN_03_OUT take the lots ticked in ctx.createList (lot number parts in columns 3 to 5);
// PN_02_IN and PN_03_IN those ticked in ctx.restoreList, which the dialog sets to its result list (parts in
// columns 4 to 6), with ctx.shikuNo and ctx.shiku from its conditions.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Database.h"

class QTemporaryDir;

namespace doza {

// The data set's folder: memo folder + "\data\" + the number as four digits.
QString PnoteDataSetFolder(const QString &memoFolder, long fileNo);
// A municipality's database of the data set: "PN_" + "000" + suffix ("_H.MDB", "_M.MDB", "_S.MDB", "_K.MDB").
QString PnoteDataSetFile(const QString &memoFolder, long fileNo, double shikuNo, const QString &suffix);
// The catalogue of the data sets: memo folder + "data\pn_FILE.MDB".
QString PnoteCataloguePath(const QString &memoFolder);

struct PnoteDataSetRow {
    double no = 0; // 行番号, the data set's number
    QString era;   // 和暦
    double year = 0;
    QString title;
    QString appraiser;
};
// The rows of the catalogue; empty when it is missing, or (told in the standard error box) cannot be read.
std::vector<PnoteDataSetRow> ReadPnoteCatalogue(const QString &memoFolder);

// A database of a data set opened for reading: the file itself, or for an Access file a copy of this
// program's format made with `create` in a temporary folder.
class PnoteSourceDb {
public:
    PnoteSourceDb();
    ~PnoteSourceDb();
    // False (after the opener's box, or quietly for an Access file that cannot be read) when it cannot be read.
    bool Open(const QString &path, const std::function<void(const QString &)> &create, const QString &table);
    Database db;

private:
    std::unique_ptr<QTemporaryDir> m_stage;
};

// Creation of a data set's register for a staged copy or a new target.
void CreatePnoteRegister(long fileNo, const QString &path);

} // namespace doza
