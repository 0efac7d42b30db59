#pragma once
// Removing a standard lot from every database of its work folder: the per-lot databases, the municipality's
// register databases, the parent/child order, the comparison rows, the drawings and the lot's own
// direct-method case card.
#include <QString>
#include <QVariant>

namespace doza {

// How the rows of a lot are found in the tables of one database. Each shape has a marker field; only
// tables that have it are touched.
enum LotKeyShape : int {
    keyShapeLot = 0,          // 標準宅地番号: the five parts of the lot key
    keyShapeComparison = 2,   // 管理番号: the lot as the target of the correction rows (種類 '対象地')
    keyShapeLotAndParent = 3, // 標準宅地番号: the lot's rows, then the rows whose parent key is the lot
    keyShapeDrawing = 4,      // F_NUMBER1: the lot key in the drawing database's fields
    keyShapeCase = 5,         // 管理１: a case key (text, number)
    keyShapeTargetLot = 6,    // 対象地番号: the same case key as the target of the correction rows
};

// The complete deletion below on the current work file's folder (data folder + "/" + the work-file number as
// "0000"), the tree's saved copy SI_04_1.MDB included: one unit, nothing deleted when it returns false.
bool DeleteLotEverywhere(const QString &dataFolder, double shikuNo, const QString &shiku, const QString &lotNo,
                         double lotNo1, double lotNo2);

// The complete deletion of a lot from its work folder (no trailing separator needed): the lot's direct-method card
// when its income approach names one, then the register files, the parent/child tree (the lot and the rows whose
// parent it is), the per-lot databases, the correction rows, the price summary, the drawing rows and the two option
// databases, all committed as one unit, so that a failure or a kill leaves every file as it was or every file
// without the lot. Missing databases are passed over. False, nothing deleted, when a file could not be opened (the
// opener has told the user) or a deletion failed (the error box is shown with the file).
bool DeleteLotCompletely(const QString &workFolder, double shikuNo, const QString &shiku, const QString &lotNo,
                         double lotNo1, double lotNo2);

// Deletes the rows of one key from every visible table of the database that has the shape's marker field,
// in one transaction. Shapes 0 to 4 take the five parts of the lot key; shapes 5 and 6 only the first two
// values (case text, case number). False when the file does not exist or could not be opened (the opener
// has told the user); failures while deleting are thrown after the file's changes are rolled back.
bool DeleteLotRows(const QString &path, const QVariant &key1, const QVariant &key2, const QVariant &key3,
                   const QVariant &key4, const QVariant &key5, int shape);

// When the lot's income approach uses the direct method (SI_06.MDB, 算定方法 = 1), deletes its own case
// card from SI_S01.MDB and its comparison rows from SI_S01_H.MDB. True when it did so.
bool Del_SI_06_S01_Card(const QString &workFolder, double shikuNo, const QString &shiku, const QString &lotNo,
                        double lotNo1, double lotNo2);

} // namespace doza
