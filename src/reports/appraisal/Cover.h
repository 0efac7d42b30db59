#pragma once
// The report cover of the work file (評価書表紙): the per-lot table that the first page of every report
// prints, the common values typed once above it and copied into the marked rows, and the work file's
// sentence pattern with its texts. The cover screen binds its widgets to this record; everything here runs
// without a window.
#include <QString>
#include <array>

#include "grid/GridModel.h"
#include "lots/ReportConditions.h"

namespace doza {

class CoverSheet {
public:
    static constexpr int kInputs = 18; // ImText1(0) to ImText1(17)
    static constexpr int kMarkCol = 1;
    static constexpr int kIssueNoCol = 14;
    static constexpr int kIssueDateCol = 15;
    static constexpr int kIssueNoInput = 5;
    static constexpr int kAssessorNoInput = 12;
    static constexpr int kOtherConditionsInput = 13;
    // The five pattern texts and the inputs from 13 on take several lines; so do the list columns they are
    // copied into.
    static constexpr bool MultiLineInput(int i) { return (i >= 7 && i <= 11) || i >= kOtherConditionsInput; }

    // The stored record: list (vaSpread1), ImText1, Combo1, Check1, Label_Bun.
    ReportCoverEntry entry;
    GridModel &list() { return entry.list; }
    QString &input(int i) { return entry.imText[size_t(i)]; }

    // From the settings at Layout.
    int style = 6;
    bool issueNoHere = true;   // 発行番号 typed on this screen (column 14 and the number tools shown)
    bool issueDateHere = true; // 発行年月日 typed on this screen (column 15 shown)

    bool tokyoFrameShown = false; // frame "東京都様式" (Check1 and the assessor number)
    bool autoFill = false;        // copies go to every row without asking (the Tokyo preset)
    std::array<bool, kInputs> inputEnabled{};
    bool patternEnabled = true;
    // False when the stored cover could not be read: the screen then never writes it back.
    bool loaded = false;

    CoverSheet();

    // The settings' part of the layout: the pattern of the report style, the Tokyo frame, the shown issue
    // columns, the grid's cell types and its stored column widths.
    void Layout();
    // Opening after Layout: makes "SI_10.MDB" when missing, fills the pattern texts, loads the stored
    // cover, the common values of "Vovov.ini" with their built-in values, and presets the Tokyo style.
    // False (reported to the user) when a file could not be read.
    bool Open();

    // "代入": the texts of the pattern into the purpose, type, value, conditions, relation and materials.
    void ApplyPattern();
    // The pattern's default of the item, else `current`; shows the Tokyo frame and sets Check1 by pattern.
    QString Hyosi_Set(const QString &current, const QString &pattern, const QString &item);

    // SSCommand1(index) 0 and 4 to 16 but 12: copies common values into the marked rows after asking. True
    // when something was written.
    bool CopyToMarked(int index);
    // Whether a common input's text fits the list column it is copied into (the user is told when not).
    bool InputFits(int source, const QString &text) const;
    // SSCommand1(1) and (2).
    void MarkAll(bool on);
    // True when a row is marked or the Tokyo preset is running; otherwise tells the user.
    bool RequireMarkedRows();

    // ImText1(12) as four digits ("0000" for a text that is no number); an empty text stays empty.
    void NormaliseAssessorNo();

    // ImText1(0) to (6) and (13) to (17) in the work folder's "Vovov.ini" [SI_10].
    void ReadCommonValues();
    void WriteCommonValues() const;
    // Writes the cover in one transaction; false (reported) when it failed or the cover was never loaded.
    bool Save();
    // The column layout of the list in the program's "Vovov.ini".
    void SaveColumns();

    // The pop-up menu of the list on a block: columns before the conditions and hidden columns are left
    // alone. Paste follows the selection: one row takes a line-free text into every cell or the text as a
    // block; several rows take the text's first line each.
    QString CopyBlock(const GridBlock &block) const;
    bool PasteBlock(const GridBlock &block, const QString &text);
    void ClearBlock(const GridBlock &block);

private:
    void copyColumn(int source, int col, bool everyRow);
    bool writable(int col) const;
    GridBlock clampToConditions(GridBlock block) const;
};

// The question word, source input and list column of a single copy button; null for other indexes.
struct CoverCopy {
    int button;
    const char *question;
    int source;
    int col;
};
const CoverCopy *FindCoverCopy(int button);

// Line breaks of the INI values: "@CRLF@" for the added conditions, "↓" for the inspection texts.
QString CoverIniText(int input, const QString &text);
QString CoverTextFromIni(const QString &stored);

} // namespace doza
