// The commands of the report cover screen: toolbar, copy buttons and the list's pop-up menu.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/ScreenSwitcher.h"
#include "common/IgnoringErrors.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/Clipboard.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ui/SI_10.h"
#include "settings/SettingsLoader.h"
#include "settings/ui/SI_SET_1.h"

namespace doza {

namespace {

// Handles the two editor types a cell can be edited with here; a null pointer or another widget
// type fails both casts and nothing happens. For the multi-line editor, textCursor() returns a
// copy, but removing text through that copy still edits the document.
void removeSelectedText(QWidget *editor) {
    if (auto *le = qobject_cast<QLineEdit *>(editor))
        le->del();
    else if (auto *te = qobject_cast<QPlainTextEdit *>(editor))
        te->textCursor().removeSelectedText();
}

} // namespace

// The widgets are written to the record first, because marking and copying work on m_sheet and
// would otherwise miss what was just typed.
void SI_10::onCommand(int index) {
    syncToRecord();
    switch (index) {
    case 1:
    case 2:
        // Index 1 passes true and index 2 passes false, so one call serves both buttons.
        m_sheet.MarkAll(index == 1);
        return;
    case 3:
        SelectPanel(1);
        return;
    case 12:
        // The marked rows are tested first; when that fails, the || skips the screen check.
        if (!m_sheet.RequireMarkedRows() || !ScreenAvailable(QStringLiteral("FrmNo")))
            return;
        // The dialog numbers column 14 of the marked rows of this form's vaSpread1.
        OpenScreen({QStringLiteral("FrmNo"),
                    {QVariant::fromValue(static_cast<QWidget *>(this))},
                    QStringLiteral("Disp"),
                    false,
                    true});
        return;
    default:
        m_sheet.CopyToMarked(index);
        return;
    }
}

// The record is brought up to date before the ID is compared, so printing saves the values now on
// the screen.
void SI_10::RunTool(const QString &toolId) {
    syncToRecord();
    if (toolId == U("ID_設定事項")) {
        openSettings();
    } else if (toolId == U("ID_印刷")) {
        printReport();
    } else if (toolId == U("ID_別紙入力")) {
        if (ScreenAvailable(QStringLiteral("SI_10_BESSI")))
            OpenScreen({QStringLiteral("SI_10_BESSI"), {}, QStringLiteral("Disp"), false, true});
    } else if (toolId == U("ID_戻る")) {
        close();
    } else if (toolId == U("ID_標準表示")) {
        FormFrame(this)->showMaximized();
    }
}

void SI_10::openSettings() {
    auto *dialog = new SI_SET_1;
    // Stays 0 if Disp throws, so a failed dialog counts as not saved and the layout is left alone.
    int result = 0;
    ignoringErrors([&] { result = dialog->Disp(12, 0); });
    if (result == 1) {
        // Settings are reloaded before Disp_Init, which lays the screen out from them. If the
        // reload throws, the layout is still redone.
        ignoringErrors([] { LoadSettings(); });
        Disp_Init();
    }
    UnloadFormSafe(dialog);
    delete dialog;
}

void SI_10::printReport() {
    if (!ScreenAvailable(QStringLiteral("SI_prn_01")))
        return;
    // A failed save ends here, with the form still open and no print screen shown.
    if (!m_sheet.Save())
        return;
    // Must be cleared before close(), which runs closeEvent before it returns.
    m_returnToMenu = false;
    close();
    OpenScreen({QStringLiteral("SI_prn_01"), {QStringLiteral("SI_10"), QString(), 0.0, 0.0, 0}});
}

void SI_10::gridMenu(int which) {
    GridModel &g = m_sheet.list();
    // Null outside edit mode; each command then works on the selected block instead of the text in
    // the open cell.
    QWidget *editor = g.EditMode() ? vaSpread1->activeEditor() : nullptr;
    try {
        if (which == 0) {
            if (editor)
                Clip_Copy(editor);
            else
                QGuiApplication::clipboard()->setText(m_sheet.CopyBlock(g.SelBlock()));
        } else if (which == 1) {
            // text() is also empty when the clipboard holds only non-text data such as an image,
            // so that case gets the message too.
            const QString text = QGuiApplication::clipboard()->text();
            if (text.isEmpty())
                MsgBox(U("データの型が一致しません！"), vbExclamation);
            else if (editor)
                Clip_Paste(editor);
            else
                m_sheet.PasteBlock(g.SelBlock(), text);
        } else if (editor) {
            removeSelectedText(editor);
        } else {
            m_sheet.ClearBlock(g.SelBlock());
        }
    } catch (const DbError &e) {
        MsgBox(U("エラー番号：") + QString::number(e.number) + U(" ") + e.description, vbCritical);
    } catch (const std::exception &e) {
        MsgBox(U("エラー番号：0 ") + QString::fromUtf8(e.what()), vbCritical);
    }
    // Placed after the handlers so that redrawing is switched on even when a command threw.
    g.SetReDraw(true);
}

} // namespace doza
