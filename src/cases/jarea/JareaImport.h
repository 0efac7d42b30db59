#pragma once
// The JAREA drawing sets: one ZIP per case ("A12-3.zip") holding a folder of the same base with the case data
// (base "-04.csv"), the location map (base "-05.png") and the topographic map (base "-06.png"). The import
// puts the maps into the drawing slots of the ticked rows of the case-site drawing list and, for
// transaction cases, takes the chosen case data over into the case database.
#include <QString>

namespace doza {

// The case-site drawing list as the import sees it: data rows 1 to rows(), columns by number (2 管理１,
// 3 管理２, 4 位置図, 5 地形図, 6/7 case number text/number, 8 place, 10 latitude, 11 longitude).
class JareaCaseList {
public:
    virtual ~JareaCaseList() = default;
    virtual int rows() const = 0;
    virtual bool ticked(int row) const = 0;
    virtual QString cell(int column, int row) const = 0;
    virtual void setCell(int column, int row, const QString &text) = 0;
};

// What the import dialog chose.
struct JareaImportOptions {
    QString zipFolder;
    QString slot1Choice; // "位置図", "地形図" or "取込まない": which drawing of the set goes into slot 1
    QString slot2Choice;
    double slot1Scale = 0; // 図面縮尺 １／n of the drawing set into slot 1
    double slot2Scale = 0;
    bool keyByCaseNumber = true; // 事例番号（スキーム）; else 管理番号
    bool grey = true;
    bool coordinates = true;
    bool note1 = false, note2 = false, note3 = false, note4 = false;
    bool place = false; // 所在地（市区町村ｺｰﾄﾞ+県ｺｰﾄﾞ+所在地+地番)
    bool anyText() const { return coordinates || note1 || note2 || note3 || note4 || place; }
};

// The choices of the combos.
QString JareaChoiceLocation();  // "位置図"
QString JareaChoiceTerrain();   // "地形図"
QString JareaChoiceNone();      // "取込まない"

// The ZIP name of a key: the text, "-", the number written the shortest way, ".zip".
QString JareaZipName(const QString &keyText, double keyNumber);

// Takes the case data of an attribute file over into the transaction case of the row (管理１ column 2,
// 管理２ column 3) and into the row, as the options choose. A missing case database, an unreadable or empty
// file end it silently.
void JAREA_ReadAttributes(const QString &csvPath, JareaCaseList &list, int row, const JareaImportOptions &options);

// Copies one ZIP into the staging folder (emptied first, or made) and unpacks it there. False, after its
// message, when the ZIP is missing or cannot be unpacked, or when a retry prompt was cancelled.
bool UnzipToStaging( const QString &zipFolder, const QString &zipName, const QString &stagingFolder);

// Puts one PNG of a set into a slot: copied into the case folder, turned into a JPEG beside it (the copy goes
// to the trash), the JPEG's name into the cell, grey when the options say so. Nothing changes in the list when
// the conversion fails (the PNG copy stays).
void SetJareaDrawing(const QString &source, const QString &target, int column, int row, JareaCaseList &list,
                     bool grey);

// The run over the ticked rows with the options already chosen (the dialog and its question come first).
// `kindText` is the kind box of the screen. False when it stopped: the staging folder "TMP" of the program
// folder could not be made (its message shown) or a ZIP could not be unpacked; the rows before stay imported.
bool JareaImport_Run(JareaCaseList &list, const QString &kindText, const JareaImportOptions &options);

} // namespace doza
