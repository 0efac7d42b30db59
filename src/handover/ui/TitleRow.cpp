#include "handover/ui/TitleRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace doza {

TitleRow::TitleRow(QWidget *panel, std::array<QLineEdit *, 4> &texts, std::array<QLineEdit *, 3> &numbers)
    : m_panel(panel), m_row(new QHBoxLayout(panel)), m_texts(texts), m_numbers(numbers) {}

QLineEdit *TitleRow::box(const QString &name, int widthTwips) {
    auto *e = new QLineEdit(m_panel);
    e->setObjectName(name);
    e->setFixedWidth(widthTwips / 15);
    return e;
}

void TitleRow::createBoxes(bool appraiserNumberFirst) {
    m_texts[1] = box(QStringLiteral("ImText1_1"), 600);
    m_numbers[0] = box(QStringLiteral("ImNumber1_0"), 450);
    m_numbers[0]->setToolTip(QStringLiteral(u"価格時点の年"));
    if (appraiserNumberFirst) {
        m_numbers[2] = box(QStringLiteral("ImNumber1_2"), 750);
        m_texts[0] = box(QStringLiteral("ImText1_0"), 2400);
    } else {
        m_texts[0] = box(QStringLiteral("ImText1_0"), 2400);
        m_numbers[2] = box(QStringLiteral("ImNumber1_2"), 750);
    }
    m_numbers[1] = box(QStringLiteral("ImNumber1_1"), 600);
    m_texts[3] = box(QStringLiteral("ImText1_3"), 1500);
}

void TitleRow::label(const char *text) {
    m_row->addWidget(new QLabel(QString::fromUtf8(text), m_panel));
}

void TitleRow::addPriceDate() {
    label("価格時点");
    m_row->addWidget(m_texts[1]);
    m_row->addWidget(m_numbers[0]);
    m_row->addSpacing(12);
}

void TitleRow::addTown() {
    label("市区町村コード：");
    m_row->addWidget(m_numbers[1]);
    label("市区町村名：");
    m_row->addWidget(m_texts[3]);
    m_row->addStretch(1);
}

} // namespace doza
