// The commands of the drawing screen's menus, toolbar and picture buttons: their checks and questions, the
// clear of drawing names, the map capture take-over, the recycle-bin move of listed files and the scales
// written into the case cards on leaving.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "cases/CaseDrawingStore.h"
#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "cases/jarea/ui/KAN_JAREA_IMP.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/ReportingErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "maps/MapCaptureResult.h"
#include "maps/ScanSettings.h"
#include "maps/ui/FrmDlgScanOpt.h"
#include "maps/ui/KAN_MAP_Disp.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

// Turns action ids and button indexes into work on the active or ticked rows of one shared grid.
// ToolCommand and Command2_Click are the entry points; the methods behind them check the rows, ask
// the user and then change cells, files or both. Slot 1 stands for the location map and slot 2 for
// the terrain map, and nameColumn and scaleColumn turn a slot into its grid columns. Capture, scan
// and paste ask drawingShared before settling on a file name, so one case does not write over
// another's picture. Map_SaveScale runs before the screen closes, since it reads the scales out of
// the grid.
const QString kT01 = QStringLiteral("取引(宅地・見込地)");
const QString kS05 = QStringLiteral("賃貸事例");
const QString kZ01 = QStringLiteral("造成事例");

// Where the map capture and the scales of a list kind go.
struct CaseCardTables {
    // File name without a folder; caseFilePath puts the case folder in front of it.
    QString db;
    QString header;
    // The table whose rows hold one value each, found by case, page and item number; putCaseValue
    // writes to it.
    QString values;
    int page;
    // Page and item numbers are part of the row key. Map_SaveScale stores the location scale under
    // item12 and the terrain scale under item13, so a wrong number here would overwrite a
    // different value of the card.
    int item12;
    int item13;
};
// Returns a pointer to a function-local static, so the caller may keep it and must not delete it.
// A kind outside the three gives nullptr, which callers have to test: Map_Capture then passes
// empty names, Map_SaveScale gives up.
const CaseCardTables *cardTablesOf(const QString &kind) {
    static const CaseCardTables kT{QStringLiteral("SI_T01.MDB"), QStringLiteral("取引宅地１"),
                                   QStringLiteral("取引宅地２"), 3, 22, 23};
    static const CaseCardTables kS{QStringLiteral("SI_S05.MDB"), QStringLiteral("賃貸事例１"),
                                   QStringLiteral("賃貸事例２"), 2, 23, 24};
    static const CaseCardTables kZ{QStringLiteral("SI_Z01.MDB"), QStringLiteral("造成１"), QStringLiteral("造成２"), 3,
                                   15, 16};
    if (kind == kT01)
        return &kT;
    if (kind == kS05)
        return &kS;
    if (kind == kZ01)
        return &kZ;
    return nullptr;
}

// Has to know the same kinds as cardTablesOf. The session belongs to the card module and is not
// owned here.
CaseCardSession *cardSessionOf(const QString &kind) {
    if (kind == kT01)
        return &transactionCardSession();
    if (kind == kS05)
        return &rentalCardSession();
    if (kind == kZ01)
        return &developmentCardSession();
    return nullptr;
}

// Edits the value row of the key or adds it.
void putCaseValue(Database &db, const QString &table, const QString &kanri1, double kanri2, int page, int item,
                  double value) {
    // The order of the key must follow the order of the placeholders. In the update the value
    // comes first and the key after it; in the insert the key comes first and the value last.
    const QVariantList key{kanri1, kanri2, page, item};
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 値 FROM [%1] WHERE 管理１=? AND 管理２=? AND 頁番号=? AND 値番号=?").arg(table),
        RecordsetType::Snapshot, key);
    // The answer is kept and the recordset closed before the same table is written to. For a 取引
    // case with location scale 2500, the key ends in page 3, item 22: an existing row gets 値 =
    // 2500, otherwise a new row is added.
    const bool found = !rs.IsEOF();
    rs.Close();
    if (found)
        db.Execute(QStringLiteral("UPDATE [%1] SET 値=? WHERE 管理１=? AND 管理２=? AND 頁番号=? AND 値番号=?").arg(table),
                   QVariantList{value} + key);
    else
        db.Execute(QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(table),
                   key + QVariantList{value});
}

