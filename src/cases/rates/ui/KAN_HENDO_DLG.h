#pragma once
// The codes and name of a rate-master area and, for a new area, the range and interval of its first periods:
// mode 0 "新規作成", mode 1 "地域複写", mode 2 "地域名の変更". Checks its input and whether the target master
// already exists; the master screen does the rest.
#include <array>

#include "cases/convert/ui/ConvertDialogBase.h"
#include "common/ReportingErrors.h"

class QRadioButton;
class QWidget;

namespace doza {

class KAN_HENDO_DLG : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_HENDO_DLG(QWidget *parent = nullptr);

    Q_INVOKABLE bool Disp(int nMode, const QString &szJisCode, const QString &szName);

    // Two digits of prefecture and three of municipality, empty unless both are non-zero. A five-character
    // text sets both codes and the municipality name; any other text is ignored.
    QString JISCODE() const;
    void setJISCODE(const QString &code);
    QString ChiikiName() const;
    void setChiikiName(const QString &name);
    // End date minus the number of years (written back into the start fields), yyyy/mm/dd or empty.
    QString StartDate();
    QString EndDate() const;
    // 0 one year, 1 half a year, 2 a quarter, 3 one month (a quarter when nothing else is chosen).
    int DateInterval() const;
    QString DateIntervalText() const;
    int mode() const { return m_mode; }

    // 0 prefecture, 1 municipality, 2-4 start y/m/d, 5-7 end y/m/d, 8 years back.
    std::array<QDoubleSpinBox *, 9> ImNumber1{};
    std::array<QLineEdit *, 2> ImText1{}; // municipality name, area name
    std::array<QRadioButton *, 4> Option1{};
    QWidget *sspKikan = nullptr;

    // The check of Command1(0); true when it passed and the dialog hid.
    bool confirmInput();

protected:
    QWidget *firstInput() const override;
    void inputFocused(QWidget *input) override;
    void listLineChosen(int owner, const QString &line) override;
    bool enterPressed(QWidget *input) override;

private:
    ToldOnce m_listRead; // the box of a master that cannot be read, once per failing master
    QString refusal();
    void InitDialog();
    void showPrefList();
    void showCityList();

    int m_mode = 0;
    QString m_jisCode;
    QString m_name;
};

void RegisterKAN_HENDO_DLG();

} // namespace doza
