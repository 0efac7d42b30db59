/*
 * Builds and drives a modal land-tax sheet whose state lives in m_sheet; the widgets are a view
 * that refresh() repaints. Prepare() loads the judgement table, the saved inputs and the card's
 * values, then calculates. After that the handlers for boxes, combos, checks and grid buttons
 * change m_sheet, run KEISAN where the totals depend on the change, and refresh. m_loading and
 * m_refreshing hold back handlers set off by the code's own updates. Confirming writes the total
 * into the card, and closing saves the inputs and the table.
 */
#include "cases/charges/ui/KAN_Kousokouka.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/CardBuffer.h"
#include "cases/ui/CaseMasterFrame.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "controls/ScreenCopy.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kN1 = QStringLiteral("ImN_S01_1");
const QString kT1 = QStringLiteral("ImT_S01_1");
const QString kN5 = QStringLiteral("ImN_S01_5");
const QString kT5 = QStringLiteral("ImT_S01_5");
// Marks boxes that cannot be typed in: the computed ones, and boxes 0 and 3 while their price is
// looked up.
constexpr const char *kBlue = "color: rgb(0, 0, 255);";

// Enter in box n moves to the box given here, else to n + 1; -1 stays, -2 the tax-kind text.
int EnterTarget(int n) {
    // Only jumps are listed. From box 10 Enter goes to 11 by the default step, and from 11 the
    // table leads on to 47.
    static constexpr int kTable[][2] = {{0, 1},   {1, 5},   {2, 5},   {3, 5},   {5, 9},   {11, 47}, {17, 49},
                                        {23, 53}, {30, 55}, {32, -1}, {35, 37}, {37, 51}, {41, 43}, {43, 57},
                                        {45, 40}, {47, 15}, {49, 34}, {51, 21}, {53, 27}, {55, 45}, {57, -2}};
    for (const auto &e : kTable)
        if (e[0] == n)
            return e[1];
    // The step past the last box yields an index outside the array; boxEnter() checks for that and
    // leaves the focus where it is.
    return n + 1;
}

QString BoxText(int i, double v) {
    const TaxBoxFormat f = TaxBoxFormatOf(i);
    int decimals = f.decimals;
    // A ratio the judgement table gives with more decimals (0.125) shows as it computes, not as 0.13.
    if (i == 5) {
        // For 0.125 the text is 5 long with its point at 1, which gives 5 - 1 - 1 = 3 decimals.
        // The lower bound keeps the box's usual decimals for a short value, the upper one stops a
        // long fraction at 4. A text with an exponent is left out, as its digits after the point
        // do not tell the number of decimals. The clamp needs f.decimals to be at most 4.
        const QString plain = CStr(v);
        const qsizetype point = plain.indexOf(QLatin1Char('.'));
        if (point >= 0 && !plain.contains(QLatin1Char('E')))
            decimals = std::clamp(int(plain.size() - point - 1), decimals, 4);
    }
    // Two decimals give "#,##0.00", none gives "#,##0" without a point.
    QString pattern = QStringLiteral("#,##0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return VbFormat(v, pattern);
}

// The judgement table sits in the program's folder and is shared by all lots, unlike the inputs in
// CaseStateFile(), which are kept by lot and appraiser.
QString JudgementFile() {
    return AddBackslash(AppPath()) + QStringLiteral("KousoTochi.ini");
}

} // namespace

