#pragma once
// "東京都仕様-共通フォーマット": the Bureau's file of assigned points shown in a grid, one point per row, and the
// ticked rows imported into the open work file (distributed/DistributedImport.h); the notice on opening
// (SI_OPT_13_INPUT_MSG), the display filter of the distributed columns and the deletion of the point file.
#include <QDialog>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/FocusOrder.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_OPT_13_INPUT : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_13_INPUT(QWidget *parent = nullptr);
    ~SI_OPT_13_INPUT() override;

    Q_INVOKABLE void Disp();

    void Command1_Click(int index);
    void RunToolCommand(const QString &id);
    // Click of Check1: only the distributed columns (and the tick) shown while it is ticked.
    void Check1_Click();
    void ReadDistributedFile();
    // "取込開始": the checks, the question, the run and its follow-up questions.
    void StartImport();
    QAction *tool(const QString &id) const;
    // The grid columns of the distributed items (format column + 2).
    static bool IsDistributedGridColumn(int gridColumn);

    bool returnToMenu = false;
    ClsTokyoFmt2027 format;
    GridModel grid; // vaSpread1(0)
    ClaSpread spread;

    std::array<QLineEdit *, 4> ImText1{};
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QPushButton *, 3> Command1{};
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    SpreadWidget *vaSpread1_0 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void chooseFile();
    void fillTitle();
    QString iniFile() const;

    QLabel *m_progress = nullptr; // the run's progress text
    bool m_closing = false;
    bool m_running = false;
    std::vector<QAction *> m_tools;
    ClsIME m_ime;
};

// The notice shown as the import screen opens, until its check box is left ticked.
class SI_OPT_13_INPUT_MSG : public QDialog {
    Q_OBJECT
public:
    explicit SI_OPT_13_INPUT_MSG(QWidget *parent = nullptr);
    std::array<QLabel *, 12> Label1{};
    QCheckBox *Chk = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void done(int result) override;
};

void RegisterTokyoDistributedScreen();

} // namespace doza
