// The drawing pane of the drawing screen, the pane switch and the pick lists of prefecture and appraiser.
#include "platform/image/PictureRead.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>

#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/TextBytes.h"
#include "maps/DrawingLots.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/frmListBox.h"

namespace doza {

namespace {

// Map_Disp writes the bare caption first and appends the row's text later, so a row outside the
// list leaves just the caption on the pane.
const QString kNoName = QStringLiteral(" 事例番号：");
const QString kNoPlace = QStringLiteral(" 所 在 地：");

void styleButton(QPushButton *b, const char *back, const char *text) {
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                         .arg(QString::fromLatin1(back), QString::fromLatin1(text)));
}

} // namespace

// isHidden tells whether the panel itself was hidden, not whether it is on the screen now, so the
// answer also holds before the dialog is shown.
bool KAN_MAP::drawingPaneShown() const {
    return !SSPanel2[1]->isHidden();
}

QString KAN_MAP::drawingFolder() const {
    return ImTxtDrive->text();
}

// drawPicture puts a pixmap on the label and clearPictures takes it away, so the null test tells
// whether a drawing is there. An index other than 0 or 1 answers false.
bool KAN_MAP::pictureShown(int index) const {
    return index >= 0 && index < 2 && !Pic[index]->pixmap().isNull();
}

void KAN_MAP::clearPictures() {
    for (QLabel *p : Pic)
        p->setPixmap(QPixmap());
}

// The column is ignored, and row 0 stands for the active row. Without a caller nothing is drawn
// while the pane is hidden; CsCmdChange_Click draws it when the pane is opened.
void KAN_MAP::Map_Disp(int, int row) {
    if (m_loading || (!m_hasCaller && !drawingPaneShown()))
        return;
    ignoringErrors([&] {
        // Everything of the previous row is reset before the row is checked, so no early exit can
        // leave another case's drawing or address standing.
        for (QFrame *p : SSPanel1)
            p->hide();
        J_Name->setText(kNoName);
        J_SYOZAI->setText(kNoPlace);
        J_Map1->clear();
        J_Map2->clear();
        clearPictures();
        const int r = row == 0 ? grid.ActiveRow() : row;
        // This leaves only the lambda; the update() after it still runs.
        if (r < 1 || r > grid.MaxRows())
            return;
        // Index 0 is the location map and 1 the terrain map, the same order as in Pic and
        // SSPanel1.
        const QString names[2] = {grid.GetText(CaseMapCol::Location, r), grid.GetText(CaseMapCol::Terrain, r)};
        J_Map1->setText(names[0]);
        J_Map2->setText(names[1]);
        J_Name->setText(kNoName + grid.GetText(CaseMapCol::CaseNo, r) + QStringLiteral("－") +
                        VbFormat(Val(grid.GetText(CaseMapCol::CaseNo2, r)), QStringLiteral("#####0")));
        J_SYOZAI->setText(kNoPlace + grid.GetText(CaseMapCol::Address, r));
        const QDir folder(JireiDB_Folder());
        for (int i = 0; i < 2; ++i) {
            if (names[i].isEmpty())
                continue;
            const QString path = ResolvePath(folder.filePath(names[i]));
            // If reading the kind throws, it stays 0 and the file ends at the panel of SSPanel1
            // instead of a picture.
            int kind = 0;
            ignoringErrors([&] { kind = ImageFileKind(path); });
            // A PDF is a drawing of its own kind: it is printed but not previewed.
            if (kind == 1 || kind == 3 || kind == 4)
                drawPicture(i, path);
            else if (kind != 6)
                SSPanel1[i]->show();
        }
    });
    update();
}

// The image is scaled by one factor for both sides and drawn from the upper left corner, with
// fractions cut off: at a scale of 0.25, 1001 x 702 pixels become 250 x 175.
void KAN_MAP::drawPicture(int index, const QString &path) {
    const QImage image = ReadPictureFile(path);
    if (image.isNull())
        return;
    picDummy->setPixmap(QPixmap::fromImage(image));
    QLabel *target = Pic[index];
    const QSize box = target->size();
    const double s = GenkyoPic_FitScale(image.width(), image.height(), box.width(), box.height());
    // A pixmap of an empty size would be null, and pictureShown would take it for no drawing.
    QPixmap canvas(box.isEmpty() ? QSize(1, 1) : box);
    // A new pixmap has undefined contents; the window colour also fills the part the scaled image
    // does not cover.
    canvas.fill(target->palette().color(QPalette::Window));
    if (s > 0) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, int(image.width() * s), int(image.height() * s)), image);
    }
    target->setPixmap(canvas);
    picDummy->setPixmap(QPixmap());
}

