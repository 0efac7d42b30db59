/*
 * Builds and runs the two side panes of a case card: the foldable list and the drawings. Widths
 * live in the splitter's size list, where the methods change the first or last entry and set it
 * again, so the panes have to stand at the two ends. Row moves go out as rowChosen; drawings come
 * in from the card record through drawPictures, which fits them to the size sizeFrames gave the
 * labels. Widths, zoom and columns are kept under the form's name.
 */
#include "cases/ui/CaseCardPanes.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "cases/CardBuffer.h"
#include "cases/search/CasePictures.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

// The splitter is the QObject parent and destroys this object; the list model is only pointed to
// and has to stay alive while the panes use it.
CaseCardPanes::CaseCardPanes(QSplitter *splitter, GridModel *list, const QString &formName)
    : QObject(splitter), m_splitter(splitter), m_list(list), m_form(formName) {}

void CaseCardPanes::buildListPane() {
    PanLeft = new QWidget(m_splitter);
    PanLeft->setObjectName(QStringLiteral("PanLeft"));
    auto *layout = new QVBoxLayout(PanLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    // The null entry makes the vector index equal the button number in the object name.
    PanSearchDisp.push_back(nullptr);
    const char *captions[] = {"検索結果非表示", "最新表示", "一覧開放"};
    const char *tips[] = {"", "最新の状態に再表示します。", "一覧表示を開放します。"};
    for (int i = 1; i <= 3; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i - 1]), PanLeft);
        b->setObjectName(QStringLiteral("PanSearchDisp_%1").arg(i));
        b->setToolTip(QString::fromUtf8(tips[i - 1]));
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 1) {
                paneOpen(false, 0);
            } else if (i == 2) {
                Q_EMIT refreshRequested();
            } else {
                // The rows go first, so a handler of listReleased that calls paneCheck finds the
                // list empty and gets the pane hidden.
                m_list->SetMaxRows(0);
                Q_EMIT listReleased();
            }
        });
        PanSearchDisp.push_back(b);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    Spd = new SpreadWidget(PanLeft, m_list);
    Spd->setObjectName(QStringLiteral("Spd"));
    KeepValuesWhole(Spd);
    layout->addWidget(Spd, 1);
    // Only the user's moves show a case; the screen's own moves have shown theirs already.
    connect(m_list, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // The signal waits for the event loop and goes out only if the list still stands on that
        // row: after quick moves from 3 to 4 to 5, the call queued for 4 finds 5 and stays silent.
        // ownMove and closing are tested when the cell is left, not when the queued call runs.
        if (newRow != row && newRow >= 1 && !closing && ownMove == 0)
            QTimer::singleShot(0, this, [this, newRow] {
                if (m_list->ActiveRow() == newRow)
                    Q_EMIT rowChosen(newRow);
            });
    });
    PanLeft->hide();
}

void CaseCardPanes::buildPicturePane() {
    PanPic = new QWidget(m_splitter);
    PanPic->setObjectName(QStringLiteral("PanPic"));
    auto *v = new QVBoxLayout(PanPic);
    auto *head = new QHBoxLayout;
    cmdClosePic = new QPushButton(QStringLiteral("<< 閉じる"), PanPic);
    cmdClosePic->setObjectName(QStringLiteral("cmdClosePic"));
    connect(cmdClosePic, &QPushButton::clicked, this, [this] { picPanel(false); });
    chkZoom = new QCheckBox(QStringLiteral("拡大表示"), PanPic);
    chkZoom->setObjectName(QStringLiteral("chkZoom"));
    head->addWidget(cmdClosePic);
    head->addWidget(chkZoom);
    head->addStretch();
    v->addLayout(head);
    auto *scroll = new QScrollArea(PanPic);
    auto *frames = new QWidget;
    auto *fv = new QVBoxLayout(frames);
    const char *names[] = {"J_Map1", "J_Map2"};
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QWidget(frames);
        frame->setObjectName(QStringLiteral("sspPanel_%1").arg(i));
        auto *f = new QVBoxLayout(frame);
        auto *pic = new QLabel(frame);
        pic->setObjectName(QStringLiteral("Pic_%1").arg(i));
        auto *name = new QLabel(frame);
        name->setObjectName(QString::fromUtf8(names[i]));
        auto *cannot = new QLabel(QStringLiteral("このファイルは表示できません"), frame);
        cannot->setObjectName(QStringLiteral("sspPic_%1").arg(i));
        cannot->hide();
        f->addWidget(pic, 1);
        f->addWidget(cannot);
        f->addWidget(name);
        fv->addWidget(frame);
        sspPanel.push_back(frame);
        J_Map.push_back(name);
    }
    fv->addStretch();
    // The frames have their size from the start: the scroll area keeps its widget's first size, and the
    // pictures are drawn to the frames' size.
    sizeFrames();
    scroll->setWidget(frames);
    v->addWidget(scroll, 1);
    PanPic->hide();
}

void CaseCardPanes::paneOpen(bool open, int defaultTwips) {
    QList<int> sizes = m_splitter->sizes();
    if (open) {
        int twips = defaultTwips;
        // A kept width of 0 counts as none, so a list that was folded when its width was saved
        // reopens at defaultTwips.
        if (const double kept = Val(ReadIni(m_form, QStringLiteral("PanLeftWidth"))); kept != 0)
            twips = int(kept);
        sizes[0] = TwipsToPixels(twips);
    } else {
        sizes[0] = 0;
    }
    m_splitter->setSizes(sizes);
}

