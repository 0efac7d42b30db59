// How drawings reach the slots of the drawing screen (scan, paste, drop, the file browser) and the work on
// the image files of the ticked rows (format conversion, reduction, grey, standard names).
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListView>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <cstdio>

#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/ColumnLayout.h"
#include "maps/DrawingScan.h"
#include "maps/ImageConvert.h"
#include "maps/ScanSettings.h"
#include "platform/cursor/Hourglass.h"
#include "platform/image/PictureConvert.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// Doubles as the text in the type column and as the mark of a folder: the browser methods compare
// an item's kTypeRole data with it to tell folders from files, so both uses must keep this one
// constant.
const QString kFolderType = QStringLiteral("ファイル フォルダ");
// Role under which column 0 of a browser item carries its type text. Qt leaves the roles from
// Qt::UserRole upwards to the application.
constexpr int kTypeRole = Qt::UserRole + 1;
const QString kQualityMessage = QStringLiteral("メニューバーの[スキャナ等設定]にある\nクオリティー設定を行ってください。\n");
const QString kNotDrawing = QStringLiteral("このファイルは図面ファィルではありません！");

// The extensions (upper case) a filter text of the file browser admits.
QStringList filterExtensions(const QString &filter) {
    // The texts are compared whole and must match the items that initAcquisition puts into Combo2.
    // A text with no branch here gives an empty list, and the browser then shows folders but no
    // files.
    if (filter == u"*.BMP")
        return {QStringLiteral("BMP")};
    if (filter == u"*.JPG,*.JPEG")
        return {QStringLiteral("JPG"), QStringLiteral("JPEG")};
    if (filter == u"*.BMP,*.JPG,*.JPEG,*.PDF")
        return {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("PDF")};
    if (filter == u"*.BMP,*.JPG,*.JPEG")
        return {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("JPEG")};
    if (filter == u"*.TIF,*.TIFF")
        return {QStringLiteral("TIF"), QStringLiteral("TIFF")};
    if (filter == u"*.PDF")
        return {QStringLiteral("PDF")};
    return {};
}

QString sizeText(qint64 bytes) {
    // Sizes are shown in whole KB, but a file with any content never shows as 0KB: 0 bytes give
    // "0KB", 1 to 1023 bytes give "1KB", and 2,621,440 bytes divide to 2560 and give "2,560KB".
    if (bytes == 0)
        return QStringLiteral("0KB");
    if (bytes < 1024)
        return QStringLiteral("1KB");
    return VbFormat(double(bytes) / 1024, QStringLiteral("####,##0")) + QStringLiteral("KB");
}

// Takes what follows the last dot, so "plan.v2.jpg" gives "JPG" and a name without a dot gives an
// empty text. Extension tests on this result have to use upper case.
QString upperSuffix(const QString &name) {
    return QFileInfo(name).suffix().toUpper();
}

// A PNG or PDF copy in the case folder is turned into the JPEG beside it; the name to use from then on.
QString convertedName(const QString &folder, const QString &name) {
    const QString ext = upperSuffix(name);
    // Mode 0 marks a name that needs no conversion, such as a BMP or JPG, which is handed back
    // unchanged.
    const int mode = ext == u"PNG" ? 5 : ext == u"PDF" ? 6 : 0;
    if (mode == 0)
        return name;
    const QString converted = ConvertImageFile(AddBackslash(folder) + name, mode);
    // An empty result means the conversion failed. The old name is then kept, so that the cell
    // goes on naming the file that was copied in.
    return converted.isEmpty() ? name : converted;
}

// The quality of the scanner settings, 0 when it lies outside 15 to 100.
int validQuality() {
    return ScanSettings_Quality(ScanSettings_Read());
}

// Each named drawing of the ticked rows (row, slot), slot 1 before slot 2, under the hourglass.
void eachTickedDrawing(const GridModel &grid, const std::function<void(int row, int slot)> &work) {
    // The cursor object lives as long as this function, so it is gone before the callers list the
    // folder again and show their message boxes.
    HourglassCursor hourglass;
    // The name is tested right before each call of the work, so a slot whose cell is blank or
    // holds only spaces is passed over and the work can rely on a name being there.
    for (int row : TickedRows(grid, CaseMapCol::Tick))
        for (int slot = 1; slot <= 2; ++slot)
            if (!grid.GetText(slot == 2 ? CaseMapCol::Terrain : CaseMapCol::Location, row).trimmed().isEmpty())
                work(row, slot);
}

