#pragma once

/// Level 1, the default, has drop shadows; level 0 has none.
namespace Quality {

int Level();
/// Values beyond 0 and 1 count as the nearer of the two.
void SetLevel(int level);

}  // namespace Quality
