#pragma once
// "公基準地システムデータ一覧": the points of one kind that the land-price data program keeps in its database,
// listed by municipality and price time and imported, ticked row by ticked row, into the point store.
#include "cases/points/ui/SI_KOUKI_0Base.h"

class QLabel;

namespace doza {

class SI_KOUKI_0 : public PointImportForm {
    Q_OBJECT
public:
    explicit SI_KOUKI_0(QWidget *parent = nullptr);

    // Keeps the kind ("公示地" or "基準地"), sets the work file's municipality and shows the screen modally.
    Q_INVOKABLE void Disp(const QString &kind);

    // Button 4 "抽出", button 2 "取込", button 5 "参照".
    void DISP_DATA() override;
    void Data_Get() override;
    void disp_file() override;

    // The file label: the source path, or the hint.
    QLabel *FileLabel() const { return m_file; }

protected:
    void Preset() override;
    void done(int result) override;

private:
    QLabel *m_file;
    QString m_dialogFolder;
};

void RegisterSI_KOUKI_0();

} // namespace doza