KAN_Kousokouka::KAN_Kousokouka(QWidget *parent) : QDialog(parent), m_grid(std::make_unique<GridModel>()) {
    setObjectName(QStringLiteral("KAN_Kousokouka"));
    setWindowTitle(QStringLiteral("公租公課査定表"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QLabel(QStringLiteral("土地　公租公課査定表"), this);
    top->setObjectName(QStringLiteral("SSPanelTop"));
    top->setAlignment(Qt::AlignCenter);
    top->setStyleSheet(QStringLiteral("font-size: 16pt;"));
    root->addWidget(top);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SSPanelBody"));
    scroll->setWidgetResizable(true);
    auto *body = new QWidget(scroll);
    new QVBoxLayout(body);
    buildHead(body);
    buildRows(body);
    buildFoot(body);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    const char *const kButtons[] = {"評価書に代入", "キャンセル", "印刷"};
    // The last of these buttons doubles as the sign that building is over: eventFilter() only
    // passes events on until CSCmdBtn1[2] is set. It must therefore be created after every
    // numbered box and text field.
    for (int i = 0; i < 3; ++i) {
        CSCmdBtn1[size_t(i)] = new QPushButton(QString::fromUtf8(kButtons[i]), this);
        CSCmdBtn1[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        // An auto-default button would be pressed by Enter in a QDialog, and Enter is the key that
        // moves between the boxes here.
        CSCmdBtn1[size_t(i)]->setAutoDefault(false);
        bottom->addWidget(CSCmdBtn1[size_t(i)]);
    }
    root->addLayout(bottom);
    // Has to follow the three build steps, since it connects the widgets through their arrays.
    // Filling a combo box also changes its current index, and with the connections made only now
    // that does not reach comboChosen().
    connectInputs();
    DisableSpinButtons(this);
    resize(960, 760);
}

KAN_Kousokouka::~KAN_Kousokouka() = default;

// Creates box i and files it under the same index that its value has in m_sheet.box, so the layout
// is free to place boxes in any order. Every index needs exactly one call: connectInputs() and
// refresh() walk the whole array without a null check, and a second call would replace the pointer
// to the first widget.
QLineEdit *KAN_Kousokouka::box(int i, QWidget *parent) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(70);
    // Read-only boxes emit no textEdited, so boxEdited() never overwrites a computed value.
    if (IsComputedTaxBox(i)) {
        e->setReadOnly(true);
        e->setStyleSheet(QString::fromUtf8(kBlue));
    }
    e->installEventFilter(this);
    ImNumber1[size_t(i)] = e;
    return e;
}

void KAN_Kousokouka::buildHead(QWidget *body) {
    auto *layout = static_cast<QVBoxLayout *>(body->layout());
    auto *price = new QGroupBox(body);
    auto *priceRow = new QHBoxLayout(price);
    const char *const kOptions[] = {"㎡当たり価格", "標準価格/手入力"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(kOptions[i]), price);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        priceRow->addWidget(Option1[size_t(i)]);
    }
    // Both panels stand in the same place; only the chosen one shows.
    auto *place = new QWidget(price);
    auto *placeGrid = new QGridLayout(place);
    placeGrid->setContentsMargins(0, 0, 0, 0);
    SSPanelKouji = new QWidget(place);
    SSPanelKouji->setObjectName(QStringLiteral("SSPanelKouji"));
    auto *kouji = new QGridLayout(SSPanelKouji);
    Combo1[2] = new QComboBox(SSPanelKouji);
    Combo1[2]->addItems({QStringLiteral("㎡当たり価格"), QStringLiteral("手入力")});
    Combo1[1] = new QComboBox(SSPanelKouji);
    // Editable, so a rate other than the two offered can be typed; the sheet keeps it as text in
    // combo1.
    Combo1[1]->setEditable(true);
    Combo1[1]->addItems({QStringLiteral("70"), QStringLiteral("65")});
    kouji->addWidget(Combo1[2], 0, 0);
    kouji->addWidget(new QLabel(QStringLiteral("1㎡当たり価格"), SSPanelKouji), 0, 1);
    kouji->addWidget(box(0, SSPanelKouji), 1, 1);
    kouji->addWidget(new QLabel(QStringLiteral("÷ 個性率"), SSPanelKouji), 0, 2);
    kouji->addWidget(box(1, SSPanelKouji), 1, 2);
    kouji->addWidget(new QLabel(QStringLiteral("× 課税標準補正率"), SSPanelKouji), 0, 3);
    kouji->addWidget(Combo1[1], 1, 3);
    kouji->addWidget(new QLabel(QStringLiteral("％ ＝ Ａ"), SSPanelKouji), 0, 4);
    kouji->addWidget(box(2, SSPanelKouji), 1, 4);
    SSPanelKotei = new QWidget(place);
    SSPanelKotei->setObjectName(QStringLiteral("SSPanelKotei"));
    auto *kotei = new QGridLayout(SSPanelKotei);
    Combo1[0] = new QComboBox(SSPanelKotei);
    Combo1[0]->addItems({QStringLiteral("標準価格"), QStringLiteral("手入力")});
    kotei->addWidget(Combo1[0], 0, 0);
    Combo1[0]->setToolTip(QStringLiteral("標準価格　Ａの入力方法"));
    Combo1[2]->setToolTip(QStringLiteral("1㎡当たり価格の入力方法"));
    kotei->addWidget(new QLabel(QStringLiteral("標準価格　Ａ"), SSPanelKotei), 0, 1);
    kotei->addWidget(box(3, SSPanelKotei), 1, 1);
    placeGrid->addWidget(SSPanelKouji, 0, 0);
    placeGrid->addWidget(SSPanelKotei, 0, 0);
    priceRow->addWidget(place, 1);
    // Named in one go at the end because the combos are created in the order 2, 1, 0 across the
    // two panels.
    for (int i = 0; i < 3; ++i)
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    layout->addWidget(price);

    auto *area = new QGroupBox(QStringLiteral("固定資産評価額"), body);
    auto *areaGrid = new QGridLayout(area);
    areaGrid->addWidget(new QLabel(QStringLiteral("土地面積"), area), 0, 0);
    areaGrid->addWidget(box(4, area), 1, 0);
    areaGrid->addWidget(new QLabel(QStringLiteral("× 住宅用地割合"), area), 0, 1);
    areaGrid->addWidget(box(5, area), 1, 1);
    areaGrid->addWidget(new QLabel(QStringLiteral("＝ Ｂ"), area), 0, 2);
    areaGrid->addWidget(box(6, area), 1, 2);
    Check1[1] = new QCheckBox(QStringLiteral("戸建住宅(MAX=200㎡)"), area);
    areaGrid->addWidget(Check1[1], 1, 3);
    auto *note = new QLabel(QStringLiteral("※商業地の場合は住宅用地割合を「0」にしてください。"), area);
    note->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    areaGrid->addWidget(note, 2, 0, 1, 4);
    layout->addWidget(area);
}

// Lays out both taxes from kTaxRows, whose fields are box indices. Each block takes three
// consecutive entries: the last row of the second block is 3 * 1 + 2 = 5. A change to that table
// moves boxes on the screen without any change here.
void KAN_Kousokouka::buildRows(QWidget *body) {
    auto *layout = static_cast<QVBoxLayout *>(body->layout());
    const char *const kBlocks[] = {"●固定資産税", "●都市計画税"};
    const char *const kRowNames[] = {"住宅用地(200㎡以下)", "その他の住宅用地", "非住宅用地"};
    const char *const kHeads[] = {"Ａ", "地積", "住宅用途補正率", "", "税率", "その他補正率", "小計", "住宅減税等補正率",
                                  "税額"};
    for (int block = 0; block < 2; ++block) {
        auto *group = new QGroupBox(QString::fromUtf8(kBlocks[block]), body);
        auto *grid = new QGridLayout(group);
        for (int h = 0; h < 9; ++h)
            grid->addWidget(new QLabel(QString::fromUtf8(kHeads[h]), group), 0, h + 1);
        cmdIkkatu[size_t(block)] = new QPushButton(QStringLiteral("一括"), group);
        cmdIkkatu[size_t(block)]->setObjectName(QStringLiteral("cmdIkkatu_%1").arg(block));
        cmdIkkatu[size_t(block)]->setAutoDefault(false);
        // Column 4 is the one whose heading text is blank, which leaves room for the button beside
        // the tax-rate heading.
        grid->addWidget(cmdIkkatu[size_t(block)], 0, 4);
        for (int r = 0; r < 3; ++r) {
            const TaxRow &row = kTaxRows[size_t(3 * block + r)];
            const int line = r + 1;
            grid->addWidget(new QLabel(QString::fromUtf8(kRowNames[r]), group), line, 0);
            grid->addWidget(box(row.price, group), line, 1);
            grid->addWidget(box(row.area, group), line, 2);
            auto *factor = new QHBoxLayout;
            // A numerator index of 0 means that the row has no such box and its fraction starts
            // with a fixed 1. Index 0 itself belongs to the price box in the head, so it cannot
            // stand for a numerator.
            if (row.numerator > 0)
                factor->addWidget(box(row.numerator, group));
            else
                factor->addWidget(new QLabel(QStringLiteral("1"), group));
            factor->addWidget(new QLabel(QStringLiteral("/"), group));
            factor->addWidget(box(row.denominator, group));
            // The fraction spans columns 3 and 4, which is why the rate follows in column 5, under
            // its heading.
            grid->addLayout(factor, line, 3, 1, 2);
            grid->addWidget(box(row.rate, group), line, 5);
            grid->addWidget(box(row.other, group), line, 6);
            grid->addWidget(box(row.subtotal, group), line, 7);
            grid->addWidget(box(row.relief, group), line, 8);
            grid->addWidget(box(row.tax, group), line, 9);
            // Only the first row sits under the headings: every box names its tax, row and heading.
            const QString owner = QString::fromUtf8(kBlocks[block]).mid(1) + QLatin1Char(' ') +
                                  QString::fromUtf8(kRowNames[r]) + QLatin1Char(' ');
            // Pairs of a box index and its position in kHeads. Position 2, the correction factor,
            // is missing because its numerator and denominator get tips of their own below, and
            // position 3 is the blank heading.
            const std::pair<int, int> heads[] = {{row.price, 0}, {row.area, 1},  {row.rate, 4},     {row.other, 5},
                                                 {row.subtotal, 6}, {row.relief, 7}, {row.tax, 8}};
            for (const auto &[index, head] : heads)
                ImNumber1[size_t(index)]->setToolTip(owner + QString::fromUtf8(kHeads[head]));
            if (row.numerator > 0)
                ImNumber1[size_t(row.numerator)]->setToolTip(owner + QStringLiteral("住宅用途補正率（分子）"));
            ImNumber1[size_t(row.denominator)]->setToolTip(owner + QStringLiteral("住宅用途補正率（分母）"));
        }
        layout->addWidget(group);
    }
}

void KAN_Kousokouka::buildFoot(QWidget *body) {
    auto *layout = static_cast<QVBoxLayout *>(body->layout());
    auto *total = new QHBoxLayout;
    Check1[2] = new QCheckBox(QStringLiteral("●都市計画税は加算しない"), body);
    total->addWidget(Check1[2]);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("公租公課（土地）　計"), body));
    total->addWidget(box(32, body));
    layout->addLayout(total);

    auto *kind = new QHBoxLayout;
    kind->addWidget(new QLabel(QStringLiteral("税種別"), body));
    // Qt tabs through widgets in the order they are created, so making field 1 first puts the tax
    // kind before the memo, the same way Enter goes in eventFilter().
    for (int i : {1, 0}) {
        ImText1[size_t(i)] = new QLineEdit(body);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[size_t(i)]->installEventFilter(this);
    }
    kind->addWidget(ImText1[1], 1);
    Check1[0] = new QCheckBox(QStringLiteral("同時に代入する"), body);
    kind->addWidget(Check1[0]);
    layout->addLayout(kind);
    auto *memo = new QHBoxLayout;
    memo->addWidget(new QLabel(QStringLiteral("Memo"), body));
    memo->addWidget(ImText1[0], 1);
    layout->addLayout(memo);
    // Check1[1] was created in buildHead(), so that step has to run before this one.
    for (int i = 0; i < 3; ++i)
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));

    auto *judgement = new QGroupBox(QStringLiteral("住宅用地割合の判定基準"), body);
    auto *judgementBox = new QVBoxLayout(judgement);
    GridModel &g = *m_grid;
    g.SetMaxCols(4);
    g.SetMaxRows(kJudgementRows);
    const char *const kCols[] = {"区分", "居住部分床面積割合", "住宅用地割合", "代入"};
    // Row 0 holds the headings; the data rows count from 1, while the JudgementTable entries count
    // from 0.
    for (int c = 1; c <= 4; ++c)
        g.SetText(c, 0, QString::fromUtf8(kCols[c - 1]));
    g.SetCellType(GridBlock(4, kGridAll), kCellTypeButton);
    g.SetTypeButtonText(GridBlock(4, kGridAll), QStringLiteral("代入"));
    fpSpread1 = new SpreadWidget(judgement, m_grid.get());
    fpSpread1->setObjectName(QStringLiteral("fpSpread1"));
    fpSpread1->setMinimumHeight(260);
    judgementBox->addWidget(fpSpread1);
    layout->addWidget(judgement);
}

