/*
 * Edits the picture page options of one file number. LoadFrom fills the controls from the stored
 * options, and save collects them again and stores them under the same number. The chosen layout
 * decides which title fields can be edited, and applyTitleRule brings the fields in line whenever
 * that choice changes. Disp runs the whole course modally: load, size, place, then wait for the
 * user.
 */
#include "settings/ui/frmGenOption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/WindowPos.h"
#include "settings/PicturePageOptions.h"

namespace doza {

namespace {
// Three columns of options: the dialog stays low enough for a 1024×768 screen.
constexpr int kOptionsPerColumn = 8;
} // namespace

frmGenOption::frmGenOption(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGenOption"));
    setWindowTitle(QStringLiteral("書式設定"));
    auto *root = new QVBoxLayout(this);

    auto *layoutFrame = new QGroupBox(QStringLiteral("印刷書式"), this);
    auto *scroll = new QScrollArea(layoutFrame);
    auto *inner = new QWidget(scroll);
    auto *grid = new QGridLayout(inner);
    // The button ID is the layout's own number and not its position, so idToggled hands
    // applyTitleRule a layout number directly.
    auto *group = new QButtonGroup(this);
    int n = 0;
    for (const PicLayoutOption &o : PicLayoutOptions()) {
        auto *b = new QRadioButton(QString::fromUtf16(o.caption), inner);
        b->setObjectName(QStringLiteral("SSOption1_%1").arg(o.number));
        group->addButton(b, o.number);
        // Options run down a column before the next begins. With 8 to a column, the tenth (n = 9)
        // lands in row 1 of column 1, counted from 0.
        grid->addWidget(b, n % kOptionsPerColumn, n / kOptionsPerColumn);
        SSOption1[o.number] = b;
        ++n;
    }
    // A change of choice signals twice, once for the button going off and once for the one coming
    // on. Only the latter names the new layout.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            applyTitleRule(id);
    });
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    (new QVBoxLayout(layoutFrame))->addWidget(scroll);
    root->addWidget(layoutFrame);

    Frame1 = new QGroupBox(QStringLiteral("その他書式１のタイトル"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *titles = new QGridLayout(Frame1);
    txtTitle = new QLineEdit(Frame1);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    titles->addWidget(new QLabel(QStringLiteral("書式タイトル："), Frame1), 0, 0);
    titles->addWidget(txtTitle, 0, 1);
    // The filter gives Enter its meaning of moving to the next field.
    txtTitle->installEventFilter(this);
    const QString zumenLabels[4] = {QStringLiteral("図面１タイトル："), QStringLiteral("図面２タイトル："),
                                    QStringLiteral("図面３タイトル："), QStringLiteral("図面４タイトル：")};
    for (int i = 0; i < 4; ++i) {
        txtZumen[i] = new QLineEdit(Frame1);
        txtZumen[i]->setObjectName(QStringLiteral("txtZumen%1").arg(i + 1));
        txtZumen[i]->installEventFilter(this);
        titles->addWidget(new QLabel(zumenLabels[i], Frame1), i + 1, 0);
        titles->addWidget(txtZumen[i], i + 1, 1);
    }
    root->addWidget(Frame1);

    Check1[0] = new QCheckBox(QStringLiteral("標準宅地番号は旧書式の番号で出力する"), this);
    Check1[1] = new QCheckBox(QStringLiteral("用途区分は、課税用途区分で印刷する。"), this);
    for (int i = 0; i < 2; ++i) {
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        root->addWidget(Check1[i]);
    }

    auto *buttons = new QHBoxLayout;
    Command[0] = new QPushButton(QStringLiteral("ＯＫ"), this);
    Command[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (int i = 0; i < 2; ++i) {
        Command[i]->setObjectName(QStringLiteral("Command_%1").arg(i));
        // Keeps Enter in a field from pressing a button through the dialog's default handling.
        Command[i]->setAutoDefault(false);
        buttons->addWidget(Command[i]);
    }
    root->addLayout(buttons);
    connect(Command[0], &QPushButton::clicked, this, &frmGenOption::save);
    connect(Command[1], &QPushButton::clicked, this, &frmGenOption::closeDialog);
    // No layout is chosen yet, so the fields are given the state of layout 0 until LoadFrom runs.
    applyTitleRule(0);
}

// The texts go in before the layout is selected. applyTitleRule fills an empty title for layout 2,
// and in the opposite order an empty stored title would wipe that default out again.
void frmGenOption::LoadFrom(long fileNo) {
    m_fileNo = fileNo;
    const PicPageOptions o = LoadPicPageOptions(fileNo);
    for (int i = 0; i < 4; ++i)
        txtZumen[i]->setText(o.drawings[i]);
    txtTitle->setText(o.title);
    SelectLayout(o.layout);
    Check1[0]->setChecked(o.oldLotNumbers);
    Check1[1]->setChecked(o.taxationUse);
}

void frmGenOption::Disp(long fileNo) {
    LoadFrom(fileNo);
    // Sizing comes after loading and before the window is placed and shown.
    showEveryOption();
    RestoreFormPosition(this);
    exec();
}

// Every layout option at once, where the screen leaves room for them beside the rest of the dialog.
void frmGenOption::showEveryOption() {
    auto *scroll = findChild<QScrollArea *>();
    if (!scroll || !scroll->widget())
        return;
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on)
        return;
    const QRect room = on->availableGeometry();
    // The height of everything but the option area, taken as the dialog's wish less the scroll
    // area's own.
    const int rest = sizeHint().height() - scroll->sizeHint().height();
    const int frame = 2 * scroll->frameWidth();
    const QSize whole = scroll->widget()->sizeHint() + QSize(frame, frame);
    // Window frame and margins take a little of the screen.
    constexpr int kMargin = 100;
    // The minimum is the full size of the options, cut to what the screen can give. With 768
    // available and 300 for the rest, at most 368 remain in height, and the scroll area covers
    // what does not fit.
    scroll->setMinimumSize(whole.boundedTo(QSize(room.width() - kMargin, room.height() - rest - kMargin)));
}

// Returns 0 when no option is checked, and save then stores 0 as the layout.
int frmGenOption::SelectedLayout() const {
    for (const auto &[number, button] : SSOption1)
        if (button->isChecked())
            return number;
    return 0;
}

void frmGenOption::SelectLayout(int layout) {
    const auto it = SSOption1.find(layout);
    if (it == SSOption1.end()) {
        // No option for the number: clear the group without a member to keep it exclusive.
        for (const auto &[number, button] : SSOption1) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        applyTitleRule(layout);
        return;
    }
    // Checking a button that is already checked sends no signal, so the rule is applied directly.
    // Otherwise setChecked reaches applyTitleRule through idToggled.
    if (it->second->isChecked())
        applyTitleRule(layout);
    else
        it->second->setChecked(true);
}

// Changes how the fields may be used but keeps their texts, so a title typed for one layout is
// still there after trying another.
void frmGenOption::applyTitleRule(int layout) {
    const PicTitleRule rule = PicTitleRuleOf(layout);
    const auto setEditable = [](QLineEdit *edit, bool editable) {
        // Read-only rather than disabled, so a locked field can still take the focus and its text
        // can be selected. The grey background is set by hand to show the lock.
        edit->setReadOnly(!editable);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base,
                   editable ? edit->style()->standardPalette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
        edit->setPalette(p);
    };
    setEditable(txtTitle, rule.title);
    for (int i = 0; i < 4; ++i)
        setEditable(txtZumen[i], rule.drawings[i]);
    Frame1->setTitle(rule.frameCaption);
    // Only an empty title is filled, so a stored or typed one is kept. The text stays when another
    // layout is chosen afterwards.
    if (layout == 2 && txtTitle->text().isEmpty())
        txtTitle->setText(QStringLiteral("現況写真"));
}

bool frmGenOption::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        QWidget *next = nullptr;
        if (watched == txtTitle && (enter || key == Qt::Key_1))
            next = txtZumen[0];
        // Enter walks through the four drawing titles in order, and from the last one goes to the
        // ＯＫ button.
        for (int i = 0; i < 4 && enter; ++i)
            if (watched == txtZumen[i])
                next = i < 3 ? static_cast<QWidget *>(txtZumen[i + 1]) : Command[0];
        if (next) {
            SetFocusSafe(next);
            // The key is used up here, so neither the field nor the dialog acts on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Fields locked by the layout are stored too, with the text they hold. m_fileNo is the number
// given to the last LoadFrom.
void frmGenOption::save() {
    PicPageOptions o;
    o.layout = SelectedLayout();
    o.title = txtTitle->text();
    for (int i = 0; i < 4; ++i)
        o.drawings[i] = txtZumen[i]->text();
    o.oldLotNumbers = Check1[0]->isChecked();
    o.taxationUse = Check1[1]->isChecked();
    SavePicPageOptions(m_fileNo, o);
    closeDialog();
}

// Shared by both buttons, so the result is Accepted for ｷｬﾝｾﾙ as well and does not tell a caller
// whether anything was stored.
void frmGenOption::closeDialog() {
    SaveFormPosition(this);
    done(QDialog::Accepted);
}

void frmGenOption::keyPressEvent(QKeyEvent *event) {
    // Escape stores the options just as ＯＫ does and does not reach QDialog, which would reject the
    // dialog without storing.
    if (event->key() == Qt::Key_Escape) {
        save();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Closing from the title bar does not pass through closeDialog, so the position is stored here.
// The options are not.
void frmGenOption::closeEvent(QCloseEvent *event) {
    SaveFormPosition(this);
    QDialog::closeEvent(event);
}

} // namespace doza
