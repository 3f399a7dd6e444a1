#include "framework/startup/custom_user_id.h"

#include <optional>

#include "engine/platform/application.h"
#include "framework/events/event_manager.h"
#include "framework/helpers/string_utils.h"
#include "framework/save/save_system.h"

namespace Ferrobin {
namespace {

constexpr std::string_view customUserIdKey = "customUserId";

}  // namespace

void CustomUserIdManager::GenerateCustomUserId() {
    if (idCreated) return;
    // None when the stored value is not a text.
    std::optional<std::string> id;
    if (!saveSystem.HasKey(customUserIdKey)) {
        id = Misc::StringUtils::sha256_hash(Application::DeviceId());
    } else if (std::string stored = saveSystem.GetValue<std::string>(customUserIdKey);
               !stored.empty() || saveSystem.GetValue<std::string>(customUserIdKey, "-").empty()) {
        // An empty result is a stored empty text only if another default does not take its place.
        id = std::move(stored);
    }
    eventManager.Send(
        Events::OnCustomUserIdGenerated(CustomUserIdType::DeviceUniqueIdentifier, id.value_or("")));
    if (id) {
        saveSystem.SetValue(customUserIdKey, *id);
    } else {
        saveSystem.SetValue(customUserIdKey, nullptr);
    }
    idCreated = true;
}

}  // namespace Ferrobin
