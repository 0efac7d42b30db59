// The transaction card's five pages laid out in the frame's sections: their inputs, the panels beside them and
// the drawings bound to the record.
#include "cases/transaction/ui/SI_T01.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "cases/CardFieldSizes.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/ui/SI_T01_Items.h"
#include "cases/ui/CardFormBinder.h"
#include "cases/ui/CardInputLimits.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/KanaCaptureEdit.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "shell/ScreenSwitcher.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace t01screen;

namespace {

// A number typed with the input method on arrives as full-width digits; the card takes them as the digits
// they are instead of refusing them and leaving the input empty.
class CardNumberValidator : public QDoubleValidator {
public:
    explicit CardNumberValidator(QObject *parent) : QDoubleValidator(parent) {
        setLocale(QLocale::c());
        setNotation(QDoubleValidator::StandardNotation);
    }
    State validate(QString &input, int &pos) const override {
        const QString narrow = ToNarrow(input);
        if (narrow.size() == input.size())
            input = narrow;
        return QDoubleValidator::validate(input, pos);
    }
};

// The items in the order of the screen, in groups that share a row: a text input with the number inputs that
// name it as their head (「価格年 元号」 with 「価格年 年」, 「管理番号（整理番号）」 with 「管理番号 番号」,
// 「付近の標準地: 標準地番号」 with 「付近の標準地: 県ｺｰﾄﾞ」 …); every other item alone.
std::vector<std::vector<const TransactionCardItem *>> screenGroups(std::span<const TransactionCardItem> items) {
    const auto headOf = [](const TransactionCardItem &item) {
        const QString caption = QString::fromUtf8(item.caption);
        const int space = caption.lastIndexOf(QLatin1Char(' '));
        return space > 0 ? caption.left(space) : QString();
    };
    const auto owns = [](const TransactionCardItem &text, const QString &head) {
        QString caption = QString::fromUtf8(text.caption);
        if (caption.endsWith(QStringLiteral(" 元号")))
            caption.chop(3);
        return caption == head || caption.startsWith(head + QStringLiteral("（")) ||
               (head.endsWith(QLatin1Char(':')) && caption.startsWith(head + QLatin1Char(' ')));
    };
    std::vector<std::vector<const TransactionCardItem *>> groups;
    std::map<const TransactionCardItem *, size_t> groupOf; // text input → its group
    for (const TransactionCardItem &item : items) {
        if (isNumberArray(QString::fromUtf8(item.array))) {
            const QString head = headOf(item);
            const TransactionCardItem *owner = nullptr;
            for (const auto &[text, group] : groupOf)
                if (text->page == item.page && !head.isEmpty() && owns(*text, head) && (!owner || text < owner))
                    owner = text;
            if (owner) {
                groups[groupOf[owner]].push_back(&item);
                continue;
            }
        } else {
            groupOf[&item] = groups.size();
        }
        groups.push_back({&item});
    }
    // A date's parts stand in the order they are entered: era, year, month, day (the contract date keeps its
    // month at the lower index).
    const auto datePart = [](const TransactionCardItem *item) {
        const QString caption = QString::fromUtf8(item->caption);
        for (int i = 0; const char16_t *part : {u" 年", u" 月", u" 日"}) {
            if (caption.endsWith(QString::fromUtf16(part)))
                return i;
            ++i;
        }
        return -1;
    };
    for (auto &group : groups)
        if (group.size() > 2 && std::all_of(group.begin() + 1, group.end(), [&](auto *i) { return datePart(i) >= 0; }))
            std::stable_sort(group.begin() + 1, group.end(),
                             [&](auto *a, auto *b) { return datePart(a) < datePart(b); });
    return groups;
}

// The label of the time-adjustment candidate of 時点修正 (index 4) and of the price level's 時点修正率 (index 20).
QString candidateLabelOf(const CardAddress &a) {
    for (int page : {4, 5}) {
        if (a.array != QStringLiteral("ImN_T01_%1").arg(page))
            continue;
        if (a.index == 4)
            return QStringLiteral("Label_Jiten_Syuusei_T01_%1").arg(page);
        if (a.index == 20)
            return QStringLiteral("Label_Jiten_Syuusei2_T01_%1").arg(page);
    }
    return QString();
}

} // namespace

