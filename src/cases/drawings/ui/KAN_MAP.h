#pragma once
// "事例地の図面設定": assigns location and topographic maps to the cases of one kind. The left pane lists the
// cases (STEP 1); the right pane either offers the image files of a drawing folder (STEP 2 and 3) or shows the
// two drawings of the case in the active row. Opened by the case cards for their case (modal) and by the main
// menu without a case.
#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <map>

#include "cases/CaseDrawingStore.h"
#include "grid/GridModel.h"
#include "maps/ui/DrawingSlotHost.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeWidget;

namespace doza {

class SpreadWidget;
class frmListBox;

class KAN_MAP : public QDialog, public DrawingSlotHost {
    Q_OBJECT
public:
    explicit KAN_MAP(QWidget *parent = nullptr);
    ~KAN_MAP() override;

    // {calling form or none, case key text, case number}: with a calling form the screen opens modally on
    // that case and returns once closed; without one it is shown and returns at once.
    Q_INVOKABLE bool Disp(const QVariantList &args);

    // The drawing store of the list.
    bool DATA_LOAD();
    bool DATA_SAVE();
    void Map_LoadCase(const QString &kanri1, double kanri2);
    void Map_Del();
    void ZpfJireiDel();

    // The lists (the loading flag set while they fill).
    void JIREI_LOAD(const QString &kind, const QString &appraiser);
    void JIREI_LOAD_DispByCode(const QString &kind, const QString &kanri1, double kanri2);
    void JIREI_LOAD_SAIYO(const QString &kind, const QString &name);

    // The drawing pane of a row (0: the active row).
    void Map_Disp(int col, int row);
    // The pane buttons: 0 the selection pane, 1 the drawing pane.
    void CsCmdChange_Click(int index);
    // STEP 1 and 2 buttons by index (SSCommand1 6 and 7 as Command1 6 and 7).
    void Command1_Click(int index);
    void SSCommand1_Click(int index);
    // The picture buttons; the later commands hook in here.
    virtual void Command2_Click(int index);
    // The menu and toolbar tools by ID.
    virtual void ToolCommand(const QString &id);
    // The map tools after a kind choice or a cell move.
    void combo1_change();
    void Combo1_Click() { combo1_change(); }
    // The pick-list callback.
    void pr_fmListBox_ListEnter(const QString &line);
    // Enter in a list cell.
    void enterKey(int col, int row);
    // The file of a drawing cell selected in the file list.
    void selectFileOfCell(int col, int row);

    // DrawingSlotHost.
    void SetPicFile(const QString &fileName, int slot) override;
    void ClipBrdCopy(int slot) override;
    QString GetPicName(int slot) override;

    // The commands of the tools and picture buttons.
    void Map_Del_Select();
    void Map_CopyStart();
    void Map_SaveScale();
    void Map_Capture(const QString &id);
    void ClearNames(const QString &id);
    // The scan and paste commands with their questions (slot 1 or 2).
    void ScanCommand(int slot);
    void PasteCommand(int slot);
    void CutCommand(int index);
    void ReduceCommand();
    void JareaCommand();

    // Acquisition into a slot of the current row; the name is already in the slot's cell.
    bool GetType_BMP() const;
    QString GetPicName(int slot, int row, const QString &extension);
    void Scan_Start(int slot, const QString &name);
    void Paist_Start(int slot, const QString &name);
    void SetPicSizeIni();
    // The files dropped on a preview box (slot 1 or 2).
    void DropFiles(int slot, const class QMimeData *data);

    // The image work on the ticked rows and the captured drawings.
    void RecompressCapturedDrawings(int zu1, int zu2);
    void ConvertTickedDrawings(int mode);
    // A drawing that is not converted is named in a box, which then stands in for the completion message.
    void ReduceDrawingFiles(bool finalMessage);
    bool ZpfGrayScale(); // false: nothing ticked, or a drawing was not converted
    void RenameTickedDrawings();
    void OpenDrawingInApp(int slot);
    void OpenSelectedFileInApp();
    void ShowSelectedFileProperties();

    // The file browser.
    void ListDrawingFolder(bool paneShown = false);
    void ShowWorkFolder();
    void PickListFile();
    void FileListView(int index);
    void SortFileList(int column);

    QObject *callerForm() const { return m_caller; }
    bool hasCaller() const { return m_hasCaller; }
    QString listKind() const { return m_listKind; }
    bool drawingPaneShown() const;
    QString drawingFolder() const;
    // Whether the picture of a drawing (0, 1) shows an image.
    bool pictureShown(int index) const;
    // The settings file ("Vovov.ini" of the case folder).
    static QString settingsFile();

