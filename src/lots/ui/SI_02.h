#pragma once
// The standard-lot register "標準宅地調書": one lot's register record at a time, the list of extracted lots
// beside it, the three sections of inputs, the depth-correction table and the lot's drawings. The inputs are
// made from the register item table and bound to the register screen's working record; every command,
// change of lot, map button and the closing save the lot shown first.
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "common/ReportingErrors.h"
#include "lots/LotKey.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;
class QVBoxLayout;

namespace doza {

class ClaSpread;
class GridModel;
class SpreadWidget;
class frmListBox;

class SI_02 : public QWidget {
    Q_OBJECT
public:
    explicit SI_02(QWidget *parent = nullptr);
    ~SI_02() override;

    // What leaving a lot shown under a key typed over it is for: the question names it. Saving leaves nothing:
    // 保存 writes the lot shown and stays on it.
    enum class TypedLeave { Moving, Closing, Command, Saving };

    // The form registry's call: caller (a form, its form name, or none), 標準宅地番号, 番号１, 番号２, list size, list row.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The fixed-sentence picker writes the chosen sentence into ImText1(index) and takes the font of the box.
    Q_INVOKABLE void SetImText1(int index, const QString &text);
    Q_INVOKABLE QWidget *ImText1Box(int index) const;
    void Disp(const QString &callerName, const QString &szLoadName3, double dLoadName4, double dLoadName5, int ssHyoMaxRow,
              int ssHyoRow);
    void ZpfInit();
    // b_Save -1: the lot shown is saved first.
    void ZpfSearchReDisp(qint32 b_Save, const QString &s_SearchIdx = QString());
    void SI_01_get();
    // False, the lot kept whole and still shown, when it could not be deleted.
    bool DATA_DEL();
    void ShowListRow(int row);
    // A toolbar or menu command by its tool ID.
    void ExecCommand(const QString &id);
    // The key-panel buttons CSCmdBtn1(index).
    void KeyButton(int index);
    void SelectSection(int index);
    void ApplyStyleLayout();

    // Checks, maps and drawings.
    void LoadGenkyoData();
    // The four drawings and their file names shown no more (the lot's key was cleared).
    void clearDrawings();
    void Kuma_Soutei();
    void ZpfOkuyukiCheck(double dData);
    void ZpfOkuyukiCheck_Cla_BackColor();
    void Dsp_Hjn(int index);
    void RouteSearchButton(int index);   // CmdGMap(i)
    void NearestPointButton(int index);  // cmdPointMap(i)
    void SentenceButton(int index);      // CSCmdBtn2(i)
    void FloorAreaCalculator(int index); // CSCmdTool(i)

    // Item entry.
    void pr_fmListBox_ListEnter(const QString &strList);
    int SI_ListInNo(int numberIndex) const;
    QString mst_name(int numberIndex);
    void SI_SetFocus(const QString &control, int index, int keyCode);
    void NumberEnter(int index);
    void NumberFocused(int index);

    // The calling lot screen's form name; empty when opened from the menu. The caller closes itself once this
    // screen is up, so only its name is kept.
    QString callerName() const { return m_callerName; }
    int listOwner() const { return m_listOwner; }
    int pendingRegistration() const { return m_pendingRegistration; }
    int currentSection() const { return m_section; }
    bool drawingsShown() const { return m_drawingsShown; }
    frmListBox *listBox() const;
    GridModel *listGrid() const { return m_listGrid.get(); }
    GridModel *depthGrid() const { return m_depthGrid.get(); }
    QAction *tool(const QString &id) const;