// The box of a conversion that left drawings as they were, in place of its completion message.
void tellUnconverted(const QStringList &names, const QString &what) {
    // The second argument is the noun of the failed action and is set into the middle of the
    // sentence, as in 縮小 + できませんでした. The names follow, one to a line.
    MsgBox(QStringLiteral("次の図面ファイルは") + what + QStringLiteral("できませんでした。\n") + names.join(u'\n'),
           vbExclamation);
}

// Files dropped on a preview box go to its slot.
class DropFilter : public QObject {
public:
    DropFilter(KAN_MAP *form, int slot, QObject *parent) : QObject(parent), m_form(form), m_slot(slot) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Qt delivers a drop only to a widget that accepted the drag before it, so entering and
        // moving are accepted here whatever is being dragged. DropFiles judges the content
        // afterwards. The cast holds because the drag enter and drag move events derive from
        // QDropEvent.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            drop->acceptProposedAction();
            m_form->DropFiles(m_slot, drop->mimeData());
            // True ends the handling here, so the preview box itself never sees the drag and drop
            // events.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KAN_MAP *m_form;
    int m_slot;
};

} // namespace

void KAN_MAP::initAcquisition() {
    // These texts are the keys of filterExtensions; a new filter needs a branch there too. The box
    // is filled before its signal is connected, so that filling it starts no listing.
    Combo2->addItems({QStringLiteral("*.BMP,*.JPG,*.JPEG,*.PDF"), QStringLiteral("*.BMP,*.JPG,*.JPEG"),
                      QStringLiteral("*.BMP"), QStringLiteral("*.JPG,*.JPEG"), QStringLiteral("*.TIF,*.TIFF"),
                      QStringLiteral("*.PDF")});
    Combo2->setCurrentIndex(0);
    connect(Combo2, &QComboBox::currentTextChanged, this, [this] { ignoringErrors([&] { ListDrawingFolder(); }); });
    // Fires for each change of the text, typed or set by code. Half typed paths do no harm because
    // ListDrawingFolder returns at once for a text that is no directory. PickListFile relies on
    // this connection to open a folder.
    connect(ImTxtDrive, &QLineEdit::textChanged, this, [this] { ignoringErrors([&] { ListDrawingFolder(); }); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ignoringErrors([&] { PickListFile(); }); });
    connect(m_fileIcons, &QListView::doubleClicked, this, [this] { ignoringErrors([&] { PickListFile(); }); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortFileList(column); });
    for (int i = 0; i < 2; ++i) {
        Pic[i]->setAcceptDrops(true);
        // Slots count from 1 while Pic counts from 0, hence i + 1. The preview box is the filter's
        // parent and deletes it.
        Pic[i]->installEventFilter(new DropFilter(this, i + 1, Pic[i]));
    }
}

// Guard for the commands on ticked rows: it tells the user itself when nothing is ticked, so a
// caller that gets true just returns.
bool KAN_MAP::noTickedRows() {
    if (!TickedRows(grid, CaseMapCol::Tick).empty())
        return false;
    MsgBox(QStringLiteral("対象データが選択されていません。\n『印』にﾁｪｯｸを入れてください。\n"), vbExclamation);
    return true;
}

void KAN_MAP::relistAndRedraw() {
    // The files have changed but the folder has not, and for an unchanged folder ListDrawingFolder
    // may keep the old list. The flag has to be set before the call to prevent that.
    m_fileListStale = true;
    ListDrawingFolder();
    Map_Disp(0, 0);
}

bool KAN_MAP::GetType_BMP() const {
    // The leading :: picks the free function of the same name; without it the method would call
    // itself.
    return ::doza::GetType_BMP();
}

QString KAN_MAP::GetPicName(int slot, int row, const QString &extension) {
    return CaseDrawing_RowFileName(CaseMap_ListOf(grid, m_listKind), slot, row, extension);
}

// The standard name of the slot with the picture's own extension; a standard name that another case already
// uses gets a number. Without a standard name (no kind listed, no extension) the picture keeps its own name.
QString KAN_MAP::ownPictureName(int slot, int row, const QString &sourceName) {
    const QString own = QFileInfo(sourceName).fileName();
    const QString suffix = QFileInfo(own).suffix();
    // A name without an extension gets no standard name, as the standard name is built with the
    // picture's own extension.
    const QString standard = suffix.isEmpty() ? QString() : GetPicName(slot, row, suffix);
    if (standard.isEmpty())
        return own;
    QString name = standard;
    // With the standard name "12-3.jpg" in use by another case the tries run "12-3_2.jpg",
    // "12-3_3.jpg" and so on. The number is filled into the literal alone, before it is joined to
    // the name, so a percent sign in the name is not taken for a placeholder.
    for (int n = 2; n < 100 && drawingShared(name, row, slot); ++n)
        name = QFileInfo(standard).completeBaseName() + QStringLiteral("_%1.").arg(n) + suffix;
    return name;
}