// textEdited and clicked fire for the user's actions only, so refresh() does not set them off. The
// combo signals also fire when code changes the selection or text, and for those comboChosen()
// relies on the m_refreshing check.
void KAN_Kousokouka::connectInputs() {
    for (int i = 0; i < kTaxSheetBoxes; ++i)
        connect(ImNumber1[size_t(i)], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { boxEdited(i, text); });
    // The text fields take no part in the calculation, so they are stored without a recalculation
    // or refresh.
    for (int i = 0; i < 2; ++i)
        connect(ImText1[size_t(i)], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { m_sheet.text[size_t(i)] = text; });
    for (int i = 0; i < 2; ++i)
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            m_sheet.option = i;
            keisan();
        });
    for (int i = 0; i < 3; ++i)
        connect(Check1[size_t(i)], &QCheckBox::clicked, this, [this, i] { checkClicked(i); });
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this] { comboChosen(0); });
    connect(Combo1[2], &QComboBox::currentIndexChanged, this, [this] { comboChosen(2); });
    connect(Combo1[1], &QComboBox::editTextChanged, this, [this] { comboChosen(1); });
    connect(m_grid.get(), &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        if (col == 4)
            gridButton(row);
    });
    for (int i = 0; i < 2; ++i)
        connect(cmdIkkatu[size_t(i)], &QPushButton::clicked, this, [this, i] { bulkRates(i); });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &KAN_Kousokouka::confirm);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, &KAN_Kousokouka::printSheet);
}

