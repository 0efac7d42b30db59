#include "merge/ui/CaseMergeRun.h"

#include "platform/db/DbError.h"

#include "common/ErrorBox.h"

#include "common/DbOpener.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "common/Paths.h"
#include "merge/ui/SI_Import.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "shell/WorkFileCatalogue.h"

namespace doza {

namespace {
std::function<void()> gFault;

long rowOf(const QLineEdit *box) {
    return long(Val(box->text().trimmed()));
}
} // namespace

void SetCaseMergeFaultForTests(std::function<void()> fault) {
    gFault = std::move(fault);
}

bool RefusedDamagedSource(const QString &path) {
    if (!DB_IsDamaged(path))
        return false;
    Database probe;
    try {
        if (DB_Open(probe, path))
            DB_Close(probe);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
    return true;
}

void CaseMergeFaultPoint() {
    if (gFault)
        gFault();
}

long SourceRowOfInput(const SI_Import &screen) {
    return rowOf(screen.ImNumber2[0]);
}

MergeRows MergeRowsOfInputs(const SI_Import &screen) {
    MergeRows r;
    r.source = rowOf(screen.ImNumber2[0]);
    r.target = rowOf(screen.ImNumber2[1]);
    if (r.source > 0)
        r.sourceFolder = WorkFolderOfSlot(r.source);
    if (r.target > 0)
        r.targetFolder = WorkFolderOfSlot(r.target);
    return r;
}

bool CheckMergeRows(const MergeRows &rows) {
    // The screen's own messages: a copy onto itself or into row 0 would have no sound meaning.
    if (rows.source == rows.target) {
        MsgBox(U("選択された行は同じです。"), vbInformation);
        return false;
    }
    if (rows.target < 1) {
        MsgBox(U("結合先を入力してください。"), vbInformation);
        return false;
    }
    if (rows.source < 1) {
        MsgBox(U("結合元を入力してください。"), vbInformation);
        return false;
    }
    return SI_Import::TargetHoldsWorkFile(rows.target);
}

int MarkedCount(const GridModel &grid) {
    int n = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        n += grid.GetText(1, r) == u"1" ? 1 : 0;
    return n;
}

void MeterStart(SI_Import &screen, int count) {
    screen.CSMeter1->setRange(0, std::max(count, 1));
    screen.CSMeter1->setValue(0);
    screen.CSMeter1->show();
}

void MeterStep(SI_Import &screen, const QString &status) {
    screen.ImText2[1]->setText(status);
    screen.CSMeter1->setValue(std::min(screen.CSMeter1->value() + 1, screen.CSMeter1->maximum()));
    screen.repaint();
}

void MeterEnd(SI_Import &screen, const QString &status) {
    screen.ImText2[1]->setText(status);
    screen.CSMeter1->setValue(0);
}

bool MadeInTarget::folder(const QString &path) {
    if (FolderExists(path))
        return true;
    if (!QDir().mkpath(path))
        return false;
    m_folder = path;
    return true;
}

void MadeInTarget::Undo() {
    for (const QString &f : m_files)
        QFile::remove(f);
    m_files.clear();
    if (!m_folder.isEmpty())
        QDir().rmdir(m_folder);
    m_folder.clear();
}

} // namespace doza
