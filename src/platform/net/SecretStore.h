#pragma once
// Secrets kept in settings files (service passwords) are stored encrypted with AES-256-GCM under a random
// 256-bit key that belongs to the user: made once, kept in its own file beside the per-user settings store,
// readable by the owner only (0600). Another user, or a copy of the settings file without the key, cannot
// read the secret back.
//
// A protected value is "enc1:" followed by Base64 of the 12-byte nonce, the ciphertext and the 16-byte tag.
#include <QString>
#include <optional>

namespace doza {

// The key file of the current user.
QString SecretKeyFile();

// The text in protected form; the key is made on first use. Nothing when the key cannot be made or read.
std::optional<QString> ProtectText(const QString &plain);

// True when the stored value has the protected form (any other value is text stored in clear).
bool IsProtectedText(const QString &stored);

// The text of a protected value; nothing when it cannot be made readable (no key, another key, damaged).
// A missing key is never made here.
std::optional<QString> UnprotectText(const QString &stored);

} // namespace doza
