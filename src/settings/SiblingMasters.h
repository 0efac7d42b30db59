#pragma once
// The case masters of the sibling appraisal system, read and taken over into this system's own files. The
// sibling keeps them as Access files, which can be read but never written here, so taking one over converts
// it into a new file of this system's format instead of copying it.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace doza {

// The sibling system's installation folder when none is set: "Vestrel/RoDezava" under SiblingSystemRoot().
QString SiblingFolderDefault();

// Every row of a table of a master file, each as field name -> value. An Access file is read through
// foreignMdb(); any other file through this system's engine (files already converted, test fixtures).
// False, rows emptied, when the file or the table cannot be read.
bool ReadSiblingTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows);

// The layout a converted master is made with: the kind and the 内容 length that Create_MasterDB takes
// (1 code list, 2 appraisers, 3 numbered texts, 4 text list, 5 municipalities, 6 text pairs).
struct MasterLayout {
    int kind = 1;
    int itemLength = 0;
};
// The layout of case code master no (1 to 9, as kan_mst1_init makes it).
MasterLayout CaseCodeMasterLayout(int no);
// The fields of a layout, in the order the file holds them; empty for an unknown kind.
QStringList MasterLayoutFields(const MasterLayout &layout);

struct SiblingCopyResult {
    enum class Status {
        Converted,   // the target now holds every row of the source
        Unreadable,  // the source or its table "マスタ" could not be read; the target is unchanged
        OtherLayout, // the source lacks a key field of the layout; the target is unchanged
        WriteFailed, // the new file could not be made or put in place; the target is unchanged
    };
    Status status = Status::Unreadable;
    int rows = 0;
    // Rows left behind: without a key, or with a key an earlier row already holds.
    int droppedRows = 0;
    // Fields of the source outside the layout, left behind.
    QStringList droppedFields;
    bool ok() const { return status == Status::Converted; }
    // A line for the closing note: the file's name and what was left behind, empty when nothing was.
    QString note(const QString &fileName) const;
};

// Converts the table "マスタ" of the source into a new file of the layout at target. The new file is written
// under a temporary name beside the target and renamed over it, so the target is never half-written.
// Field names are matched without regard to the width of their characters.
SiblingCopyResult ConvertSiblingMaster(const QString &source, const QString &target, const MasterLayout &layout);

} // namespace doza
