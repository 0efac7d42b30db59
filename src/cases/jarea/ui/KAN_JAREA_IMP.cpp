/*
 * Builds the JAREA import options dialog, keeps its choices in the INI file and leads one import
 * from the dialog to the completion message. The constructor makes the controls and loads the
 * saved choices last, Disp runs the dialog and saves them again, and options() copies the controls
 * into a plain struct. ImportJareaDrawings chains these with the coordinates question, the run and
 * the refresh. Nothing is imported while the dialog is open: its import button only closes it as
 * accepted.
 */
#include "cases/jarea/ui/KAN_JAREA_IMP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("KAN_JAREA_IMP");

QString readKey(const QString &key) {
    return ReadIni(kSection, key);
}

void writeKey(const QString &key, const QString &value) {
    WriteIni(kSection, key, QString(), value);
}

// The stored form of the radio buttons and check boxes. readSettings takes only "1" as a chosen
// radio button, so another spelling here would lose a saved choice of the second key.
QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

KAN_JAREA_IMP::KAN_JAREA_IMP(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_JAREA_IMP"));
    setWindowTitle(QStringLiteral("JAREA図面取込"));
    auto *root = new QVBoxLayout(this);

    auto *pathBox = new QGroupBox(QStringLiteral("JAREAファイルのﾊﾟｽ指定"), this);
    auto *pathLayout = new QGridLayout(pathBox);
    pathLayout->addWidget(new QLabel(QStringLiteral("ZIPファイルを保存しているフォルダを指定してください。"), pathBox), 0, 0, 1, 2);
    ImTxtPath = new QLineEdit(pathBox);
    ImTxtPath->setObjectName(QStringLiteral("ImTxtPath"));
    cmdBrowse = new QPushButton(QStringLiteral("参照"), pathBox);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    pathLayout->addWidget(ImTxtPath, 1, 0);
    pathLayout->addWidget(cmdBrowse, 1, 1);
    root->addWidget(pathBox);

    auto *pairBox = new QGroupBox(this);
    auto *pairs = new QGridLayout(pairBox);
    pairs->addWidget(new QLabel(QStringLiteral("組み合わせを指定してください。（逆指定可能）"), pairBox), 0, 0, 1, 6);
    // Both slots offer the same three choices, so the drawings can be swapped, one drawing can go
    // into both slots, or a slot can be left out. No combination is refused here.
    const QStringList choices{JareaChoiceLocation(), JareaChoiceTerrain(), JareaChoiceNone()};
    for (int i = 1; i <= 2; ++i) {
        QComboBox *combo = new QComboBox(pairBox);
        combo->setObjectName(QStringLiteral("Combo%1").arg(i));
        combo->addItems(choices);
        (i == 1 ? Combo1 : Combo2) = combo;
        // The loop number is slot number, grid row and INI key index at once, so ImN[0] stays
        // null.
        ImN[size_t(i)] = new QLineEdit(pairBox);
        ImN[size_t(i)]->setObjectName(QStringLiteral("ImN_%1").arg(i));
        ImN[size_t(i)]->setValidator(new QIntValidator(0, 99999999, ImN[size_t(i)]));
        ImN[size_t(i)]->installEventFilter(this);
        pairs->addWidget(new QLabel(i == 1 ? JareaChoiceLocation() + QStringLiteral("には、") : JareaChoiceTerrain() + QStringLiteral("には、"), pairBox), i, 0);
        pairs->addWidget(combo, i, 1);
        pairs->addWidget(new QLabel(QStringLiteral("をセットする。"), pairBox), i, 2);
        pairs->addWidget(new QLabel(QStringLiteral("図面縮尺"), pairBox), i, 3);
        pairs->addWidget(new QLabel(QStringLiteral("１／"), pairBox), i, 4);
        pairs->addWidget(ImN[size_t(i)], i, 5);
    }
    root->addWidget(pairBox);

    auto *keyBox = new QGroupBox(this);
    auto *keys = new QVBoxLayout(keyBox);
    keys->addWidget(new QLabel(QStringLiteral("キーを指定してください。"), keyBox));
    const char16_t *keyCaptions[] = {u"事例番号（スキーム）", u"管理番号"};
    for (int i = 0; i < 2; ++i) {
        // The shared parent keyBox is what makes Qt treat the two buttons as one exclusive group.
        // With different parents both could be on, and options() looks at the first one only.
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf16(keyCaptions[i]), keyBox);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        keys->addWidget(Option1[size_t(i)]);
    }
    root->addWidget(keyBox);

    const char16_t *checkCaptions[] = {u"白黒に変換する",
                                       u"座標",
                                       u"その他特記事項－項目１",
                                       u"その他特記事項－項目２",
                                       u"その他特記事項－項目３",
                                       u"その他特記事項－項目４",
                                       u"所在地（市区町村ｺｰﾄﾞ+県ｺｰﾄﾞ+所在地+地番)"};
    // The index fixes the meaning: 0 grey, 1 coordinates, 2 to 5 the four note items, 6 the place.
    // options(), the INI keys and the panelPlace connection rely on it, so a new caption in the
    // middle would shift the saved settings.
    for (int i = 0; i < 7; ++i) {
        Check1[size_t(i)] = new QCheckBox(QString::fromUtf16(checkCaptions[i]), this);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    root->addWidget(Check1[0]);
    auto *textBox = new QGroupBox(this);
    auto *texts = new QVBoxLayout(textBox);
    texts->addWidget(new QLabel(QStringLiteral("取り込みするテキスト情報に印を付けてください。（取引事例－宅地・見込地のみ）"), textBox));
    for (int i = 1; i < 7; ++i)
        texts->addWidget(Check1[size_t(i)]);
    panelPlace = new QFrame(textBox);
    panelPlace->setObjectName(QStringLiteral("Panel1"));
    auto *placeNote = new QVBoxLayout(panelPlace);
    placeNote->addWidget(new QLabel(QStringLiteral("※取り込むｃｓｖに地番が入っていない場合は、入力済みの地番は空欄になります。"), panelPlace));
    texts->addWidget(panelPlace);
    root->addWidget(textBox);
    root->addWidget(new QLabel(QStringLiteral("※取り込み後、pngファイルは、jpgに変換されます。"), this));

    auto *buttons = new QHBoxLayout;
    cmdImport = new QPushButton(QStringLiteral("取込"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);

    connect(cmdBrowse, &QPushButton::clicked, this, &KAN_JAREA_IMP::browse);
    connect(cmdImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Check1[6], &QCheckBox::toggled, panelPlace, &QWidget::setVisible);

    DisableSpinButtons(this);
    // Must stay last, since it sets the controls through the pointers filled above.
    readSettings();
}

void KAN_JAREA_IMP::readSettings() {
    // The defaults stand where a key is empty; the text items and the scales read an empty key as 0.
    ImTxtPath->setText(AppPath());
    Combo1->setCurrentText(JareaChoiceLocation());
    Combo2->setCurrentText(JareaChoiceTerrain());
    Option1[0]->setChecked(true);
    Check1[0]->setChecked(true);
    Check1[1]->setChecked(true);

    if (const QString v = readKey(QStringLiteral("ImTxtPath")); !v.isEmpty())
        ImTxtPath->setText(v);
    // The object name doubles as the INI key and has to equal the literal names in writeSettings.
    // A stored text that is not among the choices is ignored, and the default of that combo stays.
    for (QComboBox *combo : {Combo1, Combo2})
        if (const QString v = readKey(combo->objectName()); !v.isEmpty() && combo->findText(v) >= 0)
            combo->setCurrentText(v);
    for (int i = 1; i <= 2; ++i)
        ImN[size_t(i)]->setText(CStr(CDblText(readKey(QStringLiteral("ImN(%1)").arg(i))).value_or(0)));
    // Qt does not uncheck the active button of an exclusive group directly. With "0" and "1"
    // stored, the first button stays on until the second is checked, which then clears it; with
    // "0" in both, the default first button stays.
    for (int i = 0; i < 2; ++i)
        if (const QString v = readKey(QStringLiteral("Option1(%1)").arg(i)); !v.isEmpty())
            Option1[size_t(i)]->setChecked(v.trimmed() == QLatin1String("1"));
    // An empty key leaves boxes 0 and 1 at their default of on and clears the others. Unlike the
    // radio buttons, a box is ticked by any non-zero number.
    for (int i = 0; i < 7; ++i) {
        const QString v = readKey(QStringLiteral("Check1(%1)").arg(i));
        if (!v.isEmpty() || i >= 2)
            Check1[size_t(i)]->setChecked(CDblText(v).value_or(0) != 0);
    }
    // toggled fires only on a change. When box 6 starts and stays off, no signal comes, and
    // without this call the note would show beside an unticked box.
    panelPlace->setVisible(Check1[6]->isChecked());
}

// The array keys use parentheses, "ImN(1)", not the object name "ImN_1". A name that differs from
// readSettings raises no error; the default would simply return at the next opening.
void KAN_JAREA_IMP::writeSettings() const {
    writeKey(QStringLiteral("ImTxtPath"), ImTxtPath->text());
    writeKey(QStringLiteral("Combo1"), Combo1->currentText());
    writeKey(QStringLiteral("Combo2"), Combo2->currentText());
    for (int i = 1; i <= 2; ++i)
        writeKey(QStringLiteral("ImN(%1)").arg(i), ImN[size_t(i)]->text());
    for (int i = 0; i < 2; ++i)
        writeKey(QStringLiteral("Option1(%1)").arg(i), flag(Option1[size_t(i)]->isChecked()));
    for (int i = 0; i < 7; ++i)
        writeKey(QStringLiteral("Check1(%1)").arg(i), flag(Check1[size_t(i)]->isChecked()));
}

void KAN_JAREA_IMP::browse() {
    BrowseIntoBox(this, ImTxtPath);
}

// Return or Enter in either scale box goes to the second box and is swallowed. Passed on, it would
// reach the dialog, where Return can press the default button.
bool KAN_JAREA_IMP::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && (watched == ImN[1] || watched == ImN[2])) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ImN[2]->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The saving follows exec() on both ways out; closing only hides the dialog, so the controls still
// hold their values. The parameter is unused because the constructor already took the parent.
bool KAN_JAREA_IMP::Disp(QWidget *) {
    const bool import = exec() == QDialog::Accepted;
    writeSettings();
    return import;
}