void SI_T01::buildCard() {
    std::vector<QWidget *> bodies;
    std::vector<QGridLayout *> grids;
    for (int p = 0; p < 5; ++p) {
        bodies.push_back(section(p));
        grids.push_back(sectionLayout(p));
    }

    // The inputs, three to a row, from the card's item table; a group that does not fit the rest of a row
    // starts the next one, one wider than a row gets a row of its own.
    constexpr int kPerRow = 3;
    std::vector<int> placed(5, 0);
    SSPanel3 = new QWidget(bodies[3]);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    auto *panel3 = new QHBoxLayout(SSPanel3);
    for (const auto &group : screenGroups(TransactionCardItems())) {
        std::vector<std::pair<QLabel *, QWidget *>> cells;
        for (const TransactionCardItem *itemOf : group) {
            const TransactionCardItem &item = *itemOf;
            const QString array = QString::fromUtf8(item.array);
            const CardAddress a{array, item.index};
            QWidget *page = bodies[item.page - 1];
            // Text inputs report the readings the input method confirms, as the location's kana takes them.
            QLineEdit *e = isNumberArray(array) ? new QLineEdit(page) : new KanaCaptureEdit(page);
            e->setObjectName(QStringLiteral("%1_%2").arg(array).arg(item.index));
            auto *caption = new QLabel(QString::fromUtf8(item.caption), page);
            caption->setBuddy(e);
            if (isNumberArray(array)) {
                e->setAlignment(Qt::AlignRight);
                e->setValidator(new CardNumberValidator(e));
                connect(e, &QLineEdit::textEdited, this,
                        [this, a](const QString &t) { userEdited(a, Val(QString(t).remove(QLatin1Char(',')))); });
            } else {
                LimitCardInput(e, TransactionCardKind(), a, item.byteLimit);
                connect(e, &QLineEdit::textEdited, this, [this, a](const QString &t) { userEdited(a, t); });
                if (a.array == kKeyText)
                    connect(static_cast<KanaCaptureEdit *>(e), &KanaCaptureEdit::readingConfirmed, this,
                            [this, a](const QString &reading) {
                                if (!m_binding)
                                    T01ReadingArrived(card(), a.index, reading);
                            });
            }
            m_inputs[a] = e;
            m_captions[a] = caption;
            if (a == CardAddress{QStringLiteral("ImN_T01_4"), 23}) {
                panel3->addWidget(caption);
                panel3->addWidget(e);
                continue;
            }
            QWidget *cell = e;
            if (const QString label = candidateLabelOf(a); !label.isEmpty()) {
                // The time-adjustment candidate stands under its input.
                cell = new QWidget(page);
                auto *v = new QVBoxLayout(cell);
                v->setContentsMargins(0, 0, 0, 0);
                v->setSpacing(0);
                e->setParent(cell);
                v->addWidget(e);
                auto *candidate = new QLabel(cell);
                candidate->setObjectName(label);
                v->addWidget(candidate);
                m_inputs[{label, 0}] = candidate;
            }
            cells.emplace_back(caption, cell);
        }
        if (cells.empty())
            continue;
        PlaceCaptionedGroup(grids[size_t(group.front()->page - 1)], placed[size_t(group.front()->page - 1)], kPerRow,
                            cells);
    }
    buildExtras(bodies);
}

