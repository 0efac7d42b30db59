#pragma once

#include <QString>
#include <array>

class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace doza {

// The one-line title of the Tokyo list screens: price date, appraiser and town boxes (ImText1_n, ImNumber1_n),
// each at a fixed width given in twips.
class TitleRow {
public:
    TitleRow(QWidget *panel, std::array<QLineEdit *, 4> &texts, std::array<QLineEdit *, 3> &numbers);

    QHBoxLayout *row() const { return m_row; }

    // The six boxes; the creation order is the tab order, and the screens differ only in whether the appraiser's
    // number comes before the name.
    void createBoxes(bool appraiserNumberFirst);
    void label(const char *text);
    // "価格時点" with the era and year boxes, then a gap.
    void addPriceDate();
    // "市区町村コード：", "市区町村名：" with their boxes, then the slack.
    void addTown();

private:
    QLineEdit *box(const QString &name, int widthTwips);

    QWidget *m_panel;
    QHBoxLayout *m_row;
    std::array<QLineEdit *, 4> &m_texts;
    std::array<QLineEdit *, 3> &m_numbers;
};

} // namespace doza