QString KAN_Kousokouka::CaseStateFile() {
    return AddBackslash(JireiDB_Folder()) + QStringLiteral("Vovov.ini");
}

// The lambda copies the lot's keys instead of capturing this, and the prices are looked up only
// when the receiving function calls it, with the keys as they were at this moment.
LotPriceLookup KAN_Kousokouka::lookup() const {
    return [lot = m_lotText, no1 = m_lotNo1, no2 = m_lotNo2] {
        return LookUpLotPrices(LotWorkFolder(), lot, no1, no2);
    };
}

// Sets the flags back as well, so the same dialog can be prepared again for another card. The card
// pointer is kept without ownership and used again in dataOut(), so the card must outlive the
// dialog's run.
void KAN_Kousokouka::Prepare(CardBuffer *card, const QString &szKubun, const QString &TAKUNAME1, double TAKUNAME2,
                             double TAKUNAME3, double Hyoukain) {
    m_card = card;
    m_lotText = TAKUNAME1;
    m_lotNo1 = TAKUNAME2;
    m_lotNo2 = TAKUNAME3;
    m_appraiser = Hyoukain;
    m_loading = true;
    m_saved = false;
    m_firstActivation = true;
    // Without a card the district is empty and the sheet counts as not commercial.
    const QString district = m_card ? Trim(m_card->text(kT1, 10)) : QString();
    m_sheet.commercial = district == u"商業" || district == u"近商";
    // Only "固定" selects the standard-price panel; any other text, an empty one included, selects
    // the price per ㎡.
    const int option = szKubun == u"固定" ? 1 : 0;
    m_sheet.option = option;

    const JudgementTable table = LoadJudgementTable(JudgementFile());
    for (int r = 1; r <= kJudgementRows; ++r) {
        const JudgementRow &row = table[size_t(r - 1)];
        m_grid->SetText(1, r, row.kubun);
        m_grid->SetText(2, r, row.floorShare);
        m_grid->SetText(3, r, row.ratio);
    }
    // The saved inputs are loaded first so that the land area and tax kind now on the card, set by
    // dataIn(), replace the stored ones. In the other order an old area would win over a corrected
    // card.
    ignoringErrors([&] {
        LoadSheetState(m_sheet, TaxSheetSection(m_lotText, m_lotNo1, m_lotNo2, m_appraiser), CaseStateFile(), option);
        dataIn();
    });
    // Paints the loaded inputs while m_loading still holds back the handlers' calculations; the
    // results follow with the second refresh().
    refresh();
    m_loading = false;
    // The area split for box 5 comes before KEISAN here, as it does in checkClicked() and
    // gridButton(), so the totals are worked out on the areas of the current ratio.
    ignoringErrors([&] {
        TaxSheetAreaSplit(m_sheet, 5);
        KEISAN(m_sheet);
    });
    refresh();
}

