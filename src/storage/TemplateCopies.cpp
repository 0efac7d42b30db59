/*
 * Remembers in memory which files were copied from a template tree and what their fingerprints
 * were then. NoteTemplatesMade has to come before NoteTemplateCopied, which ignores sources
 * outside the noted trees. The two queries compare the remembered fingerprints with fresh ones
 * from the disk.
 */
#include "storage/TemplateCopies.h"

#include <QHash>
#include <QStringList>

#include "common/Context.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

struct TemplateCopies {
    QStringList trees;              // each ending with "/"
    QString listFingerprint;        // of the list the trees were filled from
    QHash<QString, QString> copies; // copy -> its fingerprint when copied
};

TemplateCopies &templateCopies() {
    static TemplateCopies copies;
    return copies;
}

QString listFingerprint() {
    return FileFingerprint(AddBackslash(AppPath()) + QStringLiteral("PublicData/municipalities.tsv"));
}

} // namespace

void NoteTemplatesMade(const QString &kihonFolder) {
    TemplateCopies &c = templateCopies();
    const QString list = listFingerprint();
    if (list != c.listFingerprint) // filled from another list: what was noted before no longer holds
        c = {{}, list, {}};
    // Resolved to the on-disk spelling because sources are matched by a case-sensitive prefix. The
    // closing separator keeps "Kihon" from matching "Kihon2".
    const QString tree = AddBackslash(ResolvePath(kihonFolder));
    if (!c.trees.contains(tree))
        c.trees << tree;
}

void NoteTemplateCopied(const QString &source, const QString &copy) {
    TemplateCopies &c = templateCopies();
    for (const QString &tree : std::as_const(c.trees)) {
        if (source.startsWith(tree)) {
            const QString fingerprint = ResolvedFileFingerprint(copy);
            if (!fingerprint.isEmpty())
                c.copies.insert(copy, fingerprint);
            return;
        }
    }
}

bool IsUnchangedTemplateCopy(const QString &path) {
    const TemplateCopies &c = templateCopies();
    // The lookup is by exact spelling, so a path in other letter case counts as not noted.
    const auto it = c.copies.constFind(path);
    return it != c.copies.constEnd() && ResolvedFileFingerprint(path) == *it;
}

bool TemplateListUnchanged() {
    const TemplateCopies &c = templateCopies();
    // Without a noted copy the answer is false even if the fingerprints match, as two empty ones
    // would.
    return !c.copies.isEmpty() && listFingerprint() == c.listFingerprint;
}

} // namespace doza
