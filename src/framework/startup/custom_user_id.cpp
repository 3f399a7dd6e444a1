#include "framework/startup/custom_user_id.h"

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
    const std::string id = saveSystem.HasKey(customUserIdKey)
                               ? saveSystem.GetValue<std::string>(customUserIdKey)
                               : Misc::StringUtils::sha256_hash(Application::DeviceId());
    eventManager.Send(Events::OnCustomUserIdGenerated(CustomUserIdType::DeviceUniqueIdentifier, id));
    if (id.empty()) {
        saveSystem.SetValue(customUserIdKey, nullptr);
    } else {
        saveSystem.SetValue(customUserIdKey, id);
    }
    idCreated = true;
}

}  // namespace Ferrobin