void KAN_Kousokouka::Disp(QObject *fm, const QString &szKubun, const QString &TAKUNAME1, double TAKUNAME2,
                          double TAKUNAME3, double Hyoukain) {
    // The cast gives null for a null pointer or another kind of object; the sheet then still
    // opens, but has no card to read from or write to.
    auto *frame = qobject_cast<CaseMasterFrame *>(fm);
    Prepare(frame ? &frame->card() : nullptr, szKubun, TAKUNAME1, TAKUNAME2, TAKUNAME3, Hyoukain);
    ExecAndRead(this, [] { return 0; });
}

// Takes the area and the tax-kind text from the card and has the two price functions fill in the
// prices. Those run again from comboChosen() when the user changes the source of a price.
void KAN_Kousokouka::dataIn() {
    if (!m_card)
        return;
    const CardBuffer &c = *m_card;
    m_sheet.box[4] = c.number(kN1, 17);
    Get_Kakaku(m_sheet, lookup());
    m_sheet.text[1] = c.text(kT5, 0);
    Get_KoteiHyoujunKakaku(m_sheet, lookup());
}

void KAN_Kousokouka::dataOut() {
    if (!m_card)
        return;
    CardBuffer &c = *m_card;
    c.setNumber(kN5, 6, m_sheet.box[32]);
    // The tax-kind text goes into the card only if the box beside it is ticked; the total in box
    // 32 is written either way.
    if (m_sheet.check[0])
        c.setText(kT5, 0, m_sheet.text[1]);
}

