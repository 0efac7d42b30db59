#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstring>
#include <elf.h>

#include "platform/modules/LazyLibrary.h"
#include "platform/modules/ProgramModule.h"
#include <utility>

namespace doza {
namespace {

// The libraries an executable names to the loader (its DT_NEEDED entries).
QStringList neededLibraries(const QString &file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray elf = f.readAll();
    const auto *head = reinterpret_cast<const Elf64_Ehdr *>(elf.constData());
    if (elf.size() < qsizetype(sizeof(Elf64_Ehdr)) || std::memcmp(head->e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    const auto *sections = reinterpret_cast<const Elf64_Shdr *>(elf.constData() + head->e_shoff);
    QStringList names;
    for (int i = 0; i < head->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNAMIC)
            continue;
        const char *strings = elf.constData() + sections[sections[i].sh_link].sh_offset;
        const auto *entry = reinterpret_cast<const Elf64_Dyn *>(elf.constData() + sections[i].sh_offset);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_NEEDED)
                names << QString::fromLatin1(strings + entry->d_un.d_val);
    }
    return names;
}

// The program's libraries, which this test program links as well, leave out the parts only some screens use: a
// start loads them only through a module.
TEST(ProgramModule, TheProgramLinksNeitherTheBrowserNorThePdfDrawingNorTheScanner) {
    const QStringList needed = neededLibraries(QStringLiteral("/proc/self/exe"));
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(u' ').toStdString();
    for (const QString &name : needed)
        for (const char *part : {"WebEngine", "Quick", "Qml", "poppler", "sane"})
            EXPECT_FALSE(name.contains(QLatin1String(part), Qt::CaseInsensitive)) << name.toStdString();
}

// Nor are the libraries only a few commands use linked: the spreadsheet writers and the Access reader open theirs
// on first use, and find their functions there. A library missing from the installation fails that command, with
// a message naming it, and leaves the program running.
TEST(ProgramModule, TheProgramOpensTheSpreadsheetAndAccessLibrariesOnFirstUse) {
    const QStringList needed = neededLibraries(QStringLiteral("/proc/self/exe"));
    ASSERT_FALSE(needed.isEmpty());
    for (const QString &name : needed)
        for (const char *part : {"xlsxwriter", "mdb", "gsf", "archive", "gobject"})
            EXPECT_FALSE(name.contains(QLatin1String(part), Qt::CaseInsensitive)) << name.toStdString();
    for (const auto &[library, symbol] : {std::pair{"libmdb.so.3", "mdb_open"},
                                          std::pair{"libgsf-1.so.114", "gsf_output_memory_new"},
                                          std::pair{"libxlsxwriter.so.4", "workbook_new_opt"},
                                          std::pair{"libzip.so.4", "zip_open"}})
        EXPECT_NE(LazyLibraryFunction(library, symbol), nullptr) << library;
    for (const auto &[library, symbol] :
         {std::pair{"libdoza-none.so.1", "mdb_open"}, std::pair{"libmdb.so.3", "doza_no_such_function"}}) {
        try {
            LazyLibraryFunction(library, symbol);
            ADD_FAILURE() << library << " " << symbol;
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(library))) << e.what();
        }
    }
}

// The archive tests make archives with the archive library itself, so the program beside this one is asked: it
// opens the library with the first archive, and names no library that nothing in it calls.
TEST(ProgramModule, TheProgramOpensTheArchiveLibraryOnFirstUse) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/Doza2027");
    if (!QFile::exists(program))
        GTEST_SKIP() << "the program is not built beside the tests";
    const QStringList needed = neededLibraries(program);
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(u' ').toStdString();
    for (const QString &name : needed)
        for (const char *part : {"libzip", "libbz2", "libxml2", "xlsxwriter", "mdb", "gsf"})
            EXPECT_FALSE(name.contains(QLatin1String(part), Qt::CaseInsensitive)) << name.toStdString();
}

TEST(ProgramModule, TheModulesBesideTheProgramGiveTheirEntriesAndAMissingOneGivesNone) {
    EXPECT_NE(ProgramModuleFunction("doza_browser", "doza_new_browser_view"), nullptr);
    EXPECT_NE(ProgramModuleFunction("doza_pdf", "doza_pdf_first_page"), nullptr);
    EXPECT_EQ(ProgramModuleFunction("doza_pdf", "no_such_entry"), nullptr);
    EXPECT_EQ(ProgramModuleFunction("doza_none", "doza_pdf_first_page"), nullptr);
}

} // namespace
} // namespace doza
