#pragma once
// A lot screen's "標準宅地調書へ" with the register screen opened for real: the lot screen closes itself once the
// register is up, and the register's closing must still bring it back on the lot shown.
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "controls/FormHelpers.h"
#include "lots/RegisterStore.h"
#include "lots/RegisterList.h"
#include "lots/ui/SI_02.h"
#include "shell/ScreenSwitcher.h"

namespace doza::test {

class RegisterRoundTrip {
public:
    RegisterRoundTrip() {
        RegisterSI_02();
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            if (r.screen == QStringLiteral("SI_02") && !m_register) {
                auto *f = new SI_02;
                f->setAttribute(Qt::WA_DeleteOnClose);
                f->Disp(r.args);
                m_register = f;
                return true;
            }
            back.push_back(r);
            return true;
        });
    }
    ~RegisterRoundTrip() {
        SetScreenOpener({});
        if (m_register)
            m_register->close();
        flush();
        RegisterFormFactory(QStringLiteral("SI_02"), {});
        ResetRegisterEntry();
        ResetRegisterSearchArea();
    }
    RegisterRoundTrip(const RegisterRoundTrip &) = delete;
    RegisterRoundTrip &operator=(const RegisterRoundTrip &) = delete;

    // Clicks from the running event loop, as the user does, lets the closed lot screen go and closes the
    // register again. False when no register came up.
    bool run(const std::function<void()> &click) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            click();
            loop.quit();
        });
        loop.exec();
        flush();
        if (!m_register)
            return false;
        shownLot = qobject_cast<QLineEdit *>(m_register->ImText1[1])->text();
        m_register->close();
        flush();
        return true;
    }

    // The whole road from a lot screen: `click` opens the register on `lot`, whose closing opens `back` with
    // that lot as its first argument.
    void expectBackTo(const std::function<void()> &click, const QString &lot, const QString &back) {
        ASSERT_TRUE(run(click));
        EXPECT_EQ(shownLot, lot);
        ASSERT_EQ(this->back.size(), 1u);
        EXPECT_EQ(this->back[0].screen, back);
        EXPECT_EQ(this->back[0].args.value(0).toString(), lot);
    }

    QString shownLot;                    // the lot number the register showed
    std::vector<ScreenOpenRequest> back; // what the register's closing opened

private:
    static void flush() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<SI_02> m_register;
};

} // namespace doza::test
