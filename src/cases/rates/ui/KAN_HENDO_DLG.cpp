/*
 * Asks for an area's code and name and, for a new area, the span and interval of its rate periods.
 * One layout serves three uses: mode 0 creates, mode 1 copies and the remaining modes rename, the
 * last two with the period inputs hidden. Disp fills the fields from the caller's values and runs
 * the dialog, while focus on either code field opens a pick list that fills it. Confirming runs
 * refusal first, then settles a clash with an existing master by mode. The caller reads the fields
 * afterwards and does the copying or renaming itself; only the replaced file of a new area is
 * deleted here.
 */
#include "cases/rates/ui/KAN_HENDO_DLG.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/rates/FluctuationMaster.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "common/ShellOps.h"
#include "common/TimeCorrection.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_HENDO_DLG");
// Tags handed to showList that come back as the owner in listLineChosen, telling which field the
// picked line belongs to.
constexpr int kPrefList = 1;
constexpr int kCityList = 2;

QLabel *label(const QString &text, QWidget *parent) {
    return new QLabel(text, parent);
}

} // namespace

KAN_HENDO_DLG::KAN_HENDO_DLG(QWidget *parent) : ConvertDialogBase(kFormName, QStringLiteral("新規作成"), parent) {
    // Upper limits by index: 0 prefecture, 1 municipality, 2 to 4 start date, 5 to 7 end date, 8
    // number of years. They bound the digits and are no calendar check.
    const double limits[9] = {99, 999, 9999, 99, 99, 9999, 99, 99, 9999};
    for (int i = 0; i < 9; ++i)
        ImNumber1[size_t(i)] = numberField(QStringLiteral("ImNumber1_%1").arg(i), 0, limits[i]);
    for (QDoubleSpinBox *field : ImNumber1)
        field->setMinimum(0);
    for (int i = 0; i < 2; ++i)
        ImText1[size_t(i)] = textField(QStringLiteral("ImText1_%1").arg(i));

    auto *root = new QVBoxLayout(this);
    auto *codes = new QGridLayout;
    codes->addWidget(label(QStringLiteral("県ｺｰﾄﾞ"), this), 0, 0);
    codes->addWidget(ImNumber1[0], 0, 1);
    codes->addWidget(label(QStringLiteral("市区町村"), this), 1, 0);
    codes->addWidget(ImNumber1[1], 1, 1);
    codes->addWidget(ImText1[0], 1, 2);
    codes->addWidget(label(QStringLiteral("地域名"), this), 2, 0);
    codes->addWidget(ImText1[1], 2, 1, 1, 2);
    codes->addWidget(label(QStringLiteral("ex)住宅地、対象地番号等"), this), 3, 1, 1, 2);
    root->addLayout(codes);

    // All period inputs sit in this one widget, so hiding it switches them off together. The
    // checks and the focus order ask isHidden, which is about the widget itself and so also
    // answers correctly before the dialog is on screen.
    sspKikan = new QWidget(this);
    sspKikan->setObjectName(QStringLiteral("sspKikan"));
    auto *period = new QGridLayout(sspKikan);
    period->setContentsMargins(0, 0, 0, 0);
    // The end date and the number of years stand above the start date because StartDate derives
    // the start from them.
    period->addWidget(label(QStringLiteral("価格時点"), sspKikan), 0, 0);
    auto *end = new QHBoxLayout;
    end->addWidget(ImNumber1[5]);
    end->addWidget(label(QStringLiteral("年"), sspKikan));
    end->addWidget(ImNumber1[6]);
    end->addWidget(label(QStringLiteral("月"), sspKikan));
    end->addWidget(ImNumber1[7]);
    end->addWidget(label(QStringLiteral("日まで"), sspKikan));
    period->addLayout(end, 0, 1);
    period->addWidget(label(QStringLiteral("過去"), sspKikan), 1, 0);
    auto *years = new QHBoxLayout;
    years->addWidget(ImNumber1[8]);
    years->addWidget(label(QStringLiteral("年分"), sspKikan));
    period->addLayout(years, 1, 1);
    period->addWidget(label(QStringLiteral("間隔"), sspKikan), 2, 0);
    auto *options = new QHBoxLayout;
    const QString captions[4] = {QStringLiteral("1年"), QStringLiteral("半年"), QStringLiteral("四半期"),
                                 QStringLiteral("1ヶ月")};
    // The button's index is the interval code that DateInterval returns: 0 a year, 1 half a year,
    // 2 a quarter, 3 a month.
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(captions[i], sspKikan);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options->addWidget(Option1[size_t(i)]);
    }
    period->addLayout(options, 2, 1);
    period->addWidget(label(QStringLiteral("開始日"), sspKikan), 3, 0);
    auto *start = new QHBoxLayout;
    start->addWidget(ImNumber1[2]);
    start->addWidget(label(QStringLiteral("年"), sspKikan));
    start->addWidget(ImNumber1[3]);
    start->addWidget(label(QStringLiteral("月"), sspKikan));
    start->addWidget(ImNumber1[4]);
    start->addWidget(label(QStringLiteral("日"), sspKikan));
    period->addLayout(start, 3, 1);
    root->addWidget(sspKikan);
    addButtons(root, QStringLiteral("作成"));
    connect(Command1[0], &QPushButton::clicked, this, [this] { confirmInput(); });
}

