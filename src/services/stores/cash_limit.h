#pragma once

/// Yuan. Either cash family shuts down once its balance reaches this.
inline constexpr int CashLimit = 98;
