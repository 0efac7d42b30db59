// The search window's kinds, their defaults, the saved options in "VaRizadIdu.ini", the range list, the
// travel-mode rules and the pick lists of the prefecture and city codes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TextBytes.h"
#include "controls/FileDialogs.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "maps/PointMapDb.h"
#include "maps/RouteDistance.h"
#include "maps/ui/frmPointMap1.h"
#include "platform/db/DbError.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Used alone this section holds the zoom and the point folder, shared by all kinds; with the kind
// appended it holds the options of that kind.
const QString kSection = QStringLiteral("frmPointMap1");
// These texts are more than captions: they are compared in ApplyKindDefaults() and form part of
// the section names. Changing one would lose its defaults and leave its saved options behind under
// the old name.
const QStringList kKinds = {QStringLiteral("駅"),       QStringLiteral("バス停"),     QStringLiteral("公共施設"),
                            QStringLiteral("商業施設"), QStringLiteral("その他"),     QStringLiteral("圏域の中心"),
                            QStringLiteral("幹線道路")};

// Builds the key from a control name and an index: key("Combo2", 0) gives "Combo2(0)".
QString key(const char *control, int index) { return QString::fromUtf8(control) + QStringLiteral("(%1)").arg(index); }

} // namespace

QString frmPointMap1::settingsFile() const { return QDir(AppPath()).filePath(QStringLiteral("VaRizadIdu.ini")); }

// Slot 0 adds no number, so 駅 is kept under "frmPointMap1駅" and the same kind in slot 2 under
// "frmPointMap1駅2". Each slot thus keeps options of its own.
QString frmPointMap1::optionsSection() const {
    return kSection + m_run->kind + (m_slot == 0 ? QString() : QString::number(m_slot));
}

// Setting the index in code does not send activated, so SwitchKind() is called directly. A kind
// that is not in the list selects nothing, while the run still keeps it.
void frmPointMap1::FillKindList() {
    m_filling = true;
    Combo3->clear();
    Combo3->addItems(kKinds);
    Combo3->setCurrentIndex(int(kKinds.indexOf(m_run->kind)));
    m_filling = false;
    SwitchKind(m_run->kind);
}

// The order counts. The kind comes first because it names the section to load. The columns come
// before the sort list, which is made from their headers. The defaults come before LoadOptions(),
// which replaces just those that have a saved value. showHint() comes last and passes the final
// state to the run.
void frmPointMap1::SwitchKind(const QString &kind) {
    m_run->kind = kind;
    setWindowTitle(kind + QStringLiteral("検索"));
    SetKindColumns(m_grid, kind);
    FillSortList();
    ApplyKindDefaults();
    LoadOptions();
    FillRangeList();
    showHint();
}

// Row 0 holds the headers. Blank and hidden columns are left out, so a position in this list is
// not a column number; the choice is therefore passed on and saved as header text.
void frmPointMap1::FillSortList() {
    Combo1_0->clear();
    for (int c = PointCol::Name; c <= PointCol::Straight; ++c) {
        const QString header = m_grid.GetText(c, 0);
        if (!header.isEmpty() && !m_grid.ColHidden(c))
            Combo1_0->addItem(header);
    }
}

void frmPointMap1::ApplyKindDefaults() {
    ImText1_1->setText(PointMapProgramFolder());
    // Results of the previous kind do not fit the new columns, so the grid is emptied.
    m_grid.SetMaxRows(0);
    for (int i : {4, 1, 2, 3})
        Check1[size_t(i)]->setChecked(false);
    Check1[0]->setChecked(true);
    Option1[3]->setChecked(true);
    const QString kind = m_run->kind;
    // These values hold for a kind without a branch below: 1000 m by car, with all six facilities
    // ticked. A branch names just what differs; for バス停 that is 500 m, on foot and no facility
    // frame.
    QString range = QStringLiteral("1000");
    bool walk = false, frame = true;
    std::vector<int> ticked{6, 7, 8, 9, 10, 11};
    if (kind == QStringLiteral("駅")) {
        range = QStringLiteral("3000");
        frame = false;
    } else if (kind == QStringLiteral("バス停")) {
        range = QStringLiteral("500");
        walk = true;
        frame = false;
    } else if (kind == QStringLiteral("公共施設")) {
        ticked = {6, 7, 8};
    } else if (kind == QStringLiteral("商業施設")) {
        ticked = {9, 10, 11};
    } else if (kind == QStringLiteral("圏域の中心")) {
        ticked = {9};
    } else if (kind == QStringLiteral("幹線道路")) {
        range = QStringLiteral("5000");
        ticked = {7};
    }
    // setChecked() does not send clicked, so the rules of the travel mode are applied by hand. The
    // range follows, because NormalizeRange() looks at the walking button to decide on its limit.
    Option1[walk ? 0 : 1]->setChecked(true);
    travelModeClicked(walk);
    Combo2_0->setEditText(NormalizeRange(range));
    Frame1[2]->setVisible(frame);
    Frame1[2]->setHidden(!frame);
    // With the frame hidden the ticks keep their former state; readControls() reports the frame as
    // not shown along with them.
    if (frame)
        for (int i = 6; i <= 11; ++i)
            Check1[size_t(i)]->setChecked(std::find(ticked.begin(), ticked.end(), i) != ticked.end());
    Combo1_0->setCurrentIndex(Combo1_0->findText(QStringLiteral("道路距離")));
}

