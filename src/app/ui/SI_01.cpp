#include "app/ui/SI_01.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <utility>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/ui/SI_MENU1.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "common/TitleInfo.h"
#include "controls/InputLimit.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "settings/ui/MasterPickList.h"
#include "settings/ui/frmListBox.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_01");
const QString kLeaveUnsavedQuestion = QStringLiteral("保存できませんでした。保存せずに閉じますか？");

// Upper limits of the number inputs.
constexpr int kNumberLimits[12] = {9999, 99, 99, 999, 999, 999, 9999, 99, 99, 99, 99999, 99999};

// The text fields of the title page (and the catalogue's) hold 255 characters.
constexpr int kTextFieldChars = 255;

constexpr int kEnterKey = 13;
constexpr int kAddKey = 107;

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace

SI_01::SI_01(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("表題入力"));
    buildControls();
    DisableSpinButtons(this);
    // One pick list for the page's life, owned by the page so that it stands above the page's window.
    m_list = new frmListBox(this);
    m_list->hide();
    connect(m_list, &frmListBox::ListEnter, this, &SI_01::pr_fmListBox_ListEnter);
    // The page registers nothing into its masters: 逆登録 says so instead of doing nothing.
    connect(m_list, &frmListBox::AddItemClick, this,
            [] { MsgBox(QStringLiteral("この項目は逆登録できません！"), vbExclamation); });
    RegisterLoadedForm(this, kFormName);
}

frmListBox *SI_01::listBox() const {
    return m_list;
}

SI_01::~SI_01() {
    if (m_list)
        UnloadFormSafe(m_list);
    delete m_list;
}

