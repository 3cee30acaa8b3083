/*
 * Hashes codes and checks typed ones against the stored text. Each hash carries its own random
 * salt, so two hashes of one code differ and must be compared through secret_matches.
 */
#include "store/secret.h"

#include <sodium.h>

#include <stdexcept>

namespace payroll {
namespace {

void start_sodium() {
  // sodium_init gives 1 when the library is already started, so only a negative result is a
  // failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}

}  // namespace

std::string hash_secret(std::string_view secret) {
  start_sodium();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("not enough memory to hash a code");
  return out;
}

bool secret_matches(std::string_view hash, std::string_view typed) {
  if (sodium_init() < 0 || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  std::string terminated(hash);  // the verifier reads a zero-terminated text
  return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace payroll
