#pragma once
// One merge into a target work folder, all or nothing: every database it reads or writes is opened once and
// written inside one LotTransaction, committed as one unit at the end. A database missing from the target is
// made and written in a folder of its own under the target, and moves into the target only once the unit has
// committed; the unit carries the mark that it did, so an interrupted merge's new databases go in or go away
// with the rest at the next opening of the work folder (the schema stamps written for them with them). Picture
// files wait in a run folder of the target until the databases are written; they take their places inside the
// databases' commit, the files they replace set aside, and go back when the commit fails or is cut short.
#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "lots/LotTransaction.h"
#include "merge/MergeRowCopy.h"

namespace doza {

// Thrown when the opener refused a file: it has told the user; the merge stops with nothing changed.
struct MergeRefused {};

class MergeUnit {
public:
    MergeUnit(const QString &sourceFolder, const QString &targetFolder, long targetRow);
    ~MergeUnit(); // undoes what was not committed
    MergeUnit(const MergeUnit &) = delete;
    MergeUnit &operator=(const MergeUnit &) = delete;

    const QString &SourceFolder() const { return m_source; }
    const QString &TargetFolder() const { return m_target; }
    long TargetRow() const { return m_targetRow; }
    QString SourcePath(const QString &fileName) const;
    QString TargetPath(const QString &fileName) const;

    // The source file, null when it does not exist. MergeRefused when the opener refused it.
    Database *Source(const QString &fileName);
    // The target file, made with `create` (given the full path) when missing. MergeRefused when it could not
    // be made or opened.
    Database *Target(const QString &fileName, const std::function<void(const QString &)> &create);
    // A table-type record set of an open file kept for the whole merge.
    Recordset &Table(Database *db, const QString &table);
    // The field pairs of two tables' layouts, matched once per merge.
    const MergeFieldPairs &Fields(const QString &name, const Recordset &source, const Recordset &target);

    // The source folder's file of that plain name is copied to the target's under the same name at the commit
    // (a file there is replaced). Absent files and names with folder parts are passed over. Failures are thrown.
    void CopyPicture(const QString &name);

    // Commits every database and places the pictures as one unit. A failure is thrown after everything is put back.
    void Commit();

    // The folder under the target work folder where the pictures wait, and the one where new databases are made.
    static QString RunFolderName();
    static QString NewFilesFolderName();
    // At the opening of a work folder (and before a merge reads or writes it): an interrupted merge's unit is
    // settled, its new databases moved in when it committed and removed with their stamps when it did not, and the
    // pictures it left waiting are removed; a set-aside picture that could not go back is kept. The temporary of a
    // stamp write cut short is removed too.
    static void SettleInterrupted(const QString &workFolder);

private:
    struct Picture {
        QString staged, target;
    };
    void Undo();
    void MoveNewFilesIn() const;

    QString m_source, m_target;
    long m_targetRow;
    std::optional<LotTransaction> m_tx;
    std::map<QString, MergeFieldPairs> m_fields;
    std::vector<QString> m_created; // names of the databases made in the new-files folder
    QString m_newFolder;            // set once the first database is made there
    std::optional<QByteArray> m_stamps; // the target's stamp file before the first creation (empty: none)
    bool m_hadStamps = false;
    std::vector<Picture> m_pictures;
    QString m_stage;
    bool m_done = false;
};

} // namespace doza