// The name with its extension replaced (a name without one gets it).
QString ChangeExtension(const QString &name, const QString &extension) {
    // The last dot counts, so "a.b.jpg" with "bmp" becomes "a.b.bmp", while "map" becomes
    // "map.bmp". A dot in a folder part would be taken as well, so pass a bare file name.
    const int dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + u'.' + extension;
}

// The grid as the JAREA import sees it.
class GridJareaList : public JareaCaseList {
public:
    // Holds a reference, not a copy: what the import writes through setCell lands in the screen's
    // own grid, and the grid must outlive this object.
    explicit GridJareaList(GridModel &grid) : m_grid(grid) {}
    int rows() const override { return m_grid.MaxRows(); }
    // The tick is stored as text; an empty cell reads as 0 and counts as not ticked.
    bool ticked(int row) const override { return Val(m_grid.GetText(CaseMapCol::Tick, row)) != 0; }
    QString cell(int column, int row) const override { return m_grid.GetText(column, row); }
    void setCell(int column, int row, const QString &text) override { m_grid.SetText(column, row, text); }

private:
    GridModel &m_grid;
};

} // namespace

// Any slot other than 2 is treated as the location map; scaleColumn follows the same rule, so the
// name and the scale of a slot stay paired.
int KAN_MAP::nameColumn(int slot) {
    return slot == 2 ? CaseMapCol::Terrain : CaseMapCol::Location;
}

int KAN_MAP::scaleColumn(int slot) {
    return slot == 2 ? CaseMapCol::TerrainScale : CaseMapCol::LocationScale;
}

QString KAN_MAP::caseFilePath(const QString &name) const {
    return AddBackslash(JireiDB_Folder()) + name;
}

