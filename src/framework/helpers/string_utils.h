#pragma once

#include "engine/platform/digest.h"

namespace Ferrobin::Misc::StringUtils {

/// 64 lower-case hexadecimal digits.
inline std::string sha256_hash(std::string_view value) {
    return Digest::Sha256(value);
}

}  // namespace Ferrobin::Misc::StringUtils
