/*
 * Plays input method sequences into a KanaCaptureEdit and compares the readings it signals with
 * those expected. Each Step becomes one QInputMethodEvent carrying both pre-edit and commit text,
 * and each Case lists the readings in signal order.
 */
#include <QApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

#include "controls/KanaCaptureEdit.h"

using namespace doza;

namespace kana_capture_edit_test {

struct Step {
    const char16_t *preedit;
    const char16_t *commit;
};

struct Case {
    const char *name;
    std::vector<Step> steps;
    std::vector<const char16_t *> readings;
};

// A kanji pre-edit does not replace the remembered kana, so 東京 still yields とうきょう. Kana committed
// with no pre-edit is its own reading, and an emptied pre-edit without a commit forgets the
// reading, so the later X yields none.
TEST(KanaCaptureEdit, TheReadingIsTheLastKanaPreeditBeforeEachCommit) {
    const std::vector<Case> cases = {
        {"converted to kanji", {{u"と", u""}, {u"とうきょう", u""}, {u"東京", u""}, {u"", u"東京"}}, {u"とうきょう"}},
        {"kana committed as typed", {{u"", u"カナ"}}, {u"カナ"}},
        {"half-width kana", {{u"ｶﾅ", u""}, {u"", u"ｶﾅ"}}, {u"ｶﾅ"}},
        {"latin committed", {{u"abc", u""}, {u"", u"abc"}}, {}},
        {"two clauses, one reading each",
         {{u"やま", u""}, {u"山", u""}, {u"", u"山"}, {u"かわ", u""}, {u"川", u""}, {u"", u"川"}},
         {u"やま", u"かわ"}},
        {"pre-edit cancelled", {{u"やま", u""}, {u"", u""}, {u"", u"X"}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh edit per case keeps a remembered reading from leaking into the next.
        KanaCaptureEdit edit;
        QStringList got;
        QObject::connect(&edit, &KanaCaptureEdit::readingConfirmed, [&](const QString &r) { got << r; });
        for (const Step &s : c.steps) {
            QInputMethodEvent event(QString::fromUtf16(s.preedit), {});
            event.setCommitString(QString::fromUtf16(s.commit));
            QApplication::sendEvent(&edit, &event);
        }
        QStringList expected;
        for (const char16_t *r : c.readings)
            expected << QString::fromUtf16(r);
        EXPECT_EQ(got, expected);
    }
}

} // namespace kana_capture_edit_test
