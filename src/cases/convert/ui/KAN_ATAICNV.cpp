#include "cases/convert/ui/KAN_ATAICNV.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <set>
#include <string_view>

#include "cases/convert/ConvertTexts.h"
#include "cases/convert/ValueItems.h"
#include "controls/FocusOrder.h"
#include "controls/Twips.h"
#include "platform/cursor/Hourglass.h"

namespace doza {

KAN_ATAICNV::KAN_ATAICNV(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_ATAICNV"), QStringLiteral("値一括変換"), parent),
      m_focus(std::make_unique<clsFocus>()) {
    m_centred = false;
    resize(TwipsToPixels(6270), TwipsToPixels(5985));
    auto *root = new QVBoxLayout(this);
    root->addStretch(1);
    addButtons(root);
    connect(Command1[0], &QPushButton::clicked, this, &KAN_ATAICNV::ok);
}

KAN_ATAICNV::~KAN_ATAICNV() = default;

bool KAN_ATAICNV::Disp(const QString &szJireiKubun) {
    {
        HourglassCursor wait;
        startDisp();
        m_kind = szJireiKubun;
        showKind(FindValueKind(szJireiKubun));
        m_focus->SetControls(this);
    }
    return runModal();
}

void KAN_ATAICNV::showKind(const ValueKind *kind) {
    delete m_panel;
    m_panel = nullptr;
    Check1.clear();
    ImNumber1.clear();
    options.clear();
    if (!kind)
        return;
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel_") + QString::fromUtf16(kind->name));
    auto *grid = new QGridLayout(m_panel);
    m_filling = true;
    int row = 0;
    for (const ValueItem &item : kind->items) {
        const int number = item.number;
        auto *tick = new QCheckBox(QString::fromUtf16(item.caption), m_panel);
        tick->setObjectName(QStringLiteral("Check1_%1").arg(number));
        Check1[number] = tick;
        grid->addWidget(tick, row, 0);
        if (item.unit) {
            QDoubleSpinBox *field =
                numberField(QStringLiteral("ImNumber1_%1").arg(number), item.decimals, item.limit, item.separator);
            field->setValue(item.initial);
            ImNumber1[number] = field;
            grid->addWidget(field, row, 1);
            grid->addWidget(new QLabel(QString::fromUtf16(item.unit), m_panel), row, 2);
            // Typing a value ticks its item.
            connect(field, &QDoubleSpinBox::valueChanged, this, [this, tick] {
                if (!m_filling)
                    tick->setChecked(true);
            });
        }
        if (number == kind->categoryItem) {
            auto *choices = new QHBoxLayout;
            for (const ValueOption &option : kind->options) {
                auto *button = new QRadioButton(QString::fromUtf16(option.caption), m_panel);
                button->setObjectName(QString::fromUtf16(kind->optionArray) + QStringLiteral("_%1").arg(option.index));
                options[option.index] = button;
                choices->addWidget(button);
                // Choosing an option ticks the category item.
                connect(button, &QRadioButton::toggled, this, [tick](bool on) {
                    if (on)
                        tick->setChecked(true);
                });
            }
            grid->addLayout(choices, row, 1, 1, 2);
        }
        ++row;
    }
    if (kind->name == std::u16string_view(u"賃貸"))
        grid->addWidget(
            new QLabel(QStringLiteral("注意：運用利回りを変更する場合は、チェックを入れてください。"), m_panel), row, 0,
            1, 3);
    m_filling = false;
    m_panel->move(0, 0);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_panel);
    m_panel->show();
}

ValueConversion KAN_ATAICNV::choice() const {
    ValueConversion c;
    for (const auto &[number, tick] : Check1) {
        if (!tick->isChecked())
            continue;
        const auto field = ImNumber1.find(number);
        c.values[number] = field == ImNumber1.end() ? 0 : field->second->value();
    }
    for (const auto &[index, button] : options)
        if (button->isChecked())
            c.option = index;
    return c;
}

void KAN_ATAICNV::ok() {
    const ValueConversion c = choice();
    std::set<int> ticked;
    for (const auto &entry : c.values)
        ticked.insert(entry.first);
    confirm(ValueConversionCheck(m_kind, ticked, c.values, c.option), ValueConversionQuestion());
}

QWidget *KAN_ATAICNV::firstInput() const {
    const ValueKind *kind = FindValueKind(m_kind);
    if (!kind)
        return nullptr;
    for (const ValueItem &item : kind->items)
        if (const auto field = ImNumber1.find(item.number); field != ImNumber1.end())
            return field->second;
    return Check1.empty() ? nullptr : Check1.begin()->second;
}

bool KAN_ATAICNV::enterPressed(QWidget *input) {
    for (const auto &entry : ImNumber1) {
        if (entry.second != input)
            continue;
        m_focus->NextControls(input, false);
        return true;
    }
    return false;
}

} // namespace doza
