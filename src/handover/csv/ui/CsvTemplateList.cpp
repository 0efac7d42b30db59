// The template operations of the three CSV screens on their list, delete button and grids.
#include "handover/csv/CsvTemplates.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStringList>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/ListHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/fs/FsPath.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString &tplNoNameMessage() {
    static const QString m = QStringLiteral("設定リストを指定して下さい。");
    return m;
}

const QString &tplSaveQuestion() {
    static const QString m = QStringLiteral("設定された内容を保存します。\r\nよろしいですか？");
    return m;
}

// A row number of an entry: a whole number, nothing else.
bool tplRowNumber(const QString &text, long &row) {
    // Surrounding blanks are dropped first, so " 12 " gives 12, while "1a" or a blank key is
    // refused. A sign passes: "-3" counts as a number here, and the range check is left to
    // LoadTemplate.
    const QString t = Trim(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    row = t.toLong(&ok);
    return ok;
}

} // namespace

// The control pointers are copied, so the screen must have built its widgets before it makes this
// object. Operations that need the list or the grid test for null first.
CsvTemplates::CsvTemplates(const CsvTemplateControls &controls) : m_c(controls) {
    // The user's pick; a pick made in code is loaded by ListTemplates itself, since filling the box moves
    // its current index on its own.
    if (m_c.list) {
        m_pick = QObject::connect(m_c.list, &QComboBox::activated, m_c.list, [list = m_c.list, this](int) {
            if (!Trim(list->currentText()).isEmpty())
                LoadTemplate();
        });
    }
}

// The connection belongs to the list, not to this object, so a pick made after this object is gone
// would otherwise run the lambda on a dead pointer.
CsvTemplates::~CsvTemplates() { QObject::disconnect(m_pick); }

QString CsvTemplates::templateFile(const QString &name) const {
    // The name comes from the user: one that would reach outside the folder, or a pattern KillFile would
    // expand, names no file.
    const QString file = name + QStringLiteral(".ini");
    if (!IsPlainFileName(file))
        return {};
    return ResolvePath(AddBackslash(CsvTemplateFolder(m_c.kind)) + file);
}

// The text saved for a mapping row. An export row is stored as it stands. In the import screens a
// row whose column 3 has the button face is stored as blank, so whatever number its cell still
// holds does not get into the template.
QString CsvTemplates::rowValue(int row) const {
    const QString cell = m_c.mapping->GetText(3, row);
    if (m_c.kind == CsvTemplateKind::Export)
        return cell;
    if (m_c.mapping->BackColor(3, row) == kColorButtonFace)
        return {};
    return Trim(cell);
}

// Refills the list from the template folder, creating the folder when it is absent, and then tries
// to select the given name. SaveTemplate and CopyTemplateFile both end here, so the list and the
// delete button follow the folder after a save, a deletion or a copy.
void CsvTemplates::ListTemplates(const QString &name) {
    if (!m_c.list)
        return;
    const QString folder = CsvTemplateFolder(m_c.kind);
    if (!FolderExists(folder))
        MakeFolderTree2(folder);

    m_c.list->clear();
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    ListControl list(m_c.list);
    for (const QString &entry : entries)
        list.addItem(RemoveExtension(entry));
    // With no entries there is nothing to delete, so the button goes grey until a template is
    // saved or copied in.
    if (m_c.deleteButton)
        m_c.deleteButton->setEnabled(list.listCount() > 0);

    Combo_SelectText2(list, name);
    if (list.listIndex() >= 0 && !Trim(m_c.list->currentText()).isEmpty())
        LoadTemplate();
}

// True means the button was a template button and is dealt with, even if the user declined; a
// false lets the caller go on to its own commands. Buttons 1 and 2 double as SaveTemplate's modes,
// delete and save.
bool CsvTemplates::Command(int buttonIndex) {
    switch (buttonIndex) {
    case 1:
    case 2:
        SaveTemplate(buttonIndex);
        return true;
    case 3:
    case 8:
        CopyTemplateFile(buttonIndex);
        return true;
    default:
        return false;
    }
}

