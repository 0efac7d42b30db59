/*
 * Builds the dialog that edits the map setting record, with all its controls made in the
 * constructor. The first show fills them from the stored record through LoadControls, and OK
 * collects them into a new record through SaveControls, closing only if that was written. In
 * between the controls themselves hold the state: a colour sits in a property of its button, and
 * the options and check boxes sit in arrays whose indexes tie layout, loading and saving together.
 * The menu's save command and the OK button share ok(), and m_busy turns away a second save, a
 * cancel or a close while one is running.
 */
#include "maps/ui/frmMapSetting.h"

#include <algorithm>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ErrorBox.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Minutes as they are stored: a hand-set 0.25 must be shown and written back as 0.25, not rounded to the
// box's one decimal.
class MinutesBox : public QDoubleSpinBox {
public:
    // A spin box rounds its value, not just its text, to its decimals, so they are raised to
    // fifteen; textFromValue then spares the user the fixed row of places.
    MinutesBox() { setDecimals(15); }
    QString textFromValue(double value) const override { return CStr(value); }
};

const QStringList kFonts = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
                            QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝")};
const QString kDefaultFont = QStringLiteral("ＭＳ ゴシック");

// Packs the colour with red in the lowest byte, then green, then blue, the reverse of the usual
// RRGGBB order: pure blue is 0xFF0000. A cancelled dialog gives an invalid colour and so no value,
// which is different from black, 0.
std::optional<long> systemColor(QWidget *owner) {
    const QColor c = QColorDialog::getColor(Qt::white, owner);
    if (!c.isValid())
        return std::nullopt;
    return long(c.red()) | long(c.green()) << 8 | long(c.blue()) << 16;
}

frmMapSetting::ColorPicker &picker() {
    static frmMapSetting::ColorPicker p = systemColor;
    return p;
}

QComboBox *fontBox(const QString &name) {
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->addItems(kFonts);
    box->setCurrentIndex(-1);
    return box;
}

// LoadControls tests a stored size against the same 8 to 20 before setting it; change both places
// together.
QSpinBox *sizeBox(const QString &name) {
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(8, 20);
    box->setValue(12);
    return box;
}

QPushButton *colorBox(const QString &name) {
    auto *box = new QPushButton;
    box->setObjectName(name);
    box->setFixedSize(48, 20);
    return box;
}

// findText gives -1 for a name outside the list, which clears the box instead of keeping the
// previous font; fontOf then reads it as an empty name.
void selectFont(QComboBox *box, const QString &name) {
    box->setCurrentIndex(box->findText(name));
}

QString fontOf(const QComboBox *box) {
    return box->currentIndex() < 0 ? QString() : box->currentText();
}

} // namespace

// An empty picker restores the system dialog, so PickColor can call the picker without a test.
frmMapSetting::ColorPicker frmMapSetting::SetColorPicker(ColorPicker p) {
    ColorPicker old = picker();
    picker() = p ? std::move(p) : ColorPicker(systemColor);
    return old;
}

// The property is the value that gets saved; the style sheet only displays it. A button whose
// colour was never set reads as 0, black.
long frmMapSetting::BoxColor(const QPushButton *box) {
    return box->property("bgrColor").toLongLong();
}

void frmMapSetting::SetBoxColor(QPushButton *box, long color) {
    box->setProperty("bgrColor", qlonglong(color));
    // Unpacks the order that systemColor packs: 0x8000FF is red 255, green 0, blue 128, which the
    // style sheet receives as "#ff0080".
    const QColor c(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(c.name()));
}