// A picture keeps its own file name as long as no other case uses it; only a clash leads to the
// standard name. The folder part of the source is dropped, so a full path may be passed.
QString KAN_MAP::broughtInName(int slot, int row, const QString &sourceName) {
    const QString own = QFileInfo(sourceName).fileName();
    return drawingShared(own, row, slot) ? ownPictureName(slot, row, own) : own;
}

QString KAN_MAP::convertedFreeName(const QString &stem, const QString &extension, int row, int slot) const {
    // The file another case names under the converted name is not written over: the next name free of cases
    // and files, as for a case's own copy of a shared drawing. Empty when there is none.
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? stem + extension : stem + QStringLiteral("_%1").arg(n) + extension;
        // The plain name is taken even if a file lies under it, as long as no other case names it,
        // and the conversion then writes over that file. Numbered names must also be absent from
        // the disk. For "plan" and ".jpg" the order is plan.jpg, plan_2.jpg, up to plan_99.jpg.
        if (!drawingShared(name, row, slot) && (n == 1 || !FileExists(caseFilePath(name))))
            return name;
    }
    return QString();
}

// --- scan, paste, drop ---

void KAN_MAP::Scan_Start(int slot, const QString &) {
    // Remembered in a member because the callback below looks up the name cell through it when an
    // image arrives.
    m_lastSlot = slot;
    const bool done = DrawingScan_Acquire(this, [this](const QImage &image) {
        const QString name = grid.GetText(nameColumn(m_lastSlot), grid.ActiveRow());
        // The scan goes into the file that the active row's cell already names. No name is made up
        // here, so with an empty cell the image is not saved.
        if (name.isEmpty())
            return true;
        if (DrawingScan_SaveImage(image, caseFilePath(name)))
            Map_Disp(0, 0);
        return true;
    });
    if (done)
        m_fileListStale = true;
}

void KAN_MAP::Paist_Start(int slot, const QString &) {
    m_lastSlot = slot;
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return;
    const QString name = grid.GetText(nameColumn(slot), grid.ActiveRow());
    if (name.isEmpty())
        return;
    const QString path = caseFilePath(name);
    // The format follows the extension in the cell: BMP for a .bmp name, JPG for all others.
    const bool bitmap = upperSuffix(name) == u"BMP";
    if (ConvImage_SaveImage(image, path, bitmap ? QStringLiteral("BMP") : QStringLiteral("JPG"), 100))
        Map_Disp(0, 0);
    const ScanSettings settings = ScanSettings_Read();
    // With compression switched off, or with a quality of 0 because the setting is out of range,
    // this gives 100 and the second pass below is skipped. With compression on and a quality of 60
    // the picture just saved is converted once more at 60.
    const int quality = ScanSettings_Compress(settings) && ScanSettings_Quality(settings) ? ScanSettings_Quality(settings) : 100;
    if (quality < 100 && FileExists(path)) {
        ConvImage_ConvertFile(path, path, QStringLiteral("JPG"), quality);
        Map_Disp(0, 0);
    }
}

void KAN_MAP::ClipBrdCopy(int slot) {
    if (slot == 1 || slot == 2)
        PasteCommand(slot);
}

void KAN_MAP::DropFiles(int slot, const QMimeData *data) {
    try {
        QString file;
        if (data)
            for (const QUrl &url : data->urls())
                if (url.isLocalFile()) {
                    file = url.toLocalFile();
                    break;
                }
        if (file.isEmpty()) {
            MsgBox(QStringLiteral("ファイルがドロップされていません。"), vbExclamation);
            return;
        }
        SetPicFile(file, slot);
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("対応できない画像形式です。\n指定できる画像形式は「BMP」、「JPG」「PNG」「PDF」です。\n"
                              "「JAREA Zip」ファイルは、[JAREA取込]するか、解凍してPNGファイルをドラッグ＆ドロップしてください。。"),
               vbExclamation);
    }
}

