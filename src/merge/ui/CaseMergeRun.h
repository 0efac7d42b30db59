#pragma once
// What the case copy and the drawing copy of the merge screen share: the two rows read from the row inputs, the
// status strip, and the files a copy made in the target, removed again when the copy fails.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

class GridModel;
class SI_Import;

// The source and target rows as the row inputs hold them now.
struct MergeRows {
    long source = 0;
    long target = 0;
    QString sourceFolder; // their work folders
    QString targetFolder;
};
MergeRows MergeRowsOfInputs(const SI_Import &screen);
// The source row input alone (a listing).
long SourceRowOfInput(const SI_Import &screen);
// False, after the screen's message, when the rows name no two different work folders.
bool CheckMergeRows(const MergeRows &rows);

// How many rows of the grid are marked "1".
int MarkedCount(const GridModel &grid);

// The status strip during a copy.
void MeterStart(SI_Import &screen, int count);
void MeterStep(SI_Import &screen, const QString &status);
void MeterEnd(SI_Import &screen, const QString &status);

// The target folder and files a copy made; Undo removes them again (the folder only when it is empty).
class MadeInTarget {
public:
    // Makes the folder when it does not exist.
    bool folder(const QString &path);
    void file(const QString &path) { m_files << path; }
    void Undo();

private:
    QStringList m_files;
    QString m_folder;
};

// The hook of SetCaseMergeFaultForTests; does nothing when none is set.
// True, after the opener's error box, when the source database is damaged.
bool RefusedDamagedSource(const QString &path);
void CaseMergeFaultPoint();
// Tests: called inside each copy once every row is written and before the commit (the drawing copy: after its
// picture files are in place); a throw stands for a failure at that moment.
void SetCaseMergeFaultForTests(std::function<void()> fault);

} // namespace doza