// keepBox is left alone because rewriting the box while the user types, say after "12.", would
// reformat the text and move the cursor. The default of -1 matches no box, so all are rewritten.
// m_refreshing is a counter, not a flag, so that a nested call does not lift the guard of the
// outer one.
void KAN_Kousokouka::refresh(int keepBox) {
    ++m_refreshing;
    const TaxSheet &s = m_sheet;
    for (int i = 0; i < kTaxSheetBoxes; ++i)
        if (i != keepBox)
            ImNumber1[size_t(i)]->setText(BoxText(i, s.box[size_t(i)]));
    Combo1[0]->setCurrentIndex(s.combo0);
    Combo1[2]->setCurrentIndex(s.combo2);
    // Setting an equal text again would put the cursor at the end while the user types a rate.
    if (Combo1[1]->currentText() != s.combo1)
        Combo1[1]->setEditText(s.combo1);
    for (int i = 0; i < 3; ++i)
        Check1[size_t(i)]->setChecked(s.check[size_t(i)]);
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)]->setChecked(s.option == i);
        // A focused field already has its text in m_sheet through textEdited, so skipping it loses
        // nothing.
        if (!ImText1[size_t(i)]->hasFocus())
            ImText1[size_t(i)]->setText(s.text[size_t(i)]);
    }
    SSPanelKouji->setVisible(s.option != 1);
    SSPanelKotei->setVisible(s.option == 1);
    // Box 0 follows the price summary unless typed in; box 3 the standard price.
    ImNumber1[0]->setReadOnly(s.combo2 == 0);
    ImNumber1[0]->setStyleSheet(s.combo2 == 0 ? QString::fromUtf8(kBlue) : QString());
    ImNumber1[3]->setReadOnly(s.combo0 == 0);
    ImNumber1[3]->setEnabled(s.combo0 != 0);
    ImNumber1[3]->setStyleSheet(s.combo0 == 0 ? QString::fromUtf8(kBlue) : QString());
    // The detached-house check sets the ratio to 1, so the box is closed to typing while it is
    // ticked.
    ImNumber1[5]->setEnabled(!s.check[1]);
    --m_refreshing;
}

// refresh() stays outside the guarded call so that the controls show the state of m_sheet even
// after a calculation that failed.
void KAN_Kousokouka::keisan() {
    ignoringErrors([&] { KEISAN(m_sheet); });
    refresh();
}

