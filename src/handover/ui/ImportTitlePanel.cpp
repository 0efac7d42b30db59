/*
 * Builds the title rows of a form in a grid layout and hands the boxes back through the form's own
 * arrays. The helpers text() and number() create and register a box, while the row methods place
 * it; rows 0 to 4 and columns 0 to 8 are used.
 */
#include "handover/ui/ImportTitlePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/ToolBars.h"
#include "controls/Twips.h"

namespace doza {

// The arrays are held by reference and must outlive this object. The widgets belong to the panel,
// so they stay when this object goes.
ImportTitlePanel::ImportTitlePanel(QWidget *panel, std::array<QLineEdit *, 4> &texts,
                                   std::array<QLineEdit *, 3> &numbers)
    : m_panel(panel), m_grid(new QGridLayout(panel)), m_texts(texts), m_numbers(numbers) {}

// The box is not in the layout yet; the caller places it. i must be 0 to 3.
QLineEdit *ImportTitlePanel::text(int i, int widthTwips) {
    auto *box = m_texts[size_t(i)] = new QLineEdit(m_panel);
    box->setObjectName(QStringLiteral("ImText1_%1").arg(i));
    box->setMinimumWidth(TwipsToPixels(widthTwips));
    return box;
}

QLineEdit *ImportTitlePanel::number(int i) {
    auto *box = m_numbers[size_t(i)] = new QLineEdit(m_panel);
    box->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(TwipsToPixels(900));
    return box;
}

void ImportTitlePanel::label(const QString &caption, int row, int column, int rowSpan, int columnSpan) {
    m_grid->addWidget(new QLabel(caption, m_panel), row, column, rowSpan, columnSpan);
}

void ImportTitlePanel::addAppraiserRows() {
    label(QStringLiteral("鑑定評価員："), 0, 0);
    m_grid->addWidget(text(0, 2400), 0, 1);
    label(QStringLiteral("評価員番号："), 0, 2);
    m_grid->addWidget(number(2), 0, 3);
    label(QStringLiteral("価格時点"), 0, 4);
    m_grid->addWidget(text(1, 700), 0, 5);
    m_grid->addWidget(number(0), 0, 6);
    label(QStringLiteral("市区町村名："), 1, 0);
    m_grid->addWidget(text(3, 2400), 1, 1);
    label(QStringLiteral("市区町村コード："), 1, 2);
    m_grid->addWidget(number(1), 1, 3);
}

void ImportTitlePanel::addFileRow(std::array<QPushButton *, 3> &buttons, QObject *receiver,
                                  const std::function<void(int)> &click) {
    label(QStringLiteral("TXTファイルの指定："), 2, 0);
    m_grid->addWidget(text(2, 6000), 2, 1, 1, 6);
    const char *captions[] = {"参照(&R)...", "表示", "取込開始"};
    for (int i = 0; i < 3; ++i) {
        auto *b = buttons[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), m_panel);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        // click is captured by value because the connection outlives this call.
        QObject::connect(b, &QPushButton::clicked, receiver, [click, i] { RunGuarded([&] { click(i); }); });
    }
    m_grid->addWidget(buttons[0], 2, 7);
    m_grid->addWidget(buttons[1], 2, 8);
    m_grid->addWidget(buttons[2], 3, 8);
}

void ImportTitlePanel::addNote(const QString &note) {
    label(note, 4, 0, 1, 9);
}

// Column 9 lies right of all used columns, so it takes the spare width and the boxes stay together
// at the left.
void ImportTitlePanel::finish() {
    m_grid->setColumnStretch(9, 1);
}

} // namespace doza
