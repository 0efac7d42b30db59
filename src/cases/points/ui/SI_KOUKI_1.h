#pragma once
// "ｼｽﾃﾑﾃﾞｰﾀ読込": the points of one price year from the yearly point file of a kind, listed and imported with
// their address, land area, surroundings and coordinates; the overwrite choice decides whether existing
// points keep their factor items.
#include <array>

#include "cases/points/ui/SI_KOUKI_0Base.h"

class QLabel;
class QRadioButton;

namespace doza {

class SI_KOUKI_1 : public PointImportForm {
    Q_OBJECT
public:
    explicit SI_KOUKI_1(QWidget *parent = nullptr);

    // Keeps the kind, sets the work file's municipality and the price time of the year before the work
    // file's price point, and shows the screen modally.
    Q_INVOKABLE void Disp(const QString &kind);

    // Button 4 "抽出", button 2 "読込".
    void DISP_DATA() override;
    void Data_Get() override;

    // 0 "全て上書きする", 1 "価格・所在のみ上書きし、官報内容は上書きしない".
    QRadioButton *Option1(int index) const { return m_option.at(size_t(index)); }
    // The hidden file label: the file stem of the last listing.
    QLabel *FileLabel() const { return m_stem; }

protected:
    void Preset() override;
    void done(int result) override;

private:
    std::array<QRadioButton *, 2> m_option{};
    QLabel *m_stem;
};

void RegisterSI_KOUKI_1();

} // namespace doza