    // Controls by the screen's names; gaps of the arrays are null.
    std::vector<QLineEdit *> ImNumber1;
    std::vector<QWidget *> ImText1; // QLineEdit, or QPlainTextEdit for the remark texts
    std::vector<QCheckBox *> Chk;
    QComboBox *Cbo0 = nullptr;
    QCheckBox *SSCheck_T01_3 = nullptr;
    std::vector<QPushButton *> CSCmdBtn1, CSCmdBtn2, CmdGMap, cmdPointMap, TabTitle;
    QPushButton *CSCmdTool0 = nullptr;
    QPushButton *CSCmd_MAP = nullptr;
    std::vector<QPushButton *> PanSearchDisp;
    std::vector<QWidget *> SSPanelTab;
    std::vector<QLabel *> ImagePic, FNameLabel;
    std::map<int, QLabel *> Label1; // the caption labels the district captions address
    QLabel *Label_SONOTA_OPT_0 = nullptr;
    QLabel *KazeiYouto = nullptr;
    QLabel *OkuyukiPanel = nullptr;
    QLabel *LabelSeikei = nullptr;
    QLabel *MsgPanel_T01_2_1 = nullptr;
    QLabel *lbl_Tokyo = nullptr;
    QWidget *PanLeft = nullptr;
    QWidget *DrawingPane = nullptr;
    QWidget *AssumedLotPanel = nullptr;
    SpreadWidget *Spd = nullptr;
    SpreadWidget *fpSpread1 = nullptr;
    QSplitter *Spt = nullptr;
    QScrollArea *SSScroll1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Layout (SI_02.cpp).
    void buildToolbar(QVBoxLayout *top);
    void buildKeyPanel(QWidget *right);
    void buildSections();
    void buildDrawingPane();
    void buildListPane();
    void arrangeListPane();
    void moveListCursor(int col, int row);
    void openListPane(bool open);
    void setDrawingsShown(bool shown);
    void lockForCaller();

    // Commands (SI_02.cpp).
    bool saveLot();
    void reloadLot();
    void reloadAfterModal();
    void refreshMapWindow();
    // After a lot was loaded: its Tokyo caption and its drawings.
    void lotShown();
    void stepLot(int direction);
    void clearScreen();
    bool openNamed(const QString &screen, const QVariantList &args, bool modal);

    // Inputs (SI_02_Inputs.cpp).
    void createInputs();
    QWidget *inputWidget(int kind, int index) const;
    void writeWidget(int kind, int index);
    void inputEdited(int kind, int index);
    void numberChanged(int index);
    void textChanged(int index);
    void nameLostFocus(int textIndex);
    void numberKey(int index, int key);
    void textFocused(int index);
    void hideList(bool clearOwner);
    void updateMapTool();
    void updateGuidance();
    void updateShapeNote();
    void markIncomeArea();
    void focusInput(int kind, int index);
    static bool isKeyInput(int kind, int index);
    // With no register key the lot shown is not saved: says what is missing when the user asked for the save
    // (`asked`) or typed data since the last load. True when it told the user.
    bool warnUnsavedEntry(bool asked);
    // Data typed while the key inputs name another lot than the one shown: whether it goes into the lot shown.
    enum class TypedLot { Save, Drop, Stay };
    TypedLot leaveTypedLot(TypedLeave leave);
    // The row of the list that holds the lot, 0 when none does.
    int listRowOf(const LotKey &key) const;
    int indexOf(const std::vector<QLineEdit *> &v, const QObject *o) const;
    int textIndexOf(const QObject *o) const;

    QString m_callerName;
    int m_ssHyoMaxRow = 0;
    int m_ssHyoRow = 0;
    int m_section = 0;
    bool m_drawingsShown = false;
    bool m_backFromDrawing = false;
    bool m_closing = false;
    bool m_typed = false;                  // data typed since the last load, clear or save
    bool m_warned = false;                 // and the user has been told that no save can write it
    int m_ownMove = 0;                     // >0 while the screen itself moves the list's active cell
    int m_binding = 0;                     // >0 while the record writes into the widgets
    std::pair<int, int> m_editing{-1, -1}; // the input the user is changing
    QPointer<frmListBox> m_list;
    int m_listOwner = -1;
    ToldOnce m_listRead; // the box of a master that cannot be read, once per failing master
    int m_pendingRegistration = -1;
    QString m_masterFile;
    std::map<int, double> m_focusValue;                  // the Tag of the number inputs
    std::map<int, int> m_decimals;                       // the decimals the style gives 間口 and 奥行
    std::map<std::pair<int, int>, QLabel *> m_captionOf; // the caption label of the row of each input
    std::unique_ptr<GridModel> m_listGrid;
    std::unique_ptr<GridModel> m_depthGrid;
    std::unique_ptr<ClaSpread> m_listWrapper;
    std::map<QString, QAction *> m_tools;
    QString m_workFolder;
    QString m_picIni;
    std::vector<QString> m_drawingFiles;
};

// Puts "SI_02" into the form registry.
void RegisterSI_02();

} // namespace doza