// Reads the live controls, so it must be called before the dialog object is destroyed. A scale
// text of "2500" gives 2500, and an empty one gives 0.
JareaImportOptions KAN_JAREA_IMP::options() const {
    JareaImportOptions o;
    o.zipFolder = ImTxtPath->text();
    o.slot1Choice = Combo1->currentText();
    o.slot2Choice = Combo2->currentText();
    o.slot1Scale = CDblText(ImN[1]->text()).value_or(0);
    o.slot2Scale = CDblText(ImN[2]->text()).value_or(0);
    o.keyByCaseNumber = Option1[0]->isChecked();
    o.grey = Check1[0]->isChecked();
    o.coordinates = Check1[1]->isChecked();
    o.note1 = Check1[2]->isChecked();
    o.note2 = Check1[3]->isChecked();
    o.note3 = Check1[4]->isChecked();
    o.note4 = Check1[5]->isChecked();
    o.place = Check1[6]->isChecked();
    return o;
}

void ImportJareaDrawings(QWidget *owner, JareaCaseList &list, const QString &kindText,
                         const std::function<void()> &refresh) {
    JareaImportOptions options;
    {
        // The inner block destroys the dialog before the question and the run; `options` outside
        // it holds the copied choices.
        KAN_JAREA_IMP dialog(owner);
        if (!dialog.Disp(owner))
            return;
        options = dialog.options();
    }
    // The settings are already written at this point, so Cancel stops the import but the next
    // opening still shows the coordinates unticked.
    if (!options.coordinates &&
        MsgBox(QStringLiteral("取込オプションで座標がOFFになっています。\n座標情報を取り込みませんがよろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    if (!JareaImport_Run(list, kindText, options))
        return;
    if (refresh)
        refresh();
    MsgBox(QStringLiteral("JAREA図面の取込が完了しました。"), vbInformation);
}

} // namespace doza