    GridModel grid; // vaSpread1
    SpreadWidget *vaSpread1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *ImText2[1] = {};
    QMenuBar *MenuBar = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QSplitter *Splitter = nullptr;
    QWidget *PanelBody[2] = {};
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    std::map<int, QPushButton *> Command1;
    std::map<int, QPushButton *> SSCommand1;
    std::map<int, QPushButton *> Command2;
    QLineEdit *ImNumber1[1] = {};
    QLineEdit *ImText1[1] = {};
    QGroupBox *FrameCursor = nullptr;
    QRadioButton *Option1[3] = {};
    QFrame *SSPanel3[1] = {};
    QPushButton *CsCmdChange[2] = {};
    QFrame *SSPanel2[2] = {};
    QLineEdit *ImTxtDrive = nullptr;
    QTreeWidget *ListView1 = nullptr; // the report view; the list and icon views show its rows
    QLabel *Pic[2] = {};
    QLabel *J_Map1 = nullptr;
    QLabel *J_Map2 = nullptr;
    QLabel *J_Name = nullptr;
    QLabel *J_SYOZAI = nullptr;
    QFrame *SSPanel1[2] = {};
    QLabel *picDummy = nullptr;
    QLabel *Picture1 = nullptr;
    frmListBox *pickListWindow() const { return m_pickList; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildTop(class QVBoxLayout *root);
    QWidget *buildLeftPane();
    QWidget *buildRightPane();
    QWidget *buildSelectionPane();
    QWidget *buildDrawingPane();
    void loadForm();
    void FirstActivation();
    void fillDefaults();
    void readSettings();
    void writeSettings();
    void Form_Layout();
    bool unloadSteps(); // false: the list could not be stored and the screen stays
    void toolsEnabled();
    // The cursor on the first row's 位置図, the list scrolled to its start.
    void startAtFirstRow();
    void listFilled();
    void drawPicture(int index, const QString &path);
    void clearPictures();
    void showPickList(int target);
    void hidePickList();
    int cursorDirection() const;
    void initAcquisition();
    bool noTickedRows();
    void relistAndRedraw();
    QString caseFilePath(const QString &name) const;
    // Whether the drawing file of a row's slot is named by another row or another case, so replacing it here
    // must leave the file where it is.
    bool drawingShared(const QString &name, int row, int slot) const;
    // The name the drawing of a row's slot takes when converted to `extension` (".jpg"): its own stem, or the
    // first "_2", "_3", … name that neither another case nor a file holds.
    QString convertedFreeName(const QString &stem, const QString &extension, int row, int slot) const;
    // The case's own name for a row's slot (its standard name with the extension of `sourceName`, numbered past
    // a name another case uses).
    QString ownPictureName(int slot, int row, const QString &sourceName);
    // The name a file dropped or picked from elsewhere takes in the case folder: its own, unless another case's
    // drawing has that name (copied over, that drawing would be lost): then the case's own.
    QString broughtInName(int slot, int row, const QString &sourceName);
    // Runs a conversion on the drawing of a row's slot in place; a file another case names too is converted as
    // a copy under the case's own name, which the slot then names. False when it was not converted (the slot
    // and the files as they were).
    bool convertOwnDrawing(int row, int slot, const std::function<bool(const QString &path)> &convert);
    // The name column of a slot (1: 4, 2: 5) and its scale column (12, 13).
    static int nameColumn(int slot);
    static int scaleColumn(int slot);
    // The icon of a file type in the file list, taken from the first file of the type that has one.
    QIcon typeIcon(const class QFileInfo &info, const QString &type);

    QPointer<QObject> m_caller;
    bool m_hasCaller = false;
    QString m_listKind;
    bool m_loading = false;
    bool m_activated = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_forceRefresh = false;
    QString m_lastFolder;
    QListView *m_fileIcons = nullptr;
    QStackedWidget *m_fileViews = nullptr;
    int m_fileSortColumn = -1;
    bool m_fileSortDescending = false;
    int m_pickTarget = -1;
    frmListBox *m_pickList = nullptr;
    std::map<QString, QAction *> m_tools;
    int m_lastSlot = 1;
    bool m_fileListStale = false;
    bool m_picSizesWritten = false;
    // The file list's icon of each file type (imgIco, imgIcoSmall): the shell's icon of the first file of the type.
    std::map<QString, QIcon> m_typeIcons;
};

void RegisterKAN_MAP();

} // namespace doza
