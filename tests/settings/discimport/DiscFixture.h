#pragma once
// A prefecture folder of the checking-system disc: the three code texts, each packed alone in its archive
// (ZIP with a password, or LZH), and the texts themselves.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include "platform/archive/ZipArchive.h"
#include "platform/text/Cp932.h"
#include "settings/discimport/DiscArchives.h"
#include "support/LzhFixture.h"

namespace doza::test {

inline const char *kDiscPassword = "kotei2027";

// Tokyo's lists: two municipalities, two appraisers, two sections.
inline QByteArray DiscMunicipalities(const char *pref = "13") {
    return ToCp932(QString::fromUtf8(pref) +
                   QString::fromUtf8(",101,x,y,\"千代田\",\"区\",\"千代田基\",\"千代田標\"\r\n") +
                   QString::fromUtf8(pref) + QString::fromUtf8(",102,x,y,\"中央\",\"区\",\"中央基\",\"中央標\"\r\n"));
}
inline QByteArray DiscAppraisers() {
    return ToCp932(QString::fromUtf8("201,13,1,ヤマダ,山田,,03-1,03-2,住所,自宅,,,,\r\n"
                                     "202,13,2,スズキ,鈴木,,03-3,03-4,住所2,自宅2,,,,\r\n"));
}
inline QByteArray DiscSections() {
    return ToCp932(QString::fromUtf8("13,1,x,第1分科会\r\n13,2,x,第2分科会\r\n"));
}

// Writes the archive of one kind into the folder; an empty text writes no archive.
inline void WriteDiscArchive(const QString &folder, int kind, const QByteArray &text, bool zip = true,
                             const QString &password = QString::fromLatin1(kDiscPassword)) {
    QDir().mkpath(folder);
    const QString archive = DiscArchiveName(kind, zip);
    const QString entry = DiscTextName(archive);
    const QString path = folder + QStringLiteral("/") + archive;
    if (zip) {
        const ZipResult r = WriteZipArchive(path, {{entry, QString(), text}}, password);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
    } else {
        ASSERT_TRUE(WriteLzhFixture(path, {{entry.toLatin1(), text, 2}}));
    }
}

inline void WriteDisc(const QString &folder, bool zip = true) {
    WriteDiscArchive(folder, kDiscMunicipalities, DiscMunicipalities(), zip);
    WriteDiscArchive(folder, kDiscAppraisers, DiscAppraisers(), zip);
    WriteDiscArchive(folder, kDiscSections, DiscSections(), zip);
}

} // namespace doza::test
