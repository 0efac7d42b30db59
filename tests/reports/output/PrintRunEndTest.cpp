#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "appraisal/tables/FactorItemPrint.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/development/DevCardPrint.h"
#include "reports/development/DevListPrint.h"
#include "reports/output/PageSink.h"
#include "reports/output/PrintJob.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace {

// The case card run without its case file: the frame alone ends the job.
class NoCaseCardRun : public CardPrintRun {
public:
    NoCaseCardRun() : CardPrintRun(kT01Frame) {}
    bool CaseDbExists() const override { return false; }
    void PrintLayouts(CardBuffer &, int, bool &) override {}
};

class PrintRunEndTest : public CardPrintFixture {};

// Each dialog's run tells its end only once the document is complete, and keeps the ticks of a preview and of
// a printer run whose document the printer did not take. The job is open when the run starts, so that every
// run ends a document, whatever it drew.
TEST_F(PrintRunEndTest, TheEndIsToldAndTheTicksClearedOnlyOnceTheDocumentIsComplete) {
    struct Run {
        const char *name;
        std::function<QString(GridModel &list, int mode)> run; // the status line at the end
        bool printerClearsTicks = true;
    };
    const std::vector<Run> runs = {
        {"item sets",
         [](GridModel &list, int mode) {
             QString status;
             RunFactorPrintJob(
                 list, 1, false, [](const FactorPrintPage &) {},
                 [&](const QString &s, int, int) {
                     if (!s.isEmpty())
                         status = s;
                 },
                 {}, mode);
             return status;
         }},
        {"development cards",
         [](GridModel &list, int mode) {
             DevCardPrinter printer;
             printer.options.mode = mode;
             printer.options.ImNumber1 = 1;
             printer.PRN_MAIN(list, 0);
             return printer.progress.status;
         }},
        {"development list",
         [](GridModel &list, int mode) {
             DevListPrinter printer;
             printer.options.mode = mode;
             printer.PRN_MAIN(list, 0);
             return printer.progress.status;
         }},
        {"case list",
         [](GridModel &list, int mode) {
             S02ListRun run;
             run.mode = mode;
             run.PRN_MAIN(list, 0);
             return run.progress.status;
         }},
        {"case cards",
         [](GridModel &list, int mode) {
             NoCaseCardRun run;
             run.state.mode = mode;
             run.PRN_MAIN(list, 0);
             return run.state.progress.status;
         },
         false}, // the transaction cards keep their ticks
    };
    struct Mode {
        const char *name;
        int mode;
        bool refused;
        bool told, ticksKept;
    } const modes[] = {
        {"preview", kPrintPreview, false, true, true},
        {"refused printer", kPrintPrinter, true, false, true},
        {"printer", kPrintPrinter, false, true, false},
    };
    for (const Run &r : runs) {
        for (const Mode &m : modes) {
            SCOPED_TRACE(std::string(r.name) + ", " + m.name);
            GridModel list;
            fillList(list, {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}}, {true, false, true});
            std::optional<RefusedDocuments> refused;
            MsgBoxResponder boxes;
            if (m.refused) {
                refused.emplace();
                boxes.answer(vbOK, RefusedDocumentText());
            }
            ASSERT_TRUE(BeginPrintJob(m.mode));
            const QString status = r.run(list, m.mode);
            refused.reset();
            ResetPrintJob();
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(status == PrintEndStatus(), m.told) << status.toStdString();
            const bool kept = m.ticksKept || !r.printerClearsTicks;
            EXPECT_EQ(list.GetText(1, 1) == u"1", kept);
            EXPECT_EQ(list.GetText(1, 3) == u"1", kept);
            EXPECT_EQ(list.GetText(1, 2), U("0"));
        }
    }
}

} // namespace
} // namespace doza::test