void SI_01::buildControls() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(this);
    backTool = new QAction(QStringLiteral("戻る"), this);
    backTool->setObjectName(QStringLiteral("ID_戻る"));
    connect(backTool, &QAction::triggered, this, [this] { close(); });
    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("ID_ﾌｧｲﾙ(F)"));
    file->addAction(backTool);
    top->setMenuBar(bar);
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->addAction(backTool);
    top->addWidget(tools);

    SSPanel1_0 = new QWidget(this);
    SSPanel1_0->setObjectName(QStringLiteral("SSPanel1_0"));
    top->addWidget(SSPanel1_0, 1);

    // Inputs are made in Enter order, which gives the tab order too.
    auto newNumber = [this](int i) {
        auto *e = new QLineEdit(SSPanel1_0);
        e->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        e->setValidator(new QIntValidator(0, kNumberLimits[i], e));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(TwipsToPixels(i == 10 || i == 11 ? 900 : 700));
        e->installEventFilter(this);
        return e;
    };
    auto newText = [this](int i, int widthTwips) {
        auto *e = new QLineEdit(SSPanel1_0);
        e->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        LimitTextInput(e, {kTextFieldChars, 0});
        if (widthTwips > 0)
            e->setMinimumWidth(TwipsToPixels(widthTwips));
        e->installEventFilter(this);
        return e;
    };
    ImNumber1.resize(12);
    ImText1.resize(11);
    MsgPanel.resize(4);
    for (int i = 0; i < 4; ++i) {
        MsgPanel[i] = new QLabel(SSPanel1_0);
        MsgPanel[i]->setObjectName(QStringLiteral("MsgPanel_%1").arg(i));
        MsgPanel[i]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        MsgPanel[i]->hide();
    }
    MsgPanel[1]->setText(QStringLiteral("現在、スタイル設定が標準書式になっています。\n"
                                        "設定事項の画面のメニューバーにある\n"
                                        "［一括でrivuvi仕様に設定する］ボタンを\n"
                                        "押下し、スタイルの変更を行ってください。"));
    MsgPanel[2]->setText(QStringLiteral("注意"));
    MsgPanel[3]->setText(QStringLiteral("東京都評価員コードを入力してください。（手入力可）"));

    auto *grid = new QGridLayout(SSPanel1_0);
    int row = 0;
    auto label = [&](const QString &caption) {
        auto *l = new QLabel(caption, SSPanel1_0);
        grid->addWidget(l, row, 0);
        return l;
    };
    // The Tokyo notices stand beside rows 1 to 4; every other row also takes their column, so that the
    // notes beside the issue number and date keep their width on a narrow screen.
    auto line = [&]() {
        auto *h = new QHBoxLayout;
        grid->addLayout(h, row, 1, 1, row >= 1 && row <= 4 ? 1 : 2);
        return h;
    };
    auto small = [&](const QString &caption) { return new QLabel(caption, SSPanel1_0); };

    label(QStringLiteral("価格時点"));
    QHBoxLayout *h = line();
    h->addWidget(ImNumber1[0] = newNumber(0));
    h->addWidget(ImText1[0] = newText(0, 900));
    h->addWidget(ImNumber1[1] = newNumber(1));
    h->addWidget(small(QStringLiteral("年")));
    h->addWidget(ImNumber1[2] = newNumber(2));
    h->addWidget(small(QStringLiteral("月1日")));
    h->addWidget(MsgPanel[0]);
    h->addStretch();
    ++row;
    label(QStringLiteral("県コード"));
    h = line();
    h->addWidget(ImNumber1[3] = newNumber(3));
    h->addWidget(ImText1[1] = newText(1, 1500));
    h->addStretch();
    ++row;
    label(QStringLiteral("市区町村"));
    h = line();
    h->addWidget(ImNumber1[4] = newNumber(4));
    h->addWidget(ImText1[2] = newText(2, 1500));
    h->addStretch();
    ++row;
    label(QStringLiteral("タイトル"));
    h = line();
    h->addWidget(ImText1[3] = newText(3, 6000));
    ++row;
    label(QStringLiteral("提出先"));
    h = line();
    h->addWidget(ImNumber1[5] = newNumber(5));
    h->addWidget(ImText1[4] = newText(4, 3000));
    h->addStretch();
    ++row;
    label(QStringLiteral("発行番号"));
    h = line();
    h->addWidget(ImText1[5] = newText(5, 3000));
    Picture_No = new QLabel(SSPanel1_0);
    Picture_No->setObjectName(QStringLiteral("Picture_No"));
    Picture_No->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    Label_No = new QLabel(SSPanel1_0);
    Label_No->setObjectName(QStringLiteral("Label_No"));
    h->addWidget(Picture_No);
    h->addWidget(Label_No);
    h->addStretch();
    ++row;
    label(QStringLiteral("発行年月日"));
    h = line();
    h->addWidget(ImNumber1[6] = newNumber(6));
    h->addWidget(ImText1[6] = newText(6, 900));
    h->addWidget(ImNumber1[7] = newNumber(7));
    h->addWidget(small(QStringLiteral("年")));
    h->addWidget(ImNumber1[8] = newNumber(8));
    h->addWidget(small(QStringLiteral("月")));
    h->addWidget(ImNumber1[9] = newNumber(9));
    h->addWidget(small(QStringLiteral("日")));
    Picture_Date = new QLabel(SSPanel1_0);
    Picture_Date->setObjectName(QStringLiteral("Picture_Date"));
    Picture_Date->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    Label_Date = new QLabel(SSPanel1_0);
    Label_Date->setObjectName(QStringLiteral("Label_Date"));
    h->addWidget(Picture_Date);
    h->addWidget(Label_Date);
    h->addStretch();
    ++row;
    label(QStringLiteral("資格"));
    h = line();
    auto *combo = new QComboBox(SSPanel1_0);
    combo->setObjectName(QStringLiteral("Combo1_0"));
    combo->setEditable(true);
    combo->addItems({QStringLiteral("不動産鑑定士"), QStringLiteral("不動産鑑定士補")});
    combo->setCurrentIndex(-1);
    combo->installEventFilter(this);
    Combo1.push_back(combo);
    h->addWidget(combo);
    h->addStretch();
    ++row;
    label(QStringLiteral("氏名"));
    h = line();
    h->addWidget(ImNumber1[10] = newNumber(10));
    h->addWidget(ImText1[7] = newText(7, 2000));
    h->addStretch();
    ++row;
    label(QStringLiteral("住所"));
    h = line();
    h->addWidget(ImText1[8] = newText(8, 0));
    m_officeLimit[0] = LimitTextInput(ImText1[8], {kTextFieldChars, 60});
    h->addStretch();
    ++row;
    label(QStringLiteral("名称"));
    h = line();
    h->addWidget(ImText1[9] = newText(9, 0));
    m_officeLimit[1] = LimitTextInput(ImText1[9], {kTextFieldChars, 60});
    h->addStretch();
    ++row;
    Label_Name2 = label(QStringLiteral("氏名２"));
    Label_Name2->setObjectName(QStringLiteral("Label_Name2"));
    h = line();
    h->addWidget(ImNumber1[11] = newNumber(11));
    h->addWidget(ImText1[10] = newText(10, 2000));
    h->addStretch();
    ++row;
    auto *notices = new QVBoxLayout;
    notices->addWidget(MsgPanel[2]);
    notices->addWidget(MsgPanel[1]);
    notices->addWidget(MsgPanel[3]);
    grid->addLayout(notices, 1, 2, 4, 1, Qt::AlignTop);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    for (int i : {0, 1, 2})
        connect(i == 0 ? ImText1[0] : ImNumber1[i], &QLineEdit::textChanged, this, [this] {
            if (!m_loading)
                eraCheck();
        });
    for (int i : {3, 4})
        connect(ImNumber1[i], &QLineEdit::textChanged, this, [this] {
            if (!m_loading)
                tokyoCheck();
        });
}