frmMapSetting::frmMapSetting(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMapSetting"));
    setWindowTitle(QStringLiteral("Map設定"));
    auto *outer = new QVBoxLayout(this);

    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ssToolBars"));
    const ToolRun run = [this](const QString &id) { runCommand(id); };
    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->addAction(NewToolAction(this, QStringLiteral("ID_登録して戻る"), QStringLiteral("登録して戻る"), run));
    bar->addMenu(QStringLiteral("編集(&E)"));
    QMenu *help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->addAction(NewToolAction(this, QStringLiteral("ID_ﾊﾞｰｼﾞｮﾝ情報"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), run));
    outer->setMenuBar(bar);

    auto *head = new QWidget;
    head->setObjectName(QStringLiteral("PanHead"));
    auto *headLayout = new QHBoxLayout(head);
    CsCmdJump = new QPushButton(QStringLiteral("フォント設定"));
    CsCmdJump->setObjectName(QStringLiteral("CsCmdJump_0"));
    headLayout->addWidget(CsCmdJump);
    headLayout->addStretch();
    outer->addWidget(head);
    connect(CsCmdJump, &QPushButton::clicked, this, [this] { Jump(0); });

    Scr = new QScrollArea;
    Scr->setObjectName(QStringLiteral("Scr"));
    Scr->setWidgetResizable(true);
    PanSettei = new QWidget;
    PanSettei->setObjectName(QStringLiteral("PanSettei_0"));
    auto *settings = new QVBoxLayout(PanSettei);
    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("マップ設定"));
    title->setObjectName(QStringLiteral("SSPanel3_0"));
    heading->addWidget(title);
    heading->addStretch();
    SSCla = new QPushButton(QStringLiteral("[ 標準設定に戻す ]"));
    SSCla->setObjectName(QStringLiteral("SSCla_0"));
    SSCla->setFlat(true);
    heading->addWidget(SSCla);
    settings->addLayout(heading);
    connect(SSCla, &QPushButton::clicked, this, [this] { RunGuarded([this] { ResetToStandard(); }); });

    // Fonts.
    auto *labelFrame = new QGroupBox(QStringLiteral("ラベル"));
    auto *lg = new QGridLayout(labelFrame);
    cmbLabelName = fontBox(QStringLiteral("cmbLabelName"));
    imnLabelSize = sizeBox(QStringLiteral("imnLabelSize"));
    picLabelColor = colorBox(QStringLiteral("picLabelColor"));
    sscLabelL = new QCheckBox(QStringLiteral("太字"));
    sscLabelL->setObjectName(QStringLiteral("sscLabelL"));
    lg->addWidget(new QLabel(QStringLiteral("フォント")), 0, 0);
    lg->addWidget(cmbLabelName, 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("サイズ")), 0, 2);
    lg->addWidget(imnLabelSize, 0, 3);
    lg->addWidget(new QLabel(QStringLiteral("色")), 0, 4);
    lg->addWidget(picLabelColor, 0, 5);
    lg->addWidget(sscLabelL, 0, 6);
    settings->addWidget(labelFrame);

    auto *lineFrame = new QGroupBox(QStringLiteral("対象地までの距離"));
    auto *tg = new QGridLayout(lineFrame);
    cmbTName = fontBox(QStringLiteral("cmbTName"));
    imnTSize = sizeBox(QStringLiteral("imnTSize"));
    picTColor = colorBox(QStringLiteral("picTColor"));
    picTLColor = colorBox(QStringLiteral("picTLColor"));
    sscTL = new QCheckBox(QStringLiteral("太字"));
    sscTL->setObjectName(QStringLiteral("sscTL"));
    tg->addWidget(new QLabel(QStringLiteral("フォント")), 0, 0);
    tg->addWidget(cmbTName, 0, 1);
    tg->addWidget(new QLabel(QStringLiteral("サイズ")), 0, 2);
    tg->addWidget(imnTSize, 0, 3);
    tg->addWidget(new QLabel(QStringLiteral("文字色")), 0, 4);
    tg->addWidget(picTColor, 0, 5);
    tg->addWidget(sscTL, 0, 6);
    tg->addWidget(new QLabel(QStringLiteral("線")), 1, 4);
    tg->addWidget(picTLColor, 1, 5);
    settings->addWidget(lineFrame);
    for (QPushButton *box : {picLabelColor, picTColor, picTLColor})
        connect(box, &QPushButton::clicked, this, [this, box] { RunGuarded([this, box] { PickColor(box); }); });

    // Label items: the price options of each group and the check boxes beside them.
    struct Group {
        const char *caption;
        int first;
        std::vector<const char *> options;
        std::vector<std::pair<int, const char *>> checks;
    };
    // The options are numbered on from group to group: 1 to 5, 6 to 9, 10 to 12 and 13 to 15.
    // These numbers are the values stored in the record, so an option added in the middle would
    // shift the meaning of stored settings, and the ranges in LoadControls and SaveControls would
    // have to follow. The check boxes carry their own index beside the caption, since their order
    // on the screen differs from it; no box has index 8.
    const std::vector<Group> groups = {
        {"対象地のラベル", 1, {"メモ標準価格", "メモ鑑定価格", "標準価格", "鑑定価格", "表示しない"},
         {{0, "ポイント番号を表示する"}, {3, "相続路線価を表示しない"}}},
        {"事例のラベル", 6, {"更地補正後価格", "推定価格", "地域格差後の査定価格", "表示しない"},
         {{1, "管理番号を表示する"}, {4, "類型を表示する"}, {5, "規模を表示する"}, {6, "取引時点を表示する"},
          {7, "買主を表示する"}}},
        {"公示地・基準地のラベル", 10, {"発表価格", "地域格差後の査定価格", "表示しない"}, {{2, "番号を表示する"}}},
        {"賃貸事例のラベル", 13, {"実質賃料", "支払賃料", "表示しない"}, {{9, "管理番号を表示する"}}},
    };
    for (const Group &g : groups) {
        auto *frame = new QGroupBox(QString::fromUtf8(g.caption));
        auto *fl = new QGridLayout(frame);
        auto *buttons = new QButtonGroup(frame);
        buttons->setExclusive(false); // a stored value outside the group leaves all of them clear
        int i = g.first;
        int col = 0;
        for (const char *caption : g.options) {
            Option1[i] = new QRadioButton(QString::fromUtf8(caption));
            Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
            buttons->addButton(Option1[i], i);
            fl->addWidget(Option1[i], 0, col++);
            ++i;
        }
        // Does by hand what the group no longer does: one click leaves exactly one option set. It
        // also sets the clicked button again, because without exclusivity a second click on a
        // chosen option would clear it. setChecked does not emit a click, so the handler does not
        // call itself.
        connect(buttons, &QButtonGroup::idClicked, this, [this, buttons](int id) {
            for (QAbstractButton *b : buttons->buttons())
                b->setChecked(buttons->id(b) == id);
        });
        col = 0;
        for (const auto &[index, caption] : g.checks) {
            SSCheck1[index] = new QCheckBox(QString::fromUtf8(caption));
            SSCheck1[index]->setObjectName(QStringLiteral("SSCheck1_%1").arg(index));
            fl->addWidget(SSCheck1[index], 1, col++);
        }
        settings->addWidget(frame);
    }

    auto *other = new QGroupBox(QStringLiteral("その他"));
    auto *ol = new QVBoxLayout(other);
    auto *countFrame = new QGroupBox(QStringLiteral("表示数"));
    auto *cl = new QGridLayout(countFrame);
    ImNum[0] = new MinutesBox;
    ImNum[1] = new QDoubleSpinBox;
    for (int i = 0; i < 2; ++i)
        ImNum[i]->setObjectName(QStringLiteral("ImNum_%1").arg(i));
    ImNum[0]->setRange(0, 999.9);
    ImNum[1]->setRange(0, 99999);
    ImNum[1]->setDecimals(0);
    cl->addWidget(new QLabel(QStringLiteral("最大")), 0, 0);
    cl->addWidget(ImNum[1], 0, 1);
    cl->addWidget(new QLabel(QStringLiteral("件を地図に表示する（初期値30件）")), 0, 2);
    cl->addWidget(new QLabel(QStringLiteral("対象地の緯度経度から±")), 1, 0);
    cl->addWidget(ImNum[0], 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("分の事例のみ表示する(±1分≒3,115ｍ)")), 1, 2);
    ol->addWidget(countFrame);
    settings->addWidget(other);
    settings->addStretch();
    Scr->setWidget(PanSettei);
    outer->addWidget(Scr, 1);

    auto *foot = new QWidget;
    foot->setObjectName(QStringLiteral("PanFoot"));
    auto *footLayout = new QHBoxLayout(foot);
    footLayout->addStretch();
    CsCmdOK = new QPushButton(QStringLiteral("OK(&O)"));
    CsCmdOK->setObjectName(QStringLiteral("CsCmdOK"));
    CsCmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&Q)"));
    CsCmdCancel->setObjectName(QStringLiteral("CsCmdCancel"));
    // Keeps Enter pressed in a field from setting off OK or Cancel as the dialog's default button.
    CsCmdOK->setAutoDefault(false);
    CsCmdCancel->setAutoDefault(false);
    footLayout->addWidget(CsCmdOK);
    footLayout->addWidget(CsCmdCancel);
    outer->addWidget(foot);
    connect(CsCmdOK, &QPushButton::clicked, this, [this] { ok(); });
    connect(CsCmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    // The settings scroll down only: the dialog is as wide as their panel needs beside the scroll bar.
    const QMargins m = outer->contentsMargins();
    // Adds up what lies beside the panel across the width: scroll bar, the scroll area's frame on
    // both sides and the outer margins. If that comes to 700 the dialog opens 700 wide, if to 500
    // it opens 640 wide.
    const int need = PanSettei->minimumSizeHint().width() + Scr->verticalScrollBar()->sizeHint().width() +
                     2 * Scr->frameWidth() + m.left() + m.right();
    resize(std::max(640, need), 600);
}