bool KAN_HENDO_DLG::Disp(int nMode, const QString &szJisCode, const QString &szName) {
    {
        // The inner block ends the wait cursor before the dialog runs; otherwise it would stay on
        // while the user types.
        HourglassCursor wait;
        startDisp();
        m_mode = nMode;
        m_jisCode = szJisCode;
        m_name = szName;
        InitDialog();
    }
    return runModal();
}

void KAN_HENDO_DLG::InitDialog() {
    m_filling = true;
    // Defaults for every mode: both days are the 1st, three years back, yearly interval. Days are
    // not taken from the shared period, only its years and months in mode 0.
    ImNumber1[4]->setValue(1);
    ImNumber1[7]->setValue(1);
    ImNumber1[8]->setValue(3);
    Option1[0]->setChecked(true);
    if (m_mode >= 0 && m_mode <= 2) {
        setJISCODE(m_jisCode);
        setChiikiName(m_name);
    }
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    switch (m_mode) {
    case 0:
        setWindowTitle(QStringLiteral("新規作成"));
        Command1[0]->setText(QStringLiteral("作成"));
        sspKikan->setVisible(true);
        // These start values are only a first display; StartDate overwrites them from the end date
        // when the input is confirmed.
        ImNumber1[2]->setValue(p.gdJitenFromYear);
        ImNumber1[3]->setValue(p.gdJitenFromMonth);
        ImNumber1[5]->setValue(p.gdJitenToYear);
        ImNumber1[6]->setValue(p.gdJitenToMonth);
        break;
    case 1:
        setWindowTitle(QStringLiteral("地域複写"));
        Command1[0]->setText(QStringLiteral("複写"));
        sspKikan->setVisible(false);
        break;
    default:
        setWindowTitle(QStringLiteral("地域名の変更"));
        Command1[0]->setText(QStringLiteral("変更"));
        sspKikan->setVisible(false);
        break;
    }
    m_filling = false;
}

QString KAN_HENDO_DLG::JISCODE() const {
    const double pref = ImNumber1[0]->value();
    const double city = ImNumber1[1]->value();
    // Zero stands for "not entered", so half a code gives an empty string instead of a code that
    // names no municipality.
    if (pref == 0 || city == 0)
        return {};
    return RateJisCode(pref, city);
}

void KAN_HENDO_DLG::setJISCODE(const QString &code) {
    // A code of another length, an empty one included, leaves the fields as they are. "13101" sets
    // 13 and 101 and looks up the municipality's name with them.
    if (code.size() != 5)
        return;
    const double pref = Val(code.left(2));
    const double city = Val(code.mid(2, 3));
    ImNumber1[0]->setValue(pref);
    ImNumber1[1]->setValue(city);
    QString name;
    // A prefecture master that cannot be read is told, not shown as a municipality without a name.
    reportingErrors([&] { name = Mst003_Text(pref, city, QStringLiteral("内容")); });
    ImText1[0]->setText(name);
}

QString KAN_HENDO_DLG::ChiikiName() const {
    return ImText1[1]->text();
}

void KAN_HENDO_DLG::setChiikiName(const QString &name) {
    ImText1[1]->setText(name);
}

// Subtracts the years from the end date and also writes the result into the start fields, so
// calling it changes the screen. An end date of 2024/4/1 with 3 years gives 2021/4/1; month and
// day are carried over unchanged.
QString KAN_HENDO_DLG::StartDate() {
    const double years = ImNumber1[8]->value();
    const double y = ImNumber1[5]->value() - years;
    const double m = ImNumber1[6]->value();
    const double d = ImNumber1[7]->value();
    // Without an end year there is nothing to count back from, and the start fields are left
    // alone.
    if (ImNumber1[5]->value() == 0)
        return {};
    ImNumber1[2]->setValue(y);
    ImNumber1[3]->setValue(m);
    ImNumber1[4]->setValue(d);
    return RateDateText(y, m, d);
}

