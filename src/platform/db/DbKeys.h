#pragma once
// Keys of the password-carrying files. The engine turns a password into a key with a deliberately slow
// derivation over the salt stored at the head of each file; doing that at every open made opening a work
// file slow. Here a key is derived once per password and salt and kept in memory (never written anywhere),
// and files are opened with the raw key. Files encrypted here get the process's write salt, so that the
// files of a work folder share one key. The keys are exactly those the engine derives itself, so every
// file still opens with its password alone.
#include <QByteArray>
#include <QString>

namespace doza {

inline constexpr int kDbSaltBytes = 16;

// The engine's key text for an existing encrypted file whose head holds `salt`: the raw key ("x'…'"), derived
// on first use. Without raw-key support in the engine, the password itself.
QByteArray DbKeyText(const QString &password, const QByteArray &salt);
// The key text that makes a new encrypted file carrying the write salt ("x'<key><salt>'").
QByteArray DbNewFileKeyText(const QString &password);

// The salt of the files this process encrypts (kDbSaltBytes bytes); random until set.
void SetDbWriteSalt(const QByteArray &salt);
QByteArray DbWriteSalt();
// Derives the key of `password` for the write salt on another thread, so that the first file that needs it
// does not wait the whole derivation.
void PrepareDbKey(const QString &password);

// Tests: how many derivations were started since the last reset, which forgets every key and the write salt.
long DbKeyDerivationsForTests();
void ResetDbKeysForTests();

} // namespace doza