// The arguments are ignored. exec() shows the dialog, and showEvent does the loading, so nothing
// needs to be filled in here.
void frmMapSetting::Disp(const QVariantList &) {
    m_cancel = false;
    exec();
}

void frmMapSetting::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Loading happens once in the life of the dialog. A later show, such as after being hidden,
    // must not overwrite what the user has entered.
    if (m_loaded)
        return;
    RestoreFormPosition(this);
    RunGuarded([this] { LoadControls(); });
}

void frmMapSetting::LoadControls() {
    // Set before the work, so that a load that breaks off is not repeated at the next show.
    m_loaded = true;
    for (QSpinBox *box : {imnLabelSize, imnTSize})
        box->setValue(12);
    sscLabelL->setChecked(false);
    sscTL->setChecked(false);
    const MapSettingRecord r = LoadMapSettingRecord();
    selectFont(cmbLabelName, r.labelFont);
    // A stored size outside the range leaves the 12 set above; given to the box directly, 30 would
    // be pulled to 20 instead.
    if (r.labelSize >= 8 && r.labelSize <= 20)
        imnLabelSize->setValue(int(r.labelSize));
    SetBoxColor(picLabelColor, r.labelColor);
    sscLabelL->setChecked(r.labelBold);
    selectFont(cmbTName, r.lineFont);
    if (r.lineSize >= 8 && r.lineSize <= 20)
        imnTSize->setValue(int(r.lineSize));
    SetBoxColor(picTColor, r.lineTextColor);
    SetBoxColor(picTLColor, r.lineColor);
    sscTL->setChecked(r.lineBold);
    ImNum[0]->setValue(r.caseRange);
    ImNum[1]->setValue(r.caseCount);
    // The groups are not exclusive, so setting a new option would leave an old one set; all are
    // cleared first.
    for (int i = 1; i <= 15; ++i)
        Option1[i]->setChecked(false);
    // A stored 0 or a number past 15 sets nothing. This also guards the array, as the number comes
    // from the record.
    for (int index : {r.targetPrice, r.casePrice, r.pointPrice, r.rentalPrice})
        if (index >= 1 && index <= 15)
            Option1[index]->setChecked(true);
    // Pairs each box index with its field. SaveControls holds the same pairs in the other
    // direction, so a change here needs its match there.
    const std::pair<int, bool> checks[] = {{0, r.targetNo}, {1, r.caseNo},    {2, r.pointNo},
                                           {3, r.hideRoadPrice}, {4, r.caseType}, {5, r.caseScale},
                                           {6, r.caseDate}, {7, r.caseBuyer}, {9, r.rentalNo}};
    for (const auto &[i, on] : checks)
        SSCheck1[i]->setChecked(on);
}