QString KAN_HENDO_DLG::EndDate() const {
    return RateDateText(ImNumber1[5]->value(), ImNumber1[6]->value(), ImNumber1[7]->value());
}

int KAN_HENDO_DLG::DateInterval() const {
    // The quarter is the remaining case and also what comes back when no button is checked;
    // refusal turns that state away before the dialog is accepted.
    for (int i : {0, 1, 3})
        if (Option1[size_t(i)]->isChecked())
            return i;
    return 2;
}

QString KAN_HENDO_DLG::DateIntervalText() const {
    switch (DateInterval()) {
    case 0:
        return QStringLiteral("一年間隔");
    case 1:
        return QStringLiteral("半年間隔");
    case 3:
        return QStringLiteral("一ヶ月間隔");
    default:
        return QStringLiteral("四半期間隔");
    }
}

// Picks the first gap to fill: prefecture, then municipality, then the area name. The end year
// comes first only when the name is already there and the period is shown, so a copy or rename
// with a full code starts at the name.
QWidget *KAN_HENDO_DLG::firstInput() const {
    if (ImNumber1[0]->value() == 0)
        return ImNumber1[0];
    if (ImNumber1[1]->value() == 0)
        return ImNumber1[1];
    if (!ImText1[1]->text().isEmpty() && !sspKikan->isHidden())
        return ImNumber1[5];
    return ImText1[1];
}

// The pick list follows the focus: moving to a field other than the two codes closes it.
void KAN_HENDO_DLG::inputFocused(QWidget *input) {
    if (input == ImNumber1[0])
        showPrefList();
    else if (input == ImNumber1[1])
        showCityList();
    else
        hideList();
}

void KAN_HENDO_DLG::showPrefList() {
    QStringList lines;
    // When the master cannot be read the list is closed, so lines of the other master do not stay
    // open under this field.
    if (!m_listRead.run([&] { lines = PrefecturePickLines(); }, CaseMasterFile(QStringLiteral("MST_002.MDB")))) {
        hideList();
        return;
    }
    showList(kPrefList, lines, bottomOf(ImNumber1[0]) + 5, leftOf(ImNumber1[0]), 1200, 3000);
    const double settingsPref = defaultInfo().gaSetteiPrefCode[0];
    if (ImNumber1[0]->value() == 0 && settingsPref != 0) {
        // Codes count from 1 and rows from 0, so prefecture 13 is row 12; this relies on the list
        // holding the prefectures in code order without gaps. The range check covers a list that
        // is shorter. A prefecture already entered is not replaced by the one from the settings.
        const int row = int(settingsPref) - 1;
        if (row >= 0 && row < List1->count()) {
            List1->setCurrentRow(row);
            chooseListLine(row);
        }
    }
}

void KAN_HENDO_DLG::showCityList() {
    QStringList lines;
    // Each prefecture has its own municipality master, named with two digits: prefecture 5 reads
    // MST_003_05.MDB. The list therefore depends on what the first field holds at this moment.
    const QString master = QStringLiteral("MST_003_") + VbFormat(ImNumber1[0]->value(), QStringLiteral("00")) +
                           QStringLiteral(".MDB");
    if (!m_listRead.run([&] { lines = MasterPickLines(CaseMasterFile(master), 2, 20); }, CaseMasterFile(master))) {
        hideList();
        return;
    }
    showList(kCityList, lines, bottomOf(ImNumber1[1]) + 5, leftOf(ImNumber1[1]), 1500, 3000);
}

void KAN_HENDO_DLG::listLineChosen(int owner, const QString &line) {
    if (owner == kPrefList) {
        ImNumber1[0]->setValue(PickedLine(line, 8, true).code);
        // Focus on the municipality field opens its own list through inputFocused, so the two
        // choices follow each other.
        SetFocusSafe(ImNumber1[1]);
    } else if (owner == kCityList) {
        const PickedEntry entry = PickedLine(line, 10, true);
        ImNumber1[1]->setValue(entry.code);
        ImText1[0]->setText(entry.name);
    }
}

