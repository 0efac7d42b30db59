#pragma once
// The working record of the bulk area-factor input of transaction case cards (SI_OPT_008): the case list
// with the three title values of each case (use district, comparison table, class number) stored at once in
// "SI_HOSEI.MDB", the input list and the correction grid of the displayed case with its area factors, the
// case-to-area copy and the copy to every case of one class. The form binds its widgets to this record.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "grid/GridModel.h"

namespace doza {

class Database;
class LotTransaction;
class Recordset;

// The work folder's SI_HOSEI.MDB inside the scope, made when missing.
Database *OpenAreaFactorStore(LotTransaction &scope);
// One row of its 主テーブル.
struct AreaFactorRow {
    QString kind, kanri;
    double no1 = 0, no2 = 0;
    QString condition, item, content;
};
// Adds the row, or edits the one of the same key, on a table-type record set indexed by IDX1.
void PutAreaFactorRow(Recordset &rs, const AreaFactorRow &row);

class BulkAreaFactorInput {
public:
    BulkAreaFactorInput();

    // Columns of the case list vaSpread1(0).
    enum Col : int {
        kTick = 1,
        kUseDistrict = 2,
        kTableName = 3,
        kKanri1 = 4,
        kBan = 5,
        kKanri2 = 6,
        kZoning = 7,
        kPlace = 8,
        kAppraiser = 9,
        kClass = 10,
        kPrefCode = 11,
        kCityCode = 12,
        kLocation = 13,
        kLotNo = 14,
        kCaseListCols = 14,
    };
    static constexpr int kInputListCols = 10;
    static constexpr int kCaseCol = 4; // 事　例　地
    static constexpr int kAreaCol = 5; // 地域要因
    static constexpr int kRoadWidthRow = 4;

    GridModel caseList;  // vaSpread1(0)
    GridModel inputList; // vaSpread1(1)
    GridModel factor;    // vaSpread2

    // The inputs of the extraction frame and the combo boxes.
    double appraiserCode = 0; // ImNumber1(0)
    QString appraiserName;    // ImText1(0)
    int option = 0;           // Option1: 0 評価員抽出, 1 全事例表示
    QString caseKind;         // Combo1(0)
    QString classChoice;      // Combo1(1)
    QString sortOrder;        // Combo1(2)
    // Label5(0..4): 用途区域, 比準表名, 管理１, (never filled), 管理２ of the displayed case.
    std::array<QString, 5> key;
    // Whether the form is shown; a store of the displayed case needs it.
    bool visible = false;
    // Whether the input tab is shown.
    bool inputTab = false;
    int currentInputRow = 0;

    static QString kindTransaction(); // "取引事例"
    static QStringList SortOrders();

    // "Vovov.ini" of the work folder, section "SI_OPT_008".
    static QString IniFile();
    // The steps of opening the screen after it shows: settings, the title page's appraiser, the label of row
    // 42, the extraction.
    void Open();
    void LabelCommercialRow();
    void RestoreSettings();
    void WriteSettings() const;
    // The appraiser in charge of the title page when no code came from the settings.
    void TakeTitleAppraiser();
    // Text of the appraiser code in the master; empty when the code or the master is missing.
    QString AppraiserMaster() const;
    QString AppraiserNameOf(double code) const;

    void DATA_JIREI_LOAD();
    void DATA_YOUTO_LOAD();
    void DATA_YOUTO_SAVE(int col, int row);
    void SortList(const QString &order);
    // The edit commands on the case list, outside a cell being edited. Only the tick and the three title
    // columns take text; every title cell written is stored at once.
    // Whether the column takes a paste (columns 4 to 9 do not).
    static bool PasteColumn(int col);
    // Text without an inner line break fills every selected cell of a one-row selection; a text of several
    // lines is pasted as a block from the selection's first cell; a selection of several rows takes the
    // text in each of its rows over the selected columns.
    void PasteIntoList(const GridBlock &selection, const QString &text);
    // Empties the editable cells of the block and stores every title cell of it, column by column.
    void ClearListBlock(const GridBlock &selection);

    // 全印 On / Off.
    void TickAll(bool on);
    int TickedCount() const;

    // The pick lists of columns 2 and 3 as last read (entries separated by tabs).
    QString useDistrictList;
    QString tableNameList;

    // ---- The input tab.
    // Switches to the extraction tab (0) or the input tab (1), storing the displayed case first.
    void SwitchTab(int tab);
    void EnterInputTab();
    QStringList ClassList() const;
    void DATA_HOSEI_LOAD(int row);
    // The user left a row of the input list for another.
    void ChooseCase(int newRow);
    // Save_SI_HOSEI on this form: column 5 of the displayed case.
    void SaveDisplayed();
    // "事例地複写": asks, then copies column 4 into column 5. False when the user said No.
    bool CopyCaseToArea();
    // "状類一括コピー"; the number of cases written, -1 when refused or cancelled.
    int ClassCopy();
    // Prefecture 9 with 標準化補正 compared for the road width only.
    static bool RoadWidthMode();

    // What the correction grid shows for the free item rows: rebuilt when the use district or table changes.
    // Tests and the form may watch it.
    std::function<void()> hidePickList;

private:
    void layOutCaseList();
    void layOutInputList();
    void layOutFactor();
    void fillCaseRow(int row, const Recordset &cases, Recordset *values);
    GridBlock listBlock(const GridBlock &selection) const;
    void paintInputRows(int current);
    void storeTitleBlock(const GridBlock &block);
    void withTitleTable(const std::function<void(Recordset &)> &use) const;
    void storeFactorUnder(const QString &kanri1, double kanri2);
    double roadWidthOfCase(const QString &kanri1, double kanri2) const;
};

} // namespace doza