void CsvTemplates::LoadTemplate() {
    if (!m_c.list || !m_c.mapping)
        return;
    const QString name = m_c.list->currentText();
    if (Trim(name).isEmpty())
        return;
    const QString file = templateFile(name);
    if (file.isEmpty())
        return;
    // The section bears the template's own name, the same name SaveTemplate writes it under. A
    // file renamed outside the program therefore has no matching section, and the grid is left as
    // it was.
    const QString section = ReadIniSection(name, file);
    if (Trim(section).isEmpty())
        return;

    GridModel &grid = *m_c.mapping;
    const bool exporting = m_c.kind == CsvTemplateKind::Export;
    // An export mapping has as many rows as its template, so the old rows go first. The import
    // grids have fixed item rows, which stay and only have their cells rewritten.
    if (exporting)
        grid.SetMaxRows(0);
    const int nameRows = m_c.names ? m_c.names->MaxRows() : 0;

    // Entries are "row=number" pairs parted by NUL characters. For an export, "1=7" then "2=3"
    // adds row 1 for item 7 and row 2 for item 3; each entry adds its row before the range check,
    // so ascending entries always find theirs.
    for (const QString &entry : section.split(QChar(0), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        long row = 0;
        if (parts.size() < 2 || !tplRowNumber(parts[0], row))
            continue;
        const QString value = parts[1];
        if (exporting)
            grid.SetMaxRows(grid.MaxRows() + 1);
        // Row 0 is the header row, never a template row.
        if (row < 1 || row > grid.MaxRows())
            continue;
        const int r = int(row);
        grid.SetText(3, r, value);
        const double number = Val(value);
        // A blank or non-positive number means the row is unmapped, so the name beside it is
        // cleared as well: column 2 for an export, column 4 for an import.
        if (Trim(value).isEmpty() || !(number > 0)) {
            grid.SetText(exporting ? 2 : 4, r, QString());
            continue;
        }
        // The number in column 3 is kept even when the names grid has no such row; only the name
        // lookup is skipped.
        if (nameRows <= 0 || number > nameRows)
            continue;
        const int source = int(number);
        if (exporting) {
            const QString item = m_c.names->GetText(2, source);
            grid.SetText(2, r, item);
            grid.SetText(4, r, item);
        } else {
            grid.SetText(4, r, m_c.names->GetText(2, source));
        }
    }
}

// Mode 1 deletes the named template, mode 2 writes the grid to it, and other modes do nothing.
// Passing ask as false skips the question, which ConfirmClose needs because it has already asked
// it.
void CsvTemplates::SaveTemplate(int mode, bool ask) {
    if (!m_c.list || !m_c.mapping)
        return;
    const QString name = m_c.list->currentText();
    if (Trim(name).isEmpty()) {
        MsgBox(tplNoNameMessage(), vbOKOnly + vbInformation);
        return;
    }
    const QString file = templateFile(name);
    if (mode == 1) {
        if (!file.isEmpty())
            KillFile(file);
    } else if (mode == 2) {
        if (ask && MsgBox(tplSaveQuestion(), vbYesNo + vbQuestion) != vbYes)
            return;
        QStringList entries;
        // Blank rows are written too, as "2=", so that loading the template clears those rows
        // instead of leaving older values in them.
        for (int row = 1; row <= m_c.mapping->MaxRows(); ++row)
            entries << QString::number(row) + QLatin1Char('=') + rowValue(row);
        if (!file.isEmpty()) {
            MakeFolderTree2(CsvTemplateFolder(m_c.kind));
            WriteIniSection(name, file, entries.join(QChar(0)));
        }
    } else {
        return;
    }
    ListTemplates(name);
}

// Button 3 copies the selected template out to a chosen folder; button 8 copies a chosen file into
// the template folder. Leaving either dialog without a choice ends quietly.
void CsvTemplates::CopyTemplateFile(int buttonIndex) {
    QString source, target, name;
    if (buttonIndex == 3) {
        name = m_c.list ? m_c.list->currentText() : QString();
        if (Trim(name).isEmpty()) {
            MsgBox(tplNoNameMessage(), vbOKOnly + vbInformation);
            return;
        }
        source = templateFile(name);
        QString title;
        const QString folder = BrowseForFolderAt2(m_c.owner, QString(), title);
        if (folder.isEmpty())
            return;
        const QString fileName = name + QStringLiteral(".ini");
        if (!source.isEmpty())
            target = ResolvePath(AddBackslash(folder) + fileName);
    } else if (buttonIndex == 8) {
        QString start = AppPath();
        QString title = QStringLiteral("iniファイルを指定して下さい。");
        const QChar nul(0);
        // The filter alternates label and pattern, each closed by a NUL, so the separators must be
        // real NUL characters.
        const QString filter = QStringLiteral("iniﾌｧｲﾙ(*.ini)") + nul + QStringLiteral("*.ini") + nul +
                               QStringLiteral("すべてのﾌｧｲﾙ(*.*)") + nul + QStringLiteral("*.*") + nul;
        source = OpenFileDialog(m_c.owner, filter, start, title, false);
        if (source.isEmpty())
            return;
        const QString fileName = PathNamePart(source);
        name = RemoveExtension(fileName);
        if (IsPlainFileName(fileName))
            target = ResolvePath(AddBackslash(CsvTemplateFolder(m_c.kind)) + fileName);
    } else {
        return;
    }

    // An unusable name leaves source or target empty, so it ends in the same box as a copy that
    // failed.
    if (source.isEmpty() || target.isEmpty() || !CopyFileSafe(source, target)) {
        MsgBox(QStringLiteral("設定ファイルのコピーに失敗しました。"), vbOKOnly);
        return;
    }
    MsgBox(QStringLiteral("設定ファイルのコピーが完了しました。"), vbOKOnly + vbInformation);
    ListTemplates(name);
}

// False only when the user cancels, which should keep the screen open. With no template name there
// is nothing to save under, so no question is asked.
bool CsvTemplates::ConfirmClose() {
    if (!m_c.list || m_c.list->currentText().isEmpty())
        return true;
    switch (MsgBox(tplSaveQuestion(), vbYesNoCancel + vbQuestion)) {
    case vbYes:
        SaveTemplate(2, false);
        return true;
    case vbNo:
        return true;
    default:
        return false;
    }
}

} // namespace doza
