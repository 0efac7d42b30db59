#pragma once
// The dialog "標準化補正比準" over its working record: the use district, the comparison-table name and the
// factor-item grid SS1(0), opened modally from page 4 of the transaction card.
#include <QDialog>
#include <map>

#include "cases/calc/StandardizationDialog.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace doza {

class CardBuffer;
class SpreadWidget;

class SI_HYOJUN : public QDialog {
    Q_OBJECT
public:
    explicit SI_HYOJUN(QWidget *parent = nullptr);

    // Opens the dialog modally for the card; the use district and the standard lot's width go back to the
    // card when it closes, however it closes.
    void Disp(QWidget *caller, CardBuffer &card);
    // The steps of Disp before the dialog shows.
    void Prepare(CardBuffer &card);

    // A command by its tool ID ("ID_戻る", "ID_比準表表示"); others do nothing.
    void ToolCommand(const QString &id);
    QAction *tool(const QString &id) const;
    StandardizationDialogModel &model() { return m_model; }

    QComboBox *Combo1 = nullptr;  // Combo1(0) 用途区分
    QLineEdit *ImText1 = nullptr; // ImText1(3) 比準表名
    QLabel *hint = nullptr;
    SpreadWidget *SS1 = nullptr; // SS1(0)

protected:
    void done(int result) override;
    bool event(QEvent *event) override;

private:
    void showModel();
    void useDistrictChanged(const QString &text);
    void openComparisonTable();

    StandardizationDialogModel m_model;
    CardBuffer *m_card = nullptr;
    std::map<QString, QAction *> m_tools;
    int m_filling = 0;
    bool m_written = false;
};

} // namespace doza