double SI_01::number(int index) const {
    return ImNumber1[index]->text().toDouble();
}

void SI_01::setNumber(int index, double value) {
    ImNumber1[index]->setText(numberText(value));
}

TitlePageValues SI_01::values() const {
    TitlePageValues v;
    for (int i = 0; i < 12; ++i)
        v.numbers[i] = number(i);
    for (int i = 0; i < 11; ++i)
        v.texts[i] = ImText1[i]->text();
    v.qualification = Combo1[0]->currentText();
    return v;
}

void SI_01::setValues(const TitlePageValues &values) {
    const bool loading = m_loading;
    m_loading = true;
    for (int i = 0; i < 12; ++i)
        setNumber(i, values.numbers[i]);
    for (int i = 0; i < 11; ++i)
        ImText1[i]->setText(values.texts[i]);
    Combo1[0]->setCurrentText(values.qualification);
    m_loading = loading;
}

void SI_01::Disp(const QVariantList &args) {
    QWidget *from = nullptr;
    if (!args.isEmpty())
        from = qobject_cast<QWidget *>(args.first().value<QObject *>());
    Disp(from);
}

void SI_01::Disp(QWidget *caller) {
    m_caller = caller;
    try {
        EnsureTitlePage();
    } catch (const DbError &e) {
        ShowErrorBox(e, TitlePagePath());
    }
    SI_01_load();
    TitlePageValues v = values();
    ApplyOpeningDefaults(v, QDate::currentDate());
    // A master that cannot be read is told once while it keeps failing, whichever step of the page meets it first
    // (a name filled here or looked up as a box is left, a list filled on focus, a pick): the focus moves the
    // page makes would otherwise bring the same box up again. The inputs keep what they show.
    TitlePageValues named = v;
    if (m_listRead.run([&] { TitleFillEraNames(named); }, TitleMasterPath(0, v)))
        v = named;
    setValues(v);
    ignoringErrors([] { LoadSettings(); });
    applySettingsLayout();
    tokyoCheck();

    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->show();
    show();
    FormFrame(this)->raise();
    focusInput(TitleEntryFocus(values()));
}

