/*
 * Builds and runs the modal sheet that splits a land and building total, with the widgets on one
 * side and the figures in m_sheet on the other. Open is the usual path: Data_Get loads the case's
 * stored inputs, Disp overlays the card's values and runs the dialog, and Unload stores the inputs
 * again. Number and rounding edits go into m_sheet, are recalculated against the card and come
 * back through showComputed. m_filling marks text the code itself sets, so that the change
 * handlers do not take it for typing. OK alone writes results into the card.
 */
#include "cases/transaction/ui/SI_T01_SOU.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "cases/CardBuffer.h"
#include "cases/transaction/AllocationStore.h"
#include "cases/transaction/TypedEra.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/RecordHelpers.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using S = LandTotalSheet;

// One row of the sheet. A date line has no number of its own: its year and month boxes are created
// with the era input.
struct Line {
    const char *letter;
    const char *caption;
    int number; // -1: a date line
    const char *unit;
};
// The order here is the order of the grid rows. The rounding box is placed by a fixed row number,
// so inserting or moving a line means changing that number too.
constexpr Line kLines[] = {
    {"A", "総額", S::kTotal, "円"},
    {"B", "再調達原価", S::kCost, "円/㎡"},
    {"C", "耐用年数", S::kLife, "年"},
    {"D", "取引時点", -1, ""},
    {"E", "建築時期", -1, ""},
    {"F", "観察減価", S::kObserved, "%"},
    {"G", "延床面積", S::kFloorArea, "㎡"},
    {"H", "その他", S::kOther, "円"},
    {"J", "建物総額", S::kBuilding, "円"},
    {"", "土地総額", S::kLand, "円"},
    {"", "建物単価", S::kBuildingUnit, "円/㎡"},
    {"", "土地単価", S::kLandUnit, "円/㎡"},
};

// The number input that follows each number input on Enter; -1: the era input of D (after 2) or E (after 4).
constexpr int kNextNumber[S::kCount] = {1, 2, -1, 4, -2, 6, 7, 8, 9, 10, 11, -3, -3, -3};

} // namespace

// The controls must exist before showSheet, which writes through their pointers. No card is
// attached yet, so nothing is calculated here.
SI_T01_SOU::SI_T01_SOU(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_T01_SOU"));
    setWindowTitle(QStringLiteral("土地総額計算表"));
    setModal(true);
    buildControls();
    DisableSpinButtons(this);
    showSheet();
}

