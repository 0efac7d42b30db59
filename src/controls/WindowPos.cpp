/*
 * Keeps window placement and splitter pane sizes between runs in an ini file, turning pixels into
 * twips on the way out and back on the way in. Saving and restoring must agree on section, key
 * names and the frame that FormFrame finds: the frame is measured and moved, while the form itself
 * names the section and decides whether a size counts. Restoring works out position and size first
 * and sets the window state last. The splitter routines use the same file and section rule, with
 * one key per pane.
 */
#include "controls/WindowPos.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "platform/fs/FileAttr.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Values are read through a buffer of 255 bytes, as the profile functions were called.
constexpr qsizetype kValueBuffer = 255;

QString sectionOf(const QWidget *form, const QString &section) {
    return section.isEmpty() ? form->objectName() : section;
}

// The default is an empty text, so a missing key reads as empty; the restore routines take that as
// nothing stored, which a stored "0" is not.
QString readKey(const QString &section, const QString &key) {
    return GetPrivateProfileString(section, key, QString(), kValueBuffer, WindowPosFile());
}

void writeKey(const QString &section, const QString &key, const QString &value) {
    WritePrivateProfileString(section, key, value, WindowPosFile());
}

QString twipsText(int pixels) {
    return CStr(PixelsToTwips(pixels));
}

// The area a form is kept inside: its MDI area for an MDI child, else its screen's available area.
QRect screenArea(QWidget *frame) {
    // The position of an MDI frame counts from the viewport's corner, not from the screen, so this
    // area starts at 0,0.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame)) {
        if (QMdiArea *mdi = sub->mdiArea())
            return QRect(QPoint(0, 0), mdi->viewport()->size());
    }
    QScreen *screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the area is empty, and RestoreFormPosition then finds every form too
    // large for it and starts at its corner.
    return screen ? screen->availableGeometry() : QRect();
}

QString paneKey(const QSplitter *splitter, int pane) {
    return QStringLiteral("SptPanesWidth:") + splitter->objectName() + QLatin1Char(':') + QString::number(pane);
}

// Panes of a horizontal splitter stand side by side, so the size that the user drags is the width;
// in a vertical one it is the height.
int paneExtent(const QSplitter *splitter, const QWidget *widget) {
    return splitter->orientation() == Qt::Horizontal ? widget->width() : widget->height();
}

} // namespace

QString WindowPosFile() {
    QString folder = AppPath();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("WindowPos.ini");
}

bool IsSizableForm(const QWidget *form) {
    if (!form)
        return false;
    if (form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint))
        return false;
    // setFixedSize makes minimum and maximum equal, which is how a fixed form without the dialog
    // hint is recognised.
    return form->minimumSize() != form->maximumSize();
}

void SaveFormPosition(QWidget *form, const QString &section) {
    QWidget *frame = FormFrame(form);
    if (!frame)
        return;
    const QString sec = sectionOf(form, section);
    // A read-only file is made writable first; when that fails the writes below fail on their own.
    SetAttr(WindowPosFile(), vbNormal);
    // These are the frame's own coordinates, the same ones that move() takes in
    // RestoreFormPosition; measuring the form inside an MDI frame would give an offset within that
    // frame.
    writeKey(sec, QStringLiteral("FormTop"), twipsText(frame->y()));
    writeKey(sec, QStringLiteral("FormLeft"), twipsText(frame->x()));
    if (IsSizableForm(form)) {
        writeKey(sec, QStringLiteral("FormWidth"), twipsText(frame->width()));
        writeKey(sec, QStringLiteral("FormHeight"), twipsText(frame->height()));
    }
    const Qt::WindowStates st = frame->windowState();
    // Minimised is tested first, so a window with both flags is stored as 1. The numbers are 0
    // normal, 1 minimised, 2 maximised, and RestoreFormPosition tests for the same ones.
    const int state = st.testFlag(Qt::WindowMinimized) ? 1 : st.testFlag(Qt::WindowMaximized) ? 2 : 0;
    writeKey(sec, QStringLiteral("FormState"), QString::number(state));
}