// Returns the option's number over all groups, not its place within the group: the second option
// of the 6 to 9 group gives 7, which LoadControls sets again as Option1[7]. With none set it
// returns 0, which loads back as none set.
int frmMapSetting::chosen(int low, int high) const {
    for (int i = low; i <= high; ++i)
        if (Option1[i]->isChecked())
            return i;
    return 0;
}

bool frmMapSetting::SaveControls() {
    // The record starts fresh and is not read from the store first, so a field not assigned below
    // is saved with its default value.
    MapSettingRecord r;
    r.labelFont = fontOf(cmbLabelName);
    r.labelSize = imnLabelSize->value();
    r.labelBold = sscLabelL->isChecked();
    r.labelColor = BoxColor(picLabelColor);
    r.lineFont = fontOf(cmbTName);
    r.lineSize = imnTSize->value();
    r.lineBold = sscTL->isChecked();
    r.lineTextColor = BoxColor(picTColor);
    r.lineColor = BoxColor(picTLColor);
    r.caseRange = ImNum[0]->value();
    r.caseCount = ImNum[1]->value();
    r.targetNo = SSCheck1[0]->isChecked();
    r.targetPrice = chosen(1, 5);
    r.hideRoadPrice = SSCheck1[3]->isChecked();
    r.caseNo = SSCheck1[1]->isChecked();
    r.casePrice = chosen(6, 9);
    r.caseType = SSCheck1[4]->isChecked();
    r.caseScale = SSCheck1[5]->isChecked();
    r.caseDate = SSCheck1[6]->isChecked();
    r.caseBuyer = SSCheck1[7]->isChecked();
    r.pointNo = SSCheck1[2]->isChecked();
    r.pointPrice = chosen(10, 12);
    r.rentalNo = SSCheck1[9]->isChecked();
    r.rentalPrice = chosen(13, 15);
    if (SaveMapSettingRecord(r))
        return true;
    ShowErrorBox(75, QStringLiteral("ファイルに書き込めません。"), MapSettingFile());
    return false;
}