// An empty value counts as "nothing saved" and leaves the default from ApplyKindDefaults() in
// place, so that method has to run first.
void frmPointMap1::LoadOptions() {
    const QString file = settingsFile();
    const QString zoom = ReadIni(kSection, QStringLiteral("Zoom"), file);
    m_run->savedZoom = zoom.isEmpty() ? QStringLiteral("12") : zoom;
    const QString folder = ReadIni(kSection, QStringLiteral("VaRizadIduPath"), file);
    if (!folder.isEmpty())
        ImText1_1->setText(folder);
    const QString section = optionsSection();
    QString v = ReadIni(section, key("Combo2", 0), file);
    if (!v.isEmpty())
        Combo2_0->setEditText(NormalizeRange(v));
    v = ReadIni(section, key("Combo1", 0), file);
    if (!v.isEmpty())
        Combo1_0->setCurrentIndex(Combo1_0->findText(v));
    for (int i = 0; i < 12; ++i) {
        if (!Check1[size_t(i)])
            continue;
        v = ReadIni(section, key("Check1", i), file);
        if (!v.isEmpty())
            Check1[size_t(i)]->setChecked(Val(v) != 0);
    }
    // Just a saved 1 is applied. Checking a button clears the others of its group, whereas
    // unchecking one in an exclusive group would have no effect.
    for (int i = 0; i < 6; ++i) {
        v = ReadIni(section, key("Option1", i), file);
        if (!v.isEmpty() && Val(v) == 1)
            Option1[size_t(i)]->setChecked(true);
    }
    // The saved travel mode brings its own rules with it.
    travelModeClicked(Option1[0]->isChecked());
}

