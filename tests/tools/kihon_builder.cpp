// Builds the template tree "Kihon" into the folder it is given, as the program's first start does, so that the
// tests that need a built tree copy it instead of building their own. Given a pack file and a source file as
// well, it packs the tree into the first and writes into the second the source that carries the pack into the
// program.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "app/CoreServices.h"
#include "storage/KihonTemplates.h"

namespace {

bool writeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

QByteArray carrierSource(const QString &packPath, const QByteArray &pack) {
    QByteArray quoted = QFile::encodeName(QDir(packPath).absolutePath());
    quoted.replace("\\", "\\\\\\\\").replace("\"", "\\\\\\\"");
    const QByteArray hash = QCryptographicHash::hash(pack, QCryptographicHash::Sha256).toHex();
    return "// Made by kihon_builder: the template tree the program carries, registered before main.\n"
           "#include <QByteArrayView>\n\n"
           "#include \"storage/KihonTemplates.h\"\n\n"
           "asm(\".section .rodata\\n.balign 16\\n\"\n"
           "    \".globl doza_kihon_pack_begin\\n.hidden doza_kihon_pack_begin\\ndoza_kihon_pack_begin:\\n\"\n"
           "    \".incbin \\\"" + quoted + "\\\"\\n\"\n"
           "    \".globl doza_kihon_pack_end\\n.hidden doza_kihon_pack_end\\ndoza_kihon_pack_end:\\n.previous\\n\");\n"
           "extern \"C\" const char doza_kihon_pack_begin[] __attribute__((visibility(\"hidden\")));\n"
           "extern \"C\" const char doza_kihon_pack_end[] __attribute__((visibility(\"hidden\")));\n\n"
           "namespace doza {\n"
           "// The pack's own hash, so that a compiler cache sees a new source for a new pack.\n"
           "[[maybe_unused]] static const char kShippedKihonHash[] = \"" + hash + "\";\n"
           "QByteArrayView ShippedKihonPack() {\n"
           "    return QByteArrayView(doza_kihon_pack_begin, doza_kihon_pack_end - doza_kihon_pack_begin);\n"
           "}\n"
           "} // namespace doza\n\n"
           "#ifndef DOZA_SHIPPED_KIHON_UNREGISTERED\n"
           "namespace {\n"
           "const bool g_shippedKihon = (doza::SetShippedKihon(doza::ShippedKihonPack()), true);\n"
           "}\n"
           "#endif\n";
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 4)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    // A tree left by an earlier build would be kept as it is.
    QDir(root + QStringLiteral("/Kihon")).removeRecursively();
    QDir().mkpath(root);
    doza::InstallCoreServices();
    if (!doza::BuildKihonTemplates(root))
        return 1;
    if (argc == 4) {
        const QString packPath = QString::fromLocal8Bit(argv[2]);
        const QByteArray pack = doza::PackKihonTree(root + QStringLiteral("/Kihon"));
        if (pack.isEmpty() || !writeFile(packPath, pack) ||
            !writeFile(QString::fromLocal8Bit(argv[3]), carrierSource(packPath, pack)))
            return 1;
    }
    return 0;
}