bool KAN_HENDO_DLG::enterPressed(QWidget *input) {
    // Enter walks the inputs in their order, as the original's focus helper did.
    const QList<QWidget *> order = {ImNumber1[0], ImNumber1[1], ImText1[0], ImText1[1], ImNumber1[5],
                                    ImNumber1[6], ImNumber1[7], ImNumber1[8]};
    const int at = order.indexOf(input);
    // False means there is no next input here: the field is not in the list, is the last one, or
    // would lead into the hidden period. From the area name, at is 3 and the next position 4 is
    // the first period field, so a copy or rename stops there.
    if (at < 0 || at + 1 >= order.size() || (at + 1 >= 4 && sspKikan->isHidden()))
        return false;
    SetFocusSafe(order[at + 1]);
    return true;
}

// Returns the text of the first problem, or an empty string when the input can be accepted. It is
// more than a check: it trims the name in its field and, through StartDate, rewrites the start
// date.
QString KAN_HENDO_DLG::refusal() {
    // Blanks around the name would end up in the file name, which Windows cannot hold at its end.
    ImText1[1]->setText(Trim(ImText1[1]->text()));
    if (ImNumber1[0]->value() == 0)
        return QStringLiteral("県コードを入力してください！");
    if (ImNumber1[1]->value() == 0)
        return QStringLiteral("市区町村コードを入力してください！");
    if (ImText1[1]->text().isEmpty())
        return QStringLiteral("地域名を入力してください！");
    const QString nameProblem = RateAreaNameProblem(ImText1[1]->text());
    if (!nameProblem.isEmpty())
        return nameProblem;
    if (!sspKikan->isHidden()) {
        if (ImNumber1[8]->value() == 0)
            return QStringLiteral("年数を入力してください！");
        // Has to come before the test of the start fields, which would otherwise judge values from
        // before the calculation. An end year of 3 with 3 years back gives year 0 and is refused
        // there.
        const QString start = StartDate();
        if (ImNumber1[2]->value() == 0 || ImNumber1[3]->value() == 0)
            return QStringLiteral("開始日を入力してください！");
        if (ImNumber1[5]->value() == 0 || ImNumber1[6]->value() == 0)
            return QStringLiteral("終了日を入力してください！");
        if (!Option1[0]->isChecked() && !Option1[1]->isChecked() && !Option1[2]->isChecked() &&
            !Option1[3]->isChecked())
            return QStringLiteral("間隔を選択してください！");
        // The dates are compared as text, which gives the right order only as long as RateDateText
        // writes the year first and in fixed widths.
        if (start.isEmpty() || EndDate().isEmpty() || start >= EndDate())
            return QStringLiteral("日付が逆転してるか、同じです！");
    }
    return {};
}

bool KAN_HENDO_DLG::confirmInput() {
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        MsgBox(refused, vbExclamation);
        return false;
    }
    // Read after refusal, which has trimmed the field; the path must be built from the trimmed
    // name.
    const QString name = ImText1[1]->text();
    const QString target = RateMasterPath(JISCODE(), name);
    if (!target.isEmpty() && FileExists(target)) {
        // Case is ignored because Windows file names ignore it: "abc" and "ABC" lead to the same
        // file.
        const bool sameAsSource = JISCODE() == m_jisCode && name.compare(m_name, Qt::CaseInsensitive) == 0;
        if (m_mode == 0) {
            if (MsgBox(name + QStringLiteral("は既に存在します。追加しますか？"),
                       vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
                return false;
            // A new area must not start from the old file's periods, so the file goes as soon as
            // the user agrees. If it cannot be deleted, the dialog stays open and nothing is
            // accepted.
            if (ShellDelete(target, kShellDeleteFlags) != kShellOk) {
                MsgBox(target + QStringLiteral("ファイル作成に失敗しました。"), vbExclamation);
                return false;
            }
        } else if (sameAsSource) {
            MsgBox(QStringLiteral("複写元と同じです！"), vbExclamation);
            return false;
        } else if (m_mode == 1) {
            // Agreeing only accepts the choice; the existing file stays until the caller saves the
            // copied table under this name.
            if (MsgBox(name + QStringLiteral("は既に存在します。上書きしますか？"),
                       vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
                return false;
        } else {
            // A rename does not replace another area's master, so the user has to choose a
            // different name.
            MsgBox(name + QStringLiteral("は既に存在します。"), vbExclamation);
            return false;
        }
    }
    acceptChoice();
    return true;
}

void RegisterKAN_HENDO_DLG() {
    // The factory makes a new dialog without a parent on each call, under the same name the
    // constructor passes to its base.
    RegisterFormFactory(kFormName, [] { return new KAN_HENDO_DLG; });
}

} // namespace doza
