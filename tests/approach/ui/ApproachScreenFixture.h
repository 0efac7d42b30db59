#pragma once
// What the approach screen tests share: the menu and screen-opening hooks, a lot list of parents and children,
// the work file's settings and the deferred deletes of closed screens.
#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <initializer_list>
#include <utility>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "lots/LotFixture.h"
#include "lots/LotNavigation.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

namespace doza::test {

template <class Base = LotFixture> class ApproachScreenFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ResetApproachContext();
        ResetScreenKeys();
        ClearLotGridHandOver();
        menuContext() = MenuContext();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        // Only the screens a test names are part of the program; opening one is recorded, never done.
        SetScreenCheck([this](const QString &name) { return m_available.contains(name); });
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            m_opened << r.screen;
            m_openedArgs << QVariant(r.args);
            return true;
        });
        addLots();
    }
    void TearDown() override {
        SetScreenOpener({});
        SetScreenCheck({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), {});
        ResetApproachContext();
        ResetScreenKeys();
        Base::TearDown();
    }
    // Parents A (children) and B.
    virtual void addLots() {
        this->addParent(this->lot("A"), 1);
        this->addChild(this->lot("A", 1), this->lot("A"), 1);
        this->addChild(this->lot("A", 2), this->lot("A"), 2);
        this->addParent(this->lot("B"), 2);
    }
    // Items of the work file's settings page 1, loaded as the menu loads them before a screen opens.
    void storeSettings(std::initializer_list<std::pair<int, double>> numbers) {
        const QString file = LotFilePath(QStringLiteral("SI_SET_1.MDB"));
        if (!FileExists(file))
            CreateDb_SI_SET_1(file);
        Database db = Database::OpenDatabase(file);
        for (const auto &[item, value] : numbers)
            db.Execute(QStringLiteral(
                           "INSERT OR REPLACE INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, ?)"),
                       {item, value});
        db.Close();
        LoadSettings();
    }
    static void flushDeletes() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList m_calls;
    QStringList m_available;
    QStringList m_opened;
    QVariantList m_openedArgs;
};

} // namespace doza::test
