#pragma once
// "標準宅地変換": the lots of one municipality register side by side as stored (変更前) and as they are to be
// (変更後); the ticked rows are converted across the work folder by LotKeyConversion, the whole municipality by
// MunicipalityConversion. The new values come from direct editing or from the entry tools (SI_ReName_Tools.cpp).
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/ListWidgetBox.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_ReName : public QWidget {
    Q_OBJECT
    // Openers that only know the screen by name (the preparation wizard) set it through the property.
    Q_PROPERTY(QString pr_strParent MEMBER pr_strParent)
public:
    static const QString kFormName;
    explicit SI_ReName(QWidget *parent = nullptr);
    ~SI_ReName() override;

    // The opener's form name ("SI_MENU1", "SI_WizFile", "SI_OPT_13_Key"): shown again when this screen closes.
    QString pr_strParent;
    // Sets the opener, shows the screen and loads the list on its first activation.
    Q_INVOKABLE void Disp(const QString &parent);

    void CSCmdBtn1_Click(int index);
    void SSCommand1_Click(int index);
    void RunTool(const QString &id);
    QAction *tool(const QString &id) const;

    void Disp_LotList();
    void Restore_All();
    // True when a row of the new grid is ticked; otherwise says so.
    bool AnyRowTickedOrSay();
    void Cnv_Start();
    void Cnv_Zenkaku();
    void GET_Cursol();
    // A user's edit of a cell of the new-values grid.
    void NewCellChanged(int col, int row);
    void SetAllTicks(bool on);
    bool RowTicked(int row) const;
    // Marks a new-values cell changed: red text, row ticked.
    void MarkChanged(int col, int row);

    // Entry tools.
    void Cond_Assign();
    void Prefix_Assign();
    bool Cond_Match(int row) const;
    void Cond_Apply(int row);
    void Auto_Renumber();
    void Youto_Insert();
    static QString Youto_Symbol(const QString &use);
    void cmdClear_Click(int index);
    // Pick lists and Enter navigation of the condition inputs.
    QString mst_name(int index) const;
    static int SI_ListInNo(int index);
    void Load_Name();
    void SI_SetFocus(const QString &name, int index);
    void NumberFocused(int index);
    void TextFocused(int index);
    void NumberEntered(int index);
    void ListChosen(int row);
    int ListOwner() const { return m_listOwner; }

    GridModel oldGrid; // vaSpread1(0)
    GridModel newGrid; // vaSpread1(1)
    std::array<ClaSpread, 2> spread;

    std::array<QPushButton *, 3> SSCommand1{};
    std::array<QWidget *, 3> SSPanel1{};
    std::array<QCheckBox *, 3> Check1{};
    std::array<QLineEdit *, 19> ImNumber1{};
    std::array<QLineEdit *, 16> ImText1{};
    std::array<QPushButton *, 6> CSCmdBtn1{};
    std::array<QPushButton *, 2> cmdClear{};
    std::array<SpreadWidget *, 2> vaSpread1{};
    QListWidget *List1 = nullptr;
    ListWidgetBox m_listBox{List1}; // List1 as the master fillers use it
    QLabel *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QMenu *Menu01 = nullptr;
    QAction *Menu01_01 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildListPanel();
    QWidget *buildConditionPanel();
    QWidget *buildCityPanel();
    QLineEdit *numberBox(QWidget *parent, int index);
    QLineEdit *textBox(QWidget *parent, int index, int widthTwips);
    void layOut();
    void firstActivation();
    void resetProgress();
    void rowChanged(int grid, int row);
    void cityConversion();
    QLineEdit *textBeside(int index) const;
    void showList(int left, int top, int width, int height, long color);
    // A ticked row the conversion did not convert: its old key and the new values the user gave it.
    struct UnconvertedRow {
        LotKey oldKey;
        QStringList cells; // columns 2 to the last of the new-values grid
    };
    UnconvertedRow unconverted(int row) const;
    // Steps 6 to 8 of a run; rows not converted get their new values and their tick back after the reload.
    void endConversion(const std::vector<UnconvertedRow> &failed);

    QWidget *m_buttonArea = nullptr;
    bool m_activated = false;
    bool m_closing = false;
    bool m_syncing = false;
    std::array<int, 2> m_highlight{};
    QString m_listPath;
    int m_listOwner = -1; // number input, or 100 + text input of the lot-number lists
    std::array<QString, 19> m_tags;
    std::vector<QAction *> m_tools;
};

void RegisterSI_ReName();

} // namespace doza