void KAN_MAP::SetPicFile(const QString &fileName, int slot) {
    const QString prefix = QStringLiteral("指定したファイル\n「") + fileName + QStringLiteral("」\n");
    if (!FileExists(fileName)) {
        MsgBox(prefix + QStringLiteral("は存在しませんでした。"), vbExclamation);
        return;
    }
    if (ImageFileKind(fileName) == 0) {
        MsgBox(prefix + QStringLiteral("は対応できない画像形式です。\n指定できる画像形式は「BMP」「JPG」「PDF」です。"),
               vbExclamation);
        return;
    }
    const int row = grid.ActiveRow();
    // Without a valid active row or slot there is no cell to receive the name, so nothing is
    // asked, copied or deleted.
    if (row < 1 || row > grid.MaxRows() || (slot != 1 && slot != 2))
        return;
    const int col = nameColumn(slot);
    const QString label = grid.GetText(CaseMapCol::Kanri1, row) + u'-' + grid.GetText(CaseMapCol::Kanri2, row);
    const QString current = grid.GetText(col, row);
    const QString question = label + QStringLiteral("に指定した図面\n「") + fileName + QStringLiteral("」\nを設定します。\n");
    const QString folder = JireiDB_Folder();
    if (!current.isEmpty()) {
        if (MsgBox(question + QStringLiteral("現在登録されている図面は「ごみ箱」へ移動します。\nよろしいですか？"),
                   vbYesNo | vbQuestion) != vbYes)
            return;
        // The old file has to go before the new one is copied: a dropped "plan.jpg" that replaces
        // the case's own "plan.jpg" lands on the same path, and deleting afterwards would remove
        // the new picture. The old file stays when it is the very file that was dropped or when
        // another case names it too.
        const QString old = caseFilePath(current);
        if (FileExists(old) && QFileInfo(old).canonicalFilePath() != QFileInfo(fileName).canonicalFilePath() &&
            !drawingShared(current, row, slot))
            ShellDelete(old, kShellDeleteFlags);
    } else {
        Beep();
        if (MsgBox(question + QStringLiteral("よろしいですか？"), vbYesNo | vbQuestion) != vbYes)
            return;
    }
    const QString name = broughtInName(slot, row, fileName);
    // A file that already lies in the case folder under this name is not copied onto itself.
    // Canonical paths make different spellings of one path equal; a target that does not exist yet
    // has an empty canonical path, so it differs and the copy is made.
    if (QFileInfo(caseFilePath(name)).canonicalFilePath() != QFileInfo(fileName).canonicalFilePath())
        CopyFileShell(fileName, caseFilePath(name));
    // For a PNG or PDF the cell receives the name of the JPEG made from the copy, so the
    // conversion has to follow the copy.
    grid.SetText(col, row, convertedName(folder, name));
    Map_Disp(0, 0);
}

void KAN_MAP::SetPicSizeIni() {
    struct Frame {
        const char *section;
        int width, height, halfWidth, halfHeight;
    };
    // The last two numbers are the first two halved and rounded up, for example 411 to 206 and 283
    // to 142. They are not computed, so a changed width or height needs its half changed by hand.
    static constexpr Frame kFrames[] = {{"位置図 (取引事例他)", 411, 283, 206, 142},
                                        {"地形図 (取引事例他)", 411, 269, 206, 135},
                                        {"位置図 (賃貸事例)", 434, 533, 217, 267}};
    for (const Frame &f : kFrames) {
        const QString section = QString::fromUtf8(f.section);
        // The frame sizes are written on every call, whatever the file held before, unlike the
        // CURSOL entry below, which is only filled in when it is blank.
        WriteIni(section, QStringLiteral("WIDTH"), QString(), QString::number(f.width));
        WriteIni(section, QStringLiteral("HEIGHT"), QString(), QString::number(f.height));
        WriteIni(section, QStringLiteral("HALFWIDTH"), QString(), QString::number(f.halfWidth));
        WriteIni(section, QStringLiteral("HALFHEIGHT"), QString(), QString::number(f.halfHeight));
    }
    if (ReadIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL")).isEmpty())
        WriteIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), QString(), QStringLiteral("SS_CELL_EDITMODE_EXIT_NEXT"));
}

// --- work on the ticked rows ---

void KAN_MAP::RecompressCapturedDrawings(int zu1, int zu2) {
    const ScanSettings settings = ScanSettings_Read();
    // With compression switched off the captured drawings are still rewritten as JPG, at 100. With
    // it on, a setting outside the valid range stops the method before any file is touched.
    int quality = 100;
    if (ScanSettings_Compress(settings)) {
        quality = ScanSettings_Quality(settings);
        if (quality == 0) {
            MsgBox(kQualityMessage, vbExclamation);
            return;
        }
    }
    const int row = grid.ActiveRow();
    const int captured[2] = {zu1, zu2};
    for (int slot = 1; slot <= 2; ++slot) {
        const QString name = grid.GetText(nameColumn(slot), row).trimmed();
        // zu1 and zu2 are flags for slots 1 and 2: nonzero means the slot was captured and its
        // drawing is to be rewritten. The file is converted in place, so the cell's name stays as
        // it is.
        if (captured[slot - 1] != 0 && !name.isEmpty())
            ConvImage_ConvertFile(caseFilePath(name), caseFilePath(name), QStringLiteral("JPG"), quality);
    }
    relistAndRedraw();
}