void SI_T01::buildExtras(const std::vector<QWidget *> &pageBodies) {
    auto box = [](QWidget *page) { return static_cast<QVBoxLayout *>(page->layout()); };

    // Page 1: the options, the confirmed flag, the labels and the buttons.
    QWidget *p1 = pageBodies[0];
    auto *row1 = new QHBoxLayout;
    const char *optionCaptions[] = {"公簿", "実測", "公開", "非公開"};
    const char *frames[] = {"計算", "事例区分"};
    for (int g = 0; g < 2; ++g) {
        auto *frame = new QGroupBox(QString::fromUtf8(frames[g]), p1);
        auto *h = new QHBoxLayout(frame);
        auto *group = new QButtonGroup(frame);
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * g + k;
            auto *r = new QRadioButton(QString::fromUtf8(optionCaptions[i]), frame);
            r->setObjectName(QStringLiteral("SSOption_T01_1_%1").arg(i));
            group->addButton(r, i);
            h->addWidget(r);
            SSOption_T01_1.push_back(r);
            m_inputs[{QStringLiteral("SSOption_T01_1"), i}] = r;
            connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
                if (!on)
                    return;
                const int partner = i % 2 == 0 ? i + 1 : i - 1;
                userEdited({QStringLiteral("SSOption_T01_1"), partner}, 0.0);
                userEdited({QStringLiteral("SSOption_T01_1"), i}, 1.0);
            });
        }
        row1->addWidget(frame);
    }
    auto makeCheck = [this](const QString &name, const QString &caption, QWidget *parent) {
        auto *c = new QCheckBox(caption, parent);
        c->setObjectName(name);
        const CardAddress a{name, 0};
        m_inputs[a] = c;
        connect(c, &QCheckBox::toggled, this, [this, a](bool on) { userEdited(a, on ? 1.0 : 0.0); });
        return c;
    };
    SSCheck_T01_3 = makeCheck(QStringLiteral("SSCheck_T01_3"), QStringLiteral("確定フラグ"), p1);
    row1->addWidget(SSCheck_T01_3);
    lblHyokainCD = new QLabel(p1);
    lblHyokainCD->setObjectName(QStringLiteral("lblHyokainCD"));
    m_inputs[{QStringLiteral("lblHyokainCD"), 0}] = lblHyokainCD;
    LabelNobeyuka = new QLabel(p1);
    LabelNobeyuka->setObjectName(QStringLiteral("LabelNobeyuka"));
    m_inputs[{QStringLiteral("LabelNobeyuka"), 0}] = LabelNobeyuka;
    row1->addWidget(lblHyokainCD);
    row1->addWidget(LabelNobeyuka);
    CSCmd_T01_1_7 = new QPushButton(QStringLiteral("管理呼出"), p1);
    CSCmd_T01_1_7->setObjectName(QStringLiteral("CSCmd_T01_1_7"));
    connect(CSCmd_T01_1_7, &QPushButton::clicked, this, [this] { ZpfKanriCall(); });
    CSCmd_T01_1_8 = new QPushButton(QStringLiteral("地図表示"), p1);
    CSCmd_T01_1_8->setObjectName(QStringLiteral("CSCmd_T01_1_8"));
    CSCmd_T01_1_8->setEnabled(false);
    connect(CSCmd_T01_1_8, &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        ZpfToolCommand(QStringLiteral("ID_地図表示"));
    });
    row1->addWidget(CSCmd_T01_1_7);
    row1->addWidget(CSCmd_T01_1_8);
    row1->addStretch();
    box(p1)->insertLayout(1, row1);

    // Page 2.
    SSCheck_T01_2 = makeCheck(QStringLiteral("SSCheck_T01_2"), QStringLiteral("接面道路なし"), pageBodies[1]);
    box(pageBodies[1])->insertWidget(1, SSCheck_T01_2);

    // Pages 4 and 5: notices, modes, the factor grids.
    lblJitenCalcMode.assign(6, nullptr);
    Label_HYOUJUN.assign(2, nullptr);
    for (int page : {4, 5}) {
        QWidget *p = pageBodies[page - 1];
        auto *notice = new QLabel(
            page == 4
                ? QStringLiteral("土地の種別が 『見込地』 なので、(５)補正の内容（見込地）で入力してください。")
                : QStringLiteral("土地の種別が　『見込地でない』　場合は、(４)補正の内容（宅地）で入力してください。"),
            p);
        notice->setObjectName(QStringLiteral("SSPanel_%1_1").arg(page));
        notice->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: rgb(255, 0, 0);"));
        (page == 4 ? SSPanel_4_1 : SSPanel_5_1) = notice;
        notice->hide();
        box(p)->insertWidget(1, notice);
        auto *modes = new QHBoxLayout;
        auto *mode = new QLabel(p);
        mode->setObjectName(QStringLiteral("lblJitenCalcMode_%1").arg(page));
        lblJitenCalcMode[page] = mode;
        auto *round = new QLabel(QStringLiteral("整数(四捨五入)"), p);
        round->setObjectName(QStringLiteral("Label_HYOUJUN_%1").arg(page - 4));
        round->hide();
        Label_HYOUJUN[page - 4] = round;
        modes->addWidget(mode);
        modes->addWidget(round);
        if (page == 4) {
            SSCheck_T01_4 = makeCheck(QStringLiteral("SSCheck_T01_4"), QStringLiteral("建付減価の補正（斜線）"), p);
            modes->addWidget(SSCheck_T01_4);
        }
        modes->addStretch();
        box(p)->addLayout(modes);

        GridModel &g = *m_factorGrids[page - 4];
        g.SetMaxCols(kFactorCols);
        g.SetMaxRows(kFactorRows);
        g.SetText(1, 0, QStringLiteral("条件"));
        g.SetText(2, 0, QStringLiteral("ｺｰﾄﾞ"));
        g.SetText(3, 0, QStringLiteral("内　　容"));
        g.SetText(4, 0, QStringLiteral("その他を選択した時の内容"));
        g.SetText(5, 0, QStringLiteral("率"));
        for (int col : {2, 5})
            g.SetTypeHAlign(GridBlock(col, kGridAll), 1);
        g.SetColWidth(1, 10);
        g.SetColWidth(3, 24);
        g.SetColWidth(4, 24);
        LimitCardGridTexts(g, TransactionCardKind(), factorGridName(page));
        auto *view = new SpreadWidget(p, &g);
        view->setObjectName(factorGridName(page));
        KeepInputMethodOffWithin(view);
        view->setMinimumHeight(TwipsToPixels(4000));
        box(p)->addWidget(view);
        const QString name = factorGridName(page);
        connect(&g, &GridModel::Change, this, [this, &g, name](int col, int row) {
            userEdited(CardAddress::Cell(name, col, row), g.GetText(col, row));
        });
    }
    Cmb_T01_4 = new QComboBox(SSPanel3);
    Cmb_T01_4->setObjectName(QStringLiteral("Cmb_T01_4_0"));
    Cmb_T01_4->setEditable(true);
    m_inputs[{QStringLiteral("Cmb_T01_4"), 0}] = Cmb_T01_4;
    connect(Cmb_T01_4, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        userEdited({QStringLiteral("Cmb_T01_4"), 0}, t);
    });
    auto *panel3 = static_cast<QHBoxLayout *>(SSPanel3->layout());
    panel3->insertWidget(0, Cmb_T01_4);
    panel3->insertWidget(0, new QLabel(QStringLiteral("用途区分"), SSPanel3));
    SSPanel3->hide();
    box(pageBodies[3])->insertWidget(2, SSPanel3);
    buildCorrectionPages();
    buildLookupButtons(pageBodies);
    setUpEntryRules(pageBodies);
    buildCardCommands(pageBodies);
}

void SI_T01::bindPictures() {
    sspPanel = panes().sspPanel;
    for (QLabel *name : panes().J_Map)
        m_inputs[{name->objectName(), 0}] = name;
    // The drawings follow their record addresses.
    for (int i = 0; i < int(sspPanel.size()); ++i)
        m_inputs[{QStringLiteral("Pic"), i}] = sspPanel[i]->findChild<QLabel *>(QStringLiteral("Pic_%1").arg(i));
}

} // namespace doza
