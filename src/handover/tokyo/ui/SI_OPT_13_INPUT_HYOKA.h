#pragma once
// "東京都仕様-共通フォーマット" (rivuvi 鑑定評価書ＴＸＴ読込): a Tokyo common file read into a grid, one row
// per line, and the appraisal items of the ticked appraisal points imported into the open work file.
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/FocusOrder.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/import/TokyoItemImport.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_OPT_13_INPUT_HYOKA : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_13_INPUT_HYOKA(QWidget *parent = nullptr);
    ~SI_OPT_13_INPUT_HYOKA() override;

    // Prepares the screen and shows it, or closes it when the title lacks the municipality or appraiser number.
    Q_INVOKABLE void Disp();

    void Command1_Click(int index);
    void ToolbarCommand(const QString &id);
    QAction *tool(const QString &id) const;
    // The title fields as the import steps read them.
    TokyoItemTitle Title() const;

    ClsTokyoFmt2027 format;
    GridModel grid; // vaSpread1(0)
    ClaSpread spread;
    QString workPath; // ends in a separator
    long priceEraCode = 0;

    std::array<QLineEdit *, 4> ImText1{};
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QPushButton *, 3> Command1{};
    QLabel *LblMsg = nullptr;
    SpreadWidget *vaSpread1_0 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    bool prepare();
    void layOutGrid();
    void chooseFile();
    void readFile();
    void startImport();

    bool m_closing = false;
    bool m_refused = false;
    bool m_running = false;
    std::vector<QAction *> m_tools;
    ClsIME m_ime;
};

void RegisterTokyoItemImportScreen();

} // namespace doza