// Boxes 5, 14 and 33 are the entries that bear on how the area is divided. The new value is stored
// before the split, which gets only the sheet and the index. Changing box 5 from 1 to 0.5 splits
// again; entering 0.5 once more does not, so areas adjusted since then stay as they are.
void KAN_Kousokouka::setBox(int i, double v) {
    const bool changed = m_sheet.box[size_t(i)] != v;
    m_sheet.box[size_t(i)] = v;
    if (changed && !m_loading && (i == 5 || i == 14 || i == 33))
        ignoringErrors([&] { TaxSheetAreaSplit(m_sheet, i); });
}

// Runs on each keystroke: the limited number goes into the sheet and the other boxes are
// repainted, but the totals wait until the box is left or Enter is pressed. Until then the box may
// show a number beyond its limits while the sheet holds the clamped one.
void KAN_Kousokouka::boxEdited(int i, const QString &text) {
    if (m_refreshing)
        return;
    const TaxBoxFormat f = TaxBoxFormatOf(i);
    setBox(i, std::clamp(Nz_Num(text), f.min, f.max));
    refresh(i);
}

// Besides the totals, this brings the typed text into its format, since the refresh in keisan()
// spares no box.
void KAN_Kousokouka::boxLeft(int i) {
    (void)i;
    keisan();
}

// Calculates and repaints before the focus moves, so the next box shows its new value when it is
// entered. From box 57 the focus goes to the tax-kind text; from box 32, the total, it stays.
void KAN_Kousokouka::boxEnter(int i) {
    if (!m_loading)
        ignoringErrors([&] { KEISAN(m_sheet); });
    refresh();
    const int to = EnterTarget(i);
    if (to == -1)
        return;
    QWidget *target = to == -2 ? static_cast<QWidget *>(ImText1[1])
                               : (to < kTaxSheetBoxes ? ImNumber1[size_t(to)] : nullptr);
    if (target)
        SetFocusPair(this, target);
}

// Check 0 only decides what dataOut() writes, so it needs no calculation. Checks 1 and 2 change
// the totals.
void KAN_Kousokouka::checkClicked(int i) {
    if (m_refreshing)
        return;
    m_sheet.check[size_t(i)] = Check1[size_t(i)]->isChecked();
    if (m_loading)
        return;
    ignoringErrors([&] {
        if (i == 1) {
            if (m_sheet.check[1])
                setBox(5, 1);
            // setBox() splits only when the value changes. Without this call, unticking the box,
            // or ticking it with the ratio already at 1, would bring no new split.
            TaxSheetAreaSplit(m_sheet, 5);
        }
        if (i == 1 || i == 2)
            KEISAN(m_sheet);
    });
    refresh();
}

void KAN_Kousokouka::comboChosen(int i) {
    if (m_refreshing)
        return;
    // A combo box without a selection reports -1; the sheet then gets 0, the first choice.
    if (i == 0)
        m_sheet.combo0 = std::max(0, Combo1[0]->currentIndex());
    else if (i == 1)
        m_sheet.combo1 = Combo1[1]->currentText();
    else
        m_sheet.combo2 = std::max(0, Combo1[2]->currentIndex());
    if (m_loading)
        return;
    ignoringErrors([&] {
        if (i == 0) {
            Get_KoteiHyoujunKakaku(m_sheet, lookup());
        } else if (i == 1) {
            KEISAN(m_sheet);
        } else {
            Get_Kakaku(m_sheet, lookup());
            KEISAN(m_sheet);
        }
    });
    refresh();
}

// Each row has a button, but only rows down to the last one with text respond. With texts in rows
// 1 to 3, the button in row 5 does nothing. A row in use puts its third column, such as 0.125,
// into box 5 as the ratio.
void KAN_Kousokouka::gridButton(int row) {
    int last = 0;
    for (int r = 1; r <= kJudgementRows; ++r)
        for (int c = 1; c <= 3; ++c)
            if (!m_grid->GetText(c, r).isEmpty())
                last = r;
    if (row < 1 || row > last)
        return;
    ignoringErrors([&] {
        setBox(5, Val(m_grid->GetText(3, row)));
        KEISAN(m_sheet);
    });
    refresh();
}

