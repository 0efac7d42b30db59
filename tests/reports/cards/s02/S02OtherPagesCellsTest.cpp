// Pages 1 (plain and with ○ marks) and 4 of the indirect-method card as they are painted: every value inside
// one cell of the form's rules and clear of its captions, each in the cell its caption names.
#include "reports/cards/s02/S02CardFixture.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02Pages34.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

class S02OtherPagesCellsTest : public S02CardFixture {};

constexpr CellOf kSame = CellOf::Same;
constexpr CellOf kLine = CellOf::Line;

TEST_F(S02OtherPagesCellsTest, EveryValueStandsInItsCaptionsCell) {
    CardBuffer proximity = completeCase(key);
    proximity.setText(U("ImT_S02_2"), 11, U("接面")); // no preprinted word of the ○ form holds it
    options.SSCheck4 = true;
    struct Row {
        const char *form;
        void (*drawer)(const S02PageCall &);
        CardBuffer card;
        std::vector<ValueAt> values;
    };
    const std::vector<ValueAt> facilities = {
        {U("区役所"), U("公共・商業・他"), kSame},
        {U("ＪＲ線"), U("最寄駅"), kSame},
        {U("市道"), U("街路の種類"), kSame},
    };
    const Row rows[] = {
        {"QvCRD_S2_1.crf", S02_PRN_01_1, completeCase(key), facilities},
        {"QvCRD_S2_5.crf", S02_PRN_01_5, completeCase(key), {}},
        {"QvCRD_S2_5.crf", S02_PRN_01_5, proximity, {{U("接面"), U("最寄駅"), kSame}}},
        // The heading and the two scales beside their labels.
        {"QvCRD_S2_4.crf",
         S02_PRN_01_4,
         completeCase(key),
         {{U("Ａ"), U("事例番号"), kLine},
          {U("7"), U("事例番号"), kLine},
          {U("13101"), U("市区町村コード"), kLine},
          {U("評価太郎"), U("評価員"), kLine},
          {U("1,500"), U("縮尺　１／"), kLine},
          {U("500"), U("縮尺　１／"), kLine}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.form);
        const ReportPage p = draw(row.drawer, row.card);
        EXPECT_EQ(QFileInfo(p.path()).fileName(), U(row.form));
        ExpectValuesInTheirCells(p, row.values);
    }
}

} // namespace
} // namespace doza::test