// Writes the options under the current kind and slot, and the zoom and folder for all kinds
// together. Keys and sections have to match those in LoadOptions().
void frmPointMap1::SaveOptions() {
    readControls();
    const QString file = settingsFile();
    WriteIni(kSection, QStringLiteral("Zoom"), file, CurrentZoom(*m_run));
    WriteIni(kSection, QStringLiteral("VaRizadIduPath"), file, ImText1_1->text());
    const QString section = optionsSection();
    WriteIni(section, key("Combo2", 0), file, Combo2_0->currentText());
    WriteIni(section, key("Combo1", 0), file, Combo1_0->currentText());
    for (int i = 0; i < 12; ++i)
        if (Check1[size_t(i)])
            WriteIni(section, key("Check1", i), file, Check1[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 6; ++i)
        WriteIni(section, key("Option1", i), file, Option1[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // In mode 1 the target is remembered too, by kind and without the slot, which is where
    // RestoreTarget() looks for it.
    if (m_callMode == 1) {
        const QString target = kSection + m_run->kind;
        WriteIni(target, key("ImNumber1", 2), file, ImNumber1_2->text());
        WriteIni(target, key("ImNumber1", 3), file, ImNumber1_3->text());
        WriteIni(target, key("ImText1", 0), file, ImText1_0->text());
        WriteIni(target, key("ImText2", 0), file, ImText2_0->text());
        WriteIni(target, key("ImNumber2", 0), file, ImNumber2_0->text());
        WriteIni(target, key("ImNumber2", 1), file, ImNumber2_1->text());
    }
}

void frmPointMap1::RestoreTarget() {
    const QString file = settingsFile();
    const QString target = kSection + m_run->kind;
    // Negative decimals mean plain text; otherwise the value goes through setNumber(), so a saved
    // code 0 shows as blank. A missing value keeps what ShowSearch() put in the box.
    const auto restore = [&](QLineEdit *box, const char *control, int index, int decimals) {
        const QString v = ReadIni(target, key(control, index), file);
        if (v.isEmpty())
            return;
        if (decimals < 0)
            box->setText(v);
        else
            setNumber(box, Val(v), decimals);
    };
    restore(ImNumber1_2, "ImNumber1", 2, 0);
    restore(ImNumber1_3, "ImNumber1", 3, 0);
    restore(ImText1_0, "ImText1", 0, -1);
    restore(ImText2_0, "ImText2", 0, -1);
    restore(ImNumber2_0, "ImNumber2", 0, 7);
    restore(ImNumber2_1, "ImNumber2", 1, 7);
    // In this mode the user enters the target here, so the kind, the codes, the address and the
    // two tools are opened up, and the grid button that hands a row back is hidden.
    Combo3->setEnabled(true);
    for (QLineEdit *b : {ImNumber1_2, ImNumber1_3, ImText2_0})
        b->setReadOnly(false);
    m_grid.SetColHidden(PointCol::Assign, true);
    CSCmdTool[0]->setVisible(true);
    CSCmdTool[1]->setVisible(true);
}

// Commas go first because Val() stops at one and would read "12,000" as 12. By car that text
// becomes "12000"; on foot it is cut to "5000", the limit for walking.
QString frmPointMap1::NormalizeRange(const QString &text) const {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (Option1[0]->isChecked() && Val(t) > 5000)
        t = QStringLiteral("5000");
    return t;
}

void frmPointMap1::FillRangeList() {
    // Read before clear(), which also empties the edit field.
    const QString keep = NormalizeRange(Combo2_0->currentText());
    const QStringList walk = {QStringLiteral("500"),  QStringLiteral("1000"), QStringLiteral("1500"),
                              QStringLiteral("2000"), QStringLiteral("3000"), QStringLiteral("4000"),
                              QStringLiteral("5000")};
    const QStringList car = {QStringLiteral("1000"),  QStringLiteral("2000"),  QStringLiteral("3000"),
                             QStringLiteral("5000"),  QStringLiteral("10000"), QStringLiteral("15000"),
                             QStringLiteral("20000"), QStringLiteral("25000"), QStringLiteral("30000")};
    const QStringList &items = Option1[0]->isChecked() ? walk : car;
    Combo2_0->clear();
    Combo2_0->addItems(items);
    // A value that is not in the new list gives way to its first entry: 2500 becomes 1000 by car
    // and 500 on foot, while 10000 changed to walking has already been cut to 5000 and stays.
    Combo2_0->setEditText(items.contains(keep) ? keep : items.first());
}

// Easy and roofed routes can be chosen on foot, the toll and straight-road options by car. The
// radio buttons must already match the argument, because FillRangeList() reads Option1[0] and not
// the parameter.
void frmPointMap1::travelModeClicked(bool walk) {
    Option1[4]->setEnabled(walk);
    Option1[5]->setEnabled(walk);
    Check1[0]->setEnabled(!walk);
    Check1[1]->setEnabled(!walk);
    if (walk) {
        if (Val(Combo2_0->currentText()) > 5000)
            Combo2_0->setEditText(QStringLiteral("5000"));
    } else if (Option1[4]->isChecked() || Option1[5]->isChecked()) {
        // A disabled button can stay checked, so a priority meant for walking is replaced by
        // distance when changing to the car.
        Option1[3]->setChecked(true);
    }
    FillRangeList();
}

// Unlike FillRangeList() this accepts a number that is not in the list, so a typed 1234 stays.
void frmPointMap1::rangeEdited() {
    Combo2_0->setEditText(NormalizeRange(Combo2_0->currentText()));
    showHint();
}

void frmPointMap1::ChooseFolder() {
    // A folder that no longer exists is not offered as the starting point. An empty answer below
    // leaves the present folder as it is.
    const QString start = QDir(ImText1_1->text()).exists() ? ImText1_1->text() : QString();
    const QString chosen = BrowseForFolder(this, QString(), start, true, false);
    if (!chosen.isEmpty())
        ImText1_1->setText(chosen);
}

// Focus events are passed on, as the box needs them for its cursor. Delete is swallowed with true,
// since the box has already been cleared here; in a read-only box it takes the normal way.
bool frmPointMap1::eventFilter(QObject *watched, QEvent *event) {
    const int mode = watched == ImNumber1_2 ? 102 : watched == ImNumber1_3 ? 103 : -1;
    if (mode != -1 && event->type() == QEvent::FocusIn) {
        showPickList(mode);
    } else if (mode != -1 && event->type() == QEvent::KeyPress) {
        // Delete on a code clears it and offers the whole list again.
        auto *key = static_cast<QKeyEvent *>(event);
        auto *box = static_cast<QLineEdit *>(watched);
        if (key->key() == Qt::Key_Delete && !box->isReadOnly()) {
            box->clear();
            setNumber(ImNumber2_0, 0, 7);
            setNumber(ImNumber2_1, 0, 7);
            showPickList(mode);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPointMap1::showPickList(int mode) {
    QLineEdit *box = mode == 102 ? ImNumber1_2 : ImNumber1_3;
    if (box->isReadOnly())
        return;
    const QString folder = folders().gszCaseMasterPath;
    // The municipalities are kept in one file per prefecture, with the code padded to two digits:
    // prefecture 1 leads to "MST_003_01.MDB". The prefecture box therefore has to be filled before
    // the second list is opened.
    const QString path = mode == 102 ? folder + QStringLiteral("/MST_002.MDB")
                                     : folder + QStringLiteral("/MST_003_") +
                                           VbFormat(Val(ImNumber1_2->text()), QStringLiteral("00")) + QStringLiteral(".MDB");
    List1->clear();
    // The case masters' own list: rows in row-number order up to the first without a name. A master that cannot
    // be read is told (once while it keeps failing) and shows no list.
    const bool read = m_listRead.run(
        [&] {
            if (MasterLines())
                List1->addItems(MasterLines()(path, mode == 102 ? 8 : 20));
        },
        path);
    if (!read) {
        List1->clear();
        hidePickList();
        return;
    }
    // At 495 twips from the top, 90 (450 for the municipality) from the left, where that leaves the code box and
    // the other inputs free; else beside the box.
    PlaceOwnList(List1, box,
                 QRect(mapToGlobal(QPoint(TwipsToPixels(mode == 102 ? 90 : 450), TwipsToPixels(495))),
                       QSize(TwipsToPixels(1500), TwipsToPixels(6000))));
    if (mode == 102 && Val(ImNumber1_2->text()) == 0 && SettingsPrefecture()) {
        const int line = int(SettingsPrefecture()()) - 1;
        if (line >= 0 && line < List1->count())
            List1->setCurrentRow(line);
    }
    List1->raise();
    List1->setVisible(true);
    // Records which box the list belongs to, for pickListClicked() and the focus watcher; -1 means
    // that no list is open.
    m_pickMode = mode;
}

void frmPointMap1::pickListClicked(int index) {
    if (index < 0 || index >= List1->count())
        return;
    const QString line = List1->item(index)->text();
    // The code stands in the last five characters of the line. Going through a number drops blanks
    // and leading zeros, so "  013" becomes "13".
    const QString code = CStr(Val(line.right(5).trimmed()));
    // Kept in a local because hidePickList() resets the member.
    const int mode = m_pickMode;
    hidePickList();
    if (mode == 102) {
        // The code is set before the focus moves: gaining the focus opens the municipality list,
        // whose file name is made from this box. That also refills List1, which is why the line
        // was copied beforehand.
        ImNumber1_2->setText(code);
        ImNumber1_3->setFocus();
    } else if (mode == 103) {
        ImNumber1_3->setText(code);
        ImText1_0->setText(MidB_Ansi(line, 1, 10).trimmed());
        ImText2_0->setFocus();
    }
    // Text set in code does not send textEdited, so the coordinates of the former place are
    // cleared here as well.
    setNumber(ImNumber2_0, 0, 7);
    setNumber(ImNumber2_1, 0, 7);
}

void frmPointMap1::hidePickList() {
    List1->setVisible(false);
    m_pickMode = -1;
}

} // namespace doza
