#pragma once

#include <QString>
#include <array>
#include <functional>

class QGridLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace doza {

// The title panel of the text-import screens: the title boxes (ImText1_n, ImNumber1_n), the file row with its
// three Command1 buttons, and the labels between them. Each screen lays out its own rows where they differ.
class ImportTitlePanel {
public:
    ImportTitlePanel(QWidget *panel, std::array<QLineEdit *, 4> &texts, std::array<QLineEdit *, 3> &numbers);

    QWidget *panel() const { return m_panel; }
    QGridLayout *grid() const { return m_grid; }

    QLineEdit *text(int i, int widthTwips);
    QLineEdit *number(int i);
    void label(const QString &caption, int row, int column, int rowSpan = 1, int columnSpan = 1);

    // Appraiser, price date and town, on rows 0 and 1.
    void addAppraiserRows();
    // "TXTファイルの指定：" with its box on row 2, 参照 and 表示 beside it, 取込開始 below 表示.
    // click(i) runs under RunGuarded in the context of `receiver`.
    void addFileRow(std::array<QPushButton *, 3> &buttons, QObject *receiver, const std::function<void(int)> &click);
    // The note under the rows, across the panel, and the free column that takes the slack.
    void addNote(const QString &note);
    void finish();

private:
    QWidget *m_panel;
    QGridLayout *m_grid;
    std::array<QLineEdit *, 4> &m_texts;
    std::array<QLineEdit *, 3> &m_numbers;
};

} // namespace doza
