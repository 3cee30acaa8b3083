// Codes that must not be stored in the clear (the start-up access code, the year-end code):
// a salted Argon2id hash from libsodium's password hashing, as its ASCII "$argon2id$..." text.
// Hashing throws std::runtime_error when libsodium cannot start or runs out of memory;
// checking never throws and is false for anything that is not a valid hash text.
#pragma once

#include <string>
#include <string_view>

namespace payroll {

std::string hash_secret(std::string_view secret);
bool secret_matches(std::string_view hash, std::string_view typed);

}  // namespace payroll