void RestoreFormPosition(QWidget *form, const QString &section, int sizeFlag, int /*unused*/, int maximiseFlag) {
    QWidget *frame = FormFrame(form);
    if (!frame)
        return;
    const QString sec = sectionOf(form, section);
    int state = static_cast<int>(Val(readKey(sec, QStringLiteral("FormState"))));
    const QString topText = readKey(sec, QStringLiteral("FormTop"));
    // FormTop alone tells whether the form was ever saved. Its text is tested, not its number,
    // because 0 is a valid position.
    const bool stored = !topText.isEmpty();
    const double top = Val(topText);
    const double left = Val(readKey(sec, QStringLiteral("FormLeft")));

    // Centred at the size it shows with, not at the size of a window never laid out.
    SizeUnshownWindowByLayout(frame);
    const QRect area = screenArea(frame);
    const double areaW = PixelsToTwips(area.width());
    const double areaH = PixelsToTwips(area.height());
    const double curW = PixelsToTwips(frame->width());
    const double curH = PixelsToTwips(frame->height());

    const bool sizable = IsSizableForm(form);
    double w = curW;
    double h = curH;
    // A fixed form keeps its current size even if the section holds one. For a sizable form a
    // missing or zero width or height falls back to the current one, so it can't collapse to
    // nothing.
    if (sizable) {
        if (stored) {
            w = Val(readKey(sec, QStringLiteral("FormWidth")));
            h = Val(readKey(sec, QStringLiteral("FormHeight")));
            if (w == 0)
                w = curW;
            if (h == 0)
                h = curH;
        }
        // Overrides whatever state was stored, including minimised.
        if (maximiseFlag == -1)
            state = 2;
    }

    auto px = [](double twips) { return TwipsToPixels(static_cast<int>(twips)); };
    // Each axis is handled by itself. On an area 1920 pixels (28800 twips) wide, an unsaved form
    // of 400 pixels (6000 twips) gets (28800 - 6000) / 2 = 11400 twips, or 760 pixels from the
    // area's left edge. A form as large as the area or larger starts at the edge and, when
    // resized, is cut to the area.
    if (state == 0) {
        const int y = h < areaH ? (stored ? px(top) : area.y() + px((areaH - curH) / 2)) : area.y();
        const int x = w < areaW ? (stored ? px(left) : area.x() + px((areaW - w) / 2)) : area.x();
        frame->move(x, y);
        if (sizable && sizeFlag == -1)
            frame->resize(px(w < areaW ? w : areaW), px(h < areaH ? h : areaH));
    } else if (state == 1) {
        // A form left minimised comes back in normal state at the area's corner; its stored
        // position is not used.
        frame->move(area.topLeft());
    }
    // Both flags are cleared before one may be set, so the form never reopens minimised and an
    // earlier maximised state doesn't linger.
    Qt::WindowStates st = frame->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 2)
        st |= Qt::WindowMaximized;
    frame->setWindowState(st);
}

void SaveSplitterWidth(QWidget *form, QSplitter *splitter, int /*kind*/, int pane, const QString &section) {
    if (!form || !splitter || pane < 0 || pane >= splitter->count())
        return;
    writeKey(sectionOf(form, section), paneKey(splitter, pane),
             twipsText(paneExtent(splitter, splitter->widget(pane))));
}

void RestoreSplitterWidth(QWidget *form, QSplitter *splitter, int /*kind*/, int pane, const QString &section) {
    if (!form || !splitter || pane < 0 || pane >= splitter->count())
        return;
    const QString text = readKey(sectionOf(form, section), paneKey(splitter, pane));
    if (text.isEmpty())
        return;
    const int wanted = TwipsToPixels(static_cast<int>(Val(text)));
    QList<int> sizes = splitter->sizes();
    // With panes of 200, 300 and 100 and 250 wanted for the first, the change is 50 and the second
    // becomes 250. The last pane has none after it and trades with the one before.
    const int change = wanted - sizes[pane];
    sizes[pane] = wanted;
    // The neighbour gives or takes the difference, so the other panes keep their sizes.
    if (sizes.size() > 1) {
        const int neighbour = pane + 1 < sizes.size() ? pane + 1 : pane - 1;
        // At least 1, because QSplitter hides a pane whose size is 0.
        sizes[neighbour] = std::max(1, sizes[neighbour] - change);
    }
    splitter->setSizes(sizes);
}

} // namespace doza