void SI_T01_SOU::buildControls() {
    auto *grid = new QGridLayout;
    auto numberInput = [this](int i) {
        auto *input = new QLineEdit(this);
        input->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        input->setAlignment(Qt::AlignRight);
        // From kBuilding on the boxes hold results. They are read-only, and the change handler
        // below skips them as well, so a result never feeds back as an input.
        input->setReadOnly(i >= S::kBuilding);
        input->installEventFilter(this);
        ImNumber1[size_t(i)] = input;
        connect(input, &QLineEdit::textChanged, this, [this, i] {
            if (!m_filling && i < S::kBuilding)
                numberEdited(i);
        });
        connect(input, &QLineEdit::returnPressed, this, [this, input] { enterPressed(input); });
        return input;
    };
    int row = 0;
    // Counts the date lines met so far: 0 for D, 1 for E. The same number indexes ImText1 and
    // m_sheet.era and converts to LandTotalSheet::Date.
    int date = 0;
    for (const Line &line : kLines) {
        grid->addWidget(new QLabel(QString::fromUtf8(line.letter), this), row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(line.caption), this), row, 1);
        if (line.number >= 0) {
            grid->addWidget(numberInput(line.number), row, 2);
            grid->addWidget(new QLabel(QString::fromUtf8(line.unit), this), row, 3);
        } else {
            auto *era = new QLineEdit(this);
            era->setObjectName(QStringLiteral("ImText1_%1").arg(date));
            era->installEventFilter(this);
            ImText1[size_t(date)] = era;
            const int which = date;
            // Runs on each change of the text. When TypeEra refuses it, the era still held in
            // m_sheet goes back into the box, under m_filling so that this does not count as
            // typing again.
            connect(era, &QLineEdit::textChanged, this, [this, which, era](const QString &t) {
                if (m_filling || m_sheet.TypeEra(LandTotalSheet::Date(which), t))
                    return;
                m_filling = true;
                era->setText(m_sheet.era[size_t(which)]);
                m_filling = false;
                MsgBox(EraRefusedText(t), vbExclamation);
            });
            connect(era, &QLineEdit::returnPressed, this, [this, era] { enterPressed(era); });
            auto *h = new QHBoxLayout;
            h->addWidget(era);
            // The month's index is the year's plus one, for both dates.
            const int first = date == 0 ? S::kDealYear : S::kBuiltYear;
            h->addWidget(numberInput(first));
            h->addWidget(new QLabel(QStringLiteral("年"), this));
            h->addWidget(numberInput(first + 1));
            h->addWidget(new QLabel(QStringLiteral("月"), this));
            grid->addLayout(h, row, 2, 1, 2);
            ++date;
        }
        ++row;
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1_0"));
    Combo1->addItems(S::RoundingItems());
    // Row 8, counted from 0, is the J line (A is 0, D is 3, H is 7), so the rounding choice stands
    // to the right of the building total's unit.
    grid->addWidget(Combo1, 8, 4);
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (m_filling)
            return;
        m_sheet.rounding = t;
        recompute();
    });

    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("土地総額計算表"), this));
    root->addLayout(grid);
    // Display text only; the figures come from m_sheet.Keisan. As written, G 100, F 10, B 200000,
    // C 20 and 60 elapsed months give 100 × 0.9 × 200000 × 180 / 240 = 13500000.
    root->addWidget(new QLabel(QStringLiteral("J = G × ((100 − F) / 100 × B × (12 × C − 経過月数) / (12 × C))"), this));
    root->addWidget(
        new QLabel(QStringLiteral("耐用年数を超えている建物については耐用年数方式の計算を行いません。"), this));
    lblBuiltAfterDeal = new QLabel(LandTotalSheet::BuiltAfterDealText(), this);
    lblBuiltAfterDeal->setObjectName(QStringLiteral("lblBuiltAfterDeal"));
    lblBuiltAfterDeal->setStyleSheet(QStringLiteral("color: red"));
    lblBuiltAfterDeal->hide();
    root->addWidget(lblBuiltAfterDeal);
    lblDealMissing = new QLabel(LandTotalSheet::DealMissingText(), this);
    lblDealMissing->setObjectName(QStringLiteral("lblDealMissing"));
    lblDealMissing->setStyleSheet(QStringLiteral("color: red"));
    lblDealMissing->hide();
    root->addWidget(lblDealMissing);
    auto *buttons = new QHBoxLayout;
    const char *const kButtons[] = {"ＯＫ", "キャンセル"};
    for (int i = 0; i < 2; ++i) {
        CSCmdBtn1[size_t(i)] = new QPushButton(QString::fromUtf8(kButtons[i]), this);
        CSCmdBtn1[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        // An auto-default button in a QDialog would be pressed by Enter, but here Enter in an
        // input has to move on to the next one.
        CSCmdBtn1[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(CSCmdBtn1[size_t(i)]);
    }
    root->addLayout(buttons);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_T01_SOU::confirm);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);

    // Kept out of every layout, so it floats over the other inputs.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->resize(TwipsToPixels(700), TwipsToPixels(3000));
    List1->setStyleSheet(QStringLiteral("background-color: %1").arg(VbColor(0x808000).name()));
    List1->hide();
    // Over another input a single click only highlights: it may have been meant for that input.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (!ListCoversInputs(List1, m_listGuard->owner()))
            eraChosen(item);
    });
    // A double click always chooses, even where the list covers other inputs. If its first click
    // has already chosen, the list is hidden and the visibility test prevents a second choice.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (List1->isVisible())
            eraChosen(item);
    });
    // Esc closes the era list, not the sheet; a click or the focus elsewhere closes it too.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });
}

// The order matters: the card's values are laid over the stored inputs, and the hooks must be set
// before the dialog runs because OK uses them. Unload follows every way of closing, so the inputs
// are stored after a cancel too.
void SI_T01_SOU::Open(CardBuffer &card, QWidget *parent, const T01EntryHooks &hooks) {
    SI_T01_SOU sheet(parent);
    sheet.m_hooks = hooks;
    sheet.Data_Get(card);
    sheet.Disp(card);
    sheet.Unload();
}

void SI_T01_SOU::Data_Get(const CardBuffer &card) {
    m_sheet.Data_Get(LandSheetCaseOf(card), AllocationDbPath());
    showSheet();
}

// The pointer is set before exec because the show event already calculates with it. It is kept for
// Unload, so the card must outlive that call.
void SI_T01_SOU::Disp(CardBuffer &card) {
    m_card = &card;
    m_sheet.FillFromCard(card);
    showSheet();
    exec();
}

