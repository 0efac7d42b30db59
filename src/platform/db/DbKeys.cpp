#include "platform/db/DbKeys.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>
#include <atomic>
#include <future>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>

namespace doza {

namespace {

constexpr int kKeyBytes = 32;

// How the engine derives a key from a password (PBKDF2-HMAC-SHA1 in its version 3), read from the engine
// once; 0 rounds when it derives otherwise, and then the password goes to the engine as it is.
int engineRounds() {
    static const int rounds = [] {
        sqlite3 *db = nullptr;
        int n = 0;
        QByteArray version;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
            auto read = [db](const char *pragma) {
                QByteArray value;
                sqlite3_stmt *s = nullptr;
                if (sqlite3_prepare_v2(db, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
                    value = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
                sqlite3_finalize(s);
                return value;
            };
            version = read("PRAGMA cipher_version");
            n = read("PRAGMA cipher_default_kdf_iter").toInt();
        }
        sqlite3_close(db);
        return version.startsWith("3.") ? n : 0;
    }();
    return rounds;
}

struct KeyStore {
    std::mutex mutex;
    QHash<QByteArray, std::shared_future<QByteArray>> keys; // hash of password + salt -> key
    QByteArray writeSalt;
    std::atomic<long> derivations{0};
};

KeyStore &store() {
    static KeyStore s;
    return s;
}

QByteArray derive(const QByteArray &password, const QByteArray &salt) {
    QByteArray key(kKeyBytes, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                           reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), engineRounds(),
                           kKeyBytes, reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

// The key of a password and salt: the one being derived or already derived, else a new derivation (on this
// thread, or on another one when `background`).
std::shared_future<QByteArray> keyOf(const QString &password, const QByteArray &salt, bool background) {
    QByteArray pw = password.toUtf8();
    const QByteArray id = QCryptographicHash::hash(pw, QCryptographicHash::Sha256) + salt;
    KeyStore &s = store();
    std::unique_lock lock(s.mutex);
    if (auto it = s.keys.constFind(id); it != s.keys.constEnd())
        return it.value();
    if (s.keys.size() > 64) // a bound on stray passwords and salts, not on use
        s.keys.clear();
    ++s.derivations; // counted when asked for, so that a test sees one still running on another thread
    auto job = [pw, salt]() mutable {
        QByteArray key = derive(pw, salt);
        OPENSSL_cleanse(pw.data(), size_t(pw.size()));
        return key;
    };
    std::shared_future<QByteArray> key;
    if (background) {
        key = std::async(std::launch::async, std::move(job)).share();
    } else {
        std::promise<QByteArray> done;
        key = done.get_future().share();
        s.keys.insert(id, key);
        lock.unlock();
        done.set_value(job());
        return key;
    }
    s.keys.insert(id, key);
    return key;
}

QByteArray keyText(const QByteArray &key, const QByteArray &salt) {
    return "x'" + key.toHex() + salt.toHex() + "'";
}

} // namespace

QByteArray DbKeyText(const QString &password, const QByteArray &salt) {
    if (engineRounds() <= 0 || salt.size() != kDbSaltBytes)
        return password.toUtf8();
    return keyText(keyOf(password, salt, false).get(), QByteArray());
}

QByteArray DbNewFileKeyText(const QString &password) {
    if (engineRounds() <= 0)
        return password.toUtf8();
    const QByteArray salt = DbWriteSalt();
    return keyText(keyOf(password, salt, false).get(), salt);
}

void SetDbWriteSalt(const QByteArray &salt) {
    if (salt.size() != kDbSaltBytes)
        return;
    std::lock_guard lock(store().mutex);
    store().writeSalt = salt;
}

QByteArray DbWriteSalt() {
    KeyStore &s = store();
    std::lock_guard lock(s.mutex);
    if (s.writeSalt.isEmpty()) {
        quint32 words[kDbSaltBytes / 4];
        QRandomGenerator::system()->generate(std::begin(words), std::end(words));
        s.writeSalt = QByteArray(reinterpret_cast<const char *>(words), kDbSaltBytes);
    }
    return s.writeSalt;
}

void PrepareDbKey(const QString &password) {
    if (password.isEmpty() || engineRounds() <= 0)
        return;
    keyOf(password, DbWriteSalt(), true);
}

long DbKeyDerivationsForTests() {
    return store().derivations.load();
}

void ResetDbKeysForTests() {
    KeyStore &s = store();
    std::unique_lock lock(s.mutex);
    const auto pending = s.keys;
    lock.unlock();
    for (const auto &key : pending)
        key.wait();
    lock.lock();
    s.keys.clear();
    s.writeSalt.clear();
    s.derivations = 0;
}

} // namespace doza
