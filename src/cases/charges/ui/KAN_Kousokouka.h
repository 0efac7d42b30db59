#pragma once
// "公租公課査定表": the taxes-and-public-charges sheet of a direct-method case card. It takes the land area and
// the tax-kind text from the card, restores the inputs saved for the lot and appraiser, recomputes on every
// entry and, on "評価書に代入", writes the total into the card's ③公租公課 land row.
#include <QDialog>
#include <array>
#include <memory>

#include "cases/charges/TaxSheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace doza {

class CardBuffer;
class GridModel;
class SpreadWidget;

class KAN_Kousokouka : public QDialog {
    Q_OBJECT
public:
    explicit KAN_Kousokouka(QWidget *parent = nullptr);
    ~KAN_Kousokouka() override;

    // Fills the sheet for the card (a case master frame) and shows it modally; returns when it has closed.
    Q_INVOKABLE void Disp(QObject *fm, const QString &szKubun, const QString &TAKUNAME1, double TAKUNAME2,
                          double TAKUNAME3, double Hyoukain);
    // The steps of Disp before the sheet shows, on the card's record (none: nothing is read or written there).
    void Prepare(CardBuffer *card, const QString &szKubun, const QString &TAKUNAME1, double TAKUNAME2,
                 double TAKUNAME3, double Hyoukain);

    const TaxSheet &sheet() const { return m_sheet; }
    GridModel &judgementGrid() const { return *m_grid; }
    // "Vovov.ini" of the case-database folder, where the inputs are saved.
    static QString CaseStateFile();

    std::array<QLineEdit *, kTaxSheetBoxes> ImNumber1{};
    std::array<QLineEdit *, 2> ImText1{};
    std::array<QComboBox *, 3> Combo1{};
    std::array<QCheckBox *, 3> Check1{};
    std::array<QRadioButton *, 2> Option1{};
    std::array<QPushButton *, 2> cmdIkkatu{};
    std::array<QPushButton *, 3> CSCmdBtn1{}; // "評価書に代入", "キャンセル", "印刷"
    QWidget *SSPanelKouji = nullptr;
    QWidget *SSPanelKotei = nullptr;
    SpreadWidget *fpSpread1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildHead(QWidget *body);
    void buildRows(QWidget *body);
    void buildFoot(QWidget *body);
    QLineEdit *box(int i, QWidget *parent);
    void connectInputs();

    // The sheet into the controls; the box being typed in keeps its text.
    void refresh(int keepBox = -1);
    void keisan();
    void setBox(int i, double v);
    void boxEdited(int i, const QString &text);
    void boxLeft(int i);
    void boxEnter(int i);
    void checkClicked(int i);
    void comboChosen(int i);
    void gridButton(int row);
    void bulkRates(int which);
    void confirm();
    void printSheet();
    void dataIn();
    void dataOut();
    void saveOnClose();
    LotPriceLookup lookup() const;

    TaxSheet m_sheet;
    std::unique_ptr<GridModel> m_grid;
    CardBuffer *m_card = nullptr;
    QString m_lotText;
    double m_lotNo1 = 0, m_lotNo2 = 0, m_appraiser = 0;
    bool m_loading = false;
    bool m_saved = false;
    bool m_firstActivation = false;
    int m_refreshing = 0;
};

void RegisterChargesScreens();

} // namespace doza
