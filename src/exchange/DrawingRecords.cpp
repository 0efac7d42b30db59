/*
 * Ties three record classes to their tables and column lists, and passes the lot record's key
 * calls on to ReadByKey and the shared ClsT_ functions.
 */
#include "exchange/DrawingRecords.h"

namespace doza {

ClsTHyotaku::ClsTHyotaku() : TableRecord("T_HYOTAKU", kHyotakuColumns, true, true) {}

// The names come from the head of kHyotakuColumns, so moving a column there changes the key as
// well as the table layout.
QStringList ClsTHyotaku::KeyNames() {
    QStringList names;
    for (int i = 0; i < kHyotakuKeyColumns; ++i)
        names << QString::fromUtf8(kHyotakuColumns[size_t(i)].name);
    return names;
}

bool ClsTHyotaku::ReadKey1(Database &obDB, const QStringList &szKey) {
    return ReadByKey(obDB, szKey);
}

bool ClsTHyotaku::InsertRecNoCode(Database &obDB) {
    return ClsT_InsertRecNoCode(obDB, *this);
}

bool ClsTHyotaku::UpdateRecNoCode(Database &obDB, const QStringList &szKey) {
    return ClsT_UpdateRecByKey(obDB, *this, szKey);
}

bool ClsTHyotaku::DeleteRecNoCode(Database &obDB, const QStringList &szKey) {
    return ClsT_DeleteRecByKey(obDB, *this, szKey);
}

ClsTVer::ClsTVer() : TableRecord("T_VER", kVerColumns, false, false) {}

ClsTFile::ClsTFile() : TableRecord("T_FILE", kFileColumns, true, false) {}

} // namespace doza
