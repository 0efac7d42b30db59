#pragma once
// The prefectural import screen: a file page that names the source file and a list page whose grid holds
// the rows read from it, ticked for the store. Six modes, one per kind of source file; each mode's grid
// layout, reader and store are installed by its own module (SetPrefImportMode). Modal.
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "handover/prefecture/PrefTextImports.h"
#include "handover/prefecture/ui/PrefGridForm.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace doza {

class SI_IMP_XLS;

// 0 price-list workbook, 1 time-correction-rate workbook, 2 評価員.txt, 3 文章登録.txt, 4 収益価格.txt,
// 5 標準宅地.txt.
inline constexpr int kPrefImportModes = 6;

// What one mode does with the grid. Unset parts: a plain grid of the tick column, nothing read, nothing stored.
struct PrefImportMode {
    std::function<void(GridModel &grid)> initGrid;                   // lays out the empty grid
    std::function<void(SI_IMP_XLS &form, const QString &path)> read; // empties the grid and fills it from the file
    std::function<void(SI_IMP_XLS &form)> store;                     // stores the ticked rows
};
// Installs the mode's steps (modes 0 to 5; others are ignored) and returns the previous ones.
PrefImportMode SetPrefImportMode(int mode, PrefImportMode steps);

// The window caption and the instruction line of a mode; empty outside 0 to 5.
QString PrefImportCaption(int mode);
QString PrefImportInstruction(int mode);
// The chooser's filter number (ImportFileFilter): the workbook filter in modes 0 and 1, the text filter above.
int PrefImportFileFilter(int mode);

// The common style of the import grids: row 0 the titles, column 1 "印" a centred check box, every column
// locked, black text, odd rows RGB(245, 245, 235) and even rows white, data rows 10 and the title row 20 high.
// Column c (2 on) takes titles[c - 2] and widths[c - 2] (characters).
void SetUpPrefImportGrid(GridModel &grid, const std::vector<std::pair<QString, double>> &columns);
// Colours the data rows after a read.
void ColourPrefImportRows(GridModel &grid);

class SI_IMP_XLS : public PrefGridForm {
    Q_OBJECT
public:
    explicit SI_IMP_XLS(QWidget *parent = nullptr);
    ~SI_IMP_XLS() override;

    // Remembers the mode, sets the screen up and shows it modally.
    Q_INVOKABLE void Disp(int mode);
    // What Disp does before it shows the screen.
    void InitImportScreen(int mode);

    // The page shown (0 file, 1 list), -1 when neither.
    int visiblePage() const;
    // The lines the last reading passed over, for the store's completion.
    PrefSkippedLines &skippedLines() { return m_skipped; }

    void Command1_Click();
    void CmdNext_Click();
    void CmdBack_Click();
    void CmdOk_Click();
    void ShowWizardPage(int page);

    void LoadHiroTorikomiPath();
    void SaveHiroTorikomiPath();

    // Label1: 0 the list title, 7 the instruction line.
    std::array<QFrame *, 2> PanWiz{};
    std::map<int, QLabel *> Label2;   // 2, 3 the workbook notes
    std::map<int, QFrame *> SSPanel3; // 2, 6, 7 design panels of the workbook modes
    QGroupBox *Frame1 = nullptr;
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;

protected:
    void keep() override;

private:
    void build();
    void SetImportCaptions();
    QString iniKey() const;

    QString m_lastRead; // the path last read into the grid
    PrefSkippedLines m_skipped;
};

// Installs the six modes' steps (called by RegisterSI_IMP_XLS).
void InstallPrefImportModes();
void RegisterSI_IMP_XLS();

} // namespace doza
