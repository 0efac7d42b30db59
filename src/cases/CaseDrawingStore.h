#pragma once
// The drawings of the cases: table 図形１ of "SI_MAP.MDB" in the case folder names, per case, the location map
// (位置図) and the topographic map (地形図), both bare file names of files beside the case databases. Every
// operation opens the list exclusively through the database opener and closes it before it returns.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace doza {

struct CaseKindRow;

// A kind of case that can carry drawings; its name is the 事例区分 of the rows.
struct CaseDrawingKind {
    const char16_t *name;        // "取引(宅地・見込地)"
    const CaseKindRow *row;      // its code, case file and tables
    bool offered;                // in the kind list of the drawing screen
};
std::span<const CaseDrawingKind> CaseDrawingKinds();
// Null for a name or code that is no kind of the store.
const CaseDrawingKind *CaseDrawingKindByName(const QString &name);
const CaseDrawingKind *CaseDrawingKindByCode(const QString &code);

// One row of 図形１ (管理番号２ is always 0 and not kept).
struct CaseDrawingRecord {
    QString kind;   // 事例区分
    QString kanri1; // 管理番号: the case's 管理１
    double kanri2 = 0; // 管理番号１: the case's 管理２
    QString location; // 位置図, empty when none
    QString terrain;  // 地形図, empty when none
};

// The folder's "SI_MAP.MDB" (the current case folder when empty).
QString CaseDrawingStorePath(const QString &folder = QString());
// Makes the list with Create_MapDB when it is missing. False, after a message, when it cannot be made.
bool CaseDrawing_EnsureStore(const QString &folder = QString());

// The row of a case; none when the list or the row is missing or the list cannot be opened (the opener has
// reported it then).
std::optional<CaseDrawingRecord> CaseDrawing_Read(const QString &folder, const QString &kind, const QString &kanri1,
                                                  double kanri2);
// The same from a drawing list of this layout at another path (another system's store, a staged copy).
std::optional<CaseDrawingRecord> CaseDrawing_ReadAt(const QString &path, const QString &kind, const QString &kanri1,
                                                    double kanri2);
// Writes the row of the case (edited or added), the list made first when missing. False when it could not be
// written (reported).
bool CaseDrawing_Write(const QString &folder, const CaseDrawingRecord &record);

// Standard name of a case drawing: 管理１, "-", 管理２, "_", the kind code, "位" (picture 1) or "地" (picture 2)
// and ".bmp" or ".jpg" by the scanner pixel type, or "." and the extension given. Empty for an unknown kind.
QString CaseDrawing_FileName(const QString &kind, const QString &kanri1, double kanri2, int picture,
                             const QString &extension = QString());

// The case list of the drawing screen and the kind it was loaded under (empty until something is listed).
struct CaseDrawingRow {
    QString kanri1;
    double kanri2 = 0;
    QString location;
    QString terrain;
};
struct CaseDrawingList {
    std::vector<CaseDrawingRow> rows;
    QString listKind;
};

// Fills 位置図 and 地形図 of every row from the list under the kind text (trailing blanks dropped); rows
// without a drawing row keep their values. Nothing for an empty kind or list; otherwise the kind becomes the
// list kind. False when the drawing list exists but could not be read.
bool CaseDrawing_LoadList(CaseDrawingList &list, const QString &kindText, const QString &folder = QString());
// Writes every row under the list kind, also rows without drawings. Nothing while the list kind is empty.
bool CaseDrawing_SaveList(const CaseDrawingList &list, const QString &folder = QString());
// Standard name for a row (1-based) of the list under the list kind; empty outside the list.
QString CaseDrawing_RowFileName(const CaseDrawingList &list, int picture, int row,
                                const QString &extension = QString());

// Removes the drawing rows of 取引(宅地・見込地), 賃貸事例 and 造成事例 whose case is no longer in the kind's
// case database; a kind whose files are missing is passed over and errors end only their step. The
// number of rows removed.
int CaseDrawing_RemoveOrphanRows(const QString &folder = QString());

// Names the drawing rows and the current-state drawings (GenkyoMap.MDB of the folder) use, in upper case;
// none when a list that exists cannot be read.
std::optional<QStringList> CaseDrawing_NamesInUse(const QString &folder);
// The same for one side: the case drawings of 図形１, or the current-state drawings of T_HYOTAKU. A missing
// list names nothing.
std::optional<QStringList> CaseDrawing_NamesOf(const QString &folder, bool caseDrawings, bool lotDrawings);
// Whether a drawing file is named by another case's row (any kind) or by a current-state drawing of the
// folder, so replacing it on this case must not send it to the trash. True when a list cannot be read.
bool CaseDrawing_UsedElsewhere(const QString &folder, const QString &name, const QString &kind, const QString &kanri1,
                               double kanri2);

// After the question, removes the orphan rows, then moves every picture file of the folder that no drawing
// row and no current-state drawing names to the trash, refreshes through `refreshFiles` and tells the end.
// False when the user said no. Files the trash refuses stay.
bool CaseDrawing_DeleteUnusedFiles(const QString &folder = QString(),
                                   const std::function<void()> &refreshFiles = {});

} // namespace doza