void SI_01::applySettingsLayout() {
    const SettingsRecord &s = gtSettings();
    const bool noteNo = s.IssueNoSource == 1;
    Label_No->setText(
        noteNo ? QStringLiteral("※評価書印刷時の発行番号は、「評価書表紙登録」で入力した番号に設定されています。")
               : QString());
    Label_No->setVisible(noteNo);
    Picture_No->setVisible(noteNo);
    const bool noteDate = s.IssueDateSource == 1;
    Label_Date->setText(
        noteDate ? QStringLiteral("※評価書印刷時の発行年月日は、「評価書表紙登録」で入力した日付に設定されています。")
                 : QString());
    Label_Date->setVisible(noteDate);
    Picture_Date->setVisible(noteDate);

    const bool wide = s.SummaryStyleNo == 3 || s.SummaryStyleNo == 6;
    for (int i : {8, 9}) {
        ImText1[i]->setFixedSize(TwipsToPixels(wide ? 3900 : 3060), TwipsToPixels(495));
        // A shorter limit does not cut what is stored; the next edit has to fit.
        m_officeLimit[i - 8]->setLimit({kTextFieldChars, wide ? 72 : 60});
    }

    const bool tokyoStyle = s.SummaryStyleNo == 3;
    Label_Name2->setVisible(!tokyoStyle);
    ImNumber1[11]->setVisible(!tokyoStyle);
    ImText1[10]->setVisible(!tokyoStyle);
    ImNumber1[10]->setStyleSheet(tokyoStyle ? QStringLiteral("background-color: rgb(244, 196, 28);") : QString());
}

void SI_01::SI_01_load() {
    TitlePageValues v;
    try {
        LoadTitleValues(v);
    } catch (const DbError &e) {
        ShowErrorBox(e, TitlePagePath());
    }
    setValues(v);
}

void SI_01::SI_01_cla() {
    TitlePageValues v;
    ClearTitleValues(v);
    setValues(v);
}

bool SI_01::SI_01_SAVE() {
    try {
        return SaveTitleValues(values());
    } catch (const DbError &e) {
        ShowErrorBox(e, TitlePagePath());
    }
    return false;
}

