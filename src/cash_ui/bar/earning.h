#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cash_ui/bar/popup_args.h"
#include "engine/core/ref.h"
#include "engine/platform/date_time.h"
#include "services/stores/carvella_save.h"

class Control;

// What the ways of earning have in common.

/// The cash bar's balance has reached the limit, so it opens nothing any more.
bool IsCashSpent();

/// Shows a rewarded advert and calls `reward` if it is watched to its end.
void WatchAdvert(const std::string& placement, Owner owner, std::function<void()> reward);

/// Credits the yuan under `key` and opens the credited popup, which is refused at the limit.
void PayOut(SaveName key, float yuan, RedType kind);

/// Sets the top bars' counters counting up to the balance.
void AnnounceEarnings();

/// Nothing when the key holds no date.
std::optional<DateTime> StoredDate(SaveName key);
/// The midnight that ends today on the device.
DateTime Tomorrow();

/// "12.5元".
std::string YuanText(float yuan);

/// A button that has nothing to give is grey, but still answers with the reason.
void ShowAvailable(Control& button, bool available);