void KAN_MAP::ConvertTickedDrawings(int mode) {
    if (noTickedRows())
        return;
    // The mode fixes source and target together: 1 turns BMP into .jpg, 2 turns JPG and JPEG into
    // .bmp, 4 turns TIFF into .jpg, and any other value turns TIFF into .bmp.
    const bool toJpeg = mode == 1 || mode == 4;
    const QString target = toJpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    if (MsgBox(QStringLiteral("『印』にﾁｪｯｸを入れた画像を「") + target + QStringLiteral("」へ変換します。\n良いですか？\n"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    QStringList accepted;
    if (mode == 1)
        accepted = {QStringLiteral("BMP")};
    else if (mode == 2)
        accepted = {QStringLiteral("JPG"), QStringLiteral("JPEG")};
    else
        accepted = {QStringLiteral("TIFF"), QStringLiteral("TIF")};
    int counted = 0, converted = 0;
    {
        HourglassCursor hourglass;
        for (int row : TickedRows(grid, CaseMapCol::Tick)) {
            for (int slot = 1; slot <= 2; ++slot) {
                const QString name = grid.GetText(nameColumn(slot), row);
                if (name.trimmed().isEmpty())
                    continue;
                // Counts a named drawing before it is known whether it qualifies. Five named
                // drawings, of which three are BMP files that convert in mode 1, are reported as
                // 3件/5件.
                ++counted;
                const QString path = caseFilePath(name);
                if (!FileExists(path) || !accepted.contains(upperSuffix(name)))
                    continue;
                const QString newName = convertedFreeName(QFileInfo(name).completeBaseName(), target, row, slot);
                // No free name was found: the drawing stays as it is and counts as not converted.
                if (newName.isEmpty())
                    continue;
                const QImage image = ConvImage_LoadFile(path);
                // A failed save ends the row.
                if (!ConvImage_SaveImage(image, caseFilePath(newName), toJpeg ? QStringLiteral("JPG") : QStringLiteral("BMP"), 100))
                    break;
                // The order protects the drawing: the new file is saved first, then the cell is
                // switched to it, and the old file is deleted last. A failed save therefore leaves
                // both the old file and its name. A file that another case names is kept.
                const bool shared = drawingShared(name, row, slot);
                grid.SetText(nameColumn(slot), row, newName);
                if (!shared)
                    ShellDelete(path, kShellDeleteFlags);
                ++converted;
            }
        }
    }
    relistAndRedraw();
    MsgBox(QString::number(converted) + QStringLiteral("件/") + QString::number(counted) + QStringLiteral("件変換しました。"),
           vbInformation);
}

// The convert function gets a full path, changes that file in place and returns whether it
// succeeded. A drawing that only this case names is handed over directly. On false the cell still
// holds its former name, which the callers list as failed.
bool KAN_MAP::convertOwnDrawing(int row, int slot, const std::function<bool(const QString &path)> &convert) {
    const int col = nameColumn(slot);
    const QString name = grid.GetText(col, row).trimmed();
    if (!drawingShared(name, row, slot))
        return convert(caseFilePath(name));
    // A file another case names too (earlier versions shared one file): the case gets a converted copy of its
    // own and the other keeps the file as it was. The copy is converted under a working name first, so that a
    // failure leaves whatever lies under the own name alone.
    const QString own = ownPictureName(slot, row, name);
    // For a shared "plan.jpg" with the own name "12-3.jpg" the work is done on "~12-3.jpg". It
    // lies in the same folder as the final name, so the rename need not move data between volumes.
    const QString work = caseFilePath(QStringLiteral("~") + own);
    // The tests run from left to right and the copy comes last, so nothing is written unless the
    // others pass. An own name equal to the present one, as for a drawing without a standard name,
    // has to fail: the rename would replace the file the other case uses.
    if (own.isEmpty() || own.compare(name, Qt::CaseInsensitive) == 0 || !ConvImage_IsFile(caseFilePath(name)) ||
        !CopyFileShell(caseFilePath(name), work))
        return false;
    if (!convert(work) ||
        std::rename(QFile::encodeName(work).constData(), QFile::encodeName(caseFilePath(own)).constData()) != 0) {
        QFile::remove(work);
        return false;
    }
    // The cell is switched only once the finished file lies under its own name.
    grid.SetText(col, row, own);
    return true;
}

void KAN_MAP::ReduceDrawingFiles(bool finalMessage) {
    if (noTickedRows())
        return;
    // The quality is checked before the first file is touched. Unlike RecompressCapturedDrawings,
    // this command does not ask whether compression is switched on; it needs a valid quality in
    // either case.
    const int quality = validQuality();
    if (quality == 0) {
        MsgBox(kQualityMessage, vbExclamation);
        return;
    }
    QStringList failed;
    eachTickedDrawing(grid, [&](int row, int slot) {
        const QString name = grid.GetText(nameColumn(slot), row).trimmed();
        if (!convertOwnDrawing(row, slot, [&](const QString &path) {
                return ConvImage_ConvertFile(path, path, QStringLiteral("JPG"), quality);
            }))
            failed << name;
    });
    relistAndRedraw();
    // Failures are reported even when finalMessage is false; the flag only silences the box for
    // complete success.
    if (!failed.isEmpty())
        tellUnconverted(failed, QStringLiteral("縮小"));
    else if (finalMessage)
        MsgBox(QStringLiteral("図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。"), vbInformation);
}

bool KAN_MAP::ZpfGrayScale() {
    // False means either that nothing was ticked or that at least one drawing failed. In the
    // second case the others have already been turned to grey.
    if (noTickedRows())
        return false;
    QStringList failed;
    eachTickedDrawing(grid, [&](int row, int slot) {
        const QString name = grid.GetText(nameColumn(slot), row).trimmed();
        if (!convertOwnDrawing(row, slot, [](const QString &path) { return GrayPictureFile(path); }))
            failed << name;
    });
    relistAndRedraw();
    if (!failed.isEmpty()) {
        tellUnconverted(failed, QStringLiteral("ｸﾞﾚｰｽｹｰﾙ変換"));
        return false;
    }
    MsgBox(QStringLiteral("ｸﾞﾚｰｽｹｰﾙ変換処理が完了しました。"), vbInformation);
    return true;
}

void KAN_MAP::RenameTickedDrawings() {
    if (noTickedRows())
        return;
    if (MsgBox(QStringLiteral("採用している図面の名前を\n管理番号と同じに変更しても良いですか？\n"), vbYesNo) != vbYes)
        return;
    for (int row : TickedRows(grid, CaseMapCol::Tick)) {
        for (int slot = 1; slot <= 2; ++slot) {
            const QString name = grid.GetText(nameColumn(slot), row);
            if (name.trimmed().isEmpty() || !FileExists(caseFilePath(name)))
                continue;
            // A standard name another case already uses is numbered, never copied over.
            const QString newName = ownPictureName(slot, row, name);
            // The comparison ignores case, so "PLAN.JPG" and "plan.jpg" count as the same name and
            // no file is copied onto itself on a file system that does not tell them apart.
            if (newName.isEmpty() || newName.toUpper() == name.toUpper())
                continue;
            // The file is copied, not moved: the old one stays for any other case that names it.
            // The cell takes the new name only if the copy succeeded.
            if (CopyFileShell(caseFilePath(name), caseFilePath(newName)))
                grid.SetText(nameColumn(slot), row, newName);
        }
        // The tick is cleared for each row gone through, including rows where no drawing needed a
        // new name.
        grid.SetText(CaseMapCol::Tick, row, QStringLiteral("0"));
    }
    m_fileListStale = true;
    ListDrawingFolder();
    const int row = grid.ActiveRow();
    if (row >= 1 && row <= grid.MaxRows()) {
        // The name boxes of the active row are filled from the grid again, since its cells may
        // have changed above.
        J_Map1->setText(grid.GetText(CaseMapCol::Location, row));
        J_Map2->setText(grid.GetText(CaseMapCol::Terrain, row));
    }
    MsgBox(QStringLiteral("図面名変更処理が完了しました。"), vbInformation);
}

// --- other applications ---

void KAN_MAP::OpenDrawingInApp(int slot) {
    const QString name = grid.GetText(nameColumn(slot), grid.ActiveRow());
    const QString path = caseFilePath(name);
    // An empty name has to be caught because the path would then name no drawing. All refusals are
    // silent here, whereas OpenSelectedFileInApp explains each one.
    if (name.isEmpty() || !FileExists(path) || ImageFileKind(path) == 0)
        return;
    ShellOpenFile(this, path, 1);
    Map_Disp(0, 0);
}

void KAN_MAP::OpenSelectedFileInApp() {
    const QString folder = ImTxtDrive->text();
    if (folder.trimmed().isEmpty() || !IsDirectory(folder)) {
        MsgBox(QStringLiteral("図面フォルダが指定されていないか無効です！"), vbInformation);
        return;
    }
    QTreeWidgetItem *item = ListView1->currentItem();
    // Qt can keep a current item that is not selected, so both are tested.
    if (!item || !item->isSelected() || item->data(0, kTypeRole).toString() == kFolderType) {
        MsgBox(QStringLiteral("図面ファイルが選択されていません！"), vbInformation);
        return;
    }
    const QString path = AddBackslash(folder) + item->text(0);
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("図面ファィルが存在しないか無効です！"), vbInformation);
        return;
    }
    if (ImageFileKind(path) == 0) {
        MsgBox(kNotDrawing, vbInformation);
        return;
    }
    ShellOpenFile(this, path, 1);
}

void KAN_MAP::ShowSelectedFileProperties() {
    QTreeWidgetItem *item = ListView1->currentItem();
    // Folders pass as well; unlike for opening, the item type is not checked.
    if (!item || !item->isSelected()) {
        MsgBox(QStringLiteral("ファイル又はフォルダが選択されていません。"), vbExclamation);
        return;
    }
    ShowFileProperties(this, AddBackslash(ImTxtDrive->text()) + item->text(0));
}

// --- the file browser ---

QIcon KAN_MAP::typeIcon(const QFileInfo &info, const QString &type) {
    // The type text is the key, so the icon of the first file of a type serves all later ones and
    // the icon provider is not asked for each file.
    if (const auto it = m_typeIcons.find(type); it != m_typeIcons.end())
        return it->second;
    // Created on the first call, when the application object already exists, and then kept for all
    // later calls.
    static const QFileIconProvider shell;
    const QIcon icon = shell.icon(info);
    // A type whose icon cannot be had stays missing and is asked for again with its next file.
    if (!icon.isNull())
        m_typeIcons[type] = icon;
    return icon;
}

void KAN_MAP::ListDrawingFolder(bool paneShown) {
    const QString folder = ImTxtDrive->text();
    // A text that is no directory leaves the list, the remembered folder and both flags as they
    // were.
    if (folder.trimmed().isEmpty() || !IsDirectory(folder))
        return;
    if (paneShown) {
        // With paneShown set, the list is rebuilt only if a refresh was forced, the files were
        // marked as changed or the folder differs from the last one. The flags are used up here.
        // With paneShown false the list is always rebuilt and the flags keep their state.
        const bool keep = !m_forceRefresh && !m_fileListStale && folder == m_lastFolder;
        m_forceRefresh = false;
        m_fileListStale = false;
        if (keep)
            return;
    }
    m_lastFolder = folder;
    SSPanel3[0]->show();
    // Disabling the screen takes the focus from the folder box, and the user may still be typing in it.
    const QPointer<QWidget> focused = focusWidget();
    setEnabled(false);
    HourglassCursor hourglass;
    ListView1->clear();
    const QDir dir(folder);
    const QMimeDatabase mimes;
    // Giving the tree as parent adds the item to it and makes the tree its owner. The fixed date
    // form, year first, makes the column's text order the same as its time order when SortFileList
    // sorts it.
    const auto addItem = [this](const QFileInfo &info, const QString &type, const QString &size) {
        auto *item = new QTreeWidgetItem(
            ListView1, {info.fileName(), type, size, info.lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm"))});
        item->setData(0, kTypeRole, type);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setIcon(0, typeIcon(info, type));
    };
    // Folders go in first and files after them, each group ordered by name. Folders have no size
    // and are not subject to the filter.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        addItem(info, kFolderType, QString());
    const QStringList admitted = filterExtensions(Combo2->currentText());
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!admitted.contains(info.suffix().toUpper()))
            continue;
        addItem(info, mimes.mimeTypeForFile(info).comment(), sizeText(info.size()));
    }
    ListView1->clearSelection();
    // After a listing nothing is current or selected, so the commands on the selected file refuse
    // to work until the user chooses an item.
    ListView1->setCurrentItem(nullptr);
    // Has to precede setFocus, since a disabled widget cannot take the focus.
    setEnabled(true);
    if (focused)
        focused->setFocus();
    SSPanel3[0]->hide();
}

void KAN_MAP::ShowWorkFolder() {
    // The folder name is the file number padded to four digits, so number 12 gives "0012" below
    // the data path.
    ImTxtDrive->setText(AddBackslash(folders().gszDataPath) +
                        QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0')));
    // setText starts a listing only if the text really changes. The flag and the explicit call
    // give a fresh list when the folder was already shown as well.
    m_fileListStale = true;
    ListDrawingFolder();
    selectFileOfCell(grid.ActiveCol(), grid.ActiveRow());
}

void KAN_MAP::FileListView(int index) {
    // Index 2 is the tree with its columns. All other values use the icon view: 4 with small icons
    // running left to right, 5 with 32 pixel icons on a 96 by 64 grid, and anything else as a list
    // that fills one column after another.
    if (index == 2) {
        m_fileViews->setCurrentWidget(ListView1);
        return;
    }
    m_fileIcons->setViewMode(index >= 4 ? QListView::IconMode : QListView::ListMode);
    m_fileIcons->setFlow(index >= 4 ? QListView::LeftToRight : QListView::TopToBottom);
    m_fileIcons->setWrapping(true);
    const int icon = index == 5 ? 32 : 16;
    m_fileIcons->setIconSize(QSize(icon, icon));
    // An empty QSize switches the fixed grid off, so the items are laid out by their own sizes.
    m_fileIcons->setGridSize(index == 5 ? QSize(96, 64) : QSize());
    m_fileViews->setCurrentWidget(m_fileIcons);
}

void KAN_MAP::SortFileList(int column) {
    // Each click turns the order round, whichever header it is on.
    if (ListView1->topLevelItemCount() == 0 || ListView1->headerItem()->text(column).isEmpty())
        return;
    // A negative m_fileSortColumn means nothing was sorted yet, and the first click then sorts
    // upwards. After that the order alternates down, up, down. A click on an empty list returns
    // above and does not count.
    m_fileSortDescending = m_fileSortColumn >= 0 && !m_fileSortDescending;
    m_fileSortColumn = column;
    ListView1->sortItems(column, m_fileSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void KAN_MAP::PickListFile() {
    // The choice is read from the tree for a double click in either view, so the icon view depends
    // on its current item and selection being those of ListView1.
    QTreeWidgetItem *item = ListView1->currentItem();
    if (!item || !item->isSelected())
        return;
    if (item->data(0, kTypeRole).toString() == kFolderType) {
        // Changing the text is enough to enter the folder: the textChanged connection made in
        // initAcquisition lists it.
        ImTxtDrive->setText(AddBackslash(ImTxtDrive->text()) + item->text(0));
        return;
    }
    const QString name = item->text(0);
    const QString file = AddBackslash(ImTxtDrive->text()) + name;
    const int row = grid.ActiveRow(), col = grid.ActiveCol();
    if (row < 1 || row > grid.MaxRows())
        return;
    if (col != CaseMapCol::Location && col != CaseMapCol::Terrain) {
        MsgBox(QStringLiteral("事例一覧のカーソルを【位置図】か【地形図】の欄に移動してください。"), vbInformation);
        return;
    }
    const QString ext = upperSuffix(name);
    // TIFF files are let through whatever ImageFileKind says of them; ConvertTickedDrawings can
    // turn them into JPG or BMP later.
    if (ImageFileKind(file) == 0 && ext != u"TIF" && ext != u"TIFF") {
        MsgBox(kNotDrawing, vbInformation);
        selectFileOfCell(col, row);
        return;
    }
    QString taken = name;
    const QString own = caseFilePath(name);
    // Asks about copying only if the picked file is not the case's own file of that name. The
    // first test catches paths that differ in case alone, the second different spellings of one
    // path.
    if (file.toUpper() != own.toUpper() &&
        QFileInfo(file).canonicalFilePath() != QFileInfo(own).canonicalFilePath()) {
        if (MsgBox(QStringLiteral("作業フォルダに図面ファイルを複写しても良いですか"), vbYesNo | vbQuestion) == vbYes) {
            // The copy keeps the file's name unless another case's drawing has it; kept, the case's file of that
            // name stays in use.
            taken = broughtInName(col == CaseMapCol::Location ? 1 : 2, row, name);
            const QString target = caseFilePath(taken);
            // The question about overwriting comes only if the target exists. The conversion
            // stands inside the same branch, so that a PNG or PDF is converted only after it was
            // copied in.
            if (!FileExists(target) ||
                MsgBox(QStringLiteral("このファイルは既に存在しますが上書きしても良いですか？"), vbYesNo | vbQuestion) != vbNo) {
                CopyFileShell(file, target);
                taken = convertedName(JireiDB_Folder(), taken);
            }
        }
    }
    grid.SetText(col, row, taken);
    // With the first option checked the cursor goes down in the same column. Otherwise it goes
    // through both slots of a row: from Location in row 3 to Terrain in row 3, then to Location in
    // row 4.
    const bool down = Option1[0]->isChecked();
    int nextCol = col, nextRow = row;
    if (col == CaseMapCol::Location) {
        if (down)
            ++nextRow;
        else
            nextCol = CaseMapCol::Terrain;
    } else {
        ++nextRow;
        if (!down)
            nextCol = CaseMapCol::Location;
    }
    // Past the last row the cursor stays where it is, so the next pick goes into the same cell.
    if (nextRow <= grid.MaxRows())
        grid.SetActiveCell(nextCol, nextRow);
    selectFileOfCell(grid.ActiveCol(), grid.ActiveRow());
}

} // namespace doza
