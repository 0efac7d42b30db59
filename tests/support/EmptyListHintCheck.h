#pragma once
// The note a list shows while its choice master holds no row, as the screens' tests check it.
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace doza::test {

// The note over `list`, expected shown and naming the choice-master screen; nullptr (a failure) when missing.
inline QLabel *ExpectChoiceMasterHint(const QListWidget *list) {
    auto *hint = list->findChild<QLabel *>(QStringLiteral("EmptyHint"));
    EXPECT_NE(hint, nullptr);
    if (!hint)
        return nullptr;
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QString::fromUtf8("※このリストは未登録です。「固評マスタ」で登録してください。"));
    return hint;
}

} // namespace doza::test