void CaseCardPanes::paneCheck(QAction *show, QAction *hide, int defaultTwips) {
    if (m_list->MaxRows() > 0) {
        // A pane already shown keeps the width the user gave it. Folding to width 0 does not make
        // isHidden true, so a folded list also stays as it is.
        if (!PanLeft->isHidden())
            return;
        // With the setting at 1 the pane appears folded and only the tool that opens it is
        // visible; otherwise the list opens and only the folding tool is.
        const bool noList = gtSettings().CardNoDataList == 1;
        if (show)
            show->setVisible(noList);
        if (hide)
            hide->setVisible(!noList);
        PanLeft->setVisible(true);
        paneOpen(!noList, defaultTwips);
        return;
    }
    if (show)
        show->setVisible(false);
    if (hide)
        hide->setVisible(false);
    paneOpen(false, defaultTwips);
    PanLeft->setVisible(false);
}

void CaseCardPanes::moveRow(int direction, const std::function<void(int row)> &showRow) {
    const int row = m_list->ActiveRow();
    if (direction == 1) {
        if (row <= 1) {
            MsgBox(QStringLiteral("最初のデータです。"), vbInformation);
            return;
        }
        showRow(row - 1);
    } else if (direction == 2) {
        // This also covers an empty list: with MaxRows 0, an active row of 1 gives the message,
        // not a call for row 2.
        if (row >= m_list->MaxRows()) {
            MsgBox(QStringLiteral("最後のデータです。"), vbInformation);
            return;
        }
        showRow(row + 1);
    }
}

void CaseCardPanes::picPanel(bool show, int widthTwips) {
    QList<int> sizes = m_splitter->sizes();
    const int last = int(sizes.size()) - 1;
    if (show) {
        sizes[last] = TwipsToPixels(widthTwips != 0 ? widthTwips : chkZoom->isChecked() ? 7650 : 5000);
        PanPic->setVisible(true);
    } else {
        sizes[last] = 0;
        PanPic->setVisible(false);
    }
    m_splitter->setSizes(sizes);
}

void CaseCardPanes::sizeFrames() {
    const bool zoom = chkZoom->isChecked();
    // Both zoomed sides are 1.5 times the plain ones (7650 / 5100 and 5850 / 3900), so the frames
    // keep their proportions.
    for (QWidget *frame : sspPanel)
        frame->setFixedSize(TwipsToPixels(zoom ? 7650 : 5100), TwipsToPixels(zoom ? 5850 : 3900));
    // The drawings are drawn to the pictures' size: the frames' layouts place them now, not at the next event.
    for (QWidget *frame : sspPanel)
        if (QLayout *l = frame->layout())
            l->activate();
    // The frames' common parent is the widget inside the scroll area; it has to follow their new
    // size for the scroll range to fit.
    if (QWidget *frames = sspPanel.empty() ? nullptr : sspPanel.front()->parentWidget())
        frames->adjustSize();
}

void CaseCardPanes::picZoom() {
    const bool zoom = chkZoom->isChecked();
    sizeFrames();
    // For a hidden pane only the frames change. Pictures already shown keep their pixmaps until
    // drawPictures runs again.
    if (!PanPic->isHidden()) {
        QList<int> sizes = m_splitter->sizes();
        sizes.last() = TwipsToPixels(zoom ? 7650 : 5100);
        m_splitter->setSizes(sizes);
    }
}

void CaseCardPanes::drawPictures(const CardBuffer &card) {
    if (!PanPic)
        return;
    for (int i = 0; i < int(sspPanel.size()); ++i) {
        // Both labels are found by the object names set in buildPicturePane; a name changed in one
        // place only would give a null pointer here.
        auto *pic = sspPanel[i]->findChild<QLabel *>(QStringLiteral("Pic_%1").arg(i));
        auto *cannot = sspPanel[i]->findChild<QLabel *>(QStringLiteral("sspPic_%1").arg(i));
        const QString path = card.text(QStringLiteral("Pic"), i);
        const QImage picture = path.isEmpty() ? QImage() : Jirei_DrawPicture(path, pic->width(), pic->height());
        const bool drawn = !picture.isNull();
        pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pic->setPixmap(drawn ? QPixmap::fromImage(picture) : QPixmap());
        // The record's own flag shows the message whatever was drawn. Without it, a path that gave
        // no picture shows the message, and an empty path leaves the frame blank.
        cannot->setVisible(!card.visible({QStringLiteral("sspPic"), i}) ? !path.isEmpty() && !drawn : true);
    }
}

void CaseCardPanes::saveState(bool columns) {
    const QList<int> sizes = m_splitter->sizes();
    if (PanPic) {
        WriteIni(m_form, QStringLiteral("PanPicWidth"), QString(),
                 PanPic->isHidden() ? QStringLiteral("0") : QString::number(PixelsToTwips(sizes.last())));
        WriteIni(m_form, QStringLiteral("chkZoom"), QString(),
                 chkZoom->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // A hidden list leaves the width kept earlier untouched.
    if (PanLeft && !PanLeft->isHidden())
        WriteIni(m_form, QStringLiteral("PanLeftWidth"), QString(), QString::number(PixelsToTwips(sizes[0])));
    // An error while storing the columns does not reach the caller.
    if (columns && PanLeft)
        ignoringErrors([&] { Grid_SaveColumns(*m_list, m_form, QStringLiteral("Spd")); });
}

void CaseCardPanes::loadZoom() {
    if (!chkZoom)
        return;
    // With signals blocked, slots connected to the check box do not run; the frames take the
    // loaded zoom at the next sizeFrames.
    const QSignalBlocker block(chkZoom);
    chkZoom->setChecked(Val(ReadIni(m_form, QStringLiteral("chkZoom"))) != 0);
}

} // namespace doza
