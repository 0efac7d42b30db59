#pragma once
// 現況図設定: the standard lots of one municipality with their four current-state drawings. It hides the screen
// that opened it and shows it again on close; the drawing tools call back into it (DrawingSlotHost).
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <array>
#include <functional>

#include "grid/GridModel.h"
#include "lots/drawings/DrawingSlots.h"
#include "maps/ui/DrawingSlotHost.h"
#include "platform/db/Database.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace doza {

class SpreadWidget;

class frmPicEntry : public QWidget, public DrawingSlotHost {
    Q_OBJECT
public:
    explicit frmPicEntry(QWidget *parent = nullptr);
    ~frmPicEntry() override;

    // The work-file number and the calling form (the form itself or its name).
    Q_INVOKABLE void Disp(const QVariantList &args);
    void Disp(long fileNo, QObject *caller, const QString &callerName);

    // DrawingSlotHost; slots 0 to 3 stand for 図面1 to 図面4.
    void SetPicFile(const QString &fileName, int slot) override;
    void ClipBrdCopy(int slot) override;
    QString GetPicName(int slot) override;
    void DelPicAll();
    // Scans into the slot under the name already written into the slot's column.
    void Scan_Start(int slot, const QString &name);
    void DispFnameLabel(int slot, int row);

    void RunTool(const QString &id);
    QAction *tool(const QString &id) const;
    void Extract();    // 抽出
    void SaveList();   // 保存
    void DropFiles(int slot, const QStringList &files);
    void ChooseListEntry(int index); // a choice in the municipality pick list
    void NumberEntered();            // Enter in the municipality number input
    int currentSlot() const { return m_slot; }
    void setCurrentSlot(int slot);
    int activeRow() const;
    GridModel &list() { return m_grid; }
    // Whether a slot's preview shows a picture.
    bool previewShown(int slot) const;

    // The file chooser (mode, start folder, pattern, caption) → the chosen path or empty; the program installs
    // its chooser (RegisterfrmPicEntry).
    using FileChooser = std::function<QString(QWidget *, int, const QString &, const QString &, const QString &)>;
    static FileChooser &fileChooser();

    QLineEdit *ImNumber1 = nullptr; // municipality number
    QLineEdit *ImText1 = nullptr;   // municipality name
    QPushButton *cmdExtract = nullptr;
    SpreadWidget *SpdList = nullptr;
    QListWidget *lstPick = nullptr;
    std::array<QLabel *, 4> Picture1{};   // preview boxes
    std::array<QLabel *, 4> lblFile{};    // file-name labels
    std::array<QLabel *, 4> lblZumen{};   // 図面1 to 図面4
    QLabel *lblLot = nullptr;             // the lot label of the active row
    QLabel *lblShosiki = nullptr;         // the format caption
    QMenu *picMenu = nullptr;             // 図面(&P), also on the right button over a drawing

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void paintCaptions();
    void drawSlot(int slot, int row);
    void clearSlot(int slot);
    void clearPreviews();
    void showRow(int row);
    void showFormatCaption();
    PicSlotList slotList();
    void openPickList();
    void setEnterDirection(int direction);
    bool openDrawingDb();
    void closeDrawingDb();
    template <class F> void withDrawingDbReleased(F &&f);
    void runCutTool(int formatNo);
    void scanCommand();
    void chooseFile();
    void openInProgram(int slot);
    void backupTicked();
    void restoreDrawings();
    void print();

    GridModel m_grid;
    Database m_drawDb;
    long m_fileNo = 0;
    int m_slot = 0;
    long m_formatNo = 1;
    QString m_iniPath;     // the program folder's GaikyoPic.ini
    QString m_workFolder;  // with a trailing separator
    QPointer<QObject> m_caller;
    QString m_callerName;
    QWidget *m_panel = nullptr;
    bool m_closed = false;
    bool m_moving = false;
};

void RegisterfrmPicEntry(frmPicEntry::FileChooser chooser);

} // namespace doza