// Tells whether another cell or another case uses the file. The grid is searched first, since it
// can hold names not yet stored, and both columns are compared because one file may serve as
// location map here and terrain map there. Then the stored lists are asked, with the kind and
// numbers of this row to identify the asking case. A blank name equals any other blank cell and so
// counts as shared.
bool KAN_MAP::drawingShared(const QString &name, int row, int slot) const {
    const QString wanted = name.trimmed();
    for (int r = 1; r <= grid.MaxRows(); ++r)
        for (int s = 1; s <= 2; ++s)
            if ((r != row || s != slot) && grid.GetText(nameColumn(s), r).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
    return CaseDrawing_UsedElsewhere(JireiDB_Folder(), wanted, m_listKind, grid.GetText(CaseMapCol::Kanri1, row),
                                     Val(grid.GetText(CaseMapCol::Kanri2, row)));
}

void KAN_MAP::ToolCommand(const QString &id) {
    // A disabled action is refused here too, so a direct call with its id cannot get round the
    // state of the menu. An id without an action passes this test and is sorted out by the
    // branches below.
    if (QAction *action = m_tools.count(id) ? m_tools.at(id) : nullptr; action && !action->isEnabled())
        return;
    if (id == u"ID_戻る") {
        // Errors are swallowed so that a failed save of the scales cannot keep the user from
        // leaving. It must come before close(), while the grid still holds the rows.
        ignoringErrors([&] { Map_SaveScale(); });
        close();
    } else if (id == u"ID_FD複写") {
        // What the list shows and the file do not part: a list that cannot be stored stops each of these.
        if (DATA_SAVE())
            Map_CopyStart();
    } else if (id == u"ID_FD復元") {
        if (!DATA_SAVE())
            return;
        // The restore screen is modal, so the two loads below run after it has closed and show the
        // restored state. Edits had to be stored first, because these loads replace what the grid
        // holds.
        ScreenOpenRequest rest{QStringLiteral("KAN_MAP_rest"), {}};
        rest.modal = true;
        OpenScreen(rest);
        JIREI_LOAD(Combo1->currentText(), QString());
        DATA_LOAD();
    } else if (id == u"ID_未設定ファイルの削除") {
        if (DATA_SAVE())
            Map_Del();
    } else if (id == u"ID_スキャナー設定") {
        FrmDlgScanOpt dialog(this);
        dialog.Disp();
    } else if (id == u"ID_図面ﾌｧｲﾙｻｲｽﾞ縮小") {
        ReduceCommand();
    } else if (id == u"ID_BMPをJPGへ") {
        ConvertTickedDrawings(1);
    } else if (id == u"ID_JPGをBMPへ") {
        ConvertTickedDrawings(2);
    } else if (id == u"ID_TIFFをBMPへ") {
        ConvertTickedDrawings(3);
    } else if (id == u"ID_TIFFをJPGへ") {
        ConvertTickedDrawings(4);
    } else if (id == u"ID_図面名変更") {
        RenameTickedDrawings();
    } else if (id == u"ID_地図表示" || id == u"ID_賃貸(大)地図表示") {
        // Both ids share one method; the id is passed on because it helps choose between the
        // normal and the large capture screen.
        Map_Capture(id);
    } else if (id == u"ID_地図ｸﾞﾚｰｽｹｰﾙ") {
        // Grey conversion, then the reduction without its own end message.
        if (TickedRows(grid, CaseMapCol::Tick).empty()) {
            noTickedRows();
            return;
        }
        // A false result from the grey conversion skips the reduction.
        if (ZpfGrayScale())
            ReduceDrawingFiles(false);
    } else if (id == u"ID_JAREA取込") {
        JareaCommand();
    } else if (id == u"ID_位置図名と地形図名ｸﾘｱ" || id == u"ID_位置図名ｸﾘｱ" || id == u"ID_地形図名ｸﾘｱ") {
        ClearNames(id);
    }
}

// Buttons that exist once per slot come in pairs, and subtracting a base gives the slot: 8 and 9
// less 7, 13 and 14 less 12, 15 and 16 less 14 give 1 and 2. A renumbered button needs its base
// changed as well. Indexes without a case do nothing.
void KAN_MAP::Command2_Click(int index) {
    switch (index) {
    case 0:
        ShowSelectedFileProperties();
        break;
    case 1:
        // The flag is set before the listing so that the folder is read anew; the deletion of
        // selected files does the same.
        m_fileListStale = true;
        ListDrawingFolder();
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        FileListView(index);
        break;
    case 8:
    case 9:
        OpenDrawingInApp(index - 7);
        break;
    case 10:
    case 11:
        Map_Disp(0, 0);
        break;
    case 13:
    case 14:
        ScanCommand(index - 12);
        break;
    case 15:
    case 16:
        PasteCommand(index - 14);
        break;
    case 17:
    case 18:
    case 19:
        CutCommand(index);
        break;
    case 20:
        OpenSelectedFileInApp();
        break;
    case 23:
        Map_Del_Select();
        break;
    default:
        break;
    }
}

void KAN_MAP::ReduceCommand() {
    const ScanSettings settings = ScanSettings_Read();
    // Text that holds no number reads as 0 and is refused below, as is 14.9, which is cut to 14.
    // Accepted values run from 15 to 100 inclusive.
    const int quality = int(Val(settings.quality));
    if (quality < 15 || quality > 100) {
        MsgBox(QStringLiteral("メニューバーの[スキャナ等設定]にある\nクオリティー設定を行ってください。\n"), vbExclamation);
        return;
    }
    if (MsgBox(VbFormat(quality, QStringLiteral("##0")) + QStringLiteral("％のクオリティーにて\n") +
                   QStringLiteral("ﾌｧｲﾙｻｲｽﾞを縮小しても良いですか？\n※一度、縮小すると元には戻りません\n"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    // True asks for the end message, which the grey-scale command suppresses by passing false.
    ReduceDrawingFiles(true);
}

void KAN_MAP::JareaCommand() {
    if (TickedRows(grid, CaseMapCol::Tick).empty()) {
        MsgBox(QStringLiteral("事例を呼び出し、\n取込する事例の印欄に、チェックを入れてください。\n\n"
                              "※[全ON]にて、表示された事例全てにチェックを入れても\n"
                              "　指定された場所に図面が存在しない場合は\n　処理は実行されません。\n"),
               vbInformation);
        return;
    }
    // The adapter lives on this stack frame, so it is valid just for the duration of the import
    // call. The callback lets the import refresh the file list and the pictures without knowing
    // this screen.
    GridJareaList list(grid);
    ImportJareaDrawings(this, list, Combo1->currentText(), [this] { relistAndRedraw(); });
}

void KAN_MAP::ClearNames(const QString &id) {
    // Each flag excludes the other map's own command, so the combined id leaves both true. 位置図名ｸﾘｱ
    // gives location true and terrain false.
    const bool location = id != u"ID_地形図名ｸﾘｱ";
    const bool terrain = id != u"ID_位置図名ｸﾘｱ";
    // The row numbers are collected before the question and the loop, so clearing the ticks while
    // looping does not disturb the iteration.
    const std::vector<int> rows = TickedRows(grid, CaseMapCol::Tick);
    if (rows.empty()) {
        MsgBox(QStringLiteral("印欄にチェックを入れてください。"), vbInformation);
        return;
    }
    const QString what = location && terrain ? QStringLiteral("位置図と地形図")
                         : location           ? QStringLiteral("位置図")
                                              : QStringLiteral("地形図");
    if (MsgBox(QStringLiteral("印の入っている事例の") + what + QStringLiteral("をクリアしても良いですか？"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    for (int row : rows) {
        // The tick goes with the name, so a second click on a clear command does not take the same
        // rows again. Just the cells are emptied; the picture files stay in the folder.
        grid.SetText(CaseMapCol::Tick, row, QStringLiteral("0"));
        if (location)
            grid.SetText(CaseMapCol::Location, row, QString());
        if (terrain)
            grid.SetText(CaseMapCol::Terrain, row, QString());
        // The pictures on display belong to the active row, so they are emptied just when that row
        // was cleared. The file selection is then brought in line with the cell that is now blank.
        if (row == grid.ActiveRow()) {
            if (location)
                Pic[0]->setPixmap(QPixmap());
            if (terrain)
                Pic[1]->setPixmap(QPixmap());
            selectFileOfCell(grid.ActiveCol(), row);
        }
    }
}

// Opens the modal capture screen for the active case and takes over what it left behind: first the
// position, then up to two temporary images. The images pass through takeOver, which asks about an
// existing file, settles the name and fills the cells. A cancelled capture leaves zeros in the
// result and changes nothing.
void KAN_MAP::Map_Capture(const QString &id) {
    int row = grid.ActiveRow();
    if (row < 1)
        return;
    const QString kanri1 = grid.GetText(CaseMapCol::Kanri1, row);
    const double kanri2 = Val(grid.GetText(CaseMapCol::Kanri2, row));
    const QString kind = m_listKind;
    // The large screen needs both the rental kind and the large command; the same command on
    // another kind opens the normal screen.
    const bool large = kind == kS05 && id == u"ID_賃貸(大)地図表示";
    const CaseCardTables *tables = cardTablesOf(kind);
    // The result is shared state. Without this reset, a cancelled capture would hand back the
    // images and position of the one before.
    LastMapCapture() = {};
    ScreenOpenRequest capture{large ? QStringLiteral("FrmMapCaptureL") : QStringLiteral("FrmMapCapture"),
                              {QVariant::fromValue<QObject *>(this), kanri1, kanri2, tables ? tables->db : QString(),
                               tables ? tables->header : QString(), tables ? tables->values : QString()}};
    capture.modal = true;
    OpenScreen(capture);
    // Copied at once, so the rest of the method works on fixed values even if the shared result
    // changes again.
    const MapCaptureResult result = LastMapCapture();
    // The capture screen was given this object, so the row count is checked again before writing.
    // The position is taken over even when no image was captured; a latitude of 0 or a longitude
    // of 0 or less leaves its cell as it was.
    if (row <= grid.MaxRows()) {
        if (result.pu_lat != 0)
            grid.SetText(CaseMapCol::Latitude, row, CStr(result.pu_lat));
        if (result.pu_lon > 0)
            grid.SetText(CaseMapCol::Longitude, row, CStr(result.pu_lon));
    }
    if (result.pu_zu1 == 0 && result.pu_zu2 == 0)
        return;
    // The row is read afresh for the images, since the active row may have moved while the capture
    // screen was open.
    row = grid.ActiveRow();
    if (row < 1 || row > grid.MaxRows())
        return;
    const bool both = result.pu_zu1 != 0 && result.pu_zu2 != 0;
    // The answer to the combined question, when it was asked: it decides the topographic map too.
    int combined = 0;
    // Whether the captured image went into the slot.
    auto takeOver = [&](int slot, const QString &tmpName, const QString &ownQuestion, int zoom) {
        const QString tmp = caseFilePath(tmpName);
        if (!FileExists(tmp))
            return false;
        const int col = nameColumn(slot);
        const QString old = grid.GetText(col, row).trimmed();
        // Without an old name, or when its file is gone, nothing would be lost, so no question is
        // asked.
        if (!old.isEmpty() && FileExists(caseFilePath(old))) {
            int answer = 0;
            // With two images one answer serves both. If the location map had no old file,
            // combined is still 0 here and the terrain map asks for itself.
            if (slot == 2 && both && combined != 0)
                answer = combined;
            else {
                answer = MsgBox(both ? QStringLiteral("位置図･地形図画像ファイルを置き換えてよろしいですか？") : ownQuestion,
                                vbYesNo | vbQuestion);
                if (both)
                    combined = answer;
            }
            if (answer != vbYes)
                return false;
            // The old file is deleted just when no other case names it; otherwise that case would
            // lose its picture.
            if (!drawingShared(old, row, slot))
                ShellDelete(caseFilePath(old), kShellDeleteFlags);
        }
        QString name = GetPicName(slot);
        if (name.isEmpty())
            return false;
        // The standard name another case names too (older data) is not written over: the case takes its own.
        if (drawingShared(name, row, slot))
            name = ownPictureName(slot, row, name);
        // The file is put in place before the cells are filled and the drawing pane is shown, so
        // the display finds it under its new name.
        RenameQuiet(caseFilePath(name), tmp);
        grid.SetText(col, row, name);
        grid.SetText(scaleColumn(slot), row, CStr(zoom));
        CsCmdChange_Click(1);
        return true;
    };
    // The location map must go first, because its answer may settle the terrain map's question.
    // The && keeps takeOver from running for an image that was not captured.
    const bool location = result.pu_zu1 != 0 &&
                          takeOver(1, QStringLiteral("Tmp_位置図.bmp"),
                                   QStringLiteral("位置図画像ファイルを置き換えてよろしいですか？"), result.pu_zoom1);
    const bool terrain = result.pu_zu2 != 0 &&
                         takeOver(2, QStringLiteral("Tmp_地形図.bmp"),
                                  QStringLiteral("地形図画像ファイルを置き換えてよろしいですか？"), result.pu_zoom2);
    // Only the images just taken are re-encoded: a drawing the user chose to keep stays as it is.
    RecompressCapturedDrawings(location ? 1 : 0, terrain ? 1 : 0);
    CsCmdChange_Click(1);
}

void KAN_MAP::Map_CopyStart() {
    if (TickedRows(grid, CaseMapCol::Tick).empty()) {
        MsgBox(QStringLiteral("対象データが選択されていません。\n『印』にﾁｪｯｸを入れてください。\n"), vbExclamation);
        return;
    }
    // The copy screen receives this object, so it can work on the ticked rows held here.
    ScreenOpenRequest copy{QStringLiteral("KAN_MAP_copy"), {QVariant::fromValue<QObject *>(this)}};
    copy.modal = true;
    OpenScreen(copy);
}

void KAN_MAP::ScanCommand(int slot) {
    const int row = grid.ActiveRow();
    if (row < 1 || row > grid.MaxRows()) {
        MsgBox(QStringLiteral("先に事例を呼び出して、\nスキャンする事例にカーソルをあわせてください。\n"), vbInformation);
        return;
    }
    const int col = nameColumn(slot);
    QString name = grid.GetText(col, row);
    // The extension follows the scan setting, not the old file: with BMP off, "A12.tif" becomes
    // "A12.jpg". A blank cell takes the standard name instead.
    const QString extension = GetType_BMP() ? QStringLiteral("bmp") : QStringLiteral("jpg");
    name = name.isEmpty() ? GetPicName(slot, row, QString()) : ChangeExtension(name, extension);
    // A name another case also uses (an earlier version copied pictures under their own names) is not
    // written over: the scan takes the case's standard name.
    if (drawingShared(name, row, slot))
        name = ownPictureName(slot, row, name);
    if (MsgBox(name + QStringLiteral(" の名前でスキャンしても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    // The cells are filled after the user agreed and before the scan starts. The old scale
    // belonged to the replaced picture and is emptied; an empty scale reads as 0, so Map_SaveScale
    // passes it over.
    grid.SetText(col, row, name);
    grid.SetText(scaleColumn(slot), row, QString());
    Scan_Start(slot, name);
}

void KAN_MAP::PasteCommand(int slot) {
    const int row = grid.ActiveRow();
    if (row < 1 || row > grid.MaxRows()) {
        MsgBox(QStringLiteral("先に事例を呼び出して、\n貼り付ける事例にカーソルをあわせてください。\n"), vbInformation);
        return;
    }
    // Text or files on the clipboard give a null image and end here, before a name is chosen or a
    // cell is touched.
    if (QGuiApplication::clipboard()->image().isNull()) {
        MsgBox(QStringLiteral("貼り付けるデータがありませんでした。"), vbInformation);
        return;
    }
    const int col = nameColumn(slot);
    QString name = grid.GetText(col, row);
    if (name.isEmpty())
        name = GetPicName(slot, row, QString());
    else
        name = ChangeExtension(name, QFileInfo(name).suffix().toUpper() == u"BMP" ? QStringLiteral("bmp")
                                                                                  : QStringLiteral("jpg"));
    if (drawingShared(name, row, slot)) // as the scan
        name = ownPictureName(slot, row, name);
    if (MsgBox(name + QStringLiteral(" の名前で貼り付けても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    grid.SetText(col, row, name);
    grid.SetText(scaleColumn(slot), row, QString());
    Paist_Start(slot, name);
}

void KAN_MAP::CutCommand(int index) {
    if (grid.MaxRows() < 1) {
        MsgBox(QStringLiteral("事例を呼び出して、キャプチャーする事例に\nカーソルを移動してください。\n"), vbInformation);
        return;
    }
    // Button 17 gives layout 101 and 18 gives 103, both for slot 1; 19 gives 102 for slot 2.
    const int layout = index == 17 ? 101 : index == 18 ? 103 : 102;
    const int slot = index == 19 ? 2 : 1;
    // The name comes from the label above the picture, so the tool works on the drawing on display
    // rather than on the current text of the grid cell.
    const QString file = caseFilePath((slot == 1 ? J_Map1 : J_Map2)->text());
    KAN_MAP_Disp tool(this);
    tool.Disp(this, layout, slot, file);
}

void KAN_MAP::Map_Del_Select() {
    // The icon view shares the tree's selection model, so files picked there are found here too.
    const QList<QTreeWidgetItem *> items = ListView1->selectedItems();
    if (items.isEmpty()) {
        MsgBox(QStringLiteral("削除したい図面をマウスで選択してください。"), vbInformation);
        return;
    }
    const int count = int(items.size());
    // Cancel is the default button, so a stray Enter deletes nothing.
    if (MsgBox(QString::number(count) + QStringLiteral("件、選択されているデータをゴミ箱に移動します。よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    QStringList names;
    for (QTreeWidgetItem *item : items)
        names << item->text(0);
    {
        // The inner block ends the hourglass before the list is rebuilt and the closing message
        // appears.
        HourglassCursor hourglass;
        for (const QString &name : names)
            ShellDelete(AddBackslash(ImTxtDrive->text()) + name, kShellDeleteFlags);
    }
    m_fileListStale = true;
    ListDrawingFolder();
    Map_Disp(0, 0);
    MsgBox(QString::number(count) + QStringLiteral("件、削除しました。"), vbInformation);
}

// Writes the scales of the grid into the card database of the current kind. The user is asked
// once, at the first row that has a scale, and the writes then share one transaction. A kind
// without card tables returns at once and leaves the card session alone.
void KAN_MAP::Map_SaveScale() {
    const QString kind = m_listKind;
    CaseCardSession *session = cardSessionOf(kind);
    const CaseCardTables *tables = cardTablesOf(kind);
    if (!tables)
        return;
    // The card of the kind shows its case anew once it is back.
    struct Reload {
        CaseCardSession *s;
        // Runs on each return below, also when the database is missing, the user declines or a
        // write fails, so no exit has to remember it.
        ~Reload() {
            if (s)
                s->cardState = 1;
        }
    } reload{session};
    const QString path = caseFilePath(tables->db);
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_Open(db, path))
        return;
    bool asked = false;
    // The scales go into the cards together or not at all; a failure is told, never passed over as saved.
    reportingErrors(
        [&] {
            Recordset any = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(tables->values),
                                             RecordsetType::Snapshot);
            // A value table without rows ends the save before anything is asked.
            const bool empty = any.IsEOF() || any.Value(0).toLongLong() == 0;
            any.Close();
            if (empty)
                return;
            for (int row = 1; row <= grid.MaxRows(); ++row) {
                // An empty cell reads as 0, which here means that there is no scale to store.
                const double scales[2] = {Val(grid.GetText(CaseMapCol::LocationScale, row)),
                                          Val(grid.GetText(CaseMapCol::TerrainScale, row))};
                if (scales[0] == 0 && scales[1] == 0)
                    continue;
                if (!asked) {
                    asked = true;
                    // A "no" leaves the lambda before a transaction exists, so neither the commit
                    // nor the rollback below applies.
                    if (MsgBox(QStringLiteral("地形で貼り付けた縮尺を事例カードに保存してもよろしいですか？\n"),
                               vbYesNo) != vbYes)
                        return;
                    db.BeginTrans();
                }
                const QString kanri1 = grid.GetText(CaseMapCol::Kanri1, row);
                const double kanri2 = Val(grid.GetText(CaseMapCol::Kanri2, row));
                // A zero beside a real scale is skipped, so the card keeps its stored value.
                // Scales 2500 and 0 on a 賃貸事例 case write 2500 to page 2, item 23, and leave item
                // 24 alone.
                for (int i = 0; i < 2; ++i)
                    if (scales[i] != 0)
                        putCaseValue(db, tables->values, kanri1, kanri2, tables->page,
                                     i == 0 ? tables->item12 : tables->item13, scales[i]);
            }
            // No row with a scale means that no transaction was begun, and a commit would have
            // nothing to close.
            if (db.TransactionDepth() > 0)
                db.CommitTrans();
        },
        path);
    // A transaction still open here means that an error left the lambda before the commit. It is
    // undone before the database is closed.
    if (db.TransactionDepth() > 0)
        db.Rollback();
    DB_Close(db);
}

} // namespace doza