bool SI_01::si_file_put() {
    try {
        return PutTitleCatalogueRow(values());
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    return false;
}

QString SI_01::mst_name(int index) {
    m_masterFile = TitleMasterPath(index, values());
    return m_masterFile;
}

void SI_01::hideList() {
    if (m_list)
        m_list->hide();
    m_listIndex = -1;
}

void SI_01::numberFocused(int index) {
    m_enteredValue = number(index);
    if (!m_list || (m_listIndex == index && m_list->isVisible()))
        return;
    hideList();
    m_list->SetPos(ImNumber1[index], false, 0, 0, 0, 0, true);
    const QString path = mst_name(index);
    // Without its master the field has no list and is typed by hand; the fillers would complain on every
    // visit to the field.
    if (TitleListKindOf(index) == TitleListKind::None || path.isEmpty() || !FileExists(path))
        return;
    if (!ShowMasterPickList(*m_list, this, path, TitleListKindOf(index) != TitleListKind::Choice, &m_listRead))
        return;
    m_listIndex = index;
}

void SI_01::moveListSelection(int rows) {
    QListWidget *list = m_list->List1();
    if (list->count() == 0)
        return;
    list->setCurrentRow(qBound(0, list->currentRow() + rows, list->count() - 1));
}

void SI_01::numberKey(int index, int keyCode) {
    if (m_listIndex == index && m_list && m_list->isVisible() && !m_masterFile.isEmpty() &&
        number(index) != m_enteredValue) {
        TitlePageValues v = values();
        if (lookUpCode(index, v))
            takeLookedUpTexts(index, v);
        else
            m_enteredValue = number(index); // told once: leaving the box does not ask the master again
    }
    SI_SetFocus(QStringLiteral("ImNumber1"), index, keyCode);
}

bool SI_01::lookUpCode(int index, TitlePageValues &v) {
    return m_listRead.run([&] { TitleLookupCode(index, v); }, TitleMasterPath(index, v));
}

void SI_01::takeLookedUpTexts(int index, const TitlePageValues &found) {
    const int text = TitleTextOfNumber(index);
    if (text >= 0)
        ImText1[text]->setText(found.texts[text]);
    // An appraiser's lookup may bring the office address as well.
    if (TitleListKindOf(index) == TitleListKind::Appraiser)
        ImText1[8]->setText(found.texts[8]);
}

void SI_01::codeLeft(int index) {
    const int text = TitleTextOfNumber(index);
    if (text < 0 || number(index) == m_enteredValue)
        return;
    TitlePageValues v = values();
    // Without its master the name is typed by hand and stays as typed; with it, a code the master lacks
    // leaves no name, as Enter does, so no code is ever stored beside another code's name.
    const QString path = TitleMasterPath(index, v);
    if (path.isEmpty() || !FileExists(path))
        return;
    if (!lookUpCode(index, v))
        return;
    takeLookedUpTexts(index, v);
    m_enteredValue = number(index);
}

void SI_01::pr_fmListBox_ListEnter(const QString &text) {
    const int index = m_listIndex;
    const int listRow = m_list ? ListRecordNo(m_list->List1(), m_list->List1()->currentRow()) : 0;
    hideList();
    if (index < 0)
        return;
    TitlePageValues v = values();
    bool taken = false;
    if (!m_listRead.run([&] { taken = TitleTakeListChoice(index, listRow, text, v); }, TitleMasterPath(index, v)) ||
        !taken)
        return;
    setNumber(index, v.numbers[index]);
    const int textIndex = TitleTextOfNumber(index);
    ImText1[textIndex]->setText(v.texts[textIndex]);
    m_enteredValue = v.numbers[index];
    SI_SetFocus(QStringLiteral("ImNumber1"), index, kEnterKey);
}

void SI_01::SI_SetFocus(const QString &control, int index, int keyCode) {
    int kind = 0;
    if (control == QLatin1String("ImText1"))
        kind = 1;
    else if (control == QLatin1String("Combo1"))
        kind = 2;
    focusInput(TitleNextInput(TitleInputRef{kind, index}, values(), keyCode));
}

void SI_01::focusInput(const TitleInputRef &input) {
    QWidget *target = nullptr;
    if (input.kind == 0 && input.index >= 0 && input.index < 12)
        target = ImNumber1[input.index];
    else if (input.kind == 1 && input.index >= 0 && input.index < 11)
        target = ImText1[input.index];
    else if (input.kind == 2)
        target = Combo1[0];
    if (!target)
        return;
    // A hidden second appraiser hands on to the next visible input.
    if (target->isHidden() && input.kind == 0 && input.index == 11)
        target = ImText1[8];
    target->setFocus(Qt::OtherFocusReason);
    if (input.kind == 0)
        numberFocused(input.index);
    else
        hideList();
}

void SI_01::showListOfFocusedInput() {
    // The input that has the focus shows its list, also when the page comes back to the front.
    const auto it = std::find(ImNumber1.begin(), ImNumber1.end(), QApplication::focusWidget());
    if (it != ImNumber1.end() && !(m_list && m_list->isVisible()))
        numberFocused(int(it - ImNumber1.begin()));
}

void SI_01::eraCheck() {
    const QString warning = TitleEraWarning(values());
    MsgPanel[0]->setText(warning);
    MsgPanel[0]->setVisible(!warning.isEmpty());
}

void SI_01::tokyoCheck() {
    for (int i = 1; i <= 3; ++i)
        MsgPanel[i]->hide();
    const TitleTokyoPanels panels = TitleTokyoCheck(values(), gtSettings().SummaryStyleNo);
    MsgPanel[1]->setVisible(panels.styleNotice);
    MsgPanel[2]->setVisible(panels.styleNotice);
    MsgPanel[3]->setVisible(panels.wardCode);
}

bool SI_01::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto numberIt = std::find(ImNumber1.begin(), ImNumber1.end(), widget);
    const int numberIndex = numberIt == ImNumber1.end() ? -1 : int(numberIt - ImNumber1.begin());
    const auto textIt = std::find(ImText1.begin(), ImText1.end(), widget);
    const int textIndex = textIt == ImText1.end() ? -1 : int(textIt - ImText1.begin());
    const bool combo = !Combo1.empty() && widget == Combo1[0];

    if (event->type() == QEvent::FocusOut && numberIndex >= 0) {
        // The name beside follows a changed code however the box is left (Tab, a click, Enter without the
        // list), so the page never shows or stores a code with another code's name.
        codeLeft(numberIndex);
    } else if (event->type() == QEvent::FocusIn) {
        // Focus set by the Enter order has been handled there already.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::OtherFocusReason) {
            if (numberIndex >= 0)
                numberFocused(numberIndex);
            else if (textIndex >= 0 || combo)
                hideList();
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (numberIndex >= 0) {
            if (enter) {
                numberKey(numberIndex, kEnterKey);
                return true;
            }
            if (key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier) && numberIndex == 5) {
                numberKey(numberIndex, kAddKey);
                return true;
            }
            if (m_listIndex == numberIndex && m_list && m_list->isVisible()) {
                if (key->key() == Qt::Key_PageUp) {
                    moveListSelection(30);
                    return true;
                }
                if (key->key() == Qt::Key_PageDown) {
                    moveListSelection(-30);
                    return true;
                }
            }
        } else if (enter && textIndex >= 0) {
            SI_SetFocus(QStringLiteral("ImText1"), textIndex, kEnterKey);
            return true;
        } else if (enter && combo) {
            SI_SetFocus(QStringLiteral("Combo1"), 0, kEnterKey);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool SI_01::event(QEvent *event) {
    if (event->type() == QEvent::WindowDeactivate) {
        m_leftForList = m_list && QApplication::activeWindow() == m_list;
        m_active = false;
        // Clicking the pick list itself must not hide it, nor a deactivation the page's own activation follows
        // (the menu closing as the page opens).
        QTimer::singleShot(0, this, [this] {
            if (m_list && !m_active && QApplication::activeWindow() != m_list)
                hideList();
        });
    } else if (event->type() == QEvent::WindowActivate) {
        // Back from the page's own pick list the focus stays where the pick sent it, as after Enter; only an
        // activation from elsewhere starts at the first missing input.
        const bool fromList = std::exchange(m_leftForList, false);
        m_active = true;
        if (!fromList && isVisible() && !m_closing && !isAncestorOf(QApplication::focusWidget()))
            focusInput(TitleEntryFocus(values()));
        else if (!fromList && isVisible() && !m_closing)
            showListOfFocusedInput();
    }
    return QWidget::event(event);
}

void SI_01::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // Leaving while a code box still has the focus: its name follows the code before the page is checked and
    // saved.
    if (const auto it = std::find(ImNumber1.begin(), ImNumber1.end(), QApplication::focusWidget());
        it != ImNumber1.end())
        codeLeft(int(it - ImNumber1.begin()));
    const QString refusal = TitleCloseMessage(values());
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbInformation);
        event->ignore();
        return;
    }
    // After a failed save (the error has been shown) the page stays open with what was entered unless the
    // user chooses to leave without it; otherwise a file that cannot be written would keep them here.
    const bool saved = SI_01_SAVE();
    if (!saved && MsgBox(kLeaveUnsavedQuestion, vbYesNo | vbQuestion | vbDefaultButton2) != vbYes) {
        event->ignore();
        return;
    }
    // Left unsaved, the title is what it was: reading the failing file again would only repeat its error.
    if (saved) {
        ignoringErrors([] { LoadTitleInfo(); });
        ignoringErrors([] { WorkFileTitleText(3, workFile().glFileNo, 1); });
    }
    m_closing = true;
    if (m_list) {
        UnloadFormSafe(m_list);
        delete m_list;
    }
    const QPointer<QWidget> caller = m_caller;
    UnloadClosingForm(this, event);

    if (!caller) {
        SI_MENU1::Disp();
    } else if (!QMetaObject::invokeMethod(caller, "Disp", Qt::DirectConnection)) {
        QMetaObject::invokeMethod(caller, "Disp", Qt::DirectConnection, Q_ARG(QVariantList, QVariantList()));
    }
}

void RegisterSI_01() {
    RegisterFormFactory(kFormName, [] { return new SI_01; });
}

} // namespace doza