// Without a preceding Disp there is no case to store under, and just the options are saved. A
// database error is reported and ends here, so the rounding choice is still written.
void SI_T01_SOU::Unload() {
    try {
        if (m_card)
            m_sheet.DATA_PUT(LandSheetCaseOf(*m_card), AllocationDbPath());
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    m_sheet.SaveOptions();
}

// m_filling is a plain flag, not a counter: calling this from a stretch that has set it would
// clear it too early.
void SI_T01_SOU::showSheet() {
    m_filling = true;
    for (int i = 0; i < S::kCount; ++i)
        ImNumber1[size_t(i)]->setText(CStr(m_sheet.num[size_t(i)]));
    for (int i = 0; i < 2; ++i)
        ImText1[size_t(i)]->setText(m_sheet.era[size_t(i)]);
    // The box is not editable, so a text that is not among its items leaves the selection as it
    // was.
    Combo1->setCurrentText(m_sheet.rounding);
    m_filling = false;
}

// Writes the results alone. Rewriting the box being typed in would move its cursor and could
// replace half-typed text such as "1." with "1".
void SI_T01_SOU::showComputed() {
    m_filling = true;
    for (int i = S::kBuilding; i < S::kCount; ++i)
        ImNumber1[size_t(i)]->setText(CStr(m_sheet.num[size_t(i)]));
    lblBuiltAfterDeal->setVisible(m_sheet.BuiltAfterDeal());
    lblDealMissing->setVisible(m_sheet.DealMissing());
    m_filling = false;
}

void SI_T01_SOU::numberEdited(int index) {
    m_sheet.num[size_t(index)] = Nz_Num(ImNumber1[size_t(index)]->text());
    recompute();
}

// The calculation needs the card. Before Disp, an edit is kept in m_sheet but no result is shown.
void SI_T01_SOU::recompute() {
    if (!m_card)
        return;
    m_sheet.Keisan(*m_card);
    showComputed();
}

void SI_T01_SOU::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    List1->hide();
    recompute();
    // The sheet opens on A as Enter moves on: its figure selected, so that what is typed replaces it.
    SetFocusSafe(ImNumber1[size_t(S::kTotal)]);
}

bool SI_T01_SOU::eventFilter(QObject *watched, QEvent *event) {
    // D left for another input: a start of an era's name does not stay. Its own list, a message box or another
    // window is no leaving.
    if (event->type() == QEvent::FocusOut && watched == ImText1[0]) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                // Runs from the event loop once the focus change is over, so a message box does
                // not open in the middle of it. Moving into the era list does not count as leaving
                // D.
                if (!ImText1[0]->hasFocus() && !List1->hasFocus())
                    settleDealEra();
            });
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImText1[0])
            eraFocused(0);
        else if (watched == ImText1[1])
            eraFocused(1);
        else
            List1->hide();
    }
    return QDialog::eventFilter(watched, event);
}

// One list serves both dates, so m_eraInput and the guard's owner are switched before it is shown;
// a later click relies on both.
void SI_T01_SOU::eraFocused(int which) {
    m_eraInput = which;
    QLineEdit *era = ImText1[size_t(which)];
    m_listGuard->setOwner(era);
    List1->clear();
    List1->addItems(m_sheet.EraLines());
    // Under the era input where that covers no other input, else where the sheet or the screen beside it has room.
    PlaceOwnList(List1, era,
                 QRect(era->mapToGlobal(QPoint(0, era->height())), QSize(TwipsToPixels(700), TwipsToPixels(3000))));
    List1->raise();
    List1->show();
}

// ChooseEra has already taken the value, so the box is filled under m_filling to keep TypeEra from
// handling it again. The focus then goes to the year of the same date.
void SI_T01_SOU::eraChosen(QListWidgetItem *item) {
    if (!item)
        return;
    const auto which = LandTotalSheet::Date(m_eraInput);
    m_sheet.ChooseEra(which, item->text());
    m_filling = true;
    ImText1[size_t(which)]->setText(m_sheet.era[size_t(which)]);
    m_filling = false;
    SetFocusSafe(ImNumber1[size_t(which == S::kDeal ? S::kDealYear : S::kBuiltYear)]);
    List1->hide();
    update();
}

void SI_T01_SOU::enterPressed(QWidget *from) {
    if (from == ImText1[0] || from == ImText1[1]) {
        SetFocusSafe(ImNumber1[size_t(from == ImText1[0] ? S::kDealYear : S::kBuiltYear)]);
        return;
    }
    for (int i = 0; i < S::kCount; ++i) {
        if (ImNumber1[size_t(i)] != from)
            continue;
        // For example, box 2 has -1, which gives ImText1[0], the era of D; box 4 has -2, which
        // gives ImText1[1]. With -3 the focus stays where it is.
        const int next = kNextNumber[i];
        if (next >= 0)
            SetFocusSafe(ImNumber1[size_t(next)]);
        else if (next > -3)
            SetFocusSafe(ImText1[size_t(-next - 1)]);
        return;
    }
}

// The restored era and its results are on the sheet before the message opens, so the user reads it
// against the current state.
void SI_T01_SOU::settleDealEra() {
    const std::optional<QString> refused = m_sheet.SettleDealEra();
    if (!refused)
        return;
    m_filling = true;
    ImText1[0]->setText(m_sheet.era[S::kDeal]);
    m_filling = false;
    recompute();
    MsgBox(EraRefusedText(*refused), vbExclamation);
}

// Accept, reject and the close box all end here. D is settled before exec returns, because Unload
// stores m_sheet next.
void SI_T01_SOU::done(int result) {
    settleDealEra();
    QDialog::done(result);
}

// Settling inside done would come too late for OK: the card is written first, and it must not
// receive the start of an era's name.
void SI_T01_SOU::confirm() {
    settleDealEra();
    if (m_card)
        // The card's rules report their own failures, as they do for a typed value.
        ignoringErrors([&] { m_sheet.PutIntoCard(*m_card, m_hooks); });
    accept();
}

} // namespace doza