void KAN_MAP::CsCmdChange_Click(int index) {
    if (index < 0 || index > 1)
        return;
    for (int i = 0; i < 2; ++i) {
        styleButton(CsCmdChange[i], "#C0C0C0", "black");
        SSPanel2[i]->hide();
    }
    styleButton(CsCmdChange[index], "#FF8000", "white");
    // The panel must be shown before Map_Disp runs below, because Map_Disp returns early while the
    // pane is hidden and there is no caller.
    SSPanel2[index]->show();
    Command2[18]->setEnabled(Combo1->currentText() == u"賃貸事例");
    if (index == 0)
        ignoringErrors([&] { ListDrawingFolder(true); });
    if (index == 1)
        Map_Disp(0, grid.ActiveRow());
}

// --- pick lists ---

void KAN_MAP::hidePickList() {
    if (m_pickList)
        m_pickList->hide();
    // With no target set, the next focus on either input opens its list again through eventFilter.
    m_pickTarget = -1;
}

void KAN_MAP::showPickList(int target) {
    QWidget *beside = target == 100 ? static_cast<QWidget *>(ImNumber1[0]) : ImText1[0];
    m_pickList->hide();
    m_pickList->SetPos(beside, false, 0, 0, 0, 0, false);
    // Set before the list appears: eventFilter compares this value, so focus coming back to the
    // same input does not start the list again.
    m_pickTarget = target;
    m_pickList->ScreenHeight(this, 4700);
    m_pickList->ScreenWidth(this, target == 100 ? 1200 : 1900);
    m_pickList->Clear(QString());
    m_pickList->SetListColors(qRgb(0, 128, 128), m_pickList->ListTextColor());
    m_pickList->ShowForm(false);
    const QString masters = AddBackslash(folders().gszCaseMasterPath);
    if (target == 100) {
        m_pickList->GET_MST(masters + QStringLiteral("MST_002.MDB"), 2, 8);
        const double code = defaultInfo().gaSetteiPrefCode[0];
        // Rows count from 0 and codes from 1, so code 13 selects row 12. The preset applies only
        // while the input is 0, and a code beyond the list selects nothing.
        const int line = int(code) - 1;
        if (Val(ImNumber1[0]->text()) == 0 && code != 0 && line >= 0 && line < m_pickList->ListCount())
            m_pickList->List1()->setCurrentRow(line);
    } else {
        // The appraisers come from one file per prefecture: prefecture 3 reads MST_004_03.MDB, so
        // the prefecture has to be set first.
        m_pickList->GET_MST(masters + QStringLiteral("MST_004_") + VbFormat(Val(ImNumber1[0]->text()), QStringLiteral("00")) +
                                QStringLiteral(".MDB"),
                            0, 20);
    }
}

void KAN_MAP::pr_fmListBox_ListEnter(const QString &line) {
    // The target is copied first because hidePickList resets it to -1.
    const int target = m_pickTarget;
    hidePickList();
    // An empty line is an empty list's OK: nothing was picked, and what the input holds stays.
    if (line.isEmpty())
        return;
    if (target == 100) {
        ImNumber1[0]->setText(CStr(Val(line.right(5))));
        // Moving the focus on makes eventFilter offer the appraiser list, since the target is no
        // longer 0.
        ImText1[0]->setFocus();
    } else if (target == 0) {
        // The name is cut by ANSI bytes, not characters, because a full-width character takes two.
        // The code at the end of the line goes into the Tag property, apart from the visible name.
        ImText1[0]->setText(MidByAnsiBytes(line, 1, 20).trimmed());
        ImText1[0]->setProperty("Tag", line.right(5).trimmed());
    }
}

} // namespace doza