void KAN_Kousokouka::bulkRates(int which) {
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("InputBox"));
    ask.setWindowTitle(which == 0 ? QStringLiteral("一括代入－固定資産税率") : QStringLiteral("一括代入－都市計画税率"));
    ask.setLabelText(which == 0 ? QStringLiteral("税率(0.00%)を入力してください。")
                                : QStringLiteral("税率(0.000%)を入力してください。"));
    // An empty entry counts like a cancel and leaves the rates alone; a typed 0 does set them to
    // 0.
    if (ask.exec() != QDialog::Accepted || ask.textValue().isEmpty())
        return;
    const double rate = Val(ask.textValue());
    // The rate boxes of the three rows of one tax. They are not among the boxes that setBox()
    // splits on, so they are written directly and one keisan() serves all three. An entry of 150
    // is stored as 100.
    for (int b : which == 0 ? std::array{10, 16, 35} : std::array{22, 29, 41})
        m_sheet.box[size_t(b)] = std::clamp(rate, 0.0, 100.0);
    keisan();
}

void KAN_Kousokouka::confirm() {
    if (MsgBox(QStringLiteral("公租公課（土地）を評価書に代入しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    // Written before accept(), so the caller finds the total in the card as soon as the dialog's
    // run returns.
    dataOut();
    accept();
}

void KAN_Kousokouka::printSheet() {
    if (MsgBox(QStringLiteral("この画面を印刷します。\r\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    ignoringErrors([&] { PrintScreenCopy(this, true, true); });
}

// The table is read back from the grid, so it is saved as it stands there at closing. The section
// key is built from the same four values as in Prepare(), which lets the next opening find these
// inputs. m_saved is set before the writing starts, so a failed save is not tried again until
// Prepare() clears it.
void KAN_Kousokouka::saveOnClose() {
    if (m_saved)
        return;
    m_saved = true;
    ignoringErrors([&] {
        JudgementTable table;
        for (int r = 1; r <= kJudgementRows; ++r)
            table[size_t(r - 1)] = {m_grid->GetText(1, r), m_grid->GetText(2, r), m_grid->GetText(3, r)};
        SaveJudgementTable(table, JudgementFile());
        SaveSheetState(m_sheet, TaxSheetSection(m_lotText, m_lotNo1, m_lotNo2, m_appraiser), CaseStateFile());
    });
}

// QDialog leads accept(), reject(), Escape and the window's close button here, so the inputs are
// saved after a cancel too; only the card stays unchanged then.
void KAN_Kousokouka::done(int result) {
    saveOnClose();
    QDialog::done(result);
}

bool KAN_Kousokouka::eventFilter(QObject *watched, QEvent *event) {
    if (!CSCmdBtn1[2]) // still being built
        return QDialog::eventFilter(watched, event);
    const auto boxIndex = [&]() -> int {
        for (int i = 0; i < kTaxSheetBoxes; ++i)
            if (watched == ImNumber1[size_t(i)])
                return i;
        return -1;
    };
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const int i = boxIndex(); i >= 0) {
                boxEnter(i);
                // Returning true consumes the key, so neither the line edit nor the dialog acts on
                // Enter as well.
                return true;
            }
            if (watched == ImText1[1]) {
                SetFocusPair(this, ImText1[0]);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (const int i = boxIndex(); i >= 0) {
            boxLeft(i);
        } else if (watched == ImText1[1]) {
            // Leaving the tax kind turns it into wide characters, replacing what textEdited stored
            // while typing. The memo is kept as typed.
            m_sheet.text[1] = ToWide(ImText1[1]->text());
            ImText1[1]->setText(m_sheet.text[1]);
        } else if (watched == ImText1[0]) {
            m_sheet.text[0] = ImText1[0]->text();
        }
    }
    // Focus events are handed on after the work above, since the line edit has to process them
    // itself.
    return QDialog::eventFilter(watched, event);
}

void KAN_Kousokouka::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Show events can come more than once, for example after the window was minimised. The flag,
    // set in Prepare(), moves the focus only for the first of them.
    if (m_firstActivation) {
        m_firstActivation = false;
        SetFocusPair(this, ImNumber1[0]);
    }
}

} // namespace doza
