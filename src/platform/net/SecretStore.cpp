/*
 * Encrypts texts with AES-256-GCM under a random key kept in a file beside the settings store, and
 * decrypts them again. A protected text is a fixed prefix followed by the base64 of nonce,
 * ciphertext and tag, so it carries everything but the key. Protecting makes the key file when it
 * cannot be read; unprotecting only reads it, since a new key could not open old texts. Both
 * directions share one cipher routine, and failures come back as an empty optional.
 */
#include "platform/net/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/registry/SettingsStore.h"

namespace doza {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr char kPrefix[] = "enc1:";
constexpr char kContext[] = "Doza2027 secret v1"; // bound into the tag as associated data

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The key bytes, wiped when they go out of scope.
struct Key {
    QByteArray bytes;
    ~Key() {
        // data() detaches a shared array, so this wipes the key itself only while no other
        // QByteArray shares the bytes.
        if (!bytes.isEmpty())
            OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
};

bool readKey(Key &key) {
    QFile f(SecretKeyFile());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Asking for one byte more than a key makes a longer file show as 33 bytes and be refused, not
    // cut to 32.
    key.bytes = f.read(kKeyBytes + 1);
    return key.bytes.size() == kKeyBytes;
}

// Writes a fresh key under a temporary name and moves it into place unless another process was quicker;
// either way the key on disk is then read.
bool makeKey(Key &key) {
    const QString target = SecretKeyFile();
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QByteArray fresh(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh.data()), kKeyBytes) != 1)
        return false;
    const QString temp = target + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
    QFile f(temp);
    // The flush brings a failed write to light before the rename can put a short key in place.
    bool written = f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) && f.setPermissions(kOwnerOnly) &&
                   f.write(fresh) == kKeyBytes && f.flush();
    f.close();
    OPENSSL_cleanse(fresh.data(), kKeyBytes);
    // QFile::rename does not overwrite, so an existing key file wins, even one of the wrong
    // length: readKey then fails again and nothing is protected.
    if (written)
        written = QFile::rename(temp, target);
    if (!written)
        QFile::remove(temp);
    return readKey(key);
}

// The tag is filled when encrypting and must hold kTagBytes when decrypting. An empty text gives
// an empty result, so only `ok` tells success from failure.
QByteArray gcm(bool encrypt, const Key &key, const QByteArray &nonce, const QByteArray &input, QByteArray &tag,
               bool &ok) {
    ok = false;
    QByteArray output(input.size() + 16, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return {};
    const auto *k = reinterpret_cast<const unsigned char *>(key.bytes.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    int len = 0, total = 0;
    bool good = (encrypt ? EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr)
                         : EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr)) == 1 &&
                EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
                (encrypt ? EVP_EncryptInit_ex(ctx, nullptr, nullptr, k, iv)
                         : EVP_DecryptInit_ex(ctx, nullptr, nullptr, k, iv)) == 1;
    const auto cipherUpdate = [&](unsigned char *out, const unsigned char *in, int inLen) {
        return (encrypt ? EVP_EncryptUpdate(ctx, out, &len, in, inLen)
                        : EVP_DecryptUpdate(ctx, out, &len, in, inLen)) == 1;
    };
    // A null output feeds the context in as associated data, which must come before the text. Its
    // length is not added to total.
    good = good && cipherUpdate(nullptr, reinterpret_cast<const unsigned char *>(kContext), int(sizeof kContext - 1));
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    if (good && !input.isEmpty()) {
        good = cipherUpdate(out, reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()));
        total = len;
    }
    // The tag has to be set before the final call, which compares it; until that succeeds the
    // decrypted bytes are unverified.
    if (good && !encrypt)
        good = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1;
    if (good) {
        good =
            (encrypt ? EVP_EncryptFinal_ex(ctx, out + total, &len) : EVP_DecryptFinal_ex(ctx, out + total, &len)) == 1;
        total += len;
    }
    if (good && encrypt) {
        tag.resize(kTagBytes);
        good = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    }
    EVP_CIPHER_CTX_free(ctx);
    if (!good) {
        OPENSSL_cleanse(output.data(), static_cast<size_t>(output.size()));
        return {};
    }
    output.resize(total);
    ok = true;
    return output;
}

} // namespace

QString SecretKeyFile() {
    return QFileInfo(SettingsStoreFile()).absolutePath() + QStringLiteral("/secret.key");
}

std::optional<QString> ProtectText(const QString &plain) {
    Key key;
    if (!readKey(key) && !makeKey(key))
        return std::nullopt;
    // GCM needs a new nonce for every text under the same key; a repeat would break its secrecy
    // and its tags.
    QByteArray nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceBytes) != 1)
        return std::nullopt;
    QByteArray text = plain.toUtf8();
    QByteArray tag;
    bool ok = false;
    const QByteArray cipher = gcm(true, key, nonce, text, tag, ok);
    OPENSSL_cleanse(text.data(), static_cast<size_t>(text.size()));
    if (!ok)
        return std::nullopt;
    // A 5-byte text gives 12 + 5 + 16 = 33 bytes, thus 44 base64 characters after the prefix.
    return QString::fromLatin1(kPrefix) + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

bool IsProtectedText(const QString &stored) {
    return stored.startsWith(QLatin1String(kPrefix));
}

std::optional<QString> UnprotectText(const QString &stored) {
    if (!IsProtectedText(stored))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(int(sizeof kPrefix - 1)).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // 28 bytes, nonce and tag alone, is a protected empty text.
    if (!decoded || decoded.decoded.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    Key key;
    if (!readKey(key))
        return std::nullopt;
    const QByteArray &raw = decoded.decoded;
    QByteArray tag = raw.right(kTagBytes);
    bool ok = false;
    QByteArray text =
        gcm(false, key, raw.left(kNonceBytes), raw.mid(kNonceBytes, raw.size() - kNonceBytes - kTagBytes), tag, ok);
    if (!ok)
        return std::nullopt;
    QString result = QString::fromUtf8(text);
    OPENSSL_cleanse(text.data(), static_cast<size_t>(text.size()));
    return result;
}

} // namespace doza
