// The rule of an account's password, one for the game's pages and for the gateway that keeps the accounts: the
// registration, the password change and the binding of a quick account all check it, and their texts say it in the
// same words ("a password has 4 to 12 letters").
#pragma once

#include <cstddef>
#include <string_view>

namespace AccountRules {

inline constexpr std::size_t kShortestPassword = 4;  // bytes
inline constexpr std::size_t kLongestPassword = 12;

inline bool passwordFits(std::string_view password) {
    return password.size() >= kShortestPassword && password.size() <= kLongestPassword;
}

}  // namespace AccountRules