// Changes the controls only; the record is untouched until OK. The price options, the check boxes
// 0 to 2 and the two number fields keep what they show.
void frmMapSetting::ResetToStandard() {
    if (MsgBox(QStringLiteral("標準に戻します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    selectFont(cmbLabelName, kDefaultFont);
    imnLabelSize->setValue(12);
    SetBoxColor(picLabelColor, 0x8000FF);
    sscLabelL->setChecked(true);
    selectFont(cmbTName, kDefaultFont);
    imnTSize->setValue(12);
    SetBoxColor(picTColor, 0xFF0000);
    SetBoxColor(picTLColor, 0x8000);
    sscTL->setChecked(true);
    SSCheck1[3]->setChecked(false);
    SSCheck1[4]->setChecked(false);
    for (int i : {5, 6, 7, 9})
        SSCheck1[i]->setChecked(true);
}

void frmMapSetting::PickColor(QPushButton *box) {
    // No value means that the choice was cancelled, and the button keeps its colour.
    if (const auto color = picker()(picLabelColor))
        SetBoxColor(box, *color);
}

void frmMapSetting::Jump(int index) {
    if (index != 0)
        return;
    CsCmdJump->setStyleSheet(QStringLiteral("background-color: #114976; color: white;"));
    // The panel's y within the scroll area is 0 or, once scrolled, negative: scrolled down by 200
    // it is -200. The scroll bar limits that to its minimum, so the view returns to the top.
    Scr->verticalScrollBar()->setValue(PanSettei->y());
}

void frmMapSetting::ok() {
    if (m_busy)
        return;
    m_busy = true;
    bool saved = false;
    // saved turns true only when SaveControls reports success. After a failed write the dialog
    // stays open with the user's entries in place.
    RunGuarded([this, &saved] { saved = SaveControls(); });
    m_busy = false;
    if (saved) {
        // m_cancel and the dialog's result are set as a pair here and in cancel(), so both tell
        // the same outcome.
        m_cancel = false;
        hide();
        done(QDialog::Accepted);
    }
}

void frmMapSetting::cancel() {
    if (m_busy)
        return;
    m_cancel = true;
    done(QDialog::Rejected);
}

void frmMapSetting::runCommand(const QString &id) {
    // The ids must match, letter for letter, those given to the menu actions in the constructor;
    // an unknown id does nothing.
    if (id == u"ID_登録して戻る")
        ok();
    else if (id == u"ID_ﾊﾞｰｼﾞｮﾝ情報")
        DispFormByName(QStringLiteral("SI_Ver"));
}

void frmMapSetting::closeEvent(QCloseEvent *event) {
    // Refuses to close during a save, while SaveControls is still reading the controls or
    // reporting an error.
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RegisterfrmMapSetting() {
    // The factory makes a new dialog without a parent at each call, so each one loads the stored
    // record afresh when first shown.
    RegisterFormFactory(QStringLiteral("frmMapSetting"), [] { return new frmMapSetting; });
}

} // namespace doza
