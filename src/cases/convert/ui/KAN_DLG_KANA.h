#pragma once
// The kana replacement: the patterns of the kana-replacement master, of which the ticked ones replace parts of
// each case's reading while the hidden dialog stays loaded for the run.
#include <array>
#include <vector>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza {

class SpreadWidget;

class KAN_DLG_KANA : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_DLG_KANA(QWidget *parent = nullptr);
    ~KAN_DLG_KANA() override;

    // True when "変換開始" was pressed (whatever is ticked), false for キャンセル.
    Q_INVOKABLE bool Disp();
    QString KanaReplace(const QString &szKana) const;
    // The table's rows in order, with their ticks.
    std::vector<KanaPattern> patterns() const;

    // Fills the table from the master, every row ticked.
    void fillTable();
    // "カナ置換": the maintenance of the master (KAN_MST2 at row 97), then the table anew.
    void editMaster();

    GridModel Spd;
    QPushButton *SSCommand1 = nullptr;        // "カナ置換"
    std::array<QPushButton *, 2> CSCmdBtn1{}; // "全Ｏｎ", "全Ｏｆｆ"

private:
    ClaSpread m_spread;
    SpreadWidget *m_view = nullptr;
};

} // namespace doza
