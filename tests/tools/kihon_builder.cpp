// Builds the template tree "Kihon" into the folder it is given, as the program's first start does, so that the
// tests that need a built tree copy it instead of building their own.
#include <QCoreApplication>
#include <QDir>

#include "app/CoreServices.h"
#include "storage/KihonTemplates.h"

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    // A tree left by an earlier build would be kept as it is.
    QDir(root + QStringLiteral("/Kihon")).removeRecursively();
    QDir().mkpath(root);
    doza::InstallCoreServices();
    return doza::BuildKihonTemplates(root) ? 0 : 1;
}
